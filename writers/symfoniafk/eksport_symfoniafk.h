// Eksport E05: tekst księgowań dla Symfonii FK w Windows-1250, bloki zagnieżdżone ("nazwa{" ... "}"),
// w środku wiersze "klucz =wartość", każdy wiersz zakończony CR LF. Nagłówek "INFO{", blok "Kontrahent{"
// każdego różnego kontrahenta, potem blok "Dokument{" każdego dokumentu listy krajowej i walutowej,
// z zapisami dekretu z definicji rodzaju w ustawieniach i rejestrami VAT stawek z kwotą. Problemy
// definicji dekretów (brak sekcji formy płatności, strona dekretu bez żadnego zapisu) eksport zbiera i pokazuje
// w destruktorze, po oknie wyniku generowania.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "model/dokument.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"
#include "writers/symfoniafk/zapisy_dekretu.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ustawienia;
class c4_Exp_Ust_SYMFONIAFK;
class StrumienWyjsciowy;

class EksportSYMFONIAFK : public GenerowanieEksportu<EksportSYMFONIAFK, c4_Exp_Ust_SYMFONIAFK> {
public:
    // Całe generowanie: przygotowanie danych, nagłówek, kontrahenci, dokumenty, zamknięcie pliku.
    explicit EksportSYMFONIAFK(const c4_Exp_Ust_SYMFONIAFK& ustawienia, std::string_view nazwaPliku = {});
    // Każdy zebrany problem w osobnym oknie komunikatu, w porządku bajtów tekstów.
    ~EksportSYMFONIAFK();
    EksportSYMFONIAFK(const EksportSYMFONIAFK&) = delete;
    EksportSYMFONIAFK& operator=(const EksportSYMFONIAFK&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Kod kontrahenta z NIP-u (przełącznik wyborKODTONIP, klucz niepusty albo raport dobowy, NIP dłuższy
    // niż 8 znaków). NIP z wiersza bazy pod kluczem dokumentu (poprawiony przez operatora), gdy baza go ma,
    // inaczej z dokumentu; pusty: bez kodu z NIP-u.
    static std::string_view kodZNIP(const c4_Exp_Ustawienia& ustawienia, ZwartyDokument d,
                                    const std::string* wierszBazy);

    static const WariantEksportu wariant;
    static constexpr int LISTA_KRAJOWA = 0, LISTA_WALUTOWA = 1;

    // Listy oznaczeń JPK_V7 i GTU bloku dokumentu (po przecinku) z tekstu oznaczeń.
    struct ListyOznaczen {
        std::string jpk, gtu;
    };

    // Forma płatności dokumentu wielkimi literami i czy jest gotówkowa.
    struct Platnosc {
        std::string wielkimi;
        bool gotowkowa = false;
    };
    // Kolejne dokumenty mają zwykle tę samą formę płatności i rodzaj.
    struct PamiecPlatnosci {
        PamiecOstatniego<Platnosc> platnosc;  // pod formą płatności
        // Opis FK pod rodzajem, opisem z formą płatności albo bez i formą płatności.
        PamiecOstatniego<std::string, std::tuple<std::string, bool, std::string>> opis;
    };

    PrzygotowanieEksportu dane;  // dokumentyKrajowe i dokumentyWalutowe, mapaKontrahentow, zbiorKontrahentow
    std::set<std::string> bledyGenerowania;

private:
    void zapiszNaglowek(StrumienWyjsciowy& plik);
    // Żetony obu stron dekretu rodzaju dokumentu; problem definicji trafia do bledyGenerowania.
    void wczytajDefinicjeDekretow(ZwartyDokument d);
    // Dokument z oznaczeniami JPK_V7 i kontrahentem (wiersz mapy pod kodem z NIP-u albo kluczem) wpisu listy.
    int zapiszDokumentKrajowySYMFONIAFK(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                        const c4_Exp_Ust_SYMFONIAFK& ustawienia);
    int zapiszDokumentWalutowySYMFONIAFK(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                         const c4_Exp_Ust_SYMFONIAFK& ustawienia);

    // Dekret jednostronny z pustej albo zepsutej definicji strony do bledyGenerowania, raz na rodzaj i stronę.
    void sprawdzDekret(ZwartyDokument d, const ZapisanyDekret& dekret);

    const c4_Exp_Ust_SYMFONIAFK& ustawienia;
    std::set<std::string> jednostronneDekrety;  // rodzaj, '\0', strona bez zapisu
    // Dekret dokumentu zapisywanego: żetony z dekretyRodzajow.
    const ListaTekstow* zetonyWN = nullptr;
    const ListaTekstow* zetonyMA = nullptr;
    struct DekretRodzaju {
        ListaTekstow wn, ma;
    };
    std::map<std::string, DekretRodzaju, std::less<>> dekretyRodzajow;  // rodzaj, '\0', forma płatności
    PamiecOstatniego<const DekretRodzaju*, std::tuple<std::string, std::string>> dekretOstatni;  // rodzaj, forma
    int licznikDokumentow = 0;        // przez obie listy, bez zerowania
    // Wiersze bloku kontrahenta z blokami sprzedawcy i nabywcy (z CR LF) pod kluczem kontrahenta dokumentu
    // w mapie: ten sam klucz to ten sam wiersz, bo mapa nie zmienia się w trakcie zapisu dokumentów.
    PamiecKluczy<GotowyTekst> wierszeKontrahentow;
    PamiecOstatniego<ListyOznaczen> oznaczenia;  // pod tekstem oznaczeń
    PamiecPlatnosci platnosci;
    bool zapisano = false;
};
