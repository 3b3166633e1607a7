#!/usr/bin/env bash
# The Debian package unpacked into a temporary root (dpkg -x): every file in
# its freedesktop or Debian place and nothing outside /usr, the libraries
# found by dpkg-shlibdeps, and the unpacked quaymark-cli, run with a fresh
# HOME, decoding the bundled sample and the real plans of the shared data
# folder (skipped when it is absent) with every port of the code list named.
#
#   tests/install/package_test.sh PACKAGE.deb SAMPLE.edi LOCATIONS.txt [SHARED_DATA]
set -euo pipefail
deb=$1
sample=$2
locations=$3
shared=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/quaymark usr/bin/quaymark-cli \
            usr/share/quaymark/ISOPorts.dat usr/share/quaymark/ISOTypes.Dat \
            usr/share/quaymark/help/index.html \
            usr/share/applications/quaymark.desktop usr/share/mime/packages/quaymark-baplie.xml \
            usr/share/icons/hicolor/scalable/apps/quaymark.svg \
            usr/share/icons/hicolor/48x48/apps/quaymark.png \
            usr/share/icons/hicolor/256x256/apps/quaymark.png \
            usr/share/metainfo/org.quaymark.Quaymark.metainfo.xml \
            usr/share/man/man1/quaymark.1.gz usr/share/man/man1/quaymark-cli.1.gz \
            usr/share/doc/quaymark/copyright usr/share/doc/quaymark/changelog.gz; do
  [[ -f "$work/root/$file" ]] || fail "the package lacks /$file"
done
outside=$(cd "$work/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z "$outside" ]] || fail "files outside /usr: $outside"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libc6; do
  grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done
zcat "$work/root/usr/share/man/man1/quaymark-cli.1.gz" | grep -q '^\.SS decode$' ||
  fail "the packed manual page does not read back"

# The installed command run by a user with nothing of Quaymark yet.
home="$work/home"
mkdir -p "$home"
run_cli() {
  env -u QUAYMARK_HOME -u XDG_DATA_HOME HOME="$home" "$work/root/usr/bin/quaymark-cli" "$@"
}
# A port that is still a bare UN/LOCODE code in the header lines.
bare_ports() { grep -E '^(Place of departure|Next port of call) : [A-Z]{2}[A-Z0-9]{3}$' "$1" || true; }

run_cli decode "$sample" > "$work/out.txt" 2> "$work/err.txt" || fail "the sample did not decode"
[[ ! -s "$work/err.txt" ]] || fail "warnings: $(cat "$work/err.txt")"
grep -q '^Place of departure : Hong Kong$' "$work/out.txt" || fail "ports not named in the sample"
[[ -d "$home/.local/share/quaymark" ]] || fail "no program folder ~/.local/share/quaymark"

plans=()
[[ -n "$shared" && -d "$shared/baplie" ]] && mapfile -t plans < <(find "$shared/baplie" -name '*.edi' | sort)
if (( ${#plans[@]} == 0 )); then
  echo "no real plans found: only the sample was decoded"
fi
# Every code of the plans' port columns that the project's UN/LOCODE table
# holds must have a name in the installed table, inland places included;
# codes of no edition (retired ones, pseudo-codes) show as they are.
unnamed_codes() {
  python3 - "$1" "$work/root/usr/share/quaymark/ISOPorts.dat" "$locations" << 'PY'
import csv, sys
named = {line.split(b"=", 1)[0] for line in open(sys.argv[2], "rb").read().split(b"\r\n")}
listed = {line.split("=", 1)[0] for line in open(sys.argv[3], encoding="utf-8")
          if "=" in line and not line.startswith("#")}
columns = ("Discharge Port", "Load port", "Optional Port", "Delivery Port")
codes = set()
with open(sys.argv[1], newline="", encoding="latin-1") as dump:
    for row in csv.DictReader(dump):
        codes.update(row[c] for c in columns if row.get(c) in listed)
print(" ".join(sorted(c for c in codes if c.encode("latin-1") not in named)))
PY
}
ports=0
for plan in "${plans[@]}"; do
  name=$(basename "$plan")
  status=0
  run_cli decode "$plan" > "$work/out.txt" 2> "$work/err.txt" || status=$?
  (( status <= 1 )) || fail "$name: exit status $status"
  ! grep -q 'ISOPorts' "$work/err.txt" || fail "$name: $(cat "$work/err.txt")"
  bare=$(bare_ports "$work/out.txt")
  [[ -z "$bare" ]] || fail "$name: port not named: $bare"
  (( status == 0 )) || continue
  run_cli dump --format csv "$plan" > "$work/dump.csv" 2> /dev/null
  unnamed=$(unnamed_codes "$work/dump.csv")
  [[ -z "$unnamed" ]] || fail "$name: codes without a name: $unnamed"
  ports=$((ports + 1))
done
echo "package unpacked and run on the sample and ${#plans[@]} real plans ($ports with containers, every port named)"
