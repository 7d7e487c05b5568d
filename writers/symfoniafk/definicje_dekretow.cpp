/*
 * Turns a Symfonia FK booking-definition text into tokens for one document. Normalising
 * upper-cases the text, turns separators into spaces, collapses runs of spaces and removes spaces
 * inside brackets. When the text has sections, only the body of the "[FORM]{...}" section matching
 * the document's payment-form name is tokenised. A missing or empty section yields a problem text,
 * and then the whole text is tokenised. Problem texts name the document kind through
 * nazwyRodzajow.
 */
#include "writers/symfoniafk/definicje_dekretow.h"

#include "model/liczby_daty.h"

namespace {

struct NazwaRodzaju {
    std::string_view rodzaj;
    const char* nazwa;
};

// Nazwy rodzajów w tekście problemu; rodzaj spoza tabeli stoi w nim swoim kodem.
const NazwaRodzaju nazwyRodzajow[] = {
    {"FVZT", "Faktury zakupu - towar"},
    {"KFVZT", "Korekty faktur zakupu - towar"},
    {"FVZK", "Faktury zakupu - koszty"},
    {"KFVZK", "Korekty faktur zakupu - koszty"},
    {"FVSF", "Faktury sprzedaży - zafiskalizowane"},
    {"KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych"},
    {"FVSN", "Faktury sprzedaży - niezafiskalizowane"},
    {"KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych"},
    {"RDF", "Raporty fiskalne dobowe sprzedaży"},
    {"SMRDF", "Suma miesięczna raportów fiskalnych dobowych"},
    {"FVSWALOPL", "Faktury sprzedaży zagraniczne opodatkowane w PL"},
    {"KFVSWALOPL", "Korekty faktur sprzedaży zagranicznych opodatkowanych w PL"},
    {"FVSWALNP", "Faktury sprzedaży zagraniczne - stawka NP"},
    {"KFVSWALNP", "Korekty faktur sprzedaży zagranicznych - stawka NP"},
    {"FVSWALZEROP", "Faktury sprzedaży zagraniczne - stawka 0%"},
    {"KFVSWALZEROP", "Korekty faktur sprzedaży zagranicznych - stawka 0%"},
    {"FVSWALOBCA", "Faktury sprzedaży zagraniczne - stawka zagr."},
    {"KFVSWALOBCA", "Korekty faktur sprzedaży zagranicznych - stawka zagr."},
    {"FVZWAL", "Faktury zakupu zagraniczne"},
    {"KFVZWAL", "Korekty faktur zakupu zagranicznych"},
};


// Exact match; an unknown kind is returned as its own code.
std::string_view nazwaRodzaju(std::string_view rodzaj) {
    for (const NazwaRodzaju& n : nazwyRodzajow)
        if (n.rodzaj == rodzaj) return n.nazwa;
    return rodzaj;
}

// Separatory wpisów (każdy jednym przejściem, w tej kolejności) i odstępy przy nawiasach.
constexpr std::string_view separatory[] = {"ENTER", "\r\n", "\n", "\r", ";", ","};
struct Zamiana {
    std::string_view szukany, zamiennik;
};
// Applied last, so spaces produced from separators next to brackets are removed as well.
constexpr Zamiana odstepyPrzyNawiasach[] = {{"( ", "("}, {" )", ")"}, {"[ ", "["},
                                            {" ]", "]"}, {"{ ", "{"}, {" }", "}"}};
// Each pass turns a run of n spaces into ceil(n/2) spaces: 256 ends as 1, but 257 ends as 2.
constexpr int PRZEJSCIA_PODWOJNYCH_ODSTEPOW = 8;  // bieg do 256 odstępów kończy jako jeden

// Upper-casing comes first, so "enter" or "Enter" also count as line breaks. The definition and
// the section header built later then share the same case.
void normalizuj(std::string& tekst) {
    zamienNaWielkieLitery(tekst);
    for (std::string_view s : separatory) zamienWszystkieWMiejscu(tekst, s, " ");
    for (int i = 0; i < PRZEJSCIA_PODWOJNYCH_ODSTEPOW; ++i) zamienWszystkieWMiejscu(tekst, "  ", " ");
    for (const Zamiana& z : odstepyPrzyNawiasach) zamienWszystkieWMiejscu(tekst, z.szukany, z.zamiennik);
}

// Only checks that all four bracket kinds appear somewhere, not their order or pairing.
bool maSekcje(const std::string& tekst) {
    return tekst.find('[') != std::string::npos && tekst.find(']') != std::string::npos &&
           tekst.find('{') != std::string::npos && tekst.find('}') != std::string::npos;
}

// Każdy ')' od pozycji 1 zamyka żeton: od dwóch miejsc za poprzednim ')' do znaku za nim włącznie.
ListaTekstow zetonyTekstu(std::string_view tekst) {
    ListaTekstow zetony;
    std::size_t poczatek = 0;
    // Tracing "N(302-2-2)R M(201)X": the ')' at 9 gives "N(302-2-2)R" and start 11; the ')' at 17
    // gives " M(201)X", which is trimmed to "M(201)X".
    for (std::size_t p = tekst.find(')'); p != std::string_view::npos; p = tekst.find(')', p + 1)) {
        if (p >= 1) {
            // A ')' at the very end takes no following character.
            const std::size_t koniec = p + 1 < tekst.size() ? p + 2 : p + 1;  // za ostatnim znakiem żetonu
            std::string zeton;
            // Two adjacent ')' leave start at or past end, so an empty token is still pushed.
            if (poczatek < koniec) zeton.assign(tekst.substr(poczatek, koniec - poczatek));
            usunSpacjeZKoncow(zeton);
            zetony.push_back(std::move(zeton));
        }
        // Skips ')' and the one character after it; text after the last token's character is
        // dropped.
        poczatek = p + 2;
    }
    return zetony;
}

}  // namespace

// Only exact upper-case "G", "P" and "KK" are translated.
std::string_view nazwaFormyPlatnosci(std::string_view forma) {
    if (forma == "G") return "gotówka";
    if (forma == "P") return "przelew";
    if (forma == "KK") return "karta kredytowa";
    return forma;
}

DefinicjaDekretu wczytajDefinicjeDekretu(const std::string& definicja, ZwartyDokument d) {
    DefinicjaDekretu wynik;
    std::string tekst = definicja;
    normalizuj(tekst);
    std::string_view doZetonow = tekst;
    if (maSekcje(tekst)) {
        // The header is upper-cased so it can be found in the normalised definition, e.g. form "P"
        // is searched as "[PRZELEW]".
        std::string naglowek(nazwaFormyPlatnosci(d.formaPlatnosci()));
        zamienNaWielkieLitery(naglowek);
        naglowek.insert(0, 1, '[').append(1, ']');
        // Only the first occurrence of the header is used; braces are searched from there on.
        const std::size_t miejsce = tekst.find(naglowek);
        const std::size_t otwarcie = miejsce == std::string::npos ? miejsce : tekst.find('{', miejsce);
        const std::size_t zamkniecie = miejsce == std::string::npos ? miejsce : tekst.find('}', miejsce);
        // Needs at least one character between the braces, so "{}" or a '}' before '{' counts as
        // not found.
        if (otwarcie != std::string::npos && zamkniecie != std::string::npos && zamkniecie >= otwarcie + 2) {
            doZetonow = doZetonow.substr(otwarcie + 1, zamkniecie - otwarcie - 1);
        } else {
            // The section text stays the whole normalised definition, so the tokens come from all
            // sections.
            wynik.problem.append("Typ dokumentu:\r\n")
                .append(nazwaRodzaju(d.typDok()))
                .append("\r\n- nie znaleziono definicji dekretu dla formy płatności: ")
                .append(naglowek)
                .append("\r\n\r\nPopraw definicję dekretów dla podanego typu dokumentu i podanej formy płatności!")
                .append("\r\n\r\nSprawdź stronę WN i stronę MA!");
        }
    }
    wynik.zetony = zetonyTekstu(doZetonow);
    return wynik;
}

std::string problemJednostronnegoDekretu(ZwartyDokument d, std::string_view strona, std::string_view drugaStrona,
                                         double kwotaDrugiej) {
    std::string tekst = "Typ dokumentu:\r\n";
    tekst.append(nazwaRodzaju(d.typDok()))
        .append("\r\n- dekret ma zapisy tylko po stronie ")
        .append(drugaStrona)
        .append(": definicja strony ")
        .append(strona)
        .append(" nie dała żadnego zapisu (pierwszy taki dokument: ");
    // Control bytes become spaces so the document number cannot break the message lines.
    for (const char z : d.numerDok()) tekst += static_cast<unsigned char>(z) < 0x20 ? ' ' : z;
    tekst.append(", strona ").append(drugaStrona).append(" ");
    // The other side's amount is shown in grosze through kwotaWGroszach.
    dopiszGroszeWOknie(tekst, kwotaWGroszach(kwotaDrugiej));
    tekst.append(")\r\n\r\nPopraw definicję dekretów dla podanego typu dokumentu!\r\n\r\nSprawdź stronę ")
        .append(strona)
        .append("!");
    return tekst;
}
