// Kontrolka w pamięci dla budowy natywnej: Uchwyt wskazuje na taki rekord.
#pragma once

#include <string>
#include <vector>

#include "platform/platforma.h"

namespace platforma {

struct KontrolkaPamieci {
    std::string tekst;
    bool zaznaczona = false;
    bool lista = false;  // COMBOBOX
    bool listaSortowana = false;
    std::vector<std::string> elementy;
    int wybrany = -1;

    Uchwyt uchwyt() { return this; }
};

// Czcionka utworzona w pamięci (do sprawdzania opisu w testach).
struct CzcionkaPamieci {
    OpisCzcionki opis;
};

// Rozdzielczość pionowa udawanego ekranu (domyślnie 96).
void ustawPikseleNaCal(int dpi);

}  // namespace platforma
