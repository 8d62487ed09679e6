#!/usr/bin/env bash
# Installs Orvenda (see install.sh) and starts it from the install folder.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FOLDER=${1:-"$HOME/Orvenda"}
"$ROOT/scripts/install.sh" "$FOLDER"
FOLDER=$(cd "$FOLDER" && pwd)
exec "$FOLDER/orvenda"
