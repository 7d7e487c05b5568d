#include "readers/symfonia_handel/bloki_tekstu.h"

#include <array>
#include <string>
#include <utility>

#include "platform/szukanie_bajtow.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

// Każda klamra '{' i '}' od pozycji od, po kolei: 16 bajtów naraz (klamry co kilkadziesiąt bajtów, więc
// osobne szukanie każdej kosztowało więcej niż samo przejście), reszta bajt po bajcie, bez czytania za tekst.
template <typename Obsluga>
void dlaKazdejKlamry(std::string_view tekst, std::size_t od, Obsluga obsluz) {
    szukanie::dlaKazdegoZnaku<'{', '}'>(tekst.data(), od, tekst.size(),
                                        [&](std::size_t k) { obsluz(k, tekst[k] == '{'); });
}

}  // namespace

namespace {

template <std::size_t N>
std::array<std::vector<std::string_view>, N> blokiNazw(std::string_view tekst,
                                                       const std::array<std::string_view, N>& nazwy) {
    // Jedno przejście po klamrach całego tekstu dla wszystkich nazw: znacznik to '{' z nazwą tuż przed nią
    // (bez osobnego przeszukiwania tekstu o nazwę); dla każdej nazwy klamry przed jej pierwszym znacznikiem
    // nie liczą się. Głębokość liczona od tego znacznika; otwarty blok zamyka się tam, gdzie głębokość wraca
    // poniżej jego klamry. Stos trzyma tylko bloki z listy, więc pamięć nie rośnie od obcych klamer.
    struct Otwarty {
        std::size_t indeks;
        long long glebokosc;
    };
    struct StanNazwy {
        std::string_view nazwa;
        std::vector<std::size_t> poczatki;
        std::vector<std::size_t> zamkniecia;
        std::vector<Otwarty> otwarte;
        long long glebokosc = 0;
    };
    std::array<StanNazwy, N> stany;
    for (std::size_t i = 0; i < N; ++i) stany[i].nazwa = nazwy[i];
    const auto czyZnacznik = [&tekst](std::size_t klamra, std::string_view nazwa) {
        return klamra >= nazwa.size() && (nazwa.empty() || tekst[klamra - 1] == nazwa.back()) &&
               tekst.substr(klamra - nazwa.size(), nazwa.size()) == nazwa;
    };
    dlaKazdejKlamry(tekst, 0, [&](std::size_t klamra, bool otwarcie) {
        for (StanNazwy& s : stany) {
            if (otwarcie) {
                const bool znacznik = czyZnacznik(klamra, s.nazwa);
                if (s.poczatki.empty() && !znacznik) continue;
                ++s.glebokosc;
                if (znacznik) {
                    s.otwarte.push_back({s.poczatki.size(), s.glebokosc});
                    s.poczatki.push_back(klamra - s.nazwa.size());
                    s.zamkniecia.push_back(BRAK);
                }
            } else {
                if (s.poczatki.empty()) continue;
                if (!s.otwarte.empty() && s.otwarte.back().glebokosc == s.glebokosc) {
                    s.zamkniecia[s.otwarte.back().indeks] = klamra;
                    s.otwarte.pop_back();
                }
                --s.glebokosc;
            }
        }
    });

    std::array<std::vector<std::string_view>, N> wynik;
    for (std::size_t i = 0; i < N; ++i) {
        const StanNazwy& s = stany[i];
        std::size_t szukajOd = 0;
        for (std::size_t k = 0; k < s.poczatki.size(); ++k) {
            if (s.poczatki[k] < szukajOd) continue;
            if (s.zamkniecia[k] == BRAK) {
                szukajOd = s.poczatki[k] + 1;
                continue;
            }
            const std::size_t klamra = s.poczatki[k] + s.nazwa.size();
            wynik[i].push_back(tekst.substr(klamra + 1, s.zamkniecia[k] - klamra - 1));
            szukajOd = s.zamkniecia[k] + 1;
        }
    }
    return wynik;
}

}  // namespace

std::vector<std::string_view> pobierzBloki(std::string_view tekst, std::string_view nazwa) {
    return std::move(blokiNazw<1>(tekst, {nazwa})[0]);
}

std::array<std::vector<std::string_view>, 2> pobierzBloki(std::string_view tekst,
                                                          const std::array<std::string_view, 2>& nazwy) {
    return blokiNazw<2>(tekst, nazwy);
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
