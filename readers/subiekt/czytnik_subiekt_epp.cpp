#include "readers/subiekt/czytnik_subiekt_epp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/lista_dokumentow.h"
#include "platform/kursor_czekania.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "platform/szukanie_bajtow.h"
#include "readers/subiekt/sekcja_epp.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/linia_bez_konca.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/znacznik_eksportu.h"

using namespace komunikaty_czytnikow;

namespace {

using platforma::KOM_MODALNY_ZADANIA;

constexpr std::string_view ZNACZNIK_INFO = "[INFO]";
constexpr std::string_view ZNACZNIK_NAGLOWKA = "[NAGLOWEK]";
constexpr std::string_view ZNACZNIK_ZAWARTOSCI = "[ZAWARTOSC]";
constexpr std::size_t DLUGOSC_NAGLOWKA_DOKUMENTU = 50;
constexpr std::size_t DLUGOSC_POCZATKU_CUDZYSLOWU = 120;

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
const char* const typyDokumentuJpk[] = {"", "RO", "WEW", "FP", "MK", "VAT_RR"};

// Czyszczenie tekstu pliku: cudzysłowy (także 0x84 i 0x94) znikają, ';' staje się kropką, apostrof i '&'
// odstępem, reszta zostaje (CR w polu w cudzysłowie obsługiwany osobno; poza polem już go nie ma).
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

// Pary cudzysłowów od początku odcinka [od, koniec) tekstu: w polu między nimi przecinek i koniec wiersza stają
// się odstępem. false: cudzysłów bez pary (pola przed nim już zamienione).
bool zamienWPolachWCudzyslowie(std::string& tekst, std::size_t od, std::size_t koniec) {
    const std::string_view odcinek(tekst.data(), koniec);
    std::size_t poz = od;
    while (true) {
        const std::size_t otwarcie = odcinek.find('"', poz);
        if (otwarcie == std::string::npos) return true;
        const std::size_t zamkniecie = odcinek.find('"', otwarcie + 1);
        if (zamkniecie == std::string::npos) return false;
        for (std::size_t i = otwarcie + 1; i < zamkniecie; ++i)
            if (tekst[i] == ',' || tekst[i] == '\n' || tekst[i] == '\r') tekst[i] = ' ';
        poz = zamkniecie + 1;
    }
}

// Zamiana pól w cudzysłowie (jak zamienWPolachWCudzyslowie przy parzystej liczbie cudzysłowów) i czyszczenie
// jednym przejściem w miejscu odcinka [czytaj, n) zapisywanego od zapis (nie dalej niż czytaj): wynik nigdy
// nie jest dłuższy od źródła. Odcinki bez bajtów do zmiany (w polu także bez przecinka, CR i LF) przepisywane
// naraz, reszta bajt po bajcie. CR poza polem w cudzysłowie jest już końcem linii (konceLiniiEpp). Wynik: koniec
// zapisu.
std::size_t oczyscOdcinekEpp(char* const dane, std::size_t czytaj, const std::size_t n, std::size_t zapis) {
    bool wPolu = false;  // za otwierającym cudzysłowem
    while (czytaj < n) {
        const std::size_t zwykle =
            wPolu ? kopiowanie::przepiszDo<'"', '\r', '\x84', '\x94', ';', '\'', '&', ',', '\n'>(
                        dane + zapis, dane + czytaj, n - czytaj)
                  : kopiowanie::przepiszDo<'"', '\x84', '\x94', ';', '\'', '&'>(dane + zapis, dane + czytaj,
                                                                                n - czytaj);
        zapis += zwykle;
        czytaj += zwykle;
        if (czytaj == n) break;
        const unsigned char znak = static_cast<unsigned char>(dane[czytaj++]);
        if (znak == '"') {
            wPolu = !wPolu;
        } else if (wPolu && (znak == ',' || znak == '\n' || znak == '\r')) {
            dane[zapis++] = ' ';
        } else {
            dane[zapis] = static_cast<char>(ZNAKI_CZYSZCZENIA.zamiana[znak]);
            zapis += ZNAKI_CZYSZCZENIA.zostaje[znak];
        }
    }
    return zapis;
}

// Czyszczenie eksport po eksporcie (pole w cudzysłowie nie przechodzi do następnego); początki eksportów
// przesunięte na miejsca po czyszczeniu.
void oczyscTekstEpp(std::string& tekst, std::vector<std::size_t>& poczatki) {
    std::size_t zapis = 0;
    for (std::size_t i = 0; i < poczatki.size(); ++i) {
        const std::size_t koniec = i + 1 < poczatki.size() ? poczatki[i + 1] : tekst.size();
        const std::size_t czytaj = poczatki[i];
        poczatki[i] = zapis;
        zapis = oczyscOdcinekEpp(tekst.data(), czytaj, koniec, zapis);
    }
    tekst.resize(zapis);
}

// Początki eksportów: 0 i każde następne "[INFO]" (początek pliku EDI++), które zaczyna eksport
// (poczatekEksportuZeZnacznikiem; za odstępem jest tekstem) poza polem w cudzysłowie (cudzysłowy liczone od początku eksportu). Pliki złączone w jeden
// dzielą się tu na eksporty; "[INFO]" w wartości albo w wierszu pola przez podział wiersza eksportu nie zaczyna.
std::vector<std::size_t> znajdzPoczatkiEksportow(std::string_view tekst) {
    std::vector<std::size_t> poczatki{0};
    std::size_t p = szukanie::znajdz(tekst.data(), tekst.size(), 0, ZNACZNIK_INFO);
    if (p == std::string_view::npos) return poczatki;
    std::size_t cudzyslowy = 0, policzoneDo = 0;
    while ((p = szukanie::znajdz(tekst.data(), tekst.size(), p + 1, ZNACZNIK_INFO)) != std::string_view::npos) {
        cudzyslowy += szukanie::policz(tekst.data() + policzoneDo, p - policzoneDo, '"');
        policzoneDo = p;
        const std::size_t linia = poczatekEksportuZeZnacznikiem(tekst, p, ZNACZNIK_INFO.size(), " \t");
        if (linia == std::string_view::npos || cudzyslowy % 2 != 0) continue;
        poczatki.push_back(linia);
        cudzyslowy = 0;
    }
    return poczatki;
}

// Końce linii w miejscu, eksport po eksporcie: CR poza polem w cudzysłowie kończy linię wszędzie (samo CR jako LF,
// CR LF jako jedno LF); w polu (cudzysłowy parowane od początku eksportu) zostaje tekstem pola. Początki eksportów
// przesunięte na miejsca po zmianie.
void konceLiniiEpp(std::string& tekst, std::vector<std::size_t>& poczatki) {
    if (!szukanie::maZnak<'\r'>(tekst.data(), tekst.size())) return;
    std::size_t zapis = 0;
    bool wPolu = false;
    for (std::size_t i = 0, eksport = 0; i < tekst.size(); ++i) {
        if (eksport < poczatki.size() && poczatki[eksport] == i) {
            poczatki[eksport++] = zapis;
            wPolu = false;
        }
        const char z = tekst[i];
        if (z == '"') wPolu = !wPolu;
        if (z == '\r' && !wPolu) {
            if (i + 1 < tekst.size() && tekst[i + 1] == '\n') continue;
            tekst[zapis++] = '\n';
            continue;
        }
        tekst[zapis++] = z;
    }
    tekst.resize(zapis);
}

std::string_view eksport(std::string_view tekst, const std::vector<std::size_t>& poczatki, std::size_t i) {
    const std::size_t koniec = i + 1 < poczatki.size() ? poczatki[i + 1] : tekst.size();
    return tekst.substr(poczatki[i], koniec - poczatki[i]);
}

// Eksport bez "[NAGLOWEK]" albo "[ZAWARTOSC]", który zaczyna się jak plik EDI++ ("[INFO]" albo "[NAGLOWEK]",
// albo urywa się w samym znaczniku): każdy cały plik ma za nimi sekcję z zawartością, więc urwał się przed nią.
// Inny tekst bez znaczników to błąd struktury.
bool urwanyPrzedZawartoscia(std::string_view eksport) {
    const std::size_t poczatek = eksport.find_first_not_of(ZNAKI_PUSTEGO_KONCA);
    if (poczatek == std::string_view::npos) return false;
    const std::string_view tresc =
        eksport.substr(poczatek, eksport.find_last_not_of(ZNAKI_PUSTEGO_KONCA) + 1 - poczatek);
    for (std::string_view znacznik : {ZNACZNIK_INFO, ZNACZNIK_NAGLOWKA})
        if (tresc.starts_with(znacznik) || znacznik.starts_with(tresc)) return true;
    return false;
}

// Eksport o nieparzystej liczbie cudzysłowów kończy się w polu w cudzysłowie: ostatni cudzysłów (bez pary)
// otwiera pole (na początku wiersza albo za przecinkiem), a za nim nie ma końca wiersza. Cudzysłów bez pary
// w środku pola albo wiersza to błąd danych, który zgłasza zglosNiesparowanyCudzyslow.
bool urwanyWCudzyslowie(std::string_view eksport) {
    const std::size_t cudzyslow = eksport.rfind('"');
    if (cudzyslow == std::string_view::npos) return false;
    const bool poczatekPola =
        cudzyslow == 0 || std::string_view(",\n\r").find(eksport[cudzyslow - 1]) != std::string_view::npos;
    return poczatekPola && eksport.find('\n', cudzyslow) == std::string_view::npos;
}

// Treść eksportu bez zer na końcu i bez pustego końca od Ctrl-Z (koniec pliku DOS): Ctrl-Z nie trafia do
// ostatniego pola ("5.0000^Z").
std::string_view trescEksportu(std::string_view eksport) {
    eksport = eksport.substr(0, eksport.find_last_not_of('\0') + 1);
    const std::size_t tresc = eksport.find_last_not_of(ZNAKI_PUSTEGO_KONCA);
    return eksport.substr(0, eksport.find('\x1A', tresc == std::string_view::npos ? 0 : tresc + 1));
}

// Jak zawieraTekst(tekst, "1250,\"" + nazwa + "\","): cyfry, przecinek i cudzysłów nie mają wielkich liter, więc
// początek "1250,\"" szukany dokładnie, a reszta porównana bez względu na wielkość liter.
bool zawieraZnacznikSerwisu(std::string_view tekst, std::string_view nazwa) {
    constexpr std::string_view POCZATEK = "1250,\"";
    const std::string reszta = std::string(nazwa) + "\",";
    for (std::size_t p = szukanie::znajdz(tekst.data(), tekst.size(), 0, POCZATEK); p != std::string_view::npos;
         p = szukanie::znajdz(tekst.data(), tekst.size(), p + 1, POCZATEK)) {
        const std::size_t r = p + POCZATEK.size();
        if (reszta.size() <= tekst.size() - r && rowneBezWielkosciLiter(tekst.substr(r, reszta.size()), reszta))
            return true;
    }
    return false;
}

bool zaczynaSieOdJednego(std::string_view tekst, const std::string_view* mnemoniki, std::size_t liczba) {
    for (std::size_t i = 0; i < liczba; ++i)
        if (tekst.substr(0, mnemoniki[i].size()) == mnemoniki[i]) return true;
    return false;
}

// Pozycje znaczników "[NAGLOWEK]" i "[ZAWARTOSC]" na liniach własnych, rosnąco, jednym przejściem po '['.
void znajdzZnaczniki(std::string_view tekst, std::vector<std::size_t>& naglowki, std::vector<std::size_t>& zawartosci) {
    for (std::size_t p = tekst.find('['); p != std::string_view::npos; p = tekst.find('[', p + 1)) {
        const std::string_view od = tekst.substr(p);
        if (od.starts_with(ZNACZNIK_NAGLOWKA) && SekcjaEpp::naLiniiWlasnej(tekst, p, ZNACZNIK_NAGLOWKA.size()))
            naglowki.push_back(p);
        else if (od.starts_with(ZNACZNIK_ZAWARTOSCI) && SekcjaEpp::naLiniiWlasnej(tekst, p, ZNACZNIK_ZAWARTOSCI.size()))
            zawartosci.push_back(p);
    }
}

// Początek sekcji znacznika "[NAGLOWEK]" na pozycji p: za końcem jego linii.
std::size_t poczatekSekcji(std::string_view tekst, std::size_t p) {
    const std::size_t lf = tekst.find('\n', p);
    return lf == std::string_view::npos ? tekst.size() : lf + 1;
}

// Najmniej pól pełnego wiersza zawartości: pola, które czytnik czyta zawsze. Stawka dokumentu i raportu do brutto
// (pole 4); sekcje specjalne w kolejności sekcjeSpecjalne. Wiersz znaczników JPK ma klucz i pola wartości 0-26;
// typ dokumentu za nimi (pole 28) czytany jest tylko, gdy jest, i bywa pusty.
constexpr std::size_t POLA_WIERSZA_STAWKI = 5;
constexpr std::size_t polaWierszaSekcjiSpecjalnej[LICZBA_SEKCJI_SPECJALNYCH] = {2, 2, 1 + LICZBA_POL_JPK, 6};
std::size_t liczbaPol(std::string_view wiersz) { return szukanie::policz(wiersz.data(), wiersz.size(), ',') + 1; }

// Każdy wiersz zawartości (tekst od "[ZAWARTOSC]" do końca sekcji) ma co najmniej najmniej pól. Nie liczą się
// wiersze, których czytnik nie czyta: puste (same odstępy, CR, NUL, Ctrl-Z) i zaczynające się od '[' (znaczniki).
// Jedno przejście po przecinkach i LF; wiersz sprawdzany dokładniej tylko, gdy ma za mało pól.
bool wierszeZawartosciPelne(std::string_view wiersze, std::size_t najmniej) {
    const char* const dane = wiersze.data();
    std::size_t poczatek = 0;
    std::size_t przecinki = 0;
    bool pelne = true;
    const auto koniecWiersza = [&](std::size_t koniec) {
        if (przecinki + 1 < najmniej) {
            const std::string_view wiersz = wiersze.substr(poczatek, koniec - poczatek);
            pelne = wiersz.starts_with('[') || wiersz.find_first_not_of(ZNAKI_PUSTEGO_KONCA) == std::string_view::npos;
        }
        poczatek = koniec + 1;
        przecinki = 0;
    };
    szukanie::dlaKazdegoZnaku<',', '\n'>(dane, 0, wiersze.size(), [&](std::size_t i) {
        if (dane[i] == ',') {
            ++przecinki;
        } else {
            koniecWiersza(i);
        }
        return pelne;
    });
    if (pelne && poczatek < wiersze.size()) koniecWiersza(wiersze.size());
    return pelne;
}

// Koniec eksportu po czyszczeniu (tekst bez odstępów, NUL i Ctrl-Z na końcu).
enum class KoniecEksportu { zKoncemLinii, urwany, doSprawdzenia };

// Ostatni wiersz eksportu. Urwany przed końcem ostatniej sekcji (z końcem linii albo bez): niedokończony znacznik
// albo "[NAGLOWEK]" bez nagłówka i sam nagłówek sekcji (każda sekcja ma za nim "[ZAWARTOSC]"). Bez końca linii
// wiersz zawartości dokumentu, raportu lub sekcji specjalnej osądzany jednym kształtem (liniaUrwana): o mniej polach,
// niż czytnik z niego czyta (przecinek na końcu to jeszcze jedno pole, puste: puste pole typu za znacznikami JPK
// jest zwykłą treścią), albo z brutto wiersza stawki urwanym przed groszami albo do samego znaku. Inny może być cały
// (doSprawdzenia): linia opisuje dokument (klucz: mnemonik i pełny numer z nagłówka; w sekcji specjalnej pole 0
// wiersza), numer ostatniego pola i jego wartość. Krótki wiersz z końcem linii to błąd budowy jak w środku pliku
// (przetworzSekcje). znacznik: pozycja ostatniego "[NAGLOWEK]" (znana z podziału na sekcje, bez szukania wstecz
// przez całą ostatnią sekcję).
KoniecEksportu ocenKoniecEksportu(std::string_view tekst, std::size_t znacznik, LiniaBezKonca& linia) {
    const std::size_t koniec = tekst.find_last_not_of(ZNAKI_PUSTEGO_KONCA);
    if (koniec == std::string_view::npos) return KoniecEksportu::zKoncemLinii;
    const std::size_t podzial = tekst.rfind('\n', koniec);
    const std::size_t poczatek = podzial == std::string_view::npos ? 0 : podzial + 1;
    std::string_view wiersz = tekst.substr(poczatek, koniec + 1 - poczatek);
    wiersz.remove_prefix(std::min(wiersz.find_first_not_of(" \t"), wiersz.size()));
    if (wiersz.starts_with('[') && wiersz != ZNACZNIK_ZAWARTOSCI) return KoniecEksportu::urwany;
    const std::size_t sekcja = znacznik == std::string_view::npos ? 0 : poczatekSekcji(tekst, znacznik);
    if (znacznik != std::string_view::npos && poczatek <= sekcja) return KoniecEksportu::urwany;
    if (tekst.find_first_of("\r\n", koniec) != std::string_view::npos) return KoniecEksportu::zKoncemLinii;
    linia.wartosc = std::string(wiersz);
    const std::size_t zawartosc =
        znacznik == std::string_view::npos ? znacznik : SekcjaEpp::znacznikLinii(tekst, ZNACZNIK_ZAWARTOSCI, sekcja);
    if (zawartosc == std::string_view::npos || zawartosc >= poczatek || wiersz == ZNACZNIK_ZAWARTOSCI)
        return KoniecEksportu::doSprawdzenia;
    const std::string_view naglowek = tekst.substr(sekcja, tekst.find('\n', sekcja) - sekcja);
    const bool dokument = naglowek.size() >= DLUGOSC_NAGLOWKA_DOKUMENTU &&
                          (zaczynaSieOdJednego(naglowek, mnemonikiDokumentow, std::size(mnemonikiDokumentow)) ||
                           zaczynaSieOdJednego(naglowek, mnemonikiRaportow, std::size(mnemonikiRaportow)));
    std::size_t najmniej = dokument ? POLA_WIERSZA_STAWKI : 0;  // 0: wiersz sekcji, której czytnik nie czyta
    for (std::size_t s = 0; s < LICZBA_SEKCJI_SPECJALNYCH; ++s)
        if (naglowek == sekcjeSpecjalne[s].nazwa) najmniej = polaWierszaSekcjiSpecjalnej[s];
    const std::size_t pola = liczbaPol(wiersz);
    linia.wartosc = std::string(SekcjaEpp::widokPolaWiersza(wiersz, static_cast<unsigned>(pola - 1)));
    linia.pole = POLE_O_NUMERZE + std::to_string(pola);
    if (dokument)
        linia.dokument = std::string(SekcjaEpp::widokPolaWiersza(naglowek, 0)) + " " +
                         std::string(SekcjaEpp::widokPolaWiersza(naglowek, 6));
    else if (najmniej != 0)
        linia.dokument = std::string(SekcjaEpp::widokPolaWiersza(wiersz, 0));
    // Za przecinkiem na końcu brak pola o numerze pola - 1: liczy się, czy to pole czytnik czyta zawsze.
    linia.zaMaloPol = (wiersz.back() == ',' ? pola - 1 : pola) < najmniej;
    if (dokument && pola == POLA_WIERSZA_STAWKI) linia.rodzaj = LiniaBezKonca::Rodzaj::kwota;
    return liniaUrwana(linia) ? KoniecEksportu::urwany : KoniecEksportu::doSprawdzenia;
}

// Niepusty tekst między "[INFO]" a "[NAGLOWEK]" jednego eksportu.
bool pobierzWierszInfo(std::string_view czesc, std::string& info) {
    const std::size_t poz = czesc.find(ZNACZNIK_INFO);
    if (poz == std::string::npos) return false;
    const std::size_t poczatek = poz + ZNACZNIK_INFO.size();
    const std::size_t koniec = czesc.find(ZNACZNIK_NAGLOWKA, poczatek);
    if (koniec == std::string::npos || koniec == poczatek) return false;
    info = czesc.substr(poczatek, koniec - poczatek);
    return true;
}

// Pola wartości znaczników po przecinkach, bez zapisywania listy pól (krótkie pola: bajt po bajcie zamiast
// szukania każdego przecinka osobno). Pole za końcem jest puste (nie powtarza ostatniego, żeby krótki wiersz
// nie ustawiał wszystkich dalszych znaczników). Kody z pól i typ dopisane do kodów już w dokumencie dają kody
// różne, w porządku bajtów, rozdzielone pojedynczym odstępem (jak unikalneTeksty z podzielTekst: słowa między
// odstępami i ';', bez pustych); kod z pola jest jednym słowem, więc trafia na listę słów wprost.
void dopiszZnacznikiJpk(std::string_view wartosc, Dokument& dokument) {
    // Słowa na stosie: kody z pól, typ i zwykle kilka kodów już w dokumencie; więcej słów idzie do wektora.
    constexpr std::size_t SLOWA_NA_STOSIE = 32;
    std::array<std::string_view, SLOWA_NA_STOSIE> naStosie;
    std::vector<std::string_view> wWektorze;
    std::size_t liczba = 0;
    const auto dodaj = [&](std::string_view slowo) {
        if (liczba == SLOWA_NA_STOSIE && wWektorze.empty()) wWektorze.assign(naStosie.begin(), naStosie.end());
        if (liczba >= SLOWA_NA_STOSIE)
            wWektorze.push_back(slowo);
        else
            naStosie[liczba] = slowo;
        ++liczba;
    };

    const std::string_view kody(dokument.kodyJPKV7);
    std::size_t poczatekSlowa = 0;
    for (std::size_t i = 0; i <= kody.size(); ++i) {
        if (i < kody.size() && kody[i] != ' ' && kody[i] != ';') continue;
        if (i > poczatekSlowa) dodaj(kody.substr(poczatekSlowa, i - poczatekSlowa));
        poczatekSlowa = i + 1;
    }

    std::size_t numer = 0;
    std::size_t poczatek = 0;
    std::string_view typ;  // pole LICZBA_POL_JPK
    for (std::size_t i = 0; i <= wartosc.size(); ++i) {
        if (i < wartosc.size() && wartosc[i] != ',') continue;
        const std::string_view pole = wartosc.substr(poczatek, i - poczatek);
        if (numer < LICZBA_POL_JPK && pole == "1") dodaj(znacznikiPolJpk[numer]);
        if (numer == LICZBA_POL_JPK) typ = pole;
        ++numer;
        poczatek = i + 1;
    }
    // Typ tylko przy dokładnie LICZBA_POL_JPK + 1 polach: cyfra 1..5 wybiera typ dokumentu.
    if (numer == LICZBA_POL_JPK + 1 && typ.size() == 1 && typ[0] >= '1' &&
        static_cast<std::size_t>(typ[0] - '0') < std::size(typyDokumentuJpk))
        dodaj(typyDokumentuJpk[typ[0] - '0']);

    const std::span<std::string_view> slowa =
        liczba > SLOWA_NA_STOSIE ? std::span<std::string_view>(wWektorze) : std::span(naStosie.data(), liczba);
    std::sort(slowa.begin(), slowa.end());
    const auto koniec = std::unique(slowa.begin(), slowa.end());
    std::size_t dlugosc = 0;
    for (auto slowo = slowa.begin(); slowo != koniec; ++slowo) dlugosc += slowo->size() + 1;
    std::string wynik;
    wynik.reserve(dlugosc);
    for (auto slowo = slowa.begin(); slowo != koniec; ++slowo) {
        if (!wynik.empty()) wynik += ' ';
        wynik += *slowo;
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

struct MiejsceWpisu {
    std::uint64_t poczatek;
    std::size_t numer;
};

// Porządek wpisów (wierszy albo sekcji) po kluczu. Sortowane są małe wpisy (początek klucza, numer) zamiast
// całych; numery rosną w kolejności pliku, więc równe klucze zostają w niej jak przy stabilnym sortowaniu.
template <class Wpisy>
std::vector<MiejsceWpisu> porzadekKluczy(const Wpisy& wpisy) {
    std::vector<MiejsceWpisu> porzadek(wpisy.size());
    for (std::size_t i = 0; i < wpisy.size(); ++i) porzadek[i] = {wpisy[i].poczatek, i};
    std::sort(porzadek.begin(), porzadek.end(), [&wpisy](const MiejsceWpisu& a, const MiejsceWpisu& b) {
        if (a.poczatek != b.poczatek) return a.poczatek < b.poczatek;
        const int porownanie = wpisy[a.numer].klucz.compare(wpisy[b.numer].klucz);
        return porownanie != 0 ? porownanie < 0 : a.numer < b.numer;
    });
    return porzadek;
}

// Wynik zebrany w nowy wektor dokładnej długości.
void uporzadkujWpisy(WartosciSekcji& wpisy) {
    const std::vector<MiejsceWpisu> porzadek = porzadekKluczy(wpisy);
    // Ostatni z serii równych kluczy wygrywa.
    const auto ostatniZSerii = [&](std::size_t i) {
        return i + 1 == porzadek.size() || wpisy[porzadek[i + 1].numer].klucz != wpisy[porzadek[i].numer].klucz;
    };
    std::size_t zostaje = 0;
    for (std::size_t i = 0; i < porzadek.size(); ++i) zostaje += ostatniZSerii(i);
    WartosciSekcji wynik;
    wynik.reserve(zostaje);
    for (std::size_t i = 0; i < porzadek.size(); ++i)
        if (ostatniZSerii(i)) wynik.push_back(wpisy[porzadek[i].numer]);
    wpisy = std::move(wynik);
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
    return szukanie::policz(tekst.data(), tekst.size(), '\n') + szukanie::policz(tekst.data(), tekst.size(), ';') + 1;
}

// Wiersze jak podzielTekst(tekst, '\n'): cały tekst przycięty z odstępów, podział na LF i ';', bez pustych.
template <typename Obsluga>
void dlaKazdegoWiersza(std::string_view tekst, Obsluga obsluz) {
    const std::size_t pierwszy = tekst.find_first_not_of(' ');
    if (pierwszy == std::string_view::npos) return;
    tekst = tekst.substr(pierwszy, tekst.find_last_not_of(' ') - pierwszy + 1);
    for (std::size_t poczatek = 0; poczatek <= tekst.size();) {
        const std::size_t i = szukanie::pierwszyZ<'\n', ';'>(tekst.data(), poczatek, tekst.size());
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

OtwarciePliku CzytnikSubiektEpp::wczytajPlik(Wczytanie& wczytanie) {
    if (!wybierzPlikWejsciowy(wczytanie, filtrOkna({{"EDI++ (*.epp)", "*.epp"}, {"All Files (*.*)", "*.*"}}), "epp"))
        return OtwarciePliku::anulowano;
    return wczytajWybranyPlik(wczytanie, PLIK_NIE_WCZYTANY, TYTUL_UWAGA_MALYMI, tekst,
                              [this](std::string&) { return przygotujPlik(); });
}

OtwarciePliku CzytnikSubiektEpp::przygotujPlik() {
    // Każdy eksport pliku oceniany jak osobny plik, który kończy się przed następnym "[INFO]", w kodowaniu ze swoich
    // bajtów; samo CR kończy wiersz jak CR LF (także na końcu treści, przed Ctrl-Z albo zerami).
    poczatkiEksportow = znajdzPoczatkiEksportow(tekst);
    przekodujCzesciZapisaneWUtf8(tekst, poczatkiEksportow);
    konceLiniiEpp(tekst, poczatkiEksportow);
    // Jedyne okno urwanego pliku: bez "Plik nie został wczytany", bez pytania o mnemonik i bez podsumowania.
    const auto urwanyPlik = [] {
        odrzucPlikNiekompletny(TYTUL_BLAD_211);
        return OtwarciePliku::odrzuconoBezDopowiedzenia;
    };
    for (std::size_t i = 0; i < poczatkiEksportow.size(); ++i) {
        const std::string_view czesc = eksport(tekst, poczatkiEksportow, i);
        if (czesc.find(ZNACZNIK_NAGLOWKA) != std::string_view::npos &&
            czesc.find(ZNACZNIK_ZAWARTOSCI) != std::string_view::npos)
            continue;
        if (urwanyPrzedZawartoscia(czesc)) return urwanyPlik();
        odrzucPlikZaStrukture(STRUKTURA_EDI, TYTUL_BLAD_211);
        return OtwarciePliku::odrzucono;
    }

    plikZSerwisuOnline = zawieraZnacznikSerwisu(tekst, NAZWA_SERWISU_ONLINE);

    std::string info;
    for (std::size_t i = 0; i < poczatkiEksportow.size(); ++i) {
        if (!pobierzWierszInfo(eksport(tekst, poczatkiEksportow, i), info)) continue;
        std::string wersja = pobierzPolePrzecinek(info, 1);
        usunSpacjeZKoncow(wersja);
        if (wersja != "0") {
            platforma::pokazOstrzezenie(nullptr, EDI_ZLA_WERSJA, TYTUL_BLAD_212);
            return OtwarciePliku::odrzucono;
        }
    }

    // W polu w cudzysłowie przecinek i koniec wiersza stają się odstępem; cudzysłów bez pary zgłaszany na
    // tekście po zamianie pól przed nim (pary liczone w każdym eksporcie od jego początku).
    for (std::size_t i = 0; i < poczatkiEksportow.size(); ++i) {
        const std::string_view czesc = eksport(tekst, poczatkiEksportow, i);
        if (szukanie::policz(czesc.data(), czesc.size(), '"') % 2 == 0) continue;
        if (urwanyWCudzyslowie(czesc)) return urwanyPlik();
        for (std::size_t j = 0; j < poczatkiEksportow.size(); ++j) {
            const std::string_view zamieniany = eksport(tekst, poczatkiEksportow, j);
            const std::size_t od = static_cast<std::size_t>(zamieniany.data() - tekst.data());
            zamienWPolachWCudzyslowie(tekst, od, od + zamieniany.size());
        }
        return zglosNiesparowanyCudzyslow();
    }
    oczyscTekstEpp(tekst, poczatkiEksportow);
    usunKonczaceZnakiZerowe(tekst);
    return OtwarciePliku::otwarto;
}

OtwarciePliku CzytnikSubiektEpp::zglosNiesparowanyCudzyslow() {
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) koniec = tekst.size();
        std::size_t cudzyslowy = 0;
        for (std::size_t i = poczatek; i < koniec; ++i) cudzyslowy += tekst[i] == '"';
        if (cudzyslowy % 2 == 1) {
            platforma::pokazBlad(nullptr, EDI_BLEDNY_CUDZYSLOW, TYTUL_BLAD_W_PLIKU);
            platforma::pokazBlad(nullptr,
                                 tekst.substr(poczatek, std::min(koniec - poczatek, DLUGOSC_POCZATKU_CUDZYSLOWU)),
                                 TYTUL_BLAD_W_PLIKU);
            platforma::pokazBlad(nullptr, EDI_POPRAW_KONTRAHENTA, TYTUL_BLAD_W_PLIKU);
        }
        poczatek = koniec + 1;
    }
    return OtwarciePliku::odrzucono;
}

KoniecWczytania CzytnikSubiektEpp::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    ListaDokumentow& lista = wczytanie.lista;
    // Wyjątek (brak pamięci albo inny) wychodzi do polecenia wczytania, które odrzuca niepełny rejestr.
    for (std::size_t i = 0; i < poczatkiEksportow.size(); ++i) {
        switch (przetworzSekcje(wczytanie, trescEksportu(eksport(tekst, poczatkiEksportow, i)))) {
            case BudowaPliku::cala: break;
            case BudowaPliku::bledna:
                // Sekcja bez "[ZAWARTOSC]" albo z drugą: nic z pliku nie zostaje na liście.
                return odrzucPlikBlednejBudowy(STRUKTURA_EDI, TYTUL_BLAD_211);
            case BudowaPliku::urwana:
                // Eksport urwany w ostatniej sekcji (także przed następnym eksportem): bez pytania o mnemonik.
                return odrzucPlikBlednejBudowy(PLIK_NIEKOMPLETNY, TYTUL_BLAD_211);
        }
    }
    oznaczDokumentyZagraniczne(lista);
    wczytanie.liczniki.zanotujZlaczoneEksporty(poczatkiEksportow.size());
    if (liniaBezKonca) zanotujLinieBezKonca(wczytanie.liczniki, *liniaBezKonca);
    zapytajOMnemonik(lista);
    return zakonczWczytanie(wczytanie);
}

CzytnikSubiektEpp::BudowaPliku CzytnikSubiektEpp::przetworzSekcje(Wczytanie& wczytanie, std::string_view caly) {
    ListaDokumentow& lista = wczytanie.lista;
    // Sekcje: od znaku za "[NAGLOWEK]" (koniec jego wiersza) do następnego znacznika.
    std::vector<std::size_t> znaczniki, zawartosci;
    znajdzZnaczniki(caly, znaczniki, zawartosci);
    LiniaBezKonca linia;
    switch (ocenKoniecEksportu(caly, znaczniki.empty() ? std::string::npos : znaczniki.back(), linia)) {
        case KoniecEksportu::urwany: return BudowaPliku::urwana;
        case KoniecEksportu::doSprawdzenia: liniaBezKonca = std::move(linia); break;
        case KoniecEksportu::zKoncemLinii: break;
    }
    // Każda sekcja ma swoje "[ZAWARTOSC]", jedno: zawartość przed pierwszym nagłówkiem albo druga w sekcji to
    // zgubiony "[NAGLOWEK]" (dokument doklejony do poprzedniego).
    if (!zawartosci.empty() && (znaczniki.empty() || zawartosci.front() < znaczniki.front()))
        return BudowaPliku::bledna;
    std::size_t nastepnaZawartosc = 0;

    std::vector<SekcjaDokumentu> dokumenty;
    dokumenty.reserve(znaczniki.size());
    std::string_view specjalne[LICZBA_SEKCJI_SPECJALNYCH];
    bool jestSpecjalna[LICZBA_SEKCJI_SPECJALNYCH] = {};
    bool ostatniaDokumentem = false;
    for (std::size_t i = 0; i < znaczniki.size(); ++i) {
        const std::size_t koniec = i + 1 < znaczniki.size() ? znaczniki[i + 1] : caly.size();
        std::size_t zawartosciSekcji = 0;
        for (; nastepnaZawartosc < zawartosci.size() && zawartosci[nastepnaZawartosc] < koniec; ++nastepnaZawartosc)
            ++zawartosciSekcji;
        if (zawartosciSekcji > 1) return BudowaPliku::bledna;
        const std::size_t poczatek = std::min(poczatekSekcji(caly, znaczniki[i]), koniec);
        const std::string_view tekstSekcji = caly.substr(poczatek, koniec - poczatek);
        const std::size_t koniecNaglowka = tekstSekcji.find('\n');
        const std::string_view naglowek = tekstSekcji.substr(0, koniecNaglowka);
        // Sekcja czytana bez "[ZAWARTOSC]": zgubiony znacznik (jej wiersze nie doszłyby do dokumentu). Ostatnia
        // sekcja z samym nagłówkiem to plik urwany, już odrzucony wyżej.
        const bool bezZawartosci = zawartosciSekcji == 0;
        // Wiersze od "[ZAWARTOSC]" sekcji: wiersz krótszy, niż czytnik z niego czyta, jest uszkodzony (brakujące
        // pola czytałyby się jako puste albo z dalszych wierszy), tak samo krótki nagłówek czytanej sekcji.
        const std::size_t odZawartosci = bezZawartosci ? koniec : zawartosci[nastepnaZawartosc - 1];
        const std::string_view zawartosc = caly.substr(odZawartosci, koniec - odZawartosci);
        const bool dlugi = koniecNaglowka == std::string_view::npos || naglowek.size() >= DLUGOSC_NAGLOWKA_DOKUMENTU;
        if (dlugi) {
            const bool dokument = zaczynaSieOdJednego(naglowek, mnemonikiDokumentow, std::size(mnemonikiDokumentow));
            if (dokument || zaczynaSieOdJednego(naglowek, mnemonikiRaportow, std::size(mnemonikiRaportow))) {
                if (bezZawartosci ||
                    liczbaPol(naglowek) < (dokument ? POLA_NAGLOWKA_DOKUMENTU : POLA_NAGLOWKA_RAPORTU) ||
                    !wierszeZawartosciPelne(zawartosc, POLA_WIERSZA_STAWKI))
                    return BudowaPliku::bledna;
                // Pola 0 i 6 całego tekstu sekcji (jak SekcjaEpp::pole).
                std::string klucz(SekcjaEpp::widokPolaWiersza(tekstSekcji, 0));
                klucz.append(1, ' ').append(SekcjaEpp::widokPolaWiersza(tekstSekcji, 6));
                dokumenty.push_back({std::move(klucz), tekstSekcji});
                ostatniaDokumentem = i + 1 == znaczniki.size();
            } else if (naglowek.find_first_not_of(' ') != std::string_view::npos) {
                // Dokument innego rodzaju (zamówienie, WZ, ...).
                wczytanie.liczniki.policzPominietyDokument(POMINIETE_INNY_RODZAJ_EDI);
            }
            continue;
        }
        for (std::size_t s = 0; s < LICZBA_SEKCJI_SPECJALNYCH; ++s) {
            if (naglowek == sekcjeSpecjalne[s].nazwa) {
                if (bezZawartosci || !wierszeZawartosciPelne(zawartosc, polaWierszaSekcjiSpecjalnej[s]))
                    return BudowaPliku::bledna;
                specjalne[s] = tekstSekcji;
                jestSpecjalna[s] = true;
            }
        }
    }

    std::vector<std::size_t>().swap(znaczniki);  // pamięć dla porządku sekcji niżej
    std::vector<std::size_t>().swap(zawartosci);

    WartosciSekcji wartosci[LICZBA_SEKCJI_SPECJALNYCH];
    for (std::size_t s = 0; s < LICZBA_SEKCJI_SPECJALNYCH; ++s) {
        if (!jestSpecjalna[s]) continue;
        const std::size_t zawartosc = SekcjaEpp::znacznikLinii(specjalne[s], ZNACZNIK_ZAWARTOSCI);
        if (zawartosc == std::string_view::npos) continue;
        const std::size_t poczatekWierszy = poczatekSekcji(specjalne[s], zawartosc);
        if (poczatekWierszy >= specjalne[s].size()) continue;
        const std::string_view wiersze = specjalne[s].substr(poczatekWierszy);
        wartosci[s].reserve(najwiecejWierszy(wiersze));
        dlaKazdegoWiersza(wiersze, [&](std::string_view wiersz) {
            wartosci[s].push_back(
                {SekcjaEpp::widokPolaWiersza(wiersz, 0), wartoscWiersza(wiersz, sekcjeSpecjalne[s].wartosc)});
        });
        uporzadkujWpisy(wartosci[s]);
    }

    // Powtórzony klucz nie zastępuje wcześniejszej sekcji: eksport pisze każdy dokument raz, więc dwie sekcje
    // o tym samym kluczu to dwa dokumenty (np. pusty albo powtórzony numer z innego programu), a zastąpienie
    // gubiłoby bez słowa pierwszy z jego kwotami. Oba zostają, w kolejności pliku, z dopiskami sekcji specjalnych.
    // Porządek kluczy jak w drzewie z powtórzeniami.
    const std::vector<MiejsceWpisu> porzadek = porzadekKluczy(dokumenty);

    WartosciPoKolei mpp(wartosci[MPP]), fiskalne(wartosci[FISKALNE]), kodyJpk(wartosci[ZNACZNIKI_JPK]),
        wsto(wartosci[WSTO]);
    zarezerwujDokumenty(lista, dokumenty.size());
    bool ostatniCaly = true;
    bool sumyZgodne = true;
    Dokument dokument;
    for (const MiejsceWpisu& miejsce : porzadek) {
        const auto& [klucz, tekstSekcji, poczatek] = dokumenty[miejsce.numer];
        const bool raport = zaczynaSieOdJednego(tekstSekcji, mnemonikiRaportow, std::size(mnemonikiRaportow));
        // Scalenie ze świeżym dokumentem dałoby dokładnie dokument przekonwertowany: wypełniany wprost w rekordzie.
        wyczyscRekord(dokument);
        if (raport)
            wypelnijRaportDobowy(tekstSekcji, dokument, wczytanie.liczniki);
        else
            wypelnijDokument(tekstSekcji, dokument, wczytanie.liczniki);
        // Wiersze stawek dają sumy nagłówka w każdym dokumencie: w ostatniej sekcji pliku różnica to urwanie,
        // wcześniej wiersz zgubiony albo nadmiarowy.
        if (ostatniaDokumentem && miejsce.numer + 1 == dokumenty.size())
            ostatniCaly = wierszeDajaSumyNaglowka(tekstSekcji, dokument, MiejsceSekcji::ostatnia);
        else if (sumyZgodne)
            sumyZgodne = wierszeDajaSumyNaglowka(tekstSekcji, dokument, MiejsceSekcji::wSrodku);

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
        lista.dodaj(dokument);
    }

    if (!ostatniCaly) return BudowaPliku::urwana;
    if (!sumyZgodne) return BudowaPliku::bledna;
    return BudowaPliku::cala;
}

void CzytnikSubiektEpp::zapytajOMnemonik(ListaDokumentow& lista) {
    const int odpowiedz = platforma::pokazKomunikat(
        nullptr, EDI_PYTANIE_O_MNEMONIK, TYTUL_UWAGA,
        platforma::KOM_TAK_NIE | platforma::KOM_IKONA_PYTANIE | platforma::KOM_DRUGI_PRZYCISK_DOMYSLNY |
            KOM_MODALNY_ZADANIA);
    if (odpowiedz == platforma::ODP_NIE) {
        platforma::ustawKursor(platforma::Kursor::czekanie);
        Dokument dokument;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const std::string_view numer = lista[i].numerDok();
            const std::string_view typ = lista[i].typDok();
            const bool numerZMnemonikiem = numer.size() >= 5 && (numer.starts_with("KFS ") || numer.starts_with("FS "));
            const bool sprzedaz = typ.starts_with("FVS") || typ.starts_with("KFVS");
            if (numerZMnemonikiem && sprzedaz) {
                lista[i].rozpakuj(dokument);
                zamienWszystkie(dokument.numerDok, "KFS ", "");
                zamienWszystkie(dokument.numerDok, "FS ", "");
                lista.zamien(i, dokument);
            }
        }
        platforma::ustawKursor(platforma::Kursor::strzalka);
    }
}
