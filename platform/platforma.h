// Szew platformy: wszystko, czego rdzeń potrzebuje od Windows, idzie przez ten nagłówek.
// Dwie realizacje: platform/win32 (prawdziwe wywołania) i platform/pamiec (budowa natywna).
// Teksty i ścieżki są w Windows-1250.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace platforma {

// HWND w Windows; w budowie natywnej wskaźnik na rekord kontrolki w pamięci.
using Uchwyt = void*;

// Flagi okien komunikatów: wartości Win32 (MB_*), żeby dziennik zapisywał to, co widzi Windows.
inline constexpr unsigned KOM_OK = 0x00000000;
inline constexpr unsigned KOM_OK_ANULUJ = 0x00000001;
inline constexpr unsigned KOM_TAK_NIE_ANULUJ = 0x00000003;
inline constexpr unsigned KOM_TAK_NIE = 0x00000004;
inline constexpr unsigned KOM_IKONA_BLAD = 0x00000010;
inline constexpr unsigned KOM_IKONA_PYTANIE = 0x00000020;
inline constexpr unsigned KOM_IKONA_OSTRZEZENIE = 0x00000030;
inline constexpr unsigned KOM_IKONA_INFORMACJA = 0x00000040;
inline constexpr unsigned KOM_DRUGI_PRZYCISK_DOMYSLNY = 0x00000100;  // MB_DEFBUTTON2
inline constexpr unsigned KOM_MODALNY_ZADANIA = 0x00002000;  // MB_TASKMODAL

// Przyciski, którymi zamyka się okno komunikatu (ID* w Win32).
inline constexpr int ODP_OK = 1;
inline constexpr int ODP_ANULUJ = 2;
inline constexpr int ODP_TAK = 6;
inline constexpr int ODP_NIE = 7;

// Okno komunikatu; zwraca naciśnięty przycisk.
int pokazKomunikat(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul, unsigned flagi);

// Okno otwierania pliku. Filtr jak w OPENFILENAME: pary "opis\0wzorzec\0".
// Po wyborze bieżącym katalogiem staje się folder wybranego pliku (jak bez OFN_NOCHANGEDIR).
bool wybierzPlikDoOtwarcia(Uchwyt wlasciciel, const std::string& filtr, const std::string& domyslneRozszerzenie,
                           std::string& sciezka);

// Tekst i stan kontrolek.
std::string pobierzTekstOkna(Uchwyt kontrolka);
void ustawTekstOkna(Uchwyt kontrolka, const std::string& tekst);
bool czyZaznaczona(Uchwyt kontrolka);
void ustawZaznaczenie(Uchwyt kontrolka, bool zaznaczona);

// Listy rozwijane (COMBOBOX).
int wybranyElementListy(Uchwyt lista);                  // CB_GETCURSEL, -1 gdy brak
int dlugoscElementuListy(Uchwyt lista, int indeks);     // CB_GETLBTEXTLEN, -1 gdy brak
std::string tekstElementuListy(Uchwyt lista, int indeks);
int liczbaElementowListy(Uchwyt lista);
int dodajElementListy(Uchwyt lista, const std::string& tekst);  // indeks dodanego
void wybierzElementListy(Uchwyt lista, int indeks);
// CB_FINDSTRING od elementu 0: pierwszy element, którego tekst zaczyna się od podanego (bez względu
// na wielkość liter), szukając od elementu 1 i wracając na początek; -1 gdy brak lub pusty tekst.
int znajdzElementListy(Uchwyt lista, const std::string& poczatek);
void wyczyscListe(Uchwyt lista);

// Czcionki: opis jak LOGFONTA (reszta pól zerowa).
struct OpisCzcionki {
    std::string nazwa;
    int wysokosc = 0;
    int waga = 400;
    bool kursywa = false;
};
int pikseleNaCalPionowo(Uchwyt kontekstUrzadzenia);  // GetDeviceCaps(LOGPIXELSY)
Uchwyt utworzCzcionke(const OpisCzcionki& opis);      // null przy błędzie
void usunCzcionke(Uchwyt czcionka);

// Kursory.
enum class Kursor { strzalka, czekanie };
void ustawKursor(Kursor kursor);
Kursor biezacyKursor();

// Zegar: "teraz" i czas lokalny; testy go ustalają.
std::time_t teraz();
std::tm czasLokalny();

// Ścieżki: tekst Windows-1250 na ścieżkę systemu (na Linuksie UTF-8).
std::string sciezkaSystemowa(const std::string& sciezka);
std::string biezacyKatalog();
bool ustawBiezacyKatalog(const std::string& katalog);
// Co przeszkodziło zapisowi pliku, na tyle, na ile system pozwala to rozpoznać: plik otwarty w innym programie
// (tylko Windows: budowa natywna zastępuje plik otwarty gdzie indziej), folder pod nazwą pliku, coś innego.
enum class PrzeszkodaZapisu { brak, plikWUzyciu, folderONazwie, inna };
// Podmienia plik docelowy plikiem tymczasowym (zapis atomowy); brak, gdy się udało.
PrzeszkodaZapisu zastapPlik(const std::string& zrodlo, const std::string& cel);
// Tworzy pusty plik do zapisu (binarnie) tylko wtedy, gdy pod ścieżką nic jeszcze nie ma (ani pliku, ani folderu,
// ani dowiązania); nullptr, gdy się nie da, a zajeta mówi wtedy, czy powodem jest coś pod tą ścieżką.
std::FILE* utworzNowyPlik(const std::string& sciezka, bool& zajeta);
// Usuwa plik (dowiązanie: samo dowiązanie, nie plik, na który wskazuje); folderu nie usuwa.
bool usunPlik(const std::string& sciezka);
// Obie ścieżki istnieją i prowadzą do tego samego pliku na dysku, jakkolwiek go nazwano (krótka nazwa 8.3,
// dowiązanie, folder pod inną nazwą): Windows porównuje numer seryjny woluminu i indeks pliku, budowa natywna
// urządzenie i i-węzeł.
bool tenSamPlik(const std::string& pierwsza, const std::string& druga);

}  // namespace platforma
