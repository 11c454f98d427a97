#!/usr/bin/env bash
# Two whole games played with keys only, no mouse event, with no window
# manager: one lost, one won on a 22 x 22 board against "Force 1", both
# chosen by keys; the lost one is taken back and put back.
# Usage: clavier.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

# xdotool sends keys and never a mouse event. The board is read off the
# screen, inside each cell's rim (the cursor's frame covers the rims around
# it).
for nom in image_0 image1 image2 image3 image4 image5; do
  convert "$images/$nom.xpm" -depth 8 "$travail/$nom.ppm"
done
grille() {
  import -window root -depth 8 "ppm:$travail/ecran.ppm"
  "$conseil" releve "$N" "$W" "$travail/ecran.ppm" "$travail"
}
compte() { tr -cd "$1" <<<"$2" | wc -c; }
plateau_vide() { [[ $(compte '.' "$(grille)") == $((N * N)) ]]; }
# Waits, up to 15 s, until every cell read inside its rim shows empty.
attend_vide() { attend_que 15 plateau_vide; }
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
attend_cadre() { attend_que 15 cadre_montre; }
clavier_sur_plateau() {
  if ! cadre_montre; then
    xdotool key F6
    attend_cadre || echoue "F6 shows no cursor frame"
  fi
}
# The turn played on row $1, column $2 is over: the cross there, then the
# computer's circle after its flash (more circles than $3); or a box came.
# Sets `g` to the board read and `boite` to the box.
tour_fini() {
  boite=$(autre_fiche Quintarel)
  [[ -n $boite ]] && return 0
  g=$(grille)
  [[ ${g:$(($1 * (N + 1) + $2)):1} == X && $(compte '*' "$g") == 0 && $(compte O "$g") -gt $3 ]]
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
    attend_que 15 tour_fini "$r" "$c" "$avant" || echoue "no reply to the cross on row $r, column $c"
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
# The winning line gone (no stone of it on the board read into `g`), or back.
sans_ligne() {
  g=$(grille)
  [[ $(compte o "$g") == 0 && $(compte x "$g") == 0 ]]
}
ligne_perdue() {
  g=$(grille)
  [[ $(compte o "$g") == 5 ]]
}

# The design's Tab cycle starts on "Quitter": Tab four times reaches the size
# selector, and the level selector is one Tab stop further.
N=16
demarre
attend_cases "256 0 0 0" || echoue "keys: at start $(compte_cases)"
xdotool windowfocus --sync "$fiche" 2>/dev/null || true
# A lost game on the first board, at "Force 2".
partie_au_clavier perd
[[ $fin == perdue ]] || echoue "keys: the losing game ended $fin"
echo "keys only: a whole game lost"
# Ctrl+Z reopens it: the winning line goes, and comes back with Ctrl+Y.
g=""
xdotool key ctrl+z
attend_que 15 sans_ligne || echoue "keys: Ctrl+Z after the loss:"$'\n'"$g"
xdotool key ctrl+y
attend_que 15 ligne_perdue || echoue "keys: Ctrl+Y after the loss:"$'\n'"$g"
echo "keys only: Ctrl+Z reopens the lost game, Ctrl+Y ends it again"

# Esc leaves the board for "Quitter"; the size selector is then moved by
# arrows, each move asking its question: Up from the first size to the
# last, "Non"; Down round to the first, "Non"; Up again, "Oui".
xdotool key Escape Tab Tab Tab Tab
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
essais=0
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
