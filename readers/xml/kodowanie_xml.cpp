#include "readers/xml/kodowanie_xml.h"

#include <string_view>

#include "model/koniec_znacznika.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"

namespace {

constexpr std::size_t BRAK = std::string::npos;
constexpr std::string_view BOM_UTF8 = "\xEF\xBB\xBF";

enum class Deklaracja { brak, utf8, iso8859_2, inna };

// Kodowanie z deklaracji "<?xml ... encoding="..."?>" na początku tekstu (za odstępami).
Deklaracja deklaracjaKodowania(std::string_view t) {
    std::size_t p = 0;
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
    if (rowneBezWielkosciLiter(nazwa, "utf-8")) return Deklaracja::utf8;
    if (rowneBezWielkosciLiter(nazwa, "iso-8859-2")) return Deklaracja::iso8859_2;
    return Deklaracja::inna;
}

// Znaki, które XML dopuszcza w dokumencie.
bool znakXml(char32_t z) {
    return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD) ||
           (z >= 0x10000 && z <= 0x10FFFF);
}

// Odwołanie znakowe od t[p] ("&#"): jego długość z ';' i znak; 0, gdy to nie jest poprawne odwołanie.
std::size_t odwolanieZnakowe(std::string_view t, std::size_t p, char32_t& znak) {
    std::size_t q = p + 2;
    const bool szesnastkowe = q < t.size() && t[q] == 'x';
    if (szesnastkowe) ++q;
    const std::size_t cyfry = q;
    char32_t wartosc = 0;
    bool zaDuza = false;
    for (; q < t.size(); ++q) {
        const char z = t[q];
        unsigned cyfra = 0;
        if (z >= '0' && z <= '9') {
            cyfra = static_cast<unsigned>(z - '0');
        } else if (szesnastkowe && z >= 'a' && z <= 'f') {
            cyfra = static_cast<unsigned>(z - 'a' + 10);
        } else if (szesnastkowe && z >= 'A' && z <= 'F') {
            cyfra = static_cast<unsigned>(z - 'A' + 10);
        } else {
            break;
        }
        wartosc = wartosc * (szesnastkowe ? 16 : 10) + cyfra;
        if (wartosc > 0x10FFFF) {
            zaDuza = true;
            wartosc = 0x110000;  // dalsze cyfry nie przepełnią liczby
        }
    }
    if (q == cyfry || q >= t.size() || t[q] != ';' || zaDuza || !znakXml(wartosc)) return 0;
    znak = wartosc;
    return q + 1 - p;
}

std::string_view zapisOdwolania(char32_t znak) {
    switch (znak) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        default: return zapisZnakuCp1250(znak);
    }
}

}  // namespace

void przekodujPlikXml(std::string& tekst, KodowanieFormatuXml format) {
    // BOM rozstrzyga przed deklaracją.
    if (tekst.starts_with(BOM_UTF8)) {
        przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
        return;
    }
    const Deklaracja deklaracja = deklaracjaKodowania(tekst);
    if (deklaracja == Deklaracja::iso8859_2) {
        iso8859_2NaCp1250WMiejscu(tekst);
        return;
    }
    // Plik w Windows-1250 (czyCzytacJakoUtf8) zostaje bez zmian także w formacie UTF-8 i przy deklaracji UTF-8.
    const bool zUtf8 = format == KodowanieFormatuXml::utf8
                           ? czyCzytacJakoUtf8(tekst, KodowanieFormatu::utf8)
                           : deklaracja == Deklaracja::utf8 && czyPoprawnyUtf8(tekst) &&
                                 czyCzytacJakoUtf8(tekst, KodowanieFormatu::cp1250);
    if (zUtf8) przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
}

void rozwiazOdwolaniaZnakowe(std::string& tekst) {
    static constexpr std::string_view OTWARCIE_CDATA = "<![CDATA[";
    static constexpr std::string_view ZAMKNIECIE_CDATA = "]]>";
    std::size_t p = tekst.find("&#");
    if (p == BRAK) return;
    std::string wynik;
    std::size_t przepisane = 0;  // tekst przed tą pozycją jest już w wyniku
    std::size_t cdata = tekst.find(OTWARCIE_CDATA);
    while (p != BRAK) {
        if (cdata != BRAK && cdata < p) {
            // Treść sekcji CDATA to sam tekst: "&#" w niej nie jest odwołaniem.
            const std::size_t koniec = tekst.find(ZAMKNIECIE_CDATA, cdata + OTWARCIE_CDATA.size());
            if (koniec == BRAK) break;
            const std::size_t za = koniec + ZAMKNIECIE_CDATA.size();
            cdata = tekst.find(OTWARCIE_CDATA, za);
            if (p < za) p = tekst.find("&#", za);
            continue;
        }
        char32_t znak = 0;
        const std::size_t dlugosc = odwolanieZnakowe(tekst, p, znak);
        if (dlugosc == 0) {
            p = tekst.find("&#", p + 2);
            continue;
        }
        if (wynik.empty()) wynik.reserve(tekst.size());
        wynik.append(tekst, przepisane, p - przepisane);
        wynik += zapisOdwolania(znak);
        przepisane = p + dlugosc;
        p = tekst.find("&#", przepisane);
    }
    if (przepisane == 0) return;
    wynik.append(tekst, przepisane, BRAK);
    tekst.swap(wynik);
}
