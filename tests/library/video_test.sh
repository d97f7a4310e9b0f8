#!/usr/bin/env bash
# The recipes in the video guide compile as C and as C++, and give the bytes that it says.
# Usage: video_test.sh GUIDE CHECKS INCLUDE_DIR LIBRARY
set -euo pipefail
guide=$1 checks=$2 include=$3 library=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

sed -n '/^```c$/,/^```$/{/^```/d;p}' "$guide" >recipes.c
grep -q squeezeToStudio recipes.c
cp recipes.c recipes.cpp
flags=(-Wall -Wextra -Wpedantic -Werror -I"$include")
echo "C"
cc -std=c99 "${flags[@]}" -c recipes.c -o recipes_c.o
echo "C++"
c++ -std=c++20 "${flags[@]}" -c recipes.cpp -o recipes_cpp.o
cc -std=c99 "${flags[@]}" "$checks" recipes_c.o "$library" -lm -Wl,-rpath,"$(dirname "$library")" \
  -o checks
./checks
