// Okna komunikatów o stałych flagach, wspólne dla wszystkich warstw: przycisk OK, okno modalne dla zadania
// (MB_TASKMODAL) i ikona informacji, ostrzeżenia albo błędu. Teksty i tytuły zostają stałymi folderu, który
// okno pokazuje; okna o innych przyciskach i flagach wołają pokazKomunikat wprost.
#pragma once

#include <string>

#include "platform/platforma.h"

namespace platforma {

inline void pokazInformacje(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul) {
    pokazKomunikat(wlasciciel, tekst, tytul, KOM_OK | KOM_IKONA_INFORMACJA | KOM_MODALNY_ZADANIA);
}
inline void pokazOstrzezenie(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul) {
    pokazKomunikat(wlasciciel, tekst, tytul, KOM_OK | KOM_IKONA_OSTRZEZENIE | KOM_MODALNY_ZADANIA);
}
inline void pokazBlad(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul) {
    pokazKomunikat(wlasciciel, tekst, tytul, KOM_OK | KOM_IKONA_BLAD | KOM_MODALNY_ZADANIA);
}

}  // namespace platforma
