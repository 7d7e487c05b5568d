// Wartości elementów XML czytane z widoków na oczyszczony tekst, z encjami zdekodowanymi. Czyszczenie
// pliku zostawia pięć encji nietkniętych (reguły REGULY_ENCJI_DO_ODCZYTU stoją przed regułami, które
// usuwają '&' i ';'), a wartość elementu dekoduje je dopiero przy odczycie: "&lt;/x&gt;" w nazwie nie
// staje się znacznikiem, "&amp;lt;" nie jest dekodowane dwa razy, a "A&amp;B" zostaje nazwą "A&B"
// zamiast sklejonego "AB".
#pragma once

#include <string>
#include <string_view>

#include "readers/xml/czyszczenie_tekstu.h"

namespace czyszczenie {

// Encja przechodzi przez czyszczenie w całości (z jej ';'). "&quot;" nie ma tu miejsca: cudzysłów
// znika z tekstów jak każdy inny.
inline constexpr Regula REGULY_ENCJI_DO_ODCZYTU[] = {
    {"&amp;", "&amp;"}, {"&AMP;", "&AMP;"}, {"&lt;", "&lt;"}, {"&gt;", "&gt;"}, {"&apos;", "&apos;"},
};

}  // namespace czyszczenie

// "&amp;" i "&AMP;" na '&', "&lt;" na '<', "&gt;" na '>', "&apos;" na '\''; reszta bez zmian.
std::string dekodujEncjeXml(std::string_view tekst);

// Zawartość pierwszego elementu o tej nazwie (zawartoscZnacznika) z encjami zdekodowanymi; "" gdy brak.
std::string tekstElementu(std::string_view element, std::string_view nazwa);
// Liczba z zawartości elementu, łagodnie (tekstNaLiczbe): brak elementu albo liczby daje 0.
double liczbaElementu(std::string_view element, std::string_view nazwa);
