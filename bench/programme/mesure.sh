#!/usr/bin/env bash
# Measures both programs against the floor (a Qt Widgets program showing one
# label), taking turns in one run on one fresh Xvfb server without a window
# manager, with one session bus and a clean environment.
#   [MESURE_ECRAN=:N] bench/programme/mesure.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
display=${MESURE_ECRAN:-:$((90 + RANDOM % 100))}
scratch=$(mktemp -d)
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$scratch/run" "$scratch/home"
env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8 \
  DISPLAY="$display" dbus-run-session -- \
  "$build/mesure_programme" "$rounds" "$build/plancher" "$build/quintarel22" "$build/quintarel14"
