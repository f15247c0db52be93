#!/usr/bin/env bash
# Fuzzes the functions that read outside text or bytes.
#
# Builds the harnesses of fuzz/ with clang as libFuzzer programs with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, then runs
# each for the given number of seconds (60 unless given), at most FUZZ_JOBS
# (4 unless set) at a time. Each starts from its corpus fuzz/corpus/<name>/;
# the inputs it finds go to build-fuzz/corpus/<name>/. An input that fails a
# harness (a broken property, a sanitizer report, a crash, a hang, a leak) is
# copied into fuzz/corpus/<name>/ as a regression case, which the normal test
# suite then runs: commit it with the mend. The closing table gives each
# harness's executions.
#
# Usage: tools/fuzz.sh [seconds] [harness...]   (harness: codec, control, ...)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
jobs="${FUZZ_JOBS:-4}"

source "$root/tools/sanitizers.sh"
fuzz_build="$root/build-fuzz"
configure_sanitized "$fuzz_build" "-fsanitize=fuzzer-no-link" "-O2 -gline-tables-only" -DCORVANE_FUZZ=ON
cmake --build "$fuzz_build" --target fuzz_harnesses --parallel "${FUZZ_BUILD_JOBS:-4}"

if [ $# -gt 0 ]; then
  harnesses=("$@")
else
  harnesses=()
  for source in "$root"/fuzz/fuzz_*.cpp; do
    name="$(basename "$source" .cpp)"
    harnesses+=("${name#fuzz_}")
  done
fi

# A small quarantine and short allocation traces keep the runs fast; leaks
# that libraries outside the project keep are not findings.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16:malloc_context_size=8}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$fuzz_build/logs"

# One harness: its run, then any failing input kept as a regression case.
fuzz_one() {
  local name="$1"
  local work="$fuzz_build/corpus/$name" findings="$fuzz_build/findings/$name" log="$fuzz_build/logs/$name.log"
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  local status=0
  # The codec and the control read files in 256 KB pieces: their inputs may
  # grow past one (each harness also repeats some inputs past it).
  local options=()
  case "$name" in
    codec|control) options=(-max_len=300000) ;;
  esac
  "$fuzz_build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
    "${options[@]}" -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  local kept=0
  for input in "$findings"/*; do
    [ -f "$input" ] || continue
    cp "$input" "$root/fuzz/corpus/$name/regression-$(basename "$input")"
    kept=$((kept + 1))
  done
  echo "$status $kept" >"$fuzz_build/logs/$name.status"
}

echo "Fuzzing ${#harnesses[@]} harnesses for $seconds s each, $jobs at a time; logs in $fuzz_build/logs"
for name in "${harnesses[@]}"; do
  [ -x "$fuzz_build/bin/fuzz_$name" ] || { echo "no harness named $name" >&2; exit 1; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  fuzz_one "$name" &
done
wait

failed=0
total=0
printf '\n%-12s %14s %10s  %s\n' harness executions "per s" result
for name in "${harnesses[@]}"; do
  log="$fuzz_build/logs/$name.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  read -r status kept <"$fuzz_build/logs/$name.status"
  result="no finding"
  if [ "$status" -ne 0 ] || [ "$kept" -gt 0 ]; then
    result="FAILED (exit $status, $kept input(s) kept in fuzz/corpus/$name/regression-*; see $log)"
    failed=1
  fi
  total=$((total + ${runs:-0}))
  printf '%-12s %14s %10s  %s\n' "$name" "${runs:-?}" "${speed:-?}" "$result"
done
printf '%-12s %14s\n' total "$total"
exit "$failed"
