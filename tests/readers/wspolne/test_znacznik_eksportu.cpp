// Znacznik następnego eksportu pliku złączonego: na końcu linii, na linii własnej albo doklejony wprost do linii
// urwanej; za odstępem (a w formatach "klucz=wartość" za '=') jest tekstem wartości.
#include "readers/wspolne/znacznik_eksportu.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_literals;

namespace {

TEST(ZnacznikEksportu, PoczatekEksportuTylkoNaKoncuLinii) {
    constexpr std::size_t NIE = std::string_view::npos;
    struct Przypadek {
        std::string tekst;
        std::string_view znakiWartosci;
        std::size_t wynik;  // początek eksportu (linia albo sam znacznik) albo NIE
    };
    const Przypadek przypadki[] = {
        {"a\r\n[INFO]\r\nb", " \t", 3},
        {"a\n  \t[INFO]  \nb", " \t", 2},                // odstępy przed i za znacznikiem
        {"a\n\x1A\0[INFO]"s, " \t", 2},                 // Ctrl-Z i zero z końca poprzedniego pliku
        {"a\n\xEF\xBB\xBF[INFO]\n", " \t", 2},         // BOM doklejonego pliku w UTF-8
        {"[NAGLO[INFO]\r\n", " \t", 6},                 // doklejony do linii urwanej: sam znacznik
        {"\"Sklep [INFO]\r\n", " \t", NIE},             // za odstępem: tekst
        {"a\n[INFO] Sp. z o.o.\n", " \t", NIE},         // za nim tekst w tej samej linii
        {"NAZWA=[INFO]\n", " \t=", NIE},                // za '=': wartość klucza
        {"NAZWA=[INFO]\n", " \t", 6},                   // bez '=' w znakach wartości: doklejony
        {"a\n[INFO]", " \t", 2},                        // na końcu tekstu
    };
    for (const Przypadek& p : przypadki) {
        const std::size_t pozycja = p.tekst.find("[INFO]");
        EXPECT_EQ(poczatekEksportuZeZnacznikiem(p.tekst, pozycja, 6, p.znakiWartosci), p.wynik) << p.tekst;
    }
    EXPECT_EQ(poczatekEksportuZeZnacznikiem("ab", 5, 6, " \t"), NIE);  // pozycja poza tekstem
}

}  // namespace
