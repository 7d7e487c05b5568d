// Budowa tabeli ustawień klasy z wierszy, które powtarza wiele formatów: decyzje i listy JPK_V7
// rodzajów dokumentów oraz przełączniki wspólne. Klasa dokłada swoje wiersze we własnej kolejności
// zapisu; wartości domyślne wierszy wspólnych są w jednym miejscu.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "settings/c4_exp_ustawienia.h"

// Wartości domyślne wierszy rodzajów, w których formaty się różnią.
struct DomyslneRodzajow {
    const char* decyzjaZagraniczna = "1";
    const char* pustaJpkv7Krajowa = "";  // "" albo BEZ_DOMYSLNEJ
    const char* pustaJpkv7Zagraniczna = "";
};

class TabelaUstawien {
public:
    explicit TabelaUstawien(DomyslneRodzajow domyslne = {}) : domyslne(domyslne) {}

    TabelaUstawien& dodaj(const OpisUstawienia& wiersz);
    TabelaUstawien& dodaj(std::span<const OpisUstawienia> wiersze);
    // Decyzja rodzaju o numerze z RODZAJE_DOKUMENTOW.
    TabelaUstawien& decyzja(std::size_t rodzaj);
    // Lista JPK_V7 rodzaju; MMP i MMW jej nie mają, dla nich nic.
    TabelaUstawien& jpkv7(std::size_t rodzaj);
    // FVSF_tylkoNIP "0".
    TabelaUstawien& tylkoNip();
    // eksportujMZRD "0", eksportujKNTR "0", wyborFORMYPLATNOSCI "1".
    TabelaUstawien& plikiDodatkoweIFormaPlatnosci(RodzajKontrolki kontrolkaFormy = RodzajKontrolki::przelacznik);

    const std::vector<OpisUstawienia>& wiersze() const { return tabela; }

private:
    DomyslneRodzajow domyslne;
    std::vector<OpisUstawienia> tabela;
};

// Tabela klasy zbudowana raz, przy pierwszym użyciu: nie zależy od kolejności inicjalizacji plików.
template <std::vector<OpisUstawienia> (*zbuduj)()>
std::span<const OpisUstawienia> tabelaZbudowanaRaz() {
    static const std::vector<OpisUstawienia> tabela = zbuduj();
    return tabela;
}
