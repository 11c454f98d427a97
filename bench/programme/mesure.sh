#!/usr/bin/env bash
# Measures both programs against the floor (a Qt Widgets program showing one
# label), taking turns in one run on one fresh Xvfb server without a window
# manager, with one session bus and a clean environment.
#   [MESURE_ECRAN=:N] bench/programme/mesure.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/../../tests/ui/attente.sh"
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
scratch=$(mktemp -d)
trap 'arrete_tout; rm -rf "$scratch"' EXIT
# On MESURE_ECRAN if given, else on a display the server finds free.
demarre_xvfb "$scratch" "${MESURE_ECRAN:-}" || { echo "Xvfb did not start"; exit 1; }
mkdir -m 700 "$scratch/run" "$scratch/home"
env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" dbus-run-session -- \
  "$build/mesure_programme" "$rounds" "$build/plancher" "$build/quintarel22" "$build/quintarel14"
