#include <gtest/gtest.h>

#include <string>

#include "readers/xml/encje_xml.h"

namespace {

TEST(EncjeXml, PiecEncjiNaZnaki) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"A&amp;B", "A&B"},
        {"&lt;a&gt; &quot;x&quot; &apos;y&apos;", "<a> \"x\" 'y'"},
        // Podwójnie zapisana encja rozkodowana raz; nieznane, niepełne i wielkie litery bez zmian.
        {"&amp;amp;", "&amp;"},
        {"&nbsp; &#261; &AMP; &amp", "&nbsp; &#261; &AMP; &amp"},
        {"a&", "a&"},
        {"", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki) EXPECT_EQ(dekodujEncjeXml(wejscie), wynik) << wejscie;
}

TEST(EncjeXml, TekstElementuRozkodowanyPoWycieciu) {
    // Rozkodowany '<' nie zamyka elementu ani nie tworzy nowego.
    const std::string tekst = "<N>A &lt;/N&gt; &amp; B</N><M>1</M>";
    EXPECT_EQ(tekstElementuXml(tekst, "N"), "A </N> & B");
    EXPECT_EQ(tekstElementuXml(tekst, "M"), "1");
    EXPECT_EQ(tekstElementuXml(tekst, "X"), "");
}

}  // namespace
