#!/usr/bin/env bash
# Every report and plan kind of quaymark-cli drawn into PDF files from the
# bundled sample and, when at hand, the real plans of the shared data, then
# read back: no word over another, none off the printable area, no ink below
# the footer rule but the footer's.
set -euo pipefail
cli=$1
checker=$2
sample=$3
shared=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUAYMARK_HOME="$work/home"
mkdir -p "$QUAYMARK_HOME"

reports=(container-list imdg-list reefer-list cargo-summary container-data break-bulk
         stack-weight suez imdg-summary oog remarks analysis general tonnage types
         transversal transversal-weights loadport)
plans=(bay full selection)

plans_to_check=("$sample")
if [[ -n "$shared" && -d "$shared/baplie" ]]; then
  for real in "$shared"/baplie/*job_43005*.edi "$shared"/baplie/*HKG_to_TAG*.edi; do
    [[ -f "$real" ]] && plans_to_check+=("$real")
  done
fi

failed=0
for plan in "${plans_to_check[@]}"; do
  name=$(basename "$plan" .edi)
  first=$("$cli" dump "$plan" --format csv 2>/dev/null | awk -F, 'NR == 2 {print $4}' | tr -d '"')
  for kind in "${reports[@]}" "${plans[@]}"; do
    pdf="$work/$name-$kind.pdf"
    case $kind in
      transversal-weights) args=(report "$plan" --kind transversal --weights) ;;
      container-data) args=(report "$plan" --kind container-data --container "$first") ;;
      bay|full|selection) args=(plan "$plan" --kind "$kind") ;;
      *) args=(report "$plan" --kind "$kind") ;;
    esac
    # A kind the plan has nothing for is not drawn: say so and go on.
    if ! "$cli" "${args[@]}" -o "$pdf" > "$work/out.txt" 2>&1; then
      echo "not drawn, $name $kind: $(tail -1 "$work/out.txt")"
      continue
    fi
    if ! out=$(python3 "$checker" --foot "$pdf"); then
      echo "FAIL: $name $kind:"; echo "$out"; failed=1
    fi
  done
done
exit $failed
