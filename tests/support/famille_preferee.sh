#!/usr/bin/env bash
# Whether fontconfig gives, for sans-serif, the family that a fontconfig file prefers: where that family
# is not installed, fontconfig falls back on another one without a word, and a run under that file would
# test the windows under the machine's own family again.
# Usage: famille_preferee.sh [FILE]   (without one, FONTCONFIG_FILE's, where it names one)
set -euo pipefail
conf=${1:-${FONTCONFIG_FILE:-}}
if [[ -z $conf ]]; then
    echo "sans-serif: $(fc-match -f '%{family[0]}' sans-serif) (the machine's own)"
    exit 0
fi
if [[ $conf != /* ]]; then
    echo "FONTCONFIG_FILE=$conf: give an absolute path; every test runs in a folder of its own" >&2
    exit 1
fi
voulue=$(sed -n 's|.*<family>sans-serif</family><prefer><family>\([^<]*\)</family>.*|\1|p' "$conf" | head -n 1)
if [[ -z $voulue ]]; then
    echo "$conf prefers no sans-serif family" >&2
    exit 1
fi
donnee=$(FONTCONFIG_FILE=$conf fc-match -f '%{family[0]}' sans-serif)
if [[ $donnee != "$voulue" ]]; then
    echo "$conf prefers $voulue, but fontconfig gives $donnee: is $voulue installed (deps.txt)?" >&2
    exit 1
fi
echo "sans-serif: $donnee"
