#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "platform/kursor_czekania.h"
#include "readers/symfonia_handel/bloki_tekstu.h"
#include "readers/symfonia_handel/tekst_wielkimi.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/klucze_linii.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/linia_bez_konca.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/wartosc_klucza.h"
#include "readers/wspolne/znacznik_eksportu.h"
#include "readers/xml/czyszczenie_tekstu.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Regula;

// Samo CR kończy linię jak LF; CR LF (po odczycie zostaje tylko z CR CR LF) to jeden koniec linii.
constexpr Regula regulyCzyszczenia[] = {
    {"\""sv, ""sv}, {";"sv, ""sv},   {"\x84"sv, ""sv},   {"\x94"sv, ""sv},
    {"'"sv, ""sv},  {"\r\n"sv, "\n"sv}, {"\r"sv, "\n"sv}, {"&"sv, " "sv},
};

constexpr std::string_view ZNACZNIK_INFO = "INFO{";

// "INFO{" na pozycji p zaczyna eksport: stoi na końcu linii (za nim odstępy i koniec linii albo tekstu), na linii
// własnej (przed nim w niej tylko odstępy, zera, Ctrl-Z i BOM UTF-8) albo doklejone wprost do linii urwanej
// w poprzednim eksporcie ("}INFO{", "kod =FV/1/20INFO{"). Za '=' albo odstępem jest tekstem wartości
// ("khnazwa =INFO{", "uwagi =Sklep INFO{"), nie blokiem. Pozycja, od której zaczyna się eksport: początek linii
// albo sam znacznik doklejony do linii; npos: to nie początek eksportu.
std::size_t poczatekEksportu(std::string_view tekst, std::size_t p) {
    return poczatekEksportuZeZnacznikiem(tekst, p, ZNACZNIK_INFO.size(), " \t=");
}

// Pierwsze "INFO{" poza wartością, gdziekolwiek stoi (bez takiego: pierwsze w tekście); npos: brak.
std::size_t pierwszeInfo(std::string_view tekst) {
    std::size_t pierwszy = tekst.find(ZNACZNIK_INFO);
    // '=' w linii przed kandydatem: stan linii przesuwany od kandydata do kandydata, bez cofania.
    std::size_t sprawdzoneDo = 0;
    bool rownaWLinii = false;
    for (std::size_t p = pierwszy; p != std::string_view::npos; p = tekst.find(ZNACZNIK_INFO, p + 1)) {
        const std::string_view odcinek = tekst.substr(sprawdzoneDo, p - sprawdzoneDo);
        const std::size_t koniecLinii = odcinek.find_last_of("\r\n");
        if (koniecLinii != std::string_view::npos)
            rownaWLinii = odcinek.find('=', koniecLinii) != std::string_view::npos;
        else if (!rownaWLinii)
            rownaWLinii = odcinek.find('=') != std::string_view::npos;
        sprawdzoneDo = p;
        if (rownaWLinii) continue;
        pierwszy = p;
        break;
    }
    return pierwszy;
}

// Początki eksportów za pierwszym (pliki złączone, "copy /b"): poczatekEksportu za pierwszym "INFO{".
std::vector<std::size_t> poczatkiKolejnychEksportow(std::string_view tekst) {
    std::vector<std::size_t> poczatki;
    const std::size_t pierwszy = pierwszeInfo(tekst);
    if (pierwszy == std::string_view::npos) return poczatki;
    for (std::size_t p = tekst.find(ZNACZNIK_INFO, pierwszy + 1); p != std::string_view::npos;
         p = tekst.find(ZNACZNIK_INFO, p + 1)) {
        const std::size_t poczatek = poczatekEksportu(tekst, p);
        if (poczatek != std::string_view::npos) poczatki.push_back(poczatek);
    }
    return poczatki;
}

// Części tekstu, po jednej na eksport, według początków eksportów za pierwszym.
std::vector<std::string_view> czesciTekstu(std::string_view tekst, const std::vector<std::size_t>& poczatki) {
    std::vector<std::string_view> czesci;
    std::size_t od = 0;
    for (std::size_t p : poczatki) {
        czesci.push_back(tekst.substr(od, p - od));
        od = p;
    }
    czesci.push_back(tekst.substr(od));
    return czesci;
}

// Treść bloku INFO każdego eksportu znika (zostaje "INFO}"), żeby karta firmy zagnieżdżona w nim nie była
// kontrahentem; blok zamyka się w swoim eksporcie, inaczej zostaje. Jedno przejście przepisujące tekst, początki
// eksportów przesunięte o to, co zniknęło przed nimi.
void usunTrescInfo(std::string& tekst, std::vector<std::size_t>& poczatki) {
    const std::size_t info = pierwszeInfo(tekst);
    if (info == std::string::npos) return;
    std::vector<std::pair<std::size_t, std::size_t>> doUsuniecia;  // [klamra, zamknięcie)
    for (std::size_t i = 0; i <= poczatki.size(); ++i) {
        const std::size_t klamra = (i == 0 ? info : poczatki[i - 1]) + ZNACZNIK_INFO.size() - 1;
        const std::size_t koniec = i < poczatki.size() ? poczatki[i] : tekst.size();
        const std::size_t zamkniecie = zamkniecieBloku(std::string_view(tekst).substr(0, koniec), klamra);
        if (zamkniecie != std::string_view::npos) doUsuniecia.emplace_back(klamra, zamkniecie);
    }
    std::size_t pisz = 0, czytaj = 0, usuniete = 0, nastepny = 0;
    for (const auto& [od, do_] : doUsuniecia) {
        for (; nastepny < poczatki.size() && poczatki[nastepny] < od; ++nastepny) poczatki[nastepny] -= usuniete;
        std::copy(tekst.begin() + czytaj, tekst.begin() + od, tekst.begin() + pisz);
        pisz += od - czytaj;
        czytaj = do_;
        usuniete += do_ - od;
    }
    for (; nastepny < poczatki.size(); ++nastepny) poczatki[nastepny] -= usuniete;
    std::copy(tekst.begin() + czytaj, tekst.end(), tekst.begin() + pisz);
    tekst.resize(pisz + tekst.size() - czytaj);
}

using BlokiCzesci = std::array<std::vector<std::string_view>, 2>;  // karty i dokumenty

// Karty i dokumenty każdej części z jednego przejścia po jej klamrach; false: któraś część urywa się przed końcem
// bloku (sądzona jak plik, który kończy się tam, gdzie ona). wBloku: tylko w otwartym bloku, tekst za blokami
// nie decyduje.
bool blokiCzesci(std::string_view tekst, const std::vector<std::size_t>& poczatki, std::vector<BlokiCzesci>& bloki,
                 bool wBloku = false) {
    for (std::string_view czesc : czesciTekstu(tekst, poczatki)) {
        KoniecBlokow koniec;
        bloki.push_back(pobierzBloki(czesc, std::array<std::string_view, 2>{"Kontrahent", "Dokument"}, koniec));
        if (wBloku ? koniec.otwartyBlok : koniec.urwany()) return false;
    }
    return true;
}

constexpr std::string_view ZNACZNIKI_PLIKU[] = {"INFO{", "Kontrahent{", "Dokument{", "khnip"};

}  // namespace

CzytnikSymfoniaHandelTxt::CzytnikSymfoniaHandelTxt() = default;

CzytnikSymfoniaHandelTxt::~CzytnikSymfoniaHandelTxt() = default;

bool CzytnikSymfoniaHandelTxt::przygotujTekst(std::string& tekst) {
    std::vector<std::size_t> poczatki;
    return przygotujTekst(tekst, poczatki);
}

bool CzytnikSymfoniaHandelTxt::przygotujTekst(std::string& tekst, std::vector<std::size_t>& poczatkiEksportow) {
    // Ctrl-Z na końcu (za nim tylko Ctrl-Z i zera) to znak końca pliku, nie treść.
    tekst.resize(dlugoscBezZnakuKonca(tekst));
    // Plik zapisany ponownie w UTF-8 (Notatnik) czyta się jak ten sam plik w Windows-1250; eksport pliku złączonego
    // według własnych bajtów.
    {
        std::vector<std::size_t> czesci = poczatkiKolejnychEksportow(tekst);
        czesci.insert(czesci.begin(), 0);
        przekodujCzesciZapisaneWUtf8(tekst, czesci);
    }
    // Czytany liniami: ostatnia linia też kończy się LF.
    if (!tekst.empty() && tekst.back() != '\n') tekst += '\n';
    const bool saZnaczniki = std::all_of(std::begin(ZNACZNIKI_PLIKU), std::end(ZNACZNIKI_PLIKU),
                                         [&](std::string_view z) { return tekst.find(z) != std::string::npos; });
    const auto oczysc = [&poczatkiEksportow](std::string& t) {
        czyszczenie::oczyscWMiejscu(t, regulyCzyszczenia, t.size());
        poczatkiEksportow = poczatkiKolejnychEksportow(t);
        usunTrescInfo(t, poczatkiEksportow);
    };
    if (!saZnaczniki && tekst.find(ZNACZNIK_INFO) != std::string::npos) {
        // Eksport urwany w bloku, zanim doszedł do któregoś znacznika: przyjęty, żeby przetworzPlik pokazał samo okno
        // pliku niekompletnego (bez okna budowy i okna "Plik nie został wczytany" za nim). Tekst za blokami bez
        // znaczników to okno budowy jak dotąd.
        std::string oczyszczony = tekst;
        oczysc(oczyszczony);
        std::vector<BlokiCzesci> bloki;
        if (!blokiCzesci(oczyszczony, poczatkiEksportow, bloki, true)) {
            tekst = std::move(oczyszczony);
            return true;
        }
    }
    if (!sprawdzZnaczniki(tekst, ZNACZNIKI_PLIKU, STRUKTURA_BEZ_WYKRZYKNIKA, TYTUL_BLAD_211))
        return false;
    oczysc(tekst);
    return true;
}

bool CzytnikSymfoniaHandelTxt::czyAnulowany(std::string_view blok) {
    return czyAnulowany(blok, KluczeLinii(blok));
}

bool CzytnikSymfoniaHandelTxt::czyAnulowany(std::string_view blok, const KluczeLinii& klucze) {
    // Linia "anulowany =" sama zawiera "ANULOWANY " (wielkość liter bez znaczenia): wtedy decyduje jej wartość.
    // Bez tego tekstu nie ma też takiej linii, więc zwykle wystarcza jedno szukanie.
    if (!zawieraWielkimi(blok, "ANULOWANY ")) return false;
    if (klucze.zawiera("anulowany ")) return klucze.wartosc("anulowany ") != "0";
    return true;
}

OtwarciePliku CzytnikSymfoniaHandelTxt::wczytajPlik(Wczytanie& wczytanie) {
    return wczytajPlikCzytnika(wczytanie, filtrOkna({{"txt (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}), "txt",
                               PLIK_NIE_WCZYTANY, tekstPliku, [this](std::string& t) {
                                   // Koniec ostatniej linii sprawdzany, zanim odczyt liniami dopisze LF.
                                   bezKoncaLinii = konczySieBezKoncaLinii(t.substr(0, dlugoscBezZnakuKonca(t)));
                                   return przygotujTekst(t, poczatkiEksportow);
                               });
}

void CzytnikSymfoniaHandelTxt::wczytajKontrahentow() { wczytajKontrahentow(pobierzBloki(tekstPliku, "Kontrahent")); }

void CzytnikSymfoniaHandelTxt::wczytajKontrahentow(const std::vector<std::string_view>& bloki) {
    for (std::string_view blok : bloki) {
        const std::string nazwa = wartoscKluczaLinii(blok, "nazwa ");
        KartaKontrahenta karta;
        std::string klucz = nazwa;
        zamienNaWielkieLitery(klucz);
        // Nazwa krótka: formy skrócone (bez usuwania), symbol: dalej bez form spółek; pełna: jak zapisana,
        // skracana tylko tam, gdzie stoi wielkimi literami.
        const std::string krotka = przyciety(usunFormePrawna(klucz, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
        karta[1] = przyciety(usunFormePrawna(krotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI));
        karta[2] = krotka;
        karta[3] = przyciety(usunFormePrawna(nazwa, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
        karta[0] = std::move(klucz);
        karta[4] = wartoscKluczaLinii(blok, "ulica ");
        karta[5] = wartoscKluczaLinii(blok, "dom ");
        karta[6] = wartoscKluczaLinii(blok, "lokal ");
        karta[7] = wartoscKluczaLinii(blok, "kodpocz ");
        karta[8] = wartoscKluczaLinii(blok, "miejscowosc ");
        karta[9] = wartoscKluczaLinii(blok, "krajKod ");
        karta[10] = wartoscKluczaLinii(blok, "nip ");
        kontrahenciPliku.insert_or_assign(wartoscKluczaLinii(blok, "id "), std::move(karta));
    }
}

KoniecWczytania CzytnikSymfoniaHandelTxt::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    // Karty i dokumenty każdego eksportu z jednego przejścia po jego klamrach, wszystkie przed pierwszym dokumentem.
    std::vector<BlokiCzesci> czesci;
    if (!blokiCzesci(tekstPliku, poczatkiEksportow, czesci)) {
        // Plik (albo eksport, za którym doklejono następny) urwany w bloku: ostatni dokument (i każdy blok bez
        // zamknięcia) zniknąłby bez słowa.
        return odrzucPlikBlednejBudowy(PLIK_NIEKOMPLETNY, TYTUL_BLAD_211);
    }
    ListaDokumentow& lista = wczytanie.lista;
    std::size_t dokumentow = 0;
    for (const BlokiCzesci& c : czesci) dokumentow += c[1].size();
    zarezerwujDokumenty(lista, dokumentow);
    Dokument rekord;
    for (const auto& [karty, bloki] : czesci) {
        // Identyfikatory kart są identyfikatorami jednego eksportu.
        kontrahenciPliku.clear();
        wczytajKontrahentow(karty);
        for (std::string_view blok : bloki) {
            const KluczeLinii klucze(blok);
            if (czyAnulowany(blok, klucze)) {
                wczytanie.liczniki.policzPominietyDokument(POMINIETE_ANULOWANE);
            } else {
                wyczyscRekord(rekord);
                odczytajDokument(rekord, blok, klucze, wczytanie.liczniki);
                lista.dodaj(rekord);
            }
        }
    }
    wczytanie.liczniki.zanotujZlaczoneEksporty(czesci.size());
    oznaczDokumentyZagraniczne(wczytanie.lista);
    zanotujKoniecBezKoncaLinii(czesci, wczytanie.liczniki);
    return zakonczWczytanie(wczytanie);
}

void CzytnikSymfoniaHandelTxt::zanotujKoniecBezKoncaLinii(
    const std::vector<std::array<std::vector<std::string_view>, 2>>& czesci, LicznikiWczytania& liczniki) const {
    // Część przed doklejoną kończy się tam, gdzie ona; ostatnia tam, gdzie plik (przed dopisanym LF).
    const std::vector<std::string_view> teksty = czesciTekstu(tekstPliku, poczatkiEksportow);
    for (std::size_t i = 0; i < teksty.size() && i < czesci.size(); ++i) {
        const bool ostatnia = i + 1 == teksty.size();
        if (ostatnia ? !bezKoncaLinii : !konczySieBezKoncaLinii(teksty[i])) continue;
        // Całe bloki, więc ostatnia linia to "}": nazwany jest ostatni dokument i ostatnia wartość części.
        LiniaBezKonca linia;
        if (!czesci[i][1].empty()) linia.dokument = przyciety(wartoscKluczaLinii(czesci[i][1].back(), "kod "));
        const std::size_t rowna = teksty[i].rfind('=');
        if (rowna != std::string_view::npos) {
            const std::size_t poczatek = teksty[i].find_last_of('\n', rowna) + 1;
            std::string klucz(teksty[i].substr(poczatek, rowna - poczatek));
            linia.pole = przyciety(bezZnaku(std::move(klucz), '\t'));
            const std::size_t koniec = teksty[i].find('\n', rowna);
            linia.wartosc = std::string(teksty[i].substr(rowna + 1, koniec == std::string_view::npos
                                                                           ? std::string_view::npos
                                                                           : koniec - rowna - 1));
        }
        zanotujLinieBezKonca(liczniki, linia);
    }
}
