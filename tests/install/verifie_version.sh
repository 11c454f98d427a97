#!/usr/bin/env bash
# The programs in a folder carry the version of the top CMakeLists.txt: the
# games' --version, the file version each game stamps in the records it
# saves, and the engine's --version and ABOUT. Prints what differs and fails
# on it.
#   verifie_version.sh FOLDER VERSION VERSION14
set -uo pipefail
dossier=$1 version=$2 version14=$3

status=0
differe() { # WHAT READ EXPECTED
  echo "$1: '$2', expected '$3'"; status=1
}
# No display and a plain locale: --version needs neither.
lance() { env -i HOME="$HOME" PATH="$PATH" LANG=C.UTF-8 "$@" 2>&1 | tr -d '\r'; }

for programme in quintarel22 quintarel14; do
  attendu="$programme (Quintarel) $version"
  lu=$(lance "$dossier/$programme" --version)
  [[ $lu == "$attendu" ]] || differe "$programme --version" "$lu" "$attendu"
done
# A record's AP[program:version] is written from these.
grep -aqF "$version.0" "$dossier/quintarel22" || { echo "quintarel22: no record stamp $version.0"; status=1; }
grep -aqF "$version14.0" "$dossier/quintarel14" || { echo "quintarel14: no record stamp $version14.0"; status=1; }

moteur=$dossier/pbrain-quintarel
lu=$(lance "$moteur" --version)
[[ $lu == "pbrain-quintarel $version" ]] || differe "pbrain-quintarel --version" "$lu" "pbrain-quintarel $version"
lu=$(printf 'ABOUT\r\nEND\r\n' | lance "$moteur")
attendu="name=\"Quintarel\", version=\"$version\", author=\"L'équipe Quintarel\", country=\"France\""
[[ $lu == "$attendu" ]] || differe "pbrain-quintarel ABOUT" "$lu" "$attendu"
exit $status
