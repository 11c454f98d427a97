#!/usr/bin/env bash
# Under a window manager (openbox): the window is framed, moved by the user,
# and put back exactly where it was left, frame and all, maximised or not;
# the help window is a centred dialog that offers no minimise.
# Usage: openbox.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

demarre_openbox "$travail" || echoue "openbox did not start"
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'; }
ailleurs() { [[ $(place "$1") != "$2" ]]; }
au_meme_endroit() { [[ $(place "$1") == "$2" ]]; }
demarre
depart=$(place "$fiche")
xdotool windowmove --sync "$fiche" 120 90 || true
attend_que 15 ailleurs "$fiche" "$depart" || echoue "the window did not move"
avant=$(place "$fiche")
# A double click on the title bar maximises; the window closed maximised
# opens normal, at its normal place.
xdotool mousemove 300 100 click --repeat 2 --delay 80 1
attend_que 5 ailleurs "$fiche" "$avant" || echoue "the window did not maximise"
quitte
grep -qx 'ShowCmd=3' "$reglages" || echoue "settings: $(grep '^ShowCmd=' "$reglages")"
demarre
# The window manager frames and places the window after it is shown.
attend_que 15 au_meme_endroit "$fiche" "$avant" || echoue "moved to $avant, opened at $(place "$fiche")"
quitte
echo "settings: placement $avant kept under a window manager, maximised or not"

# Under the window manager the help window is a dialog of the main window,
# centred from its first showing, frames included. openbox offers a
# minimise box on any dialog and iconifies the main window with it: both
# come back at once, so the game cannot be hidden that way.
cadre() {
  local x y w h g d hh b
  read -r x y w h < <(place "$1")
  read -r g d hh b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((x - g)) $((y - hh)) $((w + g + d)) $((h + hh + b))
}
demarre
xdotool windowfocus --sync "$fiche" 2>/dev/null || true
a_le_clavier "$fiche" || true
xdotool key F1
aide=$(attend_fiche "Aide de Quintarel")
[[ -n $aide ]] || echoue "openbox: no help window"
# The frame's extents are known once openbox has framed the window.
cadre_connu() { [[ $(xprop -id "$1" _NET_FRAME_EXTENTS) == *=* ]]; }
attend_que -q 5 cadre_connu "$aide" || true
[[ $(xprop -id "$aide" _NET_WM_WINDOW_TYPE) == *_NET_WM_WINDOW_TYPE_DIALOG* ]] ||
  echoue "openbox: the help window is no dialog: $(xprop -id "$aide" _NET_WM_WINDOW_TYPE)"
# Its type keeps openbox from offering to minimise it: no minimise box, no
# minimise action.
actions_aide() { xprop -id "$aide" _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }
sans_minimiser() { [[ $(actions_aide) == *_NET_WM_ACTION_MOVE* && $(actions_aide) != *_NET_WM_ACTION_MINIMIZE* ]]; }
attend_que 5 sans_minimiser || echoue "openbox: the help window may be minimised: $(actions_aide)"
[[ $(xprop -id "$aide" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$fiche")"* ]] ||
  echoue "openbox: the help window belongs to no window: $(xprop -id "$aide" WM_TRANSIENT_FOR)"
# Openbox may still be framing and placing it on a loaded machine: the
# centre is checked once it has settled.
ecart_au_centre() {
  local ax ay aw ah fx fy fw fh
  read -r ax ay aw ah < <(cadre "$aide")
  read -r fx fy fw fh < <(cadre "$fiche")
  dx=$(((ax + aw / 2) - (fx + fw / 2)))
  dy=$(((ay + ah / 2) - (fy + fh / 2)))
  ((dx * dx <= 4 && dy * dy <= 4))
}
attend_que 15 ecart_au_centre || echoue "openbox: the help window is off centre by $dx,$dy"
# The iconified help window comes back at once.
minimise "$aide"
fenetre_visible "$fiche" || echoue "openbox: minimising the help window hid the game"
fenetre_visible "$aide" || echoue "openbox: the help window stayed iconified"
xdotool key Escape
attend_que -q 5 autre_fiche_partie "Aide de Quintarel" || true
quitte
echo "openbox: the help window is a centred dialog, and minimising it hides nothing"
