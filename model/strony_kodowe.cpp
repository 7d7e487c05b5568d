#include "model/strony_kodowe.h"

#include <array>
#include <cstring>
#include <string_view>

#include "model/tekst.h"
#include "platform/cp1250.h"
#include "platform/szukanie_bajtow.h"

namespace {

// --- UTF-8 -> Windows-1250 ---

// Znaki o dwubajtowym UTF-8 z bajtem wiodącym C2..C5 (U+0080..U+017F), których tablica nie bierze.
constexpr char16_t pominiete[] = {0x00A0, 0x00AD, 0x00B0, 0x00F7};

// Indeks: (bajt wiodący - 0xC2) * 64 + (drugi bajt - 0x80); 0 = brak w tablicy.
std::array<unsigned char, 4 * 64> zbudujDwubajtoweNaCp1250() {
    std::array<unsigned char, 4 * 64> tabela{};
    for (unsigned i = 0; i < 128; ++i) {
        const char16_t znak = platforma::znakiCp1250[i];
        if (znak < 0x80 || znak > 0x17F) continue;
        bool pominiety = false;
        for (char16_t p : pominiete) pominiety = pominiety || p == znak;
        if (pominiety) continue;
        const unsigned wiodacy = 0xC0 | (znak >> 6);
        const unsigned drugi = 0x80 | (znak & 0x3F);
        tabela[(wiodacy - 0xC2) * 64 + (drugi - 0x80)] = static_cast<unsigned char>(0x80 + i);
    }
    return tabela;
}

const std::array<unsigned char, 4 * 64> dwubajtoweNaCp1250 = zbudujDwubajtoweNaCp1250();

// --- transliteracja cyrylicy ---

struct GrupaCyrylicy {
    const char* zamiennik;  // Windows-1250
    const char8_t* znaki;   // UTF-8
};

// Wielkie i małe litery mają ten sam zamiennik; "" = litera pomijana.
constexpr GrupaCyrylicy grupyCyrylicy[] = {
    {"A", u8"АаӐӑӒӓ"},
    {"B", u8"Бб"},
    {"C", u8"ЦцҴҵ"},
    {"Ch", u8"ХхҲҳӼӽӾӿ"},
    {"Cz", u8"ЏЧчџҶҷҸҹӋӌӴӵ"},
    {"D", u8"ЂДдђ"},
    {"E", u8"ЀЕЭеэѐӬӭ"},
    {"F", u8"Фф"},
    {"G", u8"ЃГгѓҐґҒғҔҕӶӷӺӻ"},
    {"I", u8"ЇЈЍИиїјѝӤӥ"},
    {"J", u8"ІЙйіҊҋӢ"},
    {"Ja", u8"Яя"},
    {"Je", u8"Єє"},
    {"Jo", u8"ЁёҼҽҾҿӖӗӘәӚӛ"},
    {"Ju", u8"Юю"},
    {"K", u8"ЌКкќҚқҜҝҞҟҠҡӃӄ"},
    {"L", u8"ЉЛлљ"},
    {"M", u8"Мм"},
    {"N", u8"ЊНнњҢңҤҥҺһӇӈ"},
    {"O", u8"ОоҨҩӀӏӦӧӨөӪӫ"},
    {"P", u8"ПпҦҧ"},
    {"R", u8"Рр"},
    {"S", u8"СсҪҫ"},
    {"Sz", u8"Шш"},
    {"Szcz", u8"Щщ"},
    {"T", u8"ЋТтћҬҭ"},
    {"U", u8"ЎУуўҮүҰұӮӯӰӱӲӳ"},
    {"W", u8"Вв"},
    {"Y", u8"ЫыӸӹ"},
    {"Z", u8"ЅЗзѕҘҙӞӟ"},
    {"Ż", u8"ЖжҖҗӁӂӜӝ"},
    {"ja", u8"ҎҏӅӆӉӊӍӎӔӕӠӡ"},
    {"", u8"ЪЬъьҌҍ"},
};
// Zakresy o wspólnym zamienniku: Ѡ..ҁ to "ja", znaki łączące i oznaczenia U+0482..U+0489 są pomijane.
struct ZakresCyrylicy {
    char16_t od, doZnaku;
    const char* zamiennik;
};
constexpr ZakresCyrylicy zakresyCyrylicy[] = {{0x0460, 0x0481, "ja"}, {0x0482, 0x0489, ""}};

struct Transliteracja {
    std::array<const char*, 256> zamienniki{};  // indeks: znak - U+0400; nullptr = poza tablicą
};

Transliteracja zbudujTransliteracje() {
    Transliteracja t;
    for (const ZakresCyrylicy& zakres : zakresyCyrylicy)
        for (char16_t z = zakres.od; z <= zakres.doZnaku; ++z) t.zamienniki[z - 0x400] = zakres.zamiennik;
    for (const GrupaCyrylicy& grupa : grupyCyrylicy) {
        for (const char8_t* p = grupa.znaki; p[0] != 0 && p[1] != 0; p += 2) {
            const unsigned znak = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
            if (znak >= 0x400 && znak <= 0x4FF) t.zamienniki[znak - 0x400] = grupa.zamiennik;
        }
    }
    return t;
}

const Transliteracja transliteracja = zbudujTransliteracje();

// --- Windows-1250 -> UTF-8 ---

struct ZamianaCp1250 {
    unsigned char bajt;
    const char* zapis;  // nullptr = bajt kopiowany bez zmian
};

// Bajty zapisywane inaczej niż według strony kodowej.
constexpr ZamianaCp1250 zamianyCp1250[] = {
    {0x92, "'"},  {0x84, "\""}, {0x93, "\""}, {0x94, "\""}, {0x8B, "\""},  {0x9B, "\""},
    {0x85, "\""}, {0xBD, "\""}, {0x86, "+"},  {0x95, "."},  {0x89, "%"},   {0xA0, " "},
    {0x96, ""},   {0x97, ""},   {0x99, ""},   {0xA1, ""},   {0xA2, ""},    {0xB2, ""},
    {0x26, ""},
    // Poza tablicą: zostają jako pojedyncze bajty.
    {0x82, nullptr}, {0x87, nullptr}, {0x91, nullptr}, {0xAD, nullptr}, {0xF7, nullptr}, {0xFF, nullptr},
};

std::array<std::string, 256> zbudujCp1250NaUtf8() {
    std::array<std::string, 256> tabela;
    for (unsigned b = 0; b < 256; ++b) {
        const char16_t znak = b < 0x80 ? static_cast<char16_t>(b) : platforma::znakiCp1250[b - 0x80];
        if (b < 0x80 || znak == 0) {
            tabela[b] = std::string(1, static_cast<char>(b));  // ASCII i bajty nieprzypisane
        } else if (znak < 0x800) {
            tabela[b] = {static_cast<char>(0xC0 | (znak >> 6)), static_cast<char>(0x80 | (znak & 0x3F))};
        } else {
            tabela[b] = {static_cast<char>(0xE0 | (znak >> 12)), static_cast<char>(0x80 | ((znak >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (znak & 0x3F))};
        }
    }
    for (const ZamianaCp1250& z : zamianyCp1250)
        tabela[z.bajt] = z.zapis ? std::string(z.zapis) : std::string(1, static_cast<char>(z.bajt));
    return tabela;
}

const std::array<std::string, 256> cp1250NaUtf8 = zbudujCp1250NaUtf8();

}  // namespace

namespace {

// Przekodowanie od początku do wyjście; wyjściem może być sam tekst (żaden znak nie daje więcej bajtów,
// niż zużywa, więc zapis nigdy nie wyprzedza odczytu).
std::size_t konwertujUtf8Do(const char* const dane, const std::size_t n, char* const wyjscie) {
    std::size_t w = 0;
    std::size_t i = 0;
    while (i < n) {
        const auto bajt = static_cast<unsigned char>(dane[i]);
        if (bajt < 0x80) {
            // Ciąg ASCII kopiowany naraz.
            const std::size_t j = szukanie::pierwszySpozaAscii(dane, i + 1, n);
            if (wyjscie + w != dane + i) std::memmove(wyjscie + w, dane + i, j - i);
            w += j - i;
            i = j;
        } else if (bajt >= 0xC2 && bajt <= 0xC5) {
            if (i + 1 < n) {
                const auto drugi = static_cast<unsigned char>(dane[i + 1]);
                if (drugi >= 0x80 && drugi <= 0xBF) {
                    const unsigned char znak = dwubajtoweNaCp1250[(bajt - 0xC2) * 64 + (drugi - 0x80)];
                    if (znak != 0) wyjscie[w++] = static_cast<char>(znak);
                }
            }
            i += 2;  // para zużyta także wtedy, gdy jej nie ma w tablicy
        } else if (bajt == 0xE2 && i + 2 < n && static_cast<unsigned char>(dane[i + 1]) == 0x82 &&
                   static_cast<unsigned char>(dane[i + 2]) == 0xAC) {
            wyjscie[w++] = '\x80';
            i += 3;
        } else {
            wyjscie[w++] = bajt == 0xAD ? ' ' : static_cast<char>(bajt);
            ++i;
        }
    }
    return w;
}

}  // namespace

std::string konwertujUtf8NaCp1250(const std::string& tekst) {
    std::string wynik(tekst.size(), '\0');
    wynik.resize(konwertujUtf8Do(tekst.data(), tekst.size(), wynik.data()));
    usunKonczaceZnakiZerowe(wynik);
    return wynik;
}

void konwertujUtf8NaCp1250WMiejscu(std::string& tekst) {
    tekst.resize(konwertujUtf8Do(tekst.data(), tekst.size(), tekst.data()));
    usunKonczaceZnakiZerowe(tekst);
}

namespace {

// Pozycja pierwszego bajtu D0–D3 (pierwszy bajt litery cyrylicy w UTF-8) w dane[od, n); n, gdy brak.
std::size_t pierwszyBajtCyrylicy(const char* dane, std::size_t od, std::size_t n) {
    return szukanie::pierwszyWPrzedziale(dane, od, n, 0xD0, 0xD3);
}

}  // namespace

std::string transliterujCyrylice(const std::string& tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    const std::size_t n = tekst.size();
    std::size_t bezZmian = 0;  // początek odcinka przepisywanego naraz
    for (std::size_t i = pierwszyBajtCyrylicy(tekst.data(), 0, n); i < n;
         i = pierwszyBajtCyrylicy(tekst.data(), i + 1, n)) {
        if (i + 1 < n) {
            const auto bajt = static_cast<unsigned char>(tekst[i]);
            const auto drugi = static_cast<unsigned char>(tekst[i + 1]);
            if (drugi >= 0x80 && drugi <= 0xBF) {
                const unsigned znak = ((bajt & 0x1Fu) << 6) | (drugi & 0x3Fu);
                const char* zamiennik = transliteracja.zamienniki[znak - 0x400];
                if (zamiennik) {
                    wynik.append(tekst, bezZmian, i - bezZmian);
                    wynik += zamiennik;
                    ++i;
                    bezZmian = i + 1;
                }
            }
        }
    }
    wynik.append(tekst, bezZmian, n - bezZmian);
    usunKonczaceZnakiZerowe(wynik);
    return wynik;
}

void transliterujCyryliceWMiejscu(std::string& tekst) {
    if (pierwszyBajtCyrylicy(tekst.data(), 0, tekst.size()) < tekst.size())
        tekst = transliterujCyrylice(tekst);
    else
        usunKonczaceZnakiZerowe(tekst);
}

std::string konwertujCp1250NaUtf8(const std::string& tekst) {
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 10);
    for (char znak : tekst) {
        const auto bajt = static_cast<unsigned char>(znak);
        if (bajt < 0x80 && bajt != '&')
            wynik += znak;
        else
            wynik += cp1250NaUtf8[bajt];
    }
    return wynik;
}

std::string przytnijTekstUtf8(const std::string& tekst, std::size_t n) {
    if (tekst.size() <= n) return tekst;
    if (n >= 1) {
        const auto bajt = static_cast<unsigned char>(tekst[n - 1]);
        if (bajt >= 0xC3 && bajt <= 0xC5) return tekst.substr(0, n + 1);
    }
    return tekst.substr(0, n);
}
