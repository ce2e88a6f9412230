#!/usr/bin/env bash
# Checks, as Debian would, the Debian package that the README's package command makes after ./run.sh's
# build (apres_run.sh makes it and leaves it in PACKAGE_FOLDER): its contents (everything under /usr,
# owned by root), its fields (the program's own version) and dependencies, no maintainer script (nothing
# needs ldconfig), lintian without warning nor any note on hardening or stripping; then, where
# the machine allows a private mount namespace, installs it with apt into a throw-away copy of this
# system (an overlay over /, the source and build trees hidden), runs it, and removes it, leaving none
# of its files.
# Usage: paquet_debian.sh BUILD_TREE SOURCE_TREE VERSION PACKAGE_FOLDER
set -euo pipefail
construction=$(realpath "$1")
source=$(realpath "$2")
version=$3
dossier_paquet=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

paquet=$dossier_paquet/veldarix_${version}_$(dpkg --print-architecture).deb
[[ -f $paquet ]] || echec "no $paquet: $(ls "$dossier_paquet" 2>&1)"

# Contents: the program, its resources and the desktop's files, all under /usr, owned by root.
dpkg-deb --contents "$paquet" >"$tmp/contenu"
id=org.veldarix.Veldarix
for chemin in usr/bin/veldarix usr/bin/veldarix-presse-papier usr/lib/veldarix/libveldarix-programme.so \
              usr/lib/veldarix/libveldarix-fenetres.so usr/lib/veldarix/libveldarix-reseau.so \
              usr/share/veldarix/library_A.bin \
              usr/share/applications/$id.desktop usr/share/mime/packages/$id.xml \
              usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/48x48/apps/$id.png \
              usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/doc/veldarix/copyright \
              usr/share/doc/veldarix/changelog.gz usr/share/man/man1/veldarix.1.gz; do
  grep -q " \./$chemin\$" "$tmp/contenu" || echec "the package lacks /$chemin"
done
hors_usr=$(awk '{print $6}' "$tmp/contenu" | grep -v -e '^\./$' -e '^\./usr/' || true)
[[ -z $hors_usr ]] || echec "files outside /usr: $hors_usr"
proprietaires=$(awk '{print $2}' "$tmp/contenu" | sort -u)
[[ $proprietaires == root/root ]] || echec "owners: $proprietaires"

# Fields: the shared libraries the executables link are dependencies, with Qt's display plugins and its
# French translations.
[[ $(dpkg-deb --field "$paquet" Package) == veldarix ]] || echec "package name"
[[ $(dpkg-deb --field "$paquet" Version) == "$version" ]] || echec "version"
# The changelog and the software centre's description give the same version.
dpkg-deb --fsys-tarfile "$paquet" | tar -x -C "$tmp" ./usr/share/doc/veldarix/changelog.gz ./usr/share/metainfo/$id.metainfo.xml
[[ $(gunzip -c "$tmp/usr/share/doc/veldarix/changelog.gz" | head -1) == "veldarix ($version) "* ]] || echec "changelog version"
grep -q "<release version=\"$version\"" "$tmp/usr/share/metainfo/$id.metainfo.xml" || echec "metainfo version"
dependances=$(dpkg-deb --field "$paquet" Depends)
noms=$(tr ',' '\n' <<<"$dependances" | sed -e 's/^ *//' -e 's/ *(.*//')
for dependance in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libsqlcipher0 \
                  libfontconfig1 qt6-qpa-plugins qt6-translations-l10n; do
  grep -qxF "$dependance" <<<"$noms" || echec "$dependance is not a dependency: $dependances"
done

scripts=$(dpkg-deb --ctrl-tarfile "$paquet" | tar -t | grep -E 'preinst|postinst|prerm|postrm' || true)
[[ -z $scripts ]] || echec "maintainer scripts: $scripts"
lintian --fail-on warning --display-info --pedantic "$paquet" >"$tmp/lintian" || { cat "$tmp/lintian" >&2; echec "lintian"; }
# Built with Debian's hardening and stripped as Debian strips: lintian tells of neither, even at the info
# level.
non_durci=$(grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section) ' "$tmp/lintian" || true)
[[ -z $non_durci ]] || echec "not built or stripped as Debian's own packages are:"$'\n'"$non_durci"

if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "No private mount namespace here: the package was not installed into a throw-away root."
  exit 0
fi
# The reference run writes its settings in a home of its own, as the run in the throw-away root does.
attendu=$(cd "$tmp" && env -i PATH="$PATH" HOME="$tmp/maison" VELDARIX_SHARED_DIR="$tmp/partage" \
  "$construction/app/veldarix" -s U8 10 P0100 400638133393)
export tmp source construction paquet attendu
unshare --mount --propagation private bash -euo pipefail -c '
  echec() { echo "FAILED: $*" >&2; exit 1; }
  mkdir "$tmp/racine"
  mount -t tmpfs racine_jetable "$tmp/racine"
  mkdir "$tmp/racine/haut" "$tmp/racine/travail" "$tmp/racine/vue"
  vue=$tmp/racine/vue
  mount -t overlay racine_jetable -o lowerdir=/,upperdir="$tmp/racine/haut",workdir="$tmp/racine/travail" "$vue"
  mount -t proc proc "$vue/proc"
  mount --rbind /dev "$vue/dev"
  for arbre in "$source" "$construction"; do
    [[ -d $vue$arbre ]] && mount -t tmpfs arbre_cache "$vue$arbre"
  done
  cp "$paquet" "$vue/tmp/veldarix.deb"
  dans() { chroot "$vue" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
  dans apt-get install -y -q /tmp/veldarix.deb >"$tmp/apt.log" 2>&1 ||
    { cat "$tmp/apt.log" >&2; echec "apt-get install"; }
  dans dpkg -L veldarix >"$tmp/fichiers"
  obtenu=$(dans sh -c "cd /tmp && VELDARIX_SHARED_DIR=/tmp/partage veldarix -s U8 10 P0100 400638133393")
  [[ $obtenu == "$attendu" ]] || echec "the installed package wrote \"$obtenu\" instead of \"$attendu\""
  [[ -f $vue/usr/share/mime/application/x-veldarix-state.xml ]] || echec "the MIME database does not know the state files"
  dans apt-get purge -y -q veldarix >>"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; echec "apt-get purge"; }
  restes=$(while read -r f; do [[ -f $vue$f || -L $vue$f ]] && echo "$f"; done <"$tmp/fichiers"; true)
  [[ -z $restes ]] || echec "left behind after removal: $restes"
  [[ ! -e $vue/usr/share/veldarix ]] || echec "left behind after removal: /usr/share/veldarix"
  [[ ! -f $vue/usr/share/mime/application/x-veldarix-state.xml ]] || echec "the MIME type outlives the package"
'
echo "Package $paquet checked, installed into a throw-away root, run and removed"
