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

# A disk that fills up (a file size limit here) is named so, and the earlier
# file stays.
echo "earlier" >"$work/full.pdf"
status=0
(trap '' XFSZ; ulimit -f 4; "$cli" report "$sample" --kind container-list -o "$work/full.pdf") 2>"$work/full.err" >/dev/null || status=$?
[[ $status -eq 1 ]] || fail "a full disk exited $status"
grep -q "Disk full" "$work/full.err" || fail "a full disk said: $(cat "$work/full.err")"
[[ $(cat "$work/full.pdf") == "earlier" ]] || fail "the earlier file was lost"

# A page range draws exactly those pages, numbered of the whole.
"$cli" report "$sample" --kind container-list --pages 2-3 -o "$work/range.pdf"
[[ $(pdfinfo "$work/range.pdf" | awk '/^Pages:/ {print $2}') -eq 2 ]] || fail "--pages 2-3 did not give two pages"
pdftotext -raw "$work/range.pdf" "$work/range.txt"
grep -Eq "Page : 3 of +$pages" "$work/range.txt" || fail "page 3 is not numbered of $pages"

"$cli" report "$sample" --kind container-data --container SEGU4997414 -o "$work/data.pdf"
pdftotext -raw "$work/data.pdf" "$work/data.txt"
grep -q "Container Id : SEGU4997414" "$work/data.txt" || fail "no container data sheet"

# The summaries: the Suez canal report, the IMDG and OOG summaries, the remarks.
draw() {  # draw NAME PAGES ARGS...: a PDF of the sample of PAGES pages, its text in $work/NAME.txt
  local name=$1 count=$2
  shift 2
  "$cli" report "$sample" "$@" -o "$work/$name.pdf"
  [[ $(pdfinfo "$work/$name.pdf" | awk '/^Pages:/ {print $2}') -eq $count ]] || fail "$name is not $count page(s)"
  pdftotext -raw "$work/$name.pdf" "$work/$name.txt"
}
has() {  # has NAME PATTERN
  grep -Eq -- "$2" "$work/$1.txt" || fail "$1 lacks '$2'"
}
draw suez 1 --kind suez
has suez "Suez report - cargo summary"
has suez "^Above upper deck$"
has suez "^Ship .* 1/35.6 299/4342.7$"
has suez "^General cargo units and space \(2 slots\) occupied by them are excluded from tiers totals$"
draw imdg-summary 1 --kind imdg-summary
has imdg-summary "IMDG Summary - Criteria : +_All ports"
has imdg-summary "^Totals .* 261 29600$"
has imdg-summary "^File contains 13 containers without DG NET weight$"
draw imdg-transit 1 --kind imdg-summary --port NLRTM --not
has imdg-transit "Transit list - all ports of dicharge except NLRTM"
draw oog 1 --kind oog
has oog "Out Of Gauge containers; +3 units; +Sorted by: Bay"
has oog "^002 0020396 EISU4805390 .* 45CMT 10CMT 10CMT 90CMT 90CMT 12.9$"
# A one-page summary embeds only the glyphs it prints: every font file in it is
# a tagged subset far smaller than the font on disk.
whole=$(stat -c %s "$(fc-match -f '%{file}' 'Liberation Sans')")
mapfile -t lengths < <(grep -ao '/Length1 [0-9]*' "$work/oog.pdf" | awk '{print $2}')
[[ ${#lengths[@]} -ge 1 ]] || fail "the OOG summary embeds no font"
for length in "${lengths[@]}"; do
  (( length * 10 < whole )) || fail "the OOG summary embeds $length bytes of a $whole-byte font"
done
pdffonts "$work/oog.pdf" | awk 'NR > 2 && ($0 !~ /\+/ || $(NF-4) != "yes" || $(NF-3) != "yes") {bad = 1} END {exit bad}' \
  || fail "a font of the OOG summary is not an embedded subset: $(pdffonts "$work/oog.pdf")"
draw remarks 1 --kind remarks
has remarks "Container Remarks - Handling Instructions \[15\]"
has remarks "^0020092 CMAU9429618 .* Top stowage$"
# 36 descriptions of goods, 300 twips apart, fill more than one page.
draw goods 2 --kind remarks --remark goods
has goods "Container Remarks - Description of goods \[36\]"
has goods "Page : 2 of +2"
[[ $(grep -c "Top stowage" "$work/goods.txt") -eq 0 ]] || fail "a handling instruction among the goods"

for bad in "--kind imdg-list --port XXXXX" "--kind imdg-summary --port XXXXX" "--kind suez --port NLRTM" \
           "--kind oog --remark goods" "--kind remarks --remark nothing" "--kind container-list --pages 99-100" \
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
