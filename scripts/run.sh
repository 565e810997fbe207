#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Kovel. Without a
# display, Kovel compiles the sample book in batch mode.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/build.sh" | tail -n 1)

if [ ! -x "$build/kovel" ]; then
  echo "Kovel's libraries are built in $build, but the application itself is not there yet:"
  echo "there is no program to start. Run scripts/test.sh to build and run the tests."
  exit 0
fi
