// Konwersja jednej sekcji dokumentu lub raportu dobowego pliku EDI++ Subiekta.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/szukanie_bajtow.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "readers/subiekt/sekcja_epp.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "model/koszyki_stawek.h"

using namespace komunikaty_czytnikow;

namespace {

// Placeholder used as the contractor key, symbol and both names when the section has no contractor
// key. Daily reports always use it.
const char* const SPRZEDAZ_DETALICZNA_EPP = "Sprzedaż detaliczna";
// pozaProgiem treats amounts of at most this magnitude as zero. 0.001 itself still counts as
// within the threshold.
constexpr double PROG_KWOTY = 0.001;

// Indeksy koszyków stawek w tabeli koszyki::wszystkie (kolejność rekordu).
enum Koszyk { K23, K22, K8, K7, K5, K3, K0, KZW, KNP, KOBCA1, LICZBA_KOSZYKOW, BRAK_KOSZYKA = LICZBA_KOSZYKOW };
// Enum values index koszyki::wszystkie directly, so the enum and the table must list the same
// number of buckets in the same order.
static_assert(std::size(koszyki::wszystkie) == LICZBA_KOSZYKOW);

// Symbol stawki (bez '%', przycięty, wielkimi literami) i jego koszyk.
struct SymbolStawki {
    const char* symbol;
    Koszyk koszyk;
};
// Matched after koszykWiersza strips '%', trims and uppercases, so "23 %" becomes "23" and lands
// in K23. "UE" shares the 0% bucket, and three spellings map to KNP.
constexpr SymbolStawki symboleStawek[] = {
    {"23", K23}, {"22", K22}, {"8", K8},  {"7", K7},   {"5", K5},      {"3", K3},
    {"0", K0},   {"UE", K0},  {"ZW", KZW}, {"NPO", KNP}, {"NP", KNP}, {"NIEOP.", KNP},
};
// Raport dobowy porównuje symbol dokładnie, bez obróbki.
constexpr SymbolStawki symboleRaportu[] = {
    {"23", K23}, {"22", K22}, {"8", K8}, {"7", K7}, {"5", K5}, {"3", K3}, {"0", K0}, {"zw", KZW}, {"ZW", KZW},
};

// Wiersze tego samego koszyka sumują się (kolejny wiersz nie kasuje kwot poprzedniego): plik dzieli jedną stawkę
// na kilka wierszy (np. zakup), sumy z nagłówka obejmują je wszystkie, a w walucie sumy liczą się z koszyków,
// więc zastąpienie gubiłoby kwoty wcześniejszych wierszy.
struct KwotyKoszyka {
    // Set by the first row added. Only buckets with this flag are copied into the document, so
    // buckets without rows keep the document's initial values.
    bool jest = false;
    double netto = 0.0, vat = 0.0, brutto = 0.0;
    std::string symbol;  // pole 0 ostatniego wiersza
};
using KwotyKoszykow = std::array<KwotyKoszyka, LICZBA_KOSZYKOW>;

// Transaction kinds 22 and 23 send every row to the foreign-rate bucket, whatever its symbol, and
// also trigger the foreign document type in zastosujRegulyOss.
bool czyRodzajTransakcjiObcy(std::string_view rodzaj) { return rodzaj == "22" || rodzaj == "23"; }

// Rounds to two decimal places. Used for per-row currency amounts and for every PLN conversion by
// the exchange rate.
double r2(double wartosc) { return zaokraglij(2, wartosc); }

// Strict comparison, so exactly ±0.001 is not outside the threshold.
bool pozaProgiem(double kwota) { return kwota > PROG_KWOTY || kwota < -PROG_KWOTY; }

// Tests run in order: foreign transaction kind, then the normalized symbol table, then the
// foreign-rate fallback. The fallback reads the contractor country and currency, so both must
// already be set on the document. Example: for an EU country, currency EUR and symbol "19%", the
// symbol normalizes to "19", whose value 19 exceeds 1, giving KOBCA1. A symbol that passes none of
// these yields BRAK_KOSZYKA and the row is dropped.
Koszyk koszykWiersza(std::string_view poleSymbolu, std::string_view rodzajTransakcji, const Dokument& dokument) {
    if (czyRodzajTransakcjiObcy(rodzajTransakcji)) return KOBCA1;
    std::string symbol(poleSymbolu);
    zamienWszystkie(symbol, "%", "");
    usunSpacjeZKoncow(symbol);
    zamienNaWielkieLitery(symbol);
    for (const SymbolStawki& s : symboleStawek)
        if (symbol == s.symbol) return s.koszyk;
    if (czyKrajUE(nazwaKrajuNaKod(dokument.krajKontrahenta)) && dokument.waluta != "PLN" &&
        tekstNaLiczbeCalkowita(symbol) > 1)
        return KOBCA1;
    return BRAK_KOSZYKA;
}

// Pola wiersza stawki: symbol, stawka, netto, VAT, brutto (jak SekcjaEpp::widokPolaWiersza dla każdego numeru).
using PolaWiersza = std::array<std::string_view, 5>;
// Only the first five comma-separated fields are taken. The views point into the row, which must
// outlive the result.
PolaWiersza polaWiersza(std::string_view wiersz) {
    PolaWiersza pola;
    widokiPol(wiersz, ',', pola);
    return pola;
}

// Adds rather than replaces, so several rows of one rate accumulate. With zaokraglaj, each row's
// amounts are rounded to two places before adding. Every row overwrites the stored symbol, so the
// last row's symbol wins. Amounts are parsed through p, which reports its problems later via
// zglosBledy.
void dodajWiersz(KwotyKoszyka& kwoty, const PolaWiersza& pola, bool zaokraglaj, PolaDokumentu& p) {
    auto liczba = [&](unsigned n) {
        const double wartosc = p.kwota(pola[n]);
        return zaokraglaj ? r2(wartosc) : wartosc;
    };
    kwoty.jest = true;
    kwoty.netto += liczba(2);
    kwoty.vat += liczba(3);
    kwoty.brutto += liczba(4);
    kwoty.symbol = std::string(pola[0]);
}

// Keeps only the digits of the last foreign-rate row's symbol, so "19%" gives 19.
double stawkaObca(const KwotyKoszyka& obca) { return tekstNaLiczbeCalkowita(zostawTylkoCyfry(obca.symbol)); }

// Bucket amounts come from the rows, but the header totals and the paid amount come from fields
// 27-29 and 35, so the two need not agree. Example: brutto 123.00 with 100.00 paid leaves 23.00 to
// pay.
void kwotyWPln(const SekcjaEpp& sekcja, const KwotyKoszykow& kwoty, Dokument& d, PolaDokumentu& p) {
    for (std::size_t k = 0; k < LICZBA_KOSZYKOW; ++k) {
        if (!kwoty[k].jest) continue;
        d.*koszyki::wszystkie[k].netto = kwoty[k].netto;
        d.*koszyki::wszystkie[k].vat = kwoty[k].vat;
        d.*koszyki::wszystkie[k].brutto = kwoty[k].brutto;
    }
    if (kwoty[KOBCA1].jest) d.VATOBCA1_stawka = stawkaObca(kwoty[KOBCA1]);
    d.sumaNetto = p.kwota(sekcja.widokPola(27));
    d.sumaVAT = p.kwota(sekcja.widokPola(28));
    d.sumaBrutto = p.kwota(sekcja.widokPola(29));
    d.zaplaconaKwota = p.kwota(sekcja.widokPola(35));
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
}

// Rows hold currency amounts, and every bucket's PLN values are derived from them with one rate,
// VAT always converted on its own. Example with rate 4.30, netto 100 and VAT 23: VAT becomes
// 98.90. Netto-based conversion gives netto 430.00 and brutto 528.90. Brutto-based conversion
// turns 123 into 528.90 and takes netto as 528.90 - 98.90 = 430.00. Totals on both sides are then
// summed from the buckets, not read from the header.
void kwotyWWalucie(const SekcjaEpp& sekcja, const KwotyKoszykow& kwoty, bool odBrutto, Dokument& d,
                   PolaDokumentu& p) {
    const double kurs = d.kursWaluty;
    for (std::size_t k = 0; k < LICZBA_KOSZYKOW; ++k) {
        if (!kwoty[k].jest) continue;
        d.*koszyki::wszystkie[k].nettoWWalucie = kwoty[k].netto;
        d.*koszyki::wszystkie[k].vatWWalucie = kwoty[k].vat;
        d.*koszyki::wszystkie[k].bruttoWWalucie = kwoty[k].brutto;
    }
    if (kwoty[KOBCA1].jest) d.VATOBCA1_stawka_WWalucie = r2(stawkaObca(kwoty[KOBCA1]));
    if (odBrutto) {
        // Appending with a leading space and then trimming leaves no stray space when the code
        // list was empty.
        d.kodyZLN += " OD_BRUTTO";
        usunSpacjeZKoncow(d.kodyZLN);
    }
    // Copies the currency-side rate over the PLN-side rate even when no foreign-rate row was
    // found.
    d.VATOBCA1_stawka = d.VATOBCA1_stawka_WWalucie;
    for (const KoszykStawki& koszyk : koszyki::wszystkie) {
        d.*koszyk.vat = r2(kurs * (d.*koszyk.vatWWalucie));
        if (odBrutto) {
            d.*koszyk.brutto = r2(kurs * (d.*koszyk.bruttoWWalucie));
            d.*koszyk.netto = d.*koszyk.brutto - d.*koszyk.vat;
        } else {
            d.*koszyk.netto = r2(kurs * (d.*koszyk.nettoWWalucie));
            d.*koszyk.brutto = d.*koszyk.netto + d.*koszyk.vat;
        }
    }
    zsumujKoszyki(d, koszyki::wszystkie, WalutaSum::wWalucie, SumaBrutto::nettoPlusVat);
    zsumujKoszyki(d, koszyki::wszystkie, WalutaSum::pln, SumaBrutto::nettoPlusVat);
    // The paid amount is read in currency from field 35 and then converted to PLN below.
    d.zaplaconaKwota_WWalucie = p.kwota(sekcja.widokPola(35));
    d.pozostaloDoZaplaty_WWalucie = d.sumaBrutto_WWalucie - d.zaplaconaKwota_WWalucie;

    d.zaplaconaKwota = r2(kurs * d.zaplaconaKwota_WWalucie);
    // Zapłata w granicach 1% brutto to zapłata całości.
    const bool calosc = kwotaWGroszach(d.sumaBrutto) != 0 ? d.zaplaconaKwota / d.sumaBrutto > 0.99
                                                          : kwotaWGroszach(d.zaplaconaKwota) > 0;
    // Example: brutto 528.90 and a converted payment of 525.00 give 0.9926 > 0.99, so the payment
    // becomes 528.90 and nothing remains. With a zero total, any positive payment counts as full
    // and becomes that total.
    if (calosc) d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
}

// Rodzaj sprzedaży walutowej po pierwszej kwocie poza progiem; pusty, gdy żadna.
std::string rodzajSprzedazyWalutowej(const Dokument& d, bool korekta) {
    struct Regula {
        double Dokument::*kwota;
        const char* rodzaj;
    };
    // Rules are checked in order and the first amount outside the threshold decides. Example:
    // sumaVAT and bruttoZW at zero with bruttoNP of 500 give "FVSWALNP", or "KFVSWALNP" for a
    // correction. If no amount passes, the caller leaves the type empty.
    static constexpr Regula reguly[] = {
        {&Dokument::sumaVAT, "FVSWALOPL"}, {&Dokument::bruttoZW, "FVSWALOPL"},  {&Dokument::bruttoNP, "FVSWALNP"},
        {&Dokument::brutto0, "FVSWALZEROP"}, {&Dokument::bruttoOBCA1, "FVSWALOBCA"},
    };
    for (const Regula& regula : reguly)
        if (pozaProgiem(d.*regula.kwota)) return std::string(korekta ? "K" : "") + regula.rodzaj;
    return {};
}

// Overrides any type chosen earlier, including an empty one. A currency sale with all amounts near
// zero therefore still gets a type, and later a number, when either branch applies. Kind 23 also
// appends the OSS code.
void zastosujRegulyOss(std::string_view rodzajTransakcji, bool korekta, Dokument& d) {
    const char* const obca = korekta ? "KFVSWALOBCA" : "FVSWALOBCA";
    if (czyRodzajTransakcjiObcy(rodzajTransakcji)) {
        d.typDok = obca;
        d.rodzTrans = "ZAGR";
        if (rodzajTransakcji == "23") {
            d.kodyZLN += " OSS";
            usunSpacjeZKoncow(d.kodyZLN);
        }
    } else if (d.NIP.empty() && d.VATOBCA1_stawka > 1.0 && czyKrajUE(d.krajKontrahenta)) {  // kraj na końcu: najdroższy
        d.typDok = obca;
        d.rodzTrans = "ZAGR";
    }
}

// Field 33 longer than two characters is used verbatim. Otherwise the form follows the amount
// fields: positive field 56 gives "KK", positive field 58 gives "Raty", field 35 exactly equal to
// field 29 gives "G", and anything else gives "P".
std::string formaPlatnosci(const SekcjaEpp& sekcja) {
    std::string forma = sekcja.pole(33);
    if (forma.size() > 2) return forma;
    if (tekstNaLiczbe(sekcja.widokPola(56)) > 0) return "KK";
    if (tekstNaLiczbe(sekcja.widokPola(58)) > 0) return "Raty";
    if (tekstNaLiczbe(sekcja.widokPola(35)) == tekstNaLiczbe(sekcja.widokPola(29))) return "G";
    return "P";
}

// Sumy nagłówka (netto, VAT, brutto): pola dokumentu i raportu dobowego.
constexpr unsigned POLA_SUM_DOKUMENTU[] = {27, 28, 29};
// Daily-report header totals sit at fields 8-10, the same fields wypelnijRaportDobowy reads.
constexpr unsigned POLA_SUM_RAPORTU[] = {8, 9, 10};
// Kwoty mają cztery miejsca po kropce: różnica ponad pół grosza to brak albo urwanie kwoty.
constexpr double ROZNICA_SUM = roznicaZaokraglenWierszy(0);

// Uses the same prefixes that wypelnijRaportDobowy uses to recognize a report.
bool czyRaport(const SekcjaEpp& sekcja) { return sekcja.zaczynaSieOd("RF") || sekcja.zaczynaSieOd("PRF"); }

}  // namespace

// Returns true when the content rows account for the header totals. It first tries the
// already-filled buckets without reparsing. Otherwise it reparses and compares both the raw row
// sums and the bucket sums against the header fields, with a tolerance that depends on the row
// count.
bool CzytnikSubiektEpp::wierszeDajaSumyNaglowka(std::string_view tekstSekcji, const Dokument& d,
                                                MiejsceSekcji miejsce) {
    // Koszyki dokumentu w walucie pliku: w walucie obcej te z _WWalucie.
    const bool walutowy = !d.waluta.empty() && d.waluta != "PLN" && d.kursWaluty != 1.0;
    // Buckets hold only rows with a recognized symbol. In a currency document they are compared on
    // the currency side.
    const SumyKoszykow zKoszykow = sumyKoszykow(d, koszyki::wszystkie, walutowy ? WalutaSum::wWalucie : WalutaSum::pln);
    const std::array<double, 3> wKoszykach{zKoszykow.netto, zKoszykow.vat, zKoszykow.brutto};
    // Dokument i raport w złotych mają sumy nagłówka w sumaNetto, sumaVAT i sumaBrutto: gdy koszyki dają je do pół
    // grosza (zwykle), sekcji nie trzeba czytać jeszcze raz.
    const auto rowne = [](double a, double b) { return std::abs(a - b) <= ROZNICA_SUM; };
    // The shortcut works only for PLN documents. In a currency document, sumaNetto and the other
    // totals are recomputed from converted buckets and cannot be compared with currency sums.
    if (!walutowy && rowne(wKoszykach[0], d.sumaNetto) && rowne(wKoszykach[1], d.sumaVAT) &&
        rowne(wKoszykach[2], d.sumaBrutto))
        return true;

    const SekcjaEpp sekcja(tekstSekcji);
    const bool raport = czyRaport(sekcja);
    // Zestawienie "RF" w układzie dokumentu (eksport EDI++ konwertera tak pisze zestawienia, które nie są raportem
    // dobowym): nagłówek ma pola dokumentu, a w polach sum raportu (8-10) stoją numer i data dokumentu
    // korygowanego, nie sumy. W środku pliku nie ma czego porównać.
    const std::string_view naglowek = sekcja.wierszNaglowka();
    // policz counts commas, so the header has that count plus one fields.
    if (miejsce == MiejsceSekcji::wSrodku && raport &&
        szukanie::policz(naglowek.data(), naglowek.size(), ',') + 1 >= POLA_NAGLOWKA_DOKUMENTU)
        return true;
    const unsigned* const polaSum = raport ? POLA_SUM_RAPORTU : POLA_SUM_DOKUMENTU;
    // The number of content rows sets the allowed difference, since each row can add its own
    // rounding.
    const std::size_t wierszy = sekcja.wierszeZawartosci().size();
    const double roznica = roznicaZaokraglenWierszy(wierszy);
    std::array<double, 3> wszystkie{};
    // Every content row is summed here, including rows whose symbol matches no bucket, so raw
    // totals can match even when some rows were dropped from the buckets.
    for (std::string_view wiersz : sekcja.wierszeZawartosci()) {
        const PolaWiersza pola = polaWiersza(wiersz);
        for (std::size_t k = 0; k < 3; ++k) wszystkie[k] += tekstNaLiczbe(pola[2 + k]);
    }
    // Pole sumy puste albo nie do odczytania (nazwane już w oknie) się nie liczy; różnica w obie strony (wiersza
    // brak albo jest nadmiarowy, także przy sumie zero i przy wierszach różnych znaków).
    const auto zgodne = [&](const std::array<double, 3>& sumy) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string_view pole = sekcja.widokPola(polaSum[k]);
            double suma;
            if (pole.empty() || !odczytajKwote(pole, suma)) continue;
            if (std::abs(suma - sumy[k]) > roznica) return false;
        }
        return true;
    };
    // Either comparison is enough. Raw sums cover all rows, while bucket sums reflect the per-row
    // rounding of currency documents.
    return zgodne(wszystkie) || zgodne(wKoszykach);
}

Dokument CzytnikSubiektEpp::odczytajDokument(std::string_view tekstSekcji, LicznikiWczytania& liczniki) const {
    // Starts from the values set by utworzDokument. Fields the fill leaves alone keep them.
    Dokument d = utworzDokument();
    wypelnijDokument(tekstSekcji, d, liczniki);
    return d;
}

Dokument CzytnikSubiektEpp::odczytajRaportDobowy(std::string_view tekstSekcji, LicznikiWczytania& liczniki) const {
    // Same pattern as odczytajDokument, with report filling.
    Dokument d = utworzDokument();
    wypelnijRaportDobowy(tekstSekcji, d, liczniki);
    return d;
}

// Order matters. Country and currency must be set before the rows are bucketed. The amounts must
// be set before the type is chosen, because the currency sale rules and the PA sign read the
// totals. NIP and the foreign rate must be set before the OSS rules.
void CzytnikSubiektEpp::wypelnijDokument(std::string_view tekstSekcji, Dokument& d,
                                         LicznikiWczytania& liczniki) const {
    const SekcjaEpp sekcja(tekstSekcji);
    // Field 54 is the transaction kind: "0" is domestic, and anything else, including empty, is
    // foreign. It also feeds bucketing and the OSS rules.
    const std::string_view rodzajTransakcji = sekcja.widokPola(54);
    d.rodzTrans = rodzajTransakcji == "0" ? "KRJ" : "ZAGR";

    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    p.data(sekcja.widokPola(21), d.dataWystawienia);
    // When field 22 does not parse, the sale date falls back to the issue date read just above.
    if (!p.data(sekcja.widokPola(22), d.dataSprzedazy)) d.dataSprzedazy = d.dataWystawienia;
    p.data(sekcja.widokPola(23), d.dataWplywu);
    p.data(sekcja.widokPola(34), d.terminZaplaty);

    // Files from the online service key contractors by field 13 instead of the symbol in field 11.
    d.kluczKontrahenta = sekcja.pole(plikZSerwisuOnline ? 13 : 11);
    d.symbolKontrahenta = sekcja.pole(11);
    d.nazwaKrotka = sekcja.pole(12);
    d.nazwaPelnaKontrahenta = sekcja.pole(13);
    // Without a key, all four contractor fields become the retail placeholder. Otherwise, missing
    // names fall back to the key.
    if (d.kluczKontrahenta.empty()) {
        d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = d.nazwaPelnaKontrahenta = SPRZEDAZ_DETALICZNA_EPP;
    } else {
        if (d.nazwaKrotka.empty()) d.nazwaKrotka = d.kluczKontrahenta;
        if (d.nazwaPelnaKontrahenta.empty()) d.nazwaPelnaKontrahenta = d.kluczKontrahenta;
    }
    // The short name used here is never empty, because the branch above filled it from the key or
    // the placeholder.
    if (zawieraTekst(d.kluczKontrahenta, "***")) d.kluczKontrahenta = d.nazwaKrotka;
    if (zawieraTekst(d.symbolKontrahenta, "***")) d.symbolKontrahenta = d.nazwaKrotka;

    // Numer budynku od pierwszej cyfry na pozycji 3 lub dalej ("3 Maja" zostaje nazwą ulicy); odstęp przed nim nie
    // zostaje w nazwie ulicy (eksporty składają ulicę i numer z odstępem).
    d.ulicaKontrahenta = sekcja.pole(16);
    // Example "3 Maja 5": scanning starts at index 3, so the leading '3' is skipped. The digit at
    // index 7 splits off "5", leaving "3 Maja ", which is trimmed to "3 Maja". Streets of three
    // characters or fewer are never split.
    if (d.ulicaKontrahenta.size() > 3) {
        for (std::size_t i = 3; i < d.ulicaKontrahenta.size(); ++i) {
            if (czyCyfra(d.ulicaKontrahenta[i])) {
                d.nrBudynkuKontrahenta = d.ulicaKontrahenta.substr(i);
                d.ulicaKontrahenta.resize(i);
                break;
            }
        }
    }
    usunSpacjeZKoncow(d.ulicaKontrahenta);
    d.kodPocztowy = sekcja.pole(15);
    d.miastoKontrahenta = sekcja.pole(14);
    d.krajKontrahenta = sekcja.pole(60);
    // The country falls back from field 60 to field 59 and then to "Polska", so it is never empty
    // afterwards.
    if (d.krajKontrahenta.empty()) d.krajKontrahenta = sekcja.pole(59);
    if (d.krajKontrahenta.empty()) d.krajKontrahenta = "Polska";
    d.NIP = sekcja.pole(17);

    // Any value other than "0", including an empty field, marks the document as fiscal.
    const bool fiskalny = sekcja.widokPola(2) != "0";
    d.fiskalizacja = fiskalny ? "TAK" : "NIE";
    if (fiskalny) d.kodyJPKV7 += " FP";

    d.nrDokKorygowanego = sekcja.pole(7);
    p.dataCyframi(sekcja.widokPola(8), d.dataDokKorygowanego);
    d.waluta = sekcja.pole(46);
    d.kursWaluty = tekstNaLiczbe(sekcja.widokPola(47));
    d.formaPlatnosci = formaPlatnosci(sekcja);
    // Field 25 equal to "0" selects brutto-based conversion in kwotyWWalucie.
    const bool odBrutto = sekcja.widokPola(25) == "0";

    KwotyKoszykow kwoty;
    // A foreign currency with a rate of exactly 1.0 is handled as PLN.
    const bool walutowy = !d.waluta.empty() && d.waluta != "PLN" && d.kursWaluty != 1.0;
    // Rows are rounded individually only for currency documents. Rows without a bucket are
    // dropped.
    for (std::string_view wiersz : sekcja.wierszeZawartosci()) {
        const PolaWiersza pola = polaWiersza(wiersz);
        const Koszyk koszyk = koszykWiersza(pola[0], rodzajTransakcji, d);
        if (koszyk != BRAK_KOSZYKA) dodajWiersz(kwoty[koszyk], pola, walutowy, p);
    }
    if (walutowy)
        kwotyWWalucie(sekcja, kwoty, odBrutto, d, p);
    else
        kwotyWPln(sekcja, kwoty, d, p);

    const std::string numerSprzedazy = sekcja.pole(6);
    const std::string numerZakupu = sekcja.pole(4);
    // Prefixes are tested against the start of the section text. "FZ", "FS"/"KFS", "KFZ", "PA",
    // "RZ" and "RS" cannot match the same text, so the order of tests does not change the result.
    if (sekcja.zaczynaSieOd("FZ")) {
        d.typDok = walutowy ? "FVZWAL" : "FVZT";
        d.numerDok = numerZakupu;
    } else if (sekcja.zaczynaSieOd("FS") || sekcja.zaczynaSieOd("KFS")) {
        const bool korekta = sekcja.zaczynaSieOd("KFS");
        if (walutowy)
            d.typDok = rodzajSprzedazyWalutowej(d, korekta);
        else if (korekta)
            d.typDok = "KFVSN";
        else if (fiskalny) {
            d.typDok = "FVSF";
            d.kodyJPKV7 += " FP";
        } else
            d.typDok = "FVSN";
        // Fiscal sales that are not corrections keep FVSF. All other sales may be turned into the
        // foreign type.
        if (korekta || !fiskalny) zastosujRegulyOss(rodzajTransakcji, korekta, d);
        // Dokument bez rozpoznanego rodzaju nie dostaje numeru (zostanie "BRAK NUMERU!").
        if (!d.typDok.empty()) d.numerDok = (korekta ? "KFS " : "FS ") + numerSprzedazy;
    } else if (sekcja.zaczynaSieOd("KFZ")) {
        d.typDok = walutowy ? "KFVZWAL" : "KFVZT";
        d.numerDok = numerZakupu;
    } else if (sekcja.zaczynaSieOd("PA")) {
        // A receipt whose total is negative in grosze becomes a correction and takes its
        // corrected-document number from field 9.
        if (kwotaWGroszach(d.sumaBrutto) < 0) {
            d.typDok = "KFVSN";
            d.nrDokKorygowanego = sekcja.pole(9);
        } else {
            d.typDok = "FVSN";
        }
        d.numerDok = "PA " + numerSprzedazy;
    } else if (sekcja.zaczynaSieOd("RZ")) {
        d.typDok = "FVZT";
        d.numerDok = numerZakupu;
    } else if (sekcja.zaczynaSieOd("RS")) {
        d.typDok = "FVSN";
        d.numerDok = numerSprzedazy;
    } else {
        d.typDok = "XXX";
        d.numerDok = numerSprzedazy;
        // An unknown prefix gets type "XXX" and a message box, but the document is still filled
        // and returned.
        platforma::pokazInformacje(nullptr, EDI_NIEROZPOZNANY_TYP, TYTUL_BLAD_ROZPOZNAWANIA);
    }

    // Na zakupie zagranicznym do zapłaty zostaje kwota netto.
    if (d.typDok == "FVZWAL" || d.typDok == "KFVZWAL") {
        // Compared uppercase and trimmed, so "polska " and "pl" both count as domestic.
        std::string kraj = d.krajKontrahenta;
        zamienNaWielkieLitery(kraj);
        usunSpacjeZKoncow(kraj);
        if (kraj != "POLSKA" && kraj != "PL" && !kraj.empty()) {
            d.pozostaloDoZaplaty = d.sumaNetto - d.zaplaconaKwota;
            d.pozostaloDoZaplaty_WWalucie = d.sumaNetto_WWalucie - d.zaplaconaKwota_WWalucie;
        }
    }
    // Only types starting with 'K' keep the corrected-document number and date. An empty type
    // keeps them too.
    if (!d.typDok.empty() && d.typDok[0] != 'K') {
        d.nrDokKorygowanego.clear();
        d.dataDokKorygowanego.clear();
    }
    // Reached when the type stayed empty or the number field was empty.
    if (d.numerDok.empty()) d.numerDok = "BRAK NUMERU!";
    // Reports the problems p collected while parsing dates and amounts, labelled with the final
    // number.
    p.zglosBledy(d.numerDok);
}

// The whole report becomes a fiscal domestic sale to the retail placeholder, paid in full on its
// date, with totals from the header and per-rate amounts from the rows.
void CzytnikSubiektEpp::wypelnijRaportDobowy(std::string_view tekstSekcji, Dokument& d,
                                             LicznikiWczytania& liczniki) const {
    const SekcjaEpp sekcja(tekstSekcji);
    d.rodzTrans = "KRJ";
    // Non-report sections get "XXX" and the number from field 6, but totals and rows are still
    // read from the report fields.
    if (sekcja.zaczynaSieOd("RF") || sekcja.zaczynaSieOd("PRF")) {
        d.typDok = "RDF";
        d.numerDok = sekcja.pole(2);
        // Assigns rather than appends, replacing whatever codes the document held.
        d.kodyJPKV7 = " RO";
    } else {
        d.typDok = "XXX";
        d.numerDok = sekcja.pole(6);
    }
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    // Field 5 supplies the issue date, which is then copied to the sale date and payment term.
    p.data(sekcja.widokPola(5), d.dataWystawienia);
    d.dataSprzedazy = d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = 'G';
    d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = d.nazwaPelnaKontrahenta = SPRZEDAZ_DETALICZNA_EPP;
    d.fiskalizacja = "TAK";
    // Header totals come from fields 8-10 and are not recomputed from the buckets.
    d.sumaNetto = p.kwota(sekcja.widokPola(8));
    d.sumaVAT = p.kwota(sekcja.widokPola(9));
    d.sumaBrutto = p.kwota(sekcja.widokPola(10));
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;

    KwotyKoszykow kwoty;
    for (std::string_view wiersz : sekcja.wierszeZawartosci()) {
        const PolaWiersza pola = polaWiersza(wiersz);
        // Exact comparison: "23%" or " 23" matches nothing and the row is dropped. The symbols are
        // distinct, so each row goes to at most one bucket, unrounded.
        for (const SymbolStawki& s : symboleRaportu)
            if (pola[0] == s.symbol) dodajWiersz(kwoty[s.koszyk], pola, false, p);
    }
    // Only buckets with rows are copied. The others keep their initial values.
    for (std::size_t k = 0; k < LICZBA_KOSZYKOW; ++k) {
        if (!kwoty[k].jest) continue;
        d.*koszyki::wszystkie[k].netto = kwoty[k].netto;
        d.*koszyki::wszystkie[k].vat = kwoty[k].vat;
        d.*koszyki::wszystkie[k].brutto = kwoty[k].brutto;
    }
    // Reports parsing problems under the report number.
    p.zglosBledy(d.numerDok);
}
