// Klucze, po których program docelowy rozpoznaje kontrahentów: jedno okno przed oknem wyniku, gdy różni
// kontrahenci pliku dostają ten sam klucz (EDI++, Optima, WAPRO, enova365, Symfonia FK także przy kodach
// z NIP-u, RaksSQL, Mała Księgowość, SuperKsięga); ten sam kontrahent na wielu dokumentach albo pod wieloma
// kluczami bazy nie jest kolizją, tak samo kontrahenci różni tylko w tym, czego plik nie zawiera (pole
// niepisane, reszta za długością pola, zapis zamieniony); okno pokazuje symbol i nazwę z porównania
// kontrahentów; wymienianie ograniczone; plik bez zmian.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/platforma.h"
#include "model/sklad_okna.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/c4_exp_ust_wapro.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/enova/eksport_enova.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/optima/eksport_optima.h"
#include "writers/raks/eksport_raks.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "writers/wapro/eksport_wapro.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "model/lista_dokumentow.h"

namespace {

using testy::DaneKontrahenta;

const std::string ZAKONCZENIE =
    "\r\nWróć do opcji SYNCHRONIZACJA/POPRAWA KONTRAHENTÓW w konwerterze i popraw dane tych kontrahentów tak, aby "
    "ich klucze się różniły.";

std::string poczatek(const std::string& nazwaKlucza) {
    return "Różni kontrahenci mają w pliku wyjściowym ten sam klucz (" + nazwaKlucza +
           "), po którym program docelowy rozpoznaje kontrahenta.\r\nProgram połączy ich w jednego kontrahenta "
           "albo odrzuci plik.\r\n";
}

std::size_t ile(const std::string& tekst, const std::string& szukany) {
    std::size_t n = 0;
    for (std::size_t p = tekst.find(szukany); p != std::string::npos; p = tekst.find(szukany, p + 1)) ++n;
    return n;
}

TEST(KluczeKontrahentow, TenSamKontrahentToNieKolizja) {
    platforma::OperatorSkryptowy op;
    KluczeKontrahentow klucze("Kod");
    klucze.dodaj("A", ";;A;N", "A", "N");
    klucze.dodaj("A", ";;A;N", "A", "N");  // ten sam kontrahent jeszcze raz (drugi klucz bazy, drugi dokument)
    klucze.dodaj("B", ";;B;N", "B", "N");
    klucze.dodaj("", "", "", "");
    EXPECT_EQ(klucze.ostrzezenie(), "");
    klucze.pokazOstrzezenie();
    EXPECT_TRUE(op.komunikaty.empty());
}

// Dokument bez własnego kontrahenta (bez nazwy pełnej albo sprzedaż detaliczna w każdym zapisie, także w UTF-8)
// nie wchodzi do sprawdzenia; nazwa, która tylko zaczyna się od tych słów, i symbol detaliczny przy własnej
// nazwie wchodzą.
TEST(KluczeKontrahentow, BezWlasnegoKontrahentaPozaSprawdzeniem) {
    KluczeKontrahentow klucze("symbol");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;1", "SPRZEDAŻ DETALICZNA", "");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;2", "SPRZEDAŻ DETALICZNA", "");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;3", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;4", "Sprzedaż detaliczna", "Sprzedaż detaliczna");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;5", "x", "sprzedaż DETALICZNA");
    EXPECT_EQ(klucze.ostrzezenie(), "");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;6", "SPRZEDAŻ DETALICZNA", "Sprzedaż detaliczna Kowalski");
    klucze.dodaj("SPRZEDAŻ DETALICZNA", ";;7", "SPRZEDAŻ DETALICZNA", "Jan Nowak");
    EXPECT_EQ(klucze.ostrzezenie(), poczatek("symbol") +
                                        "\r\nsymbol: SPRZEDAŻ DETALICZNA\r\n"
                                        "   symbol: SPRZEDAŻ DETALICZNA, nazwa: Sprzedaż detaliczna Kowalski\r\n"
                                        "   symbol: SPRZEDAŻ DETALICZNA, nazwa: Jan Nowak\r\n" +
                                        ZAKONCZENIE);

    KluczeKontrahentow utf8({"KONTO_ODBIORCY"}, StronaKodowa::utf8);
    utf8.dodaj(0, "SPRZEDAZDETALICZNA", "1", "Sprzeda\xC5\xBC detaliczna", "Sprzeda\xC5\xBC detaliczna");
    utf8.dodaj(0, "SPRZEDAZDETALICZNA", "2", "SPRZEDA\xC5\xBB DETALICZNA", "SPRZEDA\xC5\xBB DETALICZNA");
    utf8.dodaj(0, "SPRZEDAZDETALICZNA", "3", "", "");
    EXPECT_EQ(utf8.ostrzezenie(), "");
}

TEST(KluczeKontrahentow, JednoOknoZKluczamiWPorzadkuIKontrahentamiWKolejnosci) {
    platforma::OperatorSkryptowy op;
    KluczeKontrahentow klucze("id");
    klucze.dodaj("5260250274", ";;ALFA2;A2", "ALFA2", "Alfa S.A.");
    klucze.dodaj("123", ";;X;X", "X", "X");
    klucze.dodaj("5260250274", ";;ALFA1;A1", "ALFA1", "Alfa Sp. z o.o.");
    klucze.dodaj("5260250274", ";;ALFA2;A2", "ALFA2", "Alfa S.A.");  // powtórzony: nie drugi raz na liście
    klucze.dodaj("", ";;;1", "", "Bez NIP-u 1");
    klucze.dodaj("", ";;;2", "", "Bez NIP-u 2");
    klucze.dodaj("5260250274", ";;ALFA3;A3", "ALFA3", "Alfa & Syn");

    klucze.pokazOstrzezenie();

    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, poczatek("id") +
                                          "\r\nid: \r\n"
                                          "   symbol: , nazwa: Bez NIP-u 1\r\n"
                                          "   symbol: , nazwa: Bez NIP-u 2\r\n"
                                          "\r\nid: 5260250274\r\n"
                                          "   symbol: ALFA2, nazwa: Alfa S.A.\r\n"
                                          "   symbol: ALFA1, nazwa: Alfa Sp. z o.o.\r\n"
                                          "   symbol: ALFA3, nazwa: Alfa & Syn\r\n" +
                                          ZAKONCZENIE);
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x30u | 0x2000u);  // ostrzeżenie, OK, modalne zadania
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(klucze.ostrzezenie(), op.komunikaty[0].tekst);
}

// Dwanaście kluczy: pod kluczem najwyżej pięciu kontrahentów, teksty do 60 znaków, a kluczy tyle, ile mieści się
// na ekranie (najwyżej 40 wierszy po 50 znaków): pięć, pozostałe siedem liczbą.
TEST(KluczeKontrahentow, OknoWymieniaKluczePoPieciuKontrahentowITekstyDo60ZnakowDoWysokosciEkranu) {
    KluczeKontrahentow klucze("SYMBOL");
    // Dwanaście kluczy po dwóch kontrahentów, dodawane od końca; klucz K00 ma ośmiu różnych.
    for (int i = 11; i >= 0; --i) {
        const std::string klucz = std::string("K") + char('0' + i / 10) + char('0' + i % 10);
        for (int j = 0; j < (i == 0 ? 8 : 2); ++j) {
            const std::string symbol = klucz + "-" + char('a' + j);
            klucze.dodaj(klucz, ";;" + symbol, symbol, "N");
        }
    }
    const std::string dlugi(70, 'D');
    klucze.dodaj("K01", ";;dlugi", dlugi, dlugi);

    std::string oczekiwany = poczatek("SYMBOL") +
                             "\r\nSYMBOL: K00\r\n"
                             "   symbol: K00-a, nazwa: N\r\n   symbol: K00-b, nazwa: N\r\n"
                             "   symbol: K00-c, nazwa: N\r\n   symbol: K00-d, nazwa: N\r\n"
                             "   symbol: K00-e, nazwa: N\r\n"
                             "   (i inni kontrahenci z tym kluczem: 3)\r\n";
    for (const char* k : {"K01", "K02", "K03", "K04"}) {
        oczekiwany += std::string("\r\nSYMBOL: ") + k + "\r\n   symbol: " + k + "-a, nazwa: N\r\n   symbol: " + k +
                      "-b, nazwa: N\r\n";
        if (std::string(k) == "K01")
            oczekiwany += "   symbol: " + std::string(60, 'D') + "..., nazwa: " + std::string(60, 'D') + "...\r\n";
    }
    oczekiwany += "\r\n(i inne wspólne klucze: 7)\r\n" + ZAKONCZENIE;
    EXPECT_EQ(klucze.ostrzezenie(), oczekiwany);
    EXPECT_LE(wierszyNaEkranie(oczekiwany), 40u);
}

TEST(KluczeKontrahentow, KilkaKluczyPlikuWJednymOknie) {
    platforma::OperatorSkryptowy op;
    KluczeKontrahentow klucze{"KONTO_ODBIORCY", "KONTO_DOSTAWCY"};
    const auto kontakt = [&](const char* odbiorcy, const char* dostawcy, const char* dane, const char* symbol,
                             const char* nazwa) {
        klucze.dodaj(0, odbiorcy, dane, symbol, nazwa);
        klucze.dodaj(1, dostawcy, dane, symbol, nazwa);
    };
    // Oba konta wspólne dla tych samych kontaktów: jeden nagłówek.
    kontakt("ABC", "ABC", "1", "ABC", "ABC Sp. z o.o.");
    kontakt("ABC", "ABC", "2", "abc", "ABC S.A.");
    // Wspólne tylko konto odbiorcy.
    kontakt("00034", "00012", "3", "d:00012 o:00034", "Beta");
    kontakt("00034", "00099", "4", "d:00099 o:00034", "Beta Oddział");
    // Ten sam tekst obu kont, ale inni kontrahenci pod każdym: dwa nagłówki, odbiorcy pierwszy.
    kontakt("Q", "Q7", "7", "Q7", "Q siedem");
    kontakt("Q", "Q8", "8", "Q8", "Q osiem");
    kontakt("Q9", "Q", "9", "Q9", "Q dziewięć");
    kontakt("Q10", "Q", "10", "Q10", "Q dziesięć");
    // Konto odbiorcy jednego równe kontu dostawcy drugiego: to różne klucze.
    kontakt("X", "Y", "11", "XY", "Iks");
    kontakt("Y", "X", "12", "YX", "Igrek");

    klucze.pokazOstrzezenie();

    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, poczatek("KONTO_ODBIORCY, KONTO_DOSTAWCY") +
                                          "\r\nKONTO_ODBIORCY: 00034\r\n"
                                          "   symbol: d:00012 o:00034, nazwa: Beta\r\n"
                                          "   symbol: d:00099 o:00034, nazwa: Beta Oddział\r\n"
                                          "\r\nKONTO_ODBIORCY, KONTO_DOSTAWCY: ABC\r\n"
                                          "   symbol: ABC, nazwa: ABC Sp. z o.o.\r\n"
                                          "   symbol: abc, nazwa: ABC S.A.\r\n"
                                          "\r\nKONTO_ODBIORCY: Q\r\n"
                                          "   symbol: Q7, nazwa: Q siedem\r\n"
                                          "   symbol: Q8, nazwa: Q osiem\r\n"
                                          "\r\nKONTO_DOSTAWCY: Q\r\n"
                                          "   symbol: Q9, nazwa: Q dziewięć\r\n"
                                          "   symbol: Q10, nazwa: Q dziesięć\r\n" +
                                          ZAKONCZENIE);
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x30u | 0x2000u);  // ostrzeżenie, OK, modalne zadania
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);

    // Początek okna wymienia tylko klucze, które są wspólne.
    KluczeKontrahentow dostawcy{"KONTO_ODBIORCY", "KONTO_DOSTAWCY"};
    dostawcy.dodaj(0, "A1", "1", "A", "A");
    dostawcy.dodaj(1, "Z", "1", "A", "A");
    dostawcy.dodaj(0, "A2", "2", "B", "B");
    dostawcy.dodaj(1, "Z", "2", "B", "B");
    EXPECT_EQ(dostawcy.ostrzezenie(),
              poczatek("KONTO_DOSTAWCY") + "\r\nKONTO_DOSTAWCY: Z\r\n   symbol: A, nazwa: A\r\n   symbol: B, nazwa: B\r\n" +
                  ZAKONCZENIE);
}

TEST(KluczeKontrahentow, NaglowkiZLaczonymiKluczami) {
    // Dwanaście tekstów, każdy wspólny w obu kluczach dla tych samych dwóch kontaktów: nagłówek łączy dwa klucze,
    // mieści się siedem nagłówków (czternaście kluczy), dziesięć kluczy poza oknem.
    KluczeKontrahentow klucze{"KONTO_ODBIORCY", "KONTO_DOSTAWCY"};
    for (int i = 11; i >= 0; --i) {
        const std::string konto = std::string("K") + char('0' + i / 10) + char('0' + i % 10);
        for (const char* kontakt : {"a", "b"})
            for (std::size_t numer : {0u, 1u}) klucze.dodaj(numer, konto, konto + kontakt, kontakt, "N");
    }
    std::string oczekiwany = poczatek("KONTO_ODBIORCY, KONTO_DOSTAWCY");
    for (int i = 0; i < 7; ++i)
        oczekiwany += std::string("\r\nKONTO_ODBIORCY, KONTO_DOSTAWCY: K0") + char('0' + i) +
                      "\r\n   symbol: a, nazwa: N\r\n   symbol: b, nazwa: N\r\n";
    oczekiwany += "\r\n(i inne wspólne klucze: 10)\r\n" + ZAKONCZENIE;
    EXPECT_EQ(klucze.ostrzezenie(), oczekiwany);
}

TEST(KluczeKontrahentow, WielkiPlikLiniowoIOknoOgraniczone) {
    // 100 000 różnych kontrahentów pod jednym kluczem i 100 000 kluczy po dwóch: porównania parami trwałyby
    // godzinami, a okno rosłoby bez końca. Granica czasu z zapasem na budowę z sanitizerami na zajętej maszynie.
    KluczeKontrahentow klucze("Kod");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100000; ++i) {
        const std::string dane = ";;S;" + std::to_string(i);
        klucze.dodaj("WSPOLNY", dane, "S", "N");
        klucze.dodaj("K" + std::to_string(i), dane, "S", "N");
        klucze.dodaj("K" + std::to_string(i), dane + "x", "S", "N");
    }
    const std::string tekst = klucze.ostrzezenie();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
    EXPECT_LT(tekst.size(), 2000u);
    EXPECT_LE(wierszyNaEkranie(tekst), 40u);
    EXPECT_NE(tekst.find("(i inne wspólne klucze: 99994)"), std::string::npos) << tekst;
}

TEST(KluczeKontrahentow, DaneElementuXmlRowneTylkoPrzyTymSamymZapisieWPliku) {
    struct Przypadek {
        std::initializer_list<std::string_view> a, b;
        StronaKodowa strona;
        bool rowne;
    };
    const Przypadek przypadki[] = {
        {{"Alfa\x01", "X"}, {"Alfa ", "X"}, StronaKodowa::cp1250, true},   // sterujący w pliku jako odstęp
        {{"A\x98"}, {"A "}, StronaKodowa::cp1250, true},                   // bajt spoza Windows-1250
        {{"A\xC3"}, {"A "}, StronaKodowa::utf8, true},                     // urwany znak UTF-8
        {{"A\xC3\xB3"}, {"A "}, StronaKodowa::utf8, false},
        {{"ab", "c"}, {"a", "bc"}, StronaKodowa::cp1250, false},           // granica tekstów się liczy
        {{"a<", "b"}, {"a", "<b"}, StronaKodowa::cp1250, false},
        {{"<"}, {"&lt;"}, StronaKodowa::cp1250, false},
        {{"", ""}, {""}, StronaKodowa::cp1250, false},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(daneElementuXml(p.a, p.strona) == daneElementuXml(p.b, p.strona), p.rowne) << &p - przypadki;
}

// Eksporty, które łączą kontrahentów po kluczu. Dwa dokumenty różnych kontrahentów o wspólnym kluczu,
// trzeci dokument pierwszego kontrahenta i czwarty z jego danymi pod drugim kluczem bazy.
class KluczeWEksportach : public testy::SrodowiskoEksportu {
protected:
    KluczeWEksportach() {
        wlacz(epp, {"FVSN_decyzja"});
        epp.kodyDokumentowEpp = {{"FVSN", "FS"}};
        wlacz(optima, {"FVSN_decyzja"});
        wlacz(wapro, {"FVSN_decyzja"});
        wlacz(enovaPrzyciete, {"FVSN_decyzja", "wyborAUTOOBETNIJDANETEKSTOWE"});
        wlacz(enovaCale, {"FVSN_decyzja"});
        wlacz(symfonia, {"FVSN_decyzja"});
        wlacz(symfoniaKodyZNIP, {"FVSN_decyzja", "wyborKODTONIP"});
        wlacz(raks, {"FVSN_decyzja"});
        wlacz(malaKsiegowosc, {"FVSN_decyzja"});
        wlacz(superksiega, {"FVSN_decyzja"});
    }
    void wczytaj(const DaneKontrahenta& a, const DaneKontrahenta& b) {
        const DaneKontrahenta aPodDrugimKluczem = [&] {
            DaneKontrahenta k = a;
            k.klucz = "A2";
            return k;
        }();
        wczytaneDokumenty->clear();
        int numer = 0;
        for (const DaneKontrahenta* k : {&a, &b, &a, &aPodDrugimKluczem}) {
            const std::string nr = "FS/" + std::to_string(++numer);
            Dokument d = testy::dokumentPrzykladowy("FVSN", nr.c_str(), "20240301", "", "", *k);
            d.sumaNetto = d.netto23 = d.sumaBrutto = d.brutto23 = 100;
            wczytaneDokumenty->dodaj(d);
        }
    }

    c4_Exp_Ust_InsertEPP epp;
    c4_Exp_Ust_Optima optima;
    c4_Exp_Ust_WAPRO wapro;
    c4_Exp_Ust_ENOVA enovaPrzyciete, enovaCale;
    c4_Exp_Ust_SYMFONIAFK symfonia, symfoniaKodyZNIP;
    c4_Exp_Ust_RAKS raks;
    c4_Exp_Ust_MALAKSIEGOWOSC malaKsiegowosc;
    c4_Exp_Ust_SUPERKSIEGA superksiega;
};

void pokazWynik(bool, bool) { platforma::pokazKomunikat(nullptr, "WYNIK", "", 0); }

TEST_F(KluczeWEksportach, OknoPrzedOknemWynikuTylkoORoznychDanychWPliku) {
    struct Przypadek {
        const char* format;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
        const char* plik;
        DaneKontrahenta a, b;
        std::string klucze;      // środek okna: klucz i kontrahenci; pusty, gdy okna nie ma być
        std::string wPliku;      // klucz, jak stoi w pliku
        std::size_t ileWPliku;   // elementów z tym kluczem
    };
    const Przypadek przypadki[] = {
        // KOD_KONTRAHENTA: kod liczbowy z "AlfaPolna 3" (327290) i trzy ostatnie cyfry NIP-u; wiersz z danymi
        // pierwszego pod drugim kluczem to trzeci element z tym kodem, ale ten sam kontrahent.
        {"E03", EksportWAPRO::generuj, wapro, "Plik_wyjściowy.xml",
         {"A", "ALFA1", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         {"B", "ALFA2", "Alfa", "Alfa S.A.", "Polna", "3", "", "00-950", "Warszawa", "7770000274"},
         "\r\nKOD_KONTRAHENTA: 327290274\r\n   symbol: ALFA1, nazwa: Alfa Sp. z o.o.\r\n"
         "   symbol: ALFA2, nazwa: Alfa S.A.\r\n",
         "<KOD_KONTRAHENTA>327290274</KOD_KONTRAHENTA>", 3},
        // Kod przycięty do 20 bajtów.
        {"E04", EksportENOVA::generuj, enovaPrzyciete, "Plik_wyjściowy.xml",
         {"A", "PRZEDSIEBIORSTWO HANDLOWE ALFA", "Alfa", "Przedsiębiorstwo Handlowe Alfa", "", "", "", "", "", ""},
         {"B", "PRZEDSIEBIORSTWO HANDLOWE BETA", "Beta", "Przedsiębiorstwo Handlowe Beta", "", "", "", "", "", ""},
         "\r\nKod: PRZEDSIEBIORSTWO HAN\r\n"
         "   symbol: PRZEDSIEBIORSTWO HANDLOWE ALFA, nazwa: Przedsiębiorstwo Handlowe Alfa\r\n"
         "   symbol: PRZEDSIEBIORSTWO HANDLOWE BETA, nazwa: Przedsiębiorstwo Handlowe Beta\r\n",
         "key=\"Kod=PRZEDSIEBIORSTWO HAN\"", 2},
        // Bez przycinania: ten sam symbol, inne dane.
        {"E04", EksportENOVA::generuj, enovaCale, "Plik_wyjściowy.xml",
         {"A", "ABC", "ABC", "ABC Spółka z o.o.", "", "", "", "", "", "1111111111"},
         {"B", "ABC", "ABC", "ABC S.A.", "", "", "", "", "", "2222222222"},
         "\r\nKod: ABC\r\n   symbol: ABC, nazwa: ABC S.A.\r\n   symbol: ABC, nazwa: ABC Spółka z o.o.\r\n",
         "key=\"Kod=ABC\"", 2},
        // id: cyfry NIP-u, zapisanego raz z przedrostkiem i myślnikami.
        {"E05", EksportSYMFONIAFK::generuj, symfonia, "Plik_wyjściowy.txt",
         {"A", "ALFA1", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "PL 526-025-02-74"},
         {"B", "ALFA2", "Alfa", "Alfa Oddział", "Długa", "1", "", "00-950", "Warszawa", "5260250274"},
         "\r\nid: 5260250274\r\n   symbol: ALFA1, nazwa: Alfa Sp. z o.o.\r\n   symbol: ALFA2, nazwa: Alfa Oddział\r\n",
         "\tid =5260250274\r\n", 2},
        // SYMBOL: pierwsze 30 znaków symbolu.
        {"E09", EksportSUPERKSIEGA::generuj, superksiega, "ZS_Plik_wyjściowy.xml",
         {"A", "HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH POZNAŃ", "H", "Hurtownia Poznań", "", "", "", "", "", ""},
         {"B", "HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH GNIEZNO", "H", "Hurtownia Gniezno", "", "", "", "", "", ""},
         "\r\nSYMBOL: HURTOWNIA ARTYKUŁÓW SPOŻYWCZYC\r\n"
         "   symbol: HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH GNIEZNO, nazwa: Hurtownia Gniezno\r\n"
         "   symbol: HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH POZNAŃ, nazwa: Hurtownia Poznań\r\n",
         "<SYMBOL>HURTOWNIA ARTYKUŁÓW SPOŻYWCZYC</SYMBOL>", 2},
        // Kod z NIP-u: obaj kontrahenci dostają kod "123-456-32-18" i jeden blok (wiersz ostatniego dokumentu);
        // okno wymienia symbole z dokumentów, nie kod, który zastąpił je w bloku.
        {"E05", EksportSYMFONIAFK::generuj, symfoniaKodyZNIP, "Plik_wyjściowy.txt",
         {"A", "FIRMA X", "Firma X", "Firma X Jan Nowak", "Długa", "1", "", "00-950", "Warszawa", "123-456-32-18"},
         {"B", "FIRMA X", "Firma X", "Firma X Anna Kowal", "Rynek", "2", "", "31-042", "Kraków", "123-456-32-18"},
         "\r\nid: 1234563218\r\n   symbol: FIRMA X, nazwa: Firma X Jan Nowak\r\n"
         "   symbol: FIRMA X, nazwa: Firma X Anna Kowal\r\n",
         "\tid =1234563218\r\n", 1},
        // Dwa zapisy jednego NIP-u u różnych kontrahentów: jeden kod (cyfry), jeden blok, wspólne id; w oknie
        // symbole, nie kody.
        {"E05", EksportSYMFONIAFK::generuj, symfoniaKodyZNIP, "Plik_wyjściowy.txt",
         {"A", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "PL 123-456-32-18"},
         {"B", "BETA", "Beta", "Beta S.A.", "Polna", "3", "", "60-100", "Poznań", "1234563218"},
         "\r\nid: 1234563218\r\n   symbol: ALFA, nazwa: Alfa Sp. z o.o.\r\n   symbol: BETA, nazwa: Beta S.A.\r\n",
         "\tid =1234563218\r\n", 1},
        // NIP zapisany na dwa sposoby i inny adres: różni kontrahenci pod jednym kodem.
        {"E05", EksportSYMFONIAFK::generuj, symfoniaKodyZNIP, "Plik_wyjściowy.txt",
         {"ALFA", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "526-025-09-95"},
         {"ALFA2", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Długa", "1", "", "00-950", "Warszawa", "5260250995"},
         "\r\nid: 5260250995\r\n   symbol: ALFA, nazwa: Alfa Sp. z o.o.\r\n"
         "   symbol: ALFA, nazwa: Alfa Sp. z o.o.\r\n",
         "\tid =5260250995\r\n", 1},
        // EDI++: symbol przycięty do 20 znaków w wierszu KONTRAHENCI; w oknie symbol cały.
        {"E01", EksportInsertEPP::generuj, epp, "Plik_wyjściowy.epp",
         {"A", "PRZEDSIEBIORSTWO HANDLOWE ALFA", "Alfa", "Przedsiębiorstwo Handlowe Alfa", "", "", "", "", "", ""},
         {"B", "PRZEDSIEBIORSTWO HANDLOWE BETA", "Beta", "Przedsiębiorstwo Handlowe Beta", "", "", "", "", "", ""},
         "\r\nsymbol: PRZEDSIEBIORSTWO HAN\r\n"
         "   symbol: PRZEDSIEBIORSTWO HANDLOWE ALFA, nazwa: Przedsiębiorstwo Handlowe Alfa\r\n"
         "   symbol: PRZEDSIEBIORSTWO HANDLOWE BETA, nazwa: Przedsiębiorstwo Handlowe Beta\r\n",
         "\r\n0,\"PRZEDSIEBIORSTWO HAN\",", 2},
        // Optima: ten sam akronim, inna nazwa (element pod każdym kluczem mapy).
        {"E02", EksportOptima::generuj, optima, "Plik_wyjściowy.xml",
         {"A", "ABC", "ABC", "ABC Spółka z o.o.", "", "", "", "", "", "1111111111"},
         {"B", "ABC", "ABC", "ABC S.A.", "", "", "", "", "", "2222222222"},
         "\r\nAKRONIM: ABC\r\n   symbol: ABC, nazwa: ABC Spółka z o.o.\r\n   symbol: ABC, nazwa: ABC S.A.\r\n",
         "<AKRONIM><![CDATA[ABC]]></AKRONIM>", 3},
        // RaksSQL: konta z symbolu bez odstępów i ogonków; oba konta wspólne, jeden nagłówek; symbol w oknie
        // w Windows-1250 (kontakty są w UTF-8).
        {"E06", EksportRAKS::generuj, raks, "Plik_wyjściowy.xml",
         {"A", "ŁAD", "Ład", "Ład Sp. z o.o.", "", "", "", "", "", ""},
         {"B", "LAD", "Lad", "Lad S.A.", "", "", "", "", "", ""},
         "\r\nKONTO_ODBIORCY, KONTO_DOSTAWCY: LAD\r\n   symbol: LAD, nazwa: Lad S.A.\r\n"
         "   symbol: ŁAD, nazwa: Ład Sp. z o.o.\r\n",
         "KONTO_ODBIORCY=\"LAD\"", 2},
        // Konta z oznaczeń karty RaksSQL: wspólne tylko konto odbiorcy.
        {"E06", EksportRAKS::generuj, raks, "Plik_wyjściowy.xml",
         {"A", "d:00012 o:00034", "Beta", "Beta", "", "", "", "", "", ""},
         {"B", "d:00099 o:00034", "Beta", "Beta Oddział", "", "", "", "", "", ""},
         "\r\nKONTO_ODBIORCY: 00034\r\n   symbol: d:00012 o:00034, nazwa: Beta\r\n"
         "   symbol: d:00099 o:00034, nazwa: Beta Oddział\r\n",
         "KONTO_ODBIORCY=\"00034\"", 2},
        // Mała Księgowość: symbol w każdej sekcji dokumentu.
        {"E08", EksportMALAKSIEGOWOSC::generuj, malaKsiegowosc, "Plik_wyjściowy.ini",
         {"A", "ABC", "ABC", "ABC Spółka z o.o.", "Polna", "3", "", "60-100", "Poznań", "1111111111"},
         {"B", "ABC", "ABC", "ABC S.A.", "Polna", "3", "", "60-100", "Poznań", "1111111111"},
         "\r\nKONTRAHENT: ABC\r\n   symbol: ABC, nazwa: ABC Spółka z o.o.\r\n   symbol: ABC, nazwa: ABC S.A.\r\n",
         "KONTRAHENT=ABC\r\n", 4},

        // Pod wspólnym kluczem w pliku te same dane: elementy różnią się najwyżej numerem, więc okna nie ma.
        // Karta WAPRO nie ma symbolu.
        {"E03", EksportWAPRO::generuj, wapro, "Plik_wyjściowy.xml",
         {"A", "ALFA1", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         {"B", "ALFA2", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         "", "<KOD_KONTRAHENTA>327290274</KOD_KONTRAHENTA>", 3},
        // Znak sterujący idzie do pliku XML jako odstęp.
        {"E03", EksportWAPRO::generuj, wapro, "Plik_wyjściowy.xml",
         {"A", "ALFA", "Alfa", "Alfa\x01Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         {"B", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         "", "<KOD_KONTRAHENTA>327290274</KOD_KONTRAHENTA>", 3},
        // Element enova nie ma nazwy krótkiej.
        {"E04", EksportENOVA::generuj, enovaCale, "Plik_wyjściowy.xml",
         {"A", "ABC", "Abc", "ABC Spółka z o.o.", "", "", "", "", "", "5260250274"},
         {"B", "ABC", "ABC", "ABC Spółka z o.o.", "", "", "", "", "", "5260250274"},
         "", "key=\"Kod=ABC\"", 2},
        // NIP w elemencie enova to same cyfry.
        {"E04", EksportENOVA::generuj, enovaCale, "Plik_wyjściowy.xml",
         {"A", "ABC", "ABC", "ABC Spółka z o.o.", "", "", "", "", "", "PL5260250274"},
         {"B", "ABC", "ABC", "ABC Spółka z o.o.", "", "", "", "", "", "526-025-02-74"},
         "", "key=\"Kod=ABC\"", 2},
        // Symbole różne dopiero za 20 bajtami Kodu, reszta równa.
        {"E04", EksportENOVA::generuj, enovaPrzyciete, "Plik_wyjściowy.xml",
         {"A", "PRZEDSIEBIORSTWO HANDLOWE ALFA", "P", "Przedsiębiorstwo Handlowe", "", "", "", "", "", ""},
         {"B", "PRZEDSIEBIORSTWO HANDLOWE BETA", "P", "Przedsiębiorstwo Handlowe", "", "", "", "", "", ""},
         "", "key=\"Kod=PRZEDSIEBIORSTWO HAN\"", 2},
        // Blok Symfonii FK nie ma nazwy krótkiej, a klamry pisze jako nawiasy.
        {"E05", EksportSYMFONIAFK::generuj, symfonia, "Plik_wyjściowy.txt",
         {"A", "ALFA", "Alfa", "Alfa {1}", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         {"B", "ALFA", "ALFA 1", "Alfa (1)", "Polna", "3", "", "60-100", "Poznań", "5260250274"},
         "", "\tid =5260250274\r\n", 2},
        // Jeden kontrahent z NIP-em zapisanym raz z myślnikami, raz bez: jeden blok.
        {"E05", EksportSYMFONIAFK::generuj, symfoniaKodyZNIP, "Plik_wyjściowy.txt",
         {"A", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "526-025-09-95"},
         {"A", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250995"},
         "", "\tid =5260250995\r\n", 1},
        // Ten sam kontrahent pod dwoma kluczami, NIP raz z myślnikami, raz bez: jeden blok (kod i NIP porównane
        // cyframi); z kodami z NIP-u i bez nich.
        {"E05", EksportSYMFONIAFK::generuj, symfoniaKodyZNIP, "Plik_wyjściowy.txt",
         {"ALFA", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "526-025-09-95"},
         {"ALFA2", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250995"},
         "", "\tid =5260250995\r\n", 1},
        {"E05", EksportSYMFONIAFK::generuj, symfonia, "Plik_wyjściowy.txt",
         {"ALFA", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "526-025-09-95"},
         {"ALFA2", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "", "60-100", "Poznań", "5260250995"},
         "", "\tid =5260250995\r\n", 2},
        // Kod z NIP-u zastępuje w bloku symbol, którym różnią się kontrahenci.
        {"E05", EksportSYMFONIAFK::generuj, symfoniaKodyZNIP, "Plik_wyjściowy.txt",
         {"A", "FIRMA X", "Firma X", "Firma X", "Długa", "1", "", "00-950", "Warszawa", "123-456-32-18"},
         {"B", "FIRMA X SP", "Firma X", "Firma X", "Długa", "1", "", "00-950", "Warszawa", "123-456-32-18"},
         "", "\tid =1234563218\r\n", 1},
        // Symbole różne dopiero za 20 znakami, reszta równa: jeden wiersz KONTRAHENCI.
        {"E01", EksportInsertEPP::generuj, epp, "Plik_wyjściowy.epp",
         {"A", "PRZEDSIEBIORSTWO HANDLOWE ALFA", "P", "Przedsiębiorstwo", "", "", "", "", "", ""},
         {"B", "PRZEDSIEBIORSTWO HANDLOWE BETA", "P", "Przedsiębiorstwo", "", "", "", "", "", ""},
         "", "\r\n0,\"PRZEDSIEBIORSTWO HAN\",", 1},
        // Znak sterujący idzie do CDATA jako odstęp: elementy Optimy te same.
        {"E02", EksportOptima::generuj, optima, "Plik_wyjściowy.xml",
         {"A", "A\x01" "B", "AB", "AB Spółka z o.o.", "", "", "", "", "", "1111111111"},
         {"B", "A B", "AB", "AB Spółka z o.o.", "", "", "", "", "", "1111111111"},
         "", "<AKRONIM><![CDATA[A B]]></AKRONIM>", 3},
        // Kontakty RaksSQL różne tylko w numerze domu, którego plik nie ma: dwa kontakty, te same dane.
        {"E06", EksportRAKS::generuj, raks, "Plik_wyjściowy.xml",
         {"A", "ABC", "ABC", "ABC S.A.", "Polna", "3", "", "60-100", "Poznań", "1111111111"},
         {"B", "ABC", "ABC", "ABC S.A.", "Polna", "5", "", "60-100", "Poznań", "1111111111"},
         "", "KONTO_ODBIORCY=\"ABC\"", 2},
        // Sekcja Małej Księgowości nie ma nazwy krótkiej.
        {"E08", EksportMALAKSIEGOWOSC::generuj, malaKsiegowosc, "Plik_wyjściowy.ini",
         {"A", "ABC", "ABC", "ABC S.A.", "Polna", "3", "", "60-100", "Poznań", "1111111111"},
         {"B", "ABC", "ABC Kraków", "ABC S.A.", "Polna", "3", "", "60-100", "Poznań", "1111111111"},
         "", "KONTRAHENT=ABC\r\n", 4},
        // SuperKsięga pisze 30 znaków symbolu i nazwy skróconej.
        {"E09", EksportSUPERKSIEGA::generuj, superksiega, "ZS_Plik_wyjściowy.xml",
         {"A", "HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH POZNAŃ", "HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH POZNAŃ", "Hurtownia",
          "", "", "", "", "", ""},
         {"B", "HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH GNIEZNO", "HURTOWNIA ARTYKUŁÓW SPOŻYWCZYCH GNIEZNO", "Hurtownia",
          "", "", "", "", "", ""},
         "", "<SYMBOL>HURTOWNIA ARTYKUŁÓW SPOŻYWCZYC</SYMBOL>", 2},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.format) + ", przypadek " + std::to_string(&p - przypadki));
        wczytaj(p.a, p.b);
        op.komunikaty.clear();

        EXPECT_TRUE(p.generuj(p.ustawienia, pokazWynik, {}));

        // Obaj kontrahenci stoją w pliku pod wspólnym kluczem, z oknem czy bez.
        EXPECT_EQ(ile(plikWFolderze(p.plik), p.wPliku), p.ileWPliku);
        if (p.klucze.empty()) {
            ASSERT_FALSE(op.komunikaty.empty());
            EXPECT_EQ(op.komunikaty.size(), 1u) << op.komunikaty[0].tekst;
            EXPECT_EQ(op.komunikaty.back().tekst, "WYNIK");
            continue;
        }
        const std::string nazwaKlucza = p.klucze.substr(2, p.klucze.find(':') - 2);
        if (op.komunikaty.size() != 2u) {
            ADD_FAILURE() << "okien: " << op.komunikaty.size();
            continue;
        }
        EXPECT_EQ(op.komunikaty[0].tekst, poczatek(nazwaKlucza) + p.klucze + ZAKONCZENIE);
        EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
        EXPECT_EQ(op.komunikaty[0].flagi, 0x30u | 0x2000u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        EXPECT_EQ(op.komunikaty[1].tekst, "WYNIK");
    }
}

// Paragony bez nabywcy (bez nazwy pełnej, różne adresy, jak w raporcie Bolt) i sprzedaż detaliczna z różnymi
// NIP-ami pod symbolem "SPRZEDAŻ DETALICZNA" nie trafiają do okna żadnego eksportu, który łączy kontrahentów po
// symbolu; dwaj różni kontrahenci z nazwami pod jednym symbolem obok nich trafiają.
TEST_F(KluczeWEksportach, DokumentyBezWlasnegoKontrahentaPozaOknem) {
    const DaneKontrahenta bezNazwy1{"", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA", "", "Długa", "1", "",
                                    "00-950", "Warszawa", ""};
    const DaneKontrahenta bezNazwy2{"", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA", "", "Polna", "2", "",
                                    "60-100", "Poznań", "5260250274"};
    const DaneKontrahenta detaliczny1{"SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA",
                                      "SPRZEDAŻ DETALICZNA", "", "", "", "", "", "7811767696"};
    const DaneKontrahenta detaliczny2{"SPRZEDAŻ DETALICZNA 2", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA",
                                      "SPRZEDAŻ DETALICZNA", "", "", "", "", "", "5260250274"};
    const DaneKontrahenta abc1{"ABC1", "ABC", "ABC", "ABC Spółka z o.o.", "", "", "", "", "", "1111111111"};
    const DaneKontrahenta abc2{"ABC2", "ABC", "ABC", "ABC S.A.", "", "", "", "", "", "2222222222"};
    struct Przypadek {
        const char* format;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
    };
    const Przypadek przypadki[] = {
        {"E01", EksportInsertEPP::generuj, epp},        {"E02", EksportOptima::generuj, optima},
        {"E04", EksportENOVA::generuj, enovaCale},      {"E06", EksportRAKS::generuj, raks},
        {"E08", EksportMALAKSIEGOWOSC::generuj, malaKsiegowosc}, {"E09", EksportSUPERKSIEGA::generuj, superksiega},
    };
    for (const bool zNazwanymi : {false, true}) {
        wczytaneDokumenty->clear();
        int numer = 0;
        for (const DaneKontrahenta* k : {&bezNazwy1, &bezNazwy2, &detaliczny1, &detaliczny2, &abc1, &abc2}) {
            if (!zNazwanymi && k->nazwaPelna[0] == 'A') continue;
            const std::string nr = "FS/" + std::to_string(++numer);
            Dokument d = testy::dokumentPrzykladowy("FVSN", nr.c_str(), "20240301", "", "", *k);
            d.sumaNetto = d.netto23 = d.sumaBrutto = d.brutto23 = 100;
            wczytaneDokumenty->dodaj(d);
        }
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(p.format) + (zNazwanymi ? " z kontrahentami ABC" : ""));
            op.komunikaty.clear();
            EXPECT_TRUE(p.generuj(p.ustawienia, pokazWynik, {}));
            ASSERT_FALSE(op.komunikaty.empty());
            EXPECT_EQ(op.komunikaty.back().tekst, "WYNIK");
            if (!zNazwanymi) {
                EXPECT_EQ(op.komunikaty.size(), 1u) << op.komunikaty[0].tekst;
                continue;
            }
            ASSERT_EQ(op.komunikaty.size(), 2u);
            const std::string& okno = op.komunikaty[0].tekst;
            EXPECT_EQ(ile(okno, "\r\n   symbol: "), 2u) << okno;
            EXPECT_EQ(ile(okno, "nazwa: ABC Spółka z o.o.\r\n"), 1u) << okno;
            EXPECT_EQ(ile(okno, "nazwa: ABC S.A.\r\n"), 1u) << okno;
        }
    }
}

// Symfonia FK z kodem z NIP-u, kontrahent z bazy: w oknie symbol wiersza bazy (dolny wiersz porównania), nie kod.
TEST_F(KluczeWEksportach, KodZNipuISymbolZBazy) {
    bazaKontrahentow->kontrahenci["A"] = "7;A;KOWAL;Kowal;Anna Kowal z bazy;Rynek;2;;31-042;Kraków;PL;123-456-32-18";
    const DaneKontrahenta b{"B", "FIRMA X", "Firma X", "Firma X Jan Nowak", "Długa", "1", "", "00-950", "Warszawa",
                            "123-456-32-18"};
    const DaneKontrahenta aWDokumencie{"A", "FIRMA X", "Firma X", "Firma X Anna Kowal", "", "", "", "", "",
                                       "123-456-32-18"};
    wczytaneDokumenty->clear();
    for (const DaneKontrahenta* k : {&b, &aWDokumencie}) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", "FS/1", "20240301", "", "", *k);
        d.sumaNetto = d.netto23 = d.sumaBrutto = d.brutto23 = 100;
        wczytaneDokumenty->dodaj(d);
    }
    op.komunikaty.clear();

    EXPECT_TRUE(EksportSYMFONIAFK::generuj(symfoniaKodyZNIP, pokazWynik));

    const std::string plik = plikWFolderze("Plik_wyjściowy.txt");
    EXPECT_EQ(ile(plik, "\tid =1234563218\r\n"), 1u);
    EXPECT_EQ(ile(plik, "\tnazwa =Anna Kowal z bazy\r\n"), 1u) << "blok z wiersza ostatniego dokumentu";
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst, poczatek("id") +
                                          "\r\nid: 1234563218\r\n"
                                          "   symbol: KOWAL, nazwa: Anna Kowal z bazy\r\n"
                                          "   symbol: FIRMA X, nazwa: Firma X Jan Nowak\r\n" +
                                          ZAKONCZENIE);
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x30u | 0x2000u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[1].tekst, "WYNIK");
}

}  // namespace
