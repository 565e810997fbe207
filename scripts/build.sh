#!/usr/bin/env bash
# Configures and builds Kovel with Ninja. KOVEL_SANITIZE=ON builds the
# sanitizer variant in its own folder. Prints the build folder on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"

sanitize=${KOVEL_SANITIZE:-OFF}
if [ "$sanitize" = ON ]; then build=${KOVEL_BUILD_DIR:-$root/build-asan}; else build=${KOVEL_BUILD_DIR:-$root/build}; fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DKOVEL_SANITIZE="$sanitize" "$@" >&2
fi
cmake --build "$build" -j "$(nproc)" >&2
echo "$build"
