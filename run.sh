#!/usr/bin/env bash
# Installs what is missing of what the program needs, builds the program in Release (not the tests and
# benchmarks, nor their tools) and runs veldarix with the given arguments. The build speaks, on stderr,
# only when it has work to do, so that a script reading veldarix's stderr reads the program's own messages.
set -euo pipefail
# The source tree, without a process of its own to find it.
case $0 in
  */*) root=${0%/*} ;;
  *) root=. ;;
esac
# A client program may run this once per request: once the program is built, a run with nothing changed
# since the last build that succeeded (no file of the source tree changed since it started, no Debian
# package installed or removed and the build tree not configured again since it ended) asks neither dpkg
# nor the build tool, whose checks alone cost many times what the program does.
sources=$root/build/.programme-sources
construit=$root/build/.programme-construit
if [[ ! -f $sources || ! -f $construit || /var/lib/dpkg/status -nt $construit ||
  $root/build/build.ninja -nt $construit ]] ||
  [[ -n $(find "$root" \( -path "$root/build*" -o -path "$root/.git" -o -path "$root/.cache" \) -prune -o \
    -newer "$sources" -print -quit) ]]; then
  mkdir -p "$root/build"
  debut=$(mktemp "$root/build/.programme-sources.XXXXXX")
  trap 'rm -f "$debut"' EXIT
  "$root/scripts/install-deps.sh" --programme >&2
  "$root/scripts/build.sh" veldarix 2>&1 | awk '
    !parle && (/^ninja: Entering directory/ || /Re-checking globbed directories/ || /^ninja: no work to do/) { next }
    !parle { print "Building Veldarix (the first time takes a few minutes)..."; parle = 1 }
    { print; fflush() }' >&2
  mv "$debut" "$sources"
  trap - EXIT
  touch "$construit"
fi
exec "$root/build/app/veldarix" "$@"
