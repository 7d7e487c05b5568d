// Jądra bajtów wobec zwykłych pętli bajt po bajcie: każda długość 0..70 i kilka dłuższych, każdy początek
// szukania, szukany bajt na każdej pozycji (także bajty od 0x80 i sąsiedzi szukanych w kodzie), różne
// wyrównania; teksty stoją w pamięci dokładnie na swoje bajty, więc odczyt za końcem zgłasza ASan.
#include "platform/szukanie_bajtow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Kopia tekstu w przydziale dokładnie na jego bajty, przesunięta o przesuniecie bajtów od początku przydziału.
class Tekst {
public:
    Tekst(std::string_view t, std::size_t przesuniecie) : pamiec(przesuniecie + t.size()), poczatek(przesuniecie) {
        std::copy(t.begin(), t.end(), pamiec.begin() + static_cast<std::ptrdiff_t>(przesuniecie));
    }
    char* dane() { return pamiec.data() + poczatek; }
    std::string_view widok() const { return {pamiec.data() + poczatek, pamiec.size() - poczatek}; }

private:
    std::vector<char> pamiec;
    std::size_t poczatek;
};

const std::size_t DLUGIE[] = {100, 143, 257};

// obsluz(tekst) dla tekstów z tła z jednym bajtem z trafienia na każdej pozycji (każda długość 0..70; w dłuższych
// pierwsze i ostatnie 20 pozycji i co siódma), dla tekstów z samego tła i dla losowych tekstów z całego zakresu
// bajtów, w których bajty trafienia są częste.
template <class Obsluga>
void dlaKazdegoTekstu(char tlo, std::string_view trafienia, Obsluga obsluz) {
    std::vector<std::size_t> dlugosci;
    for (std::size_t n = 0; n <= 70; ++n) dlugosci.push_back(n);
    dlugosci.insert(dlugosci.end(), std::begin(DLUGIE), std::end(DLUGIE));
    for (const std::size_t n : dlugosci) {
        obsluz(std::string(n, tlo));
        for (std::size_t k = 0; k < n; ++k) {
            if (k >= 20 && k + 20 < n && k % 7 != 0) continue;
            for (const char z : trafienia) {
                std::string t(n, tlo);
                t[k] = z;
                obsluz(t);
            }
        }
    }
    std::mt19937 los(51);
    for (int proba = 0; proba < 300; ++proba) {
        std::string t(los() % 90, tlo);
        for (char& c : t) {
            const unsigned rzut = los() % 8;
            c = rzut < 3 ? tlo : rzut < 5 && !trafienia.empty() ? trafienia[los() % trafienia.size()]
                                                                : static_cast<char>(los() % 256);
        }
        obsluz(t);
    }
}

bool jeden(std::string_view zbior, unsigned char b) { return zbior.find(static_cast<char>(b)) != std::string_view::npos; }

// Jądro "pierwsza pozycja w [od, n) z bajtem klasy" i ta sama klasa dla jednego bajtu.
struct JadroPozycji {
    const char* nazwa;
    std::size_t (*jadro)(const char*, std::size_t, std::size_t);
    bool (*bajt)(unsigned char);
    char tlo;
    std::string_view trafienia;  // bajty klasy i sąsiedzi spoza niej
};

const JadroPozycji JADRA_POZYCJI[] = {
    {"pierwszyZ LF i cudzysłów",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszyZ<'\n', '"'>(d, od, n); },
     [](unsigned char b) { return b == '\n' || b == '"'; }, 'a', "\n\"\x0b!#\x8a\xa2"},
    {"pierwszyZ '>' i odstępy",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszyZ<'>', ' ', '\t', '\r', '\n'>(d, od, n); },
     [](unsigned char b) { return jeden(">\x20\t\r\n", b); }, 'x', "> \t\r\n=?\x0b\xbe"},
    {"pierwszyInny niż spacja i tabulator",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszyInny<' ', '\t'>(d, od, n); },
     [](unsigned char b) { return b != ' ' && b != '\t'; }, ' ', "\tx\n\xa0\x00"},
    {"pierwszySpozaAscii",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszySpozaAscii(d, od, n); },
     [](unsigned char b) { return b >= 0x80; }, 'k', "\x7f\x80\xff\xb9\x00"},
    {"pierwszySterujacyLub '>'",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszySterujacyLub<'>'>(d, od, n); },
     [](unsigned char b) { return b < 0x20 || b == '>'; }, 'z', "\x00\x1f\x20>=?\t\x80\xff"},
    {"pierwszySterujacyLub znaki XML i bajty bez znaku Windows-1250",
     [](const char* d, std::size_t od, std::size_t n) {
         return szukanie::pierwszySterujacyLub<'&', '<', '>', '"', '\x81', '\x83', '\x88', '\x90', '\x98'>(d, od, n);
     },
     [](unsigned char b) { return b < 0x20 || jeden("&<>\"\x81\x83\x88\x90\x98", b); }, 'a',
     "&<>\"\x81\x83\x88\x90\x98\x80\x82\x89\x99\x24\x3d\t"},
    {"pierwszyWPrzedziale D0..D3",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszyWPrzedziale(d, od, n, 0xD0, 0xD3); },
     [](unsigned char b) { return b >= 0xD0 && b <= 0xD3; }, 'a', "\xd0\xd1\xd3\xcf\xd4\x50\x53"},
    {"pierwszyWPrzedziale cyfr",
     [](const char* d, std::size_t od, std::size_t n) { return szukanie::pierwszyWPrzedziale(d, od, n, '0', '9'); },
     [](unsigned char b) { return b >= '0' && b <= '9'; }, '-', "09/:\xb0"},
};

std::size_t pierwszyPetla(const JadroPozycji& j, std::string_view t, std::size_t od) {
    for (std::size_t i = od; i < t.size(); ++i)
        if (j.bajt(static_cast<unsigned char>(t[i]))) return i;
    return t.size();
}

}  // namespace

TEST(SzukanieBajtow, PierwszaPozycjaJakPetla) {
    for (const JadroPozycji& j : JADRA_POZYCJI) {
        SCOPED_TRACE(j.nazwa);
        dlaKazdegoTekstu(j.tlo, j.trafienia, [&](const std::string& t) {
            Tekst w(t, t.size() % 16);
            for (std::size_t od = 0; od <= t.size(); ++od)
                ASSERT_EQ(j.jadro(w.dane(), od, t.size()), pierwszyPetla(j, t, od)) << "tekst " << t << " od " << od;
        });
    }
}

// Czy w tekście jest bajt klasy: maZnak, tylkoAscii i zwykleAsciiBez.
TEST(SzukanieBajtow, SprawdzenieCalegoTekstuJakPetla) {
    struct Jadro {
        const char* nazwa;
        bool (*jadro)(const char*, std::size_t);
        bool (*bajt)(unsigned char);
        char tlo;
        std::string_view trafienia;
    };
    const Jadro jadra[] = {
        {"maZnak CR LF", [](const char* d, std::size_t n) { return szukanie::maZnak<'\r', '\n'>(d, n); },
         [](unsigned char b) { return b == '\r' || b == '\n'; }, 'a', "\r\n\x0c\x0e\x8d"},
        {"maZnak klamry i końce wierszy",
         [](const char* d, std::size_t n) { return szukanie::maZnak<'{', '}', '\r', '\n'>(d, n); },
         [](unsigned char b) { return jeden("{}\r\n", b); }, ' ', "{}\r\n|\xfb"},
        {"tylkoAscii (odwrotnie)", [](const char* d, std::size_t n) { return !szukanie::tylkoAscii(d, n); },
         [](unsigned char b) { return b >= 0x80; }, 'q', "\x80\xff\x7f\x00"},
        {"zwykleAsciiBez '>' (odwrotnie)",
         [](const char* d, std::size_t n) { return !szukanie::zwykleAsciiBez<'>'>(d, n); },
         [](unsigned char b) { return b < 0x20 || b >= 0x80 || b == '>'; }, 'a', ">\x1f\x20\x7f\x80\xff="},
        {"maSterujacyLub DEL",
         [](const char* d, std::size_t n) { return szukanie::maSterujacyLub<'\x7F'>(d, n); },
         [](unsigned char b) { return b < 0x20 || b == 0x7F; }, 'a', std::string_view("\x00\x01\t\x1f\x7f\x20\x80\xff", 8)},
        {"zwykleAsciiBez znaków XML (odwrotnie)",
         [](const char* d, std::size_t n) { return !szukanie::zwykleAsciiBez<'&', '<', '>', '"'>(d, n); },
         [](unsigned char b) { return b < 0x20 || b >= 0x80 || jeden("&<>\"", b); }, '1', "&<>\"\t\xa5'%"},
    };
    for (const Jadro& j : jadra) {
        SCOPED_TRACE(j.nazwa);
        dlaKazdegoTekstu(j.tlo, j.trafienia, [&](const std::string& t) {
            Tekst w(t, (t.size() * 7) % 16);
            const bool jest = std::any_of(t.begin(), t.end(), [&](char z) { return j.bajt(static_cast<unsigned char>(z)); });
            ASSERT_EQ(j.jadro(w.dane(), t.size()), jest) << "tekst " << t;
        });
    }
}

// Każda pozycja po kolei, od każdego początku; obsługa zwracająca false kończy przejście po tylu pozycjach,
// ile przyjęła.
TEST(SzukanieBajtow, KazdaPozycjaJakPetla) {
    dlaKazdegoTekstu(',', ";,=\x80", [&](const std::string& t) {
        Tekst w(t, t.size() % 16);
        for (std::size_t od = 0; od <= t.size(); ++od) {
            std::vector<std::size_t> oczekiwane;
            for (std::size_t i = od; i < t.size(); ++i)
                if (t[i] == ';' || t[i] == '=') oczekiwane.push_back(i);
            std::vector<std::size_t> znaki, bajty, pierwszeDwa;
            szukanie::dlaKazdegoZnaku<';', '='>(w.dane(), od, t.size(), [&](std::size_t i) { znaki.push_back(i); });
            szukanie::dlaKazdegoZnaku<';', '='>(w.dane(), od, t.size(), [&](std::size_t i) {
                pierwszeDwa.push_back(i);
                return pierwszeDwa.size() < 2;
            });
            szukanie::dlaKazdegoBajtu(w.dane(), od, t.size(), ';', [&](std::size_t i) { bajty.push_back(i); });
            ASSERT_EQ(znaki, oczekiwane) << t << " od " << od;
            oczekiwane.resize(std::min<std::size_t>(oczekiwane.size(), 2));
            ASSERT_EQ(pierwszeDwa, oczekiwane) << t << " od " << od;
            oczekiwane.clear();
            for (std::size_t i = od; i < t.size(); ++i)
                if (t[i] == ';') oczekiwane.push_back(i);
            ASSERT_EQ(bajty, oczekiwane) << t << " od " << od;
        }
    });
}

// Znak tuż za jednym z bajtów: para na każdej pozycji, sam znak bez bajtu przed nim, para tuż przed od.
TEST(SzukanieBajtow, ZnakZaJednymZJakPetla) {
    const auto petla = [](std::string_view t, std::size_t od, char znak) {
        for (std::size_t i = std::max<std::size_t>(od, 1); i < t.size(); ++i)
            if (t[i] == znak && (t[i - 1] == '<' || t[i - 1] == '/')) return i;
        return t.size();
    };
    for (const std::string_view para : {"<d", "/d", "d", "<", "xd", "<\xe4"}) {
        dlaKazdegoTekstu('a', "", [&](std::string t) {
            for (std::size_t k = 0; k + para.size() <= t.size(); k += 1 + t.size() / 20) {
                std::string z = t;
                z.replace(k, para.size(), para);
                Tekst w(z, z.size() % 16);
                for (std::size_t od = 0; od <= z.size(); ++od) {
                    for (const char znak : {'d', '\xe4'}) {
                        const std::size_t p = szukanie::znakZaJednymZ<'<', '/'>(w.dane(), od, z.size(), znak);
                        ASSERT_EQ(p, petla(z, od, znak)) << z << " od " << od;
                    }
                }
            }
        });
    }
}

// Przejście po znakach UTF-8: ASCII spoza znaków do sprawdzenia o bajt, znak dwubajtowy o dwa, a każdy inny bajt
// od 0x80 (samotna kontynuacja, prowadzący bez kontynuacji albo na końcu, znaki trzy- i czterobajtowe) staje.
TEST(SzukanieBajtow, ZnakiDwubajtoweUtf8JakPrzejscie) {
    const auto przejscie = [](std::string_view t, std::size_t i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
        while (i < t.size()) {
            if (b(i) < 0x80) {
                if (b(i) < 0x20 || jeden("&<>\"", b(i))) return i;
                ++i;
            } else if (b(i) >= 0xC2 && b(i) <= 0xDF && i + 1 < t.size() && b(i + 1) >= 0x80 && b(i + 1) <= 0xBF) {
                i += 2;
            } else {
                return i;
            }
        }
        return t.size();
    };
    // Początek znaku: pozycja, która nie jest kontynuacją za prowadzącym.
    const auto poczatekZnaku = [](std::string_view t, std::size_t i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
        return i == 0 || i == t.size() || !(b(i - 1) >= 0xC2 && b(i - 1) <= 0xDF && b(i) >= 0x80 && b(i) <= 0xBF);
    };
    const std::string_view wstawki[] = {"\xc5\x82", "\xc4\x85", "\xc2\x80", "\xdf\xbf", "\xc1\xbf", "\xe0\xbf",
                                        "\xc5",     "\xb3",     "\xe2\x82\xac", "\xf0\x9f\x98\x80", "&", "\"",
                                        "\t",       "\xc5\xc5\x82", "\xc3\xa1\xa1"};
    std::mt19937 los(7);
    for (int proba = 0; proba < 3000; ++proba) {
        std::string t;
        const std::size_t ile = los() % 40;
        for (std::size_t k = 0; k < ile; ++k) {
            if (los() % 3 == 0)
                t += wstawki[los() % std::size(wstawki)];
            else
                t += static_cast<char>('a' + los() % 26);
        }
        Tekst w(t, t.size() % 16);
        for (std::size_t od = 0; od <= t.size(); ++od) {
            if (!poczatekZnaku(t, od)) continue;
            ASSERT_EQ((szukanie::pierwszySterujacyLubSpozaDwubajtowych<'&', '<', '>', '"'>(w.dane(), od, t.size())),
                      przejscie(t, od))
                << t << " od " << od;
        }
    }
}

TEST(SzukanieBajtow, LiczenieJakPetla) {
    dlaKazdegoTekstu('b', "a\x80", [&](const std::string& t) {
        Tekst w(t, t.size() % 16);
        ASSERT_EQ(szukanie::policz(w.dane(), t.size(), 'a'), static_cast<std::size_t>(std::count(t.begin(), t.end(), 'a')));
    });
    // Ponad 255 bloków tego samego bajtu: liczniki bloków nie mogą się przepełnić.
    for (const std::size_t n : {4080u, 4096u, 9000u}) {
        const std::string t(n, ';');
        EXPECT_EQ(szukanie::policz(t.data(), n, ';'), n);
    }
}

// Równość n bajtów: różnica na każdej pozycji, także w bajcie od 0x80 i w jednym bicie.
TEST(SzukanieBajtow, RownoscBajtowJakPetla) {
    for (std::size_t n = 0; n <= 70; ++n) {
        std::string a(n, '\0');
        for (std::size_t i = 0; i < n; ++i) a[i] = static_cast<char>('A' + i % 50);
        Tekst wa(a, n % 8);
        EXPECT_TRUE(szukanie::rowneBajty(wa.dane(), a.data(), n)) << n;
        for (std::size_t k = 0; k < n; ++k)
            for (const char roznica : {'\x01', '\x80', '\xff'}) {
                std::string b = a;
                b[k] = static_cast<char>(b[k] ^ roznica);
                Tekst wb(b, k % 16);
                EXPECT_FALSE(szukanie::rowneBajty(wa.dane(), wb.dane(), n)) << n << " " << k;
            }
    }
}

// Porządek jak compare (bajty bez znaku, potem długość), także gdy pierwsze osiem bajtów jest równych.
TEST(SzukanieBajtow, PorzadekBajtowJakCompare) {
    const auto znak = [](int x) { return (x > 0) - (x < 0); };
    std::vector<std::string> teksty = {"",         "2024",      "20240105",  "20240106",  "20231231", "2024010",
                                       "202401051", "20240105a", "2024\xff\x30\x31\x30", "2024\x01\x30\x31\x30",
                                       "\x80",      "\x7f",      "20240105\x80", "20240105\x01"};
    std::mt19937 los(3);
    for (int i = 0; i < 300; ++i) {
        std::string t(los() % 12, '0');
        for (char& c : t) c = "019\x80\xff"[los() % 5];
        teksty.push_back(t);
    }
    for (const std::string& a : teksty)
        for (const std::string& b : teksty)
            ASSERT_EQ(znak(szukanie::porownajBajty(a, b)), znak(std::string_view(a).compare(b))) << a << " | " << b;
}

// Osiem znaków daty: każdy bajt na każdej z ośmiu pozycji zwykłej daty.
TEST(SzukanieBajtow, OsiemZnakowDatyJakPetla) {
    const auto wszystkie = [](std::string_view t, bool myslniki) {
        return std::all_of(t.begin(), t.begin() + 8,
                           [&](char z) { return (z >= '0' && z <= '9') || (myslniki && z == '-'); });
    };
    for (const std::string_view wzor : {"20240105", "2024-01-"}) {
        for (std::size_t k = 0; k < 8; ++k)
            for (int b = 0; b < 256; ++b) {
                std::string t(wzor);
                t[k] = static_cast<char>(b);
                Tekst w(t, k);
                ASSERT_EQ(szukanie::osiemCyfr(w.dane()), wszystkie(t, false)) << t;
                ASSERT_EQ(szukanie::osiemCyfrLubMyslnikow(w.dane()), wszystkie(t, true)) << t;
            }
    }
}

// Wzorzec do 8 bajtów z bajtami dowolnymi: jak porównanie bajt po bajcie z pominięciem dowolnych.
TEST(SzukanieBajtow, WzorzecOsmiuBajtowJakPetla) {
    const char dowolny = '\x01';
    const std::string_view wzory[] = {"abc", "a\x01" "c", "<a\x01\x01>", "12345678", "\x01x", "&#\x01\x01;"};
    std::mt19937 los(11);
    for (const std::string_view wzor : wzory) {
        const szukanie::WzorzecOsmiuBajtow w(wzor, dowolny);
        EXPECT_TRUE(w.maStaleBajty());
        for (int proba = 0; proba < 2000; ++proba) {
            std::string t(8, ' ');
            for (std::size_t k = 0; k < 8; ++k)
                t[k] = k < wzor.size() && los() % 4 != 0 ? (wzor[k] == dowolny ? 'q' : wzor[k]) : "abc<>12x\x80"[los() % 9];
            bool pasuje = true;
            for (std::size_t k = 0; k < wzor.size(); ++k) pasuje = pasuje && (wzor[k] == dowolny || wzor[k] == t[k]);
            Tekst tekst(t, proba % 16);
            ASSERT_EQ(w.pasuje(tekst.dane()), pasuje) << wzor << " | " << t;
        }
    }
    EXPECT_FALSE(szukanie::WzorzecOsmiuBajtow("\x01\x01\x01", dowolny).maStaleBajty());
}

// Kolejne pozycje '<' (maska bloku zostaje między pytaniami) jak szukanie od pozycji za poprzednią.
TEST(SzukanieBajtow, KolejneZnakiJakPetla) {
    dlaKazdegoTekstu('a', "<>\xbc", [&](const std::string& t) {
        Tekst w(t, t.size() % 16);
        szukanie::KolejneZnaki<'<'> kolejne(w.widok());
        for (std::size_t p = t.find('<'); p != std::string::npos; p = t.find('<', p + 1)) ASSERT_EQ(kolejne.nastepny(), p) << t;
        ASSERT_EQ(kolejne.nastepny(), std::string_view::npos) << t;
        ASSERT_EQ(kolejne.nastepny(), std::string_view::npos) << t;
    });
}

// Najniższy bit maski jak pętla po bitach od zera: każdy bit jako najniższy, z losowymi bitami nad nim, i przejście
// po wszystkich bitach maski zdejmowanych od najniższego (jak w zbiorach kluczy).
TEST(SzukanieBajtow, NajnizszyBitJakPetla) {
    const auto petla = [](std::uint64_t maska) {
        std::size_t i = 0;
        while ((maska >> i & 1) == 0) ++i;
        return i;
    };
    std::mt19937_64 los(7);
    for (std::size_t bit = 0; bit < 64; ++bit) {
        const std::uint64_t najnizszy = std::uint64_t{1} << bit;
        for (const std::uint64_t nad : {std::uint64_t{0}, ~std::uint64_t{0}, los(), los()}) {
            const std::uint64_t maska = najnizszy | (bit == 63 ? 0 : nad << (bit + 1));
            ASSERT_EQ(szukanie::najnizszyBit(maska), petla(maska)) << maska;
        }
    }
    for (int proba = 0; proba < 100; ++proba) {
        const std::uint64_t maska = los() & los();
        std::vector<std::size_t> bity, oczekiwane;
        for (std::uint64_t m = maska; m != 0; m &= m - 1) bity.push_back(szukanie::najnizszyBit(m));
        for (std::size_t i = 0; i < 64; ++i)
            if (maska >> i & 1) oczekiwane.push_back(i);
        ASSERT_EQ(bity, oczekiwane) << maska;
    }
}

// Każda długość każdej gałęzi (słowa 4 i 8 bajtów, bloki 16, memmove ponad 64) osobno i w miejscu, z celem
// przed źródłem (przesuwanie tekstu w lewo): wynik jak memmove, bajty poza [0, n) celu nietknięte.
TEST(KopiowanieBajtow, KopiaWPrzodJakMemmove) {
    std::string wzor(200, '\0');
    for (std::size_t i = 0; i < wzor.size(); ++i) wzor[i] = static_cast<char>('A' + i % 53);
    for (std::size_t n = 0; n <= 80; ++n) {
        for (std::size_t przesuniecie = 0; przesuniecie <= 20; ++przesuniecie) {
            SCOPED_TRACE("n=" + std::to_string(n) + " przesuniecie=" + std::to_string(przesuniecie));
            std::string wMiejscu = wzor, oczekiwany = wzor;
            kopiowanie::kopiujWPrzod(wMiejscu.data() + 10, wMiejscu.data() + 10 + przesuniecie, n);
            std::memmove(oczekiwany.data() + 10, oczekiwany.data() + 10 + przesuniecie, n);
            EXPECT_EQ(wMiejscu, oczekiwany);
        }
        std::string cel(100, '#');
        kopiowanie::kopiujWPrzod(cel.data() + 5, wzor.data(), n);
        EXPECT_EQ(cel.substr(0, 5), "#####");
        EXPECT_EQ(cel.substr(5, n), wzor.substr(0, n));
        EXPECT_EQ(cel.substr(5 + n), std::string(95 - n, '#'));
    }
}

// Kopia ze sprawdzeniem: cel dokładnie na n bajtów, wynik jak szukanie w źródle, kopia cała. Bajt zerowy
// i sterujące w każdej długości (także 4..7, gdzie blok składa się z dwóch słów po 4 bajty).
TEST(KopiowanieBajtow, KopiaZeSprawdzeniemJakPetla) {
    struct Jadro {
        const char* nazwa;
        bool (*jadro)(char*, const char*, std::size_t);
        bool (*bajt)(unsigned char);
        char tlo;
        std::string_view trafienia;
    };
    const Jadro jadra[] = {
        {"kopiujSprawdzajac CR LF",
         [](char* c, const char* z, std::size_t n) { return kopiowanie::kopiujSprawdzajac<'\r', '\n'>(c, z, n); },
         [](unsigned char b) { return b == '\r' || b == '\n'; }, 'x', "\r\n\x0c\x8d\""},
        {"kopiujSprawdzajacSterujace DEL",
         [](char* c, const char* z, std::size_t n) { return kopiowanie::kopiujSprawdzajacSterujace<'\x7F'>(c, z, n); },
         [](unsigned char b) { return b < 0x20 || b == 0x7F; }, 'x', std::string_view("\x00\x01\t\x1f\x7f\x20\x80\xff", 8)},
        {"kopiujSprawdzajacSterujace cudzysłów, DEL",
         [](char* c, const char* z, std::size_t n) {
             return kopiowanie::kopiujSprawdzajacSterujace<'"', '\x7F'>(c, z, n);
         },
         [](unsigned char b) { return b < 0x20 || b == 0x7F || b == '"'; }, ' ', "\"\r\x1a\x7f!\xa0"},
    };
    for (const Jadro& j : jadra) {
        SCOPED_TRACE(j.nazwa);
        dlaKazdegoTekstu(j.tlo, j.trafienia, [&](const std::string& t) {
            Tekst zrodlo(t, t.size() % 16);
            std::vector<char> cel(t.size());
            const bool jest =
                std::any_of(t.begin(), t.end(), [&](char z) { return j.bajt(static_cast<unsigned char>(z)); });
            ASSERT_EQ(j.jadro(cel.data(), zrodlo.dane(), t.size()), jest) << t;
            ASSERT_EQ(std::string(cel.begin(), cel.end()), t);
        });
    }
}

// Przepisanie do pierwszego bajtu klasy: do osobnego celu i w miejscu z celem 0..20 bajtów przed źródłem.
// Długość jak szukanie, cel ma przepisane bajty, a bajty źródła od zatrzymania (jeszcze nieczytane) zostają.
TEST(KopiowanieBajtow, PrzepisanieDoPierwszegoJakPetla) {
    struct Jadro {
        const char* nazwa;
        std::size_t (*jadro)(char*, const char*, std::size_t);
        bool (*bajt)(unsigned char);
        std::string_view trafienia;
    };
    const Jadro jadra[] = {
        {"przepiszDo CR", [](char* c, const char* z, std::size_t n) { return kopiowanie::przepiszDo<'\r'>(c, z, n); },
         [](unsigned char b) { return b == '\r'; }, "\r\n\x8d"},
        {"przepiszDo cudzysłów, ';', CR, „ ”",
         [](char* c, const char* z, std::size_t n) {
             return kopiowanie::przepiszDo<'"', ';', '\'', '&', '\r', '\x84', '\x94'>(c, z, n);
         },
         [](unsigned char b) { return jeden("\";'&\r\x84\x94", b); }, "\";'&\r\x84\x94\x85!"},
        {"przepiszAsciiDo '&', 03",
         [](char* c, const char* z, std::size_t n) { return kopiowanie::przepiszAsciiDo<'&', '\x03'>(c, z, n); },
         [](unsigned char b) { return b >= 0x80 || b == '&' || b == 3; }, "&\x03\x80\xc5\x7f\x02"},
    };
    for (const Jadro& j : jadra) {
        SCOPED_TRACE(j.nazwa);
        dlaKazdegoTekstu('a', j.trafienia, [&](std::string t) {
            for (std::size_t i = 0; i < t.size(); ++i)
                if (t[i] == 'a') t[i] = static_cast<char>('a' + i % 26);  // bajty do odróżnienia po przesunięciu
            std::size_t dlugosc = 0;
            while (dlugosc < t.size() && !j.bajt(static_cast<unsigned char>(t[dlugosc]))) ++dlugosc;
            {
                Tekst zrodlo(t, t.size() % 16);
                std::vector<char> cel(t.size(), '#');
                ASSERT_EQ(j.jadro(cel.data(), zrodlo.dane(), t.size()), dlugosc) << t;
                ASSERT_EQ(std::string(cel.data(), dlugosc), t.substr(0, dlugosc)) << t;
            }
            for (std::size_t przesuniecie = 0; przesuniecie <= 20; ++przesuniecie) {
                Tekst miejsce(std::string(przesuniecie, '#') + t, 0);
                char* const cel = miejsce.dane();
                ASSERT_EQ(j.jadro(cel, cel + przesuniecie, t.size()), dlugosc) << t << " o " << przesuniecie;
                ASSERT_EQ(std::string(cel, dlugosc), t.substr(0, dlugosc)) << t << " o " << przesuniecie;
                ASSERT_EQ(std::string(cel + przesuniecie + dlugosc, t.size() - dlugosc), t.substr(dlugosc))
                    << t << " o " << przesuniecie;
            }
        });
    }
}

// Litery a-z na A-Z, reszta ASCII bez zmian, pozycje bajtów od 0x80 po kolei do obsługi.
TEST(KopiowanieBajtow, WielkieLiteryAsciiJakPetla) {
    dlaKazdegoTekstu('m', "az`{AZ@[\x80\xe6\xff", [&](const std::string& t) {
        std::string oczekiwany = t;
        std::vector<std::size_t> oczekiwanePozycje, pozycje;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] >= 'a' && t[i] <= 'z') oczekiwany[i] = static_cast<char>(t[i] - 32);
            if (static_cast<unsigned char>(t[i]) >= 0x80) oczekiwanePozycje.push_back(i);
        }
        Tekst w(t, t.size() % 16);
        kopiowanie::wielkieLiteryAscii(w.dane(), t.size(), [&](std::size_t i) { pozycje.push_back(i); });
        ASSERT_EQ(w.widok(), oczekiwany);
        ASSERT_EQ(pozycje, oczekiwanePozycje) << t;
    });
}
