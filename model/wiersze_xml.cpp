#include "model/wiersze_xml.h"

#include <algorithm>

#include "model/koniec_znacznika.h"

namespace {

constexpr std::string_view OTWARCIE = "<WIERSZ";
constexpr std::string_view NAZWA = "WIERSZ";

}  // namespace

std::vector<std::string_view> pobierzWiersze(std::string_view zrodlo) {
    std::vector<std::string_view> wiersze;
    NajblizszyKoniecZnacznika koniecZnacznika(zrodlo);
    std::size_t poz = 0;
    while (true) {
        const std::size_t otwarcie = zrodlo.find(OTWARCIE, poz);
        if (otwarcie == std::string_view::npos) break;
        const std::size_t poczatek = otwarcie + 2;
        const std::size_t zamkniecie = koniecZnacznika.od(otwarcie);
        if (zamkniecie == std::string_view::npos) break;
        if (zrodlo[zamkniecie - 1] == '/') {
            const std::size_t koniec = std::min(zamkniecie + 2, zrodlo.size());
            wiersze.push_back(zrodlo.substr(poczatek, koniec - poczatek));
            poz = zamkniecie;
            continue;
        }
        int glebokosc = 1;
        std::size_t szukaj = otwarcie + 2;
        bool zakonczony = false;
        bool przerwij = false;
        while (!zakonczony && !przerwij) {
            const std::size_t w = zrodlo.find(NAZWA, szukaj);
            if (w == std::string_view::npos) break;
            const char przed = zrodlo[w - 1];
            if (przed == '<') {
                ++glebokosc;
                const std::size_t koniec = koniecZnacznika.od(w);
                if (koniec == std::string_view::npos) przerwij = true;
                else if (zrodlo[koniec - 1] == '/') --glebokosc;
            } else if (przed == '/' && --glebokosc == 0) {
                wiersze.push_back(zrodlo.substr(poczatek, w + 2 - poczatek));
                poz = w;
                zakonczony = true;
            }
            szukaj = w + 3;
        }
        if (!zakonczony) break;  // wiersz bez zamknięcia: lista kończy się na wierszach pełnych
    }
    return wiersze;
}

std::string_view pobierzWartoscAtrybutu(std::string_view element, std::string_view nazwa) {
    if (nazwa.empty()) return {};
    std::size_t poz = 0;
    while ((poz = element.find(nazwa, poz)) != std::string_view::npos) {
        const std::size_t zaNazwa = poz + nazwa.size();
        std::size_t rowna = zaNazwa;
        while (rowna < element.size() && bialyZnakXml(element[rowna])) ++rowna;
        const bool calaNazwa =
            poz > 0 && bialyZnakXml(element[poz - 1]) && rowna < element.size() && element[rowna] == '=';
        if (calaNazwa) {
            const std::size_t q1 = element.find('"', rowna);
            if (q1 == std::string_view::npos) return {};
            const std::size_t q2 = element.find('"', q1 + 1);
            if (q2 == std::string_view::npos) return {};
            return element.substr(q1 + 1, q2 - q1 - 1);
        }
        poz = zaNazwa;
    }
    return {};
}
