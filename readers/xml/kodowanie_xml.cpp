#include "readers/xml/kodowanie_xml.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/koniec_znacznika.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"
#include "readers/xml/encje_xml.h"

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
    if (rowneBezWielkosciLiter(nazwa, "utf-8") || rowneBezWielkosciLiter(nazwa, "utf8")) return Deklaracja::utf8;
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

// Co jest w treści pliku poza ASCII: czy choć jeden znak UTF-8 inny niż para wielkich liter Windows-1250, pozycje
// bajtów spoza znaków UTF-8 i pozycje par wielkich liter stojących wśród liter łacińskich (w "SPÓŁKA" zapisanym
// w Windows-1250 "ÓŁ" jest znakiem cyrylicy, który w słowie cyrylicą ma za sąsiada inny jej znak). Pozycje: pierwsze
// w każdym odcinku tekstu między znacznikami, najwyżej NAJWIECEJ_POZYCJI, a liczba wszystkich takich odcinków obok.
struct SkladTresci {
    bool znakiUtf8 = false;
    bool obcyBajt = false;
    std::vector<std::size_t> miejsca;  // obce bajty i pary wśród liter łacińskich, w kolejności tekstu
    std::size_t liczbaMiejsc = 0;
};

constexpr std::size_t NAJWIECEJ_POZYCJI = 5;

SkladTresci skladTresci(std::string_view t, std::size_t od) {
    SkladTresci sklad;
    const std::size_t n = t.size();
    std::size_t koniecZnakuUtf8 = BRAK;   // pozycja za ostatnim znakiem UTF-8 innym niż para
    std::size_t koniecOdcinka = 0;        // miejsca przed tą pozycją należą do odcinka już policzonego
    const auto miejsce = [&](std::size_t i) {
        if (i < koniecOdcinka) return;
        ++sklad.liczbaMiejsc;
        if (sklad.miejsca.size() < NAJWIECEJ_POZYCJI) sklad.miejsca.push_back(i);
        const std::size_t granica = szukanie::pierwszyZ<'<', '>', '"', '\''>(t.data(), i, n);
        koniecOdcinka = granica;
    };
    for (std::size_t i = szukanie::pierwszySpozaAscii(t.data(), od, n); i < n;
         i = szukanie::pierwszySpozaAscii(t.data(), i, n)) {
        char32_t znak = 0;
        const std::size_t dlugosc = znakUtf8(t.data() + i, n - i, znak);
        if (dlugosc == 0) {
            sklad.obcyBajt = true;
            miejsce(i);
            ++i;
            continue;
        }
        if (dlugosc == 2 && paraWielkichLiter(t.data() + i)) {
            char32_t nastepny = 0;
            const std::size_t za = i + 2;
            const bool sasiadUtf8 = koniecZnakuUtf8 == i ||
                                    (za < n && znakUtf8(t.data() + za, n - za, nastepny) != 0 &&
                                     !paraWielkichLiter(t.data() + za));
            if (!sasiadUtf8) miejsce(i);
        } else {
            sklad.znakiUtf8 = true;
            koniecZnakuUtf8 = i + dlugosc;
        }
        i += dlugosc;
    }
    return sklad;
}

// Nazwa elementu albo atrybutu, w którego tekście stoi pozycja i, i ten tekst (najwyżej NAJDLUZSZY_TEKST_MIEJSCA
// bajtów, przekodowany jak plik) do wskazania operatorowi: "NAZWA: tekst".
constexpr std::size_t NAJDLUZSZY_TEKST_MIEJSCA = 40;
constexpr std::size_t NAJDLUZSZA_NAZWA_MIEJSCA = 40;

std::string opisMiejsca(std::string_view t, std::size_t i) {
    static constexpr std::string_view OTWARCIE_CDATA = "<![CDATA[";
    std::size_t nawias = t.find_last_of("<>", i);
    std::size_t poczatekTekstu = nawias == BRAK ? 0 : nawias + 1;
    std::size_t koniecTekstu = szukanie::pierwszyZ<'<', '>'>(t.data(), i, t.size());
    if (nawias != BRAK && t.compare(nawias, OTWARCIE_CDATA.size(), OTWARCIE_CDATA) == 0) {
        // Sekcja CDATA zostawiona czytnikowi: jej treść jest tekstem elementu, w którym stoi.
        poczatekTekstu = nawias + OTWARCIE_CDATA.size();
        koniecTekstu = std::min(koniecTekstu, t.find("]]>", i));
        nawias = nawias == 0 ? BRAK : t.find_last_of("<>", nawias - 1);
    }
    std::string_view nazwa;
    if (nawias != BRAK && t[nawias] == '<') {
        // W znaczniku: wartość atrybutu od cudzysłowu do cudzysłowu, nazwa przed '='.
        const std::size_t cudzyslow = t.find_last_of("\"'", i);
        if (cudzyslow != BRAK && cudzyslow > nawias) {
            poczatekTekstu = cudzyslow + 1;
            const std::size_t zamkniecie = t.find(t[cudzyslow], i);
            if (zamkniecie != BRAK && zamkniecie < koniecTekstu) koniecTekstu = zamkniecie;
            std::size_t k = cudzyslow;
            while (k > nawias && (bialyZnakXml(t[k - 1]) || t[k - 1] == '=')) --k;
            std::size_t p = k;
            while (p > nawias + 1 && znakNazwyXml(t[p - 1])) --p;
            nazwa = t.substr(p, k - p);
        }
    } else if (nawias != BRAK) {
        // Tekst elementu: nazwa z jego otwarcia.
        const std::size_t otwarcie = t.rfind('<', nawias);
        if (otwarcie != BRAK) {
            std::size_t k = otwarcie + 1;
            while (k < nawias && znakNazwyXml(t[k])) ++k;
            nazwa = t.substr(otwarcie + 1, k - otwarcie - 1);
        }
    }
    // Najwyżej NAJDLUZSZY_TEKST_MIEJSCA bajtów, bez rozcinania znaku UTF-8.
    std::size_t koniec = std::min(koniecTekstu, poczatekTekstu + NAJDLUZSZY_TEKST_MIEJSCA);
    while (koniec < koniecTekstu && koniec > poczatekTekstu && (static_cast<unsigned char>(t[koniec]) & 0xC0) == 0x80)
        --koniec;
    std::string tekst = dekodujEncjeXml(t.substr(poczatekTekstu, koniec - poczatekTekstu));
    przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
    for (char& z : tekst)
        if (static_cast<unsigned char>(z) < 0x20) z = ' ';
    return nazwaDlaOperatora(nazwa.substr(0, NAJDLUZSZA_NAZWA_MIEJSCA)) + ": " + przyciety(tekst);
}

void opiszMiejscaInnegoKodowania(std::string_view t, const SkladTresci& sklad, KodowaniePlikuXml& wynik) {
    wynik.liczbaMiejscInnegoKodowania = sklad.liczbaMiejsc;
    for (std::size_t i : sklad.miejsca) wynik.miejscaInnegoKodowania.push_back(opisMiejsca(t, i));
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

KodowaniePlikuXml przekodujPlikXml(std::string& tekst) {
    KodowaniePlikuXml wynik;
    const bool bom = tekst.starts_with(BOM_UTF8);
    std::string_view nazwa;
    const Deklaracja deklaracja = bom ? Deklaracja::utf8 : deklaracjaKodowania(tekst, nazwa);
    const SkladTresci sklad = skladTresci(tekst, bom ? BOM_UTF8.size() : 0);
    const bool jednobajtowa = deklaracja == Deklaracja::iso8859_2 || deklaracja == Deklaracja::inna;
    if (bom) {
        // BOM rozstrzyga przed deklaracją; treść, która nie jest UTF-8, przeczy mu (przekodowana i tak, do testów).
        wynik.bomPrzedInnymKodowaniem = sklad.obcyBajt;
    } else if (!sklad.znakiUtf8) {
        // Bez znaku UTF-8 (poza parami wielkich liter) treść jest w stronie jednobajtowej: przy deklaracji UTF-8 albo
        // bez deklaracji to bajty Windows-1250 (piszą tak niektóre programy).
        if (deklaracja == Deklaracja::iso8859_2) iso8859_2NaCp1250WMiejscu(tekst);
        return wynik;
    } else if (jednobajtowa) {
        // Edytor przekodował plik na UTF-8 i zostawił deklarację strony jednobajtowej.
        wynik.deklaracjaWbrewTresci = nazwaDlaOperatora(nazwa);
    }
    // Treść w UTF-8: bajty spoza jego znaków (plik mieszany) zostają bajtami Windows-1250, a pary wielkich liter
    // wśród liter łacińskich czyta się jak UTF-8; jedne i drugie wynik wskazuje operatorowi.
    if (!wynik.bomPrzedInnymKodowaniem) opiszMiejscaInnegoKodowania(tekst, sklad, wynik);
    przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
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
