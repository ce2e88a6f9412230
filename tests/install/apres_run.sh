#!/usr/bin/env bash
# The README's install and package commands right after ./run.sh: a tree configured and built as
# ./run.sh does it (the program alone, the target veldarix only) installs into a prefix and makes its
# Debian package. Every step of that build runs as it would, but compiling and linking, which would take
# many minutes: a stand-in copies the same file of the tests' own tree, where the same command built it.
# What the tree holds afterwards is therefore exactly what the build of the target veldarix writes.
# Usage: apres_run.sh BUILD_TREE SOURCE_TREE
set -euo pipefail
construction=$(realpath "$1")
source=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

cat >"$tmp/copie_construite" <<'FIN'
#!/usr/bin/env bash
set -euo pipefail
sortie= dependances=
while (($#)); do
  case $1 in
    -o) sortie=$2; shift ;;
    -MF) dependances=$2; shift ;;
  esac
  shift
done
cp "$ARBRE_COMPLET/${sortie#"$PWD"/}" "$sortie"
if [[ -n $dependances ]]; then printf '%s:\n' "$sortie" >"$dependances"; fi
FIN
chmod +x "$tmp/copie_construite"
export ARBRE_COMPLET=$construction

arbre=$tmp/build
lanceurs=(-DCMAKE_CXX_COMPILER_LAUNCHER="$tmp/copie_construite" -DCMAKE_C_COMPILER_LAUNCHER="$tmp/copie_construite"
          -DCMAKE_CXX_LINKER_LAUNCHER="$tmp/copie_construite" -DCMAKE_C_LINKER_LAUNCHER="$tmp/copie_construite")
cmake -S "$source" -B "$arbre" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${lanceurs[@]}" \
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
echo "After ./run.sh's build: installed into a prefix and packaged as ${paquets[0]##*/}"
