#include "readers/symfonia_handel/bloki_tekstu.h"

#include <string>

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

}  // namespace

std::vector<std::string_view> pobierzBloki(std::string_view tekst, std::string_view nazwa) {
    std::vector<std::string_view> bloki;
    const std::string znacznik = std::string(nazwa) + "{";
    std::vector<std::size_t> poczatki;
    for (std::size_t p = tekst.find(znacznik); p != BRAK; p = tekst.find(znacznik, p + 1)) poczatki.push_back(p);
    if (poczatki.empty()) return bloki;

    // Jedno przejście po klamrach: głębokość globalna; otwarty blok zamyka się tam, gdzie głębokość wraca
    // poniżej jego klamry. Stos trzyma tylko bloki z listy, więc pamięć nie rośnie od obcych klamer.
    struct Otwarty {
        std::size_t indeks;
        long long glebokosc;
    };
    std::vector<std::size_t> zamkniecia(poczatki.size(), BRAK);
    std::vector<Otwarty> otwarte;
    long long glebokosc = 0;
    std::size_t nastepny = 0;
    // Klamry szukane osobno dla '{' i '}' (szybkie przeszukiwanie bajtów), bliższa z dwóch idzie pierwsza.
    std::size_t otwarcie = tekst.find('{', poczatki[0] + nazwa.size());
    std::size_t zamkniecie = tekst.find('}', poczatki[0] + nazwa.size());
    while (otwarcie != BRAK || zamkniecie != BRAK) {
        if (otwarcie < zamkniecie) {
            ++glebokosc;
            if (nastepny < poczatki.size() && poczatki[nastepny] + nazwa.size() == otwarcie)
                otwarte.push_back({nastepny++, glebokosc});
            otwarcie = tekst.find('{', otwarcie + 1);
        } else {
            if (!otwarte.empty() && otwarte.back().glebokosc == glebokosc) {
                zamkniecia[otwarte.back().indeks] = zamkniecie;
                otwarte.pop_back();
            }
            --glebokosc;
            zamkniecie = tekst.find('}', zamkniecie + 1);
        }
    }

    std::size_t szukajOd = 0;
    for (std::size_t k = 0; k < poczatki.size(); ++k) {
        if (poczatki[k] < szukajOd) continue;
        if (zamkniecia[k] == BRAK) {
            szukajOd = poczatki[k] + 1;
            continue;
        }
        const std::size_t klamra = poczatki[k] + nazwa.size();
        bloki.push_back(tekst.substr(klamra + 1, zamkniecia[k] - klamra - 1));
        szukajOd = zamkniecia[k] + 1;
    }
    return bloki;
}

std::size_t zamkniecieBloku(std::string_view tekst, std::size_t klamra) {
    long long glebokosc = 0;
    for (std::size_t i = klamra; i < tekst.size(); ++i) {
        if (tekst[i] == '{') {
            ++glebokosc;
        } else if (tekst[i] == '}' && --glebokosc == 0) {
            return i;
        }
    }
    return BRAK;
}
