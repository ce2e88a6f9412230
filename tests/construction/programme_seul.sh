#!/usr/bin/env bash
# The program alone, as CMake's convention has it: a tree configured with BUILD_TESTING=OFF looks for no
# tool of the tests or benchmarks (GoogleTest, Google Benchmark, zxing-cpp, zint, clang, Qt Test...),
# defines no test, and, like any tree configured without VELDARIX_WERROR, compiles without -Werror.
# Configures only: nothing is built.
# Usage: programme_seul.sh SOURCE_TREE
set -euo pipefail
source=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

cmake -S "$source" -B "$tmp/arbre" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  --trace-expand --trace-format=json-v1 --trace-redirect="$tmp/trace.json" >"$tmp/cmake.log" 2>&1 ||
  { tail -n 20 "$tmp/cmake.log" >&2; echec "configuring the program alone"; }

# Every search of a package the configuration made, by whichever CMake file (Qt's own files look for each
# component as Qt6<Component>), and every search of a program or a file by the project's own CMake files
# (CMake's compiler detection lists clang among the compilers it might take).
cherches=$(/usr/bin/python3 - "$tmp/trace.json" "$source/" <<'FIN'
import json, sys
paquets = {"find_package", "pkg_check_modules", "pkg_search_module"}
fichiers = {"find_program", "find_library", "find_path", "find_file"}
for ligne in open(sys.argv[1], encoding="utf-8"):
    appel = json.loads(ligne)
    commande = appel.get("cmd", "").lower()
    if commande in paquets or (commande in fichiers and appel.get("file", "").startswith(sys.argv[2])):
        print(commande, " ".join(appel.get("args", [])))
FIN
)
[[ -n $cherches ]] || echec "the trace shows no search at all"
outils='GTest|GMock|gtest|gmock|benchmark|ZXing|zxing|zint|clang|Qt6Test|Qt6PrintSupport'
trouves=$(grep -E "^(find_package|pkg_check_modules|pkg_search_module) [^ ]*($outils)|^find_[a-z]+ .*\\b($outils)\\b|COMPONENTS.* (Test|PrintSupport)( |$)" \
  <<<"$cherches" || true)
[[ -z $trouves ]] || echec "the program alone looked for tools of the tests:"$'\n'"$trouves"

[[ ! -e $tmp/arbre/CTestTestfile.cmake ]] || echec "the program alone defines tests"
grep -q '"command"' "$tmp/arbre/compile_commands.json" || echec "no compile command"
# Debian's hardening flags make format-security warnings errors (-Werror=format-security), as in every
# Debian package: only the flag that makes every warning an error is the option's.
if grep -qE -- '-Werror([^=]|$)' "$tmp/arbre/compile_commands.json"; then
  echec "a build configured without VELDARIX_WERROR compiles with -Werror"
fi
echo "The program alone configures without the tests' tools: $(wc -l <<<"$cherches") searches"
