#include "readers/symfonia_handel/tekst_wielkimi.h"

#include <array>

namespace {

char wielkaAscii(char z) { return z >= 'a' && z <= 'z' ? static_cast<char>(z - ('a' - 'A')) : z; }

}  // namespace

bool zawieraWielkimi(std::string_view tekst, std::string_view fragmentWielkimi) {
    const std::size_t m = fragmentWielkimi.size();
    if (m == 0) return true;
    if (tekst.size() < m) return false;
    // Przeskoki po ostatnim bajcie okna (fragmenty krótkie, bloki długie); mała litera skacze jak wielka.
    std::array<std::size_t, 256> skok;
    skok.fill(m);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const char z = fragmentWielkimi[i];
        skok[static_cast<unsigned char>(z)] = m - 1 - i;
        if (z >= 'A' && z <= 'Z') skok[static_cast<unsigned char>(z + ('a' - 'A'))] = m - 1 - i;
    }
    for (std::size_t p = 0; p + m <= tekst.size(); p += skok[static_cast<unsigned char>(tekst[p + m - 1])]) {
        std::size_t k = m;
        while (k > 0 && wielkaAscii(tekst[p + k - 1]) == fragmentWielkimi[k - 1]) --k;
        if (k == 0) return true;
    }
    return false;
}
