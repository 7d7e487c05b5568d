// Oznaczenia JPK_V7 z ustawień w każdym eksporcie: wczytany dokument nie ma żadnych, ustawienia rodzaju dają mu
// MPP (SuperKsiędze FP, której MPP nie zapisuje). Eksport pisze oznaczenia wpisu listy, nie wczytanego dokumentu
// (ten zostaje bez oznaczeń); enova365 zostaje przy oznaczeniach z wczytania.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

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
#include "model/lista_dokumentow.h"

namespace {

// Ustawienia domyślne klasy, rodzaje krajowe włączone, oznaczenia FVSN z ustawień; generuje plik.
template <class Eksport, class Ustawienia>
bool generuj(const std::string& oznaczeniaFVSN) {
    Ustawienia u;
    for (const auto& opis : u.opisUstawien())
        if (opis.domyslna) u.*(opis.czlon) = opis.domyslna;
    testy::ustawieniaPrzykladowe(u);
    u.FVSN_JPKV7 = oznaczeniaFVSN;
    if constexpr (std::is_same_v<Ustawienia, c4_Exp_Ust_InsertEPP>) u.kodyDokumentowEpp = {{"FVSN", "FS"}};
    return Eksport::generuj(u);
}

struct Eksport {
    const char* kod;
    bool (*generuj)(const std::string& oznaczeniaFVSN);
    const char* plik;
    const char* oznaczenia;  // ustawienie FVSN_JPKV7
    const char* zapis;       // zapis oznaczenia w pliku
    bool zOznaczeniami;      // eksport nadaje oznaczenia z ustawień
};

const Eksport eksporty[] = {
    {"E01", generuj<EksportInsertEPP, c4_Exp_Ust_InsertEPP>, "Plik_wyjściowy.epp", "MPP",
     "\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n\"FS F/1\",1\r\n", true},
    {"E02", generuj<EksportOptima, c4_Exp_Ust_Optima>, "Plik_wyjściowy.xml", "MPP", "<MPP>Tak</MPP>", true},
    {"E03", generuj<EksportWAPRO, c4_Exp_Ust_WAPRO>, "Plik_wyjściowy.xml", "MPP", "<PODLEGA_PP>1</PODLEGA_PP>", true},
    {"E04", generuj<EksportENOVA, c4_Exp_Ust_ENOVA>, "Plik_wyjściowy.xml", "MPP", "<RelProceduraVAT", false},
    {"E05", generuj<EksportSYMFONIAFK, c4_Exp_Ust_SYMFONIAFK>, "Plik_wyjściowy.txt", "MPP", "\tmppFlags =1\r\n",
     true},
    {"E06", generuj<EksportRAKS, c4_Exp_Ust_RAKS>, "Plik_wyjściowy.xml", "MPP",
     " MECHANIZM_PODZIELONEJ_PLATNOSCI=\"1\"", true},
    {"E07", generuj<EksportRAMZES, c4_Exp_Ust_RAMZES>, "Plik_wyjściowy.xml", "MPP", "<dok_MPP>T</dok_MPP>", true},
    {"E08", generuj<EksportMALAKSIEGOWOSC, c4_Exp_Ust_MALAKSIEGOWOSC>, "Plik_wyjściowy.ini", "MPP",
     "TYP FAKTURY=20\r\n", true},
    {"E09", generuj<EksportSUPERKSIEGA, c4_Exp_Ust_SUPERKSIEGA>, "ZS_Plik_wyjściowy.xml", "FP",
     "<TYP_DOK>1</TYP_DOK>", true},
    {"E10", generuj<EksportFAKT, c4_Exp_Ust_FAKT>, "Plik_wyjściowy.imp", "MPP", "\r\nsplit_payment=1\r\n", true},
};

class OznaczeniaJpkEksportow : public testy::SrodowiskoEksportu {};

TEST_F(OznaczeniaJpkEksportow, ZWpisuListyWczytanyBezZmian) {
    Dokument d = testy::dokumentPrzykladowy("FVSN", "F/1", "20240401", "20240415", "",
                                            {"K", "K", "K", "K", "", "", "", "", "", "5260250274"});
    testy::sumyDokumentu(d, 100, 23, 123, 0);
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    *wczytaneDokumenty = {d};
    const std::string przed = odcisk(*wczytaneDokumenty);
    for (const Eksport& e : eksporty) {
        SCOPED_TRACE(e.kod);
        ASSERT_TRUE(e.generuj(e.oznaczenia));
        const bool zapisane = plikWFolderze(e.plik).find(e.zapis) != std::string::npos;
        EXPECT_EQ(zapisane, e.zOznaczeniami) << e.zapis;
        EXPECT_EQ(odcisk(*wczytaneDokumenty), przed);
        // Bez oznaczeń w ustawieniach plik ich nie ma: to wpis, nie sam rodzaj, daje zapis powyżej.
        ASSERT_TRUE(e.generuj(""));
        EXPECT_EQ(plikWFolderze(e.plik).find(e.zapis), std::string::npos) << e.zapis;
    }
}

}  // namespace
