#!/usr/bin/env bash
# The README's install and package commands right after ./run.sh: a tree configured and built as
# ./run.sh does it (the program alone, the target veldarix only) installs into a prefix and makes its
# Debian package, which is left in PACKAGE_FOLDER for the package's own checks (paquet_debian.sh). Every
# step of that build runs as it would, but compiling, archiving and linking, which would take many
# minutes, and moc, which only feeds the compiler: stand-ins (remplacants.cmake) copy each executable and
# module of the tests' own tree, where the same command linked it, and write empty the objects and static
# libraries that only the link reads. What the install and the package take from the tree is therefore
# exactly what the build of the target veldarix writes.
# Usage: apres_run.sh BUILD_TREE SOURCE_TREE PACKAGE_FOLDER
set -euo pipefail
construction=$(realpath "$1")
source=$(realpath "$2")
dossier_paquet=$3
# A run that fails leaves no package of an earlier one to check.
rm -f "$dossier_paquet"/veldarix_*.deb
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

arbre=$tmp/build
remplacants=(-DCMAKE_PROJECT_INCLUDE="$(dirname "$(realpath "$0")")/remplacants.cmake" -DARBRE_COMPLET="$construction")
cmake -S "$source" -B "$arbre" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${remplacants[@]}" \
  >"$tmp/configuration.log" 2>&1 || { tail -n 20 "$tmp/configuration.log" >&2; echec "configuring"; }
cmake --build "$arbre" --target veldarix >"$tmp/construction.log" 2>&1 ||
  { tail -n 20 "$tmp/construction.log" >&2; echec "building the target veldarix"; }

prefixe=$tmp/prefixe
cmake --install "$arbre" --prefix "$prefixe" >"$tmp/installation.log" 2>&1 ||
  { grep -A 2 'CMake Error' "$tmp/installation.log" >&2; echec "cmake --install after ./run.sh's build"; }
for fichier in bin/veldarix share/doc/veldarix/changelog.gz share/man/man1/veldarix.1.gz \
               share/man/man1/veldarix-presse-papier.1.gz; do
  [[ -s $prefixe/$fichier ]] || echec "$fichier is not installed"
done
(cd "$arbre" && cpack -G DEB) >"$tmp/cpack.log" 2>&1 ||
  { grep -A 2 'Error' "$tmp/cpack.log" >&2; echec "cpack -G DEB after ./run.sh's build"; }
paquets=("$arbre"/veldarix_*.deb)
[[ -f ${paquets[0]} ]] || echec "cpack made no package: $(ls "$arbre")"
mkdir -p "$dossier_paquet"
mv "${paquets[0]}" "$dossier_paquet/"
echo "After ./run.sh's build: installed into a prefix and packaged as $dossier_paquet/${paquets[0]##*/}"
