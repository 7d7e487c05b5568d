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
        EXPECT_EQ(testy::plikWczytany, p.wynik == 0 && !p.niekompletny) << p.opis;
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
        EXPECT_FALSE(testy::plikWczytany);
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
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_FALSE(caly.lista.empty());
    EXPECT_EQ(bezKonca.lista.size(), caly.lista.size());
    // Ctrl-Z (0x1A, koniec pliku DOS) za końcem ostatniej linii nie jest urwanym wierszem.
    SrodowiskoCzytnika zCtrlZ;
    ASSERT_EQ(zCtrlZ.wczytaj<Czytnik>(zCtrlZ.plik("ctrl_z.csv", bezKoncaLinii + "\r\n\x1A")), 0);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(zCtrlZ.lista.size(), caly.lista.size());
}

// Koniec pliku zrobionego z fikstury: część wiersza podsumowania za "sprawdź: " (dokument i wartość, gdy plik może
// być cały) albo URWANY (plik odrzucony jednym oknem pliku niekompletnego).
inline const std::string URWANY = "(urwany)";
struct KoniecFikstury {
    const char* opis;
    std::size_t odciete;  // znaki odcięte od końca ostatniej linii (bez jej końca)
    std::string sprawdz;
};

// Pliki całe i ucięte z jednej fikstury w jednej tabeli (kształt wspólny czytnikom tekstowym): ostatnia linia bez
// końca, która może być cała, wczytuje się z tyloma dokumentami co cała fikstura i tymi samymi oknami, a podsumowanie
// dostaje jeden wiersz z dokumentem i wartością do sprawdzenia; urwana odrzuca plik. Zawsze też: sama fikstura bez
// końca ostatniej linii (dokumenty i okna jak całej, z tym wierszem: sprawdzCalej), z Ctrl-Z za ostatnią wartością
// (znak końca pliku, nie treść pola: to samo), z samym CR na końcu (kopia ucięta między CR a LF, także z zerami za
// nim), z Ctrl-Z za końcem linii i z samymi CR jako końcami linii (jak cała, bez wiersza).
template <typename Czytnik>
void sprawdzKonceFikstury(const std::string& sciezkaFikstury, const std::string& sprawdzCalej,
                          std::vector<KoniecFikstury> przypadki, const std::string& tytulBledu) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezkaFikstury, bajty)) << sciezkaFikstury;
    const std::string bezKonca = bajty.substr(0, bajty.find_last_not_of("\r\n") + 1);
    SrodowiskoCzytnika caly;
    const std::string przebiegCalego = przebiegWczytania(caly, caly.wczytaj<Czytnik>(caly.plik("p.csv", bajty)));
    ASSERT_TRUE(testy::plikWczytany);
    ASSERT_FALSE(caly.lista.empty());
    const std::string JAK_CALY;  // bez wiersza: przebieg jak całej fikstury
    struct Dopisek {
        const char* opis;
        std::string bajty;
        std::string sprawdz;
    };
    const Dopisek dopiski[] = {
        {"bez końca linii", "", sprawdzCalej},
        {"Ctrl-Z za ostatnią wartością", std::string("\x1A\x1A\0", 3), sprawdzCalej},
        {"samo CR na końcu", "\r", JAK_CALY},
        {"samo CR i zera na końcu", std::string("\r\0\0\0", 4), JAK_CALY},
        {"Ctrl-Z za końcem linii", "\r\n\x1A", JAK_CALY},
    };
    for (const Dopisek& d : dopiski) {
        SCOPED_TRACE(d.opis);
        SrodowiskoCzytnika s;
        const std::string przebieg = przebiegWczytania(s, s.wczytaj<Czytnik>(s.plik("p.csv", bezKonca + d.bajty)));
        EXPECT_EQ(przebieg, d.sprawdz.empty() ? przebiegCalego : przebiegZWierszemKonca(przebiegCalego, d.sprawdz));
    }
    {
        // Same CR jako końce linii (plik z Maca albo kopia, która zgubiła LF): jak cały.
        SCOPED_TRACE("same CR");
        std::string zCr;
        for (std::size_t i = 0; i < bajty.size(); ++i) {
            if (bajty[i] == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n') continue;
            zCr += bajty[i] == '\n' ? '\r' : bajty[i];
        }
        SrodowiskoCzytnika s;
        EXPECT_EQ(przebiegWczytania(s, s.wczytaj<Czytnik>(s.plik("p.csv", zCr))), przebiegCalego);
    }
    for (const KoniecFikstury& p : przypadki) {
        const std::string plik = bezKonca.substr(0, bezKonca.size() - p.odciete);
        SCOPED_TRACE(std::string(p.opis) + ": ..." + plik.substr(plik.size() > 30 ? plik.size() - 30 : 0));
        SrodowiskoCzytnika s;
        const int wynik = s.wczytaj<Czytnik>(s.plik("p.csv", plik));
        EXPECT_EQ(wynik, 0);
        if (p.sprawdz == URWANY) {
            sprawdzOdrzucenieUrwanego(s, tytulBledu);
            EXPECT_EQ(s.pole.tekst, "");  // bez proponowanej nazwy
        } else {
            EXPECT_TRUE(testy::plikWczytany);
            EXPECT_EQ(s.lista.size(), caly.lista.size());
            ASSERT_EQ(s.op.komunikaty.size(), caly.op.komunikaty.size());
            EXPECT_EQ(s.op.komunikaty.back().tekst,
                      podsumowanieZWierszemKonca(caly.op.komunikaty.back().tekst, p.sprawdz));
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
