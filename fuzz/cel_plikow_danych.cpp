// Cel fuzz plików danych programu: bajty wejścia (bez pierwszego, sterującego) jako jeden z czterech
// plików folderu roboczego, potem start okna głównego, wybór podmiotu, zmiana formatu wyjściowego
// (ustawienia eksportu z pliku), wczytanie stałego rejestru Bolt, generowanie wybranym formatem (teksty
// ustawień i wiersze bazy kontrahentów trafiają do plików wyjściowych, które przechodzą sprawdzenie budowy)
// i zamknięcie (zapis plików).
// Bajt sterujący: bity 0–1 który plik, bit 2 bajty wprost jako szyfrogram (inaczej szyfrujemy je
// jak program, żeby odczyt widział te bajty jako tekst), bity 3–6 format wyjściowy z listy,
// bit 7 odpowiedź na okna z pytaniem.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/okno_glowne.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "fuzz/przebieg_eksportow.h"
#include "fuzz/srodowisko_fuzz.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

namespace {

const char* const PLIKI_DANYCH[] = {"Pdmklc.zln", "BazaKontrahentow.zln", "UstOg.zln", "Ustaw.zln"};

// Pliki, których wejście nie zastępuje: jeden podmiot z dwoma wierszami bazy i ustawieniami Faktu.
const char* const PODMIOTY = "Fuzz;I16;E10;1\nDrugi;I02;E01;2\n";
const char* const BAZA = "1;ALFA;ALFA;Alfa;Alfa Sp. z o.o.;Polna;1;2;00-950;Warszawa;Polska;5250000000\n"
                         "2;BETA;BETA;Beta;Beta;;;;;;;\n";
const char* const USTAWIENIA_OGOLNE = "";
const char* const USTAWIENIA = "1;E10;FVSF_decyzja;1\n2;E01;FVSF_decyzja;0\n";

// Do ustawień obu podmiotów: oba pliki pomocnicze w każdym formacie wyjściowym (rodzaje zostają domyślne,
// żeby plik był krótki).
std::string plikiPomocniczeWszystkichEksportow() {
    std::string tekst;
    for (const char* id : {"1", "2"})
        for (const OpisFormatu& format : FORMATY_WYJSCIOWE) {
            const std::string poczatek = std::string(id) + ";" + std::string(format.kod) + ";";
            tekst += poczatek + "eksportujKNTR;1\n" + poczatek + "eksportujMZRD;1\n";
        }
    return tekst;
}

// Rejestr Bolt wczytywany przy każdym podmiocie (UTF-8, jak raporty Bolt): odbiorca "Alfa" z NIP (wiersz
// ALFA bazy podmiotu 1) i "Beta" bez NIP (wiersz BETA podmiotu 2).
const char* const REJESTR =
    "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;NIP odbiorcy;Adres odbiorcy;"
    "Metoda p\xC5\x82" "atno\xC5\x9B" "ci;Cena netto;VAT;Cena brutto\n"
    "B-1;15.04.2024;15.04.2024 08:12;Jan Nowak;TAXI NOWAK;Alfa;5250000000;Polna 1 00-950 Warszawa;P;10,00;0,80;10,80\n"
    "B-2;15.04.2024;15.04.2024 09:00;Jan Nowak;TAXI NOWAK;Beta;;;PRZELEW;10,00;0,80;10,80\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) return 0;
    const std::uint8_t sterowanie = dane[0];
    const std::string tresc(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1);
    const unsigned ktory = sterowanie & 3u;
    fuzz::FolderRoboczy folder;

    static const std::string domyslne[] = {PODMIOTY, BAZA, USTAWIENIA_OGOLNE,
                                           USTAWIENIA + plikiPomocniczeWszystkichEksportow()};
    for (unsigned i = 0; i < 4; ++i) {
        if (i != ktory) {
            fuzz::zapiszZaszyfrowany(PLIKI_DANYCH[i], domyslne[i]);
        } else if (sterowanie & 4u) {
            pliki::zapisz(fuzz::sciezkaWFolderze(PLIKI_DANYCH[i]), tresc);
        } else {
            fuzz::zapiszZaszyfrowany(PLIKI_DANYCH[i], tresc);
        }
    }

    const bool nie = sterowanie & 0x80u;
    fuzz::OperatorWejscia operatorWejscia(nie ? 0xFF : 0x00, platforma::ODP_TAK, platforma::ODP_NIE);
    {
        fuzz::KontrolkiOknaGlownego kontrolki;
        utworzObiektyWspolne(1280);
        if (kontrolki.wybierzPodmiot(0)) {
            kontrolki.wybierzFormatWyjsciowy((sterowanie >> 3) & 0xFu);
            kontrolki.wybierzFormatONazwie(true, ustawieniaOgolne->nazwaFormatuWejsciowego("I16"));
            const std::string rejestr = fuzz::sciezkaWFolderze("rejestr.csv");
            pliki::zapisz(rejestr, REJESTR);
            operatorWejscia.op.wybierzPlik(rejestr);
            obsluzPolecenie(POLECENIE_WCZYTAJ);
            if (plikWczytany) {
                obsluzPolecenie(POLECENIE_GENERUJ);
                fuzz::sprawdzIUsunPlikiWyjsciowe(kodFormatuWyjsciowego.c_str(),
                                                 platforma::cp1250NaUtf8(rejestr));
            }
        }
        zwolnijObiektyWspolne();
        listaPodmiotow = listaFormatowWejsciowych = listaFormatowWyjsciowych = nullptr;
        poleNazwyPlikuWyjsciowego = oknoGlowne = nullptr;
        kodFormatuWejsciowego.clear();
        kodFormatuWyjsciowego.clear();
        plikWczytany = false;
    }
    return 0;
}
