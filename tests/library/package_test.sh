#!/usr/bin/env bash
# The three ways in which a project can take the library.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv staged prefix

echo "find_package"
cmake -S "$source/examples" -B found -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build found >/dev/null
found/chart found.png

echo "pkg-config"
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name kaxcc.pc)")
export PKG_CONFIG_PATH
read -ra flags < <(pkg-config --cflags --libs kaxcc)
cc -std=c99 -Wall -Wextra -Wpedantic -Werror "$source"/examples/*.c -o chart "${flags[@]}" -lm \
  -Wl,-rpath,"$(pkg-config --variable=libdir kaxcc)"
./chart flags.png
cmp found.png flags.png

echo "add_subdirectory"
mkdir parent
cat >parent/CMakeLists.txt <<EOF
cmake_minimum_required(VERSION 3.24)
project(parent C)
enable_testing()
add_subdirectory("$source" kaxcc)
add_executable(user "$source/tests/frame/version_test.c")
target_link_libraries(user PRIVATE kaxcc::kaxcc)
EOF
cmake -S parent -B nested -G Ninja -DKAXCC_FAMILIES=frame -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build nested >/dev/null
nested/user
ctest --test-dir nested -N | grep -x 'Total Tests: 0'
command=$(grep '"command".*version_test.c' nested/compile_commands.json)
if grep -E ' -(m|f|W|std)' <<<"$command"; then exit 1; fi
