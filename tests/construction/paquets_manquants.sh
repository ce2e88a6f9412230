#!/usr/bin/env bash
# scripts/install-deps.sh against a stand-in for dpkg and apt: one question to dpkg for the whole list
# whatever is installed, apt only for what is missing (a package dpkg has never seen, or one removed with
# its settings left), and with --programme, only the program's packages, those of the tests left alone.
# Usage: paquets_manquants.sh SOURCE_TREE
set -euo pipefail
source=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

# The stand-ins write each call to the journal. dpkg-query answers in the format asked: unknown to it the
# packages of INCONNUS, removed those of RETIRES, installed the others.
mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'FIN'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$JOURNAL"
format= statut=0
for argument in "$@"; do
  case $argument in
    -f=* | --showformat=*) format=${argument#*=} ;;
    -*) ;;
    *)
      if [[ " $INCONNUS " == *" $argument "* ]]; then
        echo "dpkg-query: no packages found matching $argument" >&2
        statut=1
        continue
      fi
      etat='install ok installed'
      if [[ " $RETIRES " == *" $argument "* ]]; then etat='deinstall ok config-files'; fi
      ligne=${format//'${Status}'/$etat}
      printf '%b' "${ligne//'${Package}'/$argument}" ;;
  esac
done
exit $statut
FIN
printf '#!/usr/bin/env bash\necho "apt-get $*" >>"$JOURNAL"\n' >"$tmp/bin/apt-get"
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/"*
export PATH="$tmp/bin:$PATH" JOURNAL="$tmp/journal"

# mode | unknown to dpkg | removed | what apt installs (nothing: no call to apt)
cas=(
  "|||"
  "--programme|||"
  "|g++ zint|lintian|g++ zint lintian"
  "--programme|g++ zint|lintian|g++"
  "--programme|zint||"
)
for ligne in "${cas[@]}"; do
  IFS='|' read -r mode INCONNUS RETIRES attendu <<<"$ligne"
  export INCONNUS RETIRES
  : >"$JOURNAL"
  "$source/scripts/install-deps.sh" ${mode:+"$mode"} >/dev/null || echec "[$ligne] install-deps.sh failed"
  questions=$(grep -c '^dpkg-query ' "$JOURNAL" || true)
  [[ $questions == 1 ]] || echec "[$ligne] $questions questions to dpkg instead of one"
  installe=$(sed -n 's/^apt-get install .*--no-install-recommends //p' "$JOURNAL")
  [[ $installe == "$attendu" ]] || echec "[$ligne] apt installed \"$installe\" instead of \"$attendu\""
  if [[ -z $attendu ]] && grep -q '^apt-get' "$JOURNAL"; then echec "[$ligne] apt ran: $(cat "$JOURNAL")"; fi
  demandes=$(sed -n 's/^dpkg-query //p' "$JOURNAL")
  if [[ $mode == --programme ]]; then
    [[ " $demandes " == *" cmake "* && " $demandes " != *" lintian "* ]] ||
      echec "[$ligne] the program's packages asked: $demandes"
  else
    [[ " $demandes " == *" cmake "* && " $demandes " == *" lintian "* ]] || echec "[$ligne] the whole list asked: $demandes"
  fi
done
echo "install-deps.sh asks dpkg once and installs only what is missing (${#cas[@]} cases)"
