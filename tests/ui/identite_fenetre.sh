#!/bin/bash
# The running window's X11 class is its desktop entry's name, as docks pair
# a window with its launcher by it. Runs the program on its own Xvfb.
# identite_fenetre.sh PROGRAM
set -uo pipefail
if [[ -z ${IDENTITE_SOUS_XVFB:-} ]]; then
  IDENTITE_SOUS_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi
source "$(dirname "$0")/attente.sh"
programme=$1
id=org.example.quintarel.$(basename "$programme")
dossier=$(mktemp -d)
trap 'arrete_tout; rm -rf "$dossier"' EXIT
# A copy in a folder of its own, so that its settings file lands there.
cp "$programme" "$dossier/"
lance env -u RESOURCE_NAME QT_QPA_PLATFORM=xcb "$dossier/$(basename "$programme")"
pid=$!
# Its window, or its end.
fenetre_ou_fin() {
  fenetre=$(xdotool search --pid "$pid" --name '^Quintarel$' 2>/dev/null | head -1)
  [[ -n $fenetre ]] || ! en_vie "$pid"
}
fenetre=
attend_que 30 fenetre_ou_fin || { echo "FAIL: no window"; exit 1; }
[[ -n $fenetre ]] || { echo "FAIL: the program ended"; exit 1; }
classe=$(xprop -id "$fenetre" WM_CLASS)
echo "$classe"
[[ $classe == "WM_CLASS(STRING) = \"$id\", \"Quintarel\"" ]] || { echo "FAIL: not $id"; exit 1; }
