#include "writers/wspolne/klucze_kontrahentow.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cp1250.h"
#include "platform/okna_komunikatow.h"
#include "model/tekst.h"
#include "platform/platforma.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/wariant_eksportu.h"

namespace {

// Tekst w Windows-1250 skrócony do ZNAKOW_TEKSTU (tekst w UTF-8 najpierw przełożony).
void dopiszSkrot(std::string& tekst, std::string_view wartosc, StronaKodowa strona) {
    if (strona == StronaKodowa::utf8)
        return dopiszSkrot(tekst, platforma::utf8NaCp1250(std::string(wartosc)), StronaKodowa::cp1250);
    if (wartosc.size() <= KluczeKontrahentow::ZNAKOW_TEKSTU) {
        tekst.append(wartosc);
        return;
    }
    tekst.append(wartosc.substr(0, KluczeKontrahentow::ZNAKOW_TEKSTU)).append("...");
}

}  // namespace

KluczeKontrahentow::KluczeKontrahentow(std::string_view nazwaKlucza) : nazwyKluczy{std::string(nazwaKlucza)} {}

KluczeKontrahentow::KluczeKontrahentow(std::initializer_list<std::string_view> nazwy, StronaKodowa strona_)
    : nazwyKluczy(nazwy.begin(), nazwy.end()), strona(strona_) {}

void KluczeKontrahentow::dodaj(std::size_t numerNazwy, std::string_view klucz, std::string dane,
                               std::string_view symbol, std::string_view nazwa) {
    if (numerNazwy >= nazwyKluczy.size() || bezWlasnegoKontrahenta(nazwa)) return;
    std::string pelnyKlucz(1, static_cast<char>(numerNazwy));
    pelnyKlucz.append(klucz);
    const auto [it, nowy] = klucze.try_emplace(std::move(pelnyKlucz));
    Klucz& k = it->second;
    if (nowy) {
        k.pierwszeDane = std::move(dane);
        k.kontrahenci.push_back({std::string(symbol), std::string(nazwa)});
        return;
    }
    if (k.wszystkieDane.empty()) {
        if (dane == k.pierwszeDane) return;
        k.wszystkieDane.insert(std::move(k.pierwszeDane));
        k.pierwszeDane.clear();
    }
    // Zbiór danych klucza: następny kontrahent sprawdzany raz, nie z każdym poprzednim z osobna.
    if (!k.wszystkieDane.emplace(std::move(dane)).second) return;
    if (k.kontrahenci.size() < WYMIENIANYCH_KONTRAHENTOW)
        k.kontrahenci.push_back({std::string(symbol), std::string(nazwa)});
}

bool KluczeKontrahentow::bezWlasnegoKontrahenta(std::string_view nazwa) const {
    if (nazwa.empty()) return true;
    const std::string_view detaliczna = SPRZEDAZ_DETALICZNA;
    if (strona == StronaKodowa::cp1250) return rowneBezWielkosciLiter(nazwa, detaliczna);
    // UTF-8: litera z ogonkiem ma dwa bajty, więc przekładana tylko nazwa długości, którą może mieć ta.
    if (nazwa.size() < detaliczna.size() || nazwa.size() > 2 * detaliczna.size()) return false;
    return rowneBezWielkosciLiter(platforma::utf8NaCp1250(std::string(nazwa)), detaliczna);
}

std::string KluczeKontrahentow::ostrzezenie() const {
    using Wpis = std::pair<const std::string, Klucz>;
    std::vector<const Wpis*> wspolne;
    std::vector<char> nazwyWspolnych(nazwyKluczy.size(), 0);
    for (const auto& wpis : klucze) {
        if (wpis.second.wszystkieDane.empty()) continue;
        wspolne.push_back(&wpis);
        nazwyWspolnych[static_cast<unsigned char>(wpis.first[0])] = 1;
    }
    if (wspolne.empty()) return {};
    // Klucze w porządku bajtów tekstu, ten sam tekst różnych kluczy obok siebie w porządku nazw; sortowane tylko
    // te, które okno może wymienić (nagłówek łączy najwyżej wszystkie nazwy).
    const std::size_t posortowanych = std::min(wspolne.size(), WYMIENIANYCH_KLUCZY * nazwyKluczy.size());
    const auto tekstKlucza = [](const Wpis* w) { return std::string_view(w->first).substr(1); };
    std::partial_sort(wspolne.begin(), wspolne.begin() + static_cast<std::ptrdiff_t>(posortowanych), wspolne.end(),
                      [&](const Wpis* a, const Wpis* b) {
                          const int r = tekstKlucza(a).compare(tekstKlucza(b));
                          return r != 0 ? r < 0 : a->first[0] < b->first[0];
                      });
    const auto nazwy = [&](std::size_t od, std::size_t doWpisu) {
        std::string wynik;
        for (std::size_t i = od; i < doWpisu; ++i) {
            if (i > od) wynik.append(", ");
            wynik.append(nazwyKluczy[static_cast<unsigned char>(wspolne[i]->first[0])]);
        }
        return wynik;
    };

    std::string tekst = WSPOLNE_KLUCZE_POCZATEK;
    bool pierwsza = true;
    for (std::size_t n = 0; n < nazwyKluczy.size(); ++n) {
        if (!nazwyWspolnych[n]) continue;
        if (!pierwsza) tekst.append(", ");
        tekst.append(nazwyKluczy[n]);
        pierwsza = false;
    }
    tekst.append(WSPOLNE_KLUCZE_SKUTEK).append("\r\n");
    std::size_t i = 0;
    for (std::size_t naglowkow = 0; i < posortowanych && naglowkow < WYMIENIANYCH_KLUCZY; ++naglowkow) {
        const Klucz& k = wspolne[i]->second;
        // Ten sam tekst kilku kluczy z tymi samymi kontrahentami: jeden nagłówek z ich nazwami.
        std::size_t j = i + 1;
        while (j < posortowanych && tekstKlucza(wspolne[j]) == tekstKlucza(wspolne[i]) &&
               wspolne[j]->second.kontrahenci == k.kontrahenci &&
               wspolne[j]->second.wszystkieDane.size() == k.wszystkieDane.size())
            ++j;
        tekst.append("\r\n").append(nazwy(i, j)).append(": ");
        dopiszSkrot(tekst, tekstKlucza(wspolne[i]), strona);
        tekst.append("\r\n");
        for (const Kontrahent& kontrahent : k.kontrahenci) {
            tekst.append(WSPOLNY_KLUCZ_SYMBOL);
            dopiszSkrot(tekst, kontrahent.symbol, strona);
            tekst.append(WSPOLNY_KLUCZ_NAZWA);
            dopiszSkrot(tekst, kontrahent.nazwa, strona);
            tekst.append("\r\n");
        }
        if (k.wszystkieDane.size() > k.kontrahenci.size())
            tekst.append(INNI_Z_TYM_KLUCZEM).append(std::to_string(k.wszystkieDane.size() - k.kontrahenci.size()))
                .append(")\r\n");
        i = j;
    }
    if (wspolne.size() > i)
        tekst.append("\r\n").append(INNE_WSPOLNE_KLUCZE).append(std::to_string(wspolne.size() - i)).append(")\r\n");
    tekst.append("\r\n").append(WSPOLNE_KLUCZE_ZAKONCZENIE);
    return tekst;
}

std::string daneElementuXml(std::initializer_list<std::string_view> teksty, StronaKodowa strona) {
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

void KluczeKontrahentow::pokazOstrzezenie() const {
    const std::string tekst = ostrzezenie();
    if (tekst.empty()) return;
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_WSPOLNYCH_KLUCZY);
}
