#!/bin/sh
# Stands in for the compiler and the archiver in the tree that apres_run.sh builds: writes its output (-o)
# empty, with the dependency file that the build reads after a compile (-MF) naming no input. Nothing
# reads these outputs but the link, which is a copy. Shell built-ins only: it runs once per object.
# Usage: sortie_vide.sh COMMAND ARGUMENTS...
sortie='' dependances=''
while [ $# -gt 0 ]; do
  case $1 in
    -o) sortie=$2; shift ;;
    -MF) dependances=$2; shift ;;
  esac
  shift
done
if [ -z "$sortie" ]; then
  echo "sortie_vide.sh: no output (-o) to write" >&2
  exit 1
fi
: >"$sortie"
if [ -n "$dependances" ]; then printf '%s:\n' "$sortie" >"$dependances"; fi
