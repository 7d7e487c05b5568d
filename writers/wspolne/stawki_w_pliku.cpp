#include "writers/wspolne/stawki_w_pliku.h"

#include "model/liczby_daty.h"

void StawkiWPliku::dokument(const DokumentListy& wpis, std::uint16_t miejscaDokumentu, const KwotyWWalucie* w) {
    zakoncz();
    dokumentWToku = true;
    d = wpis.d;
    numer = wpis.numerWRejestrze;
    uwagiUstawien.dokumentWPliku(d);
    if (numer != SPOZA_REJESTRU) {
        if (zapisane.size() <= numer) zapisane.resize(numer + 1);
        zapisane[numer] = true;
    }
    miejsca = miejscaDokumentu;
    wWalucie = w != nullptr;
    if (w) waluta = *w;
    wiersze = {};
}

void StawkiWPliku::wiersz(const KoszykStawki& k, double netto, double vat, double brutto) {
    const std::size_t i = numerKoszyka(k);
    if (i >= LICZBA_KOSZYKOW) return;
    Wiersz& w = wiersze[i];
    w.jest = w.brutto = true;
    w.kwoty[0] = netto;
    w.kwoty[1] = vat;
    w.kwoty[2] = brutto;
}

void StawkiWPliku::wierszBezBrutto(const KoszykStawki& k, double netto, double vat) {
    const std::size_t i = numerKoszyka(k);
    if (i >= LICZBA_KOSZYKOW) return;
    Wiersz& w = wiersze[i];
    w.jest = true;
    w.brutto = false;
    w.kwoty[0] = netto;
    w.kwoty[1] = vat;
}

void StawkiWPliku::kwotaStawki(double Dokument::*pole, double wartosc) {
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        const std::size_t kwota = pole == k.netto ? 0 : pole == k.vat ? 1 : pole == k.brutto ? 2 : 3;
        if (kwota == 3) continue;
        Wiersz& w = wiersze[i];
        w.jest = true;
        w.brutto = w.brutto || kwota == 2;
        w.kwoty[kwota] = wartosc;
        return;
    }
}

void StawkiWPliku::zakoncz() {
    if (!dokumentWToku) return;
    dokumentWToku = false;
    porownaj();
}

void StawkiWPliku::porownaj() {
    pominiecia.sumyDokumentu(d, numer);
    if (wWalucie) pominiecia.kursWPliku(d, waluta.miejscaKursu, waluta.miejscaKwot);
    std::array<StawkaInnaWPliku, LICZBA_KOSZYKOW> inne;
    std::size_t innych = 0;
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i) {
        const KoszykStawki& k = koszyki::wszystkie[i];
        const Wiersz& w = wiersze[i];
        const double rejestr[3] = {d.kwota(wWalucie ? k.nettoWWalucie : k.netto),
                                   d.kwota(wWalucie ? k.vatWWalucie : k.vat),
                                   d.kwota(wWalucie ? k.bruttoWWalucie : k.brutto)};
        if (!w.jest) {
            const bool kwoty = rozneOdZera(rejestr[0]) || rozneOdZera(rejestr[1]) || rozneOdZera(rejestr[2]);
            if (!(miejsca >> i & 1u)) {
                // Koszyk bez miejsca w formacie, także z samymi kwotami w walucie (zwykle pusty).
                if (kwoty || rozneOdZera(d.kwota(k.nettoWWalucie)) || rozneOdZera(d.kwota(k.vatWWalucie)) ||
                    rozneOdZera(d.kwota(k.bruttoWWalucie)))
                    pominiecia.kwotyBezMiejsca(d, numer, i);
                continue;
            }
            if (!kwoty) continue;
            StawkaInnaWPliku s;
            s.koszyk = i;
            s.bezWiersza = true;
            for (std::size_t j = 0; j < 3; ++j) {
                s.wRejestrze[j] = rejestr[j];
                s.rozne[j] = kwotaWGroszach(rejestr[j]) != 0;
            }
            if (s.rozne[0] || s.rozne[1] || s.rozne[2]) inne[innych++] = s;
            continue;
        }
        // Wiersz zwykle niesie te same liczby co rejestr: trzy porównania i dalej.
        const double bruttoWPliku = w.brutto ? w.kwoty[2] : w.kwoty[0] + w.kwoty[1];
        if (w.kwoty[0] == rejestr[0] && w.kwoty[1] == rejestr[1] && bruttoWPliku == rejestr[2]) continue;
        const long long grosze[3] = {kwotaWGroszach(w.kwoty[0]), kwotaWGroszach(w.kwoty[1]),
                                     w.brutto ? kwotaWGroszach(w.kwoty[2])
                                              : kwotaWGroszach(w.kwoty[0]) + kwotaWGroszach(w.kwoty[1])};
        bool rozne[3];
        for (std::size_t j = 0; j < 3; ++j) rozne[j] = grosze[j] != kwotaWGroszach(rejestr[j]);
        // Brutto, które program docelowy liczy z netto i VAT: jego grosz to zaokrąglenie programu.
        if (!w.brutto && rozne[2]) {
            const long long roznica = kwotaWGroszach(rejestr[2]) - grosze[2];
            rozne[2] = roznica > 1 || roznica < -1;
        }
        if (!rozne[0] && !rozne[1] && !rozne[2]) continue;
        StawkaInnaWPliku& s = inne[innych++];
        s.koszyk = i;
        s.bruttoLiczone = !w.brutto;
        for (std::size_t j = 0; j < 3; ++j) {
            s.wRejestrze[j] = rejestr[j];
            s.wPliku[j] = static_cast<double>(grosze[j]) / 100.0;
            s.rozne[j] = rozne[j];
        }
    }
    pominiecia.stawkiInneWPliku(d, numer, std::span<const StawkaInnaWPliku>(inne.data(), innych));
}
