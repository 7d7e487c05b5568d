// Czytnik raportu XML programu Unifirma AS (I07): tytuł raportu daje rodzaj dokumentów, pierwszy wiersz
// tabeli nazywa kolumny, każdy dalszy wiersz (poza wierszem sum) to jedna faktura krajowa w koszyku 23%.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikUnifirmaXml {
public:
    static constexpr std::size_t LICZBA_KOLUMN = 11;

    CzytnikUnifirmaXml();

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Rodzaj z tytułu, kolumny z nagłówka (okno o każdej brakującej), wiersze na dokumenty, nazwa
    // i podsumowanie (także bez wierszy tabeli: wtedy bez dokumentów). Zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Jeden wiersz danych (teksty komórek po tekstKomorki) do świeżego dokumentu; pola nie do odczytania liczy
    // w licznikach wczytania.
    void odczytajDokument(Dokument& dokument, const std::vector<std::string>& komorki,
                          LicznikiWczytania& liczniki) const;

private:
    // Tekst komórki z rozkodowanymi encjami XML (tekst pliku jest już w Windows-1250, z odwołaniami
    // znakowymi jako znakami); w wierszu danych każdy ';' staje się ','.
    static std::string tekstKomorki(std::string_view komorka, bool wierszDanych);
    // Wiersz bez numeru dokumentu i bez daty wystawienia (np. sumy raportu) nie jest fakturą; ocena tylko
    // w raporcie, który ma obie kolumny.
    bool czyWierszSum(const std::vector<std::string>& komorki) const;
    const std::string* komorka(const std::vector<std::string>& komorki, std::size_t kolumna) const;

    std::string tekstPliku;
    std::array<int, LICZBA_KOLUMN> indeksyKolumn;
    std::string rodzajDokumentow;
};
