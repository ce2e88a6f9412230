#!/usr/bin/env bash
# Installs the built program into a temporary prefix and uses it as a desktop would: every file the
# program and the desktop need is there, the manual page tells the environment and the exit status, the
# desktop entry and the software centre's description are valid, a ".veldarix" file is of Veldarix's
# type and that type opens in Veldarix, and the installed executable transcribes from a folder far from
# the tree with the source and build trees out of its reach (hidden in a private mount namespace where
# the machine allows one), and loads its windows' module, and its network module for a version check,
# from beside itself. No installed file names the trees, in UTF-8 or UTF-16 (Qt's strings): without its
# network module or its windows' module, the installed program says so, naming the file it looked for,
# and loads none from elsewhere.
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
# The manual page tells every variable that the README tells users to set, and the exit status.
page=$(gunzip -c "$prefixe/share/man/man1/veldarix.1.gz")
environnement=$(sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' <<<"$page")
for variable in $(grep -o '`[A-Z][A-Z_]\{3,\}`' "$source/README.md" | tr -d '`' | sort -u); do
  grep -qw "$variable" <<<"$environnement" || echec "the manual page's ENVIRONMENT does not tell $variable"
done
grep -qE '^\.SH "?EXIT STATUS"?$' <<<"$page" || echec "the manual page has no EXIT STATUS"
for cote in 16 22 24 32 48 64 128 256; do
  icone=$prefixe/share/icons/hicolor/${cote}x${cote}/apps/$id.png
  file -b "$icone" | grep -q "PNG image data, $cote x $cote," || echec "icon $cote: $(file -b "$icone")"
done
xmllint --noout "$prefixe/share/icons/hicolor/scalable/apps/$id.svg"
# A path of the build machine in an installed file would be read, or loaded, wherever the package goes.
noms_arbres=$(/usr/bin/python3 - "$prefixe" "$source" "$construction" <<'FIN'
import pathlib, sys
prefixe, *arbres = sys.argv[1:]
motifs = {a.encode(codage): f"{a} ({codage})" for a in arbres for codage in ("utf-8", "utf-16-le", "utf-16-be")}
for fichier in sorted(pathlib.Path(prefixe).rglob("*")):
    if fichier.is_file() and not fichier.is_symlink():
        octets = fichier.read_bytes()
        for motif, nom in motifs.items():
            if motif in octets:
                print(f"{fichier.relative_to(prefixe)} names {nom}")
FIN
)
[[ -z $noms_arbres ]] || echec "installed files name the source or build tree:"$'\n'"$noms_arbres"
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

# Starts the installed program with windows, whose version check at start-up asks a site that answers
# nothing (the request fails at once); once its output (the loader's names of the files it opens among it)
# matches the pattern, an order to quit ends it.
demarre_jusqua() {
  local sortie=$1 motif=$2
  en_plus=(DISPLAY=:0 QT_QPA_PLATFORM=offscreen LD_DEBUG=files VELDARIX_SITE_ROOT=http://127.0.0.1:9/)
  lance_installe >"$sortie" 2>&1 &
  local programme=$!
  for _ in $(seq 300); do
    grep -qE "$motif" "$sortie" && break
    kill -0 $programme 2>/dev/null || break
    sleep 0.1
  done
  en_plus=()
  lance_installe -q >/dev/null 2>&1 || true
  wait $programme || echec "the installed program's start-up failed: $(tail -n 5 "$sortie")"
}
# The loader names every file it tries; it runs the initialisers of those it loads.
charge_reseau='calling init: [^ ]*libveldarix-reseau\.so'

# Its version check loads the network module installed beside it.
reseau=$(realpath "$prefixe/lib/veldarix/libveldarix-reseau.so")
demarre_jusqua "$tmp/demarrage" "$charge_reseau"
grep -qF "calling init: $reseau" "$tmp/demarrage" || echec "the installed program's version check did not load $reseau"

# Without it, the program says so on its standard error and loads no other one (the build tree's is still
# in place).
rm "$reseau"
manque="le module réseau n'a pas pu être chargé"
demarre_jusqua "$tmp/sans_reseau" "$manque|$charge_reseau"
autre=$(grep -oE "$charge_reseau" "$tmp/sans_reseau" || true)
[[ -z $autre ]] || echec "the installed program without its network module loaded another: $autre"
# The report names the file it looked for, and no other.
nomme_seul() {
  local ligne=$1 fichier=$2
  [[ -n $ligne && $(grep -oE '/[^ :()«»]+' <<<"$ligne" | sort -u) == "$fichier" ]]
}
nomme_seul "$(grep -F "$manque" "$tmp/sans_reseau" | head -n 1)" "$reseau" ||
  echec "the installed program did not report its missing network module $reseau: $(grep -v 'file=' "$tmp/sans_reseau" | tail -n 5)"

# Without its windows' module, a launch with windows says so, naming that file, and ends with status 1.
rm "$module"
statut=0
sortie=$(en_plus=(DISPLAY=:0 QT_QPA_PLATFORM=offscreen) && lance_installe -@ 2>&1) || statut=$?
[[ $statut == 1 ]] && nomme_seul "$(grep -F "les fenêtres n'ont pas pu être chargées" <<<"$sortie")" "$module" ||
  echec "the installed program without its windows' module ended with $statut: $sortie"

# Where the kernel cannot name the executable (no /proc), the program loads nothing from the current folder,
# even one laid out as an installation: it says that it cannot find its module.
if unshare --mount --propagation private true 2>/dev/null; then
  mkdir -p "$tmp/piege/bin" "$tmp/piege/lib"
  cp -r "$prefixe/lib/veldarix" "$tmp/piege/lib/"
  statut=0
  sortie=$(cd "$tmp/piege/bin" && env -i HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_RUNTIME_DIR="$tmp" \
    VELDARIX_SHARED_DIR="$tmp/partage" PATH=/usr/bin:/bin LD_DEBUG=files \
    unshare --mount --propagation private bash -c 'mount -t tmpfs sans_proc /proc && exec "$0" -q' \
    "$prefixe/bin/veldarix" 2>&1) || statut=$?
  ! grep -q 'calling init: [^ ]*libveldarix-' <<<"$sortie" ||
    echec "without /proc, the program loaded $(grep -o 'calling init: [^ ]*libveldarix-[^ ]*' <<<"$sortie" | head -n 1)"
  [[ $statut == 1 ]] && grep -qF "le programme n'a pas pu être chargé" <<<"$sortie" ||
    echec "without /proc, the program ended with $statut: $(grep -v 'file=\|calling init\|^ *[0-9]*:\s*$' <<<"$sortie" | tail -n 3)"
fi
echo "Installation checked in $prefixe"
