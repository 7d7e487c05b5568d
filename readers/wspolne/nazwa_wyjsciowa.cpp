/*
 * Builds a proposed output name from the file name in the input path plus the local date, and
 * stores it in the load only when the result is not empty.
 */
#include "readers/wspolne/nazwa_wyjsciowa.h"

#include <ctime>
#include <string>
#include <utility>

#include "platform/platforma.h"

std::string proponowanaNazwaPlikuWyjsciowego(const std::string& sciezka) {
    // Ścieżka z okna zawsze ma separator; bez niego cała ścieżka jest nazwą.
    const std::size_t separator = sciezka.find_last_of("\\/");
    const std::size_t poczatek = separator == std::string::npos ? 0 : separator + 1;
    // An empty path or one ending in a separator yields an empty name, so
    // zaproponujNazwePlikuWyjsciowego keeps the previous nazwaWyjsciowa.
    if (poczatek >= sciezka.size()) return {};
    std::string nazwa = sciezka.substr(poczatek);
    // Only the last extension goes: "raport.v2.csv" gives "raport.v2". A name that is only an
    // extension, such as ".csv", becomes empty here but still gets the suffix.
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
