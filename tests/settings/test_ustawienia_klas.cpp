// Dziesięć klas ustawień: klucze, wartości domyślne, zapis i odczyt bloku podmiotu.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/formaty.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/klasy_ustawien.h"
#include "tests/settings/srodowisko_ustawien.h"
#include "tests/settings/tabele_klas_ustawien.h"

namespace {

using Oczekiwane = std::map<std::string, std::string>;

// The order here is the order of the '|' fields in poRodzajach: the first 13 are domestic kinds,
// and the last 10, from FVSWALOPL on, are foreign-currency kinds.
const char* const RODZAJE[23] = {"FVZT",        "KFVZT",        "FVZK",       "KFVZK",      "FVSF",
                                 "KFVSF",       "FVSN",         "KFVSN",      "MMP",        "MMW",
                                 "RDF",         "SMRDF",        "MZKRFoFVS",  "FVSWALOPL",  "KFVSWALOPL",
                                 "FVSWALNP",    "KFVSWALNP",    "FVSWALZEROP", "KFVSWALZEROP", "FVSWALOBCA",
                                 "KFVSWALOBCA", "FVZWAL",       "KFVZWAL"};

// 23 pola oddzielone '|' w kolejności rodzajów; "-" = klasa nie ma takiego klucza.
void poRodzajach(Oczekiwane& o, const std::string& przyrostek, const std::string& pola) {
    // 22 separators means 23 fields; a wrong count is reported, but parsing still goes on.
    if (std::count(pola.begin(), pola.end(), '|') != 22) ADD_FAILURE() << "nie 23 pola: " << pola;
    std::size_t poczatek = 0;
    for (int i = 0; i < 23; ++i) {
        // The last field has no '|' after it, so find returns npos, and the min with size ends
        // that field at the end of the string.
        const std::size_t koniec = std::min(pola.find('|', poczatek), pola.size());
        const std::string pole = pola.substr(poczatek, koniec - poczatek);
        // "-" leaves the key out so the class is expected not to have it, while an empty field
        // expects the key with an empty default; for example, field 8 "-" with the suffix "_JPKV7"
        // drops MMP_JPKV7.
        if (pole != "-") o[std::string(RODZAJE[i]) + przyrostek] = pole;
        poczatek = koniec + 1;
    }
}

// These are the 13 domestic decisions: "1" for the eight invoice kinds and RDF, and "0" for MMP,
// MMW, SMRDF and MZKRFoFVS. Each suffix below starts with '|' and adds 10 foreign fields, which
// makes 23.
const std::string KRAJOWE_DECYZJE = "1|1|1|1|1|1|1|1|0|0|1|0|0";
// A leading '|' followed by ten "-" fields leaves out every foreign-currency key.
const std::string BEZ_ZAGRANICZNYCH = "|-|-|-|-|-|-|-|-|-|-";
// Ten '|' after the domestic part's last field give ten foreign fields that all exist and are
// empty.
const std::string ZAGRANICZNE_PUSTE = "||||||||||";
// Holds 13 fields: FP for FVSF and RO for RDF and SMRDF; MMP and MMW have no JPK_V7 key ("-").
const std::string JPK_KRAJOWE = "||||FP||||-|-|RO|RO|";

// liczbaKluczy is the number of key lines saved. Empty pierwszyWiersz or ostatniWiersz stand for
// the shared pattern that PierwszyIOstatniWierszBlokuDomyslnego builds.
struct Klasa {
    const char* kod;
    const char* nazwaKlasy;
    std::size_t liczbaKluczy;
    const char* pierwszyWiersz;
    const char* ostatniWiersz;
    Oczekiwane domyslne;
};

// Takes the base by value and adds the extra keys; insert does not overwrite a key that already
// exists.
Oczekiwane przelaczniki(Oczekiwane o, const Oczekiwane& dodatkowe) {
    o.insert(dodatkowe.begin(), dodatkowe.end());
    return o;
}

std::vector<Klasa> klasy() {
    std::vector<Klasa> wynik;
    // Toggle defaults shared by every class except E04, which has its own set with
    // wyborFORMYPLATNOSCI "0".
    const Oczekiwane zwykle = {
        {"FVSF_tylkoNIP", "0"}, {"eksportujMZRD", "0"}, {"eksportujKNTR", "0"}, {"wyborFORMYPLATNOSCI", "1"}};
    {
        Oczekiwane o = zwykle;
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + "|0|0|0|0|0|0|0|0|0|0");
        poRodzajach(o, "_JPKV7", JPK_KRAJOWE + ZAGRANICZNE_PUSTE);
        poRodzajach(o, "_kategoria",
                    "FZ-T|KFZ-T|FZ-K|KFZ-K|FSF|KFSF|FSN|KFSN|PW|RW|RF|RF-SM|MZKRFoFVSF|FVSWALOPL|FVSWALOPL|FVSWALNP|"
                    "FVSWALNP|FVSWALZEROP|KFVSWALZEROP|FVSWALOBCA|KFVSWALOBCA|FVZWAL|KFVZWAL");
        // 71 = 23 decisions + 21 JPK_V7 (no MMP or MMW) + 23 categories + 4 toggles.
        wynik.push_back({"E01", "c4_Exp_Ust_InsertEPP", 71, "7;E01;FVZT_decyzja;1", "7;E01;wyborFORMYPLATNOSCI;1", o});
    }
    {
        Oczekiwane o = przelaczniki(zwykle, {{"bazaZrodlowa", "BZ"}, {"bazaDocelowa", "BD"}});
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + "|1|1|1|1|1|1|1|1|1|1");
        poRodzajach(o, "_JPKV7", JPK_KRAJOWE + ZAGRANICZNE_PUSTE);
        poRodzajach(o, "_rejestr",
                    "ZAKUP|ZAKUP|ZAKUP|ZAKUP|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|||SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|"
                    "SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|ZAKUP|ZAKUP");
        poRodzajach(o, "_kategoria",
                    "ZAKUP|ZAKUP|ZAKUP|ZAKUP|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|przyjęcie wewnętrzne|"
                    "wydanie wewnętrzne|SPRZEDAŻ|RAPORTY FISKALNE|RAPORTY FISKALNE|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|"
                    "SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|ZAKUP|ZAKUP");
        // 96 = 23 decisions + 21 JPK_V7 + 23 registers + 23 categories + 6 toggles; the MMP and
        // MMW registers exist but are empty.
        wynik.push_back({"E02", "c4_Exp_Ust_Optima", 96, "7;E02;FVZT_decyzja;1", "7;E02;bazaDocelowa;BD", o});
    }
    {
        Oczekiwane o = zwykle;
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + "|1|1|1|1|1|1|1|1|1|1");
        poRodzajach(o, "_JPKV7", JPK_KRAJOWE + ZAGRANICZNE_PUSTE);
        // 48 = 23 decisions + 21 JPK_V7 + 4 toggles.
        wynik.push_back({"E03", "c4_Exp_Ust_WAPRO", 48, "7;E03;FVZT_decyzja;1", "7;E03;wyborFORMYPLATNOSCI;1", o});
    }
    {
        Oczekiwane o = {{"FVSF_tylkoNIP", "0"},
                        {"eksportujMZRD", "0"},
                        {"eksportujKNTR", "0"},
                        {"generujPlatnosci", "0"},
                        {"wyborFORMYPLATNOSCI", "0"},
                        {"wyborAUTOOBETNIJDANETEKSTOWE", "1"}};
        // Fields 19 and 20 ("-") drop the FVSWALOBCA and KFVSWALOBCA decisions: 21 decisions + 6
        // toggles = 27, with no JPK_V7 keys.
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + "|1|1|1|1|1|1|-|-|1|1");
        wynik.push_back(
            {"E04", "c4_Exp_Ust_ENOVA", 27, "7;E04;FVZT_decyzja;1", "7;E04;wyborAUTOOBETNIJDANETEKSTOWE;1", o});
    }
    {
        Oczekiwane o = przelaczniki(zwykle, {{"wyborKODTONIP", "1"}});
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + "|0|0|0|0|0|0|0|0|0|0");
        // Unlike JPK_KRAJOWE, MMP and MMW have empty fields rather than "-", so all 23 JPK_V7 keys
        // exist.
        poRodzajach(o, "_JPKV7", "||||FP||||||RO|RO|" + ZAGRANICZNE_PUSTE);
        poRodzajach(o, "_opis",
                    "FV zakupu towaru|korekta FV zakupu towaru|FV zakupu kosztowa|korekta FV kosztowej|"
                    "FV do sprzedaży zafiskalizowanej|korekta FV sprzedaży zafiskalizowanej|FV sprzedaży|"
                    "korekta FV sprzedaży|przes. międzymagazynowe - przyjęcie|przes. międzymagazynowe - wydanie|"
                    "raport dobowy z kasy fiskalnej|suma miesięczna rap. dobowych z kasy fisk.|"
                    "mies. zest. koryg. rap. fisk. o FVS zafisk.|F. sprzed. zagaran. - opod. PL|"
                    "Kor. f. sprzed. zagaran. - opod. PL|f. sprzd. zagr. - stawka NP|Kor. f. sprzd. zagr. - stawka NP|"
                    "F. sprzd. zagr. - stawka 0|Kor. F. sprzd. zagr. - stawka 0|F. sprzd. zagr. - opod. zagr.|"
                    "Kor. F. sprzd. zagr. - opod. zagr.|F. zakupu zagraniczna|Kor. f. zakupu zagraniczna");
        poRodzajach(o, "_WN",
                    "N(302-2-2)R  V(221-2)R|N(302-2-2)R  V(221-2)R|N(302-2-2)R  V(221-2)R|N(302-2-2)R  V(221-2)R|"
                    "B(201-3-1-K)R -B(201-3-1-K)R|B(201-3-1-K)R|B(201-3-1-K)R|B(201-3-1-K)R|||B(201-3-1-K)R|"
                    "B(201-3-1-K)R|B(201-3-1-K)R|B(203-3-1-K)R|B(203-3-1-K)R|B(203-3-1-K)R|B(203-3-1-K)R|"
                    "B(203-3-1-K)R|B(203-3-1-K)R|B(203-3-1-K)R|B(203-3-1-K)R|N(302-2-2)R  V(221-2)R|"
                    "N(302-2-2)R  V(221-2)R");
        poRodzajach(o, "_MA",
                    "B(202-3-1-K)R|B(202-3-1-K)R|B(202-3-1-K)R|B(202-3-1-K)R|N(731-2) V(221-1)R -N(731-2) -V(221-1)R|"
                    "N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|||N(731-2)  V(221-1)R|"
                    "N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|"
                    "N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|"
                    "N(731-2)  V(221-1)R|N(731-2)  V(221-1)R|B(204-3-1-K)R|B(204-3-1-K)R");
        // 120 = 23 decisions + 23 JPK_V7 + 23 descriptions + 23 WN + 23 MA + 5 toggles, with
        // KFVZWAL_JPKV7 saved last.
        wynik.push_back({"E05", "c4_Exp_Ust_SYMFONIAFK", 120, "7;E05;FVZT_decyzja;1", "7;E05;KFVZWAL_JPKV7;", o});
    }
    const char* krajowe[][2] = {{"E06", "c4_Exp_Ust_RAKS"},
                                {"E07", "c4_Exp_Ust_RAMZES"},
                                {"E08", "c4_Exp_Ust_MALAKSIEGOWOSC"},
                                {"E10", "c4_Exp_Ust_FAKT"}};
    for (const auto& [kod, nazwa] : krajowe) {
        Oczekiwane o = zwykle;
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + BEZ_ZAGRANICZNYCH);
        poRodzajach(o, "_JPKV7", JPK_KRAJOWE + BEZ_ZAGRANICZNYCH);
        // 28 = 13 domestic decisions + 11 JPK_V7 + 4 toggles, and the first and last lines use the
        // shared pattern.
        wynik.push_back({kod, nazwa, 28, "", "", o});
    }
    {
        Oczekiwane o = zwykle;
        poRodzajach(o, "_decyzja", KRAJOWE_DECYZJE + BEZ_ZAGRANICZNYCH);
        poRodzajach(o, "_JPKV7", JPK_KRAJOWE + BEZ_ZAGRANICZNYCH);
        poRodzajach(o, "_kategoria",
                    "ZAKUP|ZAKUP|ZAKUP|ZAKUP|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ|0|0|SPRZEDAŻ|SPRZEDAŻ|SPRZEDAŻ" +
                        BEZ_ZAGRANICZNYCH);
        // 41 = 13 decisions + 11 JPK_V7 + 13 categories + 4 toggles; the MMP and MMW categories
        // default to "0".
        wynik.push_back({"E09", "c4_Exp_Ust_SUPERKSIEGA", 41, "7;E09;FVZT_decyzja;1", "7;E09;wyborFORMYPLATNOSCI;1", o});
    }
    return wynik;
}

std::set<std::string> kluczeKlasy(const c4_Exp_Ustawienia& u) {
    std::set<std::string> klucze;
    for (const auto& opis : u.opisUstawien()) klucze.insert(opis.klucz);
    return klucze;
}

class UstawieniaKlas : public testy::SrodowiskoUstawien {};

// Kod formatu wyjściowego za ostatnim w rejestrze formatów ("E" i dwie cyfry): kod bez klasy.
std::string kodZaOstatnimFormatem() {
    // The code is padded to two digits: with 10 formats this gives "E11", and with 8 it would give
    // "E09".
    const std::size_t numer = std::size(FORMATY_WYJSCIOWE) + 1;
    return "E" + std::string(numer < 10 ? "0" : "") + std::to_string(numer);
}

TEST_F(UstawieniaKlas, FabrykaDajeKlaseKoduAPustyKodKlasePusta) {
    // Oczekiwania klas (klasy()) dla każdego formatu wyjściowego rejestru formatów.
    std::set<std::string> kodyKlas, kodyFormatow;
    for (const auto& k : klasy()) kodyKlas.insert(k.kod);
    for (const OpisFormatu& f : FORMATY_WYJSCIOWE) kodyFormatow.emplace(f.kod);
    // Ties the expectations in klasy() to the format registry, so a format added without its
    // expectations fails here.
    EXPECT_EQ(kodyKlas, kodyFormatow);
    for (const auto& k : klasy()) {
        auto obiekt = utworzUstawieniaEksportu(k.kod);
        ASSERT_TRUE(obiekt) << k.kod;
        EXPECT_EQ(obiekt->nazwaKlasy, k.nazwaKlasy);
        EXPECT_EQ(obiekt->kodWlasny(), k.kod);
        // Konstruktor nie nadaje wartości domyślnych.
        for (const auto& opis : obiekt->opisUstawien()) EXPECT_EQ((*obiekt).*(opis.czlon), "") << opis.klucz;
    }
    auto pusty = utworzUstawieniaEksportu("");
    ASSERT_TRUE(pusty);
    EXPECT_EQ(pusty->nazwaKlasy, "c4_Exp_Ust_Puste");
    EXPECT_TRUE(pusty->opisUstawien().empty());
    // Codes are matched exactly: a lowercase letter, another prefix, a missing zero or a leading
    // space all give no object.
    for (const std::string& obcy : {kodZaOstatnimFormatem(), std::string("e01"), std::string("I01"), std::string("E1"),
                                   std::string(" E01")})
        EXPECT_FALSE(utworzUstawieniaEksportu(obcy)) << obcy;
}

TEST_F(UstawieniaKlas, OknaKlasWedlugTabeli) {
    struct Okno {
        std::string_view kod;
        const char* klasaOkna;
        const char* tytul;
        int szerokosc, wysokosc;
    };
    // Jeden wiersz na format wyjściowy, w kolejności rejestru formatów (sprawdzane przy kompilacji).
    static constexpr Okno okna[] = {
        {"E01", "ustaw_exp_InsertEPP", "Ustawienia exportu InsertEPP", 1000, 685},
        {"E02", "ustaw_exp_Optima", "Ustawienia exportu Optima", 1100, 700},
        {"E03", "ustaw_exp_WAPRO", "Ustawienia exportu WAPRO", 800, 720},
        {"E04", "ustaw_exp_ENOVA", "Ustawienia exportu ENOVA", 700, 660},
        {"E05", "ustaw_exp_SYMFONIAFK", "Ustawienia exportu SYMFONIAFK", 1200, 715},
        {"E06", "ustaw_exp_RAKS", "Ustawienia exportu RAKS", 800, 640},
        {"E07", "ustaw_exp_RAMZES", "Ustawienia exportu RAMZES", 800, 640},
        {"E08", "ustaw_exp_MALAKSIEGOWOSC", "Ustawienia exportu MALAKSIEGOWOSC", 800, 640},
        {"E09", "ustaw_exp_SUPERKSIEGA", "Ustawienia exportu SUPERKSIEGA", 1000, 640},
        {"E10", "ustaw_exp_FAKT", "Ustawienia exportu FAKT", 800, 640},
    };
    // okna must be constexpr for this check at compile time, which needs one row per output format
    // in registry order.
    static_assert(wierszeFormatow(okna, &Okno::kod, FORMATY_WYJSCIOWE),
                  "okna klas: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");
    for (const auto& okno : okna) {
        const auto* klasa = klasaUstawienDlaKodu(okno.kod);
        ASSERT_NE(klasa, nullptr) << okno.kod;
        EXPECT_STREQ(klasa->klasaOkna, okno.klasaOkna);
        EXPECT_STREQ(klasa->tytulOkna, okno.tytul);
        EXPECT_EQ(klasa->szerokoscOkna, okno.szerokosc);
        EXPECT_EQ(klasa->wysokoscOkna, okno.wysokosc);
    }
    // The empty-code class is in the registry but has no window class.
    EXPECT_EQ(klasaUstawienDlaKodu("")->klasaOkna, nullptr);
    // The registry holds one class per output format plus the single empty-code class.
    EXPECT_EQ(klasyUstawien().size(), std::size(FORMATY_WYJSCIOWE) + 1);
}

TEST_F(UstawieniaKlas, PodmiotBezZapisanychUstawienMaWartosciDomyslne) {
    for (const auto& k : klasy()) {
        SCOPED_TRACE(k.kod);
        // With no saved file, ustawFormat leaves the object holding only the defaults, and there
        // are no lines that belong to another subject or format.
        ustawFormat(k.kod);
        ASSERT_TRUE(ustawieniaEksportu);
        const auto& u = *ustawieniaEksportu;
        EXPECT_EQ(u.nazwaKlasy, k.nazwaKlasy);
        EXPECT_EQ(kodFormatuWyjsciowego, k.kod);
        EXPECT_EQ(u.opisUstawien().size(), k.liczbaKluczy);
        std::set<std::string> oczekiwaneKlucze;
        for (const auto& [klucz, wartosc] : k.domyslne) {
            oczekiwaneKlucze.insert(klucz);
            EXPECT_EQ(u.ustawienie(klucz), wartosc) << klucz;
        }
        // The key set must match exactly, so a class with an extra key fails even when every
        // expected value matches.
        EXPECT_EQ(kluczeKlasy(u), oczekiwaneKlucze);
        EXPECT_TRUE(u.pozostaleWiersze.empty());
    }
    EXPECT_TRUE(op.komunikaty.empty());
}

// The accessors give "" for keys a class does not have, including KRDF, which is not among the 23
// kinds at all.
TEST_F(UstawieniaKlas, CzlonySpozaTabeliPozostajaPuste) {
    ustawFormat("E04");
    // Klasa enova nie ma list JPK_V7 ani decyzji FVSWALOBCA.
    EXPECT_EQ(ustawieniaEksportu->jpkv7("FVSF"), "");
    EXPECT_EQ(ustawieniaEksportu->decyzja("FVSWALOBCA"), "");
    EXPECT_EQ(ustawieniaEksportu->decyzja("FVZT"), "1");
    ustawFormat("E06");
    EXPECT_EQ(ustawieniaEksportu->decyzja("FVSWALOPL"), "");
    EXPECT_EQ(ustawieniaEksportu->jpkv7("MMP"), "");
    EXPECT_EQ(ustawieniaEksportu->wyborAUTOOBETNIJDANETEKSTOWE, "");
    EXPECT_EQ(ustawieniaEksportu->decyzja("KRDF"), "");
    EXPECT_EQ(ustawieniaEksportu->ustawienie("FVZT_kategoria"), "");
}

// kodyDokumentowEpp is filled only together with the defaults, so clearing empties both it and the
// categories.
TEST_F(UstawieniaKlas, KodyDokumentowEppTylkoPoWartosciachDomyslnych) {
    ustawFormat("E01");
    const auto& epp = static_cast<c4_Exp_Ust_InsertEPP&>(*ustawieniaEksportu);
    const std::map<std::string, std::string> kody = {
        {"FVZT", "FZ"},         {"KFVZT", "KFZ"},         {"FVZK", "FZ"},         {"KFVZK", "KFZ"},
        {"FVSF", "FS"},         {"KFVSF", "KFS"},         {"FVSN", "FS"},         {"KFVSN", "KFS"},
        {"MMP", "PW"},          {"MMW", "RW"},            {"RDF", "RF"},          {"SMRDF", "RF"},
        {"MZKRFoFVS", "RF"},    {"FVSWALOPL", "FS"},      {"KFVSWALOPL", "KFS"},  {"FVSWALNP", "FS"},
        {"KFVSWALNP", "KFS"},   {"FVSWALZEROP", "FS"},    {"KFVSWALZEROP", "KFS"}, {"FVSWALOBCA", "FS"},
        {"KFVSWALOBCA", "KFS"}, {"FVZWAL", "FZ"},         {"KFVZWAL", "KFZ"}};
    EXPECT_EQ(epp.kodyDokumentowEpp, kody);
    EXPECT_EQ(epp.FVZT_kategoria, "FZ-T");
    ustawieniaEksportu->wyczyscUstawienia();
    EXPECT_TRUE(epp.kodyDokumentowEpp.empty());
    EXPECT_EQ(epp.FVZT_kategoria, "");
}

// Cały plik po pierwszym zapisie E01: blok w kolejności zapisu i jeden pusty wiersz.
TEST_F(UstawieniaKlas, ZapisEdiPelnyPlik) {
    // The saved block follows the class's own order: decision, category and JPK_V7 for each kind
    // (MMP and MMW have no JPK_V7), then FVSF_tylkoNIP after MZKRFoFVS, then the foreign kinds and
    // three toggles. The first two fields are the subject and the format code, and the file ends
    // with one empty line.
    ustawFormat("E01");
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const std::string oczekiwany =
        "7;E01;FVZT_decyzja;1\n7;E01;FVZT_kategoria;FZ-T\n7;E01;FVZT_JPKV7;\n"
        "7;E01;KFVZT_decyzja;1\n7;E01;KFVZT_kategoria;KFZ-T\n7;E01;KFVZT_JPKV7;\n"
        "7;E01;FVZK_decyzja;1\n7;E01;FVZK_kategoria;FZ-K\n7;E01;FVZK_JPKV7;\n"
        "7;E01;KFVZK_decyzja;1\n7;E01;KFVZK_kategoria;KFZ-K\n7;E01;KFVZK_JPKV7;\n"
        "7;E01;FVSF_decyzja;1\n7;E01;FVSF_kategoria;FSF\n7;E01;FVSF_JPKV7;FP\n"
        "7;E01;KFVSF_decyzja;1\n7;E01;KFVSF_kategoria;KFSF\n7;E01;KFVSF_JPKV7;\n"
        "7;E01;FVSN_decyzja;1\n7;E01;FVSN_kategoria;FSN\n7;E01;FVSN_JPKV7;\n"
        "7;E01;KFVSN_decyzja;1\n7;E01;KFVSN_kategoria;KFSN\n7;E01;KFVSN_JPKV7;\n"
        "7;E01;MMP_decyzja;0\n7;E01;MMP_kategoria;PW\n"
        "7;E01;MMW_decyzja;0\n7;E01;MMW_kategoria;RW\n"
        "7;E01;RDF_decyzja;1\n7;E01;RDF_kategoria;RF\n7;E01;RDF_JPKV7;RO\n"
        "7;E01;SMRDF_decyzja;0\n7;E01;SMRDF_kategoria;RF-SM\n7;E01;SMRDF_JPKV7;RO\n"
        "7;E01;MZKRFoFVS_decyzja;0\n7;E01;MZKRFoFVS_kategoria;MZKRFoFVSF\n7;E01;MZKRFoFVS_JPKV7;\n"
        "7;E01;FVSF_tylkoNIP;0\n"
        "7;E01;FVSWALOPL_decyzja;0\n7;E01;FVSWALOPL_kategoria;FVSWALOPL\n7;E01;FVSWALOPL_JPKV7;\n"
        "7;E01;KFVSWALOPL_decyzja;0\n7;E01;KFVSWALOPL_kategoria;FVSWALOPL\n7;E01;KFVSWALOPL_JPKV7;\n"
        "7;E01;FVSWALNP_decyzja;0\n7;E01;FVSWALNP_kategoria;FVSWALNP\n7;E01;FVSWALNP_JPKV7;\n"
        "7;E01;KFVSWALNP_decyzja;0\n7;E01;KFVSWALNP_kategoria;FVSWALNP\n7;E01;KFVSWALNP_JPKV7;\n"
        "7;E01;FVSWALZEROP_decyzja;0\n7;E01;FVSWALZEROP_kategoria;FVSWALZEROP\n7;E01;FVSWALZEROP_JPKV7;\n"
        "7;E01;KFVSWALZEROP_decyzja;0\n7;E01;KFVSWALZEROP_kategoria;KFVSWALZEROP\n7;E01;KFVSWALZEROP_JPKV7;\n"
        "7;E01;FVSWALOBCA_decyzja;0\n7;E01;FVSWALOBCA_kategoria;FVSWALOBCA\n7;E01;FVSWALOBCA_JPKV7;\n"
        "7;E01;KFVSWALOBCA_decyzja;0\n7;E01;KFVSWALOBCA_kategoria;KFVSWALOBCA\n7;E01;KFVSWALOBCA_JPKV7;\n"
        "7;E01;FVZWAL_decyzja;0\n7;E01;FVZWAL_kategoria;FVZWAL\n7;E01;FVZWAL_JPKV7;\n"
        "7;E01;KFVZWAL_decyzja;0\n7;E01;KFVZWAL_kategoria;KFVZWAL\n7;E01;KFVZWAL_JPKV7;\n"
        "7;E01;eksportujMZRD;0\n7;E01;eksportujKNTR;0\n7;E01;wyborFORMYPLATNOSCI;1\n"
        "\n";
    EXPECT_EQ(plikUstawien(), oczekiwany);
}

// Distinct values with Polish letters and one empty value show that every key round-trips on its
// own and that an empty value survives saving and reading.
TEST_F(UstawieniaKlas, ZapisKazdejKlasyIOdczytPoPrzebudowie) {
    for (const auto& k : klasy()) {
        SCOPED_TRACE(k.kod);
        ustawFormat(k.kod);
        // Każde ustawienie dostaje własną wartość (z polskimi literami i pustą na końcu).
        std::map<std::string, std::string> zapisane;
        int numer = 0;
        for (const auto& opis : ustawieniaEksportu->opisUstawien()) {
            // numer is raised before the compare, so only the last key gets "": for E04 keys 1–26
            // get "wartość 1"…"wartość 26" and key 27 gets "".
            const std::string wartosc = ++numer == int(k.liczbaKluczy) ? "" : "wartość " + std::to_string(numer);
            (*ustawieniaEksportu).*(opis.czlon) = wartosc;
            zapisane[opis.klucz] = wartosc;
        }
        ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);

        ASSERT_GT(k.liczbaKluczy, 0u) << "klasa bez ustawień rodzajów nie wybiera dokumentów";
        const auto linie = wiersze(plikUstawien());
        // One line per key plus the trailing empty line.
        ASSERT_EQ(linie.size(), k.liczbaKluczy + 1);
        EXPECT_EQ(linie.back(), "");
        const std::string kod = k.kod;
        EXPECT_EQ(linie.front(), "7;" + kod + ";FVZT_decyzja;wartość 1");
        // The prefix is 6 characters because every code has 3, for example "7;E04;".
        EXPECT_EQ(linie[k.liczbaKluczy - 1].substr(0, 6), "7;" + kod + ";");
        EXPECT_EQ(linie[k.liczbaKluczy - 1].back(), ';');  // ostatni klucz z pustą wartością

        // A fresh object shows that the values come from the file, not from the object that saved
        // them.
        ustawFormat(k.kod);  // nowy obiekt: wartości domyślne, potem wczytane
        for (const auto& [klucz, wartosc] : zapisane) EXPECT_EQ(ustawieniaEksportu->ustawienie(klucz), wartosc) << klucz;
        EXPECT_TRUE(ustawieniaEksportu->pozostaleWiersze.empty());
        // The file is removed so the next class starts with no saved block; otherwise its lines
        // would show up in pozostaleWiersze.
        usunPlikUstawien();
    }
}

TEST_F(UstawieniaKlas, PierwszyIOstatniWierszBlokuDomyslnego) {
    for (const auto& k : klasy()) {
        SCOPED_TRACE(k.kod);
        ustawFormat(k.kod);
        ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
        ASSERT_GT(k.liczbaKluczy, 0u) << "klasa bez ustawień rodzajów nie wybiera dokumentów";
        const auto linie = wiersze(plikUstawien());
        ASSERT_EQ(linie.size(), k.liczbaKluczy + 1);
        const std::string kod = k.kod;
        // Classes with no explicit first or last line (E06, E07, E08, E10) must match this shared
        // pattern.
        const std::string pierwszy = *k.pierwszyWiersz ? k.pierwszyWiersz : "7;" + kod + ";FVZT_decyzja;1";
        const std::string ostatni = *k.ostatniWiersz ? k.ostatniWiersz : "7;" + kod + ";wyborFORMYPLATNOSCI;1";
        EXPECT_EQ(linie.front(), pierwszy);
        EXPECT_EQ(linie[k.liczbaKluczy - 1], ostatni);
        usunPlikUstawien();
    }
}

TEST_F(UstawieniaKlas, PozycjeWierszyWybranychKlas) {
    struct Pozycja {
        const char* kod;
        std::size_t numer;  // od 1
        const char* wiersz;
    };
    const Pozycja pozycje[] = {
        {"E02", 2, "7;E02;FVZT_kategoria;ZAKUP"},
        {"E02", 3, "7;E02;FVZT_rejestr;ZAKUP"},
        {"E02", 33, "7;E02;FVSWALOPL_decyzja;1"},
        {"E02", 74, "7;E02;MMP_kategoria;przyjęcie wewnętrzne"},
        {"E02", 75, "7;E02;MMP_rejestr;"},
        {"E02", 87, "7;E02;MZKRFoFVS_decyzja;0"},
        {"E03", 17, "7;E03;MMP_decyzja;0"},
        {"E03", 25, "7;E03;FVSF_tylkoNIP;0"},
        {"E03", 26, "7;E03;FVSWALOPL_decyzja;1"},
        {"E04", 14, "7;E04;FVSF_tylkoNIP;0"},
        {"E04", 21, "7;E04;FVZWAL_decyzja;1"},
        {"E04", 25, "7;E04;generujPlatnosci;0"},
        {"E05", 28, "7;E05;wyborKODTONIP;1"},
        {"E05", 30, "7;E05;FVZT_WN;N(302-2-2)R  V(221-2)R"},
        {"E05", 64, "7;E05;MMP_JPKV7;"},
        {"E05", 113, "7;E05;FVZWAL_opis;F. zakupu zagraniczna"},
        {"E06", 17, "7;E06;MMP_decyzja;0"},
        {"E06", 19, "7;E06;RDF_decyzja;1"},
        {"E09", 14, "7;E09;FVZT_kategoria;ZAKUP"},
        {"E09", 22, "7;E09;MMP_kategoria;0"},
        {"E09", 27, "7;E09;FVZT_JPKV7;"},
        {"E09", 37, "7;E09;MZKRFoFVS_JPKV7;"},
    };
    for (const auto& p : pozycje) {
        ustawFormat(p.kod);
        ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
        const auto linie = wiersze(plikUstawien());
        // Guards the 1-based index before it is read.
        ASSERT_GE(linie.size(), p.numer);
        EXPECT_EQ(linie[p.numer - 1], p.wiersz) << p.kod << " " << p.numer;
        usunPlikUstawien();
    }
}

// Cała tabela każdej klasy, wiersz po wierszu w kolejności zapisu: klucz, kontrolka i wartość domyślna
// (wiersz bez wartości: wartości domyślne tego ustawienia nie nadają).
TEST_F(UstawieniaKlas, TabelaKazdejKlasyWierszPoWierszu) {
    std::map<std::string, std::vector<std::string>> oczekiwane;
    std::vector<std::string> kodyBloku;
    // A "[E01 E02 …]" header sets which codes the following rows belong to. Each row is added to
    // every code listed, blank lines are skipped, and a row before any header fails.
    for (const std::string& wiersz : wiersze(testy::TABELE_KLAS_USTAWIEN)) {
        if (wiersz.empty()) continue;
        if (wiersz[0] == '[') {
            kodyBloku.clear();
            // substr drops the two brackets, and the stream then splits the codes on whitespace.
            std::istringstream kody(wiersz.substr(1, wiersz.size() - 2));
            for (std::string kod; kody >> kod;) kodyBloku.push_back(kod);
            continue;
        }
        ASSERT_FALSE(kodyBloku.empty()) << wiersz;
        for (const auto& kod : kodyBloku) oczekiwane[kod].push_back(wiersz);
    }
    const std::map<RodzajKontrolki, std::string> nazwyKontrolek = {
        {RodzajKontrolki::przelacznik, "przelacznik"},
        {RodzajKontrolki::pole, "pole"},
        {RodzajKontrolki::poleWieloliniowe, "poleWieloliniowe"},
        {RodzajKontrolki::brak, "brak"}};
    std::set<std::string> sprawdzone;
    for (const auto& klasa : klasyUstawien()) {
        // The empty-code class has no table block.
        if (klasa.kodFormatu.empty()) continue;
        const std::string kod(klasa.kodFormatu);
        sprawdzone.insert(kod);
        std::vector<std::string> tabela;
        for (const auto& opis : klasa.utworz()->opisUstawien()) {
            // Builds each row in the table's shape, key;control[;default]; a null domyslna means
            // the defaults leave that setting alone.
            tabela.push_back(std::string(opis.klucz) + ";" + nazwyKontrolek.at(opis.kontrolka));
            if (opis.domyslna) tabela.back() += std::string(";") + opis.domyslna;
        }
        const auto& wzor = oczekiwane[kod];
        EXPECT_EQ(tabela.size(), wzor.size()) << kod;
        // Tylko pierwszy różny wiersz: przesunięcie kolejności nie zasypuje raportu.
        const std::size_t wspolne = std::min(tabela.size(), wzor.size());
        // Only the common prefix is compared, since a difference in length is already reported
        // above.
        const auto roznica = std::mismatch(tabela.begin(), tabela.begin() + wspolne, wzor.begin());
        if (roznica.first != tabela.begin() + wspolne) {
            EXPECT_EQ(*roznica.first, *roznica.second) << kod << " wiersz " << (roznica.first - tabela.begin()) + 1;
        }
    }
    EXPECT_EQ(sprawdzone.size(), std::size(FORMATY_WYJSCIOWE));
    EXPECT_EQ(oczekiwane.size(), sprawdzone.size());  // żadnego bloku klasy, której nie ma
}

// Rola kontrolki każdego klucza: pola wyboru dla decyzji i przełączników, pola wieloliniowe dla wzorców
// WN i MA, brak kontrolki dla wyborFORMYPLATNOSCI w E09 i list JPK_V7 MMP, MMW w E05; reszta to pola edycji.
TEST_F(UstawieniaKlas, RodzajKontrolkiKazdegoKlucza) {
    const std::set<std::string> przelaczniki = {"FVSF_tylkoNIP",    "eksportujMZRD", "eksportujKNTR",
                                                "wyborFORMYPLATNOSCI", "generujPlatnosci", "wyborKODTONIP",
                                                "wyborAUTOOBETNIJDANETEKSTOWE"};
    // The size check comes first so compare never starts before the beginning of a short key.
    auto konczySie = [](const std::string& tekst, const std::string& koncowka) {
        return tekst.size() >= koncowka.size() && tekst.compare(tekst.size() - koncowka.size(), koncowka.size(), koncowka) == 0;
    };
    for (const auto& k : klasy()) {
        auto obiekt = utworzUstawieniaEksportu(k.kod);
        for (const auto& opis : obiekt->opisUstawien()) {
            const std::string klucz = opis.klucz;
            RodzajKontrolki oczekiwany = RodzajKontrolki::pole;
            // The rules apply in order, and a later match overrides an earlier one: E09's
            // wyborFORMYPLATNOSCI is a toggle key but expects no control.
            if (konczySie(klucz, "_decyzja") || przelaczniki.count(klucz)) oczekiwany = RodzajKontrolki::przelacznik;
            if (konczySie(klucz, "_WN") || konczySie(klucz, "_MA")) oczekiwany = RodzajKontrolki::poleWieloliniowe;
            if (std::string(k.kod) == "E09" && klucz == "wyborFORMYPLATNOSCI") oczekiwany = RodzajKontrolki::brak;
            // Among the classes in klasy(), only E05 has MMP_JPKV7 and MMW_JPKV7 keys.
            if (klucz == "MMP_JPKV7" || klucz == "MMW_JPKV7") oczekiwany = RodzajKontrolki::brak;
            EXPECT_EQ(opis.kontrolka, oczekiwany) << k.kod << " " << klucz;
        }
    }
}

}  // namespace
