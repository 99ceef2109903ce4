#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs them. The full results go to
# build-bench/bench-engine.json; a short summary is printed at the end.
#   bench/run.sh [BENCHMARK FLAGS...]   e.g. --benchmark_filter=ConvertCsv
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
out="$build/bench-engine.json"

scripts/setup-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHUELOOM_BENCH=ON -DHUELOOM_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_engine

bin="$(find "$build" -type f -name bench_engine -perm -u+x | head -n 1)"
"$bin" --benchmark_format=json --benchmark_out="$out" "$@" >/dev/null

if ! command -v python3 >/dev/null 2>&1; then
  echo "results: $out"
  exit 0
fi
python3 - "$out" <<'PY'
import json, sys

with open(sys.argv[1]) as f:
    runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type") != "aggregate"]

print(f"{'benchmark':<40} {'time':>12}  figures")
for b in runs:
    name, unit, t = b["name"], b["time_unit"], b["real_time"]
    figures = []
    if "ratio" in b:
        verdict = "ok" if b["ratio"] <= 3 else "over target 3"
        figures.append(f"baseline {b['baseline_ns']:.0f} ns, ratio {b['ratio']:.2f} ({verdict})")
    if "rows_per_second" in b:
        figures.append(f"{b['rows_per_second']:,.0f} rows/s")
    if name.startswith("BM_CliConvertCsv"):
        seconds = t / {"ns": 1e9, "us": 1e6, "ms": 1e3, "s": 1}[unit]
        figures.append("under 1 s" if seconds < 1 else "over target 1 s")
    label = f" [{b['label']}]" if b.get("label") else ""
    print(f"{name + label:<40} {t:>9.1f} {unit:<2}  {'; '.join(figures)}")
print(f"full results: {sys.argv[1]}")
PY
