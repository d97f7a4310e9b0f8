#!/usr/bin/env bash
# The C code of a document compiles as C and as C++, and does what CHECKS, a program linked with
# it, expects of it.
# Usage: doc_code_test.sh DOCUMENT CHECKS INCLUDE_DIR LIBRARY
set -euo pipefail
document=$1 checks=$2 include=$3 library=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

sed -n '/^```c$/,/^```$/{/^```/d;p}' "$document" >code.c
cp code.c code.cpp
flags=(-Wall -Wextra -Wpedantic -Werror -I"$include")
echo "C"
cc -std=c99 "${flags[@]}" -c code.c -o code_c.o
echo "C++"
c++ -std=c++20 "${flags[@]}" -c code.cpp -o code_cpp.o
cc -std=c99 "${flags[@]}" "$checks" code_c.o "$library" -lm -Wl,-rpath,"$(dirname "$library")" \
  -o checks
./checks
