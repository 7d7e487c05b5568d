/*
 * Tests CzytnikKSAptekaXml on files that begin with a KS-FKW-XML root, a KS-AOW header and a
 * kartoteki section of contractor cards, followed by dokument entries. File-level tests write
 * content to a temporary file, store its path in the shared testy::sciezkaPlikuWejsciowego and
 * call open. They call process only when open returns 0, then check the document list and recorded
 * message boxes. Other tests call reader members directly: odczytajDokument for type mapping, plus
 * oczyscTekst, pobierzElementy and wczytajKontrahentow with the contractor map it fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/ksapteka/czytnik_ksapteka_xml.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// This is the prefix every built file shares; tests append cards, documents and the closing tags,
// and a file without the closing root counts as truncated.
const char* const ZNACZNIKI_KS = "<KS-FKW-XML><naglowek>KS-AOW</naglowek><kartoteki>";

// Okno główne samo wybiera plik i zapisuje ścieżkę, potem uruchamia czytnik.
int wczytajIPrzetworz(const std::string& sciezka) {
    // Open's results in these tests: 0 for a readable file, 1 for a missing or truncated one, and
    // 2 when no path was given; processing runs only after 0.
    testy::sciezkaPlikuWejsciowego = sciezka;
    CzytnikKSAptekaXml czytnik;
    const int wynik = testy::otworz(czytnik);
    if (wynik == 0) testy::przetworz(czytnik);
    return wynik;
}

TEST(CzytnikKSAptekaXml, RodzajeDokumentowIKartoteki) {
    const std::vector<std::pair<std::string, std::string>> apteka = {
        {"kluczKontrahenta", "APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
        {"symbolKontrahenta", "APTEKA POD LIPAMI"},
        {"nazwaKrótka", "APTEKA POD LIPAMI SP. Z O. O."},
        {"nazwaPelnaKontrahenta", "Apteka pod Lipami SP. Z O. O."},
        {"ulicaKontrahenta", "Kwiatowa"},
        {"nrBudynkuKontrahenta", "12"},
        {"nrLokaluKontrahenta", "5"},
        {"kodPocztowy", "00-950"},
        {"miastoKontrahenta", "Warszawa"},
        {"krajKontrahenta", "Polska"},
        {"NIP", "526-025-09-95"},
    };
    // Appends the shared pharmacy contractor fields. Its full name keeps mixed case while the key
    // and short name are upper-cased.
    auto zApteka = [&](std::vector<std::pair<std::string, std::string>> pola) {
        pola.insert(pola.end(), apteka.begin(), apteka.end());
        return pola;
    };
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {zApteka({{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FS/1/04"},
                  {"dataWystawienia", "20240402"}, {"dataSprzedazy", "20240401"}, {"dataWplywu", "20240402"},
                  {"terminZaplaty", "20240416"}, {"formaPlatnosci", "G"}, {"fiskalizacja", "TAK"},
                  {"kodyJPKV7", "MPP GTU_05"}}),
         {{"sumaNetto", 100}, {"sumaVAT", 8}, {"sumaBrutto", 108}, {"netto8", 100}, {"VAT8", 8}, {"brutto8", 108},
          {"sumaNettoZakupu", 70.5}, {"nettoZakupu8", 70.5}, {"VATZakupu8", 5.64}, {"zaplaconaKwota", 50},
          {"pozostaloDoZaplaty", 58}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/77/2024"},
          {"dataWystawienia", "20240328"}, {"dataSprzedazy", "20240328"}, {"dataWplywu", "202403301015"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "HURTOWNIA FARMACEUTYCZNA NEUCA S.A."}, {"symbolKontrahenta", "HURT. FARM. NEUCA"},
          {"nazwaKrótka", "HURT. FARM. NEUCA S.A."}, {"nazwaPelnaKontrahenta", "Hurtownia Farmaceutyczna Neuca S.A."},
          {"ulicaKontrahenta", "3 Maja"}, {"nrBudynkuKontrahenta", "7"}, {"nrLokaluKontrahenta", "2"},
          {"kodPocztowy", "01-234"}, {"miastoKontrahenta", "Łódź"}, {"krajKontrahenta", "Niemcy"},
          {"NIP", "PL5260250995"}},
         {{"sumaNetto", 1000}, {"sumaVAT", 230}, {"sumaBrutto", 1230}, {"netto23", 1000}, {"VAT23", 230},
          {"brutto23", 1230}, {"pozostaloDoZaplaty", 1230}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", "RF/1"},
          {"dataWystawienia", "20240403"}, {"dataSprzedazy", "20240403"}, {"dataWplywu", "20240403"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "TAK"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"}},
         {{"sumaBrutto", 246}, {"netto23", 200}, {"VAT23", 46}, {"pozostaloDoZaplaty", 246}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "MZKRFoFVS"}, {"numerDok", "KRFF/1"},
          {"dataWystawienia", "20240404"}, {"dataSprzedazy", "20240404"}, {"dataWplywu", "20240404"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "SMITH  JONES"}, {"symbolKontrahenta", "SMITH JONES"},
          {"nazwaKrótka", "SMITH JONES"}, {"nazwaPelnaKontrahenta", "Smith Jones"},
          {"ulicaKontrahenta", "Rynek"}, {"krajKontrahenta", "Polska"}},
         {{"sumaBrutto", -12.3}, {"pozostaloDoZaplaty", -12.3}}},
        {zApteka({{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "KFS/1/04"},
                  {"dataWystawienia", "20240405"}, {"dataSprzedazy", "20240405"}, {"dataWplywu", "20240405"},
                  {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
                  {"nrDokKorygowanego", "FS/1/04"}, {"dataDokKorygowanego", "20240402"}}),
         {{"sumaNetto", -50}, {"sumaVAT", -4}, {"sumaBrutto", -54}, {"netto8", -50}, {"VAT8", -4},
          {"brutto8", -54}, {"pozostaloDoZaplaty", -54}}},
    };
    testy::SrodowiskoCzytnika s;
    // The path comes from the main window. The summary also counts one document skipped for zero
    // gross and one for an unknown type, neither of which reaches the list.
    testy::sprawdzWczytanyPlik<CzytnikKSAptekaXml>(
        s, std::string(KATALOG_FIKSTUR) + "/ksapteka_xml/ksapteka.xml", testy::SciezkaCzytnika::odOknaGlownego,
        "ksapteka-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu towaru - 1\r\n"
        "- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
        "- raporty fiskalne dobowe - 1\r\n"
        "\r\n"
        "Dokumenty pominięte (zerowa kwota brutto): 1\r\n"
        "Dokumenty pominięte (nieznany rodzaj dokumentu): 1\r\n");
    // No file-selection dialog is opened when the main window supplies the path.
    EXPECT_TRUE(s.op.wyboryPlikow.empty());
}

TEST(CzytnikKSAptekaXml, RodzajeZTypuIStatusu) {
    LicznikiWczytania liczniki;
    struct Przypadek {
        const char* typ;
        const char* status;
        const char* typDok;
        const char* fiskalizacja;
    };
    // Status P marks a document fiscalized, while N or empty do not. SBKF and KBKF always give RDF
    // with TAK whatever the status, and KRFF gives MZKRFoFVS. Unknown PZ and lower-case fs give
    // -XXX-, so type matching is case-sensitive.
    const Przypadek przypadki[] = {
        {"FZ", "P", "FVZT", "TAK"},  {"KFZ", "", "KFVZT", "NIE"},   {"FS", "P", "FVSF", "TAK"},
        {"KFS", "P", "KFVSF", "TAK"}, {"FS", "N", "FVSN", "NIE"},   {"KFS", "", "KFVSN", "NIE"},
        {"SBKF", "N", "RDF", "TAK"},  {"KBKF", "", "RDF", "TAK"},   {"KRFF", "P", "MZKRFoFVS", "TAK"},
        {"PZ", "P", "-XXX-", "TAK"},  {"fs", "P", "-XXX-", "TAK"},
    };
    CzytnikKSAptekaXml czytnik;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.typ) + "/" + p.status);
        // Called without opening any file; the counters object collects what the call tallies.
        const Dokument d = czytnik.odczytajDokument(std::string("<dokument><typ-dokumentu>") + p.typ +
                                                    "</typ-dokumentu><status-fiskalny>" + p.status +
                                                    "</status-fiskalny></dokument>", liczniki);
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.fiskalizacja, p.fiskalizacja);
    }
}

TEST(CzytnikKSAptekaXml, BrakZnacznikaDajeBlad274) {
    // Each string differs from the required markers in one way: an empty file, a missing KS-AOW,
    // an attribute on kartoteki, or a lower-case root.
    const std::string przypadki[] = {
        "",
        "<KS-FKW-XML><kartoteki></kartoteki></KS-FKW-XML>",
        "<KS-FKW-XML>KS-AOW<kartoteki xmlns=\"a\"></kartoteki></KS-FKW-XML>",
        "<ks-fkw-xml>KS-AOW<kartoteki></kartoteki>",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikKSAptekaXml>(tresc, "Plik ma nieprawidłową strukturę!", "Błąd 274",
                                                     testy::SciezkaCzytnika::odOknaGlownego);
}

TEST(CzytnikKSAptekaXml, BezSciezkiIBezPliku) {
    testy::SrodowiskoCzytnika s;
    CzytnikKSAptekaXml bezSciezki;
    // With no path, open returns 2 and shows no message.
    EXPECT_EQ(testy::otworz(bezSciezki), 2);
    EXPECT_TRUE(s.op.komunikaty.empty());

    EXPECT_EQ(wczytajIPrzetworz(s.katalog.sciezka("nie_ma.xml")), 1);
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    // A missing file gives one error box titled UWAGA! and leaves plikWczytany false.
    testy::sprawdzKomunikat(s.op.komunikaty[0], "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje",
                            "UWAGA!", testy::BLAD_ZADANIOWY);
    EXPECT_FALSE(testy::plikWczytany);
}

TEST(CzytnikKSAptekaXml, PlikBezDokumentowPokazujePodsumowanieZZerem) {
    testy::SrodowiskoCzytnika s;
    // A file of only the markers opens, yields no documents and still shows the summary with a
    // zero count.
    ASSERT_EQ(wczytajIPrzetworz(s.plik("pusty.xml", std::string(ZNACZNIKI_KS) + "</kartoteki></KS-FKW-XML>\n")), 0);
    EXPECT_TRUE(s.lista.empty());
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    EXPECT_EQ(s.op.komunikaty[0].tekst,
              "Ilość wczytanych poprawnie dokumentów: 0");
}

// Dwa eksporty złączone w jeden plik: dokument każdego bierze kontrahenta z kartotek swojego eksportu (to samo id
// w drugim eksporcie to inny kontrahent; dotąd oba dostawały kartotekę pierwszego), a podsumowanie mówi
// o dwóch eksportach.
TEST(CzytnikKSAptekaXml, ZlaczoneEksportyZWlasnymiKartotekami) {
    // Each export declares card id 7 with its own name and one FZ document pointing at contractor
    // 7, so the names Alfa and Beta show which export's cards were used.
    const auto eksport = [](const std::string& nazwa, const std::string& numer) {
        return "<?xml version=\"1.0\"?>\n" + std::string(ZNACZNIKI_KS) + "<kartoteka id=\"7\"><nazwa1>" + nazwa +
               "</nazwa1></kartoteka></kartoteki><dokumenty typ=\"rejestr\"><dokument><typ-dokumentu>FZ"
               "</typ-dokumentu><nr-dokumentu>" + numer + "</nr-dokumentu><kontrahent>7</kontrahent><kwoty><kwota>"
               "<symbol>kwd-brutto-transakcji</symbol><wartosc>1.00</wartosc></kwota></kwoty></dokument>"
               "</dokumenty></KS-FKW-XML>\n";
    };
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(wczytajIPrzetworz(s.plik("zlaczony.xml", eksport("Alfa", "FZ/1") + eksport("Beta", "FZ/2"))), 0);
    ASSERT_EQ(s.lista.size(), 2u);
    EXPECT_EQ(s.lista[0].numerDok(), "FZ/1");
    EXPECT_EQ(s.lista[0].nazwaPelnaKontrahenta(), "Alfa");
    EXPECT_EQ(s.lista[1].numerDok(), "FZ/2");
    EXPECT_EQ(s.lista[1].nazwaPelnaKontrahenta(), "Beta");
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    // The summary adds a line counting the joined exports, after the document-type lines.
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- faktury zakupu towaru - 2\r\n\r\nEksporty złączone w jednym pliku (wczytane wszystkie): "
                            "2\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Dokument z brutto zerowym w groszach jest pomijany jak z brutto 0; grosz wystarcza, żeby został.
TEST(CzytnikKSAptekaXml, BruttoZeroweWGroszachPomija) {
    std::string tresc = std::string(ZNACZNIKI_KS) + "</kartoteki>";
    // Gross amounts are judged in grosze: ±0.004 rounds to zero and is skipped, while ±0.01 stays.
    // The amount doubles as the document number, so the survivors can be named.
    for (const char* brutto : {"0.004", "0.01", "-0.004", "-0.01"})
        tresc += std::string("<dokument><typ-dokumentu>FS</typ-dokumentu><nr-dokumentu>") + brutto +
                 "</nr-dokumentu><kwoty><kwota><symbol>kwd-brutto-transakcji</symbol><wartosc>" + brutto +
                 "</wartosc></kwota></kwoty></dokument>";
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(wczytajIPrzetworz(s.plik("grosze.xml", tresc + "</KS-FKW-XML>\n")), 0);
    std::vector<std::string> numery;
    for (const Dokument& d : testy::rozpakowane(s.lista)) numery.push_back(d.numerDok);
    EXPECT_EQ(numery, (std::vector<std::string>{"0.01", "-0.01"}));
}

// Rodzaj i status z odstępami wokół albo w CDATA rozpoznane; dokument w komentarzu nie istnieje; dokumenty
// pominięte (rodzaj spoza tabeli, brutto zerowe w groszach) policzone w podsumowaniu, wiersz na powód.
TEST(CzytnikKSAptekaXml, RodzajBezOdstepowIPominieteWPodsumowaniu) {
    auto dokument = [](const std::string& typ, const std::string& numer, const std::string& brutto) {
        return "<dokument>\n<typ-dokumentu>" + typ + "</typ-dokumentu>\n<status-fiskalny> P </status-fiskalny>\n"
               "<nr-dokumentu>" + numer + "</nr-dokumentu>\n<kwoty><kwota><symbol>kwd-brutto-transakcji</symbol>"
               "<wartosc>" + brutto + "</wartosc></kwota></kwoty>\n</dokument>\n";
    };
    // The commented-out FS/0 must not be read. FS/1, FZ/1 and KFS/1 are recognised despite spaces,
    // a tab or CDATA, and PZ/1 is skipped as unknown. FS/2 (0.00) and FZ/2 (0.004) are both
    // skipped as zero gross, giving the count of 2.
    const std::string tresc = std::string(ZNACZNIKI_KS) + "</kartoteki>\n<dokumenty typ=\"rejestr\">\n<!-- " +
                              dokument("FS", "FS/0", "10") + " -->\n" + dokument("FS ", "FS/1", "10") +
                              dokument(" FZ\t", "FZ/1", "20") + dokument("<![CDATA[KFS]]>", "KFS/1", "-5") +
                              dokument("PZ", "PZ/1", "30") + dokument("FS", "FS/2", "0.00") +
                              dokument("FZ", "FZ/2", "0.004") + "</dokumenty>\n</KS-FKW-XML>\n";
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(wczytajIPrzetworz(s.plik("rejestr.xml", tresc)), 0);
    const std::pair<const char*, const char*> oczekiwane[] = {{"FS/1", "FVSF"}, {"FZ/1", "FVZT"}, {"KFS/1", "KFVSF"}};
    ASSERT_EQ(s.lista.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < s.lista.size(); ++i) {
        EXPECT_EQ(s.lista[i].numerDok(), oczekiwane[i].first);
        EXPECT_EQ(s.lista[i].typDok(), oczekiwane[i].second);
        // The status is written as " P " with spaces, yet still gives TAK.
        EXPECT_EQ(s.lista[i].fiskalizacja(), "TAK");
    }
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                            "DOKUMENTY KRAJOWE:\r\n"
                            "- faktury zakupu towaru - 1\r\n"
                            "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                            "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
                            "\r\n"
                            "Dokumenty pominięte (nieznany rodzaj dokumentu): 1\r\n"
                            "Dokumenty pominięte (zerowa kwota brutto): 2\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

TEST(CzytnikKSAptekaXml, CzyszczenieTekstu) {
    // Every case loses its final character (abc becomes ab, which is why the ! markers vanish).
    // Tags lose attributes and namespace prefixes in any case, &apos; becomes an apostrophe, and
    // &amp; and &quot; vanish in either case while &lt; and &gt; stay. CR LF pairs disappear while
    // a lone CR is kept.
    const std::pair<std::string, std::string> przypadki[] = {
        // Tekst jest już w Windows-1250 (przekodowany przy otwarciu).
        {"żółć é©!", "żółć é©"},
        {"O&apos;Neil &lt;A&gt;!", "O'Neil &lt;A&gt;"},
        {"<a xmlns=\"x\" b=\"1\">!", "<a>"},
        {"<tns:a>1</TNS:a>!", "<a>1</a>"},
        {"A&amp;B&AMP;C!", "ABC"},
        {"A&quot;B&QUOT;C!", "ABC"},
        {"A&QUOT", "A"},
        {"\"\x84\x94&;\n!", ""},
        {"a\r\nb\rc!", "ab\rc"},
        {"abc", "ab"},
        {"", ""},
        {"\xC5!", "\xC5"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        SCOPED_TRACE(wejscie);
        EXPECT_EQ(CzytnikKSAptekaXml::oczyscTekst(wejscie), wynik);
    }
}

TEST(CzytnikKSAptekaXml, PobierzElementyBezLiczeniaZagniezdzen) {
    using Lista = std::vector<std::string>;
    // Each match runs from an opening that starts with <a (so <ab counts) to the first following
    // </a>, without counting nesting. An unclosed trailing element is dropped, and a close before
    // any open is ignored.
    EXPECT_EQ(pobierzElementy("<a>1</a><a>2</a>", "a"), (Lista{"<a>1</a>", "<a>2</a>"}));
    EXPECT_EQ(pobierzElementy("<ab>1</a>", "a"), (Lista{"<ab>1</a>"}));
    EXPECT_EQ(pobierzElementy("<a><a>1</a></a>", "a"), (Lista{"<a><a>1</a>"}));
    EXPECT_EQ(pobierzElementy("<a>1</a><a>2", "a"), (Lista{"<a>1</a>"}));
    EXPECT_EQ(pobierzElementy("</a><a>", "a"), Lista{});
    EXPECT_EQ(pobierzElementy("", "a"), Lista{});
}

TEST(CzytnikKSAptekaXml, WejsciaUszkodzoneNieWywracajaCzytnika) {
    // None of these strings closes the root, so each is tried once as is and once with the closing
    // tag appended.
    const std::string z = ZNACZNIKI_KS;
    const std::string przypadki[] = {
        z + "<kartoteka id=\"1\"><nazwa1>A",
        z + "</kartoteki><dokument><typ-dokumentu>FS",
        z + "<kartoteka id=\"1\"><adres>ab</adres></kartoteka></kartoteki><dokument><kontrahent>1</kontrahent>"
            "<kwoty><kwota><symbol>kwd-brutto-transakcji</symbol><wartosc>1</wartosc></kwota></kwoty>"
            "<typ-dokumentu>FS</typ-dokumentu></dokument>",
        z + "<kartoteka><adres>ul. A 1m.</adres></kartoteka></kartoteki>",
        z + "</kartoteki><dokument></dokument></dokument><dokument>",
        z + "</kartoteki>" + std::string(5000, '<') + "dokument" + std::string(5000, '>'),
        z + " xmlns",
        z + "\xC4",
    };
    // Bez zamknięcia KS-FKW-XML plik jest urwany: odrzucony. Z zamknięciem uszkodzona treść się wczytuje.
    for (const std::string& tresc : przypadki) {
        SCOPED_TRACE(tresc.substr(0, 200));
        testy::SrodowiskoCzytnika urwany;
        testy::plikWczytany = true;
        // Without the closing root, open returns 1 and the helper checks the truncated-file
        // rejection with error 274.
        EXPECT_EQ(wczytajIPrzetworz(urwany.plik("uszkodzony.xml", tresc)), 1);
        testy::sprawdzOdrzucenieUrwanego(urwany, "Błąd 274");
        testy::SrodowiskoCzytnika zamkniety;
        // With the closing root added, the damaged content loads and produces exactly one message.
        EXPECT_EQ(wczytajIPrzetworz(zamkniety.plik("uszkodzony.xml", tresc + "</KS-FKW-XML>\n")), 0);
        EXPECT_EQ(zamkniety.op.komunikaty.size(), 1u);
    }
}

}  // namespace

namespace {

// Wartość w mapie kartotek: dwanaście pól rozdzielonych ';', pierwsze puste; późniejsza karta o tym
// samym numerze zastępuje wcześniejszą.
TEST(CzytnikKSAptekaXml, MapaKartotek) {
    testy::SrodowiskoCzytnika s;
    const std::string tresc = std::string(ZNACZNIKI_KS) +
                              "<kartoteka id=\"7\"><nazwa1>Stara</nazwa1></kartoteka>"
                              "<kartoteka id=\"7\" rodzaj=\"D\"><nazwa1>Hurtownia Farmacji</nazwa1><nazwa2></nazwa2>"
                              "<adres>os. Tysiąclecia 44 lok.3</adres><kod-pocztowy>40-871</kod-pocztowy>"
                              "<miejscowosc>Katowice</miejscowosc><nip>123</nip></kartoteka>"
                              "<kartoteka id=\"8\"><nazwa1> x </nazwa1><adres>Al. 3 Maja 1/</adres></kartoteka>"
                              "</kartoteki></KS-FKW-XML>\n";
    // Only open is called, so the map below is filled by the explicit wczytajKontrahentow call.
    testy::sciezkaPlikuWejsciowego = s.plik("karty.xml", tresc);
    CzytnikKSAptekaXml czytnik;
    ASSERT_EQ(testy::otworz(czytnik), 0);
    // 3 counts every kartoteka element read, including the replaced duplicate id 7, while the map
    // keeps only two keys.
    EXPECT_EQ(czytnik.wczytajKontrahentow(), 3);
    // Card 7 has an upper-cased name, HURT. FARM. twice, and the mixed-case full name. Its address
    // os. Tysiąclecia 44 lok.3 splits into street Tysiąclecia, building 44 with a trailing space
    // and local 3, followed by postal code, town, default country Polska and NIP. Card 8 keeps the
    // spaces around x only in the first name field, and Al. 3 Maja 1/ splits into street Al. and
    // building 3 Maja 1/.
    const std::map<std::string, std::string> oczekiwana = {
        {"7", ";HURTOWNIA FARMACJI;HURT. FARM.;HURT. FARM.;Hurtownia Farmacji;Tysiąclecia;44 ;3;40-871;Katowice;Polska;123"},
        {"8", "; X ;X;X;x;Al.;3 Maja 1/;;;;Polska;"},
    };
    EXPECT_EQ(czytnik.kontrahenci(), oczekiwana);
}

}  // namespace
