#!/usr/bin/env bash
# The call in the README compiles as C and as C++, and returns what its comments say.
# Usage: readme_test.sh README INCLUDE_DIR LIBRARY
set -euo pipefail
readme=$1 include=$2 library=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

sed -n '/^```c$/,/^```$/{/^```/d;p}' "$readme" >call.c
grep -q kaxiRGBToYCbCr420_8u_C3P3R call.c
cp call.c call.cpp
cat >main.c <<'END'
#include <kaxcc.h>
#include <stdio.h>

kaxStatus toI420(const uint8_t* rgb, int step, int w, int h, uint8_t* y, uint8_t* cb, uint8_t* cr);

int main(void) {
  static uint8_t rgb[5 * 3 * 3], y[5 * 3], cb[3 * 2], cr[3 * 2];
  const kaxStatus even = toI420(rgb, 15, 4, 2, y, cb, cr);
  const kaxStatus odd = toI420(rgb, 15, 5, 3, y, cb, cr);
  const kaxStatus null = toI420(NULL, 15, 4, 2, y, cb, cr);
  printf("%d %d %d\n", even, odd, null);
  return !(even == kaxStatusOk && odd == kaxStatusPartialBlockWarning && null < 0);
}
END
flags=(-Wall -Wextra -Wpedantic -Werror -I"$include")
echo "C"
cc -std=c99 "${flags[@]}" -c call.c -o call_c.o
echo "C++"
c++ -std=c++20 "${flags[@]}" -c call.cpp -o call_cpp.o
cc -std=c99 "${flags[@]}" main.c call_c.o "$library" -Wl,-rpath,"$(dirname "$library")" -o call
./call
