#!/bin/bash
# The real program's command line, with no display: --help and --version
# print on standard output in the player's language and end with 0; an
# option not understood prints one line on standard error and ends with 2,
# opening no window.
# ligne_commande.sh PROGRAM
set -uo pipefail
programme=$1
nom=$(basename "$programme")
echecs=0
echoue() {
  echo "FAIL: $*"
  echecs=$((echecs + 1))
}
lance() { # ENV... -- ARGS...: runs with a clean environment and no display
  local env=()
  while [[ $1 != -- ]]; do env+=("$1"); shift; done
  shift
  env -i HOME="$HOME" PATH="$PATH" "${env[@]}" "$programme" "$@" >"$sortie" 2>"$erreurs"
}
sortie=$(mktemp) erreurs=$(mktemp)
trap 'rm -f "$sortie" "$erreurs"' EXIT

# language environment | first words of the usage | of the error
while IFS='|' read -r langue usage erreur; do
  read -ra env <<<"$langue"
  lance "${env[@]}" -- --help
  code=$?
  [[ $code == 0 ]] || echoue "$langue --help: exit $code"
  [[ $(head -1 "$sortie") == "$usage $nom "* ]] || echoue "$langue --help: $(head -1 "$sortie")"
  grep -q -- '--version' "$sortie" || echoue "$langue --help: no --version in it"
  [[ -s $erreurs ]] && echoue "$langue --help: on stderr: $(cat "$erreurs")"

  lance "${env[@]}" -- --version
  code=$?
  [[ $code == 0 ]] || echoue "$langue --version: exit $code"
  [[ $(cat "$sortie") == "$nom (Quintarel) "[0-9]* ]] || echoue "$langue --version: $(cat "$sortie")"

  lance "${env[@]}" -- --no-such-option partie.sgf
  code=$?
  [[ $code == 2 ]] || echoue "$langue unknown option: exit $code"
  [[ $(wc -l <"$erreurs") == 1 ]] || echoue "$langue unknown option: $(cat "$erreurs")"
  [[ $(cat "$erreurs") == "$nom$erreur"*--no-such-option* ]] ||
    echoue "$langue unknown option: $(cat "$erreurs")"
  [[ -s $sortie ]] && echoue "$langue unknown option: on stdout: $(cat "$sortie")"
done <<'CAS'
|Utilisation :| : option inconnue
LANG=C|Utilisation :| : option inconnue
LANG=fr_FR.UTF-8|Utilisation :| : option inconnue
LANG=en_US.UTF-8|Usage:|: unknown option
LANG=de_DE.UTF-8|Usage:|: unknown option
LANG=fr_FR.UTF-8 LC_ALL=en_GB.UTF-8|Usage:|: unknown option
LANG=en_US.UTF-8 LC_ALL=C|Utilisation :| : option inconnue
LANG=fr_FR.UTF-8 LANGUAGE=de_DE|Usage:|: unknown option
CAS

if ((echecs > 0)); then
  echo "$echecs failure(s)"
  exit 1
fi
echo "command line: every case passed"
