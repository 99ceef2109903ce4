#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz_*) with clang in build-fuzz/ and runs each over a corpus
# started from a copy of its seeds (the files listed in build-fuzz/fuzz/fuzz_NAME.seeds:
# tests/fixtures for the file readers, fuzz/corpus/entry for the number texts) and of its
# regression inputs (fuzz/regression/NAME/), so the repository is never written. Every run
# stops an input past 512 MiB of memory or 10 seconds. Exits non-zero when a target fails;
# its failing input is kept in build-fuzz/fuzz-artifacts/.
#   scripts/fuzz-smoke.sh [SECONDS]      explore: each target for SECONDS (default 20) from a
#                                        random seed
#   scripts/fuzz-smoke.sh --fixed        what CI runs: each target for a fixed number of
#                                        inputs (its line in the table below) from seed 1, so
#                                        the same commit always gives the same result
set -euo pipefail
cd "$(dirname "$0")/.."

mode=explore
seconds=20
case "${1:-}" in
  --fixed) mode=fixed ;;
  '') ;;
  *) seconds="$1" ;;
esac

# Inputs per target in the fixed run: about 20 seconds each on a 2-core machine.
fixed_runs() {
  case "$1" in
    fuzz_entry) echo 15000 ;;
    fuzz_datafile) echo 150000 ;;
    fuzz_settings) echo 150000 ;;
    fuzz_sheet) echo 3000 ;;
    fuzz_cgats) echo 50000 ;;
    fuzz_palette) echo 150000 ;;
    *) echo 10000 ;;
  esac
}

build=build-fuzz

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz-smoke: clang++ not found, nothing fuzzed"
  exit 0
fi

CXX=clang++ cmake -S . -B "$build" -DHUELOOM_FUZZ=ON -DHUELOOM_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target hueloom-fuzzers

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The sanitizer keeps 256 MiB of freed memory by default, half of what an input may take.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64}"

status=0
found=0
for bin in "$build"/fuzz/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  case "$bin" in *_replay) continue ;; esac
  name="$(basename "$bin")"
  found=$((found + 1))
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  if [ -f "$bin.seeds" ]; then
    while IFS= read -r seed; do
      [ -n "$seed" ] && cp "$seed" "$work/$name/corpus/"
    done <"$bin.seeds"
  fi
  regression="fuzz/regression/${name#fuzz_}"
  if [ -d "$regression" ]; then
    cp "$regression"/* "$work/$name/corpus/" 2>/dev/null || true
  fi
  if [ "$mode" = fixed ]; then
    runs="$(fixed_runs "$name")"
    echo "== $name: $runs inputs from seed 1"
    limits=(-seed=1 -runs="$runs")
  else
    echo "== $name: ${seconds}s"
    limits=(-max_total_time="$seconds")
  fi
  if "$bin" "${limits[@]}" -rss_limit_mb=512 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$work/$name.log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done ' "$work/$name.log" || true
  else
    status=1
    tail -n 40 "$work/$name.log"
    mkdir -p "$build/fuzz-artifacts/$name"
    cp -R "$work/$name/artifacts"/. "$build/fuzz-artifacts/$name/" 2>/dev/null || true
    echo "== $name FAILED; inputs kept in $build/fuzz-artifacts/$name/"
    echo "   reproduce: $bin FILE   (or ${bin}_replay FILE); then add FILE to $regression/"
  fi
done

if [ "$found" -eq 0 ]; then
  echo "fuzz-smoke: no fuzz_* targets were built"
  exit 1
fi
exit "$status"
