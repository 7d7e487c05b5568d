// Definicje dekretów Symfonii FK: tekst wzorca strony WN albo MA z ustawień (wpisy w rodzaju "N(302-2-2)R",
// złamania wierszy zapisane jako "ENTER", może mieć sekcje "[forma płatności]{ ... }") zamieniony na listę
// żetonów dla jednego dokumentu.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"

struct DefinicjaDekretu {
    ListaTekstow zetony;  // w kolejności w tekście
    std::string problem;  // pusty, gdy definicja ma sekcję formy płatności dokumentu albo nie ma sekcji
};

// Żetony definicji dla dokumentu (czyta jego typDok i formaPlatnosci). Definicja z sekcjami bez użytecznej
// sekcji formy płatności dokumentu daje tekst problemu, a żetony całego tekstu.
DefinicjaDekretu wczytajDefinicjeDekretu(const std::string& definicja, ZwartyDokument d);

// Problem dekretu jednostronnego: strona ("WN" albo "MA") bez żadnego zapisu, choć druga ma zapisy na kwotę
// kwotaDrugiej (pusta albo zepsuta definicja strony). Nazywa rodzaj dokumentu, stronę i dokument.
std::string problemJednostronnegoDekretu(ZwartyDokument d, std::string_view strona, std::string_view drugaStrona,
                                         double kwotaDrugiej);

// Nazwa formy płatności: "G", "P" i "KK" (dokładnie) na pełne nazwy, inna bez zmian.
std::string_view nazwaFormyPlatnosci(std::string_view forma);
