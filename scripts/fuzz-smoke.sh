#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz_*) with clang in build-fuzz/ and runs each for a few
# seconds over a corpus started from a copy of its seeds (the files listed in
# build-fuzz/fuzz/fuzz_NAME.seeds: tests/fixtures for the file readers, fuzz/corpus/entry
# for the number texts), so the repository is never written. Exits non-zero when a target
# crashes; its crash input is kept in build-fuzz/fuzz-artifacts/.
#   scripts/fuzz-smoke.sh [SECONDS]    seconds per target, default 20
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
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
  echo "== $name: ${seconds}s"
  if "$bin" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$work/$name.log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done ' "$work/$name.log" || true
  else
    status=1
    tail -n 40 "$work/$name.log"
    mkdir -p "$build/fuzz-artifacts/$name"
    cp -R "$work/$name/artifacts"/. "$build/fuzz-artifacts/$name/" 2>/dev/null || true
    echo "== $name FAILED; inputs kept in $build/fuzz-artifacts/$name/"
    echo "   reproduce: $bin FILE   (or ${bin}_replay FILE)"
  fi
done

if [ "$found" -eq 0 ]; then
  echo "fuzz-smoke: no fuzz_* targets were built"
  exit 1
fi
exit "$status"
