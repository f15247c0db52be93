#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-sanitize/ and runs it. Any
# report fails the test that caused it: undefined behaviour stops the program
# at once, and memory left unreleased at the end of a test program is a leak.
#
# Usage: tools/sanitize.sh [ctest arguments...]   (for example -R core.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

source "$root/tools/setup.sh"
# (setup.sh sets "build" to the normal build folder: this one has a name of its own.)
sanitize_build="$root/build-sanitize"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang is needed: apt-get install clang" >&2
  exit 1
fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$sanitize_build/build.ninja" ]; then
  cmake -S "$root" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
fi
cmake --build "$sanitize_build" --parallel "${SANITIZE_BUILD_JOBS:-4}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
cd "$sanitize_build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${SANITIZE_JOBS:-4}" --timeout 900 "$@"
