// Lista dokumentów wybranych do eksportu: wskazuje wczytane dokumenty zamiast je kopiować, a własne
// dokumenty (zestawienia, dokumenty zmienione przez przygotowanie) trzyma u siebie. Eksport czyta ją
// jak listę dokumentów: size(), empty(), [] i pętla zakresu dają const Dokument&.
// Wczytane dokumenty muszą żyć (i nie zmieniać miejsca) dłużej niż lista.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "model/dokument.h"

class ListaWyboru {
    struct Wpis {
        Dokument* dokument;
        bool wlasny;
    };

    using Wpisy = std::vector<Wpis>;

public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Dokument;
        using difference_type = std::ptrdiff_t;
        using pointer = const Dokument*;
        using reference = const Dokument&;

        Iterator() = default;
        explicit Iterator(Wpisy::const_iterator it) : it(it) {}
        reference operator*() const { return *it->dokument; }
        pointer operator->() const { return it->dokument; }
        reference operator[](difference_type n) const { return *it[n].dokument; }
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
    const Dokument& operator[](std::size_t i) const { return *wpisy[i].dokument; }
    const Dokument& front() const { return *wpisy.front().dokument; }
    const Dokument& back() const { return *wpisy.back().dokument; }
    Iterator begin() const { return Iterator(wpisy.begin()); }
    Iterator end() const { return Iterator(wpisy.end()); }

    // Dla kroków przygotowania eksportu.
    void reserve(std::size_t liczba) { wpisy.reserve(liczba); }
    void clear();
    // Wskazanie wczytanego dokumentu, bez kopii.
    void dodaj(Dokument& wczytany) { wpisy.push_back({&wczytany, false}); }
    // Własny dokument na końcu listy.
    Dokument& dodajWlasny(Dokument dokument);
    bool czyWlasny(std::size_t i) const { return wpisy[i].wlasny; }
    // Dokument i do zmiany na liście: wczytany staje się najpierw własną kopią.
    Dokument& doZmiany(std::size_t i);
    // Dokument i tak, jak jest wskazany (wczytany albo własny); tylko dla zmian, które przygotowanie
    // cofa po zapisie.
    Dokument& wskazany(std::size_t i) { return *wpisy[i].dokument; }

private:
    Wpisy wpisy;
    std::deque<Dokument> wlasne;  // deque: dokładanie nie przenosi już wskazanych dokumentów
};
