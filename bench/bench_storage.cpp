// What users wait for in the files: opening a document of 32000 entries, saving it, and the
// change check that closing, New and Open run. Each figure carries its ratio to a raw read
// (and compare) or raw atomic write of the same bytes, measured in the same run.
#include "BenchSupport.h"
#include "ChangeDetection.h"
#include "Cp932.h"
#include "DataFile.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace hueloom;
using bench::FullDocument;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

QByteArray RawRead(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// What every save must do without the encoding: write a temporary, sync it, rename it.
bool RawWrite(const QString& path, const QByteArray& bytes) {
    const QByteArray temp = QFile::encodeName(path + QStringLiteral(".raw"));
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size() &&
        ::fsync(fd) == 0;
    ::close(fd);
    return written && ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0;
}

void BM_OpenDocument(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.hl"));
    WriteDataFile(path, FullDocument());
    double decode = 0, raw = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        DataFileContents contents = ReadDataFile(path);
        RecordList list;
        list.SetRecordCount(int(contents.records.size()));
        for (int n = 1; n <= list.RecordCount(); ++n)
            list[n] = contents.records[std::size_t(n - 1)];
        benchmark::DoNotOptimize(list);
        decode += Seconds(Clock::now() - start);

        start = Clock::now();
        QByteArray bytes = RawRead(path);
        benchmark::DoNotOptimize(bytes);
        raw += Seconds(Clock::now() - start);
    }
    state.counters["raw_read_ms"] = 1000 * raw / double(state.iterations());
    state.counters["ratio"] = decode / raw;
    state.counters["target_ratio"] = 8;
    state.SetLabel("32000 records");
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveDocument(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.hl"));
    const QString rawPath = dir.filePath(QStringLiteral("raw.hl"));
    const RecordList list = FullDocument();
    const QByteArray bytes = EncodeRecords(list);
    double save = 0, raw = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const WriteResult result = WriteDataFile(path, list);
        benchmark::DoNotOptimize(result);
        save += Seconds(Clock::now() - start);

        start = Clock::now();
        const bool ok = RawWrite(rawPath, bytes);
        benchmark::DoNotOptimize(ok);
        raw += Seconds(Clock::now() - start);
    }
    state.counters["raw_write_ms"] = 1000 * raw / double(state.iterations());
    state.counters["ratio"] = save / raw;
    state.counters["target_ratio"] = 3;
    state.SetLabel("32000 records");
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// The change check on an unchanged document of 32000 entries, beside reading the file and
// comparing its bytes with the list's bytes in memory.
void BM_CompareDocument(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.hl"));
    RecordList list = FullDocument();
    WriteDataFile(path, list);
    const QByteArray inMemory = EncodeRecords(list);
    double check = 0, raw = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const bool differs = ListDiffersFromFile(path, list);
        benchmark::DoNotOptimize(differs);
        check += Seconds(Clock::now() - start);
        if (differs)
            state.SkipWithError("the unchanged document counts as changed");

        start = Clock::now();
        const QByteArray bytes = RawRead(path);
        const bool same =
            bytes.size() == inMemory.size() &&
            std::memcmp(bytes.constData(), inMemory.constData(), std::size_t(bytes.size())) == 0;
        benchmark::DoNotOptimize(same);
        raw += Seconds(Clock::now() - start);
    }
    state.counters["raw_read_memcmp_ms"] = 1000 * raw / double(state.iterations());
    state.counters["ratio"] = check / raw;
    state.counters["target_ratio"] = 3;
    state.SetLabel("32000 records");
}
BENCHMARK(BM_CompareDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the code page costs a fresh process: this program started again with
// --cp932-first-use times its first encode and decode there, where every start pays it
// (building the tables from a converter at run time took milliseconds).
constexpr char firstUseFlag[] = "--cp932-first-use";

void BM_Cp932FirstUse(benchmark::State& state) {
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QProcess process;
        process.start(self, {QString::fromLatin1(firstUseFlag)});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(process.readAllStandardOutput().trimmed().toDouble() / 1e9);
    }
}
BENCHMARK(BM_Cp932FirstUse)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5);

int FirstUseProbe() {
    // Qt's own first steps (the first allocations, its Unicode tables) are not the codec's.
    const QByteArray warm = QStringLiteral("夕焼け %1").arg(1).toUtf8();
    benchmark::DoNotOptimize(warm);
    const auto start = Clock::now();
    const QByteArray bytes = EncodeCp932(QStringLiteral("夕焼けの空"));
    const QString text = DecodeCp932(bytes);
    const auto spent = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    benchmark::DoNotOptimize(text);
    std::printf("%.0f\n", spent);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], firstUseFlag) == 0)
        return FirstUseProbe();
    return RunBenchmarksWithQt(argc, argv);
}
