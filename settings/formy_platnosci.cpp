/*
 * Maps the payment-form texts found in loaded documents to the names each target program uses, and
 * builds the message that lists them. A rule matches a form either by an exact code or by a
 * contained fragment. A naming set tries its rules in order, optionally on upper-cased text, and
 * falls back to its default name or to the original text. Each OknoFormPlatnosci pairs such a
 * naming set with whether repeated names are dropped and with an optional note.
 */
#include "settings/formy_platnosci.h"

#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/sklad_okna.h"
#include "settings/komunikaty_ustawien.h"

namespace {

// Kody form płatności, porównywane dokładnie (wielkość liter ma znaczenie).
constexpr RegulaFormyPlatnosci kodyWielkaLitera[] = {
    {{}, {"G"}, "Gotówka"},
    {{}, {"P"}, "Przelew"},
    {{}, {"KK"}, "Karta kredytowa"},
};
// Same codes as kodyWielkaLitera but with lower-case names; the codes are still matched exactly.
constexpr RegulaFormyPlatnosci kodyMalaLitera[] = {
    {{}, {"G"}, "gotówka"},
    {{}, {"P"}, "przelew"},
    {{}, {"KK"}, "karta kredytowa"},
};

// Słowa kluczowe w formie zamienionej na wielkie litery; kolejność reguł ma znaczenie.
constexpr RegulaFormyPlatnosci regulyWAPRO[] = {
    {{"KREDYT GOTÓWKOWY"}, {}, "kredyt gotówkowy"},
    {{"GOT"}, {"G"}, "gotówka"},
    {{"PRZEL"}, {"P"}, "przelew"},
    {{"KART"}, {"KK"}, "karta kredytowa"},
    {{"POBRA"}, {}, "pobranie"},
    {{"ZALICZE"}, {}, "zaliczenie pocztowe"},
    {{"PRZEDPŁA"}, {}, "przedpłata"},
    {{"CZEK"}, {}, "czek"},
    {{"AKREDYT"}, {}, "akredytywa"},
    {{"RAT"}, {}, "sprzedaż ratalna"},
    {{"PRZEKAZ"}, {}, "przekaz pocztowy"},
    {{"BARTER"}, {}, "barter"},
};
// "MPP", "PODZIEL" or "SPLIT" alone is enough to select "płatność podzielona", because any one
// listed fragment matches.
constexpr RegulaFormyPlatnosci regulyENOVA[] = {
    {{"GOT"}, {"G"}, "gotówka"},
    {{"PRZEL"}, {"P", ""}, "przelew"},
    {{"KART"}, {"KK"}, "karta kredytowa"},
    {{"CZEK"}, {}, "czek"},
    {{"POBR", "ODBIORZE"}, {}, "pobranie"},
    {{"POCZT", "PRZEKAZ"}, {}, "przekaz pocztowy"},
    {{"MPP", "PODZIEL", "SPLIT"}, {}, "płatność podzielona"},
    {{"KRED"}, {}, "kredyt"},
    {{"ZALICZENIE"}, {}, "zaliczenie"},
};
// ODBI comes before POBR, so "POBRANIE PRZY ODBIORZE" becomes "Płatność przy odbiorze".
constexpr RegulaFormyPlatnosci regulyRAKS[] = {
    {{"GOT"}, {"G"}, "Gotówka"},
    {{"PRZEL"}, {"P"}, "Przelew"},
    {{"KART"}, {"KK"}, "Karta kredytowa"},
    {{"ODBI"}, {}, "Płatność przy odbiorze"},
    {{"POBR"}, {}, "Pobranie"},
    {{"ZALICZ", "POCZT"}, {}, "Zaliczenie pocztowe"},
    {{"PRZEDPŁ"}, {}, "Przedpłata"},
};
constexpr RegulaFormyPlatnosci regulyRAMZES[] = {
    {{"GOT"}, {"G"}, "Gotówka"},
    {{"PRZEL"}, {"P"}, "Przelew"},
    {{"KART"}, {"KK"}, "Karta kredytowa"},
    {{"CZEK"}, {}, "Czek"},
    {{"PRZEK"}, {}, "Przekaz pocztowy"},
    {{"ZALICZEN"}, {}, "Zaliczenie pocztowe"},
    {{"KOMPENS"}, {}, "Kompensata"},
};

// Codes are tried before fragments, and null entries are skipped; letter case is left to the
// caller, which upper-cases the form when the naming set asks for it.
bool pasuje(const RegulaFormyPlatnosci& regula, const std::string& forma) {
    for (const char* kod : regula.kody)
        if (kod && forma == kod) return true;
    for (const char* fragment : regula.fragmenty)
        if (fragment && forma.find(fragment) != std::string::npos) return true;
    return false;
}

constexpr RegulaFormyPlatnosci regulyGotowki[] = {{{"GOT"}, {"G"}, "gotówka"}};
constexpr RegulaFormyPlatnosci regulyKodowFormy[] = {
    {{}, {"G"}, "gotówka"},
    {{}, {"P", ""}, "przelew"},
    {{}, {"KK"}, "karta kredytowa"},
};
// Exact codes only and no default name, so an unknown code comes back unchanged.
constexpr NazewnictwoFormPlatnosci nazwyKodowFormy = {true, regulyKodowFormy, nullptr};

}  // namespace

// Any form not recognised as cash is named "przelew".
const NazewnictwoFormPlatnosci nazwyGotowkaIPrzelew = {true, regulyGotowki, "przelew"};

bool formaGotowkowa(std::string_view forma) {
    std::string wielkimi(forma);
    zamienNaWielkieLitery(wielkimi);
    // Upper-casing first makes both "got." and "g" cash: the first contains GOT, and the second
    // equals the code G.
    return pasuje(regulyGotowki[0], wielkimi);
}

std::string formaZaplaty(std::string_view forma, bool formaZPliku) {
    // "Karta" gives "Karta" when it comes from the file, because it matches no code, but "przelew"
    // otherwise.
    return nazwaFormyPlatnosci(formaZPliku ? nazwyKodowFormy : nazwyGotowkaIPrzelew, forma);
}

// Fields are the naming set, whether repeated names are dropped, and a note. Without upper-casing,
// "G" becomes "Gotówka" but "g" stays "g".
const OknoFormPlatnosci formyPlatnosciInsertEPP = {{false, kodyWielkaLitera, nullptr}, true, nullptr};
const OknoFormPlatnosci formyPlatnosciOptima = {
    {false, kodyMalaLitera, nullptr}, true, "\r\nUWAGA!\r\nOptima wymaga skonfigurowania takich samych form płatności"};
const OknoFormPlatnosci formyPlatnosciWAPRO = {{true, regulyWAPRO, "przelew"}, true, nullptr};
const OknoFormPlatnosci formyPlatnosciENOVA = {{true, regulyENOVA, "przelew"}, true, nullptr};
// Symfonia FK and the small-ledger set list every form, duplicates included.
const OknoFormPlatnosci formyPlatnosciSYMFONIAFK = {{false, kodyMalaLitera, nullptr}, false, nullptr};
const OknoFormPlatnosci formyPlatnosciRAKS = {{true, regulyRAKS, "Przelew"}, true, nullptr};
const OknoFormPlatnosci formyPlatnosciRAMZES = {{true, regulyRAMZES, "Przelew"}, true, nullptr};
const OknoFormPlatnosci formyPlatnosciMALAKSIEGOWOSCiFAKT = {{false, kodyWielkaLitera, nullptr}, false, nullptr};

std::string nazwaFormyPlatnosci(const NazewnictwoFormPlatnosci& nazwy, std::string_view forma) {
    std::string sprawdzana(forma);
    if (nazwy.wielkieLitery) zamienNaWielkieLitery(sprawdzana);
    // The first matching rule wins, so order decides the result: in regulyWAPRO, "KREDYT
    // GOTÓWKOWY" yields "kredyt gotówkowy" only because that rule precedes GOT.
    for (const auto& regula : nazwy.reguly)
        if (pasuje(regula, sprawdzana)) return regula.nazwa;
    return nazwy.nazwaDomyslna ? std::string(nazwy.nazwaDomyslna) : std::string(forma);
}

std::string tekstFormPlatnosci(const OknoFormPlatnosci& okno, const std::set<std::string>& formy) {
    // Form w pliku może być wiele (tekst wpisywany w programie źródłowym): okno mieści się na ekranie, dalsze liczone.
    SkladOkna tekst;
    tekst.tekst(komunikaty_ustawien::NAGLOWEK_FORM_PLATNOSCI);
    tekst.lista({.przedLiczba = "i inne: ", .poLiczbie = "\r\n"});
    // Nazwy porównywane w całości: "P" nie znika dlatego, że wypisano już "PRZELEW".
    std::set<std::string> wypisane;
    for (const std::string& forma : formy) {
        std::string nazwa = nazwaFormyPlatnosci(okno.nazwy, forma);
        // Under the WAPRO set, "GOTÓWKA" and "gotówka" both become "gotówka" and are listed once;
        // empty names are dropped as well.
        if (okno.pomijajPowtorzone && (nazwa.empty() || !wypisane.insert(nazwa).second)) continue;
        tekst.pozycja(nazwa + "\r\n");
    }
    if (okno.dopisek) tekst.tekst(okno.dopisek);
    return tekst.zloz();
}

void pokazFormyPlatnosci(platforma::Uchwyt wlasciciel, const OknoFormPlatnosci& okno) {
    // With no loaded documents, or an empty list, only a warning is shown.
    if (!wczytaneDokumenty || wczytaneDokumenty->empty()) {
        platforma::pokazKomunikat(wlasciciel, komunikaty_ustawien::NAJPIERW_WCZYTAJ_PLIK,
                                  komunikaty_ustawien::TYTUL_UWAGA_MALE,
                                  platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE);
        return;
    }
    platforma::pokazKomunikat(wlasciciel, tekstFormPlatnosci(okno, zbierzFormyPlatnosci(*wczytaneDokumenty)),
                              "", platforma::KOM_OK | platforma::KOM_IKONA_INFORMACJA);
}
