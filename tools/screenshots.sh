#!/usr/bin/env bash
# Makes the README's pictures of both programs: each runs on a virtual X
# server of our own with no window manager, from a copy in a temporary
# directory (so that its settings file is written there and thrown away),
# plays four moves, and its main window is written to docs/<program>.png.
#
# Usage: tools/screenshots.sh [BUILD_DIR]   (default: build)
# Needs xvfb, xdotool and imagemagick (tools/debian-packages.txt).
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$travail/xvfb.log" 2>&1 3>"$travail/display" &
pid_x=$!
for _ in $(seq 100); do [[ -s $travail/display ]] && break; sleep 0.1; done
[[ -s $travail/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$travail/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

mkdir -p "$sortie"

# photographie PROGRAM CELL_SIZE MOVE...: a move is a row letter and a column
# number, as the board's margins show them (H8).
photographie() {
  local programme=$1 cote=$2
  shift 2
  mkdir -p "$travail/$programme"
  cp "$construction/$programme" "$travail/$programme/"
  "$travail/$programme/$programme" &
  pid_prog=$!
  local fenetre
  fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quintarel$' | head -n1)
  sleep 0.5

  local coup ligne colonne
  for coup in "$@"; do
    ligne=$(($(printf '%d' "'${coup:0:1}") - 64))
    colonne=${coup:1}
    # Cell (row r, column c) lies at (c, r) cell sizes from the corner.
    xdotool mousemove --window "$fenetre" $((colonne * cote + cote / 2)) $((ligne * cote + cote / 2)) click 1
    # The computer's reply flashes for a quarter of a second.
    sleep 0.8
  done
  # Out of the way of the board; X servers leave the pointer out of pictures.
  xdotool mousemove --window "$fenetre" 1 1
  sleep 0.3

  import -window "$fenetre" "$travail/$programme.png"
  # No time stamps, so that pictures of the same game compare equal.
  convert "$travail/$programme.png" -strip "$sortie/$programme.png"

  # Alt+Q ends the program in order; its settings file stays in the copy's
  # directory, which goes with the rest.
  xdotool key --window "$fenetre" alt+q
  for _ in $(seq 50); do kill -0 "$pid_prog" 2>/dev/null || break; sleep 0.1; done
  kill "$pid_prog" 2>/dev/null || true
  wait "$pid_prog" 2>/dev/null || true
  pid_prog=""
  echo "$sortie/$programme.png"
}

photographie quintarel22 19 H8 I9 G9 H10
photographie quintarel14 31 E5 F6 D6 E7
