#include "model/strony_kodowe.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "model/tekst.h"
#include "platform/cp1250.h"
#include "platform/szukanie_bajtow.h"

namespace {

// --- tablica zapisów znaków Unicode w Windows-1250 ---

// Zapis jednego znaku: do czterech bajtów Windows-1250 (długość 0: znak znika).
struct Zapis {
    char bajty[4] = {};
    unsigned char dlugosc = 0;
    bool znakStrony = false;  // znak, który strona ma (nie zamiennik)
};

Zapis zapisTekstu(std::string_view tekst) {
    Zapis z;
    z.dlugosc = static_cast<unsigned char>(std::min<std::size_t>(tekst.size(), 4));
    std::memcpy(z.bajty, tekst.data(), z.dlugosc);
    return z;
}

// Znaki o wspólnym zapisie (Windows-1250; zapis "" to znak, który znika).
struct GrupaZnakow {
    const char* zapis;
    const char8_t* znaki;  // UTF-8
};

// Litery łacińskie bez znaków diakrytycznych; litery, które strona ma, biorą potem swój bajt.
constexpr GrupaZnakow literyLacinskie[] = {
    {"A", u8"ÀÃÅĀǍǞǠǺȀȂȦẠẢẤẦẨẪẬẮẰẲẴẶ"},
    {"a", u8"àãåāǎǟǡǻȁȃȧạảấầẩẫậắằẳẵặª"},
    {"AE", u8"ÆǢǼ"},
    {"ae", u8"æǣǽ"},
    {"C", u8"ĈĊ"},
    {"c", u8"ĉċ"},
    {"D", u8"Ð"},
    {"d", u8"ðȡ"},
    {"DŽ", u8"Ǆ"},
    {"Dž", u8"ǅ"},
    {"dž", u8"ǆ"},
    {"E", u8"ÈÊĒĔĖȄȆȨẸẺẼẾỀỂỄỆ"},
    {"e", u8"èêēĕėȅȇȩẹẻẽếềểễệ"},
    {"f", u8"ƒ"},
    {"G", u8"ĜĞĠĢǤǦǴ"},
    {"g", u8"ĝğġģǥǧǵ"},
    {"H", u8"ĤĦȞ"},
    {"h", u8"ĥħȟ"},
    {"I", u8"ÌÏĨĪĬĮİǏȈȊỈỊ"},
    {"i", u8"ìïĩīĭįıǐȉȋỉị"},
    {"IJ", u8"Ĳ"},
    {"ij", u8"ĳ"},
    {"J", u8"Ĵ"},
    {"j", u8"ĵǰȷ"},
    {"K", u8"ĶǨ"},
    {"k", u8"ķĸǩ"},
    {"L", u8"ĻĿ"},
    {"l", u8"ļŀ"},
    {"LJ", u8"Ǉ"},
    {"Lj", u8"ǈ"},
    {"lj", u8"ǉ"},
    {"N", u8"ÑŅŊǸ"},
    {"n", u8"ñņŉŋǹ"},
    {"NJ", u8"Ǌ"},
    {"Nj", u8"ǋ"},
    {"nj", u8"ǌ"},
    {"O", u8"ÒÕØŌŎƠǑǪǬǾȌȎȪȬȮȰỌỎỐỒỔỖỘỚỜỞỠỢ"},
    {"o", u8"òõøōŏơǒǫǭǿȍȏȫȭȯȱọỏốồổỗộớờởỡợº"},
    {"OE", u8"Œ"},
    {"oe", u8"œ"},
    {"R", u8"ŖȐȒ"},
    {"r", u8"ŗȑȓ"},
    {"S", u8"Ŝ"},
    {"s", u8"ŝſ"},
    {"SS", u8"ẞ"},
    {"Ş", u8"Ș"},  // przecinek pod literą: w Windows-1250 ta sama litera z ogonkiem
    {"ş", u8"ș"},
    {"Ţ", u8"Ț"},
    {"ţ", u8"ț"},
    {"T", u8"Ŧ"},
    {"t", u8"ŧ"},
    {"TH", u8"Þ"},
    {"th", u8"þ"},
    {"U", u8"ÙÛŨŪŬŲƯǓǕǗǙǛȔȖỤỦỨỪỬỮỰ"},
    {"u", u8"ùûũūŭųưǔǖǘǚǜȕȗụủứừửữự"},
    {"W", u8"Ŵ"},
    {"w", u8"ŵ"},
    {"Y", u8"ŶŸȲỲỴỶỸ"},
    {"y", u8"ÿŷȳỳỵỷỹ"},
    {"Z", u8"Ƶ"},
    {"z", u8"ƶ"},
    {"ff", u8"ﬀ"},
    {"fi", u8"ﬁ"},
    {"fl", u8"ﬂ"},
    {"ffi", u8"ﬃ"},
    {"ffl", u8"ﬄ"},
    {"st", u8"ﬅﬆ"},
    {"1", u8"¹"},
    {"2", u8"²"},
    {"3", u8"³"},
    {"!", u8"¡"},
};

// Grecka w zapisie łacińskim (ELOT 743, litery z akcentem jak bez niego).
constexpr GrupaZnakow literyGreckie[] = {
    {"A", u8"ΑΆ"},   {"a", u8"αά"},       {"V", u8"Β"},  {"v", u8"β"},   {"G", u8"Γ"},   {"g", u8"γ"},
    {"D", u8"Δ"},    {"d", u8"δ"},        {"E", u8"ΕΈ"}, {"e", u8"εέ"},  {"Z", u8"Ζ"},   {"z", u8"ζ"},
    {"I", u8"ΗΉΙΊΪ"}, {"i", u8"ηήιίϊΐ"}, {"TH", u8"Θ"}, {"th", u8"θ"},  {"K", u8"Κ"},   {"k", u8"κ"},
    {"L", u8"Λ"},    {"l", u8"λ"},        {"M", u8"Μ"},  {"m", u8"μ"},   {"N", u8"Ν"},   {"n", u8"ν"},
    {"X", u8"Ξ"},    {"x", u8"ξ"},        {"O", u8"ΟΌΩΏ"}, {"o", u8"οόωώ"}, {"P", u8"Π"}, {"p", u8"π"},
    {"R", u8"Ρ"},    {"r", u8"ρ"},        {"S", u8"Σ"},  {"s", u8"σς"},  {"T", u8"Τ"},   {"t", u8"τ"},
    {"Y", u8"ΥΎΫ"},  {"y", u8"υύϋΰ"},     {"F", u8"Φ"},  {"f", u8"φ"},   {"CH", u8"Χ"},  {"ch", u8"χ"},
    {"PS", u8"Ψ"},   {"ps", u8"ψ"},
};

// Cyrylica w polskiej transliteracji: wielkie i małe litery mają ten sam zamiennik; "" = litera pomijana.
constexpr GrupaZnakow grupyCyrylicy[] = {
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
    {"J", u8"ІЙйіҊҋӢӣ"},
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
struct ZakresZnakow {
    char32_t od, doZnaku;
    const char* zapis;
};
constexpr ZakresZnakow zakresyCyrylicy[] = {{0x0460, 0x0481, "ja"}, {0x0482, 0x0489, ""}};

// Odstępy, kreski, cudzysłowy i znaki niewidoczne, których strona nie ma.
constexpr GrupaZnakow znakiTypograficzne[] = {
    {" ", u8"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2008\u2009\u200A\u205F\u3000"},
    {"\xA0", u8"\u2007\u202F"},  // odstępy nierozdzielające: twarda spacja
    {"", u8"\u200B\u200C\u200D\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2060\u2061\u2062\u2063\u2064"
         u8"\u2066\u2067\u2068\u2069\uFEFF"},
    {"-", u8"\u2010\u2011\u2012\u2015\u2043\u2212\uFE63\uFF0D"},
    {"'", u8"\u201B\u2032\u02B9\u02BB\u02BC"},
    // Cudzysłów drukarski, nie '"': przekodowanie idzie przed podziałem na pola i znaczniki.
    {"\x94", u8"\u201F\u2033\u02BA"},
    {".", u8"\u2024"},
    {"/", u8"\u2044\u2215"},
};

// Numer znaku z UTF-8 tablicy grup (zawsze poprawnego); przesuwa p za znak.
char32_t nastepnyZnak(const char8_t*& p) {
    char32_t znak = 0;
    const std::size_t dlugosc =
        znakUtf8(reinterpret_cast<const char*>(p), std::char_traits<char8_t>::length(p), znak);
    if (dlugosc == 0) {
        znak = *p;
        p += 1;
    } else {
        p += dlugosc;
    }
    return znak;
}

// Znak łączący (akcent zapisu rozłożonego) z literami, z którymi strona ma złożoną literę.
struct ZlozenieZnaku {
    char32_t znak;
    const char* litery;
    const char* zlozone;  // Windows-1250, litera po literze
};
constexpr ZlozenieZnaku zlozenia[] = {
    {0x0301, "AaCcEeIiLlNnOoRrSsUuYyZz", "ÁáĆćÉéÍíĹĺŃńÓóŔŕŚśÚúÝýŹź"},  // kreska
    {0x030C, "CcDdEeLlNnRrSsTtZz", "ČčĎďĚěĽľŇňŘřŠšŤťŽž"},              // haczek
    {0x0328, "AaEe", "ĄąĘę"},                                          // ogonek
    {0x0307, "Zz", "Żż"},                                              // kropka
    {0x0308, "AaEeOoUu", "ÄäËëÖöÜü"},                                  // dwie kropki
    {0x0327, "CcSsTt", "ÇçŞşŢţ"},                                      // ogonek pod literą
    {0x0326, "SsTt", "ŞşŢţ"},                                          // przecinek pod literą
    {0x0306, "Aa", "Ăă"},                                              // łuk
    {0x030B, "OoUu", "ŐőŰű"},                                          // podwójna kreska
    {0x030A, "Uu", "Ůů"},                                              // kółko
    {0x0302, "AaIiOo", "ÂâÎîÔô"},                                      // daszek
};
constexpr char32_t PIERWSZY_LACZACY = 0x0300, OSTATNI_LACZACY = 0x036F;

// Zapisy znaków: gęsto do U+07FF (łacina, greka, cyrylica), rzadziej wyżej (posortowane, szukane połowieniem).
class TablicaZnakow {
public:
    TablicaZnakow() {
        ponizej800.fill(zapisTekstu("?"));
        for (unsigned z = 0; z < 0x80; ++z) {
            const char bajt = static_cast<char>(z);
            ponizej800[z] = zapisTekstu(std::string_view(&bajt, 1));
        }
        for (char32_t z = PIERWSZY_LACZACY; z <= OSTATNI_LACZACY; ++z) ponizej800[z] = Zapis{};
        std::map<char32_t, Zapis> wyzej;
        const auto ustaw = [&](char32_t znak, std::string_view zapis) {
            if (znak < 0x800)
                ponizej800[znak] = zapisTekstu(zapis);
            else
                wyzej[znak] = zapisTekstu(zapis);
        };
        for (const ZakresZnakow& zakres : zakresyCyrylicy)
            for (char32_t z = zakres.od; z <= zakres.doZnaku; ++z) ustaw(z, zakres.zapis);
        for (const std::span<const GrupaZnakow> grupy :
             {std::span<const GrupaZnakow>(literyLacinskie), std::span<const GrupaZnakow>(literyGreckie),
              std::span<const GrupaZnakow>(grupyCyrylicy), std::span<const GrupaZnakow>(znakiTypograficzne)}) {
            for (const GrupaZnakow& grupa : grupy)
                for (const char8_t* p = grupa.znaki; *p != 0;) ustaw(nastepnyZnak(p), grupa.zapis);
        }
        // Znaki strony wygrywają z każdą grupą.
        for (unsigned i = 0; i < 128; ++i) {
            const char bajt = static_cast<char>(0x80 + i);
            if (platforma::znakiCp1250[i] == 0) continue;
            ustaw(platforma::znakiCp1250[i], std::string_view(&bajt, 1));
            const char32_t znak = platforma::znakiCp1250[i];
            (znak < 0x800 ? ponizej800[znak] : wyzej[znak]).znakStrony = true;
        }
        powyzej800.assign(wyzej.begin(), wyzej.end());
    }

    const Zapis& zapis(char32_t znak) const {
        if (znak < 0x800) return ponizej800[znak];
        const auto it = std::lower_bound(powyzej800.begin(), powyzej800.end(), znak,
                                         [](const auto& wpis, char32_t z) { return wpis.first < z; });
        return it != powyzej800.end() && it->first == znak ? it->second : ponizej800['?'];
    }

private:
    std::array<Zapis, 0x800> ponizej800;
    std::vector<std::pair<char32_t, Zapis>> powyzej800;
};

const TablicaZnakow& tablicaZnakow() {
    static const TablicaZnakow tablica;
    return tablica;
}

// Litera Windows-1250 złożona z litery i znaku łączącego; 0, gdy strona jej nie ma.
char zlozonaLitera(char litera, char32_t laczacy) {
    for (const ZlozenieZnaku& z : zlozenia) {
        if (z.znak != laczacy) continue;
        const char* miejsce = std::strchr(z.litery, litera);
        return litera != 0 && miejsce ? z.zlozone[miejsce - z.litery] : 0;
    }
    return 0;
}

// Przekodowanie dane[i, n) dopisywane do wyjscie od w. W miejscu (wyjscie == dane) staje przed znakiem,
// którego zapis wyprzedziłby odczyt, i zwraca jego pozycję; inaczej wyjście ma miejsce na dwa bajty na bajt
// (najdłuższy zapis, "Szcz", ma dwa razy więcej bajtów niż znak) i zwraca n.
// Bez obserwatora: wywołania i śledzenie sąsiadów par znikają przy kompilacji.
struct BezObserwatora {
    static constexpr bool obserwuje = false;
    void obcyBajt(std::size_t, std::size_t) {}
    void znakSpozaStrony(std::size_t, std::size_t) {}
};

struct ZObserwatorem {
    static constexpr bool obserwuje = true;
    ObserwatorPrzekodowania& obserwator;
    void obcyBajt(std::size_t wejscie, std::size_t wynik) { obserwator.obcyBajt(wejscie, wynik); }
    void znakSpozaStrony(std::size_t wejscie, std::size_t wynik) { obserwator.znakSpozaStrony(wejscie, wynik); }
};

template <bool WMiejscu, class Obserwator = BezObserwatora>
std::size_t przekodujDo(const char* dane, std::size_t i, const std::size_t n, char* wyjscie, std::size_t& w,
                        const OdstepyZaBajty odstepy, Obserwator obserwator = BezObserwatora{}) {
    const TablicaZnakow& tablica = tablicaZnakow();
    const bool regulyAscii = odstepy.ampersand || odstepy.bajt03;
    while (i < n) {
        if (regulyAscii) {
            // Odcinek ASCII bez '&' i 03 przepisany naraz.
            const std::size_t zwykle = kopiowanie::przepiszAsciiDo<'&', '\x03'>(wyjscie + w, dane + i, n - i);
            w += zwykle;
            i += zwykle;
        } else {
            // Odcinek ASCII znaleziony samym odczytem i przesunięty naraz (przed pierwszą zmianą nie przesuwa się).
            const std::size_t koniec = szukanie::pierwszySpozaAscii(dane, i, n);
            if (wyjscie + w != dane + i) std::memmove(wyjscie + w, dane + i, koniec - i);
            w += koniec - i;
            i = koniec;
        }
        if (i >= n) break;
        const auto bajt = static_cast<unsigned char>(dane[i]);
        if (bajt < 0x80) {
            const bool odstep = bajt == '&' ? odstepy.ampersand : odstepy.bajt03;
            wyjscie[w++] = odstep ? ' ' : static_cast<char>(bajt);
            ++i;
            continue;
        }
        char32_t znak = 0;
        const std::size_t dlugosc = znakUtf8(dane + i, n - i, znak);
        if (dlugosc == 0) {
            // Bajt spoza znaku UTF-8: bajt Windows-1250 pliku mieszanego.
            obserwator.obcyBajt(i, w);
            wyjscie[w++] = bajt == 0xAD && odstepy.bajtAD ? ' ' : static_cast<char>(bajt);
            ++i;
            continue;
        }
        if constexpr (Obserwator::obserwuje) {
            if (!tablica.zapis(znak).znakStrony) obserwator.znakSpozaStrony(i, w);
        }
        if (znak >= PIERWSZY_LACZACY && znak <= OSTATNI_LACZACY) {
            if (w > 0) {
                const char zlozona = zlozonaLitera(wyjscie[w - 1], znak);
                if (zlozona != 0) wyjscie[w - 1] = zlozona;
            }
            i += dlugosc;
            continue;
        }
        const Zapis& zapis = tablica.zapis(znak);
        if constexpr (WMiejscu) {
            if (w + zapis.dlugosc > i + dlugosc) return i;
        }
        for (unsigned k = 0; k < zapis.dlugosc; ++k) wyjscie[w++] = zapis.bajty[k];
        i += dlugosc;
    }
    return n;
}

template <class Obserwator = BezObserwatora>
void przekodujWMiejscu(std::string& tekst, const OdstepyZaBajty odstepy, Obserwator obserwator = BezObserwatora{}) {
    std::size_t w = 0;
    const std::size_t n = tekst.size();
    const std::size_t stop = przekodujDo<true>(tekst.data(), 0, n, tekst.data(), w, odstepy, obserwator);
    if (stop == n) {
        tekst.resize(w);
        return;
    }
    // Zapis dłuższy od znaku: reszta do nowego tekstu.
    std::string wynik(w + 2 * (n - stop), '\0');
    std::memcpy(wynik.data(), tekst.data(), w);
    przekodujDo<false>(tekst.data(), stop, n, wynik.data(), w, odstepy, obserwator);
    wynik.resize(w);
    tekst.swap(wynik);
}

constexpr OdstepyZaBajty ODSTEPY_KONWERSJI{.bajtAD = true};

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

// Znaki ISO-8859-2 bajtów A0..BF (od C0 strony są zgodne z Windows-1250).
constexpr char16_t znakiIso8859_2[32] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD,
    0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C,
};

std::array<char, 256> zbudujIso8859_2NaCp1250() {
    std::array<char, 256> tabela{};
    for (unsigned b = 0; b < 256; ++b) tabela[b] = static_cast<char>(b);
    for (unsigned i = 0; i < 32; ++i) tabela[0xA0 + i] = zapisZnakuCp1250(znakiIso8859_2[i])[0];
    return tabela;
}

}  // namespace

std::size_t znakUtf8(const char* dane, const std::size_t n, char32_t& znak) {
    const auto* p = reinterpret_cast<const unsigned char*>(dane);
    if (n < 2 || p[0] < 0xC2 || p[0] > 0xF4) return 0;
    const auto ciag = [p](std::size_t k) { return (p[k] & 0xC0) == 0x80; };
    if (!ciag(1)) return 0;
    if (p[0] < 0xE0) {
        znak = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        return 2;
    }
    if (n < 3 || !ciag(2)) return 0;
    if (p[0] < 0xF0) {
        znak = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        // Zapis zbyt długi i połówki par zastępczych nie są znakami.
        return znak < 0x800 || (znak >= 0xD800 && znak <= 0xDFFF) ? 0 : 3;
    }
    if (n < 4 || !ciag(3)) return 0;
    znak = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    return znak < 0x10000 || znak > 0x10FFFF ? 0 : 4;
}

bool znakStrony(char32_t znak) { return tablicaZnakow().zapis(znak).znakStrony; }

std::string_view zapisZnakuCp1250(char32_t znak) {
    const Zapis& zapis = tablicaZnakow().zapis(znak);
    return std::string_view(zapis.bajty, zapis.dlugosc);
}

namespace {

// Czy tekst jest poprawnym UTF-8; wielobajtowe: czy ma znak wielobajtowy.
bool poprawnyUtf8(std::string_view tekst, bool& wielobajtowe) {
    wielobajtowe = false;
    const std::size_t n = tekst.size();
    for (std::size_t i = szukanie::pierwszySpozaAscii(tekst.data(), 0, n); i < n;
         i = szukanie::pierwszySpozaAscii(tekst.data(), i, n)) {
        char32_t znak = 0;
        const std::size_t dlugosc = znakUtf8(tekst.data() + i, n - i, znak);
        if (dlugosc == 0) return false;
        wielobajtowe = true;
        i += dlugosc;
    }
    return true;
}

}  // namespace

bool czyUtf8ZLiterami(std::string_view tekst) {
    bool wielobajtowe = false;
    return poprawnyUtf8(tekst, wielobajtowe) && wielobajtowe;
}

bool czyPoprawnyUtf8(std::string_view tekst) {
    bool wielobajtowe = false;
    return poprawnyUtf8(tekst, wielobajtowe);
}

bool paraWielkichLiter(const char* p) {
    const auto pierwsza = static_cast<unsigned char>(p[0]);
    const auto druga = static_cast<unsigned char>(p[1]);
    return (pierwsza == 0xC6 || pierwsza == 0xCA || pierwsza == 0xD1 || pierwsza == 0xD3) &&
           (druga == 0xA3 || druga == 0xA5 || druga == 0xAF || druga == 0x8C || druga == 0x8F);
}

bool czyCzytacJakoUtf8(std::string_view tekst, KodowanieFormatu format) {
    if (tekst.starts_with("\xEF\xBB\xBF")) return true;
    const bool formatUtf8 = format == KodowanieFormatu::utf8;
    const TablicaZnakow& tablica = tablicaZnakow();
    const std::size_t n = tekst.size();
    bool obcyBajt = false;   // bajt spoza poprawnego znaku UTF-8
    bool innyZnak = false;   // poprawny znak wielobajtowy, który nie jest parą wielkich liter
    bool spozaAscii = false;
    // Przejście kończy się, gdy wynik jest już pewny: w formacie Windows-1250 na pierwszym obcym bajcie,
    // w formacie UTF-8 na pierwszym znaku strony (zwykle pierwsza polska litera).
    for (std::size_t i = szukanie::pierwszySpozaAscii(tekst.data(), 0, n); i < n;
         i = szukanie::pierwszySpozaAscii(tekst.data(), i, n)) {
        spozaAscii = true;
        char32_t znak = 0;
        const std::size_t dlugosc = znakUtf8(tekst.data() + i, n - i, znak);
        if (dlugosc == 0) {
            if (!formatUtf8) return false;
            obcyBajt = true;
            ++i;
            continue;
        }
        if (dlugosc != 2 || !paraWielkichLiter(tekst.data() + i)) {
            innyZnak = true;
            if (formatUtf8 && tablica.zapis(znak).znakStrony) return true;
        }
        i += dlugosc;
    }
    // Tu żaden poprawny znak nie jest znakiem strony albo format jest w Windows-1250 bez obcych bajtów.
    if (formatUtf8 && !spozaAscii) return true;  // sam ASCII: przekodowanie niczego nie zmienia
    return !obcyBajt && innyZnak;
}

void iso8859_2NaCp1250WMiejscu(std::string& tekst) {
    static const std::array<char, 256> tabela = zbudujIso8859_2NaCp1250();
    for (char& z : tekst) z = tabela[static_cast<unsigned char>(z)];
}

std::string konwertujUtf8NaCp1250(const std::string& tekst) {
    std::string wynik(2 * tekst.size(), '\0');
    std::size_t w = 0;
    przekodujDo<false>(tekst.data(), 0, tekst.size(), wynik.data(), w, ODSTEPY_KONWERSJI);
    wynik.resize(w);
    usunKonczaceZnakiZerowe(wynik);
    return wynik;
}

void konwertujUtf8NaCp1250WMiejscu(std::string& tekst) {
    przekodujWMiejscu(tekst, ODSTEPY_KONWERSJI);
    usunKonczaceZnakiZerowe(tekst);
}

void przekodujUtf8WMiejscu(std::string& tekst, const OdstepyZaBajty odstepy) { przekodujWMiejscu(tekst, odstepy); }

void przekodujUtf8WMiejscu(std::string& tekst, const OdstepyZaBajty odstepy, ObserwatorPrzekodowania& obserwator) {
    przekodujWMiejscu(tekst, odstepy, ZObserwatorem{obserwator});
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
