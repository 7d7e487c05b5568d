#include "model/kody_jpk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KodyJpk, DopisywanieIUsuwanie) {
    struct Przypadek {
        std::string zetony, przed, po;
    };
    const Przypadek przypadki[] = {
        {"MPP", " GTU_01", "GTU_01 MPP"},
        {"MPP MPP", "", "MPP"},
        {"-GTU_01", " MPP GTU_01 TP", "MPP TP"},
        {"-GTU_02", " MPP", "MPP"},
        {"RO", " B_MPV_PROWIZJA", "B_MPV_PROWIZJA RO"},
        {"-RO", " B_MPV_PROWIZJA RO", "B_MPV_PROWIZJA"},
        {"-B_SPV", " B_SPV B_SPV_DOSTAWA", "B_SPV_DOSTAWA"},
        {"B_SPV", " B_SPV_DOSTAWA", "B_SPV_DOSTAWA B_SPV"},
        {"XYZ -ABC", "  MPP   TP ", "MPP TP"},
        {"", " MPP", " MPP"},
        {"   ", " MPP  TP", "MPP TP"},
        {"gtu_01", " MPP", "MPP"},               // żeton małymi literami nie jest kodem
        {"MPP", " mpp", "mpp"},                  // obecność bez względu na wielkość liter
        {"-MPP", " mpp", "mpp"},                 // usuwane tylko słowa równe bajt w bajt
        {"-GTU_01", " GTU_01 GTU_01 MPP", "MPP"},
        {"-TP MPP GTU_13", " TP", "MPP GTU_13"},
        {"-", " MPP", "MPP"},
        {"-ZakupVAT_Marza ZakupVAT_Marza", " ZakupVAT_Marza", "ZakupVAT_Marza"},
        {"MPP", " GTU_01\tX", "GTU_01\tX MPP"},
        // Kody rozdzielone innym znakiem niż odstęp: obecne i usuwane razem z jednym sąsiednim znakiem
        // rozdzielającym (po kodzie, a gdy go tam nie ma, przed nim); odstępy zostają do porządkowania.
        {"MPP GTU_01", "MPP,GTU_01", "MPP,GTU_01"},
        {"-MPP", "MPP,GTU_01", "GTU_01"},
        {"-MPP FP", "FP;MPP", "FP"},
        {"-GTU_01", "MPP,GTU_01,GTU_02", "MPP,GTU_02"},
        {"-GTU_01", "MPP, GTU_01, GTU_02", "MPP, GTU_02"},
        {"-GTU_02", "MPP, GTU_01 ,GTU_02", "MPP, GTU_01"},
        {"-GTU_02", "MPP, GTU_01, GTU_02", "MPP, GTU_01"},
        {"-MPP", "MPP,MPP;TP", "TP"},
        // Żetony rozdziela ten sam znak co kody: lista z przecinkami (pole ustawień zamienia ';' na ',') nie gubi
        // kodów ani "-FP".
        {"MPP,GTU_01", " TP", "TP MPP GTU_01"},
        {"MPP,-FP", " FP", "MPP"},
        {"-GTU_01;MPP", " GTU_01", "MPP"},
        {"(TP).", "", "TP"},
        {"MPP,gtu_01,-GTU", " GTU", "GTU MPP"},
    };
    for (const auto& p : przypadki) {
        std::string kody = p.przed;
        EXPECT_EQ(zastosujOznaczeniaJpk(p.zetony, kody), 0);
        EXPECT_EQ(kody, p.po) << "'" << p.zetony << "' na '" << p.przed << "'";
    }
}

TEST(KodyJpk, WszystkieKodyRozpoznawane) {
    const std::string wszystkie =
        "FP MPP RO WEW SW EE TP TT_WNT TT_D MR_T MR_UZ I_42 I_63 B_SPV B_SPV_DOSTAWA B_MPV_PROWIZJA IMP VAT_RR MK "
        "GTU_01 GTU_02 GTU_03 GTU_04 GTU_05 GTU_06 GTU_07 GTU_08 GTU_09 GTU_10 GTU_11 GTU_12 GTU_13";
    std::string kody;
    zastosujOznaczeniaJpk(wszystkie, kody);
    EXPECT_EQ(kody, wszystkie);
    std::string usun;
    for (std::size_t i = 0; i <= wszystkie.size();) {
        const std::size_t koniec = std::min(wszystkie.find(' ', i), wszystkie.size());
        usun += "-" + wszystkie.substr(i, koniec - i) + " ";
        i = koniec + 1;
    }
    zastosujOznaczeniaJpk(usun, kody);
    EXPECT_EQ(kody, "");
}

TEST(KodyJpk, ObecnoscCalegoKodu) {
    struct Przypadek {
        const char* kody;
        const char* kod;
        bool jest;
    };
    const Przypadek przypadki[] = {
        {" MPP GTU_01", "MPP", true},
        {" MPP GTU_01", "GTU_01", true},
        {"mpp", "MPP", true},
        {" B_MPV_PROWIZJA", "RO", false},
        {" B_SPV_DOSTAWA", "B_SPV", false},
        {" B_SPV_DOSTAWA B_SPV", "B_SPV", true},
        {" GTU_012", "GTU_01", false},
        {" IMP", "MP", false},
        {"", "MPP", false},
        // Słowa rozdziela każdy znak spoza kodu; '-' i litery z diakrytykami należą do słowa.
        {"MPP,GTU_01", "MPP", true},
        {"MPP,GTU_01", "GTU_01", true},
        {"FP;MPP", "FP", true},
        {"FP;MPP", "MPP", true},
        {"TP/GTU_12|SW", "GTU_12", true},
        {"(WEW).", "WEW", true},
        {"TP\tEE", "EE", true},
        {"B_MPV_PROWIZJA,GTU_01", "RO", false},
        {"MPP;-FP", "-FP", true},
        {"MPP;-FP", "FP", false},
        {"FP-MPP", "MPP", false},
        {"ROŚLINY", "RO", false},
        {"śRO", "RO", false},
        {"MPPł", "MPP", false},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(zawieraKodJpk(p.kody, p.kod), p.jest) << p.kody << " / " << p.kod;
        EXPECT_EQ(SlowaKodowJpk(p.kody).zawiera(p.kod), p.jest) << "słowa raz: " << p.kody << " / " << p.kod;
    }
}

// Lista dla eksportów dzielących kody na odstępach: te same słowa co w zawieraKodJpk, tekst z samymi odstępami
// bez zmian (także odstęp na początku i podwójne odstępy, z których eksporty robią przecinki).
TEST(KodyJpk, KodyRozdzieloneOdstepami) {
    struct Przypadek {
        const char* kody;
        const char* wynik;
    };
    const Przypadek przypadki[] = {
        {"", ""},
        {" MPP GTU_01", " MPP GTU_01"},
        {"  MPP  TP ", "  MPP  TP "},
        {"MPP,GTU_01", "MPP GTU_01"},
        {"FP;MPP", "FP MPP"},
        {"MPP, GTU_01 ;TP", "MPP GTU_01 TP"},
        {",MPP;", "MPP"},
        {" <MPP>", " MPP"},
        {"TP/GTU_12|SW\tEE", "TP GTU_12 SW EE"},
        {"ROŚLINY,B_SPV-X", "ROŚLINY B_SPV-X"},
        {",;.", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(kodyRozdzieloneOdstepami(p.kody), p.wynik) << p.kody;
}

// Każdy kod raz, na miejscu pierwszego wystąpienia: powtórzone słowo odpada z separatorami przed nim, kody porównywane
// bajt w bajt; obie postaci listy (tekst z jego separatorami i słowa rozdzielone odstępami).
TEST(KodyJpk, KazdyKodRaz) {
    struct Przypadek {
        std::string kody;
        std::string bezPowtorzen;
        std::string rozdzieloneOdstepami;
    };
    std::vector<Przypadek> przypadki = {
        {" FP FP", " FP", " FP"},
        {"FP SW FP", "FP SW", "FP SW"},
        {"FP,SW;FP,", "FP,SW,", "FP SW"},
        {" FP  FP SW ", " FP SW ", " FP SW "},
        {"FP fp Fp FP", "FP fp Fp", "FP fp Fp"},
        {"GTU_01 GTU_012 GTU_01", "GTU_01 GTU_012", "GTU_01 GTU_012"},
        {"MPP;MPP;MPP", "MPP", "MPP"},
        {" MPP GTU_01", " MPP GTU_01", " MPP GTU_01"},
    };
    // Wiele różnych słów, każde dwa razy (tekst spoza rejestru): tyle samo słów w wyniku, w pierwszej kolejności.
    Przypadek wiele;
    for (int powtorzenie = 0; powtorzenie < 2; ++powtorzenie)
        for (int i = 0; i < 40; ++i) {
            wiele.kody += " K" + std::to_string(i);
            if (powtorzenie == 0) wiele.bezPowtorzen += " K" + std::to_string(i);
        }
    wiele.rozdzieloneOdstepami = wiele.bezPowtorzen;
    przypadki.push_back(wiele);
    for (const auto& p : przypadki) {
        EXPECT_EQ(kodyBezPowtorzen(p.kody), p.bezPowtorzen) << p.kody;
        EXPECT_EQ(kodyRozdzieloneOdstepami(p.kody), p.rozdzieloneOdstepami) << p.kody;
    }
}
