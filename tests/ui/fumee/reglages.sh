#!/usr/bin/env bash
# The settings file's place and its protection, with no window manager: the
# file beside the program in a folder whose name is not UTF-8, a read-only
# settings file kept, one that is a symbolic link saved through, the
# leftovers of killed saves removed, the user's folder when the program's
# folder is read-only. Each case runs a copy of the program in a folder of
# its own.
# Usage: reglages.sh PROGRAM PICTURES_DIR BOARD_READER
source "$(dirname "$0")/commun.sh"

# A folder whose name is not UTF-8 (a Latin-1 "é"): the file beside the
# program is read and written, and nothing lands at the root.
cas_dossier_latin1() {
  local dossier racine_avant=""
  dossier="$travail/r"$'\xe9'"glages"
  copie_programme "$dossier"
  [[ -e /.ini ]] && racine_avant=oui
  printf '[Position]\nRadioGroup1_Tag=18\nRadioGroup1_ItemIndex=1\n' >"$reglages"
  N=18
  demarre
  attend_cases "324 0 0 0" || echoue "Latin-1 folder: settings not read: $(compte_cases)"
  quitte
  grep -qx 'Visible=1' "$reglages" || echoue "Latin-1 folder: settings not written: $(cat "$reglages")"
  grep -qx 'RadioGroup1_Tag=18' "$reglages" || echoue "Latin-1 folder: $(grep '^RadioGroup1_Tag=' "$reglages")"
  [[ -n $racine_avant || ! -e /.ini ]] || echoue "Latin-1 folder: a settings file at /.ini"
  [[ $(ls -A "$dossier" | wc -l) == 2 ]] || echoue "Latin-1 folder: $(ls -A "$dossier")"
  echo "settings: read and written beside the program in a Latin-1 folder, nothing at /"
}

# A settings file the player made read-only: read, never replaced; the run
# says it cannot write and ends with status 0.
cas_fichier_protege() {
  local dossier="$travail/protege"
  copie_programme "$dossier"
  printf '[Position]\nRadioGroup1_Tag=18\n' >"$reglages"
  chmod 0444 "$reglages"
  cp -p "$reglages" "$travail/protege.avant"
  N=18
  demarre
  attend_cases "324 0 0 0" || echoue "read-only settings: not read: $(compte_cases)"
  quitte_avec_boite "read-only settings"
  cmp -s "$reglages" "$travail/protege.avant" || echoue "read-only settings: changed to $(cat "$reglages")"
  [[ $(stat -c %a "$reglages") == 444 ]] || echoue "read-only settings: mode $(stat -c %a "$reglages")"
  [[ $(ls -A "$dossier" | wc -l) == 2 ]] || echoue "read-only settings: $(ls -A "$dossier")"
  echo "settings: a read-only file keeps its bytes, error box, exit status 0"
}

# A settings file that is a symbolic link: the file it names is updated, the
# link stays.
cas_lien_symbolique() {
  local dossier="$travail/lien" cible="$travail/lien_cible/vrai.ini"
  copie_programme "$dossier"
  mkdir -p "$travail/lien_cible"
  printf '[Position]\nRadioGroup1_Tag=18\n' >"$cible"
  ln -s ../lien_cible/vrai.ini "$reglages"
  N=18
  demarre
  attend_cases "324 0 0 0" || echoue "link: settings not read: $(compte_cases)"
  quitte
  [[ -L $reglages && $(readlink "$reglages") == ../lien_cible/vrai.ini ]] ||
    echoue "link: $(ls -l "$reglages")"
  grep -qx 'Visible=1' "$cible" || echoue "link: target not updated: $(cat "$cible")"
  [[ $(ls -A "$travail/lien_cible") == vrai.ini ]] || echoue "link: $(ls -A "$travail/lien_cible")"
  echo "settings: saved through a symbolic link, the link kept"
}

# Temporary files that killed saves left are removed by the next save, and
# nothing else is.
cas_restes() {
  local dossier="$travail/restes" fini nom
  copie_programme "$dossier"
  true &
  fini=$!
  wait "$fini"
  nom=$(basename "$reglages")
  touch "$dossier/.$nom.$fini.5f3a2c.0.tmp" "$dossier/.$nom.$fini.5f3a2d.1.tmp" \
    "$dossier/notes.$fini.tmp"
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "leftovers: $(compte_cases)"
  quitte
  [[ $(ls -A "$dossier" | sort | paste -sd' ') == "notes.$fini.tmp $(basename "$programme") $nom" ]] ||
    echoue "leftovers: $(ls -A "$dossier" | paste -sd' ')"
  echo "settings: leftover temporary files of killed saves removed"
}

# A program folder that cannot keep the file, as a system-wide install: the
# settings go to $XDG_CONFIG_HOME/quintarel and come back from there, with
# no error box.
cas_dossier_utilisateur() {
  local dossier="$travail/systeme" config="$travail/config"
  copie_programme "$dossier"
  chmod 0555 "$dossier"
  export XDG_CONFIG_HOME="$config"
  N=16
  demarre
  attend_cases "256 0 0 0" || echoue "user's folder: $(compte_cases)"
  choisit_18 "user's folder, after choosing 18 x 18"
  quitte
  grep -qx 'RadioGroup1_Tag=18' "$config/quintarel/$(basename "$reglages")" ||
    echoue "user's folder: $(ls -laR "$config" 2>&1)"
  [[ $(stat -c %a "$config/quintarel") == 700 ]] || echoue "user's folder: mode $(stat -c %a "$config/quintarel")"
  [[ $(ls -A "$dossier") == "$(basename "$programme")" ]] || echoue "user's folder: $(ls -A "$dossier")"
  demarre
  attend_cases "324 0 0 0" || echoue "user's folder, second start: $(compte_cases)"
  quitte
  unset XDG_CONFIG_HOME
  chmod 0755 "$dossier"
  echo "settings: kept in \$XDG_CONFIG_HOME/quintarel when the program's folder is read-only"
}

cas_dossier_latin1
cas_fichier_protege
cas_lien_symbolique
cas_restes
cas_dossier_utilisateur
