#!/usr/bin/env bash
# Runs one test program in a home of its own: HOME and the XDG folders point into a new temporary
# folder, removed afterwards, so that nothing the program or the programs it starts write (settings,
# caches, fonts, dconf, LibreOffice's profile) reaches the home of whoever runs the tests. CTest
# starts every test through this (tests/CMakeLists.txt).
# Usage: lance_essai.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

# A test that compiles (the ThreadSanitizer build) keeps the compiler cache of the build that runs it.
if [[ -z ${CCACHE_DIR:-} && -n ${HOME:-} ]]; then
    export CCACHE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/ccache"
fi

foyer=$(mktemp -d "${TMPDIR:-/tmp}/veldarix-essai.XXXXXX") || exit 1
trap 'rm -rf "$foyer"' EXIT
export HOME="$foyer"
export XDG_CONFIG_HOME="$foyer/.config" XDG_CACHE_HOME="$foyer/.cache" XDG_DATA_HOME="$foyer/.local/share"
export XDG_STATE_HOME="$foyer/.local/state"
# Without a runtime folder, GLib's programs (dconf) fall back on the cache folder; Qt wants it private.
export XDG_RUNTIME_DIR="$foyer/execution"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$@"
statut=$?
rm -rf "$foyer"
trap - EXIT
# A program killed by a signal is reported as killed by it, as CTest would have seen it unwrapped.
if ((statut > 128 && statut < 160)); then
    trap - $((statut - 128))
    kill -s $((statut - 128)) $$
fi
exit "$statut"
