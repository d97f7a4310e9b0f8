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

# A program of the user's, built with the README's commands and CMakeLists.txt from an install to
# $HOME/kaxcc, then installed and run elsewhere with no library path. CMake must not warn.
echo "The README's private prefix, with CMake and with pkg-config"
mkdir home app
cp -r prefix home/kaxcc
sed -n '/^```cmake$/,/^```$/{/^```/d;p}' "$source/README.md" >app/CMakeLists.txt
cp "$source/tests/frame/version_test.c" app/app.c
# The indented block of the README whose first line starts with $1, unindented.
block() {
  awk -v first="    $1" 'index($0, first) == 1 { on = 1 } on && /^[^ ]/ { exit }
    on { sub(/^    /, ""); print }' "$source/README.md"
}
# The README names lib, where most systems put the libraries.
block 'cmake -S . -B build -DCMAKE_PREFIX_PATH=' |
  sed "s|/kaxcc/lib\b|/kaxcc/${libdir#"$work/prefix/"}|g" >app/commands.sh
grep -q pkg-config app/commands.sh
# Runs a command with its output dropped; a failure, or anything it prints on stderr, fails the test.
quietly() {
  if ! "$@" >/dev/null 2>"$work/warnings" || [[ -s $work/warnings ]]; then
    cat "$work/warnings"
    return 1
  fi
}
(cd app && HOME=$work/home quietly bash -euo pipefail commands.sh)
app/build/app
app/app
install_and_run() {
  cmake --install "$1" --prefix "$work/installed" >/dev/null
  (cd / && env -u LD_LIBRARY_PATH "$work/installed/bin/app")
  rm -r "$work/installed"
}
install_and_run app/build

echo "The same, with the README's other line for the run path"
rpath=$(block 'set_target_properties(app PROPERTIES INSTALL_RPATH ')
link_path='set_target_properties(app PROPERTIES INSTALL_RPATH_USE_LINK_PATH ON)'
grep -qxF "$link_path" app/CMakeLists.txt
sed -i "s|^$link_path\$|$rpath|" app/CMakeLists.txt
grep -qxF "$rpath" app/CMakeLists.txt
quietly cmake -S app -B app/other -DCMAKE_PREFIX_PATH="$work/home/kaxcc"
quietly cmake --build app/other
install_and_run app/other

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
