#include "readers/subiekt/czytnik_subiekt_epp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/stan_aplikacji.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/subiekt/sekcja_epp.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/plik_wejsciowy.h"

std::string CzytnikSubiektEpp::nazwaSerwisuOnline = "subiekt123.pl";

namespace {

using platforma::KOM_IKONA_BLAD;
using platforma::KOM_MODALNY_ZADANIA;

constexpr unsigned KOM_DOMYSLNY_DRUGI = 0x00000100;  // MB_DEFBUTTON2

constexpr std::string_view ZNACZNIK_NAGLOWKA = "[NAGLOWEK]";
constexpr std::string_view ZNACZNIK_ZAWARTOSCI = "[ZAWARTOSC]";
constexpr std::size_t DLUGOSC_NAGLOWKA_DOKUMENTU = 50;
constexpr std::size_t DLUGOSC_POCZATKU_CUDZYSLOWU = 120;

const char* const tekstBleduWersji =
    "Plik ze Subiekta został wygenerowany w nieprawidłowej wersji tj. w wersji \"DLA INNEGO ODDZIAŁU/CENTRALI\"."
    "\r\n\r\n"
    "Plik powinien być wygenerowany w wersji \"DLA BIURA RACHUNKOWEGO\".\r\n\r\n"
    "Wróć do Subiekta i ponownie wygeneruj plik w wersji \"DLA BIURA RACHUNKOWEGO\". "
    "Z naszej strony internetowej możesz pobrać instrukcję prawidłowego generowania pliku ze Subiekta. "
    "Instrukcja dostępna jest pod przyciskiem \"Pobierz\" następnie \"Instrukcje obsługi\" \\ "
    "\"Instrukcje do formatów wejściowych\".";

const char* const tekstNieWczytano = "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje";

const std::string_view mnemonikiDokumentow[] = {"FZ", "FS", "KFZ", "KFS", "PA", "RZ", "RS"};
const std::string_view mnemonikiRaportow[] = {"RF", "PRF"};

// Sekcje specjalne: skąd wiersz bierze wartość dla dokumentu nazwanego polem 0.
enum class WartoscSekcji { pole1, resztaWiersza, pole5 };
struct SekcjaSpecjalna {
    std::string_view nazwa;
    WartoscSekcji wartosc;
};
constexpr SekcjaSpecjalna sekcjeSpecjalne[] = {
    {"WYMAGALNOSCMPP", WartoscSekcji::pole1},
    {"DOKUMENTYFISKALNEVAT", WartoscSekcji::pole1},
    {"DOKUMENTYZNACZNIKIJPKVAT", WartoscSekcji::resztaWiersza},
    {"INFORMACJEWSTO", WartoscSekcji::pole5},
};
enum IndeksSekcjiSpecjalnej { MPP = 0, FISKALNE = 1, ZNACZNIKI_JPK = 2, WSTO = 3 };
constexpr std::size_t LICZBA_SEKCJI_SPECJALNYCH = std::size(sekcjeSpecjalne);

// Znaczniki JPK_V7 kolejnych pól wartości sekcji "DOKUMENTYZNACZNIKIJPKVAT".
const char* const znacznikiPolJpk[] = {
    "SW",     "EE",     "TP",     "TT_WNT", "TT_D",   "MR_T",   "MR_UZ",  "I_42",   "I_63",
    "B_SPV",  "B_SPV_DOSTAWA",      "B_SPV_PROWIZJA",   "MPP",    "IMP",    "GTU_01", "GTU_02",
    "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07", "GTU_08", "GTU_09", "GTU_10", "GTU_11",
    "GTU_12", "GTU_13",
};
constexpr std::size_t LICZBA_POL_JPK = std::size(znacznikiPolJpk);
// Pole 27 (tylko przy dokładnie 28 polach): typ dokumentu.
const char* const typyDokumentuJpk[] = {"", " RO", " WEW", " FP", " MK", " VAT_RR"};

// Czyszczenie tekstu pliku: cudzysłowy (także 0x84 i 0x94) znikają, ';' staje się kropką, apostrof i '&'
// odstępem, reszta zostaje (CR obsługiwany osobno).
struct ZnakiCzyszczenia {
    std::array<unsigned char, 256> zamiana{};
    std::array<unsigned char, 256> zostaje{};
};
constexpr ZnakiCzyszczenia ZNAKI_CZYSZCZENIA = [] {
    ZnakiCzyszczenia z;
    for (unsigned b = 0; b < 256; ++b) {
        z.zamiana[b] = static_cast<unsigned char>(b);
        z.zostaje[b] = 1;
    }
    for (unsigned char b : {'"', '\x84', '\x94'}) z.zostaje[b] = 0;
    z.zamiana[';'] = '.';
    z.zamiana['\''] = ' ';
    z.zamiana['&'] = ' ';
    return z;
}();

bool zaczynaSieOdJednego(std::string_view tekst, const std::string_view* mnemoniki, std::size_t liczba) {
    for (std::size_t i = 0; i < liczba; ++i)
        if (tekst.substr(0, mnemoniki[i].size()) == mnemoniki[i]) return true;
    return false;
}

// Pierwszy niepusty tekst między "[INFO]" a "[NAGLOWEK]".
bool pobierzWierszInfo(const std::string& tekst, std::string& info) {
    constexpr std::string_view start = "[INFO]";
    std::size_t poz = tekst.find(start);
    while (poz != std::string::npos) {
        const std::size_t poczatek = poz + start.size();
        const std::size_t koniec = tekst.find(ZNACZNIK_NAGLOWKA, poczatek);
        if (koniec == std::string::npos) return false;
        if (koniec > poczatek) {
            info = tekst.substr(poczatek, koniec - poczatek);
            return true;
        }
        poz = tekst.find(start, poz + 1);
    }
    return false;
}

// Pola wartości znaczników po przecinkach, bez zapisywania listy pól (krótkie pola: bajt po bajcie zamiast
// szukania każdego przecinka osobno). Pole za końcem jest puste (nie powtarza ostatniego, żeby krótki wiersz
// nie ustawiał wszystkich dalszych znaczników).
void dopiszZnacznikiJpk(std::string_view wartosc, Dokument& dokument) {
    std::size_t numer = 0;
    std::size_t poczatek = 0;
    std::string_view typ;  // pole LICZBA_POL_JPK
    for (std::size_t i = 0; i <= wartosc.size(); ++i) {
        if (i < wartosc.size() && wartosc[i] != ',') continue;
        const std::string_view pole = wartosc.substr(poczatek, i - poczatek);
        if (numer < LICZBA_POL_JPK && pole == "1") (dokument.kodyJPKV7 += ' ') += znacznikiPolJpk[numer];
        if (numer == LICZBA_POL_JPK) typ = pole;
        ++numer;
        poczatek = i + 1;
    }
    // Typ tylko przy dokładnie LICZBA_POL_JPK + 1 polach: cyfra 1..5 wybiera typ dokumentu.
    if (numer == LICZBA_POL_JPK + 1 && typ.size() == 1 && typ[0] >= '1' &&
        static_cast<std::size_t>(typ[0] - '0') < std::size(typyDokumentuJpk))
        dokument.kodyJPKV7 += typyDokumentuJpk[typ[0] - '0'];
    // Kody różne, w porządku bajtów, rozdzielone pojedynczym odstępem (jak unikalneTeksty z podzielTekst:
    // słowa między odstępami i ';', bez pustych).
    const std::string_view kody(dokument.kodyJPKV7);
    std::vector<std::string_view> slowa;
    slowa.reserve(LICZBA_POL_JPK + 2);  // kody z pól, typ dokumentu i kody już w dokumencie (zwykle kilka)
    std::size_t poczatekSlowa = 0;
    for (std::size_t i = 0; i <= kody.size(); ++i) {
        if (i < kody.size() && kody[i] != ' ' && kody[i] != ';') continue;
        if (i > poczatekSlowa) slowa.push_back(kody.substr(poczatekSlowa, i - poczatekSlowa));
        poczatekSlowa = i + 1;
    }
    std::sort(slowa.begin(), slowa.end());
    slowa.erase(std::unique(slowa.begin(), slowa.end()), slowa.end());
    std::string wynik;
    for (std::string_view kod : slowa) {
        if (!wynik.empty()) wynik += ' ';
        wynik += kod;
    }
    dokument.kodyJPKV7 = std::move(wynik);
}

void dopiszKrajDostawy(std::string_view wartosc, Dokument& dokument) {
    if (wartosc.size() != 2) return;
    std::string znacznik = "KRAJDOSTAWY[" + std::string(wartosc) + "]";
    zamienWszystkie(znacznik, " ", "");
    dokument.kodyZLN += ' ';
    dokument.kodyZLN += znacznik;
    usunSpacjeZKoncow(dokument.kodyZLN);
}

std::string_view wartoscWiersza(std::string_view wiersz, WartoscSekcji rodzaj) {
    switch (rodzaj) {
        case WartoscSekcji::pole1: return SekcjaEpp::widokPolaWiersza(wiersz, 1);
        case WartoscSekcji::pole5: return SekcjaEpp::widokPolaWiersza(wiersz, 5);
        case WartoscSekcji::resztaWiersza: {
            const std::size_t przecinek = wiersz.find(',');
            return przecinek == std::string_view::npos ? wiersz : wiersz.substr(przecinek + 1);
        }
    }
    return {};
}

// Pierwsze 8 bajtów klucza (brak dopełniony zerami) jako liczba: porównanie liczb daje porządek bajtów klucza,
// więc sortowanie porównuje zwykle same liczby, bez sięgania do tekstu klucza (rozrzuconego po pliku).
std::uint64_t poczatekKlucza(std::string_view klucz) {
    std::uint64_t wynik = 0;
    for (std::size_t i = 0; i < 8; ++i)
        wynik = (wynik << 8) | (i < klucz.size() ? static_cast<unsigned char>(klucz[i]) : 0u);
    return wynik;
}

// Wiersze sekcji specjalnej: klucz (pole 0) i wartość, oba widokami na tekst pliku. Po uporządkowaniu jeden
// wpis na klucz, w porządku kluczy; późniejszy wiersz o tym samym kluczu wygrywa.
struct WpisSekcji {
    std::string_view klucz;
    std::string_view wartosc;
    std::uint64_t poczatek = poczatekKlucza(klucz);
};
using WartosciSekcji = std::vector<WpisSekcji>;

// Równe klucze w kolejności pliku: widoki wskazują na ten sam tekst, więc porządek adresów to porządek wierszy
// (sortowanie w miejscu daje to samo co stabilne, bez bufora pomocniczego).
void uporzadkujWpisy(WartosciSekcji& wpisy) {
    std::sort(wpisy.begin(), wpisy.end(), [](const WpisSekcji& a, const WpisSekcji& b) {
        if (a.poczatek != b.poczatek) return a.poczatek < b.poczatek;
        const int porownanie = a.klucz.compare(b.klucz);
        return porownanie != 0 ? porownanie < 0 : a.wartosc.data() < b.wartosc.data();
    });
    std::size_t zostaje = 0;
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        if (i + 1 < wpisy.size() && wpisy[i + 1].klucz == wpisy[i].klucz) continue;  // ostatni z serii wygrywa
        if (zostaje != i) wpisy[zostaje] = wpisy[i];
        ++zostaje;
    }
    wpisy.resize(zostaje);
}

// Wartość dla klucza, gdy klucze przychodzą rosnąco (dokumenty po porządku kluczy): jedno przejście po wpisach.
class WartosciPoKolei {
public:
    explicit WartosciPoKolei(const WartosciSekcji& wpisy) : wpisy(wpisy) {}
    std::string_view dla(std::string_view klucz) {
        while (pozycja < wpisy.size() && wpisy[pozycja].klucz < klucz) ++pozycja;
        return pozycja < wpisy.size() && wpisy[pozycja].klucz == klucz ? wpisy[pozycja].wartosc : std::string_view();
    }

private:
    const WartosciSekcji& wpisy;
    std::size_t pozycja = 0;
};

// Górna granica liczby wierszy dlaKazdegoWiersza: każdy wiersz poza ostatnim kończy się LF albo ';'.
std::size_t najwiecejWierszy(std::string_view tekst) {
    std::size_t granice = 0;
    for (char znak : tekst) granice += (znak == '\n') | (znak == ';');
    return granice + 1;
}

// Wiersze jak podzielTekst(tekst, '\n'): cały tekst przycięty z odstępów, podział na LF i ';', bez pustych.
template <typename Obsluga>
void dlaKazdegoWiersza(std::string_view tekst, Obsluga obsluz) {
    const std::size_t pierwszy = tekst.find_first_not_of(' ');
    if (pierwszy == std::string_view::npos) return;
    tekst = tekst.substr(pierwszy, tekst.find_last_not_of(' ') - pierwszy + 1);
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i <= tekst.size(); ++i) {
        if (i < tekst.size() && tekst[i] != '\n' && tekst[i] != ';') continue;
        if (i > poczatek) obsluz(tekst.substr(poczatek, i - poczatek));
        poczatek = i + 1;
    }
}

// Dokument do wczytania: klucz porządku (mnemonik, odstęp, pełny numer) i tekst sekcji.
struct SekcjaDokumentu {
    std::string klucz;
    std::string_view tekst;
    std::uint64_t poczatek = poczatekKlucza(klucz);
};

}  // namespace

CzytnikSubiektEpp::~CzytnikSubiektEpp() {
    try {
        const std::string podsumowanie =
            wczytaneDokumenty != nullptr ? podsumowanieWczytanych() : "Ilość wczytanych poprawnie dokumentów: 0";
        platforma::pokazKomunikat(nullptr, podsumowanie, "",
                                  platforma::KOM_OK | platforma::KOM_IKONA_INFORMACJA | KOM_MODALNY_ZADANIA);
    } catch (...) {
        // Brak pamięci na samo podsumowanie: wyjątek z destruktora zakończyłby program.
    }
}

int CzytnikSubiektEpp::wczytajPlik() {
    if (!wybierzPlikWejsciowy(filtrOkna({{"EDI++ (*.epp)", "*.epp"}, {"All Files (*.*)", "*.*"}}), "epp")) {
        status = 0;
        return NIE_WYBRANO_PLIKU;
    }
    status = 1;
    platforma::ustawKursor(platforma::Kursor::czekanie);
    if (!pliki::wczytaj(sciezkaPlikuWejsciowego, tekst, true)) {
        std::string().swap(tekst);
        platforma::pokazKomunikat(nullptr, tekstNieWczytano, "Uwaga!", platforma::KOM_OK | KOM_IKONA_BLAD | KOM_MODALNY_ZADANIA);
        return BLAD_POKAZANY;
    }
    if (!sprawdzZnaczniki(tekst, {ZNACZNIK_NAGLOWKA, ZNACZNIK_ZAWARTOSCI},
                          "Plik został wczytany, ale ma nieprawidłową strukturę.\r\n"
                          "Przekonwertowanie tego pliku jest niemożliwe.",
                          "Błąd 211"))
        return BLAD_POKAZANY;

    plikWczytany = true;
    plikZSerwisuOnline = zawieraTekst(tekst, "1250,\"" + nazwaSerwisuOnline + "\",");

    std::string info;
    if (pobierzWierszInfo(tekst, info)) {
        std::string wersja = pobierzPolePrzecinek(info, 1);
        usunSpacjeZKoncow(wersja);
        if (wersja != "0") {
            platforma::pokazKomunikat(nullptr, tekstBleduWersji, "Błąd 212",
                                      platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE | KOM_MODALNY_ZADANIA);
            plikWczytany = false;
            return BLAD_POKAZANY;
        }
    }

    // W polu w cudzysłowie przecinek i koniec wiersza stają się odstępem.
    std::size_t poz = 0;
    while (true) {
        const std::size_t otwarcie = tekst.find('"', poz);
        if (otwarcie == std::string::npos) break;
        const std::size_t zamkniecie = tekst.find('"', otwarcie + 1);
        if (zamkniecie == std::string::npos) return zglosNiesparowanyCudzyslow();
        for (std::size_t i = otwarcie + 1; i < zamkniecie; ++i)
            if (tekst[i] == ',' || tekst[i] == '\n' || tekst[i] == '\r') tekst[i] = ' ';
        poz = zamkniecie + 1;
    }

    // Czyszczenie w miejscu: wynik nigdy nie jest dłuższy od źródła. Bajt z tablicy zapisywany zawsze, a pozycja
    // zapisu rośnie tylko dla bajtów, które zostają: bez skoku przy każdym cudzysłowie (jest ich w pliku mnóstwo).
    std::size_t zapis = 0;
    char* const dane = tekst.data();
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const unsigned char znak = static_cast<unsigned char>(dane[i]);
        if (znak == '\r') {
            if (i + 1 < tekst.size() && dane[i + 1] == '\n') {
                dane[zapis++] = ' ';
                ++i;
            } else {
                dane[zapis++] = '\r';
            }
            continue;
        }
        dane[zapis] = static_cast<char>(ZNAKI_CZYSZCZENIA.zamiana[znak]);
        zapis += ZNAKI_CZYSZCZENIA.zostaje[znak];
    }
    tekst.resize(zapis);
    usunKonczaceZnakiZerowe(tekst);
    plikWczytany = true;
    return WCZYTANO;
}

int CzytnikSubiektEpp::zglosNiesparowanyCudzyslow() {
    const unsigned flagi = platforma::KOM_OK | KOM_IKONA_BLAD | KOM_MODALNY_ZADANIA;
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) koniec = tekst.size();
        std::size_t cudzyslowy = 0;
        for (std::size_t i = poczatek; i < koniec; ++i) cudzyslowy += tekst[i] == '"';
        if (cudzyslowy % 2 == 1) {
            platforma::pokazKomunikat(nullptr,
                                      "Błędny cudzysłów lub znak końca linii (enter) w danych kontrahenta, które "
                                      "zostaną wyświetlone w kolejnym oknie:",
                                      "Błąd w pliku!", flagi);
            platforma::pokazKomunikat(
                nullptr, tekst.substr(poczatek, std::min(koniec - poczatek, DLUGOSC_POCZATKU_CUDZYSLOWU)),
                "Błąd w pliku!", flagi);
            platforma::pokazKomunikat(nullptr,
                                      "Popraw dane kontrahenta w programie źródłowym lub w pliku wejściowym.",
                                      "Błąd w pliku!", flagi);
        }
        poczatek = koniec + 1;
    }
    plikWczytany = false;
    return BLEDY_DANYCH;
}

int CzytnikSubiektEpp::przetworzPlik() {
    if (!wczytaneDokumenty) return 0;  // okno główne zawsze tworzy listę przed wczytaniem
    // Brak pamięci wychodzi wyjątkiem: niepełny rejestr odrzuca polecenie wczytania.
    przetworzSekcje();
    zapytajOMnemonik();
    zaproponujNazwePlikuWyjsciowego();
    return 0;
}

void CzytnikSubiektEpp::przetworzSekcje() {
    // Sekcje: od znaku za "[NAGLOWEK]" (koniec jego wiersza) do następnego znacznika.
    std::vector<std::size_t> znaczniki;
    for (std::size_t poz = tekst.find(ZNACZNIK_NAGLOWKA); poz != std::string::npos;
         poz = tekst.find(ZNACZNIK_NAGLOWKA, poz + ZNACZNIK_NAGLOWKA.size()))
        znaczniki.push_back(poz);

    const std::string_view caly(tekst);
    std::vector<SekcjaDokumentu> dokumenty;
    dokumenty.reserve(znaczniki.size());
    platforma::doradzDuzeStrony(dokumenty.data(), dokumenty.capacity() * sizeof(SekcjaDokumentu));
    std::string_view specjalne[LICZBA_SEKCJI_SPECJALNYCH];
    bool jestSpecjalna[LICZBA_SEKCJI_SPECJALNYCH] = {};
    for (std::size_t i = 0; i < znaczniki.size(); ++i) {
        const std::size_t koniec = i + 1 < znaczniki.size() ? znaczniki[i + 1] : tekst.size();
        const std::size_t poczatek = std::min(znaczniki[i] + ZNACZNIK_NAGLOWKA.size() + 1, koniec);
        const std::string_view tekstSekcji = caly.substr(poczatek, koniec - poczatek);
        const std::size_t koniecNaglowka = tekstSekcji.find('\n');
        const std::string_view naglowek = tekstSekcji.substr(0, koniecNaglowka);
        const bool dlugi = koniecNaglowka == std::string_view::npos || naglowek.size() >= DLUGOSC_NAGLOWKA_DOKUMENTU;
        if (dlugi) {
            if (zaczynaSieOdJednego(naglowek, mnemonikiDokumentow, std::size(mnemonikiDokumentow)) ||
                zaczynaSieOdJednego(naglowek, mnemonikiRaportow, std::size(mnemonikiRaportow))) {
                // Pola 0 i 6 całego tekstu sekcji (jak SekcjaEpp::pole).
                std::string klucz(SekcjaEpp::widokPolaWiersza(tekstSekcji, 0));
                klucz.append(1, ' ').append(SekcjaEpp::widokPolaWiersza(tekstSekcji, 6));
                dokumenty.push_back({std::move(klucz), tekstSekcji});
            }
            continue;
        }
        for (std::size_t s = 0; s < LICZBA_SEKCJI_SPECJALNYCH; ++s) {
            if (naglowek == sekcjeSpecjalne[s].nazwa) {
                specjalne[s] = tekstSekcji;
                jestSpecjalna[s] = true;
            }
        }
    }

    WartosciSekcji wartosci[LICZBA_SEKCJI_SPECJALNYCH];
    for (std::size_t s = 0; s < LICZBA_SEKCJI_SPECJALNYCH; ++s) {
        if (!jestSpecjalna[s]) continue;
        const std::size_t zawartosc = specjalne[s].find(ZNACZNIK_ZAWARTOSCI);
        const std::size_t poczatekWierszy = zawartosc + ZNACZNIK_ZAWARTOSCI.size() + 1;
        if (zawartosc == std::string_view::npos || poczatekWierszy >= specjalne[s].size()) continue;
        const std::string_view wiersze = specjalne[s].substr(poczatekWierszy);
        wartosci[s].reserve(najwiecejWierszy(wiersze));
        platforma::doradzDuzeStrony(wartosci[s].data(), wartosci[s].capacity() * sizeof(WpisSekcji));
        dlaKazdegoWiersza(wiersze, [&](std::string_view wiersz) {
            wartosci[s].push_back(
                {SekcjaEpp::widokPolaWiersza(wiersz, 0), wartoscWiersza(wiersz, sekcjeSpecjalne[s].wartosc)});
        });
        uporzadkujWpisy(wartosci[s]);
    }

    // Powtórzony klucz nie zastępuje wcześniejszej sekcji: eksport pisze każdy dokument raz, więc dwie sekcje
    // o tym samym kluczu to dwa dokumenty (np. pusty albo powtórzony numer z innego programu), a zastąpienie
    // gubiłoby bez słowa pierwszy z jego kwotami. Oba zostają, w kolejności pliku, z dopiskami sekcji specjalnych.
    // Porządek kluczy jak w drzewie z powtórzeniami (adresy sekcji rosną w tekście, więc sortowanie w miejscu
    // daje to samo co stabilne, bez bufora pomocniczego).
    std::sort(dokumenty.begin(), dokumenty.end(), [](const SekcjaDokumentu& a, const SekcjaDokumentu& b) {
        if (a.poczatek != b.poczatek) return a.poczatek < b.poczatek;
        const int porownanie = a.klucz.compare(b.klucz);
        return porownanie != 0 ? porownanie < 0 : a.tekst.data() < b.tekst.data();
    });

    WartosciPoKolei mpp(wartosci[MPP]), fiskalne(wartosci[FISKALNE]), kodyJpk(wartosci[ZNACZNIKI_JPK]),
        wsto(wartosci[WSTO]);
    ListaDokumentow& lista = *wczytaneDokumenty;
    zarezerwujDokumenty(lista, dokumenty.size());
    for (const auto& [klucz, tekstSekcji, poczatek] : dokumenty) {
        const bool raport = zaczynaSieOdJednego(tekstSekcji, mnemonikiRaportow, std::size(mnemonikiRaportow));
        // Scalenie ze świeżym dokumentem dałoby dokładnie dokument przekonwertowany: wypełniany od razu na liście.
        Dokument& dokument = lista.emplace_back();
        if (raport)
            wypelnijRaportDobowy(tekstSekcji, dokument);
        else
            wypelnijDokument(tekstSekcji, dokument);

        if (mpp.dla(klucz) == "1") dokument.kodyJPKV7 += " MPP";
        if (fiskalne.dla(klucz) == "1") {
            dokument.kodyJPKV7 += " FP";
            if (dokument.typDok == "FVSN") {
                dokument.typDok = "FVSF";
                dokument.fiskalizacja = "TAK";
            }
        }
        const std::string_view znacznikiJpk = kodyJpk.dla(klucz);
        if (!znacznikiJpk.empty()) dopiszZnacznikiJpk(znacznikiJpk, dokument);
        dopiszKrajDostawy(wsto.dla(klucz), dokument);
    }

    oznaczDokumentyZagraniczne();
}

void CzytnikSubiektEpp::zapytajOMnemonik() {
    const int odpowiedz = platforma::pokazKomunikat(
        nullptr,
        "Czy mnemonik faktur sprzedażowych (\"FS\", \"KFS\") ma być integralną cześcią numeru faktury? ",
        "UWAGA!",
        platforma::KOM_TAK_NIE | platforma::KOM_IKONA_PYTANIE | KOM_DOMYSLNY_DRUGI | KOM_MODALNY_ZADANIA);
    if (odpowiedz == platforma::ODP_NIE && wczytaneDokumenty != nullptr) {
        platforma::ustawKursor(platforma::Kursor::czekanie);
        for (Dokument& dokument : *wczytaneDokumenty) {
            const std::string& numer = dokument.numerDok;
            const std::string& typ = dokument.typDok;
            const bool numerZMnemonikiem =
                numer.size() >= 5 && (numer.rfind("KFS ", 0) == 0 || numer.rfind("FS ", 0) == 0);
            const bool sprzedaz = typ.rfind("FVS", 0) == 0 || typ.rfind("KFVS", 0) == 0;
            if (numerZMnemonikiem && sprzedaz) {
                zamienWszystkie(dokument.numerDok, "KFS ", "");
                zamienWszystkie(dokument.numerDok, "FS ", "");
            }
        }
        platforma::ustawKursor(platforma::Kursor::strzalka);
    }
}
