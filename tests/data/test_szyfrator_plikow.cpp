/*
 * Tests SzyfratorPlikow, which encrypts a string with a ten-digit key into a file of the same
 * length and decrypts such a file back. The tests check round trips at many lengths and fixed
 * ciphertexts for fixed keys, so that files written earlier stay readable. They also check how the
 * key is chosen from KONWERTER_KLUCZ and which console lines are printed on reading and on
 * failure. After a failed read of an existing path, writes to that path are refused until a later
 * read succeeds, and a repeated failure on one path leads to a single message in op.komunikaty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "data/szyfrator_plikow.h"
#include "data/tablice_szyfru.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace {

// The key used by most tests; the environment-key test checks that it equals
// DOMYSLNY_KLUCZ_SZYFRU.
const std::string KLUCZ_DOMYSLNY = "4826039175";

// Returns a file's raw bytes; a failed read is recorded as a test failure that names the path.
std::string bajty(const std::string& sciezka) {
    std::string zawartosc;
    EXPECT_TRUE(pliki::wczytaj(sciezka, zawartosc)) << sciezka;
    return zawartosc;
}

// Deterministic bytes: i*31 plus i/256, masked to 8 bits. For example, i=300 gives 9300+1=9301,
// and 9301&0xFF=85. Since 31 is odd, each full block of 256 holds every byte value once, and the
// i/256 term shifts each block so it is not a copy of the previous one.
std::string wszystkieBajty(std::size_t dlugosc) {
    std::string tekst(dlugosc, '\0');
    for (std::size_t i = 0; i < dlugosc; ++i) tekst[i] = static_cast<char>((i * 31 + i / 256) & 0xFF);
    return tekst;
}

struct PrzypadekObiegu {
    const char* opis;
    std::string tekst;
};

// For each case the file has the input's length and, above 16 bytes, differs from it. Encrypting
// again gives identical bytes, and decrypting restores the exact text.
TEST(SzyfratorPlikow, ZapisIOdczytDajaTeSameBajty) {
    const PrzypadekObiegu przypadki[] = {
        {"pusty", ""},
        {"jeden bajt", "A"},
        {"zero i 0xFF", std::string("a\0b\xFF\xFF\0", 6)},
        {"wiersze", "Firma;I01;E02;1\nDruga;;;2\n"},
        {"ponad 256 bajtów (przeniesienie do wirnika 1)", wszystkieBajty(700)},
        {"ponad 65536 bajtów (przeniesienie do wirnika 2)", wszystkieBajty(70000)},
    };
    testy::KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;
    SzyfratorPlikow szyfr(KLUCZ_DOMYSLNY);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string sciezka = katalog.sciezka("plik.zln");
        EXPECT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji(p.tekst, sciezka));
        const std::string zapisane = bajty(sciezka);
        ASSERT_EQ(zapisane.size(), p.tekst.size());
        if (p.tekst.size() > 16) {
            EXPECT_NE(zapisane, p.tekst);
        }

        // Każdy zapis zaczyna od pozycji klucza: ten sam tekst daje ten sam plik.
        EXPECT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji(p.tekst, sciezka));
        EXPECT_EQ(bajty(sciezka), zapisane);

        // Filled in advance so the test proves odszyfrujPlik replaces the output string rather
        // than appending to it.
        std::string odczytany = "śmieci";
        EXPECT_EQ(szyfr.odszyfrujPlik(sciezka, odczytany), SzyfratorPlikow::WynikOdczytu::wczytany);
        EXPECT_EQ(odczytany, p.tekst);
        // Writing must leave no file at the temporary path that pliki::sciezkaTymczasowa gives for
        // the target.
        EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(sciezka)));
    }
    EXPECT_TRUE(op.komunikaty.empty());
}

// Stored fixture files pin the cipher in both directions. Decrypting the stored ciphertext must
// give the 4096-byte plaintext, and encrypting that plaintext must reproduce the ciphertext byte
// for byte.
TEST(SzyfratorPlikow, PlikWzorcowyUtrwalaStaleSzyfru) {
    const std::string katalogFikstur = std::string(KATALOG_FIKSTUR) + "/szyfr/";
    const std::string jawny = bajty(katalogFikstur + "jawny.bin");
    const std::string zaszyfrowany = bajty(katalogFikstur + "zaszyfrowany.bin");
    ASSERT_EQ(jawny.size(), 4096u);

    SzyfratorPlikow szyfr(KLUCZ_DOMYSLNY);
    std::string odczytany;
    EXPECT_EQ(szyfr.odszyfrujPlik(katalogFikstur + "zaszyfrowany.bin", odczytany),
              SzyfratorPlikow::WynikOdczytu::wczytany);
    EXPECT_EQ(odczytany, jawny);

    testy::KatalogTymczasowy katalog;
    EXPECT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji(jawny, katalog.sciezka("w.zln")));
    EXPECT_EQ(bajty(katalog.sciezka("w.zln")), zaszyfrowany);
}

// Skrót FNV-1a szyfrogramu: utrwala bajty długich plików bez trzymania ich w fiksturach.
std::uint64_t skrot(const std::string& bajty) {
    // The 64-bit FNV-1a offset basis; each byte is XORed in and then multiplied by the FNV prime,
    // with the product wrapping modulo 2^64.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char b : bajty) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

// Compares a hash of each ciphertext with a stored value. On a mismatch the failure message prints
// the new hash in hex.
TEST(SzyfratorPlikow, SzyfrogramyUtrwaloneDlaKluczyIDlugosci) {
    // Długości wokół końca pierwszego obrotu wirnika 0 (od pozycji klucza) i ponad przeniesienia do wirników
    // 1 i 2: pliki zapisane wcześniej muszą dać się przeczytać.
    struct Przypadek {
        const char* klucz;
        std::size_t dlugosc;
        std::uint64_t skrotSzyfrogramu;
    };
    const Przypadek przypadki[] = {
        {"4826039175", 1, 0xaf63b84c8601af60ull},
        {"4826039175", 31, 0xb3bde6bb9c21651dull},
        {"4826039175", 203, 0x8fc1bf552d29845eull},
        {"4826039175", 204, 0x6fbcb8bbbd8c5361ull},
        {"4826039175", 205, 0x6a017d03157207e2ull},
        {"4826039175", 70000, 0x0d8bfe8a31114ac5ull},
        {"9999999999", 300, 0xcd183d3cf1c8cd05ull},
        {"0000000000", 140000, 0x08d8b193592811c1ull},
        {"1234567890", 5870, 0x37e287c0876f1a65ull},
    };
    testy::KatalogTymczasowy katalog;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.klucz) + " " + std::to_string(p.dlugosc));
        SzyfratorPlikow szyfr(p.klucz);
        const std::string tekst = wszystkieBajty(p.dlugosc);
        ASSERT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, katalog.sciezka("s.zln")));
        const std::string zapisane = bajty(katalog.sciezka("s.zln"));
        ASSERT_EQ(zapisane.size(), p.dlugosc);
        EXPECT_EQ(skrot(zapisane), p.skrotSzyfrogramu) << std::hex << skrot(zapisane);
        std::string odczytany;
        // Decryption prints to stdout, so the output is captured here and discarded.
        testing::internal::CaptureStdout();
        szyfr.odszyfrujPlik(katalog.sciezka("s.zln"), odczytany);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(odczytany, tekst);
    }
}

TEST(SzyfratorPlikow, TabliceSaPermutacjami) {
    // Tablica, która nie jest permutacją, nie dałaby się odwrócić: plik byłby nie do odczytania.
    auto czyPermutacja = [](const unsigned char(&tablica)[256]) {
        bool jest[256] = {};
        for (unsigned char wartosc : tablica) jest[wartosc] = true;
        for (bool b : jest)
            if (!b) return false;
        return true;
    };
    // All ten rotor tables and the fixed permutation are checked.
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(czyPermutacja(tablice_szyfru::wirniki[k])) << "wirnik " << k;
    EXPECT_TRUE(czyPermutacja(tablice_szyfru::permutacjaStala));
}

// The same text under another key gives different bytes. Decrypting with the wrong key gives a
// string of the same length that is not the original.
TEST(SzyfratorPlikow, InnyKluczDajeInnyPlik) {
    testy::KatalogTymczasowy katalog;
    const std::string tekst = "Podmiot;I02;E01;1\n";
    SzyfratorPlikow nasz(KLUCZ_DOMYSLNY);
    SzyfratorPlikow obcy("1111111111");
    ASSERT_FALSE(nasz.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, katalog.sciezka("a.zln")));
    ASSERT_FALSE(obcy.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, katalog.sciezka("b.zln")));
    EXPECT_NE(bajty(katalog.sciezka("a.zln")), bajty(katalog.sciezka("b.zln")));

    std::string odczytany;
    obcy.odszyfrujPlik(katalog.sciezka("a.zln"), odczytany);
    EXPECT_EQ(odczytany.size(), tekst.size());
    EXPECT_NE(odczytany, tekst);
}

TEST(SzyfratorPlikow, UstawKluczNieZmieniaKluczaZapisu) {
    // Odczyt i zapis zawsze startują od klucza podanego przy tworzeniu.
    testy::KatalogTymczasowy katalog;
    SzyfratorPlikow szyfr(KLUCZ_DOMYSLNY);
    SzyfratorPlikow wzor(KLUCZ_DOMYSLNY);
    // Setting a different key and then an empty one must leave the written bytes identical to
    // those of an untouched instance.
    szyfr.ustawKlucz("9999999999");
    szyfr.ustawKlucz("");
    ASSERT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji("abc", katalog.sciezka("a.zln")));
    ASSERT_FALSE(wzor.zaszyfrujIZapiszDoPlikuStringBezKonwerji("abc", katalog.sciezka("b.zln")));
    EXPECT_EQ(bajty(katalog.sciezka("a.zln")), bajty(katalog.sciezka("b.zln")));
}

// wybierzKlucz keeps only exactly ten digits. Null, empty, nine or eleven digits, a letter or a
// leading space all fall back to the default. kluczInstalacji applies the same choice to
// KONWERTER_KLUCZ.
TEST(SzyfratorPlikow, KluczInstalacjiZeZmiennejSrodowiskowej) {
    struct Przypadek {
        const char* wartosc;
        const char* oczekiwany;
    };
    const Przypadek przypadki[] = {
        {nullptr, "4826039175"},      {"1234567890", "1234567890"}, {"0000000000", "0000000000"},
        {"", "4826039175"},           {"123456789", "4826039175"},  {"12345678901", "4826039175"},
        {"12345a7890", "4826039175"}, {" 123456789", "4826039175"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc ? p.wartosc : "(brak)");
        EXPECT_EQ(SzyfratorPlikow::wybierzKlucz(p.wartosc), p.oczekiwany);
    }
    EXPECT_STREQ(SzyfratorPlikow::DOMYSLNY_KLUCZ_SZYFRU, "4826039175");

    // Saves the variable and restores it at the end if it was set, so later tests see the same
    // environment.
    const char* poprzednia = std::getenv("KONWERTER_KLUCZ");
    const std::string zachowana = poprzednia ? poprzednia : "";
    setenv("KONWERTER_KLUCZ", "5555500000", 1);
    EXPECT_EQ(SzyfratorPlikow::kluczInstalacji(), "5555500000");
    setenv("KONWERTER_KLUCZ", "zly", 1);
    EXPECT_EQ(SzyfratorPlikow::kluczInstalacji(), "4826039175");
    unsetenv("KONWERTER_KLUCZ");
    EXPECT_EQ(SzyfratorPlikow::kluczInstalacji(), "4826039175");
    if (poprzednia) setenv("KONWERTER_KLUCZ", zachowana.c_str(), 1);
}

// The stream variant passes decrypted bytes through unchanged, including NUL, so getline splits
// only at '\n'. It prints the file length to stdout and records the outcome in ostatniOdczyt.
TEST(SzyfratorPlikow, WierszeKonsoliIStrumien) {
    testy::KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;
    SzyfratorPlikow szyfr(KLUCZ_DOMYSLNY);
    ASSERT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::string("ab\0c\nd", 6), katalog.sciezka("a.zln")));

    testing::internal::CaptureStdout();
    std::stringstream strumien;
    szyfr.odszyfrujPlikBezKonwersji(strumien, katalog.sciezka("a.zln"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "dlugosc pliku w funkcji odszyfrujPlikBezKonwersji: 6\n");
    EXPECT_EQ(szyfr.ostatniOdczyt(), SzyfratorPlikow::WynikOdczytu::wczytany);
    std::string wiersz;
    ASSERT_TRUE(std::getline(strumien, wiersz));
    EXPECT_EQ(wiersz, std::string("ab\0c", 4));
    ASSERT_TRUE(std::getline(strumien, wiersz));
    EXPECT_EQ(wiersz, "d");

    testing::internal::CaptureStdout();
    std::stringstream brak;
    // A missing file prints the open-failure line and records brakPliku, and the stream stays good
    // and empty.
    szyfr.odszyfrujPlikBezKonwersji(brak, katalog.sciezka("brak.zln"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "nie udalo sie otworzyc pliku w funkcji odszyfrujPlikBezKonwersji\n");
    EXPECT_EQ(szyfr.ostatniOdczyt(), SzyfratorPlikow::WynikOdczytu::brakPliku);
    EXPECT_TRUE(brak.good());
    EXPECT_EQ(brak.str(), "");
    // Brak pliku to zwykła sytuacja (pierwsze uruchomienie): bez komunikatu, zapis dozwolony.
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_FALSE(szyfr.czyZapisZablokowany(katalog.sciezka("brak.zln")));

    testing::internal::CaptureStdout();
    // A write into a folder that does not exist returns true, which signals failure, and prints
    // the error line.
    EXPECT_TRUE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji("x", katalog.sciezka("nie ma/plik.zln")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "blad w funkcji zaszyfrujIZapiszDoPlikuStringBezKonwerji\n");
}

// Two failed writes to the same path give only one message, which has no owner window.
TEST(SzyfratorPlikow, NieudanyZapisZglaszanyRaz) {
    testy::KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;
    SzyfratorPlikow szyfr(KLUCZ_DOMYSLNY);
    // Built with backslashes under the temporary folder; its subfolder brak does not exist.
    const std::string sciezka = katalog.folder() + "\\brak\\Pdmklc.zln";
    testing::internal::CaptureStdout();
    EXPECT_TRUE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji("a", sciezka));
    EXPECT_TRUE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji("b", sciezka));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie można zapisać pliku danych:\r\n" + sciezka + "\r\nWprowadzone zmiany nie zostały zapisane.");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x00000010u | 0x00002000u);
}

// A directory at the file's path exists but cannot be read. Each read returns bladOdczytu and
// empties the output string, and the path becomes blocked, so the write returns true and leaves
// the directory in place. Only one message is shown across both reads and the write.
TEST(SzyfratorPlikow, PlikNieczytelnyNieJestNadpisywany) {
    testy::KatalogTymczasowy katalog;
    platforma::OperatorSkryptowy op;
    SzyfratorPlikow szyfr(KLUCZ_DOMYSLNY);
    // Katalog w miejscu pliku: istnieje, ale nie da się go przeczytać.
    const std::string sciezka = katalog.sciezka("UstOg.zln");
    std::filesystem::create_directory(katalog.sciezkaSystemowa() + "/UstOg.zln");

    testing::internal::CaptureStdout();
    std::string tekst = "x";
    EXPECT_EQ(szyfr.odszyfrujPlik(sciezka, tekst), SzyfratorPlikow::WynikOdczytu::bladOdczytu);
    EXPECT_EQ(tekst, "");
    EXPECT_EQ(szyfr.odszyfrujPlik(sciezka, tekst), SzyfratorPlikow::WynikOdczytu::bladOdczytu);
    EXPECT_TRUE(szyfr.czyZapisZablokowany(sciezka));
    EXPECT_TRUE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji("nowe", sciezka));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "nie udalo sie otworzyc pliku w funkcji odszyfrujPlikBezKonwersji\n"
              "nie udalo sie otworzyc pliku w funkcji odszyfrujPlikBezKonwersji\n"
              "blad w funkcji zaszyfrujIZapiszDoPlikuStringBezKonwerji\n");
    EXPECT_TRUE(std::filesystem::is_directory(katalog.sciezkaSystemowa() + "/UstOg.zln"));

    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie można odczytać pliku danych:\r\n" + sciezka +
                                          "\r\nProgram nie będzie zapisywał tego pliku, aby nie utracić jego "
                                          "zawartości.");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x00000010u | 0x00002000u);

    // Gdy plik da się znów przeczytać, zapis wraca.
    std::filesystem::remove(katalog.sciezkaSystemowa() + "/UstOg.zln");
    ASSERT_TRUE(pliki::zapisz(sciezka, "abc"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(szyfr.odszyfrujPlik(sciezka, tekst), SzyfratorPlikow::WynikOdczytu::wczytany);
    EXPECT_FALSE(szyfr.zaszyfrujIZapiszDoPlikuStringBezKonwerji("nowe", sciezka));
    testing::internal::GetCapturedStdout();
}

}  // namespace
