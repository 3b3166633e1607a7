#!/usr/bin/env bash
# Packs a configured and built tree into the Debian package
# quaymark_VERSION_ARCH.deb (cpack -G DEB, libraries found by dpkg-shlibdeps)
# and copies it into OUTDIR; prints the package's path.
#
#   scripts/make-deb.sh BUILD_DIR OUTDIR
set -euo pipefail
build=$(cd "${1:?usage: make-deb.sh BUILD_DIR OUTDIR}" && pwd)
out=${2:?usage: make-deb.sh BUILD_DIR OUTDIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)

rm -rf "$build/packages"
(cd "$build" && cpack -G DEB > "$build/cpack.log" 2>&1) || {
  cat "$build/cpack.log" >&2
  exit 1
}
debs=("$build"/packages/quaymark_*.deb)
[[ -f "${debs[0]}" ]] || { echo "cpack wrote no package" >&2; exit 1; }
cp "${debs[0]}" "$out/"
echo "$out/$(basename "${debs[0]}")"
