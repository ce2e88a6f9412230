#!/usr/bin/env bash
# Runs one test program in a home of its own: HOME and the XDG folders point into a new temporary
# folder, removed afterwards, so that nothing the program or the programs it starts write (settings,
# caches, fonts, dconf, LibreOffice's profile) reaches the home of whoever runs the tests. CTest
# starts every test through this (tests/CMakeLists.txt). With --xvfb, the program runs on an X server
# of its own too: Xvfb picks a free display number itself (no clash with another run on the machine)
# and lets in only the clients that hold its cookie, kept in the private home.
# Usage: lance_essai.sh [--xvfb] PROGRAM [ARGUMENTS...]
set -uo pipefail

avec_x=false
if [[ ${1:-} == --xvfb ]]; then
    avec_x=true
    shift
fi

# A test that compiles (the ThreadSanitizer build) keeps the compiler cache of the build that runs it.
if [[ -z ${CCACHE_DIR:-} && -n ${HOME:-} ]]; then
    export CCACHE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/ccache"
fi

foyer=$(mktemp -d "${TMPDIR:-/tmp}/veldarix-essai.XXXXXX") || exit 1
xvfb=
termine() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$foyer"
}
trap termine EXIT
export HOME="$foyer"
export XDG_CONFIG_HOME="$foyer/.config" XDG_CACHE_HOME="$foyer/.cache" XDG_DATA_HOME="$foyer/.local/share"
export XDG_STATE_HOME="$foyer/.local/state"
# Without a runtime folder, GLib's programs (dconf) fall back on the cache folder; Qt wants it private.
export XDG_RUNTIME_DIR="$foyer/execution"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if $avec_x; then
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    : >"$foyer/serveur.xauth"
    xauth -q -f "$foyer/serveur.xauth" add :0 . "$cookie"
    # A screen of 24-bit colour, large enough for every window the tests show: their pictures are true.
    # Without -noreset, the server resets whenever its last client leaves (a helper that ends, a check
    # that looks and goes), and refuses whoever connects meanwhile. Without -r, a key that xdotool presses
    # and a busy machine keeps it from releasing within the server's repeat delay repeats (letters doubled).
    Xvfb -displayfd 3 -auth "$foyer/serveur.xauth" -nolisten tcp -noreset -r -screen 0 1920x1200x24 \
        3>"$foyer/affichage" 2>"$foyer/xvfb.log" &
    xvfb=$!
    for ((essai = 0; essai < 400; ++essai)); do
        [[ -s $foyer/affichage ]] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    if [[ ! -s $foyer/affichage ]]; then
        echo "Xvfb did not start:" >&2
        cat "$foyer/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(<"$foyer/affichage")" XAUTHORITY="$foyer/.Xauthority"
    : >"$XAUTHORITY"
    xauth -q add "$DISPLAY" . "$cookie"
fi

"$@"
statut=$?
termine
trap - EXIT
# A program killed by a signal is reported as killed by it, as CTest would have seen it unwrapped.
if ((statut > 128 && statut < 160)); then
    trap - $((statut - 128))
    kill -s $((statut - 128)) $$
fi
exit "$statut"
