#include "writers/wspolne/pliki_pomocnicze.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/stan_aplikacji.h"
#include "data/wiersz_kontrahenta.h"
#include "model/liczby_daty.h"
#include "model/lista_dokumentow.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

constexpr const char* NAGLOWEK_KNTR =
    "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP";
constexpr unsigned PIERWSZE_POLE_KNTR = POLE_SYMBOLU;
constexpr unsigned OSTATNIE_POLE_KNTR = POLE_NIP;

struct KolumnaMZRD {
    const char* naglowek;
    double Dokument::*kwota;
};

const KolumnaMZRD kolumny21[] = {
    {"netto23", &Dokument::netto23},         {"netto8", &Dokument::netto8},
    {"netto5", &Dokument::netto5},           {"netto0", &Dokument::netto0},
    {"nettoZW", &Dokument::nettoZW},         {"vat23", &Dokument::VAT23},
    {"vat8", &Dokument::VAT8},               {"vat5", &Dokument::VAT5},
    {"vat0", &Dokument::VAT0},               {"vatZW", &Dokument::VATZW},
    {"brutto23", &Dokument::brutto23},       {"brutto8", &Dokument::brutto8},
    {"brutto5", &Dokument::brutto5},         {"brutto0", &Dokument::brutto0},
    {"bruttoZW", &Dokument::bruttoZW},       {"sumaNetto", &Dokument::sumaNetto},
    {"sumaVAT", &Dokument::sumaVAT},         {"sumaBrutto", &Dokument::sumaBrutto},
    {"zapłacono", &Dokument::zaplaconaKwota}, {"do zapłaty", &Dokument::pozostaloDoZaplaty},
    {"koszt zakupu", &Dokument::sumaNettoZakupu},
};

const KolumnaMZRD kolumny24[] = {
    {"netto23", &Dokument::netto23},         {"netto8", &Dokument::netto8},
    {"netto5", &Dokument::netto5},           {"netto0", &Dokument::netto0},
    {"nettoZW", &Dokument::nettoZW},         {"nettoNP", &Dokument::nettoNP},
    {"vat23", &Dokument::VAT23},             {"vat8", &Dokument::VAT8},
    {"vat5", &Dokument::VAT5},               {"vat0", &Dokument::VAT0},
    {"vatZW", &Dokument::VATZW},             {"vatNP", &Dokument::VATNP},
    {"brutto23", &Dokument::brutto23},       {"brutto8", &Dokument::brutto8},
    {"brutto5", &Dokument::brutto5},         {"brutto0", &Dokument::brutto0},
    {"bruttoZW", &Dokument::bruttoZW},       {"bruttoNP", &Dokument::bruttoNP},
    {"sumaNetto", &Dokument::sumaNetto},     {"sumaVAT", &Dokument::sumaVAT},
    {"sumaBrutto", &Dokument::sumaBrutto},   {"zapłacono", &Dokument::zaplaconaKwota},
    {"do zapłaty", &Dokument::pozostaloDoZaplaty}, {"koszt zakupu", &Dokument::sumaNettoZakupu},
};

std::span<const KolumnaMZRD> kolumnyFormy(FormaMZRD forma) {
    if (forma == FormaMZRD::kwot24) return kolumny24;
    return kolumny21;
}

}  // namespace

void dopiszPoleZSrednikiem(std::string& wiersz, std::string_view pole) {
    const std::size_t poczatek = wiersz.size() + 1;
    wiersz.append(1, ';').append(pole);
    // Pola są krótkie: sprawdzenie słowami w miejscu zamiast wywołania szukania.
    if (szukanie::maZnak<';'>(pole.data(), pole.size()))
        std::replace(wiersz.begin() + static_cast<std::ptrdiff_t>(poczatek), wiersz.end(), ';', ',');
}

bool zapiszPlikPomocniczy(PlikiDoZastapienia& doZastapienia, std::string_view folder, std::string_view nazwa,
                          const std::function<void(StrumienWyjsciowy&)>& tresc) {
    StrumienWyjsciowy plik;
    const std::string sciezka = std::string(folder).append(nazwa);
    if (plik.otworz(sciezka)) tresc(plik);
    if (plik.zakoncz()) {  // false także dla pliku, którego nie dało się utworzyć
        doZastapienia.push_back(plik.zabierzPlik());
        return true;
    }
    niezapisanePlikiPomocnicze.push_back({sciezka, platforma::PrzeszkodaZapisu::inna});
    return false;
}

void zastapPlikiPomocnicze(PlikiDoZastapienia& doZastapienia, bool zapisanoWyjsciowy) {
    if (!zapisanoWyjsciowy) {
        for (NiezapisanyPlik& niezapisany : niezapisanePlikiPomocnicze)
            niezapisany.przeszkoda = platforma::PrzeszkodaZapisu::brak;
    }
    for (pliki::PlikZapisu& plik : doZastapienia) {
        if (!zapisanoWyjsciowy)
            niezapisanePlikiPomocnicze.push_back({plik.sciezkaDocelowa(), platforma::PrzeszkodaZapisu::brak});
        else if (!plik.zastap())
            niezapisanePlikiPomocnicze.push_back({plik.sciezkaDocelowa(), plik.przeszkoda()});
    }
    doZastapienia.clear();  // niezastąpione pliki tymczasowe znikają
}

bool zapiszPlikKNTR(PlikiDoZastapienia& doZastapienia, std::string_view folder,
                    const std::map<std::string, std::string, std::less<>>& mapaKontrahentow) {
    return zapiszPlikPomocniczy(doZastapienia, folder, NAZWA_PLIKU_KNTR, [&](StrumienWyjsciowy& plik) {
        plik << NAGLOWEK_KNTR << koniecWiersza;
        // Pola wiersza wydzielone raz (bez kopii każdego pola i szukania go od początku wiersza).
        std::array<std::string_view, OSTATNIE_POLE_KNTR + 1> pola;
        for (const auto& [klucz, wiersz] : mapaKontrahentow) {
            widokiPol(wiersz, ';', pola);
            for (unsigned pole = PIERWSZE_POLE_KNTR; pole <= OSTATNIE_POLE_KNTR; ++pole) plik << pola[pole] << ';';
            plik << koniecWiersza;
        }
    });
}

int zapiszWierszeZbioru(StrumienWyjsciowy& strumien, const std::set<std::string>& wiersze) {
    for (const std::string& wiersz : wiersze) strumien << wiersz << koniecWiersza;
    return 0;
}

int zapiszZestawienieRaportowDobowych(StrumienWyjsciowy& strumien, const ListaDokumentow& dokumenty,
                                      FormaMZRD forma) {
    const auto kolumny = kolumnyFormy(forma);
    strumien << "numer;data";
    for (const auto& kolumna : kolumny) strumien << ';' << kolumna.naglowek;
    strumien << koniecWiersza;
    std::string pola;
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        ZwartyDokument d = dokumenty[i];
        if (!rowneKody(d.typDok(), "RDF")) continue;
        pola.clear();
        dopiszPoleZSrednikiem(pola, d.numerDok());
        dopiszPoleZSrednikiem(pola, d.dataSprzedazy());
        strumien << std::string_view(pola).substr(1) << ';';
        for (const auto& kolumna : kolumny) strumien << kwotaZPrzecinkiem(d.kwota(kolumna.kwota)) << ';';
        strumien << koniecWiersza;
    }
    return 0;
}

bool zapiszPlikMZRD(PlikiDoZastapienia& doZastapienia, std::string_view folder, const ListaDokumentow& dokumenty,
                    FormaMZRD forma) {
    return zapiszPlikPomocniczy(doZastapienia, folder, NAZWA_PLIKU_MZRD, [&](StrumienWyjsciowy& plik) {
        zapiszZestawienieRaportowDobowych(plik, dokumenty, forma);
    });
}
