#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/tools/setup.sh"
# Only the editor and the libraries it links: the tests and benchmarks are
# built by test.sh.
cmake --build "$root/build" --parallel "$(nproc)" --target corvane
exec "$root/build/bin/corvane" "$@"
