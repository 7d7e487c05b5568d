// Rekord rejestru KS-Apteki (dBase) jako Dokument.
#pragma once

#include <string_view>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"

class LicznikiWczytania;
class MapaKolumnKSApteka;
class TabelaDbf;

// Kolumna liczbowa, której tabela nie ma, daje tę wartość (nie 0).
inline constexpr double BRAK_KOLUMNY_LICZBOWEJ_DBF = 99999999.0;

Dokument odczytajDokumentDbf(std::string_view rekord, const MapaKolumnKSApteka& mapa);
// Jeden dokument na rekord, w kolejności pliku; rekordy usunięte ('*') pomija i liczy w licznikach wczytania.
ListaDokumentow zbudujListeDokumentowDbf(const TabelaDbf& tabela, const MapaKolumnKSApteka& mapa,
                                         LicznikiWczytania& liczniki);
