#!/usr/bin/env bash
# quaymark-cli plan: the bay plans of the bundled sample drawn into PDF files
# and pictures; bad arguments are usage errors that write nothing.
set -euo pipefail
cli=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

# Every bay entry, deck and hold: two pages an entry, deck first.
"$cli" plan "$sample" --kind bay -o "$work/bays.pdf"
pdftotext -raw "$work/bays.pdf" "$work/bays.txt"
entries=$(grep -c "(On Deck)" "$work/bays.txt")
[[ $entries -ge 2 ]] || fail "only $entries deck page(s)"
[[ $(pages "$work/bays.pdf") -eq $((2 * entries)) ]] || fail "not two pages per entry"
grep -Eq "Bay : 001/002 +\(On Deck\), +20FT Units = " "$work/bays.txt" || fail "no joined first entry"
sides=$(grep -Eo "Bay : [0-9/]+ +\((On Deck|In Hold)\)" "$work/bays.txt" | head -4 | tr -s ' ' | tr '\n' ';')
[[ "$sides" == "Bay : 001/002 (On Deck);Bay : 001/002 (In Hold);Bay : 003 (On Deck);Bay : 003 (In Hold);" ]] || fail "pages not deck then hold per entry: $sides"

# Chosen entries, one side, a colour criterion.
"$cli" plan "$sample" --kind bay --bays 001/002 --side hold --colors load-port -o "$work/one.pdf"
[[ $(pages "$work/one.pdf") -eq 1 ]] || fail "--bays 001/002 --side hold is not one page"
pdftotext -raw "$work/one.pdf" - | grep -Eq "\(In Hold\),.*Active filter: Load port" || fail "no hold page coloured by load port"

# The full plan: fifteen entries a page, a page range.
"$cli" plan "$sample" --kind full --colors discharge-port -o "$work/full.pdf"
full=$(pages "$work/full.pdf")
[[ $full -ge 1 ]] || fail "no full plan page"
pdftotext -raw "$work/full.pdf" - | grep -q "Bay Plan Filtered by - Discharge port" || fail "no full plan title"
"$cli" plan "$sample" --kind full --no-grid --pages 1-1 -o "$work/first.pdf"
[[ $(pages "$work/first.pdf") -eq 1 ]] || fail "--pages 1-1 is not one page"

# The selection plan with a column filter of the container grid.
"$cli" plan "$sample" --kind selection --filter Bay=003 -o "$work/selection.pdf"
[[ $(pages "$work/selection.pdf") -eq 1 ]] || fail "the filter on bay 003 keeps one entry"
pdftotext -raw "$work/selection.pdf" - | grep -q "Filtered by : Bay" || fail "no filter caption"

# Pictures: one page as PNG, the full plan's bitmap.
"$cli" plan "$sample" --kind bay --png "$work/bay.png" --page 2
[[ $(head -c 4 "$work/bay.png" | tail -c 3) == "PNG" ]] || fail "no PNG"
"$cli" plan "$sample" --kind full --bmp "$work/full.bmp"
[[ $(head -c 2 "$work/full.bmp") == "BM" ]] || fail "no bitmap"

# Usage errors write nothing.
usage() {  # usage MESSAGE ARGS...: exit code 2, the message, no file
  local message=$1
  shift
  set +e
  "$cli" plan "$sample" "$@" > "$work/out.txt" 2>&1
  local code=$?
  set -e
  [[ $code -eq 2 ]] || fail "'$*' exited $code, not 2"
  grep -q -- "$message" "$work/out.txt" || fail "'$*' did not say '$message'"
  [[ ! -e "$work/bad.pdf" ]] || fail "'$*' wrote a file"
}
usage "no bay entry \"999\"" --kind bay --bays 999 -o "$work/bad.pdf"
usage "--bays and --side are for --kind bay" --kind full --side deck -o "$work/bad.pdf"
usage "--filter takes COLUMN=VALUE" --kind selection --filter Nothing=1 -o "$work/bad.pdf"
usage "one of -o OUT.pdf" --kind bay
usage "--bmp is the full plan" --kind bay --bmp "$work/bad.bmp"
usage "page 99 does not exist" --kind full --pages 99-99 -o "$work/bad.pdf"
usage "colors" --kind bay --colors purple -o "$work/bad.pdf"
echo "plan PDF tests passed"
