/*
 * Tests for the helpers in wspolne_jpk that the JPK readers share. Prefix removal is checked
 * against a direct reference over random texts, then come address splitting, the cleaning pass
 * over file text, contractor names and addresses through KontrahenciJpk, and country names from
 * codes. Buyer numbers and sales amounts are compared across the JPK_VAT, JPK_V7 and JPK_FA
 * readers. Several tests reuse one KontrahenciJpk object with repeated or alternating inputs,
 * expecting each result to depend only on the current input and not on earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "model/dokument.h"
#include "readers/jpk/czytnik_jpk_fa_xml.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"
#include "readers/jpk/czytnik_jpk_vat_xml.h"
#include "readers/jpk/wspolne_jpk.h"

namespace {

// Adres z tabeli i części, które ma dać.
struct PrzypadekAdresu {
    // adres is the input text; the remaining members are the expected parts.
    const char* adres;
    const char *ulica, *budynek, *lokal, *kod, *miasto, *kraj;
};

// All six address fields are compared. An empty expected string requires the field to stay empty.
void sprawdzCzesciAdresu(const Dokument& d, const PrzypadekAdresu& p) {
    EXPECT_EQ(d.ulicaKontrahenta, p.ulica);
    EXPECT_EQ(d.nrBudynkuKontrahenta, p.budynek);
    EXPECT_EQ(d.nrLokaluKontrahenta, p.lokal);
    EXPECT_EQ(d.kodPocztowy, p.kod);
    EXPECT_EQ(d.miastoKontrahenta, p.miasto);
    EXPECT_EQ(d.krajKontrahenta, p.kraj);
}

// Każde "prefiks:" znika, wystąpienia szukane w tekście przed usuwaniem, od lewej, bez nakładania; tekst długi
// i krótki (okna po 16 bajtów i końcówka), prefiks na początku i na końcu, powtórzony, NUL na końcu.
TEST(PrefiksJpk, JakUsuwanieZnalezionych) {
    // Reference implementation. It finds each "prefix:" in the original text from left to right,
    // resumes the search after the match so occurrences never overlap, and copies the gaps between
    // them. For example, "ttns:" with prefix "tns" gives "t".
    const auto wprost = [](const std::string& tekst, const std::string& prefiks) {
        const std::string wzor = prefiks + ":";
        std::string wynik;
        std::size_t od = 0;
        for (std::size_t z = tekst.find(wzor); z != std::string::npos; z = tekst.find(wzor, od)) {
            wynik.append(tekst, od, z - od);
            od = z + wzor.size();
        }
        // od is 0 only when nothing matched, because any match moves it past a non-empty pattern.
        // Such text comes back whole, trailing NUL bytes included.
        if (od == 0) return tekst;
        wynik.append(tekst, od);
        while (!wynik.empty() && wynik.back() == '\0') wynik.pop_back();
        return wynik;
    };
    // ':' appears twice to make matches more frequent. NUL is included so that texts ending in NUL
    // occur.
    const char znaki[] = {'t', 'n', 's', ':', ':', '<', '>', 'x', 't', 'n', '\0'};
    const std::string prefiksy[] = {"tns", "t", "nt", "tnstns"};
    // A fixed seed makes any failing text reproducible.
    std::mt19937 los(8);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string tekst;
        // Lengths from 0 to 69 cover empty text, texts shorter than one 16-byte window, and up to
        // four windows plus a tail.
        const int dlugosc = static_cast<int>(los() % 70);
        for (int i = 0; i < dlugosc; ++i) tekst += znaki[los() % std::size(znaki)];
        for (const std::string& prefiks : prefiksy) {
            std::string wynik = tekst;
            usunPrefiksJpk(wynik, prefiks);
            // ASSERT stops at the first mismatch and prints both the text and the prefix.
            ASSERT_EQ(wynik, wprost(tekst, prefiks)) << tekst << " / " << prefiks;
        }
    }
}

TEST(RozdzielAdres, PolaAdresuZTabeli) {
    // A five-digit code such as 10115 is expected as "10-115", and a country after a final comma
    // keeps its leading space. The code may come before or after the street. A lone word goes into
    // the street. "12 / 4 /B" gives building 12 and flat "4 B", and a four-digit code is kept as
    // it is. "ABC, X" splits while "AB, XYZ" stays whole. POLSKA fills the country whenever none
    // is given, including for empty input.
    const PrzypadekAdresu przypadki[] = {
        {"UL. KWIATOWA 5/3, 00-950 WARSZAWA", "KWIATOWA", "5", "3", "00-950", "WARSZAWA", "POLSKA"},
        {"BERLINER STR. 7, 10115 BERLIN, NIEMCY", "BERLINER STR.", "7", "", "10-115", "BERLIN", " NIEMCY"},
        {"00-950 WARSZAWA, KWIATOWA 5", "KWIATOWA", "5", "", "00-950", "WARSZAWA", "POLSKA"},
        {"KWIATOWA 5 00-950 WARSZAWA", "KWIATOWA", "5", "", "00-950", "WARSZAWA", "POLSKA"},
        {"WARSZAWA", "WARSZAWA", "", "", "", "", "POLSKA"},
        {"KWIATOWA 12 / 4 /B, 1234 X", "KWIATOWA", "12", "4 B", "1234", "X", "POLSKA"},
        {"ABC, X", "ABC", "", "", "", "X", "POLSKA"},
        {"AB, XYZ", "AB, XYZ", "", "", "", "", "POLSKA"},
        {"RYNEK, 00-001 WARSZAWA", "RYNEK", "", "", "00-001", "WARSZAWA", "POLSKA"},
        {"KWIATOWA 5 12", "KWIATOWA 5 12", "", "", "", "", "POLSKA"},
        {"", "", "", "", "", "", "POLSKA"},
        {",,,,", ",,,,", "", "", "", "", "POLSKA"},
        {"00-950,", ", 00-950", "", "", "", "", "POLSKA"},
    };
    for (const PrzypadekAdresu& p : przypadki) {
        SCOPED_TRACE(p.adres);
        Dokument d;
        rozdzielAdres(p.adres, d);
        sprawdzCzesciAdresu(d, p);
    }
}

TEST(OczyscTekstJpk, RegulyPrzejsciaCzyszczacego) {
    // Input text and the text expected after cleaning.
    struct Przypadek {
        std::string wejscie;
        std::string wynik;
    };
    // Namespace declarations and other attributes are dropped. typ with a one-letter value
    // disappears, while a longer value stays without its quotes. &amp; and &quot; vanish in either
    // letter case, even without the semicolon. \r\n and \n are removed, but a lone \r stays.
    // Trailing NUL bytes are cut. etd: stays unless it is asked for.
    const Przypadek przypadki[] = {
        // Tekst jest już w Windows-1250 (przekodowany przy otwarciu): litery bez zmian, półpauza to łącznik.
        {"zażółć €", "zażółć €"},
        {"1\x96" "2", "1-2"},
        {"<JPK xmlns=\"a\" x=\"1\">b</JPK>", "<JPK>b</JPK>"},
        {"<JPK XMLNS=\"a\">", "<JPK>"},
        {"a xmlns b", "a"},
        {"<tns:A>1</TNS:A>", "<A>1</A>"},
        {"<ns2:A>1</NS9:A>", "<A>1</A>"},
        {"<SprzedazWiersz typ=\"G\">", "<SprzedazWiersz>"},
        {"<SprzedazWiersz typ=\"GG\">", "<SprzedazWiersz typ=GG>"},
        {"<Faktura typ='G'>", "<Faktura>"},
        {"A&amp;B&AMP;C", "ABC"},
        {"A&quot;B&QUOT;C", "ABC"},
        // Apostrof znakiem; "&lt;" i "&gt;" zostają do tekstu pola ('<' udawałby znacznik, '>' kończyłby go).
        {"O&apos;Neil &lt;A&gt;", "O'Neil &lt;A&gt;"},
        {"\"\x84\x94;&", ""},
        {"a\r\nb\nc\rd", "abc\rd"},
        {"etd:NIP", "etd:NIP"},
        {std::string("abc\0\0", 5), "abc"},
        {"&quot", ""},
        {"a&QUOT", "a"},
        {"\xC5", "\xC5"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        std::string tekst = p.wejscie;
        oczyscTekstJpk(tekst);
        EXPECT_EQ(tekst, p.wynik);
    }
}

TEST(OczyscTekstJpk, PrefiksyZadeklarowaneWPliku) {
    struct Przypadek {
        std::string wejscie;
        bool zEtd;
        std::string wynik;
    };
    // Prefixes declared with xmlns:name are removed: up to six letters in these cases ("abcdef"
    // goes, "abcdefg" stays), and only when the letter case matches ("q" declared, "Q" used,
    // kept). With zEtd, etd: is removed in both letter cases.
    const Przypadek przypadki[] = {
        {"<a:JPK xmlns:a=\"x\"><a:Wiersz>1</a:Wiersz>a:b</a:JPK>", false, "<JPK><Wiersz>1</Wiersz>b</JPK>"},
        {"<abcdef:X xmlns:abcdef=\"u\">1</abcdef:X>", false, "<X>1</X>"},
        {"<abcdefg:X xmlns:abcdefg=\"u\">1</abcdefg:X>", false, "<abcdefg:X>1</abcdefg:X>"},
        {"<Q:X xmlns:q=\"u\">1</Q:X>", false, "<Q:X>1</Q:X>"},
        {"<etd:NIP>1</ETD:NIP>", true, "<NIP>1</NIP>"},
        {"<etd:NIP>1</etd:NIP>", false, "<etd:NIP>1</etd:NIP>"},
        {"xmlns:a xmlns:=<a:B>", false, "xmlns:a>"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        std::string tekst = p.wejscie;
        oczyscTekstJpk(tekst, p.zEtd);
        EXPECT_EQ(tekst, p.wynik);
    }
}

// Bardzo wiele deklaracji prefiksów i wzorców bez domknięcia: czas liniowy, wynik jak przy osobnych przejściach.
TEST(OczyscTekstJpk, WrogieWejscieZostajeLiniowe) {
    std::string deklaracje;
    // Declares prefixes p0 to p99999, then uses p7, so the declared prefix must be found among
    // 100000 others.
    for (int i = 0; i < 100000; ++i) deklaracje += "xmlns:p" + std::to_string(i % 100000) + "=";
    std::string tekst = deklaracje + "<p7:A>1</p7:A>";
    oczyscTekstJpk(tekst);
    EXPECT_NE(tekst.find("<A>1</A>"), std::string::npos);

    std::string bezRownaSie;
    // "xmlns:" without '=' repeated 200000 times; only the size is checked, and the result must
    // not grow.
    for (int i = 0; i < 200000; ++i) bezRownaSie += "xmlns:";
    oczyscTekstJpk(bezRownaSie);
    EXPECT_TRUE(bezRownaSie.empty() || bezRownaSie.size() <= 200000 * 6);

    // 3,000,000 bytes with " xmln" at every tenth position, each an unfinished start of "xmlns".
    // At this size, rescanning from each occurrence would make the test visibly slow. The whole
    // text is expected to become empty.
    std::string bezNawiasu(3000000, 'a');
    for (std::size_t i = 0; i < bezNawiasu.size(); i += 10) bezNawiasu.replace(i, 5, " xmln");
    oczyscTekstJpk(bezNawiasu);
    EXPECT_EQ(bezNawiasu, "");
}

// Nazwy kontrahenta zależą tylko od tekstu nazwy, także gdy tekstów jest więcej, niż zbiór złożonych nazw mieści
// (tu 5000, w obie strony), i gdy ten sam kontrahent wraca zapisany inaczej.
TEST(NazwyKontrahentaJpk, KazdaNazwaTakSamoPrzyPowtorzeniach) {
    // One object serves more than 10000 calls, so anything it keeps between calls carries over
    // throughout.
    KontrahenciJpk kontrahenci;
    const auto sprawdz = [&kontrahenci](const std::string& nazwa, const std::string& pelna,
                                        const std::string& symbol) {
        Dokument d;
        kontrahenci.ustawNazwy(nazwa, d);
        EXPECT_EQ(d.nazwaPelnaKontrahenta, pelna) << nazwa;
        EXPECT_EQ(d.kluczKontrahenta, pelna) << nazwa;
        EXPECT_EQ(d.symbolKontrahenta, symbol) << nazwa;
        EXPECT_EQ(d.nazwaKrotka, symbol) << nazwa;
    };
    constexpr int NAZW = 5000;
    for (int i = 0; i < NAZW; ++i) {
        const std::string n = std::to_string(i);
        const std::string pelna = "HURTOWNIA ZDROWIE " + n + " SP. Z O.O.", symbol = "HURT. ZDROWIE " + n;
        // A mixed-case name is expected in upper case for the full name and key, with "HURT." in
        // the symbol and short name. It alternates with " a ", which has its own fixed expected
        // name, so each new name is followed by a repeated one.
        sprawdz("Hurtownia Zdrowie " + n + " sp. z o.o.", pelna, symbol);
        sprawdz(" a ", "SPRZEDA\xAF DETALICZNA", "SPRZEDA\xAF DETALICZNA");
    }
    // A second pass in reverse order reaches the earliest names last, after 9999 other calls. Each
    // name is also given in upper case with trailing spaces and must give the same parts.
    for (int i = NAZW - 1; i >= 0; --i) {
        const std::string n = std::to_string(i);
        const std::string pelna = "HURTOWNIA ZDROWIE " + n + " SP. Z O.O.", symbol = "HURT. ZDROWIE " + n;
        sprawdz("Hurtownia Zdrowie " + n + " sp. z o.o.", pelna, symbol);
        sprawdz(pelna + "  ", pelna, symbol);
        // Stops at the first failure instead of printing thousands of repeats.
        if (::testing::Test::HasFailure()) return;
    }
}

// Adres z pliku: te same części za każdym razem; dokument, który ma już miasto, dostaje kraj z niego jak dotąd.
TEST(AdresJpk, TeSameCzesciPrzyPowtorzeniachIPolachJuzWypelnionych) {
    // Lowercase input comes back in upper case, Polish letters included, and an empty address
    // still gets the country POLSKA.
    const PrzypadekAdresu przypadki[] = {
        {"ul. Długa 10/2, 00-950 Warszawa", "DŁUGA", "10", "2", "00-950", "WARSZAWA", "POLSKA"},
        {"Kwiatowa 1 31-147 Kraków", "KWIATOWA", "1", "", "31-147", "KRAKÓW", "POLSKA"},
        {"", "", "", "", "", "", "POLSKA"},
    };
    KontrahenciJpk kontrahenci;
    // Two passes over the same object; the second must match the first.
    for (int powtorzenie = 0; powtorzenie < 2; ++powtorzenie) {
        for (const PrzypadekAdresu& p : przypadki) {
            SCOPED_TRACE(p.adres);
            Dokument d;
            kontrahenci.ustawAdres(p.adres, d);
            sprawdzCzesciAdresu(d, p);
        }
    }
    // The document arrives with miastoKontrahenta already holding a city and a country. After
    // ustawAdres("x"), the street is "X", the city keeps only "WARSZAWA", and the country is "
    // NIEMCY" with a leading space.
    Dokument d;
    d.miastoKontrahenta = "WARSZAWA, NIEMCY";
    kontrahenci.ustawAdres("x", d);
    EXPECT_EQ(d.ulicaKontrahenta, "X");
    EXPECT_EQ(d.miastoKontrahenta, "WARSZAWA");
    EXPECT_EQ(d.krajKontrahenta, " NIEMCY");
}

// Kraj z kodu na przemian dla różnych kodów: każdy kod ma swoją nazwę, nie tę zapamiętaną po poprzednim.
TEST(KrajJpk, NazwaWedlugKoduPrzyZmianachKodu) {
    // The codes alternate DE, HU, DE, DE, XX, HU, so each name is checked after a different code.
    // The unknown XX gives an empty name.
    const std::pair<const char*, const char*> kody[] = {
        {"DE", "Niemcy"}, {"HU", "Węgry"}, {"DE", "Niemcy"}, {"DE", "Niemcy"}, {"XX", ""}, {"HU", "Węgry"},
    };
    KontrahenciJpk kontrahenci;
    for (const auto& [kod, nazwa] : kody) EXPECT_EQ(kontrahenci.nazwaKraju(kod), nazwa) << kod;
}

// Nabywca bez numeru ("brak" w każdej wielkości liter i z odstępami) nie ma NIP-u w żadnym czytniku JPK; inny numer
// wielkimi literami.
TEST(NumerNabywcyJpk, BrakToNabywcaBezNumeru) {
    LicznikiWczytania liczniki;
    // "brak" in any letter case, with or without surrounding spaces, and an empty number all give
    // an empty NIP. "brakx" is not "brak" and comes back as "BRAKX". A space inside a number is
    // kept.
    const std::pair<const char*, const char*> numery[] = {
        {"brak", ""}, {" Brak ", ""}, {"BRAK", ""}, {"", ""}, {"brakx", "BRAKX"}, {"de 123", "DE 123"},
    };
    // The JPK_FA reader is called on an instance, while the other two are called statically. Its
    // rows use P_5B for the buyer number and P_13_1 for an amount.
    CzytnikJpkFaXml fa;
    for (const auto& [numer, nip] : numery) {
        SCOPED_TRACE(numer);
        // K_19 gives the row an amount next to the number being tested.
        const std::string wiersz = std::string("<NrKontrahenta>") + numer + "</NrKontrahenta><K_19>1</K_19>";
        EXPECT_EQ(CzytnikJpkV7Xml::odczytajDokumentSprzedazy(wiersz, liczniki).NIP, nip);
        EXPECT_EQ(CzytnikJpkVatXml::odczytajDokumentSprzedazy(wiersz, liczniki).NIP, nip);
        EXPECT_EQ(
            fa.odczytajFaktureSprzedazy(std::string("<P_5B>") + numer + "</P_5B><P_13_1>1</P_13_1>", liczniki).NIP,
            nip);
    }
}

// Kwoty wiersza sprzedaży JPK_V7 i JPK_VAT z jednej tabeli: koszyki stawek, netto i VAT sumowane w kolejności pól
// pliku, brutto od najwyższej stawki (w JPK_V7 na końcu NP). Kwoty wybrane tak, że każda inna kolejność dodawań
// daje inne bity sumy. JPK_VAT nie ma K_11 (NP). Pola z samym "-0" dają sumy -0, jak dotąd.
TEST(KwotySprzedazyJpk, KoszykiISumyWKolejnosciPol) {
    LicznikiWczytania liczniki;
    // The asserts below map the fields: K_10 to ZW, K_11 to NP, K_13 to 0%, K_15 and K_16 to 5%
    // net and VAT, K_17 and K_18 to 8%, K_19 and K_20 to 23%.
    const std::string wiersz =
        "<K_10>0.23</K_10><K_11>0.90</K_11><K_13>0.66</K_13><K_15>0.82</K_15><K_16>0.52</K_16>"
        "<K_17>0.25</K_17><K_18>0.69</K_18><K_19>0.30</K_19><K_20>0.11</K_20>";
    for (const bool zV7 : {true, false}) {
        SCOPED_TRACE(zV7 ? "JPK_V7" : "JPK_VAT");
        const Dokument d = zV7 ? CzytnikJpkV7Xml::odczytajDokumentSprzedazy(wiersz, liczniki)
                               : CzytnikJpkVatXml::odczytajDokumentSprzedazy(wiersz, liczniki);
        // EXPECT_EQ on double compares exact values, so each expected expression must add its
        // terms in the same order as the reader.
        EXPECT_EQ(d.nettoZW, 0.23);
        EXPECT_EQ(d.bruttoZW, 0.23);
        EXPECT_EQ(d.nettoNP, zV7 ? 0.90 : 0.0);
        EXPECT_EQ(d.bruttoNP, zV7 ? 0.90 : 0.0);
        EXPECT_EQ(d.netto0, 0.66);
        EXPECT_EQ(d.brutto0, 0.66);
        EXPECT_EQ(d.netto5, 0.82);
        EXPECT_EQ(d.VAT5, 0.52);
        EXPECT_EQ(d.brutto5, 0.82 + 0.52);
        EXPECT_EQ(d.netto8, 0.25);
        EXPECT_EQ(d.VAT8, 0.69);
        EXPECT_EQ(d.brutto8, 0.25 + 0.69);
        EXPECT_EQ(d.netto23, 0.30);
        EXPECT_EQ(d.VAT23, 0.11);
        EXPECT_EQ(d.brutto23, 0.30 + 0.11);
        // The ZW, NP and 0% buckets carry no VAT.
        EXPECT_EQ(d.VATZW + d.VATNP + d.VAT0, 0.0);
        EXPECT_EQ(d.sumaVAT, 0.52 + 0.69 + 0.11);
        if (zV7) {
            EXPECT_EQ(d.sumaNetto, 0.23 + 0.90 + 0.66 + 0.82 + 0.25 + 0.30);
            // Gross is summed from the highest rate down: 23, 8, 5, 0, ZW, and NP last. The
            // JPK_VAT sum below leaves NP out.
            EXPECT_EQ(d.sumaBrutto, (0.30 + 0.11) + (0.25 + 0.69) + (0.82 + 0.52) + 0.66 + 0.23 + 0.90);
            EXPECT_EQ(d.typDok, "FVSWALNP");
        } else {
            EXPECT_EQ(d.sumaNetto, 0.23 + 0.66 + 0.82 + 0.25 + 0.30);
            EXPECT_EQ(d.sumaBrutto, (0.30 + 0.11) + (0.25 + 0.69) + (0.82 + 0.52) + 0.66 + 0.23);
            EXPECT_EQ(d.typDok, "FVSN");
        }
    }

    // Every field is a negative zero; K_13 is written without decimals.
    const std::string zera =
        "<K_10>-0.00</K_10><K_11>-0.00</K_11><K_13>-0</K_13><K_15>-0.00</K_15><K_16>-0.00</K_16>"
        "<K_17>-0.00</K_17><K_18>-0.00</K_18><K_19>-0.00</K_19><K_20>-0.00</K_20>";
    for (const Dokument& d : {CzytnikJpkV7Xml::odczytajDokumentSprzedazy(zera, liczniki),
                              CzytnikJpkVatXml::odczytajDokumentSprzedazy(zera, liczniki)}) {
        // signbit tells -0.0 from +0.0, which compare equal with ==. Net is zero, so no kind is
        // expected.
        EXPECT_TRUE(std::signbit(d.netto23) && std::signbit(d.brutto23) && std::signbit(d.bruttoZW));
        EXPECT_TRUE(std::signbit(d.sumaNetto));
        EXPECT_TRUE(std::signbit(d.sumaVAT));
        EXPECT_TRUE(std::signbit(d.sumaBrutto));
        EXPECT_EQ(d.typDok, "");
    }
}

}  // namespace
