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

echo "Both libraries carry the major version in their names."
libdir=$(dirname "$(find "$work/prefix" -name libkaxccz5.so)")
for library in kaxccz5 kaxcore; do
  readelf -d "$libdir/lib$library.so" | grep -F "Library soname: [lib$library.so.2019]"
done
readelf -d "$libdir/libkaxccz5.so" | grep -F "Shared library: [libkaxcore.so.2019]"

echo "find_package"
cmake -S "$source/examples" -B found -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build found >/dev/null
found/chart found.png

echo "find_package, with the README's run path, in a program that is installed and run elsewhere"
mkdir app
printf 'cmake_minimum_required(VERSION 3.24)\nproject(app C)\n' >app/CMakeLists.txt
sed -n '/^```cmake$/,/^```$/{/^```/d;p}' "$source/README.md" >>app/CMakeLists.txt
grep -q INSTALL_RPATH app/CMakeLists.txt
cp "$source/tests/frame/version_test.c" app/app.c
cmake -S app -B app/build -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build app/build >/dev/null
cmake --install app/build --prefix "$work/installed" >/dev/null
(cd / && env -u LD_LIBRARY_PATH "$work/installed/bin/app")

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
# The command that compiled a file, from a build's compile_commands.json.
command() { grep "\"command\".*/$2\"" "$1/compile_commands.json"; }
configure() { cmake -S parent -B "$@" -G Ninja -DKAXCC_FAMILIES=frame -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null; }
configure nested
cmake --build nested >/dev/null
nested/user
ctest --test-dir nested -N | grep -x 'Total Tests: 0'
if command nested version_test.c | grep -E ' -(m|f|W|O|std|D)'; then exit 1; fi
echo "A parent that names no build type gets an optimised library, and one that asks gets a debug build."
command nested kaxcore.cpp | grep -e ' -O3 '
configure debug -DCMAKE_BUILD_TYPE=Debug
command debug kaxcore.cpp | grep -e ' -g '
if command debug kaxcore.cpp | grep -E ' -O[1-3s]'; then exit 1; fi
