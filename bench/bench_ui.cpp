// The main window with a full document: rebuilding both entry lists, beside building their
// 64000 lines alone in the same run, and opening the value list's popup.
#include "AppWindows.h"
#include "QtDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <chrono>

namespace {

using namespace hueloom;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void FillDocument(RecordList& list) {
    list.SetRecordCount(RecordCapacity);
    for (int n = 1; n <= RecordCapacity; ++n) {
        ColorRecord& r = list[n];
        r.ItemText = QStringLiteral("夕焼けの空 %1").arg(n);
        // A valid entry of every system, so that showing one asks nothing.
        static const ValueTexts values[] = {{"41.24", "21.26", "1.93"},
                                            {".3127", ".329", "50"},
                                            {"50", "20", "-30"},
                                            {"5R", "4", "14"},
                                            {"255", "128", "0"}};
        r.System = std::int16_t(n % 5 + 1);
        r.Value1 = values[r.System - 1][0];
        r.Value2 = values[r.System - 1][1];
        r.Value3 = values[r.System - 1][2];
    }
}

struct Window {
    QTemporaryDir folder;
    AppState state{folder.path()};
    QtDialogs dialogs;
    AppWindows app{state, dialogs};
    Window() {
        FillDocument(state.records);
        app.mainWindow().show();
    }
};

void BM_RebuildEntryLists(benchmark::State& state) {
    Window w;
    double rebuild = 0, lines = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        w.app.entryView().RebuildEntryLists(LeadMark::OneBlank, false);
        rebuild += Seconds(Clock::now() - start);

        start = Clock::now();
        QStringList values, items;
        values.reserve(RecordCapacity);
        items.reserve(RecordCapacity);
        for (int n = 1; n <= RecordCapacity; ++n) {
            values.append(ValueSummaryLine(n, w.state.records[n], LeadMark::OneBlank));
            items.append(ItemListLine(n, w.state.records[n]));
        }
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(items);
        lines += Seconds(Clock::now() - start);
    }
    state.counters["lines_only_ms"] = 1000 * lines / double(state.iterations());
    state.counters["ratio"] = rebuild / lines;
    state.counters["target_ratio"] = 2;
    state.SetLabel("32000 entries");
}
BENCHMARK(BM_RebuildEntryLists)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenValueListPopup(benchmark::State& state) {
    Window w;
    w.app.entryView().RebuildEntryLists(LeadMark::OneBlank, false);
    auto* list = w.app.mainWindow().findChild<QComboBox*>(QStringLiteral("Combo1"));
    list->setCurrentIndex(RecordCapacity / 2);
    for (auto _ : state) {
        list->showPopup();
        QCoreApplication::processEvents();
        list->hidePopup();
        QCoreApplication::processEvents();
    }
    state.SetLabel("32000 lines");
}
BENCHMARK(BM_OpenValueListPopup)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
