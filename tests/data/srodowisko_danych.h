// Środowisko testów plików danych: folder roboczy tymczasowy, szyfrator z kluczem domyślnym,
// operator ze skryptu; po teście obiekty współdzielone są zwalniane, a stan przywracany.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/ustawienia_ogolne.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace testy {

class SrodowiskoDanych : public ::testing::Test {
protected:
    SrodowiskoDanych() : poprzedniKatalogRoboczy(katalogRoboczy) {
        katalogRoboczy = katalog.folder();
        szyfrator = new SzyfratorPlikow("4826039175");
    }
    ~SrodowiskoDanych() override {
        delete podmioty;
        podmioty = nullptr;
        zwolnijBazeKontrahentow();
        delete ustawieniaOgolne;
        ustawieniaOgolne = nullptr;
        delete szyfrator;
        szyfrator = nullptr;
        katalogRoboczy = poprzedniKatalogRoboczy;
        oknoGlowne = nullptr;
    }

    // Ścieżka tak, jak ją składa program: katalog roboczy, '\' i nazwa.
    std::string plik(const std::string& nazwa) const { return katalogRoboczy + "\\" + nazwa; }

    // Szyfrowanie i odszyfrowanie osobnym szyfratorem, niezależnym od stanu programu.
    void zapiszJawny(const std::string& nazwa, const std::string& tekst) {
        SzyfratorPlikow pomocniczy("4826039175");
        ASSERT_FALSE(pomocniczy.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, plik(nazwa)));
    }
    std::string jawny(const std::string& nazwa) {
        SzyfratorPlikow pomocniczy("4826039175");
        std::string tekst;
        EXPECT_EQ(pomocniczy.odszyfrujPlik(plik(nazwa), tekst), SzyfratorPlikow::WynikOdczytu::wczytany) << nazwa;
        return tekst;
    }
    std::string surowe(const std::string& nazwa) {
        std::string bajty;
        pliki::wczytaj(plik(nazwa), bajty);
        return bajty;
    }
    // Katalog w miejscu pliku: plik istnieje, ale nie da się go przeczytać.
    void zrobNieczytelny(const std::string& nazwa) {
        std::filesystem::create_directory(katalog.sciezkaSystemowa() + "/" + nazwa);
    }
    void przywrocCzytelny(const std::string& nazwa) {
        std::filesystem::remove(katalog.sciezkaSystemowa() + "/" + nazwa);
    }

    KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;

private:
    std::string poprzedniKatalogRoboczy;
};

}  // namespace testy
