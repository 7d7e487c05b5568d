// Tekst okna komunikatu złożony z danych (kolizje kluczy, kwoty, pominięte dokumenty, podsumowanie wczytania),
// który mieści się na ekranie 1024 × 768: najwyżej WIERSZY_NA_EKRANIE wierszy, gdy każdy wiersz tekstu łamie się
// co ZNAKOW_WIERSZA_NA_EKRANIE znaków. Liczba pozycji na listę nie wystarcza: długie nazwy łamią się w wąskim oknie, więc okno
// z kilkoma pozycjami bywa wyższe od ekranu, a jego tytuł i przycisk OK są wtedy poza nim.
// Stałe części (wstępy, zakończenia, wiersze razem) zostają zawsze; listy tracą pozycje od końca, zawsze lista,
// której pozycje zajmują najwięcej wierszy, a za wymienionymi staje liczba pozostałych ("i inne: N" albo tekst
// listy).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t WIERSZY_NA_EKRANIE = 40;
inline constexpr std::size_t ZNAKOW_WIERSZA_NA_EKRANIE = 50;

// Wiersze tekstu na ekranie: każdy wiersz (kończy go CR LF, samo CR albo samo LF) zajmuje tyle wierszy po
// ZNAKOW_WIERSZA_NA_EKRANIE znaków, ile trzeba, co najmniej jeden.
std::size_t wierszyNaEkranie(std::string_view tekst);

class SkladOkna {
public:
    // Stały tekst: zawsze w oknie.
    void tekst(std::string_view t);
    // Lista: za wymienionymi pozycjami, gdy okno pomija którąś (albo składający pominął już juzPominietych), stoi
    // przedLiczba, liczba pominiętych i poLiczbie; bez liczby (zLiczba false) sam przedLiczba. Gdy okno nie
    // wymienia żadnej pozycji, zamiast przedLiczba stoi bezPozycji (pusty: ten sam tekst), np. bez przecinka przed
    // "i inne". Listy o mniejszej kolejności tracą pozycje pierwsze (np. uwagi przed rodzajami dokumentów).
    struct OpisListy {
        std::string przedLiczba{};
        std::string poLiczbie{};
        std::size_t juzPominietych = 0;
        bool zLiczba = true;
        std::string bezPozycji{};
        int kolejnosc = 0;
    };
    // Nowa lista; jej pozycje idą za nią. Pozycja niesie swój separator (np. "\r\n   " albo ", ").
    void lista(OpisListy opis);
    // Pozycja listy; waga: ile rzeczy liczy się za nią w liczbie pominiętych (nagłówek kilku kluczy to kilka).
    void pozycja(std::string p, std::size_t waga = 1);
    // Tekst okna: wszystko, gdy się mieści; inaczej listy bez pozycji z końca, aż się zmieści (albo aż listy
    // nie mają już pozycji).
    std::string zloz() const;

private:
    struct Lista {
        OpisListy opis;
        std::vector<std::string> pozycje;
        std::vector<std::size_t> wagi;
        std::size_t wymienionych = 0;  // przy składaniu
    };
    struct Czesc {
        std::string tekst;         // stały tekst
        std::size_t lista = BRAK;  // albo numer listy
    };
    static constexpr std::size_t BRAK = static_cast<std::size_t>(-1);
    std::string zlozZ(const std::vector<Lista>& listy) const;

    std::vector<Czesc> czesci;
    std::vector<Lista> listy;
};

// Okno z jednym wykazem: wstęp, pod nim pozycje w podanej kolejności, każda od nowego wiersza, ile się zmieści,
// za nimi wiersz "i inne: N" z liczbą niewymienionych i zakończenie (dopisane wprost, zwykle od CR LF). Wstęp
// i zakończenie stoją zawsze, także gdy żadna pozycja się nie mieści.
std::string tekstOknaZWykazem(std::string_view wstep, const std::vector<std::string>& pozycje,
                              std::string_view zakonczenie);
