// Spreadsheet exchange of a full document of 32000 entries, each figure beside what its
// library does alone in the same run:
// - the import (open, last-data-row scan, every row through the entry check and the display
//   colour) beside liborcus loading the same .xlsx;
// - the export with a picture in every row, the workbook closed and saved, beside
//   libxlsxwriter writing the same cells without pictures (the figure with its target),
//   and with the same pictures made beforehand and handed over from memory (how much the
//   library's own picture handling takes);
// - the peak memory of hueloom-cli import and export beside the libraries alone, each in a
//   process of its own.
// Times are CPU time of the whole process: liborcus parses on a thread of its own.
#include "DataFile.h"
#include "ExchangeBench.h"
#include "ExportRows.h"
#include "ImportRows.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>

#include <sys/resource.h>

namespace {

using namespace hueloom;

// This process's CPU time and that of the processes it has waited for: the import's reader
// process counts with the import.
double ProcessNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto nanoseconds = [](const timeval& t) {
        return double(t.tv_sec) * 1e9 + double(t.tv_usec) * 1e3;
    };
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec) + nanoseconds(children.ru_utime) +
           nanoseconds(children.ru_stime);
}

// Runs step, adding its CPU time to total; false when the step failed.
template <typename Step> bool Timed(double& total, const Step& step) {
    const double start = ProcessNanoseconds();
    const bool ok = step();
    total += ProcessNanoseconds() - start;
    return ok;
}

// A figure and its baseline in ms an iteration from their total CPU times, with their ratio
// and its target.
void ReportRatio(benchmark::State& state, const std::string& figure, double total,
                 const std::string& baseline, double baselineTotal, double target) {
    const double iterations = double(state.iterations());
    state.counters[figure] = total / iterations / 1e6;
    state.counters[baseline] = baselineTotal / iterations / 1e6;
    state.counters["ratio"] = total / baselineTotal;
    state.counters["target_ratio"] = target;
}

// The workbook to import, written once for every benchmark of this program.
const QString& ImportSheetPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("full.xlsx"));
        return dir.isValid() && bench::WriteImportSheet(file) ? file : QString();
    }();
    return path;
}

void BM_ImportSheet(benchmark::State& state) {
    const QString& path = ImportSheetPath();
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the workbook");
        return;
    }
    const std::string encoded = QFile::encodeName(path).toStdString();
    double import = 0, load = 0;
    auto importAll = [&path] {
        const OpenedSheet opened = OpenSheetFile(path);
        if (!opened.sheet)
            return false;
        const int last = LastDataRow(*opened.sheet, 1);
        const ImportResult result =
            ImportRows(*opened.sheet, 1, 2, last, DisplayParams{}, DisplayRgb{});
        return result.ok() && result.records.size() == std::size_t(RecordCapacity);
    };
    for (auto _ : state) {
        if (!Timed(import, importAll)) {
            state.SkipWithError("the import failed");
            return;
        }
        if (!Timed(load, [&encoded] { return bench::OrcusLoadAlone(encoded); })) {
            state.SkipWithError("liborcus cannot load the workbook");
            return;
        }
    }
    ReportRatio(state, "import_cpu_ms", import, "baseline_orcus_load_ms", load, 2);
    state.SetLabel("32000 rows .xlsx");
}
BENCHMARK(BM_ImportSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every entry in a colour of its own, and all in one colour (one picture stored).
void BM_ExportSheet(benchmark::State& state) {
    const int colours = int(state.range(0));
    const RecordList list = bench::ExportDocument(colours);
    const bench::BareRows cells = bench::ExportCellsWithoutPictures(list);
    const ExportChoices all = {0, -1, 0, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<int> numbers = ExportEntryNumbers(SearchState{}, 1, list.RecordCount());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xlsx"));
    const std::string barePath = QFile::encodeName(dir.filePath("bare.xlsx")).toStdString();
    // The same pictures as PNGs made beforehand, one a colour, for libxlsxwriter alone.
    std::vector<QByteArray> encoded(static_cast<std::size_t>(colours));
    std::vector<const QByteArray*> pictures;
    for (int n = 1; n <= list.RecordCount(); ++n) {
        QByteArray& png = encoded[std::size_t(n % colours)];
        if (png.isEmpty()) {
            const DisplayRgb rgb = ExportDisplayRgb(list[n]);
            const ExportPicture shape = ExportPictureFor(
                XlsxSheetWriter::DefaultRowHeightPt, XlsxSheetWriter::DefaultColumnWidthPt, rgb);
            QImage image(shape.pixels, QImage::Format_RGB32);
            image.fill(shape.color);
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
                state.SkipWithError("cannot encode the pictures");
                return;
            }
        }
        pictures.push_back(&png);
    }
    double exported = 0, bare = 0, withPictures = 0;
    auto exportAll = [&] {
        XlsxSheetWriter sheet(path);
        const ExportResult result = WriteExport(sheet, list, numbers, 1, all);
        return result.ok && result.rowsWritten == RecordCapacity && sheet.Close();
    };
    for (auto _ : state) {
        if (!Timed(exported, exportAll) ||
            !Timed(bare, [&] { return bench::XlsxWriteAlone(barePath, cells); }) ||
            !Timed(withPictures,
                   [&] { return bench::XlsxWriteAlone(barePath, cells, pictures); })) {
            state.SkipWithError("a workbook could not be written");
            return;
        }
    }
    ReportRatio(state, "export_cpu_ms", exported, "baseline_xlsxwriter_ms", bare, 3);
    // How much of it the library's own handling of the pictures takes.
    state.counters["baseline_xlsxwriter_pictures_ms"] =
        withPictures / double(state.iterations()) / 1e6;
    state.counters["ratio_to_pictures"] = exported / withPictures;
    state.counters["xlsx_mb"] = double(QFileInfo(path).size()) / 1e6;
    state.SetLabel(QStringLiteral("32000 rows, %1 colours").arg(colours).toStdString());
}
BENCHMARK(BM_ExportSheet)->Arg(32000)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Peak resident set of hueloom-cli import or export of 32000 rows, beside exchange_alone
// doing the library's part alone in a process of its own.
void BM_ExchangePeakMemory(benchmark::State& state) {
    const bool import = state.range(0) == 1;
    const QString& sheetPath = ImportSheetPath();
    QTemporaryDir dir;
    const std::string document = QFile::encodeName(dir.filePath("full.hl")).toStdString();
    const std::string workbook = QFile::encodeName(dir.filePath("out.xlsx")).toStdString();
    const std::string sheet = QFile::encodeName(sheetPath).toStdString();
    if (sheetPath.isEmpty() ||
        (!import &&
         !WriteDataFile(QFile::decodeName(document.c_str()), bench::ExportDocument(32000)).ok)) {
        state.SkipWithError("cannot write the input files");
        return;
    }
    const std::vector<std::string> command =
        import ? std::vector<std::string>{HUELOOM_CLI_PATH, "import", sheet, document}
               : std::vector<std::string>{HUELOOM_CLI_PATH, "export", document, workbook};
    const std::vector<std::string> alone =
        import ? std::vector<std::string>{EXCHANGE_ALONE_PATH, "load", sheet}
               : std::vector<std::string>{EXCHANGE_ALONE_PATH, "write", workbook};
    // Each run goes through exchange_alone's peak mode, which prints the peak it saw.
    const std::string printed = QFile::encodeName(dir.filePath("peak.txt")).toStdString();
    auto peakOf = [&](std::vector<std::string> args, double& peak) {
        args.insert(args.begin(), {EXCHANGE_ALONE_PATH, "peak"});
        const bench::ProcessRun run = bench::RunProcess(args, printed);
        QFile out(QFile::decodeName(printed.c_str()));
        if (!run.ok || run.exitCode != 0 || !out.open(QIODevice::ReadOnly))
            return false;
        peak = std::max(peak, out.readAll().trimmed().toDouble());
        return true;
    };
    double peak = 0, alonePeak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!peakOf(command, peak)) {
            state.SkipWithError("hueloom-cli failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!peakOf(alone, alonePeak)) {
            state.SkipWithError("exchange_alone failed");
            return;
        }
    }
    state.counters["peak_rss_mb"] = peak;
    state.counters["baseline_rss_mb"] = alonePeak;
    state.SetLabel(import ? "hueloom-cli import, 32000 rows" : "hueloom-cli export, 32000 rows");
}
BENCHMARK(BM_ExchangePeakMemory)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithQt(argc, argv);
}
