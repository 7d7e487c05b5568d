// Program pomiaru całych procesów: generuje rejestr, wczytuje go czytnikiem formatu (tak jak polecenie
// wczytania: okno wyboru daje plik, operator ze skryptu odpowiada pierwszym przyciskiem) i generuje plik
// Fakt z KNTR i MZRD. Czas i pamięć procesu mierzy z zewnątrz bench/pomiar_procesow.sh.
//
//   konwerter_pomiarowy generuj  jpk|epp|bolt LICZBA PLIK
//   konwerter_pomiarowy wczytaj  jpk|epp|bolt PLIK
//   konwerter_pomiarowy konwertuj jpk|epp|bolt PLIK
//   konwerter_pomiarowy zrzut jpk|epp|bolt PLIK ZRZUT   (każde pole każdego wczytanego dokumentu, do porównań)
//
// Wczytanie wypisuje "dokumenty N" i "rekordy_bajty N" (rekordy listy z tekstami poza rekordem);
// konwersja dopisuje "zapisano 1|0".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/wspolne/generatory_rejestrow.h"
#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/bolt/czytnik_bolt_csv.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "settings/c4_exp_ust_fakt.h"
#include "writers/fakt/eksport_fakt.h"

namespace {

int uzycie() {
    std::fputs("użycie: konwerter_pomiarowy generuj jpk|epp|bolt LICZBA PLIK\n"
               "        konwerter_pomiarowy wczytaj|konwertuj jpk|epp|bolt PLIK\n"
               "        konwerter_pomiarowy zrzut jpk|epp|bolt PLIK ZRZUT\n",
               stderr);
    return 2;
}

template <typename Czytnik>
void wczytajCzytnikiem() {
    Czytnik czytnik;
    if (czytnik.wczytajPlik() == 0) czytnik.przetworzPlik();
}

bool wczytaj(std::string_view format) {
    if (format == "jpk") wczytajCzytnikiem<CzytnikJpkV7Xml>();
    else if (format == "epp") wczytajCzytnikiem<CzytnikSubiektEpp>();
    else if (format == "bolt") wczytajCzytnikiem<CzytnikBoltCsv>();
    else return false;
    return true;
}

// Pamięć rekordów: miejsce listy i teksty dłuższe niż bufor wewnątrz std::string, każdy z narzutem
// przydziału (nagłówek 8 B, wyrównanie do 16 B, najmniej 32 B: tak liczy glibc).
std::size_t bajtyRekordow(const ListaDokumentow& lista) {
    std::size_t bajty = lista.capacity() * sizeof(Dokument);
    const std::size_t wewnatrz = std::string().capacity();
    for (const Dokument& d : lista) {
        for (const auto& opis : polaTekstoweDokumentu) {
            const std::size_t pojemnosc = (d.*opis.pole).capacity();
            if (pojemnosc > wewnatrz) bajty += std::max<std::size_t>(32, (pojemnosc + 1 + 8 + 15) & ~std::size_t{15});
        }
    }
    return bajty;
}

// Wiersz na dokument: teksty i kwoty (zapis szesnastkowy, dokładny) rozdzielone bajtem 0x1F.
std::string zrzutPol(const ListaDokumentow& lista) {
    std::string zrzut;
    char liczba[64];
    for (const Dokument& d : lista) {
        for (const auto& opis : polaTekstoweDokumentu) zrzut.append(d.*opis.pole).append(1, '\x1F');
        for (const auto& opis : polaLiczboweDokumentu) {
            std::snprintf(liczba, sizeof liczba, "%a", d.*opis.pole);
            zrzut.append(liczba).append(1, '\x1F');
        }
        zrzut += '\n';
    }
    return zrzut;
}

// Wszystkie rodzaje i przełączniki włączone, FVSF także bez NIP, oznaczenia JPK_V7 dla dwóch rodzajów.
bool generujFakt() {
    c4_Exp_Ust_FAKT ustawienia;
    for (const auto& opis : ustawienia.opisUstawien())
        if (opis.kontrolka == RodzajKontrolki::przelacznik) ustawienia.*(opis.czlon) = "1";
    ustawienia.FVSF_tylkoNIP = "0";
    ustawienia.FVSF_JPKV7 = "FP";
    ustawienia.RDF_JPKV7 = "RO";
    return EksportFAKT::generuj(ustawienia);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return uzycie();
    const std::string_view polecenie = argv[1];
    const std::string_view format = argv[2];

    if (polecenie == "generuj") {
        if (argc != 5) return uzycie();
        const int liczba = std::atoi(argv[3]);
        std::string tresc;
        if (format == "jpk") tresc = pomiary::wygenerujJpkV7(liczba);
        else if (format == "epp") tresc = pomiary::wygenerujEpp(liczba);
        else if (format == "bolt") tresc = pomiary::wygenerujBolt(liczba);
        else return uzycie();
        return pliki::zapisz(argv[4], tresc) ? 0 : 1;
    }
    const bool zrzut = polecenie == "zrzut";
    if (zrzut ? argc != 5 : ((polecenie != "wczytaj" && polecenie != "konwertuj") || argc != 4)) return uzycie();

    // Stan jak po wyborze podmiotu w oknie głównym: podmiot, jego (pusta) baza, pole nazwy, lista.
    platforma::OperatorSkryptowy op;
    op.wybierzPlik(argv[3]);
    platforma::KontrolkaPamieci poleNazwy;
    poleNazwyPlikuWyjsciowego = poleNazwy.uchwyt();
    podmioty = new RejestrPodmiotow();
    podmioty->idPodmiotu = "1";
    bazaKontrahentow = new BazaKontrahentow("1");
    wczytaneDokumenty = new ListaDokumentow();

    if (!wczytaj(format)) return uzycie();
    std::printf("dokumenty %zu\nrekordy_bajty %zu\n", wczytaneDokumenty->size(), bajtyRekordow(*wczytaneDokumenty));
    int wynik = wczytaneDokumenty->empty() ? 1 : 0;
    if (zrzut && !pliki::zapisz(argv[4], zrzutPol(*wczytaneDokumenty))) wynik = 1;
    if (polecenie == "konwertuj") {
        const bool zapisano = generujFakt();
        std::printf("zapisano %d\n", zapisano ? 1 : 0);
        if (!zapisano) wynik = 1;
    }

    zwolnijListeDokumentow(wczytaneDokumenty);
    zwolnijBazeKontrahentow();
    delete podmioty;
    podmioty = nullptr;
    poleNazwyPlikuWyjsciowego = nullptr;
    return wynik;
}
