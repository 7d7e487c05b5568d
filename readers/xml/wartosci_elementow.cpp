/*
 * Element values are read from cleaned text, and the five entities that cleanup leaves whole are
 * decoded only here.
 */
#include "readers/xml/wartosci_elementow.h"

#include "model/liczby_daty.h"
#include "model/znaczniki.h"

namespace {

struct Encja {
    std::string_view zapis;
    char znak;
};

constexpr Encja encje[] = {
    {"&amp;", '&'}, {"&AMP;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''},
};

}  // namespace

std::string dekodujEncjeXml(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    std::size_t od = 0;
    // Setting p = od - 1 makes the next find start right after the replaced entity. So "&amp;lt;"
    // becomes "&lt;" and is not decoded twice, and an '&' that matches no entry is copied
    // unchanged.
    for (std::size_t p = tekst.find('&'); p != std::string_view::npos; p = tekst.find('&', p + 1)) {
        for (const Encja& e : encje) {
            if (tekst.substr(p, e.zapis.size()) != e.zapis) continue;
            wynik.append(tekst, od, p - od);
            wynik += e.znak;
            od = p + e.zapis.size();
            p = od - 1;
            break;
        }
    }
    wynik.append(tekst, od, std::string_view::npos);
    return wynik;
}

std::string tekstElementu(std::string_view element, std::string_view nazwa) {
    const std::string_view zawartosc = zawartoscZnacznika(nazwa, element);
    // Content without '&' is returned as is, skipping the decoding pass.
    if (zawartosc.find('&') == std::string_view::npos) return std::string(zawartosc);
    return dekodujEncjeXml(zawartosc);
}

double liczbaElementu(std::string_view element, std::string_view nazwa) {
    return tekstNaLiczbe(std::string(zawartoscZnacznika(nazwa, element)));
}
