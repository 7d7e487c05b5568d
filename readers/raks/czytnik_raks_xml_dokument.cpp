// Jeden wiersz dokumentu eksportu RaksSQL na Dokument (część klasy CzytnikRaksXml).
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/wiersze_xml.h"
#include "model/znaczniki.h"
#include "readers/raks/atrybuty_wiersza.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/raks/czytnik_raks_xml.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "model/koszyki_stawek.h"

namespace {

// Miejsca kwot rodzaju dokumentu. Sumy to wartość "po" minus wartość "przed"; wiersze stawek elementu
// "po" minus wiersze elementu "przed". Nazwa pusta: brak (wartość 0, brak wierszy).
struct KwotyRodzaju {
    std::string_view nettoPo, nettoPrzed, vatPo, vatPrzed, bruttoPo, bruttoPrzed;
    std::string_view stawkiPo, stawkiPrzed;
    std::string_view nettoStawki, vatStawki, bruttoStawki;
};
// The per-rate row names are shared by purchases, corrections and sales; only the document sum
// names and the rate element names differ.
constexpr KwotyRodzaju kwotyZakupu = {"WARTOSC_NETTO_ZAKUPU_PLN", "", "KWOTA_VAT_ZAKUPU_PLN", "",
                                      "WARTOSC_BRUTO_ZAKUPU_PLN", "", "WARTOSCI_W_STAWKACH", "",
                                      "WARTOSC_NETTO_PLN", "KWOTA_VAT_PLN", "WARTOSC_BRUTTO_PLN"};
// Corrections name both sides, so sumyStawek runs on both rate elements and the sums subtract.
constexpr KwotyRodzaju kwotyKorektyZakupu = {
    "WARTOSC_NETTO_ZAKUPU_PLN_PO", "WARTOSC_NETTO_ZAKUPU_PLN_PRZED", "KWOTA_VAT_ZAKUPU_PLN_PO",
    "KWOTA_VAT_ZAKUPU_PLN_PRZED",  "WARTOSC_BRUTO_ZAKUPU_PLN_PO",    "WARTOSC_BRUTO_ZAKUPU_PLN_PRZED",
    "WARTOSCI_W_STAWKACH_PO",      "WARTOSCI_W_STAWKACH_PRZED",      "WARTOSC_NETTO_PLN",
    "KWOTA_VAT_PLN",               "WARTOSC_BRUTTO_PLN"};
constexpr KwotyRodzaju kwotySprzedazy = {"WARTOSC_NETTO_ZLOTOWKOWA", "", "KWOTA_VAT_ZLOTOWKOWA", "",
                                         "WARTOSC_BRUTTO_ZLOTOWKOWA", "", "WARTOSCI_W_STAWKACH", "",
                                         "WARTOSC_NETTO_PLN", "KWOTA_VAT_PLN", "WARTOSC_BRUTTO_PLN"};
// The sales correction's rate elements have their own names, so it needs its own table rather than
// sharing the purchase correction's.
constexpr KwotyRodzaju kwotyKorektySprzedazy = {
    "WARTOSC_NETTO_ZLOTOWKOWA_PO",     "WARTOSC_NETTO_ZLOTOWKOWA_PRZED",    "KWOTA_VAT_ZLOTOWKOWA_PO",
    "KWOTA_VAT_ZLOTOWKOWA_PRZED",      "WARTOSC_BRUTTO_ZLOTOWKOWA_PO",      "WARTOSC_BRUTTO_ZLOTOWKOWA_PRZED",
    "WARTOSCI_W_STAWKACH_PO_KOREKCIE", "WARTOSCI_W_STAWKACH_PRZED_KOREKTA", "WARTOSC_NETTO_PLN",
    "KWOTA_VAT_PLN",                   "WARTOSC_BRUTTO_PLN"};
// Daily reports read per-rate rows without the _PLN suffix used by the other kinds.
constexpr KwotyRodzaju kwotyRaportu = {"PLN_WARTOSC_NETTO", "", "PLN_KWOTA_VAT", "", "PLN_WARTOSC_BRUTTO", "",
                                       "WARTOSCI_W_STAWKACH", "", "WARTOSC_NETTO", "KWOTA_VAT", "WARTOSC_BRUTTO"};
// An unknown document kind gets zero sums and no rate rows.
constexpr KwotyRodzaju bezKwot = {};

// Rodzaj dokumentu po nazwie (wielkimi literami) i zafiskalizowaniu.
struct RodzajDokumentu {
    std::string_view nazwa;
    // When set, the entry matches only rows whose ZAFISKALIZOWANY is exactly "True".
    bool tylkoZafiskalizowany;
    const char* typDok;
    const KwotyRodzaju* kwoty;
};

// Pierwszy pasujący wiersz decyduje; "FAKTURA VAT" bez "True" trafia dopiero do FVSN.
constexpr RodzajDokumentu rodzajeDokumentow[] = {
    {"FAKTURA ZAKUPU", false, "FVZT", &kwotyZakupu},
    {"KOREKTA ZAKUPU", false, "KFVZT", &kwotyKorektyZakupu},
    {"FAKTURA VAT", true, "FVSF", &kwotySprzedazy},
    {"KOREKTA FAKTURY VAT", true, "KFVSF", &kwotyKorektySprzedazy},
    {"FAKTURA VAT", false, "FVSN", &kwotySprzedazy},
    {"KOREKTA FAKTURY VAT", false, "KFVSN", &kwotyKorektySprzedazy},
    {"RAPORT DOBOWY SPRZEDAŻY", false, "RDF", &kwotyRaportu},
};
// Returned when no entry matches, which gives type XXX and zero amounts.
constexpr RodzajDokumentu rodzajNieznany = {"", false, "XXX", &bezKwot};

// Koszyk wiersza stawki po "STAWKA_VAT" (dokładnie) i, dla "0", po "ID_STAWKI_VAT" ("6": zwolniona).
enum class IdStawki { dowolny, inny6, rowny6 };
struct StawkaWiersza {
    std::string_view stawka;
    IdStawki id;
    std::size_t koszyk;  // indeks w koszykiWierszy
};
// The order must match the koszyk indexes in stawkiWierszy and the layout of KwotyKoszykow;
// LICZBA_KOSZYKOW is taken from this table.
constexpr const KoszykStawki* koszykiWierszy[] = {&koszyki::STAWKA_23, &koszyki::STAWKA_22, &koszyki::STAWKA_8,
                                                  &koszyki::STAWKA_7,  &koszyki::STAWKA_5,  &koszyki::STAWKA_3,
                                                  &koszyki::STAWKA_0,  &koszyki::ZW};
constexpr std::size_t LICZBA_KOSZYKOW = std::size(koszykiWierszy);
constexpr StawkaWiersza stawkiWierszy[] = {
    {"23", IdStawki::dowolny, 0}, {"22", IdStawki::dowolny, 1}, {"8", IdStawki::dowolny, 2},
    {"7", IdStawki::dowolny, 3},  {"5", IdStawki::dowolny, 4},  {"3", IdStawki::dowolny, 5},
    {"0", IdStawki::inny6, 6},    {"0", IdStawki::rowny6, 7},
};
// One past the last valid index, so it never collides with a real bucket.
constexpr std::size_t BRAK_KOSZYKA = LICZBA_KOSZYKOW;

std::size_t koszykWiersza(std::string_view wiersz) {
    // STAWKA_VAT is compared as exact text, so a value such as "23.00" matches no entry and the
    // row is skipped.
    const std::string_view stawka = pobierzWartoscAtrybutu(wiersz, "STAWKA_VAT");
    for (const StawkaWiersza& s : stawkiWierszy) {
        if (s.stawka != stawka) continue;
        if (s.id == IdStawki::dowolny) return s.koszyk;
        // ID_STAWKI_VAT is read only for rate "0". For example, STAWKA_VAT="0" with
        // ID_STAWKI_VAT="6" fails the inny6 entry and returns bucket 7 (ZW), while any other id
        // returns bucket 6.
        const bool szostka = pobierzWartoscAtrybutu(wiersz, "ID_STAWKI_VAT") == "6";
        if ((s.id == IdStawki::rowny6) == szostka) return s.koszyk;
    }
    return BRAK_KOSZYKA;
}

struct KwotyKoszyka {
    double netto = 0.0, vat = 0.0, brutto = 0.0;
};
using KwotyKoszykow = std::array<KwotyKoszyka, LICZBA_KOSZYKOW>;

// Wiersze stawek elementu zsumowane koszykami (kilka wierszy jednej stawki dodaje się).
KwotyKoszykow sumyStawek(std::string_view wiersz, const KwotyRodzaju& rodzaj, std::string_view element,
                         PolaDokumentu& p) {
    // Zero-initialized, so buckets without rows stay 0.
    KwotyKoszykow kwoty{};
    // An empty element name (a kind with no "before" side) gives all zeros without searching the
    // row.
    if (element.empty()) return kwoty;
    for (std::string_view stawka : pobierzWiersze(widokZawartosciZnacznika(element, wiersz))) {
        const std::size_t k = koszykWiersza(stawka);
        // Rows with an unrecognized rate are left out of the buckets, but they still count in the
        // document sums, which come from separate attributes.
        if (k == BRAK_KOSZYKA) continue;
        kwoty[k].netto += p.kwota(pobierzWartoscAtrybutu(stawka, rodzaj.nettoStawki));
        kwoty[k].vat += p.kwota(pobierzWartoscAtrybutu(stawka, rodzaj.vatStawki));
        kwoty[k].brutto += p.kwota(pobierzWartoscAtrybutu(stawka, rodzaj.bruttoStawki));
    }
    return kwoty;
}

const RodzajDokumentu& rodzajDokumentu(std::string_view nazwaDokumentu, bool zafiskalizowany) {
    std::string nazwa(nazwaDokumentu);
    // The comparison uses an upper-cased copy, so "Faktura VAT" and "FAKTURA VAT" both match.
    zamienNaWielkieLitery(nazwa);
    for (const RodzajDokumentu& r : rodzajeDokumentow)
        if (r.nazwa == nazwa && (!r.tylkoZafiskalizowany || zafiskalizowany)) return r;
    return rodzajNieznany;
}

// Atrybuty czytane z samego wiersza dokumentu (poza sumami z tabeli rodzajów).
constexpr std::string_view atrybutyDokumentu[] = {
    "NAZWA_DOKUMENTU", "ZAFISKALIZOWANY", "NUMER_FAKTURY_DOSTAWCY", "NUMER_KOREKTY_DOSTAWCY", "NUMER_DOKUMENTU",
    "DATA_WYSTAWIENIA_FV_DOSTAWCY", "DATA_KOREKTY_DOSTAWCY", "DATA_WYSTAWIENIA", "DATA_SPRZEDAZY", "DATA_ZAPLATY",
    "DATA_PLATNOSCI", "SPOSOB_ZAPLATY", "NAZWA_PELNA_DOSTAWCY", "NAZWA_PELNA_NABYWCY", "NAZWA_SKROCONA_DOSTAWCY",
    "NAZWA_SKROCONA_NABYWCY", "ULICA_DOSTAWCY", "ULICA_NABYWCY", "NR_DOMU_DOSTAWCY", "NR_DOMU_NABYWCY",
    "NR_LOKALU_DOSTAWCY", "NR_LOKALU_NABYWCY", "KOD_POCZTOWY_DOSTAWCY", "KOD_POCZTOWY_NABYWCY",
    "MIEJSCOWOSC_DOSTAWCY", "MIEJSCOWOSC_NABYWCY", "PANSTWO_DOSTAWCY", "PANSTWO_NABYWCY", "NIP_DOSTAWCY",
    "NIP_NABYWCY", "NUMER_FS", "PROCEDURY_VAT", "NUMER_FS_DO_PA",
};

// Wszystkie nazwy atrybutów wiersza dokumentu, posortowane (do AtrybutyWiersza).
const std::vector<std::string_view>& nazwyAtrybutow() {
    // Built once, on the first call, from the fixed attribute list plus every non-empty sum name
    // of every kind; the rate-row names are read from sub-rows, so they are not listed.
    static const std::vector<std::string_view> nazwy = [] {
        std::vector<std::string_view> n(std::begin(atrybutyDokumentu), std::end(atrybutyDokumentu));
        for (const RodzajDokumentu& rodzaj : rodzajeDokumentow)
            for (const KwotyRodzaju& r = *rodzaj.kwoty;
                 std::string_view sumy : {r.nettoPo, r.nettoPrzed, r.vatPo, r.vatPrzed, r.bruttoPo, r.bruttoPrzed})
                if (!sumy.empty()) n.push_back(sumy);
        // AtrybutyWiersza needs sorted names for its binary search. Duplicates, such as the sales
        // sums shared by FVSF and FVSN, are removed.
        std::sort(n.begin(), n.end());
        n.erase(std::unique(n.begin(), n.end()), n.end());
        return n;
    }();
    return nazwy;
}

}  // namespace

// Reads the row's attributes once, chooses the kind from the name and the fiscal flag, then fills
// number, dates, counterparty, JPK codes, sums, payments and rate buckets in that order.
void CzytnikRaksXml::odczytajDokument(Dokument& d, std::string_view wiersz, LicznikiWczytania& liczniki) const {
    // The name list is a function static and wiersz outlives this call, which meets
    // AtrybutyWiersza's lifetime rule.
    const AtrybutyWiersza atrybut(nazwyAtrybutow(), wiersz);
    // Atrybut dostawcy, a gdy pusty: nabywcy.
    const auto dostawcyLubNabywcy = [&](std::string_view dostawcy, std::string_view nabywcy) {
        const std::string_view wartosc = atrybut(dostawcy);
        return czyszczenie::tekstBezEncjiNawiasow(wartosc.empty() ? atrybut(nabywcy) : wartosc);
    };
    // Shared by every lambda and amount read below, so each failed date or amount is reported
    // together by zglosBledy at the end.
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    // Data z kolejnych atrybutów: następny czytany, gdy dotychczasowy jest pusty albo nie do odczytania.
    const auto data = [&](std::initializer_list<std::string_view> nazwy) {
        std::string wynik;
        for (std::string_view nazwa : nazwy)
            if (p.data(atrybut(nazwa), wynik)) break;
        return wynik;
    };
    // Nazwa z kolejnych atrybutów: następna, gdy dotychczasowa ma mniej niż 2 znaki.
    const auto nazwa = [&](std::string_view dostawcy, std::string_view nabywcy) {
        std::string wynik = czyszczenie::tekstBezEncjiNawiasow(atrybut(dostawcy));
        // For example, a one-letter supplier name "X" is replaced by the buyer's name, and if that
        // is also short, by SPRZEDAZ_DETALICZNA.
        if (wynik.size() < 2) wynik = czyszczenie::tekstBezEncjiNawiasow(atrybut(nabywcy));
        if (wynik.size() < 2) wynik = SPRZEDAZ_DETALICZNA;
        return wynik;
    };

    d.rodzTrans = "KRJ";
    const std::string_view zafiskalizowany = atrybut("ZAFISKALIZOWANY");
    // Only the exact text "True" counts as fiscalized; "true" or "1" do not.
    const RodzajDokumentu& rodzajDok = rodzajDokumentu(atrybut("NAZWA_DOKUMENTU"), zafiskalizowany == "True");
    d.typDok = rodzajDok.typDok;
    const KwotyRodzaju& rodzaj = *rodzajDok.kwoty;

    // The supplier invoice number comes first, then the supplier correction number, then the
    // document's own number; the first non-empty one is used.
    std::string_view numer = atrybut("NUMER_FAKTURY_DOSTAWCY");
    if (numer.empty()) numer = atrybut("NUMER_KOREKTY_DOSTAWCY");
    if (numer.empty()) numer = atrybut("NUMER_DOKUMENTU");
    d.numerDok = czyszczenie::tekstBezEncjiNawiasow(numer);
    d.dataWystawienia = data({"DATA_WYSTAWIENIA_FV_DOSTAWCY", "DATA_KOREKTY_DOSTAWCY", "DATA_WYSTAWIENIA"});
    d.dataSprzedazy = data({"DATA_SPRZEDAZY", "DATA_WYSTAWIENIA"});
    // If both sale-date attributes fail, the issue date is copied.
    if (d.dataSprzedazy.empty()) d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = data({"DATA_ZAPLATY", "DATA_PLATNOSCI", "DATA_WYSTAWIENIA"});
    const std::string_view sposobZaplaty = atrybut("SPOSOB_ZAPLATY");
    // A missing payment method defaults to "P"; only "G" later causes payments to be summed.
    d.formaPlatnosci = sposobZaplaty.empty() ? std::string("P") : czyszczenie::tekstBezEncjiNawiasow(sposobZaplaty);

    // Pełna nazwa z nazwy pełnej; symbol i nazwa krótka z nazwy skróconej. Formy prawne skracają się
    // tylko zapisane wielkimi literami (nazwa skrócona nie jest zamieniana na wielkie przed krokami).
    std::string pelna = nazwa("NAZWA_PELNA_DOSTAWCY", "NAZWA_PELNA_NABYWCY");
    usunSpacjeZKoncow(pelna);
    zamienNaWielkieLitery(pelna);
    const std::string skrocona = nazwa("NAZWA_SKROCONA_DOSTAWCY", "NAZWA_SKROCONA_NABYWCY");
    // usunFormePrawna receives the short name before it is upper-cased, so the symbol keeps the
    // original case.
    d.symbolKontrahenta = usunFormePrawna(skrocona);
    usunSpacjeZKoncow(d.symbolKontrahenta);
    d.nazwaKrotka = skrocona;
    usunSpacjeZKoncow(d.nazwaKrotka);
    zamienNaWielkieLitery(d.nazwaKrotka);
    // The trimmed, upper-cased full name is also the counterparty key, so names that differ only
    // in letter case or trailing spaces share a key.
    d.kluczKontrahenta = pelna;
    d.nazwaPelnaKontrahenta = std::move(pelna);

    d.ulicaKontrahenta = dostawcyLubNabywcy("ULICA_DOSTAWCY", "ULICA_NABYWCY");
    d.nrBudynkuKontrahenta = dostawcyLubNabywcy("NR_DOMU_DOSTAWCY", "NR_DOMU_NABYWCY");
    d.nrLokaluKontrahenta = dostawcyLubNabywcy("NR_LOKALU_DOSTAWCY", "NR_LOKALU_NABYWCY");
    d.kodPocztowy = dostawcyLubNabywcy("KOD_POCZTOWY_DOSTAWCY", "KOD_POCZTOWY_NABYWCY");
    d.miastoKontrahenta = dostawcyLubNabywcy("MIEJSCOWOSC_DOSTAWCY", "MIEJSCOWOSC_NABYWCY");
    d.krajKontrahenta = dostawcyLubNabywcy("PANSTWO_DOSTAWCY", "PANSTWO_NABYWCY");
    // The NIP follows the same fallback, so a row with an empty supplier NIP takes the buyer's
    // NIP.
    d.NIP = dostawcyLubNabywcy("NIP_DOSTAWCY", "NIP_NABYWCY");
    d.fiskalizacja = zafiskalizowany == "True" ? "TAK" : "NIE";
    d.nrDokKorygowanego = czyszczenie::tekstBezEncjiNawiasow(atrybut("NUMER_FS"));

    // Oznaczenia JPK_V7: procedury, kody GTU artykułów pozycji (każdy raz), FP paragonu.
    std::string kody(atrybut("PROCEDURY_VAT"));
    // Comma-separated procedures become space-separated codes; for example, "X,Y" becomes "X Y".
    zamienWszystkie(kody, ",", " ");
    for (std::string_view pozycja : pobierzWiersze(widokZawartosciZnacznika("POZYCJE", wiersz))) {
        const auto artykul = kodyGtuArtykulow.find(pobierzWartoscAtrybutu(pozycja, "ID_ARTYKULU"));
        // Skips items whose article has no GTU code or whose code is already present, so each code
        // is added once even when many items share it.
        if (artykul == kodyGtuArtykulow.end() || zawieraTekst(kody, artykul->second)) continue;
        kody += ' ';
        kody += artykul->second;
        usunSpacjeZKoncow(kody);
    }
    // FP is appended only when NUMER_FS_DO_PA is non-empty and the codes do not already contain
    // FP.
    if (!atrybut("NUMER_FS_DO_PA").empty() && !zawieraTekst(kody, "FP")) kody += " FP";
    usunSpacjeZKoncow(kody);
    // A run of spaces, such as the three left by "A,  B", may need more than one pass to shrink to
    // a single space.
    zamienWszystkie(kody, "  ", " ");
    zamienWszystkie(kody, "  ", " ");
    d.kodyJPKV7 = std::move(kody);

    // Kinds without a "before" side subtract nothing, so the sum is the plain value. For a
    // correction with 800.00 after and 1000.00 before, sumaNetto is -200.00.
    d.sumaNetto = p.kwota(atrybut(rodzaj.nettoPo)) - p.kwota(atrybut(rodzaj.nettoPrzed));
    d.sumaVAT = p.kwota(atrybut(rodzaj.vatPo)) - p.kwota(atrybut(rodzaj.vatPrzed));
    d.sumaBrutto = p.kwota(atrybut(rodzaj.bruttoPo)) - p.kwota(atrybut(rodzaj.bruttoPrzed));

    // Zapłacone liczy się tylko przy gotówce ("G"): suma płatności.
    if (d.formaPlatnosci == "G") {
        // For any other payment method, zaplaconaKwota is left untouched.
        for (std::string_view platnosc : pobierzWiersze(widokZawartosciZnacznika("PLATNOSCI", wiersz)))
            d.zaplaconaKwota += p.kwota(pobierzWartoscAtrybutu(platnosc, "WARTOSC_PLN"));
    }
    // For example, brutto 123.00 with 100.00 paid in cash leaves 23.00; a correction with negative
    // brutto gives a negative remainder.
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;

    // Each side is summed per bucket before subtracting, so a rate that appears only before the
    // correction gives a negative bucket.
    const KwotyKoszykow po = sumyStawek(wiersz, rodzaj, rodzaj.stawkiPo, p);
    const KwotyKoszykow przed = sumyStawek(wiersz, rodzaj, rodzaj.stawkiPrzed, p);
    for (std::size_t k = 0; k < LICZBA_KOSZYKOW; ++k) {
        const KoszykStawki& koszyk = *koszykiWierszy[k];
        // Member pointers from the bucket table choose the Dokument fields. All eight buckets are
        // written, so a bucket with no rows is set to 0.
        d.*koszyk.netto = po[k].netto - przed[k].netto;
        d.*koszyk.vat = po[k].vat - przed[k].vat;
        d.*koszyk.brutto = po[k].brutto - przed[k].brutto;
    }
    // Runs last, so every failed read above is included and reported under the number already set.
    p.zglosBledy(d.numerDok);
}
