#!/usr/bin/env bash
# Makes the README's pictures of both programs: each runs on a virtual X
# server of our own with no window manager, from a copy in a temporary
# directory (so that its settings file is written there and thrown away),
# plays four moves, and its main window is written to docs/<program>.png.
#
# Usage: tools/captures_ecran.sh [BUILD_DIR]   (default: build)
# Needs xvfb, xdotool and imagemagick (tools/paquets_tests.txt).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=$(cd "${1:-$racine/build}" && pwd)
sortie=$racine/docs
for outil in Xvfb xdotool import convert; do
  command -v "$outil" >/dev/null || { echo "missing $outil" >&2; exit 1; }
done
for programme in quintarel22 quintarel14; do
  [[ -x $construction/$programme ]] || { echo "missing $construction/$programme" >&2; exit 1; }
done

travail=$(mktemp -d)
pid_x=""
pid_prog=""
nettoie() {
  [[ -n $pid_prog ]] && kill "$pid_prog" 2>/dev/null || true
  [[ -n $pid_x ]] && kill "$pid_x" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoie EXIT

# The server picks a free display and tells which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$travail/xvfb.log" 2>&1 3>"$travail/display" &
pid_x=$!
for _ in $(seq 100); do [[ -s $travail/display ]] && break; sleep 0.1; done
[[ -s $travail/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$travail/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

mkdir -p "$sortie"

# The signature of a picture's pixels, to tell which template a cell shows.
signature() { identify -format '%#' "$1"; }

# photographie PROGRAM CELL_SIZE MOVES CANDIDATE...: plays MOVES crosses on the
# first candidate cells still empty, each a row letter and a column number as
# the board's margins show them (H8). The computer's replies are random, so a
# candidate it took is passed over.
photographie() {
  local programme=$1 cote=$2 coups=$3
  shift 3
  mkdir -p "$travail/$programme"
  cp "$construction/$programme" "$travail/$programme/"
  "$travail/$programme/$programme" &
  pid_prog=$!
  local fiche
  fiche=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quintarel$' | head -n1)
  sleep 0.5

  convert "$racine/resources/images/$cote/image_0.xpm" "$travail/vide.png"
  local vide
  vide=$(signature "$travail/vide.png")
  local coup ligne colonne
  for coup in "$@"; do
    ((coups > 0)) || break
    ligne=$(($(printf '%d' "'${coup:0:1}") - 64))
    colonne=${coup:1}
    # Cell (row r, column c) lies at (c, r) cell sizes from the corner.
    import -window "$fiche" -crop "${cote}x${cote}+$((colonne * cote))+$((ligne * cote))" \
      +repage "$travail/case.png"
    [[ $(signature "$travail/case.png") == "$vide" ]] || continue
    xdotool mousemove --window "$fiche" $((colonne * cote + cote / 2)) $((ligne * cote + cote / 2)) click 1
    # The computer's reply flashes for a quarter of a second.
    sleep 0.8
    coups=$((coups - 1))
  done
  ((coups == 0)) || { echo "$programme: $coups moves left unplayed" >&2; exit 1; }
  # Away from the buttons, which change their look under the pointer.
  xdotool mousemove --window "$fiche" 1 1
  sleep 0.3

  import -window "$fiche" "$travail/$programme.png"
  # No time stamps, so that pictures of the same game compare equal.
  convert "$travail/$programme.png" -strip "$sortie/$programme.png"

  # Alt+Q ends the program in order; its settings file stays in the copy's
  # directory, which goes with the rest.
  xdotool key alt+q
  for _ in $(seq 50); do kill -0 "$pid_prog" 2>/dev/null || break; sleep 0.1; done
  if kill "$pid_prog" 2>/dev/null; then
    echo "$programme did not end on Alt+Q" >&2
  fi
  wait "$pid_prog" 2>/dev/null || true
  pid_prog=""
  echo "$sortie/$programme.png"
}

photographie quintarel22 19 4 H8 I9 G9 H10 G7 I7 J8 F10
photographie quintarel14 31 4 E5 F6 D6 E7 D4 F4 G5 C7
