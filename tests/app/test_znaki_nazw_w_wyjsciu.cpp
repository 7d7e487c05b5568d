// Każde źródło złego znaku w nazwie kontrahenta: plik wczytany poleceniem "WCZYTAJ PLIK WEJŚCIOWY" daje nazwę
// w dokumencie i w pliku Fakt (E10, Windows-1250) jako właściwe bajty Windows-1250. Dotąd: "Â€ŽŻÓŁWÂ€Ť"
// (Bolt), "ESPAA ANDÚ RSTED" i "ZAK#322AD" (JPK), "OAPOSNEIL LTHURTGT", mojibake w plikach zapisanych w UTF-8,
// a w Małej Księgowości w UTF-8 zapłacona gotówką faktura jako niezapłacony przelew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/okno_glowne.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/strony_kodowe.h"
#include "platform/cp1250.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/rozpakowane.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace {

// Nine types whose "_decyzja" entry the fixture writes as "1" for E10 in the settings file, so
// documents of these types can reach the generated Fakt file.
const char* const RODZAJE[] = {"FVZT", "KFVZT", "FVSF", "KFVSF", "FVSN", "KFVSN", "RDF", "FVSWALOPL", "FVZWAL"};

// A read failure is recorded without stopping the test, which carries on with whatever bytes were
// read.
std::string fikstura(const std::string& nazwa) {
    std::string bajty;
    EXPECT_TRUE(pliki::wczytaj(testy::sciezkaFikstury(nazwa), bajty)) << nazwa;
    return bajty;
}

// Fikstura w Windows-1250 zapisana w UTF-8 (z BOM albo bez), z deklaracją XML zmienioną na UTF-8.
std::string wUtf8(const std::string& nazwa, bool bom) {
    std::string tekst = fikstura(nazwa);
    // 23 is the length of encoding="windows-1250"; only the first occurrence is replaced, and a
    // fixture without that declaration is converted unchanged.
    const std::size_t deklaracja = tekst.find("encoding=\"windows-1250\"");
    if (deklaracja != std::string::npos) tekst.replace(deklaracja, 23, "encoding=\"UTF-8\"");
    // The BOM is added after the conversion, so its bytes are not converted themselves.
    return (bom ? "\xEF\xBB\xBF" : "") + platforma::cp1250NaUtf8(tekst);
}

// Fikstura w UTF-8 zapisana w Windows-1250.
std::string wCp1250(const std::string& nazwa) { return konwertujUtf8NaCp1250(fikstura(nazwa)); }

// Tekst Windows-1250 z literami bez znaków diakrytycznych (inne bajty spoza ASCII jako '-').
std::string tylkoAscii(std::string tekst) {
    // Letters map to the character at the same index in ascii, so both views must have 26 one-byte
    // characters, as they do in Windows-1250. For example, 'Ł' is at index 12 and becomes 'L', so
    // "SPÓŁKA" turns into "SPOLKA".
    const std::string_view litery = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüÄÖÜßú";
    const std::string_view ascii = "acelnoszzACELNOSZZaouAOUsu";
    for (char& z : tekst) {
        // ASCII bytes are kept. The cast is needed because char may be signed, which would make
        // every high byte negative.
        if (static_cast<unsigned char>(z) < 0x80) continue;
        const std::size_t p = litery.find(z);
        // Any other byte from 0x80 up, such as the dash '–', becomes '-'.
        z = p == std::string_view::npos ? '-' : ascii[p];
    }
    return tekst;
}

// Replaces only the first occurrence. If the text is missing, the failure is recorded and the text
// is returned unchanged, so the remaining cases still run.
std::string zamien(std::string tekst, std::string_view co, std::string_view naCo) {
    const std::size_t p = tekst.find(co);
    EXPECT_NE(p, std::string::npos) << co;
    if (p != std::string::npos) tekst.replace(p, co.size(), naCo);
    return tekst;
}

// nazwy is compared only against the first nazwy.size() loaded documents. Each entry of wiersze
// must appear as a whole line of the Fakt file.
struct Przypadek {
    const char* opis;
    const char* kod;
    std::string nazwaPliku;
    std::string bajty;
    std::vector<std::string> nazwy;    // nazwaPelnaKontrahenta pierwszych dokumentów listy, po kolei
    std::vector<std::string> wiersze;  // wiersze pliku Fakt
};

class ZnakiNazwWWyjsciu : public testy::SrodowiskoOknaGlownego {
protected:
    // Before any case runs, the fixture saves settings that enable every RODZAJE decision for E10
    // and one subject Alfa. It then starts the program, selects Alfa and applies E10 as the output
    // format through the list command.
    ZnakiNazwWWyjsciu() {
        std::string ustawienia;
        for (const char* rodzaj : RODZAJE) ustawienia += std::string("1;E10;") + rodzaj + "_decyzja;1\n";
        testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"), ustawienia);
        zapiszPodmioty("Alfa;I16;E10;1\n");
        start();
        wybierzPodmiot("Alfa");
        wybierzNaLiscie(wyjscia, ustawieniaOgolne->nazwaFormatuWyjsciowego("E10"));
        obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH);
    }

    void sprawdz(const Przypadek& p) {
        SCOPED_TRACE(p.opis);
        // Each case writes into a fresh folder named from its code and a counter; the second case,
        // for instance, gets "I16-2" if its code is I16.
        const std::string folder = std::string(p.kod) + "-" + std::to_string(++numer);
        std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/" + folder);
        const std::string sciezka = katalog.sciezka(folder + "/" + p.nazwaPliku);
        ASSERT_TRUE(pliki::zapisz(sciezka, p.bajty));
        // The input format is chosen per case, since each case belongs to a different source
        // program.
        wybierzNaLiscie(wejscia, ustawieniaOgolne->nazwaFormatuWejsciowego(p.kod));
        obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
        op.wybierzPlik(sciezka);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        ASSERT_TRUE(plikWczytany);
        std::vector<std::string> nazwy;
        // Names are collected only until as many as expected have been gathered; later documents
        // are ignored.
        for (const Dokument& d : testy::rozpakowane(*wczytaneDokumenty))
            if (nazwy.size() < p.nazwy.size()) nazwy.push_back(d.nazwaPelnaKontrahenta);
        EXPECT_EQ(nazwy, p.nazwy);

        // The output path is cleared before generating. A path left empty by a failed generation
        // makes the read below fail instead of rereading an earlier case's file.
        sciezkaPlikuWyjsciowego.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        std::string wyjscie;
        ASSERT_TRUE(pliki::wczytaj(sciezkaPlikuWyjsciowego, wyjscie)) << sciezkaPlikuWyjsciowego;
        for (const std::string& wiersz : p.wiersze)
            EXPECT_NE(wyjscie.find("\r\n" + wiersz + "\r\n"), std::string::npos) << wiersz << "\n" << wyjscie;
    }

    int numer = 0;
};

// Cases cover names with characters outside Windows-1250, character references and entities, and
// Windows-1250 fixtures re-encoded to UTF-8 with and without a BOM. Each must come out in the
// documents and in the Fakt rows as the expected Windows-1250 text.
TEST_F(ZnakiNazwWWyjsciu, ZnakiUtf8OdwolaniaIEncje) {
    const Przypadek przypadki[] = {
        {"Bolt: cudzysłowy, półpauza i wielokropek, litery spoza strony", "I16", "bolt.csv",
         fikstura("bolt/bolt_znaki_spoza_ascii.csv"),
         {"PRZEDSIĘBIORSTWO „ŻÓŁW” SP. Z O.O. – ODDZIAŁ…", "ESPANA NANDÚ ORSTED"},
         {"kontrahent1=PRZEDSIĘBIORSTWO „ŻÓŁW” SP. Z O.O. – ODDZIAŁ…", "kontrahent1=ESPANA NANDÚ ORSTED",
          "kontrahentAdres2=Ostergade 1 1100 Kobenhavn"}},
        {"JPK_V7: litery spoza strony, odwołania znakowe, encje", "I12", "jpk.xml", fikstura("jpk_v7/jpk_v7m_znaki.xml"),
         {"ESPANA NANDÚ ORSTED", "ZAKŁAD ŻÓŁW", "O'NEIL <HURT>"},
         {"kontrahent1=ESPANA NANDÚ ORSTED", "kontrahent1=ZAKŁAD ŻÓŁW", "kontrahentAdres2=DŁUGA 5",
          "kontrahent1=O'NEIL <HURT>"}},
        {"WAPRO Mag z deklaracją UTF-8", "I03", "wapro.xml", wUtf8("wapro_mag/rejestr_wapro.xml", false),
         {"Jan Kowalski", "Hurtownia Pod Lipami Spółka z ograniczoną odpowiedzialnością"},
         {"kontrahent1=Hurtownia Pod Lipami Spółka z ograniczoną "}},
        {"Mała Księgowość w UTF-8: gotówka zapłacona", "I10", "mk.ini",
         fikstura("mala_ksiegowosc/mk_utf8_gotowka.ini"), {"Kwiaciarnia Róża – Łódź"},
         {"kontrahent1=Kwiaciarnia Róża – Łódź", "kontrahentAdres1=90-001 Łódź", "zaplata=278.43", "typ_platn=1"}},
        {"EDI++ w UTF-8 bez BOM", "I02", "epp.epp", wUtf8("subiekt/dobry.epp", false), {"DEF GmbH", "ABC  Spółka z o.o."},
         {"kontrahent1=ABC  Spółka z o.o."}},
        {"Symfonia Handel w UTF-8 z BOM", "I04", "sym.txt", wUtf8("symfonia_handel/symfonia_eksport.txt", true),
         {"JAN DARC-KOWALSKI", "Hurtownia Leków Zdrowie Sp. z o.o."},
         {"kontrahent1=Hurtownia Leków Zdrowie Sp. z o.o."}},
        {"Transsped w UTF-8 bez BOM", "I17", "ts.csv", wUtf8("transsped/transsped_srednik.csv", false),
         {"PRZEDSIĘBIORSTWO HANDLOWE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
         {"kontrahent1=PRZEDSIĘBIORSTWO HANDLOWE SPÓŁKA Z OGRANICZONĄ "}},
    };
    for (const Przypadek& p : przypadki) sprawdz(p);
}

// Plik w Windows-1250, którego wielkie "ÓŁ" jest poprawnym znakiem UTF-8 (cyrylica U+04E3), zostaje bez
// przekodowania: w formatach w UTF-8, gdy ma też bajty spoza znaków UTF-8 (w JPK przy każdej deklaracji) albo
// same takie pary; w formatach w Windows-1250, gdy "SPÓŁKA", "PODRÓŻY" to jego jedyne litery spoza ASCII.
// Dotąd "SPJKA", "PODRJY".
TEST_F(ZnakiNazwWWyjsciu, Windows1250ZWielkimiLiteramiBezPrzekodowania) {
    // The company name as it appears in the JPK fixture; it is replaced with an uppercase name
    // containing "SPÓŁKA".
    const std::string apteka = "Apteka pod Lipami spółka z ograniczoną odpowiedzialnością";
    // The UTF-8 fixture is converted to Windows-1250 but keeps its UTF-8 declaration, which is the
    // first case. The second case swaps in a windows-1250 declaration.
    const std::string jpk = zamien(wCp1250("jpk_v7/jpk_v7m.xml"), apteka, "APTEKA POD LIPAMI SPÓŁKA Z O.O.");
    const std::string deklaracjaUtf8 = "encoding=\"UTF-8\"";
    const Przypadek przypadki[] = {
        {"JPK_V7 w Windows-1250 z deklaracją UTF-8", "I12", "jpk.xml", jpk,
         {"HURTOWNIA FARMACEUTYCZNA S.A.", "S.A.", "MÜLLER  SÖHNE GMBH", "APTEKA POD LIPAMI SPÓŁKA Z O.O."},
         {"kontrahent1=APTEKA POD LIPAMI SPÓŁKA Z O.O."}},
        {"JPK_V7 w Windows-1250 z deklaracją windows-1250", "I12", "jpk.xml",
         zamien(jpk, deklaracjaUtf8, "encoding=\"windows-1250\""),
         {"HURTOWNIA FARMACEUTYCZNA S.A.", "S.A.", "MÜLLER  SÖHNE GMBH", "APTEKA POD LIPAMI SPÓŁKA Z O.O."},
         {"kontrahent1=APTEKA POD LIPAMI SPÓŁKA Z O.O."}},
        {"JPK_V7 z samymi parami wielkich liter", "I12", "jpk.xml",
         zamien(tylkoAscii(wCp1250("jpk_v7/jpk_v7m.xml")), tylkoAscii(apteka), "APTEKA POD LIPAMI SPÓŁKA Z O.O."),
         {"HURTOWNIA FARMACEUTYCZNA S.A.", "S.A.", "MULLER  SOHNE GMBH", "APTEKA POD LIPAMI SPÓŁKA Z O.O."},
         {"kontrahent1=APTEKA POD LIPAMI SPÓŁKA Z O.O."}},
        {"Bolt w Windows-1250", "I16", "bolt.csv",
         zamien(wCp1250("bolt/bolt_znaki_spoza_ascii.csv"), "Espana Nandú Orsted", "ABC SPÓŁKA"),
         {"PRZEDSIĘBIORSTWO „ŻÓŁW” SP. Z O.O. – ODDZIAŁ…", "ABC SPÓŁKA"}, {"kontrahent1=ABC SPÓŁKA"}},
        {"EDI++", "I02", "epp.epp", zamien(tylkoAscii(fikstura("subiekt/dobry.epp")), "ABC, Spolka z o.o.", "ABC SPÓŁKA"),
         {"DEF GmbH", "ABC SPÓŁKA"}, {"kontrahent1=ABC SPÓŁKA"}},
        {"Symfonia Handel", "I04", "sym.txt",
         zamien(tylkoAscii(fikstura("symfonia_handel/symfonia_eksport.txt")), "Hurtownia Lekow", "BIURO PODRÓŻY WSPÓŁPRACA"),
         {"JAN DARC-KOWALSKI", "BIURO PODRÓŻY WSPÓŁPRACA Zdrowie Sp. z o.o."},
         {"kontrahent1=BIURO PODRÓŻY WSPÓŁPRACA Zdrowie Sp. z o.o."}},
        {"Transsped", "I17", "ts.csv",
         zamien(tylkoAscii(fikstura("transsped/transsped_srednik.csv")), "Przedsiebiorstwo Handlowe Spolka",
                "ABC SPÓŁKA"),
         {"ABC SPÓŁKA Z OGRANICZONA ODPOWIEDZIALNOSCIA"}, {"kontrahent1=ABC SPÓŁKA Z OGRANICZONA ODPOWIEDZIALNOSCIA"}},
        {"Mała Księgowość", "I10", "mk.ini",
         zamien(tylkoAscii(wCp1250("mala_ksiegowosc/mk_utf8_gotowka.ini")), "Kwiaciarnia -Roza- - Lodz", "BIURO PODRÓŻY WSPÓŁPRACA"),
         {"BIURO PODRÓŻY WSPÓŁPRACA"}, {"kontrahent1=BIURO PODRÓŻY WSPÓŁPRACA"}},
    };
    for (const Przypadek& p : przypadki) sprawdz(p);
}

// Ten sam przypadek z Małej Księgowości w dokumencie: forma i kwota zapłaty z kluczy z polską literą.
TEST_F(ZnakiNazwWWyjsciu, MalaKsiegowoscWUtf8GotowkaZaplacona) {
    // The same UTF-8 Mała Księgowość fixture, checked on the loaded document. The payment form
    // must be cash, the key must be the name in upper case, and the amount paid must be the full
    // 278.43 with nothing left to pay.
    wybierzNaLiscie(wejscia, ustawieniaOgolne->nazwaFormatuWejsciowego("I10"));
    obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
    const std::string sciezka = katalog.sciezka("mk.ini");
    ASSERT_TRUE(pliki::zapisz(sciezka, fikstura("mala_ksiegowosc/mk_utf8_gotowka.ini")));
    op.wybierzPlik(sciezka);
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    ASSERT_EQ(wczytaneDokumenty->size(), 1u);
    // The test works on the unpacked copy of the single list entry.
    const Dokument d = (wczytaneDokumenty->front()).rozpakowany();
    EXPECT_EQ(d.formaPlatnosci, "gotówka");
    EXPECT_EQ(d.kluczKontrahenta, "KWIACIARNIA RÓŻA – ŁÓDŹ");
    EXPECT_DOUBLE_EQ(d.zaplaconaKwota, 278.43);
    EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, 0.0);
}

}  // namespace
