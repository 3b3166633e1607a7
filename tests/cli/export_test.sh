#!/usr/bin/env bash
# quaymark-cli export: each kind writes its file from the bundled sample; a
# saved scenario is used by name; bad kinds, fields and scenarios are usage
# errors that name the bad value and write nothing.
set -euo pipefail
cli=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

containers=$("$cli" decode "$sample" 2>/dev/null | awk '/^Containers : / {print $3}')
[[ "$containers" -gt 0 ]] || fail "the sample has no containers"

"$cli" export "$sample" --kind csv --fields BAY,slot -o "$work/bays.csv" >/dev/null 2>&1
[[ $(head -1 "$work/bays.csv") == $'"Bay","Slot",\r' ]] || fail "CSV header: $(head -1 "$work/bays.csv")"
[[ $(wc -l <"$work/bays.csv") -eq $((containers + 1)) ]] || fail "CSV is not one line per container"

"$cli" export "$sample" --kind dbf -o "$work/all.dbf" >/dev/null 2>&1
[[ $(stat -c %s "$work/all.dbf") -eq $((1473 + containers * 2460)) ]] || fail "DBF of all fields has the wrong size"

"$cli" export "$sample" --kind xlsx --fields 5,0 -o "$work/ids.xlsx" >/dev/null 2>&1
[[ $(head -c 2 "$work/ids.xlsx") == "PK" ]] || fail "the workbook is not a zip archive"
# Without a scenario the workbook's first row names the fields, as in CSV and DBF.
python3 - "$work/ids.xlsx" "$containers" <<'PY' || fail "the workbook has no caption row"
import re, sys, zipfile
sheet = zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode()
first = re.search(r'<row r="1"[^>]*>(.*?)</row>', sheet).group(1)
assert re.findall(r'<t[^>]*>([^<]*)</t>', first) == ['Container Id', 'Discharge Port'], first
assert len(re.findall(r'<row ', sheet)) == int(sys.argv[2]) + 1
PY

# Texts that break careless writers: a quote and a comma, a tab, line breaks,
# a Windows-1252 letter.
printf "UNB+UNOA:2+S+R+070512:1230+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'LOC+147+0010182'EQD+CN+ABCU1234567+22G1+++5'FTX+AAA+++Caf\xe9, \"cr\xe8me\"'LOC+11+NLRTM'LOC+147+0010184'EQD+CN+ABCU2345678+22G1+++5'FTX+AAA+++A\tB'LOC+11+NLRTM'UNT+10+1'UNZ+1+1'" >"$work/texts.edi"
"$cli" export "$work/texts.edi" --kind csv --fields CONT_ID,COMODITY -o "$work/texts.csv" >/dev/null 2>&1
"$cli" export "$work/texts.edi" --kind tab --fields CONT_ID,COMODITY -o "$work/texts.txt" >/dev/null 2>&1
"$cli" export "$work/texts.edi" --kind dbf --fields CONT_ID,COMODITY -o "$work/texts.dbf" >/dev/null 2>&1
python3 - "$work" <<'PY' || fail "the texts do not read back"
import csv, sys
work = sys.argv[1]
rows = list(csv.reader(open(work + '/texts.csv', encoding='cp1252', newline='')))
assert rows[1] == ['ABCU1234567', 'Caf\u00e9, "cr\u00e8me"', ''], rows
tabbed = list(csv.reader(open(work + '/texts.txt', encoding='cp1252', newline=''),
                         delimiter='\t', quoting=csv.QUOTE_NONE))
assert tabbed[2] == ['ABCU2345678', 'A B', ''], tabbed
assert open(work + '/texts.dbf', 'rb').read()[29] == 0x03, 'no Windows-1252 language driver'
PY

"$cli" export "$sample" --kind easeacon -o "$work/Voy12.Tst" >/dev/null 2>&1
[[ -f "$work/Voy12.Haz" ]] || fail "no hazardous file beside the condition file"
tail -c 111 "$work/Voy12.Tst" | grep -Eq "^\*\*\*END OF FILE +DATA RECORDS = +$containers " ||
  fail "condition file trailer"

# A scenario saved by the window: tag, count, array positions, one CSV
# scenario "Ids" with the fields 5 and 3.
python3 - "$QUAYMARK_HOME/ExScenario.Dat" <<'PY'
import struct, sys
def text(t): return struct.pack('<H', len(t)) + t
slots = [5, 3] + [-1] * 43 + [0] * 10
scenario = struct.pack('<H55hh', 0, *slots, 1) + text(b'Ids') + text(b'') + text(b'')
head = b'QMScen2@\0' + struct.pack('<ii', 0, 32) + bytes(8)
array = struct.pack('<Hii', 1, 1, 0)
options_at = len(head) + 4 + 2 + len(array) + len(scenario) + 1
options = array + bytes(20) + text(b'') * 3
open(sys.argv[1], 'wb').write(head + struct.pack('<i', options_at) + bytes(2) + array + scenario + options)
PY
"$cli" export "$sample" --scenario Ids -o "$work/ids.csv" >/dev/null 2>&1
[[ $(head -1 "$work/ids.csv") == $'"Container Id","Bay",\r' ]] || fail "scenario fields: $(head -1 "$work/ids.csv")"

usage() {  # usage WORD ARGS...: exit 2, WORD named on standard error, no output file
  local word=$1
  shift
  local status=0
  "$cli" export "$sample" "$@" -o "$work/bad.out" 2>"$work/err.txt" >/dev/null || status=$?
  [[ $status -eq 2 ]] || fail "$* exited $status, not 2"
  grep -q -- "$word" "$work/err.txt" || fail "$* did not name $word: $(cat "$work/err.txt")"
  [[ ! -e "$work/bad.out" ]] || fail "$* wrote a file"
}
usage xls --kind xls
usage nope --kind csv --fields BAY,nope
usage Nowhere --scenario Nowhere
usage 45 --kind dbf --fields 45
echo "export command: all checks passed"
