#include "readers/wspolne/przekodowanie_utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Literał u8 jako bajty UTF-8 (zwykłe literały są w Windows-1250).
std::string utf8(const char8_t* tekst) { return reinterpret_cast<const char*>(tekst); }

TEST(PrzekodowanieUtf8, ZnakiIRegulyBajtowCzytnika) {
    const unsigned wszystkie = REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE;
    struct Przypadek {
        std::string wejscie;
        unsigned reguly;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {utf8(u8"zażółć „Żółw” – ñ Д"), 0, "zażółć „Żółw” – n D"},
        // BOM znika w każdym miejscu tekstu.
        {"\xEF\xBB\xBFNr;\xEF\xBB\xBF" "A", 0, "Nr;A"},
        {"a\x03" "b&c\xAD" "d", 0, "a\x03" "b&c\xAD" "d"},
        {"a\x03" "b&c\xAD" "d", wszystkie, "a b c d"},
        {"a\x03" "b&c", REGULA_AMPERSAND_NA_SPACJE, "a\x03" "b c"},
        // Miękki dywiz w UTF-8 to znak strony, nie bajt AD spoza znaku; tak samo AD litery "Э" (D0 AD).
        {"x\xC2\xAD" "y " + utf8(u8"Э"), REGULA_AD_NA_SPACJE, "x\xAD" "y E"},
        // Bajty Windows-1250 w pliku UTF-8 zostają.
        {"\xB9\xEA ok", wszystkie, "\xB9\xEA ok"},
        {std::string("a\0", 2), 0, std::string("a\0", 2)},
        {"", wszystkie, ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(przekodujTekstUtf8(p.wejscie, p.reguly), p.wynik) << p.wejscie;
        std::string wMiejscu = p.wejscie;
        przekodujTekstUtf8WMiejscu(wMiejscu, p.reguly);
        EXPECT_EQ(wMiejscu, p.wynik) << p.wejscie;
    }
}

// Plik formatu Windows-1250 zapisany w UTF-8: rozpoznany o całym pliku, nie o pierwszym wierszu.
TEST(PrzekodowanieUtf8, PlikZapisanyWUtf8) {
    struct Przypadek {
        const char* opis;
        std::string plik;
        bool wUtf8;
        std::string tekst;
    };
    const std::string ascii = "[NAGLOWEK]\r\n\"FZ\",1,\"Firma\"\r\n";
    const Przypadek przypadki[] = {
        {"Windows-1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9C" "l\xB9", false, "Za\xBF\xF3\xB3\xE6 g\xEA\x9C" "l\xB9"},
        {"sam ASCII", ascii, false, ascii},
        {"UTF-8 bez BOM", utf8(u8"Zażółć „gęślą”"), true, "Zażółć „gęślą”"},
        {"UTF-8 z BOM", "\xEF\xBB\xBF" + ascii, true, ascii},
        // Poprawny UTF-8 na początku, bajt Windows-1250 dalej: plik zostaje w Windows-1250.
        {"mieszany", utf8(u8"Zażółć") + std::string(5000, 'x') + "\xB9", false,
         utf8(u8"Zażółć") + std::string(5000, 'x') + "\xB9"},
        // Litery Windows-1250, które przypadkiem tworzą poprawny UTF-8 ("Ĺ›" to C5 9B).
        {"przypadkowy UTF-8", "\xC5\x9B", true, "\x9C"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(czyPlikWUtf8(p.plik), p.wUtf8) << p.opis;
        std::string tekst = p.plik;
        przekodujPlikZapisanyWUtf8(tekst);
        EXPECT_EQ(tekst, p.tekst) << p.opis;
    }
}

}  // namespace

// Znak do przekodowania na każdej pozycji względem bloków 16 bajtów, także na samym końcu tekstu i ucięty:
// wynik jak dla tego znaku osobno, w miejscu tak samo jak do kopii.
TEST(PrzekodowanieUtf8, ZnakiNaGranicachBlokow) {
    struct Przypadek {
        std::string wejscie, wynik;
    };
    const unsigned reguly = REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE;
    const Przypadek przypadki[] = {
        {"\xC4\x84", "\xA5"}, {"\xE2\x82\xAC", "\x80"}, {"\xEF\xBB\xBF", ""},   {"&", " "},
        {"\x03", " "},         {"\xAD", " "},          {"\xD0\x96", "\xAF"},   {"\xC4", "\xC4"},
        {"\xE2\x82", "\xE2\x82"}, {"\x80", "\x80"},   {"\xD0\xA9", "Szcz"},    {"\xF0\x9F\x98\x80", "?"},
    };
    for (const Przypadek& p : przypadki) {
        for (std::size_t przed = 0; przed <= 40; ++przed) {
            for (std::size_t po : {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{33}}) {
                const std::string wejscie = std::string(przed, 'a') + p.wejscie + std::string(po, 'b');
                const std::string wynik = std::string(przed, 'a') + p.wynik + std::string(po, 'b');
                SCOPED_TRACE(std::to_string(przed) + " " + std::to_string(po) + " " + p.wejscie);
                EXPECT_EQ(przekodujTekstUtf8(wejscie, reguly), wynik);
                std::string wMiejscu = wejscie;
                przekodujTekstUtf8WMiejscu(wMiejscu, reguly);
                EXPECT_EQ(wMiejscu, wynik);
            }
        }
    }
}

// Długie teksty z wieloma znakami do przekodowania w dowolnych odstępach (przesunięcie zapisu względem odczytu
// rośnie od zera przez 16 bajtów w górę, a zapis dłuższy od znaku przenosi resztę do nowego tekstu) dają to
// samo co przekodowanie kawałek po kawałku, w miejscu i do kopii. Kawałki nie łączą się ze sobą w znak.
TEST(PrzekodowanieUtf8, LosoweTekstyJakKawalekPoKawalku) {
    static const char* const kawalki[] = {
        "\xC4\x85", "\xC5\x81", "\xC3\xB3", "\xE2\x82\xAC", "\xEF\xBB\xBF", "&", "\x03", "\xAD", "\xC3\xA9",
        "\xD0\x96", "\xD0\xA9", "\xC2\xA0", "\xFF", ";", "\n", "\xE2\x80\x9E", "\xF0\x9F\x98\x80", "\xB9",
    };
    std::mt19937 los(1250);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string tekst, wzor;
        const unsigned reguly = (los() % 8) << 1;
        const int ile = static_cast<int>(los() % 40);
        for (int k = 0; k < ile; ++k) {
            const std::string kawalek = los() % 2 == 0 ? std::string(los() % 40, static_cast<char>('a' + los() % 26))
                                                       : kawalki[los() % std::size(kawalki)];
            tekst += kawalek;
            wzor += przekodujTekstUtf8(kawalek, reguly);
        }
        ASSERT_EQ(przekodujTekstUtf8(tekst, reguly), wzor) << tekst << " " << reguly;
        std::string wMiejscu = tekst;
        przekodujTekstUtf8WMiejscu(wMiejscu, reguly);
        ASSERT_EQ(wMiejscu, wzor) << tekst << " " << reguly;
    }
}
