// What users wait for in the colour engine: one display colour (the pipeline alone, and the
// whole display request with its entry check), and a batch of CSV rows in-process and
// through the command-line tool. Each per-call figure carries its ratio to a bare
// Lab→XYZ→RGB loop timed in the same run; CIEDE2000 of one pair its ratio to the bare
// Lab→XYZ of one colour.
#include "BenchSupport.h"
#include "ColorDifference.h"
#include "ConvertCommand.h"
#include "DisplayPipeline.h"
#include "EntryDisplay.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using hueloom::DisplayParams;
using hueloom::ValueTexts;
using Clock = std::chrono::steady_clock;

constexpr int csvRows = 100000;

using bench::BareLabToRgb;
using bench::LabInput;
using bench::ThreadNanoseconds;

// The same L*a*b* colours the pipeline's Lab case reads from its texts.
constexpr std::array<LabInput, 4> labInputs = {
    {{50, 20, -30}, {75.5, -40.25, 12}, {5, 3, -2}, {92, 1.5, 60}}};

// Nanoseconds per call of the bare loop over n calls.
double BaselineNanoseconds(std::int64_t n) {
    double gamma = 2.2;
    const double start = ThreadNanoseconds();
    for (std::int64_t i = 0; i < n; ++i) {
        LabInput in = labInputs[std::size_t(i) % labInputs.size()];
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(gamma);
        std::uint32_t packed = BareLabToRgb(in, gamma);
        benchmark::DoNotOptimize(packed);
    }
    return (ThreadNanoseconds() - start) / double(n);
}

std::vector<ValueTexts> EntriesOf(hueloom::ColorSystem system) {
    switch (system) {
    case hueloom::SystemXYZ:
        return {{"41.24", "21.26", "1.93"}, {"95.0444", "100", "108.9814"}, {"5", "7.5", "12"}};
    case hueloom::SystemXyY:
        return {{"0.3127", "0.329", "50"}, {"0.15", "0.06", "5"}, {"0.45", "0.41", "80"}};
    case hueloom::SystemLab: {
        std::vector<ValueTexts> texts;
        for (const LabInput& in : labInputs)
            texts.push_back({QString::number(in.L), QString::number(in.a), QString::number(in.b)});
        return texts;
    }
    case hueloom::SystemMunsell:
        return {{"5R", "4", "14"}, {"2.5YR", "6", "8"}, {"7.5PB", "3", "10"}, {"N", "5", "0"}};
    default:
        return {{"255", "128", "0"}, {"12", "200", "99"}, {"0", "0", "0"}};
    }
}

// Times one call per entry, round and round, and reports it beside the bare loop.
template <typename Call> void PerEntry(benchmark::State& state, const Call& call) {
    DisplayParams params;
    params.ActiveSystem = hueloom::ColorSystem(state.range(0));
    const std::vector<ValueTexts> entries = EntriesOf(params.ActiveSystem);
    std::size_t next = 0;
    const double start = ThreadNanoseconds();
    for (auto _ : state) {
        auto result = call(params, entries[next]);
        benchmark::DoNotOptimize(result);
        next = next + 1 == entries.size() ? 0 : next + 1;
    }
    const double measured = (ThreadNanoseconds() - start) / double(state.iterations());
    // Enough bare calls for a steady figure, measured right after.
    const double baseline = BaselineNanoseconds(std::max<std::int64_t>(state.iterations(), 200000));
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = measured / baseline;
    state.counters["target_ratio"] = 3;
    state.SetLabel(hueloom::SystemDataLabel(params.ActiveSystem).toStdString());
}

void BM_ComputeDisplayColor(benchmark::State& state) {
    PerEntry(state, [](const DisplayParams& params, const ValueTexts& texts) {
        return hueloom::ComputeDisplayColor(params, texts);
    });
}
BENCHMARK(BM_ComputeDisplayColor)->DenseRange(hueloom::SystemXYZ, hueloom::SystemRGB);

// The display request as the window and the command-line tool run it: check, then colour.
void BM_DisplayRequest(benchmark::State& state) {
    PerEntry(state, [](const DisplayParams& params, const ValueTexts& texts) {
        return hueloom::DisplayEntry(params, texts);
    });
}
BENCHMARK(BM_DisplayRequest)->DenseRange(hueloom::SystemXYZ, hueloom::SystemRGB);

void BM_BareLabToRgb(benchmark::State& state) {
    double gamma = 2.2;
    std::size_t next = 0;
    for (auto _ : state) {
        LabInput in = labInputs[next];
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(gamma);
        std::uint32_t packed = BareLabToRgb(in, gamma);
        benchmark::DoNotOptimize(packed);
        next = next + 1 == labInputs.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_BareLabToRgb);

// CIEDE2000 of one pair beside the bare L*a*b* → X, Y, Z of one colour, on pairs that go
// round the hue circle (the published test data's kinds: near-neutral, across 0°/360°).
void BM_DeltaE2000(benchmark::State& state) {
    std::vector<hueloom::Lab> colours;
    for (int i = 0; i < 64; ++i) {
        const double hue = i * 0.7, chroma = (i % 8) * 9.5 + 0.05;
        colours.push_back({20.0 + (i * 37) % 70, chroma * std::cos(hue), chroma * std::sin(hue)});
    }
    std::size_t next = 0;
    const double start = ThreadNanoseconds();
    for (auto _ : state) {
        const hueloom::Lab& first = colours[next];
        const hueloom::Lab& second = colours[(next + 1) % colours.size()];
        double difference = hueloom::DeltaE2000(first, second);
        benchmark::DoNotOptimize(difference);
        next = next + 1 == colours.size() ? 0 : next + 1;
    }
    const double measured = (ThreadNanoseconds() - start) / double(state.iterations());
    const std::int64_t n = std::max<std::int64_t>(state.iterations(), 200000);
    const double baselineStart = ThreadNanoseconds();
    for (std::int64_t i = 0; i < n; ++i) {
        const hueloom::Lab& c = colours[std::size_t(i) % colours.size()];
        LabInput in{c.L, c.a, c.b};
        benchmark::DoNotOptimize(in);
        bench::XyzOutput xyz = bench::BareLabToXyz(in);
        benchmark::DoNotOptimize(xyz);
    }
    const double baseline = (ThreadNanoseconds() - baselineStart) / double(n);
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = measured / baseline;
    state.counters["target_ratio"] = 3;
}
BENCHMARK(BM_DeltaE2000);

// Rows of every system, about one in twenty bad, some items quoted, some types full-width.
// Rows first to first + rows - 1; the header comes with row 0.
QByteArray GeneratedCsv(int rows, int first = 0) {
    std::uint32_t seed = 12345u + std::uint32_t(first);
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(range));
    };
    static const char* const hues[] = {"2.5R",  "5YR", "7.5Y",  "10GY", "5G",
                                       "2.5BG", "5B",  "7.5PB", "10P",  "N"};
    QByteArray out = first == 0 ? "item,type,v1,v2,v3\r\n" : "";
    out.reserve(rows * 40);
    char line[160];
    for (int i = first; i < first + rows; ++i) {
        const int kind = i % 5;
        const bool bad = next(20) == 0;
        const char* item = next(10) == 0 ? "\"colour, no. %d\"" : "colour %d";
        char name[48];
        std::snprintf(name, sizeof name, item, i);
        switch (kind) {
        case 0:
            std::snprintf(line, sizeof line, "%s,%s,%.4g,%.4g,%.4g\r\n", name,
                          next(4) == 0 ? "ＸＹＺ" : "XYZ", 0.1 + next(9500) / 100.0,
                          bad ? -5.0 : 0.1 + next(10000) / 100.0, 0.1 + next(10800) / 100.0);
            break;
        case 1:
            std::snprintf(line, sizeof line, "%s,xyY,%.4g,%.4g,%.4g\n", name,
                          0.05 + next(60) / 100.0, bad ? 0.0 : 0.05 + next(60) / 100.0,
                          1 + next(100) * 1.0);
            break;
        case 2:
            std::snprintf(line, sizeof line, "%s,3,%.4g,%.4g,%.4g\r\n", name,
                          bad ? -1.0 : next(1000) / 10.0, next(1600) / 10.0 - 80,
                          next(1600) / 10.0 - 80);
            break;
        case 3:
            std::snprintf(line, sizeof line, "%s,HVC,%s,%d,%d\r\n", name,
                          bad ? "5X" : hues[next(10)], 1 + next(9), next(15));
            break;
        default:
            std::snprintf(line, sizeof line, "%s,RGB,%d,%d,%d\n", name, next(256),
                          bad ? 256 : next(256), next(256));
            break;
        }
        out += line;
    }
    return out;
}

void AddRowRate(benchmark::State& state) {
    state.counters["rows_per_second"] = benchmark::Counter(
        double(csvRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ConvertCsv(benchmark::State& state) {
    const QByteArray input = GeneratedCsv(csvRows);
    const DisplayParams params;
    for (auto _ : state) {
        bool errors = false;
        QByteArray output = hueloom::ConvertCsv(input, params, &errors);
        benchmark::DoNotOptimize(output);
    }
    AddRowRate(state);
}
BENCHMARK(BM_ConvertCsv)->Unit(benchmark::kMillisecond);

// The whole command as a user runs it: start, read, convert, write.
void BM_CliConvertCsv(benchmark::State& state) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("rows.csv"));
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    QFile file(in);
    const QByteArray input = GeneratedCsv(csvRows);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    file.close();
    double cpu = 0;
    for (auto _ : state) {
        const bench::ProcessRun run = bench::RunProcess(
            {HUELOOM_CLI_PATH, "convert", "--csv", in.toStdString(), "-o", out.toStdString()});
        // Exit 1 only says that some rows were bad.
        if (!run.ok || run.exitCode > 1) {
            state.SkipWithError("hueloom-cli failed");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        cpu += run.cpuSeconds;
    }
    state.counters["process_cpu_ms"] = 1000 * cpu / double(state.iterations());
    QFile written(out);
    if (!written.open(QIODevice::ReadOnly) || written.readAll().count('\n') != csvRows + 1)
        state.SkipWithError("the output does not have one line per row");
    AddRowRate(state);
}
BENCHMARK(BM_CliConvertCsv)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Peak memory of the command on a million rows, to a file (-o) and to standard output.
// The batch is streamed, so its peak must not grow with the rows. The figure is the
// child's maximum resident set from wait4.
void BM_CliCsvPeakMemory(benchmark::State& state) {
    constexpr int rows = 1000000;
    constexpr int piece = 50000;
    const bool toFile = state.range(0) == 1;
    QTemporaryDir dir;
    const QByteArray in = QFile::encodeName(dir.filePath(QStringLiteral("rows.csv")));
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out.csv")));
    QFile file(QFile::decodeName(in));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    for (int first = 0; first < rows; first += piece) {
        const QByteArray input = GeneratedCsv(piece, first);
        if (file.write(input) != input.size()) {
            state.SkipWithError("cannot write the input file");
            return;
        }
    }
    file.close();
    std::vector<std::string> args = {HUELOOM_CLI_PATH, "convert", "--csv", in.toStdString()};
    if (toFile) {
        args.push_back("-o");
        args.push_back(out.toStdString());
    }
    double peakMb = 0, cpu = 0;
    for (auto _ : state) {
        const bench::ProcessRun run = bench::RunProcess(args);
        if (!run.ok || run.exitCode > 1) {
            state.SkipWithError("hueloom-cli failed");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        peakMb = std::max(peakMb, run.peakMb);
        cpu += run.cpuSeconds;
    }
    state.counters["process_cpu_ms"] = 1000 * cpu / double(state.iterations());
    if (toFile) {
        QFile written(QFile::decodeName(out));
        if (!written.open(QIODevice::ReadOnly) || written.readAll().count('\n') != rows + 1)
            state.SkipWithError("the output does not have one line per row");
    }
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["target_rss_mb"] = 50;
    state.SetLabel(toFile ? "1000000 rows, -o" : "1000000 rows, stdout");
}
BENCHMARK(BM_CliCsvPeakMemory)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithQt(argc, argv);
}
