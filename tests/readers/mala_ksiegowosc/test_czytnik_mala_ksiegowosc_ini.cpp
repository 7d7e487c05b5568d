#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "model/zrzut_rejestru.h"
#include "platform/cp1250.h"
#include "platform/pliki.h"

#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

const std::string KATALOG = std::string(KATALOG_FIKSTUR) + "/mala_ksiegowosc/";
const std::string ZNACZNIKI = "[Dokument 1]\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\nNETTO=1\n";

TEST(CzytnikMalaKsiegowoscIni, PlikZCzteremaSekcjami) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(KATALOG + "mk_dokumenty.ini"), 0);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(srodowisko.pole.tekst, "mk_dokumenty-ZLN-20240415");
    ASSERT_EQ(srodowisko.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].filtr,
              std::string("ini (*.ini)\0*.ini\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].domyslneRozszerzenie, "ini");

    ASSERT_EQ(srodowisko.lista.size(), 3u);  // sekcja z FAKTURA=nie pominięta
    const testy::OczekiwanyDokument oczekiwane[] = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV 1/04/2024"}, {"dataWystawienia", "20240415"},
          {"dataSprzedazy", "20240414"}, {"dataWplywu", "20240415"}, {"terminZaplaty", "20240429"},
          {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "FIRMA ALFA SP. Z O.O."},
          {"nazwaKrótka", "FIRMA ALFA SP. Z O.O."}, {"symbolKontrahenta", "FIRMA ALFA"},
          {"nazwaPelnaKontrahenta", "Firma Alfa Sp. z o.o."}, {"ulicaKontrahenta", "3 MAJA"},
          {"nrBudynkuKontrahenta", "5"}, {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"},
          {"krajKontrahenta", "Polska"}, {"NIP", "521-301-72-28"}, {"fiskalizacja", "TAK"},
          {"kodyJPKV7", "GTU_05 MPP"}},
         {{"sumaNetto", 150}, {"sumaVAT", 27}, {"sumaBrutto", 177}, {"zaplaconaKwota", 100},
          {"pozostaloDoZaplaty", 77}, {"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"netto8", 50},
          {"VAT8", 4}, {"brutto8", 54}}},
        // Apostrof i ';' znikają, '&' staje się odstępem; same sumy trafiają do koszyka 23%.
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVZT"}, {"numerDok", "KOR1/2024"}, {"dataWystawienia", "20240410"},
          {"dataSprzedazy", "20240410"}, {"dataWplywu", "20240410"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "HURTOWNIA FARMACEUTYCZNA ONEIL   SYN SPÓŁKA AKCYJNA"},
          {"nazwaKrótka", "HURT. FARM. ONEIL  SYN S.A."}, {"symbolKontrahenta", "HURT. FARM. ONEIL SYN"},
          {"nazwaPelnaKontrahenta", "HURT. FARM. ONEIL  SYN S.A."}, {"ulicaKontrahenta", "RYNEK"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", -100}, {"sumaVAT", -23}, {"sumaBrutto", -123}, {"pozostaloDoZaplaty", -123},
          {"netto23", -100}, {"VAT23", -23}, {"brutto23", -123}}},
        // Korekta bez "KOREKTA": XXX; stawki się znoszą, więc sumy z NETTO/VAT/BRUTTO, netto8 zostaje.
        {{{"rodzTrans", "KRJ"}, {"typDok", "XXX"}, {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 10}, {"sumaVAT", 2.3}, {"sumaBrutto", 12.3}, {"pozostaloDoZaplaty", 12.3}, {"netto23", 10},
          {"VAT23", 2.3}, {"brutto23", 12.3}, {"netto8", -100}, {"brutto8", -100}}},
    };
    for (std::size_t i = 0; i < 3; ++i)
        testy::sprawdzDokument(srodowisko.lista[i], oczekiwane[i], "sekcja " + std::to_string(i + 1));

    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- korekty faktur zakupu towaru - 1\r\n- faktury sprzedaży - zafiskalizowane - 1\r\n"
                            "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n"
                            "Dokumenty pominięte (nie są fakturami): 1\r\n"
                            // Fikstura kończy się bez końca ostatniej linii (pusta nazwa kontrahenta, bez numeru).
                            "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: [Dokument 4], "
                            "KONTRAHENT-NAZWA PELNA = \"\"\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

TEST(CzytnikMalaKsiegowoscIni, RodzajDokumentu) {
    LicznikiWczytania liczniki;
    struct Przypadek {
        std::string linie;
        std::string typDok;
        std::string fiskalizacja;
    };
    const Przypadek przypadki[] = {
        {"SYMBOL DOKUMENTU=PZ\nKOREKTA=tak\n", "KFVZT", "NIE"},
        {"SYMBOL DOKUMENTU=PZ\nKOREKTA=TAK\n", "FVZT", "NIE"},
        {"SYMBOL DOKUMENTU=PZ\nPARAGON FISKALNY=tak\n", "FVZT", "TAK"},
        {"SYMBOL DOKUMENTU=FA\nKOREKTA=nie\nPARAGON FISKALNY=tak\n", "FVSF", "TAK"},
        {"SYMBOL DOKUMENTU=FA\nKOREKTA=tak\nPARAGON FISKALNY=tak\n", "KFVSF", "TAK"},
        {"SYMBOL DOKUMENTU=FA\nKOREKTA=nie\nPARAGON FISKALNY=nie\n", "FVSN", "NIE"},
        {"SYMBOL DOKUMENTU=FA\nKOREKTA=tak\n", "KFVSN", "NIE"},
        {"SYMBOL DOKUMENTU=FA\nKOREKTA=Tak\n", "XXX", "NIE"},
        {"SYMBOL DOKUMENTU=fa\nKOREKTA=nie\n", "XXX", "NIE"},
        {"SYMBOL DOKUMENTU=FA \nKOREKTA=nie\n", "XXX", "NIE"},
        {"SYMBOL DOKUMENTU=FZ\nKOREKTA=nie\n", "XXX", "NIE"},
        {"", "XXX", "NIE"},
    };
    for (const auto& p : przypadki) {
        const Dokument d = CzytnikMalaKsiegowoscIni::odczytajDokument("[Dokument 1]\n" + p.linie, liczniki);
        EXPECT_EQ(d.typDok, p.typDok) << p.linie;
        EXPECT_EQ(d.fiskalizacja, p.fiskalizacja) << p.linie;
    }
}

TEST(CzytnikMalaKsiegowoscIni, UliceOznaczeniaIKwoty) {
    LicznikiWczytania liczniki;
    struct Ulica {
        std::string wartosc, ulica, budynek;
    };
    const Ulica ulice[] = {
        {"3 MAJA 5", "3 MAJA", "5"}, {"KWIATOWA 12/4", "KWIATOWA", "12/4"}, {"RYNEK", "RYNEK", ""},
        {"ul. Polna  7 ", "ul. Polna", "7 "}, {"A12", "A12", ""}, {" 12", "12", ""}, {"", "", ""},
    };
    for (const auto& u : ulice) {
        const Dokument d =
            CzytnikMalaKsiegowoscIni::odczytajDokument("[Dokument 1]\nKONTRAHENT-ULICA=" + u.wartosc, liczniki);
        EXPECT_EQ(d.ulicaKontrahenta, u.ulica) << u.wartosc;
        EXPECT_EQ(d.nrBudynkuKontrahenta, u.budynek) << u.wartosc;
    }

    const Dokument wszystkie = CzytnikMalaKsiegowoscIni::odczytajDokument(
        "[Dokument 1]\nIMP=tak\nMPP=tak\nB_MPV_PROWIZJA=tak\nB_SPV_DOSTAWA=tak\nB_SPV=tak\nI_63=tak\nI_42=tak\n"
        "MR_UZ=tak\nMR_T=tak\nTT_D=tak\nTT_WNT=tak\nTP=tak\nEE=tak\nSW=tak\nGTU-13=tak\nGTU-12=tak\nGTU-11=tak\n"
        "GTU-10=tak\nGTU-09=tak\nGTU-08=tak\nGTU-07=tak\nGTU-06=tak\nGTU-05=tak\nGTU-04=tak\nGTU-03=tak\n"
        "GTU-02=tak\nGTU-01=tak\nVAT_RR=tak\nMK=tak\nFP=tak\nWEW=tak\nRO=tak\nGTU_01=tak\nFP=nie\n", liczniki);
    EXPECT_EQ(wszystkie.kodyJPKV7,
              "RO WEW FP MK VAT_RR GTU_01 GTU_02 GTU_03 GTU_04 GTU_05 GTU_06 GTU_07 GTU_08 GTU_09 GTU_10 GTU_11 "
              "GTU_12 GTU_13 SW EE TP TT_WNT TT_D MR_T MR_UZ I_42 I_63 B_SPV B_SPV_DOSTAWA B_MPV_PROWIZJA MPP IMP");

    const Dokument kwoty = CzytnikMalaKsiegowoscIni::odczytajDokument(
        "[Dokument 1]\nNETTO-23=1\nVAT-23=0,23\nNETTO-22=2\nVAT-22=0,44\nNETTO-08=3\nVAT-08=0,24\nNETTO-07=4\n"
        "VAT-07=0,28\nNETTO-05=5\nVAT-05=0,25\nNETTO-03=6\nVAT-03=0,18\nNETTO-0=7\nNETTO ZWOLNIONE=8\nNETTO=999\n"
        "ZAPŁACONO=50", liczniki);
    testy::sprawdzDokument(kwoty,
                           {{{"rodzTrans", "KRJ"}, {"typDok", "XXX"}, {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"}},
                            {{"netto23", 1}, {"VAT23", 0.23}, {"brutto23", 1.23}, {"netto22", 2}, {"VAT22", 0.44},
                             {"brutto22", 2.44}, {"netto8", 3}, {"VAT8", 0.24}, {"brutto8", 3.24}, {"netto7", 4},
                             {"VAT7", 0.28}, {"brutto7", 4.28}, {"netto5", 5}, {"VAT5", 0.25}, {"brutto5", 5.25},
                             {"netto3", 6}, {"VAT3", 0.18}, {"brutto3", 6.18}, {"netto0", 7}, {"brutto0", 7},
                             {"nettoZW", 8}, {"bruttoZW", 8}, {"sumaNetto", 36}, {"sumaVAT", 1.62},
                             {"sumaBrutto", 37.62}, {"zaplaconaKwota", 50}, {"pozostaloDoZaplaty", 37.62 - 50}}},
                           "wszystkie stawki");
}

// Stawki znoszące się do zera w groszach (ślad sumowania w double): sumy z kwot całego dokumentu.
TEST(CzytnikMalaKsiegowoscIni, StawkiZnoszaceSieWGroszach) {
    LicznikiWczytania liczniki;
    const Dokument d = CzytnikMalaKsiegowoscIni::odczytajDokument(
        "[Dokument 1]\nNETTO-23=0,10\nNETTO-08=0,20\nNETTO-05=-0,30\nNETTO=100\nVAT=23\nBRUTTO=123\n", liczniki);
    EXPECT_DOUBLE_EQ(d.sumaNetto, 100.0);
    EXPECT_DOUBLE_EQ(d.netto23, 100.0);
    EXPECT_DOUBLE_EQ(d.sumaBrutto, 123.0);
}

// Nagłówek sekcji liczy się tylko na początku linii (także po odstępach): nazwa kontrahenta
// "Firma Alfa [Dokument wewnętrzny]" nie ucina dokumentu przed kwotami.
TEST(CzytnikMalaKsiegowoscIni, NaglowekSekcjiTylkoNaPoczatkuLinii) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(KATALOG + "mk_naglowek_w_wartosci.ini"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    testy::sprawdzDokument(
        srodowisko.lista[0],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV 2/04/2024"}, {"dataWystawienia", "20240415"},
          {"dataSprzedazy", "20240415"}, {"dataWplywu", "20240415"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "FIRMA ALFA [DOKUMENT WEWNĘTRZNY]"},
          {"nazwaKrótka", "FIRMA ALFA [DOKUMENT WEWNĘTRZNY]"},
          {"symbolKontrahenta", "FIRMA ALFA [DOKUMENT WEWNĘTRZNY]"},
          {"nazwaPelnaKontrahenta", "Firma Alfa [Dokument wewnętrzny]"}, {"fiskalizacja", "NIE"}},
         {{"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"sumaNetto", 100}, {"sumaVAT", 23},
          {"sumaBrutto", 123}, {"zaplaconaKwota", 123}}},
        "FV 2/04/2024");
    // Nagłówek wcięty odstępami zaczyna sekcję jak dotąd.
    testy::sprawdzDokument(
        srodowisko.lista[1],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV 3/04/2024"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "BETA"}, {"nazwaKrótka", "BETA"}, {"symbolKontrahenta", "BETA"},
          {"nazwaPelnaKontrahenta", "Beta"}, {"fiskalizacja", "TAK"}},
         {{"netto8", 50}, {"VAT8", 4}, {"brutto8", 54}, {"sumaNetto", 50}, {"sumaVAT", 4}, {"sumaBrutto", 54},
          {"pozostaloDoZaplaty", 54}}},
        "FV 3/04/2024");
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                            "- faktury sprzedaży - niezafiskalizowane - 1\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);

    // Po tabulatorze i po CR bez LF nagłówek też zaczyna sekcję; po innym znaku nie.
    struct Przypadek {
        const char* przed;
        std::size_t dokumentow;
    };
    const Przypadek przypadki[] = {{"\n\t ", 2}, {"\r", 2}, {"\nx", 1}, {"=", 1}};
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika s;
        const std::string sekcja = "FAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\nNETTO=1\nVAT=0\nBRUTTO=1\n";
        ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(
                      s.plik("p.ini", "[Dokument 1]\n" + sekcja + p.przed + "[Dokument 2]\n" + sekcja)),
                  0);
        EXPECT_EQ(s.lista.size(), p.dokumentow) << p.przed;
    }

    // Plik zapisany z BOM UTF-8 (Notatnik) zaczyna się od nagłówka pierwszej sekcji: ten dokument zostaje.
    testy::SrodowiskoCzytnika zBom;
    const std::string sekcja = "FAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\nNETTO=1\nVAT=0\nBRUTTO=1\n";
    ASSERT_EQ(zBom.wczytaj<CzytnikMalaKsiegowoscIni>(
                  zBom.plik("bom.ini", "\xEF\xBB\xBF[Dokument 1]\r\n" + sekcja + "[Dokument 2]\r\n" + sekcja)),
              0);
    EXPECT_EQ(zBom.lista.size(), 2u);
}

// Kwoty z separatorami tysięcy ("1.100,00", "12.345.678,90", "1 353,00" z twardym odstępem A0) czytane
// w całości; jeden separator jest dziesiętny (1.25, 1.234). "1.2345,00" nie jest kwotą: 0 i okno, nie 1,2345.
TEST(CzytnikMalaKsiegowoscIni, KwotyZSeparatoramiTysiecy) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(KATALOG + "mk_separatory_tysiecy.ini"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    testy::sprawdzDokument(
        srodowisko.lista[0],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV 4/04/2024"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "GAMMA"}, {"nazwaKrótka", "GAMMA"}, {"symbolKontrahenta", "GAMMA"},
          {"nazwaPelnaKontrahenta", "Gamma"}, {"fiskalizacja", "NIE"}},
         {{"netto23", 1100}, {"VAT23", 253}, {"brutto23", 1353}, {"netto8", 12345678.9}, {"VAT8", 987654.31},
          {"brutto8", 13333333.21}, {"sumaNetto", 12346778.9}, {"sumaVAT", 987907.31},
          {"sumaBrutto", 13334686.21}, {"zaplaconaKwota", 1353}, {"pozostaloDoZaplaty", 13333333.21}}},
        "FV 4/04/2024");
    testy::sprawdzDokument(
        srodowisko.lista[1],
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "KOR 1/04/2024"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "GAMMA"}, {"nazwaKrótka", "GAMMA"}, {"symbolKontrahenta", "GAMMA"},
          {"nazwaPelnaKontrahenta", "Gamma"}, {"fiskalizacja", "NIE"}},
         {{"netto23", -1100}, {"VAT23", -253}, {"brutto23", -1353}, {"netto5", 1.25}, {"VAT5", 0.0625},
          {"brutto5", 1.3125}, {"netto0", 0}, {"brutto0", 0}, {"sumaNetto", -1098.75},
          {"sumaVAT", -252.9375}, {"sumaBrutto", -1351.6875}, {"zaplaconaKwota", 1.234},
          {"pozostaloDoZaplaty", -1352.9215}}},
        "KOR 1/04/2024");
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 2u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Nie można odczytać kwoty\r\nDokument: KOR 1/04/2024\r\nKwota w pliku: 1.2345,00",
                            "Błąd!", 0x00000010);
}

// Kwoty w nawiasach są ujemne, w stawkach i w sumach dokumentu (dotąd "(100,00)" czytało się +100).
TEST(CzytnikMalaKsiegowoscIni, KwotyWNawiasachUjemne) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string naglowek = "FAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\nSYMBOL DOKUMENTU=FA\nKOREKTA=tak\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(srodowisko.plik(
                  "n.ini", "[Dokument 1]\n" + naglowek + "NETTO-23=(1.000,00)\nVAT-23=(230,00)\nNETTO=1\n" +
                               "ZAPŁACONO=(1.230,00)\n[Dokument 2]\n" + naglowek +
                               "NETTO=(100,00)\nVAT=(23,00)\nBRUTTO=(123,00)\n")),
              0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    testy::sprawdzDokument(srodowisko.lista[0],
                           {{{"typDok", "KFVSN"}, {"kluczKontrahenta", "X"}, {"nazwaKrótka", "X"},
                             {"symbolKontrahenta", "X"}, {"nazwaPelnaKontrahenta", "x"}, {"rodzTrans", "KRJ"},
                             {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"}},
                            {{"netto23", -1000}, {"VAT23", -230}, {"brutto23", -1230}, {"sumaNetto", -1000},
                             {"sumaVAT", -230}, {"sumaBrutto", -1230}, {"zaplaconaKwota", -1230}}},
                           "stawki");
    testy::sprawdzDokument(srodowisko.lista[1],
                           {{{"typDok", "KFVSN"}, {"kluczKontrahenta", "X"}, {"nazwaKrótka", "X"},
                             {"symbolKontrahenta", "X"}, {"nazwaPelnaKontrahenta", "x"}, {"rodzTrans", "KRJ"},
                             {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"}},
                            {{"netto23", -100}, {"VAT23", -23}, {"brutto23", -123}, {"sumaNetto", -100},
                             {"sumaVAT", -23}, {"sumaBrutto", -123}, {"pozostaloDoZaplaty", -123}}},
                           "sumy");
}

TEST(CzytnikMalaKsiegowoscIni, CrPrzedLfNieSklejaLiniiICudzyslowyTypograficzneZnikaja) {
    // Plik zapisany z CR CR LF: po odczycie zostaje CR LF; linie nie mogą się skleić.
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka =
        srodowisko.plik("crcrlf.ini", "[Dokument 1]\r\r\nFAKTURA=tak\r\r\nKONTRAHENT-NAZWA PELNA=\x84" "Beta\x94\r\r\nTYP=FA\r\r\n"
                                      "NETTO-23=100\r\r\nVAT-23=23\r\r\nNETTO=1\r\r\nVAT=0\r\r\nBRUTTO=1\r\r\n");
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].nazwaPelnaKontrahenta(), "Beta");
    EXPECT_EQ(srodowisko.lista[0].netto23(), 100.0);
    EXPECT_EQ(srodowisko.lista[0].VAT23(), 23.0);
}

TEST(CzytnikMalaKsiegowoscIni, DowolneBajtyIBledy) {
    const std::string smieci = testy::losoweBajty(10, 200000);
    // Klucz po milionie odstępów i 200 000 linii z nim samym: sprawdzanie powtórzeń nie może wracać za każdym
    // razem do odstępów przed pierwszym wystąpieniem (przebieg kwadratowy: ponad minuta).
    std::string powtorzenia = ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=y\nTYP=FA\n" +
                              std::string(1000000, ' ') + "NETTO=1\n";
    for (int i = 0; i < 200000; ++i) powtorzenia += "NETTO=1\n";
    powtorzenia += "VAT=0\nBRUTTO=1\n";
    struct Przypadek {
        std::string opis;
        std::string bajty;
        int wynik;
        std::size_t dokumenty;
        bool niekompletny = false;  // urwany w ostatniej sekcji: odrzucony po wczytaniu, nic na liście
    };
    const Przypadek przypadki[] = {
        {"pusty plik", "", 1, 0},
        {"bez NETTO=", "[Dokument 1]\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\n", 1, 0},
        {"znaczniki małymi literami", "[dokument 1]\nkontrahent-nazwa pelna=x\ntyp=FA\nnetto=1\n", 1, 0},
        {"śmieci", smieci, 1, 0},
        {"znaczniki bez sekcji z odstępem", "[Dokument1]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=\nNETTO=\n", 0, 0},
        {"znaczniki bez sekcji, bez końca linii", "[Dokument1]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=\nNETTO=", 0, 0},
        {"sekcja bez faktury", ZNACZNIKI, 0, 0},
        // Ostatnia sekcja bez rodzaju i nazwy kontrahenta jest urwana, z końcem linii czy bez.
        {"ucięta sekcja", ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nNETTO-23=1", 0, 0, true},
        {"ucięta sekcja do końca linii", ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nNETTO-23=1\n", 0, 0, true},
        {"ucięta, za ostatnią linią same odstępy", ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nNETTO-23=1\n \t", 0, 0,
         true},
        {"ucięta między CR a LF", ZNACZNIKI + "[Dokument 2]\r\nFAKTURA=tak\r\nNETTO-23=1\r", 0, 0, true},
        // Sekcja z rodzajem, nazwą kontrahenta i sumami bez końca ostatniej linii, także urwana między CR a LF: pełna.
        {"pełna sekcja bez końca linii",
         ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=y\nTYP=FA\nNETTO=2\nVAT=0\nBRUTTO=2", 0, 1},
        {"pełna sekcja urwana między CR a LF",
         ZNACZNIKI + "[Dokument 2]\r\nFAKTURA=tak\r\nKONTRAHENT-NAZWA PELNA=y\r\nTYP=FA\r\nNETTO=2\r\nVAT=0\r\n"
                     "BRUTTO=2\r",
         0, 1},
        // Faktura bez sum (NETTO, VAT, BRUTTO są w każdej fakturze eksportu) i bez zapłaty za nimi: urwana.
        {"faktura bez sum na końcu pliku", ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=y\nNETTO=2\n",
         0, 0, true},
        // Bez końca linii i bez '=': klucz urwany przed wartością.
        {"klucz urwany przed '='", ZNACZNIKI + "[Dokument 2]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=y\nTYP=FA\nNET", 0, 0,
         true},
        // Śmieci w sekcji, która na końcu mówi, że jest fakturą, a nie ma sum: urwana.
        {"śmieci ze znacznikami", ZNACZNIKI + smieci + "[Dokument 9]FAKTURA=tak\n", 0, 0, true},
        {"śmieci ze znacznikami, bez końca linii", ZNACZNIKI + smieci + "[Dokument 9]FAKTURA=tak", 0, 0, true},
        {"śmieci ze znacznikami i sumami", ZNACZNIKI + smieci + "[Dokument 9]FAKTURA=tak\nNETTO=1\nVAT=0\nBRUTTO=1\n",
         0, 1},
        {"sam znacznik sekcji na końcu", ZNACZNIKI + "FAKTURA=tak\n[Dokument ", 0, 0, true},
        // Urwany, zanim doszedł do któregoś znacznika: samo okno pliku niekompletnego (dotąd okno budowy, a za nim
        // okno "Plik nie został wczytany"), gdy widać urwanie i plik ma sekcję albo zaczyna się nagłówkiem eksportu.
        {"urwany w kluczu przed znacznikami", "[Nagłówek]\r\nWERSJA=1\r\n[Dokument 1]\r\nFAKTURA=tak\r\nTY", 0, 0, true},
        {"urwany za nagłówkiem sekcji przed znacznikami", "[Nagłówek]\r\nWERSJA=1\r\n[Dokument 1]\r\n", 0, 0, true},
        {"urwany w fladze przed znacznikami", "[Nagłówek]\r\n[Dokument 1]\r\nFAKTURA=ta", 0, 0, true},
        {"urwany w nagłówku sekcji", "[Nagłówek]\r\nWERSJA=1\r\n[Dokum", 0, 0, true},
        {"bez znacznika na końcu pełnej linii, faktura bez sum",
         "[Nagłówek]\r\nWERSJA=1\r\n[Dokument 1]\r\nFAKTURA=tak\r\nTYP=FA", 0, 0, true},
        {"bez znacznika na końcu pełnej linii", "[Nagłówek]\r\nWERSJA=1\r\n[Dokument 1]\r\nFAKTURA=nie\r\nTYP=FA", 1,
         0},
        {"bez nagłówka eksportu i sekcji, linia bez '='", "WERSJA=1\r\n[Dokum", 1, 0},
        {"klucz po odstępach powtórzony w wielu liniach", powtorzenia, 0, 1},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        // Granica czasu z dużym zapasem (sanitizery, maszyna dzielona); liniowo to ułamek sekundy.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(srodowisko.plik("x.ini", p.bajty)), p.wynik) << p.opis;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << p.opis;
        EXPECT_EQ(testy::plikWczytany, p.wynik == 0 && !p.niekompletny) << p.opis;
        if (p.wynik == 1) {
            ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
            testy::sprawdzKomunikat(srodowisko.op.komunikaty[0], "Plik ma nieprawidłową strukturę", "Błąd 482",
                                    testy::BLAD_ZADANIOWY, p.opis);
        } else if (p.niekompletny) {
            ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
            testy::sprawdzOknoUrwanego(srodowisko.op.komunikaty[0], "Błąd 482", p.opis);
            EXPECT_TRUE(srodowisko.lista.empty()) << p.opis;
        } else {
            EXPECT_GE(srodowisko.lista.size(), p.dokumenty) << p.opis;
            if (!p.opis.starts_with("śmieci ze znacznikami")) {
                EXPECT_EQ(srodowisko.lista.size(), p.dokumenty) << p.opis;
            }
            ASSERT_FALSE(srodowisko.op.komunikaty.empty()) << p.opis;
            EXPECT_EQ(srodowisko.op.komunikaty.back().tytul, "") << p.opis;  // podsumowanie
        }
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka) << p.opis;
    }
}

void sprawdzNiekompletny(const std::string& bajty) {
    SCOPED_TRACE(bajty.substr(bajty.size() > 16 ? bajty.size() - 16 : 0));
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(srodowisko.plik("urwany.ini", bajty)), 0);
    EXPECT_FALSE(testy::plikWczytany);
    EXPECT_TRUE(srodowisko.lista.empty());
    EXPECT_EQ(srodowisko.pole.tekst, "");
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzOknoUrwanego(srodowisko.op.komunikaty[0], "Błąd 482");
}

// Plik, który czytnik odrzuca jako urwany (dokumentow 0), albo wczytuje z tyloma dokumentami.
struct Urwanie {
    const char* opis;
    std::string tresc;
    std::size_t dokumentow;
};
// Każdy przypadek: okno pliku niekompletnego albo plik wczytany, którego listę sprawdza jeszcze sprawdzWczytany.
template <class SprawdzWczytany>
void sprawdzUrwania(const std::vector<Urwanie>& przypadki, SprawdzWczytany sprawdzWczytany) {
    for (const Urwanie& p : przypadki) {
        SCOPED_TRACE(p.opis);
        if (p.dokumentow == 0) {
            sprawdzNiekompletny(p.tresc);
            continue;
        }
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("p.ini", p.tresc)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.lista.size(), p.dokumentow);
        sprawdzWczytany(s);
    }
}

// Plik urwany w ostatniej sekcji (eksport przerwany, kopia niepełna) dawał normalne podsumowanie i sumy
// z części kwot (VAT=23,4 zamiast 23,48, brak BRUTTO); teraz jedno okno błędu, nic na liście i plik
// niewczytany. Urwany w linii: faktura bez sumy, którą ma inna faktura, albo linia bez '='. Urwany na końcu
// linii: faktura bez sum. Cała treść, z końcem ostatniej linii i bez niego, wczytuje się cała.
TEST(CzytnikMalaKsiegowoscIni, PlikUrwanyWOstatniejSekcjiOdrzucony) {
    const std::string sekcje =
        "[Dokument 1]\r\nFAKTURA=tak\r\nSYMBOL DOKUMENTU=FA\r\nKOREKTA=nie\r\nNUMER FAKTURY=FV 1\r\n"
        "KONTRAHENT-NAZWA PELNA=Alfa\r\nTYP=FA\r\nNETTO=100,00\r\nVAT=23,00\r\nBRUTTO=123,00\r\n"
        "[Dokument 2]\r\nFAKTURA=tak\r\nSYMBOL DOKUMENTU=FA\r\nKOREKTA=nie\r\nNUMER FAKTURY=FV 2\r\n"
        "KONTRAHENT-NAZWA PELNA=Beta\r\nTYP=FA\r\nNETTO=102,08\r\nVAT=23,48\r\nBRUTTO=125,56\r\n";
    const std::size_t vat = sekcje.rfind("VAT=23,48");
    const std::size_t brutto = sekcje.rfind("BRUTTO=");
    const std::size_t nazwa = sekcje.rfind("KONTRAHENT-NAZWA PELNA=");
    for (const std::string& bajty : {sekcje.substr(0, vat + 8), sekcje.substr(0, brutto + 4), sekcje.substr(0, nazwa)})
        sprawdzNiekompletny(bajty);
    for (const std::string& bajty : {sekcje, sekcje.substr(0, sekcje.size() - 2)}) {
        testy::SrodowiskoCzytnika caly;
        ASSERT_EQ(caly.wczytaj<CzytnikMalaKsiegowoscIni>(caly.plik("caly.ini", bajty)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(caly.lista.size(), 2u);
        EXPECT_DOUBLE_EQ(caly.lista[1].sumaVAT(), 23.48);
        EXPECT_DOUBLE_EQ(caly.lista[1].sumaBrutto(), 125.56);
        ASSERT_EQ(caly.op.komunikaty.size(), 1u);
        EXPECT_EQ(caly.op.komunikaty[0].tytul, "");
    }
}

// Fikstura urwana tuż za końcem linii "NETTO=10" ostatniej sekcji (bez VAT, BRUTTO i nazwy kontrahenta)
// wczytywała się z ostatnim dokumentem 10/0/0 zamiast 10/2,30/12,30. Cała fikstura, której ostatnia linia
// (pusta nazwa kontrahenta) nie ma końca linii, wczytuje się jak dotąd (PlikZCzteremaSekcjami).
TEST(CzytnikMalaKsiegowoscIni, FiksturaUrwanaNaKoncuLiniiOdrzucona) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_dokumenty.ini", bajty));
    sprawdzNiekompletny(bajty.substr(0, bajty.rfind("NETTO=10\r\n") + 10));
}

// Plik urwany na końcu linii w ostatniej sekcji wczytywał się ze zwykłym podsumowaniem: za "VAT-23=-150,82" korekta
// z brutto -806,54 zamiast -1020,39, za samym nagłówkiem "[Dokument 3]" jako sekcja pominięta. Urwanie przed końcem
// sum (sekcja bez którejś z nich, którą mają inne faktury) to okno pliku niekompletnego. Za sumami zostają klucze,
// których pełna sekcja może nie mieć (zapłata, GTU, MPP): urwanie tam nie różni się od pełnej sekcji bez nich i plik
// wczytuje się z tym, co zostało (dotąd odrzucany, bo inne sekcje kończyły się "MPP"). Cały plik, także bez końca
// ostatniej linii, wczytuje się cały.
TEST(CzytnikMalaKsiegowoscIni, UrwanieNaKoncuLiniiOstatniejSekcji) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_trzy_faktury.ini", bajty));
    const std::size_t brutto = bajty.rfind("BRUTTO=-1020,39");
    std::size_t odrzuconych = 0;
    std::vector<std::string> wczytane;
    for (std::size_t p = bajty.find('\n', bajty.rfind("[Dokument 3]")); p + 1 < bajty.size();
         p = bajty.find('\n', p + 1)) {
        if (p < brutto) {
            sprawdzNiekompletny(bajty.substr(0, p + 1));
            ++odrzuconych;
            continue;
        }
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("u.ini", bajty.substr(0, p + 1))), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.lista.size(), 3u);
        EXPECT_DOUBLE_EQ(s.lista[2].sumaBrutto(), -1020.39);
        wczytane.push_back(std::to_string(s.lista[2].zaplaconaKwota()) + " [" + std::string(s.lista[2].kodyJPKV7()) + "]");
    }
    EXPECT_EQ(odrzuconych, 23u);
    EXPECT_EQ(wczytane, (std::vector<std::string>{"0.000000 []", "-1020.390000 []", "-1020.390000 [GTU_05]"}));
    for (const std::string& caly : {bajty, bajty.substr(0, bajty.size() - 2)}) {
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("caly.ini", caly)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.lista.size(), 3u);
        testy::sprawdzDokument(
            s.lista[2],
            {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "KOR 1/04/2024"}, {"dataWystawienia", "20240417"},
              {"dataSprzedazy", "20240417"}, {"dataWplywu", "20240417"}, {"formaPlatnosci", "przelew"},
              {"kluczKontrahenta", "GAMMA S.A."}, {"nazwaKrótka", "GAMMA S.A."}, {"symbolKontrahenta", "GAMMA"},
              {"nazwaPelnaKontrahenta", "Gamma S.A."}, {"ulicaKontrahenta", "Krótka"}, {"nrBudynkuKontrahenta", "1"},
              {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Łódź"}, {"krajKontrahenta", "Polska"},
              {"NIP", "526-025-09-95"}, {"fiskalizacja", "NIE"}, {"kodyJPKV7", "GTU_05 MPP"}},
             {{"netto23", -655.72}, {"VAT23", -150.82}, {"brutto23", -806.54}, {"netto8", -198.01}, {"VAT8", -15.84},
              {"brutto8", -213.85}, {"sumaNetto", -853.73}, {"sumaVAT", -166.66}, {"sumaBrutto", -1020.39},
              {"zaplaconaKwota", -1020.39}}},
            "KOR 1/04/2024");
    }
}

// Koniec ostatniej sekcji, pliki całe i ucięte w jednej tabeli. Odrzucona jako urwana tylko sekcja, jakiej nie ma
// żaden cały plik: faktura bez którejś sumy (NETTO, VAT, BRUTTO są w każdej fakturze eksportu) i bez zapłaty, którą
// eksport pisze za nimi, sam nagłówek sekcji, a bez końca ostatniej linii klucz bez '=', flaga, która jest tylko
// początkiem "tak" albo "nie", i kwota urwana przed groszami albo do znaku. Inna linia bez końca może być cała: plik
// się wczytuje, a podsumowanie nazywa fakturę, klucz i wartość (dotąd "ZAPŁACONO=17" z 173,00 wczytywało się bez
// słowa z zapłatą 17,00, a "BRUTTO=177,0" i stawki nie dające sum odrzucała arytmetyka, którą cała sekcja może nie
// spełnić). Ostatnia sekcja nie jest porównywana z innymi sekcjami pliku: sekcja bez klucza "FAKTURA", który mają
// inne, i pierwsza faktura zakupu za sprzedażami wczytują się jak każde inne.
TEST(CzytnikMalaKsiegowoscIni, KoniecOstatniejSekcji) {
    const auto faktura = [](int numer, const std::string& koniec, const std::string& stawki = "") {
        return "[Dokument " + std::to_string(numer) + "]\r\nFAKTURA=tak\r\nTYP=FA\r\nSYMBOL DOKUMENTU=FA\r\n" +
               "KOREKTA=nie\r\nNUMER FAKTURY=FV " + std::to_string(numer) +
               "\r\nKONTRAHENT-NAZWA PELNA=Alfa\r\nNETTO-23=100,00\r\nVAT-23=23,02\r\nNETTO-08=50,00\r\n" +
               "VAT-08=4,00\r\n" + stawki + "NETTO=150,00\r\nVAT=27,02\r\nBRUTTO=177,02\r\n" + koniec;
    };
    const std::string dwie = "[Nagłówek]\r\nWERSJA=1\r\n" + faktura(1, "ZAPŁACONO=177,02\r\nMPP=tak\r\n") +
                             faktura(2, "ZAPŁACONO=177,02\r\nMPP=tak\r\n");
    const std::string trzecia = faktura(3, "");
    const auto przed = [&trzecia](const std::string& linia, std::size_t dodac = 0) {
        return trzecia.substr(0, trzecia.find(linia) + dodac);
    };
    const std::string nieFaktura =
        "[Dokument 3]\r\nFAKTURA=nie\r\nTYP=FA\r\nSYMBOL DOKUMENTU=FA\r\nKOREKTA=nie\r\nNETTO=1\r\n";
    const std::string bezFlagi = "[Dokument 3]\r\nTYP=KP\r\nSYMBOL DOKUMENTU=KP\r\nNUMER=KP 1\r\nKWOTA=50,00\r\n";
    const std::string zakup = "[Dokument 3]\r\nFAKTURA=tak\r\nTYP=PZ\r\nSYMBOL DOKUMENTU=PZ\r\nKOREKTA=nie\r\n"
                              "NUMER FAKTURY=FZ 3\r\nKONTRAHENT-NAZWA PELNA=Beta\r\nNETTO-08=200,00\r\nVAT-08=16,00\r\n"
                              "NETTO=200,00\r\nVAT=16,00\r\nBRUTTO=216,00\r\nZAPŁACONO=0\r\n";
    const auto bezKonca = [](const std::string& tekst) { return tekst.substr(0, tekst.size() - 2); };
    const std::string URWANY = "(urwany)";
    struct Przypadek {
        const char* opis;
        std::string ostatnia;  // za dwiema fakturami
        std::string sprawdz;   // za "sprawdź: " w podsumowaniu; "": bez wiersza; URWANY: plik odrzucony
        std::size_t dokumentow = 3;
    };
    const Przypadek przypadki[] = {
        {"bez MPP", faktura(3, "ZAPŁACONO=177,02\r\n"), ""},
        {"z MPP=nie", faktura(3, "ZAPŁACONO=0\r\nMPP=nie\r\n"), ""},
        {"bez ZAPŁACONO", faktura(3, "MPP=tak\r\n"), ""},
        {"za sumami na końcu linii", trzecia, ""},
        {"z MPP=TAK i samym CR", faktura(3, "MPP=TAK\r"), ""},
        {"z zapłatą i samym CR", faktura(3, "ZAPŁACONO=177,\r"), ""},
        {"bez ZAPŁACONO i MPP, bez końca linii", bezKonca(trzecia), "FV 3, BRUTTO = \"177,02\""},
        {"z MPP=TAK bez końca linii", faktura(3, "MPP=TAK"), "FV 3, MPP = \"TAK\""},
        {"z MPP=nie bez końca linii", faktura(3, "MPP=nie"), "FV 3, MPP = \"nie\""},
        {"w zapłacie, cyfry", faktura(3, "ZAPŁACONO=17"), "FV 3, ZAPŁACONO = \"17\""},
        {"w zapłacie, cyfry, z Ctrl-Z", faktura(3, "ZAPŁACONO=17\x1A"), "FV 3, ZAPŁACONO = \"17\""},
        {"w BRUTTO, w granicy zaokrągleń stawek", przed("177,02", 5), "FV 3, BRUTTO = \"177,0\""},
        {"w BRUTTO, cyfry", przed("177,02", 2), "FV 3, BRUTTO = \"17\""},
        {"stawki nie dające sum, bez końca linii", bezKonca(faktura(3, "", "NETTO-05=9,00\r\n")),
         "FV 3, BRUTTO = \"177,02\""},
        {"przed sumami", przed("NETTO=150"), URWANY},
        {"przed BRUTTO", przed("BRUTTO="), URWANY},
        {"przed symbolem", przed("SYMBOL DOKUMENTU="), URWANY},
        {"w BRUTTO za przecinkiem", przed("177,02", 4), URWANY},
        {"w fladze", faktura(3, "ZAPŁACONO=0\r\nMPP=TA"), URWANY},
        {"w fladze przed wartością", faktura(3, "ZAPŁACONO=0\r\nMPP="), URWANY},
        {"w oznaczeniu GTU", faktura(3, "GTU-05=t"), URWANY},
        {"w \"nie\" oznaczenia", faktura(3, "GTU-05=ni"), URWANY},
        {"w zapłacie za przecinkiem", faktura(3, "ZAPŁACONO=177,"), URWANY},
        {"w zapłacie za minusem", faktura(3, "ZAPŁACONO=-"), URWANY},
        {"w kluczu zapłaty", faktura(3, "ZAPŁAC"), URWANY},
        {"sam nagłówek sekcji", "[Dokument 3]\r\n", URWANY},
        // Sekcje, które nie są fakturą: nic się z nich nie wczytuje, ale linia bez końca jest nazwana jak każda.
        {"sekcja bez faktury", nieFaktura, ""},
        {"sekcja bez faktury, bez końca linii", bezKonca(nieFaktura), "[Dokument 3], NETTO = \"1\""},
        {"flaga \"ta\" z końcem linii", "[Dokument 3]\r\nFAKTURA=ta\r\n", ""},
        {"flaga \"nie\" bez końca linii", "[Dokument 3]\r\nFAKTURA=nie", "[Dokument 3], FAKTURA = \"nie\""},
        {"flaga faktury \"ta\"", "[Dokument 3]\r\nFAKTURA=ta", URWANY},
        {"flaga faktury \"n\"", "[Dokument 3]\r\nFAKTURA=n", URWANY},
        {"sekcja bez klucza FAKTURA, który mają inne", bezFlagi, ""},
        {"sekcja bez klucza FAKTURA, bez końca linii", bezKonca(bezFlagi), "[Dokument 3], KWOTA = \"50,00\""},
        {"zakup za sprzedażami", zakup, "", 3},
        {"zakup bez końca linii", bezKonca(zakup), "FZ 3, ZAPŁACONO = \"0\"", 3},
        // Faktura bez sum, za to z zapłatą (sumy są przed nią): cała.
        {"faktura z zapłatą bez sum", przed("NETTO=150") + "ZAPŁACONO=10,00\r\n", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        if (p.sprawdz == URWANY) {
            sprawdzNiekompletny(dwie + p.ostatnia);
            continue;
        }
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("p.ini", dwie + p.ostatnia)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        const bool faktura3 = p.ostatnia.find("FAKTURA=tak") != std::string::npos;
        ASSERT_EQ(s.lista.size(), faktura3 ? p.dokumentow : 2u);
        // Stawki dają sumy dokumentu; nierówne sumom z pliku zostają, jak w każdej fakturze.
        if (faktura3 && p.ostatnia.find("FV 3") != std::string::npos) {
            EXPECT_DOUBLE_EQ(s.lista[2].sumaBrutto(),
                             p.ostatnia.find("NETTO-05") == std::string::npos ? 177.02 : 186.02);
        }
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        const std::string& podsumowanie = s.op.komunikaty[0].tekst;
        if (p.sprawdz.empty()) {
            EXPECT_EQ(podsumowanie.find("bez znaku końca wiersza"), std::string::npos) << podsumowanie;
        } else {
            EXPECT_TRUE(podsumowanie.ends_with("\r\nPlik kończy się bez znaku końca wiersza; jeśli został ucięty, "
                                               "sprawdź: " + p.sprawdz + "\r\n"))
                << podsumowanie;
        }
    }
    // Zapłata urwana w cyfrach: dokument z tym, co zostało, a podsumowanie to mówi (pozostało 160,02 z 177,02).
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("z.ini", dwie + faktura(3, "ZAPŁACONO=17"))), 0);
    ASSERT_EQ(s.lista.size(), 3u);
    EXPECT_DOUBLE_EQ(s.lista[2].zaplaconaKwota(), 17.0);
    EXPECT_DOUBLE_EQ(s.lista[2].pozostaloDoZaplaty(), 160.02);
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                            "DOKUMENTY KRAJOWE:\r\n- faktury sprzedaży - niezafiskalizowane - 3\r\n\r\n"
                            "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: FV 3, ZAPŁACONO = "
                            "\"17\"\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Dwa eksporty w jednym pliku ("copy /b"), pierwszy urwany: dotąd wczytywały się bez słowa, z fakturą bez
// kontrahenta i kwot albo bez urwanej faktury. Teraz nagłówek następnego eksportu (na początku linii albo doklejony do
// urwanej linii, która nie jest wartością) kończy część przed nim, sądzoną jak plik, który tam się kończy; całe części
// wczytują się wszystkie, każda sekcja najpóźniej do końca swojej części, a podsumowanie podaje liczbę eksportów.
// Nagłówek za '=' albo odstępem ("KONTRAHENT-NAZWA PELNA=[Nagłówek]", dotąd Błąd 482; "Gamma [Nagłówek]") jest
// tekstem wartości.
TEST(CzytnikMalaKsiegowoscIni, EksportyZlaczoneWJednymPliku) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_trzy_faktury.ini", e));
    const auto przed = [&e](const std::string& tekst, std::size_t dodac = 0) {
        const std::size_t p = e.rfind(tekst);
        EXPECT_NE(p, std::string::npos) << tekst;
        return e.substr(0, p + dodac);
    };
    std::string wWartosci = e;
    wWartosci.replace(wWartosci.find("Gamma S.A."), 10, "Gamma [Nagłówek] S.A.");
    std::string calaWartosc = e;
    calaWartosc.replace(calaWartosc.find("Gamma S.A."), 10, "[Nagłówek]");
    calaWartosc.erase(calaWartosc.find("[Nagłówek]") + 10, calaWartosc.find("\r\n", calaWartosc.find("[Nagłówek]")) -
                                                              calaWartosc.find("[Nagłówek]") - 10);

    const std::string dwaEksporty =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 4\r\n- korekty faktur sprzedaży - niezafiskalizowanych - 2\r\n"
        "\r\nEksporty złączone w jednym pliku (wczytane wszystkie): 2\r\n";
    const std::string doklejony =
        dwaEksporty +
        "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: KOR 1/04/2024, MPP = \"TAK\"\r\n";
    const std::string jeden =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 2\r\n- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n";
    const struct {
        const char* opis;
        std::string tresc;
        const char* podsumowanie;  // nullptr: odrzucony jako urwany
    } przypadki[] = {
        {"dwa pełne eksporty", e + e, dwaEksporty.c_str()},
        // Część przed doklejoną kończy się bez końca linii: podsumowanie nazywa jej ostatnią wartość.
        {"pierwszy bez końca ostatniej linii, drugi doklejony", e.substr(0, e.size() - 2) + e, doklejony.c_str()},
        {"pierwszy urwany za flagą faktury", przed("TYP=FA", 0) + e, nullptr},
        {"pierwszy urwany w kwocie, drugi doklejony w tej linii", przed("NETTO-23=-655,72", 14) + e, nullptr},
        {"pierwszy urwany w kluczu, drugi doklejony w tej linii", przed("NETTO-23=-655,72", 5) + e, nullptr},
        {"pierwszy urwany na końcu linii przed sumami", przed("NETTO=-853,73") + e, nullptr},
        {"pierwszy urwany w nagłówku sekcji", przed("[Dokument 3]", 6) + e, nullptr},
        {"pierwszy urwany w fladze", przed("MPP=TAK", 6) + e, nullptr},
        // Za sumami nic nie odróżnia urwania od pełnej sekcji bez zapłaty i oznaczeń.
        {"pierwszy urwany za sumami", przed("ZAPŁACONO=-1020,39") + e, dwaEksporty.c_str()},
        {"drugi urwany przed sumami", e + przed("NETTO=-853,73"), nullptr},
        {"pierwszy eksport bez sekcji", "[Nagłówek]\r\nWERSJA=1\r\n" + e, jeden.c_str()},
        {"nagłówek eksportu w wartości", wWartosci, jeden.c_str()},
        {"nagłówek eksportu całą wartością", calaWartosc, jeden.c_str()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        if (!p.podsumowanie) {
            sprawdzNiekompletny(p.tresc);
            continue;
        }
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("z.ini", p.tresc)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(s.op.komunikaty[0], p.podsumowanie, "", testy::INFORMACJA_ZADANIOWA);
        // Korekta każdego eksportu ma swoje kwoty i kontrahenta (nagłówek drugiego eksportu nie należy do niej).
        for (const Dokument& d : testy::rozpakowane(s.lista)) {
            if (d.numerDok != "KOR 1/04/2024") continue;
            EXPECT_DOUBLE_EQ(d.sumaBrutto, -1020.39);
            EXPECT_EQ(d.miastoKontrahenta, "Łódź");
        }
    }
}

// Pełne pliki, których ostatnia sekcja nie ma kluczy innych sekcji, wczytują się całe: sekcja bez faktury
// (bez nazwy kontrahenta i sum), faktura detaliczna bez kontrahenta, sekcja bez klucza, którym kończy się
// jedna inna sekcja (GTU tylko przy części faktur), i Ctrl-Z za ostatnim końcem linii.
TEST(CzytnikMalaKsiegowoscIni, PelnePlikiZInnymiKluczamiOstatniejSekcjiWczytane) {
    const std::string faktura =
        "[Dokument 1]\r\nFAKTURA=tak\r\nTYP=FA\r\nSYMBOL DOKUMENTU=FA\r\nNUMER FAKTURY=FV 1\r\n"
        "KONTRAHENT-NAZWA PELNA=Alfa\r\nNETTO=100\r\nVAT=23\r\nBRUTTO=123\r\nGTU-05=tak\r\n";
    std::string fikstura;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_dokumenty.ini", fikstura));
    const struct {
        const char* opis;
        std::string bajty;
        std::size_t dokumentow;
    } przypadki[] = {
        {"ostatnia sekcja bez faktury",
         faktura + "[Dokument 2]\r\nFAKTURA=nie\r\nTYP=FA\r\nSYMBOL DOKUMENTU=FA\r\nKOREKTA=nie\r\nNETTO=1\r\n", 1},
        {"faktura detaliczna bez kontrahenta",
         faktura + "[Dokument 2]\r\nFAKTURA=tak\r\nTYP=FA\r\nNETTO=10\r\nVAT=2,3\r\nBRUTTO=12,3\r\n", 2},
        {"bez klucza końca jednej innej sekcji, bez końca linii",
         faktura + "[Dokument 2]\r\nFAKTURA=tak\r\nTYP=FA\r\nKONTRAHENT-NAZWA PELNA=Beta\r\nNETTO=100\r\n"
                   "VAT=23\r\nBRUTTO=123",
         2},
        {"Ctrl-Z za końcem linii", fikstura + "\r\n\x1A", 3},
        {"Ctrl-Z za ostatnią linią", fikstura + "\x1A", 3},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(srodowisko.plik("p.ini", p.bajty)), 0) << p.opis;
        EXPECT_TRUE(testy::plikWczytany) << p.opis;
        EXPECT_EQ(srodowisko.lista.size(), p.dokumentow) << p.opis;
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
        EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, "") << p.opis;
    }
}

// Zgubiony nagłówek "[Dokument N]" łączył dwie sekcje w jedną: czytnik brał pierwsze wartości kluczy, a druga
// faktura znikała bez słowa. Teraz klucz faktury powtórzony w sekcji z inną wartością to błąd struktury: okno
// "Błąd 482", nic na liście, bez podsumowania. Ten sam klucz z tą samą wartością i klucz w dłuższym kluczu
// wczytują się jak dotąd.
TEST(CzytnikMalaKsiegowoscIni, DwieFakturyWJednejSekcjiToBladStruktury) {
    std::string fikstura;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_dokumenty.ini", fikstura));
    for (const char* naglowek : {"[Dokument 2]\r\n", "[Dokument 3]\r\n", "[Dokument 4]\r\n"}) {
        SCOPED_TRACE(naglowek);
        const std::size_t p = fikstura.find(naglowek);
        ASSERT_NE(p, std::string::npos);
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(srodowisko.plik(
                      "z.ini", fikstura.substr(0, p) + fikstura.substr(p + std::string_view(naglowek).size()))),
                  0);
        EXPECT_FALSE(testy::plikWczytany);
        EXPECT_TRUE(srodowisko.lista.empty());
        EXPECT_EQ(srodowisko.pole.tekst, "");
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[0], "Plik ma nieprawidłową strukturę", "Błąd 482",
                                testy::BLAD_ZADANIOWY);
    }

    const auto faktura = [](const char* przedVat) {
        return std::string("[Dokument 1]\r\nFAKTURA=tak\r\nTYP=FA\r\nSYMBOL DOKUMENTU=FA\r\nKOREKTA=nie\r\n"
                           "NUMER FAKTURY=FV 1\r\nKONTRAHENT-NAZWA PELNA=Alfa\r\nNETTO=100\r\n") +
               przedVat + "VAT=23\r\nBRUTTO=123\r\n";
    };
    const struct {
        const char* opis;
        std::string dopisek;  // linie dopisane na końcu faktury
        bool blad;
        const char* przedVat = "";  // odstępy przed pierwszym "VAT="
    } przypadki[] = {
        {"drugi numer", "NUMER FAKTURY=FV 2\r\n", true},
        {"druga kwota VAT po odstępie", "  VAT=5\r\n", true},
        {"pierwsza kwota VAT po odstępach, druga inna", "VAT=5\r\n", true, " \t "},
        {"pierwsza kwota VAT po odstępach, druga ta sama", "VAT=23\r\n", false, " \t "},
        {"druga flaga faktury", "FAKTURA=nie\r\n", true},
        {"ten sam rodzaj i numer jeszcze raz", "TYP=FA\r\nNUMER FAKTURY=FV 1\r\n", false},
        {"VAT w dłuższym kluczu", "KWOTA VAT=5\r\n", false},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(
                      srodowisko.plik("d.ini", faktura(p.przedVat) + p.dopisek)),
                  0)
            << p.opis;
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
        if (p.blad) {
            testy::sprawdzKomunikat(srodowisko.op.komunikaty[0], "Plik ma nieprawidłową strukturę", "Błąd 482",
                                    testy::BLAD_ZADANIOWY, p.opis);
            EXPECT_TRUE(srodowisko.lista.empty()) << p.opis;
        } else {
            EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, "") << p.opis;
            ASSERT_EQ(srodowisko.lista.size(), 1u) << p.opis;
            EXPECT_EQ(srodowisko.lista[0].numerDok(), "FV 1") << p.opis;
            EXPECT_EQ(srodowisko.lista[0].sumaVAT(), 23.0) << p.opis;
        }
    }
}

// Sekcja bez "FAKTURA=tak" nie trafia na listę, ale podsumowanie ją liczy. Sekcja bez klucza "FAKTURA" stoi przed
// innymi: na końcu pliku, w którym mają go inne sekcje, byłaby sekcją urwaną.
TEST(CzytnikMalaKsiegowoscIni, PominieteSekcjeLiczoneWPodsumowaniu) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sekcja =
        "KONTRAHENT-NAZWA PELNA=x\nTYP=FA\nSYMBOL DOKUMENTU=FA\nKOREKTA=nie\nNETTO=1\nVAT=0\nBRUTTO=1\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikMalaKsiegowoscIni>(srodowisko.plik(
                  "p.ini", "[Dokument 1]\n" + sekcja + "[Dokument 2]\nFAKTURA=nie\n" + sekcja +
                               "[Dokument 3]\nFAKTURA=tak\n" + sekcja)),
              0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
                            "\r\nDokumenty pominięte (nie są fakturami): 2\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

TEST(CzytnikMalaKsiegowoscIni, AnulowanieIBladOtwarcia) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikMalaKsiegowoscIni>(
        std::string("ini (*.ini)\0*.ini\0All Files (*.*)\0*.*\0", 38), "ini", "brak.ini",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

}  // namespace

namespace {

// Dokumenty wczytanego pliku (zrzut każdego pola) i jego podsumowanie; "" i "U" dla pliku odrzuconego.
std::pair<std::string, std::string> wczytanyMk(const std::string& bajty) {
    testy::SrodowiskoCzytnika s;
    EXPECT_EQ(s.wczytaj<CzytnikMalaKsiegowoscIni>(s.plik("m.ini", bajty)), 0);
    if (!testy::plikWczytany || s.op.komunikaty.empty()) return {"", "U"};
    return {tekstOdczytanychDokumentow(s.lista), s.op.komunikaty.back().tekst};
}

}  // namespace

// Samo CR kończy linię wszędzie (dotąd tylko na końcu pliku: "KLUCZ=wartość\rKLUCZ2=..." dawało wartość z resztą
// pliku, a plik z samymi CR tracił klucze i kwoty): plik z samymi CR, z CR w środku i z CR CR LF czyta się jak ten sam
// z CR LF.
TEST(CzytnikMalaKsiegowoscIni, SamoCrKonczyLinieWszedzie) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_trzy_faktury.ini", e));
    const auto wzor = wczytanyMk(e);
    ASSERT_NE(wzor.second, "U");
    std::string zCr, zCrCrLf = e;
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i] != '\n') zCr += e[i];
    for (std::size_t p = zCrCrLf.find("\r\n"); p != std::string::npos; p = zCrCrLf.find("\r\n", p + 3))
        zCrCrLf.insert(p, "\r");
    std::string wSrodku = e;
    wSrodku.replace(wSrodku.find("\r\nZAPŁACONO="), 2, "\r");
    for (const std::string& plik : {zCr, zCrCrLf, wSrodku}) {
        const auto w = wczytanyMk(plik);
        EXPECT_EQ(w.first, wzor.first);
        EXPECT_EQ(w.second, wzor.second);
    }
}

// Dwa eksporty w jednym pliku, drugi zapisany w UTF-8 (z BOM albo bez): każdy w kodowaniu ze swoich bajtów, więc
// w drugim klucze "ZAPŁACONO" i "FORMA ZAPŁATY" pasują, a nazwy się nie zmieniają (dotąd plik z bajtami Windows-1250
// pierwszego nie był UTF-8: zapłaty drugiego ginęły, nazwy "SpĂłĹ‚ka"). Obok: pierwszy w UTF-8, drugi w Windows-1250.
TEST(CzytnikMalaKsiegowoscIni, EksportyZlaczoneKazdyWSwoimKodowaniu) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "mk_trzy_faktury.ini", e));
    const std::string eUtf8 = platforma::cp1250NaUtf8(e);
    ASSERT_NE(eUtf8, e);
    const auto wzor = wczytanyMk(e + e);
    ASSERT_NE(wzor.second, "U");
    for (const std::string& plik : {e + eUtf8, e + "\xEF\xBB\xBF" + eUtf8, eUtf8 + e, "\xEF\xBB\xBF" + eUtf8 + e}) {
        const auto w = wczytanyMk(plik);
        EXPECT_EQ(w.first, wzor.first);
        EXPECT_EQ(w.second, wzor.second);
    }
}
