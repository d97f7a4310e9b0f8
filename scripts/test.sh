#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset.
#
#   scripts/test.sh                               GCC optimised, then Clang with sanitizers
#   scripts/test.sh release                       the named presets only
#   FAMILY=ycc_forward scripts/test.sh            the frame and one family only
#   CMAKE_BUILD_PARALLEL_LEVEL=4 scripts/test.sh  4 jobs at a time in the builds and the tests,
#                                                 which otherwise run one a core
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh g++ clang libclang-rt-dev clang-format cmake ninja-build \
  make pkg-config libgtest-dev libbenchmark-dev
scripts/format.sh --check

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
(($#)) || set -- release sanitize
for preset in "$@"; do
  cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
done
