#!/usr/bin/env bash
# Runs clang-tidy over the library's sources.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh g++ clang-tidy
find src -name '*.cpp' -print0 |
  xargs -0 -P "$(nproc)" -I{} clang-tidy --quiet {} -- -std=c++20 -mavx -mpopcnt -Isrc -Iinclude 2>&1 |
  { grep -v 'warnings\? generated' || true; }
