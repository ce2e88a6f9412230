#!/usr/bin/env bash
# Installs the built program into a temporary prefix and uses it as a desktop would: every file the
# program and the desktop need is there, the desktop entry and the software centre's description are
# valid, a ".veldarix" file is of Veldarix's type and that type opens in Veldarix, and the installed
# executable transcribes from a folder far from the tree with the source and build trees out of its
# reach (hidden in a private mount namespace where the machine allows one), and loads its windows' module,
# and its network module for a version check, from beside itself.
# Usage: installation.sh BUILD_TREE SOURCE_TREE
set -euo pipefail
construction=$(realpath "$1")
source=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefixe=$tmp/prefixe
echec() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$construction" --prefix "$prefixe" >/dev/null

id=org.veldarix.Veldarix
for fichier in bin/veldarix bin/veldarix-presse-papier lib/veldarix/libveldarix-programme.so \
               lib/veldarix/libveldarix-fenetres.so lib/veldarix/libveldarix-reseau.so share/veldarix/library_A.bin \
               share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
               share/icons/hicolor/scalable/apps/$id.svg share/doc/veldarix/copyright \
               share/man/man1/veldarix.1.gz; do
  [[ -s $prefixe/$fichier ]] || echec "$fichier is not installed"
done
for cote in 16 22 24 32 48 64 128 256; do
  icone=$prefixe/share/icons/hicolor/${cote}x${cote}/apps/$id.png
  file -b "$icone" | grep -q "PNG image data, $cote x $cote," || echec "icon $cote: $(file -b "$icone")"
done
xmllint --noout "$prefixe/share/icons/hicolor/scalable/apps/$id.svg"
# The program's modules (the program on Qt, the windows, the network) find every library they link.
for module in libveldarix-programme.so libveldarix-fenetres.so libveldarix-reseau.so; do
  introuvables=$(ldd "$prefixe/lib/veldarix/$module" | grep "not found" || true)
  [[ -z $introuvables ]] || echec "the module $module lacks $introuvables"
done

desktop-file-validate "$prefixe/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefixe/share/metainfo/$id.metainfo.xml"

# The desktop's view of the prefix: its MIME database and desktop entries only.
export HOME=$tmp/maison XDG_DATA_HOME=$tmp/donnees XDG_CONFIG_HOME=$tmp/config XDG_DATA_DIRS=$prefixe/share
unset XDG_CURRENT_DESKTOP KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DESKTOP_SESSION
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$tmp/travail"
update-mime-database "$prefixe/share/mime"
update-desktop-database "$prefixe/share/applications"
printf 'un état\n' >"$tmp/travail/réglages de mars.veldarix"
type=$(xdg-mime query filetype "$tmp/travail/réglages de mars.veldarix")
[[ $type == application/x-veldarix-state ]] || echec "type of a state file: $type"
defaut=$(xdg-mime query default "$type")
[[ $defaut == $id.desktop ]] || echec "default program of $type: $defaut"

# The installed program against the one of the build tree, from a folder far from both trees.
donnees=(-s U8 10 P0100 400638133393 978020137962)
attendu=$(cd "$tmp/travail" && "$construction/app/veldarix" "${donnees[@]}")
[[ -n $attendu ]] || echec "the build tree's program wrote nothing"
lance_installe() {
  cd "$tmp/travail" && env -i HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_DATA_HOME="$XDG_DATA_HOME" \
    XDG_RUNTIME_DIR="$tmp" VELDARIX_SHARED_DIR="$tmp/partage" PATH=/usr/bin:/bin "${en_plus[@]}" \
    "$prefixe/bin/veldarix" "$@"
}
en_plus=()
if unshare --mount --propagation private true 2>/dev/null; then
  export -f lance_installe
  export tmp prefixe construction source
  obtenu=$(unshare --mount --propagation private bash -c '
    set -euo pipefail
    for arbre in "$source" "$construction"; do
      if [[ -d $arbre ]]; then mount -t tmpfs arbre_cache "$arbre"; fi
    done
    [[ ! -e $source/CMakeLists.txt && ! -e $construction/CMakeCache.txt ]]
    lance_installe "$@"' lance_installe "${donnees[@]}")
else
  echo "No private mount namespace here: the installed program runs with the trees in place."
  obtenu=$(lance_installe "${donnees[@]}")
fi
[[ $obtenu == "$attendu" ]] || echec "the installed program wrote \"$obtenu\" instead of \"$attendu\""

# A launch with windows loads the module installed beside the program ("-@" with no report to show opens
# nothing and ends at once); the loader names the files it opens.
module=$(realpath "$prefixe/lib/veldarix/libveldarix-fenetres.so")
en_plus=(DISPLAY=:0 QT_QPA_PLATFORM=offscreen LD_DEBUG=files)
ouverts=$(lance_installe -@ 2>&1 >/dev/null) ||
  echec "the installed program with windows failed: $(tail -n 5 <<<"$ouverts")"
grep -qF "file=$module " <<<"$ouverts" || echec "the installed program did not load $module"

# Its version check at start-up loads the network module installed beside it (the site's address answers
# nothing: the request fails at once), then an order to quit ends it.
reseau=$(realpath "$prefixe/lib/veldarix/libveldarix-reseau.so")
en_plus=(DISPLAY=:0 QT_QPA_PLATFORM=offscreen LD_DEBUG=files VELDARIX_SITE_ROOT=http://127.0.0.1:9/)
lance_installe >"$tmp/demarrage" 2>&1 &
programme=$!
for _ in $(seq 300); do
  grep -qF "file=$reseau " "$tmp/demarrage" && break
  kill -0 $programme 2>/dev/null || break
  sleep 0.1
done
en_plus=()
lance_installe -q >/dev/null 2>&1 || true
wait $programme || echec "the installed program's start-up failed: $(tail -n 5 "$tmp/demarrage")"
grep -qF "file=$reseau " "$tmp/demarrage" || echec "the installed program's version check did not load $reseau"
echo "Installation checked in $prefixe"
