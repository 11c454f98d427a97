#!/usr/bin/env bash
# Starts the large-board program on a virtual X server of its own, with no
# window manager, and plays it as a user would: every cell shows the empty
# picture; a click gives a cross and, a moment later, a circle elsewhere;
# Alt+O opens on a centre cell; Alt+Q ends the program with status 0 and
# writes its settings file, keys in order. The next start restores a size
# changed through the selector; a settings file that cannot be written is
# told in an error box, and the program still ends with status 0. Under a
# window manager, a window moved by the user opens the next time exactly
# where it was left. Then, without one: the settings file beside the program
# in a folder whose name is not UTF-8, a read-only settings file kept, one
# that is a symbolic link saved through, the leftovers of killed saves
# removed, the user's folder when the program's folder is read-only; a double
# click plays one turn; with no display the program says so and ends with
# status 1.
# Two whole games are then played with keys only, no mouse event: one lost,
# one won on a 22 x 22 board against "Force 1", both chosen by keys; the
# lost one is taken back and put back. Turns are also taken back and put
# back by keys and from the context menu, and a hint asked for. A game is
# saved through the save box and read back by GNU Go, opened again from the
# command line; records are refused, opened from another program, won and
# lost, and counted in the tally. Under openbox the help window offers no
# minimise.
# Usage: fumee_xvfb.sh PROGRAM PICTURES_DIR (the 19-pixel templates)
#        BOARD_READER (tests/ui/coup_conseille).
set -euo pipefail
images=$2
# GNU Go, an SGF reader of its own, checks the records the program saves.
export PATH="$PATH:/usr/games"
for outil in Xvfb xdotool xwininfo xprop import compare convert openbox gnugo; do
  command -v "$outil" >/dev/null || { echo "missing $outil"; exit 1; }
done

travail=$(mktemp -d)
pid_x=""
pid_prog=""
pid_wm=""
nettoie() {
  [[ -n $pid_prog ]] && kill "$pid_prog" 2>/dev/null || true
  [[ -n $pid_wm ]] && kill "$pid_wm" 2>/dev/null || true
  [[ -n $pid_x ]] && kill "$pid_x" 2>/dev/null || true
  chmod -R u+w "$travail" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoie EXIT
echoue() {
  echo "FAIL: $*"
  cp "$travail/ecran.png" "/tmp/fumee_xvfb_echec.png" 2>/dev/null || true
  tail -n 5 "$travail/xvfb.log" "$travail/openbox.log" 2>/dev/null || true
  exit 1
}

# The settings file lies beside the program: a copy of it here keeps the
# file of this run apart from any other.
cp "$1" "$travail/"
programme="$travail/$(basename "$1")"
reglages="$travail/$(basename "$1" | sed 's/\.[^.]*$//').ini"

# The server picks a free display and tells which. It must not reset when
# its last client leaves: between two programs, or between two polls, a
# client connecting during the reset would be cut off.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$travail/xvfb.log" 2>&1 3>"$travail/display" &
pid_x=$!
for _ in $(seq 100); do [[ -s $travail/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$travail/display")"
echo "display $DISPLAY"

W=19
N=16 # the board in play
for nom in image_0 image1 image2; do
  convert "$images/$nom.xpm" "$travail/$nom.png"
done

fiche=""
demarre() {
  "$programme" "$@" &
  pid_prog=$!
  # A loaded machine may take long to show it; a failure must say so rather
  # than end the script silently under `set -e`.
  fiche=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quintarel$' | head -n1) || true
  [[ -n $fiche ]] || echoue "the window did not show within 60 s"
}
# Alt+Q, then the program must end by itself with status 0. The window gets
# the keyboard first: with no window manager, nothing gives it back after a
# message box has closed.
quitte() {
  local statut=0
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
  xdotool key alt+q
  for _ in $(seq 100); do kill -0 "$pid_prog" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid_prog" 2>/dev/null && echoue "Alt+Q: the program is still running"
  wait "$pid_prog" || statut=$?
  pid_prog=""
  [[ $statut == 0 ]] || echoue "Alt+Q: exit status $statut"
}
demarre

ecran() { import -window root "$travail/ecran.png"; }
# One line per cell, row by row: which template it shows (image_0, image1,
# image2) or "?". Cells are compared by the signature of their pixels.
releve_cases() {
  local signatures
  signatures=$(identify -format '%# %t\n' "$travail"/image_0.png "$travail"/image1.png "$travail"/image2.png)
  convert "$travail/ecran.png" -crop "$((W * N))x$((W * N))+$W+$W" +repage \
    -crop "${W}x${W}" +repage "$travail/case_%03d.png"
  identify -format '%#\n' "$travail"/case_*.png |
    awk 'NR == FNR { modele[$1] = $2; next } { print ($1 in modele) ? modele[$1] : "?" }' \
      <(echo "$signatures") -
  rm -f "$travail"/case_*.png
}
case_montre() { releve_cases | sed -n "${1}p"; }
# Counts the cells showing each template: "empty crosses circles others".
compte_cases() {
  releve_cases | awk '{ n[$1]++ } END { printf "%d %d %d %d\n", n["image_0"], n["image2"], n["image1"], NR - n["image_0"] - n["image2"] - n["image1"] }'
}
# Waits, up to 15 s, until the cells show the counts given ("empty crosses
# circles others"); a slow machine (or a sanitizer build) only makes it wait.
attend_cases() {
  local attendu=$1 i
  for i in $(seq 30); do
    ecran
    [[ $(compte_cases) == "$attendu" ]] && return 0
    sleep 0.5
  done
  return 1
}

# Another visible window of the program named $1, such as a box, or "".
autre_fiche() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [[ $id != "$fiche" ]] && { echo "$id"; return 0; }
  done
  return 0
}
# Waits, up to 15 s, for such a window and names it, or "".
attend_fiche() {
  local id="" i
  for i in $(seq 150); do
    id=$(autre_fiche "$1")
    [[ -n $id ]] && break
    sleep 0.1
  done
  echo "$id"
}
# A key to a box, then the keyboard back to the main window, which gives it
# to the control (or the cell) that had it.
repond() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
  for _ in $(seq 150); do [[ -z $(autre_fiche "$3") ]] && break; sleep 0.1; done
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
}

# "18 x 18", the selector's second item, at the right of the 16 x 16 board;
# Return answers the question with its default, Yes.
choisit_18() {
  local boite
  xdotool mousemove $((W * 18 + 30)) 172 click 1
  boite=$(attend_fiche Confirmation)
  [[ -n $boite ]] || echoue "$1: no size question"
  repond "$boite" Return Confirmation
  N=18
  attend_cases "324 0 0 0" || echoue "$1: $(compte_cases)"
}

# Alt+Q when the settings cannot be written: an error box, then the program
# ends with status 0 once it is answered.
quitte_avec_boite() {
  local boite="" id statut=0
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
  xdotool key alt+q
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Quintarel$' 2>/dev/null); do
      [[ $id != "$fiche" ]] && boite=$id
    done
    [[ -n $boite ]] && break
    sleep 0.1
  done
  [[ -n $boite ]] || echoue "$1: no error box"
  xdotool windowfocus --sync "$boite" 2>/dev/null || true
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$pid_prog" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid_prog" 2>/dev/null && echoue "$1: still running after the error box"
  wait "$pid_prog" || statut=$?
  pid_prog=""
  [[ $statut == 0 ]] || echoue "$1: exit status $statut after the error box"
}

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
a_le_clavier() {
  for _ in $(seq 50); do [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] && return 0; sleep 0.1; done
  return 1
}
# The window named $1 other than the main window, once shown, or "".
dialogue() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [[ $id != "$fiche" ]] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
}
"$programme" 2>"$travail/erreurs" &
pid_prog=$!
fiche=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quintarel$' | head -n1)
attend_cases "324 0 0 0" || echoue "keyboard: $(compte_cases)"
a_le_clavier "$fiche" || echoue "at start the keyboard is on $(xdotool getwindowfocus)"
for fois in 1 2; do
  xdotool key F1
  aide=$(dialogue "Aide de Quintarel")
  [[ -n $aide ]] || echoue "F1 ($fois): no help window"
  a_le_clavier "$aide" || echoue "F1 ($fois): the keyboard is on $(xdotool getwindowfocus)"
  xdotool key Escape
  for _ in $(seq 50); do xwininfo -id "$aide" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
  a_le_clavier "$fiche" || echoue "Esc ($fois): the keyboard is on $(xdotool getwindowfocus)"
done
N=18
xdotool mousemove $((W * 20 + 30)) 152 click 1
question=$(dialogue "Confirmation")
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

# Whole games with keys only: xdotool sends keys and never a mouse event.
# The board is read off the screen, inside each cell's rim (the cursor's
# frame covers the rims around it).
conseil=$3
for nom in image_0 image1 image2 image3 image4 image5; do
  convert "$images/$nom.xpm" -depth 8 "$travail/$nom.ppm"
done
grille() {
  import -window root -depth 8 "ppm:$travail/ecran.ppm"
  "$conseil" releve "$N" "$W" "$travail/ecran.ppm" "$travail"
}
compte() { tr -cd "$1" <<<"$2" | wc -c; }
# Waits, up to 15 s, until every cell read inside its rim shows empty.
attend_vide() {
  for _ in $(seq 150); do
    [[ $(compte '.' "$(grille)") == $((N * N)) ]] && return 0
    sleep 0.1
  done
  return 1
}
ligne=0
colonne=0
# The cursor to (row, column), from 0, by arrows; then Return plays.
va_et_joue() {
  local touches=()
  while ((ligne < $1)); do touches+=(Down); ((++ligne)); done
  while ((ligne > $1)); do touches+=(Up); ((--ligne)); done
  while ((colonne < $2)); do touches+=(Right); ((++colonne)); done
  while ((colonne > $2)); do touches+=(Left); ((--colonne)); done
  xdotool key --delay 15 "${touches[@]}" Return
}
# The cursor's red frame (some 200 pure red pixels; the help glyph has a
# few) shows only while the board has the keyboard; F6 brings the keyboard
# back to it when a box or a new game took it away. F6 also takes it away
# from the board: every other key sent before must have had its effect, or
# the frame seen here may be about to go.
cadre_montre() {
  local rouges
  ecran
  rouges=$(convert "$travail/ecran.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
    -format '%[fx:round(mean*w*h)]' info:)
  ((rouges >= 50))
}
# Waits, up to 15 s, for the cursor's frame.
attend_cadre() {
  for _ in $(seq 150); do
    cadre_montre && return 0
    sleep 0.1
  done
  return 1
}
clavier_sur_plateau() {
  if ! cadre_montre; then
    xdotool key F6
    attend_cadre || echoue "F6 shows no cursor frame"
  fi
}
# Plays one game from the board's cursor on A1, by keys, until a box ends it:
# "gagne" plays the stronger level's crosses, "perd" crosses two cells apart,
# which never make a line. Sets `fin` to "gagnee", "perdue" or "nulle".
fin=""
partie_au_clavier() {
  local mode=$1 g r c avant boite="" i n=0
  clavier_sur_plateau
  xdotool key ctrl+Home
  ligne=0 colonne=0
  while ((n < 200)); do
    ((++n))
    g=$(grille)
    if [[ $mode == gagne ]]; then
      read -r r c < <("$conseil" gagne "$N" <<<"$g") || echoue "no move advised:"$'\n'"$g"
    else
      r=""
      for ((i = 0; i < N * N; i++)); do
        local l=$((i / N * 2)) k=$((i % N * 2))
        ((l < N && k < N)) || continue
        [[ ${g:$((l * (N + 1) + k)):1} == "." ]] && { r=$l c=$k; break; }
      done
      [[ -n $r ]] || echoue "no cell left for the losing crosses"
    fi
    avant=$(compte O "$g")
    va_et_joue "$r" "$c"
    # The cross, then the computer's circle after its flash; or a box.
    for i in $(seq 100); do
      boite=$(autre_fiche Quintarel)
      [[ -n $boite ]] && break
      g=$(grille)
      [[ ${g:$((r * (N + 1) + c)):1} == X && $(compte '*' "$g") == 0 && $(compte O "$g") -gt $avant ]] && break
      sleep 0.1
    done
    ((i < 100)) || echoue "no reply to the cross on row $r, column $c"
    [[ -n $boite ]] && break
  done
  [[ -n $boite ]] || echoue "$mode: no end after $n moves"
  repond "$boite" Return Quintarel
  # A box of no winner may come after the computer's last circle.
  boite=$(autre_fiche Quintarel)
  [[ -n $boite ]] && repond "$boite" Return Quintarel
  g=$(grille)
  if [[ $(compte x "$g") == 5 ]]; then
    fin=gagnee
  elif [[ $(compte o "$g") == 5 ]]; then
    fin=perdue
  else
    fin=nulle
  fi
}
# The design's Tab cycle starts on "Quitter": Tab four times reaches the size
# selector, and the level selector is one Tab stop further.
parties_au_clavier() {
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "keys: at start $(compte_cases)"
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
  # A lost game on the first board, at "Force 2".
  partie_au_clavier perd
  [[ $fin == perdue ]] || echoue "keys: the losing game ended $fin"
  echo "keys only: a whole game lost"
  # Ctrl+Z reopens it: the winning line goes, and comes back with Ctrl+Y.
  xdotool key ctrl+z
  for _ in $(seq 150); do
    g=$(grille)
    [[ $(compte o "$g") == 0 && $(compte x "$g") == 0 ]] && break
    sleep 0.1
  done
  [[ $(compte o "$g") == 0 && $(compte x "$g") == 0 ]] || echoue "keys: Ctrl+Z after the loss:"$'\n'"$g"
  xdotool key ctrl+y
  for _ in $(seq 150); do
    g=$(grille)
    [[ $(compte o "$g") == 5 ]] && break
    sleep 0.1
  done
  [[ $(compte o "$g") == 5 ]] || echoue "keys: Ctrl+Y after the loss:"$'\n'"$g"
  echo "keys only: Ctrl+Z reopens the lost game, Ctrl+Y ends it again"

  # Esc leaves the board for "Quitter"; the size selector is then moved by
  # arrows, each move asking its question: Up from the first size to the
  # last, "Non"; Down round to the first, "Non"; Up again, "Oui".
  xdotool key Escape Tab Tab Tab Tab
  local touche reponse touche_reponse
  for touche_reponse in Up:n Down:Escape Up:Return; do
    touche=${touche_reponse%%:*} reponse=${touche_reponse#*:}
    xdotool key "$touche"
    boite=$(attend_fiche Confirmation)
    [[ -n $boite ]] || echoue "keys: no size question after $touche"
    repond "$boite" "$reponse" Confirmation
    if [[ $reponse != Return ]]; then
      # "Non" keeps the board of the lost game. The cursor's frame, shown by
      # F6, tells that the answer before it has been handled; Esc then gives
      # the keyboard back to the size selector, where F6 came from.
      xdotool key F6
      attend_cadre || echoue "keys: F6 shows no cursor frame after $reponse"
      [[ $(compte o "$(grille)") == 5 ]] || echoue "keys: the board changed after $reponse"
      xdotool key Escape
    fi
  done
  N=22
  attend_cases "484 0 0 0" || echoue "keys: after 22 x 22 $(compte_cases)"
  # "Force 1", then the board (F6 in the game).
  xdotool key Tab Up
  local essais=0
  fin=""
  while [[ $fin != gagnee ]] && ((essais < 4)); do
    ((++essais))
    partie_au_clavier gagne
    echo "keys: game $essais on 22 x 22 at Force 1: $fin"
    xdotool key alt+n
    attend_vide || echoue "keys: after Alt+N"$'\n'"$(grille)"
  done
  [[ $fin == gagnee ]] || echoue "keys: no game won in $essais"
  echo "keys only: a whole game won"
  quitte
  grep -qx 'RadioGroup1_Tag=22' "$reglages" || echoue "keys: $(grep '^RadioGroup1_Tag=' "$reglages")"
  grep -qx 'niveau_ItemIndex=0' "$reglages" || echoue "keys: $(grep '^niveau_ItemIndex=' "$reglages")"
  rm -f "$reglages"
  N=16
}
parties_au_clavier

# Under a window manager: the window is framed, moved by the user, and put
# back exactly where it was left, frame and all.
openbox >"$travail/openbox.log" 2>&1 &
pid_wm=$!
# The window manager is up once it has named its check window on the root.
for _ in $(seq 150); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || echoue "openbox did not start"
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'; }
# Waits, up to 15 s, until window $1 is somewhere other than $2; prints where.
attend_deplacement() {
  local ici
  for _ in $(seq 150); do
    ici=$(place "$1")
    [[ $ici != "$2" ]] && break
    sleep 0.1
  done
  echo "$ici"
}
demarre
depart=$(place "$fiche")
xdotool windowmove --sync "$fiche" 120 90 || true
avant=$(attend_deplacement "$fiche" "$depart")
[[ $avant != "$depart" ]] || echoue "the window did not move"
# A double click on the title bar maximises; the window closed maximised
# opens normal, at its normal place.
xdotool mousemove 300 100 click --repeat 2 --delay 80 1
for _ in $(seq 50); do [[ $(place "$fiche") != "$avant" ]] && break; sleep 0.1; done
[[ $(place "$fiche") != "$avant" ]] || echoue "the window did not maximise"
quitte
grep -qx 'ShowCmd=3' "$reglages" || echoue "settings: $(grep '^ShowCmd=' "$reglages")"
demarre
# The window manager frames and places the window after it is shown.
for _ in $(seq 150); do
  apres=$(place "$fiche")
  [[ $apres == "$avant" ]] && break
  sleep 0.1
done
[[ $apres == "$avant" ]] || echoue "moved to $avant, opened at $apres"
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
for _ in $(seq 50); do [[ $(xprop -id "$aide" _NET_FRAME_EXTENTS) == *=* ]] && break; sleep 0.1; done
[[ $(xprop -id "$aide" _NET_WM_WINDOW_TYPE) == *_NET_WM_WINDOW_TYPE_DIALOG* ]] ||
  echoue "openbox: the help window is no dialog: $(xprop -id "$aide" _NET_WM_WINDOW_TYPE)"
# Its type keeps openbox from offering to minimise it: no minimise box, no
# minimise action.
actions_aide() { xprop -id "$aide" _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }
for _ in $(seq 50); do
  [[ $(actions_aide) == *_NET_WM_ACTION_MOVE* && $(actions_aide) != *_NET_WM_ACTION_MINIMIZE* ]] && break
  sleep 0.1
done
[[ $(actions_aide) == *_NET_WM_ACTION_MOVE* && $(actions_aide) != *_NET_WM_ACTION_MINIMIZE* ]] ||
  echoue "openbox: the help window may be minimised: $(actions_aide)"
[[ $(xprop -id "$aide" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$fiche")"* ]] ||
  echoue "openbox: the help window belongs to no window: $(xprop -id "$aide" WM_TRANSIENT_FOR)"
read -r ax ay aw ah < <(cadre "$aide")
read -r fx fy fw fh < <(cadre "$fiche")
dx=$(((ax + aw / 2) - (fx + fw / 2)))
dy=$(((ay + ah / 2) - (fy + fh / 2)))
((dx * dx <= 4 && dy * dy <= 4)) || echoue "openbox: the help window is off centre by $dx,$dy"
visible() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
xdotool windowminimize "$aide" 2>/dev/null || true
# The iconified help window comes back at once: seen gone first, if at all.
for _ in $(seq 10); do visible "$aide" || break; sleep 0.1; done
for _ in $(seq 50); do visible "$aide" && visible "$fiche" && break; sleep 0.1; done
visible "$fiche" || echoue "openbox: minimising the help window hid the game"
visible "$aide" || echoue "openbox: the help window stayed iconified"
xdotool key Escape
for _ in $(seq 50); do [[ -z $(autre_fiche "Aide de Quintarel") ]] && break; sleep 0.1; done
quitte
echo "openbox: the help window is a centred dialog, and minimising it hides nothing"

# The settings file's place and its protection, a double click, and a start
# with no display. Each case runs a copy of the program in a folder of its
# own, with no window manager: the cells are found at the screen's corner.
if [[ -n $pid_wm ]]; then
  kill "$pid_wm" 2>/dev/null || true
  wait "$pid_wm" 2>/dev/null || true
  pid_wm=""
fi
modele="$travail/$(basename "$1")"

# Puts a copy of the program in folder $1; `programme` and `reglages` name it
# and the settings file beside it.
copie_programme() {
  mkdir -p "$1"
  cp "$modele" "$1/"
  programme="$1/$(basename "$modele")"
  reglages="$1/$(basename "$modele" | sed 's/\.[^.]*$//').ini"
}

# A folder whose name is not UTF-8 (a Latin-1 "é"): the file beside the
# program is read and written, and nothing lands at the root.
cas_dossier_latin1() {
  local dossier racine_avant=""
  dossier="$travail/r"$'\xe9'"glages"
  copie_programme "$dossier"
  [[ -e /.ini ]] && racine_avant=oui
  printf '[Position]\nRadioGroup1_Tag=18\nRadioGroup1_ItemIndex=1\n' >"$reglages"
  N=18
  demarre
  attend_cases "324 0 0 0" || echoue "Latin-1 folder: settings not read: $(compte_cases)"
  quitte
  grep -qx 'Visible=1' "$reglages" || echoue "Latin-1 folder: settings not written: $(cat "$reglages")"
  grep -qx 'RadioGroup1_Tag=18' "$reglages" || echoue "Latin-1 folder: $(grep '^RadioGroup1_Tag=' "$reglages")"
  [[ -n $racine_avant || ! -e /.ini ]] || echoue "Latin-1 folder: a settings file at /.ini"
  [[ $(ls -A "$dossier" | wc -l) == 2 ]] || echoue "Latin-1 folder: $(ls -A "$dossier")"
  echo "settings: read and written beside the program in a Latin-1 folder, nothing at /"
}

# A settings file the player made read-only: read, never replaced; the run
# says it cannot write and ends with status 0.
cas_fichier_protege() {
  local dossier="$travail/protege"
  copie_programme "$dossier"
  printf '[Position]\nRadioGroup1_Tag=18\n' >"$reglages"
  chmod 0444 "$reglages"
  cp -p "$reglages" "$travail/protege.avant"
  N=18
  demarre
  attend_cases "324 0 0 0" || echoue "read-only settings: not read: $(compte_cases)"
  quitte_avec_boite "read-only settings"
  cmp -s "$reglages" "$travail/protege.avant" || echoue "read-only settings: changed to $(cat "$reglages")"
  [[ $(stat -c %a "$reglages") == 444 ]] || echoue "read-only settings: mode $(stat -c %a "$reglages")"
  [[ $(ls -A "$dossier" | wc -l) == 2 ]] || echoue "read-only settings: $(ls -A "$dossier")"
  echo "settings: a read-only file keeps its bytes, error box, exit status 0"
}

# A settings file that is a symbolic link: the file it names is updated, the
# link stays.
cas_lien_symbolique() {
  local dossier="$travail/lien" cible="$travail/lien_cible/vrai.ini"
  copie_programme "$dossier"
  mkdir -p "$travail/lien_cible"
  printf '[Position]\nRadioGroup1_Tag=18\n' >"$cible"
  ln -s ../lien_cible/vrai.ini "$reglages"
  N=18
  demarre
  attend_cases "324 0 0 0" || echoue "link: settings not read: $(compte_cases)"
  quitte
  [[ -L $reglages && $(readlink "$reglages") == ../lien_cible/vrai.ini ]] ||
    echoue "link: $(ls -l "$reglages")"
  grep -qx 'Visible=1' "$cible" || echoue "link: target not updated: $(cat "$cible")"
  [[ $(ls -A "$travail/lien_cible") == vrai.ini ]] || echoue "link: $(ls -A "$travail/lien_cible")"
  echo "settings: saved through a symbolic link, the link kept"
}

# Temporary files that killed saves left are removed by the next save, and
# nothing else is.
cas_restes() {
  local dossier="$travail/restes" fini nom
  copie_programme "$dossier"
  true &
  fini=$!
  wait "$fini"
  nom=$(basename "$reglages")
  touch "$dossier/.$nom.$fini.5f3a2c.0.tmp" "$dossier/.$nom.$fini.5f3a2d.1.tmp" \
    "$dossier/notes.$fini.tmp"
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "leftovers: $(compte_cases)"
  quitte
  [[ $(ls -A "$dossier" | sort | paste -sd' ') == "notes.$fini.tmp $(basename "$programme") $nom" ]] ||
    echoue "leftovers: $(ls -A "$dossier" | paste -sd' ')"
  echo "settings: leftover temporary files of killed saves removed"
}

# A program folder that cannot keep the file, as a system-wide install: the
# settings go to $XDG_CONFIG_HOME/quintarel and come back from there, with
# no error box.
cas_dossier_utilisateur() {
  local dossier="$travail/systeme" config="$travail/config"
  copie_programme "$dossier"
  chmod 0555 "$dossier"
  export XDG_CONFIG_HOME="$config"
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "user's folder: $(compte_cases)"
  choisit_18 "user's folder, after choosing 18 x 18"
  quitte
  grep -qx 'RadioGroup1_Tag=18' "$config/quintarel/$(basename "$reglages")" ||
    echoue "user's folder: $(ls -laR "$config" 2>&1)"
  [[ $(stat -c %a "$config/quintarel") == 700 ]] || echoue "user's folder: mode $(stat -c %a "$config/quintarel")"
  [[ $(ls -A "$dossier") == "$(basename "$programme")" ]] || echoue "user's folder: $(ls -A "$dossier")"
  demarre
  attend_cases "324 0 0 0" || echoue "user's folder, second start: $(compte_cases)"
  quitte
  unset XDG_CONFIG_HOME
  chmod 0755 "$dossier"
  echo "settings: kept in \$XDG_CONFIG_HOME/quintarel when the program's folder is read-only"
}

# A double click on an empty cell plays one turn.
cas_double_clic() {
  copie_programme "$travail/double"
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "double click: $(compte_cases)"
  xdotool mousemove $((W * 8 + W / 2)) $((W * 8 + W / 2)) click --repeat 2 --delay 80 1
  attend_cases "254 1 1 0" || echoue "double click: $(compte_cases)"
  # Events are handled in order: once the help window asked for after the
  # double click is up, its second click has had its effect, and a second
  # turn would show its cross.
  local aide
  xdotool key F1
  aide=$(attend_fiche 'Aide de Quintarel')
  [[ -n $aide ]] || echoue "double click: F1 shows no help window"
  repond "$aide" Return 'Aide de Quintarel'
  attend_cases "254 1 1 0" || echoue "double click, later: $(compte_cases)"
  quitte
  echo "double click: one turn"
}

# The program's pop-up menu on screen: it has no title, and is the one
# window of the program that no window manager places, tooltips aside.
menu_montre() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid_prog" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
      [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) != *TOOLTIP* ]] && return 0
  done
  return 1
}
# Wait, up to 15 s, for the menu to show, or to be gone.
attend_menu() {
  for _ in $(seq 150); do menu_montre && return 0; sleep 0.1; done
  return 1
}
attend_sans_menu() {
  for _ in $(seq 150); do menu_montre || return 0; sleep 0.1; done
  return 1
}

# Taking back and putting back by keys and from the context menu, and the
# hint: the whole window after each is compared, pixel for pixel, with the
# window as the turn left it.
cas_reprise() {
  copie_programme "$travail/reprise"
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "take-back: $(compte_cases)"
  fiche_en() { import -window "$fiche" "$travail/$1.png"; }
  memes_fiches() { [[ $(compare -metric AE "$travail/$1.png" "$travail/$2.png" null: 2>&1) == 0 ]]; }
  # Takes the window as NAME until it is the same as REF (or, with "autre",
  # until it differs), for 15 s at most.
  attend_fiche_comme() { # ref name [autre]
    for _ in $(seq 75); do
      fiche_en "$2"
      if [[ ${3:-} == autre ]]; then memes_fiches "$1" "$2" || return 0
      else memes_fiches "$1" "$2" && return 0; fi
      sleep 0.2
    done
    return 1
  }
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
}

# Game records. A game of three turns saved with Ctrl+S, its name typed in
# the save box without an extension: GNU Go reads the file and finds the
# moves played, in order, black first. Named on the command line of a new
# run, the record shows the same window, and Ctrl+Z walks back through it.
# A 23 x 23 record and a text file are refused with a box each, the game
# left as it was. A record of another program (black first, 16 x 16, the
# player's four to complete) opens and is won on; another (the computer's
# open three) is lost. The tally counts both, and its box opens from the
# context menu.
clique_case() { xdotool mousemove $((W * ($2 + 1) + W / 2)) $((W * ($1 + 1) + W / 2)) click 1; }
# The box titled $1 opened by the keys $2, a file name typed in it, Enter.
boite_fichier() { # title keys name
  local boite
  xdotool key "$2"
  boite=$(attend_fiche "$1")
  [[ -n $boite ]] || echoue "$2: no box \"$1\""
  xdotool windowfocus --sync "$boite" 2>/dev/null || true
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key Return
  for _ in $(seq 150); do [[ -z $(autre_fiche "$1") ]] && break; sleep 0.1; done
  [[ -z $(autre_fiche "$1") ]] || echoue "$2: the box \"$1\" stayed open"
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
}
# The moves of an SGF file as GNU Go reads them, in the order played, one a
# line: "black ROW COLUMN", from 0 at the top left.
coups_lus() {
  printf 'loadsgf %s\nmove_history\nquit\n' "$1" | gnugo --mode gtp 2>/dev/null |
    awk -v n="$N" 'BEGIN { colonnes = "ABCDEFGHJKLMNOPQRST" }
      /^= (black|white) / { lu = 1; sub(/^= /, "") }
      lu && /^(black|white) [A-T][0-9]+$/ {
        c = index(colonnes, substr($2, 1, 1)) - 1
        coups[++k] = $1 " " (n - substr($2, 2)) " " c
      }
      /^$/ { lu = 0 }
      END { for (i = k; i >= 1; i--) print coups[i] }'
}
fiche_en_image() { import -window "$fiche" "$travail/$1.png"; }
meme_image() { [[ $(compare -metric AE "$travail/$1.png" "$travail/$2.png" null: 2>&1) == 0 ]]; }
# Waits, up to 15 s, until the window shows as in picture $1.
attend_image() {
  for _ in $(seq 75); do
    fiche_en_image "$1.apres" && meme_image "$1" "$1.apres" && return 0
    sleep 0.2
  done
  return 1
}
# A box of the program's ended the game: answered with Return.
attend_fin() {
  local boite
  boite=$(attend_fiche Quintarel)
  [[ -n $boite ]] || echoue "$1: no box at the end"
  repond "$boite" Return Quintarel
}
cas_parties_en_fichiers() {
  local dossier="$travail/parties" rc r c k nom n=0 cellule coups attendu
  copie_programme "$dossier"
  N=16
  # The file boxes open in the player's documents folder, else at home.
  HOME=$dossier demarre
  attend_cases "256 0 0 0" || echoue "records: at start $(compte_cases)"
  attendu=""
  for rc in "4 4" "4 11" "11 7"; do
    read -r r c <<<"$rc"
    clique_case "$r" "$c"
    ((++n))
    attend_cases "$((256 - 2 * n)) $n $n 0" || echoue "records, turn $n: $(compte_cases)"
    releve_cases >"$travail/releve_joue"
    cellule=$(sed -n "$((r * N + c + 1))p" "$travail/releve_joue")
    [[ $cellule == image2 ]] || echoue "records, turn $n: no cross on row $r, column $c"
    attendu+="black $r $c"$'\n'
    # The computer's circle of this turn: the one circle not seen before.
    for k in $(grep -n '^image1$' "$travail/releve_joue" | cut -d: -f1); do
      [[ $attendu == *"white $(((k - 1) / N)) $(((k - 1) % N))"* ]] ||
        attendu+="white $(((k - 1) / N)) $(((k - 1) % N))"$'\n'
    done
  done
  fiche_en_image joue
  boite_fichier "Enregistrer la partie" ctrl+s essai
  for _ in $(seq 150); do [[ -s $dossier/essai.sgf ]] && break; sleep 0.1; done
  [[ -s $dossier/essai.sgf ]] || echoue "Ctrl+S: no essai.sgf in $(ls -A "$dossier")"
  coups=$(coups_lus "$dossier/essai.sgf")
  [[ $coups$'\n' == "$attendu" ]] ||
    echoue "Ctrl+S: GNU Go reads"$'\n'"$coups"$'\n'"where was played"$'\n'"$attendu$(cat "$dossier/essai.sgf")"
  echo "Ctrl+S: essai.sgf written, GNU Go reads the $n turns played, black first"
  quitte

  # After "--", which ends the options, the word is the record's name.
  HOME=$dossier demarre -- "$dossier/essai.sgf"
  attend_cases "250 3 3 0" || echoue "record on the command line: $(compte_cases)"
  releve_cases >"$travail/releve_ouvert"
  cmp -s "$travail/releve_joue" "$travail/releve_ouvert" || echoue "record on the command line: another board"
  attend_image joue || echoue "record on the command line: another window"
  xdotool key ctrl+z
  attend_cases "252 2 2 0" || echoue "record on the command line, Ctrl+Z: $(compte_cases)"
  xdotool key ctrl+y
  attend_cases "250 3 3 0" || echoue "record on the command line, Ctrl+Y: $(compte_cases)"
  attend_image joue || echoue "record on the command line, Ctrl+Y: another window"
  echo "record on the command line: the same window, its turns taken back and put back"

  printf '(;FF[4]GM[4]SZ[23];B[aa];W[bb])' >"$dossier/grand.sgf"
  printf 'Bonjour\n' >"$dossier/lettre.txt"
  for nom in grand.sgf lettre.txt; do
    boite_fichier "Ouvrir une partie" ctrl+o "$nom"
    attend_fin "Ctrl+O $nom"
    attend_cases "250 3 3 0" || echoue "Ctrl+O $nom: $(compte_cases)"
    releve_cases >"$travail/releve_refus"
    cmp -s "$travail/releve_joue" "$travail/releve_refus" || echoue "Ctrl+O $nom: the board changed"
    attend_image joue || echoue "Ctrl+O $nom: the window changed"
  done
  echo "Ctrl+O: a 23 x 23 record and a text file refused with a box, the game as it was"

  # Black's four on the diagonal from A1: the player, black, completes it.
  printf '(;FF[4]GM[4]SZ[16]AP[Autre:1.0]PB[Noir]PW[Blanc];B[aa];W[pp];B[bb];W[mp];B[cc];W[pm];B[dd];W[jj])' \
    >"$dossier/ailleurs.sgf"
  boite_fichier "Ouvrir une partie" ctrl+o ailleurs.sgf
  attend_cases "248 4 4 0" || echoue "record of another program: $(compte_cases)"
  releve_cases >"$travail/releve_ailleurs"
  for k in 1 18 35 52; do
    [[ $(sed -n "${k}p" "$travail/releve_ailleurs") == image2 ]] || echoue "record of another program: cell $k"
  done
  clique_case 4 4
  attend_fin "record of another program, won"
  echo "record of another program: opened on 16 x 16, the player black, won on it"

  # The computer's open three on row 8: the player plays in the corners.
  printf '(;GM[4]SZ[16];B[aa];W[gh];B[ap];W[hh];B[pa];W[ih])' >"$dossier/perdre.sgf"
  boite_fichier "Ouvrir une partie" ctrl+o perdre.sgf
  attend_cases "250 3 3 0" || echoue "record to lose: $(compte_cases)"
  local boite=""
  for rc in "15 15" "15 13" "13 15" "15 11" "11 15" "13 13"; do
    read -r r c <<<"$rc"
    clique_case "$r" "$c"
    for _ in $(seq 50); do
      boite=$(autre_fiche Quintarel)
      [[ -n $boite ]] && break
      sleep 0.1
    done
    [[ -n $boite ]] && break
  done
  [[ -n $boite ]] || echoue "record to lose: the computer never won"
  repond "$boite" Return Quintarel
  echo "record to lose: lost"

  # The tally's box: the context menu's last item.
  xdotool key shift+F10
  attend_menu || echoue "statistics: no menu"
  xdotool key Up Return
  boite=$(attend_fiche Statistiques)
  [[ -n $boite ]] || echoue "statistics: no box"
  repond "$boite" Escape Statistiques
  quitte
  grep -A6 '^\[Statistiques\]' "$reglages" >"$travail/statistiques"
  [[ $(awk -F= '/_Gagnees=/ { n += $2 } END { print n + 0 }' "$travail/statistiques") == 1 &&
     $(awk -F= '/_Perdues=/ { n += $2 } END { print n + 0 }' "$travail/statistiques") == 1 ]] ||
    echoue "statistics: $(cat "$reglages")"
  echo "statistics: one game won, one lost, the box shown"
}

# No display at all: one French line naming it, status 1, no file made.
cas_sans_affichage() {
  local dossier="$travail/sans_affichage" sortie statut=0
  copie_programme "$dossier"
  sortie=$(cd "$dossier" && env -u DISPLAY -u WAYLAND_DISPLAY "$programme" 2>&1) || statut=$?
  [[ $statut == 1 ]] || echoue "no display: exit status $statut: $sortie"
  [[ $(printf '%s\n' "$sortie" | wc -l) == 1 && $sortie == *"ni DISPLAY ni WAYLAND_DISPLAY"* ]] ||
    echoue "no display: $sortie"
  [[ $(ls -A "$dossier") == "$(basename "$programme")" ]] || echoue "no display: $(ls -A "$dossier")"
  echo "no display: status 1, \"$sortie\""
}

# Wayland asked for, with a good X display: the line names what failed.
cas_wayland_demande() {
  local dossier="$travail/wayland_demande" sortie statut=0 premiere
  copie_programme "$dossier"
  sortie=$(cd "$dossier" && env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$dossier" \
    QT_QPA_PLATFORM=wayland "$programme" 2>&1) || statut=$?
  premiere=$(printf '%s\n' "$sortie" | head -n1)
  [[ $statut == 1 ]] || echoue "Wayland asked: exit status $statut: $sortie"
  [[ $premiere == *"QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY non défini"* && $premiere != *"DISPLAY=:"* ]] ||
    echoue "Wayland asked: $sortie"
  echo "Wayland asked: \"$premiere\""
}

cas_dossier_latin1
cas_fichier_protege
cas_lien_symbolique
cas_restes
cas_dossier_utilisateur
cas_double_clic
cas_reprise
cas_parties_en_fichiers
cas_sans_affichage
cas_wayland_demande
