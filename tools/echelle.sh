#!/usr/bin/env bash
# The ladder of the computer's levels: Force 1, Force 2 and Force 3 of
# pbrain-quintarel against one another and against outside Gomocup engines,
# through the match manager c-gomoku-cli, on each board size asked, with the
# openings of moteur/ouvertures_libres.txt played from both sides
# (-repeat). Each pairing's games go to OUT/<size>/<A>-<B>.txt (the
# manager's output) and .sgf; tools/elo_echelle.py then prints the table:
# each pairing's score with its Elo difference and 95 % interval
# (tools/elo_match.py), and each engine's rating on one scale,
# Force 2 = 0.
#
# Nothing is downloaded here: the manager and the outside engines are built
# beforehand, outside the project, and given by path.
#
# Usage:
#   tools/echelle.sh -c C_GOMOKU_CLI -q PBRAIN_QUINTAREL [-e 'NAME|OPTIONS|COMMAND']...
#                    [-n GAMES] [-t 'SIZES'] [-j CONCURRENCY] [-o OUT] [-r | -p 'PAIRINGS']
#   -c   the c-gomoku-cli program
#   -q   pbrain-quintarel, played as Force1, Force2 and Force3 (--force N)
#   -e   an outside engine: its name, its c-gomoku-cli engine options (a time
#        control at least, e.g. "tc=10/1 depth=2" or "tc=10/0.2"), its command
#   -n   games per pairing and size (default 200; even)
#   -t   board sizes (default "15 20")
#   -j   games played at once (default 1: the engines' time is the machine's)
#   -o   where the games and results go (default echelle-YYYYmmdd-HHMM)
#   -r   round robin: the outside engines play one another too (default:
#        each level plays every other engine, outside engines meet only the
#        levels)
#   -p   only these pairings, each two names joined by a comma, e.g.
#        'Force2,Force3 Force3,Rapfi_d4'
# A pairing whose result file already ends with its "Score of" line is not
# played again, so that a run cut short goes on where it stopped.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
cli= quintarel= parties=200 tailles="15 20" concurrence=1 tous_contre_tous=0 choisies=
sortie=echelle-$(date +%Y%m%d-%H%M)
externes=()
while getopts "c:q:e:n:t:j:o:rp:" option; do
  case $option in
    c) cli=$OPTARG ;;
    q) quintarel=$OPTARG ;;
    e) externes+=("$OPTARG") ;;
    n) parties=$OPTARG ;;
    t) tailles=$OPTARG ;;
    j) concurrence=$OPTARG ;;
    o) sortie=$OPTARG ;;
    r) tous_contre_tous=1 ;;
    p) choisies=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
[[ -x $cli ]] || { echo "echelle: c-gomoku-cli not found at '$cli' (-c)" >&2; exit 2; }
[[ -x $quintarel ]] || { echo "echelle: pbrain-quintarel not found at '$quintarel' (-q)" >&2; exit 2; }
[[ $parties =~ ^[0-9]+$ && $((parties % 2)) -eq 0 && $parties -gt 0 ]] ||
  { echo "echelle: -n wants an even number of games" >&2; exit 2; }
ouvertures=$racine/moteur/ouvertures_libres.txt
quintarel=$(cd "$(dirname "$quintarel")" && pwd)/$(basename "$quintarel")

# Every engine as three fields: name, manager options, command. The levels
# answer at once (a node budget, not the clock): a generous time control
# only catches a hang.
noms=() options=() commandes=()
for force in 1 2 3; do
  noms+=("Force$force") options+=("tc=10/1") commandes+=("$quintarel --force $force")
done
for externe in "${externes[@]}"; do
  IFS='|' read -r nom opts commande <<<"$externe"
  [[ -n $nom && -n $opts && -n $commande ]] ||
    { echo "echelle: -e wants 'NAME|OPTIONS|COMMAND', not '$externe'" >&2; exit 2; }
  [[ $nom =~ ^[A-Za-z0-9_.+-]+$ ]] || { echo "echelle: engine name '$nom': letters, digits, _.+- only" >&2; exit 2; }
  noms+=("$nom") options+=("$opts") commandes+=("$commande")
done

# Options of one engine for the manager: each word of its options after name
# and command.
moteur() {
  local i=$1
  local -a mots
  read -r -a mots <<<"${options[$i]}"
  printf '%s\0' -engine "name=${noms[$i]}" "cmd=${commandes[$i]}" "${mots[@]}"
}

joue() { # size, index of A, index of B
  local taille=$1 a=$2 b=$3
  local dossier=$sortie/$taille
  local fichier=$dossier/${noms[$a]}-${noms[$b]}
  mkdir -p "$dossier"
  if [[ -f $fichier.txt ]] && grep -q "^Score of" "$fichier.txt" &&
     [[ $(grep -c "Finished game" "$fichier.txt" || true) -ge $parties ]]; then
    echo "already played: $taille x $taille, ${noms[$a]} - ${noms[$b]}"
    return
  fi
  echo "$(date +%H:%M:%S) $taille x $taille: ${noms[$a]} - ${noms[$b]}, $parties games"
  local -a arguments
  mapfile -d '' arguments < <(moteur "$a"; moteur "$b")
  # Lines are written as the games end, so the file shows the progress.
  "$cli" "${arguments[@]}" -rule 0 -boardsize "$taille" -games "$parties" -repeat \
    -openings "file=$ouvertures" order=sequential -concurrency "$concurrence" \
    -sgf "$fichier.sgf" >"$fichier.txt" 2>&1 ||
    echo "echelle: the manager ended in error, see $fichier.txt" >&2
  grep "^Score of" "$fichier.txt" | tail -n 1 || true
}

n=${#noms[@]}
indice() { # name
  local i
  for ((i = 0; i < n; ++i)); do
    [[ ${noms[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo "echelle: no engine named '$1' (-p)" >&2
  exit 2
}
paires=()
if [[ -n $choisies ]]; then
  for paire in $choisies; do
    a=$(indice "${paire%%,*}") b=$(indice "${paire#*,}")
    paires+=("$a $b")
  done
else
  for ((a = 0; a < n; ++a)); do
    for ((b = a + 1; b < n; ++b)); do
      # Without -r, two outside engines do not meet: the levels link them.
      ((a >= 3 && tous_contre_tous == 0)) || paires+=("$a $b")
    done
  done
fi
for taille in $tailles; do
  for paire in "${paires[@]}"; do
    joue "$taille" $paire
  done
done
python3 "$racine/tools/elo_echelle.py" "$sortie"
