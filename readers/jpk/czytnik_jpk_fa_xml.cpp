/*
 * Turns a JPK_FA XML file into sale and purchase documents. wczytajPlik opens and checks the file
 * into tekstPliku, and przetworzPlik then works on that text. It takes the taxpayer's own NIP from
 * Podmiot1, or falls back to the NIP that appears most often on the invoices. Each Faktura becomes
 * a purchase when its buyer P_5B matches that NIP, a sale when its seller P_4B matches, and is
 * otherwise counted as skipped. The member pola is reread for every invoice. odczytajFakture fills
 * the fields common to both directions, and the sale or purchase variant then adds the
 * counterparty's name, address and NIP.
 */
#include "readers/jpk/czytnik_jpk_fa_xml.h"

#include <map>
#include <vector>

#include "model/elementy_wiersza.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "model/lista_dokumentow.h"
#include "platform/platforma.h"
#include "readers/jpk/wspolne_jpk.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"

using namespace komunikaty_czytnikow;

namespace {

// The three tag names are checked when the file is opened; the error text and title are used when
// that check fails.
const OpisPlikuJpk opisPlikuFa = {
    {"CelZlozenia", "JPK_FA", "<Faktura>"},
    STRUKTURA_JPK_FA,
    TYTUL_BLAD_584,
    true,
};

// Looks up the content of the named tag directly in raw text and strips entities and brackets;
// przetworzPlik nests two calls to reach the NIP inside Podmiot1.
std::string element(std::string_view tekst, const char* nazwa) {
    return czyszczenie::tekstBezEncjiNawiasow(widokZawartosciZnacznika(nazwa, tekst));
}

// Elementy faktury, które czytnik bierze (czytane w jednym przejściu po fakturze).
constexpr std::string_view elementyFaktury[] = {
    "RodzajFaktury", "P_2A", "P_1", "P_6", "NrFaKorygowanej", "P_13_1", "P_14_1", "P_13_2", "P_14_2", "P_13_3",
    "P_14_3", "P_13_6", "P_13_7", "P_13_5", "P_3A", "P_3B", "P_5B", "P_3C", "P_3D", "P_4B",
};

// Every name read through an ElementyWiersza here appears in elementyFaktury, the list pola is
// built from; add any new field to that list as well.
std::string element(const ElementyWiersza& f, const char* nazwa) {
    return czyszczenie::tekstBezEncjiNawiasow(f.zawartosc(nazwa));
}

// Pola wspólne sprzedaży i zakupu; NP czyta tylko sprzedaż.
Dokument odczytajFakture(const ElementyWiersza& f, bool sprzedaz, LicznikiWczytania& liczniki) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    // Only the exact content "KOREKTA" makes a correction, which picks KFVSN or KFVZT instead of
    // FVSN or FVZT.
    const bool korekta = element(f, "RodzajFaktury") == "KOREKTA";
    d.typDok = sprzedaz ? (korekta ? "KFVSN" : "FVSN") : (korekta ? "KFVZT" : "FVZT");
    d.numerDok = element(f, "P_2A");
    // p collects fields it cannot read, and zglosBledy at the end reports them together with the
    // document number, so numerDok must be set before that call.
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    const auto kwota = [&p](const ElementyWiersza& f, const char* nazwa) { return p.kwota(f.zawartosc(nazwa)); };
    p.data(f.zawartosc("P_1"), d.dataWystawienia);
    // When P_6 is missing or unreadable, the sale date is the issue date.
    if (!p.data(f.zawartosc("P_6"), d.dataSprzedazy)) d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("P");
    d.fiskalizacja = "NIE";
    if (korekta) {
        d.nrDokKorygowanego = element(f, "NrFaKorygowanej");
        // The file gives no date for the corrected invoice, so the correction's own issue date is
        // used.
        d.dataDokKorygowanego = d.dataWystawienia;
    }

    // Gross is derived per rate, e.g. P_13_1 = 100 and P_14_1 = 23 give brutto23 = 123.
    d.netto23 = kwota(f, "P_13_1"), d.VAT23 = kwota(f, "P_14_1"), d.brutto23 = d.netto23 + d.VAT23;
    d.netto8 = kwota(f, "P_13_2"), d.VAT8 = kwota(f, "P_14_2"), d.brutto8 = d.netto8 + d.VAT8;
    d.netto5 = kwota(f, "P_13_3"), d.VAT5 = kwota(f, "P_14_3"), d.brutto5 = d.netto5 + d.VAT5;
    // The 0% and exempt buckets carry no VAT, so gross equals net.
    d.netto0 = d.brutto0 = kwota(f, "P_13_6");
    d.nettoZW = d.bruttoZW = kwota(f, "P_13_7");
    // P_13_5 is read only for sales; for purchases the NP fields keep the values utworzDokument
    // gave them.
    if (sprzedaz) d.nettoNP = d.bruttoNP = kwota(f, "P_13_5");
    d.sumaNetto = d.netto23 + d.netto8 + d.netto5 + d.netto0 + d.nettoZW + d.nettoNP;
    // Only the 23, 8 and 5 buckets contribute VAT.
    d.sumaVAT = d.VAT23 + d.VAT8 + d.VAT5;
    d.sumaBrutto = d.brutto23 + d.brutto8 + d.brutto5 + d.brutto0 + d.bruttoZW + d.bruttoNP;
    d.zaplaconaKwota = 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto;
    p.zglosBledy(d.numerDok);
    return d;
}

// True when the six bytes just before przecinek have the form NN-NNN, e.g. "00-950," with the
// comma at index 6; the guard keeps przecinek - 6 from wrapping.
bool kodPocztowyPrzed(const std::string& t, std::size_t przecinek) {
    if (przecinek < 6) return false;
    const std::size_t p = przecinek - 6;
    return czyCyfra(t[p]) && czyCyfra(t[p + 1]) && t[p + 2] == '-' && czyCyfra(t[p + 3]) && czyCyfra(t[p + 4]) &&
           czyCyfra(t[p + 5]);
}

// NIP najczęstszy wśród sprzedawców i nabywców faktur; przy remisie najmniejszy w porządku bajtów.
std::string najczestszyNip(const WidokiElementow& faktury, ElementyWiersza& f) {
    // Counts the seller and buyer digit strings of each invoice. An invoice without a NIP adds to
    // the count of the empty string, which can win.
    std::map<std::string, unsigned long> liczniki;
    for (std::string_view faktura : faktury) {
        // Reuses the caller's ElementyWiersza, so afterwards it holds the last invoice.
        f.przeczytaj(faktura);
        ++liczniki[zostawTylkoCyfry(element(f, "P_5B"))];
        ++liczniki[zostawTylkoCyfry(element(f, "P_4B"))];
    }
    std::string najlepszy;
    unsigned long najwiecej = 0;
    // The map iterates in ascending key order and the comparison is strict, so on a tie the first
    // key wins, e.g. {"111": 2, "222": 2} gives "111".
    for (const auto& [nip, ile] : liczniki) {
        if (ile > najwiecej) {
            najlepszy = nip;
            najwiecej = ile;
        }
    }
    return najlepszy;
}

}  // namespace

// The element list is given once here, and each later przeczytaj reuses it.
CzytnikJpkFaXml::CzytnikJpkFaXml() : pola(elementyFaktury) {}

OtwarciePliku CzytnikJpkFaXml::wczytajPlik(Wczytanie& wczytanie) {
    return otworzPlikJpk(wczytanie, opisPlikuFa, tekstPliku);
}

KoniecWczytania CzytnikJpkFaXml::przetworzPlik(Wczytanie& wczytanie) {
    // Digits only, so it compares directly with the digit strings taken at 143 and 144.
    wlasnyNip = zostawTylkoCyfry(element(element(tekstPliku, "Podmiot1"), "NIP"));
    const WidokiElementow faktury = widokiZawartosciZnacznika("Faktura", tekstPliku);
    if (!faktury.empty()) {
        if (wlasnyNip.empty()) wlasnyNip = najczestszyNip(faktury, pola);
        // Fewer than three digits only raises the message; the invoices are still processed
        // against whatever wlasnyNip holds.
        if (wlasnyNip.size() < 3) {
            platforma::pokazKomunikat(nullptr, JPK_FA_BRAK_NIP_SPRZEDAWCY, TYTUL_BLAD, platforma::KOM_IKONA_BLAD);
        }
        zarezerwujDokumenty(wczytanie.lista, faktury.size());
        for (std::string_view faktura : faktury) {
            pola.przeczytaj(faktura);
            const std::string nabywca = zostawTylkoCyfry(element(pola, "P_5B"));
            const std::string sprzedawca = zostawTylkoCyfry(element(pola, "P_4B"));
            // The buyer test comes first, so an invoice whose buyer and seller both equal the own
            // NIP becomes a purchase. An invoice with no seller NIP but a buyer NIP counts as a
            // sale.
            if (nabywca == wlasnyNip) {
                wczytanie.lista.dodaj(odczytajFaktureZakupu(pola, wczytanie.liczniki));
            } else if (sprzedawca == wlasnyNip || (sprzedawca.empty() && !nabywca.empty())) {
                wczytanie.lista.dodaj(odczytajFaktureSprzedazy(pola, wczytanie.liczniki));
            } else {
                wczytanie.liczniki.policzPominietyDokument(POMINIETE_OBCE_FAKTURY);
            }
        }
    }
    return zakonczWczytanie(wczytanie);
}

Dokument CzytnikJpkFaXml::odczytajFaktureSprzedazy(const ElementyWiersza& f, LicznikiWczytania& liczniki) {
    Dokument d = odczytajFakture(f, true, liczniki);
    kontrahenci.ustawNazwy(element(f, "P_3A"), d);
    // In a sale the counterparty is the buyer: P_3A, P_3B and P_5B.
    std::string adres = element(f, "P_3B");
    zamienNaWielkieLitery(adres);
    usunSpacjeZKoncow(adres);
    // Przecinek zaraz po kodzie pocztowym (kod, przecinek, miasto) staje się odstępem.
    if (adres.size() > 8) {
        for (std::size_t i = 0; i + 2 < adres.size(); ++i)
            if (adres[i] == ',' && kodPocztowyPrzed(adres, i)) adres[i] = ' ';
    }
    rozdzielAdres(adres, d);
    // numerNabywcyJpk gives an empty string for a missing taxpayer number and otherwise the
    // upper-cased text.
    d.NIP = numerNabywcyJpk(element(f, "P_5B"));
    uzupelnijKrotkiSymbol(d);
    return d;
}

Dokument CzytnikJpkFaXml::odczytajFaktureZakupu(const ElementyWiersza& f, LicznikiWczytania& liczniki) {
    Dokument d = odczytajFakture(f, false, liczniki);
    // In a purchase the counterparty is the seller: P_3C, P_3D and P_4B. The NIP is kept as read,
    // without numerNabywcyJpk.
    kontrahenci.ustawNazwy(element(f, "P_3C"), d);
    kontrahenci.ustawAdres(element(f, "P_3D"), d);
    d.NIP = element(f, "P_4B");
    uzupelnijKrotkiSymbol(d);
    return d;
}

// Overwrites pola with this invoice before filling, so this call must not be interleaved with a
// przetworzPlik loop.
Dokument CzytnikJpkFaXml::odczytajFaktureSprzedazy(std::string_view faktura, LicznikiWczytania& liczniki) {
    pola.przeczytaj(faktura);
    return odczytajFaktureSprzedazy(pola, liczniki);
}

Dokument CzytnikJpkFaXml::odczytajFaktureZakupu(std::string_view faktura, LicznikiWczytania& liczniki) {
    pola.przeczytaj(faktura);
    return odczytajFaktureZakupu(pola, liczniki);
}
