// Rejestr formatów: kod formatu i jego tekst na liście formatów, jeden wiersz na format, w kolejności kodów.
// Najniższa tabela formatów: każda warstwa wyżej ma swoją tabelę z jednym wierszem na format (klasy ustawień,
// czytniki, eksporty, okna ustawień) w tej samej kolejności, a static_assert z wierszeFormatow sprawdza przy
// kompilacji jej kody i liczbę wierszy.
#pragma once

#include <cstddef>
#include <string_view>

struct OpisFormatu {
    std::string_view kod;
    std::string_view nazwa;
};

inline constexpr OpisFormatu FORMATY_WEJSCIOWE[] = {
    {"I01", "Kamsoft - KS APTEKA - *.xml / *.dbf"},
    {"I02", "InsERT - SUBIEKT - *.epp"},
    {"I03", "Asseco - WAPRO Mag - *.xml"},
    {"I04", "Sage - SYMFONIA Handel - *.txt"},
    {"I05", "Comarch - OPTIMA - *.xml"},
    {"I06", "Raks - RAKSSQL - *.xml"},
    {"I07", "Unifactor - UNIFIRMA AS - *.xml"},
    {"I08", "Sklep internetowy - *.xml"},
    {"I09", "JPK_VAT - *.xml"},
    {"I10", "JasLan - MAŁA KSIĘGOWOŚĆ RZECZPOSPOLITEJ - *.ini"},
    {"I11", "Sygnity - PETRORETAIL - *.xml"},
    {"I12", "JPK_V7M / JPK_V7K  - *.xml"},
    {"I13", "JPK_FA - *.xml"},
    {"I14", "Streamsoft - VERTO - *.xml"},
    {"I15", "UBER - *.csv"},
    {"I16", "BOLT - *.csv"},
    {"I17", "Autosoftware - TRANSSPED - *.csv"},
    {"I18", "FREENOW - *.csv"},
    {"I19", "REDCART - *.csv"},
};

inline constexpr OpisFormatu FORMATY_WYJSCIOWE[] = {
    {"E01", "Insert - REWIZOR, RACHMISTRZ - *.epp"},
    {"E02", "Comarch - OPTIMA - *.xml"},
    {"E03", "Asseco - WAPRO Kaper, Fakir - *.xml"},
    {"E04", "Soneta - ENOVA - *.xml"},
    {"E05", "Sage - SYMFONIA FK - *.txt"},
    {"E06", "Raks - RaksSQL - *.xml"},
    {"E07", "Aura Technologies - RAMZES - *.xml"},
    {"E08", "JasLan - MAŁA KSIĘGOWOŚĆ RZECZPOSPOLITEJ - *.ini"},
    {"E09", "Formsoft - SUPER KSIĘGA PODATKOWA - *.xml"},
    {"E10", "Fakt - FAKT - *.imp"},
};

// Tabela wyższej warstwy ma od pozycji pierwszy (wcześniejsze wiersze nie są formatami, jak klasa pusta ustawień)
// dokładnie jeden wiersz na format, w kolejności tabeli formatów i z jej kodem (kod: człon wiersza z kodem).
template <class Wiersz, std::size_t N, std::size_t M>
constexpr bool wierszeFormatow(const Wiersz (&tabela)[N], std::string_view Wiersz::*kod,
                               const OpisFormatu (&formaty)[M], std::size_t pierwszy = 0) {
    if (N != pierwszy + M) return false;
    for (std::size_t i = 0; i < M; ++i)
        if (tabela[pierwszy + i].*kod != formaty[i].kod) return false;
    return true;
}

// Tabela z co najmniej jednym wierszem na każdy format i bez wierszy formatów spoza rejestru (fikstury macierzy
// konwersji, rejestry do pomiarów); kolejność dowolna.
template <class Wiersz, std::size_t N, std::size_t M>
constexpr bool kazdyFormatWTabeli(const Wiersz (&tabela)[N], std::string_view Wiersz::*kod,
                                  const OpisFormatu (&formaty)[M]) {
    for (const OpisFormatu& format : formaty) {
        bool jest = false;
        for (const Wiersz& wiersz : tabela) jest = jest || wiersz.*kod == format.kod;
        if (!jest) return false;
    }
    for (const Wiersz& wiersz : tabela) {
        bool znany = false;
        for (const OpisFormatu& format : formaty) znany = znany || wiersz.*kod == format.kod;
        if (!znany) return false;
    }
    return true;
}
