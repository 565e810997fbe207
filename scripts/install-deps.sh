#!/usr/bin/env bash
# Installs the Debian packages Kovel builds, tests and runs with, and the
# de_DE.UTF-8 locale that tests of decimal commas need, skipping what is
# present, so that a warm machine passes through in a second or two. Needs
# root or sudo only when something is missing; without either it names what
# is missing and stops.
set -euo pipefail
# What this prints is progress, not a result: callers keep their stdout for
# their own (the build script's last line names the build folder).
exec >&2

packages=(
  # build: what CMake looks for (wx-config, pkg-config's sqlite3 and
  # wxsqlite3-3.2, find_package(GTest)) and the tools it runs
  cmake ninja-build ccache g++ pkg-config
  # libraries
  libwxgtk3.2-dev libsqlite3-dev libwxsqlite3-3.2-dev
  libhunspell-dev hunspell-en-us hunspell-en-gb
  libjpeg62-turbo-dev zlib1g-dev libexpat1-dev libmd4c-dev libmd4c-html0-dev
  # GoogleTest's headers, libraries and CMake files (the googletest package
  # alone holds only its sources, and find_package(GTest) fails)
  libgtest-dev
  # headless runs and tests
  xvfb xauth fonts-dejavu-core
  # locale sources, for the de_DE.UTF-8 locale below
  locales
  # outside programs the compiler and tests call
  default-jre-headless epubcheck espeak-ng lame sox librsvg2-bin
  # the SQLite shell, to read project files in tests
  sqlite3
)
# calibre is large; it is installed only where asked for (KOVEL_WITH_CALIBRE=1).
if [ "${KOVEL_WITH_CALIBRE:-0}" = 1 ]; then packages+=(calibre); fi

test_locale=de_DE.UTF-8

# One dpkg-query for every package: a warm machine stays fast.
declare -A installed=()
while read -r name state; do
  if [ "$state" = installed ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
done

has_test_locale() {
  # locale -a writes "de_DE.utf8".
  locale -a 2>/dev/null | grep -qixE 'de_DE\.utf-?8'
}
locale_missing=0
if ! has_test_locale; then locale_missing=1; fi

if [ ${#missing[@]} -eq 0 ] && [ $locale_missing -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  # sudo is usable when it needs no password, or can ask for one.
  if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    as_root=(sudo)
  else
    {
      echo "install-deps.sh: not root, and sudo cannot be used (absent, refused, or it needs a password and there is no terminal); nothing was installed."
      if [ ${#missing[@]} -gt 0 ]; then
        echo "Missing packages: ${missing[*]}"
        echo "As root, run: apt-get install --no-install-recommends ${missing[*]}"
      fi
      if [ $locale_missing -eq 1 ]; then
        echo "Missing locale: $test_locale"
        echo "As root, run: localedef -i de_DE -c -f UTF-8 $test_locale"
      fi
    } >&2
    exit 1
  fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! has_test_locale; then
  echo "Generating the locale $test_locale"
  # Listed in locale.gen as well, so that a later locale-gen keeps it.
  if [ -f /etc/locale.gen ]; then
    "${as_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  fi
  # localedef exits with 1 after mere warnings: judge by the result.
  "${as_root[@]}" localedef -i de_DE -c -f UTF-8 "$test_locale" || true
  if ! has_test_locale; then
    echo "install-deps.sh: could not generate the locale $test_locale." >&2
    exit 1
  fi
fi
