#!/usr/bin/env bash
# Installs a Quaymark package with apt on this machine, runs it as a new
# non-root user, purges it, and checks that none of its files remain. It
# changes the system: for a throw-away machine or container, run as root.
#
#   tests/install/apt_install_check.sh PACKAGE.deb PLAN.edi
set -euo pipefail
deb=$(realpath "${1:?usage: apt_install_check.sh PACKAGE.deb PLAN.edi}")
plan=${2:?usage: apt_install_check.sh PACKAGE.deb PLAN.edi}
[[ $(id -u) -eq 0 ]] || { echo "run as root"; exit 2; }
fail() { echo "FAIL: $*"; exit 1; }
export DEBIAN_FRONTEND=noninteractive

mapfile -t files < <(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$')
apt-get install -y -q "$deb" > /dev/null

user=quaymark-check-$$
useradd --create-home --shell /bin/bash "$user"
trap 'userdel --remove "$user" 2> /dev/null || true' EXIT
shared_plan=$(mktemp /tmp/quaymark-plan-XXXXXX.edi)
cp "$plan" "$shared_plan"
chmod 644 "$shared_plan"
out=$(su - "$user" -c "quaymark-cli decode '$shared_plan'" 2>&1) || fail "decode failed: $out"
rm -f "$shared_plan"
grep -E '^(Place of departure|Next port of call) : ' <<< "$out" || true
if grep -qE '^(Place of departure|Next port of call) : [A-Z]{2}[A-Z0-9]{3}$' <<< "$out"; then
  fail "a port is shown as a bare code"
fi
home=$(getent passwd "$user" | cut -d: -f6)
[[ -d "$home/.local/share/quaymark" ]] || fail "no ~/.local/share/quaymark for the new user"
man -w quaymark-cli > /dev/null || fail "man quaymark-cli not found"

apt-get purge -y -q quaymark > /dev/null
left=()
for file in "${files[@]}"; do [[ -e "$file" ]] && left+=("$file"); done
for folder in /usr/share/quaymark /usr/share/doc/quaymark; do [[ -e "$folder" ]] && left+=("$folder"); done
(( ${#left[@]} == 0 )) || fail "left after purge: ${left[*]}"
dpkg -s quaymark > /dev/null 2>&1 && fail "dpkg still knows the package"
echo "installed, run by a new user and purged without a trace (${#files[@]} files)"
