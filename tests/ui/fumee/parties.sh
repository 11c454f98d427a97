#!/usr/bin/env bash
# Game records, with no window manager. A game of three turns saved with
# Ctrl+S, its name typed in the save box without an extension: GNU Go reads
# the file and finds the moves played, in order, black first. Named on the
# command line of a new run, the record shows the same window, and Ctrl+Z
# walks back through it. A 23 x 23 record and a text file are refused with a
# box each, the game left as it was. A record of another program (black
# first, 16 x 16, the player's four to complete) opens and is won on;
# another (the computer's open three) is lost. The tally counts both, and
# its box opens from the context menu.
# Usage: parties.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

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
  attend_que 15 autre_fiche_partie "$1" || echoue "$2: the box \"$1\" stayed open"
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
image_pareille() { fiche_en "$1.apres" && memes_fiches "$1" "$1.apres"; }
# Waits, up to 15 s, until the window shows as in picture $1.
attend_image() { attend_que 15 image_pareille "$1"; }
# A box of the program's ended the game: answered with Return.
attend_fin() {
  local boite
  boite=$(attend_fiche Quintarel)
  [[ -n $boite ]] || echoue "$1: no box at the end"
  repond "$boite" Return Quintarel
}

dossier="$travail/parties"
n=0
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
fiche_en joue
boite_fichier "Enregistrer la partie" ctrl+s essai
attend_que 15 test -s "$dossier/essai.sgf" || echoue "Ctrl+S: no essai.sgf in $(ls -A "$dossier")"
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
for rc in "15 15" "15 13" "13 15" "15 11" "11 15" "13 13"; do
  read -r r c <<<"$rc"
  clique_case "$r" "$c"
  attend_que -q 5 autre_fiche_montree Quintarel && break
done
boite=$(autre_fiche Quintarel)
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
