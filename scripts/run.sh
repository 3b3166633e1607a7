#!/usr/bin/env bash
# Builds Quaymark and starts it on the bundled sample plan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build" --target quaymark quaymark-cli quaymark_reference_files quaymark_help
sample="$root/resources/samples/sample.edi"
if [[ -x "$root/build/bin/quaymark" && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec "$root/build/bin/quaymark" "$sample"
fi
exec "$root/build/bin/quaymark-cli" decode "$sample"
