#!/usr/bin/env bash
# The whole container list of a generated 14,000-container plan as a PDF from
# the command line, against LibreOffice headless converting the same rows,
# saved as CSV, to PDF; runs taken in turn so both see the same machine.
#
#   bench/list_pdf_vs_libreoffice.sh [BUILD_DIR]   (default: build-release)
#   QUAYMARK_BENCH_RUNS=9 bench/list_pdf_vs_libreoffice.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
runs="${QUAYMARK_BENCH_RUNS:-5}"
cli="$build/bin/quaymark-cli"
command -v soffice >/dev/null || { echo "soffice (Debian libreoffice-calc) is not installed"; exit 1; }
[[ -x "$cli" ]] || { echo "no $cli: build quaymark-cli first"; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QUAYMARK_HOME="$scratch/home"
mkdir -p "$QUAYMARK_HOME" "$scratch/lo"
plan="$scratch/plan14000.edi"
"$build/bin/quaymark-genplan" --containers 14000 --seed 2024 -o "$plan"
# The fifteen columns of the container list, in its order.
"$cli" export "$plan" --kind csv -o "$scratch/list.csv" \
  --fields "Bay,Slot,Container Id,Size,Load port,Discharge Port,Weight,Carrier,Type,Class,Setting,Height,Loaded,Delivery Port,Optional Port" \
  >/dev/null

ours() { "$cli" report "$plan" --kind container-list -o "$scratch/list.pdf"; }
theirs() {
  soffice -env:UserInstallation="file://$scratch/profile" --headless --convert-to pdf \
    --outdir "$scratch/lo" "$scratch/list.csv" >/dev/null 2>&1
}
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN {printf "%.3f", b - a}'
}

ours; theirs  # warm-up: caches, LibreOffice's first-start profile
a=(); b=()
for ((i = 0; i < runs; i++)); do
  a+=("$(seconds ours)")
  b+=("$(seconds theirs)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ma=$(median "${a[@]}"); mb=$(median "${b[@]}")
echo "quaymark-cli report:  median $ma s   ($(pdfinfo "$scratch/list.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages, $(stat -c %s "$scratch/list.pdf") bytes)"
echo "LibreOffice headless: median $mb s"
awk -v a="$ma" -v b="$mb" 'BEGIN {printf "ratio LibreOffice / quaymark: %.1f\n", b / a}'
