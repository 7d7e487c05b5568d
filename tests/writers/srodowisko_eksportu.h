// Środowisko testów eksportów: bieżący katalog i folder pliku wejściowego to folder tymczasowy,
// podmiot o id "7" z pustą bazą kontrahentów, pusta lista wczytanych dokumentów. Nazwę pliku wyjściowego eksport
// dostaje w wywołaniu (bez niej: nazwa domyślna), pola nazwy nie czyta.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/rozpakowane.h"

namespace testy {

class SrodowiskoEksportu : public ::testing::Test {
protected:
    SrodowiskoEksportu() : poprzedniKatalog(platforma::biezacyKatalog()) {
        platforma::ustawBiezacyKatalog(katalog.folder());
        sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
        podmioty = new RejestrPodmiotow();
        podmioty->idPodmiotu = "7";
        podmioty->nazwaPodmiotu = "Firma";
        bazaKontrahentow = new BazaKontrahentow("7");
        zwolnijListeDokumentow(wczytaneDokumenty);
        wczytaneDokumenty = new ListaDokumentow();
        op.ustawCzas(2024, 4, 15);
    }
    ~SrodowiskoEksportu() override {
        zwolnijListeDokumentow(wczytaneDokumenty);
        zwolnijBazeKontrahentow();
        delete podmioty;
        podmioty = nullptr;
        sciezkaPlikuWejsciowego.clear();
        sciezkaPlikuWyjsciowego.clear();
        platforma::ustawBiezacyKatalog(poprzedniKatalog);
    }

    // Przełącznik "1" dla podanych kluczy, "0" dla pozostałych decyzji i przełączników.
    static void wlacz(c4_Exp_Ustawienia& u, std::initializer_list<const char*> klucze) {
        for (const auto& opis : u.opisUstawien()) {
            std::string& wartosc = u.*(opis.czlon);
            if (opis.kontrolka == RodzajKontrolki::przelacznik) wartosc = "0";
            for (const char* klucz : klucze)
                if (std::string(opis.klucz) == klucz) wartosc = "1";
        }
    }

    std::string plikWFolderze(const std::string& nazwa) const {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(katalog.sciezka(nazwa), bajty)) << nazwa;
        return bajty;
    }
    // Zawartość n-tego (od 0) elementu o tej nazwie (bez atrybutów); "<brak>", gdy go nie ma.
    static std::string wartosc(const std::string& xml, const std::string& znacznik, std::size_t n = 0) {
        std::size_t p = 0;
        for (std::size_t i = 0; i <= n; ++i) {
            p = xml.find("<" + znacznik + ">", p);
            if (p == std::string::npos) return "<brak>";
            p += znacznik.size() + 2;
        }
        return xml.substr(p, xml.find("</" + znacznik + ">", p) - p);
    }
    // Wszystkie pola dokumentów jako tekst, do sprawdzenia, że generowanie ich nie zmienia.
    static std::string odcisk(const ListaDokumentow& lista) {
        std::string tekst;
        for (const Dokument& d : testy::rozpakowane(lista)) {
            for (const auto& pole : polaTekstoweDokumentu) tekst += d.*(pole.pole) + "|";
            for (const auto& pole : polaLiczboweDokumentu) tekst += formatujLiczbe(d.*(pole.pole)) + "|";
            tekst += "\n";
        }
        return tekst;
    }
    static std::string fikstura(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;

private:
    std::string poprzedniKatalog;
};

}  // namespace testy
