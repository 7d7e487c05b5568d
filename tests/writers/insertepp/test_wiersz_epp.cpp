// Pola wiersza EDI++ składane w pamięci: kopia ze sprawdzeniem znaków dla każdej długości pola i każdej pozycji
// znaku (krótkie pola słowami, długie blokami z zachodzącym ostatnim), tekst w cudzysłowie z podwojonym
// cudzysłowem i bajtami sterującymi jako odstępem, wiersz rosnący ponad pamięć bufora.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/wspolne/sklejanie_tekstu.h"
#include "writers/insertepp/wiersz_epp.h"

namespace {

// Pole długości n z liter; na pozycji gdzie (gdy gdzie < n) znak z. Bufory dokładnie na n bajtów: odczyt albo
// zapis poza polem zgłasza ASan.
struct Pole {
    std::vector<char> zrodlo, cel;
    Pole(std::size_t n, std::size_t gdzie, char z) : zrodlo(n), cel(n) {
        for (std::size_t i = 0; i < n; ++i) zrodlo[i] = static_cast<char>('a' + i % 26);
        if (gdzie < n) zrodlo[gdzie] = z;
    }
};

TEST(WierszEpp, KopiaZeSprawdzeniemKazdejDlugosciIPozycji) {
    // Znak szukany albo jego sąsiad w kodzie (nie może dać trafienia).
    struct Znak {
        char z;
        bool cudzyslowLubSterujacy;
        bool przecinekLubSrednik;
    };
    const Znak znaki[] = {
        {'"', true, false},      {'\r', true, false},    {'\n', true, false},    {'\t', true, false},
        {'\x0e', true, false},   {'\0', true, false},    {'\x1f', true, false},   {'\x7f', true, false},
        {',', false, true},      {';', false, true},     {'#', false, false},    {' ', false, false},
        {'\x7e', false, false},  {'\x80', false, false}, {'\xa5', false, false},
    };
    for (std::size_t n = 0; n <= 70; ++n) {
        for (std::size_t gdzie = 0; gdzie <= n; ++gdzie) {  // gdzie == n: pole bez znaku
            for (const Znak& z : znaki) {
                SCOPED_TRACE(testing::Message() << "n=" << n << " gdzie=" << gdzie << " znak=" << int(z.z));
                const bool jest = gdzie < n;
                Pole a(n, gdzie, z.z);
                EXPECT_EQ(kopiujSprawdzajacCudzyslow(a.cel.data(), a.zrodlo.data(), n), jest && z.cudzyslowLubSterujacy);
                EXPECT_EQ(a.cel, a.zrodlo);
                Pole b(n, gdzie, z.z);
                const bool przecinekLubSrednik =
                    kopiowanie::kopiujSprawdzajac<',', ';'>(b.cel.data(), b.zrodlo.data(), n);
                EXPECT_EQ(przecinekLubSrednik, jest && z.przecinekLubSrednik);
                EXPECT_EQ(b.cel, b.zrodlo);
            }
        }
    }
}

TEST(WierszEpp, PolaTekstuStaleIKoniecWiersza) {
    struct Przypadek {
        std::string tekst;
        std::string pole;
    };
    const Przypadek przypadki[] = {
        {"", "\"\""},
        {"Alfa", "\"Alfa\""},
        {"Sklep \"Pod Lipą\"", "\"Sklep \"\"Pod Lipą\"\"\""},
        {"\"", "\"\"\"\""},
        {"a\r\nb", "\"a  b\""},
        {"wiersz\n", "\"wiersz \""},
        {"tab\tulator", "\"tab ulator\""},
        {std::string("\0\x01\x1a\x1f\x7f\x7e\x80", 7), std::string("\"     \x7e\x80\"")},
        {"\"\t\"", "\"\"\" \"\"\""},
        {std::string(40, '"'), testy::sklej({"\"", std::string(80, '"'), "\""})},
        {testy::sklej({std::string(33, 'x'), "\r"}), testy::sklej({"\"", std::string(33, 'x'), " \""})},
    };
    BuforWiersza bufor;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        WierszEpp w(bufor);
        w.pole("0").tekst(p.tekst).puste(2).flaga(true).data("2024\n0401").koniecWiersza();
        EXPECT_EQ(w.widok(), "0," + p.pole + ",,,1,2024 040000000\r\n");
    }
}

// Liczby programu (rodzaj transakcji, typ dokumentu JPK) i wiersz raportu dobowego, który po ostatnim polu
// zostawia przecinek.
TEST(WierszEpp, LiczbyFlagiIKoniecPoPrzecinku) {
    BuforWiersza bufor;
    WierszEpp w(bufor);
    w.liczba(0).liczba(23).liczba(4294967295u).flaga(false).pole("-3.0000").koniecWierszaPoPrzecinku();
    w.flaga(true).koniecWiersza();
    EXPECT_EQ(w.widok(), "0,23,4294967295,0,-3.0000,\r\n1\r\n");
}

// Pole cyfr przepisuje tylko cyfry: inny znak (cudzysłów, przecinek, CR, LF) nie otworzy tekstu ani nie doda
// pola czy wiersza.
TEST(WierszEpp, PoleCyfrBezObcychZnakow) {
    BuforWiersza bufor;
    WierszEpp w(bufor);
    w.cyfry("20240415123000").cyfry("").cyfry("2024\"04,15\r\n1").koniecWiersza();
    EXPECT_EQ(w.widok(), "20240415123000,,2024 04 15  1\r\n");
}

// Data: osiem pierwszych znaków i czas 000000; cudzysłów, przecinek i bajty sterujące jako odstęp. Znaki tuż
// obok cyfr i bajty powyżej 0x7F zostają jak są.
TEST(WierszEpp, PoleDaty) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"20240401", "20240401000000"},
        {"20240401123000", "20240401000000"},
        {"2024-04-01", "2024-04-000000"},
        {"2024", "2024000000"},
        {"", "000000"},
        {"2024,04\"01", "2024 04 000000"},
        {"2024\r\n0401", "2024  04000000"},
        {"/2024040", "/2024040000000"},
        {"2024040:", "2024040:000000"},
        {"\xb9\xb9\xb9\xb9\xba\xba\xba\xba", "\xb9\xb9\xb9\xb9\xba\xba\xba\xba" "000000"},
        {std::string("2024\0\x01" "01", 8), "2024  01000000"},
        {"20\t4\x7f" "401", "20 4 401000000"},
    };
    BuforWiersza bufor;
    for (const auto& [data, pole] : przypadki) {
        SCOPED_TRACE(data);
        WierszEpp w(bufor);
        w.data(data).koniecWiersza();
        EXPECT_EQ(w.widok(), pole + "\r\n");
    }
}

// Bufor zaczyna pusty i rośnie w trakcie wiersza: pola zapisane wcześniej przechodzą do nowej pamięci.
TEST(WierszEpp, WierszDluzszyNizPamiecBufora) {
    BuforWiersza bufor;
    const std::string dlugi(100000, 'x');
    std::string oczekiwany;
    WierszEpp w(bufor);
    for (int i = 0; i < 5; ++i) {
        w.tekst("A\"").kwota(1.5).tekst(dlugi);
        oczekiwany += "\"A\"\"\",1.5000,\"" + dlugi + "\",";
    }
    w.kwota(-2.25).kwota(0).liczba(12).koniecWiersza();
    oczekiwany += "-2.2500,0.0000,12\r\n";
    EXPECT_EQ(w.widok(), oczekiwany);
}

}  // namespace
