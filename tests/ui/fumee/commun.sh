# Sourced by each smoke scenario (tests/ui/fumee/*.sh): the large-board
# program run on a virtual X server of its own, with no window manager, and
# read off the screen cell by cell.
# A scenario's arguments: PROGRAM PICTURES_DIR (the 19-pixel templates)
# BOARD_READER (tests/ui/coup_conseille).
# shellcheck shell=bash
set -euo pipefail
# shellcheck source=../attente.sh
source "$(dirname "${BASH_SOURCE[0]}")/../attente.sh"
images=$2
conseil=$3
# GNU Go, an SGF reader of its own, checks the records the program saves.
export PATH="$PATH:/usr/games"
for outil in Xvfb xdotool xwininfo xprop import compare convert openbox gnugo; do
  command -v "$outil" >/dev/null || { echo "missing $outil"; exit 1; }
done

travail=$(mktemp -d)
pid_prog=""
nettoie() {
  arrete_tout
  chmod -R u+w "$travail" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoie EXIT
scenario=$(basename "$0" .sh)
echoue() {
  echo "FAIL: $*"
  cp "$travail/ecran.png" "/tmp/fumee_${scenario}_echec.png" 2>/dev/null || true
  tail -n 5 "$travail/xvfb.log" "$travail/openbox.log" 2>/dev/null || true
  exit 1
}

# The settings file lies beside the program: a copy of it here keeps the
# file of this run apart from any other.
cp "$1" "$travail/"
modele="$travail/$(basename "$1")"
programme=$modele
reglages="$travail/$(basename "$1" | sed 's/\.[^.]*$//').ini"
# Puts a copy of the program in folder $1; `programme` and `reglages` name it
# and the settings file beside it.
copie_programme() {
  mkdir -p "$1"
  cp "$modele" "$1/"
  programme="$1/$(basename "$modele")"
  reglages="$1/$(basename "$modele" | sed 's/\.[^.]*$//').ini"
}

demarre_xvfb "$travail" || echoue "Xvfb did not start"
echo "display $DISPLAY"

W=19
N=16 # the board in play
for nom in image_0 image1 image2; do
  convert "$images/$nom.xpm" "$travail/$nom.png"
done

# Starts the program with arguments $@ and waits for its window; a loaded
# machine may take long to show it.
demarre() {
  fiche=""
  lance "$programme" "$@"
  pid_prog=$!
  attend_que 60 fiche_principale || echoue "the window did not show within 60 s"
}
# Waits for the program's end, which must have status 0.
attend_sortie() {
  local statut=0
  attend_que 10 pas en_vie "$pid_prog" || echoue "$1: the program is still running"
  wait "$pid_prog" || statut=$?
  oublie "$pid_prog"
  pid_prog=""
  [[ $statut == 0 ]] || echoue "$1: exit status $statut"
}
# Alt+Q, then the program must end by itself with status 0. The window gets
# the keyboard first: with no window manager, nothing gives it back after a
# message box has closed.
quitte() {
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
  xdotool key alt+q
  attend_sortie "Alt+Q"
}
# Alt+Q when the settings cannot be written: an error box, then the program
# ends with status 0 once it is answered.
quitte_avec_boite() {
  local boite
  xdotool windowfocus --sync "$fiche" 2>/dev/null || true
  xdotool key alt+q
  boite=$(attend_fiche Quintarel)
  [[ -n $boite ]] || echoue "$1: no error box"
  xdotool windowfocus --sync "$boite" 2>/dev/null || true
  xdotool key Return
  attend_sortie "$1, after the error box"
}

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
cases_comptees() {
  ecran
  [[ $(compte_cases) == "$1" ]]
}
# Waits, up to 15 s, until the cells show the counts given ("empty crosses
# circles others"); a slow machine (or a sanitizer build) only makes it wait.
attend_cases() { attend_que -q 15 cases_comptees "$1"; }

# The main window taken as picture $1, and two such pictures compared.
fiche_en() { import -window "$fiche" "$travail/$1.png"; }
memes_fiches() { [[ $(compare -metric AE "$travail/$1.png" "$travail/$2.png" null: 2>&1) == 0 ]]; }

# A key to a box, then the keyboard back to the main window, which gives it
# to the control (or the cell) that had it. A second box may follow the
# first at once: then the wait ends at its deadline, and the caller finds it.
repond() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
  attend_que -q 15 autre_fiche_partie "$3" || true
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

# Wait, up to 15 s, for the menu to show, or to be gone.
attend_menu() { attend_que 15 menu_montre "$pid_prog"; }
attend_sans_menu() { attend_que 15 pas menu_montre "$pid_prog"; }
