#!/usr/bin/env bash
# Configures the Release tree in build/ when needed and builds everything, or only the targets named.
# Usage: build.sh [--tests] [TARGET...]
#   --tests: the project's own test build, with the tests and benchmarks and every warning an error
#   (./test.sh); the tree is configured so when it is not yet. Without it, a new tree builds the program
#   alone (./run.sh), and an existing tree is used as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
if [[ ${1-} == --tests ]]; then
  shift
  if ! grep -qsx 'BUILD_TESTING:BOOL=ON' build/CMakeCache.txt ||
     ! grep -qsx 'VELDARIX_WERROR:BOOL=ON' build/CMakeCache.txt || [[ ! -f build/build.ninja ]]; then
    options=(-DBUILD_TESTING=ON -DVELDARIX_WERROR=ON)
  fi
elif [[ ! -f build/build.ninja ]]; then
  options=(-DBUILD_TESTING=OFF)
fi
if ((${#options[@]})); then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
fi
cibles=()
for cible in "$@"; do cibles+=(--target "$cible"); done
cmake --build build "${cibles[@]}"
