#!/usr/bin/env bash
# Installs the Debian packages Kovel builds, tests and runs with, skipping those
# already present so that a warm machine passes through in a second or two.
set -euo pipefail

packages=(
  # build
  cmake ninja-build ccache g++ pkg-config
  # libraries
  libwxgtk3.2-dev libsqlite3-dev libwxsqlite3-3.2-dev
  libhunspell-dev hunspell-en-us hunspell-en-gb
  libjpeg62-turbo-dev zlib1g-dev libexpat1-dev libmd4c-dev libmd4c-html0-dev
  googletest
  # headless runs and tests
  xvfb xauth fonts-dejavu-core
  # outside programs the compiler and tests call
  default-jre-headless epubcheck espeak-ng lame sox librsvg2-bin
  # the SQLite shell, to read project files in tests
  sqlite3
)
# calibre is large; it is installed only where asked for (KOVEL_WITH_CALIBRE=1).
if [ "${KOVEL_WITH_CALIBRE:-0}" = 1 ]; then packages+=(calibre); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
