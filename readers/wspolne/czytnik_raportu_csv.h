// Wspólna część czytników raportów CSV (Bolt, FreeNow, Transsped, Uber, RedCart): wczytanie z przekodowaniem
// i testem znaczników, wiersze na listę dokumentów, podsumowanie. Czytnik raportu daje opis i wypełnianie
// dokumentu, a gdy trzeba, obróbkę tekstu przed podziałem na wiersze i przejście po dołączonych dokumentach.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/pamiec_kluczy.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/raport_csv.h"

// Czym raporty różnią się przy wczytaniu.
struct OpisRaportuCsv {
    unsigned regulyUtf8;                      // reguły przekodowania (RegulaUtf8)
    bool bomZPoczatku;                        // BOM zdejmowany tylko z początku pliku, przed przekodowaniem
    std::vector<std::string_view> znaczniki;  // wszystkie muszą stać w przekodowanym tekście
    const char* tytulBleduStruktury;          // tytuł okna "Plik ma nieprawidłową strukturę!"
    std::vector<KolumnaCsv> kolumny;          // w kolejności indeksów czytnika
    std::size_t kolumnaDaty;                  // data wystawienia: wiersz z pustym polem nie jest dokumentem
    bool zUtf8 = true;                        // false: bajty pliku są już tekstem Windows-1250; true: plik
                                              // w UTF-8, chyba że jego bajty są Windows-1250 (czyCzytacJakoUtf8)
    bool zUtf8GdyRozpoznany = false;          // przy zUtf8 false: plik z BOM albo w poprawnym UTF-8 (czyPlikWUtf8)
    // Okno "UWAGA!", gdy pliku nie da się otworzyć.
    const char* tekstBleduOtwarcia = komunikaty_czytnikow::PLIK_NIE_WCZYTANY_NAZWA;
    ZasadyCsv zasady = {};
    // Numer dokumentu i kwoty, po których ostatni wiersz bez końca linii jest osądzany i nazywany
    // (policzWierszeRaportuCsv).
    KolumnyKoncaCsv kolumnyKonca = {};
};

class CzytnikRaportuCsv {
public:
    CzytnikRaportuCsv(const CzytnikRaportuCsv&) = delete;
    CzytnikRaportuCsv& operator=(const CzytnikRaportuCsv&) = delete;

    // Okno wyboru, odczyt z przekodowaniem i test znaczników.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Wiersze na listę wczytania, proponowana nazwa, podsumowanie; plik urwany w ostatnim wierszu odrzucony,
    // a ostatni wiersz bez końca linii, który może być cały, nazwany w podsumowaniu.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);
    bool czySeparatorPrzecinek() const { return separatorPrzecinek; }

protected:
    // Opis trzymany przez odwołanie: statyczny w czytniku raportu.
    explicit CzytnikRaportuCsv(const OpisRaportuCsv& opis);
    ~CzytnikRaportuCsv() = default;
    // Indeks z nagłówka dla kolumny opisu; -1: brak kolumny.
    int indeksKolumnyRaportu(std::size_t kolumna) const { return indeksyKolumn[kolumna]; }
    // wpiszNazwyKontrahenta z pamięcią nazw: nazwa, która już była (wiersze bez odbiorcy, stali klienci), daje
    // cztery pola nazw skopiowane z pamięci zamiast składania form prawnych od nowa.
    void wpiszNazwyKontrahentaRaportu(Dokument& d, std::string_view nazwa) const;
    // rozdzielAdresOdbiorcy z pamięcią adresów: adres, który już był, daje części skopiowane z pamięci. Dla
    // dokumentu bez adresu (świeżego w wypelnijDokument): wpisuje wszystkie pięć części, także puste.
    void wpiszAdresOdbiorcyRaportu(Dokument& d, std::string_view adres, bool przytnijNaPoczatku = true) const;
    // Dokument z wiersza, którego data wystawienia stoi w pliku (wiersz z pustą nie dochodzi do czytnika), ale
    // nie dało się jej odczytać: pusta przy kolumnie daty w nagłówku. Taki wiersz nie będzie dokumentem.
    bool bezDatyWystawienia(const Dokument& d) const;
    // Okna pól nie do odczytania (PolaDokumentu::zglosBledy) dla dokumentu z wiersza. Wiersz bez daty wystawienia
    // dostaje tylko okno daty (kwoty dokumentu, którego nie będzie, nie mają znaczenia), w tej samej puli okien
    // wczytania; bez okna jest tylko w wierszu pominiętych podsumowania.
    void zglosBledyWiersza(PolaDokumentu& p, const Dokument& d) const;

private:
    // Wypełnia świeży (domyślny) dokument polami wiersza; pola nie do odczytania liczy w licznikach wczytania.
    virtual void wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const = 0;
    // Tekst po ustaleniu separatora, przed podziałem na linie.
    virtual void przygotujTekstWierszy(std::string& /*tekst*/) const {}
    // Po każdym wierszu, przed dołożeniem jego dokumentu do listy (pierwszy: pierwszy dokument tego wczytania);
    // false: dokument już na liście (dołączony do innego), nie dokładać.
    virtual bool poWierszu(Dokument& /*rekord*/, ListaDokumentow& /*lista*/, std::size_t /*pierwszy*/) {
        return true;
    }
    // Dokumenty tego wczytania (od pierwszy do końca listy), przed proponowaną nazwą i podsumowaniem.
    virtual void poWierszach(ListaDokumentow& /*lista*/, std::size_t /*pierwszy*/, LicznikiWczytania& /*liczniki*/) {}
    // Wiersz policzony w podsumowaniu jako niebędący dokumentem (obsluzPominiety w przetworzRaportCsv).
    virtual void poPominietymWierszu(const PolaWiersza& /*pola*/, std::ptrdiff_t /*roznicaPol*/) {}

    // Części adresu po rozdzielAdresOdbiorcy na świeżym dokumencie.
    struct CzesciAdresu {
        std::string ulica, budynek, lokal, kod, miasto;
    };

    const OpisRaportuCsv& opis;
    mutable PamiecKluczy<NazwyKontrahenta> pamiecNazw;     // skład nazw według tekstu nazwy
    mutable PamiecKluczy<CzesciAdresu> pamiecAdresow[2];  // według przytnijNaPoczatku i tekstu adresu
    std::string tekst;
    bool separatorPrzecinek = false;
    std::vector<int> indeksyKolumn;
};
