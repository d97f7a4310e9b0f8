#!/usr/bin/env bash
# What the shared library exports, imports and executes.
# Usage: binary_test.sh LIBRARY HEADER LIST_OPERATIONS LIST_STORES
set -euo pipefail
export LC_ALL=C
library=$1 header=$2 list_operations=$3 list_stores=$4

symbols() { nm -D "$1" --format=just-symbols "$library" | sed 's/@.*//' | sort; }
exported=$(symbols --defined-only)

echo "The library exports 443 symbols."
[[ $(wc -l <<<"$exported") == 443 ]]

echo "The header declares exactly those."
diff <(echo "$exported") <(cc -E -P "$header" | grep -oP '\bkax(i|cc)\w+(?=\s*\()' | sort)

# The version query has no images, and a test of its own.
echo "The table of operations calls every one."
diff <(echo "$exported") <({ echo kaxccGetLibVersion && "$list_operations"; } | sort -u)

echo "It imports only the cache query, memory and maths routines, and the loader's own hooks."
allowed='kaxGetMaxCacheSizeB|mem(cpy|move|set|cmp)|bcmp|(pow|cbrt|sqrt)f?|__stack_chk_fail'
allowed+='|__cxa_finalize|__gmon_start__|_ITM_(de)?registerTMCloneTable'
if symbols --undefined-only | grep -vxE "$allowed"; then exit 1; fi

echo "It keeps no data for each thread."
if readelf -lW "$library" | grep -qw TLS; then exit 1; fi

# The assembler knows which extension each instruction belongs to. Told to accept nothing newer
# than AVX, it rejects AVX2, AVX-512, FMA and BMI. Jumps and padding do not survive the round trip,
# and what is shown as tzcnt is bsf with a prefix that older processors ignore.
echo "It holds no instruction newer than AVX."
assemble() { as --64 -march=corei7+avx+xsave+rdtscp -o /dev/null; }
if assemble <<<'vpaddw %ymm0,%ymm1,%ymm2' 2>/dev/null; then exit 1; fi
instructions=$(objdump -d -j .text --no-show-raw-insn --no-addresses "$library" |
  sed -nE 's/\s*#.*//; s/tzcnt/bsf/; s/^\t//p' | grep -vE '^(j|call|notrack|endbr64)|nop' | sort -u)
grep -q ymm <<<"$instructions"
assemble <<<"$instructions"

# ---- The kinds of store, in the instructions

# The tests of the kinds of store see what the objects that note them record, and only the function
# that emits each instruction notes it. Here the record is held against the library's code: every
# export whose calls noted stores past the cache, fences or string moves reaches that instruction,
# through its direct calls, jumps and the addresses of routines it takes; and every routine with a
# store past the cache that an export reaches is reached by one whose calls noted such stores.
echo "Each export that the record says streams, fences or moves strings reaches the instruction."
graph=$(objdump -d --no-show-raw-insn -j .text "$library" | awk '
  /^[0-9a-f]+ <[^>]+>:$/ { name = $2; gsub(/^<|>:$/, "", name); next }
  name == "" { next }
  /\tv?movnt/ { print "holds", name, "streams" }
  /\t[ms]fence/ { print "holds", name, "fences" }
  /\trep (movsb|stos +%al)/ { print "holds", name, "strings" }
  match($0, /<[^>]+>/) {
    target = substr($0, RSTART + 1, RLENGTH - 2); sub(/\+0x[0-9a-f]+$/, "", target)
    if (target != name) print "calls", name, target
  }')
# For each export: what it reaches (streams, fences, strings), what its calls noted, and the
# routines with stores past the cache that it reaches.
reached() {
  awk 'FNR == NR {
         if ($1 == "calls") edges[$2] = edges[$2] " " $3; else holds[$2, $3] = 1
         next
       }
       {
         split("", seen); n = 1; stack[1] = "z5_" $1; seen[stack[1]] = 1
         s = f = r = 0; streaming = ""
         while (n > 0) {
           at = stack[n--]
           if ((at, "streams") in holds) { s = 1; streaming = streaming " " at }
           f = f || ((at, "fences") in holds); r = r || ((at, "strings") in holds)
           k = split(edges[at], targets)
           for (i = 1; i <= k; i++) {
             if (!(targets[i] in seen)) { seen[targets[i]] = 1; stack[++n] = targets[i] }
           }
         }
         print $1, s, f, r, $2, $3, $4 streaming
       }' <(echo "$graph") -
}
# The exports that reach any of them run on a large image too, past every threshold of size.
large=$("$list_operations" | sort -u | sed 's/$/ 0 0 0/' | reached | awk '$2 || $3 || $4 { print $1 }')
stores=$("$list_stores" $large | reached)
# A record that notes nothing would agree with any library.
for kind in 5 6 7; do awk -v k=$kind '$k { found = 1 } END { exit !found }' <<<"$stores"; done
if awk '($5 && !$2) || ($6 && !$3) || ($7 && !$4)' <<<"$stores" | grep .; then exit 1; fi

echo "Every routine with a store past the cache that an export reaches is reached by one that streams."
if awk '{ for (i = 8; i <= NF; i++) { reached[$i] = 1; if ($5) streamed[$i] = 1 } }
        END { for (r in reached) if (!(r in streamed)) print r }' <<<"$stores" | grep .; then
  exit 1
fi
