#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Hueloom.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
cmake -S . -B build -DHUELOOM_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)" --target hueloom hueloom-cli
exec ./build/bin/hueloom "$@"
