/*
 * Turns each CSV row of a Transsped sales-invoice list into a Dokument, on top of the generic CSV
 * report reader. The base reader is built from a static description holding the header names in
 * Kolumna order, the date column and the amount columns. przygotujTekstWierszy first rejoins
 * records broken across lines. wypelnijDokument then fills one Dokument per row from the columns.
 * poWierszu marks each finished record as foreign where that applies.
 */
#include "readers/transsped/czytnik_transsped_csv.h"

#include <iterator>
#include <string>
#include <vector>

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/lista_dokumentow.h"
#include "readers/transsped/rekordy_transsped.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/pola_wiersza.h"

using namespace komunikaty_czytnikow;

namespace {

using K = CzytnikTransspedCsv;

// A header name, and whether a missing column gets a report; only "Unijna" gets none.
struct NazwaKolumny {
    const char* nazwa;
    bool zglaszanaGdyBrak;
};

// Nazwy w nagłówku, w kolejności kolumn czytnika.
constexpr NazwaKolumny nazwyKolumn[] = {
    {"PlatnikNazwa", true}, {"PlatnikAdres", true}, {"PlatnikKod", true}, {"PlatnikMiasto", true},
    {"PlatnikNIP", true}, {"PlatnikKraj", true}, {"Nr", true}, {"DataWystawieniaTekst", true},
    {"TerminZaplatyTekst", true}, {"DataSprzedazyTekst", true}, {"WalutaTekst", true}, {"KursWyceny", true},
    {"Unijna", false}, {"PodstawaVATZW_Waluta", true}, {"PodstawaVATNP_Waluta", true},
    {"PodstawaVAT0_Waluta", true}, {"PodstawaVAT3_Waluta", true}, {"PodstawaVAT7_Waluta", true},
    {"PodstawaVAT22_Waluta", true}, {"WartoscNetto_Waluta", true}, {"WartoscNetto_WalutaLista", true},
    {"WartoscVAT_Waluta", true}, {"WartoscVAT_WalutaLista", true}, {"WartoscVAT3_Waluta", true},
    {"WartoscVAT7_Waluta", true}, {"WartoscVAT22_Waluta", true}, {"WartoscBrutto_Waluta", true},
    {"WartoscBrutto_WalutaLista", true}, {"WartoscBrutto_Waluta_Zaokraglenie", true},
    {"WartoscBrutto_WalutaLista_Zaokraglenie", true}, {"PodstawaVATZW_PLN", true}, {"PodstawaVATNP_PLN", true},
    {"PodstawaVAT0_PLN", true}, {"PodstawaVAT3_PLN", true}, {"PodstawaVAT7_PLN", true},
    {"PodstawaVAT22_PLN", true}, {"WartoscNetto_PLN", true}, {"WartoscNetto_PLNLista", true},
    {"WartoscVAT_PLN", true}, {"WartoscVAT_PLNLista", true}, {"WartoscVAT3_PLN", true},
    {"WartoscVAT7_PLN", true}, {"WartoscVAT22_PLN", true}, {"WartoscBrutto_PLN", true},
    {"WartoscBrutto_PLNLista", true}, {"WartoscNetto_EUR", true}, {"WartoscNetto_EURLista", true},
    {"WartoscVAT_EUR", true}, {"WartoscVAT_EURLista", true}, {"WartoscBrutto_EUR", true},
    {"WartoscBrutto_EURLista", true}, {"ZaplaconoWaluta", true}, {"DoZaplatyWaluta", true},
};
// The name table and the Kolumna enum must stay the same length and order, because
// kolumnyTranssped and nazwaKolumny index the table by enum value.
static_assert(std::size(nazwyKolumn) == K::LICZBA_KOLUMN);

// Pairs a column with a double member of Dokument, so the loops in wypelnijDokument can assign
// through d.*pole.
struct KwotaKolumny {
    K::Kolumna kolumna;
    double Dokument::*pole;
};

// Kolumny "7" i "22" wypełniają koszyki 8% i 23%.
constexpr KwotaKolumny kwotyWWalucie[] = {
    {K::PODSTAWA_ZW_WALUTA, &Dokument::nettoZW_WWalucie}, {K::PODSTAWA_NP_WALUTA, &Dokument::nettoNP_WWalucie},
    {K::PODSTAWA_0_WALUTA, &Dokument::netto0_WWalucie},   {K::PODSTAWA_3_WALUTA, &Dokument::netto3_WWalucie},
    {K::PODSTAWA_7_WALUTA, &Dokument::netto8_WWalucie},   {K::PODSTAWA_22_WALUTA, &Dokument::netto23_WWalucie},
    {K::NETTO_WALUTA, &Dokument::sumaNetto_WWalucie},     {K::VAT_WALUTA, &Dokument::sumaVAT_WWalucie},
    {K::VAT3_WALUTA, &Dokument::VAT3_WWalucie},           {K::VAT7_WALUTA, &Dokument::VAT8_WWalucie},
    {K::VAT22_WALUTA, &Dokument::VAT23_WWalucie},
    {K::BRUTTO_WALUTA_ZAOKRAGLENIE, &Dokument::sumaBrutto_WWalucie},
};

// These are read for every row, whatever the currency. The sums come from the "Lista" columns, not
// the plain NETTO_PLN, VAT_PLN and BRUTTO_PLN ones.
constexpr KwotaKolumny kwotyPln[] = {
    {K::PODSTAWA_ZW_PLN, &Dokument::nettoZW}, {K::PODSTAWA_NP_PLN, &Dokument::nettoNP},
    {K::PODSTAWA_0_PLN, &Dokument::netto0},   {K::PODSTAWA_3_PLN, &Dokument::netto3},
    {K::PODSTAWA_7_PLN, &Dokument::netto8},   {K::PODSTAWA_22_PLN, &Dokument::netto23},
    {K::NETTO_PLN_LISTA, &Dokument::sumaNetto}, {K::VAT_PLN_LISTA, &Dokument::sumaVAT},
    {K::VAT3_PLN, &Dokument::VAT3},           {K::VAT7_PLN, &Dokument::VAT8},
    {K::VAT22_PLN, &Dokument::VAT23},         {K::BRUTTO_PLN_LISTA, &Dokument::sumaBrutto},
};

// Member pointers for one rate basket: brutto is computed from netto and vat.
struct KoszykBrutto {
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
};

// Brutto każdego koszyka to netto + VAT, w złotych i w walucie (bez stawki obcej).
constexpr KoszykBrutto koszykiBrutto[] = {
    {&Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23},
    {&Dokument::netto22, &Dokument::VAT22, &Dokument::brutto22},
    {&Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8},
    {&Dokument::netto7, &Dokument::VAT7, &Dokument::brutto7},
    {&Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5},
    {&Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3},
    {&Dokument::netto0, &Dokument::VAT0, &Dokument::brutto0},
    {&Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW},
    {&Dokument::nettoNP, &Dokument::VATNP, &Dokument::bruttoNP},
    {&Dokument::netto23_WWalucie, &Dokument::VAT23_WWalucie, &Dokument::brutto23_WWalucie},
    {&Dokument::netto22_WWalucie, &Dokument::VAT22_WWalucie, &Dokument::brutto22_WWalucie},
    {&Dokument::netto8_WWalucie, &Dokument::VAT8_WWalucie, &Dokument::brutto8_WWalucie},
    {&Dokument::netto7_WWalucie, &Dokument::VAT7_WWalucie, &Dokument::brutto7_WWalucie},
    {&Dokument::netto5_WWalucie, &Dokument::VAT5_WWalucie, &Dokument::brutto5_WWalucie},
    {&Dokument::netto3_WWalucie, &Dokument::VAT3_WWalucie, &Dokument::brutto3_WWalucie},
    {&Dokument::netto0_WWalucie, &Dokument::VAT0_WWalucie, &Dokument::brutto0_WWalucie},
    {&Dokument::nettoZW_WWalucie, &Dokument::VATZW_WWalucie, &Dokument::bruttoZW_WWalucie},
    {&Dokument::nettoNP_WWalucie, &Dokument::VATNP_WWalucie, &Dokument::bruttoNP_WWalucie},
};

// For a reported column the message is TRANSSPED_BRAK_KOLUMNY followed by the name. An empty
// message leaves the column's absence unreported.
std::vector<KolumnaCsv> kolumnyTranssped() {
    std::vector<KolumnaCsv> kolumny;
    for (const NazwaKolumny& k : nazwyKolumn)
        kolumny.push_back(
            {{k.nazwa}, k.zglaszanaGdyBrak ? std::string(TRANSSPED_BRAK_KOLUMNY) + k.nazwa : std::string()});
    return kolumny;
}

// Kolumny kwot: kurs i wszystkie od podstaw w walucie do kwoty do zapłaty.
std::vector<std::size_t> kolumnyKwotTranssped() {
    // The range relies on the enum order, 13 to 52 here, so 40 columns plus the rate make 41. A
    // non-amount column inserted inside that range would be treated as an amount.
    std::vector<std::size_t> kolumny{K::KURS_WYCENY};
    for (std::size_t k = K::PODSTAWA_ZW_WALUTA; k <= K::DO_ZAPLATY_WALUTA; ++k) kolumny.push_back(k);
    return kolumny;
}

// The description is built once, on the first call. Its kolumny and kolumnaDaty fields come from
// the tables above.
const OpisRaportuCsv& opisTranssped() {
    static const OpisRaportuCsv opis = {
        .regulyUtf8 = 0,
        .bomZPoczatku = true,
        .znaczniki = {"PlatnikKod", "WartoscNetto_Waluta", "WartoscBrutto_WalutaLista_Zaokraglenie"},
        .tytulBleduStruktury = TYTUL_BLAD_243,
        .kolumny = kolumnyTranssped(),
        .kolumnaDaty = K::DATA_WYSTAWIENIA,
        .zUtf8 = false,
        .zUtf8GdyRozpoznany = true,
        .tekstBleduOtwarcia = PLIK_NIE_WCZYTANY,
        .zasady = {.zamiennikSrednika = '.',
                   .rozwijajLinieWCudzyslowie = false,
                   .pusteKomorkiNaglowka = true,
                   .polaPrzezLinie = true,
                   .brakujacePolaPuste = true},
        .kolumnyKonca = {.numer = K::NR, .kwoty = kolumnyKwotTranssped()},
    };
    // The description is returned by reference to the function-local static, so it outlives every
    // reader built from it.
    return opis;
}

// The comparison is exact, so callers uppercase first; "Polska" matches only after
// zamienNaWielkieLitery.
bool czyKrajPolski(const std::string& kraj) { return kraj == "POLSKA" || kraj == "PL" || kraj == "POLAND"; }

}  // namespace

CzytnikTransspedCsv::CzytnikTransspedCsv() : CzytnikRaportuCsv(opisTranssped()) {}

// The value must be below LICZBA_KOLUMN, since it indexes nazwyKolumn directly.
const char* CzytnikTransspedCsv::nazwaKolumny(Kolumna kolumna) { return nazwyKolumn[kolumna].nazwa; }

// Rewrites the text in place before it is split into rows. Records that a line break split are
// joined again, judged by the separator count of the header.
void CzytnikTransspedCsv::przygotujTekstWierszy(std::string& tekst) const { przelamRekordy(tekst); }

// The list and the first index are ignored, and the result is always true.
bool CzytnikTransspedCsv::poWierszu(Dokument& rekord, ListaDokumentow& /*lista*/, std::size_t /*pierwszy*/) {
    oznaczDokumentZagraniczny(rekord);
    return true;
}

void CzytnikTransspedCsv::wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const {
    // Each helper maps an enum value to its index in the file: pole returns the raw field,
    // przyciete the trimmed field and widok a view for parsing.
    const auto pole = [&](Kolumna k) { return pola.poleKolumny(indeksKolumny(k)); };
    const auto przyciete = [&](Kolumna k) { return pola.poleKolumnyPrzyciete(indeksKolumny(k)); };
    const auto widok = [&](Kolumna k) { return pola.widokKolumny(indeksKolumny(k)); };
    // p parses dates and amounts and collects errors into liczniki. zglosBledyWiersza reports them
    // once all fields are read.
    PolaDokumentu p(UkosnikDniaPierwszego::dzienMiesiacRok, liczniki);
    const auto kwota = [&](Kolumna k) { return p.kwota(widok(k)); };

    d.numerDok = pole(NR);
    d.dataWystawienia = p.data(widok(DATA_WYSTAWIENIA));
    d.dataSprzedazy = p.data(widok(DATA_SPRZEDAZY));
    // The file has no receipt date, so the issue date stands in for it.
    d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = p.data(widok(TERMIN_ZAPLATY));
    d.formaPlatnosci = std::string("P");  // przez std::string: bez fałszywego -Wrestrict w g++ 12 dla jednego znaku

    wpiszNazwyKontrahenta(d, pole(PLATNIK_NAZWA));

    d.ulicaKontrahenta = przyciete(PLATNIK_ADRES);
    d.kodPocztowy = przyciete(PLATNIK_KOD);
    d.miastoKontrahenta = przyciete(PLATNIK_MIASTO);
    d.krajKontrahenta = przyciete(PLATNIK_KRAJ);
    d.NIP = zostawTylkoCyfry(pole(PLATNIK_NIP));
    d.fiskalizacja = "NIE";

    d.waluta = przyciete(WALUTA);
    // Uppercasing makes "pln" count as PLN, both for wWalucie and for the zeroing check below.
    zamienNaWielkieLitery(d.waluta);
    // An index of -1 means the column is absent; kursWaluty then keeps the value the Dokument
    // already held.
    if (indeksKolumny(KURS_WYCENY) != -1) d.kursWaluty = tekstNaLiczbe(pole(KURS_WYCENY));
    // An empty currency counts as złoty.
    const bool wWalucie = !d.waluta.empty() && d.waluta != "PLN";
    // Brak kolumny daje pusty tekst, czyli 0: tyle co w świeżym dokumencie.
    if (wWalucie) {
        // Currency amounts are read only for foreign-currency invoices. The gross sum comes from
        // the rounded column.
        for (const KwotaKolumny& k : kwotyWWalucie) d.*k.pole = kwota(k.kolumna);
    }
    for (const KwotaKolumny& k : kwotyPln) d.*k.pole = kwota(k.kolumna);
    // Gross is recomputed for all 18 baskets. For example, netto23 = 100 and VAT23 = 23 give
    // brutto23 = 123. Baskets with no source column, such as 22%, 7% and 5%, add whatever the
    // Dokument already held.
    for (const KoszykBrutto& k : koszykiBrutto) d.*k.brutto = d.*k.netto + d.*k.vat;

    d.zaplaconaKwota_WWalucie = kwota(ZAPLACONO_WALUTA);
    // Wpłata w pliku jest tylko w walucie: każda wpłata liczy się jako zapłata całości.
    if (kwotaWGroszach(d.zaplaconaKwota_WWalucie) > 0) d.zaplaconaKwota = d.sumaBrutto;
    // Example: sumaBrutto 1230 and a currency payment of 50 give zaplaconaKwota 1230, so
    // pozostaloDoZaplaty is 0. With no payment, zaplaconaKwota keeps its earlier value.
    d.pozostaloDoZaplaty_WWalucie = d.sumaBrutto_WWalucie - d.zaplaconaKwota_WWalucie;
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    // Only the exact code "PLN" clears the currency fields; an empty currency keeps its paid and
    // remaining values.
    if (d.waluta == "PLN") {
        d.zaplaconaKwota_WWalucie = 0.0;
        d.pozostaloDoZaplaty_WWalucie = 0.0;
    }
    // This runs after every field is parsed, so all of the row's errors are reported together.
    zglosBledyWiersza(p, d);

    // The country is uppercased in a copy, so the stored krajKontrahenta keeps its original case.
    std::string kraj = d.krajKontrahenta;
    zamienNaWielkieLitery(kraj);
    // An empty country counts as domestic unless the currency is foreign.
    const bool zagraniczny = wWalucie || (!kraj.empty() && !czyKrajPolski(kraj));
    if (!zagraniczny) {
        d.rodzTrans = "KRJ";
        d.typDok = "FVSN";
    } else {
        d.rodzTrans = "ZAGR";
        // The checks run in order: a non-zero NP base, then a 0% base, else a taxed invoice. For
        // example, NP 0 and 0% 100 give FVSWALZEROP. A złoty invoice to a foreign country skips
        // reading these currency fields, so a fresh document gets FVSWALOPL.
        d.typDok = kwotaWGroszach(d.nettoNP_WWalucie) != 0  ? "FVSWALNP"
                   : kwotaWGroszach(d.netto0_WWalucie) != 0 ? "FVSWALZEROP"
                                                            : "FVSWALOPL";
    }
}
