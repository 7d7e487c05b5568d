#include "readers/raks/czytnik_raks_xml.h"

#include <string_view>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/koniec_znacznika.h"
#include "model/lista_dokumentow.h"
#include "model/wiersze_xml.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Akcja;
using czyszczenie::Regula;

// Cudzysłów zostaje: ogranicza wartości atrybutów.
constexpr Regula regulyCzyszczenia[] = {
    {";"sv, ""sv},
    {"&amp;"sv, ""sv},
    {"&AMP;"sv, ""sv},
    // Encja z następnym znakiem (zwykle ';').
    {"&quot"sv, ""sv, Akcja::zamien, 6},
    {"&QUOT"sv, ""sv, Akcja::zamien, 6},
    // Apostrof i '>' stają się znakami; "&lt;" zostaje do wartości atrybutu ('<' udawałby znacznik).
    {"&apos;"sv, "'"sv},
    {"&gt;"sv, ">"sv},
    {"&lt;"sv, "&lt;"sv},
    {"\x84"sv, ""sv},
    {"\x94"sv, ""sv},
    {"\r\n"sv, "\n"sv},
};

constexpr std::string_view OTWARCIE_METADANYCH = "<METADANE";
constexpr std::string_view ZAMKNIECIE_METADANYCH = "</METADANE";

// Sekcje dokumentów w kolejności wczytywania; rodzaj dokumentu i tak wynika z samego wiersza.
constexpr std::string_view sekcjeDokumentow[] = {
    "FAKTURY_ZAKUPU", "KOREKTY_FAKTUR_ZAKUPU", "FAKTURY_SPRZEDAZY", "KOREKTY_SPRZEDAZY", "RAPORTY_DOBOWE_SPRZEDAZY",
};

const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::jakoTekst,  // dane w atrybutach; "<WIERSZ" w CDATA nie jest wierszem
    .znaczniki = {"RAKS_R3", "WIERSZ ID", "EXPORT ID"},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_211,
    .oczysc = CzytnikRaksXml::przygotujTekst,
    .jedenEksport = true,
    .wartosciAtrybutow = WartosciAtrybutow::zostaw,
};

}  // namespace

CzytnikRaksXml::CzytnikRaksXml() = default;

CzytnikRaksXml::~CzytnikRaksXml() = default;

void CzytnikRaksXml::przygotujTekst(std::string& tekst) {
    // Przed czyszczeniem: ono zamienia "&apos;" na apostrof, który zamknąłby wartość w apostrofach.
    wartosciAtrybutowWCudzyslowach(tekst);
    czyszczenie::oczyscWMiejscu(tekst, regulyCzyszczenia, tekst.size());
    // Nazwy sekcji i "WIERSZ" w opisie pliku nie mogą być znalezione jako dane.
    std::size_t zaOtwarciem = 0, zaZamknieciem = 0;
    const std::size_t poczatek = znacznikElementu(tekst, OTWARCIE_METADANYCH, 0, zaOtwarciem);
    if (poczatek == std::string::npos) return;
    const std::size_t koniec = znacznikElementu(tekst, ZAMKNIECIE_METADANYCH, zaOtwarciem, zaZamknieciem);
    if (koniec == std::string::npos) {
        tekst.resize(poczatek);
    } else {
        tekst.erase(poczatek, zaZamknieciem - poczatek);
    }
}

OtwarciePliku CzytnikRaksXml::wczytajPlik(Wczytanie& wczytanie) { return otworzPlikXml(wczytanie, opisPliku, tekstPliku); }

void CzytnikRaksXml::dodajArtykul(std::string_view wiersz) {
    const std::string_view gtu = pobierzWartoscAtrybutu(wiersz, "OZNACZENIE_GTU_VAT");
    if (gtu.empty()) return;
    kodyGtuArtykulow.insert_or_assign(std::string(pobierzWartoscAtrybutu(wiersz, "ID")), "GTU_" + std::string(gtu));
}

KoniecWczytania CzytnikRaksXml::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    for (std::string_view wiersz : pobierzWiersze(widokZawartosciZnacznika("ARTYKULY", tekstPliku)))
        dodajArtykul(wiersz);
    // Wiersze wszystkich sekcji najpierw: lista dokumentów rośnie raz, bez przenoszenia dokumentów.
    std::vector<std::string_view> wiersze;
    for (std::string_view sekcja : sekcjeDokumentow) {
        std::vector<std::string_view> wierszeSekcji = pobierzWiersze(widokZawartosciZnacznika(sekcja, tekstPliku));
        if (wiersze.empty())
            wiersze = std::move(wierszeSekcji);
        else
            wiersze.insert(wiersze.end(), wierszeSekcji.begin(), wierszeSekcji.end());
    }
    ListaDokumentow& lista = wczytanie.lista;
    zarezerwujDokumenty(lista, wiersze.size());
    Dokument rekord;
    for (std::string_view wiersz : wiersze) {
        wyczyscRekord(rekord);
        odczytajDokument(rekord, wiersz, wczytanie.liczniki);
        lista.dodaj(rekord);
    }
    return zakonczWczytanie(wczytanie);
}
