/*
 * Turns JPK_V7M and JPK_V7K files into documents through CzytnikEwidencjiJpk. The base class opens
 * the file with opisPlikuV7, walks the ZakupWiersz and SprzedazWiersz rows, and passes each row,
 * parsed by the matching element list, to wypelnijDokumentZakupu or wypelnijDokumentSprzedazy.
 * Each fill function sets the amounts first and derives the document type from their sign. It then
 * sets dates, counterparty, the correction reference and the space-separated kodyJPKV7 marks,
 * ending with p.zglosBledy so the report carries the document number. The static odczytaj* methods
 * run the same fill on one row text with a fresh KontrahenciJpk.
 */
#include "readers/jpk/czytnik_jpk_v7_xml.h"

#include <cstdint>

#include "model/elementy_wiersza.h"
#include "model/koniec_znacznika.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/jpk/wspolne_jpk.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"

using namespace komunikaty_czytnikow;

namespace {

// bezDeklaracji makes the opening step cut out each Deklaracja element, so its content is never
// taken for rows.
const OpisPlikuJpk opisPlikuV7 = {
    .znaczniki = {"CelZlozenia", "JPK_V7", "DataWytworzeniaJPK"},
    .tekstBledu = STRUKTURA_JPK_V7,
    .tytulBledu = TYTUL_BLAD_574,
    .bezDeklaracji = true,
};

// Oznaczenia wiersza sprzedaży: element o tej nazwie z zawartością 1 dodaje kod, w tej kolejności.
constexpr std::string_view oznaczeniaSprzedazy[] = {
    "GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07", "GTU_08", "GTU_09",
    "GTU_10", "GTU_11", "GTU_12", "GTU_13", "SW",     "EE",     "TP",     "TT_WNT", "TT_D",
    "MR_T",   "MR_UZ",  "I_42",   "I_63",   "B_SPV",  "B_SPV_DOSTAWA", "B_MPV_PROWIZJA", "MPP",
};

// Typ dokumentu sprzedaży i zakupu, który staje się pierwszym oznaczeniem.
const char* const typySprzedazy[] = {"FP", "RO", "WEW"};
// A DokumentZakupu equal to one of these becomes the first mark. Both type tables have exactly
// three entries, as typJakoOznaczenie's parameter requires.
const char* const typyZakupu[] = {"MK", "VAT_RR", "WEW"};
// Oznaczenia wiersza zakupu, w tej kolejności.
constexpr std::string_view oznaczeniaZakupu[] = {"MPP", "IMP", "ZakupVAT_Marza"};

using namespace elementyJpk;

// Elementy wierszy, których zawartości czytnik bierze (czytane w jednym przejściu po wierszu).
const std::string_view elementySprzedazy[] = {
    K_10, K_11, K_13, K_15, K_16, K_17, K_18, K_19, K_20, "KorektaPodstawyOpodt",
    "DowodSprzedazy", "DataWystawienia", "DataSprzedazy", "DataPlatnosci", "RodzajPlatnosci", "NazwaKontrahenta",
    "AdresKontrahenta", "NrKontrahenta", "KodKrajuNadaniaTIN", "TypDokumentu",
};
// K_40 and K_42 are summed as net, and K_41 and K_43 as VAT.
constexpr std::string_view elementyZakupu[] = {
    "K_40", "K_41", "K_42", "K_43", "DowodZakupu", "DataZakupu", "DataWplywu", "NazwaDostawcy", "AdresDostawcy",
    "NrDostawcy", "DokumentZakupu",
};

// ASCII a-z na A-Z, reszta bez zmian: kody oznaczeń są w ASCII, więc bajt spoza ASCII żadnemu nie odpowiada.
constexpr char wielkaAscii(char z) { return z >= 'a' && z <= 'z' ? static_cast<char>(z - 'a' + 'A') : z; }

// Kody wiersza (bez względu na wielkość liter), którymi kończy się nazwa otwarcia stojącego tuż przed jednym z miejsc
// ">1<", za którymi zamyka się element z zawartością 1; bit i odpowiada kodowi i. Nazwa sięga od '<' do odstępu albo
// '>', więc odstępy i atrybuty przed '>' jej nie zmieniają (czyszczenie zdjęło cudzysłowy, ale '<' i '>' z wartości
// są encjami). Ostatni bajt kodu sprawdzany najpierw: pełne porównanie tylko dla kodów, które mogą pasować.
template <std::size_t N>
std::uint32_t oznaczeniaWiersza(std::string_view wiersz, const std::string_view (&kody)[N]) {
    // The result is a 32-bit mask with one bit per code; oznaczeniaSprzedazy has 26 codes.
    static_assert(N <= 32);
    std::uint32_t znalezione = 0;
    for (std::size_t nawias = wiersz.find(">1<"); nawias != std::string_view::npos;
         nawias = wiersz.find(">1<", nawias + 1)) {
        // Cofanie najwyżej do '<' tego znacznika, a za nim stoi już poprzednie ">1<": każdy bajt oglądany raz.
        const std::size_t otwarcie = wiersz.rfind('<', nawias);
        // Skips a ">1<" with no '<' before it, and one that follows a closing tag.
        if (otwarcie == std::string_view::npos || wiersz[otwarcie + 1] == '/') continue;
        const std::size_t nazwa = otwarcie + 1;
        std::size_t p = nazwa;
        while (p < nawias && !bialyZnakXml(wiersz[p])) ++p;
        if (p == nazwa) continue;
        // Comparing the last byte first limits the full case-insensitive comparison to codes that
        // can match.
        const char przed = wielkaAscii(wiersz[p - 1]);
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view kod = kody[i];
            // The code must be a suffix of the name. For example, "<GTU_12>1</GTU_12>" gives the
            // name "GTU_12", which matches index 11 and sets bit 11.
            if (p - nazwa >= kod.size() && przed == wielkaAscii(kod.back()) &&
                rowneBezWielkosciLiter(wiersz.substr(p - kod.size(), kod.size()), kod))
                znalezione |= std::uint32_t{1} << i;
        }
    }
    return znalezione;
}

// Falls back to the issue date when p.data reports that the text gives no date.
std::string dataLubWystawienia(PolaDokumentu& p, std::string_view tekst, const std::string& dataWystawienia) {
    std::string data;
    return p.data(tekst, data) ? data : dataWystawienia;
}

void dopiszKod(std::string& kody, std::string_view kod) {
    // Each code gets a leading space, and the caller trims the joined string afterwards.
    kody += ' ';
    kody += kod;
}

// Kody wiersza dopisane w kolejności tabeli.
template <std::size_t N>
void dopiszOznaczenia(std::string& kodyWiersza, std::string_view wiersz, const std::string_view (&kody)[N]) {
    // Codes are appended in table order, whatever their order in the row.
    const std::uint32_t znalezione = oznaczeniaWiersza(wiersz, kody);
    for (std::size_t i = 0; i < N; ++i)
        if (znalezione >> i & 1) dopiszKod(kodyWiersza, kody[i]);
}

// An exact, case-sensitive match gives " FP" and the like; any other type gives an empty string.
std::string typJakoOznaczenie(std::string_view typ, const char* const (&typy)[3]) {
    for (const char* kod : typy)
        if (typ == kod) {
            std::string oznaczenie;
            dopiszKod(oznaczenie, kod);
            return oznaczenie;
        }
    return "";
}

// Takes the form by value because it upper-cases it. Exactly "G", or text containing a cash or
// card stem (with or without the Polish letter), counts as paid on the spot.
bool czyPlatnoscNatychmiastowa(std::string forma) {
    zamienNaWielkieLitery(forma);
    return forma == "G" || zawieraTekst(forma, "GOTÓWK") || zawieraTekst(forma, "GOTOWK") ||
           zawieraTekst(forma, "KART");
}

}  // namespace

// Each element list is paired with its fill function, and the base class reads rows with these
// pairs.
CzytnikJpkV7Xml::CzytnikJpkV7Xml()
    : CzytnikEwidencjiJpk(opisPlikuV7, {elementyZakupu, wypelnijDokumentZakupu},
                          {elementySprzedazy, wypelnijDokumentSprzedazy}) {}

Dokument CzytnikJpkV7Xml::odczytajDokumentSprzedazy(const std::string& wiersz, LicznikiWczytania& liczniki) {
    return dokumentZWierszaJpk({elementySprzedazy, wypelnijDokumentSprzedazy}, wiersz, liczniki);
}

Dokument CzytnikJpkV7Xml::odczytajDokumentZakupu(const std::string& wiersz, LicznikiWczytania& liczniki) {
    return dokumentZWierszaJpk({elementyZakupu, wypelnijDokumentZakupu}, wiersz, liczniki);
}

void CzytnikJpkV7Xml::wypelnijDokumentSprzedazy(const ElementyWiersza& e, std::string_view w, Dokument& d,
                                                 KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki) {
    d.rodzTrans = "KRJ";
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    // true includes K_11 (NP), which JPK_VAT rows do not have.
    wpiszKwotySprzedazyJpk(d, e, p, true);

    // Znaki kwot w groszach: suma pól w double niesie ślady dodawania.
    const int znak = znakDokumentu(d.sumaNetto, d.sumaVAT, d.sumaBrutto);
    // Later checks override earlier ones. The sign gives FVSN or KFVSN, KorektaPodstawyOpodt=1
    // forces KFVSN, and a nonzero K_11 gives FVSWALNP or KFVSWALNP. With a zero sign and no
    // override, typDok keeps its initial value.
    const long long groszeK11 = kwotaWGroszach(d.nettoNP);
    if (znak > 0) d.typDok = "FVSN";
    if (znak < 0) d.typDok = "KFVSN";
    if (e.zawartosc("KorektaPodstawyOpodt") == "1") d.typDok = "KFVSN";
    if (groszeK11 > 0) d.typDok = "FVSWALNP";
    if (groszeK11 < 0) d.typDok = "KFVSWALNP";

    d.numerDok = czyszczenie::tekstBezEncjiNawiasow(e.zawartosc("DowodSprzedazy"));
    p.data(e.zawartosc("DataWystawienia"), d.dataWystawienia);
    d.dataSprzedazy = dataLubWystawienia(p, e.zawartosc("DataSprzedazy"), d.dataWystawienia);
    d.terminZaplaty = dataLubWystawienia(p, e.zawartosc("DataPlatnosci"), d.dataWystawienia);
    d.formaPlatnosci = czyszczenie::tekstBezEncjiNawiasow(e.zawartosc("RodzajPlatnosci"));
    // An empty payment form becomes "P".
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";

    kontrahenci.ustawNazwy(e.zawartosc("NazwaKontrahenta"), d);
    kontrahenci.ustawAdres(e.zawartosc("AdresKontrahenta"), d);

    const std::string_view nrKontrahenta = e.zawartosc("NrKontrahenta");
    const std::string_view kodKraju = e.zawartosc("KodKrajuNadaniaTIN");
    // With a country code the NIP is combined with it and the country name comes from the
    // kontrahenci cache; without one the number is used as given.
    if (kodKraju.size() >= 2) {
        d.krajKontrahenta = kontrahenci.nazwaKraju(kodKraju);
        d.NIP = numerNabywcyJpk(nipZKodemKraju(nrKontrahenta, kodKraju));
    } else {
        d.NIP = numerNabywcyJpk(nrKontrahenta);
    }
    uzupelnijKrotkiSymbol(d);

    // The correction points to itself. Only KFVSN at this point gets the reference: FVSWALNP
    // corrections and the FP rows retyped below keep it empty.
    if (d.typDok == "KFVSN") {
        d.nrDokKorygowanego = d.numerDok;
        d.dataDokKorygowanego = d.dataWystawienia;
    }

    // Paid in full when the form counts as immediate; otherwise the whole gross is outstanding.
    d.zaplaconaKwota = czyPlatnoscNatychmiastowa(d.formaPlatnosci) ? d.sumaBrutto : 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;

    const std::string_view typDokumentu = e.zawartosc("TypDokumentu");
    d.kodyJPKV7 = typJakoOznaczenie(typDokumentu, typySprzedazy);
    dopiszOznaczenia(d.kodyJPKV7, w, oznaczeniaSprzedazy);
    usunSpacjeZKoncow(d.kodyJPKV7);

    // This runs after the marks, so an FP row is typed FVSF or KFVSF and still keeps the " FP"
    // mark. With a zero sign the earlier type stays.
    if (typDokumentu == "FP" && znak > 0) d.typDok = "FVSF";
    if (typDokumentu == "FP" && znak < 0) d.typDok = "KFVSF";
    p.zglosBledy(d.numerDok);
}

void CzytnikJpkV7Xml::wypelnijDokumentZakupu(const ElementyWiersza& e, std::string_view w, Dokument& d,
                                              KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki) {
    d.rodzTrans = "KRJ";
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    const auto kwota = [&p](const ElementyWiersza& e, std::string_view nazwa) { return p.kwota(e.zawartosc(nazwa)); };

    // wpiszKoszykZakupuJpk picks the rate bucket from the VAT-to-net ratio, e.g. net 100 with VAT
    // 8 gives 0.08, which lands in the 8% bucket.
    const double netto = kwota(e, "K_40") + kwota(e, "K_42");
    const double vat = kwota(e, "K_41") + kwota(e, "K_43");
    wpiszKoszykZakupuJpk(d, netto, vat);
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = netto + vat;
    d.zaplaconaKwota = 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto;
    const int znak = znakDokumentu(netto, vat, d.sumaBrutto);
    if (znak > 0) d.typDok = "FVZT";
    if (znak < 0) d.typDok = "KFVZT";

    d.numerDok = czyszczenie::tekstBezEncjiNawiasow(e.zawartosc("DowodZakupu"));
    // Issue, sale and due dates all come from DataZakupu; DataWplywu, or failing that the issue
    // date, fills the receipt date.
    p.data(e.zawartosc("DataZakupu"), d.dataWystawienia);
    d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.dataWplywu = dataLubWystawienia(p, e.zawartosc("DataWplywu"), d.dataWystawienia);
    d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";

    kontrahenci.ustawNazwy(e.zawartosc("NazwaDostawcy"), d);
    kontrahenci.ustawAdres(e.zawartosc("AdresDostawcy"), d);
    // The supplier number is kept as read, unlike the sale side, which goes through
    // numerNabywcyJpk.
    d.NIP = e.zawartosc("NrDostawcy");
    uzupelnijKrotkiSymbol(d);

    if (d.typDok == "KFVZT") {
        d.nrDokKorygowanego = d.numerDok;
        d.dataDokKorygowanego = d.dataWystawienia;
    }

    // The purchase document type becomes the first mark, followed by MPP, IMP and ZakupVAT_Marza
    // in that order.
    d.kodyJPKV7 = typJakoOznaczenie(e.zawartosc("DokumentZakupu"), typyZakupu);
    dopiszOznaczenia(d.kodyJPKV7, w, oznaczeniaZakupu);
    usunSpacjeZKoncow(d.kodyJPKV7);
    p.zglosBledy(d.numerDok);
}
