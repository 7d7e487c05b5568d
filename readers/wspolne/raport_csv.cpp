#include "readers/wspolne/raport_csv.h"

#include <string_view>

#include "model/tekst.h"
#include "platform/platforma.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/wiersze_csv.h"

namespace {

constexpr std::size_t NAJDLUZSZA_LINIA_POMIJANA = 5;

void dopasujNaglowek(const std::string& wiersz, char separator, const std::vector<KolumnaCsv>& kolumny,
                     std::vector<int>& indeksyKolumn) {
    const ListaTekstow komorki = podzielTekst(wiersz, separator);
    for (std::size_t pozycja = 0; pozycja < komorki.size(); ++pozycja) {
        for (std::size_t k = 0; k < kolumny.size() && k < indeksyKolumn.size(); ++k) {
            for (const std::string& naglowek : kolumny[k].naglowki) {
                if (komorki[pozycja] == naglowek) {
                    indeksyKolumn[k] = static_cast<int>(pozycja);
                    break;
                }
            }
        }
    }
}

void zglosBrakujaceKolumny(const std::vector<KolumnaCsv>& kolumny, const std::vector<int>& indeksyKolumn) {
    for (std::size_t k = 0; k < kolumny.size() && k < indeksyKolumn.size(); ++k) {
        if (indeksyKolumn[k] == -1)
            platforma::pokazKomunikat(nullptr, kolumny[k].komunikatBraku, TYTUL_UWAGA, platforma::KOM_OK);
    }
}

}  // namespace

std::size_t policzWierszeDanychCsv(const std::string& tekst) {
    std::size_t wiersze = 0;
    std::size_t pozycja = 0;
    std::string_view linia;
    while (nastepnaLinia(tekst, pozycja, linia))
        if (linia.size() > NAJDLUZSZA_LINIA_POMIJANA) ++wiersze;
    return wiersze > 0 ? wiersze - 1 : 0;
}

bool przetworzRaportCsv(const std::string& tekst, const std::vector<KolumnaCsv>& kolumny,
                        std::vector<int>& indeksyKolumn, bool& separatorPrzecinek,
                        const std::function<void(const PolaWiersza&)>& obsluzWiersz) {
    separatorPrzecinek = czySeparatorPrzecinek(tekst);
    const char separator = separatorPrzecinek ? ',' : ';';
    bool naglowekPrzeczytany = false;
    std::size_t pozycja = 0;
    std::string_view linia;
    std::string wiersz;
    PolaWiersza pola({}, separator);  // jeden obiekt na wszystkie wiersze
    while (nastepnaLinia(tekst, pozycja, linia)) {
        if (linia.size() <= NAJDLUZSZA_LINIA_POMIJANA) continue;
        wiersz.assign(linia);
        rozwinLinieWCudzyslowie(wiersz);
        przygotujLinieCsv(wiersz, '.');
        if (!naglowekPrzeczytany) {
            naglowekPrzeczytany = true;
            dopasujNaglowek(wiersz, separator, kolumny, indeksyKolumn);
            zglosBrakujaceKolumny(kolumny, indeksyKolumn);
            continue;
        }
        pola.ustaw(wiersz, separator);
        obsluzWiersz(pola);
    }
    return naglowekPrzeczytany;
}
