// Lista dokumentów w postaci zwartej: wskazania (ZwartyDokument) w kolejności dołożenia i arena z ich zapisami.
// Czytnik wypełnia rekord Dokument (ten sam od dokumentu do dokumentu: teksty zachowują pojemność) i dokłada
// go (dodaj), co pakuje go raz do areny. Zapisy się nie zmieniają: zmiana to rozpakowanie, zmiana rekordu
// i zamien, który pakuje nowy zapis; poprzedni zostaje w arenie do wyczyszczenia listy. Wskazania (także
// kopie wyjęte z listy, także po przeniesieniu albo zamianie list) są ważne, dopóki zapisy żyją: do clear()
// albo zniszczenia listy, która je trzyma. Odczyt spoza listy (numer, front i back pustej) to złe użycie
// (zle_uzycie.h): bez sprawdzeń czyta dokument domyślny. Zmiany numerem spoza listy zwracają false.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "model/arena_rejestru.h"
#include "model/zle_uzycie.h"
#include "model/zwarty_dokument.h"

class ListaDokumentow {
public:
    using const_iterator = std::vector<ZwartyDokument>::const_iterator;

    ListaDokumentow() = default;
    ListaDokumentow(std::initializer_list<Dokument> dokumenty) { *this = dokumenty; }
    // Kopia pakuje każdy dokument jeszcze raz, do własnej areny.
    ListaDokumentow(const ListaDokumentow& inna);
    ListaDokumentow& operator=(const ListaDokumentow& inna);
    ListaDokumentow(ListaDokumentow&& inna) noexcept { swap(inna); }
    ListaDokumentow& operator=(ListaDokumentow&& inna) noexcept;

    std::size_t size() const { return dokumenty.size(); }
    bool empty() const { return dokumenty.empty(); }
    ZwartyDokument operator[](std::size_t i) const {
        return uzyciePoprawne(i < dokumenty.size(), "ListaDokumentow: numer spoza listy") ? dokumenty[i]
                                                                                         : ZwartyDokument();
    }
    ZwartyDokument front() const { return (*this)[0]; }
    ZwartyDokument back() const {
        return uzyciePoprawne(!dokumenty.empty(), "ListaDokumentow: back() pustej listy") ? dokumenty.back()
                                                                                         : ZwartyDokument();
    }
    const_iterator begin() const { return dokumenty.begin(); }
    const_iterator end() const { return dokumenty.end(); }

    // Dokument na końcu listy (spakowany); std::bad_alloc, gdy zabraknie pamięci (lista bez zmian).
    ZwartyDokument dodaj(const Dokument& d);
    // Dokument i zastąpiony nowym zapisem d; false, gdy i jest poza listą.
    bool zamien(std::size_t i, const Dokument& d);
    // Dokumenty i oraz j zamieniają się miejscami (bez kopii zapisów); false, gdy któryś jest poza listą.
    bool zamienMiejscami(std::size_t i, std::size_t j);

    // Miejsce na wskazania (zapisy trafiają do areny po kolei).
    void reserve(std::size_t liczba) { dokumenty.reserve(liczba); }
    std::size_t capacity() const { return dokumenty.capacity(); }
    // Usunięcie ostatniego dokumentu albo wszystkich od pozycji rozmiar; ich zapisy zostają w arenie.
    void pop_back();
    void obetnij(std::size_t rozmiar);
    // Usuwa dokumenty i zwalnia arenę: wcześniejsze wskazania przestają być ważne.
    void clear() noexcept;
    void swap(ListaDokumentow& inna) noexcept;

    // Pamięć listy: miejsce wskazań i arena z zapisami.
    std::size_t bajty() const;

    // Lista samych podanych dokumentów (spakowanych po kolei).
    ListaDokumentow& operator=(std::initializer_list<Dokument> nowe);

private:
    std::vector<ZwartyDokument> dokumenty;
    ArenaRejestru arena;
};

std::size_t liczbaDokumentow(const ListaDokumentow& lista);

// Miejsce na tyle wskazań więcej w jednym przydziale, zanim czytnik zacznie dokładać dokumenty.
void zarezerwujDokumenty(ListaDokumentow& lista, std::size_t dodatkowe);

// Usuwa listę wraz z dokumentami i zeruje wskaźnik.
void zwolnijListeDokumentow(ListaDokumentow*& lista);
