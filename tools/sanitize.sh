#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-sanitize/ and runs it. Any
# report fails the test that caused it: undefined behaviour stops the program
# at once, and memory left unreleased at the end of a test program is a leak.
#
# Usage: tools/sanitize.sh [ctest arguments...]   (for example -R core.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

source "$root/tools/sanitizers.sh"
sanitize_build="$root/build-sanitize"
# Sanitized programs run several times slower: the tests that kill and
# restart writers need more than the usual time.
configure_sanitized "$sanitize_build" "" "-O1 -gline-tables-only -DNDEBUG" -DCORVANE_TEST_TIMEOUT=1200
cmake --build "$sanitize_build" --parallel "${SANITIZE_BUILD_JOBS:-4}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
cd "$sanitize_build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${SANITIZE_JOBS:-4}" --timeout 900 "$@"
