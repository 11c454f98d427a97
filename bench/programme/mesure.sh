#!/usr/bin/env bash
# Measures both programs on a fresh Xvfb server (no window manager).
#   bench/programme/mesure.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
for programme in quintarel22 quintarel14; do
  # A first start each time: no settings file beside the program.
  rm -f "$build/$programme.ini"
  DISPLAY=$display "$build/mesure_programme" "$build/$programme" "$runs"
  rm -f "$build/$programme.ini"
done
