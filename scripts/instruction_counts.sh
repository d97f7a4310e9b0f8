#!/usr/bin/env bash
# Counts the instructions that each export executes on four calls with a 1920 x 16 image, under
# callgrind, which counts the same on every run of one build however busy the machine is. Such an
# image fits the caches and asks nothing ahead, so the counts are those of the hot loops and what
# each row adds. With two builds, prints the exports whose count differs by more than half a
# percent, and the geometric mean of new over old.
#
#   scripts/instruction_counts.sh build/release                  each export's count
#   scripts/instruction_counts.sh old/build/release build/release   those that differ
#   scripts/instruction_counts.sh ... -- WIDTH HEIGHT TIMES REGEX   another image, or some exports
set -euo pipefail
export LC_ALL=C

builds=()
while (($#)) && [[ $1 != -- ]]; do builds+=("$1"); shift; done
(($#)) && shift
run=("$@")
((${#run[@]})) || run=(1920 16 4)
((${#builds[@]} == 1 || ${#builds[@]} == 2)) || { echo "usage: $0 BUILD [BUILD] [-- W H N [REGEX]]" >&2; exit 2; }

counts() {
  local out
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" "$1/kaxcc_calls" "${run[@]}" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes --threshold=100 "$out" |
    awk '/:z5_kaxi/ { gsub(",", "", $1); name = $0; sub(/.*:z5_/, "", name); sub(/ .*/, "", name); print name, $1 }' |
    sort
  rm -f "$out"
}

if ((${#builds[@]} == 1)); then
  counts "${builds[0]}"
else
  join <(counts "${builds[0]}") <(counts "${builds[1]}") |
    awk '{ r = $3 / $2; logs += log(r); n++
           if (r > 1.005 || r < 0.995) printf "%-48s %10d %10d %6.3f\n", $1, $2, $3, r }
         END { if (n) printf "geometric mean of %d exports: %.4f\n", n, exp(logs / n) }'
fi
