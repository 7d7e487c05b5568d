// Co z rejestru nie trafia do pliku wyjściowego: dokument bez kwot (a nie dokument z zerowym brutto), rodzaje
// bez miejsca w formacie albo wyłączone w ustawieniach, kwoty stawek, na które format nie ma miejsca, sumy inne
// niż stawki w pliku i kwoty PLN, które program docelowy policzy z kursu inaczej; jedno ostrzeżenie po oknie
// kluczy, przed oknem wyniku.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/formaty.h"
#include "model/dokument.h"
#include "model/koszyki_stawek.h"
#include "model/lista_dokumentow.h"
#include "model/tekst.h"
#include "platform/operator_skryptowy.h"
#include "model/sklad_okna.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/c4_exp_ust_wapro.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/enova/eksport_enova.h"
#include "writers/fakt/eksport_fakt.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/optima/eksport_optima.h"
#include "writers/raks/eksport_raks.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "writers/wapro/eksport_wapro.h"
#include "writers/wspolne/pominiecia.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/uwagi_ustawien.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

constexpr unsigned OSTRZEZENIE_ZADANIOWE = 0x30u | 0x2000u;  // MB_ICONWARNING | MB_TASKMODAL

const std::string KWOTY_BEZ_MIEJSCA =
    "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na "
    "stawki w programie docelowym będzie inny niż w rejestrze.";

TEST(DokumentBezKwot, KazdaKwotaSieLiczyKursIProcentStawkiNie) {
    Dokument pusty = utworzDokument();
    pusty.kursWaluty = 4.3;
    pusty.VATOBCA1_stawka = pusty.VATOBCA1_stawka_WWalucie = 19;
    EXPECT_TRUE(dokumentBezKwot(testy::spakowany(pusty)));
    EXPECT_TRUE(bezKwotRoznychOdZera(testy::spakowany(pusty)));
    // Jedna kwota wystarcza, także poza sumami i koszykami PLN.
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu) {
        if (opis.pole == &Dokument::kursWaluty || opis.pole == &Dokument::VATOBCA1_stawka ||
            opis.pole == &Dokument::VATOBCA1_stawka_WWalucie)
            continue;
        Dokument d = pusty;
        d.*(opis.pole) = -0.01;
        EXPECT_FALSE(dokumentBezKwot(testy::spakowany(d))) << opis.nazwa;
        EXPECT_FALSE(bezKwotRoznychOdZera(testy::spakowany(d))) << opis.nazwa;
    }
    // Kwota, która nie jest liczbą: nie zero dla wyboru (jak dotąd brutto), zero dla zestawień.
    Dokument nan = pusty;
    nan.VAT8 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(dokumentBezKwot(testy::spakowany(nan)));
    EXPECT_TRUE(bezKwotRoznychOdZera(testy::spakowany(nan)));
}

// Tekst ostrzeżenia: liczby dokumentów, powody w stałej kolejności z rodzajami w kolejności pierwszego
// pominięcia, potem stawki w kolejności koszyków z kilkoma numerami dokumentów i kwotami razem ze znakiem
// (faktura i korekta nie trafiły obie).
TEST(Pominiecia, TekstOstrzezenia) {
    Pominiecia p;
    p.rozpocznij(20);
    EXPECT_EQ(p.ostrzezenie(), "");
    EXPECT_EQ(p.dokumentowWPliku(), 20u);
    p.dokumentPominiety("RDF", PowodPominiecia::wylaczony);
    p.dokumentPominiety("FVZWAL", PowodPominiecia::brakMiejsca);
    p.dokumentPominiety("RDF", PowodPominiecia::wylaczony);
    p.dokumentPominiety("FVSF", PowodPominiecia::bezNIP);
    p.dokumentPominiety("FVSN", PowodPominiecia::bezKwot);
    p.dokumentPominiety("FVZWAL", PowodPominiecia::brakMiejsca);
    p.dokumentPominiety("KFVSN", PowodPominiecia::wylaczony);
    p.dokumentPominiety("MMW", PowodPominiecia::wylaczony);
    p.dokumentPominiety("", PowodPominiecia::bezRodzaju);
    p.dokumentPominiety("XXX", PowodPominiecia::bezRodzaju);
    p.zestawienieDodane("SMRDF");
    Dokument d = utworzDokument();
    d.numerDok = "FV/1";
    d.netto22 = 100, d.VAT22 = 22, d.brutto22 = 122;
    d.nettoNP = 50, d.bruttoNP = 50;
    p.kwotyBezMiejsca(testy::spakowany(d), 0, 1);  // 22%
    p.kwotyBezMiejsca(testy::spakowany(d), 0, 8);  // NP
    d.numerDok = "KOR\r\n2";
    d.netto22 = -100.5, d.VAT22 = -22.11, d.brutto22 = -122.61;
    p.kwotyBezMiejsca(testy::spakowany(d), 1, 1);
    d.numerDok = "FV/3";
    d.netto22 = 0.004, d.VAT22 = 0, d.brutto22 = 0.004;
    p.kwotyBezMiejsca(testy::spakowany(d), 2, 1);
    d.numerDok = "FV/4";
    p.kwotyBezMiejsca(testy::spakowany(d), 3, 1);
    // Ten sam dokument rejestru drugi raz (np. w zestawieniu): liczony raz, jego kwoty dwa razy.
    d.numerDok = "FV/1 jeszcze raz";
    d.netto22 = 10, d.VAT22 = 2.2, d.brutto22 = 12.2;
    p.kwotyBezMiejsca(testy::spakowany(d), 0, 1);
    EXPECT_EQ(p.dokumentowWPliku(), 11u) << "10 z rejestru i zestawienie";
    // Rodzaje nazwami z podsumowania wczytania (bez etykiety: kod); nierozpoznane tylko liczbą. Kwoty stawki
    // dodatnie i ujemne osobno: faktura i korekta się nie znoszą i nie sumują bez znaku.
    EXPECT_EQ(p.ostrzezenie(),
              "Do pliku wyjściowego trafiło dokumentów: 10 z 20 wczytanych. Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: faktury zakupu zagraniczne (2)\r\n"
              "   rodzaje wyłączone w ustawieniach eksportu: raporty fiskalne dobowe (2), korekty faktur sprzedaży - "
              "niezafiskalizowanych (1), MMW (1)\r\n"
              "   faktury bez NIP-u (w ustawieniach eksportu tylko faktury z NIP-em): faktury sprzedaży - "
              "zafiskalizowane (1)\r\n"
              "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): faktury sprzedaży - niezafiskalizowane (1)\r\n"
              "   dokumenty bez rozpoznanego rodzaju: 2\r\n\r\n" +
                  KWOTY_BEZ_MIEJSCA +
                  "\r\n   stawka 22%: dokumentów 4, netto +110,00 i -100,50, VAT +24,20 i -22,11, brutto +134,20 i "
                  "-122,61 (FV/1, KOR  2, FV/3 i inne)"
                  "\r\n   stawka NP: dokumentów 1, netto 50,00, VAT 0,00, brutto 50,00 (FV/1)");

    // Same kwoty, bez pominiętych dokumentów; sama korekta ze znakiem; suma bliska zeru bez minusa.
    p.rozpocznij(2);
    d.numerDok = "KOR/5";
    d.netto22 = -100, d.VAT22 = -22, d.brutto22 = -122;
    p.kwotyBezMiejsca(testy::spakowany(d), 0, 1);
    d.numerDok = "FV/5";
    d.netto22 = -0.001, d.VAT22 = 0, d.brutto22 = -0.001;
    p.kwotyBezMiejsca(testy::spakowany(d), 1, 1);
    EXPECT_EQ(p.ostrzezenie(), KWOTY_BEZ_MIEJSCA + "\r\n   stawka 22%: dokumentów 2, netto -100,00, VAT -22,00, brutto "
                                                   "-122,00 (KOR/5, FV/5)");

    // Plik bez dokumentów: ani z rejestru, ani zestawienia.
    p.rozpocznij(2);
    p.dokumentPominiety("MMP", PowodPominiecia::brakMiejsca);
    p.dokumentPominiety("MMW", PowodPominiecia::brakMiejsca);
    EXPECT_EQ(p.dokumentowWPliku(), 0u);
}

// Dokumenty pominięte w wyborze, których kwoty weszły do zestawienia w pliku, są w pliku przez nie; zestawienie,
// którego eksport nie zapisał, oddaje je pominiętym. Dokument bez kwot nie jest składnikiem.
TEST(Pominiecia, SkladnikiZestawienWPliku) {
    Pominiecia p;
    p.rozpocznij(6);
    for (int i = 0; i < 3; ++i) p.dokumentPominiety("RDF", PowodPominiecia::wylaczony);
    p.dokumentPominiety("FVSF", PowodPominiecia::wylaczony);
    p.dokumentPominiety("MMP", PowodPominiecia::brakMiejsca);
    for (int i = 0; i < 3; ++i) p.skladnikZestawienia("SMRDF", "RDF", PowodPominiecia::wylaczony);
    p.skladnikZestawienia("MZKRFoFVS", "FVSF", PowodPominiecia::wylaczony);
    p.zestawienieDodane("SMRDF");
    EXPECT_EQ(p.dokumentowWPliku(), 4u + 1u) << "bez MMP i FVSF (jej zestawienie nie trafiło do pliku)";
    EXPECT_EQ(p.ostrzezenie(),
              "Do pliku wyjściowego trafiło dokumentów: 4 z 6 wczytanych (w tym ujętych w zestawieniach: 3). "
              "Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMP (1)\r\n"
              "   rodzaje wyłączone w ustawieniach eksportu: faktury sprzedaży - zafiskalizowane (1)");
    p.zestawienieDodane("MZKRFoFVS");
    p.zestawieniePominiete("SMRDF");
    EXPECT_EQ(p.ostrzezenie(),
              "Do pliku wyjściowego trafiło dokumentów: 2 z 6 wczytanych (w tym ujętych w zestawieniach: 1). "
              "Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMP (1)\r\n"
              "   rodzaje wyłączone w ustawieniach eksportu: raporty fiskalne dobowe (3)");
    EXPECT_EQ(p.dokumentowWPliku(), 2u + 1u);
}

TEST(Pominiecia, OknoWymieniaDziesiecRodzajowNaPowod) {
    platforma::OperatorSkryptowy op;
    Pominiecia p;
    p.rozpocznij(12);
    p.pokazOstrzezenie();
    EXPECT_TRUE(op.komunikaty.empty()) << "wszystko w pliku: bez okna";
    for (int i = 0; i < 12; ++i) p.dokumentPominiety("R" + std::to_string(i), PowodPominiecia::brakMiejsca);
    p.pokazOstrzezenie();
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Do pliku wyjściowego trafiło dokumentów: 0 z 12 wczytanych. Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: R0 (1), R1 (1), R2 (1), R3 (1), "
              "R4 (1), R5 (1), R6 (1), R7 (1), R8 (1), R9 (1), i inne");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, OSTRZEZENIE_ZADANIOWE);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
}

// Sumy dokumentu minus suma stawek rejestru, gdy różnica przekracza zaokrąglenia czytnika (grosz na koszyk
// z kwotą, co najmniej grosz), w obie strony i przy sumie zerowej: zakup tylko z sumami, VAT spoza stawek, część
// kwot poza stawkami (także w korekcie), korekta z wierszem "oo" ponad stawką 23% (stawki ponad sumy), korekta
// z sumami zerowymi i wierszami, które się znoszą, dziesięć wierszy EDI++ po 2,3023 VAT przy VAT 23,00
// w nagłówku. Stawki to wszystkie koszyki rejestru, także bez brutto: co z nich niesie plik, mówi porównanie
// wierszy stawek.
TEST(KwotyPozaStawkami, RoznicaSumIStawekPonadZaokraglenia) {
    struct Przypadek {
        const char* opis;
        double netto23, vat23, brutto23, netto8, vat8, brutto8, nettoZW, bruttoZW;
        double sumaNetto, sumaVAT, sumaBrutto;
        KwotyPozaStawkami oczekiwane;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Przypadek przypadki[] = {
        {"same sumy (EDI++ \"oo\")", 0, 0, 0, 0, 0, 0, 0, 0, 10000, 0, 10000, {{10000, 0, 10000}}},
        {"VAT bez stawki (Bolt 100/16)", 0, 0, 0, 0, 0, 0, 0, 0, 100, 16, 116, {{100, 16, 116}}},
        {"część poza stawkami", 100, 23, 123, 0, 0, 0, 0, 0, 150, 23, 173, {{50, 0, 50}}},
        {"korekta z częścią poza stawkami", -100, -23, -123, 0, 0, 0, 0, 0, -150, -23, -173, {{-50, 0, -50}}},
        {"korekta: wiersz \"oo\" +100 przy 23% -200", -200, -46, -246, 0, 0, 0, 0, 0, -100, -46, -146, {{100, 0, 100}}},
        {"korekta z sumami zerowymi: 23% +100, \"oo\" -100", 100, 23, 123, 0, 0, 0, 0, 0, 0, 0, 0, {{-100, -23, -123}}},
        {"netto poza stawkami, VAT stawek ponad sumę", 50, 30, 80, 0, 0, 0, 0, 0, 100, 23, 123, {{50, -7, 43}}},
        {"dziesięć wierszy stawki ponad nagłówek", 100.1, 23.023, 123.123, 0, 0, 0, 0, 0, 100.1, 23, 123.1,
         {{0, -0.023, -0.023}}},
        {"grosz przy jednym koszyku", 100, 23, 123, 0, 0, 0, 0, 0, 100.01, 23, 123.01, {}},
        {"grosz stawek ponad sumę", 100, 23, 123, 0, 0, 0, 0, 0, 99.99, 23, 122.99, {}},
        {"dwa grosze przy jednym koszyku", 100, 23, 123, 0, 0, 0, 0, 0, 100.02, 23, 123.02, {{0.02, 0, 0.02}}},
        {"dwa grosze stawek ponad sumę", 100, 23, 123, 0, 0, 0, 0, 0, 99.98, 23, 122.98, {{-0.02, 0, -0.02}}},
        {"dwa grosze przy dwóch koszykach", 100, 23, 123, 10, 0.8, 10.8, 0, 0, 110, 23.82, 133.82, {}},
        {"trzy grosze przy dwóch koszykach", 100, 23, 123, 10, 0.8, 10.8, 0, 0, 110, 23.83, 133.83, {{0, 0.03, 0.03}}},
        {"grosz bez koszyków", 0, 0, 0, 0, 0, 0, 0, 0, 0.01, 0, 0.01, {}},
        {"korekta samego VAT", 0, -23, -23, 0, 0, 0, 0, 0, 0, -23, -23, {}},
        {"pusty dokument", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {"suma, która nie jest liczbą", 100, 23, 123, 0, 0, 0, 0, 0, nan, 23, 123, {}},
        // Koszyk z netto i VAT bez brutto (raport KS-Apteki): stawki rejestru mają netto i VAT, sumy samo brutto.
        {"brutto bez stawek", 200, 46, 0, 0, 0, 0, 0, 0, 0, 0, 246, {{-200, -46, 246}}},
        {"ZW z netto bez brutto", 100, 23, 123, 0, 0, 0, 50, 0, 150, 23, 123, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Dokument d = utworzDokument();
        d.netto23 = p.netto23, d.VAT23 = p.vat23, d.brutto23 = p.brutto23;
        d.netto8 = p.netto8, d.VAT8 = p.vat8, d.brutto8 = p.brutto8;
        d.nettoZW = p.nettoZW, d.bruttoZW = p.bruttoZW;
        d.sumaNetto = p.sumaNetto, d.sumaVAT = p.sumaVAT, d.sumaBrutto = p.sumaBrutto;
        const KwotyPozaStawkami k = policzKwotyPozaStawkami(testy::spakowany(d));
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(k.roznice[i], p.oczekiwane.roznice[i], 1e-9) << i;
        EXPECT_EQ(k.sa(), p.oczekiwane.sa());
    }

    // Zestawienie sześciu raportów, każdy z groszem netto poza stawką: zaokrąglenia składników (sześć groszy) nie
    // są brakiem, własny grosz zestawienia by był.
    Dokument zestawienie = utworzDokument();
    zestawienie.netto23 = 600, zestawienie.VAT23 = 138, zestawienie.brutto23 = 738;
    testy::sumyDokumentu(zestawienie, 600.06, 138, 738.06, 0);
    EXPECT_FALSE(policzKwotyPozaStawkami(testy::spakowany(zestawienie), 6).sa());
    EXPECT_NEAR(policzKwotyPozaStawkami(testy::spakowany(zestawienie)).roznice[0], 0.06, 1e-9);
    EXPECT_NEAR(policzKwotyPozaStawkami(testy::spakowany(zestawienie), 5).roznice[0], 0.06, 1e-9);
    EXPECT_EQ(groszeZaokraglen(testy::spakowany(zestawienie)), 1);
    zestawienie.nettoZW = 0.01;
    EXPECT_EQ(groszeZaokraglen(testy::spakowany(zestawienie)), 2);
}

const std::string POZA_STAWKAMI =
    "Sumy tych dokumentów są inne niż suma ich stawek VAT (rejestr nie przypisał części kwot żadnej stawce albo "
    "stawki mają więcej niż sumy): w programie docelowym wiersze stawek nie dadzą sum dokumentu.";
const std::string POZA_WIERSZAMI =
    "Wiersze stawek VAT tych dokumentów w pliku wyjściowym niosą inne kwoty niż stawki w rejestrze (format nie ma "
    "miejsca na VAT przy stawce 0%, ZW albo NP, brutto wiersza program docelowy liczy z netto i VAT albo plik nie ma "
    "wiersza stawki, której brutto w rejestrze jest zerowe): w programie docelowym te stawki będą inne niż "
    "w rejestrze.";
// Okno o ustawieniach z wierszami o zestawieniach.
std::string oknoUstawien(const std::string& wiersze) {
    return "Ustawienia eksportu dają plik wyjściowy, którego sumy sprzedaży są inne niż w rejestrze:" + wiersze +
           "\r\n\r\nPopraw ustawienia eksportu i wygeneruj plik ponownie.";
}
// Wiersz okna o ustawieniach: korekta raportów o faktury zafiskalizowane (numer i brutto zestawienia) bez raportów
// rejestru, które ustawienia wyłączyły z pliku (liczba i brutto razem).
std::string korektaBezRaportow(const std::string& numer, const std::string& brutto, int raportow,
                               const std::string& bruttoRaportow) {
    return "\r\n   korekta raportów dobowych o faktury zafiskalizowane bez raportów dobowych: zestawienie " + numer +
           " (brutto " + brutto + ") odejmuje faktury od raportów, które ustawienia wyłączyły z pliku (dokumentów " +
           std::to_string(raportow) + ", brutto " + bruttoRaportow +
           "), więc sprzedaż w pliku zmienia się o tę kwotę bez żadnego raportu.";
}
// Wiersz okna o ustawieniach: ta korekta bez swoich faktur w pliku (liczba i brutto razem).
std::string korektaBezFaktur(const std::string& numer, int faktur, const std::string& bruttoFaktur) {
    return "\r\n   korekta raportów dobowych o faktury zafiskalizowane bez tych faktur: zestawienie " + numer +
           " odejmuje faktury, których w pliku nie ma (dokumentów " + std::to_string(faktur) + ", brutto " +
           bruttoFaktur + "), więc sprzedaż w pliku jest o ich kwotę mniejsza.";
}
const std::string INNE_KWOTY_Z_KURSU =
    "Program docelowy policzy kwoty w PLN tych dokumentów z kwot w walucie i kursu zapisanych w pliku wyjściowym, a "
    "wyjdą one inne niż w rejestrze (kurs w pliku ma mniej miejsc po przecinku niż kurs dokumentu albo rejestr "
    "liczył kwoty w PLN inaczej, np. osobno w każdej stawce).";

// Wiersz stawki z kwotami spoza zakresu groszy (liczba z pliku wrogiego): netto i VAT wiersza bez brutto dodane,
// brutto rejestru minus brutto liczone bez przepełnienia; stawka w oknie jak każda inna.
TEST(StawkiWPliku, KwotySpozaZakresuBezPrzepelnienia) {
    Pominiecia p;
    UwagiUstawien u;
    StawkiWPliku stawki(p, u);
    p.rozpocznij(2);
    const std::string klucz, wiersz;
    Dokument d = utworzDokument();
    d.numerDok = "W/1";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    testy::sumyDokumentu(d, 100, 23, 123, 0);
    stawki.dokument({testy::spakowany(d), "", klucz, wiersz, 0}, bitKoszyka(koszyki::STAWKA_23));
    stawki.wierszBezBrutto(koszyki::STAWKA_23, 1e300, 1e300);
    d.numerDok = "W/2";
    d.brutto23 = -1e300;
    testy::sumyDokumentu(d, 100, 23, -1e300, 0);
    stawki.dokument({testy::spakowany(d), "", klucz, wiersz, 1}, bitKoszyka(koszyki::STAWKA_23));
    stawki.wierszBezBrutto(koszyki::STAWKA_23, 1e300, 1e300);
    stawki.zakoncz();
    const std::string tekst = p.ostrzezenie();
    EXPECT_NE(tekst.find("\r\n   W/1: stawka 23%: netto w rejestrze 100,00"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("\r\n   W/2: stawka 23%: netto w rejestrze 100,00"), std::string::npos) << tekst;
}

// Okno kwot bez miejsca mieści się na ekranie (40 wierszy po 50 znaków): dziesięć stawek po trzy dokumenty
// z długimi numerami to 44 wiersze, więc ostatnie dwie stawki zostają liczbą pod ośmioma wymienionymi.
TEST(Pominiecia, StawkiBezMiejscaPonadEkranLiczba) {
    Pominiecia p;
    p.rozpocznij(3);
    const std::string numery[] = {std::string(40, 'A'), std::string(40, 'B'), std::string(40, 'C')};
    for (std::size_t n = 0; n < std::size(numery); ++n) {
        Dokument d = utworzDokument();
        d.numerDok = numery[n];
        for (const KoszykStawki& k : koszyki::wszystkie) d.*(k.netto) = 100, d.*(k.vat) = 1, d.*(k.brutto) = 101;
        for (std::size_t i = 0; i < std::size(koszyki::wszystkie); ++i) p.kwotyBezMiejsca(testy::spakowany(d), n, i);
    }
    std::string wiersze;
    for (const char* stawka : {"23%", "22%", "8%", "7%", "5%", "3%", "0%", "ZW"})
        wiersze += std::string("\r\n   stawka ") + stawka +
                   ": dokumentów 3, netto 300,00, VAT 3,00, brutto 303,00 (" + numery[0] + ", " + numery[1] + ", " +
                   numery[2] + ")";
    const std::string tekst = p.ostrzezenie();
    EXPECT_EQ(tekst, KWOTY_BEZ_MIEJSCA + wiersze + "\r\n   i inne stawki: 2");
    EXPECT_EQ(wierszyNaEkranie(tekst), 37u);
}

// Dokumenty z różnicą sum i stawek wiersz po wierszu z obiema kwotami (pierwsze pięć, potem liczba pozostałych),
// pod nimi różnice razem, dodatnie i ujemne osobno: trzy faktury bez stawek i ich korekta to +300 i -300, nie 0.
TEST(Pominiecia, KwotyPozaStawkamiZSumamiIStawkami) {
    Pominiecia p;
    p.rozpocznij(10);
    std::size_t numer = 0;
    const auto dodaj = [&](const char* numerDok, double netto23, double sumaNetto) {
        Dokument d = utworzDokument();
        d.numerDok = numerDok;
        d.netto23 = netto23, d.brutto23 = netto23;
        testy::sumyDokumentu(d, sumaNetto, 0, sumaNetto, 0);
        p.sumyDokumentu(testy::spakowany(d), numer++);
    };
    dodaj("FS/1", 100, 100);  // sumy zgodne ze stawkami: nic
    dodaj("FZ/1", 0, 100);
    dodaj("FZ/2", 0, 100);
    dodaj("FZ\r\n3", 0, 100);
    dodaj("KFZ/1", 0, -300);
    EXPECT_EQ(p.ostrzezenie(),
              POZA_STAWKAMI +
                  "\r\n   FZ/1: sumy netto 100,00, VAT 0,00, brutto 100,00; stawki netto 0,00, VAT 0,00, brutto 0,00"
                  "\r\n   FZ/2: sumy netto 100,00, VAT 0,00, brutto 100,00; stawki netto 0,00, VAT 0,00, brutto 0,00"
                  "\r\n   FZ  3: sumy netto 100,00, VAT 0,00, brutto 100,00; stawki netto 0,00, VAT 0,00, brutto 0,00"
                  "\r\n   KFZ/1: sumy netto -300,00, VAT 0,00, brutto -300,00; stawki netto 0,00, VAT 0,00, brutto "
                  "0,00"
                  "\r\n   kwoty bez stawki razem: dokumentów 4, netto +300,00 i -300,00, VAT 0,00, brutto +300,00 i "
                  "-300,00");

    // Stawki ponad sumy (korekta z wierszem "oo"), piąty i szósty dokument: szósty tylko w liczbie.
    dodaj("KFS/1", -200, -100);
    dodaj("KFS/2", -200, -100);
    const std::string tekst = p.ostrzezenie();
    EXPECT_NE(tekst.find("\r\n   KFS/1: sumy netto -100,00, VAT 0,00, brutto -100,00; stawki netto -200,00, VAT 0,00, "
                         "brutto -200,00\r\n   i inne dokumenty: 1\r\n   kwoty bez stawki razem: dokumentów 6, netto "
                         "+500,00 i -300,00, VAT 0,00, brutto +500,00 i -300,00"),
              std::string::npos)
        << tekst;
    EXPECT_EQ(tekst.find("KFS/2"), std::string::npos);
    EXPECT_EQ(p.dokumentowWPliku(), 10u);
}

// Kwoty PLN, które program docelowy policzy z kwot w walucie i kursu z pliku (zaokrąglone do groszy), porównane
// z netto, VAT i brutto rejestru: wymienione tylko dokumenty, w których któraś jest inna, z obiema wartościami.
TEST(Pominiecia, KwotyPLNZKursuWPliku) {
    const auto walutowy = [](const char* numer, double kurs, std::array<double, 3> wWalucie,
                             std::array<double, 3> pln) {
        Dokument d = utworzDokument();
        d.numerDok = numer;
        d.waluta = "EUR";
        d.kursWaluty = kurs;
        d.sumaNetto_WWalucie = wWalucie[0], d.sumaVAT_WWalucie = wWalucie[1], d.sumaBrutto_WWalucie = wWalucie[2];
        testy::sumyDokumentu(d, pln[0], pln[1], pln[2], 0);
        return testy::spakowany(d);
    };
    Pominiecia p;
    p.rozpocznij(10);
    // Kurs ucięty, netto o grosz inne (12 150,22 z 2720,36 razy 4,4664), VAT i brutto te same.
    p.kursWPliku(walutowy("W03", 4.466398, {2720.36, 625.68, 3346.04}, {12150.21, 2794.54, 14944.75}), 4, 4);
    // Kurs mieści się w czterech miejscach, a rejestr sumował PLN po stawkach (4081,14 + 2594,06).
    p.kursWPliku(walutowy("W04", 4.0809, {1635.72, 0, 1635.72}, {6675.20, 0, 6675.20}), 4, 4);
    // Kurs ucięty, ale kwoty PLN z pliku takie jak w rejestrze: nic.
    p.kursWPliku(walutowy("W05", 4.186108, {718.16, 0, 718.16}, {3006.29, 0, 3006.29}), 4, 4);
    p.kursWPliku(walutowy("EUR/1", 4.3215, {1000, 0, 1000}, {4321.5, 0, 4321.5}), 4, 4);
    p.kursWPliku(walutowy("NAN/1", std::numeric_limits<double>::quiet_NaN(), {10, 0, 10}, {10, 0, 10}), 4, 4);
    // Kwota w walucie, która nie jest liczbą: programowi nie ma z czego liczyć; brutto korekty różne.
    p.kursWPliku(walutowy("K\tNAN", 4.3, {std::numeric_limits<double>::quiet_NaN(), 0, -10}, {0, 0, -43.01}), 4, 4);
    // Pół grosza od zera, liczone dokładnie z zapisu (1,0050 razy 1 to 1,01; w double 1,005 * 100 wychodzi
    // 100,4999...).
    p.kursWPliku(walutowy("POL/1", 1, {1.005, 0, -1.005}, {1.00, 0, -1.01}), 4, 4);
    EXPECT_EQ(p.ostrzezenie(),
              INNE_KWOTY_Z_KURSU +
                  "\r\n   W03: kurs 4,466398, w pliku 4,4664, netto w PLN w programie docelowym 12150,22, w rejestrze "
                  "12150,21"
                  "\r\n   W04: kurs 4,0809, netto w PLN w programie docelowym 6675,21, w rejestrze 6675,20; brutto w "
                  "PLN w programie docelowym 6675,21, w rejestrze 6675,20"
                  "\r\n   K NAN: kurs 4,3, brutto w PLN w programie docelowym -43,00, w rejestrze -43,01"
                  "\r\n   POL/1: kurs 1, netto w PLN w programie docelowym 1,01, w rejestrze 1,00");
    EXPECT_EQ(p.dokumentowWPliku(), 10u);

    // Pięć dokumentów wymienionych, reszta liczbą; kurs z sześcioma miejscami, dwa miejsca kwot w pliku.
    p.rozpocznij(7);
    for (int i = 1; i <= 7; ++i)
        p.kursWPliku(walutowy(("K/" + std::to_string(i)).c_str(), 0.026543, {-1000000, 0, -1000000},
                              {-26543, 0, -26543}),
                     4, 2);
    const std::string wiersz = ": kurs 0,026543, w pliku 0,0265, netto w PLN w programie docelowym -26500,00, "
                               "w rejestrze -26543,00; brutto w PLN w programie docelowym -26500,00, w rejestrze "
                               "-26543,00";
    EXPECT_EQ(p.ostrzezenie(), INNE_KWOTY_Z_KURSU + "\r\n   K/1" + wiersz + "\r\n   K/2" + wiersz + "\r\n   K/3" +
                                   wiersz + "\r\n   K/4" + wiersz + "\r\n   K/5" + wiersz +
                                   "\r\n   i inne dokumenty: 2");
}

// Eksport każdego formatu wyjściowego: generowanie i plik, w kolejności rejestru formatów.
struct EksportFormatu {
    std::string_view kod;
    bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
    const char* plik;
};
constexpr EksportFormatu EKSPORTY[] = {
    {"E01", EksportInsertEPP::generuj, "Plik_wyjściowy.epp"},
    {"E02", EksportOptima::generuj, "Plik_wyjściowy.xml"},
    {"E03", EksportWAPRO::generuj, "Plik_wyjściowy.xml"},
    {"E04", EksportENOVA::generuj, "Plik_wyjściowy.xml"},
    {"E05", EksportSYMFONIAFK::generuj, "Plik_wyjściowy.txt"},
    {"E06", EksportRAKS::generuj, "Plik_wyjściowy.xml"},
    {"E07", EksportRAMZES::generuj, "Plik_wyjściowy.xml"},
    {"E08", EksportMALAKSIEGOWOSC::generuj, "Plik_wyjściowy.ini"},
    {"E09", EksportSUPERKSIEGA::generuj, "ZS_Plik_wyjściowy.xml"},
    {"E10", EksportFAKT::generuj, "Plik_wyjściowy.imp"},
};
static_assert(wierszeFormatow(EKSPORTY, &EksportFormatu::kod, FORMATY_WYJSCIOWE),
              "pominięcia w eksportach: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");

// Tabela z wierszem na każdy eksport, w kolejności EKSPORTY: nowy format wyjściowy nie kompiluje się bez swojego
// wiersza w każdej z nich.
template <class T, std::size_t N>
void wierszNaEksport(const T (&)[N]) {
    static_assert(N == std::size(EKSPORTY), "tabela eksportów: jeden wiersz na każdy format wyjściowy");
}

// Każdy eksport z ustawieniami, które włączają FVSN i KFVSN.
class PominieciaWEksportach : public testy::SrodowiskoEksportu {
protected:
    PominieciaWEksportach() {
        for (const Eksport& e : eksporty()) wlacz(e.ustawienia, {"FVSN_decyzja", "KFVSN_decyzja"});
        wlacz(enova, {"FVSN_decyzja", "KFVSN_decyzja", "generujPlatnosci"});
        epp.kodyDokumentowEpp = {{"FVSN", "FS"}, {"KFVSN", "KFS"}, {"FVSF", "FS"}, {"FVSWALOBCA", "FS"}};
    }

    struct Eksport {
        std::string_view kod;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
        const char* plik;
    };
    std::vector<Eksport> eksporty() {
        c4_Exp_Ustawienia* const ustawienia[] = {&epp,  &optima, &wapro,          &enova,      &symfonia,
                                                 &raks, &ramzes, &malaKsiegowosc, &superksiega, &fakt};
        wierszNaEksport(ustawienia);
        std::vector<Eksport> wynik;
        for (std::size_t i = 0; i < std::size(EKSPORTY); ++i)
            wynik.push_back({EKSPORTY[i].kod, EKSPORTY[i].generuj, *ustawienia[i], EKSPORTY[i].plik});
        return wynik;
    }

    // Każdy eksport po kolei, z oknami od nowa: generowanie się udaje, a sprawdz dostaje numer eksportu
    // w eksporty() i treść jego pliku.
    template <class Sprawdz>
    void generujKazdym(Sprawdz sprawdz) {
        const auto listaEksportow = eksporty();
        for (std::size_t i = 0; i < listaEksportow.size(); ++i) {
            const Eksport& e = listaEksportow[i];
            SCOPED_TRACE(e.kod);
            op.komunikaty.clear();
            EXPECT_TRUE(e.generuj(e.ustawienia, nullptr, {}));
            sprawdz(i, plikWFolderze(e.plik));
        }
    }

    // Jedno okno: ostrzeżenie pominięć z tym tekstem (bez właściciela, "UWAGA!", ostrzeżenie zadaniowe).
    void sprawdzOstrzezenie(const std::string& tekst) const { sprawdzOstrzezenia({tekst}); }
    // Okna po kolei (ostrzeżenie pominięć, okno o ustawieniach), każde bez właściciela, "UWAGA!", ostrzeżenie
    // zadaniowe.
    void sprawdzOstrzezenia(const std::vector<std::string>& teksty) const {
        ASSERT_EQ(op.komunikaty.size(), teksty.size());
        for (std::size_t i = 0; i < teksty.size(); ++i) {
            EXPECT_EQ(op.komunikaty[i].tekst, teksty[i]);
            EXPECT_EQ(op.komunikaty[i].tytul, "UWAGA!");
            EXPECT_EQ(op.komunikaty[i].flagi, OSTRZEZENIE_ZADANIOWE);
            EXPECT_EQ(op.komunikaty[i].wlasciciel, nullptr);
        }
    }

    // Faktura sprzedaży z netto 100 w każdej stawce (brutto 968).
    static Dokument wszystkieStawki(const char* numer) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", numer, "20240301", "", "przelew", kontrahent);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        d.netto22 = 100, d.VAT22 = 22, d.brutto22 = 122;
        d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
        d.netto7 = 100, d.VAT7 = 7, d.brutto7 = 107;
        d.netto5 = 100, d.VAT5 = 5, d.brutto5 = 105;
        d.netto3 = 100, d.VAT3 = 3, d.brutto3 = 103;
        d.netto0 = 100, d.brutto0 = 100;
        d.nettoZW = 100, d.bruttoZW = 100;
        d.nettoNP = 100, d.bruttoNP = 100;
        testy::sumyDokumentu(d, 900, 68, 968, 0);
        return d;
    }

    static constexpr testy::DaneKontrahenta kontrahent{"ALFA", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Polna", "3", "",
                                                       "60-100", "Poznań", "5260250274"};

    c4_Exp_Ust_InsertEPP epp;
    c4_Exp_Ust_Optima optima;
    c4_Exp_Ust_WAPRO wapro;
    c4_Exp_Ust_ENOVA enova;
    c4_Exp_Ust_SYMFONIAFK symfonia;
    c4_Exp_Ust_RAKS raks;
    c4_Exp_Ust_RAMZES ramzes;
    c4_Exp_Ust_MALAKSIEGOWOSC malaKsiegowosc;
    c4_Exp_Ust_SUPERKSIEGA superksiega;
    c4_Exp_Ust_FAKT fakt;
};

// Korekta przenosząca podstawę z 23% na 8% przy tym samym brutto (23%: -100,00/-23,00; 8%: +113,89/+9,11;
// VAT -13,89) trafia do każdego pliku ze swoimi kwotami; pusty dokument nie trafia i okno to mówi.
// Płatności: bez zerowej płatności (enova, Optima), korekta po rodzaju (Optima).
TEST_F(PominieciaWEksportach, KorektaZZerowymBruttoTrafiaDoKazdegoPliku) {
    Dokument korekta = testy::dokumentPrzykladowy("KFVSN", "KOR/1", "20240310", "", "przelew", kontrahent);
    korekta.nrDokKorygowanego = "FS/7";
    korekta.netto23 = -100, korekta.VAT23 = -23, korekta.brutto23 = -123;
    korekta.netto8 = 113.89, korekta.VAT8 = 9.11, korekta.brutto8 = 123;
    testy::sumyDokumentu(korekta, 13.89, -13.89, 0, 0);
    Dokument pusty = testy::dokumentPrzykladowy("KFVSN", "PUSTY/1", "20240311", "", "przelew", kontrahent);
    *wczytaneDokumenty = {korekta, pusty};

    struct Oczekiwane {
        std::vector<std::string> zawiera;
        std::vector<std::string> niezawiera;
    };
    const Oczekiwane oczekiwane[] = {
        {{"\"8\",8.0000,113.8900,9.1100,123.0000,", "\"23\",23.0000,-100.0000,-23.0000,-123.0000,"}, {}},
        {{"<NETTO>113.89</NETTO>", "<NETTO>-100.00</NETTO>", "<KOREKTA>Tak</KOREKTA>"}, {"<PLATNOSCI>"}},
        {{"<NETTO>113.8900</NETTO>", "<NETTO>-100.0000</NETTO>"}, {}},
        {{"<Netto>113.89</Netto><VAT>9.11</VAT><Brutto>123.00</Brutto>"}, {"<Platnosci"}},
        {{"\t\tnetto =113.890000\r\n", "\t\tnetto =-100.000000\r\n"}, {}},
        {{"\"113,890000\"", "\"-100,000000\""}, {}},
        {{"<dod_PozNet>113.89</dod_PozNet>", "<dod_PozNet>-100.00</dod_PozNet>"}, {}},
        {{"NETTO-8=113.89\r\nVAT-8=9.11\r\n", "NETTO-23=-100.00\r\n", "KWOTA=0.00\r\nKOREKTA=tak\r\n"}, {}},
        {{"<NET_8>113,890000</NET_8>", "<NET_23>-100,000000</NET_23>"}, {}},
        {{"cena=113.89\r\nvat=9.11\r\n", "cena=-100.00\r\nvat=-23.00\r\n", "korekta=1"}, {}},
    };
    wierszNaEksport(oczekiwane);
    generujKazdym([&](std::size_t i, const std::string& plik) {
        EXPECT_NE(plik.find("KOR/1"), std::string::npos);
        EXPECT_EQ(plik.find("PUSTY/1"), std::string::npos);
        for (const std::string& t : oczekiwane[i].zawiera) EXPECT_NE(plik.find(t), std::string::npos) << t;
        for (const std::string& t : oczekiwane[i].niezawiera) EXPECT_EQ(plik.find(t), std::string::npos) << t;
        sprawdzOstrzezenie("Do pliku wyjściowego trafiło dokumentów: 1 z 2 wczytanych. Nie trafiły do niego:\r\n"
                           "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): korekty faktur sprzedaży - "
                           "niezafiskalizowanych (1)");
    });
}

// Korekta samego VAT (23%: netto 0,00, VAT -23,00) ma wiersz stawki w każdym pliku, także w Optimie i WAPRO,
// które dotąd pisały wiersz tylko przy netto; zakup z netto 0 i VAT -150 tak samo. Sumy zgodne ze stawkami:
// bez okna.
TEST_F(PominieciaWEksportach, KorektaSamegoVatMaWierszStawkiWKazdymPliku) {
    Dokument korekta = testy::dokumentPrzykladowy("KFVSN", "KOR/2/2024", "20240310", "", "przelew", kontrahent);
    korekta.nrDokKorygowanego = "FS/7";
    korekta.VAT23 = -23, korekta.brutto23 = -23;
    testy::sumyDokumentu(korekta, 0, -23, -23, 0);
    *wczytaneDokumenty = {korekta};
    const std::vector<std::string> oczekiwane[] = {
        {"\"23\",23.0000,0.0000,-23.0000,-23.0000,0.0000,-23.0000,-23.0000,"},
        {"<STAWKA_VAT>23</STAWKA_VAT>\r\n<STATUS_VAT>opodatkowana</STATUS_VAT>\r\n<NETTO>0.00</NETTO>\r\n"
         "<VAT>-23.00</VAT>\r\n"},
        {"<KOD_VAT>23</KOD_VAT>\r\n<NETTO>0.0000</NETTO>\r\n<VAT>-23.0000</VAT>\r\n"},
        {"<Netto>0.00</Netto><VAT>-23.00</VAT><Brutto>-23.00</Brutto>"},
        {"\t\tbrutto =-23.000000\r\n\t\tnetto =0.000000\r\n\t\tVAT =-23.000000\r\n"},
        {"\"0,000000\"", "\"-23,000000\""},
        {"<dod_PozNet>0.00</dod_PozNet>", "<dod_PozVat>-23.00</dod_PozVat>"},
        {"NETTO-23=0.00\r\nVAT-23=-23.00\r\n"},
        {"<NET_23>0,000000</NET_23>", "<VAT_23>-23,000000</VAT_23>"},
        {"cena=0.00\r\nvat=-23.00\r\n"},
    };
    wierszNaEksport(oczekiwane);
    generujKazdym([&](std::size_t i, const std::string& plik) {
        for (const std::string& t : oczekiwane[i]) EXPECT_NE(plik.find(t), std::string::npos) << t;
        EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
    });

    // Zakup: korekta samego VAT 23% (netto 0, VAT -150) w rejestrze zakupu Optimy i w WAPRO.
    Dokument zakup = testy::dokumentPrzykladowy("KFVZT", "KZ/3", "20240312", "", "przelew", kontrahent);
    zakup.nrDokKorygowanego = "FZ/9";
    zakup.VAT23 = -150, zakup.brutto23 = -150;
    testy::sumyDokumentu(zakup, 0, -150, -150, 0);
    *wczytaneDokumenty = {zakup};
    wlacz(optima, {"KFVZT_decyzja"});
    wlacz(wapro, {"KFVZT_decyzja"});
    op.komunikaty.clear();
    EXPECT_TRUE(EksportOptima::generuj(optima, nullptr));
    EXPECT_NE(plikWFolderze("Plik_wyjściowy.xml").find("<NETTO>0.00</NETTO>\r\n<VAT>-150.00</VAT>\r\n"),
              std::string::npos);
    EXPECT_TRUE(EksportWAPRO::generuj(wapro, nullptr));
    EXPECT_NE(plikWFolderze("Plik_wyjściowy.xml").find("<KOD_VAT>23</KOD_VAT>\r\n<NETTO>0.0000</NETTO>\r\n"
                                                      "<VAT>-150.0000</VAT>\r\n"),
              std::string::npos);
    EXPECT_TRUE(op.komunikaty.empty());
}

// Zakup, którego jedyny wiersz stawki miał kod spoza stawek (EDI++ "oo"), i przejazd z VAT, który nie pasuje do
// żadnej stawki (Bolt: netto 100, VAT 16): sumy bez koszyków. Każdy plik pisze je tak jak dotąd, bez wymyślonego
// wiersza stawki (Mała Księgowość KWOTA bez NETTO-, Fakt bez sekcji pozycji), a okno je wymienia z sumami
// i stawkami. Faktura, której stawka ma grosze więcej niż nagłówek (EDI++: dziesięć wierszy 23% po 2,3023 VAT przy
// VAT 23,00), ma w pliku wiersz VAT 23,02 pod sumą 23,00: dwa grosze przy jednej stawce to więcej niż zaokrąglenie
// i okno ją wymienia, jak sumę o dwa grosze większą od stawki.
TEST_F(PominieciaWEksportach, KwotyPozaStawkamiWOknieKazdegoPliku) {
    Dokument zwykla = testy::dokumentPrzykladowy("FVSN", "FS/1", "20240301", "", "przelew", kontrahent);
    zwykla.netto23 = 100, zwykla.VAT23 = 23, zwykla.brutto23 = 123;
    testy::sumyDokumentu(zwykla, 100, 23, 123, 0);
    Dokument wiersze = testy::dokumentPrzykladowy("FVSN", "FS 1/2024", "20240301", "", "przelew", kontrahent);
    wiersze.netto23 = 100.1, wiersze.VAT23 = 23.023, wiersze.brutto23 = 123.123;
    testy::sumyDokumentu(wiersze, 100.1, 23, 123.1, 0);
    Dokument odwrotne = testy::dokumentPrzykladowy("FVZT", "FZ/oo", "20240302", "", "przelew", kontrahent);
    testy::sumyDokumentu(odwrotne, 10000, 0, 10000, 0);
    Dokument przejazd = testy::dokumentPrzykladowy("FVSN", "BOLT-7", "20240303", "", "przelew", kontrahent);
    testy::sumyDokumentu(przejazd, 100, 16, 116, 0);
    *wczytaneDokumenty = {zwykla, wiersze, odwrotne, przejazd};
    for (const Eksport& e : eksporty()) wlacz(e.ustawienia, {"FVSN_decyzja", "FVZT_decyzja"});
    epp.kodyDokumentowEpp["FVZT"] = "FZ";
    // Dokumenty w kolejności pliku: Optima i RaksSQL piszą zakupy przed sprzedażą. Różnice razem ze znakiem.
    const std::string fs = "   FS 1/2024: sumy netto 100,10, VAT 23,00, brutto 123,10; stawki netto 100,10, VAT 23,02, "
                           "brutto 123,12\r\n";
    const std::string fz =
        "   FZ/oo: sumy netto 10000,00, VAT 0,00, brutto 10000,00; stawki netto 0,00, VAT 0,00, brutto 0,00\r\n";
    const std::string koniec =
        "   BOLT-7: sumy netto 100,00, VAT 16,00, brutto 116,00; stawki netto 0,00, VAT 0,00, brutto 0,00\r\n"
        "   kwoty bez stawki razem: dokumentów 3, netto 10100,00, VAT +16,00 i -0,02, brutto +10116,00 i -0,02";
    generujKazdym([&](std::size_t i, const std::string& plik) {
        EXPECT_NE(plik.find("FZ/oo"), std::string::npos);
        EXPECT_NE(plik.find("FS 1/2024"), std::string::npos);
        const bool zakupyNajpierw = i == 1 || i == 5;
        sprawdzOstrzezenie(POZA_STAWKAMI + "\r\n" + (zakupyNajpierw ? fz + fs : fs + fz) + koniec);
    });
    const std::string ini = plikWFolderze("Plik_wyjściowy.ini");
    EXPECT_NE(ini.find("KWOTA=10000.00\r\n"), std::string::npos);
    EXPECT_NE(ini.find("KWOTA=116.00\r\n"), std::string::npos);
    EXPECT_NE(ini.find("NETTO-23=100.10\r\nVAT-23=23.02\r\n"), std::string::npos);
    EXPECT_EQ(policzWystapienia(ini, "NETTO-"), 2u) << "wiersze stawki tylko FS/1 i FS 1/2024";
    const std::string imp = plikWFolderze("Plik_wyjściowy.imp");
    EXPECT_EQ(policzWystapienia(imp, "towar1="), 2u) << "sekcje pozycji tylko FS/1 i FS 1/2024";
}

// Różnica w drugą stronę i przy sumach zerowych: korekta EDI++ z wierszem 23% -200/-46/-246 i wierszem "oo" +100
// (nagłówek -100/-46/-146) oraz korekta z nagłówkiem 0/0/0, wierszem 23% +100/+23/+123 i "oo" -100/-23/-123.
// Każdy plik pisze wiersz 23% pod inną sumą, a okno wymienia obie z sumami i stawkami; razem ze znakiem.
TEST_F(PominieciaWEksportach, StawkiPonadSumyIZerowaSumaWKazdymPliku) {
    Dokument ponad = testy::dokumentPrzykladowy("KFVSN", "KOR/1", "20240310", "", "przelew", kontrahent);
    ponad.nrDokKorygowanego = "FS/7";
    ponad.netto23 = -200, ponad.VAT23 = -46, ponad.brutto23 = -246;
    testy::sumyDokumentu(ponad, -100, -46, -146, 0);
    Dokument zerowa = testy::dokumentPrzykladowy("KFVSN", "KOR/2", "20240311", "", "przelew", kontrahent);
    zerowa.nrDokKorygowanego = "FS/8";
    zerowa.netto23 = 100, zerowa.VAT23 = 23, zerowa.brutto23 = 123;
    testy::sumyDokumentu(zerowa, 0, 0, 0, 0);
    *wczytaneDokumenty = {ponad, zerowa};
    generujKazdym([&](std::size_t, const std::string& plik) {
        EXPECT_NE(plik.find("KOR/1"), std::string::npos);
        EXPECT_NE(plik.find("KOR/2"), std::string::npos);
        sprawdzOstrzezenie(
            POZA_STAWKAMI + "\r\n"
            "   KOR/1: sumy netto -100,00, VAT -46,00, brutto -146,00; stawki netto -200,00, VAT -46,00, brutto "
            "-246,00\r\n"
            "   KOR/2: sumy netto 0,00, VAT 0,00, brutto 0,00; stawki netto 100,00, VAT 23,00, brutto 123,00\r\n"
            "   kwoty bez stawki razem: dokumentów 2, netto +100,00 i -100,00, VAT -23,00, brutto +100,00 i -123,00");
    });
}

// Koszyk 23% z netto 200 i VAT 46 bez brutto (sumy 0/0/246, jak raport KS-Apteki): sumy inne niż stawki rejestru
// w każdym pliku. Optima, WAPRO (pozycja przy netto albo VAT) i SuperKsięga (element zawsze) piszą wiersz bez brutto,
// z którego program docelowy policzy brutto 246; pozostałe pliki nie mają wiersza tej stawki (brutto zerowe), a okno
// mówi to wprost zamiast "rejestr nie przypisał części kwot żadnej stawce".
TEST_F(PominieciaWEksportach, StawkaZZerowymBruttoWOknieTakJakJaNiesiePlik) {
    Dokument d = testy::dokumentPrzykladowy("FVSN", "FS/9", "20240301", "", "przelew", kontrahent);
    d.netto23 = 200, d.VAT23 = 46;
    testy::sumyDokumentu(d, 0, 0, 246, 0);
    *wczytaneDokumenty = {d};
    const std::string sumy =
        POZA_STAWKAMI +
        "\r\n   FS/9: sumy netto 0,00, VAT 0,00, brutto 246,00; stawki netto 200,00, VAT 46,00, brutto 0,00\r\n"
        "   kwoty bez stawki razem: dokumentów 1, netto -200,00, VAT -46,00, brutto 246,00\r\n\r\n" +
        POZA_WIERSZAMI;
    const std::string zWierszem =
        sumy + "\r\n   FS/9: stawka 23%: brutto w rejestrze 0,00, w programie docelowym 246,00\r\n"
               "   różnice razem (w rejestrze minus w pliku): dokumentów 1, netto 0,00, VAT 0,00, brutto -246,00";
    const std::string bezWiersza =
        sumy + "\r\n   FS/9: stawka 23%: bez wiersza w pliku, w rejestrze netto 200,00, VAT 46,00, brutto 0,00\r\n"
               "   różnice razem (w rejestrze minus w pliku): dokumentów 1, netto 200,00, VAT 46,00, brutto 0,00";
    const std::string* const oczekiwane[] = {&bezWiersza, &zWierszem,  &zWierszem,  &bezWiersza, &bezWiersza,
                                             &bezWiersza, &bezWiersza, &bezWiersza, &zWierszem,  &bezWiersza};
    wierszNaEksport(oczekiwane);
    const char* const wiersz23[] = {"\"23\",23.0000,200.0000,",   "<NETTO>200.00</NETTO>",
                                    "<NETTO>200.0000</NETTO>",    "<Netto>200.00</Netto>",
                                    "\t\tnetto =200.000000",     "\"200,000000\"",
                                    "<dod_PozNet>200.00</dod_PozNet>", "NETTO-23=200.00",
                                    "<NET_23>200,000000</NET_23>", "cena=200.00"};
    wierszNaEksport(wiersz23);
    generujKazdym([&](std::size_t i, const std::string& plik) {
        EXPECT_EQ(plik.find(wiersz23[i]) != std::string::npos, oczekiwane[i] == &zWierszem) << wiersz23[i];
        sprawdzOstrzezenie(*oczekiwane[i]);
    });
}

// Sześć raportów dobowych, każdy z groszem netto poza stawką: osobno każdy mieści się w swoim zaokrągleniu, a ich
// zestawienie SMRDF nie ma różnicy żadnego z nich, więc żaden plik nie ma okna. Raport z 10 zł poza stawką okno
// wymienia osobno i w zestawieniu: sumy i stawki zestawienia (z groszami pozostałych), różnica tylko tego raportu.
TEST_F(PominieciaWEksportach, ZestawienieMaZaokragleniaSwoichSkladnikow) {
    const auto raport = [](int n, double netto) {
        Dokument d = testy::dokumentPrzykladowy("RDF", ("RD/" + std::to_string(n)).c_str(), "20240301", "",
                                                "gotówka", kontrahent);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        testy::sumyDokumentu(d, netto, 23, netto + 23, 0);
        return d;
    };
    ListaDokumentow szesc;
    for (int n = 1; n <= 6; ++n) szesc.dodaj(raport(n, 100.01));
    epp.kodyDokumentowEpp["RDF"] = "RF";
    epp.kodyDokumentowEpp["SMRDF"] = "RF";
    const auto listaEksportow = eksporty();
    for (const char* przelacznik : {"RDF_decyzja", "SMRDF_decyzja"}) {
        for (const Eksport& e : listaEksportow) wlacz(e.ustawienia, {przelacznik});
        *wczytaneDokumenty = szesc;
        // Bez okna: raporty są w pliku (osobno albo w zestawieniu) i żadna różnica nie wykracza poza zaokrąglenia.
        generujKazdym([&](std::size_t, const std::string&) {
            EXPECT_TRUE(op.komunikaty.empty()) << przelacznik << ": " << op.komunikaty.front().tekst;
        });
    }
    // Siódmy raport z 10 zł poza stawką.
    szesc.dodaj(raport(7, 110));
    *wczytaneDokumenty = szesc;
    generujKazdym([&](std::size_t i, const std::string&) {
        sprawdzOstrzezenie(
            POZA_STAWKAMI + "\r\n   " + std::string(i < 3 ? "SMRDF" : "SMRDF nr") +
            ": sumy netto 710,06, VAT 161,00, brutto 871,06; stawki netto 700,00, VAT 161,00, brutto 861,00; "
            "dokumenty zestawienia z różnicą: 1, netto 10,00, VAT 0,00, brutto 10,00 (RD/7)\r\n"
            "   kwoty bez stawki razem: dokumentów 1, netto 10,00, VAT 0,00, brutto 10,00");
    });
    for (const Eksport& e : listaEksportow) wlacz(e.ustawienia, {"RDF_decyzja"});
    generujKazdym([&](std::size_t, const std::string&) {
        sprawdzOstrzezenie(
            POZA_STAWKAMI + "\r\n"
            "   RD/7: sumy netto 110,00, VAT 23,00, brutto 133,00; stawki netto 100,00, VAT 23,00, brutto 123,00\r\n"
            "   kwoty bez stawki razem: dokumentów 1, netto 10,00, VAT 0,00, brutto 10,00");
    });
}

// Zestawienie trafia do okna dokładnie wtedy, gdy trafiłyby tam jego raporty zapisane osobno, każdy oceniony
// z własnymi zaokrągleniami: sto raportów po groszu poza stawką nie daje okna ani osobno, ani w SMRDF; 0,99 netto
// poza stawką w jednym ze stu raportów i 5,99 w jednym z trzystu raportów o dwóch stawkach (dwa grosze zaokrągleń
// na raport, dotąd sześć złotych na zestawienie) okno wymienia przy raporcie albo przy zestawieniu z tym raportem
// i jego różnicą. Różnice dwóch raportów w obie strony nie znoszą się: zestawienie ma sumy równe stawkom, a okno
// je wymienia, bo wymieniłoby oba raporty, z różnicami dodatnimi i ujemnymi osobno i z dwoma dokumentami rejestru.
TEST_F(PominieciaWEksportach, ZestawienieWOknieDokladnieJakJegoRaporty) {
    struct Przypadek {
        const char* opis;
        int raportow;
        bool dwieStawki;
        std::vector<std::pair<int, double>> pozaStawka;  // numer raportu i netto poza stawką
        double pozostalePozaStawka;                       // netto poza stawką pozostałych raportów
        std::string osobno, zestawienie;                  // wiersze okna bez wstępu; puste: bez okna
    };
    const std::string razem099 =
        "\r\n   kwoty bez stawki razem: dokumentów 1, netto 0,99, VAT 0,00, brutto 0,99";
    const std::string razem599 =
        "\r\n   kwoty bez stawki razem: dokumentów 1, netto 5,99, VAT 0,00, brutto 5,99";
    const Przypadek przypadki[] = {
        {"sto raportów po groszu poza stawką", 100, false, {}, 0.01, "", ""},
        {"0,99 w jednym ze stu raportów", 100, false, {{50, 0.99}}, 0,
         "   RF/50: sumy netto 100,99, VAT 23,00, brutto 123,99; stawki netto 100,00, VAT 23,00, brutto 123,00" +
             razem099,
         ": sumy netto 10000,99, VAT 2300,00, brutto 12300,99; stawki netto 10000,00, VAT 2300,00, brutto "
         "12300,00; dokumenty zestawienia z różnicą: 1, netto 0,99, VAT 0,00, brutto 0,99 (RF/50)" +
             razem099},
        {"5,99 w jednym z trzystu raportów o dwóch stawkach", 300, true, {{150, 5.99}}, 0,
         "   RF/150: sumy netto 155,99, VAT 27,00, brutto 182,99; stawki netto 150,00, VAT 27,00, brutto 177,00" +
             razem599,
         ": sumy netto 45005,99, VAT 8100,00, brutto 53105,99; stawki netto 45000,00, VAT 8100,00, brutto "
         "53100,00; dokumenty zestawienia z różnicą: 1, netto 5,99, VAT 0,00, brutto 5,99 (RF/150)" +
             razem599},
        {"różnice w obie strony", 3, false, {{1, 5}, {2, -5}}, 0,
         "   RF/1: sumy netto 105,00, VAT 23,00, brutto 128,00; stawki netto 100,00, VAT 23,00, brutto 123,00\r\n"
         "   RF/2: sumy netto 95,00, VAT 23,00, brutto 118,00; stawki netto 100,00, VAT 23,00, brutto 123,00\r\n"
         "   kwoty bez stawki razem: dokumentów 2, netto +5,00 i -5,00, VAT 0,00, brutto +5,00 i -5,00",
         ": sumy netto 300,00, VAT 69,00, brutto 369,00; stawki netto 300,00, VAT 69,00, brutto 369,00; dokumenty "
         "zestawienia z różnicą: 2, netto +5,00 i -5,00, VAT 0,00, brutto +5,00 i -5,00 (RF/1, RF/2)\r\n"
         "   kwoty bez stawki razem: dokumentów 2, netto +5,00 i -5,00, VAT 0,00, brutto +5,00 i -5,00"},
    };
    epp.kodyDokumentowEpp["RDF"] = "RF";
    epp.kodyDokumentowEpp["SMRDF"] = "RF";
    const auto listaEksportow = eksporty();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        wczytaneDokumenty->clear();
        for (int n = 1; n <= p.raportow; ++n) {
            Dokument d = testy::dokumentPrzykladowy("RDF", ("RF/" + std::to_string(n)).c_str(), "20240301", "",
                                                    "gotówka", kontrahent);
            d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
            if (p.dwieStawki) d.netto8 = 50, d.VAT8 = 4, d.brutto8 = 54;
            double poza = p.pozostalePozaStawka;
            for (const auto& [numer, kwota] : p.pozaStawka)
                if (numer == n) poza = kwota;
            testy::sumyDokumentu(d, d.netto23 + d.netto8 + poza, d.VAT23 + d.VAT8, d.brutto23 + d.brutto8 + poza,
                                 0);
            wczytaneDokumenty->dodaj(d);
        }
        for (const char* przelacznik : {"RDF_decyzja", "SMRDF_decyzja"}) {
            for (const Eksport& e : listaEksportow) wlacz(e.ustawienia, {przelacznik});
            generujKazdym([&](std::size_t i, const std::string&) {
                SCOPED_TRACE(przelacznik);
                const std::string& wiersze = przelacznik[0] == 'R' ? p.osobno : p.zestawienie;
                if (wiersze.empty())
                    EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
                else if (przelacznik[0] == 'R')
                    sprawdzOstrzezenie(POZA_STAWKAMI + "\r\n" + wiersze);
                else
                    sprawdzOstrzezenie(POZA_STAWKAMI + "\r\n   " + (i < 3 ? "SMRDF" : "SMRDF nr") + wiersze);
            });
        }
    }
}

// MZKRFoFVS tak samo: sto faktur fiskalnych po groszu poza stawką i jedna z 0,99. Mała Księgowość bierze do
// zestawienia wczytane faktury (FVSF wyłączone: same w pliku ich nie ma), EDI++ faktury z listy (FVSF włączone:
// faktura z 0,99 jest w oknie osobno i w zestawieniu, które ją odejmuje: jej różnica +0,99 i -0,99, a dokument
// rejestru jeden).
TEST_F(PominieciaWEksportach, ZestawienieFakturWOknieJakJegoFaktury) {
    wczytaneDokumenty->clear();
    for (int n = 1; n <= 100; ++n) {
        Dokument d = testy::dokumentPrzykladowy("FVSF", ("FF/" + std::to_string(n)).c_str(), "20240301", "",
                                                "gotówka", kontrahent);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        const double poza = n == 7 ? 0.99 : 0.01;
        testy::sumyDokumentu(d, 100 + poza, 23, 123 + poza, 0);
        wczytaneDokumenty->dodaj(d);
    }
    const std::string zestawienie =
        ": sumy netto -10001,98, VAT -2300,00, brutto -12301,98; stawki netto -10000,00, VAT -2300,00, brutto "
        "-12300,00; dokumenty zestawienia z różnicą: 1, netto -0,99, VAT 0,00, brutto -0,99 (FF/7)\r\n";
    wlacz(malaKsiegowosc, {"MZKRFoFVS_decyzja"});
    op.komunikaty.clear();
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, nullptr));
    // Zestawienie bez swoich faktur w pliku: okno o ustawieniach po ostrzeżeniu. Raportów dobowych rejestr nie ma
    // (mogą przyjść z innego pliku): o nich okno nic nie mówi.
    sprawdzOstrzezenia({POZA_STAWKAMI + "\r\n   MZKRFoFVS nr" + zestawienie +
                            "   kwoty bez stawki razem: dokumentów 1, netto -0,99, VAT 0,00, brutto -0,99",
                        oknoUstawien(korektaBezFaktur("MZKRFoFVS nr", 100, "12301,98"))});
    wlacz(epp, {"FVSF_decyzja", "MZKRFoFVS_decyzja"});
    epp.kodyDokumentowEpp["MZKRFoFVS"] = "RF";
    op.komunikaty.clear();
    EXPECT_TRUE(EksportInsertEPP::generuj(epp, nullptr));
    // Faktury w pliku, raportów w rejestrze nie ma: okna o ustawieniach też nie.
    sprawdzOstrzezenia({POZA_STAWKAMI +
                            "\r\n   FF/7: sumy netto 100,99, VAT 23,00, brutto 123,99; stawki netto 100,00, VAT "
                            "23,00, brutto 123,00\r\n   MZKRFoFVS" +
                            zestawienie +
                            "   kwoty bez stawki razem: dokumentów 1, netto +0,99 i -0,99, VAT 0,00, brutto +0,99 i "
                            "-0,99"});
}

// EDI++ niesie kwoty w walucie i kurs z czterema miejscami; program docelowy liczy z nich netto, VAT i brutto
// w PLN. Okno wymienia dokumenty, w których któraś wyjdzie inna niż w rejestrze: kurs JPY i HUF z sześcioma
// miejscami, kurs ucięty przy netto o grosz innym (W03), kurs z czterema miejscami przy PLN rejestru sumowanych
// po stawkach (W04: 4081,14 + 2594,06 wobec 6675,21 z sumy); nie wymienia kursu, który się mieści (WDT/3), ani
// uciętego, z którego wychodzą kwoty rejestru (W05). Optima i WAPRO piszą kwoty PLN same: bez tego okna.
TEST_F(PominieciaWEksportach, KwotyPLNZKursuWPlikuEdi) {
    const auto walutowa = [](const char* rodzaj, const char* numer, const char* waluta, double kurs) {
        Dokument d = testy::dokumentPrzykladowy(rodzaj, numer, "20240305", "", "przelew", kontrahent);
        d.waluta = waluta;
        d.kursWaluty = kurs;
        return d;
    };
    const auto zerowa = [&](const char* numer, const char* waluta, double kurs, double wWalucie, double pln) {
        Dokument d = walutowa("FVSWALZEROP", numer, waluta, kurs);
        d.netto0 = d.brutto0 = pln;
        d.netto0_WWalucie = d.brutto0_WWalucie = wWalucie;
        testy::sumyDokumentu(d, pln, 0, pln, 0);
        d.sumaNetto_WWalucie = d.sumaBrutto_WWalucie = wWalucie;
        return d;
    };
    Dokument w03 = walutowa("FVSWALOPL", "W03", "EUR", 4.466398);
    w03.netto23 = 12150.21, w03.VAT23 = 2794.54, w03.brutto23 = 14944.75;
    w03.netto23_WWalucie = 2720.36, w03.VAT23_WWalucie = 625.68, w03.brutto23_WWalucie = 3346.04;
    testy::sumyDokumentu(w03, 12150.21, 2794.54, 14944.75, 0);
    w03.sumaNetto_WWalucie = 2720.36, w03.sumaVAT_WWalucie = 625.68, w03.sumaBrutto_WWalucie = 3346.04;
    Dokument w04 = zerowa("W04", "EUR", 4.0809, 1000.06, 4081.14);
    w04.nettoNP = w04.bruttoNP = 2594.06;
    w04.nettoNP_WWalucie = w04.bruttoNP_WWalucie = 635.66;
    testy::sumyDokumentu(w04, 6675.20, 0, 6675.20, 0);
    w04.sumaNetto_WWalucie = w04.sumaBrutto_WWalucie = 1635.72;
    *wczytaneDokumenty = {zerowa("WDT/1", "JPY", 0.026543, 1000000, 26543),
                          zerowa("WDT/2", "HUF", 0.010987, 500000, 5493.5),
                          zerowa("WDT/3", "EUR", 4.3215, 1000, 4321.5),
                          w03,
                          w04,
                          zerowa("W05", "EUR", 4.186108, 718.16, 3006.29)};
    wlacz(epp, {"FVSWALZEROP_decyzja", "FVSWALOPL_decyzja"});
    epp.kodyDokumentowEpp["FVSWALZEROP"] = "FS";
    epp.kodyDokumentowEpp["FVSWALOPL"] = "FS";
    EXPECT_TRUE(EksportInsertEPP::generuj(epp, nullptr));
    const std::string edi = plikWFolderze("Plik_wyjściowy.epp");
    EXPECT_NE(edi.find("\"JPY\",0.0265,"), std::string::npos);
    EXPECT_NE(edi.find("\"EUR\",4.4664,"), std::string::npos);
    EXPECT_NE(edi.find("1635.7200,0.0000,1635.7200,"), std::string::npos);
    ASSERT_FALSE(op.komunikaty.empty());
    EXPECT_EQ(op.komunikaty.back().tekst,
              INNE_KWOTY_Z_KURSU + "\r\n"
              "   WDT/1: kurs 0,026543, w pliku 0,0265, netto w PLN w programie docelowym 26500,00, w rejestrze "
              "26543,00; brutto w PLN w programie docelowym 26500,00, w rejestrze 26543,00\r\n"
              "   WDT/2: kurs 0,010987, w pliku 0,0110, netto w PLN w programie docelowym 5500,00, w rejestrze "
              "5493,50; brutto w PLN w programie docelowym 5500,00, w rejestrze 5493,50\r\n"
              "   W03: kurs 4,466398, w pliku 4,4664, netto w PLN w programie docelowym 12150,22, w rejestrze "
              "12150,21\r\n"
              "   W04: kurs 4,0809, netto w PLN w programie docelowym 6675,21, w rejestrze 6675,20; brutto w PLN w "
              "programie docelowym 6675,21, w rejestrze 6675,20");
    EXPECT_EQ(op.komunikaty.back().tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty.back().flagi, OSTRZEZENIE_ZADANIOWE);
    EXPECT_EQ(op.komunikaty.back().wlasciciel, nullptr);

    wlacz(optima, {"FVSWALZEROP_decyzja", "FVSWALOPL_decyzja"});
    wlacz(wapro, {"FVSWALZEROP_decyzja", "FVSWALOPL_decyzja"});
    op.komunikaty.clear();
    EXPECT_TRUE(EksportOptima::generuj(optima, nullptr));
    EXPECT_NE(plikWFolderze("Plik_wyjściowy.xml").find("<NETTO_SYS>26543.00</NETTO_SYS>"), std::string::npos);
    EXPECT_TRUE(EksportWAPRO::generuj(wapro, nullptr));
    EXPECT_NE(plikWFolderze("Plik_wyjściowy.xml").find("<NETTO>26543.0000</NETTO>"), std::string::npos);
    for (const auto& k : op.komunikaty) EXPECT_EQ(k.tekst.find("Program docelowy policzy"), std::string::npos);
}

// Dwie faktury z netto 100 w każdej stawce: każdy eksport wymienia stawki, na które jego format nie ma
// miejsca (EDI++ 22%, domowe eksporty enova..Mała Księgowość NP, SuperKsięga 3%, Fakt 22% i 7%); Optima
// i WAPRO mają miejsce na każdą.
TEST_F(PominieciaWEksportach, StawkiBezMiejscaWFormacie) {
    *wczytaneDokumenty = {wszystkieStawki("FS/1"), wszystkieStawki("FS/2")};
    const std::string np = "\r\n   stawka NP: dokumentów 2, netto 200,00, VAT 0,00, brutto 200,00 (FS/1, FS/2)";
    const std::string stawka22 = "\r\n   stawka 22%: dokumentów 2, netto 200,00, VAT 44,00, brutto 244,00 (FS/1, FS/2)";
    const std::string ostrzezenia[] = {
        KWOTY_BEZ_MIEJSCA + stawka22,
        "",
        "",
        KWOTY_BEZ_MIEJSCA + np,
        KWOTY_BEZ_MIEJSCA + np,
        KWOTY_BEZ_MIEJSCA + np,
        KWOTY_BEZ_MIEJSCA + np,
        KWOTY_BEZ_MIEJSCA + np,
        KWOTY_BEZ_MIEJSCA + "\r\n   stawka 3%: dokumentów 2, netto 200,00, VAT 6,00, brutto 206,00 (FS/1, FS/2)",
        KWOTY_BEZ_MIEJSCA + stawka22 +
            "\r\n   stawka 7%: dokumentów 2, netto 200,00, VAT 14,00, brutto 214,00 (FS/1, FS/2)",
    };
    wierszNaEksport(ostrzezenia);
    generujKazdym([&](std::size_t i, const std::string&) {
        if (ostrzezenia[i].empty())
            EXPECT_TRUE(op.komunikaty.empty());
        else
            sprawdzOstrzezenie(ostrzezenia[i]);
    });
}

// Faktura z 7% i jej pełna korekta: Fakt nie ma pozycji 7%, a okno podaje kwoty obu dokumentów ze znakami, dodatnie
// i ujemne osobno (nie 0,00, choć obie nie trafiły, i nie 200,00 bez znaku); pozostałe pliki mają 7% i okna nie ma.
TEST_F(PominieciaWEksportach, KorektaStawkiBezMiejscaNieZnosiFaktury) {
    Dokument faktura = testy::dokumentPrzykladowy("FVSN", "FS/7", "20240301", "", "przelew", kontrahent);
    faktura.netto7 = 100, faktura.VAT7 = 7, faktura.brutto7 = 107;
    testy::sumyDokumentu(faktura, 100, 7, 107, 0);
    Dokument korekta = testy::dokumentPrzykladowy("KFVSN", "KFS/7", "20240310", "", "przelew", kontrahent);
    korekta.nrDokKorygowanego = "FS/7";
    korekta.netto7 = -100, korekta.VAT7 = -7, korekta.brutto7 = -107;
    testy::sumyDokumentu(korekta, -100, -7, -107, 0);
    *wczytaneDokumenty = {faktura, korekta};
    generujKazdym([&](std::size_t i, const std::string&) {
        if (i == 9)
            sprawdzOstrzezenie(KWOTY_BEZ_MIEJSCA +
                               "\r\n   stawka 7%: dokumentów 2, netto +100,00 i -100,00, VAT +7,00 i -7,00, brutto "
                               "+107,00 i -107,00 (FS/7, KFS/7)");
        else
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
    });
}


// VAT 5,00 przy netto 100,00 w stawce ZW, 0% i NP (wiersze EDI++, pola VAT-ZW i VAT-0 KS-Apteki). Układy plików
// zostają: Optima pisze ZW i NP z VAT "0", Mała Księgowość 0% i ZW samym netto (NP nie ma wcale: wymienia je akapit
// stawek bez miejsca), SuperKsięga 0%, ZW i NP samym netto; okno wymienia te dokumenty z kwotami stawek i wierszy
// w pliku. Pozostałe pliki niosą ten VAT (enova365, Symfonia, Raks i Ramzes nie mają NP). Faktura ZW bez VAT
// nie daje okna nigdzie.
TEST_F(PominieciaWEksportach, VatStawekBezPolaVatWOknie) {
    const auto faktura = [](const char* numer, double Dokument::*netto, double Dokument::*vat,
                            double Dokument::*brutto, double kwotaVat) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", numer, "20240301", "", "przelew", kontrahent);
        d.*netto = 100, d.*vat = kwotaVat, d.*brutto = 100 + kwotaVat;
        testy::sumyDokumentu(d, 100, kwotaVat, 100 + kwotaVat, 0);
        return d;
    };
    *wczytaneDokumenty = {faktura("FS/ZW", &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW, 5),
                          faktura("FS/0", &Dokument::netto0, &Dokument::VAT0, &Dokument::brutto0, 5),
                          faktura("FS/NP", &Dokument::nettoNP, &Dokument::VATNP, &Dokument::bruttoNP, 5),
                          faktura("FS/ZW bez VAT", &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW, 0)};
    // Stawka, której wiersz nie niesie VAT: VAT w rejestrze i w pliku, brutto w rejestrze i to, które program
    // docelowy policzy z netto i VAT.
    const auto wiersz = [](const char* numer, const char* stawka) {
        return "\r\n   " + std::string(numer) + ": stawka " + stawka +
               ": VAT w rejestrze 5,00, w pliku 0,00, brutto w rejestrze 105,00, w programie docelowym 100,00";
    };
    const auto razem = [](int dokumentow) {
        return "\r\n   różnice razem (w rejestrze minus w pliku): dokumentów " + std::to_string(dokumentow) +
               ", netto 0,00, VAT " + std::to_string(5 * dokumentow) + ",00, brutto " +
               std::to_string(5 * dokumentow) + ",00";
    };
    const std::string np =
        KWOTY_BEZ_MIEJSCA + "\r\n   stawka NP: dokumentów 1, netto 100,00, VAT 5,00, brutto 105,00 (FS/NP)";
    const std::string ostrzezenia[] = {
        "",
        POZA_WIERSZAMI + wiersz("FS/ZW", "ZW") + wiersz("FS/NP", "NP") + razem(2),
        "",
        np,
        np,
        np,
        np,
        np + "\r\n\r\n" + POZA_WIERSZAMI + wiersz("FS/ZW", "ZW") + wiersz("FS/0", "0%") + razem(2),
        POZA_WIERSZAMI + wiersz("FS/ZW", "ZW") + wiersz("FS/0", "0%") + wiersz("FS/NP", "NP") + razem(3),
        "",
    };
    wierszNaEksport(ostrzezenia);
    // Układ bez zmian: VAT stawki ZW tak, jak dotąd.
    const char* const wierszZW[] = {"\"zw\",-1.0000,100.0000,5.0000,105.0000,",
                                    "<STATUS_VAT>zwolniona</STATUS_VAT>\r\n<NETTO>100.00</NETTO>\r\n<VAT>0</VAT>",
                                    "<KOD_VAT>ZW</KOD_VAT>\r\n<NETTO>100.0000</NETTO>\r\n<VAT>5.0000</VAT>",
                                    "<Netto>100.00</Netto><VAT>5.00</VAT><Brutto>105.00</Brutto>",
                                    "\t\tnetto =100.000000\r\n\t\tVAT =5.000000\r\n",
                                    "\"5,000000\"",
                                    "<dod_PozVat>5.00</dod_PozVat>",
                                    "NETTO ZWOLNIONE=100.00\r\nKWOTA=105.00\r\n",
                                    "<NET_ZWOLN>100,000000</NET_ZWOLN>",
                                    "cena=100.00\r\nvat=5.00\r\n"};
    wierszNaEksport(wierszZW);
    generujKazdym([&](std::size_t i, const std::string& plik) {
        EXPECT_NE(plik.find(wierszZW[i]), std::string::npos) << wierszZW[i];
        if (ostrzezenia[i].empty())
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
        else
            sprawdzOstrzezenie(ostrzezenia[i]);
    });

    // Zestawienie dwóch raportów, jednego z VAT w stawce ZW: wymienione ze swoją stawką ZW w plikach, które jej VAT
    // nie niosą; dokument rejestru to ten raport.
    Dokument rf1 = testy::dokumentPrzykladowy("RDF", "RF/1", "20240301", "", "gotówka", kontrahent);
    rf1.netto23 = 100, rf1.VAT23 = 23, rf1.brutto23 = 123;
    testy::sumyDokumentu(rf1, 100, 23, 123, 0);
    Dokument rf2 = faktura("RF/2", &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW, 5);
    rf2.typDok = "RDF";
    *wczytaneDokumenty = {rf1, rf2};
    epp.kodyDokumentowEpp["SMRDF"] = "RF";
    for (const Eksport& e : eksporty()) wlacz(e.ustawienia, {"SMRDF_decyzja"});
    generujKazdym([&](std::size_t i, const std::string&) {
        if (i != 1 && i != 7 && i != 8) {
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
            return;
        }
        sprawdzOstrzezenie(POZA_WIERSZAMI + wiersz(i == 1 ? "SMRDF" : "SMRDF nr", "ZW") + razem(1));
    });
}

// Stawka 23% z brutto 124,00 przy netto 100,00 i VAT 23,00. Pliki bez brutto wiersza (Optima, WAPRO, Mała
// Księgowość, SuperKsięga, Fakt) dają w programie docelowym wiersz 123,00: okno wymienia tę stawkę pod sumą 124,00
// i pod sumą 123,00 (wiersz daje wtedy sumę, ale nie stawkę rejestru). Pod sumą 123,00 okno wymienia też sumy
// i stawki w każdym pliku, ze znakiem różnicy. Grosz brutto ponad netto i VAT to zaokrąglenie programu docelowego,
// ale tylko grosz na wiersz: sto raportów z takim groszem w jednym wierszu zestawienia SMRDF to złotówka, której
// w programie docelowym zabraknie.
TEST_F(PominieciaWEksportach, BruttoStawkiInneNizNettoIVat) {
    const auto faktura = [](const char* numer, double bruttoStawki, double sumaBrutto) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", numer, "20240301", "", "przelew", kontrahent);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = bruttoStawki;
        testy::sumyDokumentu(d, 100, 23, sumaBrutto, 0);
        return d;
    };
    *wczytaneDokumenty = {faktura("FS/124", 124, 124), faktura("FS/123", 124, 123),
                          faktura("FS/GR", 123.01, 123.01)};
    const std::string sumy =
        POZA_STAWKAMI +
        "\r\n   FS/123: sumy netto 100,00, VAT 23,00, brutto 123,00; stawki netto 100,00, VAT 23,00, brutto 124,00"
        "\r\n   kwoty bez stawki razem: dokumentów 1, netto 0,00, VAT 0,00, brutto -1,00";
    const std::string wiersze =
        sumy + "\r\n\r\n" + POZA_WIERSZAMI +
        "\r\n   FS/124: stawka 23%: brutto w rejestrze 124,00, w programie docelowym 123,00"
        "\r\n   FS/123: stawka 23%: brutto w rejestrze 124,00, w programie docelowym 123,00"
        "\r\n   różnice razem (w rejestrze minus w pliku): dokumentów 2, netto 0,00, VAT 0,00, brutto 2,00";
    const std::string* const ostrzezenia[] = {&sumy, &wiersze, &wiersze, &sumy,    &sumy,
                                              &sumy, &sumy,    &wiersze, &wiersze, &wiersze};
    wierszNaEksport(ostrzezenia);
    generujKazdym([&](std::size_t i, const std::string&) { sprawdzOstrzezenie(*ostrzezenia[i]); });

    wczytaneDokumenty->clear();
    for (int n = 1; n <= 100; ++n) {
        Dokument d = faktura(("RF/" + std::to_string(n)).c_str(), 123.01, 123.01);
        d.typDok = "RDF";
        wczytaneDokumenty->dodaj(d);
    }
    epp.kodyDokumentowEpp["SMRDF"] = "RF";
    for (const Eksport& e : eksporty()) wlacz(e.ustawienia, {"SMRDF_decyzja"});
    generujKazdym([&](std::size_t i, const std::string& plik) {
        EXPECT_NE(plik.find("10000"), std::string::npos) << "netto zestawienia";
        if (ostrzezenia[i] == &sumy) {
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
            return;
        }
        sprawdzOstrzezenie(POZA_WIERSZAMI + "\r\n   " + (i < 3 ? "SMRDF" : "SMRDF nr") +
                           ": stawka 23%: brutto w rejestrze 12301,00, w programie docelowym 12300,00\r\n"
                           "   różnice razem (w rejestrze minus w pliku): dokumentów 100, netto 0,00, VAT 0,00, "
                           "brutto 1,00");
    });
}

// VAT stawki ZW, którego wiersz w pliku nie niesie (Optima "0", Mała Księgowość i SuperKsięga samo netto), nie jest
// zaokrągleniem: grosz przy jednej stawce, dwa grosze przy dwóch i pięć przy pięciu (dotąd w zaokrągleniach
// dokumentu) okno wymienia. Brutto, które program docelowy liczy z netto i VAT, ma grosz na wiersz: 100,01 wobec
// 100,00 nie jest różnicą brutto, 100,02 jest. Pliki, które ten VAT niosą, nie mają okna.
TEST_F(PominieciaWEksportach, VatStawekZerowychBezPrzyzwolenia) {
    const auto faktura = [](const char* numer, int stawek, double vatZW) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", numer, "20240301", "", "przelew", kontrahent);
        d.nettoZW = 100, d.VATZW = vatZW, d.bruttoZW = 100 + vatZW;
        if (stawek >= 2) d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        if (stawek >= 5) {
            d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
            d.netto5 = 100, d.VAT5 = 5, d.brutto5 = 105;
            d.netto0 = 100, d.brutto0 = 100;
        }
        const double bezZW[] = {0, 0, 23, 23, 23, 36};
        testy::sumyDokumentu(d, 100.0 * stawek, bezZW[stawek] + vatZW, 100.0 * stawek + bezZW[stawek] + vatZW, 0);
        return d;
    };
    *wczytaneDokumenty = {faktura("ZW/1", 1, 0.01), faktura("ZW/2", 2, 0.02), faktura("ZW/5", 5, 0.05)};
    const std::string ostrzezenie =
        POZA_WIERSZAMI +
        "\r\n   ZW/1: stawka ZW: VAT w rejestrze 0,01, w pliku 0,00"
        "\r\n   ZW/2: stawka ZW: VAT w rejestrze 0,02, w pliku 0,00, brutto w rejestrze 100,02, w programie docelowym "
        "100,00"
        "\r\n   ZW/5: stawka ZW: VAT w rejestrze 0,05, w pliku 0,00, brutto w rejestrze 100,05, w programie docelowym "
        "100,00"
        "\r\n   różnice razem (w rejestrze minus w pliku): dokumentów 3, netto 0,00, VAT 0,08, brutto 0,07";
    generujKazdym([&](std::size_t i, const std::string&) {
        if (i == 1 || i == 7 || i == 8)
            sprawdzOstrzezenie(ostrzezenie);
        else
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
    });
}

// Różnice dwóch stawek jednego dokumentu w przeciwne strony nie znoszą się: VAT ZW +5 obok VAT NP -5, brutto 23%
// o złotówkę ponad netto i VAT obok brutto 8% o złotówkę pod nimi, VAT 0% +5 obok VAT ZW -5. Sumy dokumentów są
// równe stawkom, więc dotąd żaden plik ich nie wymieniał. Okno wymienia każdą stawkę, której wiersz w pliku niesie
// inne kwoty, a razem podaje dodatnie i ujemne osobno; NP w plikach bez tej stawki idzie do akapitu stawek bez
// miejsca ze znakiem VAT.
TEST_F(PominieciaWEksportach, RozniceStawekWPrzeciwneStronyNieZnosza) {
    const auto dokument = [](const char* numer) {
        return testy::dokumentPrzykladowy("FVSN", numer, "20240301", "", "przelew", kontrahent);
    };
    Dokument zwNp = dokument("ZN/1");
    zwNp.nettoZW = 100, zwNp.VATZW = 5, zwNp.bruttoZW = 105;
    zwNp.nettoNP = 100, zwNp.VATNP = -5, zwNp.bruttoNP = 95;
    testy::sumyDokumentu(zwNp, 200, 0, 200, 0);
    Dokument brutto = dokument("ZN/2");
    brutto.netto23 = 100, brutto.VAT23 = 23, brutto.brutto23 = 124;
    brutto.netto8 = 100, brutto.VAT8 = 8, brutto.brutto8 = 107;
    testy::sumyDokumentu(brutto, 200, 31, 231, 0);
    Dokument zeroZw = dokument("ZN/3");
    zeroZw.netto0 = 100, zeroZw.VAT0 = 5, zeroZw.brutto0 = 105;
    zeroZw.nettoZW = 100, zeroZw.VATZW = -5, zeroZw.bruttoZW = 95;
    testy::sumyDokumentu(zeroZw, 200, 0, 200, 0);
    *wczytaneDokumenty = {zwNp, brutto, zeroZw};

    const std::string zw = "stawka ZW: VAT w rejestrze 5,00, w pliku 0,00, brutto w rejestrze 105,00, w programie "
                           "docelowym 100,00";
    const std::string np = "stawka NP: VAT w rejestrze -5,00, w pliku 0,00, brutto w rejestrze 95,00, w programie "
                           "docelowym 100,00";
    const std::string zwUjemny = "stawka ZW: VAT w rejestrze -5,00, w pliku 0,00, brutto w rejestrze 95,00, "
                                 "w programie docelowym 100,00";
    const std::string zero = "stawka 0%: VAT w rejestrze 5,00, w pliku 0,00, brutto w rejestrze 105,00, w programie "
                             "docelowym 100,00";
    const std::string zn2 = "\r\n   ZN/2: stawka 23%: brutto w rejestrze 124,00, w programie docelowym 123,00; stawka "
                            "8%: brutto w rejestrze 107,00, w programie docelowym 108,00";
    const auto razem = [](int dokumentow, const char* vat, const char* brutto) {
        return "\r\n   różnice razem (w rejestrze minus w pliku): dokumentów " + std::to_string(dokumentow) +
               ", netto 0,00, VAT " + vat + ", brutto " + brutto;
    };
    const std::string bezNp =
        KWOTY_BEZ_MIEJSCA + "\r\n   stawka NP: dokumentów 1, netto 100,00, VAT -5,00, brutto 95,00 (ZN/1)";
    const std::string bezBruttoWiersza = POZA_WIERSZAMI + zn2 + razem(1, "0,00", "+1,00 i -1,00");
    const std::string ostrzezenia[] = {
        "",
        POZA_WIERSZAMI + "\r\n   ZN/1: " + zw + "; " + np + zn2 + "\r\n   ZN/3: " + zwUjemny +
            razem(3, "+5,00 i -10,00", "+6,00 i -11,00"),
        bezBruttoWiersza,
        bezNp,
        bezNp,
        bezNp,
        bezNp,
        bezNp + "\r\n\r\n" + POZA_WIERSZAMI + "\r\n   ZN/1: " + zw + zn2 + "\r\n   ZN/3: " + zero + "; " + zwUjemny +
            razem(3, "+10,00 i -5,00", "+11,00 i -6,00"),
        POZA_WIERSZAMI + "\r\n   ZN/1: " + zw + "; " + np + zn2 + "\r\n   ZN/3: " + zero + "; " + zwUjemny +
            razem(3, "+10,00 i -10,00", "+11,00 i -11,00"),
        bezBruttoWiersza,
    };
    wierszNaEksport(ostrzezenia);
    generujKazdym([&](std::size_t i, const std::string&) {
        if (ostrzezenia[i].empty())
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
        else
            sprawdzOstrzezenie(ostrzezenia[i]);
    });
}

// Stawka bez miejsca w formacie ze znakiem: sama korekta 22% to kwoty ujemne, faktura i jej korekta to dodatnie
// i ujemne osobno (plik nie ma +100 i nie ma -30, a nie "130"). EDI++ (faktura krajowa) i Fakt nie mają 22%.
TEST_F(PominieciaWEksportach, StawkaBezMiejscaZeZnakiem) {
    const auto dokument = [](const char* rodzaj, const char* numer, double netto) {
        Dokument d = testy::dokumentPrzykladowy(rodzaj, numer, "20240301", "", "przelew", kontrahent);
        d.netto22 = netto, d.VAT22 = netto * 0.22, d.brutto22 = netto * 1.22;
        testy::sumyDokumentu(d, netto, netto * 0.22, netto * 1.22, 0);
        return d;
    };
    const std::string sama = KWOTY_BEZ_MIEJSCA +
                             "\r\n   stawka 22%: dokumentów 1, netto -100,00, VAT -22,00, brutto -122,00 (KFS/1)";
    const std::string obie = KWOTY_BEZ_MIEJSCA +
                             "\r\n   stawka 22%: dokumentów 2, netto +100,00 i -30,00, VAT +22,00 i -6,60, brutto "
                             "+122,00 i -36,60 (FS/1, KFS/2)";
    for (const bool zFaktura : {false, true}) {
        SCOPED_TRACE(zFaktura);
        if (zFaktura)
            *wczytaneDokumenty = {dokument("FVSN", "FS/1", 100), dokument("KFVSN", "KFS/2", -30)};
        else
            *wczytaneDokumenty = {dokument("KFVSN", "KFS/1", -100)};
        generujKazdym([&](std::size_t i, const std::string&) {
            if (i == 0 || i == 9)
                sprawdzOstrzezenie(zFaktura ? obie : sama);
            else
                EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
        });
    }
}

// Dwa raporty dobowe z VAT ZW +5 i -5 w zestawieniu SMRDF: plik niesie zestawienie w całości (VAT ZW 0,00), więc
// żaden plik nie ma okna, także te bez VAT stawki ZW (dotąd Optima, Mała Księgowość i SuperKsięga wymieniały oba
// raporty).
TEST_F(PominieciaWEksportach, RaportyZnoszaceSieWZestawieniuBezOkna) {
    const auto raport = [](const char* numer, double vat) {
        Dokument d = testy::dokumentPrzykladowy("RDF", numer, "20240301", "", "gotówka", kontrahent);
        d.nettoZW = 100, d.VATZW = vat, d.bruttoZW = 100 + vat;
        testy::sumyDokumentu(d, 100, vat, 100 + vat, 0);
        return d;
    };
    *wczytaneDokumenty = {raport("RF/1", 5), raport("RF/2", -5)};
    epp.kodyDokumentowEpp["SMRDF"] = "RF";
    for (const Eksport& e : eksporty()) wlacz(e.ustawienia, {"SMRDF_decyzja"});
    generujKazdym([&](std::size_t, const std::string& plik) {
        EXPECT_NE(plik.find("SMRDF"), std::string::npos);
        EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
    });
}

// Rejestr 3000 faktur, każda z VAT ZW 0,05 obok czterech innych stawek (VAT rejestru 108 150,00, wierszy w pliku
// 108 000,00): Optima, Mała Księgowość i SuperKsięga wymieniają pięć pierwszych, liczbę pozostałych i 150,00 VAT
// razem; okno mieści się na ekranie (najwyżej 40 wierszy po 50 znaków).
TEST_F(PominieciaWEksportach, TrzyTysiaceFakturZVatZw) {
    wczytaneDokumenty->clear();
    for (int n = 1; n <= 3000; ++n) {
        Dokument d = testy::dokumentPrzykladowy("FVSN", ("F/" + std::to_string(n)).c_str(), "20240301", "",
                                                "przelew", kontrahent);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
        d.netto5 = 100, d.VAT5 = 5, d.brutto5 = 105;
        d.netto0 = 100, d.brutto0 = 100;
        d.nettoZW = 100, d.VATZW = 0.05, d.bruttoZW = 100.05;
        testy::sumyDokumentu(d, 500, 36.05, 536.05, 0);
        wczytaneDokumenty->dodaj(d);
    }
    std::string wiersze;
    for (int n = 1; n <= 5; ++n)
        wiersze += "\r\n   F/" + std::to_string(n) +
                   ": stawka ZW: VAT w rejestrze 0,05, w pliku 0,00, brutto w rejestrze 100,05, w programie docelowym "
                   "100,00";
    const std::string ostrzezenie =
        POZA_WIERSZAMI + wiersze +
        "\r\n   i inne dokumenty: 2995"
        "\r\n   różnice razem (w rejestrze minus w pliku): dokumentów 3000, netto 0,00, VAT 150,00, brutto 150,00";
    generujKazdym([&](std::size_t i, const std::string&) {
        if (i == 1 || i == 7 || i == 8) {
            sprawdzOstrzezenie(ostrzezenie);
            EXPECT_LE(wierszyNaEkranie(op.komunikaty.front().tekst), 40u);
        } else {
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
        }
    });
}

// Zestawienie MZKRFoFVS 3000 faktur fiskalnych ze stawką NP obok 1000 raportów dobowych, faktury też w pliku: format
// bez NP (enova365) wymienia stawkę NP faktur i zestawienia, które je odejmuje, jako 3000 dokumentów rejestru (nie
// 3001), z kwotami dodatnimi i ujemnymi osobno.
TEST_F(PominieciaWEksportach, ZestawienieLiczoneDokumentamiRejestru) {
    wczytaneDokumenty->clear();
    for (int n = 1; n <= 1000; ++n) {
        Dokument d = testy::dokumentPrzykladowy("RDF", ("RF/" + std::to_string(n)).c_str(), "20240301", "",
                                                "gotówka", kontrahent);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        wczytaneDokumenty->dodaj(d);
    }
    for (int n = 1; n <= 3000; ++n) {
        Dokument d = testy::dokumentPrzykladowy("FVSF", ("FF/" + std::to_string(n)).c_str(), "20240301", "",
                                                "gotówka", kontrahent);
        d.nettoNP = 10, d.bruttoNP = 10;
        testy::sumyDokumentu(d, 10, 0, 10, 0);
        wczytaneDokumenty->dodaj(d);
    }
    wlacz(enova, {"FVSF_decyzja", "RDF_decyzja", "MZKRFoFVS_decyzja"});
    EXPECT_TRUE(EksportENOVA::generuj(enova, nullptr));
    sprawdzOstrzezenie(KWOTY_BEZ_MIEJSCA +
                       "\r\n   stawka NP: dokumentów 3000, netto +30000,00 i -30000,00, VAT 0,00, brutto +30000,00 i "
                       "-30000,00 (FF/1, FF/2, FF/3 i inne)");
}

// Ustawienia, z którymi sumy sprzedaży pliku są inne niż w rejestrze (raporty RF/1 354,00 i RF/2 492,00, faktura
// zafiskalizowana FF/1 177,00). Plik zostaje, jak go ustawienia opisują; po ostrzeżeniu o pominięciach okno mówi,
// które ustawienia to dają i o ile:
//   raporty i ich suma miesięczna razem: SMRDF 846,00 obok raportów 846,00 (każdy plik);
//   korekta raportów o faktury zafiskalizowane bez raportów: -177,00 bez żadnego raportu;
//   ta korekta z raportami, ale bez faktur w pliku: odejmuje 177,00 faktur, których plik nie ma (EDI++ bierze
//   faktury do korekty z listy, więc bez nich korekty nie pisze i okna nie ma).
// Zestawienia z raportami i fakturami w pliku, jak opisują je ustawienia, nie dają okna.
TEST_F(PominieciaWEksportach, UstawieniaZmieniajaceSumyWOknie) {
    const auto dokument = [](const char* rodzaj, const char* numer, double netto, double vat) {
        Dokument d = testy::dokumentPrzykladowy(rodzaj, numer, "20240301", "", "gotówka", kontrahent);
        d.netto23 = netto, d.VAT23 = vat, d.brutto23 = netto + vat;
        testy::sumyDokumentu(d, netto, vat, netto + vat, 0);
        return d;
    };
    *wczytaneDokumenty = {dokument("RDF", "RF/1", 287.8, 66.2), dokument("RDF", "RF/2", 400, 92),
                          dokument("FVSF", "FF/1", 143.9, 33.1)};
    for (const char* rodzaj : {"RDF", "SMRDF", "MZKRFoFVS"}) epp.kodyDokumentowEpp[rodzaj] = "RF";
    const auto numer = [](std::size_t i, const char* rodzaj) { return std::string(rodzaj) + (i < 3 ? "" : " nr"); };
    const std::string koniec = "\r\n\r\nPopraw ustawienia eksportu i wygeneruj plik ponownie.";
    const std::string wstep = "Ustawienia eksportu dają plik wyjściowy, którego sumy sprzedaży są inne niż w rejestrze:";
    const auto raportyISuma = [&](std::size_t i) {
        return wstep + "\r\n   raporty fiskalne dobowe i ich suma miesięczna są włączone razem: zestawienie " +
               numer(i, "SMRDF") +
               " (brutto 846,00) stoi w pliku obok raportów dobowych, które sumuje (dokumentów 2, brutto 846,00), "
               "więc ta sama sprzedaż jest w pliku dwa razy." +
               koniec;
    };
    const std::string raportyWylaczone =
        "Do pliku wyjściowego trafiło dokumentów: 1 z 3 wczytanych. Nie trafiły do niego:\r\n"
        "   rodzaje wyłączone w ustawieniach eksportu: raporty fiskalne dobowe (2)";
    struct Przypadek {
        const char* opis;
        std::initializer_list<const char*> wlaczone;
        std::function<std::vector<std::string>(std::size_t)> okna;
    };
    const Przypadek przypadki[] = {
        {"raporty i ich suma", {"RDF_decyzja", "SMRDF_decyzja", "FVSF_decyzja"},
         [&](std::size_t i) { return std::vector<std::string>{raportyISuma(i)}; }},
        {"korekta bez raportów", {"FVSF_decyzja", "MZKRFoFVS_decyzja"},
         [&](std::size_t i) {
             return std::vector<std::string>{
                 raportyWylaczone, oknoUstawien(korektaBezRaportow(numer(i, "MZKRFoFVS"), "-177,00", 2, "846,00"))};
         }},
        {"korekta bez faktur", {"RDF_decyzja", "MZKRFoFVS_decyzja"},
         [&](std::size_t i) {
             if (i == 0)
                 return std::vector<std::string>{
                     "Do pliku wyjściowego trafiło dokumentów: 2 z 3 wczytanych. Nie trafiły do niego:\r\n"
                     "   rodzaje wyłączone w ustawieniach eksportu: faktury sprzedaży - zafiskalizowane (1)"};
             return std::vector<std::string>{
                 wstep + "\r\n   korekta raportów dobowych o faktury zafiskalizowane bez tych faktur: zestawienie " +
                 numer(i, "MZKRFoFVS") +
                 " odejmuje faktury, których w pliku nie ma (dokumentów 1, brutto 177,00), więc sprzedaż w pliku jest "
                 "o ich kwotę mniejsza." +
                 koniec};
         }},
        {"raporty, faktury i korekta", {"RDF_decyzja", "FVSF_decyzja", "MZKRFoFVS_decyzja"},
         [](std::size_t) { return std::vector<std::string>{}; }},
        {"suma raportów, faktury i korekta", {"SMRDF_decyzja", "FVSF_decyzja", "MZKRFoFVS_decyzja"},
         [](std::size_t) { return std::vector<std::string>{}; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        for (const Eksport& e : eksporty()) wlacz(e.ustawienia, p.wlaczone);
        generujKazdym([&](std::size_t i, const std::string&) { sprawdzOstrzezenia(p.okna(i)); });
    }
}

// Lista oznaczeń JPK_V7 ze słowami, które nie są kodem ("gtu_01" małymi literami, "GTU_99", "XYZ", "-xyz"): plik jak
// bez nich, a okno po generowaniu wymienia rodzaj i te słowa w każdym pliku, który listy stosuje (enova365 nie).
// Lista rodzaju wyłączonego nie trafia do okna.
TEST_F(PominieciaWEksportach, ListaJpkZeSlowamiSpozaKodow) {
    Dokument d = testy::dokumentPrzykladowy("FVSN", "FS/1", "20240301", "", "przelew", kontrahent);
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    testy::sumyDokumentu(d, 100, 23, 123, 0);
    *wczytaneDokumenty = {d};
    std::vector<std::string> bezSlow;
    generujKazdym([&](std::size_t, const std::string& plik) { bezSlow.push_back(plik); });
    for (const Eksport& e : eksporty()) {
        e.ustawienia.FVSN_JPKV7 = "gtu_01 GTU_99,XYZ -xyz MPP";
        e.ustawienia.KFVSN_JPKV7 = "ABC";  // rodzaj włączony, ale bez dokumentów: lista i tak błędna
        e.ustawienia.RDF_JPKV7 = "QQQ";    // rodzaj wyłączony
    }
    std::vector<std::string> zeSlowami;
    generujKazdym([&](std::size_t i, const std::string& plik) {
        zeSlowami.push_back(plik);
        if (i == 3) {
            EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
            return;
        }
        sprawdzOstrzezenie(
            "Listy oznaczeń JPK_V7 w ustawieniach eksportu mają słowa, które nie są kodem oznaczenia, więc eksport je "
            "pominął (kod pisze się wielkimi literami, np. GTU_01 albo MPP, a -FP usuwa oznaczenie FP):\r\n"
            "   faktury sprzedaży - niezafiskalizowane: gtu_01, GTU_99, XYZ, -xyz\r\n"
            "   korekty faktur sprzedaży - niezafiskalizowanych: ABC\r\n\r\n"
            "Popraw ustawienia eksportu i wygeneruj plik ponownie.");
    });
    // Słowa poza kodami nie zmieniają pliku; MPP w tej samej liście działa (plik inny niż bez listy, poza enova365).
    for (std::size_t i = 0; i < zeSlowami.size(); ++i) EXPECT_EQ(zeSlowami[i] != bezSlow[i], i != 3) << i;
}

// Powody na rodzaj: rodzaj, na który format nie ma miejsca, rodzaj wyłączony w ustawieniach, faktura bez NIP-u
// przy "tylko z NIP-em" i dokument bez kwot; stawki dokumentu walutowego, na które nie ma miejsca.
TEST_F(PominieciaWEksportach, PowodyPominieciaWedlugFormatu) {
    const auto dokument = [](const char* typ, const char* numer, double brutto) {
        Dokument d = testy::dokumentPrzykladowy(typ, numer, "20240301", "", "przelew", kontrahent);
        d.netto23 = brutto, d.brutto23 = brutto;
        testy::sumyDokumentu(d, brutto, 0, brutto, 0);
        return d;
    };
    Dokument obca = dokument("FVSWALOBCA", "OSS/1", 119);
    obca.netto23 = obca.brutto23 = 0;
    obca.nettoOBCA1 = 100, obca.VATOBCA1_kwota = 19, obca.bruttoOBCA1 = 119, obca.VATOBCA1_stawka = 19;
    testy::sumyDokumentu(obca, 100, 19, 119, 0);
    Dokument zerowa = dokument("FVSWALZEROP", "WDT/1", 500);
    zerowa.netto23 = zerowa.brutto23 = 0;
    zerowa.netto0 = zerowa.brutto0 = 500;
    Dokument bezNIP = dokument("FVSF", "FF/1", 10);
    bezNIP.NIP = "";
    // Rodzaj, którego czytnik nie rozpoznał (pusty, "XXX"), z kwotami czy bez.
    *wczytaneDokumenty = {dokument("FVSN", "FS/1", 100),  obca,   zerowa, dokument("KFVSN", "KOR/1", -5),
                          bezNIP,   dokument("MMW", "MM/1", 1),   dokument("FVSN", "FS/0", 0),
                          dokument("", "BR/1", 10),       dokument("XXX", "BR/2", 0)};
    wlacz(fakt, {"FVSN_decyzja", "FVSF_decyzja", "FVSF_tylkoNIP"});
    wlacz(enova, {"FVSN_decyzja", "KFVSN_decyzja", "FVSWALZEROP_decyzja"});
    wlacz(epp, {"FVSN_decyzja", "KFVSN_decyzja", "FVSF_decyzja", "FVSWALOBCA_decyzja"});
    struct Przypadek {
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
        std::string ostrzezenie;
    };
    const Przypadek przypadki[] = {
        {EksportFAKT::generuj, fakt,
         "Do pliku wyjściowego trafiło dokumentów: 1 z 9 wczytanych. Nie trafiły do niego:\r\n"
         "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: faktury sprzedaży zagraniczne "
         "opodatkowane obcymi stawkami VAT (1), faktury sprzedaży zagraniczne opodatkowane stawką 0% (1), MMW (1)\r\n"
         "   rodzaje wyłączone w ustawieniach eksportu: korekty faktur sprzedaży - niezafiskalizowanych (1)\r\n"
         "   faktury bez NIP-u (w ustawieniach eksportu tylko faktury z NIP-em): faktury sprzedaży - "
         "zafiskalizowane (1)\r\n"
         "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): faktury sprzedaży - niezafiskalizowane (1)\r\n"
         "   dokumenty bez rozpoznanego rodzaju: 2"},
        // enova365 nie ma miejsca na sprzedaż OSS, a na stawkę 0% dokumentu walutowego ma.
        {EksportENOVA::generuj, enova,
         "Do pliku wyjściowego trafiło dokumentów: 3 z 9 wczytanych. Nie trafiły do niego:\r\n"
         "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: faktury sprzedaży zagraniczne "
         "opodatkowane obcymi stawkami VAT (1), MMW (1)\r\n"
         "   rodzaje wyłączone w ustawieniach eksportu: faktury sprzedaży - zafiskalizowane (1)\r\n"
         "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): faktury sprzedaży - niezafiskalizowane (1)\r\n"
         "   dokumenty bez rozpoznanego rodzaju: 2"},
        // EDI++ pisze sprzedaż OSS ze stawką obcą.
        {EksportInsertEPP::generuj, epp,
         "Do pliku wyjściowego trafiło dokumentów: 4 z 9 wczytanych. Nie trafiły do niego:\r\n"
         "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMW (1)\r\n"
         "   rodzaje wyłączone w ustawieniach eksportu: faktury sprzedaży zagraniczne opodatkowane stawką 0% (1)\r\n"
         "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): faktury sprzedaży - niezafiskalizowane (1)\r\n"
         "   dokumenty bez rozpoznanego rodzaju: 2"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.ustawienia.nazwaKlasy);
        op.komunikaty.clear();
        EXPECT_TRUE(p.generuj(p.ustawienia, nullptr, {}));
        // Ostatnie okno; w EDI++ przed nim okno kluczy (kontrahent walutowej faktury ma w pliku inny kraj).
        ASSERT_FALSE(op.komunikaty.empty());
        EXPECT_EQ(op.komunikaty.back().tekst, p.ostrzezenie);
    }
}

// Wyniki generowania w kolejności okien wyniku.
std::vector<std::string> wyniki;
void zapiszWynik(bool zapisano, bool bezDokumentow) {
    wyniki.push_back(std::string(zapisano ? "zapisano" : "błąd") + (bezDokumentow ? ", bez dokumentów" : ""));
}

// Raporty dobowe wyłączone przy włączonym SMRDF (i faktury fiskalne wyłączone przy włączonym MZKRFoFVS) są
// w pliku przez zestawienie: bez okna albo z liczbą ujętych w zestawieniach; zestawienie wyłączone albo bez
// miejsca w pliku zostawia je pominiętymi.
TEST_F(PominieciaWEksportach, DokumentyWZestawieniachSaWPliku) {
    const auto dokument = [](const char* typ, const char* numer, double netto) {
        Dokument d = testy::dokumentPrzykladowy(typ, numer, "20240301", "", "gotówka", kontrahent);
        d.netto23 = netto, d.VAT23 = netto * 0.23, d.brutto23 = netto * 1.23;
        testy::sumyDokumentu(d, d.netto23, d.VAT23, d.brutto23, 0);
        return d;
    };
    const Dokument rdf1 = dokument("RDF", "RD/1", 100), rdf2 = dokument("RDF", "RD/2", 200);
    Dokument mmp = dokument("MMP", "MM/1", 10);
    epp.kodyDokumentowEpp["SMRDF"] = "RF";
    const auto listaEksportow = eksporty();
    for (const Eksport& e : listaEksportow) wlacz(e.ustawienia, {"SMRDF_decyzja"});
    for (const Eksport& e : listaEksportow) {
        SCOPED_TRACE(e.kod);
        wyniki.clear();
        op.komunikaty.clear();
        *wczytaneDokumenty = {rdf1, rdf2};
        EXPECT_TRUE(e.generuj(e.ustawienia, zapiszWynik, {}));
        EXPECT_TRUE(op.komunikaty.empty()) << op.komunikaty.front().tekst;
        EXPECT_NE(plikWFolderze(e.plik).find("300"), std::string::npos) << "netto obu raportów w zestawieniu";

        op.komunikaty.clear();
        *wczytaneDokumenty = {rdf1, mmp, rdf2};
        EXPECT_TRUE(e.generuj(e.ustawienia, zapiszWynik, {}));
        sprawdzOstrzezenie(
            "Do pliku wyjściowego trafiło dokumentów: 2 z 3 wczytanych (w tym ujętych w zestawieniach: 2). "
            "Nie trafiły do niego:\r\n"
            "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMP (1)");
        EXPECT_EQ(wyniki, (std::vector<std::string>{"zapisano", "zapisano"}));
    }

    // Zestawienie wyłączone: raporty pominięte, jak dotąd; w EDI++ zestawienie bez kodu dokumentu to samo.
    const std::string wylaczone = "Do pliku wyjściowego trafiło dokumentów: 0 z 2 wczytanych. Nie trafiły do niego:\r\n"
                                  "   rodzaje wyłączone w ustawieniach eksportu: raporty fiskalne dobowe (2)";
    for (const Eksport& e : listaEksportow) {
        SCOPED_TRACE(e.kod);
        wlacz(e.ustawienia, {});
        wyniki.clear();
        op.komunikaty.clear();
        *wczytaneDokumenty = {rdf1, rdf2};
        EXPECT_TRUE(e.generuj(e.ustawienia, zapiszWynik, {}));
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, wylaczone);
        EXPECT_EQ(wyniki, std::vector<std::string>{"zapisano, bez dokumentów"});
    }
    wlacz(epp, {"SMRDF_decyzja"});
    epp.kodyDokumentowEpp.erase("SMRDF");
    op.komunikaty.clear();
    EXPECT_TRUE(EksportInsertEPP::generuj(epp, nullptr));
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, wylaczone);

    // Faktura fiskalna z NIP-em wyłączona, MZKRFoFVS włączone: w pliku przez zestawienie (zestawienie
    // z wczytanych faktur); bez NIP-u przy "tylko z NIP-em" nie wchodzi do zestawienia.
    Dokument fvsf = dokument("FVSF", "FF/1", 100);
    Dokument fvsfBezNIP = dokument("FVSF", "FF/2", 50);
    fvsfBezNIP.NIP = "";
    *wczytaneDokumenty = {fvsf, fvsfBezNIP};
    wlacz(malaKsiegowosc, {"MZKRFoFVS_decyzja", "FVSF_tylkoNIP"});
    op.komunikaty.clear();
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, nullptr));
    // Zestawienie bez swojej faktury w pliku: okno o ustawieniach po ostrzeżeniu (raportów rejestr nie ma).
    sprawdzOstrzezenia(
        {"Do pliku wyjściowego trafiło dokumentów: 1 z 2 wczytanych (w tym ujętych w zestawieniach: 1). "
         "Nie trafiły do niego:\r\n"
         "   rodzaje wyłączone w ustawieniach eksportu: faktury sprzedaży - zafiskalizowane (1)",
         oknoUstawien(korektaBezFaktur("MZKRFoFVS nr", 1, "123,00"))});
    EXPECT_NE(plikWFolderze("Plik_wyjściowy.ini").find("MZKRFoFVS"), std::string::npos);
}

// Okno pominięć po oknie kluczy, przed oknem wyniku; plik, do którego nic nie trafiło, ma to w wyniku.
TEST_F(PominieciaWEksportach, OknoPoKluczachPrzedWynikiem) {
    const testy::DaneKontrahenta abc1{"A", "ABC", "ABC", "ABC Sp. z o.o.", "", "", "", "", "", ""};
    const testy::DaneKontrahenta abc2{"B", "ABC", "ABC", "ABC S.A.", "", "", "", "", "", ""};
    Dokument a = testy::dokumentPrzykladowy("FVSN", "FS/1", "20240301", "", "", abc1);
    Dokument b = testy::dokumentPrzykladowy("FVSN", "FS/2", "20240301", "", "", abc2);
    a.sumaNetto = a.netto23 = b.sumaNetto = b.netto23 = 100;
    a.sumaVAT = a.VAT23 = b.sumaVAT = b.VAT23 = 23;
    a.sumaBrutto = a.brutto23 = b.sumaBrutto = b.brutto23 = 123;
    Dokument mm = a;
    mm.typDok = "MMP";
    *wczytaneDokumenty = {a, b, mm};
    wyniki.clear();
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, zapiszWynik));
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst.substr(0, 20), "Różni kontrahenci ma");
    EXPECT_EQ(op.komunikaty[1].tekst,
              "Do pliku wyjściowego trafiło dokumentów: 2 z 3 wczytanych. Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMP (1)");
    EXPECT_EQ(wyniki, std::vector<std::string>{"zapisano"});

    // Nic z rejestru w pliku: okno pominięć i wynik bez dokumentów; pusty rejestr tylko wynik.
    *wczytaneDokumenty = {mm};
    op.komunikaty.clear();
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, zapiszWynik));
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Do pliku wyjściowego trafiło dokumentów: 0 z 1 wczytanych. Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMP (1)");
    wczytaneDokumenty->clear();
    op.komunikaty.clear();
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, zapiszWynik));
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(wyniki, (std::vector<std::string>{"zapisano", "zapisano, bez dokumentów", "zapisano, bez dokumentów"}));

    // Raport w zestawieniu to dokument w pliku; niezapisany plik: bez okna pominięć.
    wlacz(malaKsiegowosc, {"SMRDF_decyzja"});
    Dokument rdf = a;
    rdf.typDok = "RDF";
    *wczytaneDokumenty = {rdf};
    op.komunikaty.clear();
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, zapiszWynik));
    EXPECT_TRUE(op.komunikaty.empty());
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    op.komunikaty.clear();
    EXPECT_FALSE(EksportMALAKSIEGOWOSC::generuj(malaKsiegowosc, zapiszWynik));
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(wyniki, (std::vector<std::string>{"zapisano", "zapisano, bez dokumentów", "zapisano, bez dokumentów",
                                                "zapisano", "błąd"}));
}

}  // namespace
