// The item search over a full document of 32000 entries, beside one pass that only takes
// the shown item text of every entry, measured in the same run.
#include "BenchSupport.h"
#include "ItemSearch.h"
#include "ListLines.h"

#include <benchmark/benchmark.h>

namespace {

using namespace hueloom;
using bench::FullDocument;
using bench::ThreadNanoseconds;

// Two words with OR, as a user types them: one ASCII, one Japanese, found in two thirds and
// one third of the entries.
void BM_ItemSearch(benchmark::State& state) {
    const RecordList list = FullDocument();
    const SearchWords words = SplitSearchWords(QStringLiteral("MEASURED 夕焼け"));
    double search = 0, shown = 0;
    for (auto _ : state) {
        double start = ThreadNanoseconds();
        SearchState result;
        const int found = SearchEntries(list, ItemMatcher(words.words, SearchMode::Or), result);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(result.Results.data());
        search += ThreadNanoseconds() - start;

        start = ThreadNanoseconds();
        qsizetype total = 0;
        for (int n = 1; n <= list.RecordCount(); ++n) {
            const QString item = ShownItemText(list[n]);
            benchmark::DoNotOptimize(item.constData());
            total += item.size();
        }
        benchmark::DoNotOptimize(total);
        shown += ThreadNanoseconds() - start;
    }
    const double iterations = double(state.iterations());
    state.counters["baseline_shown_items_ms"] = shown / iterations / 1e6;
    state.counters["ratio"] = search / shown;
    state.counters["target_ratio"] = 3;
    state.SetLabel("32000 entries, 2 words OR");
}
BENCHMARK(BM_ItemSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
