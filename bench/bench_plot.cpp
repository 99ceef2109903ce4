// The diagrams with a full document: 32000 dots drawn on a 1000 × 1000 image beside filling
// that image with one colour; the points of a document and its SVG, reported.
#include "BenchSupport.h"
#include "ColorPlot.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using bench::ThreadNanoseconds;
using hueloom::PlotKind;
using hueloom::PlotPoint;

const QSize Picture(1000, 1000);

// 32000 points spread over the middle of both diagrams, each in a colour of its own.
std::vector<PlotPoint> SpreadPoints() {
    std::vector<PlotPoint> points;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int n = 1; n <= hueloom::RecordCapacity; ++n) {
        PlotPoint p;
        p.entry = n;
        p.x = 0.15 + 0.5 * next();
        p.y = 0.1 + 0.6 * next();
        p.L = 100 * next();
        p.a = 200 * next() - 100;
        p.b = 200 * next() - 100;
        p.color = qRgb(int(255 * next()), int(255 * next()), int(255 * next()));
        points.push_back(p);
    }
    return points;
}

void BM_DrawPlot(benchmark::State& state) {
    const std::vector<PlotPoint> points = SpreadPoints();
    hueloom::PlotOptions options;
    options.kind = state.range(0) == 0 ? PlotKind::Chromaticity : PlotKind::LabPlane;
    options.view = hueloom::DefaultPlotView(options.kind);
    options.currentEntry = 100;
    QImage image(Picture, QImage::Format_RGB32);
    const double start = ThreadNanoseconds();
    for (auto _ : state) {
        QPainter painter(&image);
        hueloom::DrawPlot(painter, Picture, points, options);
    }
    const double measured = (ThreadNanoseconds() - start) / double(state.iterations());
    // The same image filled with one colour, as often as it takes for a steady figure.
    const int fills = std::max<int>(int(state.iterations()), 50);
    const double fillStart = ThreadNanoseconds();
    for (int i = 0; i < fills; ++i) {
        image.fill(qRgb(i & 255, 128, 64));
        benchmark::DoNotOptimize(image.constBits());
    }
    const double baseline = (ThreadNanoseconds() - fillStart) / fills;
    state.counters["baseline_fill_ms"] = baseline / 1e6;
    state.counters["ratio"] = measured / baseline;
    state.SetLabel(options.kind == PlotKind::Chromaticity ? "32000 dots, xy" : "32000 dots, a*b*");
}
BENCHMARK(BM_DrawPlot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A document's entries turned into points: the entry check and both colour forms of each.
void BM_PlotPointsOf(benchmark::State& state) {
    const hueloom::RecordList list = bench::FullDocument();
    for (auto _ : state) {
        std::vector<PlotPoint> points = hueloom::PlotPointsOf(list);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetLabel("32000 entries");
}
BENCHMARK(BM_PlotPointsOf)->Unit(benchmark::kMillisecond);

void BM_PlotSvg(benchmark::State& state) {
    const std::vector<PlotPoint> points = SpreadPoints();
    const hueloom::PlotOptions options;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray svg = hueloom::PlotSvg(Picture, points, options);
        bytes = svg.size();
    }
    state.counters["svg_mb"] = double(bytes) / 1e6;
    state.SetLabel("32000 circles");
}
BENCHMARK(BM_PlotSvg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithQt<QGuiApplication>(argc, argv);
}
