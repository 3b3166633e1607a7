#!/usr/bin/env bash
# quaymark-cli convert: a generated plan through 3.1 and 2.2 dumps the same
# containers; a clean copy drops what the program does not read; the input
# is never written; refusals and usage errors have their exit codes.
set -euo pipefail
cli=$1
genplan=$2
samples=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }
status() { set +e; "$@" > "$work/out.txt" 2>&1; echo $?; set -e; }
# The records of a dump, sorted: 3.1 groups the units of one location.
records() { "$cli" dump --format csv "$1" 2>/dev/null | grep -E '^[^,]*,[0-9]{3},[0-9]{7},' | cut -d, -f1-17 | sort; }

"$genplan" --containers 400 --seed 5 -o "$work/plan.edi"
records "$work/plan.edi" > "$work/plan.csv"
[[ $(wc -l < "$work/plan.csv") -eq 400 ]] || fail "the generated plan does not dump 400 records"

[[ $(status "$cli" convert "$work/plan.edi" --to 3.1 -o "$work/plan31.edi") -eq 0 ]] ||
  fail "convert --to 3.1 did not succeed: $(cat "$work/out.txt")"
grep -q "Written as BAPLIE 3.1 : 400 units" "$work/out.txt" || fail "no summary: $(cat "$work/out.txt")"
grep -q "BAPLIE:D:13B:UN:SMDG31" "$work/plan31.edi" || fail "3.1 output is no D.13B message"
records "$work/plan31.edi" > "$work/plan31.csv"
diff "$work/plan.csv" "$work/plan31.csv" > /dev/null || fail "3.1 copy dumps other containers"

[[ $(status "$cli" convert "$work/plan31.edi" --to 2.2 -o "$work/plan22.edi" --una --line-breaks) -eq 0 ]] ||
  fail "convert --to 2.2 did not succeed: $(cat "$work/out.txt")"
head -c 9 "$work/plan22.edi" | grep -q "^UNA:+.? '" || fail "--una wrote no service string advice"
[[ $(wc -l < "$work/plan22.edi") -gt 400 ]] || fail "--line-breaks did not break the lines"
grep -q "BAPLIE:D:95B:UN:SMDG22" "$work/plan22.edi" || fail "2.2 output is no D.95B message"
records "$work/plan22.edi" > "$work/plan22.csv"
diff "$work/plan.csv" "$work/plan22.csv" > /dev/null || fail "2.2 copy dumps other containers"

# Clean copy: an unknown segment in the plan is gone from its copy, which
# stays in the plan's own grammar. (Put after UNH: after a free text the
# reader would take it for the rest of that text.)
sed "0,/BGM+/s//XYZ+1'BGM+/" "$work/plan.edi" > "$work/dirty.edi"
grep -q "XYZ+1'BGM" "$work/dirty.edi" || fail "the unknown segment was not put in"
"$cli" decode "$work/dirty.edi" > "$work/dirty.txt" 2>&1 || true
[[ $(status "$cli" convert "$work/dirty.edi" --to same -o "$work/clean.edi") -eq 0 ]] ||
  fail "convert --to same did not succeed: $(cat "$work/out.txt")"
grep -q "XYZ" "$work/clean.edi" && fail "the clean copy kept an unknown segment"
grep -q "BAPLIE:D:95B" "$work/clean.edi" || fail "the clean copy of a 2.x plan is not 2.x"
records "$work/clean.edi" > "$work/clean.csv"
diff "$work/plan.csv" "$work/clean.csv" > /dev/null || fail "the clean copy dumps other containers"

# The input is never written, not even through --to same.
cp "$work/plan.edi" "$work/keep.edi"
sum=$(md5sum < "$work/keep.edi")
[[ $(status "$cli" convert "$work/keep.edi" --to same -o "$work/keep.edi") -eq 2 ]] ||
  fail "writing over the input was not refused"
[[ $(md5sum < "$work/keep.edi") == "$sum" ]] || fail "the input was changed"

# Usage errors and refused files.
[[ $(status "$cli" convert "$work/plan.edi" --to 4.0 -o "$work/x.edi") -eq 2 ]] || fail "--to 4.0 accepted"
[[ $(status "$cli" convert "$work/plan.edi" --to 3.1) -eq 2 ]] || fail "missing -o accepted"
printf 'not a plan\n' > "$work/text.edi"
[[ $(status "$cli" convert "$work/text.edi" --to 3.1 -o "$work/x.edi") -eq 1 ]] || fail "a text file was converted"
[[ -e "$work/x.edi" ]] && fail "a refused file left an output"

# What 2.2 cannot carry is printed.
if [[ -n "$samples" && -f "$samples/s2_dg_oog_bb_blocked.edi" ]]; then
  [[ $(status "$cli" convert "$samples/s2_dg_oog_bb_blocked.edi" --to 2.2 -o "$work/s2.edi") -eq 0 ]] ||
    fail "the blocked-location sample was not converted"
  grep -q "Not carried by BAPLIE 2.2 :" "$work/out.txt" || fail "no list of what was not carried"
  grep -q "Blocked locations (2.x lists occupied locations only): 4 locations" "$work/out.txt" ||
    fail "the blocked locations are not listed: $(cat "$work/out.txt")"
fi
echo "ok"
