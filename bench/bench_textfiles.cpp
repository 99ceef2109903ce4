// The text readers (CGATS measurement files, GIMP palettes) on files of a document's worth
// and on hostile ones: each hueloom-cli import runs in a process of its own (started by
// exchange_alone's peak mode, so that this program's size is not counted), with its peak
// resident set and wall time beside the targets every input must meet, 300 MB and 10 s.
// Beside them, the CPU time of reading 32000 samples and of importing them (reading, every
// sample through the entry check and the display) in this process, with a bare loop that
// reads every value of the same file as its baseline.
#include "BenchSupport.h"
#include "Cgats.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using namespace hueloom;

const QByteArray LabHeader = "CGATS.17\nORIGINATOR \"bench\"\nBEGIN_DATA_FORMAT\n"
                             "SAMPLE_ID SAMPLE_NAME LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\n"
                             "BEGIN_DATA\n";

// Writes a file piece by piece, so that this program stays small: head, then `part` until
// at least `size` bytes, then tail.
bool WriteRepeated(const QString& path, const QByteArray& head, const QByteArray& part, qint64 size,
                   const QByteArray& tail) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    const QByteArray block = part.repeated(std::max<qsizetype>(1, (1 << 20) / part.size()));
    for (qint64 written = head.size(); written < size; written += block.size())
        if (file.write(block) != block.size())
            return false;
    return file.write(tail) == tail.size();
}

bool WriteSamples(const QString& path) {
    QByteArray text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME XYZ_X XYZ_Y XYZ_Z "
                      "LAB_L LAB_A LAB_B RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    char line[160];
    for (int n = 1; n <= RecordCapacity; ++n) {
        const int length = std::snprintf(
            line, sizeof line, "%d \"Sample %d\" %.4f %.4f %.4f 50.1 -20.3 45 12 34 56\n", n, n,
            20 + n % 50 + 0.1234, 30 + n % 40 + 0.5678, 10 + n % 30 + 0.9);
        text.append(line, length);
    }
    text += "END_DATA\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool WriteColours(const QString& path) {
    QByteArray text = "GIMP Palette\nName: many\n#\n";
    for (int n = 1; n <= RecordCapacity; ++n)
        text += QByteArray::number(n % 256) + ' ' + QByteArray::number(n * 7 % 256) + ' ' +
                QByteArray::number(n * 13 % 256) + "\tColour " + QByteArray::number(n) + '\n';
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Many short sets, as a file of three million samples.
bool WriteManySets(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(LabHeader) != LabHeader.size())
        return false;
    QByteArray block;
    qint64 written = LabHeader.size();
    for (int n = 1; written < 114'000'000; ++n) {
        block += QByteArray::number(n) + " \"Sample " + QByteArray::number(n) +
                 "\" 50.00 10.00 -10.00\n";
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            written += block.size();
            block.clear();
        }
    }
    return file.write(block + "END_DATA\n") >= 0;
}

struct Input {
    const char* name;
    const char* label;
    std::function<bool(const QString&)> write;
};

const Input Inputs[] = {
    {"samples.cgats", "32000 samples", WriteSamples},
    {"colours.gpl", "32000 colours", WriteColours},
    {"sets.cgats", "114 MB of sets", WriteManySets},
    {"comments.cgats", "500 MB of comment lines",
     [](const QString& path) {
         return WriteRepeated(path, LabHeader, "# " + QByteArray(77, 'c') + '\n', 500'000'000,
                              "1 \"one\" 50 0 0\nEND_DATA\n");
     }},
    {"line.cgats", "one line of 200 MB",
     [](const QString& path) {
         return WriteRepeated(path, LabHeader + "1 \"", QByteArray(4096, 'n'), 200'000'000,
                              "\" 50 0 0\nEND_DATA\n");
     }},
    {"blanks.cgats", "600 MB of blank lines",
     [](const QString& path) {
         return WriteRepeated(path, LabHeader, " \n", 600'000'000, "1 \"one\" 50 0 0\nEND_DATA\n");
     }},
    {"big.gpl", "200 MB palette",
     [](const QString& path) {
         return WriteRepeated(path, "GIMP Palette\n", "12 34 56\tcolour name\n", 200'000'000, {});
     }},
    {"ends.gpl", "60 MiB of line ends",
     [](const QString& path) {
         return WriteRepeated(path, "GIMP Palette\n", "\n", 60 * 1024 * 1024, {});
     }},
};

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// Peak resident set and wall time of hueloom-cli import of each input; the larger inputs
// are written when their benchmark first runs and removed after it.
void BM_TextImportPeak(benchmark::State& state) {
    const Input& input = Inputs[state.range(0)];
    const QString path = Folder().filePath(QLatin1String(input.name));
    if (!Folder().isValid() || !input.write(path)) {
        state.SkipWithError("cannot write the input");
        return;
    }
    const std::string printed = QFile::encodeName(Folder().filePath("peak.txt")).toStdString();
    const std::vector<std::string> args = {
        EXCHANGE_ALONE_PATH,
        "peak",
        HUELOOM_CLI_PATH,
        "import",
        QFile::encodeName(path).toStdString(),
        QFile::encodeName(Folder().filePath("out.hl")).toStdString()};
    double peak = 0, seconds = 0;
    int exitCode = -1;
    for (auto _ : state) {
        const bench::ProcessRun run = bench::RunProcess(args, printed);
        QFile out(QFile::decodeName(printed.c_str()));
        if (!run.ok || !out.open(QIODevice::ReadOnly)) {
            state.SkipWithError("hueloom-cli did not end by itself");
            return;
        }
        peak = std::max(peak, out.readAll().trimmed().toDouble());
        seconds = std::max(seconds, run.wallSeconds);
        exitCode = run.exitCode;
        state.SetIterationTime(run.wallSeconds);
    }
    QFile::remove(path);
    state.counters["peak_rss_mb"] = peak;
    state.counters["wall_s"] = seconds;
    state.counters["exit_code"] = exitCode;
    state.counters["target_rss_mb"] = 300;
    state.counters["target_s"] = 10;
    state.SetLabel(input.label);
}
BENCHMARK(BM_TextImportPeak)
    ->DenseRange(0, int(std::size(Inputs)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Every value of the file read with strtod: the least an import of it does.
bool ReadEveryValue(const char* path, double& sum) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    char line[4096];
    bool data = false;
    while (std::fgets(line, sizeof line, file)) {
        if (!data) {
            data = std::strncmp(line, "BEGIN_DATA\n", 11) == 0;
            continue;
        }
        for (char* word = std::strtok(line, " \t\r\n"); word;
             word = std::strtok(nullptr, " \t\r\n"))
            sum += std::strtod(word, nullptr);
    }
    std::fclose(file);
    return true;
}

void BM_ImportCgatsSamples(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("cpu.cgats"));
    if (!Folder().isValid() || !WriteSamples(path)) {
        state.SkipWithError("cannot write the input");
        return;
    }
    const std::string encoded = QFile::encodeName(path).toStdString();
    double read = 0, import = 0, bare = 0, sum = 0;
    for (auto _ : state) {
        double start = bench::ThreadNanoseconds();
        const CgatsRead table = ReadCgatsFile(path);
        read += bench::ThreadNanoseconds() - start;
        const bool ok = table.ok() && ImportCgats(table.table, DisplayParams{}, DisplayRgb{}).ok();
        import += bench::ThreadNanoseconds() - start;
        start = bench::ThreadNanoseconds();
        const bool readAll = ReadEveryValue(encoded.c_str(), sum);
        bare += bench::ThreadNanoseconds() - start;
        if (!ok || !readAll) {
            state.SkipWithError("the import failed");
            return;
        }
    }
    benchmark::DoNotOptimize(sum);
    const double iterations = double(state.iterations());
    state.counters["read_cpu_ms"] = read / iterations / 1e6;
    state.counters["import_cpu_ms"] = import / iterations / 1e6;
    state.counters["baseline_read_values_ms"] = bare / iterations / 1e6;
    state.counters["ratio"] = import / bare;
    state.SetLabel("32000 samples, 11 fields");
}
BENCHMARK(BM_ImportCgatsSamples)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithQt(argc, argv);
}
