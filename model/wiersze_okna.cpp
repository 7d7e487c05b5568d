#include "model/wiersze_okna.h"

namespace {

// Wiersze tekstu dopisywanego kawałkami: zamknięte wiersze już policzone, bieżący tylko swoją długością.
class LicznikWierszy {
public:
    void dopisz(std::string_view tekst) {
        for (const char znak : tekst) {
            if (znak == '\n' && poCR) {  // LF za CR kończy ten sam wiersz
                poCR = false;
                continue;
            }
            poCR = znak == '\r';
            if (znak == '\r' || znak == '\n') {
                zamkniete += wierszeJednego(dlugosc);
                dlugosc = 0;
            } else {
                ++dlugosc;
            }
        }
    }
    std::size_t wiersze() const { return zamkniete + wierszeJednego(dlugosc); }

private:
    static std::size_t wierszeJednego(std::size_t znakow) {
        return znakow == 0 ? 1 : (znakow + ZNAKOW_WIERSZA_OKNA - 1) / ZNAKOW_WIERSZA_OKNA;
    }

    std::size_t zamkniete = 0;
    std::size_t dlugosc = 0;
    bool poCR = false;
};

}  // namespace

std::size_t wierszeWOknie(std::string_view tekst) {
    LicznikWierszy licznik;
    licznik.dopisz(tekst);
    return licznik.wiersze();
}

std::string tekstOknaZWykazem(std::string_view wstep, const std::vector<std::string>& pozycje,
                              std::string_view zakonczenie) {
    std::string tekst(wstep);
    LicznikWierszy licznik;
    licznik.dopisz(wstep);
    // Pozycja wchodzi, gdy z nią, wierszem pozostałych (jeśli są) i zakończeniem tekst się mieści; przy pierwszej,
    // która się nie mieści, wykaz się kończy (kolejność zostaje, krótsze dalsze nie wskakują przed nią).
    std::size_t wymienione = 0;
    for (; wymienione < pozycje.size(); ++wymienione) {
        LicznikWierszy zPozycja = licznik;
        zPozycja.dopisz("\r\n");
        zPozycja.dopisz(pozycje[wymienione]);
        LicznikWierszy calosc = zPozycja;
        if (const std::size_t reszta = pozycje.size() - wymienione - 1; reszta > 0) {
            calosc.dopisz("\r\n");
            calosc.dopisz(INNE_POZYCJE_OKNA);
            calosc.dopisz(std::to_string(reszta));
        }
        calosc.dopisz(zakonczenie);
        if (calosc.wiersze() > WIERSZY_OKNA) break;
        licznik = zPozycja;
        tekst.append("\r\n").append(pozycje[wymienione]);
    }
    if (wymienione < pozycje.size())
        tekst.append("\r\n").append(INNE_POZYCJE_OKNA).append(std::to_string(pozycje.size() - wymienione));
    tekst.append(zakonczenie);
    return tekst;
}
