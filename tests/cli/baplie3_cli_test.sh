#!/usr/bin/env bash
# quaymark-cli on a generated plan written both as 2.x and as 3.x: decode names
# the version it read, and dump gives the same containers for the same cargo.
set -euo pipefail
cli=$1
genplan=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

"$genplan" --containers 300 --seed 11 -o "$work/two.edi"
"$genplan" --containers 300 --seed 11 --version 3 -o "$work/three.edi"
grep -q "BAPLIE:D:13B:UN:SMDG31" "$work/three.edi" || fail "--version 3 did not write a D.13B message"

"$cli" decode "$work/three.edi" > "$work/three.txt" 2>&1
grep -q "Version : BAPLIE 3.1 (D.13B)" "$work/three.txt" || fail "decode does not name BAPLIE 3.1"
grep -q "Containers : 300" "$work/three.txt" || fail "the 3.x plan did not give 300 containers"
grep -Eq "Weights from VGM : [0-9]+" "$work/three.txt" || fail "no verified weights counted"
"$cli" decode "$work/two.edi" > "$work/two.txt" 2>&1
grep -q "Version : BAPLIE 2.0 (D.95B)" "$work/two.txt" || fail "decode does not name BAPLIE 2.0"
grep -q "Weights from VGM" "$work/two.txt" && fail "a 2.x plan with MEA+WT counts verified weights"

# The same weights, ports and ids in the same order, whichever layout carried them.
# (the first line of each record: port, bay, slot, id, size, weight)
records() { "$cli" dump --format csv "$1" 2>/dev/null | grep -E '^[A-Z]{5},[0-9]{3},[0-9]{7},' | cut -d, -f1-6; }
records "$work/two.edi" > "$work/two.csv"
records "$work/three.edi" > "$work/three.csv"
[[ $(wc -l < "$work/three.csv") -eq 300 ]] || fail "the 3.x dump does not list 300 records"
diff -q "$work/two.csv" "$work/three.csv" > /dev/null || fail "the two layouts dump differently"
echo "ok"
