#!/usr/bin/env bash
# Builds every library of src/ two more ways than ./build does, with every
# warning an error, to show what the batches of eight can hide:
#
#   all    each library as one unity batch: any two files of a library meet,
#          whatever batches a new file shifts them into (a name two files
#          keep to themselves, a using-directive or macro that reaches the
#          files after it);
#   alone  each source file as a unit of its own: no file leans on what the
#          files before it in its batch include, declare or bring in.
#
# Run it before pushing a change that adds, renames or moves a source file or
# a file-local name. The test tools.unity_rules checks the rules that keep a
# batch sound on every run of the suite; this build is the fuller, slower
# check. It builds in build-unity-all/ and build-unity-alone/ beside
# build/ (kept between runs: a later run rebuilds what changed) and prints the
# wall seconds of each build.
#
# Usage: tools/unity_builds.sh [-j jobs] [all|alone ...]   (both unless named)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

jobs="$(nproc)"
while getopts "j:h" option; do
  case "$option" in
    j) jobs="$OPTARG" ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
ways=("$@")
[ ${#ways[@]} -gt 0 ] || ways=(all alone)

# What the build needs is installed by tools/setup.sh (./run.sh, ./test.sh).
command -v cmake >/dev/null && command -v ninja >/dev/null ||
  { echo "run ./test.sh first: it installs what the build needs" >&2; exit 1; }

libraries=()
for folder in "$root"/src/*/; do
  libraries+=("corvane_$(basename "$folder")")
done

status=0
for way in "${ways[@]}"; do
  case "$way" in
    all) size=all ;;
    alone) size=0 ;;
    *) echo "unknown way: $way (all or alone)" >&2; exit 2 ;;
  esac
  build="$root/build-unity-$way"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCORVANE_WARNINGS_AS_ERRORS=ON -DCORVANE_UNITY_BATCH_SIZE="$size" >/dev/null
  fi
  start=$(date +%s)
  if cmake --build "$build" --parallel "$jobs" --target "${libraries[@]}"; then
    echo "unity build '$way': the libraries built in $(( $(date +%s) - start )) s"
  else
    echo "unity build '$way' failed" >&2
    status=1
  fi
done
exit $status
