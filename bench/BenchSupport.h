#pragma once

// Pieces shared by the benchmark programs: CPU clocks, the bare L*a*b* conversion that the
// engine's figures are compared with, and a child process run as a user's shell runs it.
#include "DisplayPipeline.h"
#include "RecordList.h"

#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// CPU time of this thread: the machine is shared, and wall time would charge a figure and
// its baseline for whatever else runs beside them.
inline double ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

struct LabInput {
    double L, a, b;
};

struct XyzOutput {
    double x, y, z;
};

// The pipeline's L*a*b* → X, Y, Z alone: the cube rule on doubles, white Y = 1.
inline XyzOutput BareLabToXyz(const LabInput& in) {
    const double f = (in.L + 16) / 116;
    XyzOutput out{std::pow(in.a / 500 + f, 3) * 95.0444 / 100, std::pow(f, 3),
                  std::pow(f - in.b / 200, 3) * 108.9814 / 100};
    if (out.y <= 0.008856)
        out.y = in.L / 903.29;
    return out;
}

// The arithmetic of the pipeline's L*a*b* case without its texts, checks and precision
// rules: the cube rule, the matrix, the gamma and the rounding, all on doubles. Returns
// R + 256·G + 65536·B; inGamut, when given, receives the engine's verdict on the channels
// after the gamma.
inline std::uint32_t BareLabToRgb(const LabInput& in, double gamma, bool* inGamut = nullptr) {
    const auto [x, y, z] = BareLabToXyz(in);
    double rgb[3] = {3.5064 * x - 1.74 * y - 0.5441 * z, -1.069 * x + 1.9777 * y + 0.0352 * z,
                     0.0563 * x - 0.197 * y + 1.0511 * z};
    std::uint32_t packed = 0;
    if (inGamut)
        *inGamut = std::all_of(rgb, rgb + 3, [gamma](double c) {
            return hueloom::ChannelInGamut(hueloom::ChannelAfterGamma(c, gamma));
        });
    for (int i = 0; i < 3; ++i) {
        double c = std::max(rgb[i], 0.0);
        if (c > 0)
            c = std::pow(c, 1 / gamma);
        c = std::clamp(c, 0.0, 1.0);
        packed |= std::uint32_t(std::nearbyint(255 * c)) << (8 * i);
    }
    return packed;
}

// A full document: item texts in ASCII and in Japanese, every system.
inline hueloom::RecordList FullDocument() {
    using namespace hueloom;
    RecordList list;
    list.SetRecordCount(RecordCapacity);
    for (int n = 1; n <= RecordCapacity; ++n) {
        ColorRecord& r = list[n];
        r.ItemText = n % 3 == 0 ? QStringLiteral("夕焼けの空 %1 番").arg(n)
                                : QStringLiteral("sample %1 measured under D65").arg(n);
        r.System = std::int16_t(n % 5 + 1);
        r.Value1 = r.System == SystemMunsell ? QStringLiteral("5R") : QStringLiteral("41.24");
        r.Value2 = QStringLiteral("21.26");
        r.Value3 = QStringLiteral("1.93");
        r.HexText = QStringLiteral("FF8000");
        r.R = 255;
        r.G = 128;
        r.B = 0;
        r.LineEnd = QStringLiteral("\r\n");
    }
    return list;
}

// A full document to export with entries in the given number of colours, taken in turn:
// 32000 colours make every picture different.
inline hueloom::RecordList ExportDocument(int colours) {
    hueloom::RecordList list = FullDocument();
    for (int n = 1; n <= list.RecordCount(); ++n) {
        hueloom::ColorRecord& r = list[n];
        const int k = n % colours;
        r.R = std::int16_t(k % 256);
        r.G = std::int16_t((k / 256) % 256);
        r.B = std::int16_t((k * 7) % 256);
        r.HexText = QStringLiteral("%1%2%3")
                        .arg(r.R, 2, 16, QChar(u'0'))
                        .arg(r.G, 2, 16, QChar(u'0'))
                        .arg(r.B, 2, 16, QChar(u'0'))
                        .toUpper();
    }
    return list;
}

struct ProcessRun {
    bool ok = false; // started and ended by itself
    int exitCode = -1;
    double wallSeconds = 0;
    double cpuSeconds = 0; // user and system time of the child
    double peakMb = 0;     // the child's maximum resident set
};

// Runs a program with its standard output going to outPath (or /dev/null). The child is
// forked: a vfork-style spawn would charge it with this process's own peak when it execs.
inline ProcessRun RunProcess(const std::vector<std::string>& args,
                             const std::string& outPath = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0 || ::dup2(out, 1) < 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status);
    run.exitCode = run.ok ? WEXITSTATUS(status) : -1;
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMb = double(usage.ru_maxrss) / 1024; // ru_maxrss is in KiB
    return run;
}

} // namespace bench
