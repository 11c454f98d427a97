#!/usr/bin/env bash
# Every box of the program under openbox, which offers a minimise box on any
# dialog and iconifies the main window with it: the tally's box, the save
# box, the open box and the save box's question before replacing a file each
# come back at once when minimised, the game with them, so that the game
# cannot be lost that way. And after each box, its question included, the
# main window has the keyboard again without a click.
# Usage: boites_openbox.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/attente.sh"
for outil in Xvfb xdotool xwininfo xprop openbox; do
  command -v "$outil" >/dev/null || { echo "missing $outil"; exit 1; }
done

travail=$(mktemp -d)
nettoie() {
  arrete_tout
  rm -rf "$travail"
}
trap nettoie EXIT
echoue() {
  echo "FAIL: $*"
  command -v import >/dev/null && import -window root "/tmp/boites_openbox_echec.png" 2>/dev/null || true
  exit 1
}

export HOME=$travail/maison XDG_CONFIG_HOME=$travail/maison/.config
mkdir -p "$HOME/Documents"
cp "$1" "$travail/"
programme="$travail/$(basename "$1")"

demarre_xvfb "$travail" || echoue "Xvfb did not start"
demarre_openbox "$travail" || echoue "openbox did not start"

lance "$programme" >"$travail/programme.out" 2>&1
pid_prog=$!
attend_que 60 fiche_principale || echoue "no window"

attend_fermee() { attend_que 15 fenetre_cachee "$1"; }
# Minimises box $1 (named $2): it and the game must both be back at once.
minimise_boite() {
  minimise "$1"
  fenetre_visible "$fiche" || echoue "minimising the box \"$2\" hid the game"
  fenetre_visible "$1" || echoue "the box \"$2\" stayed iconified"
}
# The context menu's last item, "Statistiques...", from the keyboard: the
# menu opens on "Conseil", the first item that can act on an empty board,
# and Up goes through the two greyed items round to the last. The keys go
# to the menu once it is on screen.
statistiques() {
  xdotool key Menu
  attend_que 15 menu_montre "$pid_prog" || echoue "no context menu"
  xdotool key --delay 150 Up Up Up Return
}

xdotool windowfocus --sync "$fiche" 2>/dev/null || true
a_le_clavier "$fiche" || echoue "at start the keyboard is on $(xdotool getwindowfocus)"

# The tally's box, and its question before a reset.
statistiques
boite=$(attend_fiche Statistiques)
[[ -n $boite ]] || echoue "no tally box"
minimise_boite "$boite" Statistiques
xdotool windowfocus --sync "$boite" 2>/dev/null || true
xdotool key alt+r
question=$(attend_fiche Confirmation)
[[ -n $question ]] || echoue "\"Remettre à zéro\" asked nothing"
minimise_boite "$question" Confirmation
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key n
attend_fermee "$question" || echoue "the reset's question stayed open"
a_le_clavier "$boite" || echoue "after the reset's question the keyboard is on $(xdotool getwindowfocus)"
xdotool key Escape
attend_fermee "$boite" || echoue "the tally box stayed open"
a_le_clavier "$fiche" || echoue "after the tally box the keyboard is on $(xdotool getwindowfocus)"
echo "tally box: comes back from the icon, the keyboard back after it"

# The save box: minimised; then a first save, then the same name again,
# whose question is minimised and answered "Oui".
enregistre() {
  xdotool key ctrl+s
  boite=$(attend_fiche "Enregistrer la partie")
  [[ -n $boite ]] || echoue "no save box"
}
enregistre
minimise_boite "$boite" "Enregistrer la partie"
xdotool windowfocus --sync "$boite" 2>/dev/null || true
xdotool key ctrl+a
xdotool type "$HOME/Documents/essai.sgf"
xdotool key Return
attend_fermee "$boite" || echoue "the save box stayed open"
attend_que 5 test -s "$HOME/Documents/essai.sgf" || echoue "nothing saved"
a_le_clavier "$fiche" || echoue "after the save box the keyboard is on $(xdotool getwindowfocus)"
enregistre
xdotool key ctrl+a
xdotool type "$HOME/Documents/essai.sgf"
xdotool key Return
# The question is the window shown that belongs to the save box.
question_de() {
  local id
  question=""
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [[ $id != "$fiche" && $id != "$1" ]] && xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null |
      grep -q "$(printf '0x%x' "$1")" && question=$id
  done
  [[ -n $question ]]
}
attend_que 15 question_de "$boite" || echoue "no question before replacing the file"
minimise_boite "$question" "replace the file"
xdotool windowfocus --sync "$question" 2>/dev/null || true
# "Oui" (Qt's question has "Non" for its default button).
xdotool key alt+o
attend_fermee "$boite" || echoue "the save box stayed open after the question"
a_le_clavier "$fiche" || echoue "after \"Oui\" to the question the keyboard is on $(xdotool getwindowfocus)"
echo "save box and its question: come back from the icon, the keyboard back after them"

# The open box: minimised, then it opens the record saved.
xdotool key ctrl+o
boite=$(attend_fiche "Ouvrir une partie")
[[ -n $boite ]] || echoue "no open box"
minimise_boite "$boite" "Ouvrir une partie"
xdotool windowfocus --sync "$boite" 2>/dev/null || true
xdotool type "$HOME/Documents/essai.sgf"
xdotool key Return
attend_fermee "$boite" || echoue "the open box stayed open"
a_le_clavier "$fiche" || echoue "after the open box the keyboard is on $(xdotool getwindowfocus)"
echo "open box: comes back from the icon, the keyboard back after it"

# The keyboard really works there: F1 opens the help.
xdotool key F1
[[ -n $(attend_fiche "Aide de Quintarel") ]] || echoue "F1 after the boxes opened nothing"
echo "every box comes back from the icon with the game, and gives the keyboard back"
