/*
 * Maps between country names, alpha-2 and alpha-3 codes, and VAT number prefixes using one
 * constant table in Polish-name order. Each lookup direction has its own hash index, built once on
 * first call from the rows whose flag allows that direction. Where a text repeats, the first row
 * keeps the entry because emplace ignores later duplicates. Names are upper-cased, trimmed and
 * have spaces collapsed before lookup, and Polish names returned for alpha-2 codes get capitals
 * only at word starts. Helpers also test EU membership and put the country code in front of a tax
 * number unless it already starts with it.
 */
#include "model/kraje.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "model/tekst.h"

namespace {

struct Kraj {
    const char* nazwaPolska;     // wielkimi literami
    std::string_view kod2;       // widok: porównanie zaczyna się od długości
    const char* kod3;            // nullptr: wiersza nie ma w zamianie alfa-3 na nazwę
    const char* nazwaAngielska;  // nullptr: brak nazwy angielskiej
    bool nazwaNaKod;             // wiersz rozpoznawany po nazwie
    bool kodNaNazwe;             // wiersz zamiany alfa-2 na nazwę
};

// Kolejność nazw polskich; przy szukaniu wygrywa pierwszy pasujący wiersz.
constexpr Kraj kraje[] = {
    {"AFGANISTAN", "AF", nullptr, nullptr, false, true},
    {"ALBANIA", "AL", "ALB", "ALBANIA", true, true},
    {"ALGIERIA", "DZ", "DZA", "ALGERIA", true, true},
    {"ANGOLA", "AO", "AGO", nullptr, false, false},
    {"ARABIA SAUDYJSKA", "SA", "SAU", "SAUDI ARABIA", true, true},
    {"ARGENTYNA", "AR", "ARG", "ARGENTINA", true, true},
    {"ARMENIA", "AM", "ARM", "ARMENIA", true, true},
    {"AUSTRALIA", "AU", "AUS", "AUSTRALIA", true, true},
    {"AUSTRIA", "AT", "AUT", "AUSTRIA", true, true},
    {"AZERBEJDŻAN", "AZ", "AZE", nullptr, false, true},
    {"BAHRAJN", "BH", "BHR", nullptr, false, false},
    {"BELGIA", "BE", "BEL", "BELGIUM", true, true},
    {"BIAŁORUŚ", "BY", "BLR", "BELARUS", true, true},
    {"BOLIWIA", "BO", "BOL", "BOLIVIA, PLURINATIONAL STATE OF", true, true},
    {"BOŚNIA I HERCEGOWINA", "BA", "BIH", "BOSNIA AND HERZEGOVINA", true, true},
    {"BRAZYLIA", "BR", "BRA", "BRAZIL", true, true},
    {"BUŁGARIA", "BG", "BGR", "BULGARIA", true, true},
    {"CHILE", "CL", "CHL", "CHILE", true, true},
    {"CHINY", "CN", "CHN", "CHINA", true, true},
    {"CHORWACJA", "HR", "HRV", "CROATIA", true, true},
    {"CYPR", "CY", "CYP", "CYPRUS", true, true},
    {"CZAD", "TD", "TCD", nullptr, false, true},
    {"CZARNOGÓRA", "ME", "MNE", "MONTENEGRO", true, true},
    {"CZECHY", "CZ", "CZE", "CZECHIA", true, true},
    {"DANIA", "DK", "DNK", "DENMARK", true, true},
    {"EGIPT", "EG", "EGY", "EGYPT", true, true},
    {"EKWADOR", "EC", nullptr, "ECUADOR", true, false},
    {"ESTONIA", "EE", "EST", "ESTONIA", true, true},
    {"FILIPINY", "PH", nullptr, "PHILIPPINES", true, false},
    {"FINLANDIA", "FI", "FIN", "FINLAND", true, true},
    {"FRANCJA", "FR", "FRA", "FRANCE", true, true},
    {"GIBRALTAR", "GI", "GIB", "GIBRALTAR", true, true},
    {"GRECJA", "GR", "GRC", "GREECE", true, true},
    {"GRUZJA", "GE", "GEO", "GEORGIA", true, true},
    {"HISZPANIA", "ES", "ESP", "SPAIN", true, true},
    {"HOLANDIA", "NL", "NLD", "NETHERLANDS", true, true},
    {"HONGKONG", "HK", "HKG", "HONG KONG", true, true},
    {"INDIE", "IN", "IND", "INDIA", true, true},
    {"INDONEZJA", "ID", nullptr, "INDONESIA", true, false},
    {"IRAK", "IQ", "IRQ", "IRAQ", true, true},
    {"IRAN", "IR", "IRN", "IRAN, ISLAMIC REPUBLIC OF", true, true},
    {"IRLANDIA", "IE", "IRL", "IRELAND", true, true},
    {"ISLANDIA", "IS", "ISL", "ICELAND", true, true},
    {"IZRAEL", "IL", "ISR", "ISRAEL", true, true},
    {"JAPONIA", "JP", "JPN", "JAPAN", true, true},
    {"KANADA", "CA", "CAN", "CANADA", true, true},
    {"KATAR", "QA", "QAT", "QATAR", true, true},
    {"KAZACHSTAN", "KZ", "KAZ", nullptr, false, true},
    {"KOLUMBIA", "CO", "COL", "COLOMBIA", true, true},
    {"KONGO", "CG", "COG", nullptr, false, false},
    {"KOREA POŁUDNIOWA", "KR", "KOR", "KOREA, REPUBLIC OF", true, true},
    {"KOSTARYKA", "CR", nullptr, "COSTA RICA", true, true},
    {"KUBA", "CU", nullptr, nullptr, false, true},
    {"KUWEJT", "KW", "KWT", "KUWAIT", true, true},
    {"LAOS", "LA", "LAO", nullptr, false, false},
    {"LIBAN", "LB", "LBN", "LEBANON", true, true},
    {"LIBIA", "LY", "LBY", "LIBYAN ARAB JAMAHIRIYA", true, false},
    {"LIECHTENSTEIN", "LI", "LIE", "LIECHTENSTEIN", true, true},
    {"LITWA", "LT", "LTU", "LITHUANIA", true, true},
    {"LUKSEMBURG", "LU", "LUX", "LUXEMBOURG", true, true},
    {"ŁOTWA", "LV", "LVA", "LATVIA", true, true},
    {"MACEDONIA PÓŁNOCNA", "MK", "MKD", nullptr, true, true},
    {"MALTA", "MT", nullptr, "MALTA", true, true},
    {"MAROKO", "MA", "MAR", "MOROCCO", true, true},
    {"MEKSYK", "MX", "MEX", "MEXICO", true, true},
    {"MOŁDAWIA", "MD", "MDA", "MOLDOVA, REPUBLIC OF", true, true},
    {"MONAKO", "MC", "MCO", nullptr, false, true},
    {"NIEMCY", "DE", "DEU", "GERMANY", true, true},
    {"NORWEGIA", "NO", "NOR", "NORWAY", true, true},
    {"NOWA ZELANDIA", "NZ", "NZL", "NEW ZEALAND", true, true},
    {"PAKISTAN", "PK", "PAK", nullptr, false, true},
    {"PALESTYNA", "PS", "PSE", "PALESTINIAN TERRITORY, OCCUPIED", true, true},
    {"PANAMA", "PA", "PAN", "PANAMA", true, false},
    {"POLSKA", "PL", "POL", "POLAND", true, true},
    {"POŁUDNIOWA AFRYKA", "ZA", "ZAF", nullptr, false, false},
    {"PORTORYKO", "PR", "PRI", nullptr, false, false},
    {"PORTUGALIA", "PT", "PRT", "PORTUGAL", true, true},
    {"ROSJA", "RU", "RUS", "RUSSIAN FEDERATION", true, true},
    {"RUMUNIA", "RO", "ROU", "ROMANIA", true, true},
    {"SAN MARINO", "SM", "SMR", "SAN MARINO", true, true},
    {"SERBIA", "RS", "SRB", "SERBIA", true, true},
    {"SINGAPUR", "SG", "SGP", nullptr, false, true},
    {"SŁOWACJA", "SK", "SVK", "SLOVAKIA", true, true},
    {"SŁOWENIA", "SI", "SVN", "SLOVENIA", true, true},
    {"SOMALIA", "SO", "SOM", nullptr, false, false},
    {"STANY ZJEDNOCZONE", "US", "USA", "UNITED STATES", true, true},
    {"SYRIA", "SY", "SYR", "SYRIAN ARAB REPUBLIC", true, true},
    {"SZWAJCARIA", "CH", "CHE", "SWITZERLAND", true, true},
    {"SZWECJA", "SE", "SWE", "SWEDEN", true, true},
    {"TAJLANDIA", "TH", "THA", nullptr, false, true},
    {"TAJWAN", "TW", "TWN", "TAIWAN, PROVINCE OF CHINA", true, true},
    {"TUNEZJA", "TN", "TUN", "TUNISIA", true, true},
    {"TURCJA", "TR", "TUR", "TURKEY", true, true},
    {"UKRAINA", "UA", "UKR", "UKRAINE", true, true},
    {"WENEZUELA", "VE", "VEN", nullptr, false, true},
    {"WĘGRY", "HU", "HUN", "HUNGARY", true, true},
    {"WIELKA BRYTANIA", "GB", "GBR", "UNITED KINGDOM", true, true},
    {"WIETNAM", "VN", "VNM", "VIET NAM", true, true},
    {"WŁOCHY", "IT", "ITA", "ITALY", true, true},
    {"ZJEDNOCZONE EMIRATY ARABSKIE", "AE", "ARE", "UNITED ARAB EMIRATES", true, true},
};

// Compared byte for byte, so a two-byte input such as "de" is not recognised.
constexpr const char* krajeUE[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "GR", "ES", "IE",
                                   "LT", "LU", "LV", "MT", "NL", "DE", "PT", "RO", "SK", "SI", "SE", "HU", "IT"};

// Odwrotność zamienNaWielkieLitery: wielka litera -> mała.
std::array<unsigned char, 256> zbudujMaleLitery() {
    std::array<unsigned char, 256> male{};
    for (unsigned b = 0; b < 256; ++b) male[b] = static_cast<unsigned char>(b);
    // Each byte that upper-casing changes gets its upper form mapped back to it. If two bytes
    // upper-case to the same byte, the higher one wins because it is written last.
    for (unsigned b = 0; b < 256; ++b) {
        std::string znak(1, static_cast<char>(b));
        zamienNaWielkieLitery(znak);
        const auto wielka = static_cast<unsigned char>(znak[0]);
        if (wielka != b) male[wielka] = static_cast<unsigned char>(b);
    }
    return male;
}

// Każde słowo od wielkiej litery, dalej małymi; spójnik "i" cały małymi.
std::string wielkaPierwszaLitera(const std::string& nazwa) {
    static const std::array<unsigned char, 256> male = zbudujMaleLitery();
    std::string wynik = nazwa;
    std::size_t poczatekSlowa = 0;
    // Letting i reach size() closes the last word at the end of the text. Each space ends a word,
    // so two spaces in a row only make an empty word that changes nothing.
    for (std::size_t i = 0; i <= wynik.size(); ++i) {
        if (i < wynik.size() && wynik[i] != ' ') continue;
        // Only a one-byte word "I" counts as the conjunction and is lowered whole. In other words
        // the first byte is kept, e.g. "NOWA ZELANDIA" becomes "Nowa Zelandia".
        const bool spojnik = i - poczatekSlowa == 1 && wynik[poczatekSlowa] == 'I';
        for (std::size_t j = poczatekSlowa; j < i; ++j)
            if (j > poczatekSlowa || spojnik) wynik[j] = static_cast<char>(male[static_cast<unsigned char>(wynik[j])]);
        poczatekSlowa = i + 1;
    }
    return wynik;
}

// Tekst wiersza tablicy krajów na indeks wiersza: pierwszy wiersz z danym tekstem wygrywa, jak przy
// przeszukiwaniu tablicy po kolei (czytniki pytają o kraj każdego dokumentu).
using IndeksKrajow = std::unordered_map<std::string_view, std::size_t>;

// teksty(row) yields a fixed array of C strings, and null entries are skipped. The map holds views
// into the table's string literals, which live for the whole program.
template <typename TekstyWiersza>
IndeksKrajow zbudujIndeks(TekstyWiersza teksty) {
    IndeksKrajow indeks;
    for (std::size_t i = 0; i < std::size(kraje); ++i)
        for (const char* tekst : teksty(kraje[i]))
            if (tekst != nullptr) indeks.emplace(tekst, i);
    return indeks;
}

const Kraj* znajdz(const IndeksKrajow& indeks, const std::string& tekst) {
    const auto it = indeks.find(tekst);
    return it == indeks.end() ? nullptr : &kraje[it->second];
}

// Kraje, których numery VAT niosą przedrostek inny niż kod ISO, w obie strony (plik może podać każdy z nich).
constexpr std::pair<std::string_view, std::string_view> przedrostkiVat[] = {{"GR", "EL"}, {"EL", "GR"}};

// Looks only at the first kod.size() bytes of the trimmed number, ignoring case. An empty code
// never counts as a prefix.
bool zaczynaSieKodem(std::string_view numer, std::string_view kod) {
    return !kod.empty() && rowneBezWielkosciLiter(przycietyWidok(numer).substr(0, kod.size()), kod);
}

// Upper-cased and trimmed, e.g. " pl " becomes "PL", the form in which the code indexes hold their
// keys.
std::string kodZnormalizowany(const std::string& kod) {
    std::string wynik = kod;
    zamienNaWielkieLitery(wynik);
    usunSpacjeZKoncow(wynik);
    return wynik;
}

}  // namespace

std::string nazwaKrajuNaKod(std::string_view kraj) {
    // Any two-byte input is taken as a code and returned as it is, even lower case or unknown.
    if (kraj.size() == 2) return std::string(kraj);
    std::string nazwa(kraj);
    zamienNaWielkieLitery(nazwa);
    // Every "THE " is removed, so "THE NETHERLANDS" matches NETHERLANDS. Trimming and collapsing
    // run afterwards to tidy the spaces left behind.
    zamienWszystkie(nazwa, "THE ", "");
    usunSpacjeZKoncow(nazwa);
    zamienWszystkie(nazwa, "  ", " ");
    zamienWszystkie(nazwa, "  ", " ");
    // Only rows with nazwaNaKod take part, each with its Polish name and its English name when it
    // has one. AFGANISTAN, for example, gives "".
    static const IndeksKrajow poNazwie = zbudujIndeks([](const Kraj& k) {
        return std::array<const char*, 2>{k.nazwaNaKod ? k.nazwaPolska : nullptr,
                                          k.nazwaNaKod ? k.nazwaAngielska : nullptr};
    });
    const Kraj* k = znajdz(poNazwie, nazwa);
    return k ? std::string(k->kod2) : "";
}

std::string kodKrajuNaNazwe(const std::string& kod) {
    // Only rows with kodNaNazwe are indexed. kod2 views a string literal, so data() is a
    // terminated C string. "pl" finds POLSKA and returns "Polska", while "EC" returns "" because
    // EKWADOR has the flag off.
    static const IndeksKrajow poKodzie2 = zbudujIndeks([](const Kraj& k) {
        return std::array<const char*, 1>{k.kodNaNazwe ? k.kod2.data() : nullptr};
    });
    const Kraj* k = znajdz(poKodzie2, kodZnormalizowany(kod));
    return k ? wielkaPierwszaLitera(k->nazwaPolska) : "";
}

std::string kodKraju3NaNazwe(const std::string& kod) {
    // Every row with an alpha-3 code is indexed, whatever its flags, so "AGO" gives ANGOLA. The
    // name comes back in upper case, unlike kodKrajuNaNazwe.
    static const IndeksKrajow poKodzie3 =
        zbudujIndeks([](const Kraj& k) { return std::array<const char*, 1>{k.kod3}; });
    const Kraj* k = znajdz(poKodzie3, kodZnormalizowany(kod));
    return k ? k->nazwaPolska : "";
}

bool czyKrajUE(std::string_view kraj) {
    std::string kod(kraj);
    // Longer input is tried as a name and replaced only when a code is found, e.g. "Niemcy" or
    // "Germany" becomes DE and counts as EU. An unknown name is then compared as it is and fails.
    if (kod.size() > 2) {
        const std::string zNazwy = nazwaKrajuNaKod(kod);
        if (zNazwy.size() == 2) kod = zNazwy;
    }
    for (const char* kodUE : krajeUE)
        if (kod == kodUE) return true;
    return false;
}

bool brakNumeruPodatnika(std::string_view numer) {
    const std::string_view n = przycietyWidok(numer);
    // A blank number, or "brak" in any letter case, counts as missing.
    return n.empty() || rowneBezWielkosciLiter(n, "brak");
}

std::string nipZKodemKraju(std::string_view numer, std::string_view kodKraju) {
    if (brakNumeruPodatnika(numer)) return {};
    const std::string_view kod = przycietyWidok(kodKraju);
    // A number that already starts with the country code is returned unchanged, untrimmed.
    if (zaczynaSieKodem(numer, kod)) return std::string(numer);
    // GR and EL are accepted for each other, so country GR with number "EL123" stays "EL123".
    for (const auto& [kodIso, przedrostek] : przedrostkiVat)
        if (rowneBezWielkosciLiter(kod, kodIso) && zaczynaSieKodem(numer, przedrostek)) return std::string(numer);
    // Otherwise the code goes in front, e.g. "DE" and "123456789" give "DE123456789".
    std::string nip(kodKraju);
    nip += numer;
    return nip;
}
