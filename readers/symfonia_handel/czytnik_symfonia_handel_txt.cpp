#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"

#include <string_view>
#include <vector>

#include "data/stan_aplikacji.h"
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
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/wartosc_klucza.h"
#include "readers/xml/czyszczenie_tekstu.h"

using namespace std::string_view_literals;

namespace {

using czyszczenie::Regula;

constexpr Regula regulyCzyszczenia[] = {
    {"\""sv, ""sv}, {";"sv, ""sv}, {"\x84"sv, ""sv}, {"\x94"sv, ""sv},
    {"'"sv, ""sv},  {"\r\n"sv, ""sv}, {"&"sv, " "sv},
};

constexpr std::string_view ZNACZNIK_INFO = "INFO{";
constexpr const char* TYTUL_BLEDU_STRUKTURY = "Błąd 211";
constexpr const char* ETYKIETA_ANULOWANE = "Dokumenty pominięte (anulowane): ";

// Treść bloku INFO znika (zostaje "INFO}"), żeby karta firmy zagnieżdżona w nim nie była kontrahentem.
void usunTrescInfo(std::string& tekst) {
    const std::size_t info = tekst.find(ZNACZNIK_INFO);
    if (info == std::string::npos) return;
    const std::size_t klamra = info + ZNACZNIK_INFO.size() - 1;
    const std::size_t zamkniecie = zamkniecieBloku(tekst, klamra);
    if (zamkniecie != std::string_view::npos) tekst.erase(klamra, zamkniecie - klamra);
}

}  // namespace

CzytnikSymfoniaHandelTxt::CzytnikSymfoniaHandelTxt() = default;

CzytnikSymfoniaHandelTxt::~CzytnikSymfoniaHandelTxt() = default;

bool CzytnikSymfoniaHandelTxt::przygotujTekst(std::string& tekst) {
    // Plik zapisany ponownie w UTF-8 (Notatnik) czyta się jak ten sam plik w Windows-1250.
    przekodujPlikZapisanyWUtf8(tekst);
    // Czytany liniami: ostatnia linia też kończy się LF.
    if (!tekst.empty() && tekst.back() != '\n') tekst += '\n';
    if (!sprawdzZnaczniki(tekst, {"INFO{", "Kontrahent{", "Dokument{", "khnip"}, "Plik ma nieprawidłową strukturę",
                          TYTUL_BLEDU_STRUKTURY))
        return false;
    czyszczenie::oczyscWMiejscu(tekst, regulyCzyszczenia, tekst.size());
    usunTrescInfo(tekst);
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

int CzytnikSymfoniaHandelTxt::wczytajPlik() {
    return wczytajPlikCzytnika(filtrOkna({{"txt (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}), "txt",
                               TEKST_PLIK_NIE_WCZYTANY, plikWybrany, tekstPliku, przygotujTekst);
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

int CzytnikSymfoniaHandelTxt::przetworzPlik() {
    if (!wczytaneDokumenty) return 0;  // okno główne zawsze tworzy listę przed wczytaniem
    KursorCzekania kursor;
    // Karty i dokumenty z jednego przejścia po klamrach pliku.
    bool urwany = false;
    const auto [karty, bloki] =
        pobierzBloki(tekstPliku, std::array<std::string_view, 2>{"Kontrahent", "Dokument"}, urwany);
    if (urwany) {
        // Plik urwany w bloku: ostatni dokument (i każdy blok bez zamknięcia) zniknąłby bez słowa.
        odrzucPlikNiekompletny(TYTUL_BLEDU_STRUKTURY);
        return 0;
    }
    wczytajKontrahentow(karty);
    ListaDokumentow& lista = *wczytaneDokumenty;
    zarezerwujDokumenty(lista, bloki.size());
    Dokument rekord;
    for (std::string_view blok : bloki) {
        const KluczeLinii klucze(blok);
        if (czyAnulowany(blok, klucze)) {
            policzPominietyDokument(ETYKIETA_ANULOWANE);
        } else {
            wyczyscRekord(rekord);
            odczytajDokument(rekord, blok, klucze);
            lista.dodaj(rekord);
        }
    }
    oznaczDokumentyZagraniczne();
    zakonczWczytanie();
    return 0;
}
