// Kolejności operacji okna głównego: przebudowa (125), "POKAŻ USTAWIENIA" (144), usunięcie podmiotu (121).
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/klasy_ustawien.h"
#include "tests/settings/srodowisko_ustawien.h"

namespace {

class PoleceniaUstawien : public testy::SrodowiskoUstawien {};

// Rows run in order on one fixture, so each step starts from the object the previous step left. In
// the X99 row the E09 object stays, because the code has no class. The code then comes back as E09
// from the list selection, not from the code that was set.
TEST_F(PoleceniaUstawien, PrzebudowaTworzyObiektKlasyKodu) {
    struct Krok {
        const char* kod;        // kodFormatuWyjsciowego przed poleceniem 125
        const char* zaznaczony; // format zaznaczony na liście ("" = brak)
        const char* klasa;      // klasa obiektu po poleceniu
        const char* kodPo;      // kodFormatuWyjsciowego po poleceniu
    };
    const Krok kroki[] = {
        {"", "", "c4_Exp_Ust_Puste", ""},
        {"E01", "E01", "c4_Exp_Ust_InsertEPP", "E01"},
        {"E09", "E09", "c4_Exp_Ust_SUPERKSIEGA", "E09"},
        {"X99", "E09", "c4_Exp_Ust_SUPERKSIEGA", "E09"},  // kod bez klasy: obiekt zostaje, ustawienia od nowa
        {"", "", "c4_Exp_Ust_Puste", ""},
        {"E04", "E04", "c4_Exp_Ust_ENOVA", "E04"},
    };
    for (const auto& k : kroki) {
        // Both empty-code rows show the same trace label, so a failure there is told apart only by
        // its position in the output.
        SCOPED_TRACE(k.kod);
        // The list selection is set before the code because the code after the command follows the
        // selected entry, as the X99 row shows by ending on E09.
        zaznaczNaLiscie(k.zaznaczony);
        kodFormatuWyjsciowego = k.kod;
        przebudujUstawieniaEksportu();
        ASSERT_TRUE(ustawieniaEksportu);
        EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, k.klasa);
        EXPECT_EQ(kodFormatuWyjsciowego, k.kodPo);
        // The cursor must be the arrow again after the command, even though the steps inside run
        // under the wait cursor.
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
        // Rows that end with an empty code hold the empty class, which has no settings, so only
        // rows with a format check the FVZT_decyzja default "1".
        if (*k.kodPo) {
            EXPECT_EQ(ustawieniaEksportu->FVZT_decyzja, "1");
        }
    }
    // No message is expected in any of the six steps.
    EXPECT_TRUE(op.komunikaty.empty());
}

// Two passes must give the same result: one with a subject chosen with empty identifiers, and one
// with the subject registry deleted.
TEST_F(PoleceniaUstawien, FormatBezPodmiotuDajeOstrzezenieIPusteUstawienia) {
    for (bool bezRejestru : {false, true}) {
        SCOPED_TRACE(bezRejestru);
        // The message list is cleared at the top of each pass so the single-message check counts
        // only that pass.
        op.komunikaty.clear();
        if (bezRejestru) {
            // This runs in the second pass, so the first pass still has a registry to select from.
            delete podmioty;
            podmioty = nullptr;
        } else {
            wybierzPodmiot("", "");
        }
        // The E02 class is still created, but the code stays empty, nothing stays selected on the
        // list (-1) and no default is applied.
        ustawFormat("E02");
        ASSERT_TRUE(ustawieniaEksportu);
        EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_Optima");
        EXPECT_EQ(kodFormatuWyjsciowego, "");
        EXPECT_EQ(platforma::wybranyElementListy(lista.uchwyt()), -1);
        // Each description's czlon is a pointer to a std::string member, so this reads every
        // setting of the class in turn; all of them must be empty.
        for (const auto& opis : ustawieniaEksportu->opisUstawien())
            EXPECT_EQ((*ustawieniaEksportu).*(opis.czlon), "") << opis.klucz;
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        EXPECT_EQ(op.komunikaty[0].tekst, "Najpierw wybierz podmiot, potem wybierz format pliku wyjściowego");
        EXPECT_EQ(op.komunikaty[0].tytul, "Wybrano nieprawidłową opcję...");
        EXPECT_EQ(op.komunikaty[0].flagi, testy::FLAGI_INFORMACJI);
    }
}

// ustawDomyslne returns 1 when it does nothing, 0 when it takes the selected code, and 2 when no
// subject is chosen; the message for 2 is checked below.
TEST_F(PoleceniaUstawien, WynikiWartosciDomyslnych) {
    ustawFormat("E01");
    auto& u = *ustawieniaEksportu;
    // After ustawFormat("E01") the list already selects E01, the same as the current code, so the
    // call has nothing to change.
    EXPECT_EQ(u.ustawDomyslne(), 1);  // kod bez zmiany: nic się nie dzieje

    // Clearing first means each later check sees only what the next ustawDomyslne call sets.
    u.wyczyscUstawienia();
    zaznaczNaLiscie("");
    EXPECT_EQ(u.ustawDomyslne(), 1);  // bez zaznaczenia na liście
    EXPECT_EQ(kodFormatuWyjsciowego, "");

    // The object is still of the E01 class while E02 is selected: the code switches to E02, but
    // the E01 defaults and kodyDokumentowEpp stay empty.
    zaznaczNaLiscie("E02");  // kod innej klasy: staje się bieżący, ale bez wartości domyślnych
    EXPECT_EQ(u.ustawDomyslne(), 0);
    EXPECT_EQ(kodFormatuWyjsciowego, "E02");
    EXPECT_EQ(u.FVZT_decyzja, "");
    // The cast holds because ustawDomyslne never replaces the object made by ustawFormat("E01").
    EXPECT_TRUE(static_cast<c4_Exp_Ust_InsertEPP&>(u).kodyDokumentowEpp.empty());

    u.wyczyscUstawienia();
    zaznaczNaLiscie("E01");
    // With the selection matching the object's own code, the defaults are applied and FVZT_decyzja
    // gets "1".
    EXPECT_EQ(u.ustawDomyslne(), 0);
    EXPECT_EQ(u.FVZT_decyzja, "1");

    u.wyczyscUstawienia();
    wybierzPodmiot("", "");
    // An empty subject gives 2, applies no default and adds the one message counted on the next
    // line.
    EXPECT_EQ(u.ustawDomyslne(), 2);
    EXPECT_EQ(u.FVZT_decyzja, "");
    EXPECT_EQ(op.komunikaty.size(), 1u);
}

// A missing object and an empty-class object give different messages and titles.
TEST_F(PoleceniaUstawien, PokazUstawienBezObiektuIZObiektemPustym) {
    ustawieniaEksportu.reset();
    pokazUstawieniaEksportu();
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tekst, "Wybierz format exportu");
    EXPECT_EQ(op.komunikaty[0].tytul, "Wybrano nieprawidłową opcję...");
    EXPECT_EQ(op.komunikaty[0].flagi, testy::FLAGI_INFORMACJI);

    op.komunikaty.clear();
    // An empty code creates the empty class, which has no window and no settings to save.
    ustawFormat("");
    pokazUstawieniaEksportu();
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tekst, "Wybierz format wejściowy i wyjściowy");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, testy::FLAGI_INFORMACJI);
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    // Showing settings for the empty class must not create the settings file Ustaw.zln.
    EXPECT_FALSE(pliki::istnieje(plik("Ustaw.zln")));
}

// Show-settings clears the object and then applies defaults before reading the file, so the saved
// values beat the values changed in memory.
TEST_F(PoleceniaUstawien, PokazUstawienWczytujeZapisaneNaWartosciDomyslne) {
    ustawFormat("E06");
    auto& raks = static_cast<c4_Exp_Ust_RAKS&>(*ustawieniaEksportu);
    raks.kontaKontrahentow["5260001234"] = "d:00001 o:00001";
    raks.numeryKontDostawcow.insert(1);
    raks.numeryKontOdbiorcow.insert(1);
    raks.RDF_JPKV7 = "RO MPP";
    raks.eksportujMZRD = "1";
    // Saving puts eksportujMZRD "1" and RDF_JPKV7 "RO MPP" into the file before the in-memory
    // values are changed.
    ASSERT_EQ(raks.zapiszUstawienia(), 0);
    raks.eksportujMZRD = "0";
    raks.FVZT_decyzja = "zmienione";

    pokazUstawieniaEksportu();
    // The E06 code stays; "1" for eksportujMZRD comes back from the file, and FVZT_decyzja gets
    // "1" again from the defaults and the saved block.
    EXPECT_EQ(kodFormatuWyjsciowego, "E06");
    EXPECT_EQ(raks.RDF_JPKV7, "RO MPP");
    EXPECT_EQ(raks.eksportujMZRD, "1");
    EXPECT_EQ(raks.FVZT_decyzja, "1");
    // Czyszczenie opróżnia kontenery kartoteki RaksSQL.
    EXPECT_TRUE(raks.kontaKontrahentow.empty());
    EXPECT_TRUE(raks.numeryKontDostawcow.empty());
    EXPECT_TRUE(raks.numeryKontOdbiorcow.empty());
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    EXPECT_TRUE(op.komunikaty.empty());
}

// Unlike the containers of the E06 class, the E04 kodyKontrahentow map survives show-settings;
// only a new object from ustawFormat empties it.
TEST_F(PoleceniaUstawien, KodyKontrahentowEnovaPrzetrwajaPokazanieUstawien) {
    ustawFormat("E04");
    auto& enova = static_cast<c4_Exp_Ust_ENOVA&>(*ustawieniaEksportu);
    enova.kodyKontrahentow["5260001234"] = "KONTR1";
    pokazUstawieniaEksportu();
    EXPECT_EQ(enova.kodyKontrahentow.size(), 1u);
    // generujPlatnosci ends as "0", the default for E04.
    EXPECT_EQ(enova.generujPlatnosci, "0");
    ustawFormat("E04");  // nowy obiekt: pusta mapa
    EXPECT_TRUE(static_cast<c4_Exp_Ust_ENOVA&>(*ustawieniaEksportu).kodyKontrahentow.empty());
}

// Saving without a subject writes lines whose subject and code fields are both empty and whose
// values are empty, because no default was applied.
TEST_F(PoleceniaUstawien, ZapisBezPodmiotuIFormatuIdziePodPustymKluczem) {
    wybierzPodmiot("", "");
    ustawFormat("E07");
    op.komunikaty.clear();
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const auto linie = wiersze(plikUstawien());
    // The E07 class has 28 keys, plus the trailing empty line, which makes 29.
    ASSERT_EQ(linie.size(), 29u);
    EXPECT_EQ(linie[0], ";;FVZT_decyzja;");
    // Podmiot wybrany później widzi te wiersze jako obce i zostawia je bez zmian.
    wybierzPodmiot("Firma", "7");
    ustawFormat("E07");
    EXPECT_EQ(ustawieniaEksportu->pozostaleWiersze.size(), 28u);
    EXPECT_EQ(ustawieniaEksportu->FVZT_decyzja, "1");
}

// Obiekt, który zapisuje wołane operacje (numer gniazda) i kursor w chwili wywołania.
class ZapisOperacji : public c4_Exp_Ustawienia {
public:
    // Keeps a reference to the caller's log string, and each override appends its slot digit.
    explicit ZapisOperacji(std::string& dziennik) : c4_Exp_Ustawienia("ZapisOperacji"), dziennik(dziennik) {}
    int pokazOknoUstawien() override { return zapisz('0'); }
    int wyczyscUstawienia() override { return zapisz('1'); }
    int ustawDomyslne() override { return zapisz('2'); }
    int wpiszDoKontrolek() override { return zapisz('3'); }
    int pobierzZKontrolek() override { return zapisz('4'); }
    int zapiszUstawienia() override { return zapisz('5'); }
    int wczytajUstawienia() override { return zapisz('6'); }
    // Slot 7 logs the subject id it was given in parentheses and never adds the wait-cursor mark.
    int usunUstawieniaPodmiotu(std::string id) override {
        dziennik += "7(" + id + ")";
        return 0;
    }
    // An empty description list means any loop over the settings does nothing for this object.
    std::span<const OpisUstawienia> opisUstawien() const override { return {}; }
    std::string_view kodWlasny() const override { return "E99"; }

private:
    // Appends the slot digit, then '*' if the wait cursor is showing at the moment of the call, so
    // the log shows both the order of the steps and which ones ran under the wait cursor.
    int zapisz(char gniazdo) {
        dziennik += gniazdo;
        if (platforma::biezacyKursor() == platforma::Kursor::czekanie) dziennik += '*';
        return 0;
    }
    std::string& dziennik;
};

// The expected logs read as slot digits: 0 window, 1 clear, 2 defaults, 3 fill the controls, 4
// read the controls, 5 save, 6 read, 7 delete the subject's settings; '*' marks the wait cursor.
TEST_F(PoleceniaUstawien, KolejnosciOperacjiPolecen) {
    std::string dziennik;
    ustawieniaEksportu = std::make_unique<ZapisOperacji>(dziennik);
    kodFormatuWyjsciowego = "E99";  // kod bez klasy: obiekt zostaje
    przebudujUstawieniaEksportu();
    // Rebuilding with a code that has no class keeps the object and runs clear, defaults, read,
    // then fill the controls, all under the wait cursor.
    EXPECT_EQ(dziennik, "1*2*6*3*");
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "ZapisOperacji");

    dziennik.clear();
    pokazUstawieniaEksportu();
    // Show-settings applies defaults and clears before the window, then applies defaults again,
    // reads and fills the controls, all under the wait cursor.
    EXPECT_EQ(dziennik, "2*1*0*2*6*3*");

    dziennik.clear();
    // The subject id is passed through unchanged, with no wait cursor, and the return value 0
    // comes from the override.
    EXPECT_EQ(usunUstawieniaEksportuPodmiotu("7"), 0);
    EXPECT_EQ(dziennik, "7(7)");
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
