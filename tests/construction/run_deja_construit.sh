#!/usr/bin/env bash
# ./run.sh once the program is built, in a copy of the scripts with stand-ins for dpkg, apt, CMake and the
# program: a run with nothing changed since the last build asks neither dpkg nor CMake and runs the
# program with its arguments, saying nothing of its own; a change to a file of the source tree, to the
# build tree's configuration, or a build that failed, brings the check and the build back.
# Usage: run_deja_construit.sh SOURCE_TREE
set -euo pipefail
source=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

racine=$tmp/racine
mkdir -p "$racine/scripts" "$racine/app" "$racine/build/app" "$tmp/bin"
cp "$source/run.sh" "$source/deps.txt" "$racine/"
cp "$source/scripts/install-deps.sh" "$source/scripts/build.sh" "$racine/scripts/"
echo 'int main() {}' >"$racine/app/main.cpp"
printf '#!/usr/bin/env bash\necho "veldarix $*"\n' >"$racine/build/app/veldarix"
# The stand-ins write each call to the journal; CMake writes the build tree's configuration when it
# configures, and fails to build while ECHEC_CONSTRUCTION is set.
cat >"$tmp/bin/dpkg-query" <<'FIN'
#!/usr/bin/env bash
echo "dpkg-query" >>"$JOURNAL"
for argument in "$@"; do
  if [[ $argument != -* ]]; then printf 'install ok installed\t%s\n' "$argument"; fi
done
FIN
cat >"$tmp/bin/cmake" <<'FIN'
#!/usr/bin/env bash
echo "cmake $*" >>"$JOURNAL"
if [[ $1 == -S ]]; then : >build/build.ninja; else [[ -z ${ECHEC_CONSTRUCTION-} ]]; fi
FIN
printf '#!/usr/bin/env bash\necho "apt-get $*" >>"$JOURNAL"\n' >"$tmp/bin/apt-get"
chmod +x "$tmp/bin/"* "$racine/build/app/veldarix"
export PATH="$tmp/bin:$PATH" JOURNAL="$tmp/journal"

# change before the run | whether it checks and builds (the first run configures the build tree too)
cas=(
  ":|oui"
  ":|non"
  "touch $racine/app/main.cpp|oui"
  ":|non"
  "touch $racine/build/build.ninja|oui"
  "echo nouveau >$racine/app/nouveau.cpp|oui"
  "export ECHEC_CONSTRUCTION=1; touch $racine/app/main.cpp|echec"
  "unset ECHEC_CONSTRUCTION|oui"
  ":|non"
)
for ligne in "${cas[@]}"; do
  IFS='|' read -r changement attendu <<<"$ligne"
  eval "$changement"
  : >"$JOURNAL"
  statut=0
  "$racine/run.sh" -s U8 10 P0100 400638133393 >"$tmp/sortie" 2>"$tmp/erreurs" || statut=$?
  construit=non
  if grep -q '^dpkg-query' "$JOURNAL" && grep -q '^cmake --build build --target veldarix' "$JOURNAL"; then
    construit=oui
  elif [[ -s $JOURNAL ]]; then
    construit="partly: $(tr '\n' ';' <"$JOURNAL")"
  fi
  if [[ $attendu == echec ]]; then
    [[ $statut != 0 && $construit == oui ]] || echec "[$changement] a failed build: status $statut, built: $construit"
    continue
  fi
  [[ $construit == "$attendu" ]] || echec "[$changement] checked and built: $construit instead of $attendu"
  [[ $statut == 0 && $(<"$tmp/sortie") == 'veldarix -s U8 10 P0100 400638133393' ]] ||
    echec "[$changement] the program's run: status $statut, output $(<"$tmp/sortie")"
  if [[ $attendu == non && -s $tmp/erreurs ]]; then echec "[$changement] run.sh said: $(<"$tmp/erreurs")"; fi
done
echo "run.sh skips the check and the build once built, and only then (${#cas[@]} cases)"
