#include "writers/wspolne/pominiecia.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>
#include <string_view>

#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "platform/okna_komunikatow.h"
#include "writers/wspolne/komunikaty_eksportu.h"

namespace {

// Pola liczbowe, które nie są kwotami.
bool kwota(double Dokument::*pole) {
    return pole != &Dokument::kursWaluty && pole != &Dokument::VATOBCA1_stawka &&
           pole != &Dokument::VATOBCA1_stawka_WWalucie;
}

template <class Zero>
bool kazdaKwota(const Dokument& d, Zero zero) {
    // Brutto rozstrzyga o prawie każdym dokumencie bez przeglądania reszty.
    if (!zero(d.sumaBrutto)) return false;
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu)
        if (kwota(opis.pole) && !zero(d.*(opis.pole))) return false;
    return true;
}

// Nazwy koszyków w kolejności koszyki::wszystkie.
constexpr std::string_view nazwyKoszykow[] = {"23%", "22%", "8%", "7%", "5%", "3%", "0%", "ZW", "NP", "obca"};
static_assert(std::size(nazwyKoszykow) == std::size(koszyki::wszystkie));

// Tekst z dokumentu w oknie: najwyżej ZNAKOW_TEKSTU znaków, znaki sterujące jako odstępy.
void dopiszTekst(std::string& cel, std::string_view tekst) {
    tekst = tekst.substr(0, Pominiecia::ZNAKOW_TEKSTU);
    for (const char z : tekst) cel += static_cast<unsigned char>(z) < 0x20 || z == 0x7F ? ' ' : z;
}

// Kwota z dwoma miejscami i przecinkiem, bez "-0,00".
void dopiszKwote(std::string& cel, double kwota) {
    char bufor[512];  // stałe miejsca największej liczby double
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, kwota, std::chars_format::fixed, 2);
    std::string_view tekst(bufor, static_cast<std::size_t>(wynik.ptr - bufor));
    if (tekst == "-0.00") tekst.remove_prefix(1);
    for (const char z : tekst) cel += z == '.' ? ',' : z;
}

}  // namespace

bool dokumentBezKwot(const Dokument& d) {
    return kazdaKwota(d, [](double k) { return k == 0.0; });
}

bool bezKwotRoznychOdZera(const Dokument& d) {
    return kazdaKwota(d, [](double k) { return !rozneOdZera(k); });
}

void Pominiecia::rozpocznij(std::size_t wczytanychDokumentow) {
    *this = Pominiecia();
    wczytanych = wczytanychDokumentow;
}

void Pominiecia::dokumentPominiety(const std::string& rodzaj, PowodPominiecia powod) {
    ++pominietych;
    const auto ten = [&](const Pominiete& p) { return p.powod == powod && p.rodzaj == rodzaj; };
    if (ostatniePominiete < pominiete.size() && ten(pominiete[ostatniePominiete])) {
        ++pominiete[ostatniePominiete].liczba;
        return;
    }
    const auto it = std::find_if(pominiete.begin(), pominiete.end(), ten);
    ostatniePominiete = static_cast<std::size_t>(it - pominiete.begin());
    if (it != pominiete.end())
        ++it->liczba;
    else
        pominiete.push_back({rodzaj, powod, 1});
}

void Pominiecia::kwotyBezMiejsca(const Dokument& d, std::uint16_t koszykiBezMiejsca) {
    for (unsigned bity = koszykiBezMiejsca; bity != 0; bity &= bity - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(bity));
        if (i >= utracone.size()) break;
        const KoszykStawki& k = koszyki::wszystkie[i];
        // Zwykle koszyk bez miejsca jest pusty: sześć porównań i dalej.
        if (!rozneOdZera(d.*(k.netto)) && !rozneOdZera(d.*(k.vat)) && !rozneOdZera(d.*(k.brutto)) &&
            !rozneOdZera(d.*(k.nettoWWalucie)) && !rozneOdZera(d.*(k.vatWWalucie)) &&
            !rozneOdZera(d.*(k.bruttoWWalucie)))
            continue;
        Utracone& u = utracone[i];
        ++u.dokumentow;
        u.netto += d.*(k.netto);
        u.vat += d.*(k.vat);
        u.brutto += d.*(k.brutto);
        if (u.numery.size() < WYMIENIANYCH_NUMEROW) u.numery.push_back(d.numerDok);
    }
}

std::size_t Pominiecia::dokumentowWPliku() const {
    return (wczytanych > pominietych ? wczytanych - pominietych : 0) + zestawien;
}

std::string Pominiecia::ostrzezenie() const {
    std::string tekst;
    if (pominietych > 0) {
        tekst.append(DOKUMENTOW_W_PLIKU).append(std::to_string(wczytanych > pominietych ? wczytanych - pominietych : 0));
        tekst.append(Z_WCZYTANYCH).append(std::to_string(wczytanych)).append(NIE_TRAFILY);
        const std::pair<PowodPominiecia, const char*> powody[] = {
            {PowodPominiecia::brakMiejsca, POWOD_BRAK_MIEJSCA},
            {PowodPominiecia::wylaczony, POWOD_WYLACZONY},
            {PowodPominiecia::bezNIP, POWOD_BEZ_NIP},
            {PowodPominiecia::bezKwot, POWOD_BEZ_KWOT},
        };
        for (const auto& [powod, poczatek] : powody) {
            std::size_t rodzajow = 0;
            for (const Pominiete& p : pominiete) {
                if (p.powod != powod) continue;
                if (rodzajow == 0) tekst.append("\r\n").append(poczatek);
                if (rodzajow == WYMIENIANYCH_RODZAJOW) {
                    tekst.append(", ").append(INNE_RODZAJE);
                    break;
                }
                if (rodzajow > 0) tekst.append(", ");
                dopiszTekst(tekst, p.rodzaj);
                tekst.append(" (").append(std::to_string(p.liczba)).append(")");
                ++rodzajow;
            }
        }
    }
    bool kwoty = false;
    for (std::size_t i = 0; i < utracone.size(); ++i) {
        const Utracone& u = utracone[i];
        if (u.dokumentow == 0) continue;
        if (!kwoty) tekst.append(tekst.empty() ? "" : "\r\n\r\n").append(KWOTY_BEZ_MIEJSCA);
        kwoty = true;
        tekst.append("\r\n").append(STAWKA).append(nazwyKoszykow[i]);
        tekst.append(STAWKA_DOKUMENTOW).append(std::to_string(u.dokumentow));
        tekst.append(STAWKA_NETTO);
        dopiszKwote(tekst, u.netto);
        tekst.append(STAWKA_VAT);
        dopiszKwote(tekst, u.vat);
        tekst.append(STAWKA_BRUTTO);
        dopiszKwote(tekst, u.brutto);
        tekst.append(" (");
        for (std::size_t n = 0; n < u.numery.size(); ++n) {
            if (n > 0) tekst.append(", ");
            dopiszTekst(tekst, u.numery[n]);
        }
        if (u.dokumentow > u.numery.size()) tekst.append(INNE_NUMERY);
        tekst.append(")");
    }
    return tekst;
}

void Pominiecia::pokazOstrzezenie() const {
    const std::string tekst = ostrzezenie();
    if (tekst.empty()) return;
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_POMINIEC);
}
