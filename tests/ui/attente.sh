# Sourced by the shell tests and the whole-program benchmark: waiting on a
# condition with a deadline, and the X server and window manager a run
# starts for itself and ends, those only. A loaded machine makes a step
# late, never wrong: every wait is on a condition, bounded in time.
# shellcheck shell=bash

# attend_que [-q] SECONDS COMMAND [ARGUMENT...]
# Runs COMMAND every tenth of a second until it succeeds or SECONDS have
# gone by (a wall-clock deadline: a slow COMMAND does not stretch it). On
# time-out it returns 1 and says on stderr what it waited for, unless -q
# tells that the end may well not come (a window that might vanish for a
# moment, if at all).
attend_que() {
  local muet=""
  if [[ $1 == -q ]]; then
    muet=1
    shift
  fi
  local secondes=$1
  shift
  local fin=$((${EPOCHREALTIME/[.,]/} + secondes * 1000000))
  while true; do
    "$@" && return 0
    ((${EPOCHREALTIME/[.,]/} < fin)) || break
    sleep 0.1
  done
  [[ -n $muet ]] || echo "waited ${secondes} s in vain for: $*" >&2
  return 1
}
# The negation of a command, for attend_que: `attend_que 10 pas en_vie $pid`.
pas() { ! "$@"; }
en_vie() { kill -0 "$1" 2>/dev/null; }

# The processes the run started, and only those, are ended at its end.
pids_lances=()
# Starts COMMAND in the background and keeps its pid ($! after the call);
# the caller's redirections go with it.
lance() {
  "$@" &
  pids_lances+=("$!")
}
# Forgets pid $1: a process that ended and was waited for, whose number the
# system may give to another.
oublie() {
  local pid restants=()
  for pid in "${pids_lances[@]}"; do
    [[ $pid == "$1" ]] || restants+=("$pid")
  done
  pids_lances=("${restants[@]}")
}
# Ends process $1, one of ours, and waits for it.
arrete() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  oublie "$1"
}
# Ends every process still ours, the last started first.
arrete_tout() {
  local i
  for ((i = ${#pids_lances[@]} - 1; i >= 0; i--)); do
    kill "${pids_lances[i]}" 2>/dev/null || true
  done
  for ((i = ${#pids_lances[@]} - 1; i >= 0; i--)); do
    wait "${pids_lances[i]}" 2>/dev/null || true
  done
  pids_lances=()
}

# X server answers on $DISPLAY.
ecran_pret() { xprop -root -len 0 >/dev/null 2>&1; }
# demarre_xvfb FOLDER [DISPLAY]
# Starts an Xvfb of our own, 1024 x 768, on DISPLAY or else on a display the
# server picks free and tells; exports DISPLAY once the server answers. It
# must not reset when its last client leaves: between two programs, or
# between two polls, a client connecting during the reset would be cut off.
# Its log is FOLDER/xvfb.log.
demarre_xvfb() {
  local dossier=$1 ecran=${2:-}
  if [[ -n $ecran ]]; then
    lance Xvfb "$ecran" -screen 0 1024x768x24 -nolisten tcp -noreset >"$dossier/xvfb.log" 2>&1
  else
    lance Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
      >"$dossier/xvfb.log" 2>&1 3>"$dossier/display"
    attend_que 20 test -s "$dossier/display" || return 1
    ecran=":$(head -n1 "$dossier/display")"
  fi
  export DISPLAY=$ecran
  attend_que 20 ecran_pret
}

# A window manager runs on $DISPLAY once it has named its check window on
# the root.
gestionnaire_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# demarre_openbox FOLDER: openbox on $DISPLAY, its pid in `pid_openbox`,
# once it manages the screen. Its log is FOLDER/openbox.log.
pid_openbox=""
demarre_openbox() {
  lance openbox >"$1/openbox.log" 2>&1
  pid_openbox=$!
  attend_que 15 gestionnaire_pret
}

# The program's windows. `fiche` names the main window.
fiche=""
# Finds the main window, shown, into `fiche`.
fiche_principale() {
  fiche=$(xdotool search --onlyvisible --name '^Quintarel$' 2>/dev/null | head -n1)
  [[ -n $fiche ]]
}
fenetre_visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
fenetre_cachee() { ! fenetre_visible "$1"; }
deux_visibles() { fenetre_visible "$1" && fenetre_visible "$2"; }
# Minimises window $1 under a window manager, then waits until it and the
# main window are both shown, if they come back (openbox iconifies a
# dialog's owner with it); the caller checks which is shown.
minimise() {
  xdotool windowminimize "$1" 2>/dev/null || true
  # Seen gone first, if at all.
  attend_que -q 1 fenetre_cachee "$1" || true
  attend_que -q 5 deux_visibles "$1" "$fiche" || true
}
a_le_clavier_deja() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
# Waits, up to 5 s, until window $1 has the keyboard.
a_le_clavier() { attend_que -q 5 a_le_clavier_deja "$1"; }
# Another visible window than the main window named $1 (a box), or "".
autre_fiche() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [[ $id != "$fiche" ]] && { echo "$id"; return 0; }
  done
  return 0
}
autre_fiche_montree() { [[ -n $(autre_fiche "$1") ]]; }
autre_fiche_partie() { [[ -z $(autre_fiche "$1") ]]; }
# Waits, up to 15 s, for such a window and names it, or "".
attend_fiche() {
  attend_que -q 15 autre_fiche_montree "$1" || return 0
  autre_fiche "$1"
}
# Waits, up to 15 s, until no such window is shown.
attend_fiche_partie() { attend_que 15 autre_fiche_partie "$1"; }
# The pop-up menu of program $1 on screen: it has no title, and is the one
# window of the program that no window manager places, tooltips aside.
menu_montre() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
      [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) != *TOOLTIP* ]] && return 0
  done
  return 1
}
