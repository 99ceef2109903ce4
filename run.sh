#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Hueloom. The build is for use, in its own
# folder (build-run/) without tests or benchmarks, and a compiler warning does not stop it;
# ./test.sh builds with warnings as errors in build/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
cmake -S . -B build-run -DHUELOOM_WERROR=OFF -DHUELOOM_TESTS=OFF -DHUELOOM_BENCH=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target hueloom hueloom-cli
exec ./build-run/bin/hueloom "$@"
