#!/usr/bin/env bash
# Installs what is missing (the program's packages and the tests'), builds the project's test build in
# Release (the tests and benchmarks, every warning an error) and runs every test through CTest.
# The tests that keep a processor busy run as many at a time as the machine has processors; those that
# mostly wait for windows and processes run beside them, up to three jobs a processor in all
# (tests/CMakeLists.txt).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --tests
cd "$root/build"
processeurs=$(nproc)
printf '{"version": {"major": 1, "minor": 0}, "local": [{"processeur": [{"id": "0", "slots": %d}]}]}\n' \
    "$processeurs" >ressources_essais.json
etat=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$((3 * processeurs))" \
    --resource-spec-file ressources_essais.json "$@" || etat=$?
if ((etat != 0)); then
  "$root/scripts/failure-reasons.sh" Testing/Temporary/LastTest.log
fi
exit "$etat"
