// Środowisko testów logiki okna głównego bez okien: folder roboczy tymczasowy, listy i pole nazwy
// jako kontrolki w pamięci, operator ze skryptu; po teście obiekty współdzielone i stan wracają.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/okno_glowne.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/wczytany_rejestr.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace testy {

// Pliki danych szyfrowane osobnym szyfratorem z kluczem domyślnym, niezależnym od stanu programu.
inline void zapiszZaszyfrowany(const std::string& sciezka, const std::string& tekst) {
    // Both helpers build SzyfratorPlikow with the same argument, so a file written by
    // zapiszZaszyfrowany reads back through odszyfruj.
    SzyfratorPlikow pomocniczy("4826039175");
    // The save call must return false for the test to continue; on failure the path is printed.
    ASSERT_FALSE(pomocniczy.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, sciezka)) << sciezka;
}

inline std::string odszyfruj(const std::string& sciezka) {
    SzyfratorPlikow pomocniczy("4826039175");
    std::string tekst;
    // The result is not checked: the caller gets whatever odszyfrujPlik left in tekst, which
    // starts empty.
    pomocniczy.odszyfrujPlik(sciezka, tekst);
    return tekst;
}

// Okna zapisane przez operatora ze skryptu to dokładnie te: tekst, tytuł, flagi i właściciel każdego.
inline void sprawdzOkna(const std::vector<platforma::ZapisKomunikatu>& zapisane,
                        const std::vector<platforma::ZapisKomunikatu>& oczekiwane) {
    // Sizes are asserted first so the loop never indexes past the end of zapisane.
    ASSERT_EQ(zapisane.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        // Tags every failure below with the index of the window that differs.
        SCOPED_TRACE(i);
        EXPECT_EQ(zapisane[i].tekst, oczekiwane[i].tekst);
        EXPECT_EQ(zapisane[i].tytul, oczekiwane[i].tytul);
        EXPECT_EQ(zapisane[i].flagi, oczekiwane[i].flagi);
        EXPECT_EQ(zapisane[i].wlasciciel, oczekiwane[i].wlasciciel);
    }
}

// Fixture constructor and destructor are paired: the constructor switches into the temporary
// folder, publishes handles of in-memory controls into the globals that the main-window logic
// reads, and fixes the clock; the destructor resets every one of these, so no state leaks into the
// next test.
class SrodowiskoOknaGlownego : public ::testing::Test {
protected:
    // The previous folder is saved before switching, so the destructor can restore it.
    SrodowiskoOknaGlownego() : poprzedniKatalog(platforma::biezacyKatalog()) {
        platforma::ustawBiezacyKatalog(katalog.folder());
        // Only the three lists are sorted lists; poleNazwy stays a plain text control.
        for (platforma::KontrolkaPamieci* lista : {&podmiotyLista, &wejscia, &wyjscia}) {
            lista->lista = true;
            lista->listaSortowana = true;
        }
        listaPodmiotow = podmiotyLista.uchwyt();
        listaFormatowWejsciowych = wejscia.uchwyt();
        listaFormatowWyjsciowych = wyjscia.uchwyt();
        poleNazwyPlikuWyjsciowego = poleNazwy.uchwyt();
        // The address of udawaneOkno serves as a non-null main-window identity for as long as the
        // fixture lives; okna() compares owners against it.
        oknoGlowne = &udawaneOkno;
        // A fixed clock keeps time-dependent output repeatable.
        op.ustawCzas(2024, 4, 15);
    }
    ~SrodowiskoOknaGlownego() override {
        // Shared objects are released first, then the globals return to their defaults. The folder
        // is restored last, before the katalog member is destroyed after this body.
        zwolnijObiektyWspolne();
        uslugiOknaGlownego = UslugiOknaGlownego{};
        listaPodmiotow = listaFormatowWejsciowych = listaFormatowWyjsciowych = nullptr;
        poleNazwyPlikuWyjsciowego = oknoGlowne = nullptr;
        kodFormatuWejsciowego.clear();
        kodFormatuWyjsciowego.clear();
        sciezkaPlikuWejsciowego.clear();
        plikWczytany = false;
        platforma::ustawBiezacyKatalog(poprzedniKatalog);
    }

    void zapiszPodmioty(const std::string& tekst) { zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), tekst); }
    std::string jawny(const std::string& nazwa) { return odszyfruj(katalog.sciezka(nazwa)); }

    // Start programu; komunikat pierwszego uruchomienia (brak UstOg.zln) sprawdza osobny test.
    void start() {
        utworzObiektyWspolne(1280);
        // Clears windows shown during startup, so a test sees only its own.
        op.komunikaty.clear();
    }
    void wybierzNaLiscie(platforma::KontrolkaPamieci& lista, const std::string& tekst) {
        for (std::size_t i = 0; i < lista.elementy.size(); ++i)
            if (lista.elementy[i] == tekst) return platforma::wybierzElementListy(lista.uchwyt(), static_cast<int>(i));
        // Reached only when no item matches.
        FAIL() << "brak na liście: " << tekst;
    }
    void wybierzPodmiot(const std::string& nazwa) {
        wybierzNaLiscie(podmiotyLista, nazwa);
        // Selection alone does nothing; the list command makes the main logic read it.
        obsluzPolecenie(POLECENIE_LISTA_PODMIOTOW);
    }
    // Fikstura jako plik o tej nazwie w folderze testu, wczytana poleceniem przez okno wyboru; ścieżka pliku.
    std::string wczytajFikstureJako(const std::string& fikstura, const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(testy::sciezkaFikstury(fikstura), bajty)) << fikstura;
        const std::string sciezka = katalog.sciezka(nazwa);
        EXPECT_TRUE(pliki::zapisz(sciezka, bajty)) << sciezka;
        // Queues the path that the file-open dialog returns during POLECENIE_WCZYTAJ.
        op.wybierzPlik(sciezka);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        return sciezka;
    }
    static std::string wybranyTekst(const platforma::KontrolkaPamieci& lista) {
        // A negative index means nothing is selected.
        return lista.wybrany < 0 ? std::string("<brak>") : lista.elementy[lista.wybrany];
    }

    // Declared before poprzedniKatalog, so the folder exists before the constructor body switches
    // into it.
    KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;
    platforma::KontrolkaPamieci podmiotyLista, wejscia, wyjscia, poleNazwy;
    int udawaneOkno = 0;
    std::string poprzedniKatalog;
};

}  // namespace testy
