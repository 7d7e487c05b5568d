/*
 * Loads the general settings at start and saves them in the destructor. The first two lines of the
 * decrypted file are kept verbatim, the third holds the comparison window size as width;height,
 * and later lines are dropped on save. The object also maps format codes to list texts and back,
 * built from FORMATY_WEJSCIOWE and FORMATY_WYJSCIOWE.
 */
#include "data/ustawienia_ogolne.h"

#include <sstream>

#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"

UstawieniaOgolne* ustawieniaOgolne = nullptr;

namespace {

const char* const TYTUL_PIERWSZEGO_URUCHOMIENIA = "Pierwsze uruchomienie konwertera";
const char* const TEKST_PIERWSZEGO_URUCHOMIENIA =
    "Witamy w programie Konwerter Księgowy ZELANOR!\r\n\r\n"
    "Przed rozpoczęciem pracy zapoznaj się z instrukcją obsługi konwertera oraz z instrukcjami importu "
    "danych do poszczególnych programów księgowych.\r\n"
    "Instrukcje są dostępne u dostawcy programu oraz na jego stronie internetowej, w dziale pomocy.";

// Granice rozmiaru okna porównania i wartości zastępcze.
const unsigned SZEROKOSC_GDY_ZERO = 999;
const unsigned WYSOKOSC_GDY_ZERO = 777;
const unsigned NAJMNIEJSZY_WYMIAR = 10;
const unsigned NAJWIEKSZA_SZEROKOSC = 3000;
const unsigned NAJWIEKSZA_WYSOKOSC = 2000;
const unsigned DOMYSLNA_WYSOKOSC = 750;
const unsigned ODSTEP_OD_SZEROKOSCI_EKRANU = 100;
const std::size_t NAJKROTSZA_LINIA_ROZMIARU = 5;

template <std::size_t N>
void wypelnijMapy(const OpisFormatu (&formaty)[N], std::map<std::string, std::string>& kodNaNazwe,
                  std::map<std::string, std::string>& nazwaNaKod) {
    // A repeated code or name keeps the last entry, since operator[] overwrites.
    for (const auto& format : formaty) {
        kodNaNazwe[std::string(format.kod)] = format.nazwa;
        nazwaNaKod[std::string(format.nazwa)] = format.kod;
    }
}

template <std::size_t N>
void wypelnijListe(platforma::Uchwyt lista, const OpisFormatu (&formaty)[N]) {
    for (const auto& format : formaty) platforma::dodajElementListy(lista, std::string(format.nazwa));
}

// An unknown key gives "".
std::string znajdz(const std::map<std::string, std::string>& mapa, const std::string& klucz) {
    const auto wpis = mapa.find(klucz);
    return wpis == mapa.end() ? std::string() : wpis->second;
}

}  // namespace

UstawieniaOgolne::UstawieniaOgolne(unsigned szerokoscEkranu) : sciezkaPliku(katalogRoboczy + "\\UstOg.zln") {
    std::string tekst;
    // Only a missing file counts as a first run. A read error is reported by the szyfrator, and
    // without a szyfrator the text stays empty.
    if (szyfrator && szyfrator->odszyfrujPlik(sciezkaPliku, tekst) == SzyfratorPlikow::WynikOdczytu::brakPliku)
        platforma::pokazInformacje(nullptr, TEKST_PIERWSZEGO_URUCHOMIENIA, TYTUL_PIERWSZEGO_URUCHOMIENIA);

    std::istringstream strumien(std::move(tekst));
    std::string linia;
    // Lines past the third are not read.
    for (int numer = 0; numer < 3 && std::getline(strumien, linia); ++numer) {
        if (numer < 2)
            zachowaneLinie[numer] = linia;
        else
            liniaRozmiaru = linia;
    }

    wypelnijMapy(FORMATY_WEJSCIOWE, mapaKodWejsciaNaNazwe, mapaNazwaNaKodWejscia);
    wypelnijMapy(FORMATY_WYJSCIOWE, mapaKodWyjsciaNaNazwe, mapaNazwaNaKodWyjscia);

    // A line shorter than five characters is ignored; both sizes stay 0 and are replaced by the
    // range checks below.
    if (liniaRozmiaru.size() >= NAJKROTSZA_LINIA_ROZMIARU) {
        // Liczba ujemna po rzutowaniu jest za duża i wpada w zakres zastępczy.
        const auto szerokosc = static_cast<unsigned>(tekstNaLiczbeCalkowita(pobierzPoleSrednik(liniaRozmiaru, 0)));
        const auto wysokosc = static_cast<unsigned>(tekstNaLiczbeCalkowita(pobierzPoleSrednik(liniaRozmiaru, 1)));
        // A 0 field becomes 999 or 777, which then passes the range checks.
        rozmiarOknaPorownania.szerokosc = szerokosc == 0 ? SZEROKOSC_GDY_ZERO : szerokosc;
        rozmiarOknaPorownania.wysokosc = wysokosc == 0 ? WYSOKOSC_GDY_ZERO : wysokosc;
    }
    auto& rozmiar = rozmiarOknaPorownania;
    // With a 1280-pixel screen and the line "5000;0", width 5000 exceeds 3000 and becomes 1180,
    // and height becomes 777. A screen not wider than 100 keeps its own width, so the unsigned
    // subtraction cannot wrap.
    if (rozmiar.szerokosc < NAJMNIEJSZY_WYMIAR || rozmiar.szerokosc > NAJWIEKSZA_SZEROKOSC)
        rozmiar.szerokosc = szerokoscEkranu > ODSTEP_OD_SZEROKOSCI_EKRANU
                                ? szerokoscEkranu - ODSTEP_OD_SZEROKOSCI_EKRANU
                                : szerokoscEkranu;
    // Heights outside 10–2000 become 750.
    if (rozmiar.wysokosc < NAJMNIEJSZY_WYMIAR || rozmiar.wysokosc > NAJWIEKSZA_WYSOKOSC)
        rozmiar.wysokosc = DOMYSLNA_WYSOKOSC;
}

UstawieniaOgolne::~UstawieniaOgolne() { zapisz(); }

bool UstawieniaOgolne::zapisz() {
    // Writes exactly three lines, the last without a newline; the size line is written from the
    // checked values, not from liniaRozmiaru.
    std::string tekst = zachowaneLinie[0] + "\n" + zachowaneLinie[1] + "\n" +
                        liczbaBezZnakuNaTekst(rozmiarOknaPorownania.szerokosc) + ";" +
                        liczbaBezZnakuNaTekst(rozmiarOknaPorownania.wysokosc);
    // Without a szyfrator nothing is written, and the call counts as failed.
    if (!szyfrator) return true;
    return szyfrator->zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::move(tekst), sciezkaPliku);
}

std::string UstawieniaOgolne::nazwaFormatuWejsciowego(const std::string& kod) const {
    return znajdz(mapaKodWejsciaNaNazwe, kod);
}
std::string UstawieniaOgolne::kodFormatuWejsciowegoZNazwy(const std::string& nazwa) const {
    return znajdz(mapaNazwaNaKodWejscia, nazwa);
}
std::string UstawieniaOgolne::nazwaFormatuWyjsciowego(const std::string& kod) const {
    return znajdz(mapaKodWyjsciaNaNazwe, kod);
}
std::string UstawieniaOgolne::kodFormatuWyjsciowegoZNazwy(const std::string& nazwa) const {
    return znajdz(mapaNazwaNaKodWyjscia, nazwa);
}

void wypelnijListeFormatowWejsciowych(platforma::Uchwyt lista) { wypelnijListe(lista, FORMATY_WEJSCIOWE); }

void wypelnijListeFormatowWyjsciowych(platforma::Uchwyt lista) { wypelnijListe(lista, FORMATY_WYJSCIOWE); }
