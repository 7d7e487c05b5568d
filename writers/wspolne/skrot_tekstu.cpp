/*
 * Hashes a text by XOR-ing 8-, 4- or 1-byte chunks into a length-seeded state, multiplying, then
 * folding high bits down.
 */
#include "writers/wspolne/skrot_tekstu.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t MNOZNIK_SKROTU = 0x9E3779B97F4A7C15ull;

std::uint64_t wymieszaj(std::uint64_t x) {
    x *= MNOZNIK_SKROTU;
    return x ^ (x >> 29);
}

}  // namespace

std::size_t skrotTekstu(std::string_view t) {
    const std::size_t n = t.size();
    std::uint64_t h = (n + 1) * MNOZNIK_SKROTU;
    if (n >= 8) {
        std::uint64_t slowo;
        // The loop stops before the final word, which is read from n-8. For n=12 it mixes bytes
        // 0..7, then bytes 4..11.
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&slowo, t.data() + i, 8);
            h = wymieszaj(h ^ slowo);
        }
        std::memcpy(&slowo, t.data() + n - 8, 8);
        h = wymieszaj(h ^ slowo);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, t.data(), 4);
        std::memcpy(&b, t.data() + n - 4, 4);
        h = wymieszaj(h ^ (a | static_cast<std::uint64_t>(b) << 32));
    } else if (n > 0) {
        const auto bajt = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(t[i])); };
        // Texts of 1 to 3 bytes use the first, middle and last byte; for n=3 that is bytes 0, 1
        // and 2.
        h = wymieszaj(h ^ (bajt(0) | bajt(n / 2) << 8 | bajt(n - 1) << 16));
    }
    // Folds the high half in so it still counts when size_t is 32 bits.
    return static_cast<std::size_t>(h ^ (h >> 32));
}
