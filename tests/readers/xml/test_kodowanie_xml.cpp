#include <gtest/gtest.h>

#include <string>

#include "readers/xml/kodowanie_xml.h"

namespace {

// Literał u8 jako bajty UTF-8 (zwykłe literały są w Windows-1250).
std::string utf8(const char8_t* tekst) { return reinterpret_cast<const char*>(tekst); }

TEST(KodowanieXml, KodowaniePlikuZDeklaracjiIBajtow) {
    const std::string nazwaUtf8 = utf8(u8"<N>Zakład „Żółw”</N>");
    const std::string nazwaCp1250 = "<N>Zakład „Żółw”</N>";
    const auto deklaracja = [](const char* kodowanie) {
        return std::string("<?xml version=\"1.0\" encoding=\"") + kodowanie + "\"?>";
    };
    struct Przypadek {
        const char* opis;
        std::string plik;
        KodowanieFormatuXml format;
        std::string tekst;
    };
    const Przypadek przypadki[] = {
        {"UTF-8 w formacie Windows-1250", deklaracja("UTF-8") + nazwaUtf8, KodowanieFormatuXml::cp1250,
         deklaracja("UTF-8") + nazwaCp1250},
        {"utf-8 małymi, apostrofy, BOM", "\xEF\xBB\xBF<?xml version='1.0' encoding = 'utf-8'?>" + nazwaUtf8,
         KodowanieFormatuXml::cp1250, "<?xml version='1.0' encoding = 'utf-8'?>" + nazwaCp1250},
        // Deklaracja UTF-8, a bajty Windows-1250 (piszą tak niektóre programy): jak dotąd.
        {"UTF-8 z bajtami Windows-1250", deklaracja("UTF-8") + nazwaCp1250, KodowanieFormatuXml::cp1250,
         deklaracja("UTF-8") + nazwaCp1250},
        {"windows-1250", deklaracja("windows-1250") + nazwaCp1250, KodowanieFormatuXml::cp1250,
         deklaracja("windows-1250") + nazwaCp1250},
        {"bez deklaracji kodowania", "<?xml version=\"1.0\"?>" + nazwaUtf8, KodowanieFormatuXml::cp1250,
         "<?xml version=\"1.0\"?>" + nazwaUtf8},
        {"ISO-8859-2", deklaracja("ISO-8859-2") + "<N>\xA1\xA6\xAC \xB1\xB6\xBC \xD3\xF3</N>",
         KodowanieFormatuXml::cp1250, deklaracja("ISO-8859-2") + "<N>ĄŚŹ ąśź Óó</N>"},
        {"ISO-8859-2 w formacie UTF-8", deklaracja("iso-8859-2") + "<N>\xB1\xB6</N>", KodowanieFormatuXml::utf8,
         deklaracja("iso-8859-2") + "<N>ąś</N>"},
        // Format UTF-8: przekodowany jak dotąd także z bajtami Windows-1250 (zostają) i bez deklaracji.
        {"format UTF-8", nazwaUtf8, KodowanieFormatuXml::utf8, nazwaCp1250},
        {"format UTF-8 z bajtem Windows-1250", deklaracja("UTF-8") + nazwaUtf8 + "\xB9",
         KodowanieFormatuXml::utf8, deklaracja("UTF-8") + nazwaCp1250 + "\xB9"},
        {"urwana deklaracja", "<?xml version=\"1.0\" encoding=\"UTF-8", KodowanieFormatuXml::cp1250,
         "<?xml version=\"1.0\" encoding=\"UTF-8"},
    };
    for (const Przypadek& p : przypadki) {
        std::string tekst = p.plik;
        przekodujPlikXml(tekst, p.format);
        EXPECT_EQ(tekst, p.tekst) << p.opis;
    }
}

}  // namespace
