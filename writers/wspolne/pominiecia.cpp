#include "writers/wspolne/pominiecia.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <string_view>

#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "platform/okna_komunikatow.h"
#include "model/sklad_okna.h"
#include "writers/wspolne/komunikaty_eksportu.h"

namespace {

// Pola liczbowe, które nie są kwotami.
bool kwota(double Dokument::*pole) {
    return pole != &Dokument::kursWaluty && pole != &Dokument::VATOBCA1_stawka &&
           pole != &Dokument::VATOBCA1_stawka_WWalucie;
}

template <class Zero>
bool kazdaKwota(ZwartyDokument d, Zero zero) {
    // Brutto rozstrzyga o prawie każdym dokumencie bez przeglądania reszty.
    if (!zero(d.sumaBrutto())) return false;
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu)
        if (kwota(opis.pole) && !zero(d.kwota(opis.pole))) return false;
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

// " netto X, VAT Y, brutto Z".
void dopiszTrzyKwoty(std::string& cel, const double (&kwoty)[3]) {
    cel.append(NETTO);
    dopiszKwote(cel, kwoty[0]);
    cel.append(STAWKA_VAT);
    dopiszKwote(cel, kwoty[1]);
    cel.append(STAWKA_BRUTTO);
    dopiszKwote(cel, kwoty[2]);
}

// Kwota ze znakiem: sama suma, gdy wszystkie części mają jeden znak, inaczej "+dodatnie i -ujemne".
void dopiszKwoteZeZnakiem(std::string& cel, const Pominiecia::KwotaZeZnakiem& k) {
    if (k.dodatnie != 0.0 && k.ujemne != 0.0) {
        cel += '+';
        dopiszKwote(cel, k.dodatnie);
        cel.append(I_UJEMNE);
        dopiszKwote(cel, k.ujemne);
        return;
    }
    dopiszKwote(cel, k.dodatnie + k.ujemne);
}

// " netto X, VAT Y, brutto Z" ze znakami.
void dopiszTrzyKwotyZeZnakiem(std::string& cel, const Pominiecia::KwotaZeZnakiem (&kwoty)[3]) {
    cel.append(NETTO);
    dopiszKwoteZeZnakiem(cel, kwoty[0]);
    cel.append(STAWKA_VAT);
    dopiszKwoteZeZnakiem(cel, kwoty[1]);
    cel.append(STAWKA_BRUTTO);
    dopiszKwoteZeZnakiem(cel, kwoty[2]);
}

// Kwota w groszach jako złote (dwa miejsca bez śladów dodawania).
double wGroszach(double kwota) { return static_cast<double>(kwotaWGroszach(kwota)) / 100.0; }

// Zapis stały ("-1234.5678") jako liczba całkowita w jednostkach ostatniego miejsca i liczba miejsc; false, gdy
// to nie liczba albo ma więcej cyfr, niż mieści long long.
bool liczbaCalkowitaZapisu(std::string_view zapis, long long& wartosc, int& miejsca) {
    const bool ujemna = !zapis.empty() && zapis.front() == '-';
    if (ujemna) zapis.remove_prefix(1);
    unsigned long long w = 0;
    int cyfr = 0;
    miejsca = -1;
    for (const char z : zapis) {
        if (z == '.' && miejsca < 0) {
            miejsca = 0;
            continue;
        }
        if (!czyCyfra(z) || ++cyfr > 18) return false;
        w = w * 10 + static_cast<unsigned>(z - '0');
        if (miejsca >= 0) ++miejsca;
    }
    if (cyfr == 0) return false;
    if (miejsca < 0) miejsca = 0;
    wartosc = ujemna ? -static_cast<long long>(w) : static_cast<long long>(w);
    return true;
}

// Iloczyn dwóch liczb zapisanych w pliku zaokrąglony do groszy (połówki od zera), jak liczy program docelowy:
// dokładnie w liczbach całkowitych, a zapisy dłuższe niż 18 cyfr w double. false, gdy któryś zapis nie jest
// liczbą skończoną.
bool groszeIloczynu(std::string_view a, std::string_view b, long long& grosze) {
    long long x, y;
    int mx, my;
    if (liczbaCalkowitaZapisu(a, x, mx) && liczbaCalkowitaZapisu(b, y, my)) {
        __int128 iloczyn = static_cast<__int128>(x) * y;
        int miejsc = mx + my;
        for (; miejsc < 2; ++miejsc) iloczyn *= 10;
        __int128 dzielnik = 1;
        for (int i = 2; i < miejsc; ++i) dzielnik *= 10;
        const bool ujemny = iloczyn < 0;
        const __int128 modul = ujemny ? -iloczyn : iloczyn;
        const __int128 zaokraglony = (modul + dzielnik / 2) / dzielnik;
        constexpr __int128 NAJWIECEJ = LLONG_MAX;
        const long long g = zaokraglony > NAJWIECEJ ? LLONG_MAX : static_cast<long long>(zaokraglony);
        grosze = ujemny ? -g : g;
        return true;
    }
    double da = 0.0, db = 0.0;
    if (std::from_chars(a.data(), a.data() + a.size(), da).ec != std::errc() ||
        std::from_chars(b.data(), b.data() + b.size(), db).ec != std::errc() || !std::isfinite(da * db))
        return false;
    grosze = kwotaWGroszach(da * db);
    return true;
}

}  // namespace

long long groszeZaokraglen(ZwartyDokument d) {
    long long grosze = 0;
    for (const KoszykStawki& k : koszyki::wszystkie)
        grosze += rozneOdZera(d.kwota(k.netto)) || rozneOdZera(d.kwota(k.vat)) || rozneOdZera(d.kwota(k.brutto));
    return std::max(grosze, 1LL);
}

KwotyPozaStawkami policzKwotyPozaStawkami(ZwartyDokument d, long long tolerancja) {
    double stawki[3] = {};
    for (const KoszykStawki& k : koszyki::wszystkie) {
        stawki[0] += d.kwota(k.netto);
        stawki[1] += d.kwota(k.vat);
        stawki[2] += d.kwota(k.brutto);
    }
    return kwotyPozaStawkami(d, stawki, tolerancja);
}

KwotyPozaStawkami kwotyPozaStawkami(ZwartyDokument d, const double (&stawki)[3], long long tolerancja) {
    KwotyPozaStawkami r;
    std::copy(std::begin(stawki), std::end(stawki), std::begin(r.stawki));
    if (sumyRowneStawkom(d, stawki)) return r;
    const double sumy[3] = {d.sumaNetto(), d.sumaVAT(), d.sumaBrutto()};
    if (tolerancja < 0) tolerancja = groszeZaokraglen(d);
    // W obie strony: sumy ponad stawki (kwota bez stawki) i stawki ponad sumy, także przy sumie zerowej. Kwota,
    // która nie jest liczbą, to zero groszy.
    for (std::size_t i = 0; i < 3; ++i) {
        const double roznica = sumy[i] - r.stawki[i];
        const long long grosze = kwotaWGroszach(roznica);
        r.roznice[i] = grosze > tolerancja || grosze < -tolerancja ? roznica : 0.0;
    }
    return r;
}

bool dokumentBezKwot(ZwartyDokument d) {
    return kazdaKwota(d, [](double k) { return k == 0.0; });
}

bool bezKwotRoznychOdZera(ZwartyDokument d) {
    return kazdaKwota(d, [](double k) { return !rozneOdZera(k); });
}

void Pominiecia::rozpocznij(std::size_t wczytanychDokumentow) {
    *this = Pominiecia();
    wczytanych = wczytanychDokumentow;
}

Pominiecia::Pominiete& Pominiecia::wpis(std::string_view rodzaj, PowodPominiecia powod) {
    // Rodzaje nierozpoznane jednym wpisem: okno podaje ich liczbę, nie rodzaje.
    const std::string_view klucz = powod == PowodPominiecia::bezRodzaju ? std::string_view() : rodzaj;
    const auto ten = [&](const Pominiete& p) { return p.powod == powod && p.rodzaj == klucz; };
    if (ostatniePominiete < pominiete.size() && ten(pominiete[ostatniePominiete])) return pominiete[ostatniePominiete];
    const auto it = std::find_if(pominiete.begin(), pominiete.end(), ten);
    ostatniePominiete = static_cast<std::size_t>(it - pominiete.begin());
    if (it != pominiete.end()) return *it;
    return pominiete.emplace_back(Pominiete{std::string(klucz), powod, 0});
}

void Pominiecia::dokumentPominiety(std::string_view rodzaj, PowodPominiecia powod) {
    ++pominietych;
    ++wpis(rodzaj, powod).liczba;
}

Pominiecia::Grupa& Pominiecia::grupa(std::string_view rodzaj) {
    for (Grupa& z : grupy)
        if (z.rodzaj == rodzaj) return z;
    return grupy.emplace_back(Grupa{std::string(rodzaj), {}, false});
}

void Pominiecia::skladnikZestawienia(std::string_view rodzajZestawienia, std::string_view rodzaj,
                                     PowodPominiecia powod) {
    std::vector<Pominiete>& skladniki = grupa(rodzajZestawienia).skladniki;
    // Składniki zestawienia są jednego rodzaju: zwykle ostatni wpis.
    if (skladniki.empty() || skladniki.back().powod != powod || skladniki.back().rodzaj != rodzaj)
        skladniki.push_back({std::string(rodzaj), powod, 0});
    ++skladniki.back().liczba;
}

void Pominiecia::przeniesSkladniki(Grupa& z, bool doPliku) {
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

void Pominiecia::zestawienieDodane(std::string_view rodzaj) { przeniesSkladniki(grupa(rodzaj), true); }

void Pominiecia::zestawieniePominiete(std::string_view rodzaj) { przeniesSkladniki(grupa(rodzaj), false); }

void Pominiecia::KwotaZeZnakiem::dodaj(double kwota) {
    const double grosze = wGroszach(kwota);
    (grosze < 0.0 ? ujemne : dodatnie) += grosze;
}

void Pominiecia::KwotyDokumentow::wpis(std::string_view numer, const double (&k)[3]) {
    ++wpisow;
    for (std::size_t i = 0; i < 3; ++i) kwoty[i].dodaj(k[i]);
    if (numery.size() < WYMIENIANYCH_NUMEROW) numery.emplace_back(numer);
}

std::uint32_t Pominiecia::bityKwot(ZwartyDokument d) {
    std::uint32_t bity = 0;
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        const double kwoty[3] = {d.kwota(k.netto), d.kwota(k.vat), d.kwota(k.brutto)};
        for (std::size_t j = 0; j < 3; ++j)
            if (rozneOdZera(kwoty[j])) bity |= std::uint32_t{1} << (3 * i + j);
    }
    return bity;
}

void Pominiecia::Zestawienie::dodaj(ZwartyDokument d, std::size_t numer) {
    skladniki.push_back({numer, bityKwot(d)});
    const KwotyPozaStawkami k = policzKwotyPozaStawkami(d);
    if (!k.sa()) return;
    ++roznice.dokumentow;
    const double znak = odejmuje ? -1.0 : 1.0;
    roznice.wpis(d.numerDok(), {znak * k.roznice[0], znak * k.roznice[1], znak * k.roznice[2]});
    zRoznica.push_back(numer);
}

void Pominiecia::zestawienie(Zestawienie z) {
    for (Zestawienie& bylo : zestawienia)
        if (bylo.rodzaj == z.rodzaj) {
            bylo = std::move(z);
            return;
        }
    zestawienia.push_back(std::move(z));
}

const Pominiecia::Zestawienie* Pominiecia::zestawienieRodzaju(std::string_view rodzaj) const {
    for (const Zestawienie& z : zestawienia)
        if (z.rodzaj == rodzaj) return &z;
    return nullptr;
}

bool Pominiecia::nowy(std::size_t numer, unsigned bit) {
    if (numer >= wczytanych) return true;  // dokument spoza rejestru: liczy się sam
    if (policzone.empty()) policzone.assign(wczytanych, 0);
    const auto maska = static_cast<std::uint16_t>(1u << bit);
    if (policzone[numer] & maska) return false;
    policzone[numer] = static_cast<std::uint16_t>(policzone[numer] | maska);
    return true;
}

std::size_t Pominiecia::nowychDokumentow(ZwartyDokument d, std::size_t numer, std::uint32_t maskaKwot, unsigned bit) {
    const Zestawienie* z = numer == SPOZA_REJESTRU ? zestawienieRodzaju(d.typDok()) : nullptr;
    if (!z) return nowy(numer, bit) ? 1 : 0;
    std::size_t nowych = 0;
    for (const Skladnik& s : z->skladniki)
        if ((s.kwoty & maskaKwot) != 0 && nowy(s.numer, bit)) ++nowych;
    return nowych;
}

namespace {
// Bity wierszy okna, w których dokument rejestru liczy się raz: koszyki bez miejsca (0..9), sumy, stawki w pliku.
constexpr unsigned BIT_SUM = LICZBA_KOSZYKOW;
constexpr unsigned BIT_STAWEK_W_PLIKU = LICZBA_KOSZYKOW + 1;
// Bity trzech kwot koszyka w maskach kwot składników.
constexpr std::uint32_t bityKoszyka(std::size_t koszyk) { return std::uint32_t{7} << (3 * koszyk); }
}  // namespace

void Pominiecia::kwotyBezMiejsca(ZwartyDokument d, std::size_t numer, std::size_t i) {
    if (i >= utracone.size()) return;
    const KoszykStawki& k = koszyki::wszystkie[i];
    KwotyDokumentow& u = utracone[i];
    u.dokumentow += nowychDokumentow(d, numer, bityKoszyka(i), static_cast<unsigned>(i));
    u.wpis(d.numerDok(), {d.kwota(k.netto), d.kwota(k.vat), d.kwota(k.brutto)});
}

void Pominiecia::sumyDokumentu(ZwartyDokument d, std::size_t numer) {
    double stawki[3] = {};
    for (const KoszykStawki& k : koszyki::wszystkie) {
        stawki[0] += d.kwota(k.netto);
        stawki[1] += d.kwota(k.vat);
        stawki[2] += d.kwota(k.brutto);
    }
    sumyDokumentu(d, numer, stawki);
}

void Pominiecia::sumyDokumentu(ZwartyDokument d, std::size_t numer, const double (&stawki)[3]) {
    const Zestawienie* z = numer == SPOZA_REJESTRU ? zestawienieRodzaju(d.typDok()) : nullptr;
    KwotyPozaStawkami k;
    if (z) {
        // Różnice zestawienia to różnice składników, które się liczą: zaokrąglenia pozostałych nie są brakiem.
        if (z->roznice.dokumentow == 0) return;
        k = kwotyPozaStawkami(d, stawki, 0);
        for (const std::size_t s : z->zRoznica)
            if (nowy(s, BIT_SUM)) ++pozaStawkamiRazem.dokumentow;
        ++pozaStawkamiRazem.wpisow;
        for (std::size_t j = 0; j < 3; ++j) {
            pozaStawkamiRazem.kwoty[j].dodatnie += z->roznice.kwoty[j].dodatnie;
            pozaStawkamiRazem.kwoty[j].ujemne += z->roznice.kwoty[j].ujemne;
        }
    } else {
        k = kwotyPozaStawkami(d, stawki);
        if (!k.sa()) return;
        if (nowy(numer, BIT_SUM)) ++pozaStawkamiRazem.dokumentow;
        pozaStawkamiRazem.wpis({}, k.roznice);
    }
    if (wpisowPozaStawkami++ >= WYMIENIANYCH_DOKUMENTOW) return;
    ZRoznica w{std::string(d.numerDok()), {d.sumaNetto(), d.sumaVAT(), d.sumaBrutto()}, {}, {}};
    std::copy(std::begin(k.stawki), std::end(k.stawki), std::begin(w.stawki));
    if (z) w.skladniki = z->roznice;
    pozaStawkami.push_back(std::move(w));
}

void Pominiecia::stawkiInneWPliku(ZwartyDokument d, std::size_t numer, std::span<const StawkaInnaWPliku> stawki) {
    if (stawki.empty()) return;
    std::uint32_t maska = 0;
    ++inneWPlikuRazem.wpisow;
    // Razem stawka po stawce: różnice dwóch stawek jednego dokumentu w obie strony się nie znoszą.
    for (const StawkaInnaWPliku& s : stawki) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (!s.rozne[j]) continue;
            maska |= std::uint32_t{1} << (3 * s.koszyk + j);
            inneWPlikuRazem.kwoty[j].dodaj(wGroszach(s.wRejestrze[j]) - wGroszach(s.wPliku[j]));
        }
    }
    inneWPlikuRazem.dokumentow += nowychDokumentow(d, numer, maska, BIT_STAWEK_W_PLIKU);
    if (wpisowInnychWPliku++ < WYMIENIANYCH_DOKUMENTOW)
        inneWPliku.push_back({std::string(d.numerDok()), std::vector<StawkaInnaWPliku>(stawki.begin(), stawki.end())});
}

void Pominiecia::kursWPliku(ZwartyDokument d, int miejscaKursu, int miejscaKwot) {
    const double kurs = d.kursWaluty();
    if (!std::isfinite(kurs)) return;
    // Kwoty PLN, jakie policzy program docelowy: kwota w walucie i kurs tak, jak stoją w pliku.
    char zapisKursu[NAJDLUZSZY_ZAPIS_KWOTY];
    const char* const koniecKursu = zapiszStaloprzecinkowo(zapisKursu, kurs, miejscaKursu);
    const std::string_view kursZPliku(zapisKursu, static_cast<std::size_t>(koniecKursu - zapisKursu));
    const double wWalucie[3] = {d.sumaNetto_WWalucie(), d.sumaVAT_WWalucie(), d.sumaBrutto_WWalucie()};
    const double wRejestrze[3] = {d.sumaNetto(), d.sumaVAT(), d.sumaBrutto()};
    long long wProgramie[3] = {};
    bool rozne[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        char zapis[NAJDLUZSZY_ZAPIS_KWOTY];
        const char* const koniec = zapiszStaloprzecinkowo(zapis, wWalucie[i], miejscaKwot);
        const std::string_view kwota(zapis, static_cast<std::size_t>(koniec - zapis));
        // Kwota albo kurs, które nie są liczbą, nie dają programowi czego liczyć.
        rozne[i] = groszeIloczynu(kwota, kursZPliku, wProgramie[i]) && wProgramie[i] != kwotaWGroszach(wRejestrze[i]);
    }
    if (!rozne[0] && !rozne[1] && !rozne[2]) return;
    if (dokumentowZInnymKursem++ >= WYMIENIANYCH_DOKUMENTOW) return;
    InnyKurs u{std::string(d.numerDok()), {}, {}, {}, {}, {}};
    for (std::size_t i = 0; i < 3; ++i) {
        u.wProgramie[i] = static_cast<double>(wProgramie[i]);
        u.wRejestrze[i] = wRejestrze[i];
        u.rozne[i] = rozne[i];
    }
    // Pełny kurs najkrótszym zapisem stałym, który go odtwarza (0,026543, nie 0,02654300); kurs z pliku, gdy inny.
    char pelny[NAJDLUZSZY_ZAPIS_KWOTY];
    const auto wynik = std::to_chars(pelny, pelny + sizeof pelny, kurs, std::chars_format::fixed);
    if (wynik.ec == std::errc())
        dopiszZPrzecinkiem(u.kurs, std::string_view(pelny, static_cast<std::size_t>(wynik.ptr - pelny)));
    double wPliku = 0.0;
    std::from_chars(kursZPliku.data(), kursZPliku.data() + kursZPliku.size(), wPliku, std::chars_format::fixed);
    if (wPliku != kurs) dopiszZPrzecinkiem(u.kursWPliku, kursZPliku);
    inneKursy.push_back(std::move(u));
}

std::size_t Pominiecia::dokumentowWPliku() const {
    std::size_t zestawienWPliku = 0;
    for (const Grupa& z : grupy) zestawienWPliku += z.wPliku;
    return (wczytanych > pominietych ? wczytanych - pominietych : 0) + zestawienWPliku;
}

namespace {

// Liczba, przecinek i trzy kwoty ze znakiem grupy dokumentów, potem jej pierwsze numery w nawiasie.
std::string kwotyDokumentow(const Pominiecia::KwotyDokumentow& u) {
    std::string tekst = std::to_string(u.dokumentow) + ",";
    dopiszTrzyKwotyZeZnakiem(tekst, u.kwoty);
    tekst.append(" (");
    for (std::size_t n = 0; n < u.numery.size(); ++n) {
        if (n > 0) tekst.append(", ");
        dopiszTekst(tekst, u.numery[n]);
    }
    if (u.wpisow > u.numery.size()) tekst.append(INNE_NUMERY);
    return tekst.append(")");
}

// Kwoty stawki, które się różnią: "VAT w rejestrze X, w pliku Y" (brutto liczone: "w programie docelowym"),
// albo wiersz, którego w pliku nie ma, z kwotami rejestru.
void dopiszStawke(std::string& tekst, const StawkaInnaWPliku& s) {
    if (s.bezWiersza) {
        tekst.append(BEZ_WIERSZA_W_PLIKU);
        dopiszTrzyKwoty(tekst, s.wRejestrze);
        return;
    }
    const char* przed = ": ";
    for (std::size_t i = 0; i < 3; ++i) {
        if (!s.rozne[i]) continue;
        tekst.append(przed).append(NAZWY_KWOT[i]).append(W_REJESTRZE);
        dopiszKwote(tekst, s.wRejestrze[i]);
        tekst.append(i == 2 && s.bruttoLiczone ? W_PROGRAMIE_DOCELOWYM : W_PLIKU);
        dopiszKwote(tekst, s.wPliku[i]);
        przed = ", ";
    }
}

}  // namespace

std::string Pominiecia::ostrzezenie() const {
    SkladOkna okno;
    bool pusty = true;
    // Każda część ostrzeżenia to akapit: wstęp, potem wiersze.
    const auto akapit = [&](const char* wstep) {
        okno.tekst(pusty ? "" : "\r\n\r\n");
        okno.tekst(wstep);
        pusty = false;
    };
    if (pominietych > 0) {
        pusty = false;
        std::string naglowek =
            DOKUMENTOW_W_PLIKU + std::to_string(wczytanych > pominietych ? wczytanych - pominietych : 0);
        naglowek.append(Z_WCZYTANYCH).append(std::to_string(wczytanych)).append(WCZYTANYCH);
        // Plik ma jedno zestawienie za wiele dokumentów: liczba mówi, ile z nich jest w nim przez zestawienia.
        if (wZestawieniach > 0) naglowek.append(W_ZESTAWIENIACH).append(std::to_string(wZestawieniach)).append(")");
        okno.tekst(naglowek.append(NIE_TRAFILY));
        const std::pair<PowodPominiecia, const char*> powody[] = {
            {PowodPominiecia::brakMiejsca, POWOD_BRAK_MIEJSCA},
            {PowodPominiecia::wylaczony, POWOD_WYLACZONY},
            {PowodPominiecia::bezNIP, POWOD_BEZ_NIP},
            {PowodPominiecia::bezKwot, POWOD_BEZ_KWOT},
            {PowodPominiecia::bezRodzaju, POWOD_BEZ_RODZAJU},
        };
        for (const auto& [powod, poczatek] : powody) {
            std::vector<std::string> rodzaje;
            std::size_t wszystkich = 0;
            for (const Pominiete& p : pominiete) {
                if (p.powod != powod || p.liczba == 0) continue;
                if (powod == PowodPominiecia::bezRodzaju) {
                    rodzaje.push_back(std::to_string(p.liczba));  // jeden wpis, bez rodzajów: stały tekst
                    break;
                }
                if (wszystkich++ >= WYMIENIANYCH_RODZAJOW) continue;
                std::string rodzaj = rodzaje.empty() ? "" : ", ";
                // Rodzaj tak, jak nazywa go podsumowanie wczytania; bez etykiety (MMP, KRDF) kod.
                if (const std::string_view nazwa = nazwaRodzaju(p.rodzaj); !nazwa.empty())
                    rodzaj.append(nazwa);
                else
                    dopiszTekst(rodzaj, p.rodzaj);
                rodzaj.append(" (").append(std::to_string(p.liczba)).append(")");
                rodzaje.push_back(std::move(rodzaj));
            }
            if (rodzaje.empty()) continue;
            okno.tekst("\r\n");
            okno.tekst(poczatek);
            if (powod == PowodPominiecia::bezRodzaju) {
                okno.tekst(rodzaje.front());
                continue;
            }
            // Za wymienionymi rodzajami "i inne", bez liczby.
            okno.lista({.przedLiczba = std::string(", ") + INNE_RODZAJE,
                        .juzPominietych = wszystkich - rodzaje.size(),
                        .zLiczba = false,
                        .bezPozycji = INNE_RODZAJE});
            for (std::string& r : rodzaje) okno.pozycja(std::move(r));
        }
    }
    // Za wymienionymi dokumentami liczba pozostałych.
    const auto listaDokumentow = [&](std::size_t wszystkich, std::size_t wymienionych) {
        okno.lista({.przedLiczba = std::string("\r\n") + INNE_DOKUMENTY, .juzPominietych = wszystkich - wymienionych});
    };
    bool kwoty = false;
    for (std::size_t i = 0; i < utracone.size(); ++i) {
        const KwotyDokumentow& u = utracone[i];
        if (u.wpisow == 0) continue;
        if (!kwoty) {
            akapit(KWOTY_BEZ_MIEJSCA);
            okno.lista({.przedLiczba = std::string("\r\n") + INNE_STAWKI});
        }
        kwoty = true;
        okno.pozycja(std::string("\r\n").append(STAWKA).append(nazwyKoszykow[i]).append(STAWKA_DOKUMENTOW) +
                     kwotyDokumentow(u));
    }
    if (wpisowPozaStawkami > 0) {
        akapit(KWOTY_POZA_STAWKAMI);
        listaDokumentow(wpisowPozaStawkami, pozaStawkami.size());
        for (const ZRoznica& z : pozaStawkami) {
            std::string wiersz = "\r\n   ";
            dopiszTekst(wiersz, z.numer);
            wiersz.append(SUMY_DOKUMENTU);
            dopiszTrzyKwoty(wiersz, z.sumy);
            wiersz.append(SUMA_STAWEK);
            dopiszTrzyKwoty(wiersz, z.stawki);
            if (z.skladniki.wpisow > 0) wiersz.append(SKLADNIKI_Z_ROZNICA).append(kwotyDokumentow(z.skladniki));
            okno.pozycja(std::move(wiersz));
        }
        std::string razem = std::string("\r\n").append(POZA_STAWKAMI_RAZEM).append(
            std::to_string(pozaStawkamiRazem.dokumentow)).append(",");
        dopiszTrzyKwotyZeZnakiem(razem, pozaStawkamiRazem.kwoty);
        okno.tekst(razem);
    }
    if (wpisowInnychWPliku > 0) {
        akapit(KWOTY_POZA_WIERSZAMI);
        listaDokumentow(wpisowInnychWPliku, inneWPliku.size());
        for (const InneWPliku& d : inneWPliku) {
            std::string wiersz = "\r\n   ";
            dopiszTekst(wiersz, d.numer);
            const char* przed = ": ";
            for (const StawkaInnaWPliku& s : d.stawki) {
                wiersz.append(przed).append(STAWKA_W_WIERSZU).append(nazwyKoszykow[s.koszyk]);
                dopiszStawke(wiersz, s);
                przed = "; ";
            }
            okno.pozycja(std::move(wiersz));
        }
        std::string razem = std::string("\r\n").append(POZA_WIERSZAMI_RAZEM).append(
            std::to_string(inneWPlikuRazem.dokumentow)).append(",");
        dopiszTrzyKwotyZeZnakiem(razem, inneWPlikuRazem.kwoty);
        okno.tekst(razem);
    }
    if (dokumentowZInnymKursem > 0) {
        akapit(KURSY_INNE_KWOTY);
        listaDokumentow(dokumentowZInnymKursem, inneKursy.size());
        for (const InnyKurs& u : inneKursy) {
            std::string wiersz = "\r\n   ";
            dopiszTekst(wiersz, u.numer);
            wiersz.append(KURS).append(u.kurs);
            if (!u.kursWPliku.empty()) wiersz.append(KURS_W_PLIKU).append(u.kursWPliku);
            const char* przed = ", ";
            for (std::size_t i = 0; i < 3; ++i) {
                if (!u.rozne[i]) continue;
                wiersz.append(przed).append(NAZWY_KWOT[i]).append(KWOTA_W_PROGRAMIE);
                dopiszGroszeWOknie(wiersz, static_cast<long long>(u.wProgramie[i]));
                wiersz.append(KWOTA_W_REJESTRZE);
                dopiszKwote(wiersz, u.wRejestrze[i]);
                przed = "; ";
            }
            okno.pozycja(std::move(wiersz));
        }
    }
    return okno.zloz();
}

void Pominiecia::pokazOstrzezenie() const {
    const std::string tekst = ostrzezenie();
    if (tekst.empty()) return;
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_POMINIEC);
}
