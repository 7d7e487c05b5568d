// Przebieg czytnika na całym pliku: plik przyjęty albo odrzucony za budowę. Czytniki różnią się tu
// oczekiwanymi dokumentami, tekstami okien i tym, skąd mają ścieżkę.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace testy {

// Skąd czytnik bierze ścieżkę: sam pyta oknem wyboru albo dostaje ją gotową od okna głównego.
enum class SciezkaCzytnika { zOknaWyboru, odOknaGlownego };

// Ścieżka do czytnika tak, jak ją dostaje w programie.
inline void podajSciezke(SrodowiskoCzytnika& srodowisko, const std::string& sciezka, SciezkaCzytnika skad) {
    if (skad == SciezkaCzytnika::zOknaWyboru) {
        srodowisko.op.wybierzPlik(sciezka);
    } else {
        testy::sciezkaPlikuWejsciowego = sciezka;
    }
}

// Plik przyjęty: wynik 0, plikWczytany, proponowana nazwa wyjściowa, dokumenty w kolejności i okna: błędy
// pól (daty, kwoty; "Błąd!", ikona błędu), jeśli są, a na końcu podsumowanie (informacja, bez tytułu).
// Środowisko zostaje do dalszych sprawdzeń.
template <typename Czytnik>
void sprawdzWczytanyPlik(SrodowiskoCzytnika& srodowisko, const std::string& sciezka, SciezkaCzytnika skad,
                         const std::string& nazwaWyjsciowa, const std::vector<OczekiwanyDokument>& dokumenty,
                         const std::string& podsumowanie, const std::vector<std::string>& bledyPol = {}) {
    podajSciezke(srodowisko, sciezka, skad);
    Czytnik czytnik;
    ASSERT_EQ(testy::otworz(czytnik), 0);
    testy::przetworz(czytnik);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(srodowisko.pole.tekst, nazwaWyjsciowa);
    sprawdzDokumenty(srodowisko.lista, dokumenty);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), bledyPol.size() + 1);
    for (std::size_t i = 0; i < bledyPol.size(); ++i)
        sprawdzKomunikat(srodowisko.op.komunikaty[i], bledyPol[i], "Błąd!", 0x00000010);
    sprawdzKomunikat(srodowisko.op.komunikaty.back(), podsumowanie, "", INFORMACJA_ZADANIOWA);
}

// Plik bez któregoś znacznika budowy: wynik 1, plikWczytany gaśnie i jest jedno okno błędu (ikona błędu,
// zadaniowe).
template <typename Czytnik>
void sprawdzBladBudowy(const std::string& tresc, const std::string& tekstBledu, const std::string& tytulBledu,
                       SciezkaCzytnika skad = SciezkaCzytnika::zOknaWyboru) {
    SCOPED_TRACE(tresc.substr(0, 200));
    SrodowiskoCzytnika srodowisko;
    testy::plikWczytany = true;
    podajSciezke(srodowisko, srodowisko.plik("zly.xml", tresc), skad);
    Czytnik czytnik;
    EXPECT_EQ(testy::otworz(czytnik), 1);
    EXPECT_FALSE(testy::plikWczytany);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.op.komunikaty[0], tekstBledu, tytulBledu, BLAD_ZADANIOWY);
}

// Podsumowanie całego pliku z wierszem o ostatniej linii bez znaku końca wiersza, napisanym wprost: na końcu bloku
// pod rodzajami (blok zaczyna pusty wiersz, gdy jeszcze go nie ma).
inline std::string podsumowanieZWierszemKonca(const std::string& podsumowanie, const std::string& sprawdz) {
    const std::size_t ostatniWiersz = podsumowanie.rfind("\r\n", podsumowanie.size() - 3);
    const bool bezBloku = ostatniWiersz != std::string::npos && podsumowanie.compare(ostatniWiersz + 2, 2, "- ") == 0;
    return podsumowanie + (bezBloku ? "\r\n" : "") +
           "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: " + sprawdz + "\r\n";
}

// Przebieg wczytania (przebiegWczytania) z ostatnim oknem, podsumowaniem, z tym wierszem.
inline std::string przebiegZWierszemKonca(const std::string& przebieg, const std::string& sprawdz) {
    const std::string okno = "okno: : ";
    const std::size_t podsumowanie = przebieg.rfind(okno) + okno.size();
    return przebieg.substr(0, podsumowanie) +
           podsumowanieZWierszemKonca(przebieg.substr(podsumowanie, przebieg.size() - podsumowanie - 1), sprawdz) +
           "\n";
}

// Każde pole każdego dokumentu listy i teksty okien: dwa wczytania porównywane jednym tekstem.
inline std::string przebiegWczytania(const SrodowiskoCzytnika& s, int wynik) {
    std::string t = "wynik " + std::to_string(wynik) + ", dokumentów " + std::to_string(s.lista.size()) + "\n";
    for (const Dokument& d : testy::rozpakowane(s.lista)) {
        for (const OpisPolaTekstowego& p : polaTekstoweDokumentu) t += std::string(p.nazwa) + "=" + d.*p.pole + ";";
        for (const OpisPolaLiczbowego& p : polaLiczboweDokumentu) {
            char liczba[64];
            std::snprintf(liczba, sizeof liczba, "%.17g", d.*p.pole);
            t += std::string(p.nazwa) + "=" + liczba + ";";
        }
        t += "\n";
    }
    for (const auto& k : s.op.komunikaty) t += "okno: " + k.tytul + ": " + k.tekst + "\n";
    return t;
}

// Wrogie wejście: wynik 1 z jednym oknem błędu budowy albo wynik 0 z czystym (częściowym) rejestrem,
// bez awarii i zawieszenia. Granica czasu z dużym zapasem (sanitizery, maszyna dzielona): przebieg
// kwadratowy na takich plikach trwałby godziny.
struct WrogiePrzypadek {
    std::string opis;
    std::string bajty;
    int wynik;
    std::size_t dokumenty;
    std::size_t okna = 1;  // okna przy wyniku 0 (zwykle samo podsumowanie)
    bool urwany = false;   // wynik 1: okno pliku niekompletnego zamiast błędu budowy
};

template <typename Czytnik>
void sprawdzWrogieWejscia(const std::vector<WrogiePrzypadek>& przypadki, const std::string& tytulBledu) {
    for (const WrogiePrzypadek& p : przypadki) {
        SrodowiskoCzytnika s;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(s.wczytaj<Czytnik>(s.plik("x.xml", p.bajty)), p.wynik) << p.opis;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << p.opis;
        EXPECT_EQ(testy::plikWczytany, p.wynik == 0) << p.opis;
        ASSERT_EQ(s.op.komunikaty.size(), p.wynik == 1 ? 1u : p.okna) << p.opis;
        if (p.wynik == 1)
            sprawdzKomunikat(s.op.komunikaty[0],
                             p.urwany ? "Plik jest niekompletny: urywa się przed końcem.\r\n"
                                        "Wyeksportuj go ponownie z programu źródłowego."
                                      : "Plik ma nieprawidłową strukturę!",
                             tytulBledu, BLAD_ZADANIOWY, p.opis);
        EXPECT_EQ(s.lista.size(), p.dokumenty) << p.opis;
    }
}

// Plik ok. 100 MB (początek, kawałek powtarzany, koniec) przez cały przebieg: wynik 0 w mniej niż 2 min
// (liniowo to sekundy także pod sanitizerami).
template <typename Czytnik>
void wczytajPlik100MB(SrodowiskoCzytnika& s, const std::string& poczatek, const std::string& kawalek,
                      const std::string& koniec) {
    std::string duzy = poczatek;
    duzy.reserve((100u << 20) + kawalek.size() + koniec.size());
    while (duzy.size() < (100u << 20)) duzy += kawalek;
    duzy += koniec;
    const std::string sciezka = s.plik("duzy.xml", duzy);
    std::string().swap(duzy);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(s.wczytaj<Czytnik>(sciezka), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
}

}  // namespace testy
