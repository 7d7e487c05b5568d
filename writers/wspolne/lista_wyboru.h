// Lista dokumentów wybranych do eksportu: wskazuje dokumenty zwarte tylko do odczytu (wczytane albo wersje
// przygotowania) zamiast je kopiować, a własne dokumenty (zestawienia, dokumenty zmienione na liście) trzyma
// u siebie, spakowane. Wpis może mieć własne oznaczenia JPK_V7 zamiast oznaczeń dokumentu: przygotowanie nadaje je
// bez kopii dokumentu i bez zmiany wskazanego. Wpis niesie też kontrahenta dokumentu: klucz i wiersz, pod
// którym przygotowanie go znalazło, żeby eksport nie szukał go drugi raz inną drogą.
// Eksport czyta wpisy jako DokumentListy: size(), empty(), [] i pętla zakresu; oznaczenia JPK_V7 i wiersz
// kontrahenta bierze tylko z wpisu.
// Wskazane dokumenty, teksty oznaczeń i kontrahenci muszą żyć (i nie zmieniać miejsca) dłużej niż lista.
// Własne dokumenty żyją do clear() albo zniszczenia listy, także po jej przeniesieniu.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"

// Kontrahent wpisu: klucz i wiersz jak w mapie kontrahentów przygotowania albo w bazie kontrahentów (ten sam
// typ węzła).
using KontrahentWpisu = std::pair<const std::string, std::string>;
// Kontrahent wpisu bez wiersza.
inline const KontrahentWpisu bezKontrahentaWpisu;

// Pozycja dokumentu listy we wczytanym rejestrze; SPOZA_REJESTRU: dokument, którego rejestr nie ma (zestawienie).
inline constexpr std::size_t SPOZA_REJESTRU = static_cast<std::size_t>(-1);

// Dokument listy, jak go zapisuje eksport: dokument, oznaczenia JPK_V7, które przygotowanie mu nadało (bez
// nadanych: jego własne), jego kontrahent (klucz i wiersz puste: dokument bez wiersza kontrahenta) i jego pozycja
// w rejestrze (ostrzeżenie liczy dokumenty rejestru).
struct DokumentListy {
    ZwartyDokument d;
    std::string_view kodyJPKV7;
    const std::string& kluczKontrahenta;
    const std::string& wierszKontrahenta;
    std::size_t numerWRejestrze = SPOZA_REJESTRU;
};

class ListaWyboru {
    struct Wpis {
        ZwartyDokument dokument;
        const std::string* kodyJPKV7 = nullptr;  // nadane oznaczenia; nullptr: oznaczenia dokumentu
        const KontrahentWpisu* kontrahent = &bezKontrahentaWpisu;
        std::size_t numerWRejestrze = SPOZA_REJESTRU;

        DokumentListy dokumentListy() const {
            return {dokument, kodyJPKV7 ? std::string_view(*kodyJPKV7) : dokument.kodyJPKV7(), kontrahent->first,
                    kontrahent->second, numerWRejestrze};
        }
    };

    using Wpisy = std::vector<Wpis>;

public:
    class Iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;  // wpis daje wartość, nie referencję
        using value_type = DokumentListy;
        using difference_type = std::ptrdiff_t;
        using reference = DokumentListy;

        Iterator() = default;
        explicit Iterator(Wpisy::const_iterator it) : it(it) {}
        reference operator*() const { return it->dokumentListy(); }
        reference operator[](difference_type n) const { return it[n].dokumentListy(); }
        Iterator& operator++() { ++it; return *this; }
        Iterator operator++(int) { Iterator kopia = *this; ++it; return kopia; }
        Iterator& operator--() { --it; return *this; }
        Iterator operator--(int) { Iterator kopia = *this; --it; return kopia; }
        Iterator& operator+=(difference_type n) { it += n; return *this; }
        Iterator& operator-=(difference_type n) { it -= n; return *this; }
        friend Iterator operator+(Iterator a, difference_type n) { return a += n; }
        friend Iterator operator+(difference_type n, Iterator a) { return a += n; }
        friend Iterator operator-(Iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.it - b.it; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.it == b.it; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.it <=> b.it; }

    private:
        Wpisy::const_iterator it;
    };

    ListaWyboru() = default;
    // Kopia wskazywałaby własne dokumenty oryginału; przeniesienie zostawia je na miejscu.
    ListaWyboru(const ListaWyboru&) = delete;
    ListaWyboru& operator=(const ListaWyboru&) = delete;
    ListaWyboru(ListaWyboru&&) = default;
    ListaWyboru& operator=(ListaWyboru&&) = default;
    // Lista własnych kopii podanych dokumentów.
    ListaWyboru& operator=(std::initializer_list<Dokument> dokumenty);

    std::size_t size() const { return wpisy.size(); }
    bool empty() const { return wpisy.empty(); }
    DokumentListy operator[](std::size_t i) const { return wpisy[i].dokumentListy(); }
    DokumentListy front() const { return wpisy.front().dokumentListy(); }
    DokumentListy back() const { return wpisy.back().dokumentListy(); }
    Iterator begin() const { return Iterator(wpisy.begin()); }
    Iterator end() const { return Iterator(wpisy.end()); }

    // Dla kroków przygotowania eksportu.
    void reserve(std::size_t liczba) { wpisy.reserve(liczba); }
    void clear();
    // Wskazanie dokumentu, bez kopii; kontrahent wpisu (nullptr: bez wiersza) i pozycja dokumentu w rejestrze.
    void dodaj(ZwartyDokument wskazany, const KontrahentWpisu* kontrahent = nullptr,
               std::size_t numerWRejestrze = SPOZA_REJESTRU) {
        wpisy.push_back({wskazany, nullptr, kontrahent ? kontrahent : &bezKontrahentaWpisu, numerWRejestrze});
    }
    // Własny dokument (spakowany na liście) na końcu listy.
    ZwartyDokument dodajWlasny(const Dokument& dokument, const KontrahentWpisu* kontrahent = nullptr,
                               std::size_t numerWRejestrze = SPOZA_REJESTRU);
    // Dokument i listy zastąpiony własną wersją; nadane oznaczenia, kontrahent i pozycja w rejestrze zostają.
    void zamien(std::size_t i, const Dokument& wersja);
    // Oznaczenia JPK_V7 wpisu i zamiast oznaczeń dokumentu, bez kopii dokumentu.
    void ustawKodyJpk(std::size_t i, const std::string& kody) { wpisy[i].kodyJPKV7 = &kody; }

private:
    Wpisy wpisy;
    ListaDokumentow wlasne;  // zapisy się nie przenoszą: wskazania wpisów zostają ważne
};
