/*
 * Turns older JPK_VAT files into documents through CzytnikEwidencjiJpk, like the V7 reader but
 * with fewer fields. There is no NP amount, no marks, no payment date or form from the file, and
 * everything counts as unpaid. opisPlikuVat makes the opening step reject any file whose
 * KodFormularza names a V7 form. Each row is filled with amounts and a type taken from their sign,
 * then the common fields through ustawWspolne, the counterparty, and the correction reference.
 */
#include "readers/jpk/czytnik_jpk_vat_xml.h"

#include "model/elementy_wiersza.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/jpk/wspolne_jpk.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"

using namespace komunikaty_czytnikow;

namespace {

// Plik JPK_V7 też zawiera "JPK_VAT" (treść KodFormularza), ale jego pola K_ znaczą co innego: kod
// systemowy formularza go odrzuca.
constexpr std::string_view kodyFormularzyV7[] = {"JPK_V7M", "JPK_V7K"};

// Without bezDeklaracji, Deklaracja elements stay in the text; only V7 form codes are rejected.
const OpisPlikuJpk opisPlikuVat = {
    .znaczniki = {"CelZlozenia", "JPK_VAT", "DataWytworzeniaJPK"},
    .tekstBledu = STRUKTURA_JPK_VAT,
    .tytulBledu = TYTUL_BLAD_291,
    .odrzucaneKodyFormularza = kodyFormularzyV7,
};

using namespace elementyJpk;

// Elementy wierszy, których zawartości czytnik bierze (czytane w jednym przejściu po wierszu).
const std::string_view elementySprzedazy[] = {
    K_10, K_13, K_15, K_16, K_17, K_18, K_19, K_20, "DowodSprzedazy", "DataWystawienia",
    "NazwaKontrahenta", "AdresKontrahenta", "NrKontrahenta",
};
// K_45 is read as net and K_46 as VAT.
constexpr std::string_view elementyZakupu[] = {
    "K_45", "K_46", "DowodZakupu", "DataZakupu", "NazwaDostawcy", "AdresDostawcy", "NrDostawcy",
};

// Must run after sumaBrutto is set, since it copies that value into pozostaloDoZaplaty; both fill
// functions set the sums first.
void ustawWspolne(Dokument& d, std::string_view data, PolaDokumentu& p) {
    d.rodzTrans = "KRJ";
    p.data(data, d.dataWystawienia);
    d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";
    d.zaplaconaKwota = 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto;
}

// Call after numerDok and dataWystawienia are set. The reference points to the document itself,
// and only when typDok equals the given correction type.
void ustawOdwolanieKorekty(Dokument& d, const char* rodzajKorekty) {
    if (d.typDok == rodzajKorekty) {
        d.nrDokKorygowanego = d.numerDok;
        d.dataDokKorygowanego = d.dataWystawienia;
    }
}

}  // namespace

// Each element list is paired with its fill function, and the base class reads rows with these
// pairs.
CzytnikJpkVatXml::CzytnikJpkVatXml()
    : CzytnikEwidencjiJpk(opisPlikuVat, {elementyZakupu, wypelnijDokumentZakupu},
                          {elementySprzedazy, wypelnijDokumentSprzedazy}) {}

Dokument CzytnikJpkVatXml::odczytajDokumentSprzedazy(const std::string& wiersz, LicznikiWczytania& liczniki) {
    return dokumentZWierszaJpk({elementySprzedazy, wypelnijDokumentSprzedazy}, wiersz, liczniki);
}

Dokument CzytnikJpkVatXml::odczytajDokumentZakupu(const std::string& wiersz, LicznikiWczytania& liczniki) {
    return dokumentZWierszaJpk({elementyZakupu, wypelnijDokumentZakupu}, wiersz, liczniki);
}

// The unnamed row text is not needed, since this format has no marks to scan.
void CzytnikJpkVatXml::wypelnijDokumentSprzedazy(const ElementyWiersza& e, std::string_view, Dokument& d,
                                                 KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki) {
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    // false skips K_11, so the NP bucket is left untouched.
    wpiszKwotySprzedazyJpk(d, e, p, false);
    const int znak = znakDokumentu(d.sumaNetto, d.sumaVAT, d.sumaBrutto);
    if (znak > 0) d.typDok = "FVSN";
    if (znak < 0) d.typDok = "KFVSN";

    d.numerDok = czyszczenie::tekstBezEncjiNawiasow(e.zawartosc("DowodSprzedazy"));
    ustawWspolne(d, e.zawartosc("DataWystawienia"), p);
    kontrahenci.ustawNazwy(e.zawartosc("NazwaKontrahenta"), d);
    kontrahenci.ustawAdres(e.zawartosc("AdresKontrahenta"), d);
    d.NIP = numerNabywcyJpk(e.zawartosc("NrKontrahenta"));
    uzupelnijKrotkiSymbol(d);
    // This follows ustawWspolne because it copies the issue date set there.
    ustawOdwolanieKorekty(d, "KFVSN");
    p.zglosBledy(d.numerDok);
}

void CzytnikJpkVatXml::wypelnijDokumentZakupu(const ElementyWiersza& e, std::string_view, Dokument& d,
                                              KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki) {
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    const auto kwota = [&p](const ElementyWiersza& e, const char* nazwa) { return p.kwota(e.zawartosc(nazwa)); };
    // The VAT-to-net ratio chooses the rate bucket, e.g. net 100 with VAT 5 gives 0.05, which
    // lands in the 5% bucket.
    const double netto = kwota(e, "K_45"), vat = kwota(e, "K_46");
    wpiszKoszykZakupuJpk(d, netto, vat);
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = netto + vat;
    // With a zero sign neither type is assigned, so typDok keeps its initial value and gets no
    // correction reference.
    const int znak = znakDokumentu(netto, vat, d.sumaBrutto);
    if (znak > 0) d.typDok = "FVZT";
    if (znak < 0) d.typDok = "KFVZT";

    d.numerDok = czyszczenie::tekstBezEncjiNawiasow(e.zawartosc("DowodZakupu"));
    ustawWspolne(d, e.zawartosc("DataZakupu"), p);
    kontrahenci.ustawNazwy(e.zawartosc("NazwaDostawcy"), d);
    kontrahenci.ustawAdres(e.zawartosc("AdresDostawcy"), d);
    d.NIP = e.zawartosc("NrDostawcy");
    uzupelnijKrotkiSymbol(d);
    ustawOdwolanieKorekty(d, "KFVZT");
    p.zglosBledy(d.numerDok);
}
