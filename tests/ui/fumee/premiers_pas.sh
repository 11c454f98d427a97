#!/usr/bin/env bash
# The first steps, with no window manager: every cell shows the empty
# picture; a click gives a cross and, a moment later, a circle elsewhere;
# Alt+O opens on a centre cell; Alt+Q ends the program with status 0 and
# writes its settings file, keys in order. The next start restores a size
# changed through the selector. The keyboard comes back to the main window
# after each dialog; a settings file that cannot be written is told in an
# error box, and the program still ends with status 0; a double click plays
# one turn.
# Usage: premiers_pas.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

demarre
attend_cases "256 0 0 0" || echoue "at start: $(compte_cases)"
echo "start: 256 empty cells"

# A click on H8 (row 8, column 8).
xdotool mousemove $((W * 8 + W / 2)) $((W * 8 + W / 2)) click 1
attend_cases "254 1 1 0" || echoue "after the click: $(compte_cases)"
[[ $(case_montre 120) == image2 ]] || echoue "H8 shows no cross"
echo "click: a cross on H8 and one circle"

# The computer opens only when no game is under way: a new game first.
xdotool key alt+n
attend_cases "256 0 0 0" || echoue "after Alt+N: $(compte_cases)"
xdotool key alt+o
attend_cases "255 0 1 0" || echoue "after Alt+O: $(compte_cases)"
ouverture=""
releve_cases >"$travail/releve"
for k in 120 121 136 137; do
  [[ $(sed -n "${k}p" "$travail/releve") == image1 ]] && ouverture=$k
done
[[ -n $ouverture ]] || echoue "the opening is not on a centre cell"
echo "Alt+O: opening on cell $ouverture"

quitte
echo "Alt+Q: exit status 0"

# Without a window manager the window's client area is where the design put
# the window: the screen's top-left corner.
[[ -f $reglages ]] || echoue "Alt+Q wrote no settings file"
cles=$(sed -n 's/=.*//p' "$reglages" | paste -sd' ')
[[ $(head -n1 "$reglages") == "[Position]" ]] || echoue "settings: first line $(head -n1 "$reglages")"
[[ $cles == "Flags ShowCmd MinMaxPos(1024x768) MinMaxPos NormPos(1024x768) NormPos Visible RadioGroup1_Tag RadioGroup1_ItemIndex niveau_ItemIndex" ]] ||
  echoue "settings keys: $cles"
grep -qx 'NormPos=0,0,640,465' "$reglages" || echoue "settings: $(grep '^NormPos=' "$reglages")"
grep -qx 'RadioGroup1_Tag=16' "$reglages" || echoue "settings: $(grep '^RadioGroup1_Tag=' "$reglages")"
echo "settings: written, keys in order"

demarre
attend_cases "256 0 0 0" || echoue "second start: $(compte_cases)"
choisit_18 "after choosing 18 x 18"
quitte
grep -qx 'RadioGroup1_Tag=18' "$reglages" || echoue "settings: $(grep '^RadioGroup1_Tag=' "$reglages")"
demarre
attend_cases "324 0 0 0" || echoue "third start: $(compte_cases)"
quitte
echo "settings: 18 x 18 restored at the next start"

# Without a window manager the keyboard comes back to the main window each
# time a dialog of ours closes, and the help window takes it as it opens: F1,
# Esc, F1, Esc; then the size question, and Alt+N right after it. A refused
# move on this machine without a sound card prints nothing on the terminal.
demarre 2>"$travail/erreurs"
attend_cases "324 0 0 0" || echoue "keyboard: $(compte_cases)"
a_le_clavier "$fiche" || echoue "at start the keyboard is on $(xdotool getwindowfocus)"
for fois in 1 2; do
  xdotool key F1
  aide=$(attend_fiche "Aide de Quintarel")
  [[ -n $aide ]] || echoue "F1 ($fois): no help window"
  a_le_clavier "$aide" || echoue "F1 ($fois): the keyboard is on $(xdotool getwindowfocus)"
  xdotool key Escape
  attend_que -q 5 fenetre_cachee "$aide" || true
  a_le_clavier "$fiche" || echoue "Esc ($fois): the keyboard is on $(xdotool getwindowfocus)"
done
N=18
xdotool mousemove $((W * 20 + 30)) 152 click 1
question=$(attend_fiche "Confirmation")
[[ -n $question ]] || echoue "no size question"
a_le_clavier "$question" || echoue "size question: the keyboard is on $(xdotool getwindowfocus)"
xdotool key Return
N=16
attend_cases "256 0 0 0" || echoue "after the size question: $(compte_cases)"
a_le_clavier "$fiche" || echoue "after the size question the keyboard is on $(xdotool getwindowfocus)"
xdotool mousemove $((W * 8 + W / 2)) $((W * 8 + W / 2)) click 1
attend_cases "254 1 1 0" || echoue "keyboard, a move: $(compte_cases)"
# The same cell again: refused, with the alert sound.
xdotool click 1
xdotool key alt+n
attend_cases "256 0 0 0" || echoue "Alt+N after the size question: $(compte_cases)"
quitte
! grep -q "ALSA" "$travail/erreurs" || echoue "printed on the terminal: $(grep -m 5 ALSA "$travail/erreurs")"
grep -qx 'RadioGroup1_Tag=16' "$reglages" || echoue "keyboard: $(grep '^RadioGroup1_Tag=' "$reglages")"
echo "no window manager: the keyboard back after each dialog, nothing printed"

# The settings file's name taken by a folder: the run starts on its defaults,
# says at the end that it cannot write, and still ends with status 0.
rm -f "$reglages"
mkdir "$reglages"
N=16
demarre
attend_cases "256 0 0 0" || echoue "start beside a folder: $(compte_cases)"
quitte_avec_boite "settings file that cannot be written"
[[ -d $reglages ]] || echoue "the folder in the settings file's place is gone"
rmdir "$reglages"
echo "settings: cannot write, error box, exit status 0"

# A double click on an empty cell plays one turn.
copie_programme "$travail/double"
N=16
demarre
attend_cases "256 0 0 0" || echoue "double click: $(compte_cases)"
xdotool mousemove $((W * 8 + W / 2)) $((W * 8 + W / 2)) click --repeat 2 --delay 80 1
attend_cases "254 1 1 0" || echoue "double click: $(compte_cases)"
# Events are handled in order: once the help window asked for after the
# double click is up, its second click has had its effect, and a second
# turn would show its cross.
xdotool key F1
aide=$(attend_fiche 'Aide de Quintarel')
[[ -n $aide ]] || echoue "double click: F1 shows no help window"
repond "$aide" Return 'Aide de Quintarel'
attend_cases "254 1 1 0" || echoue "double click, later: $(compte_cases)"
quitte
echo "double click: one turn"
