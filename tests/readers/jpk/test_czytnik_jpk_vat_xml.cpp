/*
 * Tests for CzytnikJpkVatXml. A fixture file is read end to end and compared with the expected
 * documents and the summary message. The static row parsers are checked for how the document kind
 * follows from the sign of the net or VAT amounts. Files of other formats must be rejected with a
 * single error window, and damaged inputs must load without a crash. Each file test builds its own
 * SrodowiskoCzytnika, loads text through it, then inspects the environment's document list and
 * collected messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/pliki.h"
#include "readers/jpk/czytnik_jpk_vat_xml.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

TEST(CzytnikJpkVatXml, PlikZWierszamiZakupuISprzedazy) {
    // Expected documents in file order, each given as text fields and then numeric fields. The
    // fourth has no typDok and no amounts, and the summary below counts it as the one document of
    // unrecognised kind. Its country is expected with a leading space.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "Z/1"},
          {"dataWystawienia", "20180105"}, {"dataSprzedazy", "20180105"}, {"terminZaplaty", "20180105"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "HURTOWNIA LEKÓW SP. Z O.O."}, {"nazwaPelnaKontrahenta", "HURTOWNIA LEKÓW SP. Z O.O."},
          {"symbolKontrahenta", "HURT. LEKÓW"}, {"nazwaKrótka", "HURT. LEKÓW"},
          {"ulicaKontrahenta", "LEKOWA"}, {"nrBudynkuKontrahenta", "3"}, {"kodPocztowy", "00-001"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "brak"}},
         {{"netto8", 100}, {"VAT8", 8}, {"brutto8", 108}, {"sumaNetto", 100}, {"sumaVAT", 8},
          {"sumaBrutto", 108}, {"pozostaloDoZaplaty", 108}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVZT"}, {"numerDok", "KZ/1"},
          {"dataWystawienia", "20180106"}, {"dataSprzedazy", "20180106"}, {"terminZaplaty", "20180106"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "AB"}, {"nazwaPelnaKontrahenta", "AB"},
          {"symbolKontrahenta", "AB"}, {"nazwaKrótka", "AB"},
          {"ulicaKontrahenta", "LEKOWA"}, {"nrBudynkuKontrahenta", "3"}, {"kodPocztowy", "00-001"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "1112223344"},
          {"nrDokKorygowanego", "KZ/1"}, {"dataDokKorygowanego", "20180106"}},
         {{"netto23", -100}, {"VAT23", -23}, {"brutto23", -123}, {"sumaNetto", -100}, {"sumaVAT", -23},
          {"sumaBrutto", -123}, {"pozostaloDoZaplaty", -123}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV/1/2018"},
          {"dataWystawienia", "20180115"}, {"dataSprzedazy", "20180115"}, {"terminZaplaty", "20180115"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "KOWALSKI JAN"}, {"nazwaPelnaKontrahenta", "KOWALSKI JAN"},
          {"symbolKontrahenta", "KOWALSKI JAN"}, {"nazwaKrótka", "KOWALSKI JAN"},
          {"ulicaKontrahenta", "POLNA"}, {"nrBudynkuKontrahenta", "1"}, {"nrLokaluKontrahenta", "2"},
          {"kodPocztowy", "05-800"}, {"miastoKontrahenta", "PRUSZKÓW"}, {"krajKontrahenta", "POLSKA"}},
         {{"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"sumaNetto", 100}, {"sumaVAT", 23},
          {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123}}},
        {{{"rodzTrans", "KRJ"}, {"numerDok", "FV/2/2018"},
          {"dataWystawienia", "20180120"}, {"dataSprzedazy", "20180120"}, {"terminZaplaty", "20180120"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "BERLIN GMBH"}, {"nazwaPelnaKontrahenta", "BERLIN GMBH"},
          {"symbolKontrahenta", "BERLIN GMBH"}, {"nazwaKrótka", "BERLIN GMBH"},
          {"ulicaKontrahenta", "HAUPTSTR."}, {"nrBudynkuKontrahenta", "1"}, {"kodPocztowy", "10-115"},
          {"miastoKontrahenta", "BERLIN"}, {"krajKontrahenta", " NIEMCY"}, {"NIP", "DE999"}},
         {}},
    };
    // The environment is local to this test, so the documents and messages checked come only from
    // this one load.
    testy::SrodowiskoCzytnika s;
    // The summary counts match the expectations above. The first three documents give one purchase
    // invoice, one purchase correction and one non-fiscalised sales invoice. The fourth, which has
    // no kind, is the "1" in the last line.
    testy::sprawdzWczytanyPlik<CzytnikJpkVatXml>(
        s, std::string(KATALOG_FIKSTUR) + "/jpk_vat/jpk_vat.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "jpk_vat-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu towaru - 1\r\n"
        "- korekty faktur zakupu towaru - 1\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
        "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n");
}

// Znak netto w groszach: pola sumujące się do zera tylko w groszach nie dają rodzaju, grosz daje.
TEST(CzytnikJpkVatXml, RodzajZeZnakuNettoWGroszach) {
    // One counter object is passed to every parser call. Only typDok is asserted, so whatever the
    // counters accumulate does not affect this test.
    LicznikiWczytania liczniki;
    // Pairs of row text and expected typDok. In binary floating point, -0.30 + 0.20 + 0.10 need
    // not come to exactly zero, so a plain sign test could pick a kind. In grosze it is -30 + 20 +
    // 10 = 0, and an empty kind is expected. A single grosz of either sign is enough for a kind.
    const std::pair<const char*, const char*> sprzedaz[] = {
        {"<K_15>-0.30</K_15><K_17>0.20</K_17><K_19>0.10</K_19>", ""},
        {"<K_19>0.01</K_19>", "FVSN"},
        {"<K_19>-0.01</K_19>", "KFVSN"},
        // Korekta samego VAT (netto zero): rodzaj ze znaku VAT.
        {"<K_19>0.00</K_19><K_20>-23.00</K_20>", "KFVSN"},
        {"<K_20>0.01</K_20>", "FVSN"},
    };
    // Streaming the row into the assertion prints the failing input with the message.
    for (const auto& [wiersz, typDok] : sprzedaz)
        EXPECT_EQ(CzytnikJpkVatXml::odczytajDokumentSprzedazy(wiersz, liczniki).typDok, typDok) << wiersz;
    // Purchase rows follow the same rule on K_45. A value of 0.004 is under one grosz and gives no
    // kind, while -0.01 gives the correction kind. With net zero, a negative K_46 VAT decides.
    EXPECT_EQ(CzytnikJpkVatXml::odczytajDokumentZakupu("<K_45>0.004</K_45>", liczniki).typDok, "");
    EXPECT_EQ(CzytnikJpkVatXml::odczytajDokumentZakupu("<K_45>-0.01</K_45>", liczniki).typDok, "KFVZT");
    EXPECT_EQ(CzytnikJpkVatXml::odczytajDokumentZakupu("<K_45>0.00</K_45><K_46>-23.00</K_46>", liczniki).typDok,
              "KFVZT");
}

// Plik bez znaczników JPK_VAT i plik JPK_V7M/JPK_V7K (ma "JPK_VAT" w treści kodu formularza, ale pola K_
// znaczą w nim co innego), także doklejony za plikiem JPK_VAT, dostają to samo okno i nic nie wczytują.
TEST(CzytnikJpkVatXml, PlikInnegoFormatuDajeBlad291) {
    // Reads a fixture as raw bytes. A missing file records a failure, but the lambda still returns
    // a string, empty in that case, so the loop below keeps running.
    const auto fikstura = [](const char* plik) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + plik, bajty)) << plik;
        return bajty;
    };
    // Four inputs: a JPK_FA file, JPK_V7M, JPK_V7K, and a valid JPK_VAT file followed by a V7M
    // file. The last shows that a correct start does not make the file acceptable.
    const std::string wejscia[] = {
        fikstura("/jpk_fa/jpk_fa.xml"), fikstura("/jpk_v7/jpk_v7m.xml"), fikstura("/jpk_v7/jpk_v7k.xml"),
        fikstura("/jpk_vat/jpk_vat.xml") + fikstura("/jpk_v7/jpk_v7m.xml"),
    };
    for (const std::string& plik : wejscia) {
        // Only the first 200 bytes go into the trace, to keep failure output short.
        SCOPED_TRACE(plik.substr(0, 200));
        testy::SrodowiskoCzytnika s;
        // Set to true beforehand, so the check after loading proves the reader cleared the flag
        // rather than merely never setting it.
        testy::plikWczytany = true;
        // A result of 1 marks a rejected file; the successful loads in the other tests return 0.
        EXPECT_EQ(s.wczytaj<CzytnikJpkVatXml>(s.plik("inny.xml", plik)), 1);
        EXPECT_FALSE(testy::plikWczytany);
        EXPECT_TRUE(s.lista.empty());
        // ASSERT stops this iteration before komunikaty[0] is read from an empty list.
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(s.op.komunikaty[0],
                                "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_VAT\r\n\r\nSprawdź "
                                "format pliku otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"",
                                "Błąd 291", testy::BLAD_ZADANIOWY);
    }
}

// Kod formularza liczy się tylko w elemencie KodFormularza: JPK_V7M w nazwie kontrahenta nie odrzuca pliku.
TEST(CzytnikJpkVatXml, KodV7PozaKodemFormularzaNieOdrzuca) {
    testy::SrodowiskoCzytnika s;
    // The element KodFormularza holds JPK_VAT, and the V7 code appears only inside the contractor
    // name. K_19 of 100 is a positive net amount, so FVSN is expected, and the key is expected in
    // upper case.
    const std::string tresc =
        "<JPK><KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\">JPK_VAT</KodFormularza>"
        "<CelZlozenia>0</CelZlozenia><DataWytworzeniaJPK>1</DataWytworzeniaJPK><SprzedazWiersz>"
        "<NazwaKontrahenta>JPK_V7M Sp. z o.o.</NazwaKontrahenta><K_19>100</K_19></SprzedazWiersz></JPK>";
    // ASSERT keeps lista[0] from being read if loading failed or produced nothing.
    ASSERT_EQ(s.wczytaj<CzytnikJpkVatXml>(s.plik("vat.xml", tresc)), 0);
    ASSERT_EQ(s.lista.size(), 1u);
    EXPECT_EQ(s.lista[0].typDok(), "FVSN");
    EXPECT_EQ(s.lista[0].kluczKontrahenta(), "JPK_V7M SP. Z O.O.");
}

// Deklaracja nie jest wycinana: wiersz w niej też daje dokument.
TEST(CzytnikJpkVatXml, DeklaracjaZostajeWTekscie) {
    testy::SrodowiskoCzytnika s;
    // The only sales row sits inside a Deklaracja element.
    const std::string tresc =
        "<JPK><KodFormularza>JPK_VAT</KodFormularza><CelZlozenia>0</CelZlozenia>"
        "<DataWytworzeniaJPK>1</DataWytworzeniaJPK><Deklaracja><SprzedazWiersz><K_19>1</K_19></SprzedazWiersz>"
        "</Deklaracja></JPK>";
    ASSERT_EQ(s.wczytaj<CzytnikJpkVatXml>(s.plik("dekl.xml", tresc)), 0);
    ASSERT_EQ(s.lista.size(), 1u);
    EXPECT_EQ(s.lista[0].typDok(), "FVSN");
}

// Each damaged input may end as either success or rejection. What is required is that loading
// returns and shows exactly one message.
TEST(CzytnikJpkVatXml, WejsciaUszkodzoneNieWywracajaCzytnika) {
    const std::string naglowek =
        "<JPK><KodFormularza>JPK_VAT</KodFormularza><CelZlozenia>0</CelZlozenia><DataWytworzeniaJPK>1"
        "</DataWytworzeniaJPK>";
    // The cases are: an unterminated element; end tags in crossed order; end tags with no start;
    // an address of only a postal code and a trailing comma; a non-numeric amount next to 1e999,
    // which is beyond the range of double; a header with no rows; and empty text.
    const std::string przypadki[] = {
        naglowek + "<ZakupWiersz><K_45>100",
        naglowek + "<ZakupWiersz><K_45>1</ZakupWiersz></K_45></ZakupWiersz>",
        naglowek + "</ZakupWiersz></SprzedazWiersz>",
        naglowek + "<SprzedazWiersz><AdresKontrahenta>00-000 A,</AdresKontrahenta></SprzedazWiersz>",
        naglowek + "<ZakupWiersz><K_45>abc</K_45><K_46>1e999</K_46></ZakupWiersz>",
        naglowek,
        "",
    };
    for (const std::string& tresc : przypadki) {
        SCOPED_TRACE(tresc);
        testy::SrodowiskoCzytnika s;
        // A fresh environment per case keeps messages from one case out of the next.
        const int wynik = s.wczytaj<CzytnikJpkVatXml>(s.plik("uszkodzony.xml", tresc));
        EXPECT_TRUE(wynik == 0 || wynik == 1);
        EXPECT_EQ(s.op.komunikaty.size(), 1u);
    }
}

}  // namespace
