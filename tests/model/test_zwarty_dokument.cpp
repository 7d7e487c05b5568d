#include "model/zwarty_dokument.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "model/arena_rejestru.h"
#include "model/pola_dokumentu.h"
#include "tests/wspolne/porownanie_dokumentow.h"

namespace {

double zBitow(std::uint64_t bity) { return std::bit_cast<double>(bity); }

// Teksty o łącznej długości dlugosc rozłożone na kolejne pola (po 11 bajtów, reszta w ostatnim).
void tekstyODlugosci(Dokument& d, std::size_t dlugosc) {
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::size_t ile = k + 1 < LICZBA_POL_TEKSTOWYCH ? std::min<std::size_t>(11, dlugosc) : dlugosc;
        d.*polaTekstoweZwarte[k].pole = std::string(ile, static_cast<char>('a' + k));
        dlugosc -= ile;
    }
}

}  // namespace

TEST(ZwartyDokument, TabelePolJakPolaRekordu) {
    // Numer pola to jego miejsce w tabelach rekordu Dokument; wartość domyślna jak w rekordzie domyślnym.
    const Dokument domyslny;
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i) {
        EXPECT_EQ(numerPola(polaTekstoweZwarte[i].id), i);
        EXPECT_STREQ(polaTekstoweZwarte[i].nazwa, polaTekstoweDokumentu[i].nazwa);
        EXPECT_EQ(polaTekstoweZwarte[i].pole, polaTekstoweDokumentu[i].pole) << polaTekstoweDokumentu[i].nazwa;
    }
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        const OpisPolaLiczbowegoZwartego& opis = polaLiczboweZwarte[i];
        EXPECT_EQ(numerPola(opis.id), i);
        EXPECT_STREQ(opis.nazwa, polaLiczboweDokumentu[i].nazwa);
        EXPECT_EQ(opis.pole, polaLiczboweDokumentu[i].pole) << opis.nazwa;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(opis.domyslna), std::bit_cast<std::uint64_t>(domyslny.*opis.pole))
            << opis.nazwa;
    }
    EXPECT_STREQ(polaTekstoweZwarte[numerPola(PoleTekstowe::nazwaKrotka)].nazwa, "nazwaKrótka");
    EXPECT_EQ(polaLiczboweZwarte[numerPola(PoleLiczbowe::kursWaluty)].domyslna, 1.0);
}

TEST(ZwartyDokument, KazdePoleWracaBitWBit) {
    struct Przypadek {
        const char* nazwa;
        void (*ustaw)(Dokument&);
    };
    const Przypadek przypadki[] = {
        {"domyślny", [](Dokument&) {}},
        {"kurs 0.0 różny od domyślnego 1.0", [](Dokument& d) { d.kursWaluty = 0.0; }},
        {"kurs -0.0", [](Dokument& d) { d.kursWaluty = -0.0; }},
        {"zera podane wprost", [](Dokument& d) { d.netto23 = 0.0; d.kursWaluty = 1.0; }},
        {"-0.0 w kwotach", [](Dokument& d) { d.sumaNetto = -0.0; d.sumaBruttoZakupu = -0.0; }},
        {"NaN z ładunkiem, ujemny NaN, sygnalizujący NaN",
         [](Dokument& d) {
             d.VAT23 = zBitow(0x7FF8000000001234);
             d.VAT8 = zBitow(0xFFF8000000000000);
             d.kursWaluty = zBitow(0x7FF0000000000001);
         }},
        {"nieskończoności, 1e308, liczby podnormalne",
         [](Dokument& d) {
             d.brutto23 = std::numeric_limits<double>::infinity();
             d.brutto8 = -std::numeric_limits<double>::infinity();
             d.netto0 = 1e308;
             d.nettoZW = -1e308;
             d.VAT0 = std::numeric_limits<double>::denorm_min();
             d.VATZW = -std::numeric_limits<double>::min() / 4;
         }},
        {"kwoty na granicach grup maski",
         [](Dokument& d) {
             for (const std::size_t i : {7u, 8u, 15u, 16u, 63u, 64u, 87u, 88u, 91u})
                 d.*polaLiczboweZwarte[i].pole = i + 0.25;
         }},
        {"co trzecia kwota",
         [](Dokument& d) {
             for (std::size_t i = 1; i < LICZBA_POL_LICZBOWYCH; i += 3) d.*polaLiczboweZwarte[i].pole = i * -3.5;
         }},
        {"wszystkie kwoty",
         [](Dokument& d) {
             for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweZwarte[i].pole = -(i + 0.5);
         }},
        {"tylko pierwszy tekst", [](Dokument& d) { d.rodzTrans = "KRJ"; }},
        {"tylko ostatni tekst", [](Dokument& d) { d.waluta = "EUR"; }},
        {"bajty zerowe w tekstach",
         [](Dokument& d) {
             d.numerDok = std::string("FV\0/1\0", 6);
             d.NIP = std::string(3, '\0');
             d.kodyZLN = std::string("\0", 1);
         }},
        {"każda wartość bajtu",
         [](Dokument& d) {
             for (int b = 0; b < 256; ++b) d.nazwaPelnaKontrahenta += static_cast<char>(b);
         }},
        {"teksty długie i puste na przemian",
         [](Dokument& d) {
             for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; k += 2)
                 d.*polaTekstoweZwarte[k].pole = std::string(3000 + k, static_cast<char>('A' + k));
         }},
        {"wszystkie pola: teksty to nazwy",
         [](Dokument& d) {
             for (const auto& opis : polaTekstoweZwarte) d.*opis.pole = opis.nazwa;
             for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweZwarte[i].pole = i * 1.5;
         }},
    };
    ArenaRejestru arena;
    for (const Przypadek& p : przypadki) {
        Dokument d;
        p.ustaw(d);
        EXPECT_EQ(testy::roznicaPol(d, ZwartyDokument::spakuj(d, arena)), "") << p.nazwa;
    }
}

// Każdy tekst to nazwa pola, każda kwota to jej numer i pół.
Dokument dokumentZNazwamiPol() {
    Dokument d;
    for (const auto& opis : polaTekstoweZwarte) d.*opis.pole = opis.nazwa;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweZwarte[i].pole = i + 0.5;
    return d;
}

TEST(ZwartyDokument, OdczytPoNazwiePola) {
    ArenaRejestru arena;
    const ZwartyDokument z = ZwartyDokument::spakuj(dokumentZNazwamiPol(), arena);
    EXPECT_EQ(z.rodzTrans(), "rodzTrans");
    EXPECT_EQ(z.numerDok(), "numerDok");
    EXPECT_EQ(z.nazwaKrotka(), "nazwaKrótka");
    EXPECT_EQ(z.NIP(), "NIP");
    EXPECT_EQ(z.waluta(), "waluta");
    EXPECT_EQ(z.kursWaluty(), 0.5);
    EXPECT_EQ(z.netto23(), 6.5);
    EXPECT_EQ(z.VATOBCA1_stawka(), 25.5);
    EXPECT_EQ(z.sumaNetto_WWalucie(), 37.5);
    EXPECT_EQ(z.VATOBCA1_kwota_WWalucie(), 62.5);
    EXPECT_EQ(z.bruttoOBCA1_WWalucie(), 72.5);
    EXPECT_EQ(z.sumaBruttoZakupu(), 91.5);
}

// Pole wskazane polem rekordu (tabele koszyków i kolumn) czyta to samo pole co numer: każde pole, także przez
// tabele rekordu Dokument używane przez eksporty.
TEST(ZwartyDokument, OdczytPrzezPoleRekordu) {
    const Dokument d = dokumentZNazwamiPol();
    ArenaRejestru arena;
    const ZwartyDokument z = ZwartyDokument::spakuj(d, arena);
    for (const auto& opis : polaTekstoweZwarte) EXPECT_EQ(z.tekst(opis.pole), opis.nazwa);
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        EXPECT_EQ(ZwartyDokument::numerKwoty(polaLiczboweZwarte[i].pole), i) << polaLiczboweZwarte[i].nazwa;
        EXPECT_EQ(z.kwota(polaLiczboweDokumentu[i].pole), i + 0.5) << polaLiczboweDokumentu[i].nazwa;
    }
    for (const auto& opis : polaTekstoweDokumentu) EXPECT_EQ(z.tekst(opis.pole), d.*opis.pole) << opis.nazwa;
}

// Czytnik wypełnia jeden rekord dokument po dokumencie: wyczyszczony rekord to dokument domyślny, bez śladu
// poprzedniego (także -0.0 i NaN w kwotach), a teksty zachowują pojemność.
TEST(ZwartyDokument, WyczyszczonyRekordJakNowy) {
    Dokument d;
    for (const auto& opis : polaTekstoweZwarte) d.*opis.pole = std::string(40, 'x');
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i)
        d.*polaLiczboweZwarte[i].pole = i % 2 ? -0.0 : std::numeric_limits<double>::quiet_NaN();
    wyczyscRekord(d);
    ArenaRejestru arena;
    EXPECT_EQ(testy::roznicaPol(Dokument{}, ZwartyDokument::spakuj(d, arena)), "");
    EXPECT_GE(d.numerDok.capacity(), 40u);
}

TEST(ZwartyDokument, DomyslnyINumerSpozaListy) {
    const ZwartyDokument pusty;
    EXPECT_EQ(testy::roznicaPol(Dokument{}, pusty), "");
    ArenaRejestru arena;
    Dokument d;
    for (const auto& opis : polaTekstoweZwarte) d.*opis.pole = "x";
    for (const auto& opis : polaLiczboweZwarte) d.*opis.pole = 2.0;
    const ZwartyDokument z = ZwartyDokument::spakuj(d, arena);
    EXPECT_EQ(z.tekst(static_cast<PoleTekstowe>(LICZBA_POL_TEKSTOWYCH)), "");
    EXPECT_EQ(z.tekst(static_cast<PoleTekstowe>(255)), "");
    EXPECT_EQ(z.kwota(static_cast<PoleLiczbowe>(LICZBA_POL_LICZBOWYCH)), 0.0);
    EXPECT_EQ(z.kwota(static_cast<PoleLiczbowe>(255)), 0.0);
}

TEST(ZwartyDokument, RozmiarZapisuWedlugTekstowIKwot) {
    // Nagłówek 24 B, kwoty różne od domyślnych po 8 B, 25 końców tekstów po 1, 2, 4 B (według łącznej długości),
    // bajty tekstów.
    struct Przypadek {
        std::size_t dlugoscTekstow, kwot, rozmiar;
    } const przypadki[] = {
        {0, 0, 24 + 25},
        {175, 7, 24 + 56 + 25 + 175},  // przeciętny dokument Bolt
        {255, 0, 24 + 25 + 255},
        {256, 0, 24 + 50 + 256},
        {65535, 1, 24 + 8 + 50 + 65535},
        {65536, 92, 24 + 736 + 100 + 65536},
    };
    ArenaRejestru arena;
    for (const Przypadek& p : przypadki) {
        Dokument d;
        tekstyODlugosci(d, p.dlugoscTekstow);
        for (std::size_t i = 0; i < p.kwot; ++i) d.*polaLiczboweZwarte[i].pole = 3.0;
        const ZwartyDokument z = ZwartyDokument::spakuj(d, arena);
        EXPECT_EQ(z.rozmiarZapisu(), p.rozmiar) << p.dlugoscTekstow << " " << p.kwot;
        EXPECT_EQ(testy::roznicaPol(d, z), "") << p.dlugoscTekstow << " " << p.kwot;
    }
}

TEST(ZwartyDokument, TekstKilkuMegabajtow) {
    Dokument d;
    d.numerDok = "FV/1";
    d.nazwaPelnaKontrahenta.assign(6u << 20, 'N');
    d.nazwaPelnaKontrahenta.back() = '!';
    d.ulicaKontrahenta = "Długa";
    d.sumaBrutto = 123.45;
    ArenaRejestru arena;
    const ZwartyDokument z = ZwartyDokument::spakuj(d, arena);
    EXPECT_EQ(z.rozmiarZapisu(), 24 + 8 + 100 + (6u << 20) + 4 + 5);
    EXPECT_EQ(testy::roznicaPol(d, z), "");
}
