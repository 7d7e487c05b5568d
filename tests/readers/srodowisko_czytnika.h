// Środowisko testu czytnika: operator ze skryptu, świeża lista wczytania, pole nazwy wyjściowej w pamięci i stan
// okna przywracany po teście (także bieżący katalog, który zmienia okno wyboru). Kroki czytnika idą przez
// środowisko (otworz, przetworz), które po każdym robi z wynikiem to, co polecenie wczytania: plikWczytany tylko
// po wczytano, ścieżka pliku i proponowana nazwa w polu. Tak testy czytników sprawdzają, co polecenie dostaje.
// Testy czytników łączą się bez rdzenia: stan okna głównego to tu zmienne testów (testy::plikWczytany,
// testy::sciezkaPlikuWejsciowego), nie programu, którego czytnik nie widzi.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/wspolne/wczytanie.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace testy {

// Stan okna głównego, który zmienia polecenie wczytania po krokach czytnika.
inline bool plikWczytany = false;
inline std::string sciezkaPlikuWejsciowego;

class SrodowiskoCzytnika {
public:
    SrodowiskoCzytnika() : katalogPrzed(platforma::biezacyKatalog()) {
        poprzednie = std::exchange(biezace(), this);
        sciezkaPlikuWejsciowego.clear();
        plikWczytany = false;
        op.ustawCzas(2024, 4, 15);
    }
    ~SrodowiskoCzytnika() {
        platforma::ustawBiezacyKatalog(katalogPrzed);
        biezace() = poprzednie;
        sciezkaPlikuWejsciowego.clear();
        plikWczytany = false;
    }
    SrodowiskoCzytnika(const SrodowiskoCzytnika&) = delete;
    SrodowiskoCzytnika& operator=(const SrodowiskoCzytnika&) = delete;

    // Zapisuje bajty pliku w katalogu testu i zwraca jego ścieżkę (Windows-1250).
    std::string plik(const std::string& nazwa, const std::string& bajty) {
        const std::string sciezka = katalog.sciezka(nazwa);
        pliki::zapisz(sciezka, bajty);
        return sciezka;
    }

    // Kopia fikstury (ścieżka względem KATALOG_FIKSTUR) w katalogu testu pod podaną nazwą: czytnik, który
    // pisze obok pliku wejściowego, nie zmienia wtedy fikstur.
    std::string plikZFikstury(const std::string& fikstura, const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(testy::sciezkaFikstury(fikstura), bajty)) << fikstura;
        return plik(nazwa, bajty);
    }

    // Krok wczytajPlik z tym, co polecenie robi z jego wynikiem. Wynik jak w tabelach testów: 0 plik otwarty,
    // 1 odrzucony przy otwarciu, 2 niewybrany, 3 odrzucony przy otwarciu jedynym oknem (bez "Plik nie został
    // wczytany"). Ścieżka jak od polecenia: sciezkaPlikuWejsciowego (I01).
    template <typename Czytnik>
    int otworz(Czytnik& czytnik) {
        wczytanie.sciezka = sciezkaPlikuWejsciowego;
        const OtwarciePliku otwarcie = czytnik.wczytajPlik(wczytanie);
        przyjmij(otwarcie == OtwarciePliku::otwarto ? KoniecWczytania::wczytano : KoniecWczytania::odrzucono);
        switch (otwarcie) {
            case OtwarciePliku::otwarto: return 0;
            case OtwarciePliku::odrzucono: return 1;
            case OtwarciePliku::anulowano: return 2;
            case OtwarciePliku::odrzuconoBezDopowiedzenia: return 3;
        }
        return -1;
    }
    // Krok przetworzPlik z tym, co polecenie robi z jego wynikiem.
    template <typename Czytnik>
    KoniecWczytania przetworz(Czytnik& czytnik) {
        const KoniecWczytania koniec = czytnik.przetworzPlik(wczytanie);
        przyjmij(koniec);
        return koniec;
    }
    // Wynik kroku czytnika jako stan okna: plikWczytany to wczytano tego kroku, ścieżka pliku, nazwa w polu (pusta:
    // bez zmian), zrzut rejestru w pliku; listę odrzuconego pliku wyrzuca, jak polecenie. Uproszczenie dla testów
    // czytników: polecenie przyjmuje rejestr dopiero po całym wczytaniu z co najmniej jednym dokumentem, a przy
    // innym wyniku zostawia poprzedni (to sprawdzają testy okna głównego).
    void przyjmij(KoniecWczytania koniec) {
        plikWczytany = koniec == KoniecWczytania::wczytano;
        if (!plikWczytany) lista.clear();
        sciezkaPlikuWejsciowego = wczytanie.sciezka;
        if (plikWczytany && !wczytanie.nazwaWyjsciowa.empty()) pole.tekst = wczytanie.nazwaWyjsciowa;
        if (plikWczytany) wczytanie.zrzut.przyjmij();
    }

    // Cały przebieg okna głównego: wybór pliku, wczytajPlik, a po otwarciu przetworzPlik; wynik jak otworz.
    template <typename Czytnik>
    int wczytaj(const std::string& sciezka) {
        op.wybierzPlik(sciezka);
        Czytnik czytnik;
        const int wynik = otworz(czytnik);
        if (wynik == 0) przetworz(czytnik);
        return wynik;
    }

    // Środowisko utworzone ostatnie (testy tworzą je jedno w drugim).
    static SrodowiskoCzytnika*& biezace() {
        static SrodowiskoCzytnika* srodowisko = nullptr;
        return srodowisko;
    }

    platforma::OperatorSkryptowy op;
    ListaDokumentow lista;
    Wczytanie wczytanie{lista};
    platforma::KontrolkaPamieci pole;
    KatalogTymczasowy katalog;

private:
    std::string katalogPrzed;
    SrodowiskoCzytnika* poprzednie = nullptr;
};

// Kroki czytnika w środowisku utworzonym ostatnio.
template <typename Czytnik>
int otworz(Czytnik& czytnik) {
    return SrodowiskoCzytnika::biezace()->otworz(czytnik);
}
template <typename Czytnik>
KoniecWczytania przetworz(Czytnik& czytnik) {
    return SrodowiskoCzytnika::biezace()->przetworz(czytnik);
}

// Plik urwany przed końcem odrzucony: nic na liście, plik niewczytany i jedno okno pliku niekompletnego
// z tytułem błędu budowy czytnika.
inline void sprawdzOdrzucenieUrwanego(const SrodowiskoCzytnika& s, const std::string& tytulBledu) {
    EXPECT_FALSE(plikWczytany);
    EXPECT_TRUE(s.lista.empty());
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    sprawdzOknoUrwanego(s.op.komunikaty[0], tytulBledu);
}

// Powtarzalne dowolne bajty do plików testu.
inline std::string losoweBajty(unsigned ziarno, std::size_t dlugosc) {
    std::mt19937 los(ziarno);
    std::string bajty(dlugosc, '\0');
    for (char& z : bajty) z = static_cast<char>(los());
    return bajty;
}

}  // namespace testy
