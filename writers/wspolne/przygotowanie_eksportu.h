// Przygotowanie danych eksportu, wspólne dla wszystkich formatów wyjściowych: ścieżka i plik wyjściowy,
// wiersze kontrahentów, pliki pomocnicze, wybór dokumentów do list eksportu, dokumenty zbiorcze
// i oznaczenia JPK_V7. Eksport wywołuje całość (przygotujDaneEksportu); czym się różni, mówi jego wariant.
// Eksport widzi dokumenty tylko przez przygotowanie: wczytany rejestr (wczytane) i listy wyboru
// (wybraneDokumenty), jedno i drugie tylko do odczytu. Listy wskazują rejestr, dokument zmieniany przed wyborem
// dla wszystkich przebiegów (przecinki, NIP z PESEL) staje się kopią przygotowania (wersjaWczytanego), zmieniany
// na liście własną kopią listy, a oznaczenia JPK_V7 i kontrahenta (klucz i wiersz) dostaje wpis listy. Nic nie
// trzeba przywracać: wczytane dokumenty, baza kontrahentów i ustawienia są nietknięte w trakcie eksportu i po nim.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/tekst.h"
#include "writers/wspolne/lista_wyboru.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/pominiecia.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/uwagi_ustawien.h"
#include "writers/wspolne/wariant_eksportu.h"

class c4_Exp_Ustawienia;

class PrzygotowanieEksportu {
public:
    // Rejestr: lista ostatniego wczytania, tylko do odczytu. Nazwa pliku wyjściowego: pusta daje nazwę domyślną.
    PrzygotowanieEksportu(const c4_Exp_Ustawienia& ustawienia, const WariantEksportu& wariant,
                          std::string_view nazwaPliku = {});
    PrzygotowanieEksportu(const PrzygotowanieEksportu&) = delete;
    PrzygotowanieEksportu& operator=(const PrzygotowanieEksportu&) = delete;

    // Kolejność: ścieżka, plik, kroki na kopiach wczytanych (gdy wariant ich chce), kontrahenci, wiersz
    // detaliczny, numery kontrahentów (gdy wariant je nadaje), KNTR i MZRD, wiersze kontrahentów w UTF-8, wybór,
    // zestawienia, data sprzedaży, JPK_V7, zbiór różnych kontrahentów; kroki spoza wariantu pomija.
    void przygotujDaneEksportu();

    // Kroki: eksporty wchodzą tylko przez przygotujDaneEksportu, testy wołają je też pojedynczo.
    // sciezkaPlikuWyjsciowego z folderu wejścia (folderWyjsciowy), nazwy pliku i rozszerzenia; opróżnia
    // niezapisanePlikiPomocnicze poprzedniego generowania.
    void ustalSciezkeWyjsciowa();
    void otworzPlikWyjsciowy();     // tworzy od razu plik tymczasowy
    void zbierzKontrahentow();      // wiersze kontrahentów do mapaKontrahentow
    void dodajWierszDetaliczny();   // wiersz "Sprzedaż detaliczna", zawsze
    void ponumerujKontrahentow();   // pole 12 według wariantu
    void zapiszPlikiPomocnicze();   // KNTR, potem MZRD, gdy przełączniki są "1", w folderWyjsciowy
    // Wskazania do list wybraneDokumenty (RDF z tekstami detalicznymi: kopia) z kontrahentem wpisu
    // (kontrahentDokumentu) i pozycją w rejestrze; pominięte dokumenty do pominiecia (od nowa).
    void wybierzDokumenty();
    void dodajDokumentyZbiorcze();  // SMRDF, potem MZKRFoFVS; każde, gdy ma kwotę (ze składnikami do pominiecia)
    void zastosujOznaczeniaJpkV7(); // żetony <K>_JPKV7 na wpisach list (oznaczenia wpisu)
    // Listy <K>_JPKV7 włączonych rodzajów wariantu ze słowami, których zastosowanie pomija, do uwagiUstawien.
    void sprawdzListyJpkV7();
    void przekodujWierszeKontrahentowNaUtf8();  // wiersze mapy w UTF-8, klucze bez zmian
    void zbierzRozneKontrahenty();  // zbiorKontrahentow z wierszy mapy (po numeracji)

    // Kroki pojedynczych eksportów. Dwa pierwsze zmieniają kopie przygotowania (wersjaWczytanego), nie wczytane
    // dokumenty; stoją przed kontrahentami i wyborem.
    void usunPrzecinkiZDanychKontrahentow();  // EDI++: przecinki z nazw, adresu i miasta
    void uzupelnijNIPZPESEL();                // Optima: pusty NIP z oznaczenia PESEL (kraj PL lub nieznany)
    void uzupelnijDateSprzedazy(int numerListy);  // pusta data sprzedaży = data wystawienia (kopia dokumentu)

    // Kończy porównanie wierszy stawek (ostatni dokument), zamyka plik wyjściowy, a gdy został utworzony i zapisany
    // w całości (true), zastępuje poprzednie pliki pomocnicze zapisanymi; inaczej poprzednie zostają
    // (zastapPlikiPomocnicze).
    bool zakonczZapis();

    // Wczytany rejestr (pusty, gdy żadnego nie ma), tylko do odczytu.
    const ListaDokumentow& wczytane() const { return rejestr; }
    // Dokument i rejestru, jak widzą go kontrahenci, wybór i zestawienia: kopia, gdy przygotowanie ją
    // zmieniło (usunPrzecinkiZDanychKontrahentow, uzupelnijNIPZPESEL), inaczej wczytany.
    ZwartyDokument wersjaWczytanego(std::size_t i) const {
        return zmianyWczytanych.empty() ? rejestr[i] : zmianyWczytanych[i].d;
    }
    // Listy eksportu (wariant.liczbaList): dokumenty z oznaczeniami JPK_V7 i kontrahentem wpisu.
    std::span<const ListaWyboru> wybraneDokumenty() const { return wybrane; }

    // Reguły wyboru, także dla kroków własnych eksportów.
    bool przechodziRegulaNIP(ZwartyDokument d) const;       // dla FVSF i KFVSF
    bool przyjetyDoKontrahentow(ZwartyDokument d) const;
    int listaWyboru(ZwartyDokument d) const;                 // -1: dokument nie jest wybierany
    // Powód, dla którego dokument nie jest wybierany (listaWyboru -1).
    PowodPominiecia powodPominiecia(ZwartyDokument d) const;
    // Dokument listy, którego eksport nie zapisał: zestawienie znika z pliku, dokument rejestru nie ma w nim miejsca.
    void pominietyPrzezEksport(ZwartyDokument d);
    // Wiersz kontrahenta dokumentu: z bazy (gdy dość długi) albo z tekstów dokumentu.
    std::string wierszKontrahenta(ZwartyDokument d) const;

    std::map<std::string, std::string, std::less<>> mapaKontrahentow;  // klucz -> wiersz jak w bazie kontrahentów
    std::set<std::string> zbiorKontrahentow;              // ";" + dane kontrahenta (pola 2..12), bez powtórzeń
    // Kontrahenci pod kodem z NIP-u (wariant.kodZNIP), tylko dla ostrzeżenia o wspólnych kluczach. Kod zastępuje
    // symbol w wierszu mapy, a porównanie kontrahentów pokazuje symbol wiersza bazy albo dokumentu: ten symbol
    // pod kluczem mapy, gdy jest inny niż w wierszu.
    std::unordered_map<std::string, std::string> symbolePorownania;
    // Kontrahenci innych kluczy (dokumentu albo bazy), którzy dostali kod już zajęty w mapie: w mapie i w pliku
    // stoi wiersz pierwszego (program docelowy i tak połączy ich po kodzie), ich wiersze (bez numeru) są tutaj.
    struct WierszPodZajetymKodem {
        std::string kod, wiersz, symbol;  // kod: klucz wiersza w mapie; symbol: jak w porównaniu kontrahentów
    };
    std::vector<WierszPodZajetymKodem> wierszePodZajetymKodem;
    StrumienWyjsciowy plik;
    // KNTR i MZRD zapisane w całości, czekające na zapis pliku wyjściowego (zakonczZapis).
    PlikiDoZastapienia plikiPomocniczeDoZastapienia;
    // Dokumenty i kwoty, które nie trafiły do pliku (wybór, zestawienia i zapis dokumentów).
    Pominiecia pominiecia;
    // Ustawienia, z którymi sumy pliku są inne niż w rejestrze, i listy JPK_V7 ze słowami, których eksport nie stosuje.
    UwagiUstawien uwagiUstawien;
    // Wiersze stawek, jak je eksport zapisuje: eksport podaje każdy dokument i każdy wiersz stawki.
    StawkiWPliku stawkiWPliku{pominiecia, uwagiUstawien};
    // Folder pliku wejściowego z separatorem na końcu (pusty: ścieżka wejścia bez folderu); w nim plik
    // wyjściowy i pliki pomocnicze.
    std::string folderWyjsciowy;

    const c4_Exp_Ustawienia& ustawienia;
    const WariantEksportu& wariant;

private:
    // Reguły jednego rodzaju dokumentu, policzone przy pierwszym dokumencie tego rodzaju: rodzajów jest kilka,
    // dokumentów setki tysięcy, a każda reguła szuka rodzaju w wariancie i ustawieniach.
    struct RegulyRodzaju {
        int lista = -1;                 // lista wyboru przy niezerowej kwocie i regule NIP spełnionej
        bool wWyborze = false;          // rodzaj wśród rodzajów wariantu (ma miejsce w formacie)
        bool przyjety = false;          // przyjęty do kontrahentów przy regule NIP spełnionej
        bool fvsf = false;              // FVSF albo KFVSF: podlega regule NIP
        bool rdf = false;
        bool rozpoznany = false;        // rodzaj rozpoznany (jak w podsumowaniu wczytania)
        const std::string* zetonyJpk = nullptr;  // żetony JPK_V7 rodzaju z wariantu, nullptr: żadne
        // Oznaczenia po żetonach (tekst z nadaneOznaczenia; nullptr: bez zmiany) pod oznaczeniami wpisu:
        // kolejne dokumenty rodzaju mają zwykle te same.
        PamiecOstatniego<const std::string*> oznaczenia;
    };
    // Reguły rodzaju; szybka droga (rodzaj wśród ostatnio użytych) w miejscu wywołania, bez zapisu rejestrów
    // wolnej drogi, która szuka w tablicy albo liczy reguły.
    [[gnu::always_inline]] RegulyRodzaju& reguly(std::string_view rodzaj) const {
        for (auto* ostatnie : ostatnieReguly) {
            if (!ostatnie) break;  // miejsca zajmowane po kolei: za pustym nie ma już zajętych
            if (rowneKody(ostatnie->first, rodzaj)) return ostatnie->second;
        }
        return regulySpozaOstatnich(rodzaj);
    }
    [[gnu::noinline]] RegulyRodzaju& regulySpozaOstatnich(std::string_view rodzaj) const;
    RegulyRodzaju policzReguly(const std::string& rodzaj) const;

    bool przelacznik(std::string_view rodzaj) const;
    ListaWyboru* lista(int numer);
    void nadajTekstyDetaliczne(Dokument& d) const;
    // Wiersz bazy kontrahentów pod kluczem, gdy ma co najmniej minimalnaDlugoscWierszaBazy znaków; inaczej null.
    const KontrahentWpisu* wierszBazy(std::string_view klucz) const;
    // Kontrahent wpisu listy (klucz i wiersz, null: bez wiersza). Dokument rejestru (pozycja i) dostaje wiersz
    // mapy, pod którym zbierzKontrahentow złożył jego wiersz (pod kluczem albo kodem z NIP-u); dokument własny
    // listy (raport dobowy z tekstami detalicznymi, zestawienie) wiersz mapy pod swoim kluczem. Eksport bez mapy
    // (wariant bez wierszeKontrahentow) dostaje wiersz bazy pod kluczem dokumentu.
    const KontrahentWpisu* kontrahentDokumentu(std::size_t i) const;
    const KontrahentWpisu* kontrahentPodKluczem(std::string_view klucz) const;
    // Wiersz kontrahenta do "wiersz" (z bazy albo z dokumentu); zwraca kod z NIP-u wariantu (symbol wiersza)
    // albo klucz dokumentu, ważny, dopóki żyją dokument i baza. symbol (gdy podany): symbol wiersza sprzed
    // zastąpienia kodem, jak w porównaniu kontrahentów, ważny tak samo.
    std::string_view zlozWierszKontrahenta(ZwartyDokument d, bool detaliczny, std::string& wiersz,
                                           std::string_view* symbol = nullptr) const;
    // Klucz wiersza w mapie bez składania wiersza: klucz dokumentu albo kluczKoduZNIP kodu, który zwróci
    // zlozWierszKontrahenta. Widok tekstów dokumentu albo bazy, albo (wBuforze) bufora, ważny do jego
    // następnego użycia.
    std::string_view kluczWMapie(ZwartyDokument d, bool detaliczny, std::string& bufor, bool& wBuforze) const;
    // Nowa wersja dokumentu i rejestru w wersjaWczytanego (przy pierwszej zmianie lista wersji przygotowania).
    void zapiszWczytany(std::size_t i, const Dokument& wersja);
    // Zestawienie na koniec listy, gdy ma kwotę; jego składniki do pominiecia.
    void dolaczZestawienie(Dokument& zestawienie, std::string_view rodzaj, const OpisZestawienia& opis,
                           Pominiecia::Zestawienie& skladniki);

    const ListaDokumentow& rejestr;
    std::string nazwaPliku;
    ListaDokumentow zestawienia;  // zestawienia dodane do list (listy je wskazują)
    std::vector<ListaWyboru> wybrane;  // listy eksportu (wariant.liczbaList)
    // Wiersz mapy każdego dokumentu rejestru (po pozycji) z zbierzKontrahentow; null: dokument bez wiersza. Węzły
    // mapy nie zmieniają miejsca, a wpisy list je wskazują.
    std::vector<const KontrahentWpisu*> wierszeDokumentow;
    // Wersje wczytanych dokumentów po pozycji w rejestrze (wskazanie albo kopia zmieniona), gdy krok na kopiach
    // coś zmienił; pusta: każdy dokument jak wczytany. Listy wyboru mogą wskazywać jej kopie.
    ListaWyboru zmianyWczytanych;
    // Oznaczenia JPK_V7 nadane wpisom list, każde różne raz (węzły nie zmieniają miejsca: wpisy je wskazują).
    std::unordered_set<std::string> nadaneOznaczenia;
    // Miejsca elementów nie zmieniają się przy dokładaniu: wskazanie ostatnio użytych reguł zostaje ważne.
    mutable std::unordered_map<std::string, RegulyRodzaju> regulyRodzajow;
    // Kilka ostatnio użytych rodzajów, po kolei zastępowanych: rejestr przeplata zwykle kilka rodzajów,
    // a porównanie krótkiego tekstu kosztuje mniej niż skrót i szukanie w tablicy.
    mutable std::array<std::pair<const std::string, RegulyRodzaju>*, 8> ostatnieReguly{};
    mutable std::size_t miejsceOstatnich = 0;
};
