#!/usr/bin/env bash
# Installs what is missing, builds the library, and runs the example, which writes build/chart.png.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh g++ cmake ninja-build

cmake -S . -B build/library -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING
cmake --build build/library
cmake --install build/library --prefix build/prefix >/dev/null

cmake -S examples -B build/example -G Ninja -DCMAKE_PREFIX_PATH="$PWD/build/prefix" --log-level=WARNING
cmake --build build/example
build/example/chart build/chart.png
