#!/usr/bin/env bash
# Turns taken back and put back by keys and from the context menu, and a
# hint asked for, with no window manager: the whole window after each is
# compared, pixel for pixel, with the window as the turn left it.
# Usage: reprise.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

# Takes the window as NAME and compares it with REF: the same, or with
# "autre", not the same.
fiche_comme() { # ref name [autre]
  fiche_en "$2"
  if [[ ${3:-} == autre ]]; then
    ! memes_fiches "$1" "$2"
  else
    memes_fiches "$1" "$2"
  fi
}
# Waits, up to 15 s, until the window is as fiche_comme asks.
attend_fiche_comme() { attend_que 15 fiche_comme "$@"; }

N=16
demarre
attend_cases "256 0 0 0" || echoue "take-back: $(compte_cases)"
# Three turns on the corners A1, A16 and P16, far from every reply.
xdotool mousemove $((W + W / 2)) $((W + W / 2)) click 1
attend_cases "254 1 1 0" || echoue "take-back, turn 1: $(compte_cases)"
fiche_en tour1
xdotool mousemove $((W * 16 + W / 2)) $((W + W / 2)) click 1
attend_cases "252 2 2 0" || echoue "take-back, turn 2: $(compte_cases)"
fiche_en tour2
xdotool mousemove $((W * 16 + W / 2)) $((W * 16 + W / 2)) click 1
attend_cases "250 3 3 0" || echoue "take-back, turn 3: $(compte_cases)"
xdotool windowfocus --sync "$fiche" 2>/dev/null || true

xdotool key ctrl+z ctrl+z
attend_cases "254 1 1 0" || echoue "Ctrl+Z twice: $(compte_cases)"
attend_fiche_comme tour1 repris || echoue "Ctrl+Z twice: not the window of turn 1"
echo "Ctrl+Z twice: one cross, one circle, the window of turn 1"
xdotool key ctrl+shift+z
attend_cases "252 2 2 0" || echoue "Ctrl+Shift+Z: $(compte_cases)"
attend_fiche_comme tour2 rejoue || echoue "Ctrl+Shift+Z: not the window of turn 2"
echo "Ctrl+Shift+Z: the window of turn 2"

# H with the board's keyboard (F6): its cursor, the red frame, goes from
# the last cell played to the advised cell, which is empty; the blinking
# mark alone is too quick for a loaded machine's screenshots.
xdotool key F6
attend_fiche_comme tour2 curseur autre || echoue "F6: no cursor on the board"
xdotool key h
attend_fiche_comme curseur curseur_conseil autre || echoue "H: the board's cursor did not move"
xdotool key Escape
attend_fiche_comme tour2 conseil || echoue "H: the window changed"
echo "H: the advised cell marked, nothing played"

# The context menu: a right click on the window's background, its first item
# (take back); Shift+F10, its second (put back); the Menu key, then Esc.
# Keys go to the menu once its window is on screen, and the next step
# waits for it to be gone.
xdotool mousemove 550 430 click 3
attend_menu || echoue "no menu on a right click"
xdotool key Down Return
attend_sans_menu || echoue "the menu stayed after its first item"
attend_cases "254 1 1 0" || echoue "menu on a right click, first item: $(compte_cases)"
xdotool windowfocus --sync "$fiche" 2>/dev/null || true
# Opened from the keyboard, the menu starts on its first item.
xdotool key shift+F10
attend_menu || echoue "no menu on Shift+F10"
xdotool key Down Return
attend_sans_menu || echoue "the menu stayed after its second item"
attend_cases "252 2 2 0" || echoue "menu on Shift+F10, second item: $(compte_cases)"
xdotool windowfocus --sync "$fiche" 2>/dev/null || true
xdotool key Menu
attend_menu || echoue "no menu on the Menu key"
xdotool key Escape
attend_sans_menu || echoue "the menu stayed after Esc"
attend_fiche_comme tour2 echap || echoue "menu closed by Esc: the window changed"
echo "context menu: right click, Shift+F10 and Menu open it, its items act, Esc does nothing"
quitte
