// Blok kontrahenta Symfonii FK i id kontrahenta.
#include <gtest/gtest.h>

#include <string>

#include "writers/symfoniafk/kontrahent_symfoniafk.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

// Each case pairs an input text with the decimal string that wyliczIdKontrahenta must return.
// Empty text gives "123456789", the same value idKontrahenta returns when both the NIP and the
// name are empty.
TEST(KontrahentSymfoniaFK, IdZTekstu) {
    // tekst is a std::string, not a const char*, so the case built from three NUL bytes keeps its
    // length; a C string would end at the first NUL and look empty.
    struct Przypadek {
        std::string tekst;
        const char* id;
    };
    const Przypadek przypadki[] = {
        {"abc", "113343"},
        {"A", "100351"},
        {"Sprzedaż detaliczna", "432511"},
        {"", "123456789"},
        {"Ż", "4294967053"},  // suma ujemna jako liczba bez znaku nie jest mniejsza od 100000
        {std::string(3, '\0'), "262143"},  // suma 0: 0 -> 7 -> 63 -> ... -> 262143
    };
    // Streaming p.tekst into the failure message names the input that failed.
    for (const Przypadek& p : przypadki) EXPECT_EQ(wyliczIdKontrahenta(p.tekst), p.id) << p.tekst;
}

// A NIP with at least one digit wins, and only its digits are kept ("PL 123-456-78-90" gives
// "1234567890"). A NIP with no digits falls back to the name's computed id, so "brak" with "abc"
// gives the same "113343" as in IdZTekstu.
TEST(KontrahentSymfoniaFK, IdZNipuAlboZNazwy) {
    EXPECT_EQ(idKontrahenta("PL 123-456-78-90", "X"), "1234567890");
    EXPECT_EQ(idKontrahenta("5", "abc"), "5");  // jedna cyfra wystarcza, w bloku i w dokumencie
    EXPECT_EQ(idKontrahenta("brak", "abc"), "113343");
    EXPECT_EQ(idKontrahenta("", ""), "123456789");
}

// A fresh stream per call keeps each returned block independent of earlier calls.
std::string blok(const std::string& element) {
    StrumienWyjsciowy plik;
    zapiszKontrahentaSYMFONIAFK(plik, element);
    return plik.tresc();
}

// Keeps only the krajKod and VIES lines (up to "\tosfiz =") and the symbol line of the nested kraj
// block (up to its "\t}"). Every marker must be present: a missing one makes find return npos and
// substr throw std::out_of_range.
std::string krajWBloku(const std::string& tresc) {
    const std::size_t od = tresc.find("\tkrajKod =");
    return tresc.substr(od, tresc.find("\tosfiz =") - od) +
           tresc.substr(tresc.find("\t\tsymbol ="), tresc.find("\t}") - tresc.find("\t\tsymbol ="));
}

// Fields split on ';' map as: 2 kod, 4 nazwa, 5 ulica, 6 dom, 7 lokal, 8 kodPocztowy, 9
// miejscowosc, 10 country, 11 nip. Braces become parentheses, and CR and LF each become a space,
// hence the two spaces in nazwa. The id and VIES come from the NIP digits: "DE-123 456 789" gives
// id 123456789 and VIES DE123456789.
TEST(KontrahentSymfoniaFK, BlokZElementu) {
    EXPECT_EQ(blok(";;FIRMA{X};Firma;Firma }Niemiecka\r\nGmbH;Hauptstr.;10;2a;10115;Berlin;DE;DE-123 456 789;4"),
              "Kontrahent{\r\n\tid =123456789\r\n\tinfo =N\r\n\tkod =FIRMA(X)\r\n\tnazwa =Firma )Niemiecka  GmbH\r\n"
              "\tmiejscowosc =Berlin\r\n\tulica =Hauptstr.\r\n\tdom =10\r\n\tlokal =2a\r\n\tkodPocztowy =10115\r\n"
              "\tnip =DE-123 456 789\r\n\tkrajKod =DE\r\n\tVIES =DE123456789\r\n\tosfiz =0\r\n\tkraj{\r\n"
              "\t\tsymbol =DE\r\n\t}\r\n}\r\n");
    // Empty address and NIP fields are still written as empty lines. The country defaults to PL,
    // VIES is 0, and the id is the name's computed "432511".
    EXPECT_EQ(blok(";;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;3"),
              "Kontrahent{\r\n\tid =432511\r\n\tinfo =N\r\n\tkod =Sprzedaż detaliczna\r\n"
              "\tnazwa =Sprzedaż detaliczna\r\n\tmiejscowosc =\r\n\tulica =\r\n\tdom =\r\n\tlokal =\r\n"
              "\tkodPocztowy =\r\n\tnip =\r\n\tkrajKod =PL\r\n\tVIES =0\r\n\tosfiz =0\r\n\tkraj{\r\n"
              "\t\tsymbol =PL\r\n\t}\r\n}\r\n");
}

// A country code or recognised name gives that code. The unrecognised "Atlantyda" gives empty
// lines, while empty or "X" falls back to PL. Only the DE case gets a VIES value, built as the
// code plus the NIP digits; PL and NO get 0.
TEST(KontrahentSymfoniaFK, WierszeKraju) {
    struct Przypadek {
        const char* kraj;
        const char* wiersze;
    };
    const Przypadek przypadki[] = {
        {"PL", "\tkrajKod =PL\r\n\tVIES =0\r\n\t\tsymbol =PL\r\n"},
        {"Polska", "\tkrajKod =PL\r\n\tVIES =0\r\n\t\tsymbol =PL\r\n"},
        {"Niemcy", "\tkrajKod =DE\r\n\tVIES =DE5260250274\r\n\t\tsymbol =DE\r\n"},
        {"NO", "\tkrajKod =NO\r\n\tVIES =0\r\n\t\tsymbol =NO\r\n"},
        {"Atlantyda", "\tkrajKod =\r\n\tVIES =0\r\n\t\tsymbol =\r\n"},
        {"", "\tkrajKod =PL\r\n\tVIES =0\r\n\t\tsymbol =PL\r\n"},
        {"X", "\tkrajKod =PL\r\n\tVIES =0\r\n\t\tsymbol =PL\r\n"},
    };
    // The element is fixed, with the country spliced in at field 10, so only the country varies
    // between cases.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(krajWBloku(blok(std::string(";;S;K;N;U;1;;00-001;M;") + p.kraj + ";526-025-02-74;1")), p.wiersze)
            << p.kraj;
}

TEST(KontrahentSymfoniaFK, ElementKrotszyPowtarzaOstatniePole) {
    // Pola za ostatnim separatorem czyta się jako ostatnie pole (tu "Nazwa").
    const std::string tresc = blok(";;KOD;Nazwa");
    // With only four fields, miejscowosc and nip repeat field 3's value instead of being empty.
    EXPECT_NE(tresc.find("\tnazwa =Nazwa\r\n\tmiejscowosc =Nazwa\r\n"), std::string::npos);
    EXPECT_NE(tresc.find("\tnip =Nazwa\r\n"), std::string::npos);
}

// Dwa wiersze pod tym samym id: ostrzeżenie tylko wtedy, gdy dane bloku się różnią. NIP, także w symbolu równym
// NIP-owi, liczy się cyframi.
TEST(KontrahentSymfoniaFK, DaneDoOstrzezeniaOWspolnymId) {
    struct Przypadek {
        const char *pierwszy, *drugi;
        bool ostrzezenie;
    };
    const Przypadek przypadki[] = {
        {";;S;K;Firma;U;1;;00-001;M;PL;526-025-02-74", ";;S;K;Firma;U;1;;00-001;M;PL;5260250274", false},
        {";;526-025-02-74;K;Firma;U;1;;00-001;M;PL;526-025-02-74", ";;5260250274;K;Firma;U;1;;00-001;M;PL;5260250274",
         false},
        {";;S1;K;Firma;U;1;;00-001;M;PL;5260250274", ";;S2;K;Firma;U;1;;00-001;M;PL;5260250274", true},
        {";;S;K;Firma A;U;1;;00-001;M;PL;5260250274", ";;S;K;Firma B;U;1;;00-001;M;PL;5260250274", true},
        // Wiersz kończący się na symbolu: nazwa, adres i NIP to pole symbolu, więc wszystkie idą cyframi.
        {";;12-3", ";;1-23", false},
    };
    // A fresh KluczeKontrahentow per case keeps a warning from one pair from leaking into the
    // next.
    for (const Przypadek& p : przypadki) {
        KluczeKontrahentow klucze("id");
        dodajKontrahentaSYMFONIAFK(klucze, p.pierwszy, "A");
        dodajKontrahentaSYMFONIAFK(klucze, p.drugi, "B");
        // An empty ostrzezenie() means no warning. The first two pairs differ only in NIP dashes;
        // the next two differ in symbol or in name.
        EXPECT_EQ(!klucze.ostrzezenie().empty(), p.ostrzezenie) << p.pierwszy << " | " << p.drugi;
    }
}

}  // namespace

// Klamra na każdej pozycji wartości od 1 do 40 bajtów (szukanie blokami i słowami z zachodzącym końcem),
// także obok końca wiersza, który zamienia strumień.
TEST(KontrahentSymfoniaFK, KlamryWartosciNaKazdejPozycji) {
    // Puts a brace at pozycja and an LF at the mirrored index dlugosc-1-pozycja, covering every
    // offset for lengths 1 to 40. Example: dlugosc 4, pozycja 0 turns "{aa\n" into "(aa ".
    for (std::size_t dlugosc = 1; dlugosc <= 40; ++dlugosc) {
        for (std::size_t pozycja = 0; pozycja < dlugosc; ++pozycja) {
            for (const char klamra : {'{', '}'}) {
                std::string tekst(dlugosc, 'a');
                tekst[pozycja] = klamra;
                tekst[dlugosc - 1 - pozycja] = '\n';
                std::string oczekiwany(dlugosc, 'a');
                oczekiwany[dlugosc - 1 - pozycja] = ' ';
                // When both indices coincide, the LF has overwritten the brace, so only the space
                // is expected. Example: dlugosc 3, pozycja 1 gives "a\na", which becomes "a a".
                if (dlugosc - 1 - pozycja != pozycja) oczekiwany[pozycja] = klamra == '{' ? '(' : ')';
                StrumienWyjsciowy plik;
                zapiszWartosc(plik, tekst);
                EXPECT_EQ(plik.tresc(), oczekiwany) << dlugosc << " " << pozycja;
            }
        }
    }
    // Two writes go to one stream. The empty value adds nothing, and the second value passes
    // unchanged, multi-byte UTF-8 included, with no separator between the two.
    StrumienWyjsciowy plik;
    zapiszWartosc(plik, "");
    zapiszWartosc(plik, "bez klamer, ale Łódź");
    EXPECT_EQ(plik.tresc(), "bez klamer, ale Łódź");
}

// Wartość bez klamer z samym CR albo LF na każdej pozycji: koniec wiersza staje się odstępem i bez klamer.
TEST(KontrahentSymfoniaFK, KoniecWierszaBezKlamerNaKazdejPozycji) {
    // Each lone CR or LF maps to exactly one space, so the output length equals the input length.
    for (std::size_t dlugosc = 1; dlugosc <= 40; ++dlugosc) {
        for (std::size_t pozycja = 0; pozycja < dlugosc; ++pozycja) {
            for (const char koniec : {'\r', '\n'}) {
                std::string tekst(dlugosc, 'a');
                tekst[pozycja] = koniec;
                std::string oczekiwany(dlugosc, 'a');
                oczekiwany[pozycja] = ' ';
                StrumienWyjsciowy plik;
                zapiszWartosc(plik, tekst);
                EXPECT_EQ(plik.tresc(), oczekiwany) << dlugosc << " " << pozycja;
            }
        }
    }
}
