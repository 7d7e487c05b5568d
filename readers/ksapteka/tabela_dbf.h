// Tabela dBase III rejestru KS-Apteki: nagłówek, opisy pól i rekordy, ze sprawdzeniem struktury.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "readers/ksapteka/pole_dbf.h"

class TabelaDbf {
public:
    // Czyta i sprawdza plik. Plik nie do wczytania (brak pliku, zła struktura) pokazuje swój komunikat
    // i zostawia tabelę pustą (bez pól i rekordów) z ustawionym czyOdrzucona(). Brak pamięci wychodzi
    // wyjątkiem std::bad_alloc.
    explicit TabelaDbf(const std::string& sciezka);
    TabelaDbf(const TabelaDbf&) = delete;
    TabelaDbf& operator=(const TabelaDbf&) = delete;

    bool czyOdrzucona() const { return odrzucona; }
    // Opisy pól w kolejności z nagłówka; żyją tak długo jak tabela.
    const std::vector<PoleDbf>& pola() const { return polaTabeli; }
    // Rekordy wczytane: zadeklarowane w nagłówku, ale nie więcej, niż całych mieści plik.
    std::size_t liczbaRekordow() const { return rekordy; }
    std::size_t liczbaZadeklarowanychRekordow() const { return zadeklarowaneRekordy; }
    // Rekord oznaczony '*' jest usunięty.
    bool czyRekordUsuniety(std::size_t indeks) const;
    // Bajty pól rekordu, bez znacznika usunięcia; pusty widok dla indeksu spoza tabeli.
    std::string_view rekord(std::size_t indeks) const;

private:
    bool sprawdzStrukture();
    void odrzuc(const std::string& tekst, const std::string& tytul);

    std::string zawartosc;  // cały plik; rekordy są widokami na niego
    std::vector<PoleDbf> polaTabeli;
    std::size_t poczatekDanych = 0;
    std::size_t dlugoscRekordu = 0;
    std::size_t rekordy = 0;
    std::size_t zadeklarowaneRekordy = 0;
    bool odrzucona = false;
};
