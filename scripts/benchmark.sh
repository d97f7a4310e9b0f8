#!/usr/bin/env bash
# Times every export with both compilers and rewrites docs/benchmark.md. Wants a quiet machine.
#
#   scripts/benchmark.sh          every export, into docs/benchmark.md
#   scripts/benchmark.sh REGEX    the benchmarks whose names match, printed instead
set -euo pipefail
cd "$(dirname "$0")/.."

filter=() page=docs/benchmark.md
if (($#)); then
  filter=(--benchmark_filter="$1") page=/dev/stdout
fi

scripts/install_packages.sh g++ clang cmake ninja-build libgtest-dev libbenchmark-dev
for preset in release clang; do
  cmake --preset $preset --log-level=WARNING
  cmake --build --preset $preset --target kaxcc_bench
done
for preset in release clang; do
  build/$preset/kaxcc_bench --benchmark_format=csv "${filter[@]}" >build/$preset/benchmark.csv
  # A row that failed has no counters, and would shift the columns below.
  if grep -n ',true,' build/$preset/benchmark.csv >&2; then exit 1; fi
done

{
  cat <<EOF
# Benchmark

Made by \`scripts/benchmark.sh\` on $(sed -n 's/^model name\s*: //p;T;q' /proc/cpuinfo) (family $(sed -n 's/^cpu family\s*: //p;T;q' /proc/cpuinfo)), with GCC $(g++ -dumpversion) and Clang $(clang++ -dumpversion).

1920 x 1080, one thread, picture-like data, best of several runs. A **copy** is the time of one
\`memcpy\` of (bytes read + bytes written) / 2, so a function that only moves its bytes scores 1. That
time depends on where the pages fall in the cache, and varies between runs: by a tenth on some
processors, by more than half on others. The figures, copies as well as pixels per second, belong
to that processor: another one speeds the functions and \`memcpy\` unequally.

The benchmark is a target of the \`release\` preset, which also builds the tests and so wants
GoogleTest as well as Google Benchmark. On Debian, in the source tree:

    scripts/install_packages.sh g++ cmake ninja-build libgtest-dev libbenchmark-dev
    cmake --preset release
    cmake --build --preset release --target kaxcc_bench
    build/release/kaxcc_bench --benchmark_filter=/kaxiRGBToHSV_8u_C3R/ --size=3840x2160

The last line times one function at another size. A benchmark is named
\`family/function/manual_time\`, or \`family/function/variant/manual_time\` for a function timed with
several parameters, and the filter is a regular expression over those names.
\`scripts/benchmark.sh REGEX\` builds the benchmark with both compilers and prints the tables of the
benchmarks that match; with no argument it times them all and rewrites this page.
EOF
  # The last two fields of a row are its counters, copies and pixels/s.
  paste -d, <(grep manual_time build/release/benchmark.csv | awk -F, '{print $1 "," $(NF-1) "," $NF}') \
    <(grep manual_time build/clang/benchmark.csv | awk -F, '{print $(NF-1) "," $NF}') |
    sed -E 's|"||g; s|/manual_time||; s|/|,|' | sort -s -t, -k1,1 | awk -F, '
      $1 != family {
        family = $1
        printf "\n## %s\n\n| Function | GCC, Mpixel/s | copies | Clang, Mpixel/s | copies |\n", family
        print "|---|--:|--:|--:|--:|"
      }
      { printf "| %s | %.0f | %.1f | %.0f | %.1f |\n", $2, $4 / 1e6, $3, $6 / 1e6, $5 }'
} >"$page"
