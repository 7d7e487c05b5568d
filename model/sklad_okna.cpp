/*
 * Builds message-box text from fixed text and lists of items, dropping list items until the
 * estimated height fits on screen. tekst, lista and pozycja append parts in call order, and each
 * pozycja goes to the most recently added list. zloz works on a copy of the lists: it starts with
 * every item shown and repeatedly hides the last shown item of one list, re-rendering through
 * zlozZ each time.
 */
#include "model/sklad_okna.h"

#include <utility>

std::size_t wierszyNaEkranie(std::string_view tekst) {
    const auto wierszyJednego = [](std::size_t znakow) {
        // An empty line still takes one row; 120 characters take (120 + 49) / 50 = 3 rows.
        return znakow == 0 ? 1 : (znakow + ZNAKOW_WIERSZA_NA_EKRANIE - 1) / ZNAKOW_WIERSZA_NA_EKRANIE;
    };
    std::size_t wierszy = 0, dlugosc = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        if (znak != '\r' && znak != '\n') {
            ++dlugosc;
            continue;
        }
        // CR LF, samo CR i samo LF kończą wiersz.
        if (znak == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
        wierszy += wierszyJednego(dlugosc);
        dlugosc = 0;
    }
    // The part after the last line break counts too, so "ab\r\n" is 1 + 1 = 2 rows.
    return wierszy + wierszyJednego(dlugosc);
}

void SkladOkna::tekst(std::string_view t) {
    // Consecutive fixed texts merge into one part rather than adding a new one.
    if (!czesci.empty() && czesci.back().lista == BRAK)
        czesci.back().tekst.append(t);
    else
        czesci.push_back({std::string(t), BRAK});
}

void SkladOkna::lista(OpisListy opis) {
    // An empty bezPozycji falls back to przedLiczba, so zlozZ can always pick one of the two.
    if (opis.bezPozycji.empty()) opis.bezPozycji = opis.przedLiczba;
    listy.push_back({std::move(opis), {}, {}, 0});
    czesci.push_back({{}, listy.size() - 1});
}

void SkladOkna::pozycja(std::string p, std::size_t waga) {
    // An item added before any list exists becomes fixed text and can never be dropped.
    if (listy.empty()) return tekst(p);
    listy.back().pozycje.push_back(std::move(p));
    listy.back().wagi.push_back(waga);
}

std::string SkladOkna::zlozZ(const std::vector<Lista>& l) const {
    std::string wynik;
    for (const Czesc& c : czesci) {
        if (c.lista == BRAK) {
            wynik.append(c.tekst);
            continue;
        }
        const Lista& lista = l[c.lista];
        for (std::size_t i = 0; i < lista.wymienionych; ++i) wynik.append(lista.pozycje[i]);
        std::size_t pominietych = lista.opis.juzPominietych;
        // Hidden items count by weight on top of juzPominietych: hidden weights 1 and 3 with 2
        // already skipped give 6.
        for (std::size_t i = lista.wymienionych; i < lista.pozycje.size(); ++i) pominietych += lista.wagi[i];
        if (pominietych == 0) continue;
        wynik.append(lista.wymienionych > 0 ? lista.opis.przedLiczba : lista.opis.bezPozycji);
        if (lista.opis.zLiczba) wynik.append(std::to_string(pominietych)).append(lista.opis.poLiczbie);
    }
    return wynik;
}

std::string SkladOkna::zloz() const {
    std::vector<Lista> l = listy;
    for (Lista& lista : l) lista.wymienionych = lista.pozycje.size();
    std::string wynik = zlozZ(l);
    // Pozycji jest najwyżej kilkadziesiąt (składający wymienia i tak tylko pierwsze): składanie od nowa po każdej
    // usuniętej jest tanie.
    while (wierszyNaEkranie(wynik) > WIERSZY_NA_EKRANIE) {
        // Najdłuższa z list o najmniejszej kolejności, które mają jeszcze pozycje.
        std::size_t najdluzsza = BRAK, wierszyNajdluzszej = 0;
        for (std::size_t n = 0; n < l.size(); ++n) {
            if (l[n].wymienionych == 0) continue;
            std::size_t wierszy = 0;
            for (std::size_t i = 0; i < l[n].wymienionych; ++i) wierszy += wierszyNaEkranie(l[n].pozycje[i]);
            const bool wczesniejsza = najdluzsza != BRAK && l[n].opis.kolejnosc < l[najdluzsza].opis.kolejnosc;
            const bool taSama = najdluzsza == BRAK || l[n].opis.kolejnosc == l[najdluzsza].opis.kolejnosc;
            // The comparison uses >=, so among lists of equal kolejnosc and equal rows the later
            // list loses an item.
            if (wczesniejsza || (taSama && wierszy >= wierszyNajdluzszej)) {
                najdluzsza = n;
                wierszyNajdluzszej = wierszy;
            }
        }
        // No list has shown items left, so the text is returned even if it is still too tall.
        if (najdluzsza == BRAK) break;
        --l[najdluzsza].wymienionych;
        wynik = zlozZ(l);
    }
    return wynik;
}

std::string tekstOknaZWykazem(std::string_view wstep, const std::vector<std::string>& pozycje,
                              std::string_view zakonczenie) {
    SkladOkna okno;
    okno.tekst(wstep);
    okno.lista({.przedLiczba = "\r\ni inne: "});
    for (const std::string& p : pozycje) okno.pozycja("\r\n" + p);
    okno.tekst(zakonczenie);
    return okno.zloz();
}
