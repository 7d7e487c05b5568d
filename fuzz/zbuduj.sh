#!/usr/bin/env bash
# Budowa fuzz: kopia źródeł z literałami w Windows-1250 (build-fuzz/zrodla), z niej clang-16 z libFuzzer,
# ASan i UBSan (build-fuzz/budowa): cele z fuzz/cele.txt i testy natywne. Testy natywne na tej samej
# budowie dowodzą, że kopia jest wierna. Pakiety (clang-16, libclang-rt-16-dev, llvm-16, python3) instaluje ./test.
set -euo pipefail
cd "$(dirname "$0")/.."

for narzedzie in clang++-16 python3 cmake ninja; do
  if ! command -v "$narzedzie" >/dev/null; then
    echo "brak $narzedzie (./test instaluje pakiety clang-16, libclang-rt-16-dev, llvm-16, python3)" >&2
    exit 1
  fi
done

python3 fuzz/przekoduj_zrodla.py . build-fuzz/zrodla \
  CMakeLists.txt CMakePresets.json cmake platform model data readers settings writers app tests bench fuzz
cmake -S build-fuzz/zrodla -B build-fuzz/budowa -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DKONWERTER_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" >/dev/null
cmake --build build-fuzz/budowa -j "${ROWNOLEGLE:-$(nproc)}" --target testy testy_czytnikow fuzz
