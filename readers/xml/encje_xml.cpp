#include "readers/xml/encje_xml.h"

#include "model/liczby_daty.h"
#include "model/znaczniki.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"

namespace {

struct Encja {
    std::string_view zapis;
    char znak;
};

constexpr Encja encje[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
};

}  // namespace

std::string dekodujEncjeXml(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t ampersand = tekst.find('&', i);
        if (ampersand == std::string_view::npos) break;
        wynik.append(tekst, i, ampersand - i);
        i = ampersand;
        const Encja* trafiona = nullptr;
        for (const Encja& e : encje) {
            if (tekst.substr(i, e.zapis.size()) == e.zapis) {
                trafiona = &e;
                break;
            }
        }
        if (trafiona) {
            wynik += trafiona->znak;
            i += trafiona->zapis.size();
        } else {
            wynik += '&';
            ++i;
        }
    }
    if (i < tekst.size()) wynik.append(tekst, i, tekst.size() - i);
    return wynik;
}

std::string tekstElementuXml(std::string_view tekst, std::string_view nazwa) {
    return dekodujEncjeXml(widokZawartosciZnacznika(nazwa, tekst));
}

double liczbaElementuXml(std::string_view tekst, std::string_view nazwa) {
    return tekstNaLiczbe(std::string(widokZawartosciZnacznika(nazwa, tekst)));
}

double kwotaElementuXml(std::string_view tekst, std::string_view nazwa, PolaDokumentu& pola) {
    return pola.kwota(widokZawartosciZnacznika(nazwa, tekst));
}
