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
# Czcionki Wine w prefiksie, jak w ./run: przyciski paska tytułu i napisy okien jak w biurze.
"$(dirname "$0")/czcionki-wine.sh" "$WINEPREFIX"
# Bez menedżera okien: Wine sam rysuje ramki i nie czeka (2 s) przy zamykaniu każdego pokazanego okna
# na menedżera, którego nie ma. Ten sam znacznik co w ./run (wspólny prefiks).
znacznik="$WINEPREFIX/.konwerter-ramki"
if [ ! -f "$znacznik" ]; then
  ramki=ustawione
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1 || ramki=
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || ramki=
  # Serwer Wine z tych wywołań (bez ekranu) musi się zakończyć, zanim program wystartuje pod Xvfb:
  # inaczej program dostałby od niego ekran 1024x768 zamiast ekranu Xvfb.
  "$(dirname "$wine")/wineserver" -w 2>/dev/null || wineserver -w 2>/dev/null || true
  # Znacznik tylko po udanym ustawieniu: inaczej następne uruchomienie (też ./run) ustawia ramki od nowa.
  if [ -n "$ramki" ]; then touch "$znacznik"; fi
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$wine" "$program" "$@"
fi
exec "$wine" "$program" "$@"
