#!/usr/bin/env bash
# Makes the pictures of the README's user guide (docs/images/*.png) from the real program: veldarix
# runs under a private Xvfb with a throw-away HOME, XDG folders and server folder, and the script
# clicks and types as a new user would (first start, expert mode, the create-one pane with its font
# installed on demand, the client programming pane). Nothing of the real user is read or changed.
#   scripts/guide-pictures.sh [EXECUTABLE]     (default: build/app/veldarix; build it first)
# Needs: xvfb, xdotool, x11-utils, imagemagick; zbar-tools, when present, reads the barcode back.
# The clicks are at fixed places of the 640 x 449 main window: after a layout change, look at the
# pictures again. A run gives the same files, but for the blinking text cursor in creer-un.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(realpath "${1:-$root/build/app/veldarix}")"
images="$root/docs/images"
for outil in Xvfb xdotool xwininfo import convert; do
  command -v "$outil" >/dev/null || { echo "missing: $outil (apt-get install xvfb xdotool x11-utils imagemagick)" >&2; exit 2; }
done
[[ -x "$exe" ]] || { echo "no program at $exe: run scripts/build.sh veldarix first" >&2; exit 2; }

work="$(mktemp -d)"
xvfb_pid=""
veldarix_pid=""
fin() {
  [[ -n "$veldarix_pid" ]] && kill "$veldarix_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap fin EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
       XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" VELDARIX_SHARED_DIR="$work/partage" \
       QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LANG=C.UTF-8
unset WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$VELDARIX_SHARED_DIR" "$images"
chmod 700 "$XDG_RUNTIME_DIR"

# A display number that nobody else holds, chosen by Xvfb itself; -noreset, as a server left without a
# client resets and refuses whoever connects meanwhile.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/affichage" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/affichage" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/affichage")"

# The id of the visible window whose title matches the pattern, once it shows (20 s at most).
attends_fenetre() {
  local id=""
  for _ in $(seq 200); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [[ -n "$id" ]] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "the window \"$1\" did not show" >&2; exit 1
}
# The visible window titled "Veldarix" other than the main window: a dialog. Without a window
# manager nothing raises a dialog shown a second time, so it is brought to the front here.
attends_dialogue() {
  local id=""
  for _ in $(seq 200); do
    id="$(xdotool search --onlyvisible --name '^Veldarix$' 2>/dev/null | grep -vx "$1" | head -1 || true)"
    [[ -n "$id" ]] && { xdotool windowraise "$id"; sleep 0.3; echo "$id"; return; }
    sleep 0.1
  done
  echo "no dialog showed" >&2; exit 1
}
clic() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-0.8}"; }
# One window as the screen shows it, made small: at most 64 colours, no metadata.
photo() { import -window "$1" "$work/brut.png"; convert "$work/brut.png" -strip +dither -colors 64 "$images/$2"; }

"$exe" >"$work/sortie" 2>"$work/erreurs" &
veldarix_pid=$!
principale="$(attends_fenetre '^Veldarix$')"
sleep 4 # the start-up splash lasts 1.5 s, then the welcome pane paints
photo "$principale" accueil.png

clic "$principale" 568 419 # "Mode expert"
clic "$principale" 568 419 1.5 # "OK": the tabs, on the symbology chooser
photo "$principale" fenetre-principale.png

xdotool mousemove --window "$principale" 230 8 click 1 # the "Serveur" menu
sleep 0.5
xdotool key Down Down Return # "Programmer un client du serveur"
sleep 1.5
clic "$principale" 400 218 0.3 # "Information(s) à coder"
xdotool type --delay 40 400638133393
clic "$principale" 538 299 0.5 # "Obtenir un exemple"
# "Obtenir un exemple de ligne de commande", then "... dans la sortie standard StdOut": the example
# line, shown in an alert over the pane.
for touches in "Down Down" Right Down Return; do xdotool key $touches; sleep 0.5; done
attends_dialogue "$principale" >/dev/null
geometrie="$(xwininfo -id "$principale" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
  /Width/{w=$NF} /Height/{h=$NF} END{print w "x" h "+" x "+" y}')"
import -window root -crop "$geometrie" +repage "$work/client.png"
convert "$work/client.png" -strip +dither -colors 64 "$images/client-serveur.png"

xdotool key Return # "OK"
sleep 0.5

xdotool mousemove --window "$principale" 155 8 click 1 # the "Code-barres" menu
sleep 0.5
xdotool key Down Down Down Return # "Créer un code à barres"
sortie="$(attends_fenetre 'Information.*imprimer')"
clic "$principale" 318 197 0.3 # "Information à coder"
xdotool type --delay 40 400638133393
xdotool key Return # "Coder"
sleep 1
# "affichage par police code-barres": the font is not installed yet, so the pane offers to install it.
clic "$sortie" 11 340 0.3
dialogue="$(attends_dialogue "$principale")"
sleep 0.5
clic "$dialogue" 389 303 0.5 # "Installer", then its second row: the user's Veldarix font folder
xdotool key Down Down Return
police="$XDG_DATA_HOME/fonts/Veldarix/EanT36L.ttf"
for _ in $(seq 100); do [[ -f "$police" ]] && break; sleep 0.1; done
[[ -f "$police" ]] || { echo "the font was not installed" >&2; exit 1; }
sleep 2
clic "$principale" 500 197 0.8 # a click in the field deselects the barcode
import -window "$principale" "$work/creer.png"
import -window "$sortie" "$work/sortie.png"
convert "$work/creer.png" "$work/sortie.png" -background '#d8d8d8' -splice 10x0 +append \
  -strip +dither -colors 64 "$images/creer-un.png"
# What a word processor prints at 300 dpi from the copied string set in the prescribed font and body
# (EanT36L, 36 pt), with the font file the pane has just installed; it must scan.
chaine="$("$exe" -s U8 10 P0110 400638133393)"
convert -density 300 -background white -fill black -font "$police" -pointsize 36 "label:$chaine" \
  -bordercolor white -border 30 -strip -colors 16 "$images/code-barres.png"
if command -v zbarimg >/dev/null; then
  lu="$(zbarimg --quiet --raw "$images/code-barres.png" 2>/dev/null || true)"
  [[ "$lu" == 4006381333931 ]] || { echo "the barcode reads back as \"$lu\"" >&2; exit 1; }
fi

xdotool key ctrl+q # "Quitter"
for _ in $(seq 100); do kill -0 "$veldarix_pid" 2>/dev/null || break; sleep 0.1; done
ls -l "$images"
