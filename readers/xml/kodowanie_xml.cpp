#include "readers/xml/kodowanie_xml.h"

#include <string_view>

#include "model/koniec_znacznika.h"
#include "model/strony_kodowe.h"

namespace {

constexpr std::size_t BRAK = std::string::npos;

enum class Deklaracja { brak, utf8, iso8859_2, inna };

bool rowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto male = [](char z) { return z >= 'A' && z <= 'Z' ? static_cast<char>(z - 'A' + 'a') : z; };
        if (male(a[i]) != male(b[i])) return false;
    }
    return true;
}

// Kodowanie z deklaracji "<?xml ... encoding="..."?>" na początku tekstu (za BOM i odstępami).
Deklaracja deklaracjaKodowania(std::string_view t) {
    std::size_t p = t.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (p < t.size() && bialyZnakXml(t[p])) ++p;
    if (t.substr(p, 5) != "<?xml") return Deklaracja::brak;
    const std::size_t koniec = t.find("?>", p);
    if (koniec == BRAK) return Deklaracja::brak;
    const std::string_view deklaracja = t.substr(p, koniec - p);
    const std::size_t kodowanie = deklaracja.find("encoding");
    if (kodowanie == BRAK) return Deklaracja::brak;
    std::size_t q = kodowanie + 8;
    while (q < deklaracja.size() && bialyZnakXml(deklaracja[q])) ++q;
    if (q >= deklaracja.size() || deklaracja[q] != '=') return Deklaracja::brak;
    ++q;
    while (q < deklaracja.size() && bialyZnakXml(deklaracja[q])) ++q;
    if (q >= deklaracja.size() || (deklaracja[q] != '"' && deklaracja[q] != '\'')) return Deklaracja::brak;
    const std::size_t zamkniecie = deklaracja.find(deklaracja[q], q + 1);
    if (zamkniecie == BRAK) return Deklaracja::brak;
    const std::string_view nazwa = deklaracja.substr(q + 1, zamkniecie - q - 1);
    if (rowneBezWielkosci(nazwa, "utf-8")) return Deklaracja::utf8;
    if (rowneBezWielkosci(nazwa, "iso-8859-2")) return Deklaracja::iso8859_2;
    return Deklaracja::inna;
}

}  // namespace

void przekodujPlikXml(std::string& tekst, KodowanieFormatuXml format) {
    const Deklaracja deklaracja = deklaracjaKodowania(tekst);
    if (deklaracja == Deklaracja::iso8859_2) {
        iso8859_2NaCp1250WMiejscu(tekst);
        return;
    }
    const bool zUtf8 = format == KodowanieFormatuXml::utf8 || (deklaracja == Deklaracja::utf8 && czyPoprawnyUtf8(tekst));
    if (zUtf8) przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
}
