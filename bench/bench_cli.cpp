// The command-line tool as users run it, whole processes from start to exit:
// - convert --csv on 100 000 L*a*b* rows beside a bare C++ loop that reads, converts and
//   writes the same rows with fgets, strtof, the same colour arithmetic, snprintf and fwrite;
// - list --json of a full document beside list of the same document.
// Both sides of a figure run in every iteration; the best run of each counts, so a busy
// moment of the shared machine does not decide the ratio.
#include "BenchSupport.h"
#include "DataFile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr int labRows = 100000;

// Each field keeps its own minimum over the iterations, so the best wall time and the best CPU
// time may come from different runs; starting at infinity makes the first add set both.
struct Best {
    double wall = std::numeric_limits<double>::infinity();
    double cpu = std::numeric_limits<double>::infinity();
    void add(double wallSeconds, double cpuSeconds) {
        wall = std::min(wall, wallSeconds);
        cpu = std::min(cpu, cpuSeconds);
    }
};

// Rows "colour N,L*a*b*,L,a,b" with a header, CR LF line ends.
QByteArray LabCsv(int rows) {
    // The header here is the exact text BareCsvLoop skips when it is the first non-empty line, and
    // it makes every output labRows + 1 lines long.
    QByteArray out = "item,type,v1,v2,v3\r\n";
    out.reserve(qsizetype(rows) * 40);
    // A fixed seed gives the same rows in every run; next drops the low eight bits of the state
    // before taking the remainder, so next(1000) yields 0 to 999.
    std::uint32_t seed = 12345u;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(range));
    };
    char line[96];
    for (int i = 0; i < rows; ++i) {
        // L runs from 0 to 99.9 and a and b from -80 to 79.9; %.4g keeps at most four significant
        // digits, so each line stays well inside the 96 bytes of line.
        const int n =
            std::snprintf(line, sizeof line, "colour %d,L*a*b*,%.4g,%.4g,%.4g\r\n", i,
                          next(1000) / 10.0, next(1600) / 10.0 - 80, next(1600) / 10.0 - 80);
        out.append(line, n);
    }
    return out;
}

// The least the batch has to do: line by line, split at the commas, three numbers, the
// colour, one formatted output row. No quoting, no checks, no texts kept.
bool BareCsvLoop(const char* inPath, const char* outPath) {
    std::FILE* in = std::fopen(inPath, "rb");
    std::FILE* out = std::fopen(outPath, "wb");
    // When only one of the two files opened, that one is closed before failing.
    if (!in || !out) {
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
        return false;
    }
    // The empty error column of every row is the ",," before the in-gamut flag in the format
    // below.
    static const char header[] = "item,type,v1,v2,v3,hex,r,g,b,error,in_gamut\r\n";
    std::fwrite(header, 1, sizeof header - 1, out);
    char line[4096];
    char row[4200];
    bool first = true;
    while (std::fgets(line, sizeof line, in)) {
        std::size_t n = std::strlen(line);
        // Stripping both CR and LF lets LF-only and CR LF rows parse alike; a line that is empty
        // afterwards is skipped.
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
            line[--n] = 0;
        if (n == 0)
            continue;
        if (first && std::strcmp(line, "item,type,v1,v2,v3") == 0) {
            first = false;
            continue;
        }
        first = false;
        // Every field starts as the whole line, so a row with fewer than five fields reads its
        // missing numbers from the item text; once five fields exist, further commas stay inside
        // the last one.
        char* fields[5] = {line, line, line, line, line};
        int count = 1;
        for (char* p = line; *p && count < 5; ++p) {
            if (*p == ',') {
                *p = 0;
                fields[count++] = p + 1;
            }
        }
        // strtof stops at the first character that is not part of a number and yields 0 when there
        // is none.
        const bench::LabInput lab{std::strtof(fields[2], nullptr), std::strtof(fields[3], nullptr),
                                  std::strtof(fields[4], nullptr)};
        bool inGamut = false;
        const std::uint32_t c = bench::BareLabToRgb(lab, 2.2, &inGamut);
        // The packed value holds R in its low byte, so 0x0080FF unpacks to r = 255, g = 128, b =
        // 0.
        const unsigned r = c & 255, g = c >> 8 & 255, b = c >> 16 & 255;
        const int length = std::snprintf(
            row, sizeof row, "%s,%s,%s,%s,%s,%02X%02X%02X,%u,%u,%u,,%d\r\n", fields[0], fields[1],
            fields[2], fields[3], fields[4], r, g, b, r, g, b, int(inGamut));
        std::fwrite(row, 1, std::size_t(length), out);
    }
    // The error flags are read before closing, and the result of fclose on the output also counts
    // because it flushes the buffered rows.
    const bool ok = !std::ferror(in) && !std::ferror(out);
    std::fclose(in);
    return std::fclose(out) == 0 && ok;
}

// A file that cannot be opened gives -1, which never equals a real line count.
qsizetype LinesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
}

void Report(benchmark::State& state, const Best& figure, const Best& baseline, double target) {
    state.counters["baseline_ms"] = 1000 * baseline.wall;
    state.counters["baseline_cpu_ms"] = 1000 * baseline.cpu;
    state.counters["process_cpu_ms"] = 1000 * figure.cpu;
    // The ratio compares the best wall times, not the CPU figures reported beside it.
    state.counters["ratio"] = figure.wall / baseline.wall;
    state.counters["target_ratio"] = target;
}

void BM_CliConvertCsvLab(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string in = dir.filePath(QStringLiteral("lab.csv")).toStdString();
    const std::string out = dir.filePath(QStringLiteral("out.csv")).toStdString();
    const std::string bareOut = dir.filePath(QStringLiteral("bare.csv")).toStdString();
    QFile file(QString::fromStdString(in));
    const QByteArray input = LabCsv(labRows);
    // The input is written once, before the loop, so every iteration of both sides reads the same
    // file.
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    file.close();
    Best cli, bare;
    for (auto _ : state) {
        // The tool's standard output is redirected into out, and the file is truncated on each
        // run.
        const bench::ProcessRun run =
            bench::RunProcess({HUELOOM_CLI_PATH, "convert", "--csv", in}, out);
        if (!run.ok || run.exitCode != 0) {
            state.SkipWithError("hueloom-cli failed");
            return;
        }
        cli.add(run.wallSeconds, run.cpuSeconds);

        // The bare loop runs inside this process, so its CPU time comes from the thread clock
        // rather than wait4.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::ThreadNanoseconds();
        if (!BareCsvLoop(in.c_str(), bareOut.c_str())) {
            state.SkipWithError("the bare loop failed");
            return;
        }
        bare.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                 (bench::ThreadNanoseconds() - cpuStart) / 1e9);
        // With UseManualTime this reports the child's wall time as the iteration time, leaving the
        // bare loop out of it.
        state.SetIterationTime(run.wallSeconds);
    }
    // Only the files from the last iteration are checked, for the header plus one line per row.
    if (LinesOf(QString::fromStdString(out)) != labRows + 1 ||
        LinesOf(QString::fromStdString(bareOut)) != labRows + 1)
        state.SkipWithError("the output does not have one line per row");
    Report(state, cli, bare, 3);
    state.SetLabel("100000 L*a*b* rows");
}
BENCHMARK(BM_CliConvertCsvLab)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_CliListJson(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.hl"));
    if (!dir.isValid() || !hueloom::WriteDataFile(path, bench::FullDocument()).ok) {
        state.SkipWithError("cannot write the document");
        return;
    }
    const std::string file = path.toStdString();
    const std::string out = dir.filePath(QStringLiteral("out.txt")).toStdString();
    Best json, text;
    for (auto _ : state) {
        // Both runs write to the same out file, each truncating what the other left.
        const bench::ProcessRun listed = bench::RunProcess({HUELOOM_CLI_PATH, "list", file}, out);
        const bench::ProcessRun dumped =
            bench::RunProcess({HUELOOM_CLI_PATH, "list", file, "--json"}, out);
        if (!listed.ok || listed.exitCode != 0 || !dumped.ok || dumped.exitCode != 0) {
            state.SkipWithError("hueloom-cli failed");
            return;
        }
        text.add(listed.wallSeconds, listed.cpuSeconds);
        json.add(dumped.wallSeconds, dumped.cpuSeconds);
        // The reported iteration time is that of the --json run, the figure whose ratio is
        // compared with target 2.
        state.SetIterationTime(dumped.wallSeconds);
    }
    Report(state, json, text, 2);
    state.SetLabel("32000 entries, beside list");
}
BENCHMARK(BM_CliListJson)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
