#!/usr/bin/env bash
# Installs the Debian packages of deps.txt that are missing; does nothing when all are there. One question
# to dpkg covers the whole list, so that a run with nothing to install costs next to nothing.
# Usage: install-deps.sh [--programme]
#   --programme: only the first part of the list, what building and running the program needs (./run.sh);
#   without it, the whole list, the tests' packages too (./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1-}" in
  --programme) liste=$(sed '/^# == tests ==$/,$d' deps.txt) ;;
  '') liste=$(<deps.txt) ;;
  *) echo "usage: $0 [--programme]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(grep -v -e '^\s*#' -e '^\s*$' <<<"$liste")
# dpkg-query names the packages it knows with their state, and complains of the others: those are missing.
declare -A installed=()
while IFS=$'\t' read -r etat package; do
  if [[ $etat == *' installed' ]]; then installed[$package]=1; fi
done < <(dpkg-query -W -f='${Status}\t${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
  if [[ -z ${installed[$package]-} ]]; then missing+=("$package"); fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
