/*
 * Writes an EDI++ text file: an [INFO] row, then one header-and-rates block per document, then
 * closing sections built from rows collected along the way. The constructor prepares the data and
 * writes [INFO]. Each document of the domestic list is then skipped (its kind has no EDI++ code),
 * written as a fiscal report, or written as an invoice; every coded document of the currency list
 * is written as an invoice. Each written document adds rows for the date, fiscal, MPP and
 * JPK-marker sections, and invoices add a contractor row to a set. The sorted set later feeds the
 * KONTRAHENCI section and the KNTR file, so the closing sections must be written before the
 * auxiliary files. Kind traits and country lookups are cached in maps for the whole export. Every
 * row is built in the shared buforWiersza and is written or added before the next row is started
 * there.
 */
#include "writers/insertepp/eksport_insertepp.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ctime>
#include <iterator>
#include <span>

#include "data/baza_kontrahentow.h"
#include "data/stan_aplikacji.h"
#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/kraje.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/szukanie_bajtow.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/formy_platnosci.h"
#include "writers/insertepp/wiersz_epp.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

// Tożsamość nadawcy w wierszu [INFO]: stała tożsamość programu wystawiającego plik.
constexpr std::string_view MIASTO_NADAWCY = "Warszawa";
constexpr std::string_view KOD_POCZTOWY_NADAWCY = "00-001";
constexpr std::string_view NIP_NADAWCY = "111-111-11-11";

// Tekst okna dla ustawień innej klasy niż c4_Exp_Ust_InsertEPP, w brzmieniu, które zna operator; nazwa w nim
// jest tylko częścią tekstu, nie nazwą czegokolwiek w programie.
constexpr const char* TEKST_USTAWIEN_INNEJ_KLASY = "Nieprawidłowy wskaźnik inpwsk_ustawienInsertEPP";

// Zestawienia nie mają kontrahenta: teksty od klucza do NIP puste.
const StalyTekst tekstyKontrahentaPuste[] = {
    {&Dokument::kluczKontrahenta, ""},     {&Dokument::symbolKontrahenta, ""},
    {&Dokument::nazwaKrotka, ""},          {&Dokument::nazwaPelnaKontrahenta, ""},
    {&Dokument::ulicaKontrahenta, ""},     {&Dokument::nrBudynkuKontrahenta, ""},
    {&Dokument::nrLokaluKontrahenta, ""},  {&Dokument::kodPocztowy, ""},
    {&Dokument::miastoKontrahenta, ""},    {&Dokument::krajKontrahenta, ""},
    {&Dokument::NIP, ""},
};

// Korekty, które bez numeru korygowanego podają własny numer.
const std::string_view korektyZWlasnymNumerem[] = {"KFVZT", "KFVZK", "KFVSF", "KFVSN", "KFVZWAL"};

// Plain byte equality via std::find, so case matters: "kfvzt" is not found among the upper-case
// kinds.
bool jestWsrod(std::string_view rodzaj, std::span<const std::string_view> rodzaje) {
    return std::find(rodzaje.begin(), rodzaje.end(), rodzaj) != rodzaje.end();
}

// Returns a view of the same memory holding at most n bytes, so the source must outlive it.
// przytnij("ABCDEF", 4) gives "ABCD"; when n is larger than the text, the whole text is returned.
std::string_view przytnij(std::string_view tekst, std::size_t n) { return {tekst.data(), std::min(tekst.size(), n)}; }

// Wiersze stawek faktur i raportów: kod stawki (w cudzysłowie), jej wartość i koszyk kwot.
enum class RodzajStawki { zwykla, zerowaWalutowa, obca };
// One rate row: the quoted code, the value written next to it, and the basket whose amounts fill
// the row. rodzaj picks the special cases in zapiszStawkiFaktury.
struct StawkaEpp {
    std::string_view kod;
    Literal wartosc;
    KoszykStawki koszyk;
    RodzajStawki rodzaj = RodzajStawki::zwykla;
};

// Rows of a domestic invoice follow this order. There is no 22% and no foreign rate, so those
// baskets never reach the file from this list.
const StawkaEpp stawkiKrajowe[] = {
    {"23", "23.0000", koszyki::STAWKA_23},
    {"8", "8.0000", koszyki::STAWKA_8},
    {"7", "7.0000", koszyki::STAWKA_7},
    {"5", "5.0000", koszyki::STAWKA_5},
    {"3", "3.0000", koszyki::STAWKA_3},
    {"0", "0.0000", koszyki::STAWKA_0},
    {"zw", "-1.0000", koszyki::ZW},
    {"npo", "-4.0000", koszyki::NP},
};

// Currency-list rows. The zero row can become "ue" or "ex" for a foreign contractor. The last
// entry has an empty code and value, because both are taken from the document's own foreign rate.
const StawkaEpp stawkiWalutowe[] = {
    {"23", "23.0000", koszyki::STAWKA_23},
    {"22", "22.0000", koszyki::STAWKA_22},
    {"8", "8.0000", koszyki::STAWKA_8},
    {"7", "7.0000", koszyki::STAWKA_7},
    {"5", "5.0000", koszyki::STAWKA_5},
    {"3", "3.0000", koszyki::STAWKA_3},
    {"0", "0.0000", koszyki::STAWKA_0, RodzajStawki::zerowaWalutowa},  // albo "ue", albo "ex"
    {"zw", "-1.0000", koszyki::ZW},
    {"npo", "-4.0000", koszyki::NP},
    {"", "", koszyki::OBCA1, RodzajStawki::obca},  // kod i wartość: stawka obca dokumentu
};

// Raport dobowy: sprzedaż niepodlegająca pod kodem "ue".
const StawkaEpp stawkiRaportu[] = {
    {"23", "23.0000", koszyki::STAWKA_23},
    {"8", "8.0000", koszyki::STAWKA_8},
    {"7", "7.0000", koszyki::STAWKA_7},
    {"5", "5.0000", koszyki::STAWKA_5},
    {"0", "0.0000", koszyki::STAWKA_0},
    {"zw", "-1.0000", koszyki::ZW},
    {"ue", "-3.0000", koszyki::NP},
};

// Znaczniki sekcji DOKUMENTYZNACZNIKIJPKVAT w kolejności pól; znacznik jest, gdy jest któryś z jego kodów.
// Prowizję B_MPV_PROWIZJA czytnik EDI++ zapisuje jako B_SPV_PROWIZJA: liczy się każda z form.
struct ZnacznikJpk {
    // Main code of the marker, as searched in the JPK_V7 codes.
    std::string_view kod;
    // Second accepted spelling; an empty value means the marker has only one form.
    std::string_view innaForma;
};
// Order matters: index i here is index i of OznaczeniaEpp::znaczniki, and the flags are written in
// that order in each DOKUMENTYZNACZNIKIJPKVAT row.
const ZnacznikJpk znacznikiJpk[] = {
    {"SW", ""},     {"EE", ""},     {"TP", ""},     {"TT_WNT", ""}, {"TT_D", ""},
    {"MR_T", ""},   {"MR_UZ", ""},  {"I_42", ""},   {"I_63", ""},   {"B_SPV", ""},
    {"B_SPV_DOSTAWA", ""},          {"B_SPV_PROWIZJA", "B_MPV_PROWIZJA"},
    {"MPP", ""},    {"IMP", ""},    {"GTU_01", ""}, {"GTU_02", ""}, {"GTU_03", ""},
    {"GTU_04", ""}, {"GTU_05", ""}, {"GTU_06", ""}, {"GTU_07", ""}, {"GTU_08", ""},
    {"GTU_09", ""}, {"GTU_10", ""}, {"GTU_11", ""}, {"GTU_12", ""}, {"GTU_13", ""},
};
// Pins the marker count at 27, so adding or removing a marker changes the column count of the
// section and fails to build until this is updated.
static_assert(std::size(znacznikiJpk) == 27);

// Typ dokumentu JPK: pierwszy obecny kod.
struct TypDokumentuJpk {
    std::string_view kod;
    unsigned typ;
};
// Checked in this order, so the first code found wins: codes holding both "WEW" and "FP" give type
// 2.
const TypDokumentuJpk typyDokumentuJpk[] = {{"RO", 1}, {"WEW", 2}, {"FP", 3}, {"MK", 4}, {"VAT_RR", 5}};

// Returns 0 when none of the five codes is present.
unsigned typDokumentuJpk(std::string_view kody) {
    for (const auto& t : typyDokumentuJpk)
        if (zawieraKodJpk(kody, t.kod)) return t.typ;
    return 0;
}

// Rodzaj transakcji (pole 55 nagłówka faktury).
enum RodzajTransakcji : unsigned {
    KRAJOWA = 0,
    EKSPORT = 1,                   // kontrahent z NIP-em spoza Unii
    WEWNATRZWSPOLNOTOWA = 2,       // kontrahent z NIP-em z Unii
    SPRZEDAZ_OPODATKOWANA_PL = 12, // FVSWALOPL
    PROCEDURA_OSS = 23,            // FVSWALOBCA, oznaczenie OSS
};

// Forma płatności (pole 34) i płatność kartą (pola 56, 57).
struct PlatnoscEpp {
    // Text of field 34. karta switches fields 56 and 57 to the payment text and the paid amount.
    std::string_view forma;
    bool karta = false;
};

// Formy płatności z pliku (inaczej tylko gotówka albo przelew według reguły gotówki).
PlatnoscEpp platnoscZPliku(ZwartyDokument d) {
    // An upper-case copy is used only for comparing; the returned text is the document's own,
    // unchanged.
    std::string P(d.formaPlatnosci());
    zamienNaWielkieLitery(P);
    // Only a lone "G" (in any case) counts as cash here, unlike the cash rule used when the switch
    // is off.
    if (P == "G") return {"Gotówka"};
    // An empty form is treated as a transfer.
    if (P == "P" || P.empty()) return {"Przelew"};
    // Any other form is written as it stands. "karta visa" gives forma "karta visa" and karta
    // true, because the copy "KARTA VISA" contains "KART"; "kk" also counts as a card.
    return {d.formaPlatnosci(), P.find("KART") != std::string::npos || P == "KK"};
}

// Ulica, odstęp, budynek i "/lokal", gdy lokal jest; ucięty do 50 znaków.
std::string_view ustawAdres(std::string& adres, std::string_view ulica, std::string_view budynek,
                            std::string_view lokal) {
    // ulicaZNumerami builds the text in adres, and the result views that buffer. The buffer must
    // stay unchanged while the address is in use.
    return przytnij(ulicaZNumerami(adres, ulica, budynek, lokal), 50);
}

// symbol;nazwa krótka;nazwa pełna;miasto;kod;adres;kraj;NIP bez przecinków. ';' z tekstów dokumentu staje się
// ',' jak we wspólnych wierszach kontrahentów (sekcja KONTRAHENCI i KNTR dzielą wiersz na ';'), więc też znika:
// pola kopiowane wprost bez ',' i ';' (zwykle bez nich: jedną kopią).
void wierszKontrahentaEpp(std::string_view symbol, std::string_view nazwaKrotka, std::string_view nazwaPelna,
                          std::string_view miasto, std::string_view kodPocztowy, std::string_view adres,
                          std::string_view kraj, std::string_view NIP, std::string& wiersz) {
    // The eight fields in their row order. The KONTRAHENCI section reads them back by these
    // positions: 0 symbol to 7 NIP, with country at 6.
    const std::string_view pola[] = {symbol, nazwaKrotka, nazwaPelna, miasto, kodPocztowy, adres, kraj, NIP};
    std::size_t dlugosc = std::size(pola) - 1;
    for (const std::string_view pole : pola) dlugosc += pole.size();
    wiersz.resize(dlugosc);
    char* p = wiersz.data();
    for (const std::string_view pole : pola) {
        // A false result means the field had neither ',' nor ';' and was copied whole, so p moves
        // past it. Otherwise the field is written again from the same position, keeping only its
        // other characters: "S;1" becomes "S1".
        if (!kopiowanie::kopiujSprawdzajac<',', ';'>(p, pole.data(), pole.size())) {
            p += pole.size();
        } else {
            for (const char z : pole)
                if (z != ',' && z != ';') *p++ = z;
        }
        *p++ = ';';
    }
    // The length ends one byte before p, which drops the ';' written after NIP.
    wiersz.resize(static_cast<std::size_t>(p - 1 - wiersz.data()));  // bez ';' po NIP
}

// Filter used when a country name must match the row, which has no ',' or ';'.
bool bezPrzecinkaISrednika(char z) { return z != ',' && z != ';'; }

// Stawki, na które plik ma wiersz: z tabeli, którą zapis idzie (faktura krajowa bez 22% i stawki obcej, raport
// dobowy i jego zestawienie także bez 3%, dokument walutowy każda).
const std::uint16_t MIEJSCA_KRAJOWE = bityKoszykow(stawkiKrajowe);
const std::uint16_t MIEJSCA_WALUTOWE = bityKoszykow(stawkiWalutowe);
const std::uint16_t MIEJSCA_RAPORTU = bityKoszykow(stawkiRaportu);
// Kwoty w walucie i kurs z czterema miejscami.
constexpr KwotyWWalucie KWOTY_W_WALUCIE_EPP = {4, 4};

// Dokument z kwotami w walucie (tylko na liście walutowej): plik niesie kwoty w walucie i kurs.
bool kwotyWWalucieEpp(ZwartyDokument d, bool zListyWalutowej) {
    // Only a currency-list document with a currency other than empty or "PLN" uses the _WWalucie
    // amounts and its own rate. "EUR" on the currency list gives true; every domestic-list
    // document gives false.
    return zListyWalutowej && !d.waluta().empty() && !rowneKody(d.waluta(), "PLN");
}

}  // namespace

const WariantEksportu EksportInsertEPP::wariant = {
    .rozszerzenie = ".epp",
    .miejscaDziesietne = 4,
    // Przecinki znikają z kopii przygotowania, nie z wczytanych dokumentów.
    .bezPrzecinkowWKontrahentach = true,
    .liczbaList = 2,
    .rodzaje = rodzajeKrajoweIWalutowe,
    .detalicznyDlaRDF = false,
    // Sekcję KONTRAHENCI i KNTR składa eksport z wierszy swoich dokumentów; MZRD i KNTR pisze po treści.
    .wierszeKontrahentow = false,
    // Wiersz bazy kontrahentów (wpisy list go niosą) liczy się, gdy jest dłuższy niż 20 znaków.
    .minimalnaDlugoscWierszaBazy = 21,
    .plikiPomocniczeWPrzygotowaniu = false,
    .smrdf = {.numer = "SMRDF", .teksty = tekstyKontrahentaPuste, .lista = LISTA_KRAJOWA},
    .mzkrfofvs = {.numer = "MZKRFoFVS", .teksty = tekstyKontrahentaPuste, .lista = LISTA_KRAJOWA},
    .zrodloMZKRFoFVS = ZrodloMZKRFoFVS::wybraneFVSFiKFVSF,
    .jpkWZestawieniach = true,
    .listaDatySprzedazy = LISTA_KRAJOWA,
    .rodzajeJpk = rodzajeKrajoweIWalutoweJpk,
};

// ustawienia is kept as a member, because the kind traits, categories and switches are read from
// it for every document.
EksportInsertEPP::EksportInsertEPP(const c4_Exp_Ust_InsertEPP& ustawienia_, std::string_view nazwaPliku)
    : dane(ustawienia_, wariant, nazwaPliku), ustawienia(ustawienia_) {
    // Must run first: the lists read below and their contractor rows come from this preparation.
    dane.przygotujDaneEksportu();
    // Zwykła długość wiersza każdej sekcji zamykającej razy liczba dokumentów.
    const std::size_t dokumentow = dokumentyKrajowe().size() + dokumentyWalutowe().size();
    wierszeDatZakonczenia.zarezerwuj(dokumentow * 48);
    wierszeDokumentowFiskalnych.zarezerwuj(dokumentow * 32);
    wierszeWymagalnosciMpp.zarezerwuj(dokumentow * 32);
    wierszeZnacznikowJpk.zarezerwuj(dokumentow * 96);
    // ustawNazweDokumentu increments before use, so purchase names are numbered from 1 within each
    // export.
    licznikDokumentowZakupu = 0;
    // Read by fiskalnoscFaktury: when the FVSF setting holds "-FP", FVSF and KFVSF lose their
    // fiscal flag.
    fvsfBezFP = zawieraKodJpk(ustawienia.FVSF_JPKV7, "-FP");
    StrumienWyjsciowy& plik = dane.plik;

    // [INFO] must be the first section of the file.
    zapiszNaglowekInfoInsertEPP(plik);
    // Listy nie mają dokumentów bez kwot (wybór i zestawienia ich nie przyjmują); rodzaj bez kodu EDI++
    // nie ma w pliku miejsca.
    for (const DokumentListy& wpis : dokumentyKrajowe()) {
        // Cached per kind, so the settings are searched only once per distinct kind.
        const CechyRodzaju& rodzaj = cechyRodzaju(wpis.d.typDok());
        // A kind without an EDI++ code has no place in the file and is reported as skipped.
        if (!rodzaj.kod)
            dane.pominietyPrzezEksport(wpis.d);
        else if (rodzaj.raport)
            zapiszRaportFiskalnyInsertEPP(wpis, plik);
        else
            zapiszDokumentKrajowyInsertEPP(wpis, plik, wierszeKontrahentowEpp);
    }
    // The currency list has no report branch: each coded document there is written as an invoice.
    for (const DokumentListy& wpis : dokumentyWalutowe()) {
        if (cechyRodzaju(wpis.d.typDok()).kod)
            zapiszDokumentWalutowyInsertEPP(wpis, plik, wierszeKontrahentowEpp);
        else
            dane.pominietyPrzezEksport(wpis.d);
    }
    // Blank line that separates the document blocks from the closing sections.
    plik << koniecWiersza;
    // Must come before the auxiliary files, because it fills kontrahenciPosortowani, which the
    // KNTR file writes.
    zapiszSekcjeZamykajace(plik);
    zapiszPlikiPomocnicze();
    // The main file is finished only after the auxiliary files are written.
    zapisano = dane.zakonczZapis();
    // Warnings about shared symbols and cut numbers appear after the file is saved, each at most
    // once per export.
    klucze.pokazOstrzezenie();
    numery.pokazOstrzezenie();
}

// Shows the fixed text under the title "UWAGA!" with no parent window.
void EksportInsertEPP::ustawieniaInnejKlasy() {
    platforma::pokazBlad(nullptr, TEKST_USTAWIEN_INNEJ_KLASY, "UWAGA!");
}

// The first call for a kind computes its traits and stores them; later calls return the stored
// entry.
const EksportInsertEPP::CechyRodzaju& EksportInsertEPP::cechyRodzaju(std::string_view rodzaj) {
    const auto znany = cechyRodzajow.find(rodzaj);
    if (znany != cechyRodzajow.end()) return znany->second;
    CechyRodzaju c;
    const auto kod = ustawienia.kodyDokumentowEpp.find(std::string(rodzaj));
    // kod points at the value in ustawienia.kodyDokumentowEpp; it stays null when the kind has no
    // entry, which the constructor treats as a skip.
    if (kod != ustawienia.kodyDokumentowEpp.end()) c.kod = &kod->second;
    // The category key is the kind plus "_kategoria", for example "FVSF_kategoria".
    c.kategoria = ustawienia.ustawienie(std::string(rodzaj) + "_kategoria");
    const auto jest = [&](std::string_view r) { return rowneKody(rodzaj, r); };
    // RDF and SMRDF are reports only when their decision switch is on. Otherwise they are written
    // as invoices, and zestawienie leaves them without a contractor.
    c.raport = (jest("RDF") && przelacznikWlaczony(ustawienia.RDF_decyzja)) ||
               (jest("SMRDF") && przelacznikWlaczony(ustawienia.SMRDF_decyzja));
    c.zestawienie = jest("RDF") || jest("SMRDF") || jest("MZKRFoFVS");
    c.fvsf = jest("FVSF");
    c.fvsfLubKorekta = jest("FVSF") || jest("KFVSF");
    c.walutowaOpl = jest("FVSWALOPL") || jest("KFVSWALOPL");
    c.walutowaObca = jest("FVSWALOBCA") || jest("KFVSWALOBCA");
    c.zakup = jestWsrod(rodzaj, RODZAJE_ZAKUPU);
    c.korektaZWlasnymNumerem = jestWsrod(rodzaj, korektyZWlasnymNumerem);
    // Returns the stored copy, which later calls find by the same kind.
    return cechyRodzajow.emplace(rodzaj, c).first->second;
}

// The lambda runs only when the codes differ from the last ones seen, so a run of documents with
// the same codes parses them once.
const EksportInsertEPP::OznaczeniaEpp& EksportInsertEPP::oznaczenia(std::string_view kodyJPKV7) {
    return oznaczeniaOstatnie(kodyJPKV7, [](std::string_view kody) {
        OznaczeniaEpp o;
        for (std::size_t i = 0; i < std::size(znacznikiJpk); ++i) {
            const ZnacznikJpk& z = znacznikiJpk[i];
            // A marker is set by either spelling: codes with "B_MPV_PROWIZJA" set the
            // B_SPV_PROWIZJA flag at index 11.
            o.znaczniki[i] = zawieraKodJpk(kody, z.kod) || (!z.innaForma.empty() && zawieraKodJpk(kody, z.innaForma));
        }
        o.typDokumentu = typDokumentuJpk(kody);
        // FP feeds fiskalnoscFaktury, and MPP the WYMAGALNOSCMPP row.
        o.FP = zawieraKodJpk(kody, "FP");
        o.MPP = zawieraKodJpk(kody, "MPP");
        return o;
    });
}

// Same last-value memory: formaGotowkowa runs only when the form differs from the previous
// document's.
bool EksportInsertEPP::gotowkowa(std::string_view forma) {
    return gotowkowaOstatnia(forma, [](std::string_view f) { return formaGotowkowa(f); });
}

const std::string& EksportInsertEPP::kodZNazwyKraju(std::string_view nazwa) {
    auto it = kodyKrajow.find(nazwa);
    if (it == kodyKrajow.end()) {
        std::string tekst(nazwa);
        // The code is computed before tekst is moved into the map. An unknown name is cached with
        // its empty code, and callers turn an empty code into "PL".
        std::string kod = nazwaKrajuNaKod(tekst);
        it = kodyKrajow.emplace(std::move(tekst), std::move(kod)).first;
    }
    return it->second;
}

const std::string& EksportInsertEPP::nazwaZKoduKraju(std::string_view kod) {
    auto it = nazwyKrajow.find(kod);
    if (it == nazwyKrajow.end()) {
        std::string tekst(kod);
        std::string nazwa = kodKrajuNaNazwe(tekst);
        it = nazwyKrajow.emplace(std::move(tekst), std::move(nazwa)).first;
    }
    return it->second;
}

// A text longer than two bytes is treated as a country name and first turned into a code; a text
// of up to two bytes is checked as a code. Each distinct text is looked up once per export.
bool EksportInsertEPP::krajUE(std::string_view kraj) {
    auto it = krajeUE.find(kraj);
    if (it == krajeUE.end())
        it = krajeUE.emplace(kraj, czyKrajUE(kraj.size() > 2 ? kodZNazwyKraju(kraj) : std::string(kraj))).first;
    return it->second;
}

// Nazwa i kod kraju z pola kraju wiersza kontrahenta; widok tekstu kraj albo tekstu ze słownika.
std::string_view EksportInsertEPP::nazwaKrajuEpp(std::string_view kraj) {
    // Only a two-letter code is turned into a name, and a code with no name gives "Polska". Any
    // other text, including a name, is returned as it stands.
    if (kraj.size() != 2) return kraj;
    const std::string& nazwa = nazwaZKoduKraju(kraj);
    return nazwa.empty() ? std::string_view("Polska") : std::string_view(nazwa);
}

std::string_view EksportInsertEPP::kodKrajuEpp(std::string_view kraj) {
    // Mirror of nazwaKrajuEpp: a two-letter code passes through, a name becomes its code, and an
    // unknown name gives "PL".
    if (kraj.size() == 2) return kraj;
    const std::string& kod = kodZNazwyKraju(kraj);
    return kod.empty() ? std::string_view("PL") : std::string_view(kod);
}

// Span of sale dates over every domestic-list entry, also those later skipped or written as
// reports. Dates are compared as byte strings, not parsed.
int EksportInsertEPP::zapiszNaglowekInfoInsertEPP(StrumienWyjsciowy& plik) {
    // Pierwsza i ostatnia data sprzedaży listy krajowej w porządku bajtów (także niezapisanych dokumentów).
    bool saDaty = false;
    std::string_view pierwsza, ostatnia;
    for (const DokumentListy& wpis : dokumentyKrajowe()) {
        const std::string_view data = wpis.d.dataSprzedazy();
        // saDaty is still false on the first entry, so that entry sets both ends.
        if (!saDaty || data < pierwsza) pierwsza = data;
        if (!saDaty || data > ostatnia) ostatnia = data;
        saDaty = true;
    }
    const std::tm czas = platforma::czasLokalny();
    // The format yields 14 digits, well within the 32-byte buffer.
    char utworzono[32] = {};
    std::strftime(utworzono, sizeof utworzono, "%Y%m%d%H%M%S", &czas);

    WierszEpp w(buforWiersza);
    w.tekst("1.09");                // 1 wersja formatu
    w.pole("0");                    // 2
    w.pole("1250");                 // 3 strona kodowa
    w.tekst("Subiekt GT");          // 4 program wystawiający
    w.tekst("Zelanor");             // 5 identyfikator nadawcy
    w.tekst("Zelanor");             // 6 nazwa skrócona nadawcy
    w.tekst("Zelanor");             // 7 nazwa pełna nadawcy
    w.tekst(MIASTO_NADAWCY);        // 8 miasto
    w.tekst(KOD_POCZTOWY_NADAWCY);  // 9 kod pocztowy
    w.tekst(MIASTO_NADAWCY);        // 10 ulica
    w.tekst(NIP_NADAWCY);           // 11 NIP
    w.tekst("MAG");                 // 12 symbol magazynu
    w.tekst("Główny");              // 13 nazwa magazynu
    w.tekst("Magazyn główny");      // 14 opis magazynu
    w.tekst("1");                   // 15
    w.pole("1");                    // 16
    // A domestic list with no documents leaves both date fields empty.
    if (saDaty) {
        w.data(pierwsza);          // 17 pierwsza data sprzedaży
        w.data(ostatnia);          // 18 ostatnia data sprzedaży
    } else {
        w.puste(2);                 // 17, 18
    }
    w.tekst("Zelanor");             // 19 wysyłający
    w.cyfry(utworzono);             // 20 czas utworzenia
    w.tekst("Polska");              // 21
    w.tekst("PL");                  // 22
    w.puste();                      // 23
    w.pole("0");                    // 24
    w.koniecWiersza();
    // Section name, its single row, and a blank line before the first document.
    plik << "[INFO]\r\n" << w.wiersze() << koniecWiersza;
    return 0;
}

// Same writer as the currency variant; the flag picks the rate table, the amount fields and the
// transaction rules.
int EksportInsertEPP::zapiszDokumentKrajowyInsertEPP(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                                     ZbiorWierszy& wierszeKontrahentow) {
    return zapiszFaktureInsertEPP(wpis, false, plik, wierszeKontrahentow);
}

int EksportInsertEPP::zapiszDokumentWalutowyInsertEPP(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                                      ZbiorWierszy& wierszeKontrahentow) {
    return zapiszFaktureInsertEPP(wpis, true, plik, wierszeKontrahentow);
}

// Three outcomes: a summary without a base row has no contractor; otherwise the fields come from
// the base row or from the document.
EksportInsertEPP::KontrahentEpp EksportInsertEPP::kontrahentFaktury(ZwartyDokument d, bool zestawienie,
                                                                    const std::string* linia) {
    KontrahentEpp k;
    // With brak set, the header leaves fields 12 to 18 empty and the contractor row is an empty
    // string.
    if (!linia && zestawienie) {
        k.brak = true;
        return k;
    }
    // Pola wiersza kontrahenta: z bazy albo teksty dokumentu pod tymi samymi numerami.
    std::array<std::string_view, POLE_NIP + 1> pola;
    // Base rows are split on ';'. Without one, the document texts are placed at the same field
    // numbers, so the cuts below treat both sources alike.
    if (linia)
        widokiPol(*linia, ';', pola);
    else
        for (unsigned pole = POLE_KLUCZA; pole <= POLE_NIP; ++pole) pola[pole] = d.tekst(tekstKontrahenta(pole));
    // Cuts in bytes: symbol 20, short name 40, full name 255, postcode 6, city 30, NIP 20, country
    // 20.
    k.symbol = przytnij(pola[POLE_SYMBOLU], 20);
    k.nazwaKrotka = przytnij(pola[POLE_NAZWY_KROTKIEJ], 40);
    k.nazwaPelna = przytnij(pola[POLE_NAZWY_PELNEJ], 255);
    k.adres = ustawAdres(buforAdresu, pola[POLE_ULICY], pola[POLE_BUDYNKU], pola[POLE_LOKALU]);
    k.kodPocztowy = przytnij(pola[POLE_KODU], 6);
    k.miasto = przytnij(pola[POLE_MIASTA], 30);
    std::string_view kraj = pola[POLE_KRAJU];
    k.NIP = przytnij(pola[POLE_NIP], 20);
    // A two-letter code becomes its name before the 20-byte cut. krajCaly keeps the uncut name, so
    // the country code can still be found from it.
    if (kraj.size() == 2) kraj = nazwaZKoduKraju(kraj);
    k.kraj = przytnij(kraj, 20);
    k.krajCaly = kraj;
    return k;
}

// Co zapis faktury ustala raz, a czyta każda jego część.
struct EksportInsertEPP::ZapisFaktury {
    ZwartyDokument d;
    const CechyRodzaju& rodzaj;
    bool zListyWalutowej;
    bool wWalucie;              // kwoty z pól _WWalucie, waluta i kurs dokumentu
    std::string_view numer;     // pole 5: do 20 znaków
    const std::string* linia;   // wiersz bazy kontrahenta albo null
    const KontrahentEpp& kontrahent;
    const KrajFaktury& kraj;
    bool fiskalna;              // pole 3
    PlatnoscEpp platnosc;
    unsigned rodzajTransakcji;  // pole 55

    // Picks the document-currency field when wWalucie is set, otherwise the PLN field.
    double kwota(double Dokument::*pln, double Dokument::*wWalucieDokumentu) const {
        return wWalucie ? d.kwota(wWalucieDokumentu) : d.kwota(pln);
    }
};

int EksportInsertEPP::zapiszFaktureInsertEPP(const DokumentListy& wpis, bool zListyWalutowej, StrumienWyjsciowy& plik,
                                             ZbiorWierszy& wierszeKontrahentow) {
    ZwartyDokument d = wpis.d;
    // The 30-byte number names the document; field 5 takes only its first 20 bytes.
    const std::string_view numerBiezacy = przytnij(d.numerDok(), 30);
    const std::string_view numer = przytnij(numerBiezacy, 20);
    // Each number's cut and full forms go to numery, which warns at the end about numbers
    // shortened by the cut.
    numery.dodaj(numer, d.numerDok());
    const CechyRodzaju& rodzaj = cechyRodzaju(d.typDok());
    // Must run before the header and the closing rows, which both read nazwaDokumentu.
    ustawNazweDokumentu(numerBiezacy, rodzaj);

    // Kontrahent: z bazy, z dokumentu albo żaden (zestawienie); wiersz sekcji KONTRAHENCI z jego pól.
    const std::string* linia = wpis.wierszKontrahenta.empty() ? nullptr : &wpis.wierszKontrahenta;
    const KontrahentEpp k = kontrahentFaktury(d, rodzaj.zestawienie, linia);
    // The row lives in buforKontrahenta and is overwritten by the next document, so the set stores
    // its own copy.
    const std::string& wiersz = ustawWierszKontrahenta(k);
    // Needs the finished row, because a cut name with ',' or ';' is taken from row field 6.
    const KrajFaktury kraj = krajFaktury(d, k, wiersz);

    const OznaczeniaEpp& o = oznaczenia(wpis.kodyJPKV7);
    const FiskalnoscFaktury fiskalnosc = fiskalnoscFaktury(d, rodzaj, o, zListyWalutowej);
    // With the switch on, the form comes from the document. With it off, the result is only cash
    // or transfer, never a card.
    const PlatnoscEpp platnosc = przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI) ? platnoscZPliku(d)
                                 : gotowkowa(d.formaPlatnosci()) ? PlatnoscEpp{"Gotówka"}
                                                               : PlatnoscEpp{"Przelew"};
    const ZapisFaktury f{d,
                         rodzaj,
                         zListyWalutowej,
                         kwotyWWalucieEpp(d, zListyWalutowej),
                         numer,
                         linia,
                         k,
                         kraj,
                         fiskalnosc.naglowek,
                         platnosc,
                         rodzajTransakcji(d, rodzaj, zListyWalutowej, kraj)};
    // Must precede the rate rows, which report their amounts into stawkiWPliku through
    // dane.stawkiWPliku.wiersz.
    dane.stawkiWPliku.dokument(wpis, zListyWalutowej ? MIEJSCA_WALUTOWE : MIEJSCA_KRAJOWE,
                               f.wWalucie ? &KWOTY_W_WALUCIE_EPP : nullptr);
    // The header ends with [ZAWARTOSC], so the rate rows must follow it directly.
    zapiszNaglowekFaktury(plik, f);
    zapiszStawkiFaktury(plik, f);

    // Nowy wiersz (kontrahent z danymi) idzie do ostrzeżenia o wspólnych symbolach z symbolem i nazwą sprzed
    // cięcia, jak w porównaniu kontrahentów.
    if (wierszeKontrahentow.insert(wiersz).second && !k.brak)
        klucze.dodaj(widokPola(wiersz, 0, ';'), wiersz,
                     linia ? widokPola(*linia, POLE_SYMBOLU, ';') : std::string_view(d.symbolKontrahenta()),
                     linia ? widokPola(*linia, POLE_NAZWY_PELNEJ, ';') : std::string_view(d.nazwaPelnaKontrahenta()));
    // Identifier used by every closing section: EDI++ code, a space, and the name. For code "X"
    // and name "Z/7 [3]" it reads "X Z/7 [3]".
    identyfikator.assign(*rodzaj.kod).append(1, ' ').append(nazwaDokumentu);
    dodajWierszeZamykajace(d, identyfikator, o, {.fiskalny = fiskalnosc.wiersz, .zWymagalnosciaMpp = true});
    return 0;
}

// Nazwa dokumentu (pole 7): zakup z licznikiem w nawiasie; z kodem EDI++ nazywa dokument w sekcjach zamykających.
void EksportInsertEPP::ustawNazweDokumentu(std::string_view numer, const CechyRodzaju& rodzaj) {
    nazwaDokumentu.assign(numer);
    // Only purchases get the counter. The third purchase with number "Z/7" is named "Z/7 [3]".
    if (!rodzaj.zakup) return;
    ++licznikDokumentowZakupu;
    char licznik[16];
    const auto koniec = std::to_chars(licznik, licznik + sizeof licznik, licznikDokumentowZakupu).ptr;
    nazwaDokumentu.append(" [").append(licznik, koniec).append(1, ']');
}

// Returns a reference to buforKontrahenta, which stays valid only until the next call.
const std::string& EksportInsertEPP::ustawWierszKontrahenta(const KontrahentEpp& k) {
    std::string& wiersz = buforKontrahenta;
    if (k.brak)
        wiersz.clear();
    else
        wierszKontrahentaEpp(k.symbol, k.nazwaKrotka, k.nazwaPelna, k.miasto, k.kodPocztowy, k.adres, k.kraj, k.NIP,
                             wiersz);
    return wiersz;
}

EksportInsertEPP::KrajFaktury EksportInsertEPP::krajFaktury(ZwartyDokument d, const KontrahentEpp& k,
                                                            const std::string& wiersz) {
    KrajFaktury kraj;
    // Kraj wiersza (pole 6, bez ',' i ';') daje nazwę kraju nagłówka; kod kraju daje ta sama nazwa przed cięciem
    // do 20 znaków ("Zjednoczone Emiraty Arabskie" ucięte nie ma kodu).
    kraj.wWierszu = szukanie::maZnak<',', ';'>(k.kraj.data(), k.kraj.size()) ? widokPola(wiersz, 6, ';') : k.kraj;
    kraj.caly = k.krajCaly;
    // The full name is filtered the same way, in buforKraju, so code lookup sees the same spelling
    // as the row.
    if (!std::all_of(kraj.caly.begin(), kraj.caly.end(), bezPrzecinkaISrednika)) {
        buforKraju.clear();
        std::copy_if(k.krajCaly.begin(), k.krajCaly.end(), std::back_inserter(buforKraju), bezPrzecinkaISrednika);
        kraj.caly = buforKraju;
    }
    // When the row's name is shorter than the full one, the code of the full name is stored under
    // the row. KONTRAHENCI then uses it instead of looking up the cut name; try_emplace keeps the
    // first code stored for a row.
    if (kraj.caly.size() > kraj.wWierszu.size()) kodyKrajowUcietych.try_emplace(wiersz, kodZNazwyKraju(kraj.caly));
    // A text longer than two bytes is a name to look up; an empty or two-byte text is used as the
    // code itself.
    kraj.kod = kraj.caly.size() > 2 ? std::string_view(kodZNazwyKraju(kraj.caly)) : kraj.caly;
    // Foreign only with a known non-PL code and a non-empty NIP from the document itself, not from
    // the contractor row.
    kraj.zagranica = !kraj.kod.empty() && !rowneKody(kraj.kod, "PL") && !d.NIP().empty();
    return kraj;
}

EksportInsertEPP::FiskalnoscFaktury EksportInsertEPP::fiskalnoscFaktury(ZwartyDokument d, const CechyRodzaju& rodzaj,
                                                                        const OznaczeniaEpp& o,
                                                                        bool zListyWalutowej) const {
    // Fiscal when the document says "TAK" or its JPK codes hold FP.
    const bool fp = rowneKody(d.fiskalizacja(), "TAK") || o.FP;
    // Currency list: the header follows fp; the closing row does too, unless the FVSF setting
    // removes FP.
    if (zListyWalutowej) return {.naglowek = fp, .wiersz = !fvsfBezFP && fp};
    // Domestic list: FVSF is fiscal even without FP, and other kinds only with FP. fvsfBezFP
    // clears the flag for FVSF and KFVSF, even when FP is present.
    const bool fiskalna = !(rodzaj.fvsfLubKorekta && fvsfBezFP) && (rodzaj.fvsf || fp);
    return {.naglowek = fiskalna, .wiersz = fiskalna};
}

unsigned EksportInsertEPP::rodzajTransakcji(ZwartyDokument d, const CechyRodzaju& rodzaj, bool zListyWalutowej,
                                            const KrajFaktury& kraj) {
    // Order of checks: the OPL kinds, then the OBCA kinds or "OSS" in kodyZLN, then a foreign
    // contractor split by EU membership. Anything else is domestic.
    if (!zListyWalutowej) return KRAJOWA;
    if (rodzaj.walutowaOpl) return SPRZEDAZ_OPODATKOWANA_PL;
    if (rodzaj.walutowaObca || zawieraKodJpk(d.kodyZLN(), "OSS")) return PROCEDURA_OSS;
    if (kraj.zagranica) return krajUE(kraj.kod) ? WEWNATRZWSPOLNOTOWA : EKSPORT;
    return KRAJOWA;
}

void EksportInsertEPP::zapiszNaglowekFaktury(StrumienWyjsciowy& plik, const ZapisFaktury& f) {
    ZwartyDokument d = f.d;
    const KontrahentEpp& k = f.kontrahent;
    // A corrected-document number of one byte or less counts as none.
    const bool maKorygowany = d.nrDokKorygowanego().size() > 1;
    // Place comes from the base row cut to 30 bytes, or else from the document's city uncut.
    const std::string_view miejsce =
        f.linia ? przytnij(widokPola(*f.linia, POLE_MIASTA, ';'), 30) : std::string_view(d.miastoKontrahenta());
    WierszEpp w(buforWiersza);
    w.tekst(*f.rodzaj.kod);                                 // 1 kod EDI++
    w.pole("1");                                            // 2
    w.flaga(f.fiskalna);                                    // 3 fiskalny
    w.pole("0");                                            // 4
    w.tekst(f.numer);                                       // 5 numer
    w.puste();                                              // 6
    w.tekst(nazwaDokumentu);                                // 7 nazwa dokumentu
    // The listed corrections with no corrected number write their own number in field 8.
    if (maKorygowany || f.rodzaj.korektaZWlasnymNumerem) {
        w.tekst(przytnij(maKorygowany ? d.nrDokKorygowanego() : d.numerDok(), 30));  // 8 numer korygowanego
        // A date of five bytes or less counts as missing, and an empty text is written.
        w.tekst(d.dataDokKorygowanego().size() > 5 ? dataEpp(d.dataDokKorygowanego()) : std::string());  // 9 jego data
    } else {
        w.puste(2);                                         // 8, 9
    }
    w.puste();                                              // 10
    w.puste();                                              // 11
    if (k.brak) {
        w.puste(7);                                         // 12..18
    } else {
        w.tekst(k.symbol);                                  // 12 symbol kontrahenta
        w.tekst(k.nazwaKrotka);                             // 13 nazwa krótka
        w.tekst(k.nazwaPelna);                              // 14 nazwa pełna
        w.tekst(k.miasto);                                  // 15 miasto
        w.tekst(k.kodPocztowy);                             // 16 kod pocztowy
        w.tekst(k.adres);                                   // 17 adres
        w.tekst(k.NIP);                                     // 18 NIP
    }
    w.tekst(f.rodzaj.kategoria);                            // 19 kategoria
    w.tekst("Dokument");                                    // 20
    w.tekst(miejsce);                                       // 21 miejsce
    w.data(d.dataWystawienia());                              // 22 data wystawienia
    w.data(d.dataSprzedazy());                                // 23 data sprzedaży
    // Without a receipt date, the issue date is used.
    w.data(d.dataWplywu().empty() ? d.dataWystawienia() : d.dataWplywu());  // 24 data wpływu
    w.pole("1");                                            // 25
    w.pole("1");                                            // 26
    w.tekst("Cena ostatniej dost.");                        // 27
    w.kwota(f.kwota(&Dokument::sumaNetto, &Dokument::sumaNetto_WWalucie));    // 28 netto
    w.kwota(f.kwota(&Dokument::sumaVAT, &Dokument::sumaVAT_WWalucie));        // 29 VAT
    w.kwota(f.kwota(&Dokument::sumaBrutto, &Dokument::sumaBrutto_WWalucie));  // 30 brutto
    w.pole("0.0000");                                       // 31
    w.puste();                                              // 32
    w.pole("0.0000");                                       // 33
    w.tekst(f.platnosc.forma);                              // 34 forma płatności
    // A due date shorter than six bytes counts as missing, and the issue date is used.
    w.data(d.terminZaplaty().size() >= 6 ? d.terminZaplaty() : d.dataWystawienia());  // 35 termin
    w.kwota(f.kwota(&Dokument::zaplaconaKwota, &Dokument::zaplaconaKwota_WWalucie));  // 36 zapłacono
    w.kwota(f.kwota(&Dokument::sumaBrutto, &Dokument::sumaBrutto_WWalucie));          // 37 do zapłaty
    w.pole("0");                                            // 38
    w.pole("0");                                            // 39
    w.pole("1");                                            // 40
    w.pole("0");                                            // 41
    w.tekst("Administrator");                               // 42
    w.puste();                                              // 43
    w.puste();                                              // 44
    w.pole("0.0000");                                       // 45
    w.pole("0.0000");                                       // 46
    // Only documents with amounts in their currency write that currency and its rate; all others
    // write PLN at 1.0000.
    if (f.wWalucie) {
        w.tekst(d.waluta());                                  // 47 waluta
        w.kwota(d.kursWaluty());                              // 48 kurs
    } else {
        w.tekst("PLN");                                     // 47
        w.pole("1.0000");                                   // 48
    }
    w.puste(4);                                             // 49..52
    w.pole("0");                                            // 53
    w.pole("0");                                            // 54
    w.liczba(f.rodzajTransakcji);                           // 55 rodzaj transakcji
    // Card payments write the document's form text and the paid amount; other payments write an
    // empty field and zero.
    if (f.platnosc.karta) {
        w.tekst(d.formaPlatnosci());                          // 56 karta
        w.kwota(d.zaplaconaKwota());                          // 57 kwota kartą
    } else {
        w.puste();                                          // 56
        w.pole("0.0000");                                   // 57
    }
    w.puste();                                              // 58
    w.pole("0.0000");                                       // 59
    // The name comes from the row spelling and the code from the full name, so a name cut at 20
    // bytes still yields its code.
    w.tekst(nazwaKrajuEpp(f.kraj.wWierszu));                // 60 nazwa kraju
    w.tekst(kodKrajuEpp(f.kraj.caly));                      // 61 kod kraju
    // Field 62 can be set only for a document from the currency list.
    w.flaga(f.zListyWalutowej && krajUE(f.kraj.caly));      // 62 kraj Unii
    w.koniecWiersza();
    plik << "[NAGLOWEK]\r\n" << w.wiersze() << "\r\n[ZAWARTOSC]\r\n";
}

// Wiersz każdej stawki z kwotą; stawka zerowa dokumentu w walucie z kontrahentem spoza Polski to "ue" albo "ex".
void EksportInsertEPP::zapiszStawkiFaktury(StrumienWyjsciowy& plik, const ZapisFaktury& f) {
    ZwartyDokument d = f.d;
    // Only a currency-amount document with a foreign contractor turns its zero row into "ue" or
    // "ex".
    const bool zerowaZagraniczna = f.wWalucie && f.kraj.zagranica;
    // The table is chosen by the list the document came from, not by whether it has currency
    // amounts.
    for (const StawkaEpp& s : f.zListyWalutowej ? std::span<const StawkaEpp>(stawkiWalutowe)
                                                : std::span<const StawkaEpp>(stawkiKrajowe)) {
        // A rate with zero gross has no row.
        if (d.kwota(s.koszyk.brutto) == 0.0) continue;
        WierszEpp st(buforWiersza);
        // The foreign rate writes its own value twice: as quoted text in field 1 and as the amount
        // in field 2.
        if (s.rodzaj == RodzajStawki::obca) {
            std::string stawka;
            dopiszKwoteEpp(stawka, d.VATOBCA1_stawka());
            st.tekst(stawka);                               // 1 kod stawki
            st.kwota(d.VATOBCA1_stawka());                    // 2 wartość
        } else if (s.rodzaj == RodzajStawki::zerowaWalutowa && zerowaZagraniczna && krajUE(f.kraj.kod)) {
            st.tekst("ue").pole("-3.0000");
        } else if (s.rodzaj == RodzajStawki::zerowaWalutowa && zerowaZagraniczna) {
            st.tekst("ex").pole("-2.0000");
        } else {
            st.tekst(s.kod).pole(s.wartosc);
        }
        const double netto = f.kwota(s.koszyk.netto, s.koszyk.nettoWWalucie);
        const double vat = f.kwota(s.koszyk.vat, s.koszyk.vatWWalucie);
        const double brutto = f.kwota(s.koszyk.brutto, s.koszyk.bruttoWWalucie);
        st.kwota(netto).kwota(vat).kwota(brutto);           // 3..5
        st.kwota(netto).kwota(vat).kwota(brutto);           // 6..8 te same jeszcze raz
        // stawkiWPliku gets exactly the amounts written in the row.
        dane.stawkiWPliku.wiersz(s.koszyk, netto, vat, brutto);
        for (int i = 0; i < 10; ++i) st.pole("0.0000");     // 9..18
        st.koniecWiersza();
        plik << st.wiersze();
    }
    plik << "\r\n";
}

int EksportInsertEPP::zapiszRaportFiskalnyInsertEPP(const DokumentListy& wpis, StrumienWyjsciowy& plik) {
    ZwartyDokument d = wpis.d;
    const std::string_view kodyJpk = wpis.kodyJPKV7;
    // The report table has no 3% row, so that basket is reported as having no place.
    dane.stawkiWPliku.dokument(wpis, MIEJSCA_RAPORTU);
    const std::string_view numerBiezacy = przytnij(d.numerDok(), 30);
    // Reports use the 30-byte number in their own field 3; they have no 20-byte field.
    numery.dodaj(numerBiezacy, d.numerDok());
    // Wiersze raportu: każde pole kończy przecinek, także ostatnie.
    WierszEpp w(buforWiersza);
    w.tekst("RF");                                          // 1 kod EDI++
    w.pole("1");                                            // 2
    w.tekst(numerBiezacy);                                  // 3 numer
    // SMRDF takes its own category setting; any other report kind takes the RDF category.
    w.tekst(rowneKody(d.typDok(), "SMRDF") ? ustawienia.SMRDF_kategoria : ustawienia.RDF_kategoria);  // 4 kategoria
    w.tekst("");                                            // 5
    w.data(d.dataWystawienia());                              // 6
    w.data(d.dataWystawienia());                              // 7
    w.data(d.dataWystawienia());                              // 8
    w.kwota(d.sumaNetto());                                   // 9
    w.kwota(d.sumaVAT());                                     // 10
    w.kwota(d.sumaBrutto());                                  // 11
    w.tekst("");                                            // 12
    w.tekst("");                                            // 13
    w.pole("1");                                            // 14
    w.data(d.dataWystawienia());                              // 15
    w.kwota(d.sumaBrutto());                                  // 16
    w.pole("1");                                            // 17
    w.tekst("");                                            // 18
    w.tekst("");                                            // 19
    w.koniecWierszaPoPrzecinku();
    plik << "[NAGLOWEK]\r\n" << w.wiersze() << "\r\n[ZAWARTOSC]\r\n";
    for (const StawkaEpp& s : stawkiRaportu) {
        // Rows only for rates with non-zero gross, as with invoices.
        if (d.kwota(s.koszyk.brutto) == 0.0) continue;
        WierszEpp st(buforWiersza);
        st.tekst(s.kod).pole(s.wartosc);                    // 1, 2 stawka
        st.kwota(d.kwota(s.koszyk.netto));                      // 3
        st.kwota(d.kwota(s.koszyk.vat));                        // 4
        st.kwota(d.kwota(s.koszyk.brutto));                     // 5
        dane.stawkiWPliku.wiersz(s.koszyk, d.kwota(s.koszyk.netto), d.kwota(s.koszyk.vat), d.kwota(s.koszyk.brutto));
        for (int i = 0; i < 13; ++i) st.pole("0");          // 6..18
        st.koniecWierszaPoPrzecinku();
        plik << st.wiersze();
    }
    plik << "\r\n";

    // The identifier is "RF " plus the number, matching the code in field 1.
    identyfikator.assign("RF ").append(numerBiezacy);
    // Raport: zawsze fiskalny, bez wiersza WYMAGALNOSCMPP, znaczniki puste (typ dokumentu z jego oznaczeń).
    OznaczeniaEpp oznaczeniaRaportu;
    // Only the document type is taken from the codes; every marker flag keeps its default.
    oznaczeniaRaportu.typDokumentu = typDokumentuJpk(kodyJpk);
    dodajWierszeZamykajace(d, identyfikator, oznaczeniaRaportu, {.fiskalny = true, .zWymagalnosciaMpp = false});
    return 0;
}

// Every call adds one row each to the date, fiscal and JPK-marker sections, and an MPP row only
// when asked. Each row starts with the identifier, so the sections follow the document order.
void EksportInsertEPP::dodajWierszeZamykajace(ZwartyDokument d, std::string_view id, const OznaczeniaEpp& o,
                                              WierszeZamykajace jakie) {
    WierszEpp data(buforWiersza);
    data.tekst(id).data(d.dataSprzedazy()).koniecWiersza();
    wierszeDatZakonczenia.dodaj(data);
    WierszEpp fiskalne(buforWiersza);
    fiskalne.tekst(id).flaga(jakie.fiskalny).koniecWiersza();
    wierszeDokumentowFiskalnych.dodaj(fiskalne);
    if (jakie.zWymagalnosciaMpp) {
        WierszEpp mpp(buforWiersza);
        mpp.tekst(id).flaga(o.MPP).koniecWiersza();
        wierszeWymagalnosciMpp.dodaj(mpp);
    }
    WierszEpp znaczniki(buforWiersza);
    znaczniki.tekst(id);
    for (const bool z : o.znaczniki) znaczniki.flaga(z);
    // Twenty-seven flags in znacznikiJpk order, then the JPK document type number.
    znaczniki.liczba(o.typDokumentu).koniecWiersza();
    wierszeZnacznikowJpk.dodaj(znaczniki);
}

void EksportInsertEPP::zapiszSekcjeZamykajace(StrumienWyjsciowy& plik) {
    // Sekcja KONTRAHENCI i plik KNTR w porządku bajtów wierszy.
    kontrahenciPosortowani.clear();
    kontrahenciPosortowani.reserve(wierszeKontrahentowEpp.size());
    for (const std::string& wiersz : wierszeKontrahentowEpp) kontrahenciPosortowani.push_back(&wiersz);
    std::sort(kontrahenciPosortowani.begin(), kontrahenciPosortowani.end(),
              [](const std::string* a, const std::string* b) { return *a < *b; });
    plik << "[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n\r\n[ZAWARTOSC]\r\n";
    for (const std::string* wiersz : kontrahenciPosortowani) {
        std::array<std::string_view, 8> pola;
        widokiPol(*wiersz, ';', pola);
        // Rows with no full name are skipped, and this includes the empty row of summaries.
        if (pola[2].empty()) continue;
        const std::string_view kraj = pola[6];
        // Nazwa ucięta w wierszu: kod z całej nazwy, zapamiętany przy budowie wiersza.
        const auto ucieta = kodyKrajowUcietych.find(*wiersz);
        // A row whose country name was cut uses the code saved from the full name; otherwise the
        // code comes from field 6.
        const std::string& kodNazwy = ucieta != kodyKrajowUcietych.end() ? ucieta->second : kodZNazwyKraju(kraj);
        const std::string_view kod = kodNazwy.empty() ? std::string_view("PL") : std::string_view(kodNazwy);
        WierszEpp w(buforWiersza);
        w.pole("0");                                        // 1
        w.tekst(pola[0]);                                   // 2 symbol
        w.tekst(pola[1]);                                   // 3 nazwa krótka
        w.tekst(pola[2]);                                   // 4 nazwa pełna
        w.tekst(pola[3]);                                   // 5 miasto
        w.tekst(pola[4]);                                   // 6 kod pocztowy
        w.tekst(pola[5]);                                   // 7 adres
        w.tekst(pola[7]);                                   // 8 NIP
        w.puste(19);                                        // 9..27
        w.tekst(nazwaKrajuEpp(kraj));                       // 28 nazwa kraju
        w.tekst(kod);                                       // 29 kod kraju
        // The EU test uses the looked-up code, not the "PL" fallback, and also needs a NIP.
        w.flaga(krajUE(kodNazwy) && !pola[7].empty());      // 30 kontrahent z Unii z NIP-em
        w.tekst(kod);                                       // 31 kod kraju
        w.koniecWiersza();
        plik << w.wiersze();
    }
    plik << "\r\n";
    const auto sekcja = [&](Literal naglowek, const WierszeSekcji& wiersze) {
        plik << naglowek << wiersze.wiersze() << "\r\n";
    };
    // The four sections are written in this fixed order, each closed by a blank line.
    sekcja("[NAGLOWEK]\r\n\"DATYZAKONCZENIA\"\r\n\r\n[ZAWARTOSC]\r\n", wierszeDatZakonczenia);
    sekcja("[NAGLOWEK]\r\n\"DOKUMENTYFISKALNEVAT\"\r\n\r\n[ZAWARTOSC]\r\n", wierszeDokumentowFiskalnych);
    sekcja("[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n", wierszeWymagalnosciMpp);
    sekcja("[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n\r\n[ZAWARTOSC]\r\n", wierszeZnacznikowJpk);
}

void EksportInsertEPP::zapiszPlikiPomocnicze() {
    const std::string& folder = dane.folderWyjsciowy;
    PlikiDoZastapienia& doZastapienia = dane.plikiPomocniczeDoZastapienia;
    // MZRD is built from every loaded document, not only the exported ones, in its 21-amount form.
    if (przelacznikWlaczony(ustawienia.eksportujMZRD))
        zapiszPlikMZRD(doZastapienia, folder, dane.wczytane(), FormaMZRD::kwot21);
    if (przelacznikWlaczony(ustawienia.eksportujKNTR))
        zapiszPlikPomocniczy(doZastapienia, folder, NAZWA_PLIKU_KNTR, [&](StrumienWyjsciowy& kntr) {
            for (const std::string* wiersz : kontrahenciPosortowani) kntr << *wiersz << koniecWiersza;
        });
}
