// Zapisy dekretu: kolejność żetonów stron WN i MA według rodzaju i salda, numery, kwoty kodów,
// wiersze waluty i bloki rozrachunku.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "writers/symfoniafk/zapisy_dekretu.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// Netto 100, VAT 23, brutto 123 (stawka 23%).
Dokument dokument(const char* rodzaj) {
    Dokument d = utworzDokument();
    d.typDok = rodzaj;
    d.numerDok = "F/1";
    d.terminZaplaty = "20240131";
    d.sumaNetto = d.netto23 = 100;
    d.sumaVAT = d.VAT23 = 23;
    d.sumaBrutto = d.brutto23 = 123;
    return d;
}

// Skrót zapisów z treści: "strona kwota konto Id Pozycja ZapisRownolegly" i "+R" za zapisem z rozrachunkiem.
std::vector<std::string> skrotZapisow(const std::string& tresc) {
    // Each Zapis block's fields are collected as they appear, and its ZapisRownolegly line is
    // taken as the last field, so it closes one summary entry. A Transakcja block that follows
    // marks the latest entry with " +R".
    std::vector<std::string> zapisy;
    std::istringstream wiersze(tresc);
    std::string w, strona, kwota, konto, id, pozycja;
    // Each key already includes the '=' with no following space, so the value is the rest of the
    // line. For example, "\t\tkwota =123.000000" yields "123.000000".
    auto wartosc = [&](const char* klucz) { return w.substr(std::string(klucz).size()); };
    while (std::getline(wiersze, w)) {
        // The writer ends every line with CR LF, and getline splits only on LF, so the trailing CR
        // must be removed before the exact comparison with "\tTransakcja{".
        if (!w.empty() && w.back() == '\r') w.pop_back();
        // rfind with a start position of 0 only checks for a match at the beginning, which makes
        // it a prefix test.
        if (w.rfind("\t\tstrona =", 0) == 0) strona = wartosc("\t\tstrona =");
        else if (w.rfind("\t\tkwota =", 0) == 0) kwota = wartosc("\t\tkwota =");
        else if (w.rfind("\t\tkonto =", 0) == 0) konto = wartosc("\t\tkonto =");
        else if (w.rfind("\t\tIdDlaRozliczen =", 0) == 0) id = wartosc("\t\tIdDlaRozliczen =");
        else if (w.rfind("\t\tPozycja =", 0) == 0) pozycja = wartosc("\t\tPozycja =");
        else if (w.rfind("\t\tZapisRownolegly =", 0) == 0)
            zapisy.push_back(strona + " " + kwota + " " + konto + " " + id + " " + pozycja + " " +
                             wartosc("\t\tZapisRownolegly ="));
        else if (w == "\tTransakcja{") zapisy.back() += " +R";
    }
    return zapisy;
}

// Holds the written text together with the saldo that zapiszDekretKrajowy reports, so one call
// serves both the order test and the balance test.
struct Dekret {
    std::string tresc;
    double saldo;
};

Dekret krajowy(const Dokument& d, const ListaTekstow& wn, const ListaTekstow& ma) {
    StrumienWyjsciowy plik;
    // Six decimal places make amounts appear as "100.000000", which is the form the expected
    // summaries use.
    plik.ustawMiejscaDziesietne(6);
    const double saldo = zapiszDekretKrajowy(plik, testy::spakowany(d), wn, ma).saldo;
    return {plik.tresc(), saldo};
}

// Entry order follows from the running balance. In the first FVZT case, WN 100 is written first,
// then MA 123 (balance -23), then WN 23 (balance 0), with IdDlaRozliczen values 1, 2 and 3. Tokens
// ending in R also get a Transakcja block.
TEST(ZapisyDekretuSymfoniaFK, KolejnoscZetonow) {
    struct Przypadek {
        const char* rodzaj;
        ListaTekstow wn, ma;
        std::vector<std::string> zapisy;
    };
    // In FVZK the balance reaches 0 after three entries (100 - 123 + 23). The remaining N(501) and
    // N(490) are written as parallel entries with Pozycja 1 and ZapisRownolegly 33. The WN entry
    // continues the numbering at 4, while the MA entry gets 101. In FVSF the negated tokens form
    // this second group in the same way. MMP is expected to produce no entries at all.
    const Przypadek przypadki[] = {
        {"FVZT",
         {"N(302-2-2)R", "V(221-2)R"},
         {"B(202-3-1-K)R"},
         {"WN 100.000000 302-2-2 1 0 0 +R", "MA 123.000000 202-3-1-K 2 0 0 +R", "WN 23.000000 221-2 3 0 0 +R"}},
        {"FVZK",
         {"N(402)R", "V(221-2)R", "N(501)"},
         {"B(202)R", "N(490)"},
         {"WN 100.000000 402 1 0 0 +R", "MA 123.000000 202 2 0 0 +R", "WN 23.000000 221-2 3 0 0 +R",
          "WN 100.000000 501 4 1 33", "MA 100.000000 490 101 1 33"}},
        {"FVSN",
         {"B(201-3-1-K)R"},
         {"N(731-2)", "V(221-1)R"},
         {"WN 123.000000 201-3-1-K 1 0 0 +R", "MA 100.000000 731-2 2 0 0", "MA 23.000000 221-1 3 0 0 +R"}},
        {"FVSF",
         {"B(201-3-1-K)R", "-B(201-3-1-K)R"},
         {"N(731-2)", "V(221-1)R", "-N(731-2)", "-V(221-1)R"},
         {"WN 123.000000 201-3-1-K 1 0 0 +R", "MA 100.000000 731-2 2 0 0", "MA 23.000000 221-1 3 0 0 +R",
          "WN -123.000000 201-3-1-K 101 1 33 +R", "MA -100.000000 731-2 4 1 33", "MA -23.000000 221-1 5 1 33 +R"}},
        // Saldo zamknięte po W[1]: trzeci żeton WN czeka na drugi żeton MA, którego nie ma.
        {"KFVZT", {"N(1)", "V(2)", "N(3)"}, {"B(4)"}, {"WN 100.000000 1 1 0 0", "MA 123.000000 4 2 0 0", "WN 23.000000 2 3 0 0"}},
        // Saldo otwarte do końca: żetony WN w kroku pierwszym, dalsze żetony MA (od i = 2) z numerem i + 3;
        // W[3] i M[2] mają oba numer 5.
        {"FVZT",
         {"B(1)", "N(2)", "N(3)", "N(4)"},
         {"N(5)", "N(6)", "V(7)", "B(8)"},
         {"WN 123.000000 1 1 0 0", "MA 100.000000 5 2 0 0", "WN 100.000000 2 3 0 0", "WN 100.000000 3 4 0 0",
          "WN 100.000000 4 5 0 0", "MA 100.000000 6 101 1 33", "MA 23.000000 7 5 1 33", "MA 123.000000 8 6 1 33"}},
        // Żeton bez zapisu (VAT 0 stawki 8%, kod nieznany) zajmuje swoje miejsce i numer.
        {"FVSN", {"B(1)"}, {"V8(2)", "X(3)", "N(4)", "V(5)"}, {"WN 123.000000 1 1 0 0", "MA 100.000000 4 4 0 0",
                                                              "MA 23.000000 5 5 0 0"}},
        {"MMP", {"B(1)"}, {"N(2)"}, {}},
        {"FVZWAL", {"B(1)"}, {"N(2)"}, {}},  // rodzaj walutowy: tylko zapiszDekretWalutowy
    };
    // Every case uses the same 100/23/123 document. The failure message gives the kind and the
    // token counts so a failing case can be identified.
    for (const Przypadek& p : przypadki) {
        const Dekret dekret = krajowy(dokument(p.rodzaj), p.wn, p.ma);
        EXPECT_EQ(skrotZapisow(dekret.tresc), p.zapisy) << p.rodzaj << " " << p.wn.size() << " " << p.ma.size();
    }
}

// The returned saldo is WN minus MA. N against B gives 100 - 123 = -23. Adding V gives 100 + 23 -
// 123 = 0. RDF with no tokens gives 0.
TEST(ZapisyDekretuSymfoniaFK, SaldoZwracane) {
    EXPECT_DOUBLE_EQ(krajowy(dokument("FVZT"), {"N(1)"}, {"B(2)"}).saldo, -23.0);
    EXPECT_DOUBLE_EQ(krajowy(dokument("FVZT"), {"N(1)", "V(2)"}, {"B(2)"}).saldo, 0.0);
    EXPECT_DOUBLE_EQ(krajowy(dokument("RDF"), {}, {}).saldo, 0.0);
}

// Each token here is written on its own. A leading '-' negates the amount. SZ takes the OBCA1
// fields (7, 1.5, 8.5), ZW takes nettoZW, NP takes bruttoNP, and WCZ takes the purchase sums (60,
// 13.8, 73.8). The final group of tokens, including -NWCZ, V8 (zero VAT at 8%), lowercase n, X and
// every malformed bracket form, is expected to write nothing.
TEST(ZapisyDekretuSymfoniaFK, KodyKwotIZetonyBezZapisu) {
    Dokument d = dokument("FVZT");
    d.nettoOBCA1 = 7, d.VATOBCA1_kwota = 1.5, d.bruttoOBCA1 = 8.5, d.nettoZW = 40, d.bruttoNP = 12.25;
    d.sumaNettoZakupu = 60, d.sumaVATZakupu = 13.8, d.sumaBruttoZakupu = 73.8;
    struct Przypadek {
        const char* zeton;
        // An empty string marks a token that must leave the stream empty and return 0.
        const char* kwota;  // "" bez zapisu
    };
    const Przypadek przypadki[] = {
        {"N(1)", "100.000000"},   {"-V(1)", "-23.000000"},  {"B23(1)", "123.000000"}, {"-N23(1)", "-100.000000"},
        {"NSZ(1)", "7.000000"},   {"VSZ(1)", "1.500000"},   {"BSZ(1)", "8.500000"},   {"-BSZ(1)", "-8.500000"},
        {"NZW(1)", "40.000000"},  {"BNP(1)", "12.250000"},  {"NWCZ(1)", "60.000000"}, {"VWCZ(1)", "13.800000"},
        {"BWCZ(1)", "73.800000"}, {"-NWCZ(1)", ""},          {"V8(1)", ""},            {"n(1)", ""},
        {"X(1)", ""},             {"N()", ""},              {"B(1", ""},              {"(12)", ""},
        {"N)1(", ""},             {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        StrumienWyjsciowy plik;
        plik.ustawMiejscaDziesietne(6);
        // The last three arguments 0, 0, 1 land in the output as Pozycja, ZapisRownolegly and
        // IdDlaRozliczen, as the call with 1, 33 and 101 shows in BlokiPLN.
        const double kwota = zapiszZapisDekretu(plik, "WN", p.zeton, testy::spakowany(d), 0, 0, 1);
        if (*p.kwota) {
            // The search includes the trailing CR LF, so an expected "1.500000" cannot match as a
            // prefix of a longer number.
            EXPECT_NE(plik.tresc().find(std::string("\t\tkwota =") + p.kwota + "\r\n"), std::string::npos) << p.zeton;
            EXPECT_NE(kwota, 0.0) << p.zeton;
        } else {
            EXPECT_EQ(plik.tresc(), "") << p.zeton;
            EXPECT_EQ(kwota, 0.0) << p.zeton;
        }
    }
}

// Several entries written to one stream must follow each other without separators. An R token is
// followed by a Transakcja block that repeats its IdDlaRozliczen and amount.
TEST(ZapisyDekretuSymfoniaFK, BlokiPLN) {
    StrumienWyjsciowy plik;
    plik.ustawMiejscaDziesietne(6);
    Dokument d = dokument("FVZT");
    d.numerDok = "F{1}";
    // A negated B yields -123. The return value and the written kwota agree.
    EXPECT_DOUBLE_EQ(zapiszZapisDekretu(plik, "MA", "-B(202-3-1-K)R", testy::spakowany(d), 1, 33, 101), -123.0);
    // The date is changed between calls. The N(302) entry has no R and so no transaction, which
    // means only the V(221)R transaction shows the undated "2024", passed through unchanged.
    d.terminZaplaty = "2024";
    EXPECT_DOUBLE_EQ(zapiszZapisDekretu(plik, "WN", "N(302)", testy::spakowany(d), 0, 0, 4), 100.0);
    EXPECT_DOUBLE_EQ(zapiszZapisDekretu(plik, "WN", "V(221)R", testy::spakowany(d), 0, 0, 5), 23.0);
    // Każdy wiersz, także w rozrachunku, kończy się CR LF; klamry z numeru dokumentu nie tworzą bloku.
    EXPECT_EQ(plik.tresc(),
              "\tZapis{\r\n\t\tstrona =MA\r\n\t\tkwota =-123.000000\r\n\t\tkonto =202-3-1-K\r\n"
              "\t\tIdDlaRozliczen =101\r\n\t\tNumerDok =F(1)\r\n\t\tPozycja =1\r\n\t\tZapisRownolegly =33\r\n\t}\r\n"
              "\tTransakcja{\r\n\t\tIdDlaRozliczen =101\r\n\t\tkwota =-123.000000\r\n\t\ttermin =2024-01-31\r\n\t}\r\n"
              "\tZapis{\r\n\t\tstrona =WN\r\n\t\tkwota =100.000000\r\n\t\tkonto =302\r\n"
              "\t\tIdDlaRozliczen =4\r\n\t\tNumerDok =F(1)\r\n\t\tPozycja =0\r\n\t\tZapisRownolegly =0\r\n\t}\r\n"
              "\tZapis{\r\n\t\tstrona =WN\r\n\t\tkwota =23.000000\r\n\t\tkonto =221\r\n"
              "\t\tIdDlaRozliczen =5\r\n\t\tNumerDok =F(1)\r\n\t\tPozycja =0\r\n\t\tZapisRownolegly =0\r\n\t}\r\n"
              "\tTransakcja{\r\n\t\tIdDlaRozliczen =5\r\n\t\tkwota =23.000000\r\n\t\ttermin =2024\r\n\t}\r\n");
}

// For FVSWALOPL in EUR at 4.3, only the B(203)R entry carries the kurs, waluta and wkwota lines,
// with wkwota 28.6. NWCZ(330)R is written after the MA V(221) entry as a parallel entry (Id 101,
// Pozycja 1, ZapisRownolegly 33). It has no currency lines, and its transaction shows kwotaWal
// 0.000000.
TEST(ZapisyDekretuSymfoniaFK, BlokiWaluty) {
    Dokument d = dokument("FVSWALOPL");
    d.waluta = "EUR";
    d.kursWaluty = 4.3;
    d.sumaBrutto_WWalucie = 28.6;
    d.sumaVAT_WWalucie = 0.0009;  // nie więcej niż 0,001: bez wierszy waluty w zapisie
    d.sumaNettoZakupu = 50;
    StrumienWyjsciowy plik;
    plik.ustawMiejscaDziesietne(6);
    // The written order is WN B, then MA V, then the parallel WN NWCZ.
    zapiszDekretWalutowy(plik, testy::spakowany(d), {"B(203)R", "NWCZ(330)R"}, {"V(221)"});
    EXPECT_EQ(plik.tresc(),
              "\tZapis{\r\n\t\tstrona =WN\r\n\t\tkwota =123.000000\r\n\t\tkurs =4.300000\r\n\t\twaluta =EUR\r\n"
              "\t\twkwota =28.600000\r\n\t\tkonto =203\r\n\t\tIdDlaRozliczen =1\r\n\t\tNumerDok =F/1\r\n"
              "\t\tPozycja =0\r\n\t\tZapisRownolegly =0\r\n\t}\r\n"
              "\tTransakcja{\r\n\t\tIdDlaRozliczen =1\r\n\t\tkwota =123.000000\r\n\t\ttermin =2024-01-31\r\n"
              "\t\tkwotaWal =28.600000\r\n\t\twaluta =EUR\r\n\t}\r\n"
              "\tZapis{\r\n\t\tstrona =MA\r\n\t\tkwota =23.000000\r\n\t\tkonto =221\r\n\t\tIdDlaRozliczen =2\r\n"
              "\t\tNumerDok =F/1\r\n\t\tPozycja =0\r\n\t\tZapisRownolegly =0\r\n\t}\r\n"
              "\tZapis{\r\n\t\tstrona =WN\r\n\t\tkwota =50.000000\r\n\t\tkonto =330\r\n\t\tIdDlaRozliczen =101\r\n"
              "\t\tNumerDok =F/1\r\n\t\tPozycja =1\r\n\t\tZapisRownolegly =33\r\n\t}\r\n"
              "\tTransakcja{\r\n\t\tIdDlaRozliczen =101\r\n\t\tkwota =50.000000\r\n\t\ttermin =2024-01-31\r\n"
              "\t\tkwotaWal =0.000000\r\n\t\twaluta =EUR\r\n\t}\r\n");

    // Kurs 1 albo waluta PLN: dokument nie jest walutowy, zapisy bez wierszy waluty.
    for (auto [waluta, kurs] : {std::pair{"EUR", 1.0}, std::pair{"PLN", 4.3}, std::pair{"", 4.3}, std::pair{"EUR", 0.0}}) {
        // Besides a rate of 1 and PLN, an empty currency and a rate of 0 also count as
        // non-currency. The Transakcja block is still written in each of these cases.
        d.waluta = waluta;
        d.kursWaluty = kurs;
        // No decimal places are set here, because the checks below only search for substrings.
        StrumienWyjsciowy inny;
        zapiszDekretWalutowy(inny, testy::spakowany(d), {"B(203)R"}, {});
        EXPECT_EQ(inny.tresc().find("waluta"), std::string::npos) << waluta << " " << kurs;
        EXPECT_NE(inny.tresc().find("\tTransakcja{"), std::string::npos);
    }
    // Rodzaj krajowy w bloku walutowym nie dostaje zapisów.
    d.typDok = "FVZT";
    // This mirrors the FVZWAL case in KolejnoscZetonow, where a currency kind written through the
    // domestic path produced no entries.
    StrumienWyjsciowy krajowyWWalucie;
    zapiszDekretWalutowy(krajowyWWalucie, testy::spakowany(d), {"B(203)R"}, {"N(1)"});
    EXPECT_EQ(krajowyWWalucie.tresc(), "");
}

}  // namespace
