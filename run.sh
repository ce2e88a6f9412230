#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs veldarix with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh" >&2
"$root/scripts/build.sh" >&2
exec "$root/build/app/veldarix" "$@"
