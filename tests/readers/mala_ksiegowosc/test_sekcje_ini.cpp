/*
 * Checks podzielNaSekcje: text before the first marker is dropped, each section runs up to the
 * next marker or the end, and a text without the marker or an empty marker gives no sections.
 */
#include "readers/mala_ksiegowosc/sekcje_ini.h"

#include <gtest/gtest.h>

namespace {

TEST(SekcjeIni, PodzialNaSekcje) {
    const std::string tekst = "naglowek\n[Dokument 1]\nA=1\n[Dokument 2]\n[Dokument 3]\nB=2";
    EXPECT_EQ(podzielNaSekcje(tekst, "[Dokument "),
              (std::vector<std::string>{"[Dokument 1]\nA=1\n", "[Dokument 2]\n", "[Dokument 3]\nB=2"}));
    EXPECT_TRUE(podzielNaSekcje("bez sekcji", "[Dokument ").empty());
    EXPECT_TRUE(podzielNaSekcje(tekst, "").empty());
    // Znacznik nakładający się na siebie: kolejny szukany od pozycji + 1.
    EXPECT_EQ(podzielNaSekcje("aaa", "aa"), (std::vector<std::string>{"a", "aa"}));
}

}  // namespace
