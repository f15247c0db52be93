#!/usr/bin/env bash
# Installs what the build needs on Debian and configures the project in
# ./build. Sourced by run.sh and test.sh, which then build what they need:
# run.sh the editor alone, test.sh everything.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev
          libtidy-dev libhunspell-dev hunspell-en-us qt6-multimedia-dev libgl-dev xdg-utils desktop-file-utils
          breeze-icon-theme libqt6svg6)

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Some packages are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# CORVANE_WARNINGS_AS_ERRORS=ON (set by .ci/run) makes a warning fail the build.
werror="${CORVANE_WARNINGS_AS_ERRORS:-OFF}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_WARNINGS_AS_ERRORS="$werror"
elif ! grep -qx "CORVANE_WARNINGS_AS_ERRORS:BOOL=$werror" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DCORVANE_WARNINGS_AS_ERRORS="$werror"
fi
