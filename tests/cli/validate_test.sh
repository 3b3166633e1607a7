#!/usr/bin/env bash
# quaymark-cli validate: exit 0 on a clean plan, 3 with findings (each with
# its rule and segment, in text and JSON), 2 for an unknown rule, 1 for a
# file that is no BAPLIE message.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }

run() {  # run EXPECTED-CODE OUTPUT ARGS...
  local expected=$1 out=$2
  shift 2
  set +e
  "$cli" validate "$@" >"$out" 2>"$work/err.txt"
  local code=$?
  set -e
  [[ $code -eq $expected ]] || fail "validate $* exited $code, not $expected: $(cat "$out" "$work/err.txt")"
}

plan() {  # plan UNT-COUNT CONTAINER-NUMBER
  printf "UNB+UNOA:2+S+R+070512:1230+42'\r\nUNH+1+BAPLIE:D:95B:UN:SMDG20'\r\nBGM++D1+9'\r\nDTM+137:0705121230:201'\r\nLOC+147+0010182::5'\r\nMEA+WT++KGM:22500'\r\nLOC+9+NLRTM'\r\nLOC+11+SGSIN'\r\nEQD+CN+%s+22G1+++5'\r\nUNT+%s+1'\r\nUNZ+1+42'\r\n" "$2" "$1"
}

plan 9 CSQU3054383 >"$work/clean.edi"
run 0 "$work/clean.txt" "$work/clean.edi"
grep -q ": 0 errors, 0 warnings" "$work/clean.txt" || fail "clean: $(cat "$work/clean.txt")"
run 0 "$work/clean.json" "$work/clean.edi" --format json
grep -q '"counts": {"error": 0, "warning": 0}' "$work/clean.json" || fail "clean json: $(cat "$work/clean.json")"

# A wrong check digit in segment 8 (line 9) and a wrong count in UNT, segment 9.
plan 8 CSQU3054384 >"$work/faults.edi"
run 3 "$work/faults.txt" "$work/faults.edi"
grep -q "^segment 8 line 9  error  check-digit  CSQU3054384  0010182 " "$work/faults.txt" ||
  fail "no check digit finding: $(cat "$work/faults.txt")"
grep -q "^segment 9 line 10  error  unt-count " "$work/faults.txt" || fail "no UNT finding: $(cat "$work/faults.txt")"
run 3 "$work/faults.json" "$work/faults.edi" --format json
grep -q '"counts": {"error": 2, "warning": 0}' "$work/faults.json" || fail "counts: $(cat "$work/faults.json")"
grep -q '{"rule": "unt-count", "severity": "error", "segment": 9, "line": 10, "container": "", "slot": ""' \
  "$work/faults.json" || fail "json finding: $(cat "$work/faults.json")"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert [f["rule"] for f in d["findings"]] == ["check-digit", "unt-count"], d' \
  "$work/faults.json" || fail "json does not parse to the two findings"

# A rule list keeps its rules only; a plan clean of them exits 0.
run 3 "$work/only.json" "$work/faults.edi" --format json --rules unt-count
grep -q '"counts": {"error": 1, "warning": 0}' "$work/only.json" || fail "--rules: $(cat "$work/only.json")"
run 0 "$work/none.txt" "$work/faults.edi" --rules missing-pod,missing-pol

run 2 "$work/usage.txt" "$work/faults.edi" --rules unt-count,no-such-rule
grep -q 'Unknown rule "no-such-rule"' "$work/err.txt" || fail "unknown rule: $(cat "$work/err.txt")"

printf "this is no plan\r\n" >"$work/text.edi"
run 1 "$work/refused.txt" "$work/text.edi"
echo "validate: all passed"
