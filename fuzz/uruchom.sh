#!/usr/bin/env bash
# Uruchamia cele fuzz (zbudowane przez fuzz/zbuduj.sh) po FUZZ_S sekund każdy (domyślnie 20), ROWNOLEGLE
# naraz (domyślnie nproc). Ziarna to fikstury z fuzz/cele.txt z bajtem sterującym na początku; korpus
# rośnie w build-fuzz/korpusy/<cel> między przebiegami. Awaria, zawieszenie, wyciek albo brak pamięci
# kończy skrypt kodem 1, a wejście, które je wywołało, leży w build-fuzz/artefakty/<cel>/. Tak samo zły plik
# wyjściowy eksportu (cele czytników generują każdym eksportem, zob. fuzz/przebieg_eksportow.h).
#   fuzz/uruchom.sh                         # wszystkie cele po 20 s
#   FUZZ_S=600 fuzz/uruchom.sh bolt_csv     # wybrane cele dłużej
#   FUZZ_OPCJE="-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1" FUZZ_S=600 fuzz/uruchom.sh
#                                           # dalej po znalezisku (każde zostaje w artefaktach)
set -euo pipefail
cd "$(dirname "$0")/.."

czas=${FUZZ_S:-20}
rownolegle=${ROWNOLEGLE:-$(nproc)}
korzen=$(pwd)
budowa=${FUZZ_BUDOWA:-$korzen/build-fuzz/budowa/fuzz}
wyniki=${FUZZ_WYNIKI:-$korzen/build-fuzz/wyniki}
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-16/bin/llvm-symbolizer}
mkdir -p "$wyniki"

# Wiersze tabeli celów (bez komentarzy), opcjonalnie tylko wybrane nazwy.
mapfile -t wiersze < <(grep -E '^[a-z]' fuzz/cele.txt)
if [ $# -gt 0 ]; then
  wybrane=()
  for w in "${wiersze[@]}"; do
    for nazwa in "$@"; do [ "${w%% *}" = "$nazwa" ] && wybrane+=("$w"); done
  done
  wiersze=("${wybrane[@]}")
fi
[ ${#wiersze[@]} -gt 0 ] || { echo "brak celów: $*" >&2; exit 1; }

przygotuj_ziarna() {  # nazwa przedrostki foldery...
  local nazwa=$1 przedrostki=$2
  shift 2
  local ziarna=$wyniki/ziarna/$nazwa
  rm -rf "$ziarna"
  mkdir -p "$ziarna"
  local folder plik p zrodlo
  for folder in "$@"; do
    case $folder in fuzz/*) zrodlo=$folder ;; *) zrodlo=tests/fixtures/$folder ;; esac
    while IFS= read -r -d '' plik; do
      for p in ${przedrostki//,/ }; do
        { printf "\\x$p"; cat "$plik"; } > "$ziarna/${p}_$(basename "$plik" | tr ' ' '_')"
      done
    done < <(find "$zrodlo" -type f -print0)
  done
}

uruchom_cel() {  # wiersz tabeli
  local nazwa kod plik odpowiedzi przedrostki foldery
  read -r nazwa kod plik odpowiedzi przedrostki foldery <<<"$1"
  # shellcheck disable=SC2086
  przygotuj_ziarna "$nazwa" "$przedrostki" $foldery
  local korpus=$korzen/build-fuzz/korpusy/$nazwa artefakty=$korzen/build-fuzz/artefakty/$nazwa
  local slownik=$korzen/fuzz/slowniki/$nazwa.dict
  mkdir -p "$korpus" "$artefakty"
  local opcje=(-max_total_time="$czas" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1
               -close_fd_mask=1 -artifact_prefix="$artefakty/")
  [ -f "$slownik" ] && opcje+=(-dict="$slownik")
  # shellcheck disable=SC2206
  opcje+=(${FUZZ_OPCJE:-})
  # Folder tymczasowy celu (wejście i pliki eksportów każdego przebiegu) w pamięci, gdy się da: na dysku każde
  # przepisanie pliku czeka na zapis bloków. libFuzzer kończy proces bez atexit, więc folder usuwa skrypt.
  local baza=/dev/shm tymczasowy
  [ -d "$baza" ] && [ -w "$baza" ] || baza=${TMPDIR:-/tmp}
  tymczasowy=$(mktemp -d "$baza/konwerter-fuzz-$nazwa.XXXXXX")
  local kod_wyjscia=0
  TMPDIR=$tymczasowy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$budowa/fuzz_$nazwa" "${opcje[@]}" "$korpus" "$wyniki/ziarna/$nazwa" > "$wyniki/$nazwa.log" 2>&1 \
    || kod_wyjscia=$?
  rm -rf "$tymczasowy"
  echo "$kod_wyjscia" > "$wyniki/$nazwa.kod"
}

echo "== fuzz: ${#wiersze[@]} celów po $czas s, $rownolegle naraz"
znacznik_startu=$wyniki/.start
touch "$znacznik_startu"
for w in "${wiersze[@]}"; do rm -f "$wyniki/${w%% *}.kod"; done
aktywne=0
for w in "${wiersze[@]}"; do
  if [ "$aktywne" -ge "$rownolegle" ]; then
    wait -n || true
    aktywne=$((aktywne - 1))
  fi
  uruchom_cel "$w" &
  aktywne=$((aktywne + 1))
done
wait || true

# Opis błędu w tabeli (zły plik wyjściowy, sanitizer albo libFuzzer) i początek wypisu z dziennika.
wzorzec_opisu='==BŁĄD PLIKU WYJŚCIOWEGO== eksport [^:]*|ERROR: [A-Za-z]+: [^ ]+( [^ ]+)?|SUMMARY: [^(]*'
wzorzec_opisu+='|Test unit written to [^ ]+'
wzorzec_poczatku='==BŁĄD PLIKU WYJŚCIOWEGO==|==BRAK FORMATU|==[0-9]+==ERROR|runtime error|ALARM|out-of-memory'
wzorzec_poczatku+='|Test unit written'
wynik=0
printf '%-22s %12s %10s %8s %8s  %s\n' cel wykonania "wyk./s" pokrycie korpus wynik
for w in "${wiersze[@]}"; do
  nazwa=${w%% *}
  log=$wyniki/$nazwa.log
  kod=$(cat "$wyniki/$nazwa.kod" 2>/dev/null || echo brak)
  wykonania=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  na_sekunde=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ -z "$wykonania" ]; then  # tryb -fork: "#N: cov: ... exec/s: ..."
    wykonania=$(grep -oE '^#[0-9]+: cov' "$log" | tail -1 | tr -dc '0-9' || true)
    na_sekunde=$(grep -oE 'exec/s: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  fi
  znaleziska=$(find "$korzen/build-fuzz/artefakty/$nazwa" -type f -newer "$znacznik_startu" 2>/dev/null | wc -l)
  pokrycie=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  korpus=$(grep -oE 'corp: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  if [ "$kod" = 0 ] && [ "$znaleziska" -eq 0 ]; then
    opis=ok
  else
    opis="BŁĄD (kod $kod, znaleziska $znaleziska): $(grep -a -m1 -oE "$wzorzec_opisu" "$log" | head -1 || true)"
    opis+=", dziennik $log"
    wynik=1
  fi
  printf '%-22s %12s %10s %8s %8s  %s\n' "$nazwa" "${wykonania:-?}" "${na_sekunde:-?}" "${pokrycie:-?}" \
    "${korpus:-?}" "$opis"
done
if [ $wynik -ne 0 ]; then
  for w in "${wiersze[@]}"; do
    nazwa=${w%% *}
    [ "$(cat "$wyniki/$nazwa.kod" 2>/dev/null)" = 0 ] \
      && [ -z "$(find "$korzen/build-fuzz/artefakty/$nazwa" -type f -newer "$znacznik_startu" 2>/dev/null)" ] \
      && continue
    find "$korzen/build-fuzz/artefakty/$nazwa" -type f -newer "$znacznik_startu"
    echo "---- $nazwa"
    grep -a -A40 -m1 -E "$wzorzec_poczatku" "$wyniki/$nazwa.log" | head -60 || true
  done
fi
exit $wynik
