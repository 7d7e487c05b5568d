/*
 * Tests for the reader of XML sales and purchase registers whose rows are `LINE` elements made of
 * `CELL` elements under `REPORT`/`TITLE`/`LINES`. The helpers `wiersz`, `raport` and `faktura`
 * build such reports as strings. Each test writes its text to a file through a fresh
 * `SrodowiskoCzytnika`, loads it with `s.wczytaj` and checks the documents in `s.lista`. It also
 * checks the message windows recorded in `s.op.komunikaty`, in the order the reader raised them.
 * The cases cover mapping columns from the header row, character references, amount formats,
 * summary and empty rows, and structure errors reported as "Błąd 211".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/unifirma/czytnik_unifirma_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// The length 38 is passed explicitly because the literal holds embedded NUL characters; the `const
// char*` constructor would stop at the first one. The count: "xml (*.xml)" 11 + NUL, "*.xml" 5 +
// NUL, "All Files (*.*)" 15 + NUL, "*.*" 3 + NUL gives 38, so the last pattern's NUL is included.
const std::string FILTR_XML("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38);
// Nagłówek w UTF-8, jak w pliku raportu.
const std::vector<std::string> NAGLOWEK = {
    "Nr dokumentu", "Data wystawienia", "Termin p\xC5\x82" "atno\xC5\x9B" "ci", "Data p\xC5\x82" "atno\xC5\x9B" "ci",
    "Kontrahent",   "NIP",              "Adres",                            "Netto PLN",
    "VAT PLN",      "Brutto PLN",       "Typ p\xC5\x82" "atno\xC5\x9B" "ci",
};

// Cell text is inserted verbatim with no escaping, so callers can pass raw references such as
// `&#322;` or UTF-8 bytes and the reader itself must decode them.
std::string wiersz(const std::vector<std::string>& komorki) {
    std::string t = "<LINE Height=\"12\">";
    for (const std::string& k : komorki) t += "<CELL Align=\"Left\">" + k + "</CELL>";
    return t + "</LINE>";
}

// Rows are appended in the given order; callers put `NAGLOWEK` (or another header row) first
// because the reader maps columns from it.
std::string raport(const std::string& tytul, const std::vector<std::vector<std::string>>& wiersze) {
    std::string t = "<REPORT><TITLE Align=\"Center\" Height=\"20\">" + tytul + "</TITLE><LINES>";
    for (const auto& w : wiersze) t += wiersz(w);
    return t + "</LINES></REPORT>";
}

// Wiersz danych w kolejności NAGLOWEK.
std::vector<std::string> faktura(const std::string& numer, const std::string& data, const std::string& kontrahent,
                                 const std::string& nip, const std::string& adres, const std::string& brutto,
                                 const std::string& typ) {
    // Only the third column, "Termin płatności", is left empty; "Data płatności" is fixed at
    // 15.03.2024, and netto 10,00 and VAT 2,30 are constant. Tests can therefore vary the gross
    // amount alone and still expect netto 10.
    return {numer, data, "", "15.03.2024", kontrahent, nip, adres, "10,00", "2,30", brutto, typ};
}

// Goes through the file-selection path with a fixture that has no summary row. It expects exactly
// two unfiscalised sales documents and the summary text naming them.
TEST(CzytnikUnifirmaXml, RaportSprzedazyBezWierszaSum) {
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        // Kontrahent w referencjach liczbowych (ze średnikiem, który w wierszu danych staje się przecinkiem).
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV 1/03/2024"}, {"dataWystawienia", "20240305"},
          {"dataSprzedazy", "20240305"}, {"terminZaplaty", "20240312"}, {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "ŁUKASZ ŻAK, S.C."}, {"nazwaPelnaKontrahenta", "ŁUKASZ ŻAK, S.C."},
          {"symbolKontrahenta", "5260250274"}, {"nazwaKrótka", "ŁUKASZ ŻAK, S.C."}, {"ulicaKontrahenta", "DŁUGA"},
          {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "12"}, {"kodPocztowy", "00-950"},
          {"miastoKontrahenta", "WARSZAWA"}, {"krajKontrahenta", "POLSKA"}, {"NIP", "5260250274"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"zaplaconaKwota", 123}, {"netto23", 100},
          {"VAT23", 23}, {"brutto23", 123}}},
        // Encje w nazwie rozkodowane (cudzysłów potem usunięty, '&' zostaje); bez NIP symbol to nazwa krótka.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV 2/03/2024"}, {"dataWystawienia", "20240307"},
          {"dataSprzedazy", "20240307"}, {"formaPlatnosci", "przelew"},
          {"kluczKontrahenta", "HURTOWNIA ZDROWIE SPÓŁKA Z O.O. & WSPÓLNICY"},
          {"nazwaPelnaKontrahenta", "HURTOWNIA ZDROWIE SPÓŁKA Z O.O. & WSPÓLNICY"},
          {"symbolKontrahenta", "HURT. ZDROWIE & WSPÓLNICY"}, {"nazwaKrótka", "HURT. ZDROWIE & WSPÓLNICY"},
          {"ulicaKontrahenta", "RYNEK GŁÓWNY"}, {"nrBudynkuKontrahenta", "1"}, {"kodPocztowy", "31-042"},
          {"miastoKontrahenta", "KRAKÓW"}, {"krajKontrahenta", "POLSKA"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 1000.5}, {"sumaVAT", 80.04}, {"sumaBrutto", 1080.54}, {"pozostaloDoZaplaty", 1080.54},
          {"netto23", 1000.5}, {"VAT23", 80.04}, {"brutto23", 1080.54}}},
    };
    testy::SrodowiskoCzytnika s;
    testy::sprawdzWczytanyPlik<CzytnikUnifirmaXml>(
        s, std::string(KATALOG_FIKSTUR) + "/unifirma/rejestr_sprzedazy.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "rejestr_sprzedazy-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 2\r\n");
    // Exactly one file dialog is opened, and its filter must match `FILTR_XML` byte for byte,
    // embedded NULs included.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, FILTR_XML);
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

// Odwołania znakowe w dowolnym miejscu komórki, także z tekstem za ostatnim ';' i szesnastkowe.
TEST(CzytnikUnifirmaXml, OdwolaniaZnakoweWKomorce) {
    // Expected keys are upper-cased after decoding. The last case shows ñ reduced to N in the key
    // while the typographic quotes are kept as decoded.
    const std::pair<std::string, std::string> przypadki[] = {
        {"Zak&#322;ad &#x17B;&#243;&#322;w", "ZAKŁAD ŻÓŁW"},
        {"&#346;roda", "ŚRODA"},
        {"&#75;&#111;&#119;&#97;&#108;&#115;&#107;&#105;", "KOWALSKI"},
        {"O&#39;Neil &#38; Syn", "O'NEIL & SYN"},
        {"Espa&#241;a &#8222;A&#8221;", "ESPANA „A”"},
    };
    // Each case uses a fresh environment and an XML declaration in front of the report, with empty
    // date, NIP and address and a gross amount of "1".
    for (const auto& [komorka, klucz] : przypadki) {
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik(
                      "r.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                                   raport("Rejestr sprzeda\xC5\xBCy",
                                          {NAGLOWEK, faktura("1", "", komorka, "", "", "1", "")}))),
                  0);
        ASSERT_EQ(s.lista.size(), 1u) << komorka;
        EXPECT_EQ(s.lista[0].kluczKontrahenta(), klucz) << komorka;
    }
}

// The document type comes from the title: "zakupów" gives FVZT and "sprzedaży" gives FVSN. A title
// containing both "zakupy" and "sprzedaż" still gives FVSN. The fully upper-case "ZAKUPÓW" matches
// neither, so the type stays empty, but the row still becomes a document.
TEST(CzytnikUnifirmaXml, RodzajZTytulu) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"Rejestr zakup\xC3\xB3w", "FVZT"},
        {"Rejestr sprzeda\xC5\xBCy", "FVSN"},
        {"zakupy i sprzedaż", "FVSN"},
        {"REJESTR ZAKUP\xC3\x93W", ""},
    };
    for (const auto& [tytul, rodzaj] : przypadki) {
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", raport(tytul, {NAGLOWEK, faktura("1", "", "", "", "", "1", "")}))), 0);
        ASSERT_EQ(s.lista.size(), 1u) << tytul;
        EXPECT_EQ(s.lista[0].typDok(), rodzaj) << tytul;
    }
    // A file with bare `LINES` and no `REPORT` or `TITLE` still loads its row, with an empty
    // document type.
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", "<LINES><LINE Height=\"1\"><CELL Align=\"L\">Nr dokumentu</CELL>"
                                                          "</LINE><LINE><CELL>1</CELL></LINE></LINES>")),
              0);
    ASSERT_EQ(s.lista.size(), 1u);
    EXPECT_EQ(s.lista[0].typDok(), "");
}

// The header has three cells and the data row has four, so the extra "99" has no column. The
// combined "Data płatności / Termin płatności" cell occupies a single column, which feeds
// `terminZaplaty`.
TEST(CzytnikUnifirmaXml, BrakujaceKolumnyIKomorkaDwochKolumn) {
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik(
                  "r.xml", raport("Rejestr zakup\xC3\xB3w",
                                  {{"Nr dokumentu", "Data p\xC5\x82" "atno\xC5\x9B" "ci / Termin p\xC5\x82" "atno\xC5\x9B" "ci",
                                    "Netto PLN"},
                                   {"FZ/1", "01.02.2024", "5,00", "99"}}))),
              0);
    // Every window starting with "Brak" must be a plain warning: title "UWAGA!", flags 0 and no
    // owner window. The summary is only collected for the order check below.
    std::vector<std::string> teksty;
    for (const auto& k : s.op.komunikaty) {
        teksty.push_back(k.tekst);
        if (k.tekst.rfind("Brak", 0) == 0) {
            EXPECT_EQ(k.tytul, "UWAGA!");
            EXPECT_EQ(k.flagi, 0u);  // MB_OK, bez ikony
            EXPECT_EQ(k.wlasciciel, nullptr);
        }
    }
    // Warnings for missing columns come in this fixed order and always before the summary window,
    // whose text counts one purchase invoice from the title "zakupów".
    EXPECT_EQ(teksty, (std::vector<std::string>{
                          "Brak danych kontrahenta", "Brak dat wystawienia", "Brak kwoty VAT", "Brak kwoty brutto",
                          "Brak nr NIP", "Brak adresów kontrahentów", "Brak typu płatności",
                          "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                          "- faktury zakupu towaru - 1\r\n"}));
    ASSERT_EQ(s.lista.size(), 1u);
    testy::sprawdzDokument(
        s.lista[0],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/1"}, {"terminZaplaty", "20240201"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"krajKontrahenta", "POLSKA"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 5}, {"netto23", 5}}},
        "bez kolumn");
}

// Each case lists pointers to `std::string` fields of `Dokument` with expected text; `tekst(pole)`
// reads the chosen field from the loaded document.
TEST(CzytnikUnifirmaXml, PolaWiersza) {
    struct Przypadek {
        std::vector<std::string> wiersz;
        std::vector<std::pair<std::string Dokument::*, std::string>> pola;
    };
    // In the second case the quotes around A are removed and ';' becomes ", ", giving "A, B". An
    // empty payment-type cell gives "P", while the row that is shorter than the header leaves
    // `formaPlatnosci` empty. In the first case "PL 123-456-78-90" keeps only its digits, and the
    // address splits at the first digit: street "ALEJE", building "3 MAJA 7".
    const Przypadek przypadki[] = {
        // Nazwa z odstępami ma co najmniej dwa znaki przed przycięciem: zostaje "X" (symbol z NIP).
        {faktura("1", "2024-03-05", "  x ", "PL 123-456-78-90", "00-950 WARSZAWA, ALEJE 3 MAJA 7", "1", "gotówka"),
         {{&Dokument::dataWystawienia, "20240305"}, {&Dokument::kluczKontrahenta, "X"},
          {&Dokument::nazwaKrotka, "SPRZEDAŻ DETALICZNA"},
          {&Dokument::NIP, "1234567890"}, {&Dokument::symbolKontrahenta, "1234567890"},
          {&Dokument::ulicaKontrahenta, "ALEJE"}, {&Dokument::nrBudynkuKontrahenta, "3 MAJA 7"},
          {&Dokument::kodPocztowy, "00-950"}, {&Dokument::miastoKontrahenta, "WARSZAWA"}}},
        {faktura("2", "5.3.2024", "\"A\"; b", "12", "ul. Polna 3", "1", ""),
         {{&Dokument::dataWystawienia, "20240305"}, {&Dokument::kluczKontrahenta, "A, B"},
          {&Dokument::symbolKontrahenta, "A, B"}, {&Dokument::NIP, "12"}, {&Dokument::formaPlatnosci, "P"},
          {&Dokument::ulicaKontrahenta, "UL. POLNA 3"}, {&Dokument::kodPocztowy, ""}}},
        // Kod z mniej niż pięciu cyfr, miasto z '-' na początku, ulica bez cyfr (cała do numeru), lokal za '/'.
        {faktura("3", "", "Firma Spółka Akcyjna", "", "12-34 Gdańsk, Długa", "1", ""),
         {{&Dokument::symbolKontrahenta, "FIRMA"}, {&Dokument::kodPocztowy, "1234"},
          {&Dokument::miastoKontrahenta, "GDAŃSK"}, {&Dokument::ulicaKontrahenta, ""},
          {&Dokument::nrBudynkuKontrahenta, "DŁUGA"}}},
        {faktura("4", "", "", "", "X,UL. Y 5/ 2/a/", "1", ""),
         {{&Dokument::ulicaKontrahenta, "Y"}, {&Dokument::nrBudynkuKontrahenta, "5"},
          {&Dokument::nrLokaluKontrahenta, "2A"}, {&Dokument::miastoKontrahenta, "X"}}},
        // Wiersz krótszy niż nagłówek: brakujące komórki zostawiają pola jak w świeżym dokumencie.
        {{"5", "01.01.2024"},
         {{&Dokument::numerDok, "5"}, {&Dokument::dataSprzedazy, "20240101"}, {&Dokument::formaPlatnosci, ""},
          {&Dokument::kluczKontrahenta, "SPRZEDAŻ DETALICZNA"}, {&Dokument::ulicaKontrahenta, ""}}},
    };
    // The title "sprzed" is the same for every case; failures are labelled with the row's first
    // cell, the document number.
    for (const Przypadek& p : przypadki) {
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", raport("sprzed", {NAGLOWEK, p.wiersz}))), 0);
        ASSERT_EQ(s.lista.size(), 1u) << p.wiersz[0];
        for (const auto& [pole, wartosc] : p.pola) EXPECT_EQ(s.lista[0].tekst(pole), wartosc) << p.wiersz[0];
    }
}

// Gross "1 230,50" uses a space as the thousands separator. Payment type "G" marks the invoice as
// fully paid (remaining 0), while lower-case "g" leaves 12.3 to pay. The unreadable "abc" gives
// gross 0, yet the row is still a document with netto 10.
TEST(CzytnikUnifirmaXml, KwotyIZaplata) {
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik(
                  "r.xml", raport("sprzed", {NAGLOWEK, faktura("1", "", "", "", "", "1 230,50", "G"),
                                             faktura("2", "", "", "", "", "12,3", "g"),
                                             faktura("3", "", "", "", "", "abc", "G")}))),
              0);
    ASSERT_EQ(s.lista.size(), 3u);
    EXPECT_DOUBLE_EQ(s.lista[0].sumaBrutto(), 1230.5);
    EXPECT_DOUBLE_EQ(s.lista[0].zaplaconaKwota(), 1230.5);
    EXPECT_DOUBLE_EQ(s.lista[0].pozostaloDoZaplaty(), 0);
    EXPECT_DOUBLE_EQ(s.lista[0].brutto23(), 1230.5);
    EXPECT_DOUBLE_EQ(s.lista[1].zaplaconaKwota(), 0);
    EXPECT_DOUBLE_EQ(s.lista[1].pozostaloDoZaplaty(), 12.3);
    EXPECT_DOUBLE_EQ(s.lista[2].sumaBrutto(), 0);
    EXPECT_DOUBLE_EQ(s.lista[2].netto23(), 10);
}

// Raport pisze kwoty jak raporty CSV: przecinek dziesiętny, tysiące kropką albo (twardym) odstępem. Dotąd
// "1.103,00" czytało się 1,10, a "12.345.678,90" 12,35.
TEST(CzytnikUnifirmaXml, KwotyZSeparatoramiTysiecy) {
    struct Przypadek {
        const char* brutto;
        double wynik;
    };
    // Twardy odstęp i wąski odstęp nierozdzielający także jako odwołania znaków (dotąd 1160,10 z cyfr "160").
    const Przypadek przypadki[] = {
        {"1.103,00", 1103.0},
        {"12.345.678,90", 12345678.9},
        {"1 103,00", 1103.0},
        {"1\xC2\xA0" "103,00", 1103.0},
        {"1\xE2\x80\xAF" "103,00", 1103.0},
        {"1&#160;103,00", 1103.0},
        {"1&#xA0;103,00", 1103.0},
        {"1&#8239;103,00", 1103.0},
        {"-1.103,00", -1103.0},
        {"1103,5", 1103.5},
    };
    // For every form the parsed value must reach both `sumaBrutto` and `brutto23`, while netto
    // stays 10. Only the summary window may appear, so none of these separators may raise a
    // warning. For example, "12.345.678,90" drops the dots and reads the comma as decimal:
    // 12345678.9.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.brutto);
        testy::SrodowiskoCzytnika s;
        const std::string tresc = raport("sprzed", {NAGLOWEK, faktura("1", "05.03.2024", "", "", "", p.brutto, "G")});
        ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", tresc)), 0);
        ASSERT_EQ(s.lista.size(), 1u);
        EXPECT_DOUBLE_EQ(s.lista[0].sumaBrutto(), p.wynik);
        EXPECT_DOUBLE_EQ(s.lista[0].brutto23(), p.wynik);
        EXPECT_DOUBLE_EQ(s.lista[0].sumaNetto(), 10.0);
        ASSERT_EQ(s.op.komunikaty.size(), 1u);  // samo podsumowanie
    }
}

// Wiersz sum (pusty numer i pusta data) nie jest fakturą; raport bez jednej z tych kolumn nie pozwala tego
// ocenić, więc każdy jego wiersz zostaje dokumentem (brak kolumny to nie pusta komórka).
TEST(CzytnikUnifirmaXml, WierszSum) {
    // A summary row: empty number and date columns, "Razem:" under the contractor column, and
    // totals in the amount columns.
    const std::vector<std::string> sumy = {"", "", "", "", "Razem:", "", "", "20,00", "4,60", "24,60", ""};
    struct Przypadek {
        const char* opis;
        std::vector<std::vector<std::string>> tabela;
        std::vector<double> brutto;  // wczytane dokumenty
    };
    // With both columns present, a row is dropped only when the number and the date are both
    // empty; the whitespace-only `{" ", " "}` row counts as empty. A row with just a number or
    // just a date stays. Without either column every row is kept, as the gross lists show.
    const Przypadek przypadki[] = {
        {"obie kolumny",
         {NAGLOWEK, sumy, faktura("1", "", "", "", "", "1", ""), faktura("", "01.01.2024", "", "", "", "2", ""),
          {" ", " "}, sumy},
         {1, 2}},
        {"bez numeru dokumentu",
         {{"Kontrahent", "Data wystawienia", "Brutto PLN"}, {"Kowalski", "", "123,00"}, {"Nowak", "05.03.2024", "10"}},
         {123, 10}},
        {"bez daty wystawienia", {{"Nr dokumentu", "Kontrahent", "Brutto PLN"}, {"", "Kowalski", "123,00"}}, {123}},
        {"bez obu kolumn", {{"Kontrahent", "Brutto PLN"}, {"A", "1"}, {"", "2"}}, {1, 2}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", raport("sprzed", p.tabela))), 0);
        std::vector<double> brutto;
        // Comparing gross amounts in list order checks both which rows became documents and that
        // their order is kept.
        for (const Dokument& d : testy::rozpakowane(s.lista)) brutto.push_back(d.sumaBrutto);
        EXPECT_EQ(brutto, p.brutto);
    }
}

// Samozamknięta komórka jest pustą komórką (dalsze kolumny zostają na swoich miejscach), samozamknięty
// wiersz wierszem bez komórek (pominiętym); żadne z nich nie połyka wierszy za sobą.
TEST(CzytnikUnifirmaXml, SamozamknieteKomorkiIWiersze) {
    const std::vector<std::string> pierwsza = faktura("FV 1", "05.03.2024", "A", "5260250274", "", "12,30", "G");
    const std::string druga = wiersz(faktura("FV 2", "06.03.2024", "B", "", "", "1", "G"));
    std::string tresc = raport("sprzed", {NAGLOWEK, pierwsza});
    // Pusta komórka "Termin płatności" (trzecia) samozamknięta.
    const std::string pusta = "<CELL Align=\"Left\"></CELL>";
    // `find` hits the first empty cell, which is the third one because the number and date are
    // filled. If `pierwsza` changed so that an earlier cell were empty, a different column would
    // become self-closing.
    tresc.replace(tresc.find(pusta), pusta.size(), "<CELL Align=\"Left\"/>");
    // The self-closing line and the second invoice go just before `</LINES>`, so they follow the
    // first row.
    tresc.insert(tresc.find("</LINES>"), "<LINE Height=\"0\"/>" + druga);

    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", tresc)), 0);
    ASSERT_EQ(s.lista.size(), 2u);
    EXPECT_EQ(s.lista[0].numerDok(), "FV 1");
    // The date 20240315 comes from the column after the self-closing cell, and NIP, gross and
    // payment type come from later columns. Together they show the self-closing cell did not shift
    // the remaining cells.
    EXPECT_EQ(s.lista[0].terminZaplaty(), "20240315");
    EXPECT_EQ(s.lista[0].NIP(), "5260250274");
    EXPECT_DOUBLE_EQ(s.lista[0].sumaBrutto(), 12.3);
    EXPECT_EQ(s.lista[0].formaPlatnosci(), "G");
    EXPECT_EQ(s.lista[1].numerDok(), "FV 2");
    EXPECT_EQ(s.lista[1].dataWystawienia(), "20240306");
}

// Wiersz bez żadnej komórki (samozamknięty albo z samym odstępem) nie jest dokumentem także w raporcie bez
// kolumny numeru, gdzie nie ma wiersza sum, i nie jest nagłówkiem, gdy stoi przed nim.
TEST(CzytnikUnifirmaXml, WierszBezKomorekPominiety) {
    // These are two forms of a line with no cells: self-closing, and with only whitespace inside.
    const std::string samozamkniety = "<LINE Height=\"0\"/>";
    const std::string bezKomorek = "<LINE Height=\"0\"> </LINE>";
    const std::string podsumowanie =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 2\r\n";
    struct Przypadek {
        const char* opis;
        std::string tabela;
        std::vector<std::string> okna;
    };
    // The first case lacks "Nr dokumentu", so besides the summary there is one warning, "Brak
    // numerów dokumentu". Empty lines after the header and at the end must not become documents.
    // In the second case, empty lines before the header must not be taken as the header.
    const Przypadek przypadki[] = {
        {"raport bez numeru dokumentu",
         wiersz({"Kontrahent", "Data wystawienia", "NIP", "Adres", "Netto PLN", "VAT PLN", "Brutto PLN",
                 "Data p\xC5\x82" "atno\xC5\x9B" "ci / Termin p\xC5\x82" "atno\xC5\x9B" "ci",
                 "Typ p\xC5\x82" "atno\xC5\x9B" "ci"}) +
             samozamkniety + wiersz({"Alfa", "05.03.2024", "", "", "", "", "1"}) + bezKomorek + samozamkniety +
             wiersz({"Beta", "06.03.2024", "", "", "", "", "2"}) + samozamkniety,
         {"Brak numerów dokumentu", podsumowanie}},
        {"przed nagłówkiem",
         samozamkniety + bezKomorek + wiersz(NAGLOWEK) +
             wiersz(faktura("FV 1", "05.03.2024", "Alfa", "", "", "1", "")) +
             samozamkniety + wiersz(faktura("FV 2", "06.03.2024", "Beta", "", "", "2", "")),
         {podsumowanie}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        const std::string tresc = "<REPORT><TITLE Align=\"C\" Height=\"2\">sprzed</TITLE><LINES>" + p.tabela +
                                  "</LINES></REPORT>";
        ASSERT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", tresc)), 0);
        ASSERT_EQ(s.lista.size(), 2u);
        EXPECT_EQ(s.lista[0].kluczKontrahenta(), "ALFA");
        EXPECT_EQ(s.lista[0].dataWystawienia(), "20240305");
        EXPECT_DOUBLE_EQ(s.lista[0].sumaBrutto(), 1);
        EXPECT_EQ(s.lista[1].kluczKontrahenta(), "BETA");
        EXPECT_EQ(s.lista[1].dataWystawienia(), "20240306");
        EXPECT_DOUBLE_EQ(s.lista[1].sumaBrutto(), 2);
        ASSERT_EQ(s.op.komunikaty.size(), p.okna.size());
        // All windows except the last are warnings with flags 0; the last is always the summary.
        for (std::size_t i = 0; i + 1 < p.okna.size(); ++i)
            testy::sprawdzKomunikat(s.op.komunikaty[i], p.okna[i], "UWAGA!", 0u);
        testy::sprawdzKomunikat(s.op.komunikaty.back(), p.okna.back(), "", testy::INFORMACJA_ZADANIOWA);
    }
}

// Bez wierszy tabeli nie ma dokumentów, ale wczytanie kończy się jak każde: nazwą i podsumowaniem z zerem
// (wcześniej bez żadnego okna, z plikiem "wczytanym", z którego generowanie robiło pusty plik).
TEST(CzytnikUnifirmaXml, BezWierszyTabeliPodsumowanieZZerem) {
    // Neither input has a `LINE` element, only stray `CELL` text. Loading still succeeds, and the
    // output name is built from the file's base name "r". The single summary window uses the
    // zero-count wording instead of the usual per-type list.
    for (const std::string tresc : {"<REPORT><TITLE Align=\"1\" Height=\"2\">sprzed</TITLE><CELL></REPORT>",
                                    "<LINES Align=\"1\" Height=\"2\"><CELL>x</CELL></LINES>"}) {
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(s.wczytaj<CzytnikUnifirmaXml>(s.plik("r.xml", tresc)), 0) << tresc;
        EXPECT_TRUE(testy::plikWczytany);
        EXPECT_TRUE(s.lista.empty());
        EXPECT_EQ(s.pole.tekst, "r-ZLN-20240415");
        ASSERT_EQ(s.op.komunikaty.size(), 1u) << tresc;
        testy::sprawdzKomunikat(s.op.komunikaty[0], "Ilość wczytanych poprawnie dokumentów: 0", "",
                                testy::INFORMACJA_ZADANIOWA);
    }
}

// Each input lacks a correctly spelled element or attribute: an empty file, `CEL` instead of
// `CELL`, lower-case `cell`, and lower-case `align`. All of them produce the structure error, so
// tag and attribute names are matched case-sensitively.
TEST(CzytnikUnifirmaXml, BrakZnacznikowDajeBlad211) {
    const std::string przypadki[] = {
        "",
        "<LINE Height=\"1\"><CEL Align=\"L\">",
        "<LINE Height=\"1\"><cell Align=\"L\">",
        "<CELL align=\"L\" Height=\"1\">",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikUnifirmaXml>(tresc, "Plik ma nieprawidłową strukturę!", "Błąd 211");
}

// Cancelling the dialog and naming a missing file must both end with the given message. The dialog
// must receive this filter and the "xml" default extension.
TEST(CzytnikUnifirmaXml, AnulowanieINieistniejacyPlik) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikUnifirmaXml>(
        FILTR_XML, "xml", "nie_ma.xml", "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Wrogie wejście: okno błędu budowy albo czysty (częściowy) rejestr, nigdy awaria ani zawieszenie.
TEST(CzytnikUnifirmaXml, WrogieWejscie) {
    const std::string naglowek = wiersz(NAGLOWEK);
    // The data row combines a reference followed by semicolons in the contractor cell with a comma
    // inside the address. It is reused below: doubled, and cut after 30 characters.
    const std::string dane = wiersz(faktura("1", "01.01.2024", "&#65;;;;", "1", "a,b", "1", "G"));
    const std::string poczatek = "<REPORT><TITLE Align=\"C\" Height=\"1\">sprzed</TITLE><LINES>";
    const std::string koniec = "</REPORT>";
    std::string zagniezdzone = poczatek + naglowek;
    // 100000 opening `LINE`/`CELL` pairs that are never closed form a deeply nested input.
    for (int i = 0; i < 100000; ++i) zagniezdzone += "<LINE><CELL>";
    std::string komorki = poczatek + naglowek + "<LINE>";
    komorki += "<CELL>N1</CELL>";
    // A single row with 200000 cells, each holding incomplete references `&#;` that have no
    // digits.
    for (int i = 0; i < 200000; ++i) komorki += "<CELL>&#;;&#;</CELL>";
    // A single reference without its terminator followed by 300000 semicolons checks that scanning
    // for the end of a reference stays bounded.
    std::string srednikow = poczatek + naglowek + "<LINE><CELL>&#65" + std::string(300000, ';') + "</CELL></LINE>";
    const std::string smieci = testy::losoweBajty(210, 300000);
    testy::sprawdzWrogieWejscia<CzytnikUnifirmaXml>({
        {"pusty", "", 1, 0},
        {"śmieci", smieci, 1, 0},
        // W dowolnych bajtach jest '<' z nazwą bez zamknięcia: plik urwany.
        {"śmieci ze znacznikami", "CELL Align= Height=" + smieci, 1, 0, 1, true},
        {"ucięty w wierszu", poczatek + naglowek + dane + dane.substr(0, 30), 1, 0, 1, true},
        // Bez zamknięcia tabeli nie ma wierszy: podsumowanie z zerem.
        {"niezamknięte LINES", poczatek + naglowek + dane + dane + koniec, 0, 0},
        // Wiersz bez całej komórki nie ma żadnej komórki: pominięty.
        {"źle zagnieżdżone", poczatek + naglowek + "<LINE><CELL>1</LINE></CELL>" + dane + "</LINES>" + koniec, 0, 1},
        {"głęboko zagnieżdżone", zagniezdzone + "</LINES>" + koniec, 0, 0},
        // Niepełne odwołania zostają tekstem: data i kwoty nieczytelne, po oknie każdego rodzaju przed podsumowaniem.
        {"wiele pustych referencji", komorki + "</LINE></LINES>" + koniec, 0, 1, 3},
        {"same średniki", srednikow + "</LINES>" + koniec, 0, 1},
    }, "Błąd 211");
}

// The repeated chunk ends with an unfinished `<LIN`, so no complete `LINE` element forms after the
// header. The roughly 100 MB file must load without any document.
TEST(CzytnikUnifirmaXml, Plik100MB) {
    testy::SrodowiskoCzytnika s;
    testy::wczytajPlik100MB<CzytnikUnifirmaXml>(
        s, "<TITLE Align=\"C\" Height=\"1\">zakup</TITLE><LINES>" + wiersz(NAGLOWEK),
        "<CELL Align=\"x\">&#65;&#66;;;&amp;</CELL><LIN", "</LINES>");
    EXPECT_TRUE(s.lista.empty());
}

}  // namespace
