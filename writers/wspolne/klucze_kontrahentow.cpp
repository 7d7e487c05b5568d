#include "writers/wspolne/klucze_kontrahentow.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/platforma.h"
#include "writers/wspolne/komunikaty_eksportu.h"

namespace {

void dopiszSkrot(std::string& tekst, std::string_view wartosc) {
    if (wartosc.size() <= KluczeKontrahentow::ZNAKOW_TEKSTU) {
        tekst.append(wartosc);
        return;
    }
    tekst.append(wartosc.substr(0, KluczeKontrahentow::ZNAKOW_TEKSTU)).append("...");
}

}  // namespace

KluczeKontrahentow::KluczeKontrahentow(std::string_view nazwaKlucza_) : nazwaKlucza(nazwaKlucza_) {}

void KluczeKontrahentow::dodaj(std::string_view klucz, std::string dane, std::string_view symbol,
                               std::string_view nazwa) {
    const auto [it, nowy] = klucze.try_emplace(std::string(klucz));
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

std::string KluczeKontrahentow::ostrzezenie() const {
    std::vector<const std::pair<const std::string, Klucz>*> wspolne;
    for (const auto& wpis : klucze)
        if (!wpis.second.wszystkieDane.empty()) wspolne.push_back(&wpis);
    if (wspolne.empty()) return {};
    // Klucze w porządku bajtów; sortowane tylko te, które okno wymienia.
    const std::size_t wymienionych = std::min(wspolne.size(), WYMIENIANYCH_KLUCZY);
    std::partial_sort(wspolne.begin(), wspolne.begin() + static_cast<std::ptrdiff_t>(wymienionych), wspolne.end(),
                      [](const auto* a, const auto* b) { return a->first < b->first; });

    std::string tekst = WSPOLNE_KLUCZE_POCZATEK;
    tekst.append(nazwaKlucza).append(WSPOLNE_KLUCZE_SKUTEK).append("\r\n");
    for (std::size_t i = 0; i < wymienionych; ++i) {
        const auto& [klucz, k] = *wspolne[i];
        tekst.append("\r\n").append(nazwaKlucza).append(": ");
        dopiszSkrot(tekst, klucz);
        tekst.append("\r\n");
        for (const Kontrahent& kontrahent : k.kontrahenci) {
            tekst.append(WSPOLNY_KLUCZ_SYMBOL);
            dopiszSkrot(tekst, kontrahent.symbol);
            tekst.append(WSPOLNY_KLUCZ_NAZWA);
            dopiszSkrot(tekst, kontrahent.nazwa);
            tekst.append("\r\n");
        }
        if (k.wszystkieDane.size() > k.kontrahenci.size())
            tekst.append(INNI_Z_TYM_KLUCZEM).append(std::to_string(k.wszystkieDane.size() - k.kontrahenci.size()))
                .append(")\r\n");
    }
    if (wspolne.size() > wymienionych)
        tekst.append("\r\n").append(INNE_WSPOLNE_KLUCZE).append(std::to_string(wspolne.size() - wymienionych))
            .append(")\r\n");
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
    platforma::pokazKomunikat(nullptr, tekst, TYTUL_WSPOLNYCH_KLUCZY,
                              platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE | platforma::KOM_MODALNY_ZADANIA);
}
