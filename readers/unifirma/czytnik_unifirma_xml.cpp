/*
 * Reads a Unifirma XML report into documents. wczytajPlik must run first: it fills tekstPliku
 * through otworzPlikXml with opisPliku. przetworzPlik then uses the TITLE text to pick the
 * document type stored in rodzajDokumentow. It takes the first LINE that has cells as the header,
 * recording each column's cell position in indeksyKolumn. Every later non-empty row that is not a
 * sums row goes through odczytajDokument into one Dokument, with all amounts in the 23% bucket.
 * komorka resolves a column to a cell, returning nullptr when the column is absent or the row is
 * too short.
 */
#include "readers/unifirma/czytnik_unifirma_xml.h"

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "platform/platforma.h"
#include "readers/wspolne/adres_odbiorcy.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/encje_xml.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

namespace {

// Values index both kolumny and indeksyKolumn, so their order must match the kolumny table.
enum Kolumna : std::size_t {
    KONTRAHENT,
    NR_DOKUMENTU,
    DATA_WYSTAWIENIA,
    TERMIN_PLATNOSCI,
    DATA_PLATNOSCI,
    NETTO,
    VAT,
    BRUTTO,
    NIP,
    ADRES,
    TYP_PLATNOSCI,
};

struct OpisKolumny {
    const char* naglowek;  // tekst zawarty w komórce nagłówka
    const char* brak;      // okno, gdy żadna komórka go nie zawiera
};

// W kolejności indeksów czytnika.
constexpr OpisKolumny kolumny[CzytnikUnifirmaXml::LICZBA_KOLUMN] = {
    {"Kontrahent", UNIFIRMA_BRAK_KONTRAHENTA},
    {"Nr dokumentu", UNIFIRMA_BRAK_NUMERU},
    {"Data wystawienia", UNIFIRMA_BRAK_DATY_WYSTAWIENIA},
    {"Termin płatności", UNIFIRMA_BRAK_TERMINU},
    {"Data płatności", UNIFIRMA_BRAK_DATY_PLATNOSCI},
    {"Netto PLN", UNIFIRMA_BRAK_NETTO},
    {"VAT PLN", UNIFIRMA_BRAK_VAT},
    {"Brutto PLN", UNIFIRMA_BRAK_BRUTTO},
    {"NIP", UNIFIRMA_BRAK_NIP},
    {"Adres", UNIFIRMA_BRAK_ADRESU},
    {"Typ płatności", UNIFIRMA_BRAK_TYPU_PLATNOSCI},
};

// Describes the file for otworzPlikXml; the markers take part in the structure test that
// wczytajPlik performs.
const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::jakoTekst,
    .znaczniki = {"CELL", "Align=", "Height="},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_211,
    .jedenEksport = true,
    .wartosciAtrybutow = WartosciAtrybutow::zostaw,
};

// Used for both the contractor name and the address, so both end up in capitals without '"'.
std::string wielkimiBezCudzyslowow(std::string t) { return bezZnaku(wielkimiLiterami(std::move(t)), '"'); }

// Adres "kod miasto, ulica numer/lokal"; bez przecinka cały jest ulicą.
void rozdzielAdres(const std::string& adres, Dokument& d) {
    // For "00-950 WARSZAWA, MARSZAŁKOWSKA 1/2", the text before the first comma gives digits
    // "00950" for kodPocztowyZCyfr and the city through miastoBezCyfr. " MARSZAŁKOWSKA 1/2" goes
    // to rozdzielUliceINumer. Without a comma, the postal code and city are left as they were.
    const std::size_t przecinek = adres.find(',');
    if (przecinek == std::string::npos) {
        d.ulicaKontrahenta = adres;
        return;
    }
    const std::string kodIMiasto = adres.substr(0, przecinek);
    d.kodPocztowy = kodPocztowyZCyfr(zostawTylkoCyfry(kodIMiasto));
    d.miastoKontrahenta = miastoBezCyfr(kodIMiasto);
    rozdzielUliceINumer(adres.substr(przecinek + 1), d, true);
}

}  // namespace

// -1 marks a column not found in the header; przetworzPlik overwrites the found ones.
CzytnikUnifirmaXml::CzytnikUnifirmaXml() { indeksyKolumn.fill(-1); }

std::string CzytnikUnifirmaXml::tekstKomorki(std::string_view komorka, bool wierszDanych) {
    // Tekst pliku jest już w Windows-1250, z odwołaniami znakowymi jako znakami.
    std::string tekst = dekodujEncjeXml(komorka);
    // Header cells keep ';', so only data rows are changed.
    if (wierszDanych) zamienSrednikiNaPrzecinki(tekst);
    return tekst;
}

OtwarciePliku CzytnikUnifirmaXml::wczytajPlik(Wczytanie& wczytanie) {
    return otworzPlikXml(wczytanie, opisPliku, tekstPliku);
}

// Returns nullptr both for a column missing from the header and for a row shorter than that
// column's position. Callers then leave the field unchanged.
const std::string* CzytnikUnifirmaXml::komorka(const std::vector<std::string>& komorki, std::size_t kolumna) const {
    const int indeks = indeksyKolumn[kolumna];
    if (indeks < 0 || static_cast<std::size_t>(indeks) >= komorki.size()) return nullptr;
    return &komorki[static_cast<std::size_t>(indeks)];
}

bool CzytnikUnifirmaXml::czyWierszSum(const std::vector<std::string>& komorki) const {
    // Tylko raport z obiema kolumnami pozwala to ocenić: brak kolumny nie znaczy pustej komórki, więc bez
    // niej wiersz zostaje dokumentem. Komórka za końcem wiersza liczy się jako pusta.
    if (indeksyKolumn[NR_DOKUMENTU] < 0 || indeksyKolumn[DATA_WYSTAWIENIA] < 0) return false;
    // A row of only blank or missing cells in both columns, e.g. a totals line, returns true and
    // is skipped.
    for (std::size_t kolumna : {NR_DOKUMENTU, DATA_WYSTAWIENIA}) {
        const std::string* k = komorka(komorki, kolumna);
        if (k && k->find_first_not_of(' ') != std::string::npos) return false;
    }
    return true;
}

void CzytnikUnifirmaXml::odczytajDokument(Dokument& d, const std::vector<std::string>& komorki,
                                          LicznikiWczytania& liczniki) const {
    d.rodzTrans = "KRJ";
    // Empty when the title contained neither "zakup" nor "sprzed".
    d.typDok = rodzajDokumentow;
    if (const std::string* k = komorka(komorki, NR_DOKUMENTU)) d.numerDok = *k;
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    if (const std::string* k = komorka(komorki, DATA_WYSTAWIENIA)) p.data(*k, d.dataWystawienia);
    d.dataSprzedazy = d.dataWystawienia;
    if (const std::string* k = komorka(komorki, DATA_PLATNOSCI)) p.data(*k, d.terminZaplaty);
    // An empty cell becomes "P"; a missing column leaves formaPlatnosci as it was.
    if (const std::string* k = komorka(komorki, TYP_PLATNOSCI)) d.formaPlatnosci = k->empty() ? "P" : *k;

    // Kept when the column is missing or when the cleaned name is shorter than 2 characters.
    std::string nazwa = SPRZEDAZ_DETALICZNA;
    if (const std::string* k = komorka(komorki, KONTRAHENT)) {
        nazwa = wielkimiBezCudzyslowow(*k);
        zamienSrednikiNaPrzecinki(nazwa);
        if (nazwa.size() < 2) nazwa = SPRZEDAZ_DETALICZNA;
    }
    const NazwyKontrahenta nazwy = zlozNazwyKontrahenta(nazwa);
    d.kluczKontrahenta = nazwy.pelna;
    d.nazwaPelnaKontrahenta = nazwy.pelna;
    d.nazwaKrotka = nazwy.krotka;
    if (const std::string* k = komorka(komorki, NIP)) d.NIP = zostawTylkoCyfry(*k);
    // A NIP of at least 3 digits becomes the symbol; otherwise the short name is used.
    d.symbolKontrahenta = d.NIP.size() < 3 ? nazwy.krotka : d.NIP;

    const std::string* adres = komorka(komorki, ADRES);
    rozdzielAdres(adres ? wielkimiBezCudzyslowow(*adres) : std::string(), d);
    d.krajKontrahenta = "POLSKA";
    d.fiskalizacja = "NIE";

    // Raport pisze kwoty jak raporty CSV: przecinek dziesiętny, tysiące kropką albo odstępem ("1.103,00").
    if (const std::string* k = komorka(komorki, NETTO)) d.sumaNetto = p.kwota(*k);
    if (const std::string* k = komorka(komorki, VAT)) d.sumaVAT = p.kwota(*k);
    if (const std::string* k = komorka(komorki, BRUTTO)) d.sumaBrutto = p.kwota(*k);
    // Only "G" counts as paid. Gross 123.00 with "G" gives paid 123.00 and remaining 0; with "P"
    // it gives paid 0 and remaining 123.00.
    d.zaplaconaKwota = d.formaPlatnosci == "G" ? d.sumaBrutto : 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    d.netto23 = d.sumaNetto;
    d.VAT23 = d.sumaVAT;
    d.brutto23 = d.sumaBrutto;
    p.zglosBledy(d.numerDok);
}

KoniecWczytania CzytnikUnifirmaXml::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    const std::string_view tytul = widokZawartosciZnacznikaZAtrybutami("TITLE", tekstPliku);
    // Case-sensitive substring tests. If both match, "sprzed" is tested second and wins.
    if (tytul.find("zakup") != std::string_view::npos) rodzajDokumentow = "FVZT";
    if (tytul.find("sprzed") != std::string_view::npos) rodzajDokumentow = "FVSN";

    const WidokiElementow wiersze =
        widokiZawartosciZnacznikaZAtrybutami("LINE", widokZawartosciZnacznikaZAtrybutami("LINES", tekstPliku));
    // Wiersz bez żadnej komórki (np. samozamknięty <LINE Height="0"/>) nie jest ani nagłówkiem, ani dokumentem.
    std::size_t w = 0;
    WidokiElementow naglowek;
    // Empty rows before the header are skipped; w ends one past the header row.
    while (naglowek.empty() && w < wiersze.size())
        naglowek = widokiZawartosciZnacznikaZAtrybutami("CELL", wiersze[w++]);
    // Bez wiersza nagłówka nie ma dokumentów, ale wczytanie kończy się jak każde: nazwą i podsumowaniem.
    if (naglowek.empty()) {
        return zakonczWczytanie(wczytanie);
    }

    // Each header cell is tested against every column name by substring. A later matching cell
    // overwrites an earlier one, and one cell may set several columns.
    for (std::size_t pozycja = 0; pozycja < naglowek.size(); ++pozycja) {
        const std::string tekst = tekstKomorki(naglowek[pozycja], false);
        for (std::size_t k = 0; k < LICZBA_KOLUMN; ++k)
            if (tekst.find(kolumny[k].naglowek) != std::string::npos) indeksyKolumn[k] = static_cast<int>(pozycja);
    }
    for (std::size_t k = 0; k < LICZBA_KOLUMN; ++k) {
        // One message per missing column; reading goes on with that column absent.
        if (indeksyKolumn[k] == -1) platforma::pokazKomunikat(nullptr, kolumny[k].brak, TYTUL_UWAGA, platforma::KOM_OK);
    }

    // An upper bound: empty rows and sums rows are skipped later.
    zarezerwujDokumenty(wczytanie.lista, wiersze.size() - w);
    std::vector<std::string> komorki;
    // Reused for every row; wyczyscRekord resets it before each fill.
    Dokument rekord;
    for (; w < wiersze.size(); ++w) {
        const WidokiElementow widoki = widokiZawartosciZnacznikaZAtrybutami("CELL", wiersze[w]);
        if (widoki.empty()) continue;
        komorki.clear();
        for (std::string_view k : widoki) komorki.push_back(tekstKomorki(k, true));
        if (czyWierszSum(komorki)) continue;
        wyczyscRekord(rekord);
        odczytajDokument(rekord, komorki, wczytanie.liczniki);
        wczytanie.lista.dodaj(rekord);
    }
    return zakonczWczytanie(wczytanie);
}
