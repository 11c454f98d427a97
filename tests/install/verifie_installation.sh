#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there.
#   verifie_installation.sh BUILD BINDIR DESKTOP-FILE-VALIDATE APPSTREAMCLI VERSION VERSION14
set -euo pipefail
build=$1 bindir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/verifie_arbre.sh" "$prefix" "$bindir" "$3" "$4" "$5" "$6"
