// Eksport E05: tekst księgowań dla Symfonii FK w Windows-1250, bloki zagnieżdżone ("nazwa{" ... "}"),
// w środku wiersze "klucz =wartość", każdy wiersz zakończony CR LF. Nagłówek "INFO{", blok "Kontrahent{"
// każdego różnego kontrahenta, potem blok "Dokument{" każdego dokumentu listy krajowej i walutowej,
// z zapisami dekretu z definicji rodzaju w ustawieniach i rejestrami VAT stawek z kwotą. Problemy
// definicji dekretów (brak sekcji formy płatności) eksport zbiera i pokazuje w destruktorze, po oknie
// wyniku generowania.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/tekst.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ustawienia;
class c4_Exp_Ust_SYMFONIAFK;
class StrumienWyjsciowy;

class EksportSYMFONIAFK {
public:
    // Całe generowanie: przygotowanie danych, nagłówek, kontrahenci, dokumenty, zamknięcie pliku.
    explicit EksportSYMFONIAFK(const c4_Exp_Ust_SYMFONIAFK& ustawienia);
    // Każdy zebrany problem w osobnym oknie komunikatu, w porządku bajtów tekstów.
    ~EksportSYMFONIAFK();
    EksportSYMFONIAFK(const EksportSYMFONIAFK&) = delete;
    EksportSYMFONIAFK& operator=(const EksportSYMFONIAFK&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Wiersz tabeli eksportów okna głównego: ustawienia muszą być klasy c4_Exp_Ust_SYMFONIAFK.
    static bool generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik = nullptr);

    // Kod kontrahenta z NIP-u (przełącznik wyborKODTONIP, klucz niepusty albo raport dobowy, NIP dłuższy
    // niż 8 znaków). NIP z wiersza bazy pod kluczem dokumentu (poprawiony przez operatora), gdy baza go ma,
    // inaczej z dokumentu; pusty: bez kodu z NIP-u.
    static std::string_view kodZNIP(const c4_Exp_Ustawienia& ustawienia, const Dokument& d,
                                    const std::string* wierszBazy);

    static const WariantEksportu wariant;
    static constexpr int LISTA_KRAJOWA = 0, LISTA_WALUTOWA = 1;

    // Wiersze bloku kontrahenta dokumentu, złożone raz dla wiersza mapy kontrahentów: dokumenty jednego
    // kontrahenta mają ten sam wiersz. Stała liczba miejsc wybieranych adresem wiersza (wiersze mapy nie
    // zmieniają się w trakcie generowania), więc pamięć nie rośnie z liczbą kontrahentów.
    struct WierszeKontrahenta {
        const std::string* wiersz = nullptr;  // wiersz, z którego złożono tekst; null: miejsce puste
        GotowyTekst tekst;                    // wiersze kontrahenta z blokami sprzedawcy i nabywcy, z CR LF
    };

    // Listy oznaczeń JPK_V7 i GTU bloku dokumentu (po przecinku) z tekstu oznaczeń kody.
    struct ListyOznaczen {
        std::string kody, jpk, gtu;
        bool policzone = false;
    };

    // Forma płatności ostatniego dokumentu i teksty z niej; opis FK ostatniego rodzaju z tą formą. Kolejne
    // dokumenty mają zwykle tę samą formę i rodzaj.
    struct OstatniaPlatnosc {
        std::string forma;     // forma płatności, z której policzono resztę
        std::string wielkimi;  // ta sama wielkimi literami
        bool gotowkowa = false;
        bool policzona = false;
        const void* rodzajOpisu = nullptr;  // ustawienia rodzaju opisu
        bool opisZPlatnoscia = false;
        bool jestOpis = false;
        std::string opis;
    };

    PrzygotowanieEksportu dane;  // dokumentyKrajowe i dokumentyWalutowe, mapaKontrahentow, zbiorKontrahentow
    std::set<std::string> bledyGenerowania;

private:
    // Wiersz mapaKontrahentow dokumentu: pod kodem z NIP-u, gdy przełącznik go daje; brak wiersza: pusty.
    const std::string& wierszKontrahenta(const Dokument& d) const;
    void zapiszNaglowek(StrumienWyjsciowy& plik);
    // Żetony obu stron dekretu rodzaju dokumentu; problem definicji trafia do bledyGenerowania.
    void wczytajDefinicjeDekretow(const Dokument& d);
    WierszeKontrahenta& miejsceKontrahenta(const std::string& wiersz);  // miejsce w zlozeniKontrahenci
    int zapiszDokumentKrajowySYMFONIAFK(const Dokument& d, StrumienWyjsciowy& plik,
                                        const c4_Exp_Ust_SYMFONIAFK& ustawienia);
    int zapiszDokumentWalutowySYMFONIAFK(const Dokument& d, StrumienWyjsciowy& plik,
                                         const c4_Exp_Ust_SYMFONIAFK& ustawienia);

    const c4_Exp_Ust_SYMFONIAFK& ustawienia;
    // Dekret dokumentu zapisywanego: żetony z dekretyRodzajow.
    const ListaTekstow* zetonyWN = nullptr;
    const ListaTekstow* zetonyMA = nullptr;
    struct DekretRodzaju {
        ListaTekstow wn, ma;
    };
    std::map<std::string, DekretRodzaju, std::less<>> dekretyRodzajow;  // rodzaj, '\0', forma płatności
    std::string kluczDekretu;
    const std::pair<const std::string, DekretRodzaju>* ostatniDekret = nullptr;  // ostatnio znaleziony
    int licznikDokumentow = 0;        // przez obie listy, bez zerowania
    std::vector<WierszeKontrahenta> zlozeniKontrahenci;
    ListyOznaczen ostatnieOznaczenia;  // listy ostatnio zapisanego dokumentu
    OstatniaPlatnosc ostatniaPlatnosc;
    bool zapisano = false;
};
