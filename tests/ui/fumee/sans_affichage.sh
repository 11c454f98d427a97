#!/usr/bin/env bash
# Starts that cannot show the window: with no display at all the program
# says so in one French line and ends with status 1; with Wayland asked for
# and a good X display, the line names what failed.
# Usage: sans_affichage.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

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

cas_sans_affichage
cas_wayland_demande
