/*
 * Tests XML entity decoding and reading the first matching element's text or number, with missing
 * elements and non-numeric text giving empty or zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "readers/xml/wartosci_elementow.h"

namespace {

TEST(WartosciElementow, DekodowanieEncji) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"A&amp;B &AMP; &lt;x&gt; O&apos;N", "A&B & <x> O'N"},
        {"&&amp;;", "&&;"},
        {"&amp", "&amp"},  // bez ';' to nie encja
        {"&quot;&#38;&Amp;", "&quot;&#38;&Amp;"},
        {"&lt", "&lt"},
        {"", ""},
    };
    for (const auto& [tekst, wynik] : przypadki) EXPECT_EQ(dekodujEncjeXml(tekst), wynik) << tekst;
}

TEST(WartosciElementow, TekstILiczbaPierwszegoElementu) {
    const std::string element = "<a>1&amp;2</a><b>1 234,50 zł</b><a>3</a><c>x</c>";
    // Only the first <a> is read, so the later <a>3</a> is ignored.
    EXPECT_EQ(tekstElementu(element, "a"), "1&2");
    EXPECT_EQ(tekstElementu(element, "d"), "");
    // Space grouping and a comma decimal give 1234.5 despite the trailing unit.
    EXPECT_DOUBLE_EQ(liczbaElementu(element, "b"), 1234.5);
    EXPECT_DOUBLE_EQ(liczbaElementu(element, "c"), 0.0);
    EXPECT_DOUBLE_EQ(liczbaElementu(element, "d"), 0.0);
}

}  // namespace
