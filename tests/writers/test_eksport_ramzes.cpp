// Eksport E07 (Ramzes XML): plik i pliki pomocnicze rejestru przykładowego bajt w bajt i przez xmllint,
// kod formy płatności, teksty wymagające zamian, pusty rejestr i błąd zapisu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "settings/c4_exp_ust_ramzes.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// The constructor fills `ustawienia` with the sample settings before each test body runs, so every
// test starts from the same settings and overrides only the fields it checks.
class EksportRamzes : public testy::SrodowiskoEksportu {
protected:
    EksportRamzes() { testy::ustawieniaPrzykladowe(ustawienia); }
    c4_Exp_Ust_RAMZES ustawienia;
};

TEST_F(EksportRamzes, RejestrPrzykladowyJakWzorce) {
    *wczytaneDokumenty = testy::rejestrPrzykladowy();
    testy::bazaPrzykladowa(*bazaKontrahentow);
    // "1" makes the payment-form code follow the document's form and payment state (the `zPliku`
    // column in the tests below); "0" gives the default codes.
    ustawienia.wyborFORMYPLATNOSCI = "1";
    // The fingerprint is taken before `generuj` and compared at the end, to catch any change the
    // export makes to the loaded documents.
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_TRUE(EksportRAMZES::generuj(ustawienia));

    // The output file lands in the test folder under a fixed name, joined with a backslash
    // separator.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.xml");
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(plik, fikstura("ramzes/rejestr.xml"));
    // `bledyXmllint` returns an empty string when xmllint reports nothing for the file.
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("rejestr_przykladowy/kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("rejestr_przykladowy/mzrd.csv"));
    // Ostrzeżenie o pominięciach, potem okno o ustawieniach: raport RD/1 i jego zestawienie SMRDF razem.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    // The messages are checked by index. Both carry the same title and flags; only their text
    // differs.
    EXPECT_EQ(op.komunikaty[1].tekst, testy::oknoRaportowIIchSumy("SMRDF nr", "1348,00", 1, "1348,00"));
    EXPECT_EQ(op.komunikaty[1].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[1].flagi, 0x2030u);
    // The NP rate gets no decree in this export (see `DekretyWszystkichStawek`), so the skipped NP
    // amounts of document K/7 appear in the warning.
    EXPECT_EQ(op.komunikaty[0].tekst, testy::ostrzezenieRejestruPrzykladowego("   stawka NP: dokumentów 1, netto 30,00, VAT 0,00, brutto 30,00 (K/7)"));
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

// The boolean argument stands for the setting "1" (`zPliku`) or "0" (`domyslny`). Transfer forms
// give 8 only when fully paid. Example: 100.004 against a gross of 100 differs by 0.004, which is
// under half a grosz, so the code is 8; 100.006 gives 2. "barter" paid in full still gives 2.
// "przelew gotówkowy" gives 1, so the cash rule is tried before the transfer rule. With "0", every
// case gives 2 except cash forms, which give 1.
TEST(KodFormyPlatnosciRamzes, RegulyWKolejnosci) {
    struct Przypadek {
        const char* forma;
        double zaplacono;  // brutto 100
        int zPliku;
        int domyslny;
    };
    // A NaN paid amount counts as not paid: the transfer rows with NaN expect 2.
    const double nan = std::nan("");
    const Przypadek przypadki[] = {
        {"przelew", 100, 8, 2},
        {"przelew", 99.99, 2, 2},
        {"przelew", 100.004, 8, 2},  // zapłacony z dokładnością do pół grosza
        {"przelew", 100.006, 2, 2},
        {"przelew", nan, 2, 2},
        {"P", 100, 8, 2},
        {"P", 0, 2, 2},
        {"Zapłacono przelewem", 100, 8, 2},
        {"karta", 0, 4, 2},
        {"KK", 0, 4, 2},
        {"czek", 0, 3, 2},
        {"przekaz", 0, 5, 2},
        {"pobranie", 0, 6, 2},
        {"za zaliczeniem pocztowym", 0, 6, 2},
        {"kompensata", 0, 7, 2},
        {"potrącenie wzajemne", 0, 7, 2},
        {"", 0, 2, 2},
        {"barter", 100, 2, 2},
        {"gotówka", 0, 1, 1},
        {"g", 0, 1, 1},
        {"przelew gotówkowy", 0, 1, 1},
    };
    for (const auto& p : przypadki) {
        Dokument d = utworzDokument();
        d.formaPlatnosci = p.forma;
        d.sumaBrutto = 100;
        d.zaplaconaKwota = p.zaplacono;
        // The streamed form and amount identify the failing row.
        EXPECT_EQ(EksportRAMZES::kodFormyPlatnosci(testy::spakowany(d), true), p.zPliku) << p.forma << " " << p.zaplacono;
        EXPECT_EQ(EksportRAMZES::kodFormyPlatnosci(testy::spakowany(d), false), p.domyslny) << p.forma << " " << p.zaplacono;
    }
}

// This test covers escaping of `&`, `<` and `>`, including `]]>`. Control bytes and byte 0x98
// become a space, CR LF becomes two spaces, and a tab is kept. The seven-character date "2024041"
// is written unchanged.
TEST_F(EksportRamzes, TekstyZamienianeIPlikPoprawny) {
    // The ten contractor fields go in this order, as the assertions show: key, symbol, short name,
    // full name, street, two address numbers, postal code, city, NIP.
    Dokument d = testy::dokumentPrzykladowy("FVSN", "F<1>&]]>\x01", "20240401", "2024041", "",
                                            {"K&1", "S", "A&B \"C\" <D>", "Pełna\r\nnazwa\x1f", "Ulica\t5", "", "",
                                             "00-001", "Miasto\x98", ""});
    // Here `<` and `>` separate codes just as spaces do, and the `GTU_` prefix is dropped in
    // `dok_JPK`.
    d.kodyJPKV7 = " GTU_01 <MPP>";
    testy::sumyDokumentu(d, 100, 23, 123, 0);
    // The 23% rate fields are set on their own, apart from the document totals set by
    // `sumyDokumentu`.
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    *wczytaneDokumenty = {d};

    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));

    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    EXPECT_NE(plik.find("<knt_NazwaSkr>A&amp;B \"C\" &lt;D&gt;</knt_NazwaSkr>"), std::string::npos);
    EXPECT_NE(plik.find("<knt_Nazwa>Pełna  nazwa </knt_Nazwa>"), std::string::npos);
    EXPECT_NE(plik.find("<knt_Ulica>Ulica\t5</knt_Ulica>"), std::string::npos);
    EXPECT_NE(plik.find("<knt_Miasto>Miasto </knt_Miasto>"), std::string::npos);
    EXPECT_NE(plik.find("<dok_Numer>F&lt;1&gt;&amp;]]&gt; </dok_Numer>"), std::string::npos);
    EXPECT_NE(plik.find("<dok_DataZap>2024041</dok_DataZap>"), std::string::npos);
    EXPECT_NE(plik.find("<dok_MPP>T</dok_MPP>"), std::string::npos) << "'<' i '>' rozdzielają kody: <MPP> niesie MPP";
    EXPECT_NE(plik.find("<dok_JPK> 01 MPP</dok_JPK>"), std::string::npos) << "lista jak z \" GTU_01 MPP\"";
}

// dok_JPK z kodów rozdzielonych ',' albo ';' jak z tych samych kodów rozdzielonych odstępami (bez "GTU_").
TEST_F(EksportRamzes, KodyJpkRozdzieloneInnymZnakiem) {
    // Commas and semicolons act like spaces. A separator with an adjacent space collapses to one
    // space, as in ", ". A leading space appears only when the input starts with one, as "FP;MPP"
    // shows.
    const std::pair<const char*, const char*> przypadki[] = {
        {" MPP GTU_01", " MPP 01"},
        {" MPP,GTU_01", " MPP 01"},
        {"FP;MPP", "FP MPP"},
        {" MPP, GTU_01;GTU_12", " MPP 01 12"},
    };
    // Each case replaces the whole register and writes the file again, so each search sees only
    // that case's document.
    for (const auto& [kody, jpk] : przypadki) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", "F/1", "20240401", "20240415", "",
                                                {"K", "S", "K", "K", "", "", "", "", "", ""});
        d.kodyJPKV7 = kody;
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        *wczytaneDokumenty = {d};
        ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
        EXPECT_NE(plikWFolderze("Plik_wyjściowy.xml").find(std::string("<dok_JPK>") + jpk + "</dok_JPK>"),
                  std::string::npos)
            << kody;
    }
}

// Zawartości kolejnych elementów o tej nazwie, rozdzielone '|'.
std::string wartosci(const std::string& xml, const std::string& znacznik) {
    std::string wynik;
    for (std::size_t p = xml.find("<" + znacznik + ">"); p != std::string::npos;
         p = xml.find("<" + znacznik + ">", p)) {
        // Adding 2 skips the `<` and `>` around the tag name.
        p += znacznik.size() + 2;
        wynik += xml.substr(p, xml.find("</" + znacznik, p) - p) + "|";
    }
    return wynik;
}

TEST_F(EksportRamzes, OpisITypKazdegoRodzaju) {
    struct Przypadek {
        const char* rodzaj;
        const char* opis;
        const char* typ;
    };
    const Przypadek przypadki[] = {
        {"FVZT", "faktura zakupu", "2"},
        {"KFVZT", "korekta faktury zakupu", "4"},
        {"FVZK", "faktura zakupu", "2"},
        {"KFVZK", "korekta faktury zakupu", "4"},
        {"FVSF", "faktura sprzedaży", "1"},
        {"KFVSF", "korekta faktury sprzedaży", "3"},
        {"FVSN", "faktura sprzedaży", "1"},
        {"KFVSN", "korekta faktury sprzedaży", "3"},
        {"RDF", "raporty sprzedaży", "1"},
        {"SMRDF", "suma miesięczna raportów sprzedaży", "1"},
        {"MZKRFoFVS", "korekta raportów sprzedaży o faktury zafiskalizowane", "3"},
    };
    // The contractor data here have an empty last field, the NIP; this setting is switched to "0"
    // for these documents.
    ustawienia.FVSF_tylkoNIP = "0";
    // Zestawienia powstają z RDF i FVSF i stoją po dokumentach, jak w tabeli.
    std::string opisy, typy;
    for (const auto& p : przypadki) {
        opisy += std::string(p.opis) + "|";
        typy += std::string(p.typ) + "|";
        // The two summary kinds are not fed as input. Their rows stay in the expected strings
        // because the export produces them after the ordinary documents, in table order.
        if (std::string(p.rodzaj) == "SMRDF" || std::string(p.rodzaj) == "MZKRFoFVS") continue;
        Dokument d = testy::dokumentPrzykladowy(p.rodzaj, "F", "20240401", "20240415", "",
                                                {"K", "K", "K", "K", "", "", "", "", "", ""});
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(wartosci(plik, "dok_Opis"), opisy);
    EXPECT_EQ(wartosci(plik, "dok_Typ"), typy);
}

// Każda stawka ma własne kwoty: netto, brutto i VAT dekretu pochodzą z jego stawki; NP bez dekretu.
TEST_F(EksportRamzes, DekretyWszystkichStawek) {
    Dokument d = testy::dokumentPrzykladowy("FVSN", "F", "20240401", "20240415", "",
                                            {"K", "K", "K", "K", "", "", "", "", "", ""});
    testy::sumyDokumentu(d, 100, 23, 123, 0);
    // Each rate gets distinct amounts (1 to 27), all unrelated to the totals of 100/23/123. Any
    // mixed-up field or a decree built from the totals would therefore show. NP (25–27) must be
    // absent even though it is nonzero.
    d.netto23 = 1, d.VAT23 = 2, d.brutto23 = 3;
    d.netto22 = 4, d.VAT22 = 5, d.brutto22 = 6;
    d.netto8 = 7, d.VAT8 = 8, d.brutto8 = 9;
    d.netto7 = 10, d.VAT7 = 11, d.brutto7 = 12;
    d.netto5 = 13, d.VAT5 = 14, d.brutto5 = 15;
    d.netto3 = 16, d.VAT3 = 17, d.brutto3 = 18;
    d.netto0 = 19, d.VAT0 = 20, d.brutto0 = 21;
    d.nettoZW = 22, d.VATZW = 23, d.bruttoZW = 24;
    d.nettoNP = 25, d.VATNP = 26, d.bruttoNP = 27;
    *wczytaneDokumenty = {d};

    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));

    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(wartosci(plik, "dod_PozSvt"), "23%|22%|8%|7%|5%|3%|0%|ZW%|");
    EXPECT_EQ(wartosci(plik, "dod_PozNet"), "1.00|4.00|7.00|10.00|13.00|16.00|19.00|22.00|");
    EXPECT_EQ(wartosci(plik, "dod_PozBru"), "3.00|6.00|9.00|12.00|15.00|18.00|21.00|24.00|");
    EXPECT_EQ(wartosci(plik, "dod_PozVat"), "2.00|5.00|8.00|11.00|14.00|17.00|20.00|23.00|");
    // Every decree points to document 1, the only document.
    EXPECT_EQ(wartosci(plik, "dod_DokId"), "1|1|1|1|1|1|1|1|");
}

// Data z myślnikami po czwartym i szóstym znaku (dalsze znaki odpadają, krótsza zostaje); treść z samych cyfr
// i myślników wprost, inna przez zamiany XML. Znaki tuż obok cyfr ('/', ':') i litera z górnej połowy też.
TEST_F(EksportRamzes, DatyZwykleIZZamianami) {
    // The literal "2024\x01" "04\r1" is split because a hex escape would otherwise swallow the
    // following digits "04". Worked example: "2024-04-01" keeps its first eight characters
    // "2024-04-", and a hyphen goes in after the 4th and 6th: "2024" "-" "-0" "-" "4-".
    const std::pair<const char*, const char*> przypadki[] = {
        {"20240401", "2024-04-01"},
        {"20240401T1200", "2024-04-01"},
        {"2024-04-01", "2024--0-4-"},
        {"--------", "----------"},
        {"2024/4:1", "2024-/4-:1"},
        {"2024&4<1", "2024-&amp;4-&lt;1"},
        {"2024\x01" "04\r1", "2024- 0-4 "},
        {"2024\xb9" "401", "2024-\xb9" "4-01"},
        {"2024\x98" "401", "2024- 4-01"},
        {"2024040", "2024040"},
        {"20&4", "20&amp;4"},
        {"", ""},
    };
    std::string oczekiwane;
    // All cases go into one register, so one file holds them in order. Both date elements expect
    // the same text, formatted from the third argument.
    for (const auto& [data, zapis] : przypadki) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", "F", data, "20240415", "",
                                                {"K", "K", "K", "K", "", "", "", "", "", ""});
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        wczytaneDokumenty->dodaj(d);
        oczekiwane += std::string(zapis) + "|";
    }
    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(wartosci(plik, "dok_DataDat"), oczekiwane);
    EXPECT_EQ(wartosci(plik, "dok_DataOper"), oczekiwane);
    EXPECT_EQ(testy::bledyXmllint(plik), "");
}

// Część nagłówka po datach (opis, typ, forma płatności, MPP, dok_JPK) każdego dokumentu z jego własnych danych,
// gdy kolejne dokumenty zmieniają po jednej z nich albo wracają do wcześniejszych.
TEST_F(EksportRamzes, NaglowekPoDatachZDanychDokumentu) {
    struct Przypadek {
        const char* rodzaj;
        const char* forma;
        const char* kody;
    };
    const Przypadek przypadki[] = {
        {"FVSN", "przelew", " MPP"}, {"FVSN", "przelew", " MPP"},    {"FVSN", "gotówka", " MPP"},
        {"FVSN", "gotówka", ""},     {"FVZT", "gotówka", ""},        {"FVZK", "gotówka", ""},
        {"FVSN", "przelew", " MPP"}, {"KFVSN", "przelew", " GTU_01"}, {"FVSN", "przelew", " GTU_01"},
    };
    // Adjacent documents differ in one field at a time, or return to an earlier combination. This
    // catches values carried over from the previous document.
    ustawienia.FVSF_tylkoNIP = "0";
    for (const auto& p : przypadki) {
        Dokument d = testy::dokumentPrzykladowy(p.rodzaj, "F", "20240401", "20240415", p.forma,
                                                {"K", "K", "K", "K", "", "", "", "", "", ""});
        d.kodyJPKV7 = p.kody;
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(wartosci(plik, "dok_Opis"),
              "faktura sprzedaży|faktura sprzedaży|faktura sprzedaży|faktura sprzedaży|faktura zakupu|"
              "faktura zakupu|faktura sprzedaży|korekta faktury sprzedaży|faktura sprzedaży|");
    EXPECT_EQ(wartosci(plik, "dok_Typ"), "1|1|1|1|2|2|1|3|1|");
    // The payment code is 2 for "przelew" and 1 for "gotówka", and it follows each document even
    // when only the form changes.
    EXPECT_EQ(wartosci(plik, "dok_DokFoz"), "2|2|1|1|1|1|2|2|2|");
    // MPP is "T" exactly for the documents whose codes include MPP, whatever their payment form.
    EXPECT_EQ(wartosci(plik, "dok_MPP"), "T|T|T|F|F|F|T|F|F|");
    // Żetony ustawień przykładowych: FVZT dostaje MK, KFVSN traci GTU_01.
    EXPECT_EQ(wartosci(plik, "dok_JPK"), " MPP| MPP| MPP||MK|| MPP|| 01|");
    EXPECT_EQ(wartosci(plik, "dok_DokId"), "1|2|3|4|5|6|7|8|9|");
}

// dok_DokFoz każdego dokumentu z jego formy i stanu zapłaty, gdy kolejne dokumenty mają tę samą formę
// raz zapłaconą, raz nie, albo wracają do wcześniejszej formy.
TEST_F(EksportRamzes, KodFormyKazdegoDokumentu) {
    struct Przypadek {
        const char* forma;
        double zaplacono;  // brutto 123
        int zPliku;
        int domyslny;
    };
    const Przypadek przypadki[] = {
        {"przelew", 123, 8, 2}, {"przelew", 0, 2, 2}, {"przelew", 123, 8, 2}, {"gotówka", 0, 1, 1},
        {"przelew", 0, 2, 2},   {"karta", 123, 4, 2}, {"karta", 0, 4, 2},     {"gotówka", 123, 1, 1},
    };
    // The register is cleared and rebuilt for each setting value. Each run's expected list picks
    // the column that matches the setting.
    for (const char* wybor : {"1", "0"}) {
        ustawienia.wyborFORMYPLATNOSCI = wybor;
        wczytaneDokumenty->clear();
        std::string oczekiwane;
        for (const auto& p : przypadki) {
            Dokument d = testy::dokumentPrzykladowy("FVSN", "F", "20240401", "20240415", p.forma,
                                                    {"K", "K", "K", "K", "", "", "", "", "", ""});
            // The fifth argument is the paid amount. 123 equals the gross, so transfer rows with
            // 123 are fully paid: 8 with "1", 2 with "0". Card rows give 4 with "1" whether paid
            // or not.
            testy::sumyDokumentu(d, 100, 23, 123, p.zaplacono);
            wczytaneDokumenty->dodaj(d);
            oczekiwane += std::to_string(std::string(wybor) == "1" ? p.zPliku : p.domyslny) + "|";
        }
        ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
        EXPECT_EQ(wartosci(plikWFolderze("Plik_wyjściowy.xml"), "dok_DokFoz"), oczekiwane) << wybor;
    }
}

// dok_KntId każdego dokumentu z wiersza jego kontrahenta, gdy dokumenty kontrahentów przeplatają się, a niektóre
// nie mają klucza (puste dok_KntId, nie numer poprzedniego ani następnego dokumentu).
TEST_F(EksportRamzes, NumerKontrahentaKazdegoDokumentu) {
    const testy::DaneKontrahenta alfa{"ALFA", "ALFA", "Alfa", "Alfa", "", "", "", "", "", "5260250274"};
    const testy::DaneKontrahenta beta{"BETA", "BETA", "Beta", "Beta", "", "", "", "", "", "6770065406"};
    // A contractor with an empty key. Its documents must get an empty `dok_KntId`, not id 3 of the
    // retail contractor.
    const testy::DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    const testy::DaneKontrahenta* const kontrahenci[] = {&beta, &alfa, &beta, &brak, &beta, &brak, &alfa};
    for (const testy::DaneKontrahenta* k : kontrahenci) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", "F", "20240401", "20240415", "", *k);
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    // Kontrahenci w porządku danych (symbol na początku): Alfa, Beta, sprzedaż detaliczna.
    EXPECT_EQ(wartosci(plik, "knt_NazwaSkr"), "Alfa|Beta|Sprzedaż detaliczna|");
    EXPECT_EQ(wartosci(plik, "knt_Id"), "1|2|3|");
    // Beta has id 2 and Alfa id 1. Documents 4 and 6 have no key, so they get empty values.
    EXPECT_EQ(wartosci(plik, "dok_KntId"), "2|1|2||2||1|");
    EXPECT_EQ(wartosci(plik, "dok_DokId"), "1|2|3|4|5|6|7|");
}

// With the CSV side files off and no documents, the XML holds only the retail contractor with id
// 1. Lines end in CR LF and are tab-indented, and the file declares windows-1250.
TEST_F(EksportRamzes, BezDokumentowKontrahentDetalicznyIBladZapisu) {
    ustawienia.eksportujKNTR = ustawienia.eksportujMZRD = "0";
    EXPECT_TRUE(EksportRAMZES::generuj(ustawienia));
    EXPECT_EQ(plikWFolderze("Plik_wyjściowy.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n<BAZA>\r\n"
              "\t<knt_Kontrahenci>\r\n\t\t<knt_Id>1</knt_Id>\r\n\t\t<knt_NazwaSkr>Sprzedaż detaliczna</knt_NazwaSkr>\r\n"
              "\t\t<knt_Nazwa>Sprzedaż detaliczna</knt_Nazwa>\r\n\t\t<knt_Nip></knt_Nip>\r\n"
              "\t\t<knt_Pesel></knt_Pesel>\r\n\t\t<knt_Regon></knt_Regon>\r\n\t\t<knt_Kod></knt_Kod>\r\n"
              "\t\t<knt_Miasto></knt_Miasto>\r\n\t\t<knt_Ulica></knt_Ulica>\r\n\t\t<knt_DMP></knt_DMP>\r\n"
              "\t\t<knt_CPV></knt_CPV>\r\n\t</knt_Kontrahenci>\r\n</BAZA>\r\n");
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));

    // The output is written in the input file's folder. A folder that does not exist makes
    // `generuj` return false without showing any message.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportRAMZES::generuj(ustawienia));
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
