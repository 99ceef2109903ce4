#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs every one of them. Each program
# writes its full results to build-bench/bench-NAME.json; a short summary is printed.
#   bench/run.sh [BENCHMARK FLAGS...]   e.g. --benchmark_filter=Csv
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
scripts/setup-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHUELOOM_BENCH=ON -DHUELOOM_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target hueloom-benchmarks

export QT_QPA_PLATFORM=offscreen
outputs=()
for bin in "$build"/bin/bench_*; do
  name="$(basename "$bin")"
  out="$build/$name.json"
  echo "running $name" >&2
  "$bin" --benchmark_format=json --benchmark_out="$out" "$@" >/dev/null
  outputs+=("$out")
done

if ! command -v python3 >/dev/null 2>&1; then
  printf 'results: %s\n' "${outputs[@]}"
  exit 0
fi
python3 - "${outputs[@]}" <<'PY'
import json, sys

print(f"{'benchmark':<48} {'time':>12} {'cpu':>12}  figures")
for path in sys.argv[1:]:
    with open(path) as f:
        text = f.read()
    if not text.strip():
        continue  # a filter that matched nothing in this program
    runs = [b for b in json.loads(text)["benchmarks"] if b.get("run_type") != "aggregate"]
    for b in runs:
        name, unit, t = b["name"], b["time_unit"], b["real_time"]
        figures = []
        if "ratio" in b:
            target = b.get("target_ratio")
            verdict = "" if target is None else (" (ok)" if b["ratio"] <= target else f" (over target {target:g})")
            bases = ", ".join(f"{k} {b[k]:.3g}" for k in b if k.startswith(("baseline", "raw_")))
            figures.append(", ".join(x for x in (bases, f"ratio {b['ratio']:.2f}{verdict}") if x))
        if "peak_rss_mb" in b:
            target = b.get("target_rss_mb")
            verdict = "" if target is None else (" (ok)" if b["peak_rss_mb"] <= target else f" (over target {target:g} MB)")
            figures.append(f"peak RSS {b['peak_rss_mb']:.1f} MB{verdict}")
        if "rows_per_second" in b:
            figures.append(f"{b['rows_per_second']:,.0f} rows/s")
        if name.startswith("BM_CliConvertCsv"):
            seconds = t / {"ns": 1e9, "us": 1e6, "ms": 1e3, "s": 1}[unit]
            figures.append("under 1 s" if seconds < 1 else "over target 1 s")
        label = f" [{b['label']}]" if b.get("label") else ""
        # A child process's own CPU time where the benchmark ran one, else this thread's.
        cpu = f"{b['process_cpu_ms']:>9.1f} ms" if "process_cpu_ms" in b else f"{b['cpu_time']:>9.1f} {unit:<2}"
        print(f"{name + label:<48} {t:>9.1f} {unit:<2} {cpu}  {'; '.join(figures)}")
print("full results: " + " ".join(sys.argv[1:]))
PY
