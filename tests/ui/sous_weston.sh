#!/bin/bash
# Runs a window test under a headless Wayland compositor (weston), where the
# window's state is the compositor's. Skipped (status 77) when weston or Qt's
# Wayland platform is missing.
# Usage: sous_weston.sh <test program> <test function>...
set -euo pipefail
source "$(dirname "$0")/attente.sh"

command -v weston >/dev/null || { echo "SKIP: no weston"; exit 77; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || { echo "SKIP: no Qt Wayland platform"; exit 77; }

travail=$(mktemp -d)
nettoie() {
  arrete_tout
  rm -rf "$travail"
}
trap nettoie EXIT
chmod 0700 "$travail"
export XDG_RUNTIME_DIR=$travail
lance weston --backend=headless-backend.so --socket=quintarel-essai --width=1280 --height=800 \
  --idle-time=0 >"$travail/weston.log" 2>&1
attend_que 10 test -S "$travail/quintarel-essai" || { cat "$travail/weston.log"; echo "weston did not start"; exit 1; }

programme=$1
shift
# Under the sanitizers, a library unloaded at exit would leave a leak's stack
# nameless: the test's build gives a preload that keeps every library loaded,
# and the slow unwinder follows a stack through libraries built without frame
# pointers (Mesa's) to the one that allocated. The sanitizers' runtime must
# come first among the libraries a program loads.
if [[ -n ${QUINTAREL_GARDE_BIBLIOTHEQUES:-} ]]; then
  runtime=$(ldd "$programme" | awk '/libasan/ { print $3 }')
  export LD_PRELOAD="${runtime:+$runtime }$QUINTAREL_GARDE_BIBLIOTHEQUES"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
fi
env -u DISPLAY WAYLAND_DISPLAY=quintarel-essai QT_QPA_PLATFORM=wayland "$programme" "$@"
