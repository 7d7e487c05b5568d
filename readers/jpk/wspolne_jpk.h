// Reguły wspólne trzech czytników JPK (JPK_V7, JPK_VAT, JPK_FA): otwarcie i czyszczenie pliku,
// podział adresu kontrahenta i jego nazwy, wiersze ewidencji.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/elementy_wiersza.h"
#include "model/pamiec_kluczy.h"
#include "readers/wspolne/wczytanie.h"

class Dokument;
class PolaDokumentu;

// Czyszczenie tekstu pliku JPK: najpierw prefiksy przestrzeni nazw zadeklarowane w pliku (1..6 znaków),
// potem jedno przejście, po którym cały plik jest w jednej linii, w Windows-1250, bez ';', '"' i '&'.
// zPrefiksemEtd: usuwa też "etd:" i "ETD:" (JPK_FA).
void oczyscTekstJpk(std::string& tekst, bool zPrefiksemEtd = false);
// Krok tego czyszczenia dla jednego prefiksu: każde nienakładające się "prefiks:" znika (w miejscu).
void usunPrefiksJpk(std::string& tekst, const std::string& prefiks);

// Adres kontrahenta (wielkimi literami, przycięty) na ulicę, budynek, lokal, kod, miasto i kraj.
void rozdzielAdres(const std::string& adres, Dokument& dokument);

// Zakup: koszyk stawki z proporcji |VAT| / |netto| (8, 5, 0, a każda inna, także 0/0, to 23);
// koszyk dostaje netto, VAT i ich sumę.
void wpiszKoszykZakupuJpk(Dokument& dokument, double netto, double vat);

// Nazwy elementów kwot wiersza sprzedaży JPK_V7 i JPK_VAT, jedne dla list elementów czytników i tabeli kwot:
// pytanie tym samym napisem ElementyWiersza rozpoznaje bez porównywania bajtów (ten sam napis stały z innego
// pliku źródłowego nie musi leżeć pod tym samym adresem).
namespace elementyJpk {
extern const std::string_view K_10, K_11, K_13, K_15, K_16, K_17, K_18, K_19, K_20;
}

// Sprzedaż JPK_V7 (zV7, z K_11: NP) i JPK_VAT: kwoty wiersza (przeczytanego w e) do koszyków stawek, sumaNetto,
// sumaVAT i sumaBrutto; pola czytane w kolejności pliku.
void wpiszKwotySprzedazyJpk(Dokument& dokument, const ElementyWiersza& e, PolaDokumentu& p, bool zV7);

// Nazwy, adres i kraj kontrahenta z tekstów pliku. Zależą tylko od tekstu, a ten sam kontrahent wraca w rejestrze
// w wielu wierszach (zdjęcie formy prawnej to najdroższy krok wiersza), więc składane raz na tekst; pamięć
// trzyma czytnik, jedną na wczytanie pliku.
class KontrahenciJpk {
public:
    // Nazwy kontrahenta z nazwy w pliku: klucz i pełna, symbol (bez kroków FARM.) i nazwa krótka.
    void ustawNazwy(std::string_view nazwa, Dokument& dokument);
    // Adres z pliku: wielkimi literami, przycięty, potem rozdzielAdres.
    void ustawAdres(std::string_view adresZPliku, Dokument& dokument);
    // Nazwa kraju z kodu (kodKrajuNaNazwe): wiersze mają zwykle ten sam kod, więc ostatni wynik zostaje.
    const std::string& nazwaKraju(std::string_view kod);

    // Części złożone z jednego tekstu nazwy albo adresu.
    struct Nazwy {
        std::string pelna, symbol, krotka;
    };
    struct Adres {
        std::string ulica, budynek, lokal, kod, miasto, kraj;
    };

private:
    PamiecKluczy<Nazwy> nazwy;
    PamiecKluczy<Adres> adresy;
    std::string ostatniKodKraju, ostatniaNazwaKraju;
};

// Symbol krótszy niż 3 znaki zastępuje nazwa krótka.
void uzupelnijKrotkiSymbol(Dokument& dokument);

// Numer nabywcy z pliku wielkimi literami; "brak" (bez względu na wielkość liter i odstępy) to nabywca bez numeru.
std::string numerNabywcyJpk(std::string_view numer);

// Opis pliku JPK dla wspólnego otwarcia.
struct OpisPlikuJpk {
    const char* znaczniki[3];
    const char* tekstBledu;
    const char* tytulBledu;
    bool zPrefiksemEtd = false;           // JPK_FA
    bool bezDeklaracji = false;           // JPK_V7: deklaracja nie trafia do dokumentów
    // Kody formularza (w elemencie KodFormularza, także w jego atrybutach), przy których plik, choć ma
    // znaczniki, jest innego formatu i dostaje okno błędu (JPK_VAT: pliki JPK_V7M i JPK_V7K).
    std::span<const std::string_view> odrzucaneKodyFormularza = {};
};

// Okno wyboru pliku i odczyt jak w każdym czytniku XML (wczytajPlikXml: kursor czekania, osłona wyjątków), potem
// tekst bez komentarzy i z CDATA jako tekstem, czyszczenie, test znaczników, odrzucenie pliku urwanego przed
// zamknięciem JPK (i wycięcie deklaracji).
OtwarciePliku otworzPlikJpk(Wczytanie& wczytanie, const OpisPlikuJpk& opis, std::string& tekst);

// Wiersz ewidencji (widok na oczyszczony tekst), już przeczytany w e, na świeży dokument dołożony do listy; pola
// nie do odczytania liczone w licznikach wczytania.
using WypelnienieWierszaJpk = void (*)(const ElementyWiersza& e, std::string_view wiersz, Dokument& dokument,
                                      KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki);
// Wiersze jednego rodzaju (zakupu albo sprzedaży): elementy, których zawartości czytnik bierze (czytane w jednym
// przejściu po wierszu), i wypełnienie dokumentu.
struct WierszeEwidencjiJpk {
    std::span<const std::string_view> elementy;
    WypelnienieWierszaJpk wypelnij;
};
// Jeden wiersz na świeży dokument (utworzDokument), z własnymi elementami i pamięcią kontrahentów.
Dokument dokumentZWierszaJpk(const WierszeEwidencjiJpk& wiersze, std::string_view wiersz,
                             LicznikiWczytania& liczniki);

// Wspólna część czytników ewidencji JPK_V7 i JPK_VAT; czytnik daje opis pliku i odczyt wierszy.
class CzytnikEwidencjiJpk {
public:
    CzytnikEwidencjiJpk(const CzytnikEwidencjiJpk&) = delete;
    CzytnikEwidencjiJpk& operator=(const CzytnikEwidencjiJpk&) = delete;

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Wiersze na dokumenty (najpierw zakupy, potem sprzedaż), proponowana nazwa i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

protected:
    // Opis i listy elementów trzymane przez odwołanie: statyczne w czytniku.
    CzytnikEwidencjiJpk(const OpisPlikuJpk& opis, const WierszeEwidencjiJpk& zakupy,
                        const WierszeEwidencjiJpk& sprzedaz)
        : opis(opis), wypelnijZakup(zakupy.wypelnij), wypelnijSprzedaz(sprzedaz.wypelnij),
          wierszZakupu(zakupy.elementy), wierszSprzedazy(sprzedaz.elementy) {}
    ~CzytnikEwidencjiJpk() = default;

private:
    const OpisPlikuJpk& opis;
    WypelnienieWierszaJpk wypelnijZakup;
    WypelnienieWierszaJpk wypelnijSprzedaz;
    // Elementy bieżącego wiersza, jedne na wczytanie.
    ElementyWiersza wierszZakupu;
    ElementyWiersza wierszSprzedazy;
    std::string tekstPliku;
    KontrahenciJpk kontrahenci;
};
