#include "model/wiersze_xml.h"

#include <algorithm>

#include "model/koniec_znacznika.h"

namespace {

constexpr std::string_view OTWARCIE = "<WIERSZ";
constexpr std::string_view NAZWA = "WIERSZ";
constexpr std::size_t BRAK = std::string_view::npos;

// Czy przed pozycją (za odstępami) stoi '='. Cofa się tylko po odstępach, więc od kolejnych apostrofów
// przegląda rozłączne odcinki.
bool zaRownaSie(std::string_view t, std::size_t poz) {
    while (poz > 0 && bialyZnakXml(t[poz - 1])) --poz;
    return poz > 0 && t[poz - 1] == '=';
}

// Czy w tekście jest apostrof za '=' (możliwa wartość atrybutu w apostrofach).
bool maApostrofZaRownaSie(std::string_view t) {
    for (std::size_t a = t.find('\''); a != BRAK; a = t.find('\'', a + 1))
        if (zaRownaSie(t, a)) return true;
    return false;
}

}  // namespace

std::vector<std::string_view> pobierzWiersze(std::string_view zrodlo) {
    std::vector<std::string_view> wiersze;
    NajblizszyKoniecZnacznika koniecZnacznika(zrodlo);
    std::size_t poz = 0;
    while (true) {
        const std::size_t otwarcie = zrodlo.find(OTWARCIE, poz);
        if (otwarcie == BRAK) break;
        const std::size_t poczatek = otwarcie + 2;
        const std::size_t zamkniecie = koniecZnacznika.od(otwarcie + 1);
        if (zamkniecie == BRAK) break;
        if (zrodlo[zamkniecie - 1] == '/') {
            const std::size_t koniec = std::min(zamkniecie + 2, zrodlo.size());
            wiersze.push_back(zrodlo.substr(poczatek, koniec - poczatek));
            poz = zamkniecie;
            continue;
        }
        // Zagnieżdżenia liczone od końca znacznika otwarcia; szukanie idzie dalej za końcem każdego znalezionego
        // otwarcia, więc nic z wartości atrybutów nie jest brane za wiersz ani za jego zamknięcie.
        int glebokosc = 1;
        std::size_t szukaj = zamkniecie + 1;
        bool zakonczony = false;
        while (!zakonczony) {
            const std::size_t w = zrodlo.find(NAZWA, szukaj);
            if (w == BRAK) break;
            szukaj = w + NAZWA.size();
            if (zrodlo[w - 1] == '<') {
                const std::size_t koniec = koniecZnacznika.od(w);
                if (koniec == BRAK) break;
                if (zrodlo[koniec - 1] != '/') ++glebokosc;
                szukaj = koniec + 1;
            } else if (zrodlo[w - 1] == '/' && zrodlo[w - 2] == '<' && --glebokosc == 0) {
                wiersze.push_back(zrodlo.substr(poczatek, w + 2 - poczatek));
                poz = w;
                zakonczony = true;
            }
        }
        if (!zakonczony) break;  // wiersz bez zamknięcia: lista kończy się na wierszach pełnych
    }
    return wiersze;
}

std::string_view pobierzWartoscAtrybutu(std::string_view element, std::string_view nazwa) {
    std::string_view wynik;
    if (nazwa.empty()) return wynik;
    // Nazwa porównywana wprost przed '=' (bez wyznaczania każdej nazwy): cała, gdy przed nią granica albo znak,
    // który do nazwy nie należy.
    const auto pasuje = [&](std::size_t granica, std::size_t rowna, std::string_view wartosc) {
        while (rowna > granica && bialyZnakXml(element[rowna - 1])) --rowna;
        if (rowna - granica < nazwa.size()) return true;
        const std::size_t poczatek = rowna - nazwa.size();
        if (element.substr(poczatek, nazwa.size()) != nazwa) return true;
        if (poczatek > granica && znakNazwyXml(element[poczatek - 1])) return true;
        wynik = wartosc;
        return false;
    };
    przejdzZnaczniki(element, [&](std::size_t od) { return przejdzWartosciZnacznika(element, od, pasuje); });
    return wynik;
}

void wartosciAtrybutowWCudzyslowach(std::string& tekst) {
    const std::string_view t(tekst);
    if (!maApostrofZaRownaSie(t)) return;  // zwykły plik: bez przejścia po znacznikach
    std::string wynik;
    std::size_t przepisane = 0;  // tekst przed tą pozycją jest już w wyniku (gdy niepusty)
    // Znacznik otwarcia od "<nazwa" do '>' albo następnego '<' (zapis popsuty); wartość w cudzysłowach
    // przeskakiwana w całości. Wartość bez zamknięcia sięga do końca tekstu: dalej nic się nie zmienia.
    for (std::size_t i = t.find('<'); i != BRAK;) {
        std::size_t j = i + 1;
        if (j >= t.size() || bialyZnakXml(t[j]) || t[j] == '!' || t[j] == '/') {
            i = t.find('<', j);
            continue;
        }
        bool poRownaSie = false;
        for (; j < t.size() && t[j] != '>' && t[j] != '<'; ++j) {
            const char z = t[j];
            if (z == '"' || (z == '\'' && poRownaSie)) {
                const std::size_t zamkniecie = t.find(z, j + 1);
                if (zamkniecie == BRAK) {
                    j = t.size();
                    break;
                }
                if (z == '\'') {
                    if (wynik.empty()) wynik.reserve(t.size() + t.size() / 8);
                    wynik.append(t, przepisane, j - przepisane);
                    wynik += '"';
                    for (char w : t.substr(j + 1, zamkniecie - j - 1)) {
                        if (w == '"')
                            wynik += "&quot;";
                        else
                            wynik += w;
                    }
                    wynik += '"';
                    przepisane = zamkniecie + 1;
                }
                j = zamkniecie;
                poRownaSie = false;
            } else if (z == '=') {
                poRownaSie = true;
            } else if (!bialyZnakXml(z)) {
                poRownaSie = false;
            }
        }
        if (j >= t.size()) break;
        i = t[j] == '<' ? j : t.find('<', j + 1);
    }
    if (przepisane == 0) return;
    wynik.append(t, przepisane, BRAK);
    tekst.swap(wynik);
}
