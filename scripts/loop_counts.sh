#!/usr/bin/env bash
# Counts the vector instructions of each loop (a jump back) of every export of the library, and
# with two builds, prints the exports whose counts differ, so that a change which grows a hot loop
# shows before it is timed.
#
#   scripts/loop_counts.sh build/release/libkaxccz5.so               each export's counts
#   scripts/loop_counts.sh old/libkaxccz5.so build/release/libkaxccz5.so   those that differ
set -euo pipefail
export LC_ALL=C

# One line for each export: its name, a bar, then the count of each innermost loop in the order of
# their jumps back, its own and then those of the functions it calls in the library.
counts() {
  objdump -d --no-show-raw-insn "$1" | awk '
    function hex(s,  n, i) {
      n = 0
      for (i = 1; i <= length(s); i++) n = n * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
      return n
    }
    function report(  i, j, n, line) {
      if (count == 0) return
      for (i = 1; i <= count; i++) {
        back[i] = target[i] != "" && target[i] < at[i] && target[i] >= at[1]
        if (op[i] ~ /^(call|jmp)/ && target[i] != "" && (target[i] < at[1] || target[i] > at[count]))
          callees[at[1]] = callees[at[1]] " " target[i]
      }
      for (i = 1; i <= count; i++) {
        if (!back[i] || op[i] !~ /^j/) continue
        n = op[i] ~ /^v/
        for (j = i - 1; j >= 1 && at[j] >= target[i]; j--) {
          if (back[j] && target[j] >= target[i]) break
          n += op[j] ~ /^v/
        }
        if (j < 1 || at[j] < target[i]) line = line " " n
      }
      loops[at[1]] = line
      if (name ~ /^z5_/) exports[name] = at[1]
    }
    # The loops of the function at address a and of those it calls, each once.
    function expand(a, depth,  line, called, n, i) {
      line = loops[a]
      n = split(callees[a], called, " ")
      for (i = 1; i <= n && depth < 3; i++) if (!seen[called[i]]++) line = line expand(called[i], depth + 1)
      return line
    }
    /^[0-9a-f]+ <.*>:$/ { report(); name = substr($2, 2, length($2) - 3); count = 0; next }
    /^ +[0-9a-f]+:\t/ {
      count++
      at[count] = hex(substr($1, 1, length($1) - 1)); op[count] = $2
      target[count] = $3 ~ /^[0-9a-f]+$/ ? hex($3) : ""
    }
    END {
      report()
      for (name in exports) {
        split("", seen)
        print name "|" substr(expand(exports[name], 0), 2)
      }
    }' | sort -t"|" -k1,1
}

if (($# == 1)); then
  counts "$1" | tr '|' ' '
else
  join -a1 -a2 -e- -o0,1.2,2.2 -t'|' \
    <(counts "$1") <(counts "$2") |
    awk -F'|' '$2 != $3 { printf "%s\n  before: %s\n  after:  %s\n", $1, $2, $3 }'
fi
