#include "readers/xml/czyszczenie_tekstu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace czyszczenie {

namespace {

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

// Wynik zapisywany od początku bufora wyjściowego. Żadna reguła nie daje więcej bajtów, niż zużywa,
// więc wyjściem może być sam tekst (zapis nigdy nie wyprzedza odczytu).
std::size_t oczyscDo(const std::string& tekst, std::span<const Regula> reguly, std::size_t koniec, char* wyjscie) {
    if (koniec > tekst.size()) koniec = tekst.size();
    // Reguły pogrupowane po pierwszym bajcie wzorca, w kolejności tabeli. Wzorzec do 8 bajtów porównywany
    // jednym słowem (bajty DOWOLNY poza maską), gdy za pozycją jest jeszcze 8 bajtów tekstu.
    std::array<std::vector<RegulaZeSlowem>, 256> poPierwszymBajcie;
    for (const Regula& r : reguly) {
        if (!r.wzor.empty()) poPierwszymBajcie[static_cast<unsigned char>(r.wzor[0])].push_back(zeSlowem(r));
    }
    // Bajty, przy których coś może się stać (początek reguły); resztę kopiujemy odcinkami.
    std::array<bool, 256> specjalny{};
    for (unsigned b = 0; b < 256; ++b) specjalny[b] = !poPierwszymBajcie[b].empty();
    // Bajt tylko z reguł, których wzorce mają drugi bajt z krótkiej listy: specjalny tylko przed nim.
    std::vector<szukanie::ZwykleBajty::Para> pary;
    for (unsigned b = 0; b < 256; ++b) {
        if (poPierwszymBajcie[b].empty()) continue;
        szukanie::ZwykleBajty::Para para{static_cast<char>(b), {}, 0};
        bool dowolnyDrugi = false;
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

std::string tekstZEncjiNawiasow(std::string_view tekst) {
    std::string wynik(tekst);
    zamienWszystkieWMiejscu(wynik, "&lt;", "<");
    zamienWszystkieWMiejscu(wynik, "&gt;", ">");
    return wynik;
}

std::vector<Regula> polaczReguly(std::initializer_list<std::span<const Regula>> kawalki) {
    std::vector<Regula> reguly;
    for (std::span<const Regula> kawalek : kawalki) reguly.insert(reguly.end(), kawalek.begin(), kawalek.end());
    return reguly;
}

std::string oczysc(const std::string& tekst, std::span<const Regula> reguly, std::size_t koniec) {
    std::string wynik(std::min(koniec, tekst.size()), '\0');
    wynik.resize(oczyscDo(tekst, reguly, koniec, wynik.data()));
    return wynik;
}

void oczyscWMiejscu(std::string& tekst, std::span<const Regula> reguly, std::size_t koniec) {
    for (const Regula& r : reguly) {
        const bool krotsza = r.zamiana.size() <= r.wzor.size() && (r.zuzyj == 0 || r.zuzyj >= r.wzor.size());
        if (!krotsza) {
            tekst = oczysc(tekst, reguly, koniec);
            return;
        }
    }
    tekst.resize(oczyscDo(tekst, reguly, koniec, tekst.data()));
}

}  // namespace czyszczenie
