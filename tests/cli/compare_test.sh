#!/usr/bin/env bash
# quaymark-cli compare: a generated plan against its 3.1 form (the same cargo)
# and against a copy changed in known ways, read back from the JSON; the exit
# codes for same, different, a refused file and usage errors.
set -euo pipefail
cli=$1
genplan=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

fail() { echo "FAIL: $*"; exit 1; }
status() {  # status EXPECTED ARGS...: the exit status of cli ARGS
  local expected=$1
  shift
  set +e
  "$cli" "$@" > "$work/out.txt" 2> "$work/error.txt"
  local got=$?
  set -e
  [[ $got -eq $expected ]] || fail "$* exited $got, not $expected: $(cat "$work/error.txt")"
}

"$genplan" --containers 400 --seed 21 -o "$work/two.edi"
"$genplan" --containers 400 --seed 21 --version 3 -o "$work/three.edi"

status 0 compare "$work/two.edi" "$work/three.edi" --format json
python3 - "$work/out.txt" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
assert data["counts"] == {"removed": 0, "added": 0, "moved": 0, "changed": 0, "unchanged": 400}, data["counts"]
assert data["old"]["containers"] == 400 and data["new"]["containers"] == 400
for key in ("removed", "added", "moved", "changed", "header"):
    assert data[key] == [], key
PY

# The copy: the first unit heavier, the second in another slot, the third
# gone, the fourth joined by a twin under a new id, the vessel renamed.
python3 - "$work/two.edi" "$work/changed.edi" "$work/expected.json" <<'PY'
import json, sys
text = open(sys.argv[1], encoding="latin-1").read()
segments = [s.strip("\r\n") for s in text.split("'") if s.strip("\r\n")]
starts = [i for i, s in enumerate(segments) if s.startswith("LOC+147+")]
groups = [segments[a:b] for a, b in zip(starts, starts[1:] + [next(i for i, s in enumerate(segments) if s.startswith("UNT+"))])]
head, tail = segments[:starts[0]], segments[next(i for i, s in enumerate(segments) if s.startswith("UNT+")):]
def field(group, tag):
    return next(s for s in group if s.startswith(tag))
def ident(group):
    return field(group, "EQD+").split("+")[2]
def slot(group):
    return field(group, "LOC+147+").split("+")[2].split(":")[0].rjust(7, "0")
expected = {"changed": ident(groups[0]), "moved": ident(groups[1]), "removed": ident(groups[2]),
            "old_slot": slot(groups[1]), "removed_slot": slot(groups[2])}
weight = field(groups[0], "MEA+")
groups[0][groups[0].index(weight)] = weight.rsplit(":", 1)[0] + ":1234"
expected["old_weight"] = weight.rsplit(":", 1)[1]
loc = field(groups[1], "LOC+147+")
groups[1][groups[1].index(loc)] = "LOC+147+9991098::5"
twin = [s if not s.startswith("EQD+") else s.replace(ident(groups[3]), "ZZZU9999997") for s in groups[3]]
twin = [s if not s.startswith("LOC+147+") else "LOC+147+9991298::5" for s in twin]
del groups[2]
groups.insert(3, twin)
tdt = field(head, "TDT+")
expected["vessel"] = tdt.split("+")[8].split(":")[3]
head[head.index(tdt)] = tdt.replace(expected["vessel"], "RENAMED")
body = head + [s for g in groups for s in g]
unh = next(i for i, s in enumerate(body) if s.startswith("UNH+"))
tail[0] = "UNT+%d+%s" % (len(body) - unh + 1, tail[0].split("+")[2])
open(sys.argv[2], "w", encoding="latin-1").write("'\r\n".join(body + tail) + "'\r\n")
json.dump(expected, open(sys.argv[3], "w"))
PY

status 3 compare "$work/two.edi" "$work/changed.edi" --format json
python3 - "$work/out.txt" "$work/expected.json" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
want = json.load(open(sys.argv[2]))
assert data["counts"] == {"removed": 1, "added": 1, "moved": 1, "changed": 1, "unchanged": 397}, data["counts"]
assert data["removed"] == [{"id": want["removed"], "slot": want["removed_slot"]}], data["removed"]
assert data["added"] == [{"id": "ZZZU9999997", "slot": "9991298"}], data["added"]
assert data["moved"] == [{"id": want["moved"], "old_slot": want["old_slot"], "new_slot": "9991098"}], data["moved"]
[changed] = data["changed"]
assert changed["id"] == want["changed"], changed
assert changed["fields"] == [{"field": 5, "caption": "Weight", "old": want["old_weight"], "new": "1234"}], changed
assert data["header"] == [{"caption": "Vessel name", "old": want["vessel"], "new": "RENAMED"}], data["header"]
assert sorted(data) == ["added", "changed", "counts", "header", "moved", "new", "old", "removed"], sorted(data)
PY

# A tolerance as wide as the weight change leaves the unit unchanged.
status 3 compare "$work/two.edi" "$work/changed.edi" --format json --weight-tolerance 100000
grep -q '"changed": 1' "$work/out.txt" && fail "--weight-tolerance did not widen the weight test"
grep -q '"unchanged": 398' "$work/out.txt" || fail "the heavier unit is not unchanged within the tolerance"
# Only the fields asked for: the port alone finds no change.
status 3 compare "$work/two.edi" "$work/changed.edi" --format json --fields "Discharge Port,CONT_ID"
grep -q '"changed": 0' "$work/out.txt" || fail "--fields compared the weight"

status 3 compare "$work/two.edi" "$work/changed.edi"
grep -q "^Removed : 1   Added : 1   Moved : 1   Changed : 1   Unchanged : 397" "$work/out.txt" ||
  fail "the text has no counts line"
grep -q "^Moved (1)" "$work/out.txt" || fail "the text has no moved table"
status 3 compare "$work/two.edi" "$work/changed.edi" --format csv
head -1 "$work/out.txt" | grep -q "^Kind,Container Id,Old slot,New slot,Field,Caption,Old,New" ||
  fail "the CSV has no head"
grep -q "^changed,.*,5,Weight,.*,1234" "$work/out.txt" || fail "the CSV has no weight row"

# A file that is not a plan is refused; options that do not parse are usage errors.
printf 'not a plan' > "$work/text.edi"
status 1 compare "$work/two.edi" "$work/text.edi"
status 1 compare "$work/two.edi" "$work/missing.edi"
status 2 compare "$work/two.edi"
status 2 compare "$work/two.edi" "$work/three.edi" --format xml
status 2 compare "$work/two.edi" "$work/three.edi" --fields NOSUCH
grep -q NOSUCH "$work/error.txt" || fail "an unknown field is not named"
status 2 compare "$work/two.edi" "$work/three.edi" --fields Slot
status 2 compare "$work/two.edi" "$work/three.edi" --weight-tolerance -5
echo "compare: all checks passed"
