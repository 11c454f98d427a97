#!/bin/bash
# Every text the sources give Qt's translation system has its translation in
# each .ts: lupdate, run on a copy, brings the copy up to date with the
# sources; a text added since is then "unfinished", one removed "vanished" or
# "obsolete". The .ts in the repository is left alone.
# verifie_traductions.sh LUPDATE TS_FILE SOURCE_FOLDER...
set -euo pipefail
lupdate=$1 ts=$2
shift 2
copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
cp "$ts" "$copie/"
copie_ts=$copie/$(basename "$ts")
"$lupdate" -locations none -extensions cpp,h,ui "$@" -ts "$copie_ts" >"$copie/journal" 2>&1 || {
  cat "$copie/journal"
  exit 1
}
# A message whose translation is missing, unfinished or left from a text the
# sources no longer have, with its source text to say which.
fautes=$(python3 - "$copie_ts" <<'PY'
import re, sys
texte = open(sys.argv[1], encoding="utf-8").read()
for contexte in re.split(r"(?=<context>)", texte):
    nom = re.search(r"<name>(.*?)</name>", contexte)
    for message in re.findall(r"<message>.*?</message>", contexte, re.S):
        traduction = re.search(r"<translation([^>]*)>(.*?)</translation>|<translation([^>]*)/>", message, re.S)
        source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
        genre = traduction and (traduction.group(1) or traduction.group(3) or "")
        vide = traduction is None or not (traduction.group(2) or "").strip()
        if vide or re.search(r'type="(unfinished|obsolete|vanished)"', genre or ""):
            print(f"{nom.group(1) if nom else '?'}: {source!r} {genre.strip() if genre else 'no translation'}")
PY
)
if [[ -n $fautes ]]; then
  echo "$(basename "$ts"): texts without a finished translation (run the target traductions_a_jour, then translate):"
  echo "$fautes"
  exit 1
fi
echo "$(basename "$ts"): $(grep -c '<message' "$copie_ts") texts, all translated"
