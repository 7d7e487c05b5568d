#include "readers/jpk/czytnik_jpk_v7_xml.h"

#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "readers/jpk/wspolne_jpk.h"

namespace {

const OpisPlikuJpk opisPlikuV7 = {
    .znaczniki = {"CelZlozenia", "JPK_V7", "DataWytworzeniaJPK"},
    .tekstBledu = "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_V7M lub JPK_V7KSprawdź format "
                  "pliku otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"",
    .tytulBledu = "Błąd 574",
    .bezDeklaracji = true,
};

// Oznaczenia wiersza sprzedaży: element o tej nazwie z zawartością 1 dodaje kod, w tej kolejności.
const char* const oznaczeniaSprzedazy[] = {
    "GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07", "GTU_08", "GTU_09",
    "GTU_10", "GTU_11", "GTU_12", "GTU_13", "SW",     "EE",     "TP",     "TT_WNT", "TT_D",
    "MR_T",   "MR_UZ",  "I_42",   "I_63",   "B_SPV",  "B_SPV_DOSTAWA", "B_MPV_PROWIZJA", "MPP",
};

// Typ dokumentu sprzedaży i zakupu, który staje się pierwszym oznaczeniem.
const char* const typySprzedazy[] = {"FP", "RO", "WEW"};
const char* const typyZakupu[] = {"MK", "VAT_RR", "WEW"};
// Oznaczenia wiersza zakupu, w tej kolejności.
const char* const oznaczeniaZakupu[] = {"MPP", "IMP", "ZakupVAT_Marza"};

std::string element(const std::string& wiersz, const char* nazwa) {
    return pobierzZawartoscZnacznika(nazwa, wiersz);
}

double kwota(const std::string& wiersz, const char* nazwa) {
    return tekstNaLiczbe(element(wiersz, nazwa));
}

// Element o nazwie kodu z całą zawartością 1; porównanie bez względu na wielkość liter, więc wiersz
// przychodzi już wielkimi literami (zamieniany raz, nie dla każdego kodu).
bool czyOznaczony(const std::string& wierszWielkimi, const std::string& kod) {
    std::string szukany = kod + ">1<";
    zamienNaWielkieLitery(szukany);
    return wierszWielkimi.find(szukany) != std::string::npos;
}

std::string wielkimiLiterami(std::string tekst) {
    zamienNaWielkieLitery(tekst);
    return tekst;
}

std::string dataLubWystawienia(const std::string& tekst, const std::string& dataWystawienia) {
    const std::string data = normalizujDate(tekst);
    return data.empty() ? dataWystawienia : data;
}

void dopiszKod(std::string& kody, const char* kod) {
    kody += ' ';
    kody += kod;
}

std::string typJakoOznaczenie(const std::string& typ, const char* const (&typy)[3]) {
    for (const char* kod : typy)
        if (typ == kod) {
            std::string oznaczenie;
            dopiszKod(oznaczenie, kod);
            return oznaczenie;
        }
    return "";
}

bool czyPlatnoscNatychmiastowa(std::string forma) {
    zamienNaWielkieLitery(forma);
    return forma == "G" || zawieraTekst(forma, "GOTÓWK") || zawieraTekst(forma, "GOTOWK") ||
           zawieraTekst(forma, "KART");
}

}  // namespace

CzytnikJpkV7Xml::CzytnikJpkV7Xml()
    : CzytnikEwidencjiJpk(opisPlikuV7, odczytajDokumentZakupu, odczytajDokumentSprzedazy) {}

Dokument CzytnikJpkV7Xml::odczytajDokumentSprzedazy(const std::string& w) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";

    const double k10 = kwota(w, "K_10"), k11 = kwota(w, "K_11"), k13 = kwota(w, "K_13");
    const double k15 = kwota(w, "K_15"), k16 = kwota(w, "K_16"), k17 = kwota(w, "K_17");
    const double k18 = kwota(w, "K_18"), k19 = kwota(w, "K_19"), k20 = kwota(w, "K_20");
    d.nettoZW = d.bruttoZW = k10;
    d.nettoNP = d.bruttoNP = k11;
    d.netto0 = d.brutto0 = k13;
    d.netto5 = k15, d.VAT5 = k16, d.brutto5 = k15 + k16;
    d.netto8 = k17, d.VAT8 = k18, d.brutto8 = k17 + k18;
    d.netto23 = k19, d.VAT23 = k20, d.brutto23 = k19 + k20;
    const double netto = k10 + k11 + k13 + k15 + k17 + k19;
    d.sumaNetto = netto;
    d.sumaVAT = k16 + k18 + k20;
    d.sumaBrutto = d.brutto23 + d.brutto8 + d.brutto5 + d.brutto0 + d.bruttoZW + d.bruttoNP;

    if (netto > 0.0) d.typDok = "FVSN";
    if (netto < 0.0) d.typDok = "KFVSN";
    if (element(w, "KorektaPodstawyOpodt") == "1") d.typDok = "KFVSN";
    if (k11 > 0.0) d.typDok = "FVSWALNP";
    if (k11 < 0.0) d.typDok = "KFVSWALNP";

    d.numerDok = element(w, "DowodSprzedazy");
    d.dataWystawienia = normalizujDate(element(w, "DataWystawienia"));
    d.dataSprzedazy = dataLubWystawienia(element(w, "DataSprzedazy"), d.dataWystawienia);
    d.terminZaplaty = dataLubWystawienia(element(w, "DataPlatnosci"), d.dataWystawienia);
    d.formaPlatnosci = element(w, "RodzajPlatnosci");
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";

    ustawNazwyKontrahentaJpk(element(w, "NazwaKontrahenta"), d);
    ustawAdresJpk(element(w, "AdresKontrahenta"), d);

    d.NIP = element(w, "NrKontrahenta");
    const std::string kodKraju = element(w, "KodKrajuNadaniaTIN");
    if (kodKraju.size() >= 2) {
        d.krajKontrahenta = kodKrajuNaNazwe(kodKraju);
        d.NIP = kodKraju + d.NIP;
    }
    zamienNaWielkieLitery(d.NIP);
    if (d.NIP == "BRAK") d.NIP.clear();
    uzupelnijKrotkiSymbol(d);

    if (d.typDok == "KFVSN") {
        d.nrDokKorygowanego = d.numerDok;
        d.dataDokKorygowanego = d.dataWystawienia;
    }

    d.zaplaconaKwota = czyPlatnoscNatychmiastowa(d.formaPlatnosci) ? d.sumaBrutto : 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;

    const std::string typDokumentu = element(w, "TypDokumentu");
    d.kodyJPKV7 = typJakoOznaczenie(typDokumentu, typySprzedazy);
    const std::string wielkimi = wielkimiLiterami(w);
    for (const char* kod : oznaczeniaSprzedazy)
        if (czyOznaczony(wielkimi, kod)) dopiszKod(d.kodyJPKV7, kod);
    usunSpacjeZKoncow(d.kodyJPKV7);

    if (typDokumentu == "FP" && netto > 0.0) d.typDok = "FVSF";
    if (typDokumentu == "FP" && netto < 0.0) d.typDok = "KFVSF";
    return d;
}

Dokument CzytnikJpkV7Xml::odczytajDokumentZakupu(const std::string& w) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";

    const double netto = kwota(w, "K_40") + kwota(w, "K_42");
    const double vat = kwota(w, "K_41") + kwota(w, "K_43");
    wpiszKoszykZakupuJpk(d, netto, vat);
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = netto + vat;
    d.zaplaconaKwota = 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto;
    if (netto > 0.0) d.typDok = "FVZT";
    if (netto < 0.0) d.typDok = "KFVZT";

    d.numerDok = element(w, "DowodZakupu");
    d.dataWystawienia = normalizujDate(element(w, "DataZakupu"));
    d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.dataWplywu = dataLubWystawienia(element(w, "DataWplywu"), d.dataWystawienia);
    d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";

    ustawNazwyKontrahentaJpk(element(w, "NazwaDostawcy"), d);
    ustawAdresJpk(element(w, "AdresDostawcy"), d);
    d.NIP = element(w, "NrDostawcy");
    uzupelnijKrotkiSymbol(d);

    if (d.typDok == "KFVZT") {
        d.nrDokKorygowanego = d.numerDok;
        d.dataDokKorygowanego = d.dataWystawienia;
    }

    d.kodyJPKV7 = typJakoOznaczenie(element(w, "DokumentZakupu"), typyZakupu);
    const std::string wielkimi = wielkimiLiterami(w);
    for (const char* kod : oznaczeniaZakupu)
        if (czyOznaczony(wielkimi, kod)) dopiszKod(d.kodyJPKV7, kod);
    usunSpacjeZKoncow(d.kodyJPKV7);
    return d;
}
