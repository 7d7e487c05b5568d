// Zawartości elementów o znanych z góry nazwach w jednym przejściu po wierszu XML (zamiast osobnego
// szukania w wierszu dla każdej nazwy). Wynik dla każdej nazwy jest dokładnie tym, co daje
// widokZawartosciZnacznika(nazwa, wiersz): pierwsza zawartość elementu "<nazwa>" najwyższego poziomu.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    // Zawartość elementu o nazwie w bieżącym wierszu ("" gdy brak). Czytniki pytają zwykle w kolejności
    // listy tym samym napisem stałym, co na liście: wtedy bez porównywania bajtów i bez wywołania.
    std::string_view zawartosc(std::string_view nazwa) const {
        const auto nastepna = static_cast<std::size_t>(ostatniePytanie + 1);
        if (nastepna < nazwy.size() && nazwy[nastepna].data() == nazwa.data() &&
            nazwy[nastepna].size() == nazwa.size()) {
            ostatniePytanie = static_cast<int>(nastepna);
            return stany[nastepna].tresc;
        }
        return zawartoscSzukana(nazwa);
    }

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
    static constexpr std::size_t MIEJSCA_OBCYCH = 16;  // przewidywań za znacznikami spoza listy

    std::string_view zawartoscSzukana(std::string_view nazwa) const;
    // Numer nazwy z listy albo -1.
    int numerNazwy(std::string_view nazwa) const;
    // To samo dla nazwy z bieżącego wiersza (od, dlugosc >= 1), za którą stoi w nim jeszcze co najmniej bajt.
    int numerNazwyWWierszu(std::size_t od, std::size_t dlugosc) const;
    int numerNazwy(std::string_view nazwa, std::uint64_t poczatek, std::uint64_t koniec) const;
    // Znacznik nazwy o numerze; nawias: pozycja '>' kończącego znacznik.
    void znacznik(int numer, std::size_t pozycjaNazwy, bool zamkniecie, std::size_t nawias);

    std::vector<std::string_view> nazwy;
    // Tablica nazw z adresowaniem otwartym: miejsce z długości, pierwszego i ostatniego znaku, w nim
    // długość, pierwsze 8 i ostatnie 8 bajtów nazwy (przy nazwie do 16 bajtów to cała nazwa; środek dłuższej
    // porównuje się tylko przy zgodnych końcach). Znacznik spoza listy trafia zwykle od razu w puste miejsce.
    struct Miejsce {
        std::uint64_t poczatek = 0;
        std::uint64_t koniec = 0;  // 0 przy nazwie do 8 bajtów
        std::size_t dlugosc = 0;   // 0: miejsce puste
        int numer = -1;
    };
    static std::uint64_t poczatekNazwy(std::string_view nazwa);
    static std::uint64_t ostatnieBajty(std::string_view nazwa);
    std::size_t miejsceNazwy(std::string_view nazwa) const {
        const auto pierwszy = static_cast<unsigned char>(nazwa.front());
        const auto ostatni = static_cast<unsigned char>(nazwa.back());
        return (pierwszy + 31 * nazwa.size() + 131 * ostatni) & (miejsca.size() - 1);
    }
    std::vector<Miejsce> miejsca;
    // Pierwsze bajty nazw z listy według długości (zbiory 256 bitów): znacznik spoza listy odpada zwykle
    // bez liczenia miejsca w tablicy.
    std::vector<std::array<std::uint64_t, 4>> pierwszeBajty = std::vector<std::array<std::uint64_t, 4>>(
        NAJDLUZSZA_NAZWA + 1);
    std::vector<Stan> stany;
    // Numer nazwy, której otwarcie szło ostatnio po danym znaczniku (-1: brak); patrz przeczytaj.
    std::vector<int> przewidziane;
    std::string_view wiersz;
    mutable int ostatniePytanie = -1;  // numer nazwy z ostatniego zawartosc()
};
