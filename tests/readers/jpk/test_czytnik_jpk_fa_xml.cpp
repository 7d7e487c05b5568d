/*
 * Tests for the JPK_FA reader, run through a test environment that supplies the file and collects
 * the document list (`s.lista`) and the message windows (`s.op.komunikaty`). Each test builds the
 * input either from a fixture file or from an inline string made of `NAGLOWEK_FA` plus invoices.
 * The cases cover a file with taxpayer data, a file where the own tax number has to be chosen from
 * the invoices, a missing tax number, a file with no invoices, a tie between candidate numbers,
 * and damaged input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/jpk/czytnik_jpk_fa_xml.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace {

// Minimal header that the inline cases reuse: the form code, the purpose and the creation element,
// with no taxpayer block. Each test appends `Faktura` elements and the closing `</JPK>` itself.
const char* const NAGLOWEK_FA =
    "<JPK><KodFormularza>JPK_FA</KodFormularza><CelZlozenia>1</CelZlozenia>"
    "<DataWytworzeniaJPK>1</DataWytworzeniaJPK>";

// The fixture holds four invoices. Three are read and one is reported as skipped, because the
// file's subject is neither its seller nor its buyer. Totals add up across buckets: the first
// invoice has 100 net at 23% and 50 at NP, so net is 150, VAT 23 and gross 173. The second has 100
// at 8% and 20 ZW, giving 120 net and 128 gross.
TEST(CzytnikJpkFaXml, PlikZDanymiPodatnika) {
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FS/1/2024"},
          {"dataWystawienia", "20240305"}, {"dataSprzedazy", "20240304"}, {"terminZaplaty", "20240305"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "KOWALSKI JAN"}, {"nazwaPelnaKontrahenta", "KOWALSKI JAN"},
          {"symbolKontrahenta", "KOWALSKI JAN"}, {"nazwaKrótka", "KOWALSKI JAN"},
          {"ulicaKontrahenta", "KWIATOWA"}, {"nrBudynkuKontrahenta", "5"}, {"kodPocztowy", "00-950"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}},
         {{"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"nettoNP", 50}, {"bruttoNP", 50},
          {"sumaNetto", 150}, {"sumaVAT", 23}, {"sumaBrutto", 173}, {"pozostaloDoZaplaty", 173}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/9"},
          {"dataWystawienia", "20240307"}, {"dataSprzedazy", "20240307"}, {"terminZaplaty", "20240307"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "HURTOWNIA ZDROWIE SP. Z O.O."}, {"nazwaPelnaKontrahenta", "HURTOWNIA ZDROWIE SP. Z O.O."},
          {"symbolKontrahenta", "HURT. ZDROWIE"}, {"nazwaKrótka", "HURT. ZDROWIE"},
          {"ulicaKontrahenta", "DŁUGA"}, {"nrBudynkuKontrahenta", "1"}, {"kodPocztowy", "00-001"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "777-000-11-22"}},
         {{"netto8", 100}, {"VAT8", 8}, {"brutto8", 108}, {"nettoZW", 20}, {"bruttoZW", 20},
          {"sumaNetto", 120}, {"sumaVAT", 8}, {"sumaBrutto", 128}, {"pozostaloDoZaplaty", 128}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "FK/1/2024"},
          {"dataWystawienia", "20240320"}, {"dataSprzedazy", "20240320"}, {"terminZaplaty", "20240320"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "MOSKWA OOO"}, {"nazwaPelnaKontrahenta", "MOSKWA OOO"},
          {"symbolKontrahenta", "MOSKWA OOO"}, {"nazwaKrótka", "MOSKWA OOO"},
          {"ulicaKontrahenta", "TVERSKAYA"}, {"nrBudynkuKontrahenta", "1"}, {"kodPocztowy", "12-500"},
          {"miastoKontrahenta", "MOSKWA"}, {"krajKontrahenta", " ROSJA"}, {"NIP", "DE123"},
          {"nrDokKorygowanego", "FS/0/2024"}, {"dataDokKorygowanego", "20240320"}},
         {{"netto23", -100}, {"VAT23", -23}, {"brutto23", -123}, {"sumaNetto", -100}, {"sumaVAT", -23},
          {"sumaBrutto", -123}, {"pozostaloDoZaplaty", -123}}},
    };
    // The environment has to outlive the check, because the helper reads the list, the field text
    // and the messages back from it.
    testy::SrodowiskoCzytnika s;
    testy::sprawdzWczytanyPlik<CzytnikJpkFaXml>(
        s, std::string(KATALOG_FIKSTUR) + "/jpk_fa/jpk_fa.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "jpk_fa-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu towaru - 1\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
        "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
        "\r\n"
        "Dokumenty pominięte (podmiot pliku nie jest sprzedawcą ani nabywcą): 1\r\n");
}

// The file has no taxpayer block, so the reader chooses its own number from the invoices. S/1 and
// S/2 become sales and Z/1 becomes a purchase correction with 10 net and 2.3 VAT.
TEST(CzytnikJpkFaXml, BezDanychPodatnikaNipZFaktur) {
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikJpkFaXml>(std::string(KATALOG_FIKSTUR) + "/jpk_fa/jpk_fa_bez_podmiotu.xml"), 0);
    testy::sprawdzDokumenty(s.lista, {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "S/1"},
          {"dataWystawienia", "20240301"}, {"dataSprzedazy", "20240301"}, {"terminZaplaty", "20240301"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "BETA"}, {"nazwaPelnaKontrahenta", "BETA"},
          {"symbolKontrahenta", "BETA"}, {"nazwaKrótka", "BETA"}, {"krajKontrahenta", "POLSKA"},
          {"NIP", "9876543210"}},
         {{"netto0", 10}, {"brutto0", 10}, {"sumaNetto", 10}, {"sumaBrutto", 10}, {"pozostaloDoZaplaty", 10}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "S/2"},
          {"dataWystawienia", "20240302"}, {"dataSprzedazy", "20240302"}, {"terminZaplaty", "20240302"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "BETA"}, {"nazwaPelnaKontrahenta", "BETA"},
          {"symbolKontrahenta", "BETA"}, {"nazwaKrótka", "BETA"}, {"krajKontrahenta", "POLSKA"},
          {"NIP", "9876543210"}},
         {{"netto5", 100}, {"VAT5", 5}, {"brutto5", 105}, {"sumaNetto", 100}, {"sumaVAT", 5},
          {"sumaBrutto", 105}, {"pozostaloDoZaplaty", 105}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVZT"}, {"numerDok", "Z/1"},
          {"dataWystawienia", "20240303"}, {"dataSprzedazy", "20240303"}, {"terminZaplaty", "20240303"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "GAMMA"}, {"nazwaPelnaKontrahenta", "GAMMA"},
          {"symbolKontrahenta", "GAMMA"}, {"nazwaKrótka", "GAMMA"}, {"krajKontrahenta", "POLSKA"},
          {"NIP", "5555555555"}, {"nrDokKorygowanego", "Z/0"}, {"dataDokKorygowanego", "20240303"}},
         {{"netto23", 10}, {"VAT23", 2.3}, {"brutto23", 12.3}, {"sumaNetto", 10}, {"sumaVAT", 2.3},
          {"sumaBrutto", 12.3}, {"pozostaloDoZaplaty", 12.3}}},
    });
    // Exactly one message is expected. No separate error window is raised when the number is taken
    // from the invoices.
    EXPECT_EQ(s.op.komunikaty.size(), 1u);
}

// Pusty NIP nabywcy liczony jak każdy inny: przy remisie wygrywa pusty tekst, okno "Błąd!" i faktury
// bez nabywcy idą jako zakupy.
TEST(CzytnikJpkFaXml, BrakNipuPodatnikaPokazujeBladIWczytujeDalej) {
    // Invoices A–C have seller 1234567890 and no buyer. D has no seller. E has seller 111 and
    // buyer 999. The own number ends up empty, so A–C match it as buyer and D matches it as
    // seller.
    testy::SrodowiskoCzytnika s;
    const std::string tresc = std::string(NAGLOWEK_FA) +
                              "<Faktura><P_2A>A</P_2A><P_4B>1234567890</P_4B></Faktura>"
                              "<Faktura><P_2A>B</P_2A><P_4B>1234567890</P_4B></Faktura>"
                              "<Faktura><P_2A>C</P_2A><P_4B>1234567890</P_4B></Faktura>"
                              "<Faktura><P_2A>D</P_2A><P_5B>999</P_5B></Faktura>"
                              "<Faktura><P_2A>E</P_2A><P_4B>111</P_4B><P_5B>999</P_5B></Faktura></JPK>";
    // The read still returns 0 even though the error window is shown.
    ASSERT_EQ(s.wczytaj<CzytnikJpkFaXml>(s.plik("bez_nipu.xml", tresc)), 0);
    // Two messages are expected: the error checked below and a second one that is not examined
    // here.
    ASSERT_EQ(s.op.komunikaty.size(), 2u);
    testy::sprawdzKomunikat(s.op.komunikaty[0], "Brak NIP sprzedawcy w pliku JPK_FA!\r\nUzupełnij NIP w pliku.",
                            "Błąd!", 0x10u);
    // E does not mention the empty number on either side, so it is dropped, which leaves four
    // documents.
    ASSERT_EQ(s.lista.size(), 4u);
    const char* const oczekiwane[][2] = {{"A", "FVZT"}, {"B", "FVZT"}, {"C", "FVZT"}, {"D", "FVSN"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.lista[i].numerDok(), oczekiwane[i][0]);
        EXPECT_EQ(s.lista[i].typDok(), oczekiwane[i][1]);
    }
}

// With only `FakturaCtrl` and no `Faktura` element, the file fails the structure check before any
// row is read.
TEST(CzytnikJpkFaXml, PlikBezFakturDajeBlad584) {
    testy::sprawdzBladBudowy<CzytnikJpkFaXml>(
        testy::sklej({NAGLOWEK_FA, "<FakturaCtrl></FakturaCtrl></JPK>"}),
        "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_FA\r\n\r\nSprawdź format pliku "
        "otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"",
        "Błąd 584");
}

TEST(CzytnikJpkFaXml, NajczestszyNipPrzyRemisieNajmniejszy) {
    // Seller and buyer numbers are counted together. Here 222 and 111 both occur twice and the
    // smaller text, 111, wins.
    testy::SrodowiskoCzytnika s;
    // 222 i 111 po dwa razy, pusty tekst ani razu: wygrywa 111.
    const std::string tresc = std::string(NAGLOWEK_FA) +
                              "<Faktura><P_2A>A</P_2A><P_4B>222</P_4B><P_5B>111</P_5B></Faktura>"
                              "<Faktura><P_2A>B</P_2A><P_4B>111</P_4B><P_5B>222</P_5B></Faktura></JPK>";
    // The file is opened and processed step by step instead of through `wczytaj`, so that the
    // reader object is still alive afterwards to query `nipWlasny()`.
    s.op.wybierzPlik(s.plik("remis.xml", tresc));
    CzytnikJpkFaXml czytnik;
    ASSERT_EQ(testy::otworz(czytnik), 0);
    testy::przetworz(czytnik);
    EXPECT_EQ(czytnik.nipWlasny(), "111");
    ASSERT_EQ(s.lista.size(), 2u);
    // With 111 as the own number, A (seller 222, buyer 111) is a purchase and B (seller 111) is a
    // sale.
    EXPECT_EQ(s.lista[0].typDok(), "FVZT");
    EXPECT_EQ(s.lista[1].typDok(), "FVSN");
}

TEST(CzytnikJpkFaXml, WejsciaUszkodzoneNieWywracajaCzytnika) {
    const std::string naglowek = NAGLOWEK_FA;
    // The inputs are truncated rows, stray closing tags, misnested `NIP`/`Podmiot1`, a postal
    // field with empty parts, and multibyte sequences cut in the middle.
    const std::string przypadki[] = {
        naglowek + "<Faktura><P_4B>1",
        naglowek + "<Faktura></Faktura><Faktura>",
        naglowek + "</Faktura><Faktura><Podmiot1>",
        naglowek + "<Podmiot1><NIP>1</Podmiot1></NIP><Faktura><P_3B>00-000,ab,</P_3B><P_4B>1</P_4B></Faktura>",
        naglowek + "<Faktura><P_3B>\xD0\x96\xD0</P_3B></Faktura>",
        naglowek + "<Faktura>\xD0",
    };
    for (const std::string& tresc : przypadki) {
        SCOPED_TRACE(tresc);
        testy::SrodowiskoCzytnika s;
        const int wynik = s.wczytaj<CzytnikJpkFaXml>(s.plik("uszkodzony.xml", tresc));
        // Either result is accepted. The only requirements are that the reader returns normally
        // and always tells the operator something.
        EXPECT_TRUE(wynik == 0 || wynik == 1);
        EXPECT_FALSE(s.op.komunikaty.empty());
    }
}

}  // namespace
