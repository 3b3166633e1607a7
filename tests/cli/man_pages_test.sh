#!/usr/bin/env bash
# The manual pages against the program: quaymark-cli(1) has a section for
# every subcommand that "quaymark-cli --help" lists, naming every option that
# the subcommand's own --help lists; both pages give exit status and examples.
set -euo pipefail
cli=$1
pages=$2
fail() { echo "FAIL: $*"; exit 1; }

# The page as text: roff's escaped hyphens and font changes undone.
plain() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$1"; }
plain "$pages/quaymark-cli.1" > /tmp/man_pages_test.$$
trap 'rm -f /tmp/man_pages_test.$$' EXIT
page=/tmp/man_pages_test.$$

subcommands=$("$cli" --help | awk '/^Subcommands:/ { listed = 1; next } listed && /^  [a-z]/ { print $1 }')
[[ -n "$subcommands" ]] || fail "no subcommands in quaymark-cli --help"
missing=()
for sub in $subcommands; do
  section=$(awk -v name="$sub" '$0 == ".SS " name { inside = 1; next } /^\.S[HS] / { inside = 0 } inside' "$page")
  if [[ -z "$section" ]]; then
    missing+=("section \"$sub\"")
    continue
  fi
  for option in $("$cli" "$sub" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    [[ "$option" == --help ]] && continue
    grep -qE -- "${option}([^a-z0-9-]|$)" <<< "$section" || missing+=("$sub $option")
  done
done
(( ${#missing[@]} == 0 )) || fail "quaymark-cli.1 lacks: ${missing[*]}"

for name in quaymark quaymark-cli; do
  for heading in NAME SYNOPSIS DESCRIPTION '"EXIT STATUS"' EXAMPLES FILES; do
    grep -q "^\.SH $heading\$" "$pages/$name.1" || fail "$name.1 has no $heading section"
  done
done
for code in 0 1 2 3; do
  awk '/^\.SH "EXIT STATUS"/ { inside = 1; next } /^\.SH / { inside = 0 } inside' "$page" |
    grep -qx "\.B $code" || fail "quaymark-cli.1 does not explain exit status $code"
done
plain "$pages/quaymark.1" | grep -qF -- '--screenshot' || fail "quaymark.1 lacks --screenshot"
echo "manual pages name $(wc -w <<< "$subcommands") subcommands and their options"
