/*
 * Checks UstawieniaOgolne against the UstOg.zln file in the fixture's working directory. The
 * constructor reads the file, or shows a first-run message when the file is missing, and takes the
 * comparison window size from the file's third line. When that line is missing or out of range, it
 * falls back to a size derived from the screen width it is given. The destructor writes the file
 * back and keeps the first two lines. Shown messages are recorded in op.komunikaty, and the
 * fixture helpers zapiszJawny, jawny, plik and zrobNieczytelny prepare and inspect the file.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "data/ustawienia_ogolne.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "tests/data/srodowisko_danych.h"

namespace {

using Linie = std::vector<std::string>;

// Adds nothing of its own: op, katalogRoboczy and the file helpers used below all come from
// SrodowiskoDanych.
class UstawieniaOgolneTest : public testy::SrodowiskoDanych {};

const char* const TEKST_POWITANIA =
    "Witamy w programie Konwerter Księgowy ZELANOR!\r\n\r\n"
    "Przed rozpoczęciem pracy zapoznaj się z instrukcją obsługi konwertera oraz z instrukcjami importu "
    "danych do poszczególnych programów księgowych.\r\n"
    "Instrukcje są dostępne u dostawcy programu oraz na jego stronie internetowej, w dziale pomocy.";

TEST_F(UstawieniaOgolneTest, PierwszeUruchomienie) {
    // No settings file exists yet, so this construction must produce exactly one message, and the
    // width falls back to the screen width minus 100 (1920 - 100 = 1820), with the height fallback
    // of 750.
    ustawieniaOgolne = new UstawieniaOgolne(1920);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, TEKST_POWITANIA);
    EXPECT_EQ(op.komunikaty[0].tytul, "Pierwsze uruchomienie konwertera");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x40u | 0x2000u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.szerokosc, 1820u);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.wysokosc, 750u);
    EXPECT_EQ(ustawieniaOgolne->sciezkaPliku, katalogRoboczy + "\\UstOg.zln");

    // Deleting the object is what writes the file: two empty lines, then width;height, with no
    // trailing newline.
    delete ustawieniaOgolne;
    ustawieniaOgolne = nullptr;
    EXPECT_EQ(jawny("UstOg.zln"), "\n\n1820;750");

    // The file now exists, so no second message appears, and the stored 1820;750 is kept even
    // though it is wider than this 1024-pixel screen, because stored sizes are checked against
    // fixed limits rather than the screen.
    ustawieniaOgolne = new UstawieniaOgolne(1024);
    EXPECT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.szerokosc, 1820u);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.wysokosc, 750u);
}

TEST_F(UstawieniaOgolneTest, RozmiarOknaPorownania) {
    struct Przypadek {
        std::string liniaTrzecia;
        unsigned szerokosc;
        unsigned wysokosc;
    };
    // Ekran 1600 pikseli: zastępcza szerokość 1500.
    const Przypadek przypadki[] = {
        {"1200;900", 1200, 900}, {"5000;900", 1500, 900}, {"1200;100", 1200, 100},   {"1200;9", 1200, 750},
        {"8;6", 1500, 750},      {"10;10", 10, 10},       {"3000;2000", 3000, 2000}, {"3001;2001", 1500, 750},
        {"0;0;0", 999, 777},     {"ab;cd", 999, 777},     {"-5;300", 1500, 300},     {"12000", 1500, 750},
        {"", 1500, 750},
    };
    // As the rows show, a width in 10..3000 and a height in 10..2000 are kept, and each value
    // outside its range falls back on its own. The fallbacks are a width of 1600 - 100 = 1500 and
    // a height of 750, so "5000;900" gives 1500;900 and "1200;9" gives 1200;750. A missing field
    // falls back too, as with "12000" and the empty line.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.liniaTrzecia);
        // The first two lines are arbitrary; only the third carries the size, and liniaRozmiaru
        // must keep that line verbatim even when its values are rejected.
        zapiszJawny("UstOg.zln", "a\nb\n" + p.liniaTrzecia);
        UstawieniaOgolne ustawienia(1600);
        EXPECT_EQ(ustawienia.liniaRozmiaru, p.liniaTrzecia);
        EXPECT_EQ(ustawienia.rozmiarOknaPorownania.szerokosc, p.szerokosc);
        EXPECT_EQ(ustawienia.rozmiarOknaPorownania.wysokosc, p.wysokosc);
    }
    // A file that is present never produces a message, however malformed its size line.
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST_F(UstawieniaOgolneTest, ZachowaneWierszeWracajaBezZmian) {
    struct Przypadek {
        std::string plik;
        std::string poZapisie;
    };
    // Saving keeps the first two lines byte for byte, including a \r at the end of a line, and
    // rewrites the third line from the current size. It drops everything after the third line,
    // including the trailing newline. A one-line file gains an empty second line and the fallback
    // 1500;750.
    const Przypadek przypadki[] = {
        {"pierwsza\ndruga\n1200;900\nczwarta\npiąta", "pierwsza\ndruga\n1200;900"},
        {"\n\n1200;900\n", "\n\n1200;900"},
        {"\nDruga ŻÓŁW\r\n800;600", "\nDruga ŻÓŁW\r\n800;600"},
        {"tylko jedna", "tylko jedna\n\n1500;750"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        zapiszJawny("UstOg.zln", p.plik);
        { UstawieniaOgolne ustawienia(1600); }
        // The destructor at the end of the inner block has already written the file.
        EXPECT_EQ(jawny("UstOg.zln"), p.poZapisie);
    }
    // Rozmiar zmieniony w trakcie pracy trafia do pliku przy zamknięciu.
    {
        // Starts from the file left by the last case, "tylko jedna\n\n1500;750", so only the size
        // line changes on saving.
        UstawieniaOgolne ustawienia(1600);
        ustawienia.rozmiarOknaPorownania = {1024, 640};
    }
    EXPECT_EQ(jawny("UstOg.zln"), "tylko jedna\n\n1024;640");
}

// Jedyne miejsce poza data/formaty.h, które wypisuje każdy kod z tekstem na liście: niezależne sprawdzenie
// rejestru formatów (nowy format dopisuje tu swój wiersz).
TEST_F(UstawieniaOgolneTest, RejestrFormatow) {
    // Input codes with their names, in the order the list control must show them.
    const std::pair<std::string, std::string> wejscia[] = {
        {"I01", "Kamsoft - KS APTEKA - *.xml / *.dbf"},
        {"I02", "InsERT - SUBIEKT - *.epp"},
        {"I03", "Asseco - WAPRO Mag - *.xml"},
        {"I04", "Sage - SYMFONIA Handel - *.txt"},
        {"I05", "Comarch - OPTIMA - *.xml"},
        {"I06", "Raks - RAKSSQL - *.xml"},
        {"I07", "Unifactor - UNIFIRMA AS - *.xml"},
        {"I08", "Sklep internetowy - *.xml"},
        {"I09", "JPK_VAT - *.xml"},
        {"I10", "JasLan - MAŁA KSIĘGOWOŚĆ RZECZPOSPOLITEJ - *.ini"},
        {"I11", "Sygnity - PETRORETAIL - *.xml"},
        {"I12", "JPK_V7M / JPK_V7K  - *.xml"},
        {"I13", "JPK_FA - *.xml"},
        {"I14", "Streamsoft - VERTO - *.xml"},
        {"I15", "UBER - *.csv"},
        {"I16", "BOLT - *.csv"},
        {"I17", "Autosoftware - TRANSSPED - *.csv"},
        {"I18", "FREENOW - *.csv"},
        {"I19", "REDCART - *.csv"},
    };
    // Output formats are kept in separate maps from the inputs, since some names appear on both
    // sides.
    const std::pair<std::string, std::string> wyjscia[] = {
        {"E01", "Insert - REWIZOR, RACHMISTRZ - *.epp"},
        {"E02", "Comarch - OPTIMA - *.xml"},
        {"E03", "Asseco - WAPRO Kaper, Fakir - *.xml"},
        {"E04", "Soneta - ENOVA - *.xml"},
        {"E05", "Sage - SYMFONIA FK - *.txt"},
        {"E06", "Raks - RaksSQL - *.xml"},
        {"E07", "Aura Technologies - RAMZES - *.xml"},
        {"E08", "JasLan - MAŁA KSIĘGOWOŚĆ RZECZPOSPOLITEJ - *.ini"},
        {"E09", "Formsoft - SUPER KSIĘGA PODATKOWA - *.xml"},
        {"E10", "Fakt - FAKT - *.imp"},
    };
    // A readable file with a valid size line keeps first-run and error messages out of this test.
    zapiszJawny("UstOg.zln", "\n\n1200;900");
    UstawieniaOgolne ustawienia(1600);
    // Equal sizes, together with the per-entry lookups below, mean each map holds exactly these
    // pairs and nothing more.
    EXPECT_EQ(ustawienia.mapaKodWejsciaNaNazwe.size(), std::size(wejscia));
    EXPECT_EQ(ustawienia.mapaNazwaNaKodWejscia.size(), std::size(wejscia));
    EXPECT_EQ(ustawienia.mapaKodWyjsciaNaNazwe.size(), std::size(wyjscia));
    EXPECT_EQ(ustawienia.mapaNazwaNaKodWyjscia.size(), std::size(wyjscia));

    // Memory-backed controls: with lista set, they record added items in elementy, so the fill
    // functions can be checked through their handles.
    platforma::KontrolkaPamieci listaWejsc, listaWyjsc;
    listaWejsc.lista = listaWyjsc.lista = true;
    wypelnijListeFormatowWejsciowych(listaWejsc.uchwyt());
    wypelnijListeFormatowWyjsciowych(listaWyjsc.uchwyt());

    Linie oczekiwaneWejscia, oczekiwaneWyjscia;
    for (const auto& [kod, nazwa] : wejscia) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(ustawienia.mapaKodWejsciaNaNazwe.at(kod), nazwa);
        EXPECT_EQ(ustawienia.mapaNazwaNaKodWejscia.at(nazwa), kod);
        EXPECT_EQ(ustawienia.nazwaFormatuWejsciowego(kod), nazwa);
        EXPECT_EQ(ustawienia.kodFormatuWejsciowegoZNazwy(nazwa), kod);
        oczekiwaneWejscia.push_back(nazwa);
    }
    for (const auto& [kod, nazwa] : wyjscia) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(ustawienia.mapaKodWyjsciaNaNazwe.at(kod), nazwa);
        EXPECT_EQ(ustawienia.mapaNazwaNaKodWyjscia.at(nazwa), kod);
        EXPECT_EQ(ustawienia.nazwaFormatuWyjsciowego(kod), nazwa);
        EXPECT_EQ(ustawienia.kodFormatuWyjsciowegoZNazwy(nazwa), kod);
        oczekiwaneWyjscia.push_back(nazwa);
    }
    // Listy w kolejności kodów (nieposortowana kontrolka pokazuje kolejność dodawania).
    EXPECT_EQ(listaWejsc.elementy, oczekiwaneWejscia);
    EXPECT_EQ(listaWyjsc.elementy, oczekiwaneWyjscia);

    // Te same teksty po obu stronach nie mieszają map; nieznany klucz daje "".
    EXPECT_EQ(ustawienia.kodFormatuWejsciowegoZNazwy("Comarch - OPTIMA - *.xml"), "I05");
    EXPECT_EQ(ustawienia.kodFormatuWyjsciowegoZNazwy("Comarch - OPTIMA - *.xml"), "E02");
    EXPECT_EQ(ustawienia.kodFormatuWejsciowegoZNazwy("Insert - REWIZOR, RACHMISTRZ - *.epp"), "");
    EXPECT_EQ(ustawienia.nazwaFormatuWejsciowego("E01"), "");
    EXPECT_EQ(ustawienia.nazwaFormatuWyjsciowego(""), "");
    // The name registered for I12 has two spaces before the dash, so this single-space spelling
    // matches neither map: lookups compare names exactly.
    EXPECT_EQ(ustawienia.kodFormatuWyjsciowegoZNazwy("JPK_V7M / JPK_V7K - *.xml"), "");
    EXPECT_EQ(ustawienia.kodFormatuWejsciowegoZNazwy("JPK_V7M / JPK_V7K - *.xml"), "");
}

TEST_F(UstawieniaOgolneTest, PlikNieczytelnyBezPowitaniaINadpisania) {
    // The file exists but cannot be read.
    zrobNieczytelny("UstOg.zln");
    {
        UstawieniaOgolne ustawienia(1600);
        // The fallback width is used, and zapisz still returns true even though the message below
        // says the file will not be written.
        EXPECT_EQ(ustawienia.rozmiarOknaPorownania.szerokosc, 1500u);
        EXPECT_TRUE(ustawienia.zapisz());
    }
    // Only the read error appears, with no first-run message, so an unreadable file counts as an
    // existing one.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie można odczytać pliku danych:\r\n" + plik("UstOg.zln") +
                                          "\r\nProgram nie będzie zapisywał tego pliku, aby nie utracić jego "
                                          "zawartości.");
}

TEST_F(UstawieniaOgolneTest, ObceBajtyNieSzkodza) {
    std::string obce;
    // Since 59 is odd, i * 59 + 3 runs through all 256 byte values in every 256 steps, so the file
    // holds every byte value, including line breaks and ';'.
    for (int i = 0; i < 3000; ++i) obce += static_cast<char>((i * 59 + 3) & 0xFF);
    // The bytes go to the file unchanged through pliki::zapisz.
    ASSERT_TRUE(pliki::zapisz(plik("UstOg.zln"), obce));
    UstawieniaOgolne ustawienia(1600);
    // Whatever the parser makes of these bytes, both sizes must stay inside the constructor's
    // limits, and no message may appear.
    EXPECT_GE(ustawienia.rozmiarOknaPorownania.szerokosc, 10u);
    EXPECT_LE(ustawienia.rozmiarOknaPorownania.szerokosc, 3000u);
    EXPECT_GE(ustawienia.rozmiarOknaPorownania.wysokosc, 10u);
    EXPECT_LE(ustawienia.rozmiarOknaPorownania.wysokosc, 2000u);
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
