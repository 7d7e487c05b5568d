// Wrogie wejścia czytników raportów CSV: okno błędu budowy, okno pliku niekompletnego (bez niczego na liście)
// albo czysty (może częściowy) rejestr, nigdy awaria ani zawieszenie; kursor wraca do strzałki.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/pliki.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace testy {

// Pięć wierszy raportu z cudzysłowami w nazwach drugiego i czwartego kontrahenta: każdy przypadek ma dać
// pięć dokumentów. W ostatnim trzeci wiersz ma obok pole w cudzysłowie przez podział wiersza (czytnik podaje
// własne, bo kolumny się różnią).
struct CudzyslowyWNazwach {
    const char* opis;
    std::string nazwa2, nazwa4;  // tekst w pliku
    std::string klucz2, klucz4;  // klucz kontrahenta z samej nazwy
    bool obokPolePrzezPodzial = false;
};

inline std::vector<CudzyslowyWNazwach> przypadkiCudzyslowowWNazwach(char separator) {
    return {
        {"cudzysłowy w środku nazw", "Bar \"Pod Lipa", "Ekran 12\" sklep", "BAR POD LIPA", "EKRAN 12 SKLEP"},
        {"otwarcie bez zamknięcia, dalej pole w cudzysłowie", "\"Pod Lipa",
         std::string("\"Nowak") + separator + " Jan\"", "POD LIPA", "NOWAK. JAN"},
        {"otwarcie bez zamknięcia, dalej cudzysłów w środku", "\"Pod Lipa", "Ekran 12\" sklep", "POD LIPA",
         "EKRAN 12 SKLEP"},
        // Wiersz otwarcia pełny: cudzysłów nie otwiera pola przez podział wiersza do "Monitor 27\"" i separatora.
        {"otwarcie bez zamknięcia, dalej cudzysłów przed separatorem", "\"Pod Lipa", "Monitor 27\"", "POD LIPA",
         "MONITOR 27"},
        {"obok pole przez podział wiersza", "Bar \"Pod Lipa", "Ekran 12\" sklep", "BAR POD LIPA", "EKRAN 12 SKLEP",
         true},
    };
}

struct WrogieWejscie {
    const char* opis;
    std::string bajty;
    int wynik;                                       // 1: okno błędu budowy
    std::optional<std::vector<std::string>> numery;  // numery wczytanych dokumentów; bez wartości: niesprawdzane
    std::size_t okien = 0;                           // przy wyniku 0 wszystkie okna (braki kolumn i podsumowanie)
    bool niekompletny = false;                       // przy wyniku 0: ostatni wiersz urwany, plik odrzucony
};

template <typename Czytnik>
void sprawdzWrogieWejscia(const std::vector<WrogieWejscie>& przypadki, const std::string& tytulBledu) {
    for (const WrogieWejscie& p : przypadki) {
        SrodowiskoCzytnika srodowisko;
        const int wynik = srodowisko.wczytaj<Czytnik>(srodowisko.plik("x.csv", p.bajty));
        EXPECT_EQ(wynik, p.wynik) << p.opis;
        EXPECT_EQ(plikWczytany, p.wynik == 0 && !p.niekompletny) << p.opis;
        if (p.wynik == 1 || p.niekompletny) {
            ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
            sprawdzKomunikat(srodowisko.op.komunikaty[0],
                             p.niekompletny ? "Plik jest niekompletny: urywa się przed końcem.\r\n"
                                              "Wyeksportuj go ponownie z programu źródłowego."
                                            : "Plik ma nieprawidłową strukturę!",
                             tytulBledu, BLAD_ZADANIOWY, p.opis);
            EXPECT_TRUE(srodowisko.lista.empty()) << p.opis;
        } else {
            ASSERT_FALSE(srodowisko.op.komunikaty.empty()) << p.opis;
            EXPECT_EQ(srodowisko.op.komunikaty.back().tytul, "") << p.opis;  // na końcu podsumowanie
            if (p.okien != 0) {
                EXPECT_EQ(srodowisko.op.komunikaty.size(), p.okien) << p.opis;
            }
        }
        if (p.numery) {
            std::vector<std::string> numery;
            for (const Dokument& d : testy::rozpakowane(srodowisko.lista)) numery.push_back(d.numerDok);
            EXPECT_EQ(numery, *p.numery) << p.opis;
        }
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka) << p.opis;
    }
}

// Fikstura urwana na podanych długościach (w ostatnim wierszu, przed jego ostatnim polem): wynik 0 z wczytajPlik,
// jedno okno pliku niekompletnego z tytułem błędu budowy czytnika, nic na liście, plik niewczytany. Ta sama
// fikstura bez końca ostatniej linii wczytuje się cała: tyle dokumentów co z nim.
template <typename Czytnik>
void sprawdzPlikUrwany(const std::string& sciezkaFikstury, const std::vector<std::size_t>& dlugosci,
                       const std::string& tytulBledu) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezkaFikstury, bajty)) << sciezkaFikstury;
    for (const std::size_t dlugosc : dlugosci) {
        const std::size_t poczatekKonca = dlugosc > 20 ? dlugosc - 20 : 0;
        SCOPED_TRACE("urwany: ..." + bajty.substr(poczatekKonca, dlugosc - poczatekKonca));
        SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<Czytnik>(srodowisko.plik("urwany.csv", bajty.substr(0, dlugosc))), 0);
        EXPECT_FALSE(plikWczytany);
        EXPECT_TRUE(srodowisko.lista.empty());
        EXPECT_EQ(srodowisko.pole.tekst, "");  // bez proponowanej nazwy
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
        sprawdzOknoUrwanego(srodowisko.op.komunikaty[0], tytulBledu);
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }
    SrodowiskoCzytnika caly;
    ASSERT_EQ(caly.wczytaj<Czytnik>(caly.plik("caly.csv", bajty)), 0);
    SrodowiskoCzytnika bezKonca;
    const std::string bezKoncaLinii = bajty.substr(0, bajty.find_last_not_of("\r\n") + 1);
    ASSERT_EQ(bezKonca.wczytaj<Czytnik>(bezKonca.plik("bez_konca.csv", bezKoncaLinii)), 0);
    EXPECT_TRUE(plikWczytany);
    EXPECT_FALSE(caly.lista.empty());
    EXPECT_EQ(bezKonca.lista.size(), caly.lista.size());
    // Ctrl-Z (0x1A, koniec pliku DOS) za końcem ostatniej linii nie jest urwanym wierszem.
    SrodowiskoCzytnika zCtrlZ;
    ASSERT_EQ(zCtrlZ.wczytaj<Czytnik>(zCtrlZ.plik("ctrl_z.csv", bezKoncaLinii + "\r\n\x1A")), 0);
    EXPECT_TRUE(plikWczytany);
    EXPECT_EQ(zCtrlZ.lista.size(), caly.lista.size());
}

// Jak kończy się wczytanie pliku zrobionego z fikstury: tak samo jak całej (każde pole i każde okno), tyle samo
// dokumentów (ucięty tekst, którego nic nie rozpozna) albo odrzucenie jednym oknem pliku niekompletnego.
enum class KoniecPliku { jakCaly, tyleSamoDokumentow, urwany };
struct KoniecFikstury {
    const char* opis;
    std::size_t odciete;  // znaki odcięte od końca ostatniej linii (bez jej końca)
    KoniecPliku wynik;
};

// Pliki całe i ucięte z jednej fikstury w jednej tabeli, każdy porównany z wczytaniem całej fikstury. Zawsze też
// ostatnia linia bez końca i z samym CR na końcu (kopia ucięta między CR a LF, także z zerami za nim): wszystkie
// wczytują się jak cała.
template <typename Czytnik>
void sprawdzKonceFikstury(const std::string& sciezkaFikstury, std::vector<KoniecFikstury> przypadki,
                          const std::string& tytulBledu) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezkaFikstury, bajty)) << sciezkaFikstury;
    const std::string bezKonca = bajty.substr(0, bajty.find_last_not_of("\r\n") + 1);
    SrodowiskoCzytnika caly;
    const std::string przebiegCalego = przebiegWczytania(caly, caly.wczytaj<Czytnik>(caly.plik("p.csv", bajty)));
    ASSERT_TRUE(plikWczytany);
    ASSERT_FALSE(caly.lista.empty());
    przypadki.insert(przypadki.begin(), {{"bez końca linii", 0, KoniecPliku::jakCaly},
                                         {"samo CR na końcu", 0, KoniecPliku::jakCaly},
                                         {"samo CR i zera na końcu", 0, KoniecPliku::jakCaly}});
    const std::string dopiski[] = {"", "\r", std::string("\r\0\0\0", 4)};
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const KoniecFikstury& p = przypadki[i];
        const std::string plik = bezKonca.substr(0, bezKonca.size() - p.odciete) + (i < 3 ? dopiski[i] : "");
        SCOPED_TRACE(std::string(p.opis) + ": ..." + plik.substr(plik.size() > 30 ? plik.size() - 30 : 0));
        SrodowiskoCzytnika s;
        const int wynik = s.wczytaj<Czytnik>(s.plik("p.csv", plik));
        switch (p.wynik) {
            case KoniecPliku::jakCaly:
                EXPECT_EQ(przebiegWczytania(s, wynik), przebiegCalego);
                break;
            case KoniecPliku::tyleSamoDokumentow:
                EXPECT_EQ(wynik, 0);
                EXPECT_TRUE(plikWczytany);
                EXPECT_EQ(s.lista.size(), caly.lista.size());
                EXPECT_NE(przebiegWczytania(s, wynik), przebiegCalego);
                break;
            case KoniecPliku::urwany:
                EXPECT_EQ(wynik, 0);
                sprawdzOdrzucenieUrwanego(s, tytulBledu);
                EXPECT_EQ(s.pole.tekst, "");  // bez proponowanej nazwy
                break;
        }
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }
}

inline std::size_t dlugoscPliku(const std::string& sciezka) {
    std::string bajty;
    EXPECT_TRUE(pliki::wczytaj(sciezka, bajty));
    return bajty.size();
}

// Długość do początku ostatniego wystąpienia tekstu plus przesunięcie (miejsce urwania w ostatnim wierszu).
inline std::size_t dlugoscDo(const std::string& sciezkaFikstury, const std::string& tekst, std::size_t przesuniecie) {
    std::string bajty;
    EXPECT_TRUE(pliki::wczytaj(sciezkaFikstury, bajty));
    const std::size_t pozycja = bajty.rfind(tekst);
    EXPECT_NE(pozycja, std::string::npos) << tekst;
    return pozycja + przesuniecie;
}

// 100 MB tekstu bez znaczników budowy: tylko okno błędu budowy.
template <typename Czytnik>
void sprawdzDuzyPlikBezZnacznikow(const std::string& tytulBledu) {
    SrodowiskoCzytnika srodowisko;
    std::string duzy(100u << 20, 'a');
    for (std::size_t i = 80; i < duzy.size(); i += 81) duzy[i] = '\n';
    const std::string sciezka = srodowisko.plik("duzy.csv", duzy);
    std::string().swap(duzy);
    EXPECT_EQ(srodowisko.wczytaj<Czytnik>(sciezka), 1);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, tytulBledu);
}

}  // namespace testy
