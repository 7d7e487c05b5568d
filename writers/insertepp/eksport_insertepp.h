// Eksport E01: plik EDI++ (wersja 1.09, Windows-1250, ".epp") dla Rewizora i Rachmistrza. Sekcja [INFO],
// sekcja każdego zapisanego dokumentu listy krajowej (faktury i raporty dobowe), potem listy walutowej,
// i pięć sekcji zamykających: KONTRAHENCI, DATYZAKONCZENIA, DOKUMENTYFISKALNEVAT, WYMAGALNOSCMPP,
// DOKUMENTYZNACZNIKIJPKVAT. Tekst w cudzysłowie ma cudzysłów podwojony (jak go czyta odbiorca pliku).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"
#include "writers/insertepp/wiersz_epp.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/numery_po_cieciu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"
#include "writers/wspolne/skrot_tekstu.h"

class c4_Exp_Ust_InsertEPP;
class StrumienWyjsciowy;

// Wiersze jednej sekcji zamykającej, zbierane do końca pliku; każdy złożony jako WierszEpp.
class WierszeSekcji {
public:
    // Miejsce na wszystkie wiersze od razu: bez przepisywania przy każdym podwojeniu; część nie zapisana nie
    // zajmuje stron pamięci.
    void zarezerwuj(std::size_t bajty) { tresc.reserve(bajty); }
    void dodaj(const WierszEpp& wiersz) { tresc.append(wiersz.widok()); }
    WierszeSkladu<WierszeSekcji> wiersze() const { return WierszeSkladu<WierszeSekcji>(tresc); }

private:
    std::string tresc;
};

using ZbiorWierszy = std::unordered_set<std::string, SkrotTekstu>;

class EksportInsertEPP : public GenerowanieEksportu<EksportInsertEPP, c4_Exp_Ust_InsertEPP> {
public:
    // Całe generowanie: przygotowanie, [INFO], dokumenty, sekcje zamykające, MZRD i KNTR, zamknięcie pliku.
    explicit EksportInsertEPP(const c4_Exp_Ust_InsertEPP& ustawienia, std::string_view nazwaPliku = {});
    EksportInsertEPP(const EksportInsertEPP&) = delete;
    EksportInsertEPP& operator=(const EksportInsertEPP&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Okno generowania z ustawieniami innej klasy niż c4_Exp_Ust_InsertEPP (okno główne zawsze daje właściwe).
    static void ustawieniaInnejKlasy();

    static const WariantEksportu wariant;
    static constexpr int LISTA_KRAJOWA = 0;   // rodzaje krajowe, RDF, SMRDF, MZKRFoFVS
    static constexpr int LISTA_WALUTOWA = 1;  // FVSWALOPL..KFVZWAL

    const ListaWyboru& dokumentyKrajowe() const { return dane.wybraneDokumenty()[LISTA_KRAJOWA]; }
    const ListaWyboru& dokumentyWalutowe() const { return dane.wybraneDokumenty()[LISTA_WALUTOWA]; }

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
    // Numer faktury w polu 5 (20 znaków) i raportu dobowego (30 znaków): różne numery, które po cięciu są równe,
    // idą do ostrzeżenia.
    NumeryPoCieciu numery;

private:
    // Cechy rodzaju dokumentu (typDok) z ustawień i stałych list rodzajów.
    struct CechyRodzaju {
        const std::string* kod = nullptr;  // kod EDI++ (bez niego dokument się pomija)
        std::string_view kategoria;        // ustawienie <rodzaj>_kategoria
        bool raport = false;               // raport dobowy pisany jako raport (RDF, SMRDF z decyzją)
        bool zestawienie = false;          // RDF, SMRDF, MZKRFoFVS: bez kontrahenta
        bool fvsf = false, fvsfLubKorekta = false;
        bool walutowaOpl = false, walutowaObca = false;  // FVSWALOPL, FVSWALOBCA i ich korekty
        bool zakup = false;
        bool korektaZWlasnymNumerem = false;  // bez numeru korygowanego podaje własny
    };
    // Oznaczenia JPK_V7 dokumentu w polach sekcji DOKUMENTYZNACZNIKIJPKVAT i flagi FP, MPP.
    struct OznaczeniaEpp {
        std::array<bool, 27> znaczniki{};
        unsigned typDokumentu = 0;  // 1 RO, 2 WEW, 3 FP, 4 MK, 5 VAT_RR, inaczej 0
        bool FP = false, MPP = false;
    };
    // Kontrahent nagłówka faktury przycięty do szerokości pól. Widoki wiersza bazy, dokumentu, nazwy kraju
    // ze słownika albo bufora adresu: bez kopii na dokument.
    struct KontrahentEpp {
        bool brak = false;  // zestawienie bez kontrahenta: siedem pustych pól, pusty wiersz
        std::string_view symbol, nazwaKrotka, nazwaPelna, miasto, kodPocztowy, adres, kraj, NIP;
        std::string_view krajCaly;  // nazwa kraju przed cięciem do 20 znaków: tylko z niej szuka się kodu
    };

    int zapiszNaglowekInfoInsertEPP(StrumienWyjsciowy& plik);
    // Dokument wpisu listy z jego oznaczeniami JPK_V7 i wierszem bazy kontrahentów; raport z oznaczeniami JPK_V7
    // wpisu listy (nie dokumentu). Każdy podaje swoje wiersze stawek dane.stawkiWPliku.
    int zapiszDokumentKrajowyInsertEPP(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                       ZbiorWierszy& wierszeKontrahentow);
    int zapiszDokumentWalutowyInsertEPP(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                        ZbiorWierszy& wierszeKontrahentow);
    int zapiszRaportFiskalnyInsertEPP(const DokumentListy& wpis, StrumienWyjsciowy& plik);
    void zapiszSekcjeZamykajace(StrumienWyjsciowy& plik);
    void zapiszPlikiPomocnicze();

    // Kraj kontrahenta faktury.
    struct KrajFaktury {
        std::string_view wWierszu;  // z wiersza kontrahenta (po cięciu): nazwa kraju nagłówka
        std::string_view caly;      // przed cięciem, bez ',' i ';': kod kraju i kraj Unii
        std::string_view kod;
        bool zagranica = false;     // kontrahent z NIP-em spoza Polski
    };
    // Znacznik fiskalny nagłówka faktury i jej wiersza DOKUMENTYFISKALNEVAT.
    struct FiskalnoscFaktury {
        bool naglowek = false, wiersz = false;
    };
    // Które wiersze dokument ma w sekcjach zamykających (zawsze DATYZAKONCZENIA i DOKUMENTYZNACZNIKIJPKVAT).
    struct WierszeZamykajace {
        bool fiskalny = false;          // wartość wiersza DOKUMENTYFISKALNEVAT
        bool zWymagalnosciaMpp = true;  // wiersz WYMAGALNOSCMPP
    };
    // Cechy faktury, które czyta każda część jej zapisu.
    struct ZapisFaktury;

    // Faktura krajowa albo walutowa: jedna procedura, różnice według zListyWalutowej. Części po kolei: nazwa,
    // kontrahent i jego kraj, nagłówek, wiersze stawek, wiersz kontrahenta i wiersze zamykające.
    int zapiszFaktureInsertEPP(const DokumentListy& wpis, bool zListyWalutowej, StrumienWyjsciowy& plik,
                               ZbiorWierszy& wierszeKontrahentow);
    void ustawNazweDokumentu(std::string_view numer, const CechyRodzaju& rodzaj);
    KontrahentEpp kontrahentFaktury(ZwartyDokument d, bool zestawienie, const std::string* wierszBazy);
    // Wiersz sekcji KONTRAHENCI (pusty przy zestawieniu bez kontrahenta) w buforKontrahenta.
    const std::string& ustawWierszKontrahenta(const KontrahentEpp& k);
    // Zapamiętuje też kod całej nazwy kraju uciętej w wierszu (kodyKrajowUcietych).
    KrajFaktury krajFaktury(ZwartyDokument d, const KontrahentEpp& k, const std::string& wiersz);
    FiskalnoscFaktury fiskalnoscFaktury(ZwartyDokument d, const CechyRodzaju& rodzaj, const OznaczeniaEpp& o,
                                        bool zListyWalutowej) const;
    unsigned rodzajTransakcji(ZwartyDokument d, const CechyRodzaju& rodzaj, bool zListyWalutowej,
                              const KrajFaktury& kraj);
    void zapiszNaglowekFaktury(StrumienWyjsciowy& plik, const ZapisFaktury& f);
    void zapiszStawkiFaktury(StrumienWyjsciowy& plik, const ZapisFaktury& f);
    // Wiersze dokumentu w sekcjach zamykających; id: kod EDI++, odstęp i nazwa dokumentu (bez cudzysłowu).
    void dodajWierszeZamykajace(ZwartyDokument d, std::string_view id, const OznaczeniaEpp& o,
                                WierszeZamykajace jakie);

    const CechyRodzaju& cechyRodzaju(std::string_view rodzaj);
    const OznaczeniaEpp& oznaczenia(std::string_view kodyJPKV7);
    bool gotowkowa(std::string_view forma);
    // Kraje: zamiany nazw i kodów z tabel krajów pamiętane pod tekstem kraju.
    const std::string& kodZNazwyKraju(std::string_view nazwa);  // nazwaKrajuNaKod
    const std::string& nazwaZKoduKraju(std::string_view kod);   // kodKrajuNaNazwe
    bool krajUE(std::string_view kraj);                         // czyKrajUE (kod, a nazwa przez jej kod)
    // Pola nazwy i kodu kraju (nagłówek faktury i sekcja KONTRAHENCI).
    std::string_view nazwaKrajuEpp(std::string_view kraj);
    std::string_view kodKrajuEpp(std::string_view kraj);

    const c4_Exp_Ust_InsertEPP& ustawienia;
    bool fvsfBezFP = false;  // oznaczenia FVSF z ustawień mają "-FP"

    // Wartości liczone raz na rodzaj, kraj, oznaczenia i formę płatności, pamiętane pod nimi.
    std::map<std::string, CechyRodzaju, std::less<>> cechyRodzajow;
    std::map<std::string, std::string, std::less<>> kodyKrajow;   // nazwa -> kod
    std::map<std::string, std::string, std::less<>> nazwyKrajow;  // kod -> nazwa
    std::map<std::string, bool, std::less<>> krajeUE;             // kraj (kod albo nazwa) -> czyKrajUE
    PamiecOstatniego<OznaczeniaEpp> oznaczeniaOstatnie;
    PamiecOstatniego<bool> gotowkowaOstatnia;
    // Wiersz kontrahenta z nazwą kraju uciętą do 20 znaków -> kod kraju całej nazwy (sekcja KONTRAHENCI).
    std::map<std::string, std::string, std::less<>> kodyKrajowUcietych;

    // Pamięć składania używana przez każdy dokument.
    BuforWiersza buforWiersza;
    std::string buforAdresu, buforKontrahenta, buforKraju, nazwaDokumentu, identyfikator;
    bool zapisano = false;
};
