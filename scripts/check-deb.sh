#!/usr/bin/env bash
# Checks a Quaymark Debian package: lintian reports no error, and the desktop
# entry and the AppStream metadata it holds pass their validators.
#
#   scripts/check-deb.sh PACKAGE.deb
set -euo pipefail
deb=${1:?usage: check-deb.sh PACKAGE.deb}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"

desktop-file-validate "$work/usr/share/applications/quaymark.desktop"
appstreamcli validate --no-net "$work/usr/share/metainfo/org.quaymark.Quaymark.metainfo.xml"
# Lintian's own checks of a package built as root need no root user.
lintian --fail-on error --allow-root --suppress-tags-from-file /dev/null "$deb"
echo "$(basename "$deb"): lintian, desktop-file-validate and appstreamcli passed"
