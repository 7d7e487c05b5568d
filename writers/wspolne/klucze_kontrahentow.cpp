/*
 * Collects the contractor keys written to an export file and builds the warning about keys shared
 * by different contractors. dodaj puts a byte holding the key-name number in front of each key
 * text and files the contractor's file data under it in a map of RaportKolizji::Rozne. ostrzezenie
 * picks the keys with at least two distinct data, sorts the ones the window can list, and merges
 * same-text keys of different names into one heading before handing everything to RaportKolizji.
 * daneElementuXml builds the data string that is compared under each key.
 */
#include "writers/wspolne/klucze_kontrahentow.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "model/tekst.h"
#include "platform/cp1250.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/wariant_eksportu.h"

namespace {

const RaportKolizji::Teksty RAPORT_KLUCZY = {INNI_Z_TYM_KLUCZEM, INNE_WSPOLNE_KLUCZE, WSPOLNE_KLUCZE_ZAKONCZENIE,
                                             TYTUL_WSPOLNYCH_KLUCZY};

}  // namespace

KluczeKontrahentow::KluczeKontrahentow(std::string_view nazwaKlucza) : nazwyKluczy{std::string(nazwaKlucza)} {}

KluczeKontrahentow::KluczeKontrahentow(std::initializer_list<std::string_view> nazwy, StronaKodowa strona_)
    : nazwyKluczy(nazwy.begin(), nazwy.end()), strona(strona_) {}

void KluczeKontrahentow::dodaj(std::size_t numerNazwy, std::string_view klucz, std::string dane,
                               std::string_view symbol, std::string_view nazwa) {
    // An out-of-range name number and a document without its own contractor are dropped silently,
    // so they never count toward a collision.
    if (numerNazwy >= nazwyKluczy.size() || bezWlasnegoKontrahenta(nazwa)) return;
    // The first byte holds the name number, so equal text under different names stays separate:
    // number 1 with key "ABC" gives the map key \x01ABC, number 0 gives \x00ABC.
    std::string pelnyKlucz(1, static_cast<char>(numerNazwy));
    pelnyKlucz.append(klucz);
    klucze[std::move(pelnyKlucz)].dodaj(std::move(dane),
                                        [&] { return Kontrahent{std::string(symbol), std::string(nazwa)}; });
}

bool KluczeKontrahentow::bezWlasnegoKontrahenta(std::string_view nazwa) const {
    if (nazwa.empty()) return true;
    const std::string_view detaliczna = SPRZEDAZ_DETALICZNA;
    if (strona == StronaKodowa::cp1250) return rowneBezWielkosciLiter(nazwa, detaliczna);
    // UTF-8: litera z ogonkiem ma dwa bajty, więc przekładana tylko nazwa długości, którą może mieć ta.
    if (nazwa.size() < detaliczna.size() || nazwa.size() > 2 * detaliczna.size()) return false;
    // Only a UTF-8 name of plausible length is converted to Windows-1250 for the case-insensitive
    // comparison.
    return rowneBezWielkosciLiter(platforma::utf8NaCp1250(std::string(nazwa)), detaliczna);
}

std::string KluczeKontrahentow::ostrzezenie() const {
    using Wpis = std::pair<const std::string, Klucz>;
    std::vector<const Wpis*> wspolne;
    std::vector<char> nazwyWspolnych(nazwyKluczy.size(), 0);
    for (const auto& wpis : klucze) {
        if (wpis.second.ile() < 2) continue;
        wspolne.push_back(&wpis);
        // Records which key names have a collision; the heading lists only those names, in name
        // order.
        nazwyWspolnych[static_cast<unsigned char>(wpis.first[0])] = 1;
    }
    if (wspolne.empty()) return {};
    // Klucze w porządku bajtów tekstu, ten sam tekst różnych kluczy obok siebie w porządku nazw; sortowane tylko
    // te, które okno może wymienić (nagłówek łączy najwyżej wszystkie nazwy).
    const std::size_t posortowanych =
        std::min(wspolne.size(), RaportKolizji::WYMIENIANYCH_KLUCZY * nazwyKluczy.size());
    const auto tekstKlucza = [](const Wpis* w) { return std::string_view(w->first).substr(1); };
    std::partial_sort(wspolne.begin(), wspolne.begin() + static_cast<std::ptrdiff_t>(posortowanych), wspolne.end(),
                      [&](const Wpis* a, const Wpis* b) {
                          const int r = tekstKlucza(a).compare(tekstKlucza(b));
                          // Equal text falls back to the name number, so \x00ABC sorts before
                          // \x01ABC, and same-text keys end up next to each other for the merge
                          // below.
                          return r != 0 ? r < 0 : a->first[0] < b->first[0];
                      });
    const auto nazwy = [&](std::size_t od, std::size_t doWpisu) {
        std::string wynik;
        for (std::size_t i = od; i < doWpisu; ++i) {
            if (i > od) wynik.append(", ");
            wynik.append(nazwyKluczy[static_cast<unsigned char>(wspolne[i]->first[0])]);
        }
        return wynik.append(": ");
    };

    std::string poczatek = WSPOLNE_KLUCZE_POCZATEK;
    bool pierwsza = true;
    for (std::size_t n = 0; n < nazwyKluczy.size(); ++n) {
        if (!nazwyWspolnych[n]) continue;
        if (!pierwsza) poczatek.append(", ");
        poczatek.append(nazwyKluczy[n]);
        pierwsza = false;
    }
    poczatek.append(WSPOLNE_KLUCZE_SKUTEK).append("\r\n");
    RaportKolizji raport(RAPORT_KLUCZY, std::move(poczatek), strona);
    std::size_t i = 0;
    // Stops after WYMIENIANYCH_KLUCZY headings; a merged group can use several sorted entries for
    // one heading, which is why up to that many per name were sorted.
    for (std::size_t naglowkow = 0; i < posortowanych && naglowkow < RaportKolizji::WYMIENIANYCH_KLUCZY; ++naglowkow) {
        const Klucz& k = wspolne[i]->second;
        // Ten sam tekst kilku kluczy z tymi samymi kontrahentami: jeden nagłówek z ich nazwami.
        std::size_t j = i + 1;
        while (j < posortowanych && tekstKlucza(wspolne[j]) == tekstKlucza(wspolne[i]) &&
               wspolne[j]->second.wymienione() == k.wymienione() && wspolne[j]->second.ile() == k.ile())
            ++j;
        // j - i is the number of keys that share this heading.
        raport.klucz(nazwy(i, j), tekstKlucza(wspolne[i]), j - i);
        for (const Kontrahent& kontrahent : k.wymienione())
            raport.rzecz({{WSPOLNY_KLUCZ_SYMBOL, kontrahent.symbol}, {WSPOLNY_KLUCZ_NAZWA, kontrahent.nazwa}});
        // Contractors counted under the key but not listed are reported only as a number.
        raport.pozostalePodKluczem(k.ile() - k.wymienione().size());
        i = j;
    }
    // Every entry not used by a heading, sorted or not, is counted as a further shared key.
    return raport.zakoncz(wspolne.size() - i);
}

std::string daneElementuXml(std::initializer_list<std::string_view> teksty, StronaKodowa strona) {
    // One byte per text for the '<' separator plus the raw lengths; XML escaping can still make
    // the string longer than this.
    std::size_t bajty = teksty.size();
    for (const std::string_view tekst : teksty) bajty += tekst.size();
    std::string dane;
    dane.reserve(bajty);
    for (const std::string_view tekst : teksty) {
        dopiszTekstXml(dane, xml(tekst, strona));
        dane += '<';
    }
    return dane;
}

void KluczeKontrahentow::pokazOstrzezenie() const { RaportKolizji::pokaz(ostrzezenie(), RAPORT_KLUCZY); }
