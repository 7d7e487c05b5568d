/*
 * Tests CzytnikOptimaXml at two levels. Whole files are loaded through testy::SrodowiskoCzytnika,
 * which records message windows, file dialogs and the loaded document list. Single register
 * entries go straight to odczytajDokument through dokumentWpisu. Each entry passes oczyscTekst
 * first, as a loaded file does. File-level cases compare every field against an OczekiwanyDokument
 * table and the summary text; entry-level cases pin one rule each: document kind, payment sign,
 * exchange rate and taxpayer number, decimal separators, rate buckets and malformed input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/optima/czytnik_optima_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// Jeden wpis rejestru (tekst przed czyszczeniem pliku) przez odczytajDokument czytnika.
Dokument dokumentWpisu(const std::string& wpis) {
    // The counters are needed by odczytajDokument, but nothing here reads them; only the returned
    // document is checked.
    LicznikiWczytania liczniki;
    CzytnikOptimaXml czytnik;
    // The entry goes through oczyscTekst first so it reaches odczytajDokument in the form a file
    // load gives it, not as raw text.
    return czytnik.odczytajDokument(CzytnikOptimaXml::oczyscTekst(wpis), liczniki);
}

TEST(CzytnikOptimaXml, ObaRejestryZWalutaIOss) {
    // Expected documents in list order; the six typDok values match the summary below one to one.
    // Amounts follow from the fixture: 310 net is 100 + 200 + 10, and 264 left to pay is 364 gross
    // minus 100 paid. In EUR documents each PLN amount is the currency amount times kursWaluty:
    // 1000 × 4.3215 = 4321.5 and 50 × 4.32 = 216. Entries listing kursWaluty 0 override the
    // default of 1 from sprawdzDokument, so the first document, which omits it, must load with
    // kurs 1.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        // Rejestr zakupu przed sprzedażą, choć w pliku stoi po niej.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/10/2024"},
          {"dataWystawienia", "20240304"}, {"dataSprzedazy", "20240303"}, {"dataWplywu", "20240306"},
          {"terminZaplaty", "20240318"}, {"formaPlatnosci", "przelew"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "HURTOWNIA FARMACEUTYCZNA CEFARM S.A."},
          {"nazwaPelnaKontrahenta", "HURTOWNIA FARMACEUTYCZNA CEFARM S.A."},
          {"symbolKontrahenta", "HURT. FARM. CEFARM"}, {"nazwaKrótka", "HURT. FARM. CEFARM S.A."},
          {"ulicaKontrahenta", "Kwiatowa"}, {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "3"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "PL"},
          {"NIP", "5260250995"}, {"kodyJPKV7", "MPP"}, {"waluta", "PLN"}},
         {{"sumaNetto", 310}, {"sumaVAT", 54}, {"sumaBrutto", 364}, {"zaplaconaKwota", 100},
          {"pozostaloDoZaplaty", 264}, {"netto8", 100}, {"VAT8", 8}, {"brutto8", 108}, {"netto23", 200},
          {"VAT23", 46}, {"brutto23", 246}, {"nettoZW", 10}, {"bruttoZW", 10}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVZT"}, {"numerDok", "KFZ/1/2024"},
          {"dataWystawienia", "20240310"}, {"dataSprzedazy", "20240310"}, {"dataWplywu", "20240310"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "ABC S.C. JAN  SYN"}, {"nazwaPelnaKontrahenta", "ABC S.C. JAN  SYN"},
          {"symbolKontrahenta", "ABC S.C. JAN SYN"}, {"nazwaKrótka", "ABC S.C. JAN SYN"},
          {"nrDokKorygowanego", "FZ/9/2024"}, {"dataDokKorygowanego", "20240309"}},
         {{"kursWaluty", 0}, {"sumaNetto", -123.45}, {"sumaVAT", -28.39}, {"sumaBrutto", -151.84}, {"pozostaloDoZaplaty", -151.84},
          {"netto23", -123.45}, {"VAT23", -28.39}, {"brutto23", -151.84}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FS/5/2024"},
          {"dataWystawienia", "20240315"}, {"dataSprzedazy", "20240314"}, {"dataWplywu", "20240315"},
          {"terminZaplaty", "20240315"}, {"formaPlatnosci", "gotówka"}, {"fiskalizacja", "TAK"},
          {"kluczKontrahenta", "JAN KOWALSKI"}, {"nazwaPelnaKontrahenta", "JAN KOWALSKI"},
          {"symbolKontrahenta", "JAN KOWALSKI"}, {"nazwaKrótka", "JAN KOWALSKI"},
          {"krajKontrahenta", "PL"}, {"NIP", "7010002233"}, {"kodyJPKV7", "FP GTU_01 GTU_12 MPP"}, {"waluta", "PLN"}},
         {{"kursWaluty", 0}, {"sumaNetto", 100}, {"sumaVAT", 5}, {"sumaBrutto", 105}, {"zaplaconaKwota", 105},
          {"netto5", 100}, {"VAT5", 5}, {"brutto5", 105}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSWALZEROP"}, {"numerDok", "WDT/1/2024"},
          {"dataWystawienia", "20240320"}, {"dataSprzedazy", "20240320"}, {"dataWplywu", "20240320"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "BERLIN HANDEL GMBH"}, {"nazwaPelnaKontrahenta", "BERLIN HANDEL GMBH"},
          {"symbolKontrahenta", "BERLIN HANDEL GMBH"}, {"nazwaKrótka", "BERLIN HANDEL GMBH"},
          {"miastoKontrahenta", "Berlin"}, {"krajKontrahenta", "DE"}, {"NIP", "DE123456789"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4.3215}, {"sumaNetto", 4321.5}, {"sumaBrutto", 4321.5}, {"zaplaconaKwota", 864.3},
          {"pozostaloDoZaplaty", 3457.2}, {"netto0", 4321.5}, {"brutto0", 4321.5},
          {"sumaNetto_WWalucie", 1000}, {"sumaBrutto_WWalucie", 1000}, {"zaplaconaKwota_WWalucie", 200},
          {"pozostaloDoZaplaty_WWalucie", 800}, {"netto0_WWalucie", 1000}, {"brutto0_WWalucie", 1000}}},
        {{{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALOBCA"}, {"numerDok", "OSS/1/2024"},
          {"dataWystawienia", "20240321"}, {"dataSprzedazy", "20240321"}, {"dataWplywu", "20240321"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"},
          {"kluczKontrahenta", "JEAN DUPONT"}, {"nazwaPelnaKontrahenta", "JEAN DUPONT"},
          {"symbolKontrahenta", "JEAN DUPONT"}, {"nazwaKrótka", "JEAN DUPONT"},
          {"krajKontrahenta", "FR"}, {"kodyZLN", " OSS"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4.32}, {"sumaNetto", 216}, {"sumaVAT", 43.2}, {"sumaBrutto", 259.2},
          {"pozostaloDoZaplaty", 259.2}, {"nettoOBCA1", 216}, {"VATOBCA1_kwota", 43.2}, {"bruttoOBCA1", 259.2},
          {"VATOBCA1_stawka", 20}, {"sumaNetto_WWalucie", 50}, {"sumaVAT_WWalucie", 10},
          {"sumaBrutto_WWalucie", 60}, {"pozostaloDoZaplaty_WWalucie", 60}, {"nettoOBCA1_WWalucie", 50},
          {"VATOBCA1_kwota_WWalucie", 10}, {"bruttoOBCA1_WWalucie", 60}, {"VATOBCA1_stawka_WWalucie", 20}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", "RD/03/2024"},
          {"dataWystawienia", "20240331"}, {"dataSprzedazy", "20240331"}, {"dataWplywu", "20240331"},
          {"formaPlatnosci", "P"}, {"fiskalizacja", "TAK"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"kodyJPKV7", "RO"}},
         {{"kursWaluty", 0}, {"sumaNetto", -10}, {"sumaVAT", -2.3}, {"sumaBrutto", -12.3}, {"pozostaloDoZaplaty", -12.3},
          {"netto23", -10}, {"VAT23", -2.3}, {"brutto23", -12.3}}},
    };
    // The environment records every window and file dialog in s.op and the loaded documents in
    // s.lista; it lives here so the dialog record can still be checked after the helper returns.
    testy::SrodowiskoCzytnika s;
    // The summary must match to the byte, including the CRLF line breaks and the blank line before
    // the foreign section; the last argument lists the one extra window expected besides it.
    testy::sprawdzWczytanyPlik<CzytnikOptimaXml>(
        s, std::string(KATALOG_FIKSTUR) + "/optima/rejestry_vat.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "rejestry_vat-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu towaru - 1\r\n"
        "- korekty faktur zakupu towaru - 1\r\n"
        "- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- raporty fiskalne dobowe - 1\r\n"
        "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane obcymi stawkami VAT- 1\r\n",
        // Data sprzedaży "2024" nie jest dniem: okno, a dokument bierze datę zastępczą jak przy pustej.
        {"Nie można odczytać daty\r\nDokument: KFZ/1/2024\r\nData w pliku: 2024"});
    // ASSERT stops the test here unless there is exactly one dialog, so the index below cannot go
    // out of range.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    // The filter contains NUL separators, so the string is built with an explicit length: 11 + 1 +
    // 5 + 1 + 15 + 1 + 3 + 1 = 38 characters, ending with the final NUL; a plain C-string
    // constructor would stop at the first NUL.
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

TEST(CzytnikOptimaXml, BrakZnacznikowDajeBlad211) {
    // Each text lacks something the reader checks before parsing: the empty file, a namespace URI
    // that differs from the accepted one only in letter case, and a file without
    // IDENTYFIKATOR_KSIEGOWY. All three must give the same structure error.
    const std::string przypadki[] = {
        "",
        "<ROOT xmlns=\"http://www.COMARCH.pl\"><BAZA_ZRD_ID>1</BAZA_ZRD_ID>"
        "<IDENTYFIKATOR_KSIEGOWY>1</IDENTYFIKATOR_KSIEGOWY></ROOT>",
        "<ROOT xmlns=\"http://www.comarch.pl\"><BAZA_ZRD_ID>1</BAZA_ZRD_ID></ROOT>",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikOptimaXml>(tresc, "Plik ma nieprawidłową strukturę!", "Błąd 211");
}

TEST(CzytnikOptimaXml, AnulowanieINieistniejacyPlik) {
    // Through the shared helper: a cancelled dialog must return 2 and leave the input path
    // untouched, and a missing file must return 1 with one warning window whose text matches
    // exactly as written here.
    testy::sprawdzAnulowanieIBrakPliku<CzytnikOptimaXml>(
        std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38), "xml", "nie_ma.xml",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

TEST(CzytnikOptimaXml, PusteRejestryDajaPodsumowanieBezDokumentow) {
    testy::SrodowiskoCzytnika s;
    const std::string tresc =
        "<ROOT xmlns=\"http://www.comarch.pl/cdn/optima/offline\"><REJESTRY_ZAKUPU_VAT><BAZA_ZRD_ID>K</BAZA_ZRD_ID>"
        "<IDENTYFIKATOR_KSIEGOWY/></REJESTRY_ZAKUPU_VAT><REJESTRY_SPRZEDAZY_VAT></REJESTRY_SPRZEDAZY_VAT></ROOT>";
    // Both register sections exist but hold no entries, so loading still returns 0 with an empty
    // list.
    ASSERT_EQ(s.wczytaj<CzytnikOptimaXml>(s.plik("puste.xml", tresc)), 0);
    EXPECT_TRUE(s.lista.empty());
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    // With no documents, only the short count message appears, not the per-kind summary shown when
    // something was loaded.
    EXPECT_EQ(s.op.komunikaty[0].tekst,
              "Ilość wczytanych poprawnie dokumentów: 0");
}

TEST(CzytnikOptimaXml, CzyszczenieTekstu) {
    // Raw text and its expected form after oczyscTekst. A comma between digits stays, while one
    // before a space goes. Ampersand and quote entities are dropped, not decoded. A CRLF pair
    // vanishes whole while a lone LF stays, so "a\r\nb\nc" becomes "ab\nc". The space, xmlns= and
    // the quotes are removed from the root tag, leaving the URI joined to the tag name. An
    // unfinished CDATA start leaves nothing, and a trailing lone byte stays.
    const std::pair<std::string, std::string> przypadki[] = {
        {"ABC, s.c.", "ABC s.c."},
        {"123,45", "123,45"},
        {"A&amp;B", "AB"},
        // Apostrof znakiem; "&lt;" i "&gt;" zostają do tekstu elementu ('<' udawałby znacznik, '>' kończyłby go).
        {"O&apos;Neil &lt;A&gt;", "O'Neil &lt;A&gt;"},
        {"A&quot;B", "AB"},
        {"<![CDATA[x]]>", "x"},
        // Tekst jest już w Windows-1250 (przekodowany przy otwarciu).
        {"ó\xA0°€", "ó\xA0°€"},
        {"\"\x84\x94;", ""},
        {"a\r\nb\nc", "ab\nc"},
        {"<ROOT xmlns=\"http://www.comarch.pl\">", "<ROOThttp://www.comarch.pl>"},
        {"x\xC5", "x\xC5"},
        {"<![CD", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        // SCOPED_TRACE adds the input to any failure message, so a failing case can be told apart
        // within the loop.
        SCOPED_TRACE(wejscie);
        EXPECT_EQ(CzytnikOptimaXml::oczyscTekst(wejscie), wynik);
    }
}

// Pojedyncze wpisy: strona, rodzaj, kurs, podatnik i oznaczenia.
TEST(CzytnikOptimaXml, RodzajWpisu) {
    // Expected typDok, fiskalizacja and kodyJPKV7 for one bare entry; kody is the space-separated
    // code list.
    struct Przypadek {
        const char* wpis;
        const char* typDok;
        const char* fiskalizacja;
        const char* kody;
    };
    // XXX is the typDok of an entry whose kind is not recognised. Without TYP, the side comes from
    // the payment direction, in either letter case, together with the sign. przychód with positive
    // net gives a sale. rozchód with positive VAT 4.60 gives a purchase. rozchód in a correction
    // with negative amounts gives a sale correction. KOREKTA is read regardless of letter case.
    // Codes are not repeated and MPP follows them: GTU_12, GTU_01, GTU_12 with MPP give "GTU_01
    // GTU_12 MPP". A quotation of 1 keeps an EUR entry domestic, while 4.3 makes it a currency
    // document.
    const Przypadek przypadki[] = {
        {"<TYP>Sprzedaż</TYP><FISKALNA>Nie</FISKALNA><NAZWA1>A</NAZWA1>", "FVSN", "NIE", ""},
        {"<TYP>Zakup</TYP><KOREKTA>tAk</KOREKTA>", "KFVZT", "NIE", ""},
        {"<TYP>Inny</TYP><KOREKTA>Nie</KOREKTA><PLATNOSCI><PLATNOSC><KIERUNEK>przychód</KIERUNEK></PLATNOSC>"
         "</PLATNOSCI><NETTO>100</NETTO>",
         "XXX", "NIE", ""},
        {"<KOREKTA>Nie</KOREKTA><PLATNOSCI><PLATNOSC><KIERUNEK>przychód</KIERUNEK></PLATNOSC></PLATNOSCI>"
         "<POZYCJE><POZYCJA><NETTO>100</NETTO></POZYCJA></POZYCJE>",
         "FVSN", "NIE", ""},
        {"<KOREKTA>Tak</KOREKTA><PLATNOSCI><PLATNOSC><KIERUNEK>ROZCHÓD</KIERUNEK></PLATNOSC></PLATNOSCI>"
         "<NETTO>-5</NETTO>",
         "KFVSN", "NIE", ""},
        {"<TYP>Sprzedaż</TYP><FISKALNA>TAK</FISKALNA>", "FVSF", "NIE", "FP"},
        {"<TYP>Sprzedaż</TYP><FISKALNA>Tak</FISKALNA><KOREKTA>Tak</KOREKTA>", "KFVSF", "TAK", ""},
        {"<TYP>Faktura sprzedaży</TYP><NAZWA1>Sprzedaż detaliczna</NAZWA1><FISKALNA>Tak</FISKALNA>"
         "<KOREKTA>Tak</KOREKTA>",
         "FVSF", "TAK", "FP"},
        {"<TYP>Faktura sprzedaży</TYP><PODMIOT>!NIEOKREŚLONY!</PODMIOT><FISKALNA>Nie</FISKALNA>"
         "<KODY_JPK><KOD_JPK><KOD>RO</KOD></KOD_JPK></KODY_JPK>",
         "FVSN", "NIE", "RO"},
        {"<TYP>Sprzedaż</TYP><PODMIOT>!NIEOKREŚLONY!</PODMIOT><FISKALNA>Tak</FISKALNA>", "RDF", "TAK", "RO"},
        {"<TYP>Sprzedaż</TYP><MPP>Tak</MPP><KODY_JPK><KOD_JPK><KOD>GTU_12</KOD></KOD_JPK><KOD_JPK><KOD>GTU_01</KOD>"
         "</KOD_JPK><KOD_JPK><KOD>GTU_12</KOD></KOD_JPK></KODY_JPK>",
         "FVSN", "NIE", "GTU_01 GTU_12 MPP"},
        {"<TYP>Sprzedaż</TYP><WALUTA>EUR</WALUTA><NOTOWANIE_WALUTY_ILE>1</NOTOWANIE_WALUTY_ILE>"
         "<POZYCJE><POZYCJA><STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>nie podlega</STATUS_VAT><NETTO_SYS>5</NETTO_SYS>"
         "</POZYCJA></POZYCJE>",
         "FVSN", "NIE", ""},
        {"<TYP>Sprzedaż</TYP><WALUTA>EUR</WALUTA><NOTOWANIE_WALUTY_ILE>4.3</NOTOWANIE_WALUTY_ILE>"
         "<POZYCJE><POZYCJA><STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>nie podlega</STATUS_VAT><NETTO_SYS>5</NETTO_SYS>"
         "</POZYCJA></POZYCJE>",
         "FVSWALNP", "NIE", ""},
        {"<TYP>Sprzedaż</TYP><KOREKTA>Tak</KOREKTA><WALUTA>EUR</WALUTA><NOTOWANIE_WALUTY_ILE>4.3"
         "</NOTOWANIE_WALUTY_ILE><POZYCJE><POZYCJA><STAWKA_VAT>23</STAWKA_VAT><NETTO_SYS>-5</NETTO_SYS>"
         "</POZYCJA></POZYCJE>",
         "KFVSWALOPL", "NIE", ""},
        {"<TYP>Sprzedaż</TYP><PODMIOT>!NIEOKREŚLONY!</PODMIOT><WALUTA>EUR</WALUTA><NOTOWANIE_WALUTY_ILE>4.3"
         "</NOTOWANIE_WALUTY_ILE>",
         "XXX", "NIE", "RO"},
        // Strona korekty samego VAT (netto zero) ze znaku VAT; dotąd bez rodzaju.
        {"<KOREKTA>Tak</KOREKTA><PLATNOSCI><PLATNOSC><KIERUNEK>ROZCHÓD</KIERUNEK></PLATNOSC></PLATNOSCI>"
         "<POZYCJE><POZYCJA><NETTO>0.00</NETTO><VAT>-23.00</VAT></POZYCJA></POZYCJE>",
         "KFVSN", "NIE", ""},
        {"<KOREKTA>Nie</KOREKTA><PLATNOSCI><PLATNOSC><KIERUNEK>rozchód</KIERUNEK></PLATNOSC></PLATNOSCI>"
         "<POZYCJE><POZYCJA><NETTO>0</NETTO><VAT>4.60</VAT></POZYCJA></POZYCJE>",
         "FVZT", "NIE", ""},
        // Kwoty zerowe w groszach (netto poniżej grosza, koszyk NP ze śladem sumowania) nie decydują.
        {"<KOREKTA>Nie</KOREKTA><PLATNOSCI><PLATNOSC><KIERUNEK>przychód</KIERUNEK></PLATNOSC></PLATNOSCI>"
         "<NETTO>0.004</NETTO>",
         "XXX", "NIE", ""},
        {"<TYP>Sprzedaż</TYP><WALUTA>EUR</WALUTA><NOTOWANIE_WALUTY_ILE>4.3</NOTOWANIE_WALUTY_ILE><POZYCJE>"
         "<POZYCJA><STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>nie podlega</STATUS_VAT><NETTO_SYS>0.10</NETTO_SYS></POZYCJA>"
         "<POZYCJA><STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>nie podlega</STATUS_VAT><NETTO_SYS>0.20</NETTO_SYS></POZYCJA>"
         "<POZYCJA><STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>nie podlega</STATUS_VAT><NETTO_SYS>-0.30</NETTO_SYS></POZYCJA>"
         "<POZYCJA><STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>opodatkowana</STATUS_VAT><NETTO_SYS>5</NETTO_SYS></POZYCJA>"
         "</POZYCJE>",
         "FVSWALZEROP", "NIE", ""},
        // Wpis w EUR bez notowania: kurs 0, więc dokument walutowy, nie krajowy.
        {"<TYP>Sprzedaż</TYP><WALUTA>EUR</WALUTA><POZYCJE><POZYCJA><STAWKA_VAT>23</STAWKA_VAT><NETTO_SYS>5"
         "</NETTO_SYS></POZYCJA></POZYCJE>",
         "FVSWALOPL", "NIE", ""},
    };
    // Each case builds its document through dokumentWpisu with a new reader, so no state carries
    // over between entries.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpis);
        const Dokument d = dokumentWpisu(p.wpis);
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.fiskalizacja, p.fiskalizacja);
        EXPECT_EQ(d.kodyJPKV7, p.kody);
    }
}

// Znak płatności idzie za znakiem brutto w groszach: brutto zerowe tylko w groszach liczy się jak zero.
TEST(CzytnikOptimaXml, ZnakPlatnosciZBruttoWGroszach) {
    // The same payment of 10 is attached to each purchase entry; only the net amounts change.
    const std::string platnosc = "<PLATNOSCI><PLATNOSC><KWOTA_PLN_PLAT>10</KWOTA_PLN_PLAT></PLATNOSC></PLATNOSCI>";
    // Net 5 gives +10 and net 0 gives −10. The third case makes three positions whose sum in
    // double need not be exactly zero (0.1 + 0.2 − 0.3 leaves about 5.6e-17 when added in that
    // order). Rounded to grosze it is zero, so it must give −10 as well.
    const std::pair<std::string, double> przypadki[] = {
        {"<NETTO_SYS>5</NETTO_SYS>", 10},
        {"<NETTO_SYS>0</NETTO_SYS>", -10},
        {"<NETTO_SYS>0.10</NETTO_SYS></POZYCJA><POZYCJA><NETTO_SYS>0.20</NETTO_SYS></POZYCJA><POZYCJA>"
         "<NETTO_SYS>-0.30</NETTO_SYS>",
         -10},
    };
    for (const auto& [pozycje, zaplacona] : przypadki) {
        // The third case closes and reopens POZYCJA inside its text, so one template yields either
        // one or three positions.
        const std::string wpis = "<TYP>Zakup</TYP><POZYCJE><POZYCJA>" + pozycje + "</POZYCJA></POZYCJE>" + platnosc;
        EXPECT_DOUBLE_EQ(dokumentWpisu(wpis).zaplaconaKwota, zaplacona) << pozycje;
    }
}

TEST(CzytnikOptimaXml, KursPodatnikIKrajWpisu) {
    struct Przypadek {
        const char* wpis;
        double kurs;
        const char* nip;
        const char* kraj;
    };
    // The rate is ILE divided by ZA_ILE: 432.15 / 100 = 4.3215. A ZA_ILE of 0 leaves the quote
    // undivided, and 4.123456789 is expected as 4.12345679, eight decimals. A comma in the quote
    // is a decimal point. DE is prefixed to the number while PL is not. The country is DE both for
    // NIP_KRAJ DE with KRAJ Niemcy and for NIP_KRAJ PL with KRAJ DE. Without NIP_KRAJ, the KRAJ
    // text is kept as it stands.
    const Przypadek przypadki[] = {
        {"<NOTOWANIE_WALUTY_ILE>432.15</NOTOWANIE_WALUTY_ILE><NOTOWANIE_WALUTY_ZA_ILE>100</NOTOWANIE_WALUTY_ZA_ILE>",
         4.3215, "", ""},
        {"<NOTOWANIE_WALUTY_ILE>4.123456789</NOTOWANIE_WALUTY_ILE><NOTOWANIE_WALUTY_ZA_ILE>0</NOTOWANIE_WALUTY_ZA_ILE>",
         4.12345679, "", ""},
        // Brak notowania daje kurs 0 (nie domyślne 1).
        {"<WALUTA>EUR</WALUTA>", 0.0, "", ""},
        {"<NOTOWANIE_WALUTY_ILE>4,5</NOTOWANIE_WALUTY_ILE>", 4.5, "", ""},
        {"<NIP_KRAJ>DE</NIP_KRAJ><NIP>123456789</NIP><KRAJ>Niemcy</KRAJ>", 0.0, "DE123456789", "DE"},
        {"<NIP_KRAJ>PL</NIP_KRAJ><NIP>123456789</NIP><KRAJ>DE</KRAJ>", 0.0, "123456789", "DE"},
        // Numer z kodem albo przedrostkiem VAT kraju nie dostaje kodu drugi raz; bez numeru ("brak") nic.
        {"<NIP_KRAJ>GR</NIP_KRAJ><NIP>EL123456789</NIP><KRAJ>Grecja</KRAJ>", 0.0, "EL123456789", "GR"},
        {"<NIP_KRAJ>DE</NIP_KRAJ><NIP>DE123456789</NIP><KRAJ>Niemcy</KRAJ>", 0.0, "DE123456789", "DE"},
        {"<NIP_KRAJ>DE</NIP_KRAJ><NIP>brak</NIP><KRAJ>Niemcy</KRAJ>", 0.0, "", "DE"},
        {"<NIP>123</NIP><KRAJ>Atlantyda</KRAJ>", 0.0, "", "Atlantyda"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpis);
        const Dokument d = dokumentWpisu(p.wpis);
        EXPECT_DOUBLE_EQ(d.kursWaluty, p.kurs);
        EXPECT_EQ(d.NIP, p.nip);
        EXPECT_EQ(d.krajKontrahenta, p.kraj);
    }
}

// Przecinek w kwocie jest dziesiętny ("100,00" to 100, nie 10000); przy przecinku i kropce dziesiętny jest
// ostatni z nich. Stawka "23,00" to 23%, a przecinek w tekście (numer) znika jak w każdym tekście pliku.
TEST(CzytnikOptimaXml, PrzecinekDziesietnyWKwotach) {
    // In "1.234,56" the comma comes last and is the decimal point, giving 1234.56; in "1,234.56"
    // the dot comes last. A lone comma, as in "100,00", is decimal too.
    const std::pair<const char*, double> przypadki[] = {
        {"100,00", 100.0},   {"123,45", 123.45},   {"-123,45", -123.45},
        {"100.00", 100.0},   {"1,234.56", 1234.56}, {"1.234,56", 1234.56},
        {"1.234.567,89", 1234567.89},              {"1,234,567.89", 1234567.89},
    };
    for (const auto& [kwota, wartosc] : przypadki) {
        SCOPED_TRACE(kwota);
        // The rate "23,00" and VAT "23,00" use a decimal comma as well, and the number text holds
        // a comma between digits that has to disappear.
        const std::string wpis = std::string("<TYP>Zakup</TYP><NUMER>FV 1,2/2024</NUMER><POZYCJE><POZYCJA>"
                                             "<STAWKA_VAT>23,00</STAWKA_VAT><NETTO_SYS>") +
                                 kwota + "</NETTO_SYS><VAT_SYS>23,00</VAT_SYS></POZYCJA></POZYCJE>";
        const Dokument d = dokumentWpisu(wpis);
        EXPECT_DOUBLE_EQ(d.sumaNetto, wartosc);
        EXPECT_DOUBLE_EQ(d.netto23, wartosc);
        EXPECT_DOUBLE_EQ(d.VAT23, 23.0);
        // A rate misread as 2300 would land in the foreign-rate bucket, so that bucket must stay
        // empty.
        EXPECT_DOUBLE_EQ(d.nettoOBCA1, 0.0);
        EXPECT_EQ(d.numerDok, "FV 12/2024");
    }
}

TEST(CzytnikOptimaXml, KoszykiPozycji) {
    struct Przypadek {
        const char* pozycja;
        bool oss;
        double Dokument::*koszyk;  // nullptr: tylko w sumach
    };
    // Rates 23, 22, 7 and 3 go to their own buckets. Rate 0 goes by STATUS_VAT to 0, ZW or NP, and
    // an unlisted status goes nowhere. An unlisted rate such as 19 goes to OBCA1, while 0.5 and −8
    // reach only the totals. With PODATEK_W_OSS even 23 goes to OBCA1 and the entry becomes ZAGR.
    const Przypadek przypadki[] = {
        {"<STAWKA_VAT>23.00</STAWKA_VAT>", false, &Dokument::netto23},
        {"<STAWKA_VAT>22</STAWKA_VAT>", false, &Dokument::netto22},
        {"<STAWKA_VAT>7</STAWKA_VAT>", false, &Dokument::netto7},
        {"<STAWKA_VAT>3</STAWKA_VAT>", false, &Dokument::netto3},
        {"<STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>opodatkowana</STATUS_VAT>", false, &Dokument::netto0},
        {"<STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>zwolniona</STATUS_VAT>", false, &Dokument::nettoZW},
        {"<STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>nie podlega</STATUS_VAT>", false, &Dokument::nettoNP},
        {"<STAWKA_VAT>0</STAWKA_VAT><STATUS_VAT>inna</STATUS_VAT>", false, nullptr},
        {"<STAWKA_VAT>19</STAWKA_VAT>", false, &Dokument::nettoOBCA1},
        {"<STAWKA_VAT>0.5</STAWKA_VAT>", false, nullptr},
        {"<STAWKA_VAT>-8</STAWKA_VAT>", false, nullptr},
        {"<STAWKA_VAT>23</STAWKA_VAT>", true, &Dokument::nettoOBCA1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        // Every case has net 10 and VAT 1, so sumaNetto is 10 whether or not a bucket takes it.
        const std::string wpis = std::string("<TYP>Zakup</TYP>") + (p.oss ? "<PODATEK_W_OSS>Tak</PODATEK_W_OSS>" : "") +
                                 "<POZYCJE><POZYCJA>" + p.pozycja +
                                 "<NETTO_SYS>10</NETTO_SYS><VAT_SYS>1</VAT_SYS></POZYCJA></POZYCJE>";
        const Dokument d = dokumentWpisu(wpis);
        EXPECT_DOUBLE_EQ(d.sumaNetto, 10.0);
        // All net buckets are added, so a case passes only if the net lands in exactly one bucket
        // or in none; booking it twice would give 20.
        const double wKoszykach = d.netto23 + d.netto22 + d.netto8 + d.netto7 + d.netto5 + d.netto3 + d.netto0 +
                                  d.nettoZW + d.nettoNP + d.nettoOBCA1;
        EXPECT_DOUBLE_EQ(wKoszykach, p.koszyk ? 10.0 : 0.0);
        if (p.koszyk) {
            EXPECT_DOUBLE_EQ(d.*p.koszyk, 10.0);
        }
        // OSS alone switches the transaction kind; the rate of 23 does not.
        EXPECT_EQ(d.rodzTrans, p.oss ? "ZAGR" : "KRJ");
    }
}

TEST(CzytnikOptimaXml, WejsciaUszkodzoneNieWywracajaCzytnika) {
    const std::string naglowek = "<ROOT xmlns=\"http://www.comarch.pl\"><BAZA_ZRD_ID>1</BAZA_ZRD_ID><IDENTYFIKATOR_KSIEGOWY>";
    // Each text starts with a valid header and then breaks. The breaks are: a cut in mid-entry,
    // closing tags in the wrong order, a close before its open, a rate of 1e400 beyond double
    // range with a quote of just a dash, an unfinished CDATA start, a lone high byte, and ten
    // thousand commas.
    const std::string przypadki[] = {
        naglowek + "<REJESTRY_SPRZEDAZY_VAT><REJESTR_SPRZEDAZY_VAT><TYP>Sprzeda",
        naglowek + "<REJESTRY_SPRZEDAZY_VAT><REJESTR_SPRZEDAZY_VAT></REJESTRY_SPRZEDAZY_VAT></REJESTR_SPRZEDAZY_VAT>",
        naglowek + "</REJESTRY_ZAKUPU_VAT><REJESTRY_ZAKUPU_VAT><REJESTR_ZAKUPU_VAT><POZYCJE><POZYCJA>",
        naglowek + "<REJESTRY_ZAKUPU_VAT><REJESTR_ZAKUPU_VAT><POZYCJE><POZYCJA><STAWKA_VAT>1e400</STAWKA_VAT>"
                   "</POZYCJA></POZYCJE><NOTOWANIE_WALUTY_ILE>-</NOTOWANIE_WALUTY_ILE></REJESTR_ZAKUPU_VAT>"
                   "</REJESTRY_ZAKUPU_VAT>",
        naglowek + "<![CD",
        naglowek + "\xC3",
        naglowek + std::string(10000, ','),
    };
    for (const std::string& tresc : przypadki) {
        // Only the first 200 characters go into the trace, which keeps the long comma case
        // readable.
        SCOPED_TRACE(tresc.substr(0, 200));
        testy::SrodowiskoCzytnika s;
        const int wynik = s.wczytaj<CzytnikOptimaXml>(s.plik("uszkodzony.xml", tresc));
        // 1 is a rejected file and 0 a loaded one; any other value, or a crash, fails.
        EXPECT_TRUE(wynik == 0 || wynik == 1);
        // Exactly one window whatever the outcome, so broken input cannot raise a chain of
        // windows.
        EXPECT_EQ(s.op.komunikaty.size(), 1u);
    }
}

}  // namespace
