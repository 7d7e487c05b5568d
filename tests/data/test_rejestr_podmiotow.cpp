/*
 * Tests RejestrPodmiotow, the register of entities stored in Pdmklc.zln as lines of the form
 * name;input code;output code;id. The fixture builds on the SrodowiskoDanych test environment and
 * gives the register an in-memory sorted list control. Choices are made through that control, so
 * wybierzPodmiot gets the same control text that a real selection would give. The tests cover
 * loading, adding with id assignment and duplicate checks, and selection, which also rebuilds
 * bazaKontrahentow for the chosen id. They also cover removal together with the entity's
 * contractors, renaming, refreshing the list, and refusing to overwrite a file that could not be
 * read. Messages shown to the user are collected in op.komunikaty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/rejestr_podmiotow.h"
#include "model/kontrolki.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "tests/data/srodowisko_danych.h"

namespace {

using Linie = std::vector<std::string>;

// The control is marked as a sorted list, so names appear in alphabetical order whatever their
// order in the file, as the loading test expects.
class RejestrPodmiotowTest : public testy::SrodowiskoDanych {
protected:
    RejestrPodmiotowTest() {
        lista.lista = true;
        lista.listaSortowana = true;
    }
    // Tests that rebuild the register delete the previous podmioty first, as the loop-driven tests
    // do.
    void utworzRejestr() { podmioty = new RejestrPodmiotow(lista.uchwyt()); }
    // Simulates a user choice. The loop keeps the last list entry equal to nazwa, or -1 when no
    // entry matches, and selects that index. The control's current text then goes to
    // wybierzPodmiot, so passing "" leaves nothing selected.
    void wybierz(const std::string& nazwa) {
        int indeks = -1;
        for (std::size_t i = 0; i < lista.elementy.size(); ++i)
            if (lista.elementy[i] == nazwa) indeks = static_cast<int>(i);
        platforma::wybierzElementListy(lista.uchwyt(), indeks);
        podmioty->wybierzPodmiot(pobierzTekstKontrolki(lista.uchwyt()));
    }

    platforma::KontrolkaPamieci lista;
};

// Blank lines are dropped. The highest id comes from the fourth field (12 here, although it is on
// the second line). The list shows the names sorted, and nothing is current after loading.
TEST_F(RejestrPodmiotowTest, OdczytPomijaPusteWierszeIUstalaNajwyzszeId) {
    zapiszJawny("Pdmklc.zln", "Zeta;I02;E01;3\n\nAlfa;;E05;12\nBeta;I09;;7\n\n");
    utworzRejestr();
    EXPECT_EQ(podmioty->liniePodmiotow, (Linie{"Zeta;I02;E01;3", "Alfa;;E05;12", "Beta;I09;;7"}));
    EXPECT_EQ(podmioty->najwyzszyIdPodmiotu, 12);
    EXPECT_EQ(lista.elementy, (Linie{"Alfa", "Beta", "Zeta"}));
    EXPECT_EQ(podmioty->nazwaPodmiotu, "");
    EXPECT_EQ(podmioty->sciezkaPliku, katalogRoboczy + "\\Pdmklc.zln");
    EXPECT_TRUE(op.komunikaty.empty());
}

// A missing file is the normal first-run case: the register is empty, the highest id is 0 and no
// message is shown.
TEST_F(RejestrPodmiotowTest, BrakPlikuToPustyRejestrBezKomunikatu) {
    utworzRejestr();
    EXPECT_TRUE(podmioty->liniePodmiotow.empty());
    EXPECT_EQ(podmioty->najwyzszyIdPodmiotu, 0);
    EXPECT_TRUE(op.komunikaty.empty());
}

// Each case rebuilds the register from its own file, adds one line and saves. It then checks the
// file and the single message, with its text, title, flags and owner window.
TEST_F(RejestrPodmiotowTest, DodawaniePodmiotow) {
    struct Przypadek {
        const char* opis;
        std::string plik;
        std::string argument;
        int wynik;
        std::string plikPoZapisie;
        std::string tekst;
        std::string tytul;
        unsigned flagi;
        // True only where the message must be owned by the window stored in oknoGlowne; among
        // these cases only the empty-name case expects that.
        bool wlascicielOknoGlowne;
    };
    const Przypadek przypadki[] = {
        {"pierwszy podmiot dostaje id 1", "", "Alfa;I02;E01", 0, "Alfa;I02;E01;1\n", "Podmiot został zapisany", "",
         0x40 | 0x2000, false},
        {"bez formatów, id po najwyższym", "Zeta;I02;E01;3\nBeta;I09;;7\n", "Gamma;;", 0,
         "Zeta;I02;E01;3\nBeta;I09;;7\nGamma;;;8\n", "Podmiot został zapisany", "", 0x40 | 0x2000, false},
        {"pusta nazwa", "Zeta;I02;E01;3\n", ";I02;E01", 1, "Zeta;I02;E01;3\n",
         "Nie wprowadzono danych nowego podmiotu.\r\nNic nie zostało dodane", "UWAGA!", 0x40 | 0x2000, true},
        {"nazwa już jest", "Zeta;I02;E01;3\n", "Zeta;I05;E02", 2, "Zeta;I02;E01;3\n",
         "Podany podmiot już istnieje!\r\nMusisz podać inną nazwę.", "UWAGA!", 0x30 | 0x2000, false},
        {"wielkość liter się liczy", "Zeta;I02;E01;3\n", "ZETA;;E02", 0, "Zeta;I02;E01;3\nZETA;;E02;4\n",
         "Podmiot został zapisany", "", 0x40 | 0x2000, false},
    };
    // Stands in for the main window; only its address is compared.
    int oknoUdawane = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        delete podmioty;
        podmioty = nullptr;
        op.komunikaty.clear();
        lista.elementy.clear();
        oknoGlowne = &oknoUdawane;
        zapiszJawny("Pdmklc.zln", p.plik);
        utworzRejestr();
        // Return codes seen here are 0 for added, 1 for an empty name and 2 for a name already
        // present, compared case-sensitively. The new id is the highest plus one: with ids 3 and 7
        // the new line gets 8, and an empty file gives 1.
        EXPECT_EQ(podmioty->dodajPodmiot(p.argument), p.wynik);
        // zapisz returns false when the save goes through, including the rejected cases, where the
        // file must stay exactly as before.
        EXPECT_FALSE(podmioty->zapisz());
        EXPECT_EQ(jawny("Pdmklc.zln"), p.plikPoZapisie);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, p.tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, p.tytul);
        EXPECT_EQ(op.komunikaty[0].flagi, p.flagi);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, p.wlascicielOknoGlowne ? &oknoUdawane : nullptr);
    }
}

// Older files can repeat a name. Selecting Alfa takes the last line with that name (id 3, codes
// I09 and E05), and the contractor base is loaded only with lines whose first field is that id.
TEST_F(RejestrPodmiotowTest, WyborBierzeOstatniWierszONazwieIBudujeBaze) {
    zapiszJawny("Pdmklc.zln", "Alfa;I02;E01;1\nBeta;;;2\nAlfa;I09;E05;3\n");
    zapiszJawny("BazaKontrahentow.zln", "3;K1;S1;Krotka;Pelna;;;;;;;\n1;K9;S9;Inna;Inna pelna;;;;;;;\n");
    utworzRejestr();
    wybierz("Alfa");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Alfa");
    EXPECT_EQ(podmioty->idPodmiotu, "3");
    EXPECT_EQ(podmioty->domyslnyKodWejscia, "I09");
    EXPECT_EQ(podmioty->domyslnyKodWyjscia, "E05");
    ASSERT_NE(bazaKontrahentow, nullptr);
    EXPECT_EQ(bazaKontrahentow->idPodmiotu, "3");
    EXPECT_EQ(bazaKontrahentow->kontrahenci.size(), 1u);
    // After the base is loaded, the cursor must be back to the normal arrow.
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);

    // Zmiana podmiotu: stara baza zapisuje poprawkę, nowa widzi to, co zapisała stara.
    bazaKontrahentow->kontrahenci["K2"] = "3;K2;S2;Nowy;Nowy pelny;;;;;;;";
    wybierz("Beta");
    EXPECT_EQ(podmioty->idPodmiotu, "2");
    EXPECT_EQ(podmioty->domyslnyKodWejscia, "");
    EXPECT_EQ(podmioty->domyslnyKodWyjscia, "");
    // Entity 2 has no contractors, so kontrahenci is empty. linieInnychPodmiotow keeps every other
    // entity's lines in file order, including the K2 line stored under id 3.
    EXPECT_EQ(bazaKontrahentow->idPodmiotu, "2");
    EXPECT_TRUE(bazaKontrahentow->kontrahenci.empty());
    EXPECT_EQ(
        bazaKontrahentow->linieInnychPodmiotow,
        (Linie{"3;K1;S1;Krotka;Pelna;;;;;;;", "3;K2;S2;Nowy;Nowy pelny;;;;;;;", "1;K9;S9;Inna;Inna pelna;;;;;;;"}));

    // Bez zaznaczenia nie ma bieżącego podmiotu.
    wybierz("");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "");
    EXPECT_EQ(podmioty->idPodmiotu, "");
    EXPECT_EQ(bazaKontrahentow->idPodmiotu, "");
}

// Lines with fewer than four fields carry no id. They leave the highest id at 0 and select with an
// empty idPodmiotu, and missing code fields come out empty. The next added entity therefore gets
// id 1.
TEST_F(RejestrPodmiotowTest, WierszeKrotszeNizCzteryPola) {
    zapiszJawny("Pdmklc.zln", "Sama nazwa\nNazwa;I01;E02\nDwa;I03\n");
    utworzRejestr();
    EXPECT_EQ(podmioty->najwyzszyIdPodmiotu, 0);
    wybierz("Nazwa");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Nazwa");
    EXPECT_EQ(podmioty->domyslnyKodWejscia, "I01");
    EXPECT_EQ(podmioty->domyslnyKodWyjscia, "E02");
    EXPECT_EQ(podmioty->idPodmiotu, "");
    wybierz("Sama nazwa");
    EXPECT_EQ(podmioty->domyslnyKodWejscia, "");
    EXPECT_EQ(podmioty->idPodmiotu, "");
    EXPECT_EQ(podmioty->dodajPodmiot("Nowy;;"), 0);
    EXPECT_EQ(podmioty->liniePodmiotow.back(), "Nowy;;;1");
}

// Removal matches idPodmiotu, not the name: with ids 1 and 3 both named Alfa, only the id 3 line
// goes. Every contractor line whose first field is 3 is dropped from BazaKontrahentow.zln.
TEST_F(RejestrPodmiotowTest, UsuniecieOdbywaSiePoIdIZabieraKontrahentow) {
    // Stary plik z powtórzoną nazwą: usuwany jest wiersz bieżącego id, nie pierwszy o tej nazwie.
    zapiszJawny("Pdmklc.zln", "Alfa;I02;E01;1\nBeta;;;2\nAlfa;I09;E05;3\n");
    zapiszJawny("BazaKontrahentow.zln",
                "1;K1;S;Kr;Pelna 1;;;;;;;\n3;K1;S;Kr;Pelna 3;;;;;;;\n2;K2;S;Kr;;;;;;;;\n3;K3;S;Kr;Pelna 3b;;;;;;;\n");
    utworzRejestr();
    wybierz("Alfa");
    ASSERT_EQ(podmioty->idPodmiotu, "3");
    podmioty->usunPodmiot();

    EXPECT_EQ(jawny("Pdmklc.zln"), "Alfa;I02;E01;1\nBeta;;;2\n");
    // The rewritten contractor file starts with an empty line before the kept records, as the
    // expected text shows.
    EXPECT_EQ(jawny("BazaKontrahentow.zln"), "\n1;K1;S;Kr;Pelna 1;;;;;;;\n2;K2;S;Kr;;;;;;;;\n");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "");
    EXPECT_EQ(podmioty->idPodmiotu, "");
    EXPECT_EQ(podmioty->domyslnyKodWejscia, "I09");  // kody zostają do następnego wyboru
    ASSERT_NE(bazaKontrahentow, nullptr);
    EXPECT_EQ(bazaKontrahentow->idPodmiotu, "");
    EXPECT_TRUE(bazaKontrahentow->kontrahenci.empty());

    // Id nie wraca w tym uruchomieniu.
    EXPECT_EQ(podmioty->dodajPodmiot("Gamma;;"), 0);
    // The removed id 3 is still counted as the highest, so Gamma gets 4.
    EXPECT_EQ(podmioty->liniePodmiotow.back(), "Gamma;;;4");
}

// After a restart the highest id is taken only from Pdmklc.zln, so the removed id 2 can be given
// to a new entity. Because the old entity's contractor lines were removed with it, the new one
// starts with an empty base.
TEST_F(RejestrPodmiotowTest, IdNadanePonowniePoRestarcieNieZnajdujeDanychStaregoPodmiotu) {
    zapiszJawny("Pdmklc.zln", "Alfa;I02;E01;1\nBeta;;;2\n");
    zapiszJawny("BazaKontrahentow.zln", "2;K;S;Kr;Pelna;;;;;;;\n1;K;S;Kr;Pelna;;;;;;;\n");
    utworzRejestr();
    wybierz("Beta");
    podmioty->usunPodmiot();
    zwolnijBazeKontrahentow();
    delete podmioty;
    lista.elementy.clear();

    utworzRejestr();
    EXPECT_EQ(podmioty->dodajPodmiot("Nowy;;"), 0);
    EXPECT_EQ(podmioty->liniePodmiotow.back(), "Nowy;;;2");
    // Adding does not update the list control, so it must be refreshed before wybierz can find the
    // new name.
    podmioty->odswiezListePodmiotow();
    wybierz("Nowy");
    EXPECT_EQ(podmioty->idPodmiotu, "2");
    EXPECT_TRUE(bazaKontrahentow->kontrahenci.empty());
}

// Removal also works with no base loaded: name and id are set directly, the contractor file on
// disk is still filtered by id 2, and bazaKontrahentow stays null.
TEST_F(RejestrPodmiotowTest, UsuniecieBezBazyCzytaIZapisujePlikKontrahentow) {
    zapiszJawny("Pdmklc.zln", "Alfa;;;1\nBeta;;;2\n");
    zapiszJawny("BazaKontrahentow.zln", "2;K;S;Kr;Pelna;;;;;;;\n1;K;S;Kr;Pelna;;;;;;;\n");
    utworzRejestr();
    podmioty->nazwaPodmiotu = "Beta";
    podmioty->idPodmiotu = "2";
    podmioty->usunPodmiot();
    EXPECT_EQ(bazaKontrahentow, nullptr);
    EXPECT_EQ(jawny("BazaKontrahentow.zln"), "\n1;K;S;Kr;Pelna;;;;;;;\n");
    EXPECT_EQ(jawny("Pdmklc.zln"), "Alfa;;;1\n");
}

// With no current entity, removal changes neither the loaded lines nor the raw bytes of the file.
TEST_F(RejestrPodmiotowTest, BezBiezacegoPodmiotuUsuniecieNicNieRobi) {
    zapiszJawny("Pdmklc.zln", "Alfa;;;1\n");
    const std::string przed = surowe("Pdmklc.zln");
    utworzRejestr();
    podmioty->usunPodmiot();
    EXPECT_EQ(podmioty->liniePodmiotow, (Linie{"Alfa;;;1"}));
    EXPECT_EQ(surowe("Pdmklc.zln"), przed);
}

// Renames the selected Beta (id 2). Result 0 saves the new name and codes, 2 rejects a name held
// by another entity, and 1 rejects an empty name. Keeping its own name is allowed and changes only
// the codes. The id stays 2 in every case.
TEST_F(RejestrPodmiotowTest, Modyfikacja) {
    struct Przypadek {
        const char* opis;
        std::string nowaNazwa;
        int wynik;
        std::string plikPoZapisie;
        std::string nazwaBiezaca;
        std::string tekstKomunikatu;  // "" = bez komunikatu
    };
    const Przypadek przypadki[] = {
        {"nowa nazwa", "Omega", 0, "Alfa;I02;E01;1\nOmega;I05;E04;2\nGamma;;;3\n", "Omega", ""},
        {"ta sama nazwa, inne formaty", "Beta", 0, "Alfa;I02;E01;1\nBeta;I05;E04;2\nGamma;;;3\n", "Beta", ""},
        {"nazwa innego podmiotu", "Alfa", 2, "Alfa;I02;E01;1\nBeta;;;2\nGamma;;;3\n", "Beta",
         "Podmiot o tej nazwie już istnieje!\r\nNazwa nie została zmieniona - musisz podać inną nazwę."},
        {"pusta nazwa", "", 1, "Alfa;I02;E01;1\nBeta;;;2\nGamma;;;3\n", "Beta", "Nowa nazwa nie może być pusta"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        delete podmioty;
        podmioty = nullptr;
        op.komunikaty.clear();
        lista.elementy.clear();
        zapiszJawny("Pdmklc.zln", "Alfa;I02;E01;1\nBeta;;;2\nGamma;;;3\n");
        utworzRejestr();
        wybierz("Beta");
        EXPECT_EQ(podmioty->modyfikujPodmiot(p.nowaNazwa, "I05", "E04"), p.wynik);
        EXPECT_FALSE(podmioty->zapisz());
        EXPECT_EQ(jawny("Pdmklc.zln"), p.plikPoZapisie);
        EXPECT_EQ(podmioty->nazwaPodmiotu, p.nazwaBiezaca);
        EXPECT_EQ(podmioty->idPodmiotu, "2");
        if (p.tekstKomunikatu.empty()) {
            EXPECT_TRUE(op.komunikaty.empty());
            EXPECT_EQ(podmioty->domyslnyKodWejscia, "I05");
            EXPECT_EQ(podmioty->domyslnyKodWyjscia, "E04");
        } else {
            ASSERT_EQ(op.komunikaty.size(), 1u);
            EXPECT_EQ(op.komunikaty[0].tekst, p.tekstKomunikatu);
            EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
            EXPECT_EQ(op.komunikaty[0].flagi, 0x30u | 0x2000u);
            EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
            // When the change is rejected, the codes stay as read from Beta's line, which are
            // empty, not the I05 passed in.
            EXPECT_EQ(podmioty->domyslnyKodWejscia, "");
        }
    }
}

// Adding Beta does not touch the control. Refreshing reloads the sorted names and drops the
// selection made at index 1.
TEST_F(RejestrPodmiotowTest, OdswiezenieListy) {
    zapiszJawny("Pdmklc.zln", "Zeta;;;1\nAlfa;;;2\n");
    utworzRejestr();
    platforma::wybierzElementListy(lista.uchwyt(), 1);
    ASSERT_EQ(podmioty->dodajPodmiot("Beta;;"), 0);
    podmioty->odswiezListePodmiotow();
    EXPECT_EQ(lista.elementy, (Linie{"Alfa", "Beta", "Zeta"}));
    EXPECT_EQ(lista.wybrany, -1);
}

// An unreadable file gives an empty register and one message naming the path. The failed read also
// blocks saving, so contents written to the file later survive the register's save.
TEST_F(RejestrPodmiotowTest, PlikNieczytelnyNieJestNadpisywany) {
    zrobNieczytelny("Pdmklc.zln");
    utworzRejestr();
    EXPECT_TRUE(podmioty->liniePodmiotow.empty());
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie można odczytać pliku danych:\r\n" + plik("Pdmklc.zln") +
                                          "\r\nProgram nie będzie zapisywał tego pliku, aby nie utracić jego "
                                          "zawartości.");
    // Plik wraca (np. zwolniona blokada), a rejestr z pustym odczytem próbuje zapisać: zapis odmówiony.
    przywrocCzytelny("Pdmklc.zln");
    zapiszJawny("Pdmklc.zln", "Alfa;;;1\n");
    EXPECT_EQ(podmioty->dodajPodmiot("Beta;;"), 0);
    EXPECT_TRUE(podmioty->zapisz());
    EXPECT_EQ(jawny("Pdmklc.zln"), "Alfa;;;1\n");
}

// 5000 bytes from (i*131+7)&0xFF act as a foreign or damaged file. Loading must keep no empty
// line, and adding and saving must still succeed.
TEST_F(RejestrPodmiotowTest, ObceBajtyNieSzkodza) {
    std::string obce;
    for (int i = 0; i < 5000; ++i) obce += static_cast<char>((i * 131 + 7) & 0xFF);
    ASSERT_TRUE(pliki::zapisz(plik("Pdmklc.zln"), obce));
    utworzRejestr();
    for (const auto& linia : podmioty->liniePodmiotow) EXPECT_FALSE(linia.empty());
    EXPECT_EQ(podmioty->dodajPodmiot("Nowy;;"), 0);
    EXPECT_FALSE(podmioty->zapisz());
    // The choice is looked up in the list control, which still holds only the names loaded when
    // the register was built.
    wybierz("Nowy");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "");  // lista nie była odświeżona: wybór po nazwie z listy
    podmioty->odswiezListePodmiotow();
    wybierz("Nowy");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Nowy");
}

}  // namespace
