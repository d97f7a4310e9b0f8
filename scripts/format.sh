#!/usr/bin/env bash
# Formats the sources; with --check, only tells whether they are formatted. Runs
# CMAKE_BUILD_PARALLEL_LEVEL processes at a time, or one a core without it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
mode=(-i)
[[ ${1-} != --check ]] || mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.h' -o -name '*.c' -o -name '*.cpp' \) -print0 |
  xargs -0 -P "$jobs" -n 16 clang-format "${mode[@]}"
