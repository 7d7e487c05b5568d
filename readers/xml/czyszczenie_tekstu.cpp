#include "readers/xml/czyszczenie_tekstu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/przekodowanie_utf8.h"

namespace czyszczenie {

namespace {

// Tabele par (wiodący C2..C5, drugi 80..BF) zbudowane raz z reguł przekodowania czytników.
using TabelaPar = std::array<std::array<unsigned char, 64>, 4>;

TabelaPar zbudujTabele(bool polska) {
    TabelaPar tabela{};
    for (unsigned wiodacy = 0xC2; wiodacy <= 0xC5; ++wiodacy) {
        for (unsigned drugi = 0x80; drugi <= 0xBF; ++drugi) {
            const std::string para{static_cast<char>(wiodacy), static_cast<char>(drugi)};
            const std::string wynik = polska ? przekodujPolskieLiteryUtf8(para) : przekodujTekstUtf8(para, 0);
            if (wynik.size() == 1) tabela[wiodacy - 0xC2][drugi - 0x80] = static_cast<unsigned char>(wynik[0]);
        }
    }
    return tabela;
}

const TabelaPar& tabelaSzeroka() {
    static const TabelaPar tabela = zbudujTabele(false);
    return tabela;
}

const TabelaPar& tabelaPolska() {
    static const TabelaPar tabela = zbudujTabele(true);
    return tabela;
}

unsigned char znakZTabeli(const TabelaPar& tabela, unsigned char wiodacy, unsigned char drugi) {
    if (wiodacy < 0xC2 || wiodacy > 0xC5 || drugi < 0x80 || drugi > 0xBF) return 0;
    return tabela[wiodacy - 0xC2][drugi - 0x80];
}

// Długość pełnego znaku UTF-8 od pozycji (2..4 bajty przed koniec); 0, gdy go tam nie ma.
std::size_t dlugoscZnakuUtf8(const std::string& tekst, std::size_t poz, std::size_t koniec) {
    const unsigned char b = static_cast<unsigned char>(tekst[poz]);
    const std::size_t dlugosc = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (dlugosc == 0 || dlugosc > koniec - poz) return 0;
    for (std::size_t k = 1; k < dlugosc; ++k) {
        const unsigned char c = static_cast<unsigned char>(tekst[poz + k]);
        if (c < 0x80 || c > 0xBF) return 0;
    }
    return dlugosc;
}

bool pasuje(const std::string& tekst, std::size_t poz, std::size_t koniec, std::string_view wzor) {
    if (wzor.size() > koniec - poz) return false;
    for (std::size_t k = 0; k < wzor.size(); ++k) {
        if (wzor[k] != DOWOLNY && wzor[k] != tekst[poz + k]) return false;
    }
    return true;
}

// Reguła ze wzorcem 3..8 bajtów porównywanym jednym słowem; wzorzec spoza 3..8 bajtów porównuje się po bajcie
// (krótszy po bajcie nie kosztuje więcej).
struct RegulaZeSlowem {
    const Regula* regula;
    szukanie::WzorzecOsmiuBajtow slowo;
    bool slowem;
};

RegulaZeSlowem zeSlowem(const Regula& r) {
    const szukanie::WzorzecOsmiuBajtow slowo(r.wzor, DOWOLNY);
    return {&r, slowo, r.wzor.size() >= 3 && r.wzor.size() <= 8 && slowo.maStaleBajty()};
}

}  // namespace

unsigned char znakTabeliSzerokiej(unsigned char wiodacy, unsigned char drugi) {
    return znakZTabeli(tabelaSzeroka(), wiodacy, drugi);
}

namespace {


// Wynik zapisywany od początku bufora wyjściowego. Żadna reguła nie daje więcej bajtów, niż zużywa,
// więc wyjściem może być sam tekst (zapis nigdy nie wyprzedza odczytu).
std::size_t oczyscDo(const std::string& tekst, std::span<const Regula> reguly, ZnakiUtf8 znaki, std::size_t koniec,
                     char* wyjscie) {
    if (koniec > tekst.size()) koniec = tekst.size();
    // Reguły pogrupowane po pierwszym bajcie wzorca, w kolejności tabeli. Wzorzec do 8 bajtów porównywany
    // jednym słowem (bajty DOWOLNY poza maską), gdy za pozycją jest jeszcze 8 bajtów tekstu.
    std::array<std::vector<RegulaZeSlowem>, 256> poPierwszymBajcie;
    for (const Regula& r : reguly) {
        if (!r.wzor.empty()) poPierwszymBajcie[static_cast<unsigned char>(r.wzor[0])].push_back(zeSlowem(r));
    }
    const bool polska = znaki == ZnakiUtf8::polskaTabela;
    const bool tabelaPar = znaki != ZnakiUtf8::bezPrzekodowania && znaki != ZnakiUtf8::sekwencjeUtf8BezZmian;
    const TabelaPar& tabela = polska ? tabelaPolska() : tabelaSzeroka();
    // Bajty, przy których coś może się stać (początek reguły, bajt wiodący UTF-8); resztę kopiujemy odcinkami.
    std::array<bool, 256> specjalny{};
    for (unsigned b = 0; b < 256; ++b) specjalny[b] = !poPierwszymBajcie[b].empty();
    for (unsigned b = polska ? 0xC3 : 0xC2; b <= 0xC5; ++b) specjalny[b] = true;
    // Znak UTF-8 przechodzi w całości od bajtu wiodącego: odcinek nie może zacząć się w jego środku.
    if (znaki == ZnakiUtf8::sekwencjeUtf8BezZmian)
        for (unsigned b = 0x80; b < 256; ++b) specjalny[b] = true;
    // Bajt tylko z reguł, których wzorce mają drugi bajt z krótkiej listy: specjalny tylko przed nim.
    std::vector<szukanie::ZwykleBajty::Para> pary;
    for (unsigned b = 0; b < 256; ++b) {
        if (poPierwszymBajcie[b].empty()) continue;
        const bool bajtUtf8 = (tabelaPar && b >= (polska ? 0xC3u : 0xC2u) && b <= 0xC5u) ||
                              (znaki == ZnakiUtf8::sekwencjeUtf8BezZmian && b >= 0x80);
        szukanie::ZwykleBajty::Para para{static_cast<char>(b), {}, 0};
        bool dowolnyDrugi = bajtUtf8;
        for (const RegulaZeSlowem& wpis : poPierwszymBajcie[b]) {
            const Regula* r = wpis.regula;
            if (r->wzor.size() < 2 || r->wzor[1] == DOWOLNY || r->akcja == Akcja::miedzyCyframi) {
                dowolnyDrugi = true;
                break;
            }
            bool jest = false;
            for (int k = 0; k < para.ileDrugich; ++k) jest = jest || para.drugie[k] == r->wzor[1];
            if (jest) continue;
            if (para.ileDrugich == 3) {
                dowolnyDrugi = true;
                break;
            }
            para.drugie[para.ileDrugich++] = r->wzor[1];
        }
        if (!dowolnyDrugi) pary.push_back(para);
    }
    const szukanie::ZwykleBajty zwykle(specjalny, pary);

    const char* const zrodlo = tekst.data();
    std::size_t w = 0;
    std::size_t i = 0;
    // Bajty od niePrzepisane do i zostają bez zmian: trafiają do wyjścia jednym przesunięciem dopiero przed
    // najbliższą zmianą (bajt specjalny bez pasującej reguły niczego nie zmienia, a bywa co kilka bajtów).
    std::size_t niePrzepisane = 0;
    auto przepisz = [&] {
        if (i <= niePrzepisane) return;
        if (wyjscie + w != zrodlo + niePrzepisane)
            kopiowanie::kopiujWPrzod(wyjscie + w, zrodlo + niePrzepisane, i - niePrzepisane);
        w += i - niePrzepisane;
        niePrzepisane = i;
    };
    szukanie::ZwykleBajty::Blok blok;
    while (i < koniec) {
        i = zwykle.pomin(zrodlo, i, koniec, blok);
        if (i >= koniec) break;
        const unsigned char b = static_cast<unsigned char>(tekst[i]);
        if (znaki == ZnakiUtf8::sekwencjeUtf8BezZmian && b >= 0x80) {
            const std::size_t dlugosc = dlugoscZnakuUtf8(tekst, i, koniec);
            if (dlugosc != 0) {
                i += dlugosc;
                continue;
            }
        }
        const bool wiodacy = tabelaPar && (polska ? (b >= 0xC3 && b <= 0xC5) : (b >= 0xC2 && b <= 0xC5));
        if (wiodacy) {
            if (i + 1 < tekst.size()) {
                przepisz();
                const unsigned char znak = znakZTabeli(tabela, b, static_cast<unsigned char>(tekst[i + 1]));
                if (znak != 0) wyjscie[w++] = static_cast<char>(znak);
                i += 2;
                niePrzepisane = i;
                continue;
            }
            if (znaki == ZnakiUtf8::szerokaTabelaZawsze) {
                przepisz();
                niePrzepisane = ++i;
                continue;
            }
        }
        const Regula* trafiona = nullptr;
        for (const RegulaZeSlowem& r : poPierwszymBajcie[b]) {
            if (r.slowem && tekst.size() - i >= 8) {
                if (!r.slowo.pasuje(zrodlo + i)) continue;
            } else if (!pasuje(tekst, i, tekst.size(), r.regula->wzor)) {
                continue;
            }
            trafiona = r.regula;
            break;
        }
        if (trafiona == nullptr) {
            ++i;
            continue;
        }
        przepisz();
        if (trafiona->akcja == Akcja::miedzyCyframi) {
            const bool cyfraPrzed = w > 0 && wyjscie[w - 1] >= '0' && wyjscie[w - 1] <= '9';
            const bool cyfraPo = i + 1 < tekst.size() && tekst[i + 1] >= '0' && tekst[i + 1] <= '9';
            if (cyfraPrzed && cyfraPo) wyjscie[w++] = static_cast<char>(b);
            niePrzepisane = ++i;
            continue;
        }
        if (trafiona->akcja == Akcja::doNawiasu) {
            const std::size_t nawias = tekst.find('>', i + trafiona->wzor.size());
            i = nawias == std::string::npos ? koniec : nawias;
            niePrzepisane = i;
            continue;
        }
        for (char z : trafiona->zamiana) wyjscie[w++] = z;
        const std::size_t zuzyte = trafiona->zuzyj != 0 ? trafiona->zuzyj : trafiona->wzor.size();
        i = zuzyte > tekst.size() - i ? tekst.size() : i + zuzyte;
        niePrzepisane = i;
    }
    przepisz();
    return w;
}

}  // namespace

std::vector<Regula> polaczReguly(std::initializer_list<std::span<const Regula>> kawalki) {
    std::vector<Regula> reguly;
    for (std::span<const Regula> kawalek : kawalki) reguly.insert(reguly.end(), kawalek.begin(), kawalek.end());
    return reguly;
}

std::string oczysc(const std::string& tekst, std::span<const Regula> reguly, ZnakiUtf8 znaki, std::size_t koniec) {
    std::string wynik(std::min(koniec, tekst.size()), '\0');
    wynik.resize(oczyscDo(tekst, reguly, znaki, koniec, wynik.data()));
    return wynik;
}

void oczyscWMiejscu(std::string& tekst, std::span<const Regula> reguly, ZnakiUtf8 znaki, std::size_t koniec) {
    for (const Regula& r : reguly) {
        const bool krotsza = r.zamiana.size() <= r.wzor.size() && (r.zuzyj == 0 || r.zuzyj >= r.wzor.size());
        if (!krotsza) {
            tekst = oczysc(tekst, reguly, znaki, koniec);
            return;
        }
    }
    tekst.resize(oczyscDo(tekst, reguly, znaki, koniec, tekst.data()));
}

}  // namespace czyszczenie
