#!/usr/bin/env bash
# Runs every fuzz target in turn over its seed corpus and prints a table of
# executions, coverage and findings.
#   scripts/fuzz.sh [SECONDS]   (default 600 per target)
# The targets are built with clang into build-fuzz when missing. Findings are
# kept in build-fuzz/findings/<target>; copy each into fuzz/corpus/<target>
# once mended, so the corpus replay in the tests keeps it mended.
set -euo pipefail
seconds=${1:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUAYMARK_BUILD_FUZZ=ON \
    -DQUAYMARK_BUILD_GUI=OFF -DQUAYMARK_BUILD_BENCH=OFF -DQUAYMARK_BUILD_TESTS=OFF >/dev/null
fi
# A target is named after its source file.
targets=$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
cmake --build "$build" --target $targets quaymark_reference_files >/dev/null

printf '%-30s %12s %8s %8s %s\n' target runs cov ft findings
for target in $targets; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  seeds=("$root/fuzz/corpus/$target")
  [[ -d "$root/fuzz/corpus/$target" ]] || seeds=()
  log="$build/findings/$target.log"
  (cd "$findings" && "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
     -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$findings/" \
     "$corpus" "${seeds[@]}" >"$log" 2>&1) || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  found=$(find "$findings" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' \
            -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '%-30s %12s %8s %8s %s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$found"
done
