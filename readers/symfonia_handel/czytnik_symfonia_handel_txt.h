// Czytnik eksportu tekstowego Symfonii Handel (wejście "I04", *.txt): blok INFO, karty kontrahentów
// "Kontrahent{" i dokumenty "Dokument{" z wierszami "klucz =wartość" (klucz tylko na początku wiersza).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "readers/wspolne/wczytanie.h"

class KluczeLinii;

class CzytnikSymfoniaHandelTxt {
public:
    // Karta kontrahenta z pliku: pola 1..11 wiersza bazy kontrahentów (klucz, symbol, nazwa krótka,
    // nazwa pełna, ulica, budynek, lokal, kod, miasto, kraj, NIP).
    using KartaKontrahenta = std::array<std::string, 11>;

    CzytnikSymfoniaHandelTxt();
    ~CzytnikSymfoniaHandelTxt();
    CzytnikSymfoniaHandelTxt(const CzytnikSymfoniaHandelTxt&) = delete;
    CzytnikSymfoniaHandelTxt& operator=(const CzytnikSymfoniaHandelTxt&) = delete;

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Karty kontrahentów, dokumenty bez anulowanych, przekodowanie zagranicznych, nazwa, podsumowanie; 0.
    // Plik z kilkoma eksportami: każdy z własnymi kartami, podsumowanie podaje ich liczbę. Plik albo eksport,
    // za którym doklejono następny, urwany w bloku: odrzucony (odrzucPlikNiekompletny), nic nie zostaje na liście.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);
    // Karty kontrahentów pliku (późniejsza karta o tym samym id zastępuje wcześniejszą).
    void wczytajKontrahentow();
    // Treść jednego bloku dokumentu do świeżego dokumentu (jak z utworzDokument), wypełnianego w miejscu; pola
    // nie do odczytania liczy w licznikach wczytania.
    void odczytajDokument(Dokument& dokument, std::string_view blok, LicznikiWczytania& liczniki) const;
    // To samo z kluczami bloku wypisanymi już raz (KluczeLinii(blok)).
    void odczytajDokument(Dokument& dokument, std::string_view blok, const KluczeLinii& klucze,
                          LicznikiWczytania& liczniki) const;

    // Test znaczników (na tekście jak przeczytany), czyszczenie i usunięcie treści bloku INFO każdego eksportu.
    // Eksport urwany przed którymś znacznikiem: bez okna budowy, przyjęty do odrzucenia w przetworzPlik.
    static bool przygotujTekst(std::string& tekst);
    // To samo z początkami eksportów za pierwszym w przygotowanym tekście (plik złączony z kilku).
    static bool przygotujTekst(std::string& tekst, std::vector<std::size_t>& poczatkiEksportow);
    // Czy blok dokumentu jest anulowany (pomijany).
    static bool czyAnulowany(std::string_view blok);
    static bool czyAnulowany(std::string_view blok, const KluczeLinii& klucze);

    const std::map<std::string, KartaKontrahenta, std::less<>>& kontrahenci() const { return kontrahenciPliku; }
    void ustawTekst(std::string tekst) {
        tekstPliku = std::move(tekst);
        poczatkiEksportow.clear();
    }

private:
    void wczytajKontrahentow(const std::vector<std::string_view>& bloki);
    // Część bez końca ostatniej linii (plik albo eksport, za którym doklejono następny): wiersz podsumowania
    // z numerem ostatniego dokumentu części i jej ostatnią wartością. czesci: karty i dokumenty każdej części.
    void zanotujKoniecBezKoncaLinii(const std::vector<std::array<std::vector<std::string_view>, 2>>& czesci,
                                    LicznikiWczytania& liczniki) const;

    bool bezKoncaLinii = false;  // plik kończy się linią bez LF ani CR (przed dopisaniem LF)
    std::string tekstPliku;
    std::vector<std::size_t> poczatkiEksportow;  // w tekstPliku, eksporty za pierwszym
    std::map<std::string, KartaKontrahenta, std::less<>> kontrahenciPliku;
};
