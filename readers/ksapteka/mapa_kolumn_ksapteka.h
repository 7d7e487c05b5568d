// Kolumny rejestru KS-Apteki odszukane wśród pól wczytanej tabeli dBase.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "readers/ksapteka/pole_dbf.h"
#include "readers/ksapteka/tabela_dbf.h"

inline constexpr std::size_t LICZBA_KOLUMN_KSAPTEKA = 93;

inline constexpr std::array<std::string_view, LICZBA_KOLUMN_KSAPTEKA> nazwyKolumnKSApteka = {
    "TYPK", "TYPR", "TYPD", "DTA1", "DTA2", "DTA3", "DTA4", "NKNT", "NDOK", "NDKR", "NDAP", "OPIS", "OSID",
    "P01",  "P02",  "P03",  "P04",  "P05",  "P06",  "P07",  "P08",  "P09",  "P10",  "P11",  "P12",  "P13",
    "P14",  "P15",  "P16",  "P17",  "P18",  "P19",  "P20",  "P21",  "P22",  "P23",  "P24",  "P25",  "P26",
    "P27",  "P28",  "P29",  "P30",  "P31",  "P32",  "P33",  "P34",  "P35",  "P36",  "P37",  "P38",  "P39",
    "P40",  "KONV", "FPLT", "NZWK", "ADRK", "KODP", "NIPK", "KKNT", "FISO", "UWAG", "KFFK", "KTFK", "P41",
    "P51",  "P52",  "P53",  "P54",  "P55",  "P56",  "P57",  "P58",  "P61",  "P62",  "P63",  "P66",  "P67",
    "P68",  "P71",  "P72",  "P73",  "P74",  "P75",  "P76",  "P77",  "P78",  "P81",  "P82",  "P83",  "P86",
    "P87",  "P88",
};

// Indeks kolumny z nazwy, liczony przy kompilacji (literówka w nazwie nie skompiluje się).
consteval std::size_t kolumnaKSApteka(std::string_view nazwa) {
    for (std::size_t i = 0; i < nazwyKolumnKSApteka.size(); ++i)
        if (nazwyKolumnKSApteka[i] == nazwa) return i;
    throw std::logic_error("nieznana kolumna KS-Apteki");
}

class MapaKolumnKSApteka {
public:
    // Pola tabeli, która musi żyć dłużej niż mapa.
    explicit MapaKolumnKSApteka(const TabelaDbf& tabela);

    // Pole kolumny albo nullptr, gdy tabela go nie ma.
    const PoleDbf* pole(std::size_t kolumna) const {
        return kolumna < kolumny.size() ? kolumny[kolumna] : nullptr;
    }
    // Tabela ma wszystkie kolumny wymagane.
    bool czyKompletna() const;

private:
    std::array<const PoleDbf*, LICZBA_KOLUMN_KSAPTEKA> kolumny{};
};
