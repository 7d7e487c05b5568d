// Skrót tekstów tablic eksportu i klucz ze skrótem.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "writers/wspolne/skrot_tekstu.h"

namespace {

// Skrót klucza: czyta tylko bajty tekstu (osobny przydział dokładnej długości, pod ASan), nie zależy od miejsca
// tekstu w pamięci, a zmiana jednego bajtu albo długości zmienia skrót; równość kluczy to równość tekstów.
TEST(SkrotTekstu, SkrotZCalegoTekstuIRownoscKluczy) {
    const std::string wzor = "APTEKA POD LIPAMI 123 SP. Z O.O. ŁÓDŹ;";
    for (std::size_t n = 0; n <= wzor.size(); ++n) {
        std::unique_ptr<char[]> a(new char[n]), b(new char[n]);
        std::memcpy(a.get(), wzor.data(), n);
        std::memcpy(b.get(), wzor.data(), n);
        const std::string_view ta(a.get(), n), tb(b.get(), n);
        const std::size_t skrot = skrotTekstu(ta);
        EXPECT_EQ(skrotTekstu(tb), skrot) << n;
        EXPECT_TRUE(KluczZeSkrotem(ta) == KluczZeSkrotem(tb)) << n;
        if (n > 0) {
            EXPECT_NE(skrotTekstu(ta.substr(0, n - 1)), skrot) << n;
        }
        for (std::size_t i = 0; i < n; ++i) {
            b[i] ^= 0x20;
            EXPECT_NE(skrotTekstu(tb), skrot) << n << " " << i;
            EXPECT_FALSE(KluczZeSkrotem(ta) == KluczZeSkrotem(tb)) << n << " " << i;
            b[i] ^= 0x20;
        }
    }
}

}  // namespace
