// Eksport E06 (RaksSQL XML): pozycje i wiersze stawek faktury zakupu, korekty zakupu, faktury sprzedaży
// i korekty sprzedaży z kwotą w każdym koszyku (stawki, identyfikatory i kwoty z tabel stawek formatu,
// wyprowadzone ręcznie) oraz numer artykułu każdego z kodów GTU_02 ... GTU_12.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/c4_exp_ust_raks.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/raks/eksport_raks.h"
#include "model/lista_dokumentow.h"

namespace {

// Atrybuty jednego wiersza "<WIERSZ ... />": nazwa -> wartość.
std::map<std::string, std::string> atrybuty(const std::string& wiersz) {
    std::map<std::string, std::string> wynik;
    // Each pass takes one `="`. The name runs from just after the last space before it, and the
    // value runs up to the next quote. `p` then jumps to that closing quote, so the search resumes
    // past the value. For ` ID="3" STAWKA="23,00"` this yields ID -> 3 and STAWKA -> 23,00. A
    // repeated name keeps its last value.
    for (std::size_t p = wiersz.find("=\""); p != std::string::npos; p = wiersz.find("=\"", p + 2)) {
        // If there is no space before `p`, rfind gives npos and the +1 wraps to 0, so the name
        // starts at the beginning of the text.
        const std::size_t nazwa = wiersz.rfind(' ', p) + 1;
        const std::size_t koniec = wiersz.find('"', p + 2);
        wynik[wiersz.substr(nazwa, p - nazwa)] = wiersz.substr(p + 2, koniec - p - 2);
        p = koniec;
    }
    return wynik;
}

// Wiersze "<WIERSZ" bloku (np. POZYCJE) pierwszego dokumentu sekcji (np. FAKTURY_ZAKUPU), każdy jako
// wartości podanych atrybutów rozdzielone '|' ("<brak>" za atrybut, którego wiersz nie ma).
std::vector<std::string> wiersze(const std::string& plik, const std::string& sekcja, const std::string& blok,
                                 const std::vector<std::string>& nazwy) {
    std::vector<std::string> wynik;
    // The block is searched from the section start onward, so only the first such block after the
    // section tag is read.
    const std::size_t s = plik.find("<" + sekcja + ">");
    const std::size_t od = plik.find("<" + blok + ">", s);
    const std::size_t doKonca = plik.find("</" + blok + ">", od);
    // A missing section or block gives the single entry "<brak bloku>" rather than an empty
    // vector, so the comparison fails visibly instead of matching an expected empty list.
    if (s == std::string::npos || od == std::string::npos || doKonca == std::string::npos) return {"<brak bloku>"};
    // The loop stops at the block's closing tag. When no further "<WIERSZ" exists, find returns
    // npos, which is never below `doKonca`, so rows of later blocks are not read.
    for (std::size_t p = plik.find("<WIERSZ", od); p < doKonca; p = plik.find("<WIERSZ", p + 1)) {
        // Each row is taken up to its "/>", so rows are expected as self-closing elements.
        const auto a = atrybuty(plik.substr(p, plik.find("/>", p) - p));
        std::string w;
        for (const std::string& n : nazwy) {
            const auto it = a.find(n);
            // An attribute that is present but empty adds an empty field. For example, ID_ARTYKULU
            // "1" with an empty INDEKS_ARTYKULU gives "1|".
            w += (w.empty() ? "" : "|") + (it == a.end() ? std::string("<brak>") : it->second);
        }
        wynik.push_back(w);
    }
    return wynik;
}

// Koszyki w kolejności wierszy formatu (23, 22, 8, 7, 5, 3, ZW, 0) z tekstami stawek i identyfikatorami
// każdego rodzaju wiersza; kwoty koszyka z tests/writers/koszyki_przykladowe.h.
struct Koszyk {
    const char* stawkaZakupu;       // pozycja faktury zakupu
    const char* idZakupu;           // pozycje zakupu i korekty zakupu
    const char* stawkaKorektyZakupu;
    const char* stawkaWiersza;      // wiersze stawek wszystkich rodzajów i pozycje faktury sprzedaży
    const char* idWiersza;          // wiersze stawek, pozycje sprzedaży i korekty sprzedaży
    const char* stawkaKorektySprzedazy;
    // Amounts are stored as the exact text expected in the XML, with a decimal comma and six
    // places, so they are compared as strings and never recomputed.
    const char* netto;
    const char* vat;
    const char* brutto;
};
// The order must match the file's row order, because whole vectors are compared. The 7% basket is
// the only one whose purchase id (2) differs from its row id (14).
const Koszyk KOSZYKI[] = {
    {"23,00", "12", "23,00", "23,00", "12", "23", "100,000000", "23,000000", "123,000000"},
    {"22,00", "1", "22,00", "22,00", "1", "22", "200,000000", "44,000000", "244,000000"},
    {"8,00", "13", "8,00", "8,00", "13", "8", "300,000000", "24,000000", "324,000000"},
    {"7,00", "2", "7,00", "7,00", "14", "7", "400,000000", "28,000000", "428,000000"},
    {"5,00", "15", "5,00", "5,00", "15", "5", "500,000000", "25,000000", "525,000000"},
    {"3,00", "9", "3,00", "3,00", "9", "3", "600,000000", "18,000000", "618,000000"},
    {"ZW", "6", "ZW,00", "0,00", "6", "ZW", "800,000000", "0,020000", "800,020000"},
    {"0,00", "3", "0,00", "0,00", "3", "0", "700,000000", "0,010000", "700,010000"},
};

// The order here must match the field order that wierszeStawek builds.
const std::vector<std::string> ATRYBUTY_WIERSZA_STAWKI = {
    "ID_STAWKI_VAT",  "STAWKA_VAT",        "TYP_STAWKI_VAT", "WARTOSC_NETTO",     "KWOTA_VAT",
    "WARTOSC_BRUTTO", "WARTOSC_NETTO_PLN", "KWOTA_VAT_PLN",  "WARTOSC_BRUTTO_PLN"};

// For each basket this builds: id, rate text, the id again as TYP_STAWKI_VAT, then netto, VAT and
// brutto, then the same three as the PLN amounts. For the first basket that is
// "12|23,00|12|100,000000|23,000000|123,000000|100,000000|23,000000|123,000000". With `zera` every
// amount is "0", giving "12|23,00|12|0|0|0|0|0|0"; this form is used for the "before" blocks of
// corrections.
std::vector<std::string> wierszeStawek(bool zera) {
    std::vector<std::string> wynik;
    for (const Koszyk& k : KOSZYKI) {
        const std::string n = zera ? "0" : k.netto, v = zera ? "0" : k.vat, b = zera ? "0" : k.brutto;
        wynik.push_back(std::string(k.idWiersza) + "|" + k.stawkaWiersza + "|" + k.idWiersza + "|" + n + "|" + v +
                        "|" + b + "|" + n + "|" + v + "|" + b);
    }
    return wynik;
}

class TabeleRaks : public testy::SrodowiskoEksportu {
protected:
    // wlacz sets every switch to "0" and then turns on only these four decisions. The output
    // therefore holds just purchase invoices, purchase corrections, sales invoices and sales
    // corrections.
    TabeleRaks() { wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVSN_decyzja", "KFVSN_decyzja"}); }

    // EXPECT rather than ASSERT lets the row checks still run and report after a failed
    // generation. An empty xmllint result means the file passed the check. The return value is the
    // file's content, not its path.
    std::string generuj() {
        EXPECT_TRUE(EksportRAKS::generuj(ustawienia));
        const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
        EXPECT_EQ(testy::bledyXmllint(plik), "");
        return plik;
    }

    c4_Exp_Ust_RAKS ustawienia;
};

// Every call gives the same number, dates and contractor, and wypelnijWszystkieKoszyki puts an
// amount into every basket. Only the type differs, so differences between sections come from the
// document kind alone.
Dokument dokument(const char* typ) {
    Dokument d = testy::dokumentPrzykladowy(typ, "D/1", "20240410", "20240424", "przelew",
                                            {"K", "K", "Firma", "Firma", "", "", "", "", "", "5260250274"});
    testy::wypelnijWszystkieKoszyki(d);
    return d;
}

TEST_F(TabeleRaks, KazdyKoszykWeWszystkichCzterechRodzajachWierszy) {
    *wczytaneDokumenty = {dokument("FVZT"), dokument("KFVZT"), dokument("FVSN"), dokument("KFVSN")};
    const std::string plik = generuj();

    // Faktura zakupu: pozycje 1..8, artykuł 14 (bez GTU); NP i stawka obca bez pozycji.
    std::vector<std::string> oczekiwane;
    // `id` is never reset, so position ids run on across sections. Purchase items are 1..8,
    // purchase corrections 9..16, sales items 17..24 and sales corrections 25..32.
    int id = 0;
    for (const Koszyk& k : KOSZYKI) {
        const std::string n = k.netto, v = k.vat, b = k.brutto;
        // Price and value fields are both expected to equal the basket's netto or brutto, and TYP
        // and ID both carry idZakupu. The first row is
        // "1|14|23,00|12|12|100,000000|123,000000|100,000000|23,000000|123,000000|100,000000|123,000000|100,000000|23,000000|123,000000".
        oczekiwane.push_back(std::to_string(++id) + "|14|" + k.stawkaZakupu + "|" + k.idZakupu + "|" + k.idZakupu +
                             "|" + n + "|" + b + "|" + n + "|" + v + "|" + b + "|" + n + "|" + b + "|" + n + "|" + v +
                             "|" + b);
    }
    EXPECT_EQ(wiersze(plik, "FAKTURY_ZAKUPU", "POZYCJE",
                      {"ID", "INDEKS_ARTYKULU", "STAWKA_ZAKUPU", "TYP_STAWKI_ZAKUPU", "ID_STAWKI_VAT_ZAKUPU",
                       "CENA_ZAKUPU_NETTO", "CENA_ZAKUPU_BRUTTO", "WARTOSC_ZAKUPU_NETTO", "KWOTA_VAT_ZAKUPU",
                       "WARTOSC_ZAKUPU_BRUTTO", "CENA_ZAKUPU_NETTO_PLN", "CENA_ZAKUPU_BRUTTO_PLN",
                       "WARTOSC_ZAKUPU_NETTO_PLN", "KWOTA_VAT_ZAKUPU_PLN", "WARTOSC_ZAKUPU_BRUTTO_PLN"}),
              oczekiwane);
    EXPECT_EQ(wiersze(plik, "FAKTURY_ZAKUPU", "WARTOSCI_W_STAWKACH", ATRYBUTY_WIERSZA_STAWKI), wierszeStawek(false));

    // Korekta zakupu: przed zawsze "0", po z kwotami; artykuł 1.
    oczekiwane.clear();
    for (const Koszyk& k : KOSZYKI) {
        const std::string n = k.netto, v = k.vat, b = k.brutto;
        const std::string s = k.stawkaKorektyZakupu, i = k.idZakupu;
        // Fields come in before/after pairs. The rate, type and id are repeated on both sides,
        // while every before-amount is "0". The first row starts
        // "9|1|23,00|23,00|12|12|12|12|0|100,000000|0|123,000000".
        oczekiwane.push_back(std::to_string(++id) + "|1|" + s + "|" + s + "|" + i + "|" + i + "|" + i + "|" + i +
                             "|0|" + n + "|0|" + b + "|0|" + n + "|0|" + v + "|0|" + b + "|0|" + n + "|0|" + b +
                             "|0|" + n + "|0|" + v + "|0|" + b);
    }
    EXPECT_EQ(wiersze(plik, "KOREKTY_FAKTUR_ZAKUPU", "POZYCJE",
                      {"ID",
                       "INDEKS_ARTYKULU",
                       "STAWKA_VAT_PRZED",
                       "STAWKA_VAT_PO",
                       "TYP_STAWKI_VAT_PRZED",
                       "TYP_STAWKI_VAT_PO",
                       "ID_STAWKI_VAT_PRZED",
                       "ID_STAWKI_VAT_PO",
                       "CENA_ZAKUPU_NETTO_PRZED",
                       "CENA_ZAKUPU_NETTO_PO",
                       "CENA_ZAKUPU_BRUTTO_PRZED",
                       "CENA_ZAKUPU_BRUTTO_PO",
                       "WARTOSC_ZAKUPU_NETTO_PRZED",
                       "WARTOSC_ZAKUPU_NETTO_PO",
                       "KWOTA_VAT_ZAKUPU_PRZED",
                       "KWOTA_VAT_ZAKUPU_PO",
                       "WARTOSC_ZAKUPU_BRUTTO_PRZED",
                       "WARTOSC_ZAKUPU_BRUTTO_PO",
                       "CENA_ZAKUPU_NETTO_PLN_PRZED",
                       "CENA_ZAKUPU_NETTO_PLN_PO",
                       "CENA_ZAKUPU_BRUTTO_PLN_PRZED",
                       "CENA_ZAKUPU_BRUTTO_PLN_PO",
                       "WARTOSC_ZAKUPU_NETTO_PLN_PRZED",
                       "WARTOSC_ZAKUPU_NETTO_PLN_PO",
                       "KWOTA_VAT_ZAKUPU_PLN_PRZED",
                       "KWOTA_VAT_ZAKUPU_PLN_PO",
                       "WARTOSC_ZAKUPU_BRUTTO_PLN_PRZED",
                       "WARTOSC_ZAKUPU_BRUTTO_PLN_PO"}),
              oczekiwane);
    // A correction's before-block carries the ids and rates with zero amounts, and its after-block
    // carries the full amounts.
    EXPECT_EQ(wiersze(plik, "KOREKTY_FAKTUR_ZAKUPU", "WARTOSCI_W_STAWKACH_PRZED", ATRYBUTY_WIERSZA_STAWKI),
              wierszeStawek(true));
    EXPECT_EQ(wiersze(plik, "KOREKTY_FAKTUR_ZAKUPU", "WARTOSCI_W_STAWKACH_PO", ATRYBUTY_WIERSZA_STAWKI),
              wierszeStawek(false));

    // Faktura sprzedaży: artykuł 14, w pozycji 22% także jako indeks.
    oczekiwane.clear();
    for (const Koszyk& k : KOSZYKI) {
        const std::string n = k.netto, v = k.vat, b = k.brutto;
        // Only the basket with row id "1" (22%) expects index "14"; every other basket expects
        // "1". The second row is therefore "18|14|14|1|22,00|200,000000|…".
        const std::string indeks = std::string(k.idWiersza) == "1" ? "14" : "1";
        oczekiwane.push_back(std::to_string(++id) + "|14|" + indeks + "|" + k.idWiersza + "|" + k.stawkaWiersza +
                             "|" + n + "|" + n + "|" + b + "|" + b + "|" + n + "|" + b + "|" + v + "|" + n + "|" + b +
                             "|" + n + "|" + b + "|" + v);
    }
    EXPECT_EQ(wiersze(plik, "FAKTURY_SPRZEDAZY", "POZYCJE",
                      {"ID", "ID_ARTYKULU", "INDEKS_ARTYKULU", "ID_STAWKI_SPRZEDAZY", "STAWKA_SPRZEDAZY",
                       "CENA_NETTO_PRZED_RABATEM", "CENA_NETTO_PO_RABACIE", "CENA_BRUTTO_PRZED_RABATEM",
                       "CENA_BRUTTO_PO_RABACIE", "WARTOSC_NETTO", "WARTOSC_BRUTTO", "KWOTA_VAT",
                       "CENA_ZLOTOWKOWA_NETTO", "CENA_ZLOTOWKOWA_BRUTTO", "WARTOSC_NETTO_PLN", "WARTOSC_BRUTTO_PLN",
                       "KWOTA_VAT_PLN"}),
              oczekiwane);
    // For sales invoices the rate rows are read from the after-advances block.
    EXPECT_EQ(wiersze(plik, "FAKTURY_SPRZEDAZY", "WARTOSCI_W_STAWKACH_PO_ZALICZKACH", ATRYBUTY_WIERSZA_STAWKI),
              wierszeStawek(false));

    // Korekta sprzedaży: krótki tekst stawki w pozycjach, artykuł 1 bez indeksu.
    oczekiwane.clear();
    for (const Koszyk& k : KOSZYKI) {
        const std::string n = k.netto, v = k.vat, b = k.brutto;
        const std::string i = k.idWiersza, s = k.stawkaKorektySprzedazy;
        // The article is 1 and the index is empty, which gives the "||" pair. The rate uses the
        // short text, such as "23" or "ZW". The first row starts
        // "25|1||0|100,000000|0|123,000000|0|100,000000|12|12|23|23|12|12".
        oczekiwane.push_back(std::to_string(++id) + "|1||0|" + n + "|0|" + b + "|0|" + n + "|" + i + "|" + i + "|" +
                             s + "|" + s + "|" + i + "|" + i + "|0|" + b + "|0|" + n + "|0|" + b + "|0|" + n + "|0|" +
                             v + "|0|" + b + "|0|" + n + "|0|" + v + "|0|" + b);
    }
    EXPECT_EQ(wiersze(plik, "KOREKTY_SPRZEDAZY", "POZYCJE",
                      {"ID",
                       "ID_ARTYKULU",
                       "INDEKS_ARTYKULU",
                       "CENA_NETTO_PRZED_RABATEM_PRZED",
                       "CENA_NETTO_PRZED_RABATEM_PO",
                       "CENA_BRUTTO_PRZED_RABATEM_PRZED",
                       "CENA_BRUTTO_PRZED_RABATEM_PO",
                       "CENA_NETTO_PO_RABACIE_PRZED",
                       "CENA_NETTO_PO_RABACIE_PO",
                       "ID_STAWKI_SPRZEDAZY_PRZED",
                       "ID_STAWKI_SPRZEDAZY_PO",
                       "STAWKA_SPRZEDAZY_PRZED",
                       "STAWKA_SPRZEDAZY_PO",
                       "TYP_STAWKI_SPRZEDAZY_PRZED",
                       "TYP_STAWKI_SPRZEDAZY_PO",
                       "CENA_BRUTTO_PO_RABACIE_PRZED",
                       "CENA_BRUTTO_PO_RABACIE_PO",
                       "CENA_ZLOTOWKOWA_NETTO_PRZED",
                       "CENA_ZLOTOWKOWA_NETTO_PO",
                       "CENA_ZLOTOWKOWA_BRUTTO_PRZED",
                       "CENA_ZLOTOWKOWA_BRUTTO_PO",
                       "WARTOSC_NETTO_PRZED",
                       "WARTOSC_NETTO_PO",
                       "KWOTA_VAT_PRZED",
                       "KWOTA_VAT_PO",
                       "WARTOSC_BRUTTO_PRZED",
                       "WARTOSC_BRUTTO_PO",
                       "WARTOSC_NETTO_PLN_PRZED",
                       "WARTOSC_NETTO_PLN_PO",
                       "KWOTA_VAT_PLN_PRZED",
                       "KWOTA_VAT_PLN_PO",
                       "WARTOSC_BRUTTO_PLN_PRZED",
                       "WARTOSC_BRUTTO_PLN_PO"}),
              oczekiwane);
    EXPECT_EQ(wiersze(plik, "KOREKTY_SPRZEDAZY", "WARTOSCI_W_STAWKACH_PRZED_KOREKTA", ATRYBUTY_WIERSZA_STAWKI),
              wierszeStawek(true));
    EXPECT_EQ(wiersze(plik, "KOREKTY_SPRZEDAZY", "WARTOSCI_W_STAWKACH_PO_KOREKCIE", ATRYBUTY_WIERSZA_STAWKI),
              wierszeStawek(false));
}

// Numer artykułu faktury: najniższy kod GTU_nn dokumentu; korekty zawsze artykuł 1.
class GtuRaks : public TabeleRaks, public ::testing::WithParamInterface<int> {};

TEST_P(GtuRaks, ArtykulFakturyZakupuISprzedazyNieKorekt) {
    const int n = GetParam();
    std::vector<Dokument> dokumenty;
    for (const char* typ : {"FVZT", "KFVZT", "FVSN", "KFVSN"}) {
        Dokument d = dokument(typ);
        // The code is stored with a leading space, in the same space-separated form as other
        // JPK_V7 marking strings.
        d.kodyJPKV7 = " " + testy::kodGtu(n);
        dokumenty.push_back(d);
    }
    // The fixture's list is cleared first, so only these four GTU documents reach the output.
    wczytaneDokumenty->clear();
    for (const Dokument& d : dokumenty) wczytaneDokumenty->dodaj(d);
    const std::string plik = generuj();
    // `g` is the plain decimal number. For n = 5 the expected purchase row is "1|5".
    const std::string g = std::to_string(n);

    // Pozycje 23% i 22% każdego rodzaju.
    const auto dwie = [](std::vector<std::string> w) {
        if (w.size() > 2) w.resize(2);
        return w;
    };
    EXPECT_EQ(dwie(wiersze(plik, "FAKTURY_ZAKUPU", "POZYCJE", {"ID_ARTYKULU", "INDEKS_ARTYKULU"})),
              (std::vector<std::string>{"1|" + g, "1|" + g}));
    EXPECT_EQ(dwie(wiersze(plik, "KOREKTY_FAKTUR_ZAKUPU", "POZYCJE", {"ID_ARTYKULU", "INDEKS_ARTYKULU"})),
              (std::vector<std::string>{"1|1", "1|1"}));
    // On sales invoices the GTU number becomes ID_ARTYKULU. The index is "1" for 23% and the GTU
    // number for 22%, which is the row that carries "14" when there is no GTU code.
    EXPECT_EQ(dwie(wiersze(plik, "FAKTURY_SPRZEDAZY", "POZYCJE", {"ID_ARTYKULU", "INDEKS_ARTYKULU"})),
              (std::vector<std::string>{g + "|1", g + "|" + g}));
    // Sales corrections ignore the GTU code: article 1 with an empty index.
    EXPECT_EQ(dwie(wiersze(plik, "KOREKTY_SPRZEDAZY", "POZYCJE", {"ID_ARTYKULU", "INDEKS_ARTYKULU"})),
              (std::vector<std::string>{"1|", "1|"}));
}

// One test instance runs for each value in testy::zakresGtu(), named by testy::nazwaTestuGtu.
INSTANTIATE_TEST_SUITE_P(Kody, GtuRaks, testy::zakresGtu(), testy::nazwaTestuGtu);

}  // namespace
