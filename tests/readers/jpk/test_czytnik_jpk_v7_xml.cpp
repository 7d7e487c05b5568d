/*
 * Tests for the JPK_V7M/V7K reader. Whole files are run through the reader environment to check
 * the document lists, the summary texts, the file dialog settings and the structure errors. The
 * static `odczytajDokumentSprzedazy` and `odczytajDokumentZakupu` are called directly on row
 * fragments to pin per-row rules: document kind, JPK codes, correction references, the contractor
 * number's country prefix, payment by form, and the purchase rate bucket. Robustness cases cover
 * prefixed, damaged and very large inputs, and a file made of two exports joined together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pliki.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::OczekiwanyDokument;

// Shared by the four structure error cases below, which must all show this exact text under the
// title "Błąd 574".
const char* const TEKST_BLEDU_574 =
    "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_V7M lub JPK_V7KSprawdź format pliku "
    "otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"";

// Resolves a fixture name inside the `jpk_v7` subdirectory of the fixture root.
std::string fikstura(const std::string& nazwa) { return std::string(KATALOG_FIKSTUR) + "/jpk_v7/" + nazwa; }

TEST(CzytnikJpkV7Xml, PlikMiesiecznyZDeklaracjaIPrefiksami) {
    // Zakupy przed sprzedażą, wiersz z deklaracji pominięty.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "Z/17/2024"},
          {"dataWystawienia", "20240328"}, {"dataSprzedazy", "20240328"}, {"terminZaplaty", "20240328"},
          {"dataWplywu", "20240403"}, {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "HURTOWNIA FARMACEUTYCZNA S.A."}, {"nazwaPelnaKontrahenta", "HURTOWNIA FARMACEUTYCZNA S.A."},
          {"symbolKontrahenta", "HURT. FARMACEUTYCZNA"}, {"nazwaKrótka", "HURT. FARMACEUTYCZNA"},
          {"ulicaKontrahenta", "KWIATOWA"}, {"nrBudynkuKontrahenta", "5"}, {"kodPocztowy", "00-950"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "brak"}, {"kodyJPKV7", "MK IMP"}},
         {{"netto8", 1000}, {"VAT8", 80}, {"brutto8", 1080}, {"sumaNetto", 1000}, {"sumaVAT", 80},
          {"sumaBrutto", 1080}, {"pozostaloDoZaplaty", 1080}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "Z/18/2024"},
          {"dataWystawienia", "20240329"}, {"dataSprzedazy", "20240329"}, {"terminZaplaty", "20240329"},
          {"dataWplywu", "20240329"}, {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "S.A."}, {"nazwaPelnaKontrahenta", "S.A."},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"ulicaKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "7770001122"}},
         {{"netto23", 1100}, {"VAT23", 253}, {"brutto23", 1353}, {"sumaNetto", 1100}, {"sumaVAT", 253},
          {"sumaBrutto", 1353}, {"pozostaloDoZaplaty", 1353}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSWALNP"}, {"numerDok", "FV/1/03/2024"},
          {"dataWystawienia", "20240302"}, {"dataSprzedazy", "20240301"}, {"terminZaplaty", "20240302"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "MÜLLER  SÖHNE GMBH"}, {"nazwaPelnaKontrahenta", "MÜLLER  SÖHNE GMBH"},
          {"symbolKontrahenta", "MÜLLER SÖHNE GMBH"}, {"nazwaKrótka", "MÜLLER SÖHNE GMBH"},
          {"ulicaKontrahenta", "BERLINER STR."}, {"nrBudynkuKontrahenta", "7"}, {"kodPocztowy", "10-115"},
          {"miastoKontrahenta", "BERLIN"}, {"krajKontrahenta", "Niemcy"}, {"NIP", "DE123456789"},
          {"kodyJPKV7", "GTU_12"}},
         {{"nettoNP", 500}, {"bruttoNP", 500}, {"sumaNetto", 500}, {"sumaBrutto", 500},
          {"pozostaloDoZaplaty", 500}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/2/03/2024"},
          {"dataWystawienia", "20240305"}, {"dataSprzedazy", "20240305"}, {"terminZaplaty", "20240320"},
          {"formaPlatnosci", "gotówka"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"nazwaPelnaKontrahenta", "APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"symbolKontrahenta", "APTEKA POD LIPAMI"}, {"nazwaKrótka", "APTEKA POD LIPAMI"},
          {"ulicaKontrahenta", "KWIATOWA"}, {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "3"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"},
          {"NIP", "5213001122"}, {"kodyJPKV7", "FP GTU_01 MPP"}},
         {{"netto8", 10}, {"VAT8", 0.8}, {"brutto8", 10.8}, {"netto23", 100}, {"VAT23", 23}, {"brutto23", 123},
          {"sumaNetto", 110}, {"sumaVAT", 23.8}, {"sumaBrutto", 133.8}, {"zaplaconaKwota", 133.8}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "KOR/1/03/2024"},
          {"dataWystawienia", "20240331"}, {"dataSprzedazy", "20240331"}, {"terminZaplaty", "20240331"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"ulicaKontrahenta", "KWIATOWA"}, {"nrBudynkuKontrahenta", "5"}, {"kodPocztowy", "00-950"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"},
          {"nrDokKorygowanego", "KOR/1/03/2024"}, {"dataDokKorygowanego", "20240331"}},
         {{"netto23", -100}, {"VAT23", -23}, {"brutto23", -123}, {"sumaNetto", -100}, {"sumaVAT", -23},
          {"sumaBrutto", -123}, {"pozostaloDoZaplaty", -123}}},
    };
    testy::SrodowiskoCzytnika s;
    testy::sprawdzWczytanyPlik<CzytnikJpkV7Xml>(
        s, fikstura("jpk_v7m.xml"), testy::SciezkaCzytnika::zOknaWyboru, "jpk_v7m-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu towaru - 2\r\n"
        "- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
        "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - 1\r\n");
    // Exactly one file dialog is opened, with no owner window.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(s.op.wyboryPlikow[0].wlasciciel, nullptr);
    // The filter holds embedded NULs, so the length must be given explicitly. The pairs "xml
    // (*.xml)", "*.xml", "All Files (*.*)" and "*.*" take 11, 5, 15 and 3 characters, plus four
    // NULs, which makes 38.
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

// The quarterly fixture uses no namespace prefixes and marks its rows with an attribute.
TEST(CzytnikJpkV7Xml, PlikKwartalnyBezPrefiksowZAtrybutemTypWiersza) {
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikJpkV7Xml>(fikstura("jpk_v7k.xml")), 0);
    // The RO row has 50 ZW, 20 at 0% and 100 at 5%: 170 net, 5 VAT, 175 gross.
    testy::sprawdzDokumenty(s.lista, {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "RR/1"},
          {"dataWystawienia", "20240110"}, {"dataSprzedazy", "20240110"}, {"terminZaplaty", "20240110"},
          {"dataWplywu", "20240110"}, {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "JAN ROLNIK"}, {"nazwaPelnaKontrahenta", "JAN ROLNIK"},
          {"symbolKontrahenta", "JAN ROLNIK"}, {"nazwaKrótka", "JAN ROLNIK"},
          {"ulicaKontrahenta", "POLNA"}, {"nrBudynkuKontrahenta", "1"}, {"kodPocztowy", "05-800"},
          {"miastoKontrahenta", "PRUSZKÓW"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "9990001111"},
          {"kodyJPKV7", "VAT_RR ZakupVAT_Marza"}},
         {{"netto5", 200}, {"VAT5", 10}, {"brutto5", 210}, {"sumaNetto", 200}, {"sumaVAT", 10},
          {"sumaBrutto", 210}, {"pozostaloDoZaplaty", 210}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "RO/01/2024"},
          {"dataWystawienia", "20240131"}, {"dataSprzedazy", "20240131"}, {"terminZaplaty", "20240131"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"ulicaKontrahenta", "BRAK"}, {"krajKontrahenta", "POLSKA"}, {"kodyJPKV7", "RO"}},
         {{"nettoZW", 50}, {"bruttoZW", 50}, {"netto0", 20}, {"brutto0", 20}, {"netto5", 100}, {"VAT5", 5},
          {"brutto5", 105}, {"sumaNetto", 170}, {"sumaVAT", 5}, {"sumaBrutto", 175},
          {"pozostaloDoZaplaty", 175}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "FV/7/2024"},
          {"dataWystawienia", "20240210"}, {"dataSprzedazy", "20240209"}, {"terminZaplaty", "20240210"},
          {"formaPlatnosci", "przelew"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "HURTOWNIA FARMACJI ZDROWIE"}, {"nazwaPelnaKontrahenta", "HURTOWNIA FARMACJI ZDROWIE"},
          {"symbolKontrahenta", "HURT. FARMACJI ZDROWIE"}, {"nazwaKrótka", "HURT. FARMACJI ZDROWIE"},
          {"ulicaKontrahenta", "DŁUGA"}, {"nrBudynkuKontrahenta", "10"}, {"kodPocztowy", "31-147"},
          {"miastoKontrahenta", "KRAKÓW"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "5213001122"},
          {"nrDokKorygowanego", "FV/7/2024"}, {"dataDokKorygowanego", "20240210"}},
         {{"netto23", 40}, {"VAT23", 9.2}, {"brutto23", 49.2}, {"sumaNetto", 40}, {"sumaVAT", 9.2},
          {"sumaBrutto", 49.2}, {"pozostaloDoZaplaty", 49.2}}},
    });
}

}  // namespace

namespace {

// A header with a `Naglowek` wrapper, a `kodSystemowy` attribute naming JPK_V7M and an attribute
// on `CelZlozenia`. Inline tests append rows to it.
const char* const NAGLOWEK_V7 =
    "<JPK><Naglowek><KodFormularza kodSystemowy=\"JPK_V7M (2)\">JPK_VAT</KodFormularza>"
    "<DataWytworzeniaJPK>2024-04-10</DataWytworzeniaJPK><CelZlozenia poz=\"P_7\">1</CelZlozenia></Naglowek>";

// JPK_V7M jednego miesiąca złączony z JPK_V7K innego: wczytane wiersze obu (bez wiersza z deklaracji każdego),
// a podsumowanie mówi, że plik miał dwa eksporty, z formularzem, okresem i NIP-em z nagłówka, gdzie je ma (dotąd
// jeden rejestr obu bez słowa).
TEST(CzytnikJpkV7Xml, ZlaczoneEksportyWPodsumowaniu) {
    // Both fixtures are loaded as raw text so that they can be concatenated into one input.
    std::string miesieczny, kwartalny;
    ASSERT_TRUE(pliki::wczytaj(fikstura("jpk_v7m.xml"), miesieczny));
    ASSERT_TRUE(pliki::wczytaj(fikstura("jpk_v7k.xml"), kwartalny));
    // Each call gets its own environment, so the separate reads do not add to the combined list.
    // `EXPECT` is used instead of `ASSERT` because `ASSERT` cannot be used in a lambda that
    // returns a value.
    const auto liczbaDokumentow = [](const std::string& tresc) {
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(s.wczytaj<CzytnikJpkV7Xml>(s.plik("jeden.xml", tresc)), 0);
        return s.lista.size();
    };
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikJpkV7Xml>(s.plik("zlaczony.xml", miesieczny + kwartalny)), 0);
    EXPECT_EQ(s.lista.size(), liczbaDokumentow(miesieczny) + liczbaDokumentow(kwartalny));
    ASSERT_FALSE(s.op.komunikaty.empty());
    const std::string& podsumowanie = s.op.komunikaty.back().tekst;
    // Only the tail of the last message is checked. The monthly part contributes its form, period
    // and number, while the quarterly part contributes only its form name.
    EXPECT_TRUE(podsumowanie.ends_with("\r\n\r\nEksporty złączone w jednym pliku (wczytane wszystkie): 2 "
                                       "(JPK_V7M 2024-03 NIP 5260250995, JPK_V7K)\r\n"))
        << podsumowanie;
}

TEST(CzytnikJpkV7Xml, AnulowanieIPlikKtoregoNieMa) {
    // Runs both the cancelled dialog path and a path to a file that does not exist, and expects
    // the same dialog settings as the monthly test.
    testy::sprawdzAnulowanieIBrakPliku<CzytnikJpkV7Xml>(
        std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38), "xml", "brak.xml",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

TEST(CzytnikJpkV7Xml, BrakZnacznikaDajeBlad574) {
    // The first input names only JPK_VAT with no `kodSystemowy` attribute. The second lacks
    // `DataWytworzeniaJPK`, the third lacks `CelZlozenia`, and the fourth is empty.
    const std::string bezZnacznika[] = {
        "<JPK><KodFormularza>JPK_VAT</KodFormularza><DataWytworzeniaJPK>1</DataWytworzeniaJPK>"
        "<CelZlozenia>1</CelZlozenia></JPK>",
        "<JPK><KodFormularza>JPK_V7M</KodFormularza><CelZlozenia>1</CelZlozenia></JPK>",
        "<JPK><KodFormularza>JPK_V7M</KodFormularza><DataWytworzeniaJPK>1</DataWytworzeniaJPK></JPK>",
        "",
    };
    for (const std::string& tresc : bezZnacznika)
        testy::sprawdzBladBudowy<CzytnikJpkV7Xml>(tresc, TEKST_BLEDU_574, "Błąd 574");
}

// Prefiks dłuższy niż 6 znaków zostaje w nazwach elementów: plik przechodzi test budowy, ale nie daje
// wierszy; podsumowanie jest zwykłe, z liczbą zero i bez dopisków.
TEST(CzytnikJpkV7Xml, PlikBezWierszyDajeZwyklePodsumowanieZZerem) {
    testy::SrodowiskoCzytnika s;
    // "dlugipx" has seven characters, one more than the six that are stripped.
    const std::string tresc =
        "<dlugipx:JPK xmlns:dlugipx=\"http://crd.gov.pl/wzor/\"><dlugipx:KodFormularza kodSystemowy=\"JPK_V7M (2)\">"
        "JPK_VAT</dlugipx:KodFormularza><dlugipx:DataWytworzeniaJPK>2024-04-10</dlugipx:DataWytworzeniaJPK>"
        "<dlugipx:CelZlozenia>1</dlugipx:CelZlozenia><dlugipx:SprzedazWiersz><dlugipx:K_19>100</dlugipx:K_19>"
        "</dlugipx:SprzedazWiersz></dlugipx:JPK>";
    ASSERT_EQ(s.wczytaj<CzytnikJpkV7Xml>(s.plik("dlugi_prefiks.xml", tresc)), 0);
    EXPECT_TRUE(s.lista.empty());
    // The field text is the file name without its extension, followed by the same suffix as the
    // fixtures.
    EXPECT_EQ(s.pole.tekst, "dlugi_prefiks-ZLN-20240415");
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Ilość wczytanych poprawnie dokumentów: 0",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Wiersze, których kwoty stoją tylko w polach bez koszyka (WDT K_21, eksport K_22, VAT przy zerowym netto),
// zostają bez rodzaju: wczytane, ale nie do zapisu; podsumowanie mówi operatorowi, ile ich jest.
TEST(CzytnikJpkV7Xml, WierszeBezRodzajuWPodsumowaniu) {
    testy::SrodowiskoCzytnika s;
    // The `ZakupWiersz` comes last in the file but is expected first, because purchases are listed
    // before sales.
    const std::string tresc =
        "<JPK><KodFormularza kodSystemowy=\"JPK_V7M (2)\">JPK_VAT</KodFormularza>"
        "<DataWytworzeniaJPK>2024-04-10</DataWytworzeniaJPK><CelZlozenia>1</CelZlozenia>"
        "<SprzedazWiersz><DowodSprzedazy>WDT/1</DowodSprzedazy><K_21>100</K_21></SprzedazWiersz>"
        "<SprzedazWiersz><DowodSprzedazy>EX/1</DowodSprzedazy><K_22>50</K_22></SprzedazWiersz>"
        "<SprzedazWiersz><DowodSprzedazy>V/1</DowodSprzedazy><K_20>23</K_20></SprzedazWiersz>"
        "<SprzedazWiersz><DowodSprzedazy>FV/1</DowodSprzedazy><K_19>100</K_19><K_20>23</K_20></SprzedazWiersz>"
        "<ZakupWiersz><DowodZakupu>FZ/1</DowodZakupu><K_42>500</K_42><K_43>115</K_43></ZakupWiersz></JPK>";
    ASSERT_EQ(s.wczytaj<CzytnikJpkV7Xml>(s.plik("v7.xml", tresc)), 0);
    std::vector<std::string> rodzaje;
    // `rozpakowane` gives the unpacked documents, so that the fields can be read directly.
    for (const Dokument& d : testy::rozpakowane(s.lista)) rodzaje.push_back(d.numerDok + ":" + d.typDok);
    // Wiersz z samym VAT (korekta VAT) ma rodzaj ze znaku VAT; pola, których czytnik nie czyta, nie dają rodzaju.
    EXPECT_EQ(rodzaje, (std::vector<std::string>{"FZ/1:FVZT", "WDT/1:", "EX/1:", "V/1:FVSN", "FV/1:FVSN"}));
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    // The summary counts FZ/1 as a purchase and V/1 and FV/1 as sales. WDT/1 and EX/1 appear only
    // in the count of rows without a kind.
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                            "DOKUMENTY KRAJOWE:\r\n"
                            "- faktury zakupu towaru - 1\r\n"
                            "- faktury sprzedaży - niezafiskalizowane - 2\r\n"
                            "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 2\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

TEST(CzytnikJpkV7Xml, PrefiksDoSzesciuZnakowCzytaSieJakBezPrefiksu) {
    testy::SrodowiskoCzytnika s;
    // "abcdef" is exactly six characters long, so it is dropped from every element name.
    const std::string tresc =
        "<abcdef:JPK xmlns:abcdef=\"http://crd.gov.pl/wzor/\"><abcdef:KodFormularza kodSystemowy=\"JPK_V7M (2)\">"
        "JPK_VAT</abcdef:KodFormularza><abcdef:DataWytworzeniaJPK>2024-04-10</abcdef:DataWytworzeniaJPK>"
        "<abcdef:CelZlozenia>1</abcdef:CelZlozenia><abcdef:SprzedazWiersz><abcdef:K_19>100</abcdef:K_19>"
        "</abcdef:SprzedazWiersz></abcdef:JPK>";
    ASSERT_EQ(s.wczytaj<CzytnikJpkV7Xml>(s.plik("prefiks.xml", tresc)), 0);
    ASSERT_EQ(s.lista.size(), 1u);
    // K_19 alone lands in the 23% bucket as an uncorrected sale.
    EXPECT_EQ(s.lista[0].typDok(), "FVSN");
    EXPECT_DOUBLE_EQ(s.lista[0].netto23(), 100.0);
}

// Wiersze sprzedaży: rodzaj, oznaczenia i odwołanie korekty.
TEST(CzytnikJpkV7Xml, RodzajIOznaczeniaWierszaSprzedazy) {
    // The same counters are passed to every call. The tests only need a counters object and never
    // inspect its values.
    LicznikiWczytania liczniki;
    struct Przypadek {
        const char* wiersz;
        const char* typDok;
        const char* kody;
        const char* nrKorygowanego;
    };
    // Negative K_19 gives a correction that points back to its own `DowodSprzedazy`. Negative K_11
    // gives `KFVSWALNP` with no reference. `KorektaPodstawyOpodt` turns a positive K_19 into
    // `KFVSN` but leaves K_11 as `FVSWALNP`. FP selects the fiscalised kinds, yet FP with no
    // amounts gives codes and no kind. `MPP` set to 0 is not listed, and lowercase `tt_wnt` comes
    // out as `TT_WNT`.
    const Przypadek przypadki[] = {
        {"<DowodSprzedazy>A</DowodSprzedazy><K_19>100</K_19><K_20>23</K_20>", "FVSN", "", ""},
        {"<DowodSprzedazy>A</DowodSprzedazy><K_19>-100</K_19>", "KFVSN", "", "A"},
        {"<DowodSprzedazy>A</DowodSprzedazy><K_11>500</K_11>", "FVSWALNP", "", ""},
        {"<DowodSprzedazy>A</DowodSprzedazy><K_11>-500</K_11>", "KFVSWALNP", "", ""},
        {"<DowodSprzedazy>A</DowodSprzedazy><KorektaPodstawyOpodt>1</KorektaPodstawyOpodt><K_19>10</K_19>",
         "KFVSN", "", "A"},
        {"<DowodSprzedazy>A</DowodSprzedazy><KorektaPodstawyOpodt>1</KorektaPodstawyOpodt><K_11>10</K_11>",
         "FVSWALNP", "", ""},
        {"<TypDokumentu>FP</TypDokumentu><K_19>10</K_19><GTU_05>1</GTU_05>", "FVSF", "FP GTU_05", ""},
        {"<DowodSprzedazy>A</DowodSprzedazy><TypDokumentu>FP</TypDokumentu><K_19>-10</K_19>", "KFVSF", "FP", "A"},
        {"<TypDokumentu>FP</TypDokumentu>", "", "FP", ""},
        {"<TypDokumentu>WEW</TypDokumentu><K_10>1</K_10>", "FVSN", "WEW", ""},
        {"<K_19>0</K_19>", "", "", ""},
        // Korekta samego VAT (netto zero): rodzaj ze znaku VAT, dotąd bez rodzaju i poza każdym eksportem.
        {"<DowodSprzedazy>A</DowodSprzedazy><K_19>0.00</K_19><K_20>-23.00</K_20>", "KFVSN", "", "A"},
        {"<DowodSprzedazy>A</DowodSprzedazy><K_17>0.00</K_17><K_18>8.00</K_18>", "FVSN", "", ""},
        {"<DowodSprzedazy>A</DowodSprzedazy><TypDokumentu>FP</TypDokumentu><K_16>-0.50</K_16>", "KFVSF", "FP", "A"},
        {"<B_SPV_DOSTAWA>1</B_SPV_DOSTAWA><MPP>0</MPP><K_19>1</K_19>", "FVSN", "B_SPV_DOSTAWA", ""},
        {"<tt_wnt>1</tt_wnt><K_19>1</K_19>", "FVSN", "TT_WNT", ""},
        // Kody w kolejności tabeli, każdy raz, bez względu na wielkość liter i na to, co stoi przed nazwą.
        {"<MPP>1</MPP><GTU_01>1</GTU_01><mpp>1</mpp><Gtu_13>1</Gtu_13><SW>11</SW><EE> 1</EE>", "", "GTU_01 GTU_13 MPP",
         ""},
        {"<XB_SPV>1</XB_SPV><\xA5TP>1</\xA5TP><GTU_1>1</GTU_1><K_19>1</K_19>>1<", "FVSN", "TP B_SPV", ""},
        // Netto zero w groszach (ślad sumowania pól) nie daje rodzaju.
        {"<TypDokumentu>FP</TypDokumentu><K_15>-0.30</K_15><K_17>0.20</K_17><K_19>0.10</K_19>", "", "FP", ""},
        {"<K_11>0.004</K_11>", "", "", ""},
    };
    // Every case, with or without a kind, must come out as a domestic transaction.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wiersz);
        const Dokument d = CzytnikJpkV7Xml::odczytajDokumentSprzedazy(p.wiersz, liczniki);
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.kodyJPKV7, p.kody);
        EXPECT_EQ(d.nrDokKorygowanego, p.nrKorygowanego);
        EXPECT_EQ(d.rodzTrans, "KRJ");
    }
}

// Numer kontrahenta, który ma już kod kraju nadania albo przedrostek VAT tego kraju, nie dostaje go drugi raz
// (dotąd "DEDE123456789").
TEST(CzytnikJpkV7Xml, NipZKodemKrajuNadania) {
    LicznikiWczytania liczniki;
    // A lowercase `de` prefix is written in upper case, and AT numbers keep their own `ATU`
    // prefix. A number with no country code passes through unchanged. "brak" in any case and with
    // surrounding spaces counts as no number.
    const std::pair<const char*, const char*> przypadki[] = {
        {"<KodKrajuNadaniaTIN>DE</KodKrajuNadaniaTIN><NrKontrahenta>DE123456789</NrKontrahenta>", "DE123456789"},
        {"<KodKrajuNadaniaTIN>DE</KodKrajuNadaniaTIN><NrKontrahenta>de123456789</NrKontrahenta>", "DE123456789"},
        {"<KodKrajuNadaniaTIN>DE</KodKrajuNadaniaTIN><NrKontrahenta>123456789</NrKontrahenta>", "DE123456789"},
        {"<KodKrajuNadaniaTIN>AT</KodKrajuNadaniaTIN><NrKontrahenta>ATU12345678</NrKontrahenta>", "ATU12345678"},
        {"<NrKontrahenta>5213001122</NrKontrahenta>", "5213001122"},
        // Grecja: kod kraju GR, numer VAT z przedrostkiem EL (dotąd "GREL123456789").
        {"<KodKrajuNadaniaTIN>GR</KodKrajuNadaniaTIN><NrKontrahenta>EL123456789</NrKontrahenta>", "EL123456789"},
        {"<KodKrajuNadaniaTIN>GR</KodKrajuNadaniaTIN><NrKontrahenta>123456789</NrKontrahenta>", "GR123456789"},
        // Nabywca bez numeru nie dostaje kodu kraju (dotąd "DEBRAK", "PLBRAK").
        {"<KodKrajuNadaniaTIN>DE</KodKrajuNadaniaTIN><NrKontrahenta>brak</NrKontrahenta>", ""},
        {"<KodKrajuNadaniaTIN>PL</KodKrajuNadaniaTIN><NrKontrahenta> Brak </NrKontrahenta>", ""},
    };
    for (const auto& [wiersz, nip] : przypadki) {
        // K_19 is appended so that each row carries an amount.
        const Dokument d = CzytnikJpkV7Xml::odczytajDokumentSprzedazy(std::string(wiersz) + "<K_19>1</K_19>", liczniki);
        EXPECT_EQ(d.NIP, nip) << wiersz;
    }
    // Kraj nabywcy bez numeru i tak z kodu kraju nadania.
    EXPECT_EQ(CzytnikJpkV7Xml::odczytajDokumentSprzedazy(
                  "<KodKrajuNadaniaTIN>DE</KodKrajuNadaniaTIN><NrKontrahenta>brak</NrKontrahenta><K_19>1</K_19>",
                  liczniki)
                  .krajKontrahenta,
              "Niemcy");
}

TEST(CzytnikJpkV7Xml, ZaplataWedlugFormyPlatnosci) {
    LicznikiWczytania liczniki;
    // "G", "g", "Gotówka", "gotowka" and "karta płatnicza" count as paid at once. "przelew" and an
    // empty form leave the whole 100 + 23 = 123 still to pay.
    const std::pair<const char*, double> przypadki[] = {
        {"G", 123.0}, {"Gotówka", 123.0}, {"gotowka", 123.0}, {"karta płatnicza", 123.0},
        {"przelew", 0.0}, {"", 0.0}, {"g", 123.0},
    };
    for (const auto& [forma, zaplacono] : przypadki) {
        SCOPED_TRACE(forma);
        const Dokument d = CzytnikJpkV7Xml::odczytajDokumentSprzedazy(
            std::string("<RodzajPlatnosci>") + forma + "</RodzajPlatnosci><K_19>100</K_19><K_20>23</K_20>", liczniki);
        EXPECT_DOUBLE_EQ(d.zaplaconaKwota, zaplacono);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, 123.0 - zaplacono);
    }
}

// Zakupy: koszyk z proporcji |VAT| / |netto| w oknach 8, 5, 0; reszta (także netto 0) to 23.
TEST(CzytnikJpkV7Xml, KoszykStawkiWierszaZakupu) {
    // Each case names the expected bucket through member pointers, so that one loop can check a
    // different field per case.
    LicznikiWczytania liczniki;
    struct Przypadek {
        double netto, vat;
        double Dokument::*koszykNetto;
        double Dokument::*koszykVat;
        const char* typDok;
    };
    // 7.6 on 100 is 7.6%, outside the 8% window, so it falls through to 23%. With zero net there
    // is no proportion, so the VAT goes to 23% and the kind follows the sign of the VAT.
    const Przypadek przypadki[] = {
        {100, 8, &Dokument::netto8, &Dokument::VAT8, "FVZT"},
        {100, 5, &Dokument::netto5, &Dokument::VAT5, "FVZT"},
        {100, 0, &Dokument::netto0, &Dokument::VAT0, "FVZT"},
        {100, 23, &Dokument::netto23, &Dokument::VAT23, "FVZT"},
        {100, 7.6, &Dokument::netto23, &Dokument::VAT23, "FVZT"},
        {-100, -8, &Dokument::netto8, &Dokument::VAT8, "KFVZT"},
        {0, 10, &Dokument::netto23, &Dokument::VAT23, "FVZT"},  // korekta samego VAT: rodzaj ze znaku VAT
        {0, -10, &Dokument::netto23, &Dokument::VAT23, "KFVZT"},
        {0.004, 0, &Dokument::netto0, &Dokument::VAT0, ""},  // netto poniżej grosza
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.netto) + " / " + std::to_string(p.vat));
        // `std::to_string` writes six decimals, for example "100.000000" and "0.004000", so the
        // reader must parse that form too.
        const Dokument d = CzytnikJpkV7Xml::odczytajDokumentZakupu(
            "<DowodZakupu>Z1</DowodZakupu><DataZakupu>2024-03-01</DataZakupu><K_42>" + std::to_string(p.netto) +
            "</K_42><K_43>" + std::to_string(p.vat) + "</K_43>", liczniki);
        EXPECT_DOUBLE_EQ(d.*p.koszykNetto, p.netto);
        EXPECT_DOUBLE_EQ(d.*p.koszykVat, p.vat);
        EXPECT_DOUBLE_EQ(d.sumaNetto, p.netto);
        EXPECT_DOUBLE_EQ(d.sumaBrutto, p.netto + p.vat);
        EXPECT_EQ(d.typDok, p.typDok);
        // The correction reference is the row's own `DowodZakupu`, and only for `KFVZT`.
        EXPECT_EQ(d.nrDokKorygowanego, std::string(p.typDok) == "KFVZT" ? "Z1" : "");
        // The receipt date is `DataZakupu` with its dashes removed.
        EXPECT_EQ(d.dataWplywu, "20240301");
    }
}

// Wejścia uszkodzone, obcięte, źle zagnieżdżone i puste: okno błędu albo czysty wynik, nigdy awaria.
TEST(CzytnikJpkV7Xml, WejsciaUszkodzoneNieWywracajaCzytnika) {
    const std::string naglowek = NAGLOWEK_V7;
    // The inputs include truncated and misnested rows, an unclosed `Deklaracja`, empty address
    // parts, lone entity and namespace fragments, 1000 unmatched angle brackets, a 5000-character
    // prefix, 18 chained `xmlns` declarations, NUL bytes and a UTF-8 BOM before the header.
    const std::string przypadki[] = {
        naglowek + "<SprzedazWiersz><K_19>100",
        naglowek + "<SprzedazWiersz><K_19>100</SprzedazWiersz></K_19>",
        naglowek + "</SprzedazWiersz><SprzedazWiersz>",
        naglowek + "<SprzedazWiersz><SprzedazWiersz><K_19>1</K_19></SprzedazWiersz>",
        naglowek + "<Deklaracja>" + "<SprzedazWiersz><K_19>1</K_19></SprzedazWiersz>",
        naglowek + "</Deklaracja><Deklaracja>",
        naglowek + "<ZakupWiersz><AdresDostawcy>,</AdresDostawcy><NazwaDostawcy></NazwaDostawcy></ZakupWiersz>",
        naglowek + "<SprzedazWiersz><AdresKontrahenta>00-950,</AdresKontrahenta><KodKrajuNadaniaTIN>X"
                   "</KodKrajuNadaniaTIN></SprzedazWiersz>",
        naglowek + "\xC5",
        naglowek + " xmlns",
        naglowek + "&quot",
        naglowek + std::string(1000, '<') + std::string(1000, '>'),
        "xmlns:" + std::string(5000, 'a') + naglowek,
        std::string("xmlns:a=xmlns:b=xmlns:c=xmlns:d=xmlns:e=xmlns:f=xmlns:g=xmlns:h=xmlns:i=xmlns:j=xmlns:k="
                    "xmlns:l=xmlns:m=xmlns:n=xmlns:o=xmlns:p=xmlns:q=xmlns:r=") + naglowek +
            "<q:SprzedazWiersz><q:K_19>1</q:K_19></q:SprzedazWiersz>",
        std::string("\0\0\0", 3),
        std::string("\xEF\xBB\xBF") + naglowek,
    };
    for (const std::string& tresc : przypadki) {
        // The trace is cut to 120 characters because some inputs run to thousands.
        SCOPED_TRACE(tresc.substr(0, 120));
        testy::SrodowiskoCzytnika s;
        const int wynik = s.wczytaj<CzytnikJpkV7Xml>(s.plik("uszkodzony.xml", tresc));
        EXPECT_TRUE(wynik == 0 || wynik == 1);
        EXPECT_FALSE(s.op.komunikaty.empty());
    }
}

// Duży plik (każda część ponad 10 MB): każdy wiersz, także daleko od początku, wczytany cały; sprzedaż przed
// zakupami (zwykły układ) i zakupy przed sprzedażą.
TEST(CzytnikJpkV7Xml, DuzyPlikWczytanyCalyWKazdymUkladzie) {
    // 2600 rows of about 4 KB each make roughly 10.4 MB for each part.
    constexpr int WIERSZY = 2600;  // po ok. 4 KB: każda część ma ponad 10 MB
    const std::string wypelnienie = "<Opis>" + std::string(4000, 'x') + "</Opis>";
    std::string sprzedaz, zakupy;
    for (int i = 1; i <= WIERSZY; ++i) {
        const std::string n = std::to_string(i);
        sprzedaz += "<SprzedazWiersz><DowodSprzedazy>FV/" + n + "</DowodSprzedazy>" + wypelnienie + "<K_19>" + n +
                    "</K_19><NazwaKontrahenta>Nabywca " + n + "</NazwaKontrahenta></SprzedazWiersz>";
        zakupy += "<ZakupWiersz><DowodZakupu>FZ/" + n + "</DowodZakupu>" + wypelnienie + "<K_42>" + n +
                  "</K_42><NazwaDostawcy>Dostawca " + n + "</NazwaDostawcy></ZakupWiersz>";
    }
    for (const bool sprzedazNajpierw : {true, false}) {
        SCOPED_TRACE(sprzedazNajpierw);
        testy::SrodowiskoCzytnika s;
        // Both layouts must give the same list, because the reader always places purchases first.
        const std::string wiersze = sprzedazNajpierw ? sprzedaz + zakupy : zakupy + sprzedaz;
        ASSERT_EQ(s.wczytaj<CzytnikJpkV7Xml>(s.plik("duzy.xml", std::string(NAGLOWEK_V7) + wiersze + "</JPK>")), 0);
        ASSERT_EQ(s.lista.size(), 2u * WIERSZY);
        for (int i = 1; i <= WIERSZY; ++i) {
            const std::string n = std::to_string(i);
            // Purchase i sits at index i − 1 and sale i at index 2600 + i − 1. Contractor names
            // are expected in upper case.
            const Dokument zakup = (s.lista[i - 1]).rozpakowany();
            EXPECT_EQ(zakup.numerDok, "FZ/" + n);
            EXPECT_EQ(zakup.sumaNetto, i);
            EXPECT_EQ(zakup.nazwaPelnaKontrahenta, "DOSTAWCA " + n);
            const Dokument sprzedazy = (s.lista[WIERSZY + i - 1]).rozpakowany();
            EXPECT_EQ(sprzedazy.numerDok, "FV/" + n);
            EXPECT_EQ(sprzedazy.sumaNetto, i);
            EXPECT_EQ(sprzedazy.nazwaPelnaKontrahenta, "NABYWCA " + n);
            // Stops after the first failing row, so that one defect does not produce thousands of
            // failure reports.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
