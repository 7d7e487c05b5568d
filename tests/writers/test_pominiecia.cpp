// Dokument bez kwot nie trafia do pliku wyjściowego, dokument z samym zerowym brutto (korekta przenosząca
// podstawę między stawkami) trafia do każdego, ze swoimi kwotami.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/dokument.h"
#include "platform/operator_skryptowy.h"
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

namespace {

TEST(DokumentBezKwot, KazdaKwotaSieLiczyKursIProcentStawkiNie) {
    Dokument pusty = utworzDokument();
    pusty.kursWaluty = 4.3;
    pusty.VATOBCA1_stawka = pusty.VATOBCA1_stawka_WWalucie = 19;
    EXPECT_TRUE(dokumentBezKwot(pusty));
    EXPECT_TRUE(bezKwotRoznychOdZera(pusty));
    // Jedna kwota wystarcza, także poza sumami i koszykami PLN.
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu) {
        if (opis.pole == &Dokument::kursWaluty || opis.pole == &Dokument::VATOBCA1_stawka ||
            opis.pole == &Dokument::VATOBCA1_stawka_WWalucie)
            continue;
        Dokument d = pusty;
        d.*(opis.pole) = -0.01;
        EXPECT_FALSE(dokumentBezKwot(d)) << opis.nazwa;
        EXPECT_FALSE(bezKwotRoznychOdZera(d)) << opis.nazwa;
    }
    // Kwota, która nie jest liczbą: nie zero dla wyboru (jak dotąd brutto), zero dla zestawień.
    Dokument nan = pusty;
    nan.VAT8 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(dokumentBezKwot(nan));
    EXPECT_TRUE(bezKwotRoznychOdZera(nan));
}

// Każdy eksport z ustawieniami, które włączają FVSN i KFVSN.
class PominieciaWEksportach : public testy::SrodowiskoEksportu {
protected:
    PominieciaWEksportach() {
        for (c4_Exp_Ustawienia* u : std::initializer_list<c4_Exp_Ustawienia*>{
                 &epp, &optima, &wapro, &enova, &symfonia, &raks, &ramzes, &malaKsiegowosc, &superksiega, &fakt})
            wlacz(*u, {"FVSN_decyzja", "KFVSN_decyzja"});
        wlacz(enova, {"FVSN_decyzja", "KFVSN_decyzja", "generujPlatnosci"});
        epp.kodyDokumentowEpp = {{"FVSN", "FS"}, {"KFVSN", "KFS"}, {"FVSF", "FS"}, {"FVSWALOBCA", "FS"}};
    }

    struct Eksport {
        const char* kod;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania);
        c4_Exp_Ustawienia& ustawienia;
        const char* plik;
    };
    std::vector<Eksport> eksporty() {
        return {
            {"E01", EksportInsertEPP::generuj, epp, "Plik_wyjściowy.epp"},
            {"E02", EksportOptima::generuj, optima, "Plik_wyjściowy.xml"},
            {"E03", EksportWAPRO::generuj, wapro, "Plik_wyjściowy.xml"},
            {"E04", EksportENOVA::generuj, enova, "Plik_wyjściowy.xml"},
            {"E05", EksportSYMFONIAFK::generuj, symfonia, "Plik_wyjściowy.txt"},
            {"E06", EksportRAKS::generuj, raks, "Plik_wyjściowy.xml"},
            {"E07", EksportRAMZES::generuj, ramzes, "Plik_wyjściowy.xml"},
            {"E08", EksportMALAKSIEGOWOSC::generuj, malaKsiegowosc, "Plik_wyjściowy.ini"},
            {"E09", EksportSUPERKSIEGA::generuj, superksiega, "ZS_Plik_wyjściowy.xml"},
            {"E10", EksportFAKT::generuj, fakt, "Plik_wyjściowy.imp"},
        };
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
// VAT -13,89) trafia do każdego pliku ze swoimi kwotami; pusty dokument nie trafia.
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
    const auto listaEksportow = eksporty();
    for (std::size_t i = 0; i < listaEksportow.size(); ++i) {
        const Eksport& e = listaEksportow[i];
        SCOPED_TRACE(e.kod);
        op.komunikaty.clear();
        EXPECT_TRUE(e.generuj(e.ustawienia, nullptr));
        const std::string plik = plikWFolderze(e.plik);
        EXPECT_NE(plik.find("KOR/1"), std::string::npos);
        EXPECT_EQ(plik.find("PUSTY/1"), std::string::npos);
        for (const std::string& t : oczekiwane[i].zawiera) EXPECT_NE(plik.find(t), std::string::npos) << t;
        for (const std::string& t : oczekiwane[i].niezawiera) EXPECT_EQ(plik.find(t), std::string::npos) << t;
        EXPECT_TRUE(op.komunikaty.empty());
    }
}

}  // namespace
