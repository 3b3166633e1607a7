#!/usr/bin/env bash
# An installed copy run by a new user: installs the build into a temporary
# prefix and decodes the bundled sample with a fresh HOME. The reference
# tables must be found in the installed data folder (no warning), port names
# must be decoded, and nothing must be copied into the user's folder.
set -euo pipefail
build=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
mkdir -p "$work/home"
env -u QUAYMARK_HOME -u XDG_DATA_HOME HOME="$work/home" \
  "$work/prefix/bin/quaymark-cli" decode "$sample" > "$work/out.txt" 2> "$work/err.txt"

fail() { echo "FAIL: $*"; echo "-- stdout"; head -40 "$work/out.txt"; echo "-- stderr"; cat "$work/err.txt"; exit 1; }
[[ ! -s "$work/err.txt" ]] || fail "warnings on stderr"
grep -q "^Containers : 300$" "$work/out.txt" || fail "the sample did not decode"
grep -q "^Place of departure : Hong Kong$" "$work/out.txt" || fail "port names not decoded"
folder="$work/home/.local/share/quaymark"
[[ -d "$folder" ]] || fail "no program folder for the user"
[[ ! -e "$folder/ISOPorts.dat" && ! -e "$folder/ISOTypes.Dat" ]] || fail "reference files were copied"
echo "installed program finds its data"
