#!/usr/bin/env bash
# What the shared library exports, imports and executes.
# Usage: binary_test.sh LIBRARY HEADER LIST_OPERATIONS
set -euo pipefail
export LC_ALL=C
library=$1 header=$2 list_operations=$3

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
