#!/usr/bin/env bash
# The port table: quaymark-ports on a small code list (a duplicate code, a
# name split at its comma, names the code page lacks characters for), the
# merge with a team table into ISOPorts.dat, the built ISOPorts.dat itself,
# and, when the code list is at hand, the project's table against it.
set -euo pipefail
tool=$1
fixture=$2
table=$3
built=$4
shared=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" extract "$fixture" "$work/locations.txt" "test list" > /dev/null
expected=$'XAAAA=Good name\nXABBB=\u00c9vora\nXACCC=Ustek\nXADDD=Batu Lintang, Sarawak\nXAEEE=Pointe d?Esny\nXAFFF=Inland depot\nXAGGG=L\u2019Anse\nXAHHH=Lodz'
actual=$(grep -v '^#' "$work/locations.txt")
[[ "$actual" == "$expected" ]] || fail "extracted table: $actual"
grep -qx '# Source: test list' "$work/locations.txt" || fail "no source note in the header"

printf '# team\nXAAAA=Team name\nNLRTM=Rotterdam\n' > "$work/team.txt"
"$tool" build "$work/ISOPorts.dat" "$work/team.txt" "$work/locations.txt" > /dev/null
printf 'NLRTM=Rotterdam\r\nXAAAA=Team name\r\nXABBB=\xc9vora\r\nXACCC=Ustek\r\nXADDD=Batu Lintang, Sarawak\r\nXAEEE=Pointe d?Esny\r\nXAFFF=Inland depot\r\nXAGGG=L\x92\x41nse\r\nXAHHH=Lodz\r\n' > "$work/expected.dat"
cmp "$work/ISOPorts.dat" "$work/expected.dat" || fail "merged ISOPorts.dat differs"

printf 'XABBB Evora\n' > "$work/broken.txt"
if "$tool" build "$work/out.dat" "$work/broken.txt" 2> "$work/err.txt"; then
  fail "a line without = was accepted"
fi
grep -q "line 1" "$work/err.txt" || fail "the faulty line is not named: $(cat "$work/err.txt")"
[[ ! -e "$work/out.dat" ]] || fail "a table was written despite the fault"

# The build's table: every location, the team's names first, CR LF lines.
count=$(grep -c $'\r$' "$built")
[[ $count -eq $(wc -l < "$built") ]] || fail "ISOPorts.dat has lines without CR LF"
(( count >= 115000 )) || fail "ISOPorts.dat holds only $count entries"
for line in 'HUBUD=Budapest' 'ESMAD=Madrid' 'USMEM=Memphis' 'ZAJNB=Johannesburg' \
            'UGKLA=Kampala' 'CZULN=Usti nad Labem' 'CNSHA=Shanghai' 'ITMIL=Milano'; do
  grep -qx "$line"$'\r' "$built" || fail "ISOPorts.dat lacks $line"
done

folder="$shared/unlocode/geoapify_un-locode_src_data"
if [[ -d "$folder" ]]; then
  "$tool" extract "$folder" "$work/full.txt" "check" > /dev/null
  diff <(grep -v '^#' "$table") <(grep -v '^#' "$work/full.txt") > "$work/diff.txt" ||
    fail "the table differs from the code list: $(head -5 "$work/diff.txt")"
else
  echo "code list not found in $shared: the project's table was not compared with it"
fi
echo "port table checked"
