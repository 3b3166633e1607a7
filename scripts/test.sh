#!/usr/bin/env bash
# Builds Quaymark and runs every test: the unit and window tests, the Debian
# package of that build unpacked and run, the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target over its corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${QUAYMARK_FUZZ_SECONDS:-10}
"$root/scripts/install-deps.sh"

echo "== formatting"
# The tree is kept in the one style of .clang-format; a file out of it fails.
(cd "$root" && find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format-14 --dry-run -Werror)

echo "== build and test"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== Debian package of this build"
# The build above packed as it is (no second build), unpacked and run, then
# checked by lintian and the desktop and AppStream validators.
deb=$("$root/scripts/make-deb.sh" "$root/build" "$root/build/deb")
"$root/tests/install/package_test.sh" "$deb" "$root/resources/samples/sample.edi" \
  "$root/resources/unlocode_locations.txt" "${QUAYMARK_SHARED_DATA:-$root/../shared/data}"
"$root/scripts/check-deb.sh" "$deb"

echo "== core tests under sanitizers"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUAYMARK_SANITIZE=ON -DQUAYMARK_BUILD_GUI=OFF -DQUAYMARK_BUILD_BENCH=OFF
cmake --build "$root/build-sanitize" -j "$jobs" --target quaymark_core_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$root/build-sanitize/bin/quaymark_core_tests" --gtest_brief=1

echo "== fuzz targets, ${fuzz_seconds} s each"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUAYMARK_BUILD_FUZZ=ON -DQUAYMARK_BUILD_GUI=OFF -DQUAYMARK_BUILD_TESTS=OFF -DQUAYMARK_BUILD_BENCH=OFF
cmake --build "$root/build-fuzz" -j "$jobs"
for target in "$root"/build-fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  corpus="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  echo "-- $name"
  "$target" -max_total_time="$fuzz_seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=0 "$work" "$corpus" 2>&1 | tail -n 2
  rm -rf "$work"
done
echo "== all tests passed"
