#!/usr/bin/env bash
# That the tests of the families compare every export of the table of operations with a reference.
# Usage: references_test.sh LIST_OPERATIONS TEST_PROGRAM...
set -euo pipefail
export LC_ALL=C
list_operations=$1
shift

compared=$(mktemp)
trap 'rm -f "$compared"' EXIT
for program in "$@"; do
  # The comparisons only list their exports, so the verdicts of the tests mean nothing here.
  KAXCC_LIST_REFERENCES=$compared "$program" >/dev/null 2>&1 || true
done

missing=$(comm -23 <("$list_operations" | sort -u) <(sort -u "$compared"))
if [[ -n $missing ]]; then
  echo "No family's tests compare these with a reference:"
  echo "$missing"
  exit 1
fi
