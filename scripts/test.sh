#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset.
#
#   scripts/test.sh                              GCC optimised, then Clang with sanitizers
#   scripts/test.sh release                      the named presets only
#   FAMILY=ycc_forward scripts/test.sh           the frame and one family only
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh g++ clang libclang-rt-dev clang-format cmake ninja-build \
  make pkg-config libgtest-dev libbenchmark-dev
scripts/format.sh --check

(($#)) || set -- release sanitize
for preset in "$@"; do
  cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
