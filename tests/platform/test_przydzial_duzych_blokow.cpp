#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platforma.h"
#include "platform/przydzial_duzych_blokow.h"

// Bloki wokół progu dużej strony (2 MB) i nie wielokrotności 4 KB: cały blok zapisywalny, treść zostaje do
// zwolnienia, a bloki duże nie nachodzą na siebie.
TEST(PrzydzialDuzychBlokow, BlokiWokolProguSaCaleIRozlaczne) {
    constexpr std::size_t MB = std::size_t{1} << 20;
    for (const std::size_t bajty : {std::size_t{1}, std::size_t{4095}, 2 * MB - 1, 2 * MB, 2 * MB + 1, 5 * MB + 123}) {
        SCOPED_TRACE("bajty=" + std::to_string(bajty));
        std::unique_ptr<char[], ZwolnienieDuzegoBloku> a(static_cast<char*>(platforma::przydzielDuzyBlok(bajty)),
                                                         ZwolnienieDuzegoBloku{bajty});
        std::unique_ptr<char[], ZwolnienieDuzegoBloku> b(static_cast<char*>(platforma::przydzielDuzyBlok(bajty)),
                                                         ZwolnienieDuzegoBloku{bajty});
        ASSERT_NE(a.get(), nullptr);
        ASSERT_NE(b.get(), nullptr);
        std::memset(a.get(), 'a', bajty);
        std::memset(b.get(), 'b', bajty);
        EXPECT_EQ(a[0], 'a');
        EXPECT_EQ(a[bajty - 1], 'a');
        EXPECT_EQ(b[0], 'b');
        EXPECT_EQ(b[bajty - 1], 'b');
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.get()) % alignof(std::max_align_t), 0u);
    }
}

// Tablica na tym przydziale rośnie przez próg i kopiuje rekordy jak zwykły wektor.
TEST(PrzydzialDuzychBlokow, WektorRosnieIPrzenosiTresc) {
    std::vector<std::string, PrzydzialDuzychBlokow<std::string>> teksty;
    std::vector<std::uint64_t, PrzydzialDuzychBlokow<std::uint64_t>> liczby;
    for (std::uint64_t i = 0; i < 600000; ++i) {
        liczby.push_back(i * 7);
        if (i % 1000 == 0) teksty.push_back("tekst dluzszy niz bufor krotkiego napisu " + std::to_string(i));
    }
    for (std::uint64_t i = 0; i < liczby.size(); ++i) ASSERT_EQ(liczby[i], i * 7);
    ASSERT_EQ(teksty.size(), 600u);
    EXPECT_EQ(teksty[599], "tekst dluzszy niz bufor krotkiego napisu 599000");
    auto kopia = liczby;
    liczby.clear();
    liczby.shrink_to_fit();
    EXPECT_EQ(kopia.size(), 600000u);
    EXPECT_EQ(kopia.back(), 599999u * 7);
}

// Dokładanie po jednym: pod 256 KB tablica rośnie zwykłym podwajaniem, za progiem od razu ma co najmniej pełną
// dużą stronę; kolejność i treść jak w zwykłym wektorze.
TEST(PrzydzialDuzychBlokow, DokladanieDoDuzejTablicy) {
    struct Rekord {
        std::uint64_t a, b, c;
        std::uint32_t d;
    };
    DuzaTablica<Rekord> rekordy;
    for (std::uint64_t i = 0; i < 300000; ++i) {
        dolozDoDuzejTablicy(rekordy, Rekord{i, i * 3, ~i, static_cast<std::uint32_t>(i % 97)});
        const std::size_t bajty = rekordy.capacity() * sizeof(Rekord);
        if (rekordy.size() * sizeof(Rekord) > (std::size_t{256} << 10)) {
            ASSERT_GE(bajty, platforma::DUZA_STRONA) << i;
        } else {
            ASSERT_LE(bajty, std::size_t{512} << 10) << i;
        }
    }
    ASSERT_EQ(rekordy.size(), 300000u);
    for (std::uint64_t i = 0; i < rekordy.size(); ++i) {
        ASSERT_EQ(rekordy[i].a, i);
        ASSERT_EQ(rekordy[i].b, i * 3);
        ASSERT_EQ(rekordy[i].c, ~i);
        ASSERT_EQ(rekordy[i].d, i % 97);
    }
}

// Miejsce na tekst: co najmniej tyle, ile trzeba, przy rozmiarach wokół progów; cały zapisywalny.
TEST(PrzydzialDuzychBlokow, MiejsceNaTekstWokolProgow) {
    constexpr std::size_t MB = std::size_t{1} << 20;
    for (const std::size_t bajty :
         {std::size_t{0}, std::size_t{100}, MB - 1, MB, 2 * MB - 64, 2 * MB - 63, 2 * MB, 5 * MB + 7}) {
        SCOPED_TRACE("bajty=" + std::to_string(bajty));
        std::string tekst;
        zarezerwujTekstNaDuzychStronach(tekst, bajty);
        EXPECT_GE(tekst.capacity(), bajty);
        EXPECT_LE(tekst.capacity(), bajty + 2 * MB);
        tekst.assign(bajty, 'x');
        EXPECT_EQ(tekst.size(), bajty);
        if (bajty > 0) {
            EXPECT_EQ(tekst.back(), 'x');
        }
    }
}
