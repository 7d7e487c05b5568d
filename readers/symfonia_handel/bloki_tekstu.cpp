#include "readers/symfonia_handel/bloki_tekstu.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/plik_wejsciowy.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

// Każda klamra '{' i '}' od pozycji od, po kolei, w jednym przejściu (klamry co kilkadziesiąt bajtów, więc
// osobne szukanie każdej kosztowało więcej niż samo przejście).
template <typename Obsluga>
void dlaKazdejKlamry(std::string_view tekst, std::size_t od, Obsluga obsluz) {
    szukanie::dlaKazdegoZnaku<'{', '}'>(tekst.data(), od, tekst.size(),
                                        [&](std::size_t k) { obsluz(k, tekst[k] == '{'); });
}

}  // namespace

namespace {

// Klamry budowy po kolei: przed nimi w ich linii nie ma '=' (klamra w wartości, "khadres =Kwiatowa {boczna",
// "khnazwa =INFO{ Jan", bloku nie otwiera ani nie zamyka). Tekst po czyszczeniu czytnika: końcem linii jest LF.
// Stan linii przesuwany od klamry do klamry, bez cofania za poprzednią.
class KlamryBudowy {
public:
    explicit KlamryBudowy(std::string_view tekst) : tekst(tekst) {}
    bool czyBudowy(std::size_t klamra) {
        // Wstecz od klamry do początku jej linii albo do poprzedniej klamry (ta sama linia: jej stan dalej ważny);
        // linie budowy są krótkie ("\tRejestr{", "\t}"), a każdy bajt jest oglądany najwyżej raz.
        bool rowna = false;
        std::size_t i = klamra;
        for (; i > sprawdzoneDo && tekst[i - 1] != '\n'; --i)
            if (tekst[i - 1] == '=') rowna = true;
        rownaWLinii = (i > sprawdzoneDo ? false : rownaWLinii) || rowna;
        sprawdzoneDo = klamra;
        return !rownaWLinii;
    }

private:
    std::string_view tekst;
    std::size_t sprawdzoneDo = 0;
    bool rownaWLinii = false;
};

template <std::size_t N>
std::array<std::vector<std::string_view>, N> blokiNazw(std::string_view tekst,
                                                       const std::array<std::string_view, N>& nazwy,
                                                       KoniecBlokow* urwany = nullptr) {
    // Jedno przejście po klamrach całego tekstu dla wszystkich nazw: znacznik to '{' z nazwą tuż przed nią
    // (bez osobnego przeszukiwania tekstu o nazwę). Blok zamyka pierwsza '}', przy której głębokość klamer
    // wraca do głębokości jego '{'. Głębokość liczona od początku tekstu różni się od liczonej od pierwszego
    // znacznika nazwy o stałą, więc porównania są te same. Blok otwarty później zamyka się wcześniej: otwarte
    // bloki wszystkich nazw leżą na jednym stosie (biegnącym wstecz po liście znaczników), a zamykane są te
    // z jego szczytu. Pamięć nie rośnie od obcych klamer.
    struct Znacznik {
        std::size_t poczatek;
        std::size_t zamkniecie;
        long long glebokosc;
        std::size_t nizszyOtwarty;  // poprzedni na stosie otwartych (BRAK: dno)
        std::size_t nazwa;
    };
    std::vector<Znacznik> znaczniki;
    std::size_t otwarty = BRAK;  // szczyt stosu
    long long glebokosc = 0;
    // Bloki jeszcze otwarte, bez schodzenia poniżej zera (nadmiarowa "}", jak "}" bloku INFO po usunięciu
    // jego treści, niczego nie zamyka), i ostatnia "}": do rozpoznania tekstu urwanego w bloku. Liczą się
    // tylko klamry budowy (KlamryBudowy): wartość nigdy nie jest blokiem.
    long long otwarte = 0;
    std::size_t ostatniaZamykajaca = BRAK;
    KlamryBudowy budowy(tekst);
    const auto czyZnacznik = [&tekst](std::size_t klamra, std::string_view nazwa) {
        return klamra >= nazwa.size() && (nazwa.empty() || tekst[klamra - 1] == nazwa.back()) &&
               tekst.substr(klamra - nazwa.size(), nazwa.size()) == nazwa;
    };
    dlaKazdejKlamry(tekst, 0, [&](std::size_t klamra, bool otwarcie) {
        if (!budowy.czyBudowy(klamra)) return;
        if (!otwarcie) {
            for (; otwarty != BRAK && znaczniki[otwarty].glebokosc == glebokosc;
                 otwarty = znaczniki[otwarty].nizszyOtwarty)
                znaczniki[otwarty].zamkniecie = klamra;
            --glebokosc;
            otwarte -= otwarte > 0;
            ostatniaZamykajaca = klamra;
            return;
        }
        ++glebokosc;
        ++otwarte;
        for (std::size_t i = 0; i < N; ++i) {
            if (!czyZnacznik(klamra, nazwy[i])) continue;
            if (znaczniki.empty()) znaczniki.reserve(16);
            znaczniki.push_back(Znacznik{klamra - nazwy[i].size(), BRAK, glebokosc, otwarty, i});
            otwarty = znaczniki.size() - 1;
        }
    });

    if (urwany) {
        const std::size_t reszta = ostatniaZamykajaca == BRAK ? 0 : ostatniaZamykajaca + 1;
        urwany->otwartyBlok = otwarte > 0;
        urwany->tekstZaBlokami = tekst.find_first_not_of(ZNAKI_PUSTEGO_KONCA, reszta) != std::string_view::npos;
    }

    std::array<std::vector<std::string_view>, N> wynik;
    std::array<std::size_t, N> zamknietych{};
    for (const Znacznik& z : znaczniki) zamknietych[z.nazwa] += z.zamkniecie != BRAK;
    for (std::size_t i = 0; i < N; ++i) wynik[i].reserve(zamknietych[i]);
    std::array<std::size_t, N> szukajOd{};
    for (const Znacznik& z : znaczniki) {
        std::size_t& od = szukajOd[z.nazwa];
        if (z.poczatek < od) continue;
        if (z.zamkniecie == BRAK) {
            od = z.poczatek + 1;
            continue;
        }
        const std::size_t klamra = z.poczatek + nazwy[z.nazwa].size();
        wynik[z.nazwa].push_back(tekst.substr(klamra + 1, z.zamkniecie - klamra - 1));
        od = z.zamkniecie + 1;
    }
    return wynik;
}

}  // namespace

std::vector<std::string_view> pobierzBloki(std::string_view tekst, std::string_view nazwa) {
    return std::move(blokiNazw<1>(tekst, {nazwa})[0]);
}

template <std::size_t N>
std::array<std::vector<std::string_view>, N> pobierzBloki(std::string_view tekst,
                                                          const std::array<std::string_view, N>& nazwy) {
    return blokiNazw<N>(tekst, nazwy);
}
template std::array<std::vector<std::string_view>, 2> pobierzBloki(std::string_view,
                                                                   const std::array<std::string_view, 2>&);
template std::array<std::vector<std::string_view>, 4> pobierzBloki(std::string_view,
                                                                   const std::array<std::string_view, 4>&);

std::array<std::vector<std::string_view>, 2> pobierzBloki(std::string_view tekst,
                                                          const std::array<std::string_view, 2>& nazwy,
                                                          KoniecBlokow& koniec) {
    return blokiNazw<2>(tekst, nazwy, &koniec);
}

std::size_t zamkniecieBloku(std::string_view tekst, std::size_t klamra) {
    long long glebokosc = 0;
    KlamryBudowy budowy(tekst);
    budowy.czyBudowy(klamra);
    std::size_t wynik = BRAK;
    szukanie::dlaKazdegoZnaku<'{', '}'>(tekst.data(), klamra, tekst.size(), [&](std::size_t k) {
        if (k != klamra && !budowy.czyBudowy(k)) return true;
        if (tekst[k] == '{') {
            ++glebokosc;
        } else if (--glebokosc == 0) {
            wynik = k;
            return false;
        }
        return true;
    });
    return wynik;
}
