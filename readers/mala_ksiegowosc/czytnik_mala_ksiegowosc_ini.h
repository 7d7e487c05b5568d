// Czytnik eksportu INI Małej Księgowości Rzeczpospolitej ("I10"): sekcje "[Dokument " oznaczone
// jako faktura stają się dokumentami.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikMalaKsiegowoscIni {
public:
    CzytnikMalaKsiegowoscIni();
    ~CzytnikMalaKsiegowoscIni();
    CzytnikMalaKsiegowoscIni(const CzytnikMalaKsiegowoscIni&) = delete;
    CzytnikMalaKsiegowoscIni& operator=(const CzytnikMalaKsiegowoscIni&) = delete;

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Sekcje z "FAKTURA=tak" na listę wczytania, proponowana nazwa, podsumowanie. Plik z kilkoma
    // eksportami ("[Nagłówek]" na linii własnej): sekcje wszystkich, podsumowanie podaje ich liczbę. Plik albo eksport,
    // za którym doklejono następny, urwany w ostatniej sekcji (faktura bez którejś sumy, sam nagłówek sekcji albo
    // koniec bez końca linii w kwocie, fladze albo kluczu, jakich nie ma cała linia): odrzucony
    // (odrzucPlikNiekompletny), nic nie zostaje na liście. Ostatnia linia bez końca, która może być cała: wiersz
    // podsumowania z numerem faktury, kluczem i wartością.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);
    // Jedna sekcja; nie czyta niczego z obiektu. Pola nie do odczytania liczy w licznikach wczytania.
    static Dokument odczytajDokument(std::string_view sekcja, LicznikiWczytania& liczniki);
    // To samo wprost w świeży (domyślny) dokument, np. już na liście.
    static void wypelnijDokument(std::string_view sekcja, Dokument& d, LicznikiWczytania& liczniki);

private:
    std::string tekst;
    bool bezKoncaLinii = false;      // plik kończy się linią bez LF ani CR (nie samymi odstępami)
    bool ostatniaBezRownej = false;  // i ta linia nie ma '='
};
