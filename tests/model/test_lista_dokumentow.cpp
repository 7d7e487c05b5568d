/*
 * Tests ListaDokumentow, which keeps documents as packed records in an ArenaRejestru and hands out
 * ZwartyDokument views of them, and tests the arena itself. dokumentNr builds a fixed document for
 * any n, so an entry can be rebuilt later and compared field by field with testy::roznicaPol,
 * where an empty result means the fields match. The tests check that views survive growth of the
 * list and the arena, and that replacing an entry writes a new record while old views still read
 * the old one. They also cover end operations and rejected positions, moving and swapping lists,
 * byte counting, allocation failure and arena alignment.
 */
#include "model/lista_dokumentow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/arena_rejestru.h"
#include "tests/wspolne/awaria_przydzialu.h"
#include "tests/wspolne/porownanie_dokumentow.h"

namespace {

// Dokument n: numer, nazwa o długości zależnej od n (czasem długa), kilka kwot.
Dokument dokumentNr(std::size_t n) {
    Dokument d;
    // Only multiples of 4 (0, 4, 8, …) get "FVZT", because n % 4 is then zero and the condition is
    // false.
    d.typDok = n % 4 ? "FVSF" : "FVZT";
    d.numerDok = "FV/" + std::to_string(n);
    // The length is n % 97, multiplied by 40 when n is a multiple of 5. For example, n = 10 gives
    // 400 copies of 'k', n = 11 gives 11 copies of 'l', and n = 97 gives an empty name.
    d.nazwaPelnaKontrahenta.assign(n % 97 * (n % 5 == 0 ? 40 : 1), static_cast<char>('a' + n % 26));
    d.sumaNetto = n * 0.01;
    // Multiples of 3 get zero; other values of n get the same value as sumaNetto.
    d.netto23 = n % 3 ? n * 0.01 : 0.0;
    // Mixes negative zero (n not a multiple of 7) with 1.0, so a round trip through the packed
    // record is checked for both values.
    d.VATZakupuZW = n % 7 ? -0.0 : 1.0;
    return d;
}

}  // namespace

TEST(ListaDokumentow, WskazaniaWaznePrzezWzrostListyIAreny) {
    // Zapisy nigdy nie zmieniają miejsca: wskazania sprzed dołożenia tysięcy dokumentów (kolejne kawałki
    // areny, osobny kawałek dla dokumentu większego niż kawałek, przeniesienie miejsca wskazań) czytają to samo.
    ListaDokumentow lista;
    // Holds views taken early, so they can be checked again after thousands of later additions
    // have grown the arena and the pointer storage.
    std::vector<std::pair<std::size_t, ZwartyDokument>> wczesniejsze;
    for (std::size_t n = 0; n < 6000; ++n) {
        if (n == 3000) {
            Dokument duzy = dokumentNr(n);
            duzy.kodyJPKV7.assign(700000, 'K');
            // The large document is checked through the view that dodaj returns, because
            // dokumentNr(3000) cannot rebuild it.
            EXPECT_EQ(testy::roznicaPol(duzy, lista.dodaj(duzy)), "");
            // The continue also keeps 3000 out of the early views, even though 3000 % 500 == 0.
            continue;
        }
        const ZwartyDokument z = lista.dodaj(dokumentNr(n));
        if (n % 500 == 0) wczesniejsze.emplace_back(n, z);
    }
    ASSERT_EQ(lista.size(), 6000u);
    for (std::size_t n = 0; n < 6000; n += 7) {
        if (n != 3000) {
            ASSERT_EQ(testy::roznicaPol(dokumentNr(n), lista[n]), "") << n;
        }
    }
    // The 700000-byte field reads back at full length from its own chunk.
    EXPECT_EQ(lista[3000].kodyJPKV7().size(), 700000u);
    // There are 12 multiples of 500 below 6000, and leaving out 3000 gives 11.
    EXPECT_EQ(wczesniejsze.size(), 11u);
    for (const auto& [n, z] : wczesniejsze) EXPECT_EQ(testy::roznicaPol(dokumentNr(n), z), "") << n;
    std::size_t n = 0;
    // Iteration yields views in insertion order; entry 3000 still reads "FV/3000", because only
    // kodyJPKV7 was changed on it.
    for (const ZwartyDokument z : lista) EXPECT_EQ(z.numerDok(), "FV/" + std::to_string(n++));
    EXPECT_EQ(n, 6000u);
}

TEST(ListaDokumentow, ZamianaDokumentuZostawiaStaryZapis) {
    ListaDokumentow lista;
    for (std::size_t n = 0; n < 3; ++n) lista.dodaj(dokumentNr(n));
    // A view taken before the replacement, used below to show that the old record stays readable.
    const ZwartyDokument przed = lista[1];
    Dokument roboczy;
    // rozpakuj fills a working Dokument from the record, so only two fields differ when it is
    // written back.
    lista[1].rozpakuj(roboczy);
    roboczy.symbolKontrahenta = "KONTR-7";
    roboczy.netto23 = -0.0;
    // The replacement is a new record; lista[1] now points to it, while the view przed keeps
    // reading the old one.
    ASSERT_TRUE(lista.zamien(1, roboczy));
    EXPECT_EQ(testy::roznicaPol(roboczy, lista[1]), "");
    EXPECT_EQ(testy::roznicaPol(dokumentNr(1), przed), "");
    EXPECT_EQ(testy::roznicaPol(dokumentNr(0), lista[0]), "");
    EXPECT_EQ(testy::roznicaPol(dokumentNr(2), lista[2]), "");

    // Position 3 equals the size and maximum size_t is far past the end, so both calls return
    // false and leave the list as it was.
    EXPECT_FALSE(lista.zamien(3, roboczy));
    EXPECT_FALSE(lista.zamien(static_cast<std::size_t>(-1), roboczy));
    EXPECT_EQ(lista.size(), 3u);
    EXPECT_EQ(testy::roznicaPol(dokumentNr(2), lista[2]), "");
}

TEST(ListaDokumentow, OperacjeNaKoncuIPozycjeSpozaListy) {
    ListaDokumentow lista;
    // On an empty list, pop_back and obetnij(0) do nothing and do not fail.
    lista.pop_back();
    lista.obetnij(0);
    EXPECT_TRUE(lista.empty());

    lista.reserve(10);
    EXPECT_GE(lista.capacity(), 10u);
    for (std::size_t n = 0; n < 5; ++n) lista.dodaj(dokumentNr(n));
    EXPECT_EQ(lista.front().numerDok(), "FV/0");
    EXPECT_EQ(lista.back().numerDok(), "FV/4");
    lista.pop_back();
    EXPECT_EQ(lista.back().numerDok(), "FV/3");
    // obetnij with a count larger than the size (7 > 4) leaves the list unchanged.
    lista.obetnij(7);
    EXPECT_EQ(lista.size(), 4u);
    // Keeps the first two entries, FV/0 and FV/1, so back() reads FV/1.
    lista.obetnij(2);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista.back().numerDok(), "FV/1");

    lista.dodaj(dokumentNr(9));
    // The list is FV/0, FV/1, FV/9; swapping 0 and 2 gives FV/9, FV/1, FV/0. Any position equal to
    // the size (3) is rejected.
    EXPECT_TRUE(lista.zamienMiejscami(0, 2));
    EXPECT_FALSE(lista.zamienMiejscami(0, 3));
    EXPECT_FALSE(lista.zamienMiejscami(3, 0));
    std::vector<std::string> numery;
    for (const ZwartyDokument z : lista) numery.emplace_back(z.numerDok());
    EXPECT_EQ(numery, (std::vector<std::string>{"FV/9", "FV/1", "FV/0"}));
}

// Odczyt spoza listy to błąd w kodzie wołającym: w budowach testowych przerywa program z opisem zamiast czytać
// dokument domyślny.
TEST(ListaDokumentowDeathTest, OdczytSpozaListyPrzerywaProgram) {
    // The checks exist only when SPRAWDZENIA_UZYCIA is set; otherwise the test reports a skip
    // instead of passing.
    if (!SPRAWDZENIA_UZYCIA) GTEST_SKIP() << "budowa bez sprawdzeń";
    ListaDokumentow lista;
    EXPECT_DEATH(lista[0], "ListaDokumentow: numer spoza listy");
    EXPECT_DEATH(lista.front(), "ListaDokumentow: numer spoza listy");
    // The parentheses are escaped because EXPECT_DEATH treats the message as a regular expression.
    EXPECT_DEATH(lista.back(), "ListaDokumentow: back\\(\\) pustej listy");
    for (std::size_t n = 0; n < 3; ++n) lista.dodaj(dokumentNr(n));
    EXPECT_EQ(lista[2].numerDok(), "FV/2");
    EXPECT_DEATH(lista[3], "ListaDokumentow: numer spoza listy");
    // Maximum size_t is rejected like any other position past the end.
    EXPECT_DEATH(lista[static_cast<std::size_t>(-1)], "ListaDokumentow: numer spoza listy");
    lista.obetnij(0);
    // After truncating to zero, back() again fails with the empty-list message.
    EXPECT_DEATH(lista.back(), "pustej listy");
}

TEST(ListaDokumentow, PrzeniesienieIZamianaListZabierajaZapisy) {
    ListaDokumentow pierwsza;
    for (std::size_t n = 0; n < 3; ++n) pierwsza.dodaj(dokumentNr(n));
    const ZwartyDokument z = pierwsza[2];

    // The move constructor takes over the records, so the view z, taken from pierwsza, still reads
    // document 2.
    ListaDokumentow druga(std::move(pierwsza));
    EXPECT_EQ(druga.size(), 3u);
    EXPECT_EQ(testy::roznicaPol(dokumentNr(2), z), "");
    EXPECT_TRUE(pierwsza.empty());
    pierwsza.dodaj(dokumentNr(5));  // przeniesiona lista działa dalej, z własną areną
    EXPECT_EQ(pierwsza[0].numerDok(), "FV/5");
    EXPECT_EQ(testy::roznicaPol(dokumentNr(2), z), "");

    // swap exchanges the contents: three entries move back to pierwsza and the single FV/5 entry
    // moves to druga.
    pierwsza.swap(druga);
    EXPECT_EQ(pierwsza.size(), 3u);
    EXPECT_EQ(druga.size(), 1u);
    // After two transfers of ownership, the view taken at the start still reads its record.
    druga = std::move(pierwsza);
    EXPECT_EQ(druga.size(), 3u);
    EXPECT_EQ(testy::roznicaPol(dokumentNr(2), z), "");
    EXPECT_EQ(testy::roznicaPol(dokumentNr(1), druga[1]), "");
}

TEST(ListaDokumentow, BajtyObejmujaArene) {
    ListaDokumentow lista;
    // The byte count of an empty list, used as the baseline for the check after clear.
    const std::size_t pusta = lista.bajty();
    std::size_t zapisy = 0;
    // Each returned view reports the size of its own record; the sum is the lower bound on arena
    // bytes.
    for (std::size_t n = 0; n < 2000; ++n) zapisy += lista.dodaj(dokumentNr(n)).rozmiarZapisu();
    // Wskazania po 8 B i zapisy w arenie; niezajęte końce kawałków najwyżej tyle, ile zajęte.
    EXPECT_GE(lista.bajty(), lista.capacity() * 8 + zapisy);
    // Allows unused chunk ends up to the occupied size, plus 4096 bytes of fixed overhead.
    EXPECT_LE(lista.bajty(), lista.capacity() * 8 + 2 * zapisy + 4096);
    lista.clear();
    EXPECT_TRUE(lista.empty());
    // After clear, the arena is back to its empty-list count, but the pointer capacity is still
    // counted at 8 bytes per slot.
    EXPECT_EQ(lista.bajty(), lista.capacity() * 8 + pusta);
    lista.dodaj(dokumentNr(3));
    EXPECT_EQ(testy::roznicaPol(dokumentNr(3), lista[0]), "");
}

TEST(ListaDokumentow, BrakPamieciZostawiaListeBezZmian) {
    // Każdy kolejny przydział dołożenia (kawałek areny, miejsce wskazań) zawodzi po razie: std::bad_alloc,
    // lista bez nowego dokumentu, wcześniejsze czytane jak przedtem, następne dołożenie się udaje.
    for (std::size_t ktory = 1; ktory <= 3; ++ktory) {
        ListaDokumentow lista;
        Dokument duzy = dokumentNr(1);
        duzy.kodyZLN.assign(300000, 'Z');  // osobny kawałek areny
        // Added before the failure, so there is an earlier entry to check afterwards.
        lista.dodaj(dokumentNr(0));
        bool rzucil = false;
        {
            // The failure is in force only inside this block, which ends before the checks and the
            // retry.
            testy::AwariaPrzydzialu awaria(ktory);
            try {
                lista.dodaj(duzy);
            } catch (const std::bad_alloc&) {
                rzucil = true;
            }
            // If dodaj needed fewer allocations than ktory, nothing failed and the document was
            // added, so the size is 2.
            EXPECT_EQ(lista.size(), rzucil ? 1u : 2u) << ktory;
        }
        EXPECT_EQ(testy::roznicaPol(dokumentNr(0), lista[0]), "") << ktory;
        // Once the failure is gone, the same document is added and is read at position 1.
        if (rzucil) lista.dodaj(duzy);
        EXPECT_EQ(testy::roznicaPol(duzy, lista[1]), "") << ktory;
    }
}

TEST(ArenaRejestru, PrzydzialyWyrownaneIRozlaczne) {
    ArenaRejestru arena;
    struct Przydzial {
        char* miejsce;
        std::size_t rozmiar;
    };
    std::vector<Przydzial> przydzialy;
    // Sizes around the 8-byte alignment (0, 1, 7, 8, 9) and sizes from 16000 up to 5 MiB, mixed so
    // that small requests follow large ones.
    const std::size_t rozmiary[] = {0, 1, 7, 8, 9, 16000, 17000, 300000, 5u << 20, 3, 1u << 20};
    for (int powtorzenie = 0; powtorzenie < 2; ++powtorzenie) {
        for (const std::size_t rozmiar : rozmiary) {
            char* miejsce = arena.przydziel(rozmiar);
            ASSERT_NE(miejsce, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(miejsce) % 8, 0u) << rozmiar;
            // Each block is filled with its own index byte; any overlap would show up later as a
            // changed byte in an earlier block.
            std::memset(miejsce, static_cast<int>(przydzialy.size()), rozmiar);
            przydzialy.push_back({miejsce, rozmiar});
        }
    }
    for (std::size_t k = 0; k < przydzialy.size(); ++k) {
        const Przydzial& p = przydzialy[k];
        EXPECT_EQ(std::string_view(p.miejsce, p.rozmiar), std::string(p.rozmiar, static_cast<char>(k))) << k;
    }
    // Sizes this close to the maximum would wrap if rounded up to a multiple of 8, so the arena
    // must throw instead of returning a small block.
    EXPECT_THROW(arena.przydziel(static_cast<std::size_t>(-1)), std::bad_alloc);
    EXPECT_THROW(arena.przydziel(static_cast<std::size_t>(-1) - 5), std::bad_alloc);
}
