/*
 * Tests the online-shop XML reader end to end through SrodowiskoCzytnika, which writes files into
 * the test directory and reads them the way the main window does. The tests then compare the
 * document list, the dialogs and the proposed output name with what they expect. Small inputs come
 * from plikSklepu, so each case checks one element rule against a minimal file. Other tests call
 * the static text cleaner directly, or cover missing tags, cancel and missing file, hostile bytes
 * and a 100 MB file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// The filter holds embedded NUL separators, so the explicit length is needed; built from a plain
// char pointer it would stop at the first NUL. The count works out as 11+1+5+1+15+1+3+1 = 38.
const std::string FILTR_XML("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38);
// The three tags the reader requires; the missing-tag test shows that dropping any one of them, or
// writing one in capitals, gives error 211.
const std::string ZNACZNIKI = "<inv_number_string/><inv_price_net/><inv_bill_street/>";

// Builds a minimal shop file: the root, the required tags, then each body wrapped in item. For
// example {"<inv_price>-5</inv_price>"} gives "<invoices>" + ZNACZNIKI +
// "<item><inv_price>-5</inv_price></item></invoices>".
std::string plikSklepu(const std::vector<std::string>& elementy) {
    std::string t = "<invoices>" + ZNACZNIKI;
    for (const std::string& e : elementy) t += "<item>" + e + "</item>";
    return t + "</invoices>";
}

TEST(CzytnikSklepuInternetowegoXml, FakturyZCdataEncjamiIPolskimiLiterami) {
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        // CDATA zdjęte, "ń" w "Gdańsk" całe (bajt 84 litery nie jest cudzysłowem).
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/1/03/2024"}, {"dataWystawienia", "20240305"},
          {"dataSprzedazy", "20240304"}, {"terminZaplaty", "20240305"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "PRZEDSIĘBIORSTWO GDAŃSK SPÓŁKA Z O.O."},
          {"nazwaPelnaKontrahenta", "PRZEDSIĘBIORSTWO GDAŃSK SPÓŁKA Z O.O."},
          {"symbolKontrahenta", "5260250274"}, {"nazwaKrótka", "PRZEDSIĘBIORSTWO GDAŃSK"},
          {"ulicaKontrahenta", "DŁUGA"}, {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "3"},
          {"kodPocztowy", "80-001"}, {"miastoKontrahenta", "GDAŃSK"}, {"krajKontrahenta", "POLSKA"},
          {"NIP", "5260250274"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123},
          {"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}}},
        // Encje rozkodowane; bez NIP symbol to nazwa krótka.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/2/03/2024"}, {"dataWystawienia", "20240306"},
          {"dataSprzedazy", "20240306"}, {"terminZaplaty", "20240306"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "KOWALSKI & SYN 'BAR' <POD LIPĄ>"},
          {"nazwaPelnaKontrahenta", "KOWALSKI & SYN 'BAR' <POD LIPĄ>"},
          {"symbolKontrahenta", "KOWALSKI & SYN 'BAR' <POD LIPĄ>"},
          {"nazwaKrótka", "KOWALSKI & SYN 'BAR' <POD LIPĄ>"}, {"ulicaKontrahenta", "PIOTRKOWSKA"},
          {"nrBudynkuKontrahenta", "100 LOK. 2"}, {"kodPocztowy", "90-001"}, {"miastoKontrahenta", "ŁÓDŹ"},
          {"krajKontrahenta", "POLSKA"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 81.3}, {"sumaVAT", 18.7}, {"sumaBrutto", 100}, {"pozostaloDoZaplaty", 100},
          {"netto23", 81.3}, {"VAT23", 18.7}, {"brutto23", 100}}},
        // Ujemna cena: korekta z kwotami jak w pliku; bez nabywcy sprzedaż detaliczna.
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSF"}, {"numerDok", "KOR/1/03/2024"}, {"dataWystawienia", "20240307"},
          {"dataSprzedazy", "20240307"}, {"terminZaplaty", "20240307"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"ulicaKontrahenta", "RYNEK"}, {"miastoKontrahenta", "KRAKÓW"}, {"krajKontrahenta", "POLSKA"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", -50}, {"sumaVAT", -11.5}, {"sumaBrutto", -61.5}, {"pozostaloDoZaplaty", -61.5},
          {"netto23", -50}, {"VAT23", -11.5}, {"brutto23", -61.5}}},
    };
    // The environment sets the clock to 2024-04-15, and that date is the suffix of the expected
    // output name below.
    testy::SrodowiskoCzytnika s;
    // Nazwa z dwiema kropkami: proponowana nazwa tnie tylko ostatnie rozszerzenie.
    const std::string sciezka = s.plikZFikstury("sklep_internetowy/faktury_sklepu.xml", "zamowienia.marzec.xml");
    testy::sprawdzWczytanyPlik<CzytnikSklepuInternetowegoXml>(
        s, sciezka, testy::SciezkaCzytnika::zOknaWyboru, "zamowienia.marzec-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - zafiskalizowane - 2\r\n"
        "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n");
    // Exactly one file-choice dialog must have been shown, carrying the XML filter and the default
    // extension.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, FILTR_XML);
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

// oczyscTekst edits the string in place. The cases show that quotes, semicolons, bare ampersands,
// the quote entity and CDATA markers are removed, while the amp, lt, gt and apos entities stay as
// written.
TEST(CzytnikSklepuInternetowegoXml, CzyszczenieTekstu) {
    const std::pair<std::string, std::string> przypadki[] = {
        // Tekst jest już w Windows-1250 (przekodowany przy otwarciu): litery bez zmian, cudzysłowy (także
        // drukarskie „ ”) znikają.
        {"Gdańsk Ą Ô — „x”", "Gdańsk Ą Ô — x"},
        {"\x84x\x94 a\"b;c", "x abc"},
        {"A&amp;B &lt;&gt; &apos; &quot;x&quot;", "A&amp;B &lt;&gt; &apos; x"},
        {"a&b &nbsp; &quot", "ab nbsp quot"},
        {"<x><![CDATA[a;b]]></x>", "<x>ab</x>"},
        {"<![CD", ""},
    };
    // Each case works on a copy of its input; the input is streamed into a failure message so that
    // it names the case.
    for (const auto& [wejscie, wynik] : przypadki) {
        std::string tekst = wejscie;
        CzytnikSklepuInternetowegoXml::oczyscTekst(tekst);
        EXPECT_EQ(tekst, wynik) << wejscie;
    }
}

// Each case loads a one-item file and checks a single field through a pointer to member. The cases
// show that only invprice below minus one grosz makes a correction, and that -0.004 still counts
// as zero.
TEST(CzytnikSklepuInternetowegoXml, PolaElementu) {
    struct Przypadek {
        std::string item;
        // Pointer to the Dokument string field under test, read back through
        // ZwartyDokument::tekst.
        std::string Dokument::*pole;
        std::string wartosc;
    };
    const Przypadek przypadki[] = {
        {"<inv_price>-5</inv_price>", &Dokument::typDok, "FVSF"},
        {"<invprice>-0.01</invprice>", &Dokument::typDok, "KFVSF"},
        {"<invprice>-0.004</invprice>", &Dokument::typDok, "FVSF"},  // poniżej grosza: zero
        {"<invprice>0</invprice>", &Dokument::typDok, "FVSF"},
        {"<inv_date>2024-03-05</inv_date>", &Dokument::dataSprzedazy, "20240305"},
        {"<inv_date>5.3.2024</inv_date>", &Dokument::terminZaplaty, "20240305"},
        {"<inv_bill_company>Firma Sp. z o.o.</inv_bill_company>", &Dokument::nazwaPelnaKontrahenta,
         "FIRMA SP. Z O.O."},
        {"<inv_bill_company>Firma Sp. z o.o.</inv_bill_company>", &Dokument::symbolKontrahenta, "FIRMA"},
        // Bez kroków FARM.
        {"<inv_bill_company>Hurtownia Farmaceutyczna</inv_bill_company>", &Dokument::nazwaKrotka,
         "HURT. FARMACEUTYCZNA"},
        {"<inv_bill_company> x </inv_bill_company>", &Dokument::kluczKontrahenta, "SPRZEDAŻ DETALICZNA"},
        {"<inv_bill_vat>1234567890</inv_bill_vat>", &Dokument::symbolKontrahenta, "1234567890"},
        {"<inv_bill_vat>12</inv_bill_vat><inv_bill_company>Jan</inv_bill_company>", &Dokument::symbolKontrahenta,
         "JAN"},
        {"<inv_bill_street>3 Maja 5</inv_bill_street>", &Dokument::ulicaKontrahenta, "3 MAJA 5"},
        {"<inv_bill_street>Aleja 3 Maja 5</inv_bill_street>", &Dokument::nrBudynkuKontrahenta, "3 MAJA 5"},
        {"<inv_bill_street>ul. Długa 5 / 7/a</inv_bill_street>", &Dokument::nrLokaluKontrahenta, "7A"},
        {"<inv_bill_street>ul. Długa 5 / 7/a</inv_bill_street>", &Dokument::nrBudynkuKontrahenta, "5"},
        {"<inv_bill_street>Os. Ul.  Zielona</inv_bill_street>", &Dokument::ulicaKontrahenta, "OS.   ZIELONA"},
        {"<inv_bill_code>00950</inv_bill_code>", &Dokument::kodPocztowy, "00950"},
    };
    // A fresh environment per case keeps documents, dialogs and global state from leaking between
    // cases.
    for (const Przypadek& p : przypadki) {
        testy::SrodowiskoCzytnika s;
        // 0 means the file was opened, and wczytaj then also processes it.
        ASSERT_EQ(s.wczytaj<CzytnikSklepuInternetowegoXml>(s.plik("s.xml", plikSklepu({p.item}))), 0);
        ASSERT_EQ(s.lista.size(), 1u) << p.item;
        EXPECT_EQ(s.lista[0].tekst(p.pole), p.wartosc) << p.item;
    }
}

// The three inputs are an empty file, a file missing inv_bill_street, and one with the first tag
// in capitals.
TEST(CzytnikSklepuInternetowegoXml, BrakZnacznikowDajeBlad211) {
    const std::string przypadki[] = {
        "",
        "<inv_number_string/><inv_price_net/>",
        "<INV_NUMBER_STRING/><inv_price_net/><inv_bill_street/>",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikSklepuInternetowegoXml>(tresc, "Plik ma nieprawidłową strukturę!",
                                                                "Błąd 211");
    // Znaczniki szukane po czyszczeniu: rozcięte przez ';' i '&' liczą się.
    testy::SrodowiskoCzytnika s;
    // The tags are searched after cleaning, so ';' and '&' inside a tag are dropped first and the
    // tag still matches.
    EXPECT_EQ(s.wczytaj<CzytnikSklepuInternetowegoXml>(
                  s.plik("s.xml", "<inv_number_;string/><inv_price_net/><inv_bill&_street/>")),
              0);
}

// Cancelling the choice and picking a nonexistent file both go through a shared helper, which gets
// the filter, the extension and the expected message.
TEST(CzytnikSklepuInternetowegoXml, AnulowanieINieistniejacyPlik) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikSklepuInternetowegoXml>(
        FILTR_XML, "xml", "nie_ma.xml", "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Wrogie wejście: okno błędu budowy albo czysty (częściowy) rejestr, nigdy awaria ani zawieszenie.
TEST(CzytnikSklepuInternetowegoXml, WrogieWejscie) {
    // A complete item; the truncated and misnested cases use it as a well-formed neighbour.
    const std::string item = "<item><inv_number_string>A</inv_number_string><inv_price>1</inv_price></item>";
    std::string zagniezdzone = "<invoices>" + ZNACZNIKI;
    // Each repetition opens an item and a CDATA section that is never closed, so the first section
    // swallows everything after it.
    for (int i = 0; i < 100000; ++i) zagniezdzone += "<item><![CDATA[<item>";
    std::string cdata = ZNACZNIKI;
    // 100000 CDATA wrappers, each holding an entity and a lone byte, test repeated unwrapping on a
    // long input.
    for (int i = 0; i < 100000; ++i) cdata += "<![CDATA[&amp;\xC5]]>";
    // The bytes are seeded with 111, so the same 300000 bytes come back on every run.
    const std::string smieci = testy::losoweBajty(111, 300000);
    // Each entry names an input and gives its expected outcome. "Błąd 211" is the title that is
    // expected whenever the case ends in a build-error window.
    testy::sprawdzWrogieWejscia<CzytnikSklepuInternetowegoXml>({
        {"pusty", "", 1, 0},
        {"śmieci", smieci, 1, 0},
        {"śmieci ze znacznikami", ZNACZNIKI + smieci, 0, 0},
        {"ucięty w elemencie", ZNACZNIKI + item + item.substr(0, 30), 0, 1},
        // Sekcja CDATA bez "]]>" sięga do końca tekstu: zamknięcia w niej to tekst, więc element się nie zamyka.
        {"niezamknięty CDATA", ZNACZNIKI + "<item><inv_price><![CDATA[5</inv_price></item>", 0, 0},
        {"źle zagnieżdżone", ZNACZNIKI + "<item><inv_price></item></inv_price>" + item, 0, 2},
        {"głęboko zagnieżdżone, bez zamknięcia invoices", zagniezdzone, 1, 0, 1, true},
        // Pierwsza sekcja CDATA nie ma końca, więc i "</invoices>" jest w niej tekstem: plik urwany.
        {"głęboko zagnieżdżone", zagniezdzone + "</invoices>", 1, 0, 1, true},
        {"głęboko zagnieżdżone, sekcje CDATA zamknięte", zagniezdzone + "]]></invoices>", 0, 0},
        {"wiele osłon CDATA", cdata, 0, 0},
        {"ucięty znak UTF-8 na końcu", ZNACZNIKI + item + "\xC5", 0, 1},
    }, "Błąd 211");
}

// The middle chunk is repeated until the file reaches 100 MB. It uses items rather than item, so
// only the final item becomes a document.
TEST(CzytnikSklepuInternetowegoXml, Plik100MB) {
    testy::SrodowiskoCzytnika s;
    testy::wczytajPlik100MB<CzytnikSklepuInternetowegoXml>(
        s, "<invoices>" + ZNACZNIKI, "<items><![CDATA[Gda\xC5\x84sk &amp; \"x\";]]></items>\n",
        "<item><inv_price>-1</inv_price><invprice>-1</invprice></item></invoices>");
    ASSERT_EQ(s.lista.size(), 1u);
    // A negative invprice in the final item makes it a correction.
    EXPECT_EQ(s.lista[0].typDok(), "KFVSF");
}

}  // namespace
