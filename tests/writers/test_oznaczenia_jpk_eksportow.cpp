// Oznaczenia JPK_V7 z ustawień w każdym eksporcie: wczytany dokument nie ma żadnych, ustawienia rodzaju dają mu
// MPP (SuperKsiędze FP, której MPP nie zapisuje). Eksport pisze oznaczenia wpisu listy, nie wczytanego dokumentu
// (ten zostaje bez oznaczeń); enova365 zostaje przy oznaczeniach z wczytania.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/formaty.h"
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
    std::string_view kod;
    bool (*generuj)(const std::string& oznaczeniaFVSN);
    const char* plik;
    const char* oznaczenia;  // ustawienie FVSN_JPKV7
    const char* zapis;       // zapis oznaczenia w pliku
    bool zOznaczeniami;      // eksport nadaje oznaczenia z ustawień
};

// Jeden wiersz na format wyjściowy, w kolejności rejestru formatów.
constexpr Eksport eksporty[] = {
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
static_assert(wierszeFormatow(eksporty, &Eksport::kod, FORMATY_WYJSCIOWE),
              "oznaczenia JPK: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");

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

// Listy kodów: każdy kod raz, na miejscu pierwszego wystąpienia, w separatorze listy, kody porównywane tak, jak są
// zapisane. Ustawienia jak w rejestrze przykładowym, FVSF z domyślnym "FP", FVSN bez żetonów, bez sumy MZKRFoFVS.
template <class Eksport, class Ustawienia>
bool generujListy() {
    Ustawienia u;
    for (const auto& opis : u.opisUstawien())
        if (opis.domyslna) u.*(opis.czlon) = opis.domyslna;
    testy::ustawieniaPrzykladowe(u);
    u.FVSN_JPKV7 = "";
    u.MZKRFoFVS_decyzja = "0";
    return Eksport::generuj(u);
}

struct ListaKodow {
    const char* kod;
    bool (*generuj)();
    const char* plik;
    const char* przed;  // tekst przed listą w pliku
    const char* po;     // pierwszy tekst po liście
    std::vector<std::string> listy;  // kolejne listy pliku
};

// Teksty między "przed" a "po", w kolejności pliku.
std::vector<std::string> wypisaneListy(const std::string& plik, const std::string& przed, const std::string& po) {
    std::vector<std::string> listy;
    for (std::size_t p = plik.find(przed); p != std::string::npos; p = plik.find(przed, p)) {
        p += przed.size();
        const std::size_t koniec = plik.find(po, p);
        if (koniec == std::string::npos) break;
        listy.push_back(plik.substr(p, koniec - p));
    }
    return listy;
}

TEST_F(OznaczeniaJpkEksportow, ListaKodowBezPowtorzen) {
    const testy::DaneKontrahenta k{"K", "K", "K", "K", "", "", "", "", "", "5260250274"};
    ListaDokumentow lista;
    const auto dodaj = [&](const char* typ, const char* numer, const char* kody) {
        Dokument d = testy::dokumentPrzykladowy(typ, numer, "20240401", "20240415", "", k);
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        d.kodyJPKV7 = kody;
        lista.dodaj(d);
    };
    // Faktura zafiskalizowana z EDI++ niesie FP dwa razy; żeton "FP" ustawień FVSF jej nie dopisuje, tylko obcina
    // odstęp z początku.
    dodaj("FVSF", "FS 1/2024", " FP FP");
    dodaj("FVSN", "F/2", " FP SW FP");
    dodaj("FVSN", "F/3", " GTU_01,MPP,GTU_01 fp MPP");
    *wczytaneDokumenty = std::move(lista);
    const std::string przed = odcisk(*wczytaneDokumenty);

    const ListaKodow eksporty[] = {
        {"E02", generujListy<EksportOptima, c4_Exp_Ust_Optima>, "Plik_wyjściowy.xml", "<KOD_JPK><KOD><![CDATA[",
         "]]>", {"FP", "FP", "SW", "GTU_01", "MPP", "fp"}},
        {"E03", generujListy<EksportWAPRO, c4_Exp_Ust_WAPRO>, "Plik_wyjściowy.xml", "<RODZAJ_TRANSAKCJI_HANDLOWEJ>",
         "</", {"FP ", " FP SW ", " GTU_01,MPP fp "}},
        {"E05", generujListy<EksportSYMFONIAFK, c4_Exp_Ust_SYMFONIAFK>, "Plik_wyjściowy.txt", "\n\tJPK_V7 =", "\r",
         {"FP", "FP,SW", "MPP,fp"}},
        {"E05 GTU", generujListy<EksportSYMFONIAFK, c4_Exp_Ust_SYMFONIAFK>, "Plik_wyjściowy.txt", "\t\tJPK_V7 =",
         "\r", {"", "", "GTU_01"}},
        {"E06", generujListy<EksportRAKS, c4_Exp_Ust_RAKS>, "Plik_wyjściowy.xml", "PROCEDURY_VAT=\"", "\"",
         {"FP", ",FP,SW", ",GTU_01,MPP,fp"}},
        {"E07", generujListy<EksportRAMZES, c4_Exp_Ust_RAMZES>, "Plik_wyjściowy.xml", "<dok_JPK>", "</",
         {"FP", " FP SW", " 01 MPP fp"}},
    };
    for (const ListaKodow& e : eksporty) {
        SCOPED_TRACE(e.kod);
        ASSERT_TRUE(e.generuj());
        EXPECT_EQ(wypisaneListy(plikWFolderze(e.plik), e.przed, e.po), e.listy);
    }
    EXPECT_EQ(odcisk(*wczytaneDokumenty), przed);
}

}  // namespace
