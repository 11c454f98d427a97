#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, unpacks it into a scratch
# root and checks it: its name and fields, what lands under /usr, stripped
# programs, the version of the top CMakeLists.txt in its name, its control
# file, its changelog, its programs and its metainfo, and lintian's verdict
# (no error).
#   verifie_paquet.sh BUILD VERSION VERSION14 DESKTOP-FILE-VALIDATE APPSTREAMCLI [LINTIAN]
set -euo pipefail
build=$1 version=$2 version14=$3 desktop_validate=$4 appstreamcli=$5 lintian=${6:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/sortie" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; exit 1; }
paquet=$scratch/sortie/quintarel_${version}_amd64.deb
[ -f "$paquet" ] || { echo "no package named $(basename "$paquet"):"; ls "$scratch/sortie"; exit 1; }

status=0
champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Section)" = games ] || { echo "section: $(champ Section)"; status=1; }
[ "$(champ Version)" = "$version" ] || { echo "version: $(champ Version)"; status=1; }
[ -n "$(champ Maintainer)" ] || { echo "no maintainer"; status=1; }
# The dependencies come from the binaries, so the toolkit's libraries are there.
for bibliotheque in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  champ Depends | grep -q "\b$bibliotheque\b" || { echo "not in Depends: $bibliotheque"; status=1; }
done

# Opened at run time, so not among the binaries' dependencies.
champ Recommends | grep -q '\blibcanberra0\b' || { echo "not in Recommends: libcanberra0"; status=1; }
champ Recommends | grep -q '\bqt6-translations-l10n\b' ||
  { echo "not in Recommends: qt6-translations-l10n"; status=1; }

racine=$scratch/racine
dpkg-deb -x "$paquet" "$racine"
"$(dirname "$0")/verifie_arbre.sh" "$racine/usr" games "$desktop_validate" "$appstreamcli" \
  "$version" "$version14" || status=1
entree=$(zcat "$racine/usr/share/doc/quintarel/changelog.gz" | sed -n 1p)
[[ $entree == "quintarel ($version) "* ]] || { echo "changelog: $entree"; status=1; }
for programme in quintarel22 quintarel14 pbrain-quintarel; do
  if readelf -S "$racine/usr/games/$programme" | grep -q '\.symtab'; then
    echo "not stripped: usr/games/$programme"; status=1
  fi
done
for doc in doc/quintarel/copyright doc/quintarel/changelog.gz man/man6/quintarel22.6.gz \
           man/man6/quintarel14.6.gz man/man6/pbrain-quintarel.6.gz \
           man/fr/man6/quintarel22.6.gz man/fr/man6/quintarel14.6.gz; do
  [ -f "$racine/usr/share/$doc" ] || { echo "missing: usr/share/$doc"; status=1; }
done

if [ -n "$lintian" ]; then
  # Warnings are printed for the record; only an error fails.
  "$lintian" --fail-on error --tag-display-limit 0 "$paquet" >"$scratch/lintian.log" 2>&1 || status=1
  grep -v '^running with root' "$scratch/lintian.log" || true
fi
exit $status
