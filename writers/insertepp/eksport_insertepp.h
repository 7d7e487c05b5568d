// Eksport E01: plik EDI++ (wersja 1.09, Windows-1250, ".epp") dla Rewizora i Rachmistrza. Sekcja [INFO],
// sekcja każdego zapisanego dokumentu listy krajowej (faktury i raporty dobowe), potem listy walutowej,
// i pięć sekcji zamykających: KONTRAHENCI, DATYZAKONCZENIA, DOKUMENTYFISKALNEVAT, WYMAGALNOSCMPP,
// DOKUMENTYZNACZNIKIJPKVAT. Tekst w cudzysłowie ma cudzysłów podwojony (jak go czyta odbiorca pliku).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/dokument.h"
#include "platform/szukanie_bajtow.h"
#include "writers/insertepp/wiersz_epp.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ustawienia;
class c4_Exp_Ust_InsertEPP;
class StrumienWyjsciowy;

// Wiersze sekcji zamykającej w jednej pamięci (bez przydziału na wiersz), każdy zakończony CR LF. Części
// wiersza są już bez CR i LF (teksty z dokumentu przez zapiszTekstEpp, daty, stałe), jak przy zapisie
// strumieniem, więc treść idzie do strumienia jednym dopisaniem bez sprawdzania.
class WierszeSekcji {
public:
    // Miejsce na zwykłą długość wierszy od razu, bez przepisywania przy każdym podwojeniu; pamięć bez
    // wypełniania, więc część nie zapisana nie zajmuje stron.
    void zarezerwuj(std::size_t bajty);
    template <class... Czesci>
    void dodaj(const Czesci&... czesci) {
        const std::size_t dlugosc = (std::string_view(czesci).size() + ...) + 2;
        if (dlugosc > pojemnosc - zajete) powieksz(dlugosc);
        char* p = pamiec.get() + zajete;
        ((p = dopisz(p, std::string_view(czesci))), ...);
        p[0] = '\r';
        p[1] = '\n';
        zajete += dlugosc;
    }
    // Wiersz: część, przecinek i data (jak w polu daty nagłówka, bez CR i LF).
    void dodajZData(std::string_view czesc, std::string_view data) {
        const std::size_t najwiecej = czesc.size() + 1 + NAJDLUZSZA_DATA_EPP + 2;
        if (najwiecej > pojemnosc - zajete) powieksz(najwiecej);
        char* p = dopisz(pamiec.get() + zajete, czesc);
        *p++ = ',';
        p = zapiszDateEpp(p, data);
        p[0] = '\r';
        p[1] = '\n';
        zajete = static_cast<std::size_t>(p + 2 - pamiec.get());
    }
    std::string_view tresc() const { return {pamiec.get(), zajete}; }
    void zapisz(StrumienWyjsciowy& plik) const;

private:
    static char* dopisz(char* cel, std::string_view czesc) {
        kopiowanie::kopiujWPrzod(cel, czesc.data(), czesc.size());
        return cel + czesc.size();
    }
    void powieksz(std::size_t bajty);

    std::unique_ptr<char[]> pamiec;
    std::size_t pojemnosc = 0;
    std::size_t zajete = 0;
};
using ZbiorWierszy = std::unordered_set<std::string, SkrotTekstu>;

class EksportInsertEPP {
public:
    // Całe generowanie: przygotowanie, [INFO], dokumenty, sekcje zamykające, MZRD i KNTR, zamknięcie pliku.
    explicit EksportInsertEPP(const c4_Exp_Ust_InsertEPP& ustawienia);
    EksportInsertEPP(const EksportInsertEPP&) = delete;
    EksportInsertEPP& operator=(const EksportInsertEPP&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Wiersz tabeli eksportów okna głównego: ustawienia muszą być klasy c4_Exp_Ust_InsertEPP.
    static bool generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik = nullptr);

    static const WariantEksportu wariant;
    static constexpr int LISTA_KRAJOWA = 0;   // rodzaje krajowe, RDF, SMRDF, MZKRFoFVS
    static constexpr int LISTA_WALUTOWA = 1;  // FVSWALOPL..KFVZWAL

    const ListaWyboru& dokumentyKrajowe() const { return dane.wybraneDokumenty[LISTA_KRAJOWA]; }
    const ListaWyboru& dokumentyWalutowe() const { return dane.wybraneDokumenty[LISTA_WALUTOWA]; }

    PrzygotowanieEksportu dane;

    std::uint32_t licznikDokumentowZakupu = 0;  // w całym pliku: lista krajowa, potem walutowa
    WierszeSekcji wierszeDatZakonczenia;
    WierszeSekcji wierszeDokumentowFiskalnych;
    WierszeSekcji wierszeWymagalnosciMpp;
    WierszeSekcji wierszeZnacznikowJpk;
    // Sekcja KONTRAHENCI i plik KNTR: różne wiersze zbierane bez porządku, zapisywane posortowane w porządku
    // bajtów (kontrahenciPosortowani).
    ZbiorWierszy wierszeKontrahentowEpp;
    std::vector<const std::string*> kontrahenciPosortowani;
    // Rewizor i Rachmistrz rozpoznają kontrahenta po symbolu (do 20 znaków): różne wiersze kontrahentów o tym
    // samym symbolu idą do ostrzeżenia.
    KluczeKontrahentow klucze{KLUCZ_KONTRAHENTA_EPP};

private:
    int zapiszNaglowekInfoInsertEPP(StrumienWyjsciowy& plik);
    int zapiszDokumentKrajowyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik,
                                       ZbiorWierszy& wierszeKontrahentow);
    int zapiszDokumentWalutowyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik,
                                        ZbiorWierszy& wierszeKontrahentow);
    int zapiszRaportFiskalnyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik);
    void zapiszSekcjeZamykajace(StrumienWyjsciowy& plik);
    void zapiszPlikiPomocnicze() const;

    // Faktura krajowa albo walutowa: jedna procedura, różnice według walutowy.
    int zapiszFaktureInsertEPP(const Dokument& d, bool walutowy, StrumienWyjsciowy& plik,
                               ZbiorWierszy& wierszeKontrahentow);
    // Cztery wiersze sekcji zamykających dokumentu (raport: bez WYMAGALNOSCMPP i bez znaczników).
    // id: nazwa dokumentu w cudzysłowie, już bez CR i LF.
    void dodajWierszeZamykajace(const Dokument& d, std::string_view id, bool fiskalny, bool raport);
    // Końcówka wiersza znaczników JPK (",0,1,...,typ") i flagi FP, MPP tekstu oznaczeń: kolejne dokumenty mają
    // zwykle te same oznaczenia, a końcówka to ponad trzydzieści przeszukań tekstu.
    struct OznaczeniaEpp {
        std::string koncowkaZnacznikow;
        bool fp = false, mpp = false;
    };
    const OznaczeniaEpp& oznaczenia(const std::string& kody);
    const std::string& kategoria(const std::string& rodzaj);
    // Cechy rodzaju dokumentu liczone raz na zmianę rodzaju (kolejne dokumenty mają zwykle ten sam).
    struct CechyRodzaju {
        bool maKod = false;  // rodzaj ma kod EDI++ (bez niego dokument się pomija)
        bool raport = false;  // raport dobowy pisany jako raport (RDF, SMRDF z decyzją)
        bool zestawienie = false;  // RDF, SMRDF, MZKRFoFVS: bez kontrahenta
        bool fvsf = false, fvsfLubKorekta = false;
        bool walutowaOpl = false, walutowaObca = false;  // FVSWALOPL, FVSWALOBCA i ich korekty
        bool zakup = false;
        bool korektaZWlasnymNumerem = false;  // bez numeru korygowanego podaje własny
        std::string poleKodu;                 // [NAGLOWEK] CR LF "kod EDI++", (początek sekcji dokumentu)
        std::string poleKategorii;            // "kategoria","Dokument", (pola 19 i 20)
        std::string poczatekId;               // "kod EDI++ i odstęp (początek nazwy w sekcjach zamykających)
    };
    const CechyRodzaju& cechyRodzaju(const std::string& rodzaj);
    // formaGotowkowa ostatniej formy płatności (kolejne dokumenty mają zwykle tę samą).
    bool gotowkowa(const std::string& forma);
    // Zamiany krajów raz na różny tekst (dokumenty powtarzają kilka krajów).
    const std::string& kodZNazwyKraju(std::string_view nazwa);  // nazwaKrajuNaKod
    const std::string& nazwaZKoduKraju(std::string_view kod);   // kodKrajuNaNazwe
    std::string_view nazwaKrajuEpp(std::string_view kraj);
    std::string_view kodKrajuEpp(std::string_view kraj);
    bool krajUE(std::string_view kraj);                         // czyKrajUE
    const std::string* kodDokumentu(const std::string& rodzaj) const;

    const c4_Exp_Ust_InsertEPP& ustawienia;
    std::map<std::string, const std::string*, std::less<>> kategorie;  // rodzaj -> <K>_kategoria
    std::map<std::string, std::string, std::less<>> kodyKrajow;
    std::map<std::string, bool, std::less<>> krajeUE;  // kraj (kod albo nazwa) -> czyKrajUE
    std::map<std::string, std::string, std::less<>> nazwyKrajow;
    // Wiersz kontrahenta z nazwą kraju uciętą do 20 znaków -> kod kraju całej nazwy (sekcja KONTRAHENCI).
    std::map<std::string, std::string, std::less<>> kodyKrajowUcietych;
    BuforWiersza buforWiersza;  // wiersze nagłówków, stawek i kontrahentów: jeden przydział na cały plik
    // Teksty składane dla każdego dokumentu w tych samych buforach.
    std::string buforAdresu, buforKontrahenta, buforKraju;
    BuforWiersza buforId;  // identyfikator dokumentu w cudzysłowie (sekcje zamykające)
    PamiecOstatniego<OznaczeniaEpp> oznaczeniaOstatnie;
    PamiecOstatniego<bool> gotowkowaOstatnia;
    PamiecOstatniego<CechyRodzaju> cechyOstatniegoRodzaju;
    // Pola nazwy i kodu kraju nagłówka ("nazwa","kod",) pod krajem wiersza i całą nazwą kraju.
    PamiecOstatniego<std::string, std::tuple<std::string, std::string>> polaKraju;
    bool fvsfBezFP = false;  // oznaczenia FVSF z ustawień mają "-FP": sprawdzone raz na plik
    bool zapisano = false;
};
