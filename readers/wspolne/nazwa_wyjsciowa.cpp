#include "readers/wspolne/nazwa_wyjsciowa.h"

#include <ctime>

#include "model/podsumowanie.h"
#include "model/lista_dokumentow.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/przyciecie_adresow.h"

std::string proponowanaNazwaPlikuWyjsciowego(const std::string& sciezka) {
    // Ścieżka z okna zawsze ma separator; bez niego cała ścieżka jest nazwą.
    const std::size_t separator = sciezka.find_last_of("\\/");
    const std::size_t poczatek = separator == std::string::npos ? 0 : separator + 1;
    if (poczatek >= sciezka.size()) return {};
    std::string nazwa = sciezka.substr(poczatek);
    const std::size_t kropka = nazwa.rfind('.');
    if (kropka != std::string::npos) nazwa.resize(kropka);

    const std::tm czas = platforma::czasLokalny();
    char data[80] = {};
    std::strftime(data, sizeof data, "%Y%m%d", &czas);
    return nazwa + "-ZLN-" + data;
}

void zaproponujNazwePlikuWyjsciowego(Wczytanie& wczytanie) {
    std::string nazwa = proponowanaNazwaPlikuWyjsciowego(wczytanie.sciezka);
    if (!nazwa.empty()) wczytanie.nazwaWyjsciowa = std::move(nazwa);
}

void pokazPodsumowanieWczytania(const Wczytanie& wczytanie, platforma::Uchwyt wlasciciel) {
    platforma::pokazInformacje(wlasciciel, podsumowanieWczytanych(wczytanie.lista, wczytanie.liczniki),
                               komunikaty_czytnikow::TYTUL_PODSUMOWANIA);
}

KoniecWczytania zakonczWczytanie(Wczytanie& wczytanie, platforma::Uchwyt wlasciciel) {
    przytnijCzesciAdresow(wczytanie.lista);
    zaproponujNazwePlikuWyjsciowego(wczytanie);
    pokazPodsumowanieWczytania(wczytanie, wlasciciel);
    return KoniecWczytania::wczytano;
}
