// Definicje dekretów: tekst wzorca z ustawień na żetony dla dokumentu i tekst problemu, gdy definicja
// z sekcjami nie ma sekcji formy płatności dokumentu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writers/symfoniafk/definicje_dekretow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// Builds a document from utworzDokument and sets only its type and payment form. Every other field
// keeps the value utworzDokument gives it, so the tests below depend only on these two fields.
Dokument dokument(const char* rodzaj, const char* forma) {
    Dokument d = utworzDokument();
    d.typDok = rodzaj;
    d.formaPlatnosci = forma;
    return d;
}

// Rebuilds the whole expected problem text: the type's display name, then the payment-form header
// in brackets, then the two fixed instruction sentences, all separated by CR LF pairs. Tests
// compare it byte for byte with the problem text the loader returns.
std::string problemBrakuSekcji(const std::string& nazwa, const std::string& naglowek) {
    return "Typ dokumentu:\r\n" + nazwa + "\r\n- nie znaleziono definicji dekretu dla formy płatności: " + naglowek +
           "\r\n\r\nPopraw definicję dekretów dla podanego typu dokumentu i podanej formy płatności!"
           "\r\n\r\nSprawdź stronę WN i stronę MA!";
}

// Shows how a definition without sections becomes tokens. Letters are upper-cased, and Polish
// letters are upper-cased too. Tokens are split at runs of spaces, at ';', at ',', at line breaks
// and at the word ENTER. Spaces inside parentheses are dropped. A token ends one character after
// its ')'. A tab is not a separator: in the last row it stays in the second token, while the
// spaces around it shrink to one.
TEST(DefinicjeDekretowSymfoniaFK, TekstNaZetony) {
    struct Przypadek {
        const char* definicja;
        std::vector<std::string> zetony;
    };
    // Every definition here lacks a matching "[...]{...}" section. The document's form "P"
    // therefore never selects a section, and the whole text is tokenized.
    const Przypadek przypadki[] = {
        {"n(302-2-2)r  v(221-2)r", {"N(302-2-2)R", "V(221-2)R"}},
        {"N(302)R;V(221)R", {"N(302)R", "V(221)R"}},
        {"N(302)R,V(221)R", {"N(302)R", "V(221)R"}},
        {"N(302)R ENTER V(221)R", {"N(302)R", "V(221)R"}},
        {"N(302)RENTERV(221)R", {"N(302)R", "V(221)R"}},  // złamanie wiersza tak, jak zapisują je ustawienia
        {"N(302)R\r\nV(221)R\nB(1)\rB(2)", {"N(302)R", "V(221)R", "B(1)", "B(2)"}},
        {"N( 302 )R", {"N(302)R"}},
        {"N(302)RV(221)R", {"N(302)R", "V(221)R"}},
        {"N(302)V(221)", {"N(302)V", "(221)"}},  // jeden znak za ')' należy do żetonu
        {"n(center-1)r", {"N(C -1)R"}},        // ENTER w każdej wielkości liter to złamanie wiersza
        {"-v23(221-1)r  nwcz(330)", {"-V23(221-1)R", "NWCZ(330)"}},
        {"ząb(żółw)ę", {"ZĄB(ŻÓŁW)Ę"}},
        {"[A] N(1)R", {"[A] N(1)R"}},  // nawiasy kwadratowe bez klamrowych: bez sekcji
        {"", {}},
        {"N302 R", {}},
        {")N(1)R", {"(1)R"}},      // ')' na początku nie zamyka żetonu, ale liczy się jako poprzedni
        {"N(1))", {"N(1))", ""}},  // ')' tuż za poprzednim: pusty żeton na swoim miejscu
        {"N(1)R   \t  V(2)", {"N(1)R", "\t V(2)"}},
    };
    // Each row is loaded on its own. Streaming the definition into each expectation lets a failure
    // name the row that broke.
    for (const Przypadek& p : przypadki) {
        const DefinicjaDekretu wynik = wczytajDefinicjeDekretu(p.definicja, testy::spakowany(dokument("FVZT", "P")));
        EXPECT_EQ(wynik.zetony, p.zetony) << p.definicja;
        // The problem stays empty even for an empty definition and for "N302 R", which give no
        // tokens. A definition without sections never reports a missing section, whatever its
        // tokens.
        EXPECT_EQ(wynik.problem, "") << p.definicja;
    }
}

// A definition with two sections. The document's payment form picks one section by its bracketed
// header, ignoring letter case. Only the exact shortcuts "G" and "P" stand for gotówka and
// przelew. When no header matches, the tokens come from the whole upper-cased text and a problem
// names the form. "KK" appears as [KARTA KREDYTOWA], so the shortcut is expanded before it is
// shown.
TEST(DefinicjeDekretowSymfoniaFK, SekcjeFormPlatnosci) {
    const std::string definicja = "[gotówka]{B(100)R} [przelew]{ B(130)R }";
    struct Przypadek {
        const char* forma;
        std::vector<std::string> zetony;
        const char* naglowekProblemu;  // "" bez problemu
    };
    // In the rows with no matching section, the braces stay inside the tokens. The space before
    // the second section is kept after '}', which shows the split happens after the token's
    // closing character.
    const Przypadek przypadki[] = {
        {"G", {"B(100)R"}, ""},
        {"gotówka", {"B(100)R"}, ""},
        {"P", {"B(130)R"}, ""},
        {"Przelew", {"B(130)R"}, ""},
        {"KK", {"[GOTÓWKA]{B(100)R", "} [PRZELEW]{B(130)R"}, "[KARTA KREDYTOWA]"},
        {"g", {"[GOTÓWKA]{B(100)R", "} [PRZELEW]{B(130)R"}, "[G]"},  // skrót tylko dokładnie "G"
        {"", {"[GOTÓWKA]{B(100)R", "} [PRZELEW]{B(130)R"}, "[]"},
        // Przecinek i podwójny odstęp w definicji są znormalizowane, w formie płatności nie.
        {"przelew,  14 dni", {"[GOTÓWKA]{B(100)R", "} [PRZELEW]{B(130)R"}, "[PRZELEW,  14 DNI]"},
    };
    for (const Przypadek& p : przypadki) {
        // FVSN is used so that every problem text carries the same type name, "Faktury sprzedaży -
        // niezafiskalizowane".
        const DefinicjaDekretu wynik = wczytajDefinicjeDekretu(definicja, testy::spakowany(dokument("FVSN", p.forma)));
        EXPECT_EQ(wynik.zetony, p.zetony) << p.forma;
        // Only the first character of naglowekProblemu is tested. An empty header means the row
        // expects no problem at all.
        EXPECT_EQ(wynik.problem, *p.naglowekProblemu
                                     ? problemBrakuSekcji("Faktury sprzedaży - niezafiskalizowane", p.naglowekProblemu)
                                     : "")
            << p.forma;
    }
}

// Each definition names the GOTÓWKA header, but its section is empty, holds only a space, has its
// braces reversed, or is missing because only PRZELEW is defined. All four report the same
// missing-section problem for form "G". They still produce tokens from the whole text, so the
// document is not left without a decree.
TEST(DefinicjeDekretowSymfoniaFK, SekcjaPustaLubOdwrotnaToProblem) {
    const char* definicje[] = {"[GOTÓWKA]{}N(1)R", "[GOTÓWKA]{ }N(1)R", "[GOTÓWKA]} {N(1)R}", "[PRZELEW]{N(1)R}"};
    for (const char* definicja : definicje) {
        const DefinicjaDekretu wynik = wczytajDefinicjeDekretu(definicja, testy::spakowany(dokument("FVSWALZEROP", "G")));
        EXPECT_EQ(wynik.problem, problemBrakuSekcji("Faktury sprzedaży zagraniczne - stawka 0%", "[GOTÓWKA]"))
            << definicja;
        // The message after the stream explains the check: when the section is unusable, the
        // tokens come from the entire text.
        EXPECT_FALSE(wynik.zetony.empty()) << definicja << ": żetony z całego tekstu";
    }
    // When the section matches, only its contents are used. The "{x}" after its closing brace adds
    // no token.
    EXPECT_EQ(wczytajDefinicjeDekretu("[GOTÓWKA]{N(1)R} {x}", testy::spakowany(dokument("FVZT", "G"))).zetony,
              std::vector<std::string>{"N(1)R"});
}

// Shows how document type codes become the display names used in problem texts. Each case uses
// "[X]{N(1)}", whose only section never matches form "P", so every case produces a problem headed
// [PRZELEW].
TEST(DefinicjeDekretowSymfoniaFK, NazwyRodzajowWProblemie) {
    struct Przypadek {
        const char* rodzaj;
        const char* nazwa;
    };
    const Przypadek przypadki[] = {
        {"FVZT", "Faktury zakupu - towar"},
        {"KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych"},
        {"SMRDF", "Suma miesięczna raportów fiskalnych dobowych"},
        {"KFVSWALOPL", "Korekty faktur sprzedaży zagranicznych opodatkowanych w PL"},
        {"KFVSWALOBCA", "Korekty faktur sprzedaży zagranicznych - stawka zagr."},
        {"KFVZWAL", "Korekty faktur zakupu zagranicznych"},
        {"MZKRFoFVS", "MZKRFoFVS"},  // rodzaj spoza tabeli nazw: swoim kodem
    };
    // Each type's problem text is compared in full. A type with no display name is shown by its
    // own code, as the last row shows.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(wczytajDefinicjeDekretu("[X]{N(1)}", testy::spakowany(dokument(p.rodzaj, "P"))).problem,
                  problemBrakuSekcji(p.nazwa, "[PRZELEW]"))
            << p.rodzaj;
}

}  // namespace
