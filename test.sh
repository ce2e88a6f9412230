#!/usr/bin/env bash
# Installs what is missing (the program's packages and the tests'), builds the project's test build in
# Release (the tests and benchmarks, every warning an error) and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --tests
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
