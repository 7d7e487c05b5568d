#include "readers/xml/kodowanie_xml.h"

#include <string_view>

#include "model/koniec_znacznika.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"

namespace {

constexpr std::size_t BRAK = std::string::npos;
constexpr std::string_view BOM_UTF8 = "\xEF\xBB\xBF";

enum class Deklaracja { brak, utf8, iso8859_2, inna };

// Najdłuższa nazwa kodowania z deklaracji przekazywana operatorowi (dłuższa z wrogiego pliku jest ucięta).
constexpr std::size_t NAJDLUZSZA_NAZWA_KODOWANIA = 40;

// Kodowanie z deklaracji "<?xml ... encoding="..."?>" na początku tekstu (za odstępami), pseudoatrybuty czytane
// gramatyką; nazwa: jak w deklaracji.
Deklaracja deklaracjaKodowania(std::string_view t, std::string_view& nazwa) {
    std::size_t p = 0;
    while (p < t.size() && bialyZnakXml(t[p])) ++p;
    if (t.substr(p, 5) != "<?xml") return Deklaracja::brak;
    bool jest = false;
    przejdzZnacznik(t, p + 5, [&](std::string_view n, std::string_view wartosc) {
        if (n != "encoding") return true;
        nazwa = wartosc;
        jest = true;
        return false;
    });
    if (!jest) return Deklaracja::brak;
    if (rowneBezWielkosciLiter(nazwa, "utf-8")) return Deklaracja::utf8;
    if (rowneBezWielkosciLiter(nazwa, "iso-8859-2")) return Deklaracja::iso8859_2;
    return Deklaracja::inna;
}

// Nazwa kodowania do wiersza dla operatora: najwyżej NAJDLUZSZA_NAZWA_KODOWANIA bajtów, bajt spoza drukowalnego
// ASCII jako '?' (nazwa kodowania w XML jest z liter, cyfr, '.', '_' i '-').
std::string nazwaDlaOperatora(std::string_view nazwa) {
    std::string wynik(nazwa.substr(0, NAJDLUZSZA_NAZWA_KODOWANIA));
    for (char& z : wynik)
        if (const auto b = static_cast<unsigned char>(z); b < 0x20 || b > 0x7E) z = '?';
    return wynik;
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

KodowaniePlikuXml przekodujPlikXml(std::string& tekst, KodowanieFormatuXml format) {
    KodowaniePlikuXml wynik;
    // BOM rozstrzyga przed deklaracją; treść, która nie jest UTF-8, przeczy mu (przekodowana i tak, do testów).
    if (tekst.starts_with(BOM_UTF8)) {
        wynik.bomPrzedInnymKodowaniem = !czyPoprawnyUtf8(tekst);
        przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
        return wynik;
    }
    std::string_view nazwa;
    const Deklaracja deklaracja = deklaracjaKodowania(tekst, nazwa);
    const bool jednobajtowa = deklaracja == Deklaracja::iso8859_2 || deklaracja == Deklaracja::inna;
    // Poprawny UTF-8 ze znakiem wielobajtowym innym niż para wielkich liter Windows-1250 ("ÓŁ"): treść w UTF-8.
    // Format UTF-8 bez deklaracji strony jednobajtowej rozstrzyga niżej sam, bez tego przejścia.
    const bool trescUtf8 =
        (jednobajtowa || format == KodowanieFormatuXml::cp1250) && czyCzytacJakoUtf8(tekst, KodowanieFormatu::cp1250);
    if (trescUtf8 && jednobajtowa) {
        // Edytor przekodował plik na UTF-8 i zostawił deklarację strony jednobajtowej.
        wynik.deklaracjaWbrewTresci = nazwaDlaOperatora(nazwa);
        przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
        return wynik;
    }
    if (deklaracja == Deklaracja::iso8859_2) {
        iso8859_2NaCp1250WMiejscu(tekst);
        return wynik;
    }
    // Bez deklaracji kodowania XML mówi UTF-8; plik w Windows-1250 (czyCzytacJakoUtf8) zostaje bez zmian w obu
    // formatach, także przy deklaracji UTF-8.
    const bool zUtf8 = format == KodowanieFormatuXml::utf8
                           ? czyCzytacJakoUtf8(tekst, KodowanieFormatu::utf8)
                           : trescUtf8 && (deklaracja == Deklaracja::utf8 || deklaracja == Deklaracja::brak);
    if (zUtf8) przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
    return wynik;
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
