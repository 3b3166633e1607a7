#!/usr/bin/env bash
# Builds Release and runs the in-process benchmarks (arguments go to
# quaymark_bench, e.g. --benchmark_filter=Decode), then times the command-line
# decode of a generated 14,000-container plan as a whole process against
# reading the same file with cat.
#
#   bench/run_bench.sh                  build folder: build-release
#   QUAYMARK_BENCH_BUILD=/tmp/b bench/run_bench.sh --benchmark_repetitions=3
#   QUAYMARK_BENCH_RUNS=21 bench/run_bench.sh   more whole-process runs
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUAYMARK_BENCH_BUILD:-$root/build-release}"
runs="${QUAYMARK_BENCH_RUNS:-11}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUAYMARK_BUILD_GUI=OFF -DQUAYMARK_BUILD_TESTS=OFF -DQUAYMARK_BUILD_BENCH=ON
# Everything but the GUI and the tests: the benchmark, the command line, the
# plan generator and the reference files the look-ups use.
cmake --build "$build" -j2

echo "== In-process benchmarks"
"$build/bin/quaymark_bench" "$@"

echo
echo "== Whole process: quaymark-cli decode against cat, 14,000 containers"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
plan="$scratch/plan14000.edi"
"$build/bin/quaymark-genplan" --containers 14000 --seed 2024 -o "$plan"
# The command line keeps its recent copies and log in its program folder: a
# scratch one with the build's reference files, so the build tree stays clean.
export QUAYMARK_HOME="$scratch/home"
mkdir -p "$QUAYMARK_HOME"
for reference in ISOTypes.Dat ISOPorts.dat; do
  if [[ -f "$build/bin/$reference" ]]; then cp "$build/bin/$reference" "$QUAYMARK_HOME/"; fi
done
echo "plan: $(stat -c %s "$plan") bytes; $runs runs each after one warm-up, taken in turn"

decode() { "$build/bin/quaymark-cli" decode "$plan" >/dev/null; }
read_file() { cat "$plan" >/dev/null; }

# Wall milliseconds of one run of the named function.
wall_ms() {
  local start=$EPOCHREALTIME
  "$1"
  local end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.3f\n", ($2 - $1) * 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

decode
read_file
decode_times=()
cat_times=()
ratios=()
for ((i = 0; i < runs; i++)); do
  d=$(wall_ms decode)
  c=$(wall_ms read_file)
  decode_times+=("$d")
  cat_times+=("$c")
  ratios+=("$(awk -v d="$d" -v c="$c" 'BEGIN { printf "%.2f\n", d / c }')")
done
printf '%-28s %10s ms\n' "quaymark-cli decode median" "$(printf '%s\n' "${decode_times[@]}" | median)"
printf '%-28s %10s ms\n' "cat median" "$(printf '%s\n' "${cat_times[@]}" | median)"
printf '%-28s %10s\n' "ratio decode/cat median" "$(printf '%s\n' "${ratios[@]}" | median)"
