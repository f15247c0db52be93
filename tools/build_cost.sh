#!/usr/bin/env bash
# What a fresh build costs: builds a baseline and a candidate side by side in
# one run, each in a fresh folder configured as tools/setup.sh configures
# ./build (Ninja, RelWithDebInfo), with ccache turned off, and prints the wall
# and CPU seconds (user + system of the build and every compiler and linker it
# starts) of the build step alone (not of configuring), and their ratio.
#
# Usage: tools/build_cost.sh [options]
#   -b <commit>   the baseline (2e67eb6 unless given)
#   -c <commit>   the candidate; without it, the work tree as it is now,
#                 uncommitted and untracked (not ignored) files included
#   -t <target>   what to build: corvane (run.sh's target, the default) or all
#                 (test.sh's whole build); may be given more than once
#   -j <jobs>     parallel jobs (the cores this process may use unless given)
#   -r <file>     after the candidate's fresh build, touch this source file
#                 (relative to the project) and time the rebuild of the first
#                 target as well
#   -D <arg>      a further cmake argument for the candidate's configure (to
#                 try a setting without editing the tree), e.g. -D -DX=ON
#   -B <arg>      the same for the baseline
#   -m <which>    build both (the default), or only before or only after (to
#                 try settings against a baseline measured once, on a quiet
#                 machine: the ratio is then not taken side by side)
#
# Pin it to some cores to share the machine, e.g. taskset -c 4-7
# tools/build_cost.sh -j 4 -t corvane -t all. The sources are copied into a
# temporary folder, which is removed at the end; nothing is written into the
# project's own build folders.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

base=2e67eb6
candidate=""
targets=()
jobs=""
touched=""
candidate_args=()
base_args=()
mode=both
while getopts "b:c:t:j:r:D:B:m:h" option; do
  case "$option" in
    b) base="$OPTARG" ;;
    c) candidate="$OPTARG" ;;
    t) targets+=("$OPTARG") ;;
    j) jobs="$OPTARG" ;;
    r) touched="$OPTARG" ;;
    D) candidate_args+=("$OPTARG") ;;
    B) base_args+=("$OPTARG") ;;
    m) mode="$OPTARG" ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(corvane)
[ -n "$jobs" ] || jobs="$(nproc)"
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/corvane-build-cost.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# export_tree <commit or empty> <folder>: the sources of a commit, or of the
# work tree as it is.
export_tree() {
  local commit="$1" folder="$2"
  mkdir -p "$folder"
  if [ -n "$commit" ]; then
    git -C "$root" archive "$commit" | tar -x -C "$folder"
  else
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
      xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
      tar --null -T - -cf -) | tar -x -C "$folder"
  fi
}

# configure <sources> <build> [cmake arguments...]: as tools/setup.sh does.
configure() {
  local sources="$1" build="$2"
  shift 2
  cmake -S "$sources" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_WARNINGS_AS_ERRORS=OFF "$@" >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
}

# timed_build <build> <target> <name>: prints "wall cpu" of the build step.
timed_build() {
  local build="$1" target="$2" name="$3"
  local log="$work/$name.log" times="$work/$name.time"
  if ! CCACHE_DISABLE=1 /usr/bin/time -f "%e %U %S" -o "$times" \
      cmake --build "$build" --target "$target" --parallel "$jobs" >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "the build of $target in $build failed" >&2
    exit 1
  fi
  awk '{ printf "%.1f %.1f\n", $1, $2 + $3 }' "$times"
}

export_tree "$base" "$work/before"
export_tree "$candidate" "$work/after"
before_name="$(git -C "$root" rev-parse --short "$base")"
if [ -n "$candidate" ]; then
  after_name="$(git -C "$root" rev-parse --short "$candidate")"
else
  after_name="work tree ($(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD -- 2>/dev/null || echo "+changes"))"
fi

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "-"; else printf "%.2f", a / b }'
}

results=()
for target in "${targets[@]}"; do
  # A fresh folder for each target, so that each build starts from nothing.
  rm -rf "$work/build-before" "$work/build-after"
  before_wall=- before_cpu=- after_wall=- after_cpu=-
  if [ "$mode" != after ]; then
    configure "$work/before" "$work/build-before" ${base_args[@]+"${base_args[@]}"}
    read -r before_wall before_cpu < <(timed_build "$work/build-before" "$target" "before-$target")
    rm -rf "$work/build-before"
  fi
  if [ "$mode" != before ]; then
    configure "$work/after" "$work/build-after" ${candidate_args[@]+"${candidate_args[@]}"}
    read -r after_wall after_cpu < <(timed_build "$work/build-after" "$target" "after-$target")
  fi
  results+=("$target $before_wall $after_wall $before_cpu $after_cpu")
  if [ -n "$touched" ] && [ "$target" = "${targets[0]}" ] && [ "$mode" != before ]; then
    [ -f "$work/after/$touched" ] || { echo "no file $touched" >&2; exit 1; }
    touch "$work/after/$touched"
    read -r rebuild_wall rebuild_cpu < <(timed_build "$work/build-after" "$target" "rebuild-$target")
  fi
done

echo
echo "before: $before_name   after: $after_name"
echo "cores: $(nproc --all) on the machine, $(nproc) usable here ($(taskset -pc $$ 2>/dev/null | sed 's/.*: //')), $jobs jobs"
printf '%-10s %-5s %9s %9s %7s\n' target cost before after ratio
for row in "${results[@]}"; do
  read -r target before_wall after_wall before_cpu after_cpu <<<"$row"
  printf '%-10s %-5s %9s %9s %7s\n' "$target" wall "$before_wall" "$after_wall" \
    "$(ratio "$after_wall" "$before_wall")"
  printf '%-10s %-5s %9s %9s %7s\n' "" cpu "$before_cpu" "$after_cpu" \
    "$(ratio "$after_cpu" "$before_cpu")"
done
if [ -n "${rebuild_wall:-}" ]; then
  echo "after touching $touched: ${targets[0]} rebuilt in ${rebuild_wall} s wall, ${rebuild_cpu} s CPU"
fi
