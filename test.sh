#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
#   ./test.sh              the normal build (build/)
#   ./test.sh --sanitize   the same with address and undefined-behaviour sanitizers (build-sanitize/)
#   ./test.sh -R NAME      only the tests whose name matches NAME (passed on to ctest)
set -euo pipefail
cd "$(dirname "$0")"

build=build
cmake_args=(-DHUELOOM_WERROR=ON)
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) build=build-sanitize; cmake_args+=(-DHUELOOM_SANITIZE=ON -DHUELOOM_BENCH=OFF) ;;
    *) ctest_args+=("$1") ;;
  esac
  shift
done

scripts/setup-deps.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

cmake -S . -B "$build" "${cmake_args[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure "${ctest_args[@]}"
