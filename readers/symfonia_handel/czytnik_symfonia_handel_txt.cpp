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
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/wartosc_klucza.h"
#include "readers/xml/czyszczenie_tekstu.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Regula;

constexpr Regula regulyCzyszczenia[] = {
    {"\""sv, ""sv}, {";"sv, ""sv}, {"\x84"sv, ""sv}, {"\x94"sv, ""sv},
    {"'"sv, ""sv},  {"\r\n"sv, ""sv}, {"&"sv, " "sv},
};

constexpr std::string_view ZNACZNIK_INFO = "INFO{";

// Początki eksportów za pierwszym (pliki złączone, "copy /b"): "INFO{" na końcu linii, na jej początku albo
// doklejone do linii urwanej w poprzednim eksporcie ("kod =FV/1/20INFO{"). Pierwszy eksport zaczyna pierwsze
// "INFO{" w tekście, gdziekolwiek stoi.
std::vector<std::size_t> poczatkiKolejnychEksportow(std::string_view tekst) {
    std::vector<std::size_t> poczatki;
    const std::size_t pierwszy = tekst.find(ZNACZNIK_INFO);
    if (pierwszy == std::string_view::npos) return poczatki;
    for (std::size_t p = tekst.find(ZNACZNIK_INFO, pierwszy + 1); p != std::string_view::npos;
         p = tekst.find(ZNACZNIK_INFO, p + 1)) {
        const std::size_t za = tekst.find_first_not_of(" \t", p + ZNACZNIK_INFO.size());
        if (za == std::string_view::npos || tekst[za] == '\n' || tekst[za] == '\r') poczatki.push_back(p);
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
    const std::size_t info = tekst.find(ZNACZNIK_INFO);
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
    // Plik zapisany ponownie w UTF-8 (Notatnik) czyta się jak ten sam plik w Windows-1250.
    przekodujPlikZapisanyWUtf8(tekst);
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

KoniecWczytania CzytnikSymfoniaHandelTxt::wczytajPlik(Wczytanie& wczytanie) {
    return wczytajPlikCzytnika(wczytanie, filtrOkna({{"txt (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}), "txt",
                               PLIK_NIE_WCZYTANY, plikWybrany, tekstPliku,
                               [this](std::string& t) { return przygotujTekst(t, poczatkiEksportow); });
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
        return odrzucPlikNiekompletny(wczytanie.lista, TYTUL_BLAD_211);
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
                policzPominietyDokument(POMINIETE_ANULOWANE);
            } else {
                wyczyscRekord(rekord);
                odczytajDokument(rekord, blok, klucze);
                lista.dodaj(rekord);
            }
        }
    }
    zanotujZlaczoneEksporty(czesci.size());
    oznaczDokumentyZagraniczne(wczytanie.lista);
    return zakonczWczytanie(wczytanie);
}
