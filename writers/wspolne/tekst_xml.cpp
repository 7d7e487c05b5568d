#include "writers/wspolne/tekst_xml.h"

#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/znaki_sterujace.h"

namespace {

constexpr std::string_view ODSTEP = " ";

// Pierwsza pozycja od p, której bajt trzeba sprawdzić (t.size(), gdy żadna): & < > " i sterujące (tabulator też:
// rzadki, rozstrzyga go przejście), w Windows-1250 także bajty bez znaku. W UTF-8 przechodzą bez sprawdzania
// znaki dwubajtowe, czyli litery polskie; pozostałe bajty górnej połowy rozstrzyga przejście. W UTF-8 p jest
// zawsze początkiem znaku, więc i wynik.
std::size_t pierwszyNiezwykly(std::string_view t, std::size_t p, bool cp1250) {
    if (cp1250)
        return szukanie::pierwszySterujacyLub<'&', '<', '>', '"', '\x81', '\x83', '\x88', '\x90', '\x98'>(
            t.data(), p, t.size());
    return szukanie::pierwszySterujacyLubSpozaDwubajtowych<'&', '<', '>', '"'>(t.data(), p, t.size());
}

bool nieznanyWCp1250(unsigned char b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

bool kontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }

// Długość poprawnej sekwencji UTF-8 znaku dopuszczalnego w XML zaczynającej się w p; 0, gdy jej nie ma.
std::size_t dlugoscZnakuUtf8(std::string_view t, std::size_t p) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char b0 = b(p);
    std::size_t n = 0;
    unsigned char min1 = 0x80, max1 = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) min1 = 0xA0;  // bez zapisów nadmiarowych
        if (b0 == 0xED) max1 = 0x9F;  // bez surogatów
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) min1 = 0x90;
        if (b0 == 0xF4) max1 = 0x8F;  // najwyżej U+10FFFF
    } else {
        return 0;
    }
    if (p + n > t.size()) return 0;
    if (b(p + 1) < min1 || b(p + 1) > max1) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (!kontynuacja(b(p + i))) return 0;
    if (b0 == 0xEF && b(p + 1) == 0xBF && b(p + 2) >= 0xBE) return 0;  // U+FFFE, U+FFFF
    return n;
}

// Przechodzi tekst raz od p, pierwszej pozycji do sprawdzenia (pierwszyNiezwykly od początku, mniejsza od
// długości); fragmenty bez zmian i zamienniki oddaje kolejno do dopisz. Tekst bez niczego do sprawdzenia
// (zwykle cała wartość) wołający dopisuje sam, bez przejścia.
template <class Dopisz>
void przejdzTekst(const TekstXml& x, Dopisz dopisz, std::size_t p) {
    const std::string_view t = x.tekst;
    std::size_t poczatek = 0;
    const auto zamien = [&](std::string_view zamiennik, std::size_t dlugosc) {
        dopisz(t.substr(poczatek, p - poczatek));
        dopisz(zamiennik);
        p += dlugosc;
        poczatek = p;
    };
    // Zwykłe znaki (bez &, <, >, cudzysłowu, sterujących i bajtów do sprawdzenia) przechodzą blokami.
    for (; p < t.size(); p = pierwszyNiezwykly(t, p, x.strona == StronaKodowa::cp1250)) {
        const auto b = static_cast<unsigned char>(t[p]);
        if (b == '&') {
            zamien("&amp;", 1);
        } else if (b == '<') {
            zamien("&lt;", 1);
        } else if (b == '>') {
            zamien("&gt;", 1);
        } else if (b == '"' && x.atrybut) {
            zamien("&quot;", 1);
        } else if (niedopuszczalnyWXml(b)) {
            zamien(ODSTEP, 1);
        } else if (b < 0x80) {
            ++p;
        } else if (x.strona == StronaKodowa::cp1250) {
            if (nieznanyWCp1250(b))
                zamien(ODSTEP, 1);
            else
                ++p;
        } else if (const std::size_t n = dlugoscZnakuUtf8(t, p)) {
            p += n;
        } else {
            zamien(ODSTEP, 1);
        }
    }
    dopisz(t.substr(poczatek));
}

}  // namespace

std::string tekstXml(const TekstXml& tekst) {
    std::string wynik;
    wynik.reserve(tekst.tekst.size());
    dopiszTekstXml(wynik, tekst);
    return wynik;
}

void dopiszTekstXml(std::string& cel, const TekstXml& tekst) {
    const std::size_t p = pierwszyNiezwykly(tekst.tekst, 0, tekst.strona == StronaKodowa::cp1250);
    if (p == tekst.tekst.size()) {
        cel.append(tekst.tekst);
        return;
    }
    przejdzTekst(tekst, [&](std::string_view kawalek) { cel.append(kawalek); }, p);
}

StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const TekstXml& tekst) {
    const std::size_t p = pierwszyNiezwykly(tekst.tekst, 0, tekst.strona == StronaKodowa::cp1250);
    if (p == tekst.tekst.size()) {
        if (p > 0) plik.dopiszBezKoncowWiersza(tekst.tekst.data(), p);
        return plik;
    }
    przejdzTekst(tekst, [&](std::string_view kawalek) {
        if (!kawalek.empty()) plik.dopiszBezKoncowWiersza(kawalek.data(), kawalek.size());
    }, p);
    return plik;
}

GotowyTekst& operator<<(GotowyTekst& cel, const TekstXml& tekst) {
    dopiszTekstXml(cel.tekst, tekst);
    return cel;
}

