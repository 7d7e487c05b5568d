/*
 * Builds an XML export file in UTF-8 with a fixed header, a contact row per contractor, fourteen
 * articles, the payment methods, and then purchase invoices, purchase corrections, sales invoices
 * and sales corrections. Each document kind is described by constexpr tables of Atrybut entries
 * (name, source field, constant, cut length, suffix). At startup, zlozZapis turns each table into
 * alternating precomposed text and value slots. zapiszDokument fills one reused
 * WartosciWierszaRAKS per document and writes the header row, one position per rate with nonzero
 * gross, the rate sections and the payment row. Contractor fields, JPK-derived fields, rate
 * constants and XML-escaped texts are cached and rebuilt only when their source changes.
 */
#include "writers/raks/eksport_raks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"
#include "platform/cp1250.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ust_raks.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"
#include "writers/wspolne/utf8_eksportu.h"

namespace {

// Wartości atrybutów wierszy. Dokumentu: liczone raz na dokument; stawki: raz na stawkę; kontaktu: raz na
// kontakt. stala: tekst z tabeli.
enum class Pole : unsigned char {
    // Attribute text comes from Atrybut::stala instead of the row values. zlozZapis folds it into
    // the surrounding precomposed text, so it is never looked up at write time.
    stala,
    // dokument
    id,
    // First contractor field. poleKontrahenta treats every enumerator from here through platnikVat
    // as contractor data whose escaped text survives across consecutive documents of the same
    // contractor. New contractor fields must stay inside this range, and other fields must stay
    // outside it.
    numerKontrahenta,
    nazwaKrotka,
    nazwaPelna,
    ulica,
    nrDomu,
    nrLokalu,
    kodPocztowy,
    miejscowosc,
    kraj,
    // Holds only the digits of the contractor's NIP field (zostawTylkoCyfry), so spaces and dashes
    // never reach the file.
    nip,
    // "true" when nip has at least NAJKROTSZY_NIP_PLATNIKA digits, otherwise "false". For example,
    // 9 digits gives "false".
    platnikVat,
    dataWystawienia,
    dataWplywu,  // data otrzymania dokumentu zakupu
    dataSprzedazy,
    terminZaplaty,
    dataDokKorygowanego,
    numerDok,
    nrDokKorygowanego,
    // The three sums are written with a decimal comma by ustawKwote and are listed among the
    // fields that skip XML escaping.
    sumaNetto,
    sumaVAT,
    sumaBrutto,
    // Id of the chosen payment method, i.e. its position in sposobyPlatnosci plus one;
    // nazwaPlatnosci holds the matching name.
    idPlatnosci,
    nazwaPlatnosci,
    // "1" when the document's JPK code list contains MPP, otherwise "0".
    mpp,
    proceduryZakupu,  // oznaczenia bez odstępów z końców, odstępy na ','
    proceduryVat,     // oznaczenia z odstępami na ','
    // "true" or "false"; a document counts as fiscalized when its fiscalization field is "TAK" or
    // its JPK list has FP.
    zafiskalizowany,
    // Copies of numerDok and dataWystawienia when the document is fiscalized, and empty otherwise.
    numerFsDoPa,
    dataFsDoPa,
    // Decimal text of one plus the index of the first KODY_GTU entry present in the JPK list, or
    // KODY_GTU.size() + 1 when none is present. It refers to the ids of the articles written by
    // the constructor.
    artykul,
    // stawka
    idPozycji,
    netto,
    vat,
    brutto,
    idStawkiZakupu,
    stawkaZakupu,
    stawkaKorektyZakupu,
    idStawki,
    stawkaVat,
    stawkaKrotka,
    // Equals artykul only for the rate flagged indeksZArtykulu, and "1" for every other rate.
    indeksArtykuluSprzedazy,
    // kontakt
    kontoOdbiorcy,
    kontoDostawcy,
    // Count of the enumerators above. It sizes the value and cache arrays, so it must stay last.
    liczba
};

// One XML attribute of a row: either a fixed text or a value from WartosciWierszaRAKS, with an
// optional UTF-8 byte cut and a name suffix.
struct Atrybut {
    Literal nazwa;
    Pole pole;
    // Used only when pole is stala. It is written without XML escaping, so it must not contain
    // characters that need escaping.
    Literal stala = {};
    std::size_t ciecie = 0;   // najwyżej tyle bajtów UTF-8 (0: bez cięcia)
    Literal przyrostek = {};  // dopisany do nazwy: rola kontrahenta albo _PRZED i _PO korekty
};

// Constant attribute, written exactly as given.
constexpr Atrybut S(Literal nazwa, Literal wartosc) { return {nazwa, Pole::stala, wartosc}; }
// Attribute whose value is read from the row values at write time, optionally cut to ciecie bytes.
constexpr Atrybut W(Literal nazwa, Pole pole, std::size_t ciecie = 0) { return {nazwa, pole, {}, ciecie}; }

// Część tabeli: pojedynczy atrybut albo blok.
template <class T>
constexpr std::size_t liczbaAtrybutow = 1;
// A std::array<Atrybut, N> counts as N attributes; any other part counts as one and is copied as a
// single Atrybut by tabela.
template <std::size_t N>
constexpr std::size_t liczbaAtrybutow<std::array<Atrybut, N>> = N;

// Tabela atrybutów w kolejności pliku z pojedynczych atrybutów i bloków wspólnych kilku rodzajów.
template <class... Czesci>
constexpr auto tabela(const Czesci&... czesci) {
    // Size is the sum of the part counts. For example, tabela(W(...), walutaPLN) gives 1 + 4 = 5
    // entries.
    std::array<Atrybut, (liczbaAtrybutow<Czesci> + ...)> wynik{};
    std::size_t i = 0;
    // The same lambda handles both part kinds. if constexpr picks a single copy for an Atrybut and
    // a loop for an array, so i always ends at the array size.
    const auto dopisz = [&](const auto& czesc) {
        // remove_cvref_t is needed because the lambda parameter is a const reference.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(czesc)>, Atrybut>)
            wynik[i++] = czesc;
        else
            for (const Atrybut& a : czesc) wynik[i++] = a;
    };
    (dopisz(czesci), ...);
    return wynik;
}

// Blok kontrahenta w roli: nazwy atrybutów z przyrostkiem roli (DOSTAWCY, NABYWCY, ODBIORCY).
template <std::size_t N>
constexpr std::array<Atrybut, N> wRoli(Literal rola, std::array<Atrybut, N> blok) {
    // Overwrites any suffix the block already had, so a block passed through wRoli carries exactly
    // one role.
    for (Atrybut& a : blok) a.przyrostek = rola;
    return blok;
}

// Stan przed korektą: "0" w miejscu każdej wartości dokumentu, stałe bez zmian.
template <std::size_t N>
constexpr std::array<Atrybut, N> przedKorekta(std::array<Atrybut, N> blok) {
    // Turns every value attribute into the constant "0" while keeping its name. For example,
    // W("WARTOSC_NETTO", netto) becomes S("WARTOSC_NETTO", "0").
    for (Atrybut& a : blok) {
        // Constants describe the document itself, not the changed amount, so they stay the same
        // before the correction.
        if (a.pole == Pole::stala) continue;
        a.pole = Pole::stala;
        a.stala = "0";
        // The cut is dropped because a constant is never cut.
        a.ciecie = 0;
    }
    return blok;
}

// Korekta pisze każdy atrybut bloku parą: z _PRZED stan przed korektą, z _PO wartość dokumentu, czyli samą zmianę.
template <class... Czesci>
constexpr auto przedIPoKorekcie(const Czesci&... czesci) {
    // N counts the attributes of all parts; the result holds twice as many.
    constexpr std::size_t N = (liczbaAtrybutow<Czesci> + ...);
    const std::array<Atrybut, N> po = tabela(czesci...);
    // The "before" half is derived from the same table, so the two halves always list the same
    // names in the same order.
    const std::array<Atrybut, N> przed = przedKorekta(po);
    std::array<Atrybut, 2 * N> pary{};
    // Pairs interleave per attribute. For example, S("ILOSC", "1") gives ILOSC_PRZED="1" then
    // ILOSC_PO="1", and W(netto) gives NETTO_PRZED="0" then NETTO_PO=value.
    for (std::size_t i = 0; i < N; ++i) {
        pary[2 * i] = przed[i];
        // Assigning the suffix replaces any suffix the part had, so role blocks cannot be passed
        // here.
        pary[2 * i].przyrostek = "_PRZED";
        pary[2 * i + 1] = po[i];
        pary[2 * i + 1].przyrostek = "_PO";
    }
    return pary;
}

// Stałe teksty z polskimi literami od razu w UTF-8.
#define MAGAZYN_GLOWNY "Magazyn G\xC5\x82\xC3\xB3wny"
#define FAKTURA_SPRZEDAZY "Faktura sprzeda\xC5\xBCy"
#define SPRZEDAZ_DETALICZNA_UTF8 "Sprzeda\xC5\xBC detaliczna"

// Stawki w kolejności pliku (zwolniona przed 0%); wiersz tylko dla stawki, której brutto nie jest zerem.
struct StawkaRAKS {
    // Selects the netto, VAT and gross amounts of this rate from the document through
    // ZwartyDokument::kwota.
    KoszykStawki koszyk;
    const char* idZakupu;             // pozycje faktury i korekty zakupu
    const char* stawkaZakupu;         // pozycje faktury zakupu
    const char* stawkaKorektyZakupu;  // pozycje korekty zakupu
    const char* id;                   // wiersze stawek, pozycje sprzedaży
    const char* stawkaVat;            // wiersze stawek, pozycje faktury sprzedaży
    const char* stawkaKrotka;         // pozycje korekty sprzedaży
    bool indeksZArtykulu;             // pozycja faktury sprzedaży: INDEKS_ARTYKULU = numer artykułu
};

// Table order is the order of positions and rate-section rows in the file. An entry's index also
// keys kwotyStawek and numerStawki, computed as &s - stawki, so rows must be passed as elements of
// this array.
const StawkaRAKS stawki[] = {
    {koszyki::STAWKA_23, "12", "23,00", "23,00", "12", "23,00", "23", false},
    {koszyki::STAWKA_22, "1", "22,00", "22,00", "1", "22,00", "22", true},
    {koszyki::STAWKA_8, "13", "8,00", "8,00", "13", "8,00", "8", false},
    {koszyki::STAWKA_7, "2", "7,00", "7,00", "14", "7,00", "7", false},
    {koszyki::STAWKA_5, "15", "5,00", "5,00", "15", "5,00", "5", false},
    {koszyki::STAWKA_3, "9", "3,00", "3,00", "9", "3,00", "3", false},
    {koszyki::ZW, "6", "ZW", "ZW,00", "6", "0,00", "ZW", false},
    {koszyki::STAWKA_0, "3", "0,00", "0,00", "3", "0,00", "0", false},
};
// Stawki, na które dokument ma pozycję (bez NP i stawki obcej).
const std::uint16_t MIEJSCA_STAWEK = bityKoszykow(stawki);

// ---- Bloki wspólne rodzajów ----

// Adres kontrahenta: dostawcy w zakupie, nabywcy i odbiorcy w korekcie sprzedaży (wRoli).
constexpr auto adresKontrahenta = tabela(
    W("ID_", Pole::numerKontrahenta),
    W("NAZWA_SKROCONA_", Pole::nazwaKrotka, 40),
    W("NAZWA_PELNA_", Pole::nazwaPelna, 250),
    S("KOD_KRESKOWY_", ""),
    W("NIP_", Pole::nip),
    W("ULICA_", Pole::ulica, 50),
    W("NR_DOMU_", Pole::nrDomu),
    W("NR_LOKALU_", Pole::nrLokalu),
    W("KOD_POCZTOWY_", Pole::kodPocztowy),
    W("MIEJSCOWOSC_", Pole::miejscowosc),
    W("PANSTWO_", Pole::kraj));

// Dokument zawsze w złotych: do pliku trafiają tylko rodzaje krajowe.
constexpr auto walutaPLN = tabela(
    S("ID_WALUTY_DOKUMENTU", "0"),
    S("KOD_WALUTY_DOKUMENTU", "PLN"),
    S("NAZWA_WALUTY_DOKUMENTU", "PLN"),
    S("MNOZNIK_WALUTY_DOKUMENTU", "1"));

// Płatność sprzedaży: w nagłówkach faktury i korekty i w wierszu płatności.
constexpr auto sposobPlatnosci = tabela(
    W("ID_SPOSOBU_PLATNOSCI", Pole::idPlatnosci),
    W("SPOSOB_PLATNOSCI", Pole::nazwaPlatnosci),
    W("DATA_PLATNOSCI", Pole::terminZaplaty));

// Wiersz wartości w stawce (wszystkie rodzaje): stawka i jej kwoty, przed korektą same zera.
constexpr auto stawkaWiersza = tabela(
    W("ID_STAWKI_VAT", Pole::idStawki),
    W("STAWKA_VAT", Pole::stawkaVat),
    W("TYP_STAWKI_VAT", Pole::idStawki));

// The _PLN attributes repeat the base amounts because every exported document is in PLN.
constexpr auto kwotyWStawce = tabela(
    W("WARTOSC_NETTO", Pole::netto),
    W("KWOTA_VAT", Pole::vat),
    W("WARTOSC_BRUTTO", Pole::brutto),
    W("WARTOSC_NETTO_PLN", Pole::netto),
    W("KWOTA_VAT_PLN", Pole::vat),
    W("WARTOSC_BRUTTO_PLN", Pole::brutto));

// Full rate row: the rate's ids and its six amounts.
constexpr auto wartosciStawki = tabela(stawkaWiersza, kwotyWStawce);
// Same rate ids, but all six amounts are "0". It is used for the "before" sections of corrections.
constexpr auto zeraStawki = tabela(stawkaWiersza, przedKorekta(kwotyWStawce));

// Single payment row per document, holding the full gross in both the PLN and the currency field.
constexpr auto atrybutyPlatnosci = tabela(
    W("ID_KONTAKTU", Pole::numerKontrahenta),
    sposobPlatnosci,
    W("WARTOSC_PLN", Pole::sumaBrutto),
    W("WARTOSC_WAL", Pole::sumaBrutto),
    S("KOD_WALUTY", "PLN"));

// ---- Zakup: faktura i korekta ----

// Nagłówek zakupu. Faktura i korekta różnią się kodem i nazwą rodzaju oraz kwotami, numerami i datami po nazwie.
template <std::size_t N>
constexpr auto naglowekZakupu(Literal kod, Literal nazwa, const std::array<Atrybut, N>& kwotyINumery) {
    // kod is written as both KOD_DOKUMENTU and TYP_DOK_MAGAZYNOWEGO, and nazwa as both
    // NAZWA_DOKUMENTU and UWAGI. kwotyINumery is spliced in after NAZWA_DOKUMENTU.
    return tabela(
        W("ID", Pole::id),
        S("ID_MAGAZYNU", "1"),
        S("NUMER_MAGAZYNU", "1"),
        S("NAZWA_MAGAZYNU", MAGAZYN_GLOWNY),
        S("ANALITYKA_FK_MAGAZYNU", "M1"),
        S("KOD_DOKUMENTU", kod),
        S("ANALITYKA_FK", ""),
        wRoli("DOSTAWCY", adresKontrahenta),
        S("CZY_ROLNIK_INDYWIDUALNY", "False"),
        W("CZY_PLATNIK_VAT", Pole::platnikVat),
        S("PESEL_DOSTAWCY", ""),
        S("NUMER_DOWODU_OSOBISTEGO_DOSTAWCY", ""),
        S("DATA_DOWODU_OSOBISTEGO_DOSTAWCY", ""),
        S("ORGAN_WYDAJACY_DOW_OS_DOSTAWCY", ""),
        W("DATA_WYSTAWIENIA", Pole::dataWystawienia),
        S("BLOKADA", "0"),
        S("SPOSOB_WYLICZANIA_DOKUMENTU", "0"),
        W("NUMER_DOKUMENTU", Pole::numerDok),
        S("NAZWA_DOKUMENTU", nazwa),
        kwotyINumery,
        W("ID_SPOSOBU_ZAPLATY", Pole::idPlatnosci),
        W("SPOSOB_ZAPLATY", Pole::nazwaPlatnosci),
        W("DATA_ZAPLATY", Pole::terminZaplaty),
        W("MECHANIZM_PODZIELONEJ_PLATNOSCI", Pole::mpp),
        W("PROCEDURY_VAT", Pole::proceduryZakupu),
        S("UWAGI", nazwa),
        S("WYSTAWIL", ""),
        S("DATA_DOPISANIA", ""),
        S("ZMIENIL", ""),
        S("DATA_ZMIANY", ""),
        S("SYGNATURA", "kraj"),
        S("ZNACZNIKI", ""),
        S("ID_TABELI_KURSOWEJ", "-1"),
        S("NUMER_TABELI_KURSOWEJ", ""),
        walutaPLN,
        S("KURS_WALUTY_DOKUMENTU", "1"),
        S("TYP_DOK_MAGAZYNOWEGO", kod),
        S("NUMER_SAD", ""),
        S("DATA_SAD", ""),
        S("DATA_OTRZYMANIA_SAD", ""),
        S("ANALITYKA_FK_GRUP_MAG", ""),
        S("PODSTAWA_ZWOLNIENIA_Z_VAT", ""));
}

// Shared by the purchase invoice and correction positions, which always describe one piece.
constexpr auto jednostkaZakupu = tabela(
    S("WSPOLCZYNNIK_JEDNOSTEK", "1"),
    S("NAZWA_JEDNOSTKI_MIARY", "szt"),
    S("SKROT_JEDNOSTKI_MIARY", "szt"),
    S("ID_JEDNOSTKI_MIARY", "0"));

// Jedna sztuka w pozycji: cena równa wartości.
constexpr auto kwotyPozycjiZakupu = tabela(
    W("CENA_ZAKUPU_NETTO", Pole::netto),
    W("CENA_ZAKUPU_BRUTTO", Pole::brutto),
    W("WARTOSC_ZAKUPU_NETTO", Pole::netto),
    W("KWOTA_VAT_ZAKUPU", Pole::vat),
    W("WARTOSC_ZAKUPU_BRUTTO", Pole::brutto),
    W("CENA_ZAKUPU_NETTO_PLN", Pole::netto),
    W("CENA_ZAKUPU_BRUTTO_PLN", Pole::brutto),
    W("WARTOSC_ZAKUPU_NETTO_PLN", Pole::netto),
    W("KWOTA_VAT_ZAKUPU_PLN", Pole::vat),
    W("WARTOSC_ZAKUPU_BRUTTO_PLN", Pole::brutto));

// Kept separate from wagiSprzedazy because the purchase rows list these four attributes in a
// different order.
constexpr auto wagiZakupu = tabela(
    S("WAGA_OPAKOWAN", "0"),
    S("WAGA_BRUTTO", "0"),
    S("WAGA_NETTO", "0"),
    S("ILOSC_OPAKOWAN", "0"));

// Closes every purchase position; KZ does not split it into before and after values.
constexpr auto opakowanieZakupu = tabela(
    S("SKROT_OPAKOWANIA", ""),
    S("ID_OPAKOWANIA", "0"),
    S("ZNACZNIKI", ""),
    S("CECHY", ""));

// ---- Faktura zakupu ----

constexpr auto naglowekFZ = naglowekZakupu("FZ", "Faktura zakupu", tabela(
    W("WARTOSC_NETTO_ZAKUPU", Pole::sumaNetto),
    W("KWOTA_VAT_ZAKUPU", Pole::sumaVAT),
    W("WARTOSC_BRUTO_ZAKUPU", Pole::sumaBrutto),
    W("WARTOSC_NETTO_ZAKUPU_PLN", Pole::sumaNetto),
    W("KWOTA_VAT_ZAKUPU_PLN", Pole::sumaVAT),
    W("WARTOSC_BRUTO_ZAKUPU_PLN", Pole::sumaBrutto),
    W("NUMER_FAKTURY_DOSTAWCY", Pole::numerDok),
    W("DATA_WYSTAWIENIA_FV_DOSTAWCY", Pole::dataWystawienia),
    W("DATA_OTRZYMANIA_FAKTURY", Pole::dataWplywu)));

// ID_ARTYKULU is always "1", while INDEKS_ARTYKULU carries the GTU-derived article number.
constexpr auto pozycjaFZ = tabela(
    W("ID", Pole::idPozycji),
    S("ID_PZ", ""),
    S("ID_ARTYKULU", "1"),
    S("TYP_ARTYKULU", "Towar"),
    W("INDEKS_ARTYKULU", Pole::artykul),
    S("INDEKS_WG_DOSTAWCY", ""),
    S("NAZWA_WG_DOSTAWCY", ""),
    jednostkaZakupu,
    S("ILOSC", "1"),
    W("STAWKA_ZAKUPU", Pole::stawkaZakupu),
    W("TYP_STAWKI_ZAKUPU", Pole::idStawkiZakupu),
    W("ID_STAWKI_VAT_ZAKUPU", Pole::idStawkiZakupu),
    kwotyPozycjiZakupu,
    S("UWAGI", ""),
    S("NUMER_SERYJNY_DOSTAWCY", ""),
    wagiZakupu,
    opakowanieZakupu);

// ---- Korekta zakupu ----

// Sumy nagłówka korekty trójkami: trzy _PRZED, potem trzy _PO (nie parami jak w pozycjach).
constexpr auto naglowekKZ = naglowekZakupu("KZ", "Korekta zakupu", tabela(
    S("WARTOSC_NETTO_ZAKUPU_PRZED", "0"),
    S("KWOTA_VAT_ZAKUPU_PRZED", "0"),
    S("WARTOSC_BRUTO_ZAKUPU_PRZED", "0"),
    W("WARTOSC_NETTO_ZAKUPU_PO", Pole::sumaNetto),
    W("KWOTA_VAT_ZAKUPU_PO", Pole::sumaVAT),
    W("WARTOSC_BRUTO_ZAKUPU_PO", Pole::sumaBrutto),
    S("WARTOSC_NETTO_ZAKUPU_PLN_PRZED", "0"),
    S("KWOTA_VAT_ZAKUPU_PLN_PRZED", "0"),
    S("WARTOSC_BRUTO_ZAKUPU_PLN_PRZED", "0"),
    W("WARTOSC_NETTO_ZAKUPU_PLN_PO", Pole::sumaNetto),
    W("KWOTA_VAT_ZAKUPU_PLN_PO", Pole::sumaVAT),
    W("WARTOSC_BRUTO_ZAKUPU_PLN_PO", Pole::sumaBrutto),
    W("NUMER_FAKTURY_ZAKUPU", Pole::nrDokKorygowanego),
    W("NUMER_KOREKTY_DOSTAWCY", Pole::numerDok),
    W("DATA_KOREKTY_DOSTAWCY", Pole::dataWystawienia),
    W("DATA_OTRZYMANIA_KOREKTY", Pole::dataWplywu)));

// The rate attributes are listed as plain before and after pairs outside przedIPoKorekcie, so both
// sides hold the real rate. Only the quantity, the amounts and the weights go through
// przedIPoKorekcie.
constexpr auto pozycjaKZ = tabela(
    W("ID", Pole::idPozycji),
    S("ID_PZ", ""),
    S("ID_ARTYKULU", "1"),
    S("INDEKS_ARTYKULU", "1"),
    S("TYP_ARTYKULU", "Towar"),
    S("INDEKS_WG_DOSTAWCY", ""),
    S("NAZWA_WG_DOSTAWCY", ""),
    jednostkaZakupu,
    przedIPoKorekcie(S("ILOSC", "1")),
    W("STAWKA_VAT_PRZED", Pole::stawkaKorektyZakupu),
    W("STAWKA_VAT_PO", Pole::stawkaKorektyZakupu),
    W("TYP_STAWKI_VAT_PRZED", Pole::idStawkiZakupu),
    W("TYP_STAWKI_VAT_PO", Pole::idStawkiZakupu),
    W("ID_STAWKI_VAT_PRZED", Pole::idStawkiZakupu),
    W("ID_STAWKI_VAT_PO", Pole::idStawkiZakupu),
    przedIPoKorekcie(kwotyPozycjiZakupu),
    S("UWAGI", ""),
    S("NUMER_SERYJNY_DOSTAWCY", ""),
    przedIPoKorekcie(wagiZakupu),
    opakowanieZakupu);

// ---- Sprzedaż: faktura i korekta ----

constexpr auto sumySprzedazy = tabela(
    W("WARTOSC_NETTO_SPRZEDAZY", Pole::sumaNetto),
    W("KWOTA_VAT_SPRZEDAZY", Pole::sumaVAT),
    W("WARTOSC_BRUTTO_SPRZEDAZY", Pole::sumaBrutto),
    W("WARTOSC_NETTO_ZLOTOWKOWA", Pole::sumaNetto),
    W("KWOTA_VAT_ZLOTOWKOWA", Pole::sumaVAT),
    W("WARTOSC_BRUTTO_ZLOTOWKOWA", Pole::sumaBrutto),
    S("WARTOSC_SPRZEDAZY_OPK_KAUCJONOWNYCH", "0"),
    S("WARTOSC_ZLOTOWKOWA_OPK_KAUCJONOWNYCH", "0"));

// Same four attributes as wagiZakupu, in sales order.
constexpr auto wagiSprzedazy = tabela(
    S("ILOSC_OPAKOWAN", "0"),
    S("WAGA_NETTO", "0"),
    S("WAGA_BRUTTO", "0"),
    S("WAGA_OPAKOWAN", "0"));

// ---- Faktura sprzedaży ----

constexpr auto naglowekFS = tabela(
    W("ID", Pole::id),
    S("ID_MAGAZYNU", "1"),
    S("NUMER_MAGAZYNU", "1"),
    S("NAZWA_MAGAZYNU", ""),
    S("ID_SPRZEDAWCY", "-1"),
    S("NAZWA_SKROCONA_SPRZEDAWCY", "Sprzedawca"),
    S("NIP_SPRZEDAWCY", ""),
    S("RODZAJ_DOK_SPRZEDAZY", "FS"),
    S("KOD_DOKUMENTU", "FS"),
    W("DATA_WYSTAWIENIA", Pole::dataWystawienia),
    W("NUMER_DOKUMENTU", Pole::numerDok),
    S("NAZWA_DOKUMENTU", "Faktura VAT"),
    S("TRANSAKCJA_TROJSTRONNA", "false"),
    S("BLOKADA", "0"),
    W("ZAFISKALIZOWANY", Pole::zafiskalizowany),
    // Nabywca i odbiorca bez kodu kreskowego, budynku i lokalu.
    W("ID_NABYWCY", Pole::numerKontrahenta),
    W("NAZWA_SKROCONA_NABYWCY", Pole::nazwaKrotka, 40),
    W("NAZWA_PELNA_NABYWCY", Pole::nazwaPelna, 250),
    W("NIP_NABYWCY", Pole::nip),
    W("ULICA_NABYWCY", Pole::ulica, 50),
    W("KOD_POCZTOWY_NABYWCY", Pole::kodPocztowy),
    W("MIEJSCOWOSC_NABYWCY", Pole::miejscowosc),
    W("PANSTWO_NABYWCY", Pole::kraj),
    W("CZY_NABYWCA_PLATNIKIEM_VAT", Pole::platnikVat),
    W("ID_ODBIORCY", Pole::numerKontrahenta),
    W("NAZWA_SKROCONA_ODBIORCY", Pole::nazwaKrotka, 40),
    W("NAZWA_PELNA_ODBIORCY", Pole::nazwaPelna, 250),
    W("CZY_ODBIORCA_PLATNIKIEM_VAT", Pole::platnikVat),
    S("ID_AKWIZYTORA", "0"),
    S("ID_RODZAJU_RABATU", "0"),
    S("ID_RODZAJU_CEN", "0"),
    S("ID_TABELI_KURSOWEJ", "0"),
    walutaPLN,
    S("KURS_WALUTY_DOKUMENTU", "1"),
    S("SPOSOB_WYLICZANIA_DOKUMENTU", "1"),
    sposobPlatnosci,
    W("DATA_SPRZEDAZY", Pole::dataSprzedazy),
    sumySprzedazy,
    S("UWAGI", FAKTURA_SPRZEDAZY),
    W("MECHANIZM_PODZIELONEJ_PLATNOSCI", Pole::mpp),
    W("PROCEDURY_VAT", Pole::proceduryVat),
    S("WYSTAWIL", ""),
    S("DATA_DOPISANIA", ""),
    S("ZMIENIL", ""),
    S("DATA_ZMIANY", ""),
    W("NUMER_FS_DO_PA", Pole::numerFsDoPa),
    W("DATA_FS_DO_PA", Pole::dataFsDoPa));

// ID_ARTYKULU always takes the article number. INDEKS_ARTYKULU takes it only for the rate flagged
// indeksZArtykulu (see StawkaRAKS::stawka).
constexpr auto pozycjaFS = tabela(
    W("ID", Pole::idPozycji),
    S("ID_WZ", ""),
    W("ID_ARTYKULU", Pole::artykul),
    W("INDEKS_ARTYKULU", Pole::indeksArtykuluSprzedazy),
    S("TYP_ARTYKULU", "Towar"),
    S("INDEKS_WG_PLATNIKA", "brak"),
    S("NAZWA_WG_PLATNIKA", "Towar"),
    S("ID_JEDNOSTKI_MIARY", "1"),
    S("SKROT_JEDNOSTKI_MIARY", "szt"),
    S("NAZWA_JEDNOSTKI_MIARY", "szt"),
    S("WSPOLCZYNNIK_JEDNOSTEK", "1"),
    S("RABAT", "0"),
    S("ID_RODZAJU_CENY_SPRZEDAZY", "0"),
    S("ID_RODZAJU_RABATU", "0"),
    wagiSprzedazy,
    W("ID_STAWKI_SPRZEDAZY", Pole::idStawki),
    W("STAWKA_SPRZEDAZY", Pole::stawkaVat),
    S("ILOSC", "1"),
    W("CENA_NETTO_PRZED_RABATEM", Pole::netto),
    W("CENA_NETTO_PO_RABACIE", Pole::netto),
    W("CENA_BRUTTO_PRZED_RABATEM", Pole::brutto),
    W("CENA_BRUTTO_PO_RABACIE", Pole::brutto),
    W("WARTOSC_NETTO", Pole::netto),
    W("WARTOSC_BRUTTO", Pole::brutto),
    W("KWOTA_VAT", Pole::vat),
    W("CENA_ZLOTOWKOWA_NETTO", Pole::netto),
    W("CENA_ZLOTOWKOWA_BRUTTO", Pole::brutto),
    W("WARTOSC_NETTO_PLN", Pole::netto),
    W("WARTOSC_BRUTTO_PLN", Pole::brutto),
    W("KWOTA_VAT_PLN", Pole::vat));

// ---- Korekta sprzedaży ----

constexpr auto naglowekKS = tabela(
    W("ID", Pole::id),
    S("ID_MAGAZYNU", "1"),
    S("NUMER_MAGAZYNU", "1"),
    S("NAZWA_MAGAZYNU", "Magazyn"),
    S("ANALITYKA_FK_MAGAZYNU", "1"),
    S("ID_SPRZEDAWCY", "-1"),
    S("NAZWA_SKROCONA_SPRZEDAWCY", "Sprzedawca"),
    S("NAZWA_PELNA_SPRZEDAWCY", "Sprzedawca"),
    S("NIP_SPRZEDAWCY", ""),
    S("KOD_KRESKOWY_SPRZEDAWCY", ""),
    S("KOD_DOKUMENTU", "KS"),
    W("DATA_WYSTAWIENIA", Pole::dataWystawienia),
    W("NUMER_DOKUMENTU", Pole::numerDok),
    S("DATA_MAG", ""),
    S("NAZWA_DOKUMENTU", "Korekta faktury VAT"),
    S("TRANSAKCJA_TROJSTRONNA", "False"),
    S("SYGNATURA", ""),
    S("ZNACZNIKI", ""),
    S("ANALITYKA_FK", ""),
    S("BLOKADA", "0"),
    S("ID_FS", "0"),
    W("DATA_FS", Pole::dataDokKorygowanego),
    S("KOD_FS", ""),
    W("NUMER_FS", Pole::nrDokKorygowanego),
    S("RODZAJ_DOK_SPRZEDAZY", "KS"),
    wRoli("NABYWCY", adresKontrahenta),
    W("CZY_NABYWCA_PLATNIKIEM_VAT", Pole::platnikVat),
    wRoli("ODBIORCY", adresKontrahenta),
    W("CZY_ODBIORCA_PLATNIKIEM_VAT", Pole::platnikVat),
    S("ID_AKWIZYTORA", ""),
    S("NAZWA_SKROCONA_AKWIZYTORA", ""),
    S("NAZWA_PELNA_AKWIZYTORA", ""),
    S("KOD_KRESKOWY_AKWIZYTORA", ""),
    S("NIP_AKWIZYTORA", ""),
    S("ID_RODZAJU_RABATU", ""),
    S("NAZWA_RODZAJU_RABATU", ""),
    S("ID_RODZAJU_CEN", ""),
    S("NAZWA_RODZAJU_CEN", ""),
    S("OSOBA_UPOWAZNIONA_DO_ODB_TOWARU", ""),
    walutaPLN,
    S("ID_TABELI_KURSOWEJ_PRZED", "0"),
    S("NUMER_TABELI_KURSOWEJ_PRZED", ""),
    S("KURS_WALUTY_DOKUMENTU_PRZED", "1"),
    S("ID_TABELI_KURSOWEJ_PO", "-1"),
    S("NUMER_TABELI_KURSOWEJ_PO", ""),
    S("KURS_WALUTY_DOKUMENTU_PO", "1"),
    W("DATA_KOREKTY", Pole::dataWystawienia),
    W("DATA_PODPISANIA", Pole::dataWystawienia),
    S("SPOSOB_WYLICZANIA_DOKUMENTU", "0"),
    sposobPlatnosci,
    przedIPoKorekcie(sumySprzedazy),
    przedIPoKorekcie(S("WARTOSC_NETTO_ZAKUPU", "0"), S("WARTOSC_NETTO_ZAKUPU_OPK_KAUCJONOWNYCH", "0")),
    S("UWAGI", ""),
    S("WYSTAWIL", ""),
    W("DATA_DOPISANIA", Pole::dataWystawienia),
    S("ZMIENIL", ""),
    S("DATA_ZMIANY", ""),
    S("ID_KRAJU_PRZEZNACZENIA", "0"),
    S("KOD_KRAJU_PRZEZNACZENIA", ""),
    S("ID_WARUNKU_DOSTAWY", "0"),
    S("KOD_WARUNKU_DOSTAWY", ""),
    S("ID_RODZAJU_TRANSPORTU", "0"),
    S("KOD_RODZAJU_TRANSPORTU", ""),
    S("ID_RODZAJU_TRANSAKCJI", "0"),
    S("KOD_RODZAJU_TRANSAKCJI", ""),
    S("ANALITYKA_FK_GRUP_MAG", ""),
    S("GLN_NABYWCY", ""),
    S("GLN_ODBIORCY", ""),
    S("POWOD_KOREKTY", ""),
    S("PODSTAWA_ZWOLNIENIA_Z_VAT", ""),
    W("MECHANIZM_PODZIELONEJ_PLATNOSCI", Pole::mpp),
    W("PROCEDURY_VAT", Pole::proceduryVat));

// przedIPoKorekcie wraps kwotyWStawce together with the other prices, so each of those amounts
// becomes a _PRZED "0" and _PO value pair. The rate ids and rates are written unchanged on both
// sides.
constexpr auto pozycjaKS = tabela(
    W("ID", Pole::idPozycji),
    S("ID_ARTYKULU", "1"),
    S("INDEKS_ARTYKULU", ""),
    S("TYP_ARTYKULU", "Towar"),
    S("INDEKS_WG_PLATNIKA", ""),
    S("NAZWA_WG_PLATNIKA", ""),
    S("ID_JEDNOSTKI_MIARY", "1"),
    S("SKROT_JEDNOSTKI_MIARY", "szt."),
    S("NAZWA_JEDNOSTKI_MIARY", "Sztuka"),
    S("WSPOLCZYNNIK_JEDNOSTEK", "1"),
    przedIPoKorekcie(S("ILOSC", "1")),
    S("ID_RODZAJU_CENY_SPRZEDAZY_PO", "0"),
    S("NAZWA_RODZAJU_CENY_SPRZEDAZY_PO", ""),
    S("ID_RODZAJU_RABATU_PO", "0"),
    S("NAZWA_RODZAJU_RABATU_PO", ""),
    przedIPoKorekcie(
        W("CENA_NETTO_PRZED_RABATEM", Pole::netto),
        W("CENA_BRUTTO_PRZED_RABATEM", Pole::brutto),
        S("RABAT", "0"),
        W("CENA_NETTO_PO_RABACIE", Pole::netto)),
    W("ID_STAWKI_SPRZEDAZY_PRZED", Pole::idStawki),
    W("ID_STAWKI_SPRZEDAZY_PO", Pole::idStawki),
    W("STAWKA_SPRZEDAZY_PRZED", Pole::stawkaKrotka),
    W("STAWKA_SPRZEDAZY_PO", Pole::stawkaKrotka),
    W("TYP_STAWKI_SPRZEDAZY_PRZED", Pole::idStawki),
    W("TYP_STAWKI_SPRZEDAZY_PO", Pole::idStawki),
    przedIPoKorekcie(
        W("CENA_BRUTTO_PO_RABACIE", Pole::brutto),
        W("CENA_ZLOTOWKOWA_NETTO", Pole::netto),
        W("CENA_ZLOTOWKOWA_BRUTTO", Pole::brutto),
        kwotyWStawce),
    S("NUMER_SERYJNY", ""),
    S("NUMER_SERYJNY_SPRZEDAZY", ""),
    S("ID_OPAKOWANIA", ""),
    S("SKROT_OPAKOWANIA", ""),
    przedIPoKorekcie(wagiSprzedazy),
    S("ZNACZNIKI", ""),
    S("UWAGI", ""),
    S("CECHY", ""),
    W("DATA_WYDANIA_PRZED", Pole::dataWystawienia),
    W("DATA_WYDANIA_PO", Pole::dataWystawienia),
    S("KURS_PO", "1"),  // _PO przed _PRZED
    S("KURS_PRZED", "1"));

// ---- Kontakt ----

const Atrybut atrybutyKontaktu[] = {
    W("NAZWA_SKROCONA", Pole::nazwaKrotka, 50),
    W("NAZWA_PELNA", Pole::nazwaPelna, 100),
    S("AKWIZYTOR", "false"),
    S("DOSTAWCA", "true"),
    S("ODBIORCA", "true"),
    S("TYP_KONTAKTU", "0"),
    W("NIP", Pole::nip),
    W("ULICA", Pole::ulica, 40),
    W("KOD_POCZTOWY", Pole::kodPocztowy),
    W("MIEJSCOWOSC", Pole::miejscowosc),
    W("KRAJ", Pole::kraj),
    S("KOD_KRAJU_UE", ""),
};

// Nested row of each contact. The two accounts are computed per contact by zapiszKontaktRAKS; the
// other attributes are fixed apart from platnikVat.
const Atrybut daneDodatkowe[] = {
    W("KONTO_ODBIORCY", Pole::kontoOdbiorcy),
    W("KONTO_DOSTAWCY", Pole::kontoDostawcy),
    W("PLATNIK_VAT", Pole::platnikVat),
    S("ROLNIK_INDYWIDUALNY", "false"),
    S("MAKS_WARTOSC_DLUGU_WOBEC_DOSTAWCY", "0"),
    S("MAKS_ILOSC_DOKUMENTOW_SPRZED_W_KREDYCIE", "0"),
    S("MAKS_ILOSC_DOKUMENTOW_SPRZED_W_KREDYCIE_PRZETERM", "0"),
    S("PROWIZJA", "0"),
    S("MAKS_WARTOSC_KREDYTU_DLA_KLIENTA", "0"),
    S("MAKS_WARTOSC_KREDYTU_DLA_KLIENTA_PRZETERM", "0"),
    S("KREDYT", "0"),
    S("DLUG", "0"),
    S("IMIE_PIERWSZE", "Imie"),
    S("NAZWISKO", "Nazwisko"),
    S("PLEC", "M"),
    S("MASS_PAYMENT_NR", "0"),
};

// ---- Sposoby płatności ----

struct SposobPlatnosci {
    // Also written as NAZWA_METODY_PLATNOSCI. It is streamed without escaping, so it must not
    // contain characters that need XML escaping.
    const char* nazwa;  // UTF-8
    const char* termin;
    const char* gotowkowe;
    const char* calkowite;
    const char* rodzaj;
    const char* metoda;
};

// An entry's position plus one is its ID in SPOSOBY_PLATNOSCI and the id accepted by sposob.
// Reordering entries changes the meaning of the ids in regulyPlatnosci and the SPOSOB_ constants.
const SposobPlatnosci sposobyPlatnosci[] = {
    {"Inna", "1", "false", "false", "1", ""},
    {"Got\xC3\xB3wka", "0", "true", "true", "0", "2"},
    {"Przelew", "14", "false", "false", "1", "3"},
    {"Karta p\xC5\x82\x61tnicza", "14", "false", "true", "1", "4"},
    {"P\xC5\x82\x61tno\xC5\x9B\xC4\x87 przy odbiorze", "14", "false", "false", "1", "5"},
    {"Pobranie", "14", "false", "false", "1", "6"},
    {"Zaliczenie pocztowe", "14", "false", "false", "1", "7"},
    {"Przedp\xC5\x82\x61ta", "14", "false", "false", "1", "8"},
};
// Ids into sposobyPlatnosci: 1 selects the first entry and 3 the third.
constexpr int SPOSOB_INNA = 1, SPOSOB_PRZELEW = 3;

// Reguły formy płatności z pliku, pierwsza pasująca rozstrzyga: forma (wielkimi literami) zawiera któryś
// fragment albo cała jest równa tekstowi.
struct RegulaPlatnosci {
    // Up to two fragments; an empty one is skipped.
    std::string_view zawiera[2];
    // Empty means the rule has no whole-text comparison.
    std::string_view rowna;
    int id;
};

// Order decides ties. For example, "POBRANIE PRZY ODBIORZE" matches ODBI in the earlier rule, so
// it gets id 5, not 6. "G" alone gets id 2 through the equality check.
const RegulaPlatnosci regulyPlatnosci[] = {
    {{"GOT"}, "G", 2},
    {{"PRZEL"}, "P", 3},
    {{"KART"}, "KK", 4},
    {{"ODBI"}, "", 5},
    {{"POBR"}, "", 6},
    {{"ZALICZ", "POCZT"}, "", 7},
    {{"PRZEDPŁ"}, "", 8},
};

// id must be in 1..size of sposobyPlatnosci because it indexes entry id - 1 without a check.
SposobPlatnosciRAKS sposob(int id) { return {id, sposobyPlatnosci[id - 1].nazwa}; }

// Litery z ogonkami (wielkie, Windows-1250) i ich odpowiedniki bez ogonków w symbolu konta.
constexpr std::string_view OGONKI = "ĄĆĘŁŃÓŚŹŻ";
// Same length as OGONKI; the letter at position n of OGONKI maps to the letter at position n here.
constexpr std::string_view BEZ_OGONKOW = "ACELNOSZZ";
// Counted over the symbol after removing ZNAKI_POZA_KONTEM but before dropping other
// non-alphanumerics. Spaces and punctuation inside the first 30 characters therefore use up slots.
constexpr std::size_t DLUGOSC_SYMBOLU_KONTA = 30;

// Plain range checks that do not depend on locale, so bytes with the high bit set are always
// rejected.
bool literaLubCyfraAscii(char z) { return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || (z >= '0' && z <= '9'); }

// Znaki, których symbol nie liczy w 30 znakach konta: te, które dawne przejście na UTF-8 gubiło (& – — ˇ ˘ ˛ ™),
// i °, który gubił powrót do Windows-1250. Z nimi konto przesunęłoby się względem kont z wcześniejszych importów
// i biuro dostałoby drugi kontakt tej samej firmy.
constexpr std::string_view ZNAKI_POZA_KONTEM = "&–—ˇ˘˛™°";

// Symbol jako numer konta: symbol w Windows-1250 bez znaków spoza konta, wielkie litery bez ogonków, z pierwszych
// 30 znaków tylko litery i cyfry ASCII.
std::string symbolKonta(std::string_view symbolUtf8) {
    // Works on single Windows-1250 bytes from here on, so each character matches or maps as one
    // char.
    std::string symbol = platforma::utf8NaCp1250(std::string(symbolUtf8));
    // Removal happens before the cut, so removed characters do not take any of the 30 slots.
    std::erase_if(symbol, [](char z) { return ZNAKI_POZA_KONTEM.find(z) != std::string_view::npos; });
    zamienNaWielkieLitery(symbol);
    std::string wynik;
    // A symbol shorter than 30 characters is processed whole.
    const std::size_t koniec = std::min(symbol.size(), DLUGOSC_SYMBOLU_KONTA);
    for (std::size_t i = 0; i < koniec; ++i) {
        char z = symbol[i];
        // A letter with a diacritic becomes its plain letter before the ASCII test; other bytes
        // fail the test and are dropped. For example, an uppercased "AB-12 X" yields "AB12X".
        if (const std::size_t o = OGONKI.find(z); o != std::string_view::npos) z = BEZ_OGONKOW[o];
        if (literaLubCyfraAscii(z)) wynik += z;
    }
    return wynik;
}

// A NIP needs at least this many digits to count as a VAT payer and to serve as a fallback account
// number.
constexpr std::size_t NAJKROTSZY_NIP_PLATNIKA = 10;  // "więcej niż 9 cyfr"

std::string_view prawdaFalsz(bool wartosc) { return wartosc ? "true" : "false"; }

// Clears first because dopiszCp1250NaUtf8 appends; the result is the Windows-1250 text converted
// to UTF-8.
void ustawUtf8(std::string& cel, std::string_view tekst) {
    cel.clear();
    dopiszCp1250NaUtf8(tekst, cel);
}

// cel = kwotaZPrzecinkiem(liczba) w miejscu tekstu cel, bez tekstu pośredniego.
void ustawKwote(std::string& cel, double liczba) {
    // Stack buffer sized for the longest amount text, so formatting allocates nothing beyond cel's
    // own storage.
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    cel.assign(kwotaZPrzecinkiem(bufor, liczba));
}

// ustawUtf8(cel, dataZMyslnikami(data)) bez tekstu pośredniego.
void ustawDateUtf8(std::string& cel, std::string_view data) { ustawUtf8(cel, DataOdRoku(data, '-')); }

}  // namespace

// Wartości atrybutów bieżącego wiersza; jeden obiekt na cały zapis, więc teksty nie przydzielają pamięci
// od nowa dla każdego dokumentu.
struct WartosciWierszaRAKS {
    // One slot per Pole, indexed by the enumerator value.
    static constexpr std::size_t LICZBA = static_cast<std::size_t>(Pole::liczba);
    // Can never equal a real cut length, so it marks a cache entry as invalid. Cut 0 (no cut) is a
    // valid key.
    static constexpr std::size_t NIEWAZNE = static_cast<std::size_t>(-1);
    // Plain values before cutting and escaping, written by kontrahent, stawka and zapiszDokument.
    std::array<std::string, LICZBA> w;
    std::string& operator[](Pole p) { return w[static_cast<std::size_t>(p)]; }
    const std::string& operator[](Pole p) const { return w[static_cast<std::size_t>(p)]; }

    // Wartości po cięciu i zamianach XML, jak idą do pliku, z cięciem, dla którego je złożono (NIEWAZNE: brak).
    // Pole powtarzane w wierszach dokumentu i pola kontrahenta kolejnych dokumentów tego samego kontrahenta
    // przechodzą zamiany raz.
    std::array<GotowyTekst, LICZBA> gotowe;
    // The cache is keyed by cut length because the same field is written with different cuts.
    // nazwaKrotka, for example, is cut to 40 bytes in document headers and to 50 in contacts, and
    // each needs its own escaped text.
    std::array<std::size_t, LICZBA> cieciaGotowych = nieWazne();
    OstatniKlucz<> wierszKontrahenta;  // wiersz, z którego są pola kontrahenta i ich gotowe teksty

    // Helper for the member initializer, since std::array has no fill constructor.
    static std::array<std::size_t, LICZBA> nieWazne() {
        std::array<std::size_t, LICZBA> c;
        c.fill(NIEWAZNE);
        return c;
    }
    // Relies on the enumerator order: everything from numerKontrahenta to platnikVat is filled by
    // kontrahent.
    static bool poleKontrahenta(std::size_t p) {
        return p >= static_cast<std::size_t>(Pole::numerKontrahenta) && p <= static_cast<std::size_t>(Pole::platnikVat);
    }
    // Nowy dokument: gotowe teksty jego pól tracą ważność; pól kontrahenta tylko przy innym wierszu.
    void kontrahentDokumentu(std::string_view wiersz) {
        // Compares with the remembered contractor row; identical rows keep the contractor values
        // and their escaped texts.
        const bool inny = wierszKontrahenta.inny(wiersz);
        for (std::size_t p = 0; p < LICZBA; ++p)
            if (inny || !poleKontrahenta(p)) cieciaGotowych[p] = NIEWAZNE;
        // Same contractor: the values set by kontrahent are still current.
        if (!inny) return;
        kontrahent(wiersz);
        // Remembered only after the fields are filled, so the key always matches the stored
        // values.
        wierszKontrahenta.zapamietaj(wiersz);
    }

    // Pola wiersza kontrahenta (UTF-8) wspólne dla dokumentów i kontaktów.
    void kontrahent(std::string_view wiersz) {
        // Sized POLE_NUMERU + 1, so every POLE_ index read below must not exceed POLE_NUMERU.
        std::array<std::string_view, POLE_NUMERU + 1> pola;  // wiersz dzielony raz, nie od początku dla każdego pola
        widokiPol(wiersz, ';', pola);
        (*this)[Pole::numerKontrahenta] = pola[POLE_NUMERU];
        (*this)[Pole::nazwaKrotka] = pola[POLE_NAZWY_KROTKIEJ];
        (*this)[Pole::nazwaPelna] = pola[POLE_NAZWY_PELNEJ];
        (*this)[Pole::ulica] = pola[POLE_ULICY];
        (*this)[Pole::nrDomu] = pola[POLE_BUDYNKU];
        (*this)[Pole::nrLokalu] = pola[POLE_LOKALU];
        (*this)[Pole::kodPocztowy] = pola[POLE_KODU];
        (*this)[Pole::miejscowosc] = pola[POLE_MIASTA];
        (*this)[Pole::kraj] = pola[POLE_KRAJU];
        (*this)[Pole::nip] = zostawTylkoCyfry(pola[POLE_NIP]);
        (*this)[Pole::platnikVat] = prawdaFalsz((*this)[Pole::nip].size() >= NAJKROTSZY_NIP_PLATNIKA);
    }

    // Kwoty netto, VAT i brutto stawek bieżącego dokumentu, złożone przy pozycjach; sekcje stawek tego samego
    // dokumentu biorą je stąd zamiast składać kwoty od nowa.
    std::array<std::array<std::string, 3>, std::size(stawki)> kwotyStawek;
    // The rate constants depend only on the rate, so they stay valid across documents as long as
    // the same rate repeats.
    OstatniKlucz<std::size_t> numerStawki;  // stawka (numer w tabeli stawek), której stałe teksty są w polach
    // Lista kodów JPK, z której są pola mpp, procedur i artykułu, i czy ma kod FP.
    OstatniKlucz<> kodyJpk;
    // Cached with kodyJpk and feeds the fiscalization decision.
    bool kodFP = false;

    // kwotyZPozycji: kwoty stawki już złożone dla tego dokumentu (sekcje stawek po pozycjach).
    void stawka(const StawkaRAKS& s, ZwartyDokument d, int idPozycji, bool kwotyZPozycji) {
        (*this)[Pole::idPozycji] = std::to_string(idPozycji);
        // Index of s within stawki; valid only when s refers to an element of that array.
        const auto numer = static_cast<std::size_t>(&s - stawki);
        std::array<std::string, 3>& kwoty = kwotyStawek[numer];
        // Positions compute the amounts. Sections pass true and reuse the texts, which holds
        // because both loops skip the same zero-gross rates, so every reused entry was set for
        // this document.
        if (!kwotyZPozycji) {
            ustawKwote(kwoty[0], d.kwota(s.koszyk.netto));
            ustawKwote(kwoty[1], d.kwota(s.koszyk.vat));
            ustawKwote(kwoty[2], d.kwota(s.koszyk.brutto));
        }
        (*this)[Pole::netto] = kwoty[0];
        (*this)[Pole::vat] = kwoty[1];
        (*this)[Pole::brutto] = kwoty[2];
        // The six constant texts are copied only when the rate differs from the last one handled.
        if (numerStawki.inny(numer)) {
            numerStawki.zapamietaj(numer);
            (*this)[Pole::idStawkiZakupu] = s.idZakupu;
            (*this)[Pole::stawkaZakupu] = s.stawkaZakupu;
            (*this)[Pole::stawkaKorektyZakupu] = s.stawkaKorektyZakupu;
            (*this)[Pole::idStawki] = s.id;
            (*this)[Pole::stawkaVat] = s.stawkaVat;
            (*this)[Pole::stawkaKrotka] = s.stawkaKrotka;
        }
        (*this)[Pole::indeksArtykuluSprzedazy] = s.indeksZArtykulu ? (*this)[Pole::artykul] : "1";
    }
};

namespace {

// Tabela atrybutów gotowa do zapisu: stałe atrybuty złączone w jeden tekst z nazwą następnego atrybutu
// zmiennego, więc wiersz to na przemian gotowy tekst i wartość.
struct Odcinek {
    // Text written first: the constants before this value, then the value's attribute name and
    // opening quote.
    GotowyTekst tekst;  // pisany wprost
    // Value written after tekst; stala marks the trailing piece, which has no value.
    Pole pole;          // potem ta wartość (stala: nic)
    // Byte limit applied to the value before escaping; 0 means no cut.
    std::size_t ciecie;
    bool bezZamian;  // wartość liczona przez eksport: bez znaków do zamiany XML
};

// Pola, których wartości składa sam eksport z cyfr, przecinka, minusa, liter ASCII i stałych tabeli stawek
// (liczby, kwoty, true/false): nie mają znaków do zamiany, więc idą do pliku bez przeglądania tekstu XML.
constexpr Pole polaBezZamian[] = {
    Pole::id,           Pole::platnikVat,      Pole::sumaNetto,          Pole::sumaVAT,
    Pole::sumaBrutto,   Pole::idPlatnosci,     Pole::mpp,                Pole::zafiskalizowany,
    Pole::artykul,      Pole::idPozycji,       Pole::netto,              Pole::vat,
    Pole::brutto,       Pole::idStawkiZakupu,  Pole::stawkaZakupu,       Pole::stawkaKorektyZakupu,
    Pole::idStawki,     Pole::stawkaVat,       Pole::stawkaKrotka,       Pole::indeksArtykuluSprzedazy,
};

// Linear search over a short table; called once per attribute while building tables and for
// contact keys.
bool bezZamianXml(Pole pole) {
    return std::find(std::begin(polaBezZamian), std::end(polaBezZamian), pole) != std::end(polaBezZamian);
}

// Tabela gotowa do zapisu; każdą składa się raz, przy starcie programu.
using ZapisTabeli = std::vector<Odcinek>;

// Example: [S("A","x"), W("B",netto), S("C","y")] gives the piece ` A="x" B="` with netto, then
// the final piece `" C="y"` with stala. A table always yields one piece per value attribute plus a
// closing piece.
ZapisTabeli zlozZapis(std::span<const Atrybut> atrybuty) {
    ZapisTabeli zapis;
    GotowyTekst tekst;
    for (const Atrybut& a : atrybuty) {
        // The name suffix (role, _PRZED or _PO) is appended directly to the name.
        tekst << " " << a.nazwa << a.przyrostek << "=\"";
        if (a.pole == Pole::stala) {
            // Constants are folded into the running text, so adjacent constants cost one write at
            // output time.
            tekst << a.stala << "\"";  // stałe teksty nie mają znaków do zamiany
            continue;
        }
        // tekst is moved, so clear restores a known empty state before reuse.
        zapis.push_back({std::move(tekst), a.pole, a.ciecie, bezZamianXml(a.pole)});
        tekst.clear();
        // The next piece starts by closing the quote of the value just queued.
        tekst << "\"";
    }
    // The closing piece is pushed even when it holds only the last quote, so every row ends
    // correctly.
    zapis.push_back({std::move(tekst), Pole::stala, 0, true});
    return zapis;
}

}  // namespace

// Describes one document kind: its header and position tables, indentation, the rate sections
// written after the positions, and how the payment block closes.
struct OpisWierszaRAKS {
    Literal wciecieNaglowka;  // przed "<WIERSZ" nagłówka
    ZapisTabeli naglowek;
    Literal wcieciePozycji;  // przed "<WIERSZ" pozycji
    ZapisTabeli pozycja;
    struct Sekcja {
        Literal nazwa;
        // A reference to one of the namespace-scope tables built below, which live for the whole
        // program.
        const ZapisTabeli& wiersz;
    };
    std::span<const Sekcja> sekcjeStawek;
    bool platnoscZZamknieciem;  // "  </PLATNOSCI>" w wierszu płatności
};

namespace {

// Atrybuty tabeli, każdy jako odstęp, nazwa, ="wartość"; teksty wierszy po cięciu z zamianami XML. Odcinki
// tabel złożone ze stałych i teksty po zamianach szybką drogą strumienia.
void zapiszAtrybuty(StrumienWyjsciowy& plik, const ZapisTabeli& zapis, WartosciWierszaRAKS* w) {
    // For each piece: the fixed text, then the value cut, then either streamed directly or taken
    // from the escape cache.
    for (const Odcinek& o : zapis) {
        plik << o.tekst;
        if (o.pole == Pole::stala) continue;
        // w must not be null when the table has value pieces.
        std::string_view wartosc = (*w)[o.pole];
        // The cut counts raw UTF-8 bytes before escaping, so escaped entities can make the written
        // value longer than ciecie.
        if (o.ciecie) wartosc = przytnijUtf8(wartosc, o.ciecie);
        // Fields built by the export itself skip both escaping and the cache.
        if (o.bezZamian) {
            plik << wartosc;
            continue;
        }
        const std::size_t p = static_cast<std::size_t>(o.pole);
        GotowyTekst& gotowy = w->gotowe[p];
        // The cached text is reused only when it was built with the same cut. Freshness between
        // documents relies on kontrahentDokumentu invalidating the entries.
        if (w->cieciaGotowych[p] != o.ciecie) {
            gotowy.clear();
            gotowy << atrybutXml(wartosc, StronaKodowa::utf8);
            w->cieciaGotowych[p] = o.ciecie;
        }
        plik << gotowy;
    }
}

// Namespace-scope objects in one file are initialized in order, so these exist before the section
// arrays and row descriptions below refer to them.
const ZapisTabeli zapisKontaktu = zlozZapis(atrybutyKontaktu);
const ZapisTabeli zapisDanychDodatkowych = zlozZapis(daneDodatkowe);
const ZapisTabeli zapisPlatnosci = zlozZapis(atrybutyPlatnosci);
const ZapisTabeli zapisWartosciStawki = zlozZapis(wartosciStawki);
const ZapisTabeli zapisZerStawki = zlozZapis(zeraStawki);

// Purchase invoices have one rate section holding the real amounts.
const OpisWierszaRAKS::Sekcja sekcjeFZ[] = {{"WARTOSCI_W_STAWKACH", zapisWartosciStawki}};
// Corrections write a zero section for "before" and the real amounts for "after", the changed
// amount only.
const OpisWierszaRAKS::Sekcja sekcjeKZ[] = {{"WARTOSCI_W_STAWKACH_PRZED", zapisZerStawki},
                                            {"WARTOSCI_W_STAWKACH_PO", zapisWartosciStawki}};
const OpisWierszaRAKS::Sekcja sekcjeFS[] = {{"WARTOSCI_W_STAWKACH_PO_ZALICZKACH", zapisWartosciStawki}};
const OpisWierszaRAKS::Sekcja sekcjeKS[] = {{"WARTOSCI_W_STAWKACH_PRZED_KOREKTA", zapisZerStawki},
                                            {"WARTOSCI_W_STAWKACH_PO_KOREKCIE", zapisWartosciStawki}};

// Wcięcia jako stałe składane przy kompilacji: w inicjalizacji przy starcie programu clang 16 woła konstruktor
// literału jak zwykłą funkcję (i nie linkuje się).
constexpr Literal wciecie1 = " ", wciecie3 = "   ", bezWciecia = "";

// FZ and KZ share indentation and set platnoscZZamknieciem, so their payment block closes on the
// row's own line.
const OpisWierszaRAKS wierszFZ = {wciecie1, zlozZapis(naglowekFZ), wciecie3, zlozZapis(pozycjaFZ), sekcjeFZ, true};
const OpisWierszaRAKS wierszKZ = {wciecie1, zlozZapis(naglowekKZ), wciecie3, zlozZapis(pozycjaKZ), sekcjeKZ, true};
const OpisWierszaRAKS wierszFS = {wciecie1, zlozZapis(naglowekFS), wciecie3, zlozZapis(pozycjaFS), sekcjeFS, false};
// Sales corrections are written without indentation.
const OpisWierszaRAKS wierszKS = {bezWciecia, zlozZapis(naglowekKS), bezWciecia, zlozZapis(pozycjaKS), sekcjeKS,
                                  false};

// Maps document list codes to the export's list indices; several codes feed the same list.
const RodzajNaLiscie rodzajeRAKS[] = {
    {"FVZT", EksportRAKS::fakturyZakupu},     {"KFVZT", EksportRAKS::korektyZakupu},
    {"FVZK", EksportRAKS::fakturyZakupu},     {"KFVZK", EksportRAKS::korektyZakupu},
    {"FVSF", EksportRAKS::fakturySprzedazy},  {"KFVSF", EksportRAKS::korektySprzedazy},
    {"FVSN", EksportRAKS::fakturySprzedazy},  {"KFVSN", EksportRAKS::korektySprzedazy},
    {"RDF", EksportRAKS::fakturySprzedazy},
};

// Kontrahent zestawień: klucz wiersza detalicznego (Windows-1250), symbol z kontami 99999, nazwy w UTF-8.
const StalyTekst tekstyZestawienRAKS[] = {
    {&Dokument::kluczKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::symbolKontrahenta, "d:99999 o:99999"},
    {&Dokument::nazwaKrotka, SPRZEDAZ_DETALICZNA_UTF8},
    {&Dokument::nazwaPelnaKontrahenta, SPRZEDAZ_DETALICZNA_UTF8},
};

}  // namespace

// Export settings: file extension, UTF-8 contractor rows, list layout, contractor numbering from
// one, the summary documents for both sales lists, domestic JPK kinds, and collection of
// contractors into a set.
const WariantEksportu EksportRAKS::wariant = {
    .rozszerzenie = ".xml",
    .stronaWierszyKontrahentow = StronaKodowa::utf8,
    .liczbaList = EksportRAKS::liczbaList,
    .rodzaje = rodzajeRAKS,
    .numeracja = NumeracjaKontrahentow::wedlugDanychOdJedynki,
    .smrdf = {.numer = "SMRDF nr", .teksty = tekstyZestawienRAKS, .lista = EksportRAKS::fakturySprzedazy},
    .mzkrfofvs = {.numer = "MZKRFoFVS nr", .teksty = tekstyZestawienRAKS, .lista = EksportRAKS::korektySprzedazy},
    .rodzajeJpk = rodzajeKrajoweJpk,
    .zbiorKontrahentow = true,
};

// The whole file is written inside the constructor. Once it returns, zapisano holds the result of
// finishing the write.
EksportRAKS::EksportRAKS(const c4_Exp_Ust_RAKS& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    // Wiersze kontrahentów przechodzą na UTF-8 zaraz po plikach pomocniczych, które zostają w Windows-1250.
    dane.przygotujDaneEksportu();

    // All output goes through the stream owned by dane.
    StrumienWyjsciowy& plik = dane.plik;
    // "%Y-%m-%d" needs 11 bytes with the terminator, so 16 leaves room.
    char data[16] = {};
    const std::tm czas = platforma::czasLokalny();
    std::strftime(data, sizeof data, "%Y-%m-%d", &czas);
    // Header with the current local date as DATA_EKSPORTU.
    plik << "<?xml version=\"1.0\" encoding=\"utf-8\"?>" << koniecWiersza << "<RAKS_R3>" << koniecWiersza
         << "<EXPORT ID=\"1\" DATA_EKSPORTU=\"" << std::string_view(data) << "\" EKSPORTUJACY=\"ADMIN\" WERSJA=\"59\">" << koniecWiersza;

    // Contacts come first and are built from the contractor set collected by dane, not from the
    // documents being written.
    plik << "<KONTAKTY>" << koniecWiersza;
    // Symbol i nazwa kontaktu w UTF-8: okno dostaje je w Windows-1250, jak w porównaniu kontrahentów.
    KluczeKontrahentow klucze({KONTO_ODBIORCY_RAKS, KONTO_DOSTAWCY_RAKS}, StronaKodowa::utf8);
    for (const std::string& k : dane.zbiorKontrahentow) zapiszKontaktRAKS(plik, k, &klucze);
    plik << "</KONTAKTY>" << koniecWiersza;

    plik << "<ARTYKULY>" << koniecWiersza;
    // Writes articles GTU_01 to GTU_14. Their IDs are what the artykul field of documents points
    // to.
    for (int n = 1; n <= 14; ++n) {
        // Two-digit number without allocation. For example, n = 7 gives "07" and n = 14 gives
        // "14".
        const char numer[] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), '\0'};
        const std::string_view nn = numer;
        plik << "<WIERSZ ID=\"" << nn << "\" ID_GRUPY=\"1\" RODZAJ=\"Towar\" LICENCJA=\"false\" INDEKS=\"GTU_" << nn
             << "\" NAZWA=\"GTU_" << nn
             << "\" PKWIU=\"\" ID_STAWKI_VAT=\"12\" STAWKA_VAT=\"23,00\" TYP_STAWKI_VAT=\"12\" ID_JEDNOSTKI_MIARY=\"1\" "
                "SKROT_JEDNOSTKI_MIARY=\"szt\" NAZWA_JEDNOSTKI_MIARY=\"szt\" PODZIELNOSC=\"true\" ID_OPAKOWANIA=\"0\" "
                "SZTUK_W_OPAKOWANIU=\"0\" NEW_ID=\"0\" OZNACZENIE_GTU_VAT=\""
             << nn << "\"/>" << koniecWiersza;
    }
    plik << "</ARTYKULY>" << koniecWiersza;

    plik << "<SPOSOBY_PLATNOSCI>" << koniecWiersza;
    // Ids start at 1 and follow the table order, matching sposob(id).
    int id = 0;
    for (const SposobPlatnosci& s : sposobyPlatnosci) {
        plik << "<WIERSZ ID=\"" << ++id << "\" NAZWA=\"" << s.nazwa << "\" TERMIN=\"" << s.termin
             << "\" ANALITYKA_FK=\"\" ROZLICZENIE_GOTOWKOWE=\"" << s.gotowkowe << "\" ROZLICZENIE_CALKOWITE=\""
             << s.calkowite << "\" RODZAJ_ROZLICZENIA=\"" << s.rodzaj << "\" ID_METODY_PLATNOSCI=\"" << s.metoda
             << "\" NAZWA_METODY_PLATNOSCI=\"" << s.nazwa
             << "\" ID_RACHUNKU_BANKOWEGO=\"\" NUMER_RACHUNKU_BANKOWEGO=\"\" NEW_ID=\"0\" PODSTAWA_TERMINU_SP=\"0\" "
                "PODSTAWA_TERMINU_ZAK=\"0\" POMIN_SOBOTY_SP=\"false\" POMIN_NIEDZIELE_SP=\"false\" "
                "POMIN_SOBOTY_ZAK=\"false\" POMIN_NIEDZIELE_ZAK=\"false\" WIDOCZNY_DLA_PLATNOSCI=\"true\" "
                "WIDOCZNY_DLA_PLATNOSCI_SP=\"true\" POMIN_SWIETA_ZAK=\"false\" POMIN_SWIETA_SP=\"false\" />"
             << koniecWiersza;
    }
    plik << "</SPOSOBY_PLATNOSCI>" << koniecWiersza;

    plik << "<FAKTURY_ZAKUPU>" << koniecWiersza;
    // Each section is opened and closed even when its list is empty.
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[fakturyZakupu])
        zapiszFaktureZakupuRAKS(wpis, plik, ustawienia);
    plik << "</FAKTURY_ZAKUPU>" << koniecWiersza << "<KOREKTY_FAKTUR_ZAKUPU>" << koniecWiersza;
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[korektyZakupu])
        zapiszKorekteZakupuRAKS(wpis, plik, ustawienia);
    plik << "</KOREKTY_FAKTUR_ZAKUPU>" << koniecWiersza << "<FAKTURY_SPRZEDAZY>" << koniecWiersza;
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[fakturySprzedazy])
        zapiszFaktureSprzedazyRAKS(wpis, plik, ustawienia);
    plik << "</FAKTURY_SPRZEDAZY>" << koniecWiersza << "<KOREKTY_SPRZEDAZY>" << koniecWiersza;
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[korektySprzedazy])
        zapiszKorekteSprzedazyRAKS(wpis, plik, ustawienia);
    plik << "</KOREKTY_SPRZEDAZY>" << koniecWiersza << "</EXPORT>" << koniecWiersza << "</RAKS_R3>" << koniecWiersza;
    // Finishes the file before showing the key warning, so the warning reflects all contacts
    // written.
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

EksportRAKS::~EksportRAKS() = default;

// Without a form from the file, the method is always "Inna". With one, rules are tried in order
// and the first match wins; no match means "Przelew".
SposobPlatnosciRAKS EksportRAKS::wybierzSposobPlatnosciRAKS(std::string_view formaPlatnosci, bool formaZPliku) {
    if (!formaZPliku) return sposob(SPOSOB_INNA);
    std::string forma(formaPlatnosci);
    // Uppercased before matching, because the rule fragments are uppercase.
    zamienNaWielkieLitery(forma);
    for (const RegulaPlatnosci& r : regulyPlatnosci) {
        // Within one rule, the whole-text comparison is checked before the fragments.
        if (!r.rowna.empty() && forma == r.rowna) return sposob(r.id);
        for (std::string_view fragment : r.zawiera)
            if (!fragment.empty() && forma.find(fragment) != std::string::npos) return sposob(r.id);
    }
    return sposob(SPOSOB_PRZELEW);
}

// A fresh WartosciWierszaRAKS per contact, so every escape cache starts invalid and is filled by
// this contact's rows.
int EksportRAKS::zapiszKontaktRAKS(StrumienWyjsciowy& plik, std::string kontakt, KluczeKontrahentow* klucze) {
    WartosciWierszaRAKS w;
    w.kontrahent(kontakt);
    const std::string_view poleSymbolu = widokPola(kontakt, POLE_SYMBOLU, ';');
    // Fallback account taken from the symbol.
    const std::string s = symbolKonta(poleSymbolu);
    // Symbol "d:NNNNN o:NNNNN": odstępy z końców, podwójne odstępy na pojedyncze, odstęp na ';'.
    std::string t(poleSymbolu);
    usunSpacjeZKoncow(t);
    zamienWszystkieWMiejscu(t, "  ", " ");
    zamienWszystkieWMiejscu(t, "  ", " ");
    std::replace(t.begin(), t.end(), ' ', ';');
    const std::string_view a = widokPola(t, 0, ';');
    const std::string_view b = widokPola(t, 1, ';');
    // Uses the digits of whichever part carries the marker. Otherwise it uses the account symbol,
    // unless that is "N", in which case it uses a NIP of at least 10 digits, else "99999". For
    // example, "d:11 o:22" gives receiver account "22" and supplier account "11".
    const auto numerKonta = [&](std::string_view znacznik) -> std::string {
        if (zawieraTekst(a, znacznik)) return zostawTylkoCyfry(a);
        if (zawieraTekst(b, znacznik)) return zostawTylkoCyfry(b);
        if (s != "N") return s;
        return w[Pole::nip].size() >= NAJKROTSZY_NIP_PLATNIKA ? w[Pole::nip] : "99999";
    };
    w[Pole::kontoOdbiorcy] = numerKonta("o:");
    w[Pole::kontoDostawcy] = numerKonta("d:");

    // ID is escaped separately because the contact tables have no ID attribute.
    const TekstXml numer = atrybutXml(w[Pole::numerKontrahenta], StronaKodowa::utf8);
    plik << " <WIERSZ ID = \"" << numer << '"';
    zapiszAtrybuty(plik, zapisKontaktu, &w);
    plik << '>' << koniecWiersza << " <DANE_DODATKOWE>" << koniecWiersza;
    plik << "   <WIERSZ ID = \"" << numer << '"';
    zapiszAtrybuty(plik, zapisDanychDodatkowych, &w);
    plik << "/>" << koniecWiersza << "  </DANE_DODATKOWE>" << koniecWiersza << " </WIERSZ>" << koniecWiersza;

    // RaksSQL rozpoznaje kontakt po kontach. Dane kontaktu to wartości atrybutów, jak je właśnie zapisano (po
    // cięciu i zamianach); ID to tylko numer, a symbol, numer domu i lokalu plik ma najwyżej w kontach.
    if (klucze) {
        std::string dane;
        // Rebuilds the written attribute values from the escape cache that zapiszAtrybuty just
        // filled. Every escaped value field in these two tables was written above, so the cache
        // entries are current.
        for (const std::span<const Atrybut> tabela : {std::span<const Atrybut>(atrybutyKontaktu),
                                                      std::span<const Atrybut>(daneDodatkowe)})
            for (const Atrybut& a : tabela) {
                if (a.pole == Pole::stala) continue;
                dane.append(bezZamianXml(a.pole) ? std::string_view(w[a.pole])
                                                 : w.gotowe[static_cast<std::size_t>(a.pole)].widok());
                // '<' cannot occur in escaped attribute text or in export-built values, so it
                // separates the values unambiguously.
                dane += '<';
            }
        // Key 0 is the receiver account and key 1 the supplier account. The second call moves
        // dane, so it must come last.
        klucze->dodaj(0, w[Pole::kontoOdbiorcy], dane, poleSymbolu, w[Pole::nazwaPelna]);
        klucze->dodaj(1, w[Pole::kontoDostawcy], std::move(dane), poleSymbolu, w[Pole::nazwaPelna]);
    }
    // Always returns 0.
    return 0;
}

// Each of the four writers passes its own row description to zapiszDokument and always returns 0.
int EksportRAKS::zapiszFaktureZakupuRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                         const c4_Exp_Ust_RAKS& ustawienia) {
    zapiszDokument(wierszFZ, wpis, plik, ustawienia);
    return 0;
}

int EksportRAKS::zapiszKorekteZakupuRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                         const c4_Exp_Ust_RAKS& ustawienia) {
    zapiszDokument(wierszKZ, wpis, plik, ustawienia);
    return 0;
}

int EksportRAKS::zapiszFaktureSprzedazyRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                            const c4_Exp_Ust_RAKS& ustawienia) {
    zapiszDokument(wierszFS, wpis, plik, ustawienia);
    return 0;
}

int EksportRAKS::zapiszKorekteSprzedazyRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                            const c4_Exp_Ust_RAKS& ustawienia) {
    zapiszDokument(wierszKS, wpis, plik, ustawienia);
    return 0;
}

// Fills the shared values in a fixed order (contractor, dates, numbers, sums, payment, JPK fields,
// fiscalization), then writes the header, positions, rate sections and payment. Each step reads
// fields set by earlier ones.
void EksportRAKS::zapiszDokument(const OpisWierszaRAKS& opis, const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                 const c4_Exp_Ust_RAKS& ustawienia) {
    // Works on a copy of the document view.
    ZwartyDokument d = wpis.d;
    std::string_view kodyJpk = wpis.kodyJPKV7;
    // Incremented before use, so document ids are unique across all four sections of the file.
    ++licznikDokumentow;
    // Created on the first document and reused afterwards, so the string buffers and caches
    // persist between documents.
    if (!wartosci) wartosci = std::make_unique<WartosciWierszaRAKS>();
    WartosciWierszaRAKS& w = *wartosci;
    w[Pole::id] = std::to_string(licznikDokumentow);
    // Must run before any field is written in this document: it invalidates the caches of the
    // previous document's texts.
    w.kontrahentDokumentu(wpis.wierszKontrahenta);
    ustawDateUtf8(w[Pole::dataWystawienia], d.dataWystawienia());
    // Purchase receipt date from the shared helper.
    ustawDateUtf8(w[Pole::dataWplywu], dataWplywuZakupu(d));
    ustawDateUtf8(w[Pole::dataSprzedazy], d.dataSprzedazy());
    ustawDateUtf8(w[Pole::terminZaplaty], d.terminZaplaty());
    ustawDateUtf8(w[Pole::dataDokKorygowanego], d.dataDokKorygowanego());
    ustawUtf8(w[Pole::numerDok], d.numerDok());
    ustawUtf8(w[Pole::nrDokKorygowanego], d.nrDokKorygowanego());
    ustawKwote(w[Pole::sumaNetto], d.sumaNetto());
    ustawKwote(w[Pole::sumaVAT], d.sumaVAT());
    ustawKwote(w[Pole::sumaBrutto], d.sumaBrutto());
    // The settings switch decides whether the document's payment form is matched against the rules
    // at all.
    const SposobPlatnosciRAKS platnosc =
        wybierzSposobPlatnosciRAKS(d.formaPlatnosci(), przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI));
    w[Pole::idPlatnosci] = std::to_string(platnosc.id);
    w[Pole::nazwaPlatnosci] = platnosc.nazwa;
    // Pola z listy kodów JPK liczone tylko przy liście innej niż poprzedniego dokumentu (listy się powtarzają).
    if (w.kodyJpk.inny(kodyJpk)) {
        // Remembered before recomputing, so the key and all derived fields change together.
        w.kodyJpk.zapamietaj(kodyJpk);
        w[Pole::mpp] = zawieraKodJpk(kodyJpk, "MPP") ? "1" : "0";
        std::string& procedury = w[Pole::proceduryVat];
        ustawUtf8(procedury, kodyRozdzieloneOdstepami(kodyJpk));
        std::string& proceduryZakupu = w[Pole::proceduryZakupu];
        // Copied before the spaces are replaced, so both lists start from the same text and differ
        // only in trimming. For example, " MPP TP " gives ",MPP,TP," for sales and "MPP,TP" for
        // purchases.
        proceduryZakupu = procedury;
        usunSpacjeZKoncow(proceduryZakupu);
        std::replace(procedury.begin(), procedury.end(), ' ', ',');
        std::replace(proceduryZakupu.begin(), proceduryZakupu.end(), ' ', ',');
        // Cached with the list, so a document reusing the previous list keeps this flag correct.
        w.kodFP = zawieraKodJpk(kodyJpk, "FP");
        // Artykuł: najniższa grupa GTU wśród oznaczeń, 14 bez grupy.
        std::size_t artykul = 0;
        while (artykul < KODY_GTU.size() && !zawieraKodJpk(kodyJpk, KODY_GTU[artykul])) ++artykul;
        w[Pole::artykul] = std::to_string(artykul + 1);
    }
    // Recomputed for every document because the fiscalization field is not part of the cached
    // list.
    const bool fiskalny = d.fiskalizacja() == "TAK" || w.kodFP;
    w[Pole::zafiskalizowany] = prawdaFalsz(fiskalny);
    // Empty strings when the document is not fiscalized; otherwise copies of the number and date
    // set above.
    w[Pole::numerFsDoPa] = fiskalny ? w[Pole::numerDok] : std::string_view();
    w[Pole::dataFsDoPa] = fiskalny ? w[Pole::dataWystawienia] : std::string_view();

    // Wcięcia, znaczniki i nazwy sekcji to stałe programu: szybką drogą strumienia, CR LF w nich zamierzone.
    plik << opis.wciecieNaglowka << "<WIERSZ";
    zapiszAtrybuty(plik, opis.naglowek, &w);
    // Opens the positions block right after the header row.
    plik << ">\r\n  <POZYCJE>\r\n";
    // Pozycje niosą netto, VAT i brutto stawki; sekcje stawek po nich te same kwoty.
    dane.stawkiWPliku.dokument(wpis, MIEJSCA_STAWEK);
    for (const StawkaRAKS& s : stawki) {
        // Rates whose gross is zero get no position and no section row, even when netto or VAT is
        // nonzero.
        if (!rozneOdZera(d.kwota(s.koszyk.brutto))) continue;
        // Position ids continue across documents.
        w.stawka(s, d, ++licznikPozycji, false);
        // Every written position is reported to the tracker with the same three amounts.
        dane.stawkiWPliku.wiersz(s.koszyk, d.kwota(s.koszyk.netto), d.kwota(s.koszyk.vat), d.kwota(s.koszyk.brutto));
        plik << opis.wcieciePozycji << "<WIERSZ";
        zapiszAtrybuty(plik, opis.pozycja, &w);
        plik << " />\r\n";
    }
    plik << "  </POZYCJE>\r\n";
    // Corrections write two sections and invoices one; each repeats the positions' rates in the
    // same order.
    for (const OpisWierszaRAKS::Sekcja& sekcja : opis.sekcjeStawek) {
        plik << "  <" << sekcja.nazwa << ">\r\n";
        for (const StawkaRAKS& s : stawki) {
            if (!rozneOdZera(d.kwota(s.koszyk.brutto))) continue;
            // Passes the last position id without incrementing; the section tables do not write
            // it.
            w.stawka(s, d, licznikPozycji, true);
            plik << "   <WIERSZ";
            zapiszAtrybuty(plik, sekcja.wiersz, &w);
            plik << " />\r\n";
        }
        plik << "  </" << sekcja.nazwa << ">\r\n";
    }
    // One payment row per document, holding the document's gross total.
    plik << "  <PLATNOSCI>\r\n   <WIERSZ";
    zapiszAtrybuty(plik, zapisPlatnosci, &w);
    // FZ and KZ close the payment block on the row's own line; FS and KS put it on a new line.
    plik << (opis.platnoscZZamknieciem ? Literal(" />  </PLATNOSCI>\r\n </WIERSZ>\r\n")
                                       : Literal(" />\r\n  </PLATNOSCI>\r\n </WIERSZ>\r\n"));
}
