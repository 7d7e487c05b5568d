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
        d.*polaTekstoweDokumentu[k].pole = std::string(ile, static_cast<char>('a' + k));
        dlugosc -= ile;
    }
}

}  // namespace

TEST(ZwartyDokument, TabelePolJakPolaRekordu) {
    // Numer pola to jego miejsce w tabelach; wartość domyślna jak w rekordzie domyślnym, bit w bit.
    const Dokument domyslny;
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i) EXPECT_EQ(numerPola(polaTekstoweDokumentu[i].id), i);
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        const OpisPolaLiczbowego& opis = polaLiczboweDokumentu[i];
        EXPECT_EQ(numerPola(opis.id), i);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(opis.domyslna), std::bit_cast<std::uint64_t>(domyslny.*opis.pole))
            << opis.nazwa;
    }
    EXPECT_STREQ(polaTekstoweDokumentu[numerPola(PoleTekstowe::nazwaKrotka)].nazwa, "nazwaKrótka");
    EXPECT_EQ(polaLiczboweDokumentu[numerPola(PoleLiczbowe::kursWaluty)].domyslna, 1.0);
}

// Układ zapisu rozpisany bajt po bajcie na małym dokumencie: trzy teksty i cztery kwoty różne od domyślnych,
// w tym jedna w ostatniej grupie maski, w której stoi kod szerokości końców.
TEST(ZwartyDokument, PrzykladBajtPoBajcie) {
    Dokument d;
    d.rodzTrans = "KRJ";        // tekst 0
    d.numerDok = "FV/1";        // tekst 2
    d.waluta = "PLN";           // tekst 24
    d.sumaBrutto = 123.0;       // kwota 3
    d.netto23 = 100.0;          // kwota 6
    d.VAT23 = 23.0;             // kwota 16
    d.sumaBruttoZakupu = 0.5;   // kwota 91
    d.kursWaluty = 1.0;         // kwota 0 równa domyślnej: poza zapisem
    ArenaRejestru arena;
    const ZwartyDokument z = ZwartyDokument::spakuj(d, arena);
    const unsigned char oczekiwane[] = {
        // maska kwot, bajty 0..11: kwoty 3 i 6 (bajt 0: 0b01001000), 16 (bajt 2, bit 0), 91 (bajt 11, bit 3);
        // kod szerokości końców 0 (po 1 B) w bitach 4..5 bajtu 11
        0x48, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08,
        // bajt 12: cztery kwoty w zapisie
        0x04,
        // bajty 13..23: kwot przed grupą 1 (2: kwoty 3 i 6), przed 2 (2), przed 3..11 (3)
        0x02, 0x02, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
        // kwoty po 8 B: 123.0, 100.0, 23.0, 0.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x5E, 0x40,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x37, 0x40,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,
        // końce 25 tekstów po 1 B: "KRJ" do 3, pusty typDok, "FV/1" do 7, puste do 7, "PLN" do 10
        3, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 10,
        // teksty
        'K', 'R', 'J', 'F', 'V', '/', '1', 'P', 'L', 'N',
    };
    const std::string_view bajty = z.bajtyZapisu();
    ASSERT_EQ(bajty.size(), sizeof oczekiwane);
    for (std::size_t i = 0; i < bajty.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(bajty[i]), oczekiwane[i]) << "bajt " << i;
    EXPECT_EQ(testy::roznicaPol(d, z), "");
}

// Miejsca nagłówka liczą się z liczby kwot: dzisiejsze 92 w 24 B, każda liczba do 255 bez nakładania się.
TEST(ZwartyDokument, UkladNaglowkaDlaLiczbyKwot) {
    struct Przypadek {
        std::size_t kwot, bitKodu, bajtLiczbyKwot, bajtyNaglowka;
    } const przypadki[] = {
        {92, 92, 12, 24},   // dziś: kod w bitach 4..5 bajtu 11
        {94, 94, 12, 24},   // kod w bitach 6..7 bajtu 11
        {95, 96, 13, 25},   // kod przeciąłby bajt: od bajtu 12
        {98, 98, 13, 26},   // nowa stawka: netto, VAT, brutto w złotych i w walucie
        {255, 256, 33, 65},
    };
    for (const Przypadek& p : przypadki) {
        const UkladZapisuZwartego u = ukladZapisuZwartego(p.kwot);
        EXPECT_EQ(u.bitKodu, p.bitKodu) << p.kwot;
        EXPECT_EQ(u.bajtLiczbyKwot, p.bajtLiczbyKwot) << p.kwot;
        EXPECT_EQ(u.bajtyNaglowka, p.bajtyNaglowka) << p.kwot;
    }
    EXPECT_EQ(ukladZapisuZwartego(LICZBA_POL_LICZBOWYCH).bajtyNaglowka, 24u);
    for (std::size_t n = 1; n <= 255; ++n) {
        const UkladZapisuZwartego u = ukladZapisuZwartego(n);
        EXPECT_GE(u.bitKodu, n) << n;                                 // kod za bitami maski
        EXPECT_LE(u.bitKodu % 8, 6u) << n;                            // dwa bity kodu w jednym bajcie
        EXPECT_LT((u.bitKodu + 1) / 8, u.bajtLiczbyKwot) << n;  // oba bity kodu przed bajtem liczby kwot
        // Za liczbą kwot miejsce na liczbę przed każdą grupą ośmiu kwot poza pierwszą.
        EXPECT_GE(u.bajtyNaglowka - u.bajtLiczbyKwot - 1, (n - 1) / 8) << n;
    }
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
                 d.*polaLiczboweDokumentu[i].pole = i + 0.25;
         }},
        {"co trzecia kwota",
         [](Dokument& d) {
             for (std::size_t i = 1; i < LICZBA_POL_LICZBOWYCH; i += 3) d.*polaLiczboweDokumentu[i].pole = i * -3.5;
         }},
        {"wszystkie kwoty",
         [](Dokument& d) {
             for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweDokumentu[i].pole = -(i + 0.5);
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
                 d.*polaTekstoweDokumentu[k].pole = std::string(3000 + k, static_cast<char>('A' + k));
         }},
        {"wszystkie pola: teksty to nazwy",
         [](Dokument& d) {
             for (const auto& opis : polaTekstoweDokumentu) d.*opis.pole = opis.nazwa;
             for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweDokumentu[i].pole = i * 1.5;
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
    for (const auto& opis : polaTekstoweDokumentu) d.*opis.pole = opis.nazwa;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweDokumentu[i].pole = i + 0.5;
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
    for (const auto& opis : polaTekstoweDokumentu) EXPECT_EQ(z.tekst(opis.pole), opis.nazwa);
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        EXPECT_EQ(ZwartyDokument::numerKwoty(polaLiczboweDokumentu[i].pole), i) << polaLiczboweDokumentu[i].nazwa;
        EXPECT_EQ(z.kwota(polaLiczboweDokumentu[i].pole), i + 0.5) << polaLiczboweDokumentu[i].nazwa;
    }
    for (const auto& opis : polaTekstoweDokumentu) EXPECT_EQ(z.tekst(opis.pole), d.*opis.pole) << opis.nazwa;
}

// Czytnik wypełnia jeden rekord dokument po dokumencie: wyczyszczony rekord to dokument domyślny, bez śladu
// poprzedniego (także -0.0 i NaN w kwotach), a teksty zachowują pojemność.
TEST(ZwartyDokument, WyczyszczonyRekordJakNowy) {
    Dokument d;
    for (const auto& opis : polaTekstoweDokumentu) d.*opis.pole = std::string(40, 'x');
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i)
        d.*polaLiczboweDokumentu[i].pole = i % 2 ? -0.0 : std::numeric_limits<double>::quiet_NaN();
    wyczyscRekord(d);
    ArenaRejestru arena;
    EXPECT_EQ(testy::roznicaPol(Dokument{}, ZwartyDokument::spakuj(d, arena)), "");
    EXPECT_GE(d.numerDok.capacity(), 40u);
}

TEST(ZwartyDokument, Domyslny) {
    const ZwartyDokument pusty;
    EXPECT_EQ(testy::roznicaPol(Dokument{}, pusty), "");
    EXPECT_EQ(pusty.rozmiarZapisu(), 24u + 25u);
}

// Numer spoza list pól i pusty wskaźnik na pole to błąd w kodzie wołającym: w budowach testowych przerywa
// program z opisem zamiast czytać tekst pusty albo kwotę 0.0.
TEST(ZwartyDokumentDeathTest, ZleUzyciePrzerywaProgram) {
    if (!SPRAWDZENIA_UZYCIA) GTEST_SKIP() << "budowa bez sprawdzeń";
    ArenaRejestru arena;
    Dokument d;
    for (const auto& opis : polaLiczboweDokumentu) d.*opis.pole = 2.0;
    const ZwartyDokument z = ZwartyDokument::spakuj(d, arena);
    EXPECT_DEATH(z.tekst(static_cast<PoleTekstowe>(LICZBA_POL_TEKSTOWYCH)), "numer tekstu spoza listy pol");
    EXPECT_DEATH(z.tekst(static_cast<PoleTekstowe>(255)), "numer tekstu spoza listy pol");
    EXPECT_DEATH(z.kwota(static_cast<PoleLiczbowe>(LICZBA_POL_LICZBOWYCH)), "numer kwoty spoza listy pol");
    EXPECT_DEATH(z.kwota(static_cast<PoleLiczbowe>(255)), "numer kwoty spoza listy pol");
    double Dokument::*pustaKwota = nullptr;
    std::string Dokument::*pustyTekst = nullptr;
    EXPECT_DEATH(z.kwota(pustaKwota), "pusty wskaznik na kwote rekordu");
    EXPECT_DEATH(z.tekst(pustyTekst), "pusty wskaznik na tekst rekordu");
    // Pola na skraju list czytają się zwyczajnie.
    EXPECT_EQ(z.kwota(&Dokument::sumaBruttoZakupu), 2.0);
    EXPECT_EQ(z.tekst(&Dokument::waluta), "");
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
        for (std::size_t i = 0; i < p.kwot; ++i) d.*polaLiczboweDokumentu[i].pole = 3.0;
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
