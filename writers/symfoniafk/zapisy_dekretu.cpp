/*
 * Writes one document's posting entries into a Symfonia FK file from lists of WN and MA tokens of
 * the form "CODE(account)", which may end in 'R'. Each token's code picks a signed amount from the
 * document through stawkiKodow. zapiszZapisDekretu writes the "Zapis" block, plus a "Transakcja"
 * block for a trailing 'R'. Dekret walks the two lists in an order chosen by document type and
 * stops adding tokens once the running WN minus MA balance is within PROG_SALDA. The returned
 * ZapisanyDekret carries that balance and each side's totals and entry counts.
 */
#include "writers/symfoniafk/zapisy_dekretu.h"

#include <utility>

#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "writers/symfoniafk/kontrahent_symfoniafk.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

// Kod kwoty: litera kwoty (N netto, V VAT, B brutto) i oznaczenie stawki. Bez oznaczenia to sumy dokumentu, stawki
// to koszyki stawek (SZ: stawka obca), WCZ wartość zakupu (bez kwoty w walucie i bez formy ujemnej). Kod z '-'
// przed nim to te same kwoty ze znakiem przeciwnym.
struct StawkaKodu {
    std::string_view oznaczenie;
    KoszykStawki kwoty;
    // Only the WCZ row sets this to false, so a code such as "-NWCZ" is rejected like an unknown
    // one.
    bool mozeBycUjemna = true;
};

// The row with an empty designation matches a bare letter, e.g. "B" gives the document's total
// gross and its gross in currency.
const StawkaKodu stawkiKodow[] = {
    {"", {&Dokument::sumaNetto, &Dokument::sumaVAT, &Dokument::sumaBrutto, &Dokument::sumaNetto_WWalucie,
          &Dokument::sumaVAT_WWalucie, &Dokument::sumaBrutto_WWalucie}},
    {"23", koszyki::STAWKA_23},
    {"22", koszyki::STAWKA_22},
    {"8", koszyki::STAWKA_8},
    {"7", koszyki::STAWKA_7},
    {"5", koszyki::STAWKA_5},
    {"3", koszyki::STAWKA_3},
    {"0", koszyki::STAWKA_0},
    {"ZW", koszyki::ZW},
    {"NP", koszyki::NP},
    {"SZ", koszyki::OBCA1},
    {"WCZ", {&Dokument::sumaNettoZakupu, &Dokument::sumaVATZakupu, &Dokument::sumaBruttoZakupu, nullptr, nullptr, nullptr},
     false},
};

// Kwoty kodu; false dla kodu nieznanego (także pustego).
bool kwotyKodu(std::string_view kod, ZwartyDokument d, double& pln, double& wWalucie) {
    // Trace for "-V23": the minus sets ujemny and is dropped, 'V' becomes the letter, and "23"
    // matches the STAWKA_23 row, giving minus its VAT and minus its VAT in currency. A lone "-"
    // leaves an empty code and returns false.
    const bool ujemny = !kod.empty() && kod.front() == '-';
    if (ujemny) kod.remove_prefix(1);
    if (kod.empty()) return false;
    const char litera = kod.front();
    kod.remove_prefix(1);
    for (const StawkaKodu& s : stawkiKodow) {
        if (s.oznaczenie != kod) continue;
        if (ujemny && !s.mozeBycUjemna) return false;
        const KoszykStawki& k = s.kwoty;
        // Any letter other than N, V or B gives a pair of null member pointers, which the next
        // check turns into false.
        const auto [polePln, poleWWalucie] = litera == 'N'   ? std::pair(k.netto, k.nettoWWalucie)
                                             : litera == 'V' ? std::pair(k.vat, k.vatWWalucie)
                                             : litera == 'B' ? std::pair(k.brutto, k.bruttoWWalucie)
                                                             : std::pair<double Dokument::*, double Dokument::*>();
        if (!polePln) return false;
        const double znak = ujemny ? -1.0 : 1.0;
        pln = znak * d.kwota(polePln);
        // A null currency pointer, as in the WCZ row, gives 0 in currency instead of reading a
        // field.
        wWalucie = poleWWalucie ? znak * d.kwota(poleWWalucie) : 0.0;
        return true;
    }
    return false;
}

// otwarte compares strictly, so a balance of exactly ±0.004 already counts as settled and pulls in
// no further tokens.
constexpr double PROG_SALDA = 0.004;
// A currency amount whose absolute value is at most 0.001 leaves kurs, waluta and wkwota out of
// the Zapis block.
constexpr double PROG_KWOTY_WALUTY = 0.001;
constexpr int NAJWIECEJ_ZETONOW = 50;

bool otwarte(double saldo) { return saldo < -PROG_SALDA || saldo > PROG_SALDA; }

// brak is given to types found in neither table and makes zapiszDekret write nothing.
enum class Kolejnosc { brak, odWN, odMA };

// Kolejność zapisów dekretu według rodzaju dokumentu.
struct RodzajDekretu {
    std::string_view rodzaj;
    Kolejnosc kolejnosc;
};

// Lookup compares the whole type string exactly; the order value decides which side's tokens are
// written first.
const RodzajDekretu kolejnosciRodzajowKrajowych[] = {
    {"FVZT", Kolejnosc::odWN}, {"KFVZT", Kolejnosc::odWN}, {"FVZK", Kolejnosc::odWN},
    {"KFVZK", Kolejnosc::odWN}, {"FVSF", Kolejnosc::odMA}, {"KFVSF", Kolejnosc::odMA},
    {"FVSN", Kolejnosc::odMA}, {"KFVSN", Kolejnosc::odMA}, {"RDF", Kolejnosc::odMA},
    {"SMRDF", Kolejnosc::odMA}, {"MZKRFoFVS", Kolejnosc::odMA},
};
const RodzajDekretu kolejnosciRodzajowWalutowych[] = {
    {"FVZWAL", Kolejnosc::odWN},       {"KFVZWAL", Kolejnosc::odWN},    {"FVSWALOPL", Kolejnosc::odMA},
    {"KFVSWALOPL", Kolejnosc::odMA},   {"FVSWALNP", Kolejnosc::odMA},   {"KFVSWALNP", Kolejnosc::odMA},
    {"FVSWALZEROP", Kolejnosc::odMA},  {"KFVSWALZEROP", Kolejnosc::odMA}, {"FVSWALOBCA", Kolejnosc::odMA},
    {"KFVSWALOBCA", Kolejnosc::odMA},
};

template <std::size_t N>
Kolejnosc kolejnoscRodzaju(const RodzajDekretu (&rodzaje)[N], std::string_view rodzaj) {
    for (const RodzajDekretu& r : rodzaje)
        if (r.rodzaj == rodzaj) return r.kolejnosc;
    return Kolejnosc::brak;
}

// Zapisy w kolejności rodzaju. Numer IdDlaRozliczen wynika z miejsca żetonu, nie z tego, co zapisano.
class Dekret {
public:
    Dekret(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn, const ListaTekstow& ma)
        : plik(plik), d(d), W(wn), M(ma), nW(wn.size()), nM(ma.size()) {}

    // Trace with nW = 3, nM = 1 and amounts W0 = 60, M0 = 100, W1 = 40: the start leaves the
    // balance at -40, the first loop writes W[1] with id 3 and brings it to 0, which is settled,
    // so W[2] is skipped and nM < 2 skips the rest.
    ZapisanyDekret odWN() {
        poczatek();
        std::size_t j = 1;
        for (; otwarte(saldo) && j <= NAJWIECEJ_ZETONOW && j < nW; ++j) wn(j, 0, 0, j + 2);
        if (nM >= 2) {
            // This loop ignores the balance: once a second MA token exists, the remaining WN
            // tokens, up to 50 more, are written at position 1 with parallel 33 before MA[1],
            // whose id is always 101.
            for (int n = 0; j < nW && n < NAJWIECEJ_ZETONOW; ++j, ++n) wn(j, 1, 33, j + 2);
            ma(1, 1, 33, 101);
            for (int n = 0; otwarte(saldo) && j < nW && n < NAJWIECEJ_ZETONOW; ++j, ++n) wn(j, 1, 33, j + 2);
        }
        // Further MA tokens take ids i + 3, so from 5 upward, and stop as soon as the balance
        // settles.
        if (otwarte(saldo) && nM >= 3)
            for (std::size_t i = 2; otwarte(saldo) && i < nM && i <= NAJWIECEJ_ZETONOW + 1; ++i) ma(i, 1, 33, i + 3);
        return wynik();
    }

    // Mirror of odWN with MA first, except that WN[1] comes before any further MA tokens and every
    // later loop checks the balance.
    ZapisanyDekret odMA() {
        poczatek();
        std::size_t j = 1;
        for (; otwarte(saldo) && j <= NAJWIECEJ_ZETONOW && j < nM; ++j) ma(j, 0, 0, j + 2);
        if (nW >= 2) {
            wn(1, 1, 33, 101);
            for (int n = 0; otwarte(saldo) && j < nM && n < NAJWIECEJ_ZETONOW; ++j, ++n) ma(j, 1, 33, j + 2);
            if (otwarte(saldo) && nW >= 3)
                for (std::size_t i = 2; otwarte(saldo) && i < nW && i <= NAJWIECEJ_ZETONOW + 1; ++i)
                    wn(i, 1, 33, i + 3);
        }
        return wynik();
    }

private:
    // The first token of each side is written whatever the balance (ids 1 and 2), so the balance
    // starts as W[0] minus M[0]; an empty list adds nothing.
    void poczatek() {
        if (nW >= 1) wn(0, 0, 0, 1);
        if (nM >= 1) ma(0, 0, 0, 2);
    }
    // zapiszZapisDekretu returns 0 when it wrote nothing, so only nonzero returns count as
    // entries; the signed PLN amount raises the balance here and lowers it in ma.
    void wn(std::size_t i, int pozycja, int rownolegly, std::size_t id) {
        const double kwota = zapiszZapisDekretu(plik, "WN", W[i], d, pozycja, rownolegly, static_cast<int>(id));
        saldo += kwota;
        strony.wn += kwota;
        strony.zapisowWN += kwota != 0.0;
    }
    void ma(std::size_t i, int pozycja, int rownolegly, std::size_t id) {
        const double kwota = zapiszZapisDekretu(plik, "MA", M[i], d, pozycja, rownolegly, static_cast<int>(id));
        saldo -= kwota;
        strony.ma += kwota;
        strony.zapisowMA += kwota != 0.0;
    }
    ZapisanyDekret wynik() {
        strony.saldo = saldo;
        return strony;
    }

    StrumienWyjsciowy& plik;
    ZwartyDokument d;
    const ListaTekstow& W;
    const ListaTekstow& M;
    const std::size_t nW, nM;
    double saldo = 0.0;
    ZapisanyDekret strony;
};

ZapisanyDekret zapiszDekret(Kolejnosc kolejnosc, StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                            const ListaTekstow& ma) {
    Dekret dekret(plik, d, wn, ma);
    switch (kolejnosc) {
        case Kolejnosc::odWN:
            return dekret.odWN();
        case Kolejnosc::odMA:
            return dekret.odMA();
        case Kolejnosc::brak:
            break;
    }
    // Kolejnosc::brak ends here with an all-zero ZapisanyDekret and nothing in the file.
    return {};
}

// Kod kwoty i konto żetonu "KOD(konto)"; puste, gdy żeton nie ma tej postaci.
void czesciZetonu(std::string_view zeton, std::string_view& kod, std::string_view& konto) {
    kod = konto = {};
    // Three or fewer characters cannot hold a code letter and parentheses around an account.
    if (zeton.size() <= 3) return;
    // Trace for "N23(201-01)R": code "N23", account "201-01", and text after ')' such as the R is
    // not part of either. A '(' at position 0 leaves both empty.
    const std::size_t otwarcie = zeton.rfind('(');
    const std::size_t zamkniecie = zeton.rfind(')');
    if (otwarcie != std::string_view::npos && otwarcie > 0 && zamkniecie != std::string_view::npos &&
        zamkniecie > otwarcie) {
        kod = zeton.substr(0, otwarcie);
        konto = zeton.substr(otwarcie + 1, zamkniecie - otwarcie - 1);
    }
}

}  // namespace

bool czyWalutaObca(ZwartyDokument d) {
    return !d.waluta().empty() && d.waluta() != "PLN" && d.kursWaluty() > 0.0 && d.kursWaluty() != 1.0;
}

bool definicjaStronyDajeZapisy(const ListaTekstow& zetony, ZwartyDokument d) {
    double pln = 0.0, wWalucie = 0.0;
    // Returns true at the first token whose code kwotyKodu knows, even if its amount is zero; the
    // amounts are thrown away.
    for (const std::string& zeton : zetony) {
        std::string_view kod, konto;
        czesciZetonu(zeton, kod, konto);
        if (kwotyKodu(kod, d, pln, wWalucie)) return true;
    }
    return false;
}

double zapiszZapisDekretu(StrumienWyjsciowy& plik, Literal strona, std::string_view zeton,
                          ZwartyDokument d, int pozycja, int zapisRownolegly, int idDlaRozliczen) {
    std::string_view kod, konto;
    czesciZetonu(zeton, kod, konto);
    double pln = 0.0, wWalucie = 0.0;
    // An unknown code or a zero PLN amount returns 0 and leaves the file untouched, which Dekret
    // counts as no entry.
    if (!kwotyKodu(kod, d, pln, wWalucie)) return 0.0;
    if (pln == 0.0) return 0.0;
    const bool walutaObca = czyWalutaObca(d);

    // Koniec wiersza razem z kluczem następnego wiersza: jedno dopisanie stałej.
    plik << "\tZapis{\r\n\t\tstrona =" << strona;
    plik << "\r\n\t\tkwota =" << pln;
    if (walutaObca && (wWalucie < -PROG_KWOTY_WALUTY || wWalucie > PROG_KWOTY_WALUTY)) {
        plik << "\r\n\t\tkurs =" << d.kursWaluty();
        zapiszWartosc(plik << "\r\n\t\twaluta =", d.waluta());
        plik << "\r\n\t\twkwota =" << wWalucie;
    }
    zapiszWartosc(plik << "\r\n\t\tkonto =", konto);
    plik << "\r\n\t\tIdDlaRozliczen =" << idDlaRozliczen;
    zapiszWartosc(plik << "\r\n\t\tNumerDok =", d.numerDok());
    plik << "\r\n\t\tPozycja =" << pozycja;
    plik << "\r\n\t\tZapisRownolegly =" << zapisRownolegly;
    plik << "\r\n\t}\r\n";

    // kwotyKodu only succeeds with a non-empty code, so the token has more than three characters
    // here and back() reads its last one; 'R' adds a settlement block with the same
    // IdDlaRozliczen.
    if (zeton.back() == 'R') {
        plik << "\tTransakcja{\r\n\t\tIdDlaRozliczen =" << idDlaRozliczen;
        plik << "\r\n\t\tkwota =" << pln;
        zapiszWartosc(plik << "\r\n\t\ttermin =", dataZMyslnikami(d.terminZaplaty()));
        // Unlike the Zapis block, the settlement carries the currency amount for every
        // foreign-currency document, even when that amount is near zero.
        if (walutaObca) {
            plik << "\r\n\t\tkwotaWal =" << wWalucie;
            zapiszWartosc(plik << "\r\n\t\twaluta =", d.waluta());
        }
        plik << "\r\n\t}\r\n";
    }
    return pln;
}

ZapisanyDekret zapiszDekretKrajowy(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                                   const ListaTekstow& ma) {
    // Both entry points share zapiszDekret and differ only in the type table that sets the order.
    return zapiszDekret(kolejnoscRodzaju(kolejnosciRodzajowKrajowych, d.typDok()), plik, d, wn, ma);
}

ZapisanyDekret zapiszDekretWalutowy(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                                    const ListaTekstow& ma) {
    return zapiszDekret(kolejnoscRodzaju(kolejnosciRodzajowWalutowych, d.typDok()), plik, d, wn, ma);
}
