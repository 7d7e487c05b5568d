#include "model/podsumowanie.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/tekst.h"
#include "model/sklad_okna.h"

namespace {

struct RodzajWPodsumowaniu {
    std::string_view typDok;  // widok: porównanie zaczyna się od długości
    const char* etykieta;
};

// Etykiety zapisane dokładnie tak, jak widzi je operator.
constexpr RodzajWPodsumowaniu etykietyKrajowe[] = {
    {"FVZT", "- faktury zakupu towaru - "},
    {"KFVZT", "- korekty faktur zakupu towaru - "},
    {"FVZK", "- faktury zakupu kosztowe - "},
    {"KFVZK", "- korekty faktur zakupu kosztowych - "},
    {"FVSF", "- faktury sprzedaży - zafiskalizowane - "},
    {"KFVSF", "- korekty faktur sprzedaży - zafiskalizowanych - "},
    {"FVSN", "- faktury sprzedaży - niezafiskalizowane - "},
    {"KFVSN", "- korekty faktur sprzedaży - niezafiskalizowanych - "},
    {"RDF", "- raporty fiskalne dobowe - "},
};

constexpr RodzajWPodsumowaniu etykietyZagraniczne[] = {
    {"FVSWALOPL", "- faktury sprzedaży zagraniczne opodatkowane w PL - "},
    {"KFVSWALOPL", "- korekty faktur sprzedaży zagranicznych opodat. w PL - "},
    {"FVSWALNP", "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - "},
    {"KFVSWALNP", "- korkty faktur sprzedaży zagranicznych niepodl. opodat (stawka NP) - "},
    {"FVSWALZEROP", "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - "},
    {"KFVSWALZEROP", "- korkty faktur sprzedaży zagranicznych opodatkowanych stawką 0% - "},
    {"FVSWALOBCA", "- faktury sprzedaży zagraniczne opodatkowane obcymi stawkami VAT- "},
    {"KFVSWALOBCA", "- korkty faktur sprzedaży zagranicznych opodatkowanych obcymi stawkami VAT- "},
    {"FVZWAL", "- faktury zakupu zagraniczne - "},
    {"KFVZWAL", "- korkty faktur zakupu zagranicznych - "},
};

// Rodzaje rozpoznane, choć spoza podsumowania (przesunięcia międzymagazynowe, korekty raportów dobowych,
// zestawienia eksportu). Każdy inny rodzaj (pusty, "XXX", "-XXX-", "NNN", ...) to dokument, któremu czytnik
// nie nadał rodzaju: żaden eksport go nie wybierze.
constexpr std::string_view rodzajePozaPodsumowaniem[] = {"MMP", "MMW", "KRDF", "KRDFoFSF", "SMRDF", "MZKRFoFVS"};

// Numery pominiętych wierszy (dokumentów) w podsumowaniu: pierwsze, dalsze jako "...".
constexpr std::size_t NAJWIECEJ_NUMEROW_WIERSZY = 5;
// Dłuższy numer dokumentu (wrogi plik) nie rozciąga okna podsumowania.
constexpr std::size_t NAJDLUZSZY_NUMER_DOKUMENTU = 60;

constexpr const char* ETYKIETA_BEZ_RODZAJU = "Dokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): ";
constexpr const char* ETYKIETA_ZLACZONYCH_EKSPORTOW = "Eksporty złączone w jednym pliku (wczytane wszystkie): ";
// Przed i za nazwą kodowania reszty pliku.
constexpr const char* ETYKIETA_POL_INNEGO_KODOWANIA = "Pola zapisane w innym kodowaniu niż reszta pliku (";
constexpr const char* ETYKIETA_POL_INNEGO_KODOWANIA_ZA = "), sprawdź je w programie źródłowym: ";
// Najdłuższa nazwa kodowania w wierszu (nazwa z deklaracji wrogiego pliku jest już ucięta przez czytnik).
constexpr std::size_t NAJDLUZSZA_NAZWA_KODOWANIA = 40;
constexpr const char* ETYKIETA_POLA_BEZ_OKNA =
    "Dalsze dokumenty z datą lub kwotą nie do odczytania (wczytane z pustą datą lub kwotą 0): ";

// Wiersz o linii bez końca na końcu pliku złożony przez czytnik: dłuższy (wrogi plik) nie rozciąga okna.
constexpr std::size_t NAJDLUZSZY_WIERSZ_KONCA = 300;

// Okna o polach nie do odczytania w jednym wczytaniu; dalsze pola tylko w podsumowaniu.
constexpr unsigned NAJWIECEJ_OKIEN_POL = 3;

constexpr std::size_t LICZBA_KRAJOWYCH = std::size(etykietyKrajowe);
constexpr std::size_t LICZBA_ZAGRANICZNYCH = std::size(etykietyZagraniczne);

// Czy rodzaj jest w tabeli (wtedy liczony).
template <std::size_t N>
bool policz(const RodzajWPodsumowaniu (&rodzaje)[N], std::string_view typDok, unsigned (&liczniki)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (typDok == rodzaje[i].typDok) {
            ++liczniki[i];
            return true;
        }
    }
    return false;
}

bool rozpoznanyPozaPodsumowaniem(std::string_view typDok) {
    for (std::string_view rodzaj : rodzajePozaPodsumowaniem)
        if (typDok == rodzaj) return true;
    return false;
}

// Rodzaje za widocznymi, gdy okno podsumowania nie zmieściłoby się na ekranie: ich liczba za tym tekstem.
constexpr const char* INNE_RODZAJE = "- i inne rodzaje: ";

template <std::size_t N>
bool sa(const unsigned (&liczniki)[N]) {
    return std::any_of(std::begin(liczniki), std::end(liczniki), [](unsigned l) { return l != 0; });
}

// Nagłówek grupy i wiersz każdego rodzaju z dokumentami; rodzaje tracą miejsce w oknie dopiero po uwagach.
template <std::size_t N>
void dopiszGrupe(SkladOkna& okno, const char* naglowek, const RodzajWPodsumowaniu (&rodzaje)[N],
                 const unsigned (&liczniki)[N]) {
    okno.tekst(naglowek);
    okno.tekst("\r\n");
    okno.lista({.przedLiczba = INNE_RODZAJE, .poLiczbie = "\r\n", .kolejnosc = 1});
    for (std::size_t i = 0; i < N; ++i) {
        if (liczniki[i] == 0) continue;
        okno.pozycja(rodzaje[i].etykieta + liczbaBezZnakuNaTekst(liczniki[i]) + "\r\n");
    }
}

void dopiszNumer(std::vector<std::string>& numery, std::string_view numerDokumentu) {
    if (numery.size() < NAJWIECEJ_NUMEROW_WIERSZY)
        numery.emplace_back(numerDokumentu.substr(0, NAJDLUZSZY_NUMER_DOKUMENTU));
}

std::string jakoTekst(std::size_t numerWiersza) { return std::to_string(numerWiersza); }
const std::string& jakoTekst(const std::string& numerDokumentu) { return numerDokumentu; }

// " (przedrostek a, b, ...)" z pierwszymi elementami; ", ...", gdy pominiętych jest więcej (także tych, których
// okno nie zmieści). Bez elementów nic.
template <typename Element>
void dopiszPierwsze(SkladOkna& okno, std::string_view przedrostek, const std::vector<Element>& elementy,
                    unsigned liczba) {
    if (elementy.empty()) return;
    okno.tekst(" (");
    okno.tekst(przedrostek);
    okno.lista({.przedLiczba = ", ...",
                .juzPominietych = liczba > elementy.size() ? 1u : 0u,
                .zLiczba = false,
                .bezPozycji = "..."});
    for (std::size_t i = 0; i < elementy.size(); ++i) okno.pozycja((i > 0 ? ", " : "") + jakoTekst(elementy[i]));
    okno.tekst(")");
}

}  // namespace

LicznikiWczytania::PominietePowodu& LicznikiWczytania::policzPowod(std::string_view etykietaPowodu) {
    // Nowy powód na końcu, w kolejności pierwszego wystąpienia.
    for (PominietePowodu& powod : powody) {
        if (powod.etykieta == etykietaPowodu) {
            ++powod.liczba;
            return powod;
        }
    }
    return powody.emplace_back(PominietePowodu{std::string(etykietaPowodu), 1u, {}, {}});
}

void LicznikiWczytania::policzPominietyDokument(std::string_view etykietaPowodu) { policzPowod(etykietaPowodu); }

void LicznikiWczytania::policzPominietyWiersz(std::string_view etykietaPowodu, std::size_t numerWiersza) {
    PominietePowodu& powod = policzPowod(etykietaPowodu);
    if (powod.wiersze.size() < NAJWIECEJ_NUMEROW_WIERSZY) powod.wiersze.push_back(numerWiersza);
}

void LicznikiWczytania::policzPominietyDokument(std::string_view etykietaPowodu, std::string_view numerDokumentu) {
    dopiszNumer(policzPowod(etykietaPowodu).numery, numerDokumentu);
}

bool LicznikiWczytania::oknoPolaNieDoOdczytania() {
    if (oknaPol >= NAJWIECEJ_OKIEN_POL) return false;
    ++oknaPol;
    return true;
}

void LicznikiWczytania::policzDokumentBezOknaPola(std::string_view numerDokumentu) {
    ++dokumentyBezOknaPola;
    dopiszNumer(numeryBezOknaPola, numerDokumentu);
}

void LicznikiWczytania::policzKodowanieWbrewDeklaracji(std::string_view deklarowaneKodowanie) {
    kodowanieWbrewDeklaracji = deklarowaneKodowanie;
}

void LicznikiWczytania::zanotujPolaInnegoKodowania(std::size_t liczba, const std::vector<std::string>& opisy,
                                                   std::string_view kodowanieReszty) {
    polaInnegoKodowania = static_cast<unsigned>(std::min<std::size_t>(liczba, 4000000000u));
    kodowanieResztyPliku = kodowanieReszty.substr(0, NAJDLUZSZA_NAZWA_KODOWANIA);
    opisyPolInnegoKodowania.clear();
    for (const std::string& opis : opisy) dopiszNumer(opisyPolInnegoKodowania, opis);
}

void LicznikiWczytania::zanotujKoniecBezZnakuKoncaWiersza(std::string_view wiersz) {
    koniecBezZnakuKoncaWiersza = wiersz.substr(0, NAJDLUZSZY_WIERSZ_KONCA);
}

void LicznikiWczytania::zanotujZlaczoneEksporty(std::size_t liczba) {
    if (liczba < 2) return;
    zlaczoneEksporty = static_cast<unsigned>(std::min<std::size_t>(liczba, 4000000000u));
    opisyZlaczonychEksportow.clear();
}

void LicznikiWczytania::zanotujZlaczoneEksporty(const std::vector<std::string>& opisy) {
    if (opisy.size() < 2) return;
    zanotujZlaczoneEksporty(opisy.size());
    bool saOpisy = false;
    for (const std::string& opis : opisy) saOpisy = saOpisy || !opis.empty();
    if (!saOpisy) return;
    // Eksport bez opisu w pliku, którego inne eksporty go mają: "-".
    for (const std::string& opis : opisy) dopiszNumer(opisyZlaczonychEksportow, opis.empty() ? "-" : opis);
}

std::string podsumowanieWczytanych(const ListaDokumentow& lista) {
    return podsumowanieWczytanych(lista, LicznikiWczytania());
}

std::string podsumowanieWczytanych(const ListaDokumentow& lista, const LicznikiWczytania& liczniki) {
    unsigned krajowe[LICZBA_KRAJOWYCH] = {};
    unsigned zagraniczne[LICZBA_ZAGRANICZNYCH] = {};
    unsigned bezRodzaju = 0;
    for (const ZwartyDokument d : lista) {
        if (!policz(etykietyKrajowe, d.typDok(), krajowe) && !policz(etykietyZagraniczne, d.typDok(), zagraniczne) &&
            !rozpoznanyPozaPodsumowaniem(d.typDok()))
            ++bezRodzaju;
    }
    // Okno mieści się na ekranie: za długie traci najpierw numery w uwagach, potem wiersze rodzajów.
    SkladOkna okno;
    const bool saKrajowe = sa(krajowe), saZagraniczne = sa(zagraniczne);
    if (saKrajowe || saZagraniczne) {
        okno.tekst("Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n");
        if (saKrajowe) dopiszGrupe(okno, "DOKUMENTY KRAJOWE:", etykietyKrajowe, krajowe);
        if (saZagraniczne) dopiszGrupe(okno, "\r\nDOKUMENTY ZAGRANICZNE:", etykietyZagraniczne, zagraniczne);
    } else {
        okno.tekst("Ilość wczytanych poprawnie dokumentów: 0");
    }
    // Blok wierszy pod rodzajami (dokumenty bez rodzaju, pominięte, pola bez okna, złączone eksporty, pola w innym
    // kodowaniu, ostatnia linia bez końca) oddzielony
    // pustym wierszem raz, przed pierwszym z nich.
    bool blokZaczety = false;
    const auto zacznijBlok = [&] {
        if (blokZaczety) return;
        blokZaczety = true;
        if (!saKrajowe && !saZagraniczne) okno.tekst("\r\n");
        okno.tekst("\r\n");
    };
    // Wiersz z liczbą i pierwszymi numerami albo opisami.
    const auto wiersz = [&](const char* etykieta, unsigned liczba, std::string_view przedrostek, const auto& pierwsze) {
        zacznijBlok();
        okno.tekst(etykieta);
        okno.tekst(liczbaBezZnakuNaTekst(liczba));
        dopiszPierwsze(okno, przedrostek, pierwsze, liczba);
        okno.tekst("\r\n");
    };
    // Wiersz tylko, gdy są takie dokumenty: operator wie, że wczytane nie trafią do pliku wyjściowego.
    if (bezRodzaju != 0) wiersz(ETYKIETA_BEZ_RODZAJU, bezRodzaju, "", std::vector<std::string>());
    // Pominięte przez czytnik i dokumenty z polem bez okna: w tym samym bloku co dokumenty bez rodzaju, wiersz
    // na powód.
    for (const LicznikiWczytania::PominietePowodu& powod : liczniki.powody) {
        zacznijBlok();
        okno.tekst(powod.etykieta);
        okno.tekst(liczbaBezZnakuNaTekst(powod.liczba));
        dopiszPierwsze(okno, "wiersze: ", powod.wiersze, powod.liczba);
        dopiszPierwsze(okno, "", powod.numery, powod.liczba);
        okno.tekst("\r\n");
    }
    if (liczniki.dokumentyBezOknaPola != 0)
        wiersz(ETYKIETA_POLA_BEZ_OKNA, liczniki.dokumentyBezOknaPola, "", liczniki.numeryBezOknaPola);
    if (liczniki.zlaczoneEksporty != 0)
        wiersz(ETYKIETA_ZLACZONYCH_EKSPORTOW, liczniki.zlaczoneEksporty, "", liczniki.opisyZlaczonychEksportow);
    if (liczniki.polaInnegoKodowania != 0) {
        const std::string etykieta =
            std::string(ETYKIETA_POL_INNEGO_KODOWANIA) + liczniki.kodowanieResztyPliku +
            ETYKIETA_POL_INNEGO_KODOWANIA_ZA;
        wiersz(etykieta.c_str(), liczniki.polaInnegoKodowania, "", liczniki.opisyPolInnegoKodowania);
    }
    if (!liczniki.koniecBezZnakuKoncaWiersza.empty()) {
        zacznijBlok();
        okno.tekst(liczniki.koniecBezZnakuKoncaWiersza);
        okno.tekst("\r\n");
    }
    if (!liczniki.kodowanieWbrewDeklaracji.empty()) {
        // Po samym "Ilość wczytanych poprawnie dokumentów: 0" wiersz jeszcze się nie skończył.
        if (!saKrajowe && !saZagraniczne && !blokZaczety) okno.tekst("\r\n");
        okno.tekst("\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje kodowanie ");
        okno.tekst(liczniki.kodowanieWbrewDeklaracji);
        okno.tekst(": wczytano go jako UTF-8.\r\n");
    }
    return okno.zloz();
}

std::string_view nazwaRodzaju(std::string_view typDok) {
    using Rodzaje = std::span<const RodzajWPodsumowaniu>;
    for (const Rodzaje rodzaje : {Rodzaje(etykietyKrajowe), Rodzaje(etykietyZagraniczne)}) {
        for (const RodzajWPodsumowaniu& r : rodzaje) {
            if (typDok != r.typDok) continue;
            std::string_view nazwa = r.etykieta;
            if (nazwa.starts_with("- ")) nazwa.remove_prefix(2);
            // Za etykietą " - " albo "- " (bez odstępu przed myślnikiem).
            while (!nazwa.empty() && (nazwa.back() == ' ' || nazwa.back() == '-')) nazwa.remove_suffix(1);
            return nazwa;
        }
    }
    return {};
}

bool rozpoznanyRodzaj(std::string_view typDok) {
    return !nazwaRodzaju(typDok).empty() || rozpoznanyPozaPodsumowaniem(typDok);
}

std::set<std::string> zbierzFormyPlatnosci(const ListaDokumentow& lista) {
    std::set<std::string> formy;
    for (const ZwartyDokument d : lista) formy.emplace(d.formaPlatnosci());
    return formy;
}
