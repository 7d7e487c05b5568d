#include "readers/xml/kodowanie_xml.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/koniec_znacznika.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "platform/cp1250.h"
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

constexpr std::size_t NAJWIECEJ_OPISANYCH = 5;

// Pola tekstu (odcinki między znacznikami i cudzysłowami) z miejscami jednego rodzaju: liczone raz każde,
// pierwsze NAJWIECEJ_OPISANYCH zapamiętane pozycją miejsca w tekście przed przekodowaniem.
class PolaMiejsc {
public:
    void dodaj(std::string_view t, std::size_t pozycja) {
        if (pozycja < koniecPola) return;
        ++liczba;
        if (pozycje.size() < NAJWIECEJ_OPISANYCH) pozycje.push_back(pozycja);
        koniecPola = szukanie::pierwszyZ<'<', '>', '"', '\''>(t.data(), pozycja, t.size());
    }

    std::size_t liczba = 0;
    std::vector<std::size_t> pozycje;

private:
    std::size_t koniecPola = 0;
};

// Jednostka tekstu przy pozycji: bajt ASCII, bajt spoza znaku UTF-8 albo poprawny znak wielobajtowy.
struct Jednostka {
    enum Rodzaj { brak, ascii, obcyBajt, znak } rodzaj = brak;
    char32_t kod = 0;  // bajt ASCII albo numer znaku
};

Jednostka jednostkaOd(std::string_view t, std::size_t i) {
    if (i >= t.size()) return {};
    const auto bajt = static_cast<unsigned char>(t[i]);
    if (bajt < 0x80) return {Jednostka::ascii, bajt};
    char32_t znak = 0;
    return znakUtf8(t.data() + i, t.size() - i, znak) == 0 ? Jednostka{Jednostka::obcyBajt, bajt}
                                                           : Jednostka{Jednostka::znak, znak};
}

// Jednostka kończąca się tuż przed pozycją i: znak wielobajtowy, który się tam kończy, inaczej bajt przed nią.
Jednostka jednostkaPrzed(std::string_view t, std::size_t i) {
    if (i == 0) return {};
    for (std::size_t dlugosc = 2; dlugosc <= 4 && dlugosc <= i; ++dlugosc) {
        char32_t znak = 0;
        if (znakUtf8(t.data() + i - dlugosc, dlugosc, znak) == dlugosc) return {Jednostka::znak, znak};
    }
    return jednostkaOd(t.substr(0, i), i - 1);
}

// Znak pisma innego niż łacińskie: znak wielobajtowy spoza strony z tego samego bloku (cyrylica przy cyrylicy).
bool tegoSamegoPisma(const Jednostka& j, char32_t znak) {
    return j.rodzaj == Jednostka::znak && !znakStrony(j.kod) && (j.kod >> 8) == (znak >> 8);
}

// Litera łacińska albo znak typograficzny obok: litera ASCII, bajt Windows-1250 spoza znaku UTF-8 albo znak
// wielobajtowy.
bool literaLubZnakTypograficzny(const Jednostka& j) {
    if (j.rodzaj == Jednostka::ascii) return (j.kod >= 'A' && j.kod <= 'Z') || (j.kod >= 'a' && j.kod <= 'z');
    return j.rodzaj == Jednostka::obcyBajt || j.rodzaj == Jednostka::znak;
}

// Przypadek: poprawny znak UTF-8, którego strona nie ma, złożony z dwóch znaków Windows-1250 (wielka Ć, Ę, Ń albo Ó
// i znak strony za nią: "Ń”" to "є", "ÓŁ" to "ӣ", "Ć”" to "Ɣ") i stojący obok litery łacińskiej albo znaku
// typograficznego. Znak przy znaku tego samego pisma (litera cyrylicy w słowie cyrylicą) jest prawdziwy.
bool przypadek(std::string_view t, std::size_t i, std::size_t dlugosc, char32_t znak) {
    if (dlugosc != 2) return false;
    const auto pierwszy = static_cast<unsigned char>(t[i]);
    const auto drugi = static_cast<unsigned char>(t[i + 1]);
    if (pierwszy != 0xC6 && pierwszy != 0xCA && pierwszy != 0xD1 && pierwszy != 0xD3) return false;
    if (znakStrony(znak) || platforma::znakiCp1250[drugi - 0x80] == 0) return false;
    const Jednostka przed = jednostkaPrzed(t, i);
    const Jednostka za = jednostkaOd(t, i + dlugosc);
    if (tegoSamegoPisma(przed, znak) || tegoSamegoPisma(za, znak)) return false;
    return literaLubZnakTypograficzny(przed) || literaLubZnakTypograficzny(za);
}

// Dowody kodowania z całej treści: bajty, które nie mogą być UTF-8, przypadki i znaki prawdziwe (każdy inny
// poprawny znak wielobajtowy), z polami, w których stoją: obce bajty i przypadki w innym kodowaniu niż UTF-8,
// znaki prawdziwe w innym niż strona jednobajtowa.
struct DowodyKodowania {
    bool obceBajty = false;
    bool prawdziweZnaki = false;
    PolaMiejsc innePrzyUtf8;
    PolaMiejsc innePrzyStronie;
};

// Znak wielobajtowy od pozycji i (jak znakUtf8: długość, 0 dla bajtu spoza znaku UTF-8); znak dwubajtowy (litery
// polskie i większość innych) rozpoznany na miejscu.
std::size_t znakOd(std::string_view t, std::size_t i, char32_t& znak) {
    const auto pierwszy = static_cast<unsigned char>(t[i]);
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF && i + 1 < t.size()) {
        const auto drugi = static_cast<unsigned char>(t[i + 1]);
        if ((drugi & 0xC0) == 0x80) {
            znak = static_cast<char32_t>(((pierwszy & 0x1F) << 6) | (drugi & 0x3F));
            return 2;
        }
    }
    return znakUtf8(t.data() + i, t.size() - i, znak);
}

// Pola znaków prawdziwych (innePrzyStronie) liczone tylko na żądanie: potrzebne jedynie przy obcych bajtach
// w pliku z deklaracją strony jednobajtowej, a w zwykłym pliku UTF-8 stoją w co drugim polu.
DowodyKodowania zbierzDowody(std::string_view t, bool zPolamiZnakowPrawdziwych) {
    DowodyKodowania d;
    const std::size_t n = t.size();
    for (std::size_t i = szukanie::pierwszySpozaAscii(t.data(), 0, n); i < n;
         i = szukanie::pierwszySpozaAscii(t.data(), i, n)) {
        char32_t znak = 0;
        const std::size_t dlugosc = znakOd(t, i, znak);
        if (dlugosc == 0) {
            d.obceBajty = true;
            d.innePrzyUtf8.dodaj(t, i);
            ++i;
            continue;
        }
        if (przypadek(t, i, dlugosc, znak)) {
            d.innePrzyUtf8.dodaj(t, i);
        } else {
            d.prawdziweZnaki = true;
            if (zPolamiZnakowPrawdziwych) d.innePrzyStronie.dodaj(t, i);
        }
        i += dlugosc;
    }
    return d;
}

// Pozycje w tekście przekodowanym dla zapamiętanych pozycji przed przekodowaniem (obce bajty i znaki spoza strony).
class PozycjePoPrzekodowaniu final : public ObserwatorPrzekodowania {
public:
    explicit PozycjePoPrzekodowaniu(const std::vector<std::size_t>& wejscia) : wejscia(wejscia) {}

    void obcyBajt(std::size_t wejscie, std::size_t wynik) override { miejsce(wejscie, wynik); }
    void znakSpozaStrony(std::size_t wejscie, std::size_t wynik) override { miejsce(wejscie, wynik); }

    std::vector<std::size_t> wyniki;

private:
    void miejsce(std::size_t wejscie, std::size_t wynik) {
        if (wyniki.size() < wejscia.size() && wejscia[wyniki.size()] == wejscie) wyniki.push_back(wynik);
    }

    const std::vector<std::size_t>& wejscia;
};

// Nazwa elementu albo atrybutu, w którego tekście stoi pozycja i tekstu już w Windows-1250, i ten tekst (najwyżej
// NAJDLUZSZY_TEKST_MIEJSCA bajtów, encje rozkodowane) do wskazania operatorowi: "NAZWA: tekst".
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
    std::string tekst =
        dekodujEncjeXml(t.substr(poczatekTekstu, std::min(koniecTekstu - poczatekTekstu, NAJDLUZSZY_TEKST_MIEJSCA)));
    for (char& z : tekst)
        if (static_cast<unsigned char>(z) < 0x20) z = ' ';
    return nazwaDlaOperatora(nazwa.substr(0, NAJDLUZSZA_NAZWA_MIEJSCA)) + ": " + przyciety(tekst);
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
    const DowodyKodowania dowody = zbierzDowody(tekst, false);
    if (!bom) {
        std::string_view nazwa;
        const Deklaracja deklaracja = deklaracjaKodowania(tekst, nazwa);
        const bool jednobajtowa = deklaracja == Deklaracja::iso8859_2 || deklaracja == Deklaracja::inna;
        // Bez znaku prawdziwego (same obce bajty i przypadki) treść jest w stronie jednobajtowej, przy każdej
        // deklaracji (przy UTF-8 albo bez niej to bajty Windows-1250, piszą tak niektóre programy); z obcymi bajtami
        // obok znaków prawdziwych treść nie rozstrzyga i czyta się ją w kodowaniu deklaracji, a pola ze znakami
        // UTF-8 są w innym kodowaniu.
        if (!dowody.prawdziweZnaki || (dowody.obceBajty && jednobajtowa)) {
            // Pola znaków prawdziwych z bajtów przed przekodowaniem strony (pozycje bajt w bajt te same).
            const PolaMiejsc innePrzyStronie =
                dowody.prawdziweZnaki ? zbierzDowody(tekst, true).innePrzyStronie : PolaMiejsc{};
            if (deklaracja == Deklaracja::iso8859_2) iso8859_2NaCp1250WMiejscu(tekst);
            if (!dowody.prawdziweZnaki) return wynik;
            wynik.kodowanieReszty = nazwaDlaOperatora(nazwa);
            wynik.liczbaMiejscInnegoKodowania = innePrzyStronie.liczba;
            for (std::size_t i : innePrzyStronie.pozycje)
                wynik.miejscaInnegoKodowania.push_back(opisMiejsca(tekst, i));
            return wynik;
        }
        // Edytor przekodował plik na UTF-8 i zostawił deklarację strony jednobajtowej.
        if (jednobajtowa) wynik.deklaracjaWbrewTresci = nazwaDlaOperatora(nazwa);
    }
    // Treść w UTF-8 (BOM rozstrzyga przed deklaracją): bajty spoza jego znaków (plik mieszany) zostają bajtami
    // Windows-1250, a przypadki czyta się jak UTF-8; jedne i drugie wynik wskazuje.
    PozycjePoPrzekodowaniu pozycje(dowody.innePrzyUtf8.pozycje);
    przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{}, pozycje);
    // Treść z BOM, która nie jest UTF-8, przeczy mu (przekodowana i tak, do testów).
    wynik.bomPrzedInnymKodowaniem = bom && dowody.obceBajty;
    if (wynik.bomPrzedInnymKodowaniem) return wynik;
    wynik.liczbaMiejscInnegoKodowania = dowody.innePrzyUtf8.liczba;
    for (std::size_t i : pozycje.wyniki) wynik.miejscaInnegoKodowania.push_back(opisMiejsca(tekst, i));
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
