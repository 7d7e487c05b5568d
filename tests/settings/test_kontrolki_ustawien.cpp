// Ustawienia do kontrolek okna i z powrotem (operacje 3 i 4) przez uchwyty ról, na kontrolkach w pamięci;
// otwieranie okna (operacja 0) przez kod okien.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/pamiec/kontrolka_pamieci.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/klasy_ustawien.h"
#include "settings/uchwyty_kontrolek_ustawien.h"
#include "tests/settings/srodowisko_ustawien.h"

namespace {

// The destructor ends both windows in the global registry, so handles recorded in one test cannot
// reach the next.
class KontrolkiUstawien : public testy::SrodowiskoUstawien {
protected:
    ~KontrolkiUstawien() override {
        uchwytyKontrolekUstawien.zakonczOkno(&okno);
        uchwytyKontrolekUstawien.zakonczOkno(&inneOkno);
    }

    // The cast depends on format E05 creating a c4_Exp_Ust_SYMFONIAFK object.
    c4_Exp_Ust_SYMFONIAFK& symfonia() {
        ustawFormat("E05");
        return static_cast<c4_Exp_Ust_SYMFONIAFK&>(*ustawieniaEksportu);
    }
    // Okno w pamięci: zapisuje swoje kontrolki w uchwytach ról, jak robi to okno przy tworzeniu.
    void otworzOkno(c4_Exp_Ustawienia& u) {
        // zacznijOkno must come before zapamietaj, because the roles are recorded for the current
        // window. Linking u.oknoUstawien last ties the settings object to that same window.
        uchwytyKontrolekUstawien.zacznijOkno(&okno);
        for (auto& [rola, k] : kontrolki) uchwytyKontrolekUstawien.zapamietaj(rola, k.pole.uchwyt(), k.widoczna);
        u.oknoUstawien = &okno;
    }
    platforma::KontrolkaPamieci& pole(const std::string& rola) { return kontrolki.at(rola).pole; }

    struct Kontrolka {
        platforma::KontrolkaPamieci pole;
        bool widoczna;
    };
    // The MMP rows are hidden controls. MMP_JPKV7 and FVSN_opis deliberately have no control in
    // this window.
    std::map<std::string, Kontrolka> kontrolki = {
        {"FVZT_decyzja", {{}, true}}, {"SMRDF_decyzja", {{}, true}}, {"FVZT_opis", {{}, true}},
        {"KFVZT_opis", {{}, true}},   {"FVZT_WN", {{}, true}},       {"MMP_decyzja", {{}, false}},
        {"MMP_WN", {{}, false}},
    };
    int okno = 0;
    int inneOkno = 0;
};

TEST_F(KontrolkiUstawien, UstawieniaDoKontrolekIZPowrotemPrzezRole) {
    auto& u = symfonia();
    u.SMRDF_decyzja = "TAK";  // tylko dokładnie "1" zaznacza pole
    u.FVZT_WN = "AENTERB";
    u.MMP_decyzja = "1";
    u.MMP_WN = "XENTERY";
    u.MMP_JPKV7 = "MPP";
    otworzOkno(u);

    EXPECT_EQ(u.wpiszDoKontrolek(), 0);
    EXPECT_TRUE(pole("FVZT_decyzja").zaznaczona);
    EXPECT_FALSE(pole("SMRDF_decyzja").zaznaczona);
    EXPECT_EQ(pole("FVZT_opis").tekst, "FV zakupu towaru");
    // The setting's "ENTER" marker becomes a CR LF line break in the control.
    EXPECT_EQ(pole("FVZT_WN").tekst, "A\r\nB");
    EXPECT_TRUE(pole("MMP_decyzja").zaznaczona);  // ukryty wiersz też pokazuje ustawienie
    EXPECT_EQ(pole("MMP_WN").tekst, "X\r\nY");

    pole("FVZT_decyzja").zaznaczona = false;
    pole("SMRDF_decyzja").zaznaczona = true;
    pole("FVZT_WN").tekst = "C\r\nD\nE";
    pole("FVZT_opis").tekst = "a;b";
    pole("KFVZT_opis").tekst = "\"c\";d";
    pole("MMP_decyzja").zaznaczona = false;
    pole("MMP_WN").tekst = "ukryte";
    EXPECT_EQ(u.pobierzZKontrolek(), 0);
    EXPECT_EQ(u.FVZT_decyzja, "0");
    EXPECT_EQ(u.SMRDF_decyzja, "1");
    // Both "\r\n" and a bare "\n" turn back into ENTER.
    EXPECT_EQ(u.FVZT_WN, "CENTERDENTERE");
    // Semicolons become commas and double quotes are dropped; each affected field adds one
    // warning.
    EXPECT_EQ(u.FVZT_opis, "a,b");
    EXPECT_EQ(u.KFVZT_opis, "c,d");
    // Ukryty wiersz i ustawienie bez kontrolki zostają, jakie były; rola bez kontrolki w tym oknie też.
    EXPECT_EQ(u.MMP_decyzja, "1");
    EXPECT_EQ(u.MMP_WN, "XENTERY");
    EXPECT_EQ(u.MMP_JPKV7, "MPP");
    EXPECT_EQ(u.FVSN_opis, "FV sprzedaży");
    // Jedno ostrzeżenie na każde pole ze średnikiem.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    for (const auto& k : op.komunikaty) {
        EXPECT_EQ(k.wlasciciel, nullptr);
        EXPECT_EQ(k.tytul, "UWAGA!");
    }
}

// In all three states, neither direction touches the controls. The settings keep their defaults
// ("FV zakupu towaru", "0") even though the controls hold other values.
TEST_F(KontrolkiUstawien, BezZywegoOknaObiektuNicNieIdzieDoKontrolekAniZNich) {
    auto& u = symfonia();
    otworzOkno(u);
    pole("FVZT_opis").tekst = "w oknie";
    pole("SMRDF_decyzja").zaznaczona = true;

    enum Stan { obiektBezOkna, oknoZniszczone, otwarteInneOkno };
    for (Stan stan : {obiektBezOkna, oknoZniszczone, otwarteInneOkno}) {
        SCOPED_TRACE(stan);
        otworzOkno(u);
        if (stan == obiektBezOkna) u.oknoUstawien = nullptr;
        if (stan == oknoZniszczone) {
            uchwytyKontrolekUstawien.zakonczOkno(&inneOkno);  // cudze okno niczego nie kasuje
            EXPECT_EQ(uchwytyKontrolekUstawien.okno(), &okno);
            uchwytyKontrolekUstawien.zakonczOkno(&okno);
            EXPECT_TRUE(uchwytyKontrolekUstawien.puste());
        }
        if (stan == otwarteInneOkno) uchwytyKontrolekUstawien.zacznijOkno(&inneOkno);

        u.wpiszDoKontrolek();
        EXPECT_EQ(pole("FVZT_opis").tekst, "w oknie");
        EXPECT_TRUE(pole("SMRDF_decyzja").zaznaczona);
        u.pobierzZKontrolek();
        EXPECT_EQ(u.FVZT_opis, "FV zakupu towaru");
        EXPECT_EQ(u.SMRDF_decyzja, "0");
    }
}

// For every class that has a window class, pokazOknoUstawien must call the replaceable
// otworzOknoUstawien pointer and store the returned handle in oknoUstawien.
TEST_F(KontrolkiUstawien, OknoKazdejKlasyOtwieraKodOkien) {
    // Kod okien udawany: zapamiętuje opis klasy i zwraca go jako uchwyt okna.
    static const OpisKlasyUstawien* otwarta = nullptr;
    struct Podmiana {
        static platforma::Uchwyt otworz(const OpisKlasyUstawien& k) {
            otwarta = &k;
            // The description's address serves as the handle, so the test can compare oknoUstawien
            // with &klasa.
            return const_cast<OpisKlasyUstawien*>(&k);
        }
        Podmiana() { otworzOknoUstawien = otworz; }
        // Resetting to nullptr keeps the stub from outliving this test.
        ~Podmiana() { otworzOknoUstawien = nullptr; }
    } podmiana;
    for (const auto& klasa : klasyUstawien()) {
        if (!klasa.klasaOkna) continue;
        SCOPED_TRACE(klasa.kodFormatu);
        auto u = utworzUstawieniaEksportu(klasa.kodFormatu);
        otwarta = nullptr;
        EXPECT_EQ(u->pokazOknoUstawien(), 0);
        EXPECT_EQ(otwarta, &klasa);
        EXPECT_EQ(u->oknoUstawien, &klasa);
    }
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
