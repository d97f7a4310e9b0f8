#!/usr/bin/env bash
# Runs clang-tidy over the library's sources, CMAKE_BUILD_PARALLEL_LEVEL files at a time, or one
# a core without it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh g++ clang-tidy
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
find src -name '*.cpp' -print0 |
  xargs -0 -P "$jobs" -I{} clang-tidy --quiet {} -- -std=c++20 -mavx -mpopcnt -Isrc -Iinclude 2>&1 |
  { grep -v 'warnings\? generated' || true; }
