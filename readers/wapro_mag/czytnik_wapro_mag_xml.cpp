/*
 * Reads a WAPRO Mag XML export into the document list. wczytajPlik fills tekstPliku, checks the
 * three marker tags and only then cleans the text with oczyscTekst, so przetworzPlik must be
 * called after it. przetworzPlik first turns each KONTRAHENT of the directory section into a
 * ';'-joined record keyed by ID_KONTRAHENTA. It then cuts the DOKUMENT elements out of DOKUMENTY
 * and reads each one into a single reused Dokument that is cleared before every element.
 * odczytajDokument splits the contractor record back into fields, sums amounts, payments and
 * per-rate buckets, and picks the document kind from the PLN table and, for currency documents,
 * from the currency table. The ElementyWiersza members bound in the constructor are shared state,
 * re-read for every document, rate and payment element.
 */
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "data/wiersz_kontrahenta.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "model/zrzut_rejestru.h"
#include "platform/kursor_czekania.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/forma_prawna.h"
#include "model/koniec_znacznika.h"
#include "model/koszyki_stawek.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/encje_xml.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Regula;

// Encje &amp; &lt; &gt; zostają w tekście (rozkodowuje je dopiero tekst elementu, więc '<' nie udaje
// znacznika); cudzysłów i apostrof znikają tak samo zapisane wprost, jak i encją.
const Regula regulyCzyszczenia[] = {
    {"\""sv, ""sv},
    {"\x84"sv, ""sv},
    {"\x94"sv, ""sv},
    {";"sv, ""sv},
    {"\r\n"sv, ""sv},
    {"&amp;"sv, "&amp;"sv},
    {"&AMP;"sv, "&amp;"sv},
    {"&lt;"sv, "&lt;"sv},
    {"&gt;"sv, "&gt;"sv},
    {"&quot\x01"sv, ""sv},  // z jednym znakiem dalej (zwykle ';')
    {"&QUOT\x01"sv, ""sv},
    {"&apos;"sv, ""sv},
    {"\n"sv, ""sv},
    {"'"sv, ""sv},
    {"&"sv, " "sv},
};

// Czyszczenie dopiero po teście znaczników (wczytajPlik): znaczniki szukane w tekście, jaki przyszedł.
const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::jakoTekst,
    .znaczniki = {"<WERSJA_MAGIKA>", "<DOKUMENTY>", "<NAGLOWEK_DOKUMENTU>"},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_211,
    .jedenEksport = true,
    .oczyscPrzyjety = CzytnikWaproMagXml::oczyscTekst,
};

// Bez '>': za nazwą może stać odstęp (i atrybuty) przed nim.
constexpr std::string_view OTWARCIE_KODOW_JPK = "<RODZAJ_TRANSAKCJI_HANDLOWEJ";
// Also left without '>', like the opening name, so a space or attributes before '>' still match.
constexpr std::string_view ZAMKNIECIE_KODOW_JPK = "</RODZAJ_TRANSAKCJI_HANDLOWEJ";

// Characters that may stand between '&' and ';' in an entity name: letters, digits and '#' for
// numeric references.
bool znakNazwyEncji(char z) {
    return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9') || z == '#';
}

// Pierwsze wystąpienie wzorca od pozycji od; kandydat ma bajty wzorca z miejsc a i b (w pliku razem rzadkie).
std::size_t znajdzWzorzec(std::string_view t, std::size_t od, std::string_view wzorzec, std::size_t a, std::size_t b) {
    // The bytes at positions a and b of the pattern are checked first, so a candidate lacking them
    // is rejected cheaply.
    return szukanie::znajdz(t.data(), t.size(), od, wzorzec, a, b);
}

// Kody JPK_V7 bywają rozdzielone ';' ("TP;GTU_01"), a czyszczenie usuwa ';' i skleiłoby je w "TPGTU_01".
// W tym elemencie ';' staje się więc wcześniej odstępem; ';' kończący encję ("&amp;") zostaje dla czyszczenia.
void srednikiKodowJpkNaOdstepy(std::string& t) {
    // poczatek and zaZamknieciem are filled by znacznikElementu; each pass scans from poczatek up
    // to the closing tag, and the next search resumes after that closing tag.
    std::size_t poczatek = 0, zaZamknieciem = 0;
    for (std::size_t od = 0; znacznikElementu(t, OTWARCIE_KODOW_JPK, od, poczatek) != std::string::npos;
         od = zaZamknieciem) {
        const std::size_t koniec = znacznikElementu(t, ZAMKNIECIE_KODOW_JPK, poczatek, zaZamknieciem);
        // An element with no closing tag ends the conversion; the rest of the text keeps its ';'
        // for the cleaning step.
        if (koniec == std::string::npos) return;
        std::size_t encja = std::string::npos;  // '&' encji, której nazwa jeszcze trwa
        for (std::size_t i = poczatek; i < koniec; ++i) {
            const char z = t[i];
            if (z == '&') {
                encja = i;
            } else if (z == ';') {
                // Trace: in "TP;GTU_01" no entity is open, so ';' becomes a space; in "&amp;" the
                // '&' is at i-4, so ';' stays; "&;" has an empty name, so it becomes a space; in
                // "& x;" the space resets encja, so ';' becomes a space.
                if (encja == std::string::npos || encja + 1 == i) t[i] = ' ';
                encja = std::string::npos;
            } else if (!znakNazwyEncji(z)) {
                encja = std::string::npos;
            }
        }
    }
}

// Rekord kartoteki to wiersz kontrahenta z pustym polem podmiotu i PESEL-em w polu numeru.
constexpr std::size_t LICZBA_POL_REKORDU = LICZBA_POL_WIERSZA_KONTRAHENTA;
// The PESEL is kept in the slot that a contractor row uses for its number.
constexpr unsigned POLE_PESEL = POLE_NUMERU;

// Typ dokumentu WAPRO Mag w PLN i rodzaj, który daje.
struct TypKrajowy {
    std::string_view typ;
    bool zParagonem;  // tylko gdy FAKTURA_DO_PARAGONU to "1"
    // Kind written to Dokument::typDok when this row is the first match.
    const char* typDok;
};
// Pierwszy pasujący wiersz wygrywa; typ spoza tabeli to "-XXX-".
constexpr TypKrajowy typyKrajowe[] = {
    {"FZ", false, "FVZT"},  {"RZ", false, "FVZT"},   {"FR", false, "FVZT"},  {"FZk", false, "KFVZT"},
    {"RZk", false, "KFVZT"}, {"FRk", false, "KFVZT"}, {"FV", true, "FVSF"},   {"FVk", true, "KFVSF"},
    {"FV", false, "FVSN"},  {"FVk", false, "KFVSN"},  {"DRS", false, "RDF"},
};

// Typ dokumentu WAPRO Mag w walucie: strona i korekta (rodzaj sprzedaży wybierają potem kwoty).
enum class StronaWalutowa { sprzedaz, zakup };
// Holds only side and correction; the sale kind is picked later from amounts by
// ustawRodzajWalutowy.
struct TypWalutowy {
    std::string_view typ;
    StronaWalutowa strona;
    bool korekta;
};
// A type missing here gives "-XXX-" for a currency document, even when the PLN table knows it (for
// example "RZ").
constexpr TypWalutowy typyWalutowe[] = {
    {"FV", StronaWalutowa::sprzedaz, false},  {"FW", StronaWalutowa::sprzedaz, false},
    {"FUE", StronaWalutowa::sprzedaz, false}, {"FVk", StronaWalutowa::sprzedaz, true},
    {"FWk", StronaWalutowa::sprzedaz, true},  {"FUEk", StronaWalutowa::sprzedaz, true},
    {"FZ", StronaWalutowa::zakup, false},     {"FZW", StronaWalutowa::zakup, false},
    {"FZUE", StronaWalutowa::zakup, false},   {"FZk", StronaWalutowa::zakup, true},
    {"FZWk", StronaWalutowa::zakup, true},    {"FZUEk", StronaWalutowa::zakup, true},
};

// Sprzedaż w walucie: pierwsza niezerowa kwota wybiera rodzaj (korekta dostaje "K" z przodu).
struct RodzajSprzedazyWalutowej {
    // Pointer to the Dokument amount that is tested for being non-zero.
    double Dokument::*kwota;
    const char* typDok;
};
// Order decides: with nettoOBCA1 = 50 and sumaVAT = 23 the sale is FVSWALOBCA (KFVSWALOBCA for a
// correction); FVSWALOPL is chosen only when nettoOBCA1 is zero.
constexpr RodzajSprzedazyWalutowej rodzajeSprzedazyWalutowej[] = {
    {&Dokument::nettoOBCA1, "FVSWALOBCA"},
    {&Dokument::sumaVAT, "FVSWALOPL"},
    {&Dokument::bruttoNP, "FVSWALNP"},
    {&Dokument::brutto0, "FVSWALZEROP"},
};

// Maps a KOD_VAT text to the rate bucket whose Dokument fields receive its amounts.
struct KodStawki {
    std::string_view kod;
    const KoszykStawki* koszyk;
};
// Kod spoza tabeli wybiera koszyk stawki obcej.
constexpr KodStawki kodyStawek[] = {
    {"23", &koszyki::STAWKA_23}, {"22", &koszyki::STAWKA_22}, {"8", &koszyki::STAWKA_8},
    {"7", &koszyki::STAWKA_7},   {"5", &koszyki::STAWKA_5},   {"3", &koszyki::STAWKA_3},
    {"0", &koszyki::STAWKA_0},   {"ZW", &koszyki::ZW},        {"NP", &koszyki::NP},
};

// Names read from each STAWKA element in one pass through elementyStawki.
constexpr std::string_view elementyStawki[] = {"KOD_VAT", "NETTO_WALUTA", "VAT_WALUTA", "NETTO", "VAT"};
// Names read from each ROZLICZENIE element: the PLN amount and the currency amount.
constexpr std::string_view elementyRozliczenia[] = {"KWOTA", "KWOTA_W"};

// Elementy DOKUMENT-u, które czytnik bierze (czytane w jednym przejściu po dokumencie).
constexpr std::string_view elementyDokumentu[] = {
    "SYM_WAL", "KURS_WALUTY", "NUMER", "NR_PODSTAWY", "BRAK", "DATA_WYSTAWIENIA", "DATA_SPRZEDAZY",
    "DATA_WPLYWU", "TERMIN_PLATNOSCI", "FORMA_PLATNOSCI", "ID_KONTRAHENTA", "FAKTURA_DO_PARAGONU",
    "CZY_FISKALNY", "NR_DOK_ORYG", "NETTO_SPRZEDAZY", "BRUTTO_SPRZEDAZY", "NETTO_ZAKUPU", "BRUTTO_ZAKUPU",
    "NETTO_SPRZEDAZY_WALUTA", "BRUTTO_SPRZEDAZY_WALUTA", "ROZLICZENIA", "VAT", "TYP_DOKUMENTU",
    "RODZAJ_TRANSAKCJI_HANDLOWEJ", "PODLEGA_PP",
};

std::string tekst(std::string_view element, std::string_view nazwa) { return tekstElementuXml(element, nazwa); }

// Zawartość elementu z rozkodowanymi encjami; bez '&' nie ma czego rozkodowywać (zwykle), więc bez kopii.
std::string tekstZawartosci(std::string_view zawartosc) {
    // Numbers, dates and amounts below follow the same rule, decoding only text that contains '&'.
    return zawartosc.find('&') == std::string_view::npos ? std::string(zawartosc) : dekodujEncjeXml(zawartosc);
}

double liczbaZawartosci(std::string_view zawartosc) {
    return zawartosc.find('&') == std::string_view::npos ? tekstNaLiczbe(zawartosc)
                                                           : tekstNaLiczbe(dekodujEncjeXml(zawartosc));
}

double kwotaZawartosci(PolaDokumentu& p, std::string_view zawartosc) {
    return zawartosc.find('&') == std::string_view::npos ? p.kwota(zawartosc) : p.kwota(dekodujEncjeXml(zawartosc));
}

// Data z numeru dnia: plik pisze pięć cyfr; inny zapis czyta ogólna reguła dat albo nazywa go okno.
std::string dataZawartosci(PolaDokumentu& p, std::string_view zawartosc) {
    // Spaces are trimmed only for the five-digit test; the fallback receives the untrimmed
    // content.
    std::string_view numer = zawartosc;
    while (!numer.empty() && numer.front() == ' ') numer.remove_prefix(1);
    while (!numer.empty() && numer.back() == ' ') numer.remove_suffix(1);
    // Numer dnia czytany wprost z pliku, bez kopii.
    if (numer.size() == 5 && std::all_of(numer.begin(), numer.end(), czyCyfra)) return numerDniaNaDate(numer);
    // Content that is not five digits goes through PolaDokumentu, which reports dates it cannot
    // read.
    return zawartosc.find('&') == std::string_view::npos ? p.data(zawartosc) : p.data(dekodujEncjeXml(zawartosc));
}

// Tolerance for rounding noise: 0.0005 counts as zero, 0.002 does not.
bool niezerowa(double kwota) { return kwota > 0.001 || kwota < -0.001; }

struct Adres {
    // Parts of a contractor address, each filled from the ADRES text or from separate elements.
    std::string ulica, budynek, kod, miasto;
};

// Ulica i numer: numer od pierwszej cyfry na pozycji 3 lub dalej (nazwa ulicy może zaczynać się od liczby).
void rozdzielUliceINumer(const std::string& czesc, Adres& adres) {
    // Without a later digit the whole text stays as the street. Example "3 Maja 5": the search
    // starts at index 3, so the leading '3' is skipped, the first digit is at 7, giving street "3
    // Maja" and building "5".
    adres.ulica = czesc;
    // Text of three characters or fewer is never split.
    if (czesc.size() > 3) {
        for (std::size_t j = 3; j < czesc.size(); ++j) {
            if (czyCyfra(czesc[j])) {
                adres.budynek = czesc.substr(j);
                adres.ulica.resize(j);
                break;
            }
        }
    }
    // Drops the spaces that stood between the street name and the number.
    usunSpacjeZKoncow(adres.ulica);
}

// Kod i miasto z części przed przecinkiem: kod "NN-NNN" i miasto za nim, a bez kodu miasto za ostatnią cyfrą.
void rozdzielKodIMiasto(const std::string& czesc, Adres& adres) {
    const std::size_t n = czesc.size();
    if (n >= 8) {
        // i + 8 <= n leaves room for the six-character code, one separator and at least one city
        // character; e.g. "00-950 Warszawa" gives code "00-950" and city "Warszawa".
        for (std::size_t i = 0; i + 8 <= n; ++i) {
            if (czyCyfra(czesc[i]) && czyCyfra(czesc[i + 1]) && czesc[i + 2] == '-' && czyCyfra(czesc[i + 3]) &&
                czyCyfra(czesc[i + 4]) && czyCyfra(czesc[i + 5])) {
                adres.kod = czesc.substr(i, 6);
                // The character right after the code is skipped as a separator.
                adres.miasto = czesc.substr(i + 7);
                return;
            }
        }
    }
    // Text that is empty or ends in a digit sets no city.
    if (n == 0 || czyCyfra(czesc[n - 1])) return;
    // Walks back to the last digit; index 0 is never tested, and with no digit at index 1 or later
    // no city is set.
    for (std::size_t k = n - 1; k >= 1; --k) {
        if (!czyCyfra(czesc[k])) continue;
        // With fewer than three characters after the last digit the city stays empty.
        if (k + 3 < n) adres.miasto = czesc.substr(k + 1);  // co najmniej trzy znaki za cyfrą
        return;
    }
}

Adres adresKontrahenta(std::string_view kontrahent) {
    Adres adres;
    const std::string a = tekst(kontrahent, "ADRES");
    // An ADRES shorter than two characters after trimming means the address is taken from the
    // separate street, postcode and city elements.
    if (przyciety(a).size() < 2) {
        rozdzielUliceINumer(tekst(kontrahent, "ULICA_LOKAL"), adres);
        adres.kod = tekst(kontrahent, "KOD_POCZTOWY");
        adres.miasto = tekst(kontrahent, "MIEJSCOWOSC");
        return adres;
    }
    const std::size_t przecinek = a.find(',');
    // Without a comma the whole ADRES is street and number, and postcode and city stay empty.
    if (przecinek == std::string::npos) {
        rozdzielUliceINumer(a, adres);
        return adres;
    }
    // The part before the comma holds postcode and city, the part after it street and number; e.g.
    // "00-950 Warszawa, Lipowa 12".
    rozdzielKodIMiasto(przyciety(a.substr(0, przecinek)), adres);
    rozdzielUliceINumer(przyciety(a.substr(przecinek + 1)), adres);
    return adres;
}

// Pola rekordu kontrahenta; numer za ostatnim ';' daje ostatnie pole (rekord pusty: same puste pola).
std::array<std::string_view, LICZBA_POL_REKORDU> polaRekordu(std::string_view rekord) {
    // The views point into rekord, so rekord must outlive the returned array.
    std::array<std::string_view, LICZBA_POL_REKORDU> pola;
    std::size_t poczatek = 0;
    for (std::size_t k = 0; k < LICZBA_POL_REKORDU; ++k) {
        const std::size_t srednik = rekord.find(';', poczatek);
        if (srednik == std::string_view::npos) {
            // When the ';' run out, every remaining field gets the same tail; an empty record
            // therefore yields only empty fields.
            for (std::size_t r = k; r < LICZBA_POL_REKORDU; ++r) pola[r] = rekord.substr(poczatek);
            break;
        }
        pola[k] = rekord.substr(poczatek, srednik - poczatek);
        poczatek = srednik + 1;
    }
    return pola;
}

// Stawka obca w procentach z brutto i netto koszyka; przy zerowym netto zostaje, jaka była.
void przeliczStawkeObca(double& stawka, double brutto, double netto) {
    // Example: netto 100 and brutto 119 give (1.19 - 1) * 100 = 19.
    if (netto != 0.0) stawka = zaokraglij(0, (brutto / netto - 1.0) * 100.0);
}

// el: pola STAWKA-i (elementyStawki), czytane w jednym przejściu po każdej.
void dodajStawki(Dokument& d, std::string_view vat, bool wWalucie, ElementyWiersza& el, PolaDokumentu& p) {
    auto liczba = [&el, &p](std::string_view nazwa) { return kwotaZawartosci(p, el.zawartosc(nazwa)); };
    // el is re-read for each STAWKA inside VAT, so its views are valid only until the next
    // przeczytaj.
    for (std::string_view stawka : widokiZawartosciZnacznika("STAWKA", vat)) {
        el.przeczytaj(stawka);
        // Uppercasing and trimming let " zw " match "ZW".
        const std::string kod = wielkimiLiterami(przyciety(tekstZawartosci(el.zawartosc("KOD_VAT"))));
        // Any code absent from kodyStawek, including an empty one, goes to the OBCA1 bucket.
        const KoszykStawki* koszyk = &koszyki::OBCA1;
        for (const KodStawki& k : kodyStawek) {
            if (kod == k.kod) {
                koszyk = k.koszyk;
                break;
            }
        }
        if (wWalucie) {
            // Amounts are added, so several STAWKA elements with the same code sum into one
            // bucket; brutto is recomputed from the running sums, not read.
            d.*koszyk->nettoWWalucie += liczba("NETTO_WALUTA");
            d.*koszyk->vatWWalucie += liczba("VAT_WALUTA");
            d.*koszyk->bruttoWWalucie = d.*koszyk->nettoWWalucie + d.*koszyk->vatWWalucie;
            // The foreign rate is recomputed after each addition from the cumulative bucket
            // values.
            if (koszyk == &koszyki::OBCA1)
                przeliczStawkeObca(d.VATOBCA1_stawka_WWalucie, d.bruttoOBCA1_WWalucie, d.nettoOBCA1_WWalucie);
        }
        // PLN amounts are read for every document, currency or not.
        d.*koszyk->netto += liczba("NETTO");
        d.*koszyk->vat += liczba("VAT");
        d.*koszyk->brutto = d.*koszyk->netto + d.*koszyk->vat;
        if (koszyk == &koszyki::OBCA1) przeliczStawkeObca(d.VATOBCA1_stawka, d.bruttoOBCA1, d.nettoOBCA1);
    }
}

// The FV row with zParagonem precedes the plain FV row, so FV gives FVSF for an invoice to a
// receipt and FVSN otherwise.
const char* rodzajKrajowy(const std::string& typ, bool doParagonu) {
    for (const TypKrajowy& r : typyKrajowe)
        if (typ == r.typ && (!r.zParagonem || doParagonu)) return r.typDok;
    return "-XXX-";
}

// The amounts it tests must already be set, which odczytajDokument ensures by calling dodajStawki
// before it.
void ustawRodzajWalutowy(Dokument& d, const std::string& typ) {
    for (const TypWalutowy& r : typyWalutowe) {
        if (typ != r.typ) continue;
        const std::string k = r.korekta ? "K" : "";
        if (r.strona == StronaWalutowa::zakup) {
            d.typDok = k + "FVZWAL";
            return;
        }
        for (const RodzajSprzedazyWalutowej& s : rodzajeSprzedazyWalutowej) {
            if (niezerowa(d.*s.kwota)) {
                d.typDok = k + s.typDok;
                return;
            }
        }
        // When every tested amount is zero typDok stays as rodzajKrajowy set it.
        return;  // wszystkie zerowe: rodzaj z pierwszej tabeli
    }
    d.typDok = "-XXX-";
}

}  // namespace

// Binds each ElementyWiersza member to its list of element names, so every later przeczytaj reads
// only those names.
CzytnikWaproMagXml::CzytnikWaproMagXml()
    : elementyDokumentu(::elementyDokumentu), elementyStawki(::elementyStawki),
      elementyRozliczenia(::elementyRozliczenia) {}

// ';' inside the JPK codes must become spaces before the general cleaning deletes every ';'.
void CzytnikWaproMagXml::oczyscTekst(std::string& t) {
    srednikiKodowJpkNaOdstepy(t);
    czyszczenie::oczyscWMiejscu(t, regulyCzyszczenia, t.size());
}

OtwarciePliku CzytnikWaproMagXml::wczytajPlik(Wczytanie& wczytanie) {
    // Fills tekstPliku, which wczytajKontrahentow and widokiDokumentow read later.
    return otworzPlikXml(wczytanie, opisPliku, tekstPliku);
}

// Builds a ';'-joined record in the order polaRekordu splits it; fields not assigned here, such as
// the subject field, stay empty.
std::string CzytnikWaproMagXml::rekordKontrahenta(std::string_view k) {
    const std::string pelnaZPliku = tekst(k, "NAZWA_PELNA");
    // The short name keeps the legal-form steps up to KROK_OSTATNI_SKRACANIA; the symbol then
    // removes the steps from KROK_PIERWSZY_USUWANIA to KROK_OSTATNI.
    std::string nazwa = usunFormePrawna(wielkimiLiterami(tekst(k, "NAZWA")), KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    usunSpacjeZKoncow(nazwa);
    const std::string krotka = nazwa;
    const std::string symbol = przyciety(usunFormePrawna(nazwa, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI));
    const Adres adres = adresKontrahenta(k);

    std::string pola[LICZBA_POL_REKORDU];
    // The key is the full name uppercased, with its legal form kept.
    pola[POLE_KLUCZA] = wielkimiLiterami(pelnaZPliku);
    pola[POLE_SYMBOLU] = symbol;
    pola[POLE_NAZWY_KROTKIEJ] = krotka;
    pola[POLE_NAZWY_PELNEJ] = przyciety(usunFormePrawna(pelnaZPliku, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
    pola[POLE_ULICY] = adres.ulica;
    pola[POLE_BUDYNKU] = adres.budynek;
    pola[POLE_KODU] = adres.kod;
    pola[POLE_MIASTA] = adres.miasto;
    pola[POLE_KRAJU] = tekst(k, "SYMBOL_KRAJU_KONTRAHENTA");
    pola[POLE_NIP] = tekst(k, "NIP");
    pola[POLE_PESEL] = tekst(k, "PESEL");
    std::string rekord;
    for (std::size_t i = 0; i < LICZBA_POL_REKORDU; ++i) {
        // No ';' is placed before the first field, so n fields give n-1 separators.
        if (i > 0) rekord += ';';
        rekord += pola[i];
    }
    return rekord;
}

void CzytnikWaproMagXml::wczytajKontrahentow() {
    // With a repeated ID_KONTRAHENTA the later contractor's record replaces the earlier one.
    const std::string_view kartoteka = widokZawartosciZnacznika("KARTOTEKA_KONTRAHENTOW", tekstPliku);
    for (std::string_view kontrahent : widokiZawartosciZnacznika("KONTRAHENT", kartoteka))
        kartotekaKontrahentow[tekst(kontrahent, "ID_KONTRAHENTA")] = rekordKontrahenta(kontrahent);
}

void CzytnikWaproMagXml::odczytajDokument(Dokument& d, std::string_view e, LicznikiWczytania& liczniki) {
    // The member el is reused, so the views from el.zawartosc point into e and hold only until the
    // next document.
    ElementyWiersza& el = elementyDokumentu;
    el.przeczytaj(e);
    auto tekstPola = [&el](std::string_view nazwa) { return tekstZawartosci(el.zawartosc(nazwa)); };
    auto liczbaPola = [&el](std::string_view nazwa) { return liczbaZawartosci(el.zawartosc(nazwa)); };
    // PolaDokumentu collects fields it cannot read; they are reported together at the end, once
    // the number is known.
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    auto kwotaPola = [&el, &p](std::string_view nazwa) { return kwotaZawartosci(p, el.zawartosc(nazwa)); };
    auto dataPola = [&el, &p](std::string_view nazwa) { return dataZawartosci(p, el.zawartosc(nazwa)); };
    d.waluta = przyciety(wielkimiLiterami(tekstPola("SYM_WAL")));
    d.kursWaluty = liczbaPola("KURS_WALUTY");
    // A rate of exactly 1.0 makes even a non-PLN currency count as domestic, e.g. EUR at 1.0 gives
    // "KRJ".
    const bool wWalucie = !d.waluta.empty() && d.waluta != "PLN" && d.kursWaluty != 1.0;
    d.rodzTrans = wWalucie ? "ZAGR" : "KRJ";

    d.numerDok = tekstPola("NUMER");
    // A number of length 0 or 1 is replaced first by NR_PODSTAWY, then by BRAK.
    if (d.numerDok.size() <= 1) d.numerDok = tekstPola("NR_PODSTAWY");
    if (d.numerDok.size() <= 1) d.numerDok = tekstPola("BRAK");

    d.dataWystawienia = dataPola("DATA_WYSTAWIENIA");
    d.dataSprzedazy = dataPola("DATA_SPRZEDAZY");
    if (d.dataSprzedazy.empty()) d.dataSprzedazy = d.dataWystawienia;
    d.dataWplywu = dataPola("DATA_WPLYWU");
    if (d.dataWplywu.empty()) d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = dataPola("TERMIN_PLATNOSCI");

    d.formaPlatnosci = tekstPola("FORMA_PLATNOSCI");
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = "P";

    // The record string stays alive in the directory, which the views from polaRekordu require.
    const std::string& rekord = kartotekaKontrahentow[tekstPola("ID_KONTRAHENTA")];
    const auto pola = polaRekordu(rekord);
    // Fields from POLE_KLUCZA to POLE_NIP are copied into Dokument through the tekstKontrahenta
    // member pointers.
    for (unsigned pole = POLE_KLUCZA; pole <= POLE_NIP; ++pole) d.*tekstKontrahenta(pole) = pola[pole];
    usunSpacjeZKoncow(d.krajKontrahenta);
    // A non-empty PESEL is appended to kodyZLN as " PESEL" followed by the number.
    if (!pola[POLE_PESEL].empty()) {
        d.kodyZLN += " PESEL";
        d.kodyZLN += pola[POLE_PESEL];
        usunSpacjeZKoncow(d.kodyZLN);
    }

    const bool doParagonu = tekstPola("FAKTURA_DO_PARAGONU") == "1";
    // || binds tighter than ?:, so an invoice to a receipt is fiscal even when CZY_FISKALNY is not
    // "1".
    d.fiskalizacja = tekstPola("CZY_FISKALNY") == "1" || doParagonu ? "TAK" : "NIE";
    d.nrDokKorygowanego = tekstPola("NR_DOK_ORYG");

    d.sumaNetto = kwotaPola("NETTO_SPRZEDAZY");
    d.sumaBrutto = kwotaPola("BRUTTO_SPRZEDAZY");
    // VAT is derived as brutto minus netto, not read; netto 100 and brutto 123 give 23.
    d.sumaVAT = d.sumaBrutto - d.sumaNetto;
    d.sumaNettoZakupu = kwotaPola("NETTO_ZAKUPU");
    d.sumaBruttoZakupu = kwotaPola("BRUTTO_ZAKUPU");
    d.sumaVATZakupu = d.sumaBruttoZakupu - d.sumaNettoZakupu;
    // Currency sums are read only for currency documents.
    if (wWalucie) {
        d.sumaNetto_WWalucie = kwotaPola("NETTO_SPRZEDAZY_WALUTA");
        d.sumaBrutto_WWalucie = kwotaPola("BRUTTO_SPRZEDAZY_WALUTA");
        d.sumaVAT_WWalucie = d.sumaBrutto_WWalucie - d.sumaNetto_WWalucie;
    }

    // All ROZLICZENIE payments are summed; brutto 123 with paid 100 leaves 23.
    for (std::string_view r : widokiZawartosciZnacznika("ROZLICZENIE", el.zawartosc("ROZLICZENIA"))) {
        elementyRozliczenia.przeczytaj(r);
        d.zaplaconaKwota += kwotaZawartosci(p, elementyRozliczenia.zawartosc("KWOTA"));
        d.zaplaconaKwota_WWalucie += kwotaZawartosci(p, elementyRozliczenia.zawartosc("KWOTA_W"));
    }
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    d.pozostaloDoZaplaty_WWalucie = d.sumaBrutto_WWalucie - d.zaplaconaKwota_WWalucie;

    // Buckets must be filled before the kind is chosen, because ustawRodzajWalutowy tests their
    // amounts.
    dodajStawki(d, el.zawartosc("VAT"), wWalucie, elementyStawki, p);

    const std::string typ = tekstPola("TYP_DOKUMENTU");
    // The PLN kind is set first; for a currency document ustawRodzajWalutowy may replace it, also
    // with "-XXX-".
    d.typDok = rodzajKrajowy(typ, doParagonu);
    if (wWalucie) ustawRodzajWalutowy(d, typ);

    // Zakup zagraniczny: do zapłaty liczone od netto.
    if (d.typDok == "FVZWAL" || d.typDok == "KFVZWAL") {
        // An empty country, "POLSKA" or "PL" keeps the remaining amount based on brutto.
        const std::string kraj = przyciety(wielkimiLiterami(d.krajKontrahenta));
        if (kraj != "POLSKA" && kraj != "PL" && !kraj.empty()) {
            // Example: netto 100, brutto 123 and nothing paid leaves 100 instead of 123.
            d.pozostaloDoZaplaty = d.sumaNetto - d.zaplaconaKwota;
            d.pozostaloDoZaplaty_WWalucie = d.sumaNetto_WWalucie - d.zaplaconaKwota_WWalucie;
        }
    }

    // The codes arrive with ';' already turned into spaces by oczyscTekst.
    d.kodyJPKV7 = przyciety(tekstPola("RODZAJ_TRANSAKCJI_HANDLOWEJ"));
    // MPP is not added again when the codes already contain it.
    if (tekstPola("PODLEGA_PP") == "1" && !zawieraTekst(d.kodyJPKV7, "MPP")) {
        d.kodyJPKV7 += " MPP";
        usunSpacjeZKoncow(d.kodyJPKV7);
    }
    // Reports every field PolaDokumentu could not read, under the document number.
    p.zglosBledy(d.numerDok);
}

// Fast scan for DOKUMENT elements inside one DOKUMENTY; any nesting, attribute, stray closing tag
// or missing end falls back to the general tag search.
WidokiElementow CzytnikWaproMagXml::widokiDokumentow(std::string_view t) {
    constexpr std::size_t BRAK = std::string_view::npos;
    constexpr std::string_view DOKUMENT = "DOKUMENT";  // "DOKUMENTY" to ta nazwa z 'Y'
    const auto ogolnie = [t] {
        return widokiZawartosciZnacznika("DOKUMENT", widokZawartosciZnacznika("DOKUMENTY", t));
    };
    WidokiElementow wyniki;
    std::size_t tresciDokumentow = BRAK;  // za "<DOKUMENTY>"
    std::size_t trescDokumentu = BRAK;    // za otwartym "<DOKUMENT>"
    // 'D' i 'T' z końców nazwy: "<DATA_" i tekst nie zatrzymują szukania.
    for (std::size_t i = znajdzWzorzec(t, 0, DOKUMENT, 0, 7); i != BRAK;
         i = znajdzWzorzec(t, i + 1, DOKUMENT, 0, 7)) {
        // Znacznik to "<nazwa" albo "</nazwa"; "_DOKUMENT" (NAGLOWEK_DOKUMENTU), tekst i "/nazwa" bez '<'
        // pomija także szukanie ogólne.
        const bool zamkniecie = i >= 2 && t[i - 1] == '/' && t[i - 2] == '<';
        // Only "<DOKUMENT" and "</DOKUMENT" count; a name such as "_DOKUMENT" or text without '<'
        // is skipped.
        if (!zamkniecie && (i < 1 || t[i - 1] != '<')) continue;
        std::size_t za = i + DOKUMENT.size();
        // A 'Y' right after the name marks the DOKUMENTY container.
        const bool wszystkie = za < t.size() && t[za] == 'Y';
        if (wszystkie) ++za;
        const char nastepny = za < t.size() ? t[za] : '\0';
        if (nastepny != '>') {
            if (bialyZnakXml(nastepny)) return ogolnie();  // atrybuty albo odstęp przed '>'
            continue;  // dłuższa nazwa, "<DOKUMENT/>": nie liczy ich też szukanie ogólne
        }
        if (wszystkie) {
            // Jedno DOKUMENTY bez zagnieżdżeń, zamknięte po zamknięciu każdego DOKUMENT-u.
            if (!zamkniecie) {
                if (tresciDokumentow != BRAK) return ogolnie();
                tresciDokumentow = za + 1;
                continue;
            }
            // Closing DOKUMENTY returns the results only if it was opened and no DOKUMENT is still
            // open; anything after it is not read.
            if (tresciDokumentow == BRAK || trescDokumentu != BRAK) return ogolnie();
            return wyniki;
        }
        if (tresciDokumentow == BRAK) continue;  // DOKUMENT przed DOKUMENTY się nie liczy
        if (!zamkniecie) {
            if (trescDokumentu != BRAK) return ogolnie();  // zagnieżdżony
            trescDokumentu = za + 1;
        } else {
            if (trescDokumentu == BRAK) return ogolnie();  // zamknięcie bez otwarcia
            // i - 2 is the '<' of the closing tag; in "<DOKUMENT>abc</DOKUMENT>" the content
            // starts at 10 and i is 15, giving 13 - 10 = 3 characters, "abc".
            wyniki.push_back(t.substr(trescDokumentu, i - 2 - trescDokumentu));
            trescDokumentu = BRAK;
        }
    }
    // Reached when the text ends before DOKUMENTY is closed.
    return ogolnie();  // DOKUMENTY bez zamknięcia
}

KoniecWczytania CzytnikWaproMagXml::przetworzPlik(Wczytanie& wczytanie) {
    // The cursor object lives for the whole call.
    KursorCzekania kursor;
    // The contractor directory must be built before any document is read, because odczytajDokument
    // looks records up in it.
    wczytajKontrahentow();
    const WidokiElementow dokumenty = widokiDokumentow(tekstPliku);
    zarezerwujDokumenty(wczytanie.lista, dokumenty.size());
    // One Dokument is reused; wyczyscRekord must run before each element, since payments and rate
    // buckets are added with += and would otherwise carry over.
    Dokument rekord;
    for (std::string_view element : dokumenty) {
        wyczyscRekord(rekord);
        odczytajDokument(rekord, element, wczytanie.liczniki);
        wczytanie.lista.dodaj(rekord);
    }
    // Foreign documents are marked only after the whole list is built.
    oznaczDokumentyZagraniczne(wczytanie.lista, true);
    wczytanie.zrzut = ZrzutOdczytanych(wczytanie.lista, wczytanie.sciezka);
    return zakonczWczytanie(wczytanie);
}
