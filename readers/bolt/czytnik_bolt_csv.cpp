/*
 * Turns each data row of the Bolt CSV report into a domestic sales invoice. The static description
 * feeds the shared CSV reader base with the marker headers, the accepted header spellings per
 * column with their missing-column messages, the date column and the number and amount columns
 * used at the report's end. wypelnijDokument fills one document from one row's fields read as
 * views: fixed codes, the issue date copied into the other dates, the buyer's name and address,
 * the NIP, the amounts, payment, and finally the VAT rate.
 */
#include "readers/bolt/czytnik_bolt_csv.h"

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/stawki.h"

using namespace komunikaty_czytnikow;

namespace {

// The static local is built once on first use and shared by every reader; a column may accept
// several headers, e.g. net as "Cena netto", "netto" or "Cena (bez VAT)".
const OpisRaportuCsv& opisBolt() {
    static const OpisRaportuCsv opis = {
        .regulyUtf8 = REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE,
        .bomZPoczatku = false,
        .znaczniki = {"Kierowca", "Data przejazdu", "Nazwa Firmy (Kierowca)"},
        .tytulBleduStruktury = TYTUL_BLAD_243,
        .kolumny = {
            {{"Odbiorca"}, BOLT_BRAK_ODBIORCY},
            {{"Numer faktury"}, BOLT_BRAK_NUMERU},
            {{"Data"}, BOLT_BRAK_DATY},
            {{"Cena netto", "netto", "Cena (bez VAT)"}, BOLT_BRAK_NETTO},
            {{"VAT"}, BOLT_BRAK_VAT},
            {{"Cena brutto", "Suma"}, BOLT_BRAK_BRUTTO},
            {{"NIP odbiorcy"}, BOLT_BRAK_NIP},
            {{"Adres odbiorcy"}, BOLT_BRAK_ADRESU},
            {{"Metoda płatności"}, BOLT_BRAK_METODY_PLATNOSCI},
        },
        .kolumnaDaty = CzytnikBoltCsv::DATA,
        .zasady = {.pusteKomorkiNaglowka = true, .brakujacePolaPuste = true},
        .kolumnyKonca = {.numer = CzytnikBoltCsv::NUMER,
                         .kwoty = {CzytnikBoltCsv::NETTO, CzytnikBoltCsv::VAT, CzytnikBoltCsv::BRUTTO}},
    };
    return opis;
}

}  // namespace

CzytnikBoltCsv::CzytnikBoltCsv() : CzytnikRaportuCsv(opisBolt()) {}

void CzytnikBoltCsv::wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const {
    // Pola czytane jako widoki na wiersz; tekst dokumentu powstaje raz, na swoją długość (także stałe: budowa
    // krótkiego tekstu i przeniesienie są tańsze niż przypisanie z zamianą w miejscu).
    const auto pole = [&](Kolumna k) { return pola.widokKolumny(indeksKolumny(k)); };
    d.rodzTrans = std::string("KRJ");
    d.typDok = std::string("FVSF");
    d.numerDok = std::string(pole(NUMER));

    // Slashed dates are read day first; reading problems are counted in liczniki.
    PolaDokumentu p(UkosnikDniaPierwszego::dzienMiesiacRok, liczniki);
    p.data(pole(DATA), d.dataWystawienia);
    // Sale, receipt and due dates all equal the issue date.
    d.dataSprzedazy = std::string(d.dataWystawienia);
    d.dataWplywu = std::string(d.dataWystawienia);
    d.terminZaplaty = std::string(d.dataWystawienia);

    wpiszNazwyKontrahentaRaportu(d, pole(ODBIORCA));

    wpiszAdresOdbiorcyRaportu(d, pole(ADRES));
    d.krajKontrahenta = std::string("Polska");
    // An index of -1 means the optional column was not found, so the NIP is left untouched.
    if (indeksKolumny(NIP) != -1) {
        d.NIP = zostawTylkoCyfry(pole(NIP));
        usunSpacjeZKoncow(d.NIP);
    }
    d.fiskalizacja = std::string("TAK");

    // A missing amount column leaves that sum as it was.
    if (indeksKolumny(NETTO) != -1) d.sumaNetto = p.kwota(pole(NETTO));
    if (indeksKolumny(VAT) != -1) d.sumaVAT = p.kwota(pole(VAT));
    if (indeksKolumny(BRUTTO) != -1) d.sumaBrutto = p.kwota(pole(BRUTTO));
    // Reported after the date and all amounts have passed through p.
    zglosBledyWiersza(p, d);

    // Without a payment method column the form is "G".
    d.formaPlatnosci = indeksKolumny(METODA_PLATNOSCI) != -1 ? std::string(pole(METODA_PLATNOSCI)) : "G";
    // Each invoice is treated as fully paid: paid equals gross and nothing remains.
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    // This comes last because it needs the amounts set above.
    rozpoznajStawkeZProporcji(d);
}
