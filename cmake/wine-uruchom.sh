#!/usr/bin/env bash
# Uruchamia program Windows pod Wine: polska strona kodowa ANSI (1250),
# prywatny WINEPREFIX w folderze budowy, Xvfb gdy brak ekranu.
set -euo pipefail
program=$1; shift
katalog_budowy=$(cd "$(dirname "$program")" && pwd)
export WINEPREFIX=${WINEPREFIX:-$katalog_budowy/wine-prefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=pl_PL.UTF-8
export LANG=pl_PL.UTF-8
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
if [ ! -d "$WINEPREFIX" ]; then
  mkdir -p "$WINEPREFIX"
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$wine" "$program" "$@"
fi
exec "$wine" "$program" "$@"
