#!/usr/bin/env bash
# Puts Orvenda into this user's application menu: copies the desktop entry and the icons that
# `cmake --install` put into FOLDER into the user's own data folders
# ($XDG_DATA_HOME, default ~/.local/share). Run by scripts/install.sh; README says how to
# remove them again.
set -euo pipefail

FOLDER=${1:?usage: menu-entry.sh FOLDER}
APPS_DATA=${XDG_DATA_HOME:-"$HOME/.local/share"}

say() { printf 'orvenda: %s\n' "$*"; }

if [ ! -f "$FOLDER/orvenda.desktop" ]; then
  say "no desktop entry in $FOLDER: the application menu is left as it was"
  exit 0
fi
mkdir -p "$APPS_DATA/applications" "$APPS_DATA/icons"
cp -f "$FOLDER/orvenda.desktop" "$APPS_DATA/applications/orvenda.desktop"
cp -Rf "$FOLDER/share/icons/hicolor" "$APPS_DATA/icons/"
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$APPS_DATA/applications" || true
fi
say "menu entry $APPS_DATA/applications/orvenda.desktop"
