/*
 * Tests for the reader class CzytnikWaproMagXml. Most tests build a small XML text with plikWapro,
 * pass it through the reader's full loading protocol in a fresh SrodowiskoCzytnika, and check the
 * resulting compact documents in s.lista. Other tests call the static helpers oczyscTekst,
 * widokiDokumentow and rekordKontrahenta directly. One test compares widokiDokumentow against the
 * general tag search on random inputs. The remaining tests cover a fixture register with its CSV
 * dump, file-dialog cancel and missing files, hostile inputs, and a 100 MB file.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/pliki.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// The explicit length 38 keeps the embedded '\0' separators, which a plain const char* constructor
// would cut at the first null. The count is 11+1 for "xml (*.xml)", 5+1 for "*.xml", 15+1 for "All
// Files (*.*)" and 3+1 for "*.*", which gives 38.
const std::string FILTR_XML("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38);
// Required header markers that every generated file starts with; BrakZnacznikowDajeBlad211 shows
// that a file lacking them is rejected with error 211.
const std::string ZNACZNIKI = "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><NAGLOWEK_DOKUMENTU></NAGLOWEK_DOKUMENTU>";

// Plik z kartoteką i dokumentami (zawartości elementów KONTRAHENT i DOKUMENT).
std::string plikWapro(const std::vector<std::string>& kontrahenci, const std::vector<std::string>& dokumenty) {
    // Contractor cards come before DOKUMENTY, so they are already known when the documents are
    // read.
    std::string t = ZNACZNIKI + "<KARTOTEKA_KONTRAHENTOW>";
    // Each string is raw element content, so callers can put entities, semicolons or malformed
    // tags into it unchanged.
    for (const std::string& k : kontrahenci) t += "<KONTRAHENT>" + k + "</KONTRAHENT>";
    t += "</KARTOTEKA_KONTRAHENTOW><DOKUMENTY>";
    for (const std::string& d : dokumenty) t += "<DOKUMENT>" + d + "</DOKUMENT>";
    return t + "</DOKUMENTY>";
}

// Wczytanie pliku z dysku przez cały protokół; dokumenty zostają w środowisku.
void wczytaj(testy::SrodowiskoCzytnika& s, const std::string& tresc) {
    // ASSERT_EQ here only ends this helper on failure; the calling test goes on to its own size
    // assertion on s.lista.
    ASSERT_EQ(s.wczytaj<CzytnikWaproMagXml>(s.plik("wapro.xml", tresc)), 0);
}

// Contractor fields expected for both foreign documents of the fixture; z() appends each
// document's own fields to this list.
const std::vector<std::pair<std::string, std::string>> KONTRAHENT_102 = {
    {"kluczKontrahenta", "ACME TRADING & CO. INC."}, {"symbolKontrahenta", "ACME TRADING & CO."},
    {"nazwaKrótka", "ACME TRADING & CO."},            {"nazwaPelnaKontrahenta", "Acme Trading & Co. Inc."},
    {"ulicaKontrahenta", "Broadway"},                 {"nrBudynkuKontrahenta", "1650"},
    {"krajKontrahenta", "US"},                        {"NIP", "98-7654321"},
};

// pola is taken by value, so appending never changes the shared KONTRAHENT_102 constant.
std::vector<std::pair<std::string, std::string>> z(std::vector<std::pair<std::string, std::string>> pola,
                                                    const std::vector<std::pair<std::string, std::string>>& dodatkowe) {
    pola.insert(pola.end(), dodatkowe.begin(), dodatkowe.end());
    return pola;
}

TEST(CzytnikWaproMagXml, RejestrZKartotekaIZrzutem) {
    // Five expected documents in the order the reader emits them. Each entry is a list of text
    // fields followed by a list of numeric fields, and fields not listed are presumably checked as
    // empty or zero by sprawdzWczytanyPlik.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        // Faktura do paragonu, kontrahent z PESEL-em i adresem "kod miasto, ulica numer".
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV 12/03/2024"},
          {"dataWystawienia", "20240305"}, {"dataSprzedazy", "20240304"}, {"dataWplywu", "20240305"},
          {"terminZaplaty", "20240319"}, {"formaPlatnosci", "gotówka"}, {"kluczKontrahenta", "JAN KOWALSKI"},
          {"symbolKontrahenta", "JAN KOWALSKI"}, {"nazwaKrótka", "JAN KOWALSKI"},
          {"nazwaPelnaKontrahenta", "Jan Kowalski"}, {"ulicaKontrahenta", "ul. Kwiatowa"},
          {"nrBudynkuKontrahenta", "5/12"}, {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"},
          {"krajKontrahenta", "PL"}, {"fiskalizacja", "TAK"}, {"kodyJPKV7", "GTU_01"},
          {"kodyZLN", "PESEL80010112345"}, {"waluta", "PLN"}},
         {{"sumaNetto", 100}, {"sumaVAT", 15.5}, {"sumaBrutto", 115.5}, {"zaplaconaKwota", 115.5},
          {"netto23", 50}, {"VAT23", 11.5}, {"brutto23", 61.5}, {"netto8", 50}, {"VAT8", 4}, {"brutto8", 54},
          {"sumaNettoZakupu", 70}, {"sumaVATZakupu", 14.7}, {"sumaBruttoZakupu", 84.7}}},
        // Korekta; kontrahent 101 z drugiej karty (pusty ADRES: ULICA_LOKAL, KOD_POCZTOWY, MIEJSCOWOSC).
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "FVK 1/03/2024"},
          {"dataWystawienia", "20240308"}, {"dataSprzedazy", "20240308"}, {"dataWplywu", "20240310"},
          {"terminZaplaty", "20240322"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "HURTOWNIA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"symbolKontrahenta", "HURT. POD LIPAMI"}, {"nazwaKrótka", "HURT. POD LIPAMI SP. Z O.O."},
          {"nazwaPelnaKontrahenta", "Hurtownia Pod Lipami Spółka z ograniczoną odpowiedzialnością"},
          {"ulicaKontrahenta", "Aleja"}, {"nrBudynkuKontrahenta", "3 Maja 7"}, {"kodPocztowy", "31-042"},
          {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "PL"}, {"NIP", "526-025-09-95"},
          {"fiskalizacja", "NIE"}, {"nrDokKorygowanego", "FV 7/03/2024"}, {"kodyJPKV7", "GTU_12 MPP"}},
         {{"kursWaluty", 0}, {"sumaNetto", -10}, {"sumaVAT", -2.3}, {"sumaBrutto", -12.3},
          {"pozostaloDoZaplaty", -12.3}, {"netto23", -10}, {"VAT23", -2.3}, {"brutto23", -12.3}}},
        // Zakup w USD od kontrahenta z USA: do zapłaty od netto.
        {z(KONTRAHENT_102, {{"rodzTrans", "ZAGR"}, {"typDok", "FVZWAL"}, {"numerDok", "INV-2024-77"},
                            {"dataWystawienia", "20240227"}, {"dataSprzedazy", "20240226"},
                            {"dataWplywu", "20240303"}, {"terminZaplaty", "20240328"},
                            {"formaPlatnosci", "przelew"}, {"fiskalizacja", "NIE"}, {"waluta", "USD"}}),
         {{"kursWaluty", 3.9}, {"sumaNetto", 390}, {"sumaBrutto", 390}, {"zaplaconaKwota", 195},
          {"pozostaloDoZaplaty", 195}, {"nettoNP", 390}, {"bruttoNP", 390}, {"sumaNetto_WWalucie", 100},
          {"sumaBrutto_WWalucie", 100}, {"zaplaconaKwota_WWalucie", 50}, {"pozostaloDoZaplaty_WWalucie", 50},
          {"nettoNP_WWalucie", 100}, {"bruttoNP_WWalucie", 100}}},
        // FW w EUR ze stawką NP: z pierwszej tabeli "-XXX-", z walutowej sprzedaż NP.
        {z(KONTRAHENT_102, {{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALNP"}, {"numerDok", "FW 3/03/2024"},
                            {"dataWystawienia", "20240313"}, {"dataSprzedazy", "20240313"},
                            {"dataWplywu", "20240313"}, {"terminZaplaty", "20240327"},
                            {"formaPlatnosci", "przelew"}, {"fiskalizacja", "NIE"}, {"waluta", "EUR"}}),
         {{"kursWaluty", 4.3}, {"sumaNetto", 430}, {"sumaBrutto", 430}, {"pozostaloDoZaplaty", 430},
          {"nettoNP", 430}, {"bruttoNP", 430}, {"sumaNetto_WWalucie", 100}, {"sumaBrutto_WWalucie", 100},
          {"pozostaloDoZaplaty_WWalucie", 100}, {"nettoNP_WWalucie", 100}, {"bruttoNP_WWalucie", 100}}},
        // Raport dobowy bez kontrahenta w kartotece.
        {{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", "RD 03/2024"}, {"dataWystawienia", "20240325"},
          {"dataSprzedazy", "20240325"}, {"dataWplywu", "20240325"}, {"formaPlatnosci", "gotówka"},
          {"fiskalizacja", "TAK"}, {"waluta", "PLN"}},
         {{"sumaNetto", 1000}, {"sumaVAT", 230}, {"sumaBrutto", 1230}, {"pozostaloDoZaplaty", 1230},
          {"netto23", 1000}, {"VAT23", 230}, {"brutto23", 1230}, {"sumaNettoZakupu", 800},
          {"sumaVATZakupu", 184}, {"sumaBruttoZakupu", 984}}},
    };
    // Each test builds its own environment, so captured dialogs, messages and the document list
    // never leak between tests.
    testy::SrodowiskoCzytnika s;
    // Kopia w katalogu testu: czytnik zapisuje zrzut rejestru obok pliku.
    const std::string sciezka = s.plikZFikstury("wapro_mag/rejestr_wapro.xml", "rejestr.xml");
    // The expected summary lists exactly one document of each of five kinds, matching the five
    // entries above.
    testy::sprawdzWczytanyPlik<CzytnikWaproMagXml>(
        s, sciezka, testy::SciezkaCzytnika::zOknaWyboru, "rejestr-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
        "- raporty fiskalne dobowe - 1\r\n"
        "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - 1\r\n"
        "- faktury zakupu zagraniczne - 1\r\n");
    // The reader must open exactly one file-choice dialog, and it must use the XML filter and
    // default extension.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, FILTR_XML);
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");

    // Zrzut rejestru w folderze pliku wejściowego: nagłówek i wiersz na dokument.
    std::string zrzut;
    ASSERT_TRUE(pliki::wczytaj(s.katalog.sciezka("Odczytane dokumenty.csv"), zrzut));
    // rfind with start position 0 can only match at offset 0, so this checks that the dump begins
    // with the header row.
    EXPECT_EQ(zrzut.rfind("rodzTrans;typDok;dataWystawienia;", 0), 0u);
    // Six CRLFs means a header line plus one line for each of the five documents, each ending in
    // CRLF.
    EXPECT_EQ(policzWystapienia(zrzut, "\r\n"), 6u);
    // The leading CRLF anchors the USD purchase row to the start of a line, so the test cannot
    // pass on a stray substring. It also fixes the column order: type codes, three dates, then the
    // number.
    EXPECT_NE(zrzut.find("\r\nZAGR;FVZWAL;20240227;20240226;20240303;INV-2024-77;"), std::string::npos);
}

TEST(CzytnikWaproMagXml, KartotekaPozniejszyIdWygrywaNieznanyDodany) {
    testy::SrodowiskoCzytnika s;
    // Two cards share ID 7, and the documents reference ID 7 and an unknown ID 8.
    wczytaj(s, plikWapro({"<ID_KONTRAHENTA>7</ID_KONTRAHENTA><NAZWA>Pierwsza</NAZWA>",
                          "<ID_KONTRAHENTA>7</ID_KONTRAHENTA><NAZWA>Druga</NAZWA><NIP>1</NIP>"},
                         {"<ID_KONTRAHENTA>7</ID_KONTRAHENTA>", "<ID_KONTRAHENTA>8</ID_KONTRAHENTA>"}));
    ASSERT_EQ(s.lista.size(), 2u);
    // The later card wins: the symbol is the uppercased NAZWA "Druga" and the NIP comes from it.
    EXPECT_EQ(s.lista[0].symbolKontrahenta(), "DRUGA");
    EXPECT_EQ(s.lista[0].NIP(), "1");
    // A document whose ID is missing from the register is still added, with an empty contractor
    // key.
    EXPECT_EQ(s.lista[1].kluczKontrahenta(), "");
}

TEST(CzytnikWaproMagXml, CzyszczenieTekstu) {
    // Pairs of raw input and text expected after cleaning in place. Outside the JPK_V7 element,
    // quotes, apostrophes, CR LF pairs, lone LF and semicolons disappear. An '&' that does not
    // start a known entity becomes a space.
    const std::pair<std::string, std::string> przypadki[] = {
        // Encje: '&' rozkodowywany dopiero w tekście elementu, '<' i '>' też (nie udają znaczników).
        {"A&amp;B A&AMP;B", "A&amp;B A&amp;B"},
        {"a&lt;b&gt;c", "a&lt;b&gt;c"},
        {"x&quot;Y&quot;z &QUOTx", "xYz "},
        {"O&apos;Neil O'Neil", "ONeil ONeil"},
        {"a&b &#261; &nbsp;", "a b  #261  nbsp"},
        // Encja ucięta końcem tekstu: sam '&' na odstęp.
        {"a&quot", "a quot"},
        {"a&amp", "a amp"},
        {"\"a\x84" "b\x94;c", "abc"},
        {"a\r\nb\nc\rd", "abc\rd"},
        // Plik w Windows-1250: litery z bajtami C2..C5 zostają.
        {"\xA3\xF3\xB3\xC5", "\xA3\xF3\xB3\xC5"},
        // Kody JPK_V7: ';' między kodami staje się odstępem, tylko w swoim elemencie i poza encjami.
        {"<RODZAJ_TRANSAKCJI_HANDLOWEJ>TP;GTU_01;</RODZAJ_TRANSAKCJI_HANDLOWEJ>a;b",
         "<RODZAJ_TRANSAKCJI_HANDLOWEJ>TP GTU_01 </RODZAJ_TRANSAKCJI_HANDLOWEJ>ab"},
        {"<RODZAJ_TRANSAKCJI_HANDLOWEJ>A&amp;B&quot;C&#59;D&;E</RODZAJ_TRANSAKCJI_HANDLOWEJ>",
         "<RODZAJ_TRANSAKCJI_HANDLOWEJ>A&amp;BC #59D  E</RODZAJ_TRANSAKCJI_HANDLOWEJ>"},
        {"<RODZAJ_TRANSAKCJI_HANDLOWEJ>A;B</RODZAJ_TRANSAKCJI_HANDLOWEJ>;<RODZAJ_TRANSAKCJI_HANDLOWEJ>C;D",
         "<RODZAJ_TRANSAKCJI_HANDLOWEJ>A B</RODZAJ_TRANSAKCJI_HANDLOWEJ><RODZAJ_TRANSAKCJI_HANDLOWEJ>CD"},
    };
    // The input is echoed on failure, so a broken case can be identified among many.
    for (const auto& [wejscie, wynik] : przypadki) {
        std::string tekst = wejscie;
        CzytnikWaproMagXml::oczyscTekst(tekst);
        EXPECT_EQ(tekst, wynik) << wejscie;
    }
    // Otwarcie kodów w każdym położeniu względem bloków szukania, za prawie takim samym znacznikiem (bez '>').
    for (std::size_t przesuniecie = 0; przesuniecie < 48; ++przesuniecie) {
        // Offsets 0 to 47 shift the opening across every alignment of the reader's block search.
        const std::string przed(przesuniecie, 'x');
        const std::string element = "<RODZAJ_TRANSAKCJI_HANDLOWEJ>C;D</RODZAJ_TRANSAKCJI_HANDLOWEJ>";
        // The tag-like prefix lacks '>', so its ';' counts as outside the element and is dropped.
        // In the real element that follows, the ';' turns into a space.
        std::string tekst = przed + "<RODZAJ_TRANSAKCJI_HANDLOWEJ A;B" + element;
        CzytnikWaproMagXml::oczyscTekst(tekst);
        const std::string wynik = "<RODZAJ_TRANSAKCJI_HANDLOWEJ>C D</RODZAJ_TRANSAKCJI_HANDLOWEJ>";
        EXPECT_EQ(tekst, przed + "<RODZAJ_TRANSAKCJI_HANDLOWEJ AB" + wynik) << przesuniecie;
    }
}

// Dokumenty w pierwszym DOKUMENTY: te same widoki (miejsce i długość) co dwa szukania ogólne, w zwykłym układzie
// i w każdym innym (zagnieżdżenia, atrybuty, odstępy, zamknięcia bez otwarć, dłuższe nazwy, ucięty tekst).
TEST(CzytnikWaproMagXml, DokumentyJakSzukanieOgolne) {
    // Differential check: the reference result is the general search for DOKUMENT inside the first
    // DOKUMENTY.
    const auto porownaj = [](const std::string& tekst) {
        const WidokiElementow wzor =
            widokiZawartosciZnacznika("DOKUMENT", widokZawartosciZnacznika("DOKUMENTY", tekst));
        const WidokiElementow wynik = CzytnikWaproMagXml::widokiDokumentow(tekst);
        ASSERT_EQ(wynik.size(), wzor.size()) << tekst;
        for (std::size_t i = 0; i < wzor.size(); ++i) {
            // Both data() and size() are compared, so each view must point at the same bytes of
            // the input, not at a copy with equal text.
            EXPECT_EQ(wynik[i].data(), wzor[i].data()) << tekst;
            EXPECT_EQ(wynik[i].size(), wzor[i].size()) << tekst;
        }
    };
    // Fragments chosen to stress matching: attributes, whitespace before '>', self-closing tags,
    // longer names with the same prefix, and closings without openings.
    const char* const kawalki[] = {
        "<DOKUMENTY>", "</DOKUMENTY>", "<DOKUMENT>", "</DOKUMENT>", "<DOKUMENT a=1>", "<DOKUMENT/>",
        "</DOKUMENT >", "<DOKUMENTY >", "</DOKUMENTY\n>", "<DOKUMENTYX>", "</DOKUMENTU>", "<NAGLOWEK_DOKUMENTU>",
        "/DOKUMENT>", "x/DOKUMENTY>", "DOKUMENT>", "<DATA>7</DATA>", "x", "<", ">", "<DOKUMENT", "</DOKUMENTY",
        "<DOKUMENT\t>", "<DOKUMENTY/>",
    };
    // Co druga próba tylko z kawałków bez odstępów i atrybutów, żeby zagnieżdżenia i zamknięcia bez otwarć
    // trafiały też do jednego przejścia.
    const char* const proste[] = {"<DOKUMENTY>", "</DOKUMENTY>", "<DOKUMENT>", "</DOKUMENT>",
                                  "x", "<NAGLOWEK_DOKUMENTU>", "/DOKUMENT>", "<DOKUMENTYX>"};
    // A fixed seed makes the 60000 trials repeat exactly, so any failure can be reproduced.
    std::mt19937 los(37);
    for (int proba = 0; proba < 60000; ++proba) {
        std::string tekst;
        // Between 0 and 13 fragments per trial, so the empty text is also covered.
        const int ile = static_cast<int>(los() % 14);
        // Odd trials draw only from the simple fragments, and even trials draw from the full set.
        for (int i = 0; i < ile; ++i)
            tekst += proba % 2 ? proste[los() % std::size(proste)] : kawalki[los() % std::size(kawalki)];
        // Ucięcie w dowolnym miejscu: znacznik bez końca albo nazwa na samym końcu tekstu.
        if (los() % 4 == 0 && !tekst.empty()) tekst.resize(los() % tekst.size());
        // The guard on tekst.empty() keeps the modulo from dividing by zero. The result is
        // strictly shorter, which may cut a tag or a name at the very end.
        porownaj(tekst);
    }
    // Zwykły układ przy każdym położeniu względem bloków szukania.
    for (std::size_t przesuniecie = 0; przesuniecie < 40; ++przesuniecie) {
        // The alignment sweep uses a realistic layout that includes a DOKUMENT after the closing
        // DOKUMENTY, which must not be returned.
        porownaj(std::string(przesuniecie, 'x') + "<DOKUMENTY><DOKUMENT>a</DOKUMENT><DOKUMENT></DOKUMENT>"
                 "<NAGLOWEK_DOKUMENTU><DOKUMENT>b</DOKUMENT></DOKUMENTY><DOKUMENT>c</DOKUMENT>");
    }
    const std::string zwykly = "<DOKUMENTY><DOKUMENT>a</DOKUMENT><DOKUMENT>bc</DOKUMENT></DOKUMENTY>";
    // A direct value check complements the pointer comparison: two documents whose contents read
    // "a" and "bc".
    const WidokiElementow dokumenty = CzytnikWaproMagXml::widokiDokumentow(zwykly);
    ASSERT_EQ(dokumenty.size(), 2u);
    EXPECT_EQ(dokumenty[0], "a");
    EXPECT_EQ(dokumenty[1], "bc");
}

TEST(CzytnikWaproMagXml, RekordKontrahentaIAdres) {
    struct Przypadek {
        std::string kontrahent;
        std::string rekord;
    };
    // The expected record has 13 fields separated by ';', always starting with an empty field,
    // which is why the empty contractor gives twelve semicolons. Addresses in the form "code city,
    // street number" are split on the comma. A five-digit code without a hyphen is not taken as a
    // postal code, and the city field then keeps its leading space, as in " Warszawa".
    const Przypadek przypadki[] = {
        {"<NAZWA_PELNA>Firma spółka z o.o.</NAZWA_PELNA><NAZWA>FIRMA SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ</NAZWA>"
         "<ADRES>00-950 Warszawa, ul. Kwiatowa 5/12</ADRES><SYMBOL_KRAJU_KONTRAHENTA>PL</SYMBOL_KRAJU_KONTRAHENTA>"
         "<NIP>5260250995</NIP><PESEL>1</PESEL>",
         ";FIRMA SPÓŁKA Z O.O.;FIRMA;FIRMA SP. Z O. O.;Firma spółka z o.o.;ul. Kwiatowa;5/12;;00-950;Warszawa;PL;"
         "5260250995;1"},
        // Małe litery: NAZWA wielkimi przed tabelą, NAZWA_PELNA jak w pliku.
        {"<NAZWA_PELNA>spółka jawna x</NAZWA_PELNA><NAZWA>spółka jawna x</NAZWA>",
         ";SPÓŁKA JAWNA X;SP. JAWNA X;SP. JAWNA X;spółka jawna x;;;;;;;;"},
        {"<NAZWA>A &amp; B</NAZWA><ADRES>ul. Kwiatowa 5</ADRES>", ";;A & B;A & B;;ul. Kwiatowa;5;;;;;;"},
        {"<ADRES>Warszawa, Kwiatowa 5</ADRES>", ";;;;;Kwiatowa;5;;;;;;"},
        {"<ADRES>00950 Warszawa, Kwiatowa 5</ADRES>", ";;;;;Kwiatowa;5;;; Warszawa;;;"},
        {"<ADRES>Aleja 3 Maja 7</ADRES>", ";;;;;Aleja;3 Maja 7;;;;;;"},
        // Kod bez miasta za nim nie jest szukany (za krótko albo na samym końcu części).
        {"<ADRES>12-345, Al 1</ADRES>", ";;;;;Al;1;;;;;;"},
        {"<ADRES>Gdańsk 80-001, 3 Maja 10</ADRES>", ";;;;;3 Maja;10;;;;;;"},
        {"<ADRES>Wieś 5 abc, Polna</ADRES>", ";;;;;Polna;;;; abc;;;"},
        {"<ADRES>  </ADRES><ULICA_LOKAL>ul. Długa 12</ULICA_LOKAL><KOD_POCZTOWY>31-042</KOD_POCZTOWY>"
         "<MIEJSCOWOSC>Kraków</MIEJSCOWOSC>",
         ";;;;;ul. Długa;12;;31-042;Kraków;;;"},
        {"", ";;;;;;;;;;;;"},
    };
    for (const Przypadek& p : przypadki) {
        std::string tekst = p.kontrahent;
        // Cleaning runs first, as the reader does; that is how "&amp;" in NAZWA reaches the record
        // as a plain "&".
        CzytnikWaproMagXml::oczyscTekst(tekst);
        EXPECT_EQ(CzytnikWaproMagXml::rekordKontrahenta(tekst), p.rekord) << p.kontrahent;
    }
}

// Rodzaje, waluta, numer i oznaczenia pojedynczych dokumentów.
TEST(CzytnikWaproMagXml, RodzajeIWaluta) {
    // Contractor 1 has a padded lowercase country code, which the reader evidently trims and
    // treats as foreign.
    const std::string KRAJ_DE = "<ID_KONTRAHENTA>1</ID_KONTRAHENTA><SYMBOL_KRAJU_KONTRAHENTA> de </SYMBOL_KRAJU_KONTRAHENTA>";
    // An NP rate line with amounts in both PLN and currency; it is reused by several cases to
    // steer classification.
    const std::string NP = "<VAT><STAWKA><KOD_VAT>np</KOD_VAT><NETTO>430</NETTO><NETTO_WALUTA>100</NETTO_WALUTA></STAWKA></VAT>";
    struct Przypadek {
        std::string dokument;
        const char* rodzTrans;
        const char* typDok;
    };
    // Each case pairs one document with its expected transaction kind and type code. Type matching
    // is case-sensitive: "fv" yields "-XXX-". A currency with rate 1 stays domestic, and "4,30"
    // with a comma is accepted as a rate.
    const Przypadek przypadki[] = {
        {"<TYP_DOKUMENTU>FV</TYP_DOKUMENTU><FAKTURA_DO_PARAGONU>1</FAKTURA_DO_PARAGONU>", "KRJ", "FVSF"},
        {"<TYP_DOKUMENTU>FVk</TYP_DOKUMENTU><FAKTURA_DO_PARAGONU>1</FAKTURA_DO_PARAGONU>", "KRJ", "KFVSF"},
        {"<TYP_DOKUMENTU>FV</TYP_DOKUMENTU>", "KRJ", "FVSN"},
        {"<TYP_DOKUMENTU>RZ</TYP_DOKUMENTU>", "KRJ", "FVZT"},
        {"<TYP_DOKUMENTU>FRk</TYP_DOKUMENTU>", "KRJ", "KFVZT"},
        {"<TYP_DOKUMENTU>fv</TYP_DOKUMENTU>", "KRJ", "-XXX-"},
        // W walucie tylko przy kursie innym niż 1; FW w PLN nie ma rodzaju.
        {"<TYP_DOKUMENTU>FW</TYP_DOKUMENTU><SYM_WAL>eur</SYM_WAL><KURS_WALUTY>1</KURS_WALUTY>" + NP, "KRJ", "-XXX-"},
        {"<TYP_DOKUMENTU>FW</TYP_DOKUMENTU><SYM_WAL>eur</SYM_WAL><KURS_WALUTY>4,30</KURS_WALUTY>" + NP, "ZAGR",
         "FVSWALNP"},
        {"<TYP_DOKUMENTU>FUEk</TYP_DOKUMENTU><SYM_WAL>EUR</SYM_WAL><KURS_WALUTY>4</KURS_WALUTY>"
         "<NETTO_SPRZEDAZY>-10</NETTO_SPRZEDAZY><BRUTTO_SPRZEDAZY>-12.3</BRUTTO_SPRZEDAZY>",
         "ZAGR", "KFVSWALOPL"},
        {"<TYP_DOKUMENTU>FV</TYP_DOKUMENTU><SYM_WAL>EUR</SYM_WAL><KURS_WALUTY>4</KURS_WALUTY>"
         "<VAT><STAWKA><KOD_VAT>0</KOD_VAT><NETTO>5</NETTO></STAWKA></VAT>",
         "ZAGR", "FVSWALZEROP"},
        {"<TYP_DOKUMENTU>FV</TYP_DOKUMENTU><SYM_WAL>EUR</SYM_WAL><KURS_WALUTY>4</KURS_WALUTY>"
         "<VAT><STAWKA><KOD_VAT>19</KOD_VAT><NETTO>5</NETTO></STAWKA></VAT>",
         "ZAGR", "FVSWALOBCA"},
        // Wszystkie kwoty zerowe (do 0,001): rodzaj z pierwszej tabeli.
        {"<TYP_DOKUMENTU>FV</TYP_DOKUMENTU><SYM_WAL>EUR</SYM_WAL><KURS_WALUTY>4</KURS_WALUTY>"
         "<NETTO_SPRZEDAZY>1</NETTO_SPRZEDAZY><BRUTTO_SPRZEDAZY>1.001</BRUTTO_SPRZEDAZY>",
         "ZAGR", "FVSN"},
        {"<TYP_DOKUMENTU>FZWk</TYP_DOKUMENTU><SYM_WAL>USD</SYM_WAL>", "ZAGR", "KFVZWAL"},
        {"<TYP_DOKUMENTU>DRS</TYP_DOKUMENTU><SYM_WAL>USD</SYM_WAL>", "ZAGR", "-XXX-"},
        {"<TYP_DOKUMENTU>FV</TYP_DOKUMENTU><SYM_WAL>PLN</SYM_WAL>", "KRJ", "FVSN"},
        // Kontrahent z zagranicy po wczytaniu: sprzedaż krajowa staje się zagraniczną.
        {KRAJ_DE + "<TYP_DOKUMENTU>FV</TYP_DOKUMENTU>" + NP, "KRJ", "FVSWALNP"},
        {KRAJ_DE + "<TYP_DOKUMENTU>FZ</TYP_DOKUMENTU><NETTO_SPRZEDAZY>-1</NETTO_SPRZEDAZY>", "KRJ", "KFVZWAL"},
    };
    for (const Przypadek& p : przypadki) {
        testy::SrodowiskoCzytnika s;
        // Every case loads the same foreign contractor card, but only documents that reference ID
        // 1 (the KRAJ_DE cases) are linked to it.
        wczytaj(s, plikWapro({"<ID_KONTRAHENTA>1</ID_KONTRAHENTA><SYMBOL_KRAJU_KONTRAHENTA> de </SYMBOL_KRAJU_KONTRAHENTA>"},
                             {p.dokument}));
        ASSERT_EQ(s.lista.size(), 1u) << p.dokument;
        EXPECT_EQ(s.lista[0].rodzTrans(), p.rodzTrans) << p.dokument;
        EXPECT_EQ(s.lista[0].typDok(), p.typDok) << p.dokument;
    }
}

TEST(CzytnikWaproMagXml, PolaDokumentu) {
    struct Przypadek {
        std::string dokument;
        // A pointer to a Dokument member lets one loop check a different text field in each case
        // through tekst().
        std::string Dokument::*pole;
        std::string wartosc;
    };
    // NR_PODSTAWY takes priority over NUMER, and BRAK takes priority over both. MPP from
    // PODLEGA_PP is added to the JPK codes only once. CZY_FISKALNY counts as "TAK" only for "1".
    const Przypadek przypadki[] = {
        {"<NUMER>A</NUMER><NR_PODSTAWY>PZ 1</NR_PODSTAWY>", &Dokument::numerDok, "PZ 1"},
        {"<NUMER>A</NUMER><NR_PODSTAWY>B</NR_PODSTAWY><BRAK>C</BRAK>", &Dokument::numerDok, "C"},
        {"<NUMER>A &amp; B</NUMER>", &Dokument::numerDok, "A & B"},
        {"<PODLEGA_PP>1</PODLEGA_PP>", &Dokument::kodyJPKV7, "MPP"},
        {"<PODLEGA_PP>1</PODLEGA_PP><RODZAJ_TRANSAKCJI_HANDLOWEJ> MPP</RODZAJ_TRANSAKCJI_HANDLOWEJ>",
         &Dokument::kodyJPKV7, "MPP"},
        {"<PODLEGA_PP>1</PODLEGA_PP><RODZAJ_TRANSAKCJI_HANDLOWEJ>TP</RODZAJ_TRANSAKCJI_HANDLOWEJ>",
         &Dokument::kodyJPKV7, "TP MPP"},
        {"<RODZAJ_TRANSAKCJI_HANDLOWEJ>TP;GTU_01</RODZAJ_TRANSAKCJI_HANDLOWEJ>", &Dokument::kodyJPKV7, "TP GTU_01"},
        {"<PODLEGA_PP>1</PODLEGA_PP><RODZAJ_TRANSAKCJI_HANDLOWEJ>GTU_01;MPP;</RODZAJ_TRANSAKCJI_HANDLOWEJ>",
         &Dokument::kodyJPKV7, "GTU_01 MPP"},
        {"<CZY_FISKALNY>1</CZY_FISKALNY>", &Dokument::fiskalizacja, "TAK"},
        {"<CZY_FISKALNY>T</CZY_FISKALNY>", &Dokument::fiskalizacja, "NIE"},
        // Data: pięcioznakowy numer dnia albo data w zapisie ogólnym; inny zapis (okno) i brak dają pustą datę
        // (kopie z wystawienia).
        {"<DATA_WYSTAWIENIA>81453</DATA_WYSTAWIENIA><DATA_SPRZEDAZY>8145</DATA_SPRZEDAZY>", &Dokument::dataSprzedazy,
         "20240101"},
        {"<TERMIN_PLATNOSCI>2024-01-01</TERMIN_PLATNOSCI>", &Dokument::terminZaplaty, "20240101"},
    };
    // Each case gets a file with no contractor cards, so only the document's own fields matter.
    for (const Przypadek& p : przypadki) {
        testy::SrodowiskoCzytnika s;
        wczytaj(s, plikWapro({}, {p.dokument}));
        ASSERT_EQ(s.lista.size(), 1u) << p.dokument;
        EXPECT_EQ(s.lista[0].tekst(p.pole), p.wartosc) << p.dokument;
    }
}

TEST(CzytnikWaproMagXml, StawkiObceIZsumowane) {
    testy::SrodowiskoCzytnika s;
    // Four documents: summed and foreign PLN rates, a foreign rate in currency, a foreign rate
    // with zero net, and a rate with no amounts at all.
    wczytaj(s, plikWapro({}, {
        "<VAT><STAWKA><KOD_VAT> 19 </KOD_VAT><NETTO>100</NETTO><VAT>19</VAT></STAWKA>"
        "<STAWKA><KOD_VAT>23</KOD_VAT><NETTO>10</NETTO><VAT>2.3</VAT></STAWKA>"
        "<STAWKA><KOD_VAT>23</KOD_VAT><NETTO>20</NETTO><VAT>4.6</VAT></STAWKA></VAT>",
        // Stawka obca w walucie: przeliczana z kwot koszyka i zaokrąglana do całości.
        "<SYM_WAL>EUR</SYM_WAL><KURS_WALUTY>4</KURS_WALUTY><VAT><STAWKA><KOD_VAT>X</KOD_VAT><NETTO>40</NETTO>"
        "<VAT>3.1</VAT><NETTO_WALUTA>10</NETTO_WALUTA><VAT_WALUTA>0.84</VAT_WALUTA></STAWKA></VAT>",
        // Zerowe netto stawki obcej: stawka zostaje 0 (bez dzielenia przez zero).
        "<SYM_WAL>EUR</SYM_WAL><KURS_WALUTY>4</KURS_WALUTY><VAT><STAWKA><KOD_VAT>19</KOD_VAT><VAT>5</VAT>"
        "<VAT_WALUTA>1</VAT_WALUTA></STAWKA></VAT>",
        "<VAT><STAWKA><KOD_VAT>19</KOD_VAT></STAWKA></VAT>",
    }));
    ASSERT_EQ(s.lista.size(), 4u);
    // rozpakowany() expands the compact form into a full Dokument, giving access to fields that
    // have no accessor.
    const Dokument a = (s.lista[0]).rozpakowany();
    // A rate other than the known ones goes to the first foreign slot: net 100 and VAT 19 give
    // gross 119 and a rate of 100*19/100 = 19.
    EXPECT_DOUBLE_EQ(a.nettoOBCA1, 100);
    EXPECT_DOUBLE_EQ(a.VATOBCA1_kwota, 19);
    EXPECT_DOUBLE_EQ(a.bruttoOBCA1, 119);
    EXPECT_DOUBLE_EQ(a.VATOBCA1_stawka, 19);
    // This document has no currency, so the currency-based rate stays 0.
    EXPECT_DOUBLE_EQ(a.VATOBCA1_stawka_WWalucie, 0);
    // The two 23% lines add up: net 10+20 = 30, VAT 2.3+4.6 = 6.9, gross 36.9.
    EXPECT_DOUBLE_EQ(a.netto23, 30);
    EXPECT_DOUBLE_EQ(a.VAT23, 6.9);
    EXPECT_DOUBLE_EQ(a.brutto23, 36.9);
    const Dokument b = (s.lista[1]).rozpakowany();
    // Computed from the basket amounts: 3.1/40 = 7.75% rounds to 8, and in currency 0.84/10 = 8.4%
    // also rounds to 8.
    EXPECT_DOUBLE_EQ(b.VATOBCA1_stawka, 8);
    EXPECT_DOUBLE_EQ(b.VATOBCA1_stawka_WWalucie, 8);
    // Gross in currency is net plus VAT: 10 + 0.84 = 10.84.
    EXPECT_DOUBLE_EQ(b.bruttoOBCA1_WWalucie, 10.84);
    // Zero net (document three) or no amounts at all (document four) leaves both rates at 0
    // instead of dividing by zero.
    for (const ZwartyDokument z : {s.lista[2], s.lista[3]}) {
        const Dokument dokument = z.rozpakowany();
        const Dokument* d = &dokument;
        EXPECT_DOUBLE_EQ(d->VATOBCA1_stawka, 0);
        EXPECT_DOUBLE_EQ(d->VATOBCA1_stawka_WWalucie, 0);
    }
    // With net 0, gross equals the VAT of 5 alone.
    EXPECT_DOUBLE_EQ(s.lista[2].bruttoOBCA1(), 5);
}

TEST(CzytnikWaproMagXml, BrakZnacznikowDajeBlad211) {
    // The empty file, a missing NAGLOWEK_DOKUMENTU, lowercase tags, and a space inside the opening
    // tag all fail the structure check.
    const std::string przypadki[] = {
        "",
        "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><DOKUMENTY></DOKUMENTY>",
        "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><dokumenty></dokumenty><NAGLOWEK_DOKUMENTU>",
        "<WERSJA_MAGIKA ><DOKUMENTY><NAGLOWEK_DOKUMENTU>",
        // Znaczniki szukane przed czyszczeniem: ';', który ono usuwa, nie składa znacznika.
        "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><DOKU;MENTY><NAGLOWEK_DOKUMENTU>",
    };
    // Each text must produce the structure message and the "Błąd 211" caption.
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikWaproMagXml>(tresc, "Plik ma nieprawidłową strukturę!", "Błąd 211");
}

TEST(CzytnikWaproMagXml, AnulowanieINieistniejacyPlik) {
    // Covers both a cancelled file dialog and a path that does not exist, with the filter, the
    // extension and the load-failure message.
    testy::sprawdzAnulowanieIBrakPliku<CzytnikWaproMagXml>(
        FILTR_XML, "xml", "nie_ma.xml", "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Wrogie wejście: okno błędu budowy albo czysty (częściowy) rejestr, nigdy awaria ani zawieszenie.
TEST(CzytnikWaproMagXml, WrogieWejscie) {
    const std::string dokument =
        "<DOKUMENT><TYP_DOKUMENTU>FV</TYP_DOKUMENTU><NUMER>FV 1</NUMER><VAT><STAWKA><KOD_VAT>23</KOD_VAT>"
        "<NETTO>10</NETTO></STAWKA></VAT></DOKUMENT>";
    // 100000 unclosed openings stack deep nesting that the reader must get through without
    // crashing or hanging.
    std::string zagniezdzone = ZNACZNIKI + "<DOKUMENTY>";
    for (int i = 0; i < 100000; ++i) zagniezdzone += "<DOKUMENT><VAT><STAWKA>";
    std::string otwarcia = ZNACZNIKI + "<DOKUMENTY>";
    // Repeats NUMER and DOKUMENT openings, each followed by an entity cut off with no ';'.
    for (int i = 0; i < 100000; ++i) otwarcia += "<NUMER><DOKUMENT>&quot";
    // Seeded random bytes, reproducible between runs; the same block is also wrapped in the
    // required markers.
    const std::string smieci = testy::losoweBajty(203, 300000);
    // Each entry gives a name, the input and two expected numbers, which are checked by
    // sprawdzWrogieWejscia with the error caption "Błąd 211". Only the entries without the
    // required markers carry 1 in the first number.
    testy::sprawdzWrogieWejscia<CzytnikWaproMagXml>({
        {"pusty", "", 1, 0},
        {"śmieci", smieci, 1, 0},
        {"śmieci ze znacznikami", ZNACZNIKI + "<DOKUMENTY>" + smieci + "</DOKUMENTY>", 0, 0},
        {"ucięty w dokumencie", ZNACZNIKI + "<DOKUMENTY>" + dokument + dokument.substr(0, 40), 0, 0},
        {"niezamknięte DOKUMENTY", ZNACZNIKI + "<DOKUMENTY>" + dokument + dokument, 0, 0},
        {"niezamknięty ostatni dokument", ZNACZNIKI + "<DOKUMENTY>" + dokument + "<DOKUMENT><NUMER>X</DOKUMENTY>",
         0, 1},
        {"źle zagnieżdżone", ZNACZNIKI + "<DOKUMENTY><DOKUMENT><VAT><STAWKA></DOKUMENT></VAT></STAWKA>" + dokument +
                                 "</DOKUMENTY>",
         0, 2},
        {"zamknięcie przed otwarciem", ZNACZNIKI + "</DOKUMENTY><DOKUMENTY>" + dokument + "</DOKUMENTY>", 0, 0},
        {"głęboko zagnieżdżone", zagniezdzone, 0, 0},
        {"encje i otwarcia", otwarcia, 0, 0},
    }, "Błąd 211");
}

// 100 MB tekstu ze znacznikami, ale bez dokumentów poza ostatnim: przejścia liniowe, mało pamięci.
TEST(CzytnikWaproMagXml, Plik100MB) {
    testy::SrodowiskoCzytnika s;
    // The filler between prefix and suffix uses the near name DOKUMENT_X, entities, quotes,
    // semicolons and CRLF, so every pass has to scan and clean the whole 100 MB without finding a
    // document.
    testy::wczytajPlik100MB<CzytnikWaproMagXml>(
        s, ZNACZNIKI + "<DOKUMENTY>", "<DOKUMENT_X>A&amp;B \"c\"; d&quot;e&lt;f'\r\n</DOKUMENT_X><NUMER>",
        "<DOKUMENT><TYP_DOKUMENTU>DRS</TYP_DOKUMENTU></DOKUMENT></DOKUMENTY>");
    ASSERT_EQ(s.lista.size(), 1u);
    // DRS from the last real document maps to the daily report type RDF, as in the fixture
    // register.
    EXPECT_EQ(s.lista[0].typDok(), "RDF");
}

}  // namespace
