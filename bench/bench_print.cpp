// Printing a full document of 32000 entries into a PDF, as hueloom-cli print and the
// window's printer do: the time and the pages drawn per second.
#include "BenchSupport.h"
#include "ListPrinter.h"
#include "PrintLines.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <chrono>

namespace {

void BM_PrintFullDocumentToPdf(benchmark::State& state) {
    const hueloom::RecordList list = bench::FullDocument();
    hueloom::PrintJob job;
    job.documentPath = QStringLiteral("/home/user/full.hl");
    job.count = list.RecordCount();
    // The lambda returns references into list, so list must outlive job; entries are numbered from
    // 1 up to job.count.
    job.entry = [&list](int n) -> const hueloom::ColorRecord& {
        return list[n];
    };
    job.font = QFont(QStringLiteral("IPAGothic"));
    job.font.setPointSize(hueloom::DefaultPrintFontSize);
    int pages = 0;
    double seconds = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        // The clock starts after the buffer is opened, so only the writer's setup, the drawing and
        // its finishing are timed.
        const auto start = std::chrono::steady_clock::now();
        {
            // The writer lives in its own scope so that its destruction falls inside the timed
            // span and ends before the buffer's size is read.
            QPdfWriter writer(&pdf);
            hueloom::SetDefaultPrintPage(writer);
            pages = hueloom::PrintList(writer, job).pages;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes = pdf.size();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_mb"] = double(bytes) / 1e6;
    // All pages drawn over all iterations, divided by the summed seconds: for example, 3
    // iterations of 400 pages in 6 s gives 200.
    state.counters["pages_per_second"] = pages * double(state.iterations()) / seconds;
    state.SetLabel("32000 entries");
}
BENCHMARK(BM_PrintFullDocumentToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // A QGuiApplication is used because fonts and PDF painting need one.
    return RunBenchmarksWithQt<QGuiApplication>(argc, argv);
}
