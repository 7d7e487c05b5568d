// Przygotowanie danych eksportu, wspólne dla wszystkich formatów wyjściowych: ścieżka i plik wyjściowy,
// wiersze kontrahentów, pliki pomocnicze, wybór dokumentów do list eksportu, dokumenty zbiorcze
// i oznaczenia JPK_V7. Eksport wywołuje całość (przygotujDaneEksportu) albo kroki we własnej kolejności.
// Pracuje na kopiach: wczytane dokumenty, baza kontrahentów i ustawienia zostają nietknięte.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/dokument.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/wariant_eksportu.h"

class c4_Exp_Ustawienia;

class PrzygotowanieEksportu {
public:
    PrzygotowanieEksportu(const c4_Exp_Ustawienia& ustawienia, const WariantEksportu& wariant);
    PrzygotowanieEksportu(const PrzygotowanieEksportu&) = delete;
    PrzygotowanieEksportu& operator=(const PrzygotowanieEksportu&) = delete;

    // Kolejność: ścieżka, plik, kontrahenci, wiersz detaliczny, numery kontrahentów (gdy wariant je nadaje),
    // KNTR i MZRD, wiersze kontrahentów w UTF-8 (plik UTF-8), wybór, zestawienia, JPK_V7, zbiór różnych
    // kontrahentów (gdy wariant go chce).
    void przygotujDaneEksportu();

    // Kroki.
    void ustalSciezkeWyjsciowa();   // sciezkaPlikuWyjsciowego z folderu wejścia, pola nazwy i rozszerzenia
    void otworzPlikWyjsciowy();     // tworzy (opróżnia) plik od razu
    void zbierzKontrahentow();      // wiersze kontrahentów do mapaKontrahentow
    void dodajWierszDetaliczny();   // wiersz "Sprzedaż detaliczna", zawsze
    void ponumerujKontrahentow();   // pole 12 według wariantu
    void zapiszPlikiPomocnicze();   // KNTR, potem MZRD, gdy przełączniki są "1"
    void wybierzDokumenty();        // kopie do list wybraneDokumenty
    void dodajDokumentyZbiorcze();  // SMRDF, potem MZKRFoFVS
    void zastosujOznaczeniaJpkV7(); // żetony <K>_JPKV7 na dokumentach list
    void przekodujWierszeKontrahentowNaUtf8();  // wiersze mapy w UTF-8, klucze bez zmian
    void zbierzRozneKontrahenty();  // zbiorKontrahentow z wierszy mapy (po numeracji)

    // Kroki pojedynczych eksportów. Dwa pierwsze zmieniają wczytane dokumenty i kolejne generowania
    // to widzą.
    void usunPrzecinkiZDanychKontrahentow();  // EDI++: przecinki z nazw, adresu i miasta
    void uzupelnijNIPZPESEL();                // Optima: pusty NIP z oznaczenia PESEL (kraj PL lub nieznany)
    void uzupelnijDateSprzedazy(int numerListy);  // pusta data sprzedaży = data wystawienia

    // Zamyka plik wyjściowy; true, gdy został utworzony i zapisany w całości.
    bool zakonczZapis() { return plik.zamknij(); }

    // Reguły wyboru, także dla kroków własnych eksportów.
    bool przechodziRegulaNIP(const Dokument& d) const;       // dla FVSF i KFVSF
    bool przyjetyDoKontrahentow(const Dokument& d) const;
    int listaWyboru(const Dokument& d) const;                 // -1: dokument nie jest wybierany
    void nadajTekstyDetaliczne(Dokument& d) const;
    // Wiersz kontrahenta dokumentu: z bazy (gdy dość długi) albo z tekstów dokumentu.
    std::string wierszKontrahenta(const Dokument& d) const;
    // Wiersz mapaKontrahentow pod kluczKontrahenta dokumentu; klucz bez wiersza daje wiersz pusty.
    const std::string& wierszKontrahentaDokumentu(const Dokument& d) const;

    std::vector<ListaDokumentow> wybraneDokumenty;        // listy eksportu (wariant.liczbaList)
    std::map<std::string, std::string> mapaKontrahentow;  // klucz -> wiersz jak w bazie kontrahentów
    std::set<std::string> zbiorKontrahentow;              // ";" + dane kontrahenta (pola 2..12), bez powtórzeń
    StrumienWyjsciowy plik;

    const c4_Exp_Ustawienia& ustawienia;
    const WariantEksportu& wariant;

private:
    const ListaDokumentow& wczytane() const;
    bool przelacznik(std::string_view rodzaj) const;
    ListaDokumentow* lista(int numer);
    void dolaczZestawienie(Dokument& zestawienie, std::string_view rodzaj, const OpisZestawienia& opis);
};
