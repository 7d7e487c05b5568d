/*
 * Fills one domestic, fiscalised, cash document from each row of a Uber invoice CSV. opisUber
 * builds the description handed to the CzytnikRaportuCsv base: BOM removal, marker columns, the
 * header names matched by containment, and the rules for quoted and multi-line fields.
 * wypelnijDokument, the base's per-row override, reads cells through indeksKolumny. It puts the
 * three totals into the VAT bucket picked by koszykStawki from the row's rate.
 */
#include "readers/uber/czytnik_uber_csv.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/uber/slowa_zawierajace.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"

using namespace komunikaty_czytnikow;

namespace {

// A function-local static, so it is built once and the reference passed to the base constructor
// stays valid for as long as the program runs.
const OpisRaportuCsv& opisUber() {
    static const OpisRaportuCsv opis = {
        .regulyUtf8 = REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE,
        .bomZPoczatku = true,
        .znaczniki = {"invoice_number", "issue_date", "trip_date"},
        .tytulBleduStruktury = TYTUL_BLAD_242,
        .kolumny = {
            {{"firstname"}, UBER_BRAK_IMIENIA},
            {{"lastname"}, UBER_BRAK_NAZWISKA},
            {{"biz_name"}, UBER_BRAK_FIRMY},
            {{"invoice_number"}, UBER_BRAK_NUMERU},
            {{"issue_date"}, UBER_BRAK_DATY},
            {{"net_value"}, UBER_BRAK_NETTO},
            {{"vat_rate"}, UBER_BRAK_STAWKI},
            {{"vat_value"}, UBER_BRAK_VAT},
            {{"gross_value"}, UBER_BRAK_BRUTTO},
            {{"c_nip"}, UBER_BRAK_NIP},
            {{"address1"}, UBER_BRAK_ADRESU_1},
            {{"address2"}, UBER_BRAK_ADRESU_2},
            {{"postal_code"}, UBER_BRAK_KODU_POCZTOWEGO},
            {{"city"}, UBER_BRAK_MIASTA},
            {{"country"}, UBER_BRAK_KRAJU},
        },
        .kolumnaDaty = CzytnikUberCsv::DATA,
        .tekstBleduOtwarcia = PLIK_NIE_WCZYTANY_NAZWA,
        .zasady = {.zamiennikSrednika = ' ',
                   .rozwijajLinieWCudzyslowie = true,
                   .pusteKomorkiNaglowka = true,
                   .dopasowanie = DopasowanieNaglowka::zawiera,
                   .polaPrzezLinie = true,
                   .brakujacePolaPuste = true},
        .kolumnyKonca = {.numer = CzytnikUberCsv::NUMER,
                         .kwoty = {CzytnikUberCsv::NETTO, CzytnikUberCsv::STAWKA, CzytnikUberCsv::VAT,
                                   CzytnikUberCsv::BRUTTO}},
    };
    return opis;
}

// Pointers to members let one code path write net, VAT and gross into whichever bucket a rate
// selects, through d.*pointer.
struct KoszykStawki {
    double stawka;  // ułamek
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
};

// Stawka 0 to sprzedaż niepodlegająca (NP), nie koszyk 0%.
constexpr KoszykStawki koszykiStawek[] = {
    {0.08, &Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8},
    {0.07, &Dokument::netto7, &Dokument::VAT7, &Dokument::brutto7},
    {0.05, &Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5},
    {0.03, &Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3},
    {0.0, &Dokument::nettoNP, &Dokument::VATNP, &Dokument::bruttoNP},
    {0.23, &Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23},
};
// Used when the file has no rate column at all (indeksKolumny(STAWKA) == -1).
constexpr const KoszykStawki& koszyk23 = koszykiStawek[5];

// Stawka zapisana jako procent ("8", "8.00") i jako ułamek ("0,08") trafia do tego samego koszyka.
constexpr double TOLERANCJA_STAWKI = 0.0005;

// Values of 1 or more are taken as percent: "8" gives 8.0, then 0.08, which matches the 8% bucket.
// 23.04 gives 0.2304, which is within 0.0005 of 0.23. A rate matching no entry returns nullptr.
const KoszykStawki* koszykStawki(double stawka) {
    if (stawka >= 1.0) stawka /= 100.0;
    for (const KoszykStawki& k : koszykiStawek)
        if (std::fabs(stawka - k.stawka) < TOLERANCJA_STAWKI) return &k;
    return nullptr;
}

// Address words containing this text are dropped by usunSlowaZawierajace after the address is
// split.
constexpr const char* WYPELNIACZ_ADRESU = "default_";

// Części złączone pojedynczym odstępem w tekst (jeden przydział na całość); wynik to ten tekst.
std::string_view polaczOdstepami(std::string& tekst, std::initializer_list<std::string_view> czesci) {
    // One extra byte per part covers the separators. {"JAN", "KOWALSKI"} reserves 2 + 3 + 8 = 13
    // and yields "JAN KOWALSKI" (12 bytes). An empty part still gets its space, so {"", "X"} gives
    // " X". The returned view points into tekst, so tekst must outlive it and stay unmodified.
    std::size_t dlugosc = czesci.size();
    for (const std::string_view czesc : czesci) dlugosc += czesc.size();
    tekst.reserve(dlugosc);
    bool pierwsza = true;
    for (const std::string_view czesc : czesci) {
        if (!pierwsza) tekst += ' ';
        tekst += czesc;
        pierwsza = false;
    }
    return tekst;
}

}  // namespace

CzytnikUberCsv::CzytnikUberCsv() : CzytnikRaportuCsv(opisUber()) {}

void CzytnikUberCsv::wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const {
    // Pola czytane jako widoki na wiersz; tekst dokumentu powstaje raz, na swoją długość.
    const auto pole = [&](Kolumna k) { return pola.widokKolumny(indeksKolumny(k)); };
    const auto przyciete = [&](Kolumna k) { return pola.widokKolumnyPrzyciety(indeksKolumny(k)); };

    d.rodzTrans = "KRJ";
    d.typDok = "FVSF";
    d.numerDok = std::string(pole(NUMER));
    // Slash dates are read as day/month/year; fields that cannot be read are counted in liczniki.
    PolaDokumentu p(UkosnikDniaPierwszego::dzienMiesiacRok, liczniki);
    p.data(pole(DATA), d.dataWystawienia);
    d.dataSprzedazy = d.dataWystawienia;
    d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("G");  // przez std::string: bez fałszywego -Wrestrict w g++ 12 dla jednego znaku

    // Nazwa firmy krótsza niż 3 znaki to nie nazwa: wtedy imię i nazwisko.
    std::string_view nazwa = pole(NAZWA_FIRMY);
    // Owns the joined name; nazwa may view into it, so it must live until
    // wpiszNazwyKontrahentaRaportu returns.
    std::string imieINazwisko;
    if (nazwa.size() <= 2) nazwa = polaczOdstepami(imieINazwisko, {przyciete(IMIE), przyciete(NAZWISKO)});
    wpiszNazwyKontrahentaRaportu(d, nazwa);

    std::string adres;
    wpiszAdresOdbiorcyRaportu(
        d, polaczOdstepami(adres, {przyciete(ADRES1), przyciete(ADRES2), przyciete(KOD_POCZTOWY), przyciete(MIASTO)}),
        false);
    // Runs after the address is split, so filler words are removed per part, and each part's
    // spacing is also normalised.
    for (std::string* czesc : {&d.ulicaKontrahenta, &d.nrBudynkuKontrahenta, &d.kodPocztowy, &d.miastoKontrahenta})
        usunSlowaZawierajace(*czesc, WYPELNIACZ_ADRESU);
    d.krajKontrahenta = kodKraju3NaNazwe(std::string(przyciete(KRAJ)));
    d.NIP = zostawTylkoCyfry(pole(NIP));
    d.fiskalizacja = "TAK";

    d.sumaNetto = p.kwota(pole(NETTO));
    d.sumaVAT = p.kwota(pole(VAT));
    d.sumaBrutto = p.kwota(pole(BRUTTO));
    // Called after the date and all three amounts are parsed, so their errors are reported
    // together for this row.
    zglosBledyWiersza(p, d);
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;

    // An unknown rate leaves every bucket untouched, and only the three sums carry the amounts.
    const KoszykStawki* koszyk = indeksKolumny(STAWKA) == -1 ? &koszyk23 : koszykStawki(tekstNaLiczbe(pole(STAWKA)));
    if (koszyk) {
        d.*koszyk->netto = d.sumaNetto;
        d.*koszyk->vat = d.sumaVAT;
        d.*koszyk->brutto = d.sumaBrutto;
    }
}
