#!/usr/bin/env bash
# quaymark-cli on the other stowage formats and the file tools: an RKEM list
# decoded and dumped, a broken plan repaired and decoded, a port code merged
# into another; bad input is refused with a message and writes nothing.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

# Two containers of a LoadStar short-format list.
printf '01018200245NLR40RE  9.6 -18ABCU1234567VSL\r\n02038400120SIN20GP  8.6 3  MSCU7654321VSL\r\n' >"$work/ship.rkm"
"$cli" decode "$work/ship.rkm" --input-format rkem >"$work/decode.txt"
grep -q "Vessel code : VSL" "$work/decode.txt" || fail "the RKEM header is not shown"
"$cli" dump "$work/ship.rkm" --input-format rkem --format csv >"$work/dump.csv"
grep -q "ABCU1234567" "$work/dump.csv" || fail "the reefer is not dumped"
grep -q "24500" "$work/dump.csv" || fail "the weight is not in kilograms"
[[ $(grep -c "U[0-9]\{7\}" "$work/dump.csv") -eq 2 ]] || fail "not two containers"
# Every command that reads a plan takes the list too.
"$cli" query "$work/ship.rkm" --input-format rkem --where "Container Id Like *" --format csv >"$work/query.csv"
[[ $(wc -l <"$work/query.csv") -eq 3 ]] || fail "query of the RKEM list"
"$cli" stats "$work/ship.rkm" --input-format rkem --kind general --format csv >"$work/stats.csv" || fail "stats of the RKEM list"
"$cli" export "$work/ship.rkm" --input-format rkem --kind csv --fields CONT_ID -o "$work/ship.csv" >/dev/null
[[ $(wc -l <"$work/ship.csv") -eq 3 ]] || fail "export of the RKEM list"
status=0
"$cli" check "$work/ship.rkm" --input-format rkem >"$work/check.txt" || status=$?
[[ $status -eq 0 || $status -eq 3 ]] || fail "check of the RKEM list exited $status"
# The long format is refused.
printf '01018200245NLR40RE  9.6 -18ABCU1234567VSL0000000000000000000000\r\n' >"$work/long.rkm"
if "$cli" decode "$work/long.rkm" --input-format rkem >/dev/null 2>"$work/long.err"; then fail "the long format was read"; fi
grep -q "only short format" "$work/long.err" || fail "no word on the long format"

# Colon records are recognised by their first record.
printf "00:BAPLIE:S:R:1:2:0705121230'\r\n50:ABCU1234567:22G1:F:0010182'\r\n52:NLRTM::SGSIN'\r\n99:3'\r\n" >"$work/china.txt"
"$cli" decode "$work/china.txt" >"$work/china.out"
grep -q "THIS IS NOT BAPLIE FILE" "$work/china.out" || fail "the colon-record summary is missing"
grep -q "Missing Lines : -1" "$work/china.out" || fail "the missing lines are not counted"

# A plan whose segments end with line breaks instead of the apostrophe.
printf 'UNB+UNOA:2+S+R+070512:1230+1\r\nUNH+1+BAPLIE:D:95B:UN:SMDG20\r\nLOC+147+0010182\r\nEQD+CN+ABCU1234567+22G1+++5\r\nLOC+11+ANR\r\nLOC+147+0010184\r\nEQD+CN+ABCU2345678+22G1+++5\r\nLOC+11+BNANR\r\nUNT+8+1\r\nUNZ+1+1\r\n' >"$work/lines.edi"
cp "$work/lines.edi" "$work/lines.kept"
"$cli" repair "$work/lines.edi" -o "$work/fixed.edi" >"$work/repair.txt"
grep -q "Removed characters : 10" "$work/repair.txt" || fail "the line feeds are not counted"
grep -q "Cleared  5 lines." "$work/repair.txt" || fail "the cleared lines are not counted"
grep -q "inserted in place of line breaks" "$work/repair.txt" || fail "the separator mode is not said"
cmp -s "$work/lines.edi" "$work/lines.kept" || fail "the input was changed"
"$cli" decode "$work/fixed.edi" | grep -q "Containers : 2" || fail "the repaired plan does not decode"

# Segments ended by line feeds alone: each one becomes the terminator.
printf 'UNB+UNOA:2+S+R+070512:1230+1\nUNH+1+BAPLIE:D:95B:UN:SMDG20\nLOC+147+0010182\nEQD+CN+ABCU1234567+22G1+++5\nLOC+11+ANR\nUNT+4+1\nUNZ+1+1\n' >"$work/lf.edi"
"$cli" repair "$work/lf.edi" -o "$work/lf-fixed.edi" >/dev/null
"$cli" decode "$work/lf-fixed.edi" | grep -q "Containers : 1" || fail "the line-fed plan does not decode"

# ANR merged into BNANR; a longer code and the input stay as they were.
printf "UNB+A+B'UNH+1+BAPLIE'LOC+147+0010182'LOC+11+ANR'LOC+147+0010184'LOC+11+ANRXX'UNT+6+1'" >"$work/ports.edi"
cp "$work/ports.edi" "$work/ports.kept"
"$cli" remap "$work/ports.edi" --field pod ANR=BNANR -o "$work/merged.edi" | grep -q "values replaced : 1" || fail "no count of replaced values"
grep -q "LOC+11+BNANR'" "$work/merged.edi" || fail "ANR was not mapped"
grep -q "LOC+11+ANRXX'" "$work/merged.edi" || fail "a longer code was changed"
cmp -s "$work/ports.edi" "$work/ports.kept" || fail "the input was changed"

# Refusals: usage errors and unreadable input write nothing.
refused() {  # refused STATUS ARGS...: the command ends with STATUS and no output file
  local status=$1
  shift
  set +e
  "$cli" "$@" >/dev/null 2>"$work/refused.err"
  local got=$?
  set -e
  [[ $got -eq $status ]] || fail "$* ended with $got, not $status"
  [[ -s "$work/refused.err" ]] || fail "$* said nothing"
  [[ ! -e "$work/out.edi" ]] || fail "$* wrote a file"
}
refused 2 remap "$work/ports.edi" --field pod ANR=BNANR -o "$work/ports.edi"
cmp -s "$work/ports.edi" "$work/ports.kept" || fail "remap wrote over its input"
refused 2 remap "$work/ports.edi" --field pod ANR -o "$work/out.edi"
refused 2 remap "$work/ports.edi" --field pod =BNANR -o "$work/out.edi"
refused 2 remap "$work/ports.edi" --field eta ANR=BNANR -o "$work/out.edi"
refused 1 remap "$work/absent.edi" --field pod ANR=BNANR -o "$work/out.edi"
refused 1 repair "$work/absent.edi" -o "$work/out.edi"
refused 2 decode "$work/ship.rkm" --input-format xml
echo "file tools: all checks passed"
