#!/usr/bin/env bash
# Builds a Release of Quaymark and writes the Debian package
# quaymark_VERSION_ARCH.deb into OUTDIR, then checks it: lintian (no error),
# desktop-file-validate and appstreamcli validate --no-net.
#
#   scripts/package.sh OUTDIR
#
# QUAYMARK_PACKAGE_BUILD names the build folder (default build-package).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: package.sh OUTDIR}
build=${QUAYMARK_PACKAGE_BUILD:-$root/build-package}
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUAYMARK_BUILD_TESTS=OFF -DQUAYMARK_BUILD_BENCH=OFF -DQUAYMARK_BUILD_FUZZ=OFF
cmake --build "$build" -j "$(nproc)"
deb=$("$root/scripts/make-deb.sh" "$build" "$out")
"$root/scripts/check-deb.sh" "$deb"
echo "$deb"
