#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there.
set -euo pipefail
build=$1 desktop_validate=$2 appstreamcli=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for programme in quintarel22 quintarel14; do
  id=org.example.quintarel.$programme
  for fichier in bin/$programme share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
    [ -e "$prefix/$fichier" ] || { echo "missing: $fichier"; status=1; }
  done
  [ -x "$prefix/bin/$programme" ] || { echo "not executable: bin/$programme"; status=1; }
  "$desktop_validate" "$prefix/share/applications/$id.desktop" || status=1
  "$appstreamcli" validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || status=1
done
for taille in 32 64 128 256; do
  icone=share/icons/hicolor/${taille}x${taille}/apps/org.example.quintarel.png
  [ -e "$prefix/$icone" ] || { echo "missing: $icone"; status=1; }
done
exit $status
