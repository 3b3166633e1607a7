#!/usr/bin/env bash
# quaymark-cli query and check on the bundled sample: the matches agree with
# the dump, bad conditions are usage errors that name the bad part, check's
# exit code follows its findings, and with reports the analysis prints.
set -euo pipefail
cli=$1
sample=$2
reports=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

# The first container's discharge port, and how many containers the dump
# gives it (one container a line, its fields in order).
"$cli" dump "$sample" > "$work/dump.json"
grep '^  {"fields": \["' "$work/dump.json" > "$work/containers.txt"
field() {  # field LINE N: the Nth field of the Nth container line
  sed -n "$1p" "$work/containers.txt" | awk -F'", "' -v n="$2" '{sub(/^  \{"fields": \["/, ""); print $n}'
}
port=$(field 1 1)
expected=$(grep -c "^  {\"fields\": \[\"$port\"," "$work/containers.txt")
all=$(wc -l < "$work/containers.txt")
[[ -n "$port" && "$expected" -gt 0 && "$expected" -lt "$all" ]] || fail "no port in the dump"

"$cli" query "$sample" --where "Discharge Port = $port" --format csv > "$work/query.csv"
[[ $(($(wc -l < "$work/query.csv") - 1)) -eq "$expected" ]] || fail "query found other than $expected containers of $port"
"$cli" query "$sample" --where "Discharge Port = $port" > "$work/query.json"
grep -q "\"summary\": \" Found $expected units; 20FT = " "$work/query.json" || fail "no summary of $expected units"
# NOT with the same condition leaves nothing; OR with its opposite everything.
"$cli" query "$sample" --where "Discharge Port = $port" --not "Discharge Port = $port" --format csv > "$work/none.csv"
[[ $(wc -l < "$work/none.csv") -eq 1 ]] || fail "A NOT A matched something"
"$cli" query "$sample" --where "Discharge Port = $port" --or "Discharge Port <> $port" --format csv > "$work/all.csv"
[[ $(($(wc -l < "$work/all.csv") - 1)) -eq "$all" ]] || fail "A OR not A did not match all $all"

# Values compare as written: two blanks are not one; a setting by its number.
printf "UNB+UNOA:2+S+R+070512:1230+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'LOC+147+0010182'EQD+CN+ABCU1234567+22R1+++5'FTX+AAA+++FROZEN  FISH'TMP+2+-18:CEL'LOC+11+NLRTM'LOC+147+0010184'EQD+CN+ABCU2345678+22R1+++5'FTX+AAA+++FROZEN FISH'TMP+2+-20:CEL'LOC+11+NLRTM'UNT+12+1'UNZ+1+1'" >"$work/fish.edi"
"$cli" query "$work/fish.edi" --where "Commodity = FROZEN  FISH" --format csv >"$work/fish.csv"
[[ $(wc -l <"$work/fish.csv") -eq 2 ]] && grep -q ABCU1234567 "$work/fish.csv" || fail "FROZEN  FISH: $(cat "$work/fish.csv")"
"$cli" query "$work/fish.edi" --where "Setting = -18:CEL" --format csv >"$work/setting.csv"
[[ $(wc -l <"$work/setting.csv") -eq 2 ]] && grep -q ABCU1234567 "$work/setting.csv" || fail "Setting = -18:CEL: $(cat "$work/setting.csv")"

usage() {  # usage PATTERN ARGS...: exit code 2 and PATTERN in the error
  local pattern=$1
  shift
  set +e
  "$cli" query "$sample" "$@" 2> "$work/err.txt" > /dev/null
  local code=$?
  set -e
  [[ $code -eq 2 ]] || fail "$* exited $code, not 2"
  grep -q -- "$pattern" "$work/err.txt" || fail "$* did not say '$pattern': $(cat "$work/err.txt")"
}
usage "Weigth" --where "Weigth > 5"
usage '">>"' --where "Weight >> 5"
usage '"heavy" is not a number' --where "Weight > heavy"
usage "at most three" --where "Bay = 1" --and "Bay = 2" --or "Bay = 3" --not "Bay = 4"

# check: 0 when clean, 3 with findings, as its own status line says.
set +e
"$cli" check "$sample" > "$work/check.txt"
code=$?
set -e
if grep -q "^File analysis : No errors found in container data" "$work/check.txt"; then
  [[ $code -eq 0 ]] || fail "a clean sample exited $code"
else
  [[ $code -eq 3 ]] || fail "a sample with findings exited $code"
fi
[[ $(grep -c "^[0-9]*  " "$work/check.txt") -ge 12 ]] || fail "not twelve checks"

# The second container takes the first one's Id: two of the same Id.
first=$(field 1 4)
second=$(field 2 4)
sed "s/$second/$first/" "$sample" > "$work/twice.edi"
set +e
"$cli" check "$work/twice.edi" --format json > "$work/twice.json"
code=$?
set -e
[[ $code -eq 3 ]] || fail "a duplicate Id exited $code"
grep -q '"title": "Containers with same Id number", "count": [2-9]' "$work/twice.json" || fail "no duplicate Id group"

echo "not a plan" > "$work/junk.edi"
set +e
"$cli" check "$work/junk.edi" > /dev/null 2>&1
code=$?
set -e
[[ $code -eq 1 ]] || fail "a refused file exited $code"

if [[ "$reports" == "--with-reports" ]]; then
  "$cli" report "$work/twice.edi" --kind analysis -o "$work/analysis.pdf"
  pdftotext -raw "$work/analysis.pdf" "$work/analysis.txt"
  grep -q "File analysis : [0-9]* errors found in file" "$work/analysis.txt" || fail "no analysis title"
  grep -q "$first" "$work/analysis.txt" || fail "the duplicate Id is not printed"
fi
echo "query and check: ok"
