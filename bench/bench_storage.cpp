// What users wait for in the files: opening a document of 32000 entries and saving it.
// Each figure carries its ratio to a raw read or raw atomic write of the same bytes,
// measured in the same run.
#include "BenchSupport.h"
#include "DataFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>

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

} // namespace

BENCHMARK_MAIN();
