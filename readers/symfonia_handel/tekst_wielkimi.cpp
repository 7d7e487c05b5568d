/*
 * Checks whether a text contains an uppercase-ASCII fragment, ignoring letter case, without
 * copying.
 */
#include "readers/symfonia_handel/tekst_wielkimi.h"

#include "platform/szukanie_bajtow.h"

bool zawieraWielkimi(std::string_view tekst, std::string_view fragmentWielkimi) {
    // The search starts at offset 0; npos means no match.
    return szukanie::znajdzWielkimiAscii(tekst.data(), tekst.size(), 0, fragmentWielkimi) != std::string_view::npos;
}
