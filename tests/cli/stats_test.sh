#!/usr/bin/env bash
# quaymark-cli stats and the statistics reports: the tables of the bundled
# sample in text, CSV and JSON, their PDF pages, and values that do not parse
# as usage errors that name their option.
set -euo pipefail
cli=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

containers=$("$cli" dump "$sample" --format json 2>/dev/null | grep -o "\"fields\"" | wc -l)
[[ "$containers" -gt 0 ]] || fail "the sample has no containers"

# Units: the grand total (last cell of the last row) is every container.
"$cli" stats "$sample" --kind general --display units --format csv > "$work/general.csv"
head -1 "$work/general.csv" | grep -qx "General Statistics" || fail "no table name line"
sed -n 2p "$work/general.csv" | grep -q "^POL/POD," || fail "no POL/POD head"
[[ $(tail -1 "$work/general.csv" | awk -F, '{print $NF}') -eq "$containers" ]] ||
  fail "the units grand total is not the $containers containers"

# Full and empty apart add up to both.
full=$("$cli" stats "$sample" --kind general --display units --cargo full --format csv | tail -1 | awk -F, '{print $NF}')
empty=$("$cli" stats "$sample" --kind general --display units --cargo empty --format csv | tail -1 | awk -F, '{print $NF}')
[[ $((${full:-0} + ${empty:-0})) -eq "$containers" ]] || fail "full $full + empty $empty is not $containers"

# The container type summary's Total row holds every container once.
"$cli" stats "$sample" --kind types --format text > "$work/types.txt"
grep -Eq "^Total +[0-9]* +[0-9]* +$containers " "$work/types.txt" || fail "types Total is not $containers"

# JSON of the transversal weights: three tables and the side of the list.
"$cli" stats "$sample" --kind transversal --ballast 1000 --format json > "$work/transversal.json"
grep -q '"kind": "transversal"' "$work/transversal.json" || fail "no kind in the JSON"
grep -q '"name": "Moments"' "$work/transversal.json" || fail "no moments table"
grep -Eq '"Side": "(<- To Port|To Stbd ->)"' "$work/transversal.json" || fail "no side"
"$cli" stats "$sample" --kind loadport --format text | grep -q "^Total" || fail "no load port grand total"

# Values that do not parse name their option; unknown choices are usage errors.
usage() {  # usage NAME ARGS...: exit status 2 and NAME in the message
  local name=$1
  shift
  set +e
  "$cli" "$@" > /dev/null 2> "$work/error.txt"
  local status=$?
  set -e
  [[ $status -eq 2 ]] || fail "$* exited $status, not 2"
  grep -q -- "$name" "$work/error.txt" || fail "$* does not name $name"
}
usage --ballast stats "$sample" --kind transversal --ballast 12t
usage --gm stats "$sample" --kind transversal --gm 0.15
usage --display stats "$sample" --kind general --display tonnes
usage --format stats "$sample" --kind general --format xml
usage NOSUCH stats "$sample" --kind types --operator NOSUCH
usage --light-ship report "$sample" --kind transversal --light-ship x -o "$work/x.pdf"
[[ ! -e "$work/x.pdf" ]] || fail "a usage error wrote a PDF"

# The reports: each window's pages with its title.
draw() {  # draw NAME TITLE ARGS...
  local name=$1 title=$2
  shift 2
  "$cli" report "$sample" --kind "$name" "$@" -o "$work/$name.pdf"
  pdftotext -raw "$work/$name.pdf" "$work/$name.txt"
  grep -Eq -- "$title" "$work/$name.txt" || fail "$name lacks '$title'"
}
draw general "Statistics - : +Display:Units; Containers:All\(Full \+ Empty\)" --display units
draw tonnage "TONNAGE SHEET - Filtered by : +Operator:_All operators; Owner:_All owners"
draw types "Containers Summary - Operator : +_All operators"
draw transversal "Transversal cargo moments: - _All ports"
grep -q "Displacement" "$work/transversal.txt" || fail "the moments page lacks the figures"
draw loadport "Loading Summary by Operator, criteria: - _All Load ports"
"$cli" report "$sample" --kind transversal --weights -o "$work/weights.pdf"
pdftotext -raw "$work/weights.pdf" - | grep -q "Transversal cargo weight distribution by bay" ||
  fail "--weights does not draw the weights"
echo "stats: all checks passed"
