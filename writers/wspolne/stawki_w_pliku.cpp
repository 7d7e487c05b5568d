/*
 * Records which rate rows and amounts the export wrote for each document and compares them with
 * the register amounts. dokument() closes the previous document and starts a new one. wiersz(),
 * wierszBezBrutto() and kwotaStawki() fill kwotyWierszy and the row bits. zakoncz() or the next
 * dokument() runs porownaj(), which passes sum differences, amounts without a place in the format,
 * and rows whose grosz values differ to pominiecia.
 */
#include "writers/wspolne/stawki_w_pliku.h"

#include <algorithm>
#include <climits>

#include "model/liczby_daty.h"

namespace {

// Kwota pola rekordu w koszyku stawki: koszyk (LICZBA_KOSZYKOW: pole spoza koszyków) i która (0 netto, 1 VAT,
// 2 brutto), po numerze pola.
struct KwotaKoszyka {
    std::uint8_t koszyk = LICZBA_KOSZYKOW;
    std::uint8_t kwota = 0;
};
// Maps each numeric field number to its basket and amount index. The first basket naming a field
// keeps it, and field numbers outside the table are skipped.
const std::array<KwotaKoszyka, LICZBA_POL_LICZBOWYCH> kwotyKoszykow = [] {
    std::array<KwotaKoszyka, LICZBA_POL_LICZBOWYCH> t{};
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        double Dokument::* const pola[3] = {k.netto, k.vat, k.brutto};
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t n = ZwartyDokument::numerKwoty(pola[j]);
            if (n < t.size() && t[n].koszyk == LICZBA_KOSZYKOW)
                t[n] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
        }
    }
    return t;
}();

// Suma i różnica groszy bez przepełnienia: kwota spoza zakresu (kwotaWGroszach daje wtedy skrajną wartość) zostaje
// skrajna.
long long sumaGroszy(long long a, long long b) {
    long long wynik;
    // On overflow the sign of b gives the direction: a positive b went past the top, so the result
    // saturates at LLONG_MAX.
    return __builtin_add_overflow(a, b, &wynik) ? (b > 0 ? LLONG_MAX : LLONG_MIN) : wynik;
}
long long roznicaGroszy(long long a, long long b) {
    long long wynik;
    // Subtracting a negative b overflows upward, so the result becomes LLONG_MAX; otherwise it
    // becomes LLONG_MIN.
    return __builtin_sub_overflow(a, b, &wynik) ? (b < 0 ? LLONG_MAX : LLONG_MIN) : wynik;
}

}  // namespace

void StawkiWPliku::dokument(const DokumentListy& wpis, std::uint16_t miejscaDokumentu, const KwotyWWalucie* w) {
    // The previous document is compared before its state is overwritten.
    zakoncz();
    dokumentWToku = true;
    d = wpis.d;
    numer = wpis.numerWRejestrze;
    uwagiUstawien.dokumentWPliku(d);
    if (numer != SPOZA_REJESTRU) {
        // Grows at least by doubling: size 4 with numer 5 becomes max(6, 8) = 8.
        if (zapisane.size() <= numer) zapisane.resize(std::max(numer + 1, 2 * zapisane.size()));
        zapisane[numer] = true;
    }
    miejsca = miejscaDokumentu;
    wWalucie = w != nullptr;
    if (w) waluta = *w;
    // Only the bits are cleared; old amounts stay in kwotyWierszy but are ignored until a bit is
    // set again.
    wierszeWPliku = wierszeZBrutto = 0;
}

void StawkiWPliku::wiersz(const KoszykStawki& k, double netto, double vat, double brutto) {
    const std::size_t i = numerKoszyka(k);
    if (i >= LICZBA_KOSZYKOW) return;
    kwotaWiersza(i, 0) = netto;
    kwotaWiersza(i, 1) = vat;
    kwotaWiersza(i, 2) = brutto;
    // Marks the row as carrying its own brutto; kwotaWiersza has already marked it as present.
    wierszeZBrutto = static_cast<std::uint16_t>(wierszeZBrutto | 1u << i);
}

void StawkiWPliku::wierszBezBrutto(const KoszykStawki& k, double netto, double vat) {
    const std::size_t i = numerKoszyka(k);
    if (i >= LICZBA_KOSZYKOW) return;
    kwotaWiersza(i, 0) = netto;
    kwotaWiersza(i, 1) = vat;
    // Clearing the bit makes porownaj() take brutto as netto + VAT, with a tolerance of one grosz.
    wierszeZBrutto = static_cast<std::uint16_t>(wierszeZBrutto & ~(1u << i));
}

void StawkiWPliku::kwotaStawki(double Dokument::*pole, double wartosc) {
    const std::size_t n = ZwartyDokument::numerKwoty(pole);
    if (n >= kwotyKoszykow.size() || kwotyKoszykow[n].koszyk >= LICZBA_KOSZYKOW) return;
    const std::size_t i = kwotyKoszykow[n].koszyk, kwota = kwotyKoszykow[n].kwota;
    // Pierwsza kwota wiersza: pozostałe, dopóki ich nie poda, są zerem.
    if (!(wierszeWPliku >> i & 1u)) kwotyWierszy[i][0] = kwotyWierszy[i][1] = kwotyWierszy[i][2] = 0.0;
    kwotaWiersza(i, kwota) = wartosc;
    // Only the brutto field gives a row its own brutto; rows filled only with netto and VAT get a
    // computed brutto.
    if (kwota == 2) wierszeZBrutto = static_cast<std::uint16_t>(wierszeZBrutto | 1u << i);
}

void StawkiWPliku::zakoncz() {
    // Makes a second call, or a call before any document, do nothing.
    if (!dokumentWToku) return;
    dokumentWToku = false;
    porownaj();
}

void StawkiWPliku::porownaj() {
    // Kwoty stawek rejestru czytane raz: do sum dokumentu i do porównania z wierszami (PLN, gdy wiersze nie
    // niosą kwot w walucie).
    double rejestr[LICZBA_KOSZYKOW][3];
    double stawki[3] = {};
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        rejestr[i][0] = d.kwota(k.netto);
        rejestr[i][1] = d.kwota(k.vat);
        rejestr[i][2] = d.kwota(k.brutto);
        for (std::size_t j = 0; j < 3; ++j) stawki[j] += rejestr[i][j];
    }
    // Zestawienie zawsze: jego różnice to różnice składników.
    if (numer == SPOZA_REJESTRU || !sumyRowneStawkom(d, stawki)) pominiecia.sumyDokumentu(d, numer, stawki);
    // From here rows are compared with currency amounts, because the file's rows carry those.
    if (wWalucie) {
        pominiecia.kursWPliku(d, waluta.miejscaKursu, waluta.miejscaKwot);
        for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
            const KoszykStawki& k = koszyki::wszystkie[i];
            rejestr[i][0] = d.kwota(k.nettoWWalucie);
            rejestr[i][1] = d.kwota(k.vatWWalucie);
            rejestr[i][2] = d.kwota(k.bruttoWWalucie);
        }
    }
    std::size_t innych = 0;
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        const double* const r = rejestr[i];
        if (!(wierszeWPliku >> i & 1u)) {
            const bool kwoty = rozneOdZera(r[0]) || rozneOdZera(r[1]) || rozneOdZera(r[2]);
            // The format has no row for this basket, so any nonzero amount, PLN or currency, is
            // reported as having no place.
            if (!(miejsca >> i & 1u)) {
                // Koszyk bez miejsca w formacie, także z samymi kwotami w walucie (zwykle pusty).
                if (kwoty || rozneOdZera(d.kwota(k.nettoWWalucie)) || rozneOdZera(d.kwota(k.vatWWalucie)) ||
                    rozneOdZera(d.kwota(k.bruttoWWalucie)))
                    pominiecia.kwotyBezMiejsca(d, numer, i);
                continue;
            }
            // A basket with a place, no row and all amounts zero needs no report.
            if (!kwoty) continue;
            StawkaInnaWPliku s;
            s.koszyk = i;
            s.bezWiersza = true;
            for (std::size_t j = 0; j < 3; ++j) {
                s.wRejestrze[j] = r[j];
                s.rozne[j] = kwotaWGroszach(r[j]) != 0;
            }
            // Reported only when some register amount has a nonzero grosz value, since the file's
            // missing row stands for zero.
            if (s.rozne[0] || s.rozne[1] || s.rozne[2]) inne[innych++] = s;
            continue;
        }
        // Wiersz zwykle niesie te same liczby co rejestr: trzy porównania i dalej.
        const double* const w = kwotyWierszy[i];
        const bool zBrutto = wierszeZBrutto >> i & 1u;
        const double bruttoWPliku = zBrutto ? w[2] : w[0] + w[1];
        if (w[0] == r[0] && w[1] == r[1] && bruttoWPliku == r[2]) continue;
        const long long netto = kwotaWGroszach(w[0]), vat = kwotaWGroszach(w[1]);
        // Computed brutto is netto + VAT in grosze, saturating instead of overflowing.
        const long long grosze[3] = {netto, vat, zBrutto ? kwotaWGroszach(w[2]) : sumaGroszy(netto, vat)};
        bool rozne[3];
        for (std::size_t j = 0; j < 3; ++j) rozne[j] = grosze[j] != kwotaWGroszach(r[j]);
        // Brutto, które program docelowy liczy z netto i VAT: jego grosz to zaokrąglenie programu.
        if (!zBrutto && rozne[2]) {
            const long long roznica = roznicaGroszy(kwotaWGroszach(r[2]), grosze[2]);
            // Register brutto 123.46 against netto 100.00 + VAT 23.45 differs by 1 grosz and is
            // accepted; 2 groszy are reported.
            rozne[2] = roznica > 1 || roznica < -1;
        }
        if (!rozne[0] && !rozne[1] && !rozne[2]) continue;
        StawkaInnaWPliku& s = inne[innych++];
        // The slot is reset because inne keeps entries from earlier documents.
        s = StawkaInnaWPliku();
        s.koszyk = i;
        s.bruttoLiczone = !zBrutto;
        for (std::size_t j = 0; j < 3; ++j) {
            s.wRejestrze[j] = r[j];
            s.wPliku[j] = static_cast<double>(grosze[j]) / 100.0;
            s.rozne[j] = rozne[j];
        }
    }
    // Only the first innych entries belong to this document.
    if (innych > 0) pominiecia.stawkiInneWPliku(d, numer, std::span<const StawkaInnaWPliku>(inne.data(), innych));
}
