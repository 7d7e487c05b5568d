// Czytnik pliku EDI++ Subiekta w wersji dla biura rachunkowego (wejście "I02", *.epp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "readers/wspolne/linia_bez_konca.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikSubiektEpp {
public:
    // Nazwa serwisu fakturowania online w znaczniku producenta wiersza [INFO].
    static constexpr std::string_view NAZWA_SERWISU_ONLINE = "subiekt123.pl";

    CzytnikSubiektEpp() = default;
    CzytnikSubiektEpp(const CzytnikSubiektEpp&) = delete;
    CzytnikSubiektEpp& operator=(const CzytnikSubiektEpp&) = delete;

    // Okno wyboru, odczyt, test budowy i wersji, cudzysłowy bez pary (odrzucono po trzech oknach o nich).
    // Plik urwany, co widać już przed podziałem na sekcje (urwany przed pierwszą zawartością albo w polu
    // w cudzysłowie): jedno okno pliku niekompletnego, jak plik urwany w sekcji, bez okien o cudzysłowie i bez
    // "Plik nie został wczytany" (odrzuconoBezDopowiedzenia).
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Dokumenty w porządku kluczy (mnemonik, odstęp, pełny numer), sekcje specjalne, pytanie o mnemonik, na końcu
    // podsumowanie. Plik z kilkoma eksportami (każdy zaczyna się od "[INFO]") czytany jest eksport po eksporcie,
    // każdy jak osobny plik, który kończy się tam, gdzie zaczyna się następny (urwany odrzuca cały plik).
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Sekcja bez cudzysłowów: nagłówek, "[ZAWARTOSC]" i wiersze stawek; pola nie do odczytania liczone
    // w licznikach wczytania.
    Dokument odczytajDokument(std::string_view sekcja, LicznikiWczytania& liczniki) const;
    Dokument odczytajRaportDobowy(std::string_view sekcja, LicznikiWczytania& liczniki) const;
    // To samo na świeżym dokumencie, wypełnianym na miejscu (na liście).
    void wypelnijDokument(std::string_view sekcja, Dokument& d, LicznikiWczytania& liczniki) const;
    void wypelnijRaportDobowy(std::string_view sekcja, Dokument& d, LicznikiWczytania& liczniki) const;

private:
    enum class BudowaPliku { cala, bledna, urwana };
    // Najmniej pól wiersza nagłówka: dokument czyta pola do kraju kontrahenta (pole 60), raport dobowy do brutto
    // (pole 10). Pola czytane są z całego tekstu sekcji, więc ostatnie czytane pole musi kończyć się przecinkiem
    // w wierszu nagłówka: bez niego sięga przez "[ZAWARTOSC]" do pierwszego przecinka wiersza stawki, a pola za nim
    // (waluta, kurs, kraj) brane byłyby z wierszy stawek. Stąd o jedno pole więcej (62 pola ma wersja 1.09,
    // 63 wersja 1.11).
    static constexpr std::size_t POLA_NAGLOWKA_DOKUMENTU = 62;
    static constexpr std::size_t POLA_NAGLOWKA_RAPORTU = 12;

    // Wczytany tekst pliku: eksporty, kodowanie, końce linii, budowa, wersja i pola w cudzysłowie.
    OtwarciePliku przygotujPlik();
    OtwarciePliku zglosNiesparowanyCudzyslow();
    // Dokumenty jednego eksportu w porządku kluczy z dopiskami jego sekcji specjalnych. Eksport
    // z sekcją bez "[ZAWARTOSC]" albo z dwiema, albo z nagłówkiem lub wierszem czytanej sekcji o mniej polach,
    // niż czytnik z niego czyta, albo z dokumentem przed ostatnią sekcją, którego wiersze stawek nie dają sum
    // nagłówka (bledna), albo urwany w ostatniej sekcji (urwana) nie jest przetwarzany dalej; lista może zostać
    // niepełna.
    BudowaPliku przetworzSekcje(Wczytanie& wczytanie, std::string_view eksport);
    // Miejsce sekcji dokumentu albo raportu w pliku: przed inną sekcją albo ostatnia.
    enum class MiejsceSekcji { wSrodku, ostatnia };
    // Wiersze stawek sekcji dają sumy jej nagłówka (netto, VAT, brutto; pole sumy puste albo nie do odczytania
    // się nie liczy): wszystkie wiersze albo te, które trafiły do koszyków dokumentu d, do pół grosza i grosza na
    // każdy wiersz (wiersze zaokrąglane osobno), w obie strony, także w pliku bez końca ostatniej linii (kwotę
    // urwaną w ostatnim wierszu łapie ostatniWierszUrwany). Sekcja bez wierszy stawek daje sumy zero. W środku pliku
    // zgodny jest raport z nagłówkiem w układzie dokumentu (w polach sum raportu nie ma sum).
    static bool wierszeDajaSumyNaglowka(std::string_view sekcja, const Dokument& d, MiejsceSekcji miejsce);
    // Pytanie, czy mnemonik FS/KFS zostaje w numerze; "Nie" usuwa go z numerów sprzedaży.
    static void zapytajOMnemonik(ListaDokumentow& lista);

    bool plikZSerwisuOnline = false;
    // Ostatni wiersz pliku bez końca linii, który może być cały: do podsumowania.
    std::optional<LiniaBezKonca> liniaBezKonca;
    std::string tekst;
    // Początki eksportów w tekście (pierwszy 0); czyszczenie je przesuwa.
    std::vector<std::size_t> poczatkiEksportow;
};
