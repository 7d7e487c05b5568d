// Czym eksporty różnią się w przygotowaniu danych: nazwa pliku, kroki na kopiach wczytanych, listy i rodzaje
// dokumentów, wiersze kontrahentów i ich numery, pliki pomocnicze, dokumenty zbiorcze, data sprzedaży,
// oznaczenia JPK_V7.
// Każdy eksport opisuje swój wariant jedną stałą, w której podaje tylko pola inne niż domyślne (wartości przy
// polach niżej); przygotowanie czyta tylko ją. Jakie stawki format ma i co niesie ich wiersz, wariant nie mówi:
// eksport podaje to przy zapisie (StawkiWPliku), z tych samych tabel, z których pisze.
//
// Punkty, w których eksporty się różnią, i pola, które je opisują:
//   nazwa pliku                     przedrostek, rozszerzenie
//   strumień                        miejscaDziesietne (kwoty pisane wprost: zapis stały, kropka);
//                                   kwoty z przecinkiem i sześcioma miejscami daje kwotaZPrzecinkiem;
//                                   tryb binarny pisze te same bajty (CR LF przez koniecWiersza,
//                                   samo LF przez samoLF)
//   kroki na kopiach wczytanych     bezPrzecinkowWKontrahentach, nipZPESEL (przed kontrahentami i wyborem)
//   strona wierszy kontrahentów     stronaWierszyKontrahentow: przy UTF-8 wiersze kontrahentów przechodzą na
//                                   UTF-8 zaraz po plikach pomocniczych (te zostają w Windows-1250); strony
//                                   pliku nie opisuje
//   listy i rodzaje                 liczbaList, rodzaje (rodzaj -> lista), kontrahenci, detalicznyDlaRDF
//   wiersze i numery kontrahentów   wierszeKontrahentow, minimalnaDlugoscWierszaBazy, numeracja
//   pliki pomocnicze                plikiPomocniczeWPrzygotowaniu, formaMZRD (KNTR i MZRD włączają ustawienia)
//   dokumenty zbiorcze              smrdf, mzkrfofvs, zrodloMZKRFoFVS, jpkWZestawieniach
//   data sprzedaży                  listaDatySprzedazy
//   oznaczenia JPK_V7               rodzajeJpk
//   kolejność kroków                przygotujDaneEksportu robi kroki w stałej kolejności i pomija te, których
//                                   wariant nie chce; zbiorKontrahentow dokłada na końcu zbiór różnych
//                                   kontrahentów
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/wiersz_kontrahenta.h"
#include "model/dokument.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/pominiecia.h"
#include "writers/wspolne/tekst_xml.h"

class c4_Exp_Ustawienia;

// Tekst kontrahenta raportów dobowych i dokumentów zbiorczych.
inline constexpr const char* SPRZEDAZ_DETALICZNA = "Sprzedaż detaliczna";

// Rodzaj dokumentu, który wybór przyjmuje (przy jego przełączniku "1"), i numer listy eksportu dla niego.
struct RodzajNaLiscie {
    std::string_view rodzaj;
    int lista;
};

// Tekst dokumentu nadpisywany stałą wartością.
struct StalyTekst {
    std::string Dokument::*pole;
    const char* wartosc;
};

// Które dokumenty dają wiersze kontrahentów.
enum class KontrahenciDokumentow {
    przyjetych,         // rodzaje wyboru (RDF także przy przełączniku SMRDF albo MZKRFoFVS)
    wszystkichPozaFVSF, // każdy dokument poza FVSF/KFVSF odrzuconym regułą NIP
};

// numerKontrahenta dopisywany do wierszy jako pole 12.
enum class NumeracjaKontrahentow {
    brak,
    wedlugDanychOdZera,     // pozycja różnych danych (pola 2..11) w porządku bajtów, od 0
    wedlugDanychOdJedynki,  // to samo od 1
    wedlugKluczyOdJedynki,  // pozycja wiersza w porządku kluczy, od 1
};

// Skąd dokument MZKRFoFVS odejmuje faktury zafiskalizowane.
enum class ZrodloMZKRFoFVS {
    wczytaneFVSF,           // wczytane dokumenty FVSF (reguła NIP), bez względu na przełączniki i kwoty
    wybraneFVSFiKFVSF,      // dokumenty FVSF i KFVSF z listy zestawień po wyborze (reguła NIP)
};

struct OpisZestawienia {
    std::string_view numer;               // numerDok
    std::span<const StalyTekst> teksty;   // teksty kontrahenta
    int lista;                            // lista, na której koniec trafia
    void (*uzupelnij)(Dokument&) = nullptr;  // własne uzupełnienie eksportu, po tekstach
};

struct WariantEksportu {
    std::string_view przedrostek = {};  // przed nazwą pliku (zwykle pusty)
    std::string_view rozszerzenie;  // ".imp", ".xml" ...
    int miejscaDziesietne = 2;      // kwoty pisane wprost do strumienia
    // Strona kodowa wierszy mapy kontrahentów (klucze i pliki pomocnicze zostają w Windows-1250).
    StronaKodowa stronaWierszyKontrahentow = StronaKodowa::cp1250;
    // Kroki na kopiach wczytanych dokumentów przed kontrahentami i wyborem (wczytany rejestr zostaje bez zmian).
    bool bezPrzecinkowWKontrahentach = false;  // przecinki z nazw, adresu i miasta (EDI++)
    bool nipZPESEL = false;                     // pusty NIP z oznaczenia PESEL, kraj PL lub nieznany (Optima)

    std::size_t liczbaList = 1;
    std::span<const RodzajNaLiscie> rodzaje;  // rodzaje wyboru; RDF także tu
    KontrahenciDokumentow kontrahenci = KontrahenciDokumentow::przyjetych;
    bool detalicznyDlaRDF = true;   // raport dobowy dostaje cztery teksty SPRZEDAZ_DETALICZNA
    // Mapa kontrahentów z wierszem detalicznym i numerami (i zbiór różnych); false: eksport składa kontrahentów
    // sam (EDI++), a wpisy list niosą wiersz bazy kontrahentów.
    bool wierszeKontrahentow = true;
    std::size_t minimalnaDlugoscWierszaBazy = 6;  // krótszy wiersz bazy się nie liczy
    NumeracjaKontrahentow numeracja = NumeracjaKontrahentow::brak;

    // KNTR i MZRD zapisuje przygotowanie przed treścią; false: eksport pisze je sam po treści (EDI++: KNTR
    // z sekcji KONTRAHENCI).
    bool plikiPomocniczeWPrzygotowaniu = true;
    FormaMZRD formaMZRD = FormaMZRD::kwot21;

    OpisZestawienia smrdf;
    OpisZestawienia mzkrfofvs;
    ZrodloMZKRFoFVS zrodloMZKRFoFVS = ZrodloMZKRFoFVS::wczytaneFVSF;
    bool jpkWZestawieniach = false;  // oznaczenia JPK_V7 rodzaju nakładane na zestawienie przed dołączeniem
    // Lista, której dokumenty z pustą datą sprzedaży dostają datę wystawienia (po zestawieniach); -1: żadna.
    int listaDatySprzedazy = -1;

    std::span<const std::string_view> rodzajeJpk = {};  // rodzaje, którym nadaje się oznaczenia JPK_V7

    bool zbiorKontrahentow = false;  // przygotowanie kończy się zbiorem różnych kontrahentów

    // Kod kontrahenta z NIP-u dokumentu przyjętego do kontrahentów (pusty: klucz i symbol zostają). wierszBazy
    // to wiersz bazy pod kluczem dokumentu (null: brak); w nim są poprawki operatora z porównania. Kod staje się
    // symbolem wiersza (pole 2), a jego cyfry (kluczKoduZNIP) kluczem wiersza w mapie; pozostałe teksty wiersza
    // zostają z wiersza bazy pod kluczem dokumentu. Bez takiego wiersza bierze się wiersz bazy zapisany pod kodem
    // (jak stoi), a bez obu wiersz z dokumentu. Wczytane dokumenty zostają bez zmian: wpis listy dostaje wiersz
    // spod tego samego klucza (raport dobowy z tekstami detalicznymi i zestawienia spod własnego).
    std::string_view (*kodZNIP)(const c4_Exp_Ustawienia& ustawienia, ZwartyDokument d,
                                const std::string* wierszBazy) = nullptr;
};

// Pierwsze N tekstów kontrahenta w kolejności wiersza kontrahenta: od klucza do nazwy pełnej tekst
// SPRZEDAZ_DETALICZNA, dalej puste.
template <std::size_t N>
consteval std::array<StalyTekst, N> tekstyKontrahentaDetalicznego() {
    std::array<StalyTekst, N> teksty{};
    for (unsigned pole = POLE_KLUCZA; pole < POLE_KLUCZA + N; ++pole)
        teksty[pole - POLE_KLUCZA] = {tekstKontrahenta(pole), pole <= POLE_NAZWY_PELNEJ ? SPRZEDAZ_DETALICZNA : ""};
    return teksty;
}
// Cztery teksty kontrahenta dokumentów detalicznych (klucz, symbol, nazwa krótka, nazwa pełna).
inline constexpr auto tekstyDetaliczne = tekstyKontrahentaDetalicznego<POLE_NAZWY_PELNEJ - POLE_KLUCZA + 1>();
// Te cztery i puste teksty adresu, kraju i NIP: zestawienie nie niesie adresu ostatniego dokumentu.
inline constexpr auto tekstyDetaliczneBezAdresu = tekstyKontrahentaDetalicznego<std::size(TEKSTY_KONTRAHENTA)>();
// Rodzaje krajowe z oznaczeniami JPK_V7: FVZT..KFVSN, RDF, SMRDF, MZKRFoFVS.
extern const std::string_view rodzajeKrajoweJpk[11];
// Te jedenaście i dziesięć rodzajów walutowych (FVSWALOPL..KFVZWAL).
extern const std::string_view rodzajeKrajoweIWalutoweJpk[21];
// Wybór eksportów jednej listy: FVZT..KFVSN i RDF, każdy na listę 0.
extern const RodzajNaLiscie rodzajeKrajowe[9];
// Wariant eksportów jednej listy rodzajów krajowych: wybór i kontrahenci jak zwykle (raport dobowy z tekstami
// detalicznymi, wiersz bazy od 6 znaków), numery kontrahentów od 1 według danych, KNTR i MZRD z 21 kwotami,
// zestawienia "SMRDF nr" i "MZKRFoFVS nr" z czterema tekstami detalicznymi na końcu listy, oznaczenia JPK_V7
// jedenastu rodzajów krajowych.
WariantEksportu wariantJednejListyKrajowej(std::string_view przedrostek, std::string_view rozszerzenie,
                                          bool zbiorKontrahentow);
// Wybór eksportów listy krajowej i walutowej: FVZT..KFVSN i RDF na listę 0, FVSWALOPL..KFVZWAL na listę 1.
extern const RodzajNaLiscie rodzajeKrajoweIWalutowe[19];
