#!/usr/bin/env bash
# Installs Orvenda into FOLDER (default ~/Orvenda): the missing Debian packages, a release
# build, the program, the ODBC driver registered for that folder, the installation settings
# and the database tool; creates a demo database when there is none.
# An existing database, backup or installation settings file is never deleted or overwritten.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FOLDER=${1:-"$HOME/Orvenda"}
BUILD="$ROOT/build/release"
DRIVER_NAME="Orvenda VTB Driver"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  unixodbc unixodbc-dev odbcinst python3-pyodbc libdbd-odbc-perl
  libsqlcipher-dev libicu-dev libfontconfig-dev
  fonts-dejavu-core
  desktop-file-utils
  cups-daemon cups-client poppler-utils
  xvfb
  postgresql-15 libpq-dev
)

say() { printf 'orvenda: %s\n' "$*"; }

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    say "installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    say "these Debian packages are missing; install them with:"
    printf '  sudo apt-get install -y %s\n' "${missing[*]}"
    exit 1
  fi
fi

# postgresql-15 gives the tests their private server (initdb, pg_ctl, postgres under
# /usr/lib/postgresql/15/bin); the tests never use Debian's own cluster "main" (they reach only
# a server of their own through a socket in their temporary folder, with no TCP port). Run as
# root, the tests start that server as the unprivileged system user "postgres", which the
# package creates; make it when it is missing.
if [ "$(id -u)" -eq 0 ] && ! id -u postgres >/dev/null 2>&1; then
  useradd --system --user-group --home-dir /var/lib/postgresql --shell /usr/sbin/nologin postgres
fi

mkdir -p "$FOLDER"
FOLDER=$(cd "$FOLDER" && pwd)

say "building in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DORVENDA_TESTS=OFF -DORVENDA_BENCH=ON -DCMAKE_INSTALL_PREFIX="$FOLDER" >/dev/null
cmake --build "$BUILD"
say "installing into $FOLDER"
cmake --install "$BUILD" >/dev/null

# The driver, registered for this folder only: the program points ODBCSYSINI here. The
# section comes from the driver's one template (driver/odbcinst.ini.in, configured by CMake).
{
  printf '[ODBC]\nTrace=No\n\n'
  sed "s|@DRIVER_PATH@|$FOLDER/lib/libOrvendaOdbc.so|g" "$BUILD/odbcinst.ini.in"
} >"$FOLDER/odbcinst.ini.new"
mv -f "$FOLDER/odbcinst.ini.new" "$FOLDER/odbcinst.ini"
# The program's data source lives in this file of the installation (the program points ODBCINI
# here), never in the account's shared ~/.odbc.ini.
[ -f "$FOLDER/odbc.ini" ] || (umask 077 && : >"$FOLDER/odbc.ini")
chmod 600 "$FOLDER/odbc.ini"

# Installation settings: the database password, readable by its owner only.
if [ ! -f "$FOLDER/kurulum.ini" ]; then
  (umask 077 && printf '[Veritabani]\nParola=Dolunaylar\n' >"$FOLDER/kurulum.ini")
fi
chmod 600 "$FOLDER/kurulum.ini"

# Orvenda in this user's application menu (the desktop entry and the icons).
"$ROOT/scripts/menu-entry.sh" "$FOLDER"

# The database: created only when neither it nor its backup exists (a backup is restored
# by the program itself at its next start). The backup folder comes from kurulum.ini through
# the program's own reader (the tool), so that both agree on every character.
DATA_HOME=$("$FOLDER/orvenda-vtb" setting Klasorler ProgramDosyalari || true)
DATA_HOME=${DATA_HOME%/}
if [ -z "$DATA_HOME" ]; then
  DATA_HOME=${XDG_DATA_HOME:-"$HOME/.local/share"}
  case "$DATA_HOME" in /*) ;; *) DATA_HOME="$HOME/.local/share" ;; esac
fi
BACKUP="$DATA_HOME/Belsora/Vtb Yedekleri/Orvenda.ydk"
if [ -e "$FOLDER/Orvenda.vtb" ]; then
  say "keeping the existing database $FOLDER/Orvenda.vtb"
elif [ -e "$BACKUP" ]; then
  say "no database, but a backup exists: Orvenda restores it at its next start"
else
  "$FOLDER/orvenda-vtb" create --demo "$FOLDER/Orvenda.vtb"
  say "created a demo database $FOLDER/Orvenda.vtb"
fi
# The database and its backup are readable by their owner only (older installations made
# them readable by every local user).
for f in "$FOLDER/Orvenda.vtb" "$BACKUP"; do
  if [ -f "$f" ] && [ -O "$f" ]; then chmod 600 "$f"; fi
done

cat <<TXT
orvenda: installed
  program            $FOLDER/orvenda (launcher) and $FOLDER/lib/liborvenda.so
  database           $FOLDER/Orvenda.vtb
  backup             $BACKUP
  driver             $FOLDER/lib/libOrvendaOdbc.so ("$DRIVER_NAME", registered in $FOLDER/odbcinst.ini)
  password setting   $FOLDER/kurulum.ini
  user settings      ${XDG_CONFIG_HOME:-$HOME/.config}/Belsora/Orvenda.ini
TXT
