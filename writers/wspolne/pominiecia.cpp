#include "writers/wspolne/pominiecia.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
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

// Liczba zapisana z kropką, w oknie z przecinkiem.
void dopiszZPrzecinkiem(std::string& cel, std::string_view zapis) {
    for (const char z : zapis) cel += z == '.' ? ',' : z;
}

// Kwota z dwoma miejscami i przecinkiem, bez "-0,00".
void dopiszKwote(std::string& cel, double kwota) {
    char bufor[512];  // stałe miejsca największej liczby double
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, kwota, std::chars_format::fixed, 2);
    std::string_view tekst(bufor, static_cast<std::size_t>(wynik.ptr - bufor));
    if (tekst == "-0.00") tekst.remove_prefix(1);
    dopiszZPrzecinkiem(cel, tekst);
}

}  // namespace

KwotyPozaStawkami policzKwotyPozaStawkami(const Dokument& d) {
    KwotyPozaStawkami r{d.sumaNetto, d.sumaVAT, d.sumaBrutto};
    for (const KoszykStawki& k : koszyki::wszystkie) {
        r.netto -= d.*(k.netto);
        r.vat -= d.*(k.vat);
        r.brutto -= d.*(k.brutto);
    }
    // Prawie każdy dokument: sumy równe koszykom z dokładnością do śladów dodawania.
    constexpr double POL_GROSZA = 0.005;
    if (std::fabs(r.netto) < POL_GROSZA && std::fabs(r.vat) < POL_GROSZA && std::fabs(r.brutto) < POL_GROSZA)
        return {};
    long long tolerancja = 0;  // w groszach
    for (const KoszykStawki& k : koszyki::wszystkie)
        tolerancja += rozneOdZera(d.*(k.netto)) || rozneOdZera(d.*(k.vat)) || rozneOdZera(d.*(k.brutto));
    tolerancja = std::max(tolerancja, 1LL);
    // Poza stawkami jest tylko to, co suma niesie ponad koszyki: różnica ze znakiem sumy. Kwota, która nie jest
    // liczbą, to zero groszy: nie daje ani różnicy, ani znaku sumy.
    const auto pozaStawkami = [&](double suma, double roznica) {
        const long long grosze = kwotaWGroszach(roznica);
        const long long groszeSumy = kwotaWGroszach(suma);
        const bool poza = groszeSumy > 0 ? grosze > tolerancja : groszeSumy < 0 && grosze < -tolerancja;
        return poza ? roznica : 0.0;
    };
    return {pozaStawkami(d.sumaNetto, r.netto), pozaStawkami(d.sumaVAT, r.vat), pozaStawkami(d.sumaBrutto, r.brutto)};
}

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

Pominiecia::Pominiete& Pominiecia::wpis(const std::string& rodzaj, PowodPominiecia powod) {
    // Rodzaje nierozpoznane jednym wpisem: okno podaje ich liczbę, nie rodzaje.
    static const std::string bezRodzaju;
    const std::string& klucz = powod == PowodPominiecia::bezRodzaju ? bezRodzaju : rodzaj;
    const auto ten = [&](const Pominiete& p) { return p.powod == powod && p.rodzaj == klucz; };
    if (ostatniePominiete < pominiete.size() && ten(pominiete[ostatniePominiete])) return pominiete[ostatniePominiete];
    const auto it = std::find_if(pominiete.begin(), pominiete.end(), ten);
    ostatniePominiete = static_cast<std::size_t>(it - pominiete.begin());
    if (it != pominiete.end()) return *it;
    return pominiete.emplace_back(Pominiete{klucz, powod, 0});
}

void Pominiecia::dokumentPominiety(const std::string& rodzaj, PowodPominiecia powod) {
    ++pominietych;
    ++wpis(rodzaj, powod).liczba;
}

Pominiecia::Zestawienie& Pominiecia::zestawienie(std::string_view rodzaj) {
    for (Zestawienie& z : zestawienia)
        if (z.rodzaj == rodzaj) return z;
    return zestawienia.emplace_back(Zestawienie{std::string(rodzaj), {}, false});
}

void Pominiecia::skladnikZestawienia(std::string_view rodzajZestawienia, const std::string& rodzaj,
                                     PowodPominiecia powod) {
    std::vector<Pominiete>& skladniki = zestawienie(rodzajZestawienia).skladniki;
    // Składniki zestawienia są jednego rodzaju: zwykle ostatni wpis.
    if (skladniki.empty() || skladniki.back().powod != powod || skladniki.back().rodzaj != rodzaj)
        skladniki.push_back({rodzaj, powod, 0});
    ++skladniki.back().liczba;
}

void Pominiecia::przeniesSkladniki(Zestawienie& z, bool doPliku) {
    if (z.wPliku == doPliku) return;
    z.wPliku = doPliku;
    for (const Pominiete& s : z.skladniki) {
        Pominiete& p = wpis(s.rodzaj, s.powod);
        if (doPliku) {
            p.liczba -= s.liczba;
            pominietych -= s.liczba;
            wZestawieniach += s.liczba;
        } else {
            p.liczba += s.liczba;
            pominietych += s.liczba;
            wZestawieniach -= s.liczba;
        }
    }
}

void Pominiecia::zestawienieDodane(std::string_view rodzaj) { przeniesSkladniki(zestawienie(rodzaj), true); }

void Pominiecia::zestawieniePominiete(std::string_view rodzaj) { przeniesSkladniki(zestawienie(rodzaj), false); }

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
        utracone[i].dodaj(d.numerDok, d.*(k.netto), d.*(k.vat), d.*(k.brutto));
    }
}

void Pominiecia::Utracone::dodaj(const std::string& numer, double n, double v, double b) {
    ++dokumentow;
    netto += n;
    vat += v;
    brutto += b;
    if (numery.size() < WYMIENIANYCH_NUMEROW) numery.push_back(numer);
}

void Pominiecia::kwotyPozaStawkami(const Dokument& d) {
    const KwotyPozaStawkami k = policzKwotyPozaStawkami(d);
    if (k.sa()) pozaStawkami.dodaj(d.numerDok, k.netto, k.vat, k.brutto);
}

void Pominiecia::kursWPliku(const Dokument& d, int miejscaKursu) {
    const double kurs = d.kursWaluty;
    if (!std::isfinite(kurs)) return;
    // Kurs, jaki przeczyta program docelowy: zapis pliku z powrotem jako liczba.
    char zapis[NAJDLUZSZY_ZAPIS_KWOTY];
    const char* const koniec = zapiszStaloprzecinkowo(zapis, kurs, miejscaKursu);
    double wPliku = 0.0;
    std::from_chars(zapis, koniec, wPliku, std::chars_format::fixed);
    if (wPliku == kurs) return;
    const double bruttoWProgramie = d.sumaBrutto_WWalucie * wPliku;
    if (kwotaWGroszach(bruttoWProgramie) == kwotaWGroszach(d.sumaBrutto_WWalucie * kurs)) return;
    if (ucietychKursow++ >= WYMIENIANYCH_KURSOW) return;
    UcietyKurs u{d.numerDok, {}, {}, zaokraglij(bruttoWProgramie, 2), d.sumaBrutto};
    dopiszZPrzecinkiem(u.kursWPliku, std::string_view(zapis, static_cast<std::size_t>(koniec - zapis)));
    // Pełny kurs najkrótszym zapisem stałym, który go odtwarza (0,026543, nie 0,02654300).
    const auto pelny = std::to_chars(zapis, zapis + sizeof zapis, kurs, std::chars_format::fixed);
    if (pelny.ec == std::errc())
        dopiszZPrzecinkiem(u.kurs, std::string_view(zapis, static_cast<std::size_t>(pelny.ptr - zapis)));
    ucieteKursy.push_back(std::move(u));
}

std::size_t Pominiecia::dokumentowWPliku() const {
    std::size_t zestawienWPliku = 0;
    for (const Zestawienie& z : zestawienia) zestawienWPliku += z.wPliku;
    return (wczytanych > pominietych ? wczytanych - pominietych : 0) + zestawienWPliku;
}

std::string Pominiecia::ostrzezenie() const {
    std::string tekst;
    if (pominietych > 0) {
        tekst.append(DOKUMENTOW_W_PLIKU).append(std::to_string(wczytanych > pominietych ? wczytanych - pominietych : 0));
        tekst.append(Z_WCZYTANYCH).append(std::to_string(wczytanych)).append(WCZYTANYCH);
        // Plik ma jedno zestawienie za wiele dokumentów: liczba mówi, ile z nich jest w nim przez zestawienia.
        if (wZestawieniach > 0) tekst.append(W_ZESTAWIENIACH).append(std::to_string(wZestawieniach)).append(")");
        tekst.append(NIE_TRAFILY);
        const std::pair<PowodPominiecia, const char*> powody[] = {
            {PowodPominiecia::brakMiejsca, POWOD_BRAK_MIEJSCA},
            {PowodPominiecia::wylaczony, POWOD_WYLACZONY},
            {PowodPominiecia::bezNIP, POWOD_BEZ_NIP},
            {PowodPominiecia::bezKwot, POWOD_BEZ_KWOT},
            {PowodPominiecia::bezRodzaju, POWOD_BEZ_RODZAJU},
        };
        for (const auto& [powod, poczatek] : powody) {
            std::size_t rodzajow = 0;
            for (const Pominiete& p : pominiete) {
                if (p.powod != powod || p.liczba == 0) continue;
                if (rodzajow == 0) tekst.append("\r\n").append(poczatek);
                if (powod == PowodPominiecia::bezRodzaju) {
                    tekst.append(std::to_string(p.liczba));  // jeden wpis, bez rodzajów
                    break;
                }
                if (rodzajow == WYMIENIANYCH_RODZAJOW) {
                    tekst.append(", ").append(INNE_RODZAJE);
                    break;
                }
                if (rodzajow > 0) tekst.append(", ");
                // Rodzaj tak, jak nazywa go podsumowanie wczytania; bez etykiety (MMP, KRDF) kod.
                if (const std::string_view nazwa = nazwaRodzaju(p.rodzaj); !nazwa.empty())
                    tekst.append(nazwa);
                else
                    dopiszTekst(tekst, p.rodzaj);
                tekst.append(" (").append(std::to_string(p.liczba)).append(")");
                ++rodzajow;
            }
        }
    }
    // Każda dalsza część ostrzeżenia to akapit: wstęp, potem wiersze.
    const auto akapit = [&](const char* wstep) { tekst.append(tekst.empty() ? "" : "\r\n\r\n").append(wstep); };
    bool kwoty = false;
    for (std::size_t i = 0; i < utracone.size(); ++i) {
        const Utracone& u = utracone[i];
        if (u.dokumentow == 0) continue;
        if (!kwoty) akapit(KWOTY_BEZ_MIEJSCA);
        kwoty = true;
        tekst.append("\r\n").append(STAWKA).append(nazwyKoszykow[i]).append(STAWKA_DOKUMENTOW);
        dopiszUtracone(tekst, u);
    }
    if (pozaStawkami.dokumentow > 0) {
        akapit(KWOTY_POZA_STAWKAMI);
        tekst.append("\r\n").append(POZA_STAWKAMI);
        dopiszUtracone(tekst, pozaStawkami);
    }
    if (ucietychKursow > 0) {
        akapit(KURSY_UCIETE);
        for (const UcietyKurs& u : ucieteKursy) {
            tekst.append("\r\n   ");
            dopiszTekst(tekst, u.numer);
            tekst.append(KURS).append(u.kurs).append(KURS_W_PLIKU).append(u.kursWPliku);
            tekst.append(BRUTTO_W_PROGRAMIE);
            dopiszKwote(tekst, u.bruttoWProgramie);
            tekst.append(BRUTTO_W_REJESTRZE);
            dopiszKwote(tekst, u.bruttoWRejestrze);
        }
        if (ucietychKursow > ucieteKursy.size())
            tekst.append("\r\n").append(INNE_KURSY).append(std::to_string(ucietychKursow - ucieteKursy.size()));
    }
    return tekst;
}

void Pominiecia::dopiszUtracone(std::string& tekst, const Utracone& u) {
    tekst.append(std::to_string(u.dokumentow));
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

void Pominiecia::pokazOstrzezenie() const {
    const std::string tekst = ostrzezenie();
    if (tekst.empty()) return;
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_POMINIEC);
}
