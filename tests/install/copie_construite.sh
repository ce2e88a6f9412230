#!/usr/bin/env bash
# Stands in for the linker in the tree that apres_run.sh builds: copies the executable or module of the
# tests' own tree at the same place, where the same command linked it. The build runs some of them (the
# font library's packer, the pictures' generator), the install and the package take them all.
# Usage: copie_construite.sh FULL_TREE COMMAND ARGUMENTS...
set -euo pipefail
arbre_complet=$1
shift
sortie=
while (($#)); do
  if [[ $1 == -o ]]; then
    sortie=$2
    shift
  fi
  shift
done
cp "$arbre_complet/${sortie#"$PWD"/}" "$sortie"
