#!/usr/bin/env bash
# Installs what is missing of what the program needs, builds the program in Release (not the tests and
# benchmarks, nor their tools) and runs veldarix with the given arguments. The build speaks, on stderr,
# only when it has work to do, so that a script reading veldarix's stderr reads the program's own messages.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh" --programme >&2
"$root/scripts/build.sh" veldarix 2>&1 | awk '
  !parle && (/^ninja: Entering directory/ || /Re-checking globbed directories/ || /^ninja: no work to do/) { next }
  !parle { print "Building Veldarix (the first time takes a few minutes)..."; parle = 1 }
  { print; fflush() }' >&2
exec "$root/build/app/veldarix" "$@"
