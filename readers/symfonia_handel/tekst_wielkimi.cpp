#include "readers/symfonia_handel/tekst_wielkimi.h"

#include <emmintrin.h>

namespace {

char wielkaAscii(char z) { return z >= 'a' && z <= 'z' ? static_cast<char>(z - ('a' - 'A')) : z; }

bool czyLiteraAscii(char z) { return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'); }

bool pasujeOd(std::string_view tekst, std::size_t p, std::string_view fragmentWielkimi) {
    for (std::size_t k = 0; k < fragmentWielkimi.size(); ++k)
        if (wielkaAscii(tekst[p + k]) != fragmentWielkimi[k]) return false;
    return true;
}

// Bajty pasujące do znaku fragmentu: litera bez względu na wielkość (bit 0x20 ustawiony po obu stronach),
// inny znak dokładnie. Filtr przepuszcza nadmiar (np. małą literę fragmentu), resztę odsiewa pasujeOd.
struct FiltrZnaku {
    __m128i lub;
    __m128i wzor;
    explicit FiltrZnaku(char z)
        : lub(_mm_set1_epi8(czyLiteraAscii(z) ? 0x20 : 0)),
          wzor(_mm_set1_epi8(static_cast<char>(czyLiteraAscii(z) ? (z | 0x20) : z))) {}
    __m128i pasuje(const char* p) const {
        return _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lub), wzor);
    }
};

}  // namespace

bool zawieraWielkimi(std::string_view tekst, std::string_view fragmentWielkimi) {
    const std::size_t m = fragmentWielkimi.size();
    if (m == 0) return true;
    if (tekst.size() < m) return false;
    // Po 16 pozycji naraz: kandydat ma pasujący pierwszy i ostatni znak fragmentu (bloki długie, trafień mało);
    // odczyty kończą się na p + m + 14, więc nie wychodzą za tekst.
    const FiltrZnaku pierwszy(fragmentWielkimi[0]);
    const FiltrZnaku ostatni(fragmentWielkimi[m - 1]);
    std::size_t p = 0;
    for (; p + m + 15 <= tekst.size(); p += 16) {
        const __m128i kandydaci =
            _mm_and_si128(pierwszy.pasuje(tekst.data() + p), ostatni.pasuje(tekst.data() + p + m - 1));
        unsigned maska = static_cast<unsigned>(_mm_movemask_epi8(kandydaci));
        while (maska != 0) {
            if (pasujeOd(tekst, p + static_cast<std::size_t>(__builtin_ctz(maska)), fragmentWielkimi)) return true;
            maska &= maska - 1;
        }
    }
    for (; p + m <= tekst.size(); ++p)
        if (pasujeOd(tekst, p, fragmentWielkimi)) return true;
    return false;
}
