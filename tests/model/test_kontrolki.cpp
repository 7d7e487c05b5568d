/*
 * Tests the helpers that read and write the text of window controls, using KontrolkaPamieci
 * objects whose fields (text, list items, selection) each test sets directly before passing their
 * handle to the function under test. An OperatorSkryptowy created in the same scope gathers the
 * message boxes a call raises, so a test can count them and check their owner, title, text and
 * flags. Fonts are checked through CzcionkaPamieci, with ustawPikseleNaCal setting the pixels per
 * inch before each call.
 */
#include "model/kontrolki.h"

#include <gtest/gtest.h>

#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"

using platforma::KontrolkaPamieci;

TEST(Kontrolki, PoleEdycjiBezCudzyslowowISrednikow) {
    struct Przypadek {
        std::string tekst, wynik;
        bool ostrzezenie;
    };
    // A straight double quote is dropped, and each semicolon becomes a comma and raises one
    // warning. The low and right typographic quotes are dropped while the left one and the
    // apostrophe stay, without a warning. The first case has both quotes and a semicolon and
    // warns; the third has quotes only and does not.
    const Przypadek przypadki[] = {
        {"\"Kowalski\";sp. z o.o.", "Kowalski,sp. z o.o.", true},
        {"a;b;c", "a,b,c", true},
        {"„Firma” “X” 'Y'", "Firma “X 'Y'", false},
        {"zwykły tekst", "zwykły tekst", false},
        {"", "", false},
    };
    for (const auto& p : przypadki) {
        // A fresh operator for each case, so komunikaty holds only the messages raised by that
        // case.
        platforma::OperatorSkryptowy op;
        KontrolkaPamieci pole;
        pole.tekst = p.tekst;
        EXPECT_EQ(pobierzTekstPolaEdycji(pole.uchwyt()), p.wynik);
        EXPECT_EQ(pole.tekst, p.tekst);  // pole nie jest zmieniane
        if (!p.ostrzezenie) {
            EXPECT_TRUE(op.komunikaty.empty()) << p.tekst;
            continue;
        }
        // ASSERT rather than EXPECT, so that komunikaty[0] is never read from an empty list.
        ASSERT_EQ(op.komunikaty.size(), 1u) << p.tekst;
        const auto& k = op.komunikaty[0];
        EXPECT_EQ(k.wlasciciel, nullptr);
        EXPECT_EQ(k.tytul, "UWAGA!");
        EXPECT_EQ(k.tekst,
                  "W polu tekstowym wykryto niedozwolony znak: średnik \";\".\r\n"
                  "Zostanie on automatycznie zamieniony na znak przecinka \",\"");
        EXPECT_EQ(k.flagi, 0x2000u | 0x30u | 0x0u);  // MB_TASKMODAL | MB_ICONWARNING | MB_OK
    }
    // A null handle yields an empty string and raises no message box.
    platforma::OperatorSkryptowy op;
    EXPECT_EQ(pobierzTekstPolaEdycji(nullptr), "");
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST(Kontrolki, PoleWieloliniowe) {
    platforma::OperatorSkryptowy op;
    KontrolkaPamieci pole;
    pole.tekst = "abc\r\ndef\nghi";
    EXPECT_EQ(pobierzTekstPolaWieloliniowego(pole.uchwyt()), "abcENTERdefENTERghi");
    EXPECT_TRUE(op.komunikaty.empty());

    // Semicolon replacement and line-break conversion happen in the same call: "a;b\r\nc" gives
    // "a,bENTERc" and exactly one warning.
    pole.tekst = "a;b\r\nc";
    EXPECT_EQ(pobierzTekstPolaWieloliniowego(pole.uchwyt()), "a,bENTERc");
    EXPECT_EQ(op.komunikaty.size(), 1u);

    KontrolkaPamieci cel;
    // Mode 1 turns each uppercase ENTER into CRLF and returns 0. Mode 2 writes the text unchanged.
    // Lowercase "enter" is never converted.
    EXPECT_EQ(ustawTekstPolaWieloliniowego("abcENTERdef", cel.uchwyt(), 1), 0);
    EXPECT_EQ(cel.tekst, "abc\r\ndef");
    ustawTekstPolaWieloliniowego("abcENTERdef Enter", cel.uchwyt(), 2);
    EXPECT_EQ(cel.tekst, "abcENTERdef Enter");
    ustawTekstPolaWieloliniowego("ENTERENTER enter", cel.uchwyt(), 1);
    EXPECT_EQ(cel.tekst, "\r\n\r\n enter");
    // ustawTekstKontrolki writes the text as given, without converting ENTER.
    EXPECT_EQ(ustawTekstKontrolki("nowy ENTER", cel.uchwyt()), 0);
    EXPECT_EQ(cel.tekst, "nowy ENTER");
}

TEST(Kontrolki, TekstWybranegoElementuListy) {
    KontrolkaPamieci lista;
    lista.lista = true;
    lista.elementy = {"Gotówka", "Przelew"};
    // With no item selected, the result is empty even though the list has items.
    EXPECT_EQ(pobierzTekstKontrolki(lista.uchwyt()), "");  // bez wyboru
    lista.wybrany = 1;
    lista.tekst = "Przelew";
    EXPECT_EQ(pobierzTekstKontrolki(lista.uchwyt()), "Przelew");
    lista.tekst = "Przelew 14 dni";  // tekst okna dłuższy niż element: obcięty do jego długości
    EXPECT_EQ(pobierzTekstKontrolki(lista.uchwyt()), "Przelew");

    // A control that is not a list yields an empty string even when it holds text.
    KontrolkaPamieci pole;  // nie jest listą
    pole.tekst = "abc";
    EXPECT_EQ(pobierzTekstKontrolki(pole.uchwyt()), "");
    EXPECT_EQ(pobierzTekstKontrolki(nullptr), "");
}

TEST(Kontrolki, Czcionki) {
    struct Przypadek {
        int dpi, punkty;
        bool pogrubiona, kursywa;
        int wysokosc, waga;
    };
    // Height is the negated point size times dpi over 72, rounded to nearest: 8 pt gives 10.67, so
    // -11, which shows that it rounds rather than truncates. Weight is 700 when bold and 400
    // otherwise.
    const Przypadek przypadki[] = {
        {96, 10, false, false, -13, 400},  // 960 / 72 = 13,33
        {96, 8, false, true, -11, 400},    // 768 / 72 = 10,67
        {120, 9, true, false, -15, 700},   // 1080 / 72 = 15
        {96, 3, false, false, -4, 400},    // 288 / 72 = 4
        {96, 0, false, false, 0, 400},
    };
    for (const auto& p : przypadki) {
        platforma::ustawPikseleNaCal(p.dpi);
        auto* czcionka = static_cast<platforma::CzcionkaPamieci*>(
            utworzCzcionke(nullptr, "Arial", p.punkty, p.pogrubiona, p.kursywa));
        ASSERT_NE(czcionka, nullptr);
        EXPECT_EQ(czcionka->opis.nazwa, "Arial");
        EXPECT_EQ(czcionka->opis.wysokosc, p.wysokosc) << p.punkty;
        EXPECT_EQ(czcionka->opis.waga, p.waga);
        EXPECT_EQ(czcionka->opis.kursywa, p.kursywa);
        platforma::usunCzcionke(czcionka);
    }
    // Sets the default back explicitly rather than relying on the last case having used 96.
    platforma::ustawPikseleNaCal(96);
    // A 32-byte name and an empty name are both refused with nullptr. A 31-byte name is the
    // longest that is accepted.
    EXPECT_EQ(utworzCzcionke(nullptr, std::string(32, 'A'), 10, false, false), nullptr);
    EXPECT_EQ(utworzCzcionke(nullptr, "", 10, false, false), nullptr);
    auto* najdluzsza = utworzCzcionke(nullptr, std::string(31, 'A'), 10, false, false);
    EXPECT_NE(najdluzsza, nullptr);
    platforma::usunCzcionke(najdluzsza);
}
