#include "readers/jpk/czytnik_jpk_vat_xml.h"

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "readers/jpk/wspolne_jpk.h"

namespace {

const OpisPlikuJpk opisPlikuVat = {
    {"CelZlozenia", "JPK_VAT", "DataWytworzeniaJPK"},
    "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_VAT\r\n\r\nSprawdź format pliku "
    "otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"",
    "Błąd 291",
};

std::string element(const std::string& wiersz, const char* nazwa) {
    return pobierzZawartoscZnacznika(nazwa, wiersz);
}

double kwota(const std::string& wiersz, const char* nazwa) {
    return tekstNaLiczbe(element(wiersz, nazwa));
}

void ustawWspolne(Dokument& d, const std::string& data) {
    d.rodzTrans = "KRJ";
    d.dataWystawienia = normalizujDate(data);
    d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";
    d.zaplaconaKwota = 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto;
}

void ustawOdwolanieKorekty(Dokument& d, const char* rodzajKorekty) {
    if (d.typDok == rodzajKorekty) {
        d.nrDokKorygowanego = d.numerDok;
        d.dataDokKorygowanego = d.dataWystawienia;
    }
}

}  // namespace

CzytnikJpkVatXml::CzytnikJpkVatXml()
    : CzytnikEwidencjiJpk(opisPlikuVat, odczytajDokumentZakupu, odczytajDokumentSprzedazy) {}

Dokument CzytnikJpkVatXml::odczytajDokumentSprzedazy(const std::string& w) {
    Dokument d = utworzDokument();
    const double k10 = kwota(w, "K_10"), k13 = kwota(w, "K_13");
    const double k15 = kwota(w, "K_15"), k16 = kwota(w, "K_16"), k17 = kwota(w, "K_17");
    const double k18 = kwota(w, "K_18"), k19 = kwota(w, "K_19"), k20 = kwota(w, "K_20");
    d.nettoZW = d.bruttoZW = k10;
    d.netto0 = d.brutto0 = k13;
    d.netto5 = k15, d.VAT5 = k16, d.brutto5 = k15 + k16;
    d.netto8 = k17, d.VAT8 = k18, d.brutto8 = k17 + k18;
    d.netto23 = k19, d.VAT23 = k20, d.brutto23 = k19 + k20;
    const double netto = k10 + k13 + k15 + k17 + k19;
    d.sumaNetto = netto;
    d.sumaVAT = k16 + k18 + k20;
    d.sumaBrutto = d.brutto23 + d.brutto8 + d.brutto5 + d.brutto0 + d.bruttoZW;
    if (netto > 0.0) d.typDok = "FVSN";
    if (netto < 0.0) d.typDok = "KFVSN";

    d.numerDok = element(w, "DowodSprzedazy");
    ustawWspolne(d, element(w, "DataWystawienia"));
    ustawNazwyKontrahentaJpk(element(w, "NazwaKontrahenta"), d);
    ustawAdresJpk(element(w, "AdresKontrahenta"), d);
    d.NIP = element(w, "NrKontrahenta");
    zamienNaWielkieLitery(d.NIP);
    if (d.NIP == "BRAK") d.NIP.clear();
    uzupelnijKrotkiSymbol(d);
    ustawOdwolanieKorekty(d, "KFVSN");
    return d;
}

Dokument CzytnikJpkVatXml::odczytajDokumentZakupu(const std::string& w) {
    Dokument d = utworzDokument();
    const double netto = kwota(w, "K_45"), vat = kwota(w, "K_46");
    wpiszKoszykZakupuJpk(d, netto, vat);
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = netto + vat;
    if (netto > 0.0) d.typDok = "FVZT";
    if (netto < 0.0) d.typDok = "KFVZT";

    d.numerDok = element(w, "DowodZakupu");
    ustawWspolne(d, element(w, "DataZakupu"));
    ustawNazwyKontrahentaJpk(element(w, "NazwaDostawcy"), d);
    ustawAdresJpk(element(w, "AdresDostawcy"), d);
    d.NIP = element(w, "NrDostawcy");
    uzupelnijKrotkiSymbol(d);
    ustawOdwolanieKorekty(d, "KFVZT");
    return d;
}
