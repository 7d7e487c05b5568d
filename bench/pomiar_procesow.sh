#!/usr/bin/env bash
# Pomiar całych procesów na wygenerowanych rejestrach: wczytanie każdym czytnikiem i konwersja do Fakt,
# konwersja rejestru JPK_V7M każdym eksportem, programem pomiarowym (bench/proces/konwerter_pomiarowy.cpp)
# obok skryptów Pythona (lxml iterparse, moduł csv) w tym samym przebiegu. Instaluje brakujące pakiety
# Debiana, buduje odmianę natywną i przekazuje argumenty do bench/python/pomiar_procesow.py, np.:
#   bench/pomiar_procesow.sh
#   bench/pomiar_procesow.sh --powtorzenia 3 --formaty bolt,wapro_mag --wyjscia E01,E10 --liczby 10000,100000
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive

pakiety=(cmake ninja-build g++ python3 python3-lxml)
brakuje=()
for p in "${pakiety[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakuje+=("$p")
done
if [ ${#brakuje[@]} -gt 0 ]; then
  echo "== instaluję: ${brakuje[*]}"
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${brakuje[@]}" </dev/null
fi

cmake --preset native >/dev/null
cmake --build --preset native --target konwerter_pomiarowy >/dev/null
# Python Debiana: tam instaluje się python3-lxml.
exec /usr/bin/python3 bench/python/pomiar_procesow.py --program build/konwerter_pomiarowy --python /usr/bin/python3 "$@"
