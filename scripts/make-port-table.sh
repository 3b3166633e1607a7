#!/usr/bin/env bash
# Regenerates resources/unlocode_locations.txt, the project's table of every
# UN/LOCODE location, from the per-country CSV files of a code list.
#
#   scripts/make-port-table.sh BUILD_DIR [CSV_FOLDER]
#
# BUILD_DIR is a configured build tree (quaymark-ports is built in it);
# CSV_FOLDER defaults to the copy of geoapify/un-locode's src/data in the
# shared data folder beside the project. When the code list changes, update
# the note below and resources/README.md with its edition and origin.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: make-port-table.sh BUILD_DIR [CSV_FOLDER]}
shared=${QUAYMARK_SHARED_DATA:-$root/../shared/data}
folder=${2:-$shared/unlocode/geoapify_un-locode_src_data}
note="UN/LOCODE edition 2024-1 (UNECE), per-country CSV files of geoapify/un-locode, src/data, commit 2d18b0928396713dfa30b096cbeabcda36de9ae3 (MIT)"

cmake --build "$build" --target quaymark-ports
"$build/bin/quaymark-ports" extract "$folder" "$root/resources/unlocode_locations.txt" "$note"
