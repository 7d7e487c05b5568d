// Zawartości elementów o znanych z góry nazwach w jednym przejściu po wierszu XML (zamiast osobnego
// szukania w wierszu dla każdej nazwy). Wynik dla każdej nazwy jest dokładnie tym, co daje
// widokZawartosciZnacznika(nazwa, wiersz): pierwsza zawartość elementu "<nazwa>" najwyższego poziomu.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

class ElementyWiersza {
public:
    // Widoki nazw muszą żyć dłużej niż obiekt. Nazwa z '<', '/' albo '>' (albo pusta) nie trafia do
    // przejścia: jej zawartość szuka się osobno, tak samo jak nazwy spoza listy.
    explicit ElementyWiersza(std::span<const std::string_view> nazwy);

    // Nowy wiersz; musi żyć, dopóki czyta się jego zawartości.
    void przeczytaj(std::string_view wiersz);
    // Zawartość elementu o nazwie w bieżącym wierszu ("" gdy brak).
    std::string_view zawartosc(std::string_view nazwa) const;

private:
    // Stan liczenia zagnieżdżeń jednej nazwy, jak w jednym przejściu widokZawartosciZnacznika.
    struct Stan {
        long long glebokosc = 0;
        long long progPoczatku = 1, progKonca = 0;
        bool rozpoznanoPierwszy = false;
        bool znaleziona = false;
        std::size_t poczatekTresci = std::string_view::npos;
        std::string_view tresc;
    };
    static constexpr std::size_t NAJDLUZSZA_NAZWA = 64;

    // Numer nazwy z listy albo -1.
    int numerNazwy(std::string_view nazwa) const;
    // Znacznik nazwy o numerze; nawias: pozycja '>' kończącego znacznik.
    void znacznik(int numer, std::size_t pozycjaNazwy, bool zamkniecie, std::size_t nawias);

    std::vector<std::string_view> nazwy;
    // Kubełek nazwy z jej długości, pierwszego i ostatniego znaku: znacznik spoza listy trafia zwykle
    // w pusty kubełek, a nazwa z listy porównuje się z jedną, najwyżej kilkoma.
    static std::size_t kubelek(std::string_view nazwa) {
        const auto pierwszy = static_cast<unsigned char>(nazwa.front());
        const auto ostatni = static_cast<unsigned char>(nazwa.back());
        return (pierwszy + 31 * nazwa.size() + 131 * ostatni) % LICZBA_KUBELKOW;
    }
    static constexpr std::size_t LICZBA_KUBELKOW = 256;
    std::array<std::vector<int>, LICZBA_KUBELKOW> kubelki;  // numery nazw w kubełku
    std::vector<Stan> stany;
    std::string_view wiersz;
};
