// Numery dokumentów skracane do pola formatu (EDI++ i SuperKsięga): jedno okno przed oknem wyniku, gdy różne
// numery rejestru dały w pliku ten sam numer (także równy numerowi innego dokumentu, który stoi bez zmian);
// ten sam numer rejestru na kilku dokumentach nie jest zderzeniem; wymienianie ograniczone; plik bez zmian.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/platforma.h"
#include "model/sklad_okna.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/numery_po_cieciu.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

const std::string POCZATEK =
    "Różne dokumenty mają w pliku wyjściowym ten sam numer: ich numery są dłuższe, niż pozwala format pliku, i po "
    "skróceniu stały się równe.\r\nProgram docelowy może uznać je za jeden dokument albo odrzucić plik.\r\n";
const std::string ZAKONCZENIE = "\r\nPo imporcie sprawdź te dokumenty w programie docelowym i popraw ich numery.";

TEST(NumeryPoCieciu, OknoTylkoORoznychNumerachRejestru) {
    platforma::OperatorSkryptowy op;
    // Numery trzymane jako widoki: teksty żyją do ostrzeżenia, jak numery dokumentów list eksportu.
    const std::vector<std::string> numery = {"KRAKOW/1", "KRAKOW/22", "KRAKOW/1", "B-1", "B/1", "B1", "C", "C"};
    NumeryPoCieciu n;
    n.dodaj("KRAKOW", numery[0]);
    n.dodaj("KRAKOW", numery[1]);
    n.dodaj("KRAKOW", numery[2]);  // ten sam numer rejestru drugi raz: nie drugi raz na liście
    n.dodaj("B1", numery[3]);
    n.dodaj("B1", numery[4]);
    n.dodaj("B1", numery[5]);  // bez zmian, a równy skróconym
    n.dodaj("B1", numery[5]);
    n.dodaj(numery[6], numery[6]);
    n.dodaj(numery[7], numery[7]);  // ten sam numer bez zmian na dwóch dokumentach: sprawa rejestru

    n.pokazOstrzezenie();

    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, POCZATEK +
                                          "\r\nnumer w pliku: B1\r\n"
                                          "   numer dokumentu: B1\r\n"
                                          "   numer dokumentu: B-1\r\n"
                                          "   numer dokumentu: B/1\r\n"
                                          "\r\nnumer w pliku: KRAKOW\r\n"
                                          "   numer dokumentu: KRAKOW/1\r\n"
                                          "   numer dokumentu: KRAKOW/22\r\n" +
                                          ZAKONCZENIE);
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x30u | 0x2000u);  // ostrzeżenie, OK, modalne zadania
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);

    // Skrócony numer jednego dokumentu i ten sam numer rejestru skrócony na kilku: okna nie ma.
    NumeryPoCieciu bezZderzen;
    const std::string dlugi = "FV/2024/03/ODDZIAL-KRAKOW/000001", krotki = "FV/1";
    bezZderzen.dodaj("FV/2024/03/ODDZIAL-K", dlugi);
    bezZderzen.dodaj("FV/2024/03/ODDZIAL-K", dlugi);
    bezZderzen.dodaj(krotki, krotki);
    EXPECT_EQ(bezZderzen.ostrzezenie(), "");
    op.komunikaty.clear();
    bezZderzen.pokazOstrzezenie();
    EXPECT_TRUE(op.komunikaty.empty());
}

// Dwanaście numerów: pod numerem najwyżej pięć dokumentów, teksty do 60 znaków, a numerów tyle, ile mieści się na
// ekranie (najwyżej 40 wierszy po 50 znaków): sześć, pozostałe sześć liczbą.
TEST(NumeryPoCieciu, OknoWymieniaNumeryPoPieciuDokumentowITekstyDo60ZnakowDoWysokosciEkranu) {
    NumeryPoCieciu n;
    std::vector<std::string> numery;
    numery.reserve(100);
    // Dwanaście numerów po dwa dokumenty, dodawane od końca; N00 ma ośmiu; jeden numer dokumentu długi.
    for (int i = 11; i >= 0; --i) {
        const std::string wPliku = std::string("N") + char('0' + i / 10) + char('0' + i % 10);
        for (int j = 0; j < (i == 0 ? 8 : 2); ++j) n.dodaj(wPliku, wPliku + "/" + char('a' + j));
    }
    const std::string dlugi = "N01/" + std::string(70, 'D');
    n.dodaj("N01", dlugi);

    std::string oczekiwany = POCZATEK +
                             "\r\nnumer w pliku: N00\r\n"
                             "   numer dokumentu: N00/a\r\n   numer dokumentu: N00/b\r\n"
                             "   numer dokumentu: N00/c\r\n   numer dokumentu: N00/d\r\n"
                             "   numer dokumentu: N00/e\r\n"
                             "   (i inne dokumenty z tym numerem: 3)\r\n";
    for (const char* k : {"N01", "N02", "N03", "N04", "N05"}) {
        oczekiwany += std::string("\r\nnumer w pliku: ") + k + "\r\n   numer dokumentu: " + k +
                      "/a\r\n   numer dokumentu: " + k + "/b\r\n";
        if (std::string(k) == "N01") oczekiwany += "   numer dokumentu: N01/" + std::string(56, 'D') + "...\r\n";
    }
    oczekiwany += "\r\n(i inne wspólne numery: 6)\r\n" + ZAKONCZENIE;
    EXPECT_EQ(n.ostrzezenie(), oczekiwany);
    EXPECT_LE(wierszyNaEkranie(oczekiwany), 40u);
}

TEST(NumeryPoCieciu, WielkiPlikLiniowoIOknoOgraniczone) {
    // 100 000 numerów pod jednym numerem w pliku, 100 000 par i 200 000 numerów bez zmian. Granica czasu
    // z zapasem na budowę z sanitizerami na zajętej maszynie.
    std::vector<std::string> teksty;
    teksty.reserve(200000);
    for (int i = 0; i < 200000; ++i) teksty.push_back("B" + std::to_string(i));
    const auto start = std::chrono::steady_clock::now();
    NumeryPoCieciu n;
    for (int i = 0; i < 100000; ++i) {
        n.dodaj("WSPOLNY", "W/" + std::to_string(i));
        n.dodaj("P" + std::to_string(i), "P/" + std::to_string(i) + "/a");
        n.dodaj("P" + std::to_string(i), "P/" + std::to_string(i) + "/b");
    }
    for (const std::string& t : teksty) n.dodaj(t, t);
    const std::string tekst = n.ostrzezenie();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
    EXPECT_LT(tekst.size(), 2000u);
    EXPECT_LE(wierszyNaEkranie(tekst), 40u);
    EXPECT_NE(tekst.find("(i inne wspólne numery: 99994)"), std::string::npos) << tekst;
}

// Numery jak w rejestrze oddziału: "FV/2024/03/ODDZIAL-KRAKOW/000001" i "…000002" mają w EDI++ to samo pole 5
// (20 znaków) i tę samą nazwę dokumentu (30 znaków), a w SuperKsiędze ten sam numer po usunięciu '/', '-'
// i odstępów i skróceniu do 22 znaków; faktura "FV/1" i dwa dokumenty z tym samym długim numerem obok nich.
class NumeryWEksportach : public testy::SrodowiskoEksportu {
protected:
    NumeryWEksportach() {
        wlacz(epp, {"FVSN_decyzja", "RDF_decyzja"});
        epp.kodyDokumentowEpp = {{"FVSN", "FS"}, {"RDF", "RF"}};
        wlacz(superksiega, {"FVSN_decyzja", "RDF_decyzja"});
    }
    void wczytaj(std::initializer_list<std::pair<const char*, const char*>> dokumenty) {
        wczytaneDokumenty->clear();
        const testy::DaneKontrahenta k{"ALFA", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Długa", "5", "", "00-950",
                                       "Warszawa", "5260250274"};
        for (const auto& [typ, numer] : dokumenty) {
            Dokument d = testy::dokumentPrzykladowy(typ, numer, "20240301", "", "", k);
            d.sumaNetto = d.netto23 = 100;
            d.sumaVAT = d.VAT23 = 23;
            d.sumaBrutto = d.brutto23 = 123;
            wczytaneDokumenty->dodaj(d);
        }
    }

    c4_Exp_Ust_InsertEPP epp;
    c4_Exp_Ust_SUPERKSIEGA superksiega;
};

void pokazWynik(bool, bool) { platforma::pokazKomunikat(nullptr, "WYNIK", "", 0); }

TEST_F(NumeryWEksportach, OknoPoOknieKluczyPrzedOknemWyniku) {
    struct Przypadek {
        const char* format;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
        const char* plik;
        std::string numer;   // numer w pliku
        std::string wPliku;  // pole z nim
    };
    const Przypadek przypadki[] = {
        {"E01", EksportInsertEPP::generuj, epp, "Plik_wyjściowy.epp", "FV/2024/03/ODDZIAL-K",
         ",\"FV/2024/03/ODDZIAL-K\",,"},
        {"E09", EksportSUPERKSIEGA::generuj, superksiega, "ZS_Plik_wyjściowy.xml", "FV202403ODDZIALKRAKOW0",
         "<DOKUMENT>FV202403ODDZIALKRAKOW0</DOKUMENT>"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.format);
        // Dwaj różni kontrahenci pod jednym kluczem: okno kluczy, potem okno numerów, na końcu wynik.
        wczytaj({{"FVSN", "FV/2024/03/ODDZIAL-KRAKOW/000001"},
                 {"FVSN", "FV/1"},
                 {"FVSN", "FV/2024/03/ODDZIAL-KRAKOW/000002"},
                 {"FVSN", "FV/2024/03/ODDZIAL-KRAKOW/000002"}});
        testy::zmienDokument(*wczytaneDokumenty, 1, [](Dokument& d) {
            d.kluczKontrahenta = "ALFA2";
            d.nazwaPelnaKontrahenta = "Alfa S.A.";
        });
        op.komunikaty.clear();

        EXPECT_TRUE(p.generuj(p.ustawienia, pokazWynik, {}));

        const std::string plik = plikWFolderze(p.plik);
        std::size_t ile = 0;
        for (std::size_t i = plik.find(p.wPliku); i != std::string::npos; i = plik.find(p.wPliku, i + 1)) ++ile;
        EXPECT_EQ(ile, 3u) << "cięcie zostaje";
        ASSERT_EQ(op.komunikaty.size(), 3u);
        EXPECT_EQ(op.komunikaty[0].tekst.find("Różni kontrahenci"), 0u) << op.komunikaty[0].tekst;
        EXPECT_EQ(op.komunikaty[1].tekst, POCZATEK + "\r\nnumer w pliku: " + p.numer +
                                              "\r\n"
                                              "   numer dokumentu: FV/2024/03/ODDZIAL-KRAKOW/000001\r\n"
                                              "   numer dokumentu: FV/2024/03/ODDZIAL-KRAKOW/000002\r\n" +
                                              ZAKONCZENIE);
        EXPECT_EQ(op.komunikaty[1].tytul, "UWAGA!");
        EXPECT_EQ(op.komunikaty[1].flagi, 0x30u | 0x2000u);
        EXPECT_EQ(op.komunikaty[1].wlasciciel, nullptr);
        EXPECT_EQ(op.komunikaty[2].tekst, "WYNIK");

        // Obok: ten sam długi numer na dwóch dokumentach i numery różne w pierwszych 20 znakach: bez okna.
        wczytaj({{"FVSN", "FV/2024/03/ODDZIAL-KRAKOW/000001"},
                 {"FVSN", "FV/2024/03/ODDZIAL-KRAKOW/000001"},
                 {"FVSN", "FV/2024/04/ODDZIAL-KRAKOW/000001"},
                 {"RDF", "RAPORT DOBOWY/2024/03/01/KASA-01"}});
        op.komunikaty.clear();
        EXPECT_TRUE(p.generuj(p.ustawienia, pokazWynik, {}));
        ASSERT_EQ(op.komunikaty.size(), 1u) << op.komunikaty[0].tekst;
        EXPECT_EQ(op.komunikaty[0].tekst, "WYNIK");
    }
}

// Raport dobowy EDI++ ma numer w polu 3 (30 znaków): dwa raporty różne dopiero za 30 znakiem.
TEST_F(NumeryWEksportach, RaportDobowyEppDoTrzydziestuZnakow) {
    wczytaj({{"RDF", "RAPORT DOBOWY/2024/03/01/KASA-01"}, {"RDF", "RAPORT DOBOWY/2024/03/01/KASA-02"}});
    wlacz(epp, {"RDF_decyzja"});
    op.komunikaty.clear();
    EXPECT_TRUE(EksportInsertEPP::generuj(epp, pokazWynik));
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst, POCZATEK +
                                          "\r\nnumer w pliku: RAPORT DOBOWY/2024/03/01/KASA-\r\n"
                                          "   numer dokumentu: RAPORT DOBOWY/2024/03/01/KASA-01\r\n"
                                          "   numer dokumentu: RAPORT DOBOWY/2024/03/01/KASA-02\r\n" +
                                          ZAKONCZENIE);
}

}  // namespace
