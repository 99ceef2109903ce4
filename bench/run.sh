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
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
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

SCALE = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}  # to milliseconds

def short(ms):
    return f"{ms:.3g} ms" if ms >= 0.01 else f"{ms * 1e6:.3g} ns"

print(f"{'benchmark':<48} {'wall':>10} {'cpu':>10}  figures")
for path in sys.argv[1:]:
    with open(path) as f:
        text = f.read()
    if not text.strip():
        continue  # a filter that matched nothing in this program
    runs = [b for b in json.loads(text)["benchmarks"] if b.get("run_type") != "aggregate"]
    for b in runs:
        name, unit = b["name"], b["time_unit"]
        wall, cpu = b["real_time"] * SCALE[unit], b["cpu_time"] * SCALE[unit]
        figures = []
        # Every baseline measured beside the figure, in the unit its name ends with.
        for key in b:
            if key.startswith(("baseline", "raw_")) and key.endswith("_mb"):
                figures.append(f"{key} {b[key]:.1f} MB")
            elif key.startswith(("baseline", "raw_")):
                value = b[key] * {"ns": 1e-6, "ms": 1}.get(key.rsplit("_", 1)[-1], 1)
                figures.append(f"{key} {short(value)}")
        for key in b:
            if key.endswith("_cpu_ms") and not key.startswith(("baseline", "raw_")):
                figures.append(f"{key} {short(b[key])}")
        if "ratio" in b:
            target = b.get("target_ratio")
            verdict = "" if target is None else (" (ok)" if b["ratio"] <= target else f" (over target {target:g})")
            figures.append(f"ratio {b['ratio']:.2f}{verdict}")
        for key in b:
            if key.startswith("ratio_"):
                figures.append(f"{key} {b[key]:.2f}")
        if "cpu_ratio" in b:
            figures.append(f"cpu ratio {b['cpu_ratio']:.2f}")
        if "target_ms" in b:
            figures.append("within " if wall <= b["target_ms"] else "over ")
            figures[-1] += f"target {b['target_ms']:g} ms"
        if "peak_rss_mb" in b:
            target = b.get("target_rss_mb")
            verdict = "" if target is None else (" (ok)" if b["peak_rss_mb"] <= target else f" (over target {target:g} MB)")
            figures.append(f"peak RSS {b['peak_rss_mb']:.1f} MB{verdict}")
        if "xlsx_mb" in b:
            figures.append(f"workbook {b['xlsx_mb']:.1f} MB")
        if "rows_per_second" in b:
            figures.append(f"{b['rows_per_second']:,.0f} rows/s")
        if "pages_per_second" in b:
            figures.append(f"{b['pages']:.0f} pages, {b['pages_per_second']:,.0f} pages/s, PDF {b['pdf_mb']:.1f} MB")
        if name.startswith("BM_CliConvertCsv"):
            figures.append("under 1 s" if wall < 1000 else "over target 1 s")
        label = f" [{b['label']}]" if b.get("label") else ""
        print(f"{name + label:<48} {short(wall):>10} {short(cpu):>10}  {'; '.join(figures)}")
print("full results: " + " ".join(sys.argv[1:]))
print("cpu: the benchmark process's own CPU time; a benchmark that starts processes reports theirs as *_cpu_ms")
PY
