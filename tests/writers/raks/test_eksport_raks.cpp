// Eksport E06 (RaksSQL XML, UTF-8): plik rejestru z wierszem każdego rodzaju, SMRDF i MZKRFoFVS bajt w bajt
// i przez xmllint; numery kont kontaktu z symbolu; sposób płatności; cięcie tekstów UTF-8 i zamiany XML;
// pusty rejestr; okna polecenia generowania po zapisie i po błędzie zapisu.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "data/stan_aplikacji.h"
#include "settings/c4_exp_ust_raks.h"
#include "readers/raks/czytnik_raks_xml.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/raks/eksport_raks.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/utf8_eksportu.h"
#include "model/lista_dokumentow.h"

namespace {

using testy::DaneKontrahenta;
using testy::dokumentPrzykladowy;
using testy::sumyDokumentu;

// Faktura zakupu, korekta zakupu, faktura sprzedaży, korekta sprzedaży i raport dobowy (sam nie wybrany,
// tylko w SMRDF); faktura sprzedaży odjęta w MZKRFoFVS.
ListaDokumentow rejestrRaks() {
    // The symbol "d:00012 o:00034" carries both account numbers, as the KontaktRaks cases show.
    // The long name holds '&', quotes and a dash to exercise XML escaping and the Windows-1250
    // CSV.
    const DaneKontrahenta hurt{"HURT", "d:00012 o:00034", "Hurt & Syn", "Hurtownia \"Leków\" & Syn – Hurt",
                               "Polna", "3", "12", "60-100", "Poznań", "PL 781-176-76-96"};
    const DaneKontrahenta beta{"BETA", "Beta Łódź", "Beta", "Beta Spółka", "Rynek", "1", "2", "90-001", "Łódź",
                               "7250010000"};
    // The all-empty contractor is used for the daily report. The expected CSV shows it exported as
    // the retail contact row.
    const DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    ListaDokumentow lista;

    Dokument d = dokumentPrzykladowy("FVZT", "FZ/1/2024", "20240305", "20240319", "przelew", hurt);
    d.kodyJPKV7 = " MPP GTU_12 GTU_03";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.nettoZW = 50, d.bruttoZW = 50;
    // NP has no slot in the format, so this 7 is what the warning message reports.
    d.nettoNP = 7, d.bruttoNP = 7;  // stawka NP nie daje pozycji
    // Net 157 is 100 + 50 + 7, VAT is 23, and gross 180 is 123 + 50 + 7.
    sumyDokumentu(d, 157, 23, 180, 0);
    lista.dodaj(d);

    d = dokumentPrzykladowy("KFVZK", "KZ/1/2024", "20240310", "20240324", "gotówka", hurt);
    d.nrDokKorygowanego = "FZ/1/2024";
    d.dataDokKorygowanego = "20240305";
    d.kodyJPKV7 = " GTU_05";
    d.netto7 = -100, d.VAT7 = -7, d.brutto7 = -107;
    sumyDokumentu(d, -100, -7, -107, 0);
    lista.dodaj(d);

    d = dokumentPrzykladowy("FVSF", "FV/3/2024", "20240315", "20240329", "karta", beta);
    d.dataSprzedazy = "20240314";
    d.kodyJPKV7 = " GTU_06";
    d.netto23 = 200, d.VAT23 = 46, d.brutto23 = 246;
    d.netto22 = 100, d.VAT22 = 22, d.brutto22 = 122;
    // Net 300 is 200 + 100, VAT 68 is 46 + 22, and gross 368 is 246 + 122.
    sumyDokumentu(d, 300, 68, 368, 368);
    lista.dodaj(d);

    d = dokumentPrzykladowy("KFVSN", "KS/4/2024", "20240320", "20240320", "", beta);
    d.nrDokKorygowanego = "FV/1/2024";
    d.dataDokKorygowanego = "20240301";
    d.kodyJPKV7 = " MPP";
    d.nettoZW = -10, d.bruttoZW = -10;
    sumyDokumentu(d, -10, 0, -10, 0);
    lista.dodaj(d);

    // The RDF type itself is not enabled. The report reaches the file only through SMRDF, and the
    // reader test expects its 1010 / 1240 back there.
    d = dokumentPrzykladowy("RDF", "RD/1/2024", "20240331", "20240331", "gotówka", brak);
    d.netto23 = 1000, d.VAT23 = 230, d.brutto23 = 1230;
    d.netto0 = 10, d.brutto0 = 10;
    sumyDokumentu(d, 1010, 230, 1240, 1240);
    lista.dodaj(d);
    return lista;
}

class EksportRaks : public testy::SrodowiskoEksportu {
protected:
    EksportRaks() {
        // Enables the listed types plus eksportujKNTR, which produces the contractor CSV checked
        // below, and wyborFORMYPLATNOSCI.
        wlacz(ustawienia, {"FVZT_decyzja", "KFVZK_decyzja", "FVSF_decyzja", "KFVSN_decyzja", "SMRDF_decyzja",
                           "MZKRFoFVS_decyzja", "eksportujKNTR", "wyborFORMYPLATNOSCI"});
        // FP and RO are the JPK codes for the FVSF and SMRDF settings that the fixture file was
        // built with.
        ustawienia.FVSF_JPKV7 = "FP";
        ustawienia.SMRDF_JPKV7 = "RO";
    }
    std::string wynik() { return plikWFolderze("Plik_wyjściowy.xml"); }

    c4_Exp_Ust_RAKS ustawienia;
};

TEST_F(EksportRaks, RejestrJakWzorzec) {
    *wczytaneDokumenty = rejestrRaks();
    // A fingerprint taken before export lets the last assertion prove that generating left every
    // document unchanged.
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_TRUE(EksportRAKS::generuj(ustawienia));

    // The output path is the folder, a backslash and the fixed file name.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.xml");
    const std::string plik = wynik();
    // The file must match the fixture byte for byte, so any change to element order, spacing or
    // line endings needs a fixture update.
    EXPECT_EQ(plik, fikstura("raks_eksport/rejestr.xml"));
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    // Plik pomocniczy zostaje w Windows-1250, z '&' i myślnikiem.
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Beta Łódź;Beta;Beta Spółka;Rynek;1;2;90-001;Łódź;Polska;7250010000;\r\n"
              "d:00012 o:00034;Hurt & Syn;Hurtownia \"Leków\" & Syn – Hurt;Polna;3;12;60-100;Poznań;Polska;"
              "PL 781-176-76-96;\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n");
    // No MZRD CSV is written alongside the XML.
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("MZRD - mies. zest. rap. dobowych.csv")));
    // RaksSQL nie ma stawki NP; raport jest w pliku w SMRDF.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na "
              "stawki w programie docelowym będzie inny niż w rejestrze.\r\n"
              "   stawka NP: dokumentów 1, netto 7,00, VAT 0,00, brutto 7,00 (FZ/1/2024)");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

// Wiersz kontaktu z symbolu (";;" + pola 2..12 w UTF-8): dwa numery kont i płatnik VAT.
TEST(KontaktRaks, NumeryKontZSymbolu) {
    // One contact case: the symbol and NIP fed in, the NIP digits expected in the NIP attribute,
    // both account numbers, and the PLATNIK_VAT value.
    struct Przypadek {
        const char* symbol;  // UTF-8
        const char* nip;
        const char* cyfryNip;
        const char* odbiorcy;
        const char* dostawcy;
        const char* platnik;
    };
    // Prefixed symbols yield their numbers in any case or spacing, and a lone "o:" also fills the
    // supplier account with "O" plus the number. Other symbols become uppercase letters and digits
    // cut to 30 characters. A one-letter symbol with a 10-digit NIP takes the NIP digits, while
    // shorter NIPs give 99999. PLATNIK_VAT is true only for the 10-digit NIPs.
    const Przypadek przypadki[] = {
        {"d:00012 o:00034", "", "", "00034", "00012", "false"},
        {"  d:00012   o:00034 ", "", "", "00034", "00012", "false"},
        {"D:7 O:0008", "", "", "0008", "7", "false"},
        {"o:00034", "", "", "00034", "O00034", "false"},
        {"Firma \xC5\x81\xC3\xB3\x64\xC5\xBA 2", "", "", "FIRMALODZ2", "FIRMALODZ2", "false"},
        {"Sprzeda\xC5\xBC detaliczna", "", "", "SPRZEDAZDETALICZNA", "SPRZEDAZDETALICZNA", "false"},
        {"", "1234567890", "1234567890", "", "", "true"},
        {"n", "PL 123-456-78-90", "1234567890", "1234567890", "1234567890", "true"},
        {"\xC5\x83", "123", "123", "99999", "99999", "false"},  // Ń
        {"N", "123456789", "123456789", "99999", "99999", "false"},
        {"ABCDEFGHIJ0123456789abcdefghijKLMNOPQRST", "", "", "ABCDEFGHIJ0123456789ABCDEFGHIJ",
         "ABCDEFGHIJ0123456789ABCDEFGHIJ", "false"},
        {"A&B-C/D", "", "", "ABCD", "ABCD", "false"},
    };
    for (const Przypadek& p : przypadki) {
        StrumienWyjsciowy plik;
        // The record has 12 semicolon-separated fields: the third is the symbol, the eleventh the
        // NIP, and the last, "4", becomes both WIERSZ IDs.
        EksportRAKS::zapiszKontaktRAKS(plik, std::string(";;") + p.symbol + ";K;Pe;U;5;6;00-001;M;PL;" + p.nip + ";4");
        const std::string oczekiwany =
            std::string(" <WIERSZ ID = \"4\" NAZWA_SKROCONA=\"K\" NAZWA_PELNA=\"Pe\" AKWIZYTOR=\"false\" "
                        "DOSTAWCA=\"true\" ODBIORCA=\"true\" TYP_KONTAKTU=\"0\" NIP=\"") +
            p.cyfryNip +
            "\" ULICA=\"U\" KOD_POCZTOWY=\"00-001\" MIEJSCOWOSC=\"M\" KRAJ=\"PL\" KOD_KRAJU_UE=\"\">\r\n"
            " <DANE_DODATKOWE>\r\n"
            "   <WIERSZ ID = \"4\" KONTO_ODBIORCY=\"" + p.odbiorcy + "\" KONTO_DOSTAWCY=\"" + p.dostawcy +
            "\" PLATNIK_VAT=\"" + p.platnik +
            "\" ROLNIK_INDYWIDUALNY=\"false\" MAKS_WARTOSC_DLUGU_WOBEC_DOSTAWCY=\"0\" "
            "MAKS_ILOSC_DOKUMENTOW_SPRZED_W_KREDYCIE=\"0\" MAKS_ILOSC_DOKUMENTOW_SPRZED_W_KREDYCIE_PRZETERM=\"0\" "
            "PROWIZJA=\"0\" MAKS_WARTOSC_KREDYTU_DLA_KLIENTA=\"0\" MAKS_WARTOSC_KREDYTU_DLA_KLIENTA_PRZETERM=\"0\" "
            "KREDYT=\"0\" DLUG=\"0\" IMIE_PIERWSZE=\"Imie\" NAZWISKO=\"Nazwisko\" PLEC=\"M\" MASS_PAYMENT_NR=\"0\"/>\r\n"
            "  </DANE_DODATKOWE>\r\n"
            " </WIERSZ>\r\n";
        EXPECT_EQ(plik.tresc(), oczekiwany) << p.symbol;
    }
}

// Konto z symbolu liczy 30 znaków symbolu w Windows-1250 bez znaków, które dawne przejście na UTF-8 i z powrotem
// gubiło: konta są takie jak w plikach, z których biuro już importowało, i kontakty się nie podwajają.
TEST(KontaktRaks, KontoBezZnakowGubionychPrzezDawnePrzejscie) {
    // The lambda converts a Windows-1250 symbol to UTF-8 as a real record would arrive. It then
    // cuts out KONTO_ODBIORCY; the 16 skips the attribute name, the '=' and the opening quote.
    const auto konto = [](const std::string& symbolCp1250) {
        StrumienWyjsciowy plik;
        EksportRAKS::zapiszKontaktRAKS(plik, cp1250NaUtf8(";;" + symbolCp1250 + ";K;P;U;5;6;00-001;M;PL;;4"));
        const std::string wiersz = plik.tresc();
        const std::size_t p = wiersz.find("KONTO_ODBIORCY=\"") + 16;
        return wiersz.substr(p, wiersz.find('"', p) - p);
    };
    // Dropping '&' leaves exactly 30 counted characters, ending at "Ko". Spaces are then removed,
    // which gives "...AABKO".
    EXPECT_EQ(konto("Hurtownia Farmaceutyczna A&B Kowalski"), "HURTOWNIAFARMACEUTYCZNAABKO");
    // Both dashes are dropped, so 30 counted characters reach the end of "Kowalski", and "Nowak"
    // is cut.
    EXPECT_EQ(konto("Firma – Handel — Usługi Kowalski Nowak"), "FIRMAHANDELUSLUGIKOWALSKI");
    // Znak między A i B, za nimi 27 cyfr i Z: bez tego znaku Z jest 30. znakiem symbolu.
    const std::string reszta = "B" + std::string(27, '1') + "Z";
    for (const char* gubiony : {"&", "–", "—", "ˇ", "˘", "˛", "™", "°"})
        EXPECT_EQ(konto("A" + std::string(gubiony) + reszta), "AB" + std::string(27, '1') + "Z") << gubiony;
    // Każdy inny znak zajmuje jedno miejsce, także ten, który w UTF-8 ma dwa albo trzy bajty.
    for (const char* liczony : {"-", " ", "„", "\xA0", "€", "\x81"})
        EXPECT_EQ(konto("A" + std::string(liczony) + reszta), "AB" + std::string(27, '1')) << liczony;
}

TEST(SposobPlatnosciRaks, RegulyWKolejnosci) {
    struct Przypadek {
        const char* forma;
        int id;
        const char* nazwa;  // UTF-8
    };
    // The rules are tried in order, so text matching several (like "przelew gotówkowy") takes the
    // first: cash. A single "g" counts as cash only when it is the whole text; "gg" falls through
    // to transfer.
    const Przypadek przypadki[] = {
        {"gotówka", 2, "Got\xC3\xB3wka"},
        {"g", 2, "Got\xC3\xB3wka"},
        {"przelew gotówkowy", 2, "Got\xC3\xB3wka"},  // gotówka sprawdzana pierwsza
        {"Przelew 14 dni", 3, "Przelew"},
        {"p", 3, "Przelew"},
        {"karta", 4, "Karta p\xC5\x82\x61tnicza"},
        {"KK", 4, "Karta p\xC5\x82\x61tnicza"},
        {"płatne przy odbiorze", 5, "P\xC5\x82\x61tno\xC5\x9B\xC4\x87 przy odbiorze"},
        {"pobranie", 6, "Pobranie"},
        {"za zaliczeniem", 7, "Zaliczenie pocztowe"},
        {"poczta", 7, "Zaliczenie pocztowe"},
        {"przedpłata", 8, "Przedp\xC5\x82\x61ta"},
        {"", 3, "Przelew"},
        {"barter", 3, "Przelew"},
        {"gg", 3, "Przelew"},  // "G" tylko jako cały tekst
    };
    for (const Przypadek& p : przypadki) {
        // With the second argument true, the payment form picks the id and name from the table.
        const SposobPlatnosciRAKS zPliku = EksportRAKS::wybierzSposobPlatnosciRAKS(p.forma, true);
        EXPECT_EQ(zPliku.id, p.id) << p.forma;
        EXPECT_EQ(zPliku.nazwa, p.nazwa) << p.forma;
        // With false, every form gives id 1 "Inna".
        const SposobPlatnosciRAKS inna = EksportRAKS::wybierzSposobPlatnosciRAKS(p.forma, false);
        EXPECT_EQ(inna.id, 1) << p.forma;
        EXPECT_EQ(inna.nazwa, "Inna") << p.forma;
    }
}

// Teksty cięte do bajtów UTF-8 nie rozcinają znaku i nie przekraczają długości; '&', '<', cudzysłów
// i myślnik zostają (zamienione na encje), bajty sterujące i niepoprawne nie psują pliku.
TEST_F(EksportRaks, TekstyCieteIZamienianePlikPoprawny) {
    // The 39 ASCII bytes plus a two-byte letter make 41 bytes. A 40-byte cut cannot keep the
    // letter whole, so it keeps 39.
    std::string ulica(39, 'u');
    ulica += "ą";  // bajty 40 i 41 w UTF-8: cięcie do 40 zostawia 39
    std::string pelna(248, 'p');
    pelna += "&ł";  // '&' na bajcie 249, 'ł' na 250 i 251: zostaje 249 bajtów
    const DaneKontrahenta k{"K", "S", "Nazwa <krótka> \"—\" & co", pelna.c_str(), ulica.c_str(), "", "", "",
                            "Miasto\x01\x98", "123"};
    // The number carries '<', '>', '&', "]]>" and CRLF. The expected NUMER_DOKUMENTU shows CR and
    // LF as spaces. The seven-character date passes through unchanged.
    Dokument d = dokumentPrzykladowy("FVSN", "F<1>&]]>\r\n", "2024041", "", "", k);
    d.kodyJPKV7 = " <MPP>";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    sumyDokumentu(d, 100, 23, 123, 0);
    *wczytaneDokumenty = {d};
    // FVSN is not in the fixture's enabled list, so this test switches it on itself.
    ustawienia.FVSN_decyzja = "1";

    ASSERT_TRUE(EksportRAKS::generuj(ustawienia));

    const std::string plik = wynik();
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    const auto zawiera = [&](const std::string& fragment) {
        EXPECT_NE(plik.find(fragment), std::string::npos) << fragment;
    };
    // The same street is cut to 40 bytes in the contact row but fits whole in the invoice's
    // 50-byte field.
    zawiera(" ULICA=\"" + std::string(39, 'u') + "\" ");                       // kontakt: 40 bajtów
    zawiera(" ULICA_NABYWCY=\"" + std::string(39, 'u') + "\xC4\x85\" ");       // faktura: 50 bajtów
    // The cut happens before escaping: '&' is byte 249 and stays, the two-byte 'ł' would exceed
    // 250 and is dropped, and only then does '&' become "&amp;".
    zawiera(" NAZWA_PELNA_NABYWCY=\"" + std::string(248, 'p') + "&amp;\" ");
    zawiera(" NAZWA_SKROCONA=\"Nazwa &lt;kr\xC3\xB3tka&gt; &quot;\xE2\x80\x94&quot; &amp; co\" ");
    zawiera(" NAZWA_SKROCONA_NABYWCY=\"Nazwa &lt;kr\xC3\xB3tka&gt; &quot;\xE2\x80\x94&quot; &amp; co\" ");
    zawiera(" MIEJSCOWOSC_NABYWCY=\"Miasto  \" ");
    zawiera(" NUMER_DOKUMENTU=\"F&lt;1&gt;&amp;]]&gt;  \" ");
    zawiera(" DATA_WYSTAWIENIA=\"2024041\" ");
    // "<" i ">" rozdzielają kody: lista jak z " MPP".
    zawiera(" MECHANIZM_PODZIELONEJ_PLATNOSCI=\"1\" PROCEDURY_VAT=\",MPP\" ");
}

// PROCEDURY_VAT z kodów rozdzielonych ',' albo ';' jak z tych samych kodów rozdzielonych odstępami: zakup bez
// odstępów z końców, sprzedaż z każdym odstępem jako ','; znak spoza kodu nie wchodzi do listy.
TEST_F(EksportRaks, ProceduryVatZKodowRozdzielonychInnymZnakiem) {
    ustawienia.FVSN_decyzja = "1";
    struct Przypadek {
        const char* kody;
        const char* zakup;
        const char* sprzedaz;
    };
    // A leading separator gives sales a leading ',' while purchases lose it. A trailing ';' and a
    // space after ',' add nothing.
    const Przypadek przypadki[] = {
        {" MPP GTU_01", "MPP,GTU_01", ",MPP,GTU_01"},
        {" MPP;GTU_01", "MPP,GTU_01", ",MPP,GTU_01"},
        {" MPP,GTU_01", "MPP,GTU_01", ",MPP,GTU_01"},
        {"FP;MPP", "FP,MPP", "FP,MPP"},
        {"MPP, GTU_01;", "MPP,GTU_01", "MPP,GTU_01"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kody);
        const DaneKontrahenta k{"K", "K", "K", "K", "", "", "", "", "", ""};
        Dokument zakup = dokumentPrzykladowy("FVZT", "FZ/1", "20240305", "20240319", "przelew", k);
        zakup.kodyJPKV7 = p.kody;
        zakup.netto23 = 100, zakup.VAT23 = 23, zakup.brutto23 = 123;
        sumyDokumentu(zakup, 100, 23, 123, 0);
        // The sale is a copy of the purchase with only the type changed, so any difference in
        // PROCEDURY_VAT comes from the document kind.
        Dokument sprzedaz = zakup;
        sprzedaz.typDok = "FVSN";
        *wczytaneDokumenty = {zakup, sprzedaz};
        ASSERT_TRUE(EksportRAKS::generuj(ustawienia));
        const std::string plik = wynik();
        // Purchases are written before FAKTURY_SPRZEDAZY, so searching either side of this tag
        // separates the two results.
        const std::size_t faktury = plik.find("<FAKTURY_SPRZEDAZY>");
        ASSERT_NE(faktury, std::string::npos);
        EXPECT_NE(plik.substr(0, faktury).find(std::string(" PROCEDURY_VAT=\"") + p.zakup + "\""), std::string::npos);
        EXPECT_NE(plik.find(std::string(" PROCEDURY_VAT=\"") + p.sprzedaz + "\"", faktury), std::string::npos);
    }
}

TEST_F(EksportRaks, BezDokumentowSzkieletZKontaktemDetalicznym) {
    // With the contractor CSV off, the XML still begins with the retail contact row and the fixed
    // article and payment-method lists.
    ustawienia.eksportujKNTR = "0";
    ASSERT_TRUE(EksportRAKS::generuj(ustawienia));
    const std::string plik = wynik();
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    const std::string poczatek =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<RAKS_R3>\r\n"
        "<EXPORT ID=\"1\" DATA_EKSPORTU=\"2024-04-15\" EKSPORTUJACY=\"ADMIN\" WERSJA=\"59\">\r\n<KONTAKTY>\r\n"
        " <WIERSZ ID = \"1\" NAZWA_SKROCONA=\"Sprzeda\xC5\xBC detaliczna\" ";
    EXPECT_EQ(plik.substr(0, poczatek.size()), poczatek);
    EXPECT_NE(plik.find(" </WIERSZ>\r\n</KONTAKTY>\r\n<ARTYKULY>\r\n<WIERSZ ID=\"01\" "), std::string::npos);
    EXPECT_NE(plik.find("OZNACZENIE_GTU_VAT=\"14\"/>\r\n</ARTYKULY>\r\n<SPOSOBY_PLATNOSCI>\r\n"), std::string::npos);
    const std::string koniec =
        "POMIN_SWIETA_SP=\"false\" />\r\n</SPOSOBY_PLATNOSCI>\r\n<FAKTURY_ZAKUPU>\r\n</FAKTURY_ZAKUPU>\r\n"
        "<KOREKTY_FAKTUR_ZAKUPU>\r\n</KOREKTY_FAKTUR_ZAKUPU>\r\n<FAKTURY_SPRZEDAZY>\r\n</FAKTURY_SPRZEDAZY>\r\n"
        "<KOREKTY_SPRZEDAZY>\r\n</KOREKTY_SPRZEDAZY>\r\n</EXPORT>\r\n</RAKS_R3>\r\n";
    // This guard keeps the substr below from starting before the file when the file is shorter
    // than the expected ending.
    ASSERT_GE(plik.size(), koniec.size());
    EXPECT_EQ(plik.substr(plik.size() - koniec.size()), koniec);
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));
}

}  // namespace

// Plik wzorcowy wraca przez czytnik RaksSQL: wiersze, sekcje, numery i kwoty dokumentów. Czytnik zna
// eksport samego programu (fiskalizacja "True", stawki "23"), więc faktura zafiskalizowana wraca jako FVSN,
// a kwot w stawkach nie porównujemy.
TEST(EksportRaksCzytnik, PlikWzorcowyWracaPrzezCzytnik) {
    // Reads the same fixture written by RejestrJakWzorzec, so both tests must change together.
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRaksXml>(srodowisko.plikZFikstury("raks_eksport/rejestr.xml", "raks.xml")), 0);
    struct Oczekiwany {
        const char* typ;
        const char* numer;
        double netto;
        double brutto;
    };
    const Oczekiwany oczekiwane[] = {
        {"FVZT", "FZ/1/2024", 157, 180},      {"KFVZT", "KZ/1/2024", -100, -107},
        {"FVSN", "FV/3/2024", 300, 368},      {"FVSN", "SMRDF nr", 1010, 1240},
        {"KFVSN", "KS/4/2024", -10, -10},     {"KFVSN", "MZKRFoFVS nr", -300, -368},
    };
    // The count is asserted first so the indexed loop cannot read past the list.
    ASSERT_EQ(srodowisko.lista.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
        // Each entry is unpacked into a Dokument before its fields are compared.
        const Dokument d = (srodowisko.lista[i]).rozpakowany();
        EXPECT_EQ(d.typDok, oczekiwane[i].typ) << i;
        EXPECT_EQ(d.numerDok, oczekiwane[i].numer) << i;
        EXPECT_DOUBLE_EQ(d.sumaNetto, oczekiwane[i].netto) << i;
        EXPECT_DOUBLE_EQ(d.sumaBrutto, oczekiwane[i].brutto) << i;
    }
}
