#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under a
# virtual display. Extra arguments go to ctest (for example -R fileutils).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/build.sh" | tail -n 1)

cd "$build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure -j "$(nproc)" "$@"
