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

// Wiersz stawki koszyka w pliku według reguły eksportu.
bool wierszWPliku(ZwartyDokument d, const KoszykStawki& k, WierszStawki wiersz) {
    switch (wiersz) {
        case WierszStawki::przyBrutto:
            return rozneOdZera(d.kwota(k.brutto));
        case WierszStawki::przyNettoLubVat:
            return koszykZNettoLubVat(d, k);
        case WierszStawki::zawsze:
            break;
    }
    return true;
}

// Kwota w groszach bez "-0,00".
void dopiszGrosze(std::string& cel, long long grosze) {
    const unsigned long long modul = grosze < 0 ? 0ull - static_cast<unsigned long long>(grosze)
                                                : static_cast<unsigned long long>(grosze);
    if (grosze < 0) cel += '-';
    cel.append(std::to_string(modul / 100)).append(1, ',');
    cel += static_cast<char>('0' + modul % 100 / 10);
    cel += static_cast<char>('0' + modul % 10);
}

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

KwotyPozaStawkami policzKwotyPozaStawkami(ZwartyDokument d, long long tolerancja, WierszStawki wiersz,
                                          std::uint16_t koszykiBezMiejsca, PolaWierszaStawki pola) {
    KwotyPozaStawkami r;
    for (std::size_t i = 0; i < std::size(koszyki::wszystkie); ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        // Koszyk, z którego eksport nie pisze wiersza (np. brutto zero przy netto i VAT), nie niesie do pliku
        // niczego; koszyk bez miejsca w formacie wymienia osobny akapit, więc jego kwoty tu nie brakują.
        const bool bezMiejsca = koszykiBezMiejsca >> i & 1u;
        if (!bezMiejsca && !wierszWPliku(d, k, wiersz)) continue;
        const double netto = d.kwota(k.netto), vat = d.kwota(k.vat), brutto = d.kwota(k.brutto);
        r.stawki[0] += netto;
        r.stawki[1] += vat;
        r.stawki[2] += brutto;
        // Wiersz w pliku: bez VAT, na który format nie ma pola, i z brutto, jakie program docelowy policzy
        // z netto i VAT, gdy wiersz nie ma własnego.
        const bool bezVat = !bezMiejsca && (pola.koszykiBezVat >> i & 1u);
        const double vatWPliku = bezVat ? 0.0 : vat;
        r.wPliku[0] += netto;
        r.wPliku[1] += vatWPliku;
        r.wPliku[2] += bezMiejsca || pola.brutto ? brutto : netto + vatWPliku;
    }
    const double sumy[3] = {d.sumaNetto(), d.sumaVAT(), d.sumaBrutto()};
    // Prawie każdy dokument: sumy równe stawkom, a stawki wierszom w pliku, z dokładnością do śladów dodawania.
    constexpr double POL_GROSZA = 0.005;
    bool rowne = true;
    for (std::size_t i = 0; i < 3; ++i)
        rowne = rowne && std::fabs(sumy[i] - r.stawki[i]) < POL_GROSZA && std::fabs(r.stawki[i] - r.wPliku[i]) < POL_GROSZA;
    if (rowne) return r;
    if (tolerancja < 0) tolerancja = groszeZaokraglen(d);
    // W obie strony: sumy ponad stawki (kwota bez stawki) i stawki ponad sumy, także przy sumie zerowej. Kwota,
    // która nie jest liczbą, to zero groszy.
    const auto ponadZaokraglenia = [&](double roznica) {
        const long long grosze = kwotaWGroszach(roznica);
        return grosze > tolerancja || grosze < -tolerancja ? roznica : 0.0;
    };
    for (std::size_t i = 0; i < 3; ++i) {
        r.roznice[i] = ponadZaokraglenia(sumy[i] - r.stawki[i]);
        // Kwota stawki, której wiersz w pliku nie niesie, brakuje w programie docelowym tylko wtedy, gdy wiersze
        // w pliku nie dadzą też sumy dokumentu (brutto stawki ponad netto i VAT pod sumą z netto i VAT nie brakuje).
        if (ponadZaokraglenia(sumy[i] - r.wPliku[i]) != 0.0)
            r.pozaWierszami[i] = ponadZaokraglenia(r.stawki[i] - r.wPliku[i]);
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

Pominiecia::Zestawienie& Pominiecia::zestawienie(std::string_view rodzaj) {
    for (Zestawienie& z : zestawienia)
        if (z.rodzaj == rodzaj) return z;
    return zestawienia.emplace_back(Zestawienie{std::string(rodzaj), {}, false});
}

void Pominiecia::skladnikZestawienia(std::string_view rodzajZestawienia, std::string_view rodzaj,
                                     PowodPominiecia powod) {
    std::vector<Pominiete>& skladniki = zestawienie(rodzajZestawienia).skladniki;
    // Składniki zestawienia są jednego rodzaju: zwykle ostatni wpis.
    if (skladniki.empty() || skladniki.back().powod != powod || skladniki.back().rodzaj != rodzaj)
        skladniki.push_back({std::string(rodzaj), powod, 0});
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

void Pominiecia::kwotyBezMiejsca(ZwartyDokument d, std::uint16_t koszykiBezMiejsca) {
    for (unsigned bity = koszykiBezMiejsca; bity != 0; bity &= bity - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(bity));
        if (i >= utracone.size()) break;
        const KoszykStawki& k = koszyki::wszystkie[i];
        // Zwykle koszyk bez miejsca jest pusty: sześć porównań i dalej.
        if (!rozneOdZera(d.kwota(k.netto)) && !rozneOdZera(d.kwota(k.vat)) && !rozneOdZera(d.kwota(k.brutto)) &&
            !rozneOdZera(d.kwota(k.nettoWWalucie)) && !rozneOdZera(d.kwota(k.vatWWalucie)) &&
            !rozneOdZera(d.kwota(k.bruttoWWalucie)))
            continue;
        utracone[i].dodaj(d.numerDok(), d.kwota(k.netto), d.kwota(k.vat), d.kwota(k.brutto));
    }
}

void Pominiecia::KwotyDokumentow::dodaj(std::string_view numer, double n, double v, double b) {
    ++dokumentow;
    netto += std::fabs(n);
    vat += std::fabs(v);
    brutto += std::fabs(b);
    if (numery.size() < WYMIENIANYCH_NUMEROW) numery.emplace_back(numer);
}

void Pominiecia::RozniceSkladnikow::dodaj(ZwartyDokument d, const KwotyPozaStawkami& k) {
    if (k.sa()) pozaStawkami.dodaj(d.numerDok(), k.roznice[0], k.roznice[1], k.roznice[2]);
    if (k.saPozaWierszami())
        pozaWierszami.dodaj(d.numerDok(), k.pozaWierszami[0], k.pozaWierszami[1], k.pozaWierszami[2]);
}

void Pominiecia::DokumentyZRoznica::dodaj(std::string_view numer, const double (&pierwsze)[3],
                                          const double (&drugie)[3], const double (&roznice)[3],
                                          const KwotyDokumentow* skladniki) {
    ++dokumentow;
    // Bez względu na znak: korekta nie znosi braku faktury, razem to tyle, ile nie zgadza się w programie docelowym.
    for (std::size_t i = 0; i < 3; ++i) razem[i] += std::fabs(roznice[i]);
    if (wymienione.size() >= WYMIENIANYCH_DOKUMENTOW) return;
    ZRoznica z{std::string(numer), {pierwsze[0], pierwsze[1], pierwsze[2]}, {drugie[0], drugie[1], drugie[2]}, {}};
    if (skladniki) z.skladniki = *skladniki;
    wymienione.push_back(std::move(z));
}

void Pominiecia::kwotyPozaStawkami(ZwartyDokument d, const KwotyPozaStawkami& k) {
    if (k.sa())
        pozaStawkami.dodaj(d.numerDok(), {d.sumaNetto(), d.sumaVAT(), d.sumaBrutto()}, k.stawki, k.roznice, nullptr);
    if (k.saPozaWierszami()) pozaWierszami.dodaj(d.numerDok(), k.stawki, k.wPliku, k.pozaWierszami, nullptr);
}

void Pominiecia::kwotyPozaStawkami(ZwartyDokument z, const KwotyPozaStawkami& k, const RozniceSkladnikow& s) {
    // Różnice zestawienia to różnice składników, które się liczą: zaokrąglenia pozostałych nie są brakiem.
    if (const KwotyDokumentow& p = s.pozaStawkami; p.dokumentow > 0)
        pozaStawkami.dodaj(z.numerDok(), {z.sumaNetto(), z.sumaVAT(), z.sumaBrutto()}, k.stawki,
                           {p.netto, p.vat, p.brutto}, &p);
    if (const KwotyDokumentow& p = s.pozaWierszami; p.dokumentow > 0)
        pozaWierszami.dodaj(z.numerDok(), k.stawki, k.wPliku, {p.netto, p.vat, p.brutto}, &p);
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
        u.wProgramie[i] = wProgramie[i];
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
    // Za wymienionymi dokumentami liczba pozostałych.
    const auto inneDokumenty = [&](std::size_t wszystkich, std::size_t wymienionych) {
        if (wszystkich > wymienionych)
            tekst.append("\r\n").append(INNE_DOKUMENTY).append(std::to_string(wszystkich - wymienionych));
    };
    bool kwoty = false;
    for (std::size_t i = 0; i < utracone.size(); ++i) {
        const KwotyDokumentow& u = utracone[i];
        if (u.dokumentow == 0) continue;
        if (!kwoty) akapit(KWOTY_BEZ_MIEJSCA);
        kwoty = true;
        tekst.append("\r\n").append(STAWKA).append(nazwyKoszykow[i]).append(STAWKA_DOKUMENTOW);
        dopiszKwotyDokumentow(tekst, u);
    }
    // Dokumenty z różnicą: wiersz na dokument z dwiema trójkami kwot (zestawienie z jego składnikami z różnicą),
    // liczba pozostałych i różnice razem.
    const auto dokumenty = [&](const DokumentyZRoznica& a, const char* wstep, const char* przedPierwszymi,
                               const char* przedDrugimi, const char* razem) {
        if (a.dokumentow == 0) return;
        akapit(wstep);
        for (const ZRoznica& z : a.wymienione) {
            tekst.append("\r\n   ");
            dopiszTekst(tekst, z.numer);
            tekst.append(przedPierwszymi);
            dopiszTrzyKwoty(tekst, z.pierwsze);
            tekst.append(przedDrugimi);
            dopiszTrzyKwoty(tekst, z.drugie);
            if (z.skladniki.dokumentow > 0) {
                tekst.append(SKLADNIKI_Z_ROZNICA);
                dopiszKwotyDokumentow(tekst, z.skladniki);
            }
        }
        inneDokumenty(a.dokumentow, a.wymienione.size());
        tekst.append("\r\n").append(razem).append(std::to_string(a.dokumentow)).append(",");
        dopiszTrzyKwoty(tekst, a.razem);
    };
    dokumenty(pozaStawkami, KWOTY_POZA_STAWKAMI, SUMY_DOKUMENTU, SUMA_STAWEK, POZA_STAWKAMI_RAZEM);
    dokumenty(pozaWierszami, KWOTY_POZA_WIERSZAMI, STAWKI_W_REJESTRZE, WIERSZE_W_PLIKU, POZA_WIERSZAMI_RAZEM);
    if (dokumentowZInnymKursem > 0) {
        akapit(KURSY_INNE_KWOTY);
        for (const InnyKurs& u : inneKursy) {
            tekst.append("\r\n   ");
            dopiszTekst(tekst, u.numer);
            tekst.append(KURS).append(u.kurs);
            if (!u.kursWPliku.empty()) tekst.append(KURS_W_PLIKU).append(u.kursWPliku);
            const char* przed = ", ";
            for (std::size_t i = 0; i < 3; ++i) {
                if (!u.rozne[i]) continue;
                tekst.append(przed).append(NAZWY_KWOT[i]).append(KWOTA_W_PROGRAMIE);
                dopiszGrosze(tekst, u.wProgramie[i]);
                tekst.append(KWOTA_W_REJESTRZE);
                dopiszKwote(tekst, u.wRejestrze[i]);
                przed = "; ";
            }
        }
        inneDokumenty(dokumentowZInnymKursem, inneKursy.size());
    }
    return tekst;
}

void Pominiecia::dopiszKwotyDokumentow(std::string& tekst, const KwotyDokumentow& u) {
    tekst.append(std::to_string(u.dokumentow)).append(",");
    dopiszTrzyKwoty(tekst, {u.netto, u.vat, u.brutto});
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
