#!/usr/bin/env bash
# quaymark-cli report: lists of the bundled sample drawn into PDF files and
# read back with pdftotext; bad choices are usage errors that write nothing.
set -euo pipefail
cli=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

"$cli" report "$sample" --kind container-list -o "$work/list.pdf"
pages=$(pdfinfo "$work/list.pdf" | awk '/^Pages:/ {print $2}')
[[ "$pages" -ge 3 ]] || fail "the 300 containers of the sample fill $pages page(s)"
pdftotext -raw "$work/list.pdf" "$work/list.txt"
grep -Eq "Page : 2 of +$pages" "$work/list.txt" || fail "no page header 'Page : 2 of $pages'"
grep -q "Container List - sort by : Bay" "$work/list.txt" || fail "no title"
[[ $(grep -o "SEGU4997414" "$work/list.txt" | wc -l) -eq 1 ]] || fail "a container is not listed exactly once"
[[ $(grep -c "Printed by Quaymark : " "$work/list.txt") -eq "$pages" ]] || fail "a page without its footer"

# A page range draws exactly those pages, numbered of the whole.
"$cli" report "$sample" --kind container-list --pages 2-3 -o "$work/range.pdf"
[[ $(pdfinfo "$work/range.pdf" | awk '/^Pages:/ {print $2}') -eq 2 ]] || fail "--pages 2-3 did not give two pages"
pdftotext -raw "$work/range.pdf" "$work/range.txt"
grep -Eq "Page : 3 of +$pages" "$work/range.txt" || fail "page 3 is not numbered of $pages"

"$cli" report "$sample" --kind container-data --container SEGU4997414 -o "$work/data.pdf"
pdftotext -raw "$work/data.pdf" "$work/data.txt"
grep -q "Container Id : SEGU4997414" "$work/data.txt" || fail "no container data sheet"

for bad in "--kind imdg-list --port XXXXX" "--kind container-list --pages 99-100" \
           "--kind container-list --pages 3-2" "--kind nothing" "--kind container-data --container NONE0000000"; do
  set +e
  # shellcheck disable=SC2086
  "$cli" report "$sample" $bad -o "$work/bad.pdf" 2> "$work/err.txt"
  status=$?
  set -e
  [[ $status -eq 2 ]] || fail "'$bad' exited $status, not 2"
  [[ -s "$work/err.txt" ]] || fail "'$bad' said nothing"
  [[ ! -e "$work/bad.pdf" ]] || fail "'$bad' wrote a file"
done
echo "reports drawn into PDF files"
