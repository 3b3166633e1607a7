#!/usr/bin/env bash
# Every writing command of quaymark-cli aimed at the plan it reads, by the
# plan's own name, through a symbolic link and through a hard link: each is
# refused with exit 2 and a message naming the file, the plan keeps every
# byte and the link stays a link to it. Aimed at a link to another file, each
# writes its own file in place of the link and leaves the other file alone.
set -euo pipefail
cli=$1
sample=$2
with_reports=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME" "$work/plans" "$work/out"

fail() { echo "FAIL: $*"; exit 1; }

plan="$work/plans/plan.edi"
cp "$sample" "$plan"
cp "$sample" "$work/plan.kept"
ln -s "$plan" "$work/plans/link.edi"
ln "$plan" "$work/plans/hard.edi"

# One writing command a line; PLAN is the file read, OUT the file written.
commands=(
  "export PLAN --kind csv -o OUT"
  "export PLAN --kind tab -o OUT"
  "export PLAN --kind dbf -o OUT"
  "export PLAN --kind xlsx -o OUT"
  "export PLAN --kind grasp -o OUT"
  "export PLAN --kind easeacon -o OUT"
  "repair PLAN -o OUT"
  "remap PLAN --field pod ANR=BNANR -o OUT"
)
if [[ "$with_reports" == --with-reports ]]; then
  commands+=(
    "report PLAN --kind container-list -o OUT"
    "plan PLAN --kind full -o OUT"
    "plan PLAN --kind full --png OUT"
    "plan PLAN --kind full --bmp OUT"
  )
fi

status=0
run() {  # run COMMAND READ WRITTEN: the command line filled in; sets status
  local line=${1//PLAN/$2}
  line=${line//OUT/$3}
  set +e
  # The paths hold no blanks: the line splits into its words.
  # shellcheck disable=SC2086
  "$cli" $line >"$work/stdout.txt" 2>"$work/stderr.txt"
  status=$?
  set -e
}

plan_untouched() {  # plan_untouched WHAT: the plan, its links and its folder as they were
  cmp -s "$plan" "$work/plan.kept" || fail "$1 changed the plan"
  [[ -L "$work/plans/link.edi" && $(readlink "$work/plans/link.edi") == "$plan" ]] ||
    fail "$1 replaced the link to the plan"
  [[ $(stat -c %i "$plan") == $(stat -c %i "$work/plans/hard.edi") ]] ||
    fail "$1 parted the hard link from the plan"
  [[ $(ls "$work/plans" | tr '\n' ' ') == "hard.edi link.edi plan.edi " ]] ||
    fail "$1 left files beside the plan: $(ls "$work/plans")"
}

for command in "${commands[@]}"; do
  for target in plan.edi link.edi hard.edi; do
    run "$command" "$plan" "$work/plans/$target"
    [[ $status -eq 2 ]] || fail "$command with OUT=$target ended with $status, not 2"
    grep -q "which is never written" "$work/stderr.txt" ||
      fail "$command with OUT=$target: $(cat "$work/stderr.txt")"
    grep -qF "$work/plans/$target" "$work/stderr.txt" ||
      fail "$command with OUT=$target does not name the file"
    plan_untouched "$command with OUT=$target"
  done
  # A link to another file is replaced by the output, never written through.
  rm -f "$work/out"/*
  printf 'another file' >"$work/other.txt"
  ln -s "$work/other.txt" "$work/out/result"
  run "$command" "$plan" "$work/out/result"
  [[ $status -eq 0 ]] || fail "$command into a link ended with $status: $(cat "$work/stderr.txt")"
  [[ -f "$work/out/result" && ! -L "$work/out/result" ]] || fail "$command wrote through the link"
  [[ $(cat "$work/other.txt") == "another file" ]] || fail "$command changed the file the link led to"
  plan_untouched "$command into a link"
done

# Easeacon's hazardous file is named after the condition file: cond.Tst
# writes cond.Haz, which here is the plan.
cp "$sample" "$work/plans/cond.Haz"
run "export PLAN --kind easeacon -o OUT" "$work/plans/cond.Haz" "$work/plans/cond.Tst"
[[ $status -eq 2 ]] || fail "the hazardous file over the plan ended with $status, not 2"
grep -qF "$work/plans/cond.Haz" "$work/stderr.txt" || fail "the hazardous file is not named"
cmp -s "$work/plans/cond.Haz" "$work/plan.kept" || fail "the hazardous file replaced the plan"
[[ ! -e "$work/plans/cond.Tst" ]] || fail "the condition file was written all the same"
echo "open plan outputs: all checks passed"
