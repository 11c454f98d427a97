#!/usr/bin/env bash
# Checks an installed tree: both programs, their desktop entries and
# metainfo, the icons, and the engine for Gomocup managers, which must
# answer a short game; the programs and the metainfo carry the version of
# the top CMakeLists.txt. Prints what is wrong and fails on it.
#   verifie_arbre.sh PREFIX BINDIR DESKTOP-FILE-VALIDATE APPSTREAMCLI VERSION VERSION14
set -uo pipefail
prefix=$1 bindir=$2 desktop_validate=$3 appstreamcli=$4 version=$5 version14=$6

status=0
for programme in quintarel22 quintarel14; do
  id=org.example.quintarel.$programme
  for fichier in "$bindir/$programme" share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
    [ -e "$prefix/$fichier" ] || { echo "missing: $fichier"; status=1; }
  done
  [ -x "$prefix/$bindir/$programme" ] || { echo "not executable: $bindir/$programme"; status=1; }
  "$desktop_validate" "$prefix/share/applications/$id.desktop" || status=1
  "$appstreamcli" validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || status=1
  # The entry takes a record and names the record types it opens.
  grep -qx "Exec=$programme -- %f" "$prefix/share/applications/$id.desktop" ||
    { echo "$id.desktop: no Exec taking a file"; status=1; }
  grep -qx 'MimeType=application/x-go-sgf;application/x-quintarel-psq;' \
    "$prefix/share/applications/$id.desktop" || { echo "$id.desktop: no record types"; status=1; }
  attendue=$version
  [ "$programme" = quintarel14 ] && attendue=$version14
  grep -q "<release version=\"$attendue\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "$id.metainfo.xml: no release $attendue"; status=1; }
done
"$(dirname "$0")/verifie_version.sh" "$prefix/$bindir" "$version" "$version14" || status=1
mime=share/mime/packages/org.example.quintarel.xml
if [ -e "$prefix/$mime" ]; then
  grep -q 'type="application/x-quintarel-psq"' "$prefix/$mime" || { echo "$mime: no PSQ type"; status=1; }
else
  echo "missing: $mime"; status=1
fi
moteur=$prefix/$bindir/pbrain-quintarel
if [ -x "$moteur" ]; then
  reponse=$(printf 'START 20\r\nBEGIN\r\nEND\r\n' | "$moteur" --force 1)
  [[ "$reponse" =~ ^OK$'\n'[0-9]+,[0-9]+$ ]] || { echo "pbrain-quintarel answered: $reponse"; status=1; }
else
  echo "missing or not executable: $bindir/pbrain-quintarel"; status=1
fi
for taille in 32 64 128 256; do
  icone=share/icons/hicolor/${taille}x${taille}/apps/org.example.quintarel.png
  [ -e "$prefix/$icone" ] || { echo "missing: $icone"; status=1; }
done
exit $status
