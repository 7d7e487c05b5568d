#!/usr/bin/env bash
# Kopiuje czcionki Wine (pakiet fonts-wine) do folderu czcionek prefiksu Wine podanego jako argument.
# Wine z Debiana 12 nie bierze ich z /usr/share/wine/fonts, tylko z C:\windows\Fonts: bez kopii pasek tytułu
# ma litery zamiast przycisków (brak Marlett), a napisy okien rysuje czcionka zastępcza.
# Wołają go ./run i uruchamianie testów okien (ten sam prefiks), więc zrzuty pokazują to samo.
set -euo pipefail
zrodlo=/usr/share/wine/fonts
cel="$1/drive_c/windows/Fonts"
if [ ! -f "$zrodlo/marlett.ttf" ]; then
  echo "brak czcionek Wine w $zrodlo (pakiet fonts-wine)" >&2
  exit 1
fi
# Folder może powstać przed prefiksem: Wine tworzy prefiks obok niego.
mkdir -p "$cel"
cp -u "$zrodlo"/* "$cel/"
