#!/usr/bin/env bash
# What a blind player hears. Starts the large-board program on a virtual X
# server of its own, with a private session bus (and so a private
# accessibility bus), a speech server whose only voice writes each phrase it
# is given to a file, and the Orca screen reader at its default settings;
# then plays by keys only, as such a player would, and compares what was
# spoken, key by key, with the table ecoute_orca.attendu. The program opens a
# record first, given on its command line, where the player (the crosses,
# to move) has four in row H, from H4 to H7: one move wins, whatever the
# computer would do.
# Usage: ecoute_orca.sh PROGRAM [TABLE]
#   ECOUTE_ORCA_ECRIT=FILE writes what was heard to FILE, in the table's
#   form, instead of comparing (to record a new table after a wanted change).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
table=${2:-$here/ecoute_orca.attendu}
source "$here/attente.sh"
for outil in Xvfb xdotool dbus-daemon openbox orca speech-dispatcher; do
  command -v "$outil" >/dev/null || { echo "missing $outil"; exit 1; }
done

travail=$(mktemp -d)
nettoie() {
  arrete_tout
  # The speech server leaves by itself, and would stay: its pid is on file.
  [[ -s $travail/run/speech-dispatcher/pid/speech-dispatcher.pid ]] &&
    kill "$(cat "$travail/run/speech-dispatcher/pid/speech-dispatcher.pid")" 2>/dev/null || true
  [[ -n ${DBUS_SESSION_BUS_PID:-} ]] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  [[ -n ${ECOUTE_ORCA_GARDE:-} ]] || rm -rf "$travail"
}
trap nettoie EXIT
echoue() {
  echo "FAIL: $*"
  echo "--- heard so far:"
  cat "$journal" 2>/dev/null || true
  exit 1
}

# Everything the run writes stays here: speech settings, Orca's settings
# (none: its defaults), the program's settings file.
export HOME=$travail/maison XDG_CONFIG_HOME=$travail/maison/.config \
  XDG_RUNTIME_DIR=$travail/run XDG_DATA_HOME=$travail/maison/.local/share
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Orca's own words in another language (ECOUTE_ORCA_LANGUE=fr): its
# translations are read whatever locales the system has made.
if [[ -n ${ECOUTE_ORCA_LANGUE:-} ]]; then
  export LANGUAGE=$ECOUTE_ORCA_LANGUE
fi
unset SESSION_MANAGER
journal=$travail/entendu.txt
: >"$journal"

# The voice: each phrase on a line of its own, as the speech server hands it.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 1
LogDir "$travail"
DefaultVolume 100
DefaultLanguage "fr"
AddModule "journal" "sd_generic" "journal.conf"
DefaultModule journal
Timeout 0
AudioOutputMethod "libao"
EOF
# Nothing to hear on a machine with no sound card: the voice writes, and
# libao's null driver plays the silence.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/journal.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$journal"
GenericStripPunctChars ""
GenericDefaultCharset "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "fr" "MALE1" "fr"
EOF

demarre_xvfb "$travail" || echoue "Xvfb did not start"
# A window manager gives the main window the keyboard back when a message
# box closes, as on a desktop: without it, Orca hears nothing more of it.
demarre_openbox "$travail" || echoue "openbox did not start"

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
  { read -r adresse; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$adresse' DBUS_SESSION_BUS_PID=$pid"; })"
# Qt's bridge and Orca both ask the session bus for the accessibility bus,
# which the bus starts on demand.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export GTK_MODULES=gail:atk-bridge

speech-dispatcher --spawn --timeout 0 >"$travail/speechd.out" 2>&1 || true
mkdir -p "$travail/orca"
# Orca will not start beside another Orca of the same user, and its
# --replace would end that one: the player's own screen reader, which no
# test may touch. Ours runs in a process namespace of its own, where it sees
# no other Orca (the buses and the display are the test's own already);
# where the system gives none, it runs plainly when no other Orca runs, and
# the test is skipped otherwise.
autres_orcas=$(pgrep -u "$(id -u)" -x orca || true)
orca_seul=(unshare --map-current-user --pid --mount-proc --kill-child)
if ! "${orca_seul[@]}" true 2>/dev/null; then
  if [[ -n $autres_orcas ]]; then
    echo "SKIP: another Orca of this user is running (pid $(echo $autres_orcas)), and this" \
      "system gives no private process namespace (unshare) to start the test's Orca beside it"
    exit 77
  fi
  orca_seul=()
fi
# A shell stands first in the namespace, which a process namespace's first
# process must (it ends every process in it as it ends); Orca runs under it.
lance "${orca_seul[@]}" sh -c 'orca "$@"; exit $?' sh -u "$travail/orca" --debug-file "$travail/orca.debug" \
  >"$travail/orca.out" 2>&1

# Waits until the journal, from line $1 on, holds a line matching $2: a
# minute at most, as a loaded machine makes Orca late.
entendu_depuis() { tail -n +"$1" "$journal" | grep -qE -- "$2"; }
attend() { attend_que 60 entendu_depuis "$@"; }
# Nothing said for `calme_dixiemes` tenths of a second (1.5 s unless told):
# the journal has kept its size since it last changed.
taille_vue=""
silence_debut=0
silence() {
  local taille maintenant=${EPOCHREALTIME/[.,]/}
  taille=$(stat -c %s "$journal")
  if [[ $taille != "$taille_vue" ]]; then
    taille_vue=$taille
    silence_debut=$maintenant
  fi
  ((maintenant - silence_debut >= ${calme_dixiemes:-15} * 100000))
}
# Waits until nothing more is said for a while, so that a phrase said twice
# is heard twice; a minute at most.
calme() {
  taille_vue=""
  attend_que -q 60 silence || true
}

attend 1 . || echoue "Orca said nothing at start"
# A loaded machine leaves Orca still starting after its first words (it then
# misses the window's first showing and key echoes): a longer silence first.
calme_dixiemes=50 calme
: >"$journal"

premiere=1
# Recording waits longer, since nothing tells when a step's phrases end.
[[ -z ${ECOUTE_ORCA_ECRIT:-} ]] || calme_dixiemes=50
cp "$1" "$travail/"
programme="$travail/$(basename "$1")"
# Crosses on H4 to H7, circles on A1, A3, A5, A7 (column letter, then row).
partie=$travail/partie.sgf
printf '%s\n' '(;FF[4]GM[4]SZ[16];B[dh];W[aa];B[eh];W[ca];B[fh];W[ea];B[gh];W[ga])' >"$partie"
# The same record where the open box looks first, for Ctrl+O.
cp "$partie" "$HOME/partie.sgf"
lance "$programme" "$partie" >"$travail/programme.out" 2>&1
attend_que 60 fiche_principale || echoue "no window"
xdotool windowfocus --sync "$fiche"

# The computer's reply may be any of several cells: "{case}" in the table
# stands for any coordinate.
motif() {
  printf '%s' "$1" | sed 's/[][\.*^$(){}+?|/]/\\&/g; s/\\{case\\}/[A-V][0-9]{1,2}/g'
}
entendu=$travail/entendu.table
: >"$entendu"
# The key held since journal line $1 has been echoed three times: pressed,
# then repeated at least twice.
repetee() { (($(tail -n +"$1" "$journal" | grep -cE '^[^ ]+ $') >= 3)); }
# One step of the table: a name, the keys pressed (xdotool's names, "-" for
# none), what is then said, phrase after phrase, parted by "|". The step ends once its last
# phrase has been said and a moment has gone by with nothing more, so that
# a phrase said twice is heard twice.
while IFS=$'\t' read -r nom touches attendu; do
  [[ -z $nom || $nom == \#* ]] && continue
  # The first step is the start: what is said as the window opens.
  depuis=${premiere:-$(($(wc -l <"$journal") + 1))}
  premiere=""
  # "tenir:KEY" holds the key down until the X server has repeated it: Orca
  # echoes the press and each repeat, a line with the key's name alone.
  if [[ $touches == tenir:* ]]; then
    xdotool keydown "${touches#tenir:}"
    tenue=0
    attend_que 30 repetee "$depuis" || tenue=$?
    xdotool keyup "${touches#tenir:}"
    ((tenue == 0)) || echoue "${touches#tenir:} held: no repeat heard"
  elif [[ $touches == ecrire:* ]]; then
    xdotool type --delay 150 "${touches#ecrire:}"
  elif [[ $touches != - ]]; then
    # shellcheck disable=SC2086
    xdotool key --delay 150 $touches
  fi
  if [[ -z ${ECOUTE_ORCA_ECRIT:-} && -n $attendu && $attendu != "*" ]]; then
    attend "$depuis" "^$(motif "${attendu##*|}")\$" || true
  fi
  calme
  # Orca echoes a modifier key or not depending on how soon the next key
  # follows, which a loaded machine changes: those echoes are left out, in
  # English and in French.
  # Orca echoes each repeat of a held key, as many as the time held gives:
  # the echo of a held key is left out.
  echo_tenue='^$'
  [[ $touches == tenir:* ]] && echo_tenue='^[^ ]+ $'
  printf '%s\t%s\t%s\n' "$nom" "$touches" "$(tail -n +"$depuis" "$journal" |
    { grep -vE '^((left|right) (control|shift|alt)|(contrôle|majuscule|alt) (gauche|droit)) $' || true; } |
    { grep -viE "$echo_tenue" || true; } | paste -sd'|')" >>"$entendu"
done <"$table"

cat "$entendu"
if [[ -n ${ECOUTE_ORCA_ECRIT:-} ]]; then
  cp "$entendu" "$ECOUTE_ORCA_ECRIT"
  exit 0
fi
# Phrases between "[" and "]" may be said or not, all together: after a box
# closes Orca reads the window again or goes straight to the control with
# the focus, as the order of the window's activation and the focus event
# on the accessibility bus falls. The expected phrases are matched with the
# group, then without it.
variantes() {
  printf '%s\n' "$1" | sed 's/\[//; s/\]//'
  [[ $1 == *\[*\]* ]] && printf '%s\n' "$1" | sed 's/\[[^]]*\]|\{0,1\}//'
  return 0
}
# Whether the phrases heard ($2) are those expected ($1), one by one.
entendu_comme() {
  local -a voulues dites
  IFS='|' read -r -a voulues <<<"$1"
  IFS='|' read -r -a dites <<<"$2"
  ((${#voulues[@]} == ${#dites[@]})) || return 1
  for i in "${!voulues[@]}"; do
    [[ ${dites[$i]} =~ ^$(motif "${voulues[$i]}")$ ]] || return 1
  done
}
ecart=0
while IFS=$'\t' read -r nom touches attendu; do
  [[ -z $nom || $nom == \#* ]] && continue
  IFS=$'\t' read -r _ _ ouie <&3 || ouie=""
  # "*": whatever is said (the echo of a name typed into a file box).
  [[ $attendu == "*" ]] && continue
  juste=0
  while IFS= read -r variante; do
    entendu_comme "$variante" "$ouie" && juste=1
  done < <(variantes "$attendu")
  if ((!juste)); then
    printf 'step "%s" (%s):\n  expected: %s\n  heard:    %s\n' "$nom" "$touches" "$attendu" "$ouie"
    ecart=1
  fi
done <"$table" 3<"$entendu"
((ecart == 0)) || echoue "heard differs from $table"
for pid in $autres_orcas; do
  kill -0 "$pid" 2>/dev/null || echoue "the Orca that ran before the test (pid $pid) is gone"
done
echo "heard as expected"
