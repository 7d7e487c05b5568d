// Miejsca faktur na liście według numeru (jedno wczytanie raportu RedCart).
#pragma once

#include <cstddef>
#include <vector>

#include "model/dokument.h"

// Tablica z otwartym adresowaniem: kluczem jest numer dokumentu leżącego już na liście, więc numerów się nie
// kopiuje i żadna faktura nie ma osobnego przydziału (setki tysięcy węzłów mapy kosztowały więcej niż samo
// składanie pozycji).
class MiejscaFaktur {
public:
    void wyczysc();
    // Miejsce wcześniejszej faktury o numerze dokumentu lista[nowe]; gdy takiej nie ma, zapamiętuje nowe
    // i je zwraca. Zapamiętane miejsca muszą zostać na liście z tymi samymi numerami.
    std::size_t znajdzLubDodaj(const ListaDokumentow& lista, std::size_t nowe);

private:
    struct Wpis {
        std::size_t skrot = 0;
        std::size_t miejsce = WOLNY;
    };
    static constexpr std::size_t WOLNY = static_cast<std::size_t>(-1);

    void powieksz();

    std::vector<Wpis> wpisy;  // długość: potęga dwójki albo zero
    std::size_t zajete = 0;
};
