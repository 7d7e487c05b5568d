// Czytnik eksportu dokumentów RaksSQL (wejście "I06", *.xml): wiersze "<WIERSZ ...>" sekcji zakupu,
// sprzedaży, korekt i raportów dobowych na dokumenty; artykuły dają kody GTU pozycji.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "model/dokument.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikRaksXml {
public:
    CzytnikRaksXml();
    ~CzytnikRaksXml();
    CzytnikRaksXml(const CzytnikRaksXml&) = delete;
    CzytnikRaksXml& operator=(const CzytnikRaksXml&) = delete;

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Mapa artykułów, potem dokumenty sekcjami (zakupy, korekty zakupów, sprzedaż, korekty sprzedaży,
    // raporty dobowe), proponowana nazwa i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);
    // Jeden wiersz dokumentu (kawałek z pobierzWiersze) do świeżego dokumentu (jak z utworzDokument),
    // wypełnianego w miejscu na liście; czyta mapę artykułów. Pola nie do odczytania liczy w licznikach wczytania.
    void odczytajDokument(Dokument& dokument, std::string_view wiersz, LicznikiWczytania& liczniki) const;
    // Artykuł o kodzie GTU (czyta go odczytajDokument); wypełnia go przetworzPlik.
    void dodajArtykul(std::string_view wiersz);

    // Wartości atrybutów w apostrofach w cudzysłowach, czyszczenie tekstu pliku i wycięcie elementu METADANE
    // (przed testem znaczników).
    static void przygotujTekst(std::string& tekst);

private:
    std::map<std::string, std::string, std::less<>> kodyGtuArtykulow;
    std::string tekstPliku;
};
