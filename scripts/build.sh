#!/usr/bin/env bash
# Configures (once) and builds the Release tree in build/: everything, or only the targets named.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/build.ninja ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cibles=()
for cible in "$@"; do cibles+=(--target "$cible"); done
cmake --build build "${cibles[@]}"
