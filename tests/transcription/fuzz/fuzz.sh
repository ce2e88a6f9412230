#!/usr/bin/env bash
# Builds the dispatcher fuzzer with clang in its own tree, then runs it for the given number of
# seconds. Any finding (crash, sanitizer report, exception, broken invariant) fails the run and
# leaves the input that caused it in the tree.
# Usage: fuzz.sh CLANGXX BUILD_DIR SECONDS
set -euo pipefail
source_dir="$(cd "$(dirname "$0")" && pwd)"
clangxx="$1"
build_dir="$2"
seconds="$3"

if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$clangxx"
fi
cmake --build "$build_dir" -j 4

# For every symbology number -1 to 30: a short seed of the corpus, and a Mac Roman datum of
# 100,000 characters with line feeds in it, run once apart: the fuzzer keeps its inputs short.
seeds="$build_dir/seeds"
longues="$build_dir/longues"
corpus="$build_dir/corpus"
mkdir -p "$seeds" "$longues" "$corpus"
for number in $(seq 0 31); do
  octet="\\x$(printf %02x "$number")"
  printf "${octet}\\x04\\x00123456" >"$seeds/$number"
  { printf "${octet}\\x06\\x00"; head -c 100000 < <(yes 'A1-'); } >"$longues/$number"
done

fuzzer=("$build_dir/fuzz_dispatcher" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build_dir/")
"${fuzzer[@]}" "$longues"/*
"${fuzzer[@]}" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$corpus" "$seeds"
