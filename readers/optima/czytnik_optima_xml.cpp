/*
 * Reads an XML export of VAT purchase and sales registers into documents. wczytajPlik opens the
 * file and cleans it with regulyCzyszczenia into tekstPliku. przetworzPlik then takes each
 * purchase register entry, then each sales entry, and passes it to odczytajDokument before marking
 * foreign documents for the whole list. odczytajDokument reads all wanted elements of an entry in
 * one pass into the member elementyWpisu, so each call overwrites what the previous one read. It
 * then fills the document in a fixed order: side and kind, currency, header, contractor, sums,
 * payments, rate buckets and JPK codes. For foreign-currency entries it rewrites the kind last.
 */
#include "readers/optima/czytnik_optima_xml.h"

#include <cmath>
#include <string_view>

#include "model/elementy_wiersza.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/forma_prawna.h"
#include "model/koszyki_stawek.h"
#include "model/lista_dokumentow.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Akcja;
using czyszczenie::Regula;

// The rules are applied in place to the whole file text through opisPliku.oczysc, and to a copy by
// oczyscTekst. The self-mapping "&gt;" and "&lt;" entries are listed before the bare "&" rule,
// which turns any other ampersand into a space.
const Regula regulyCzyszczenia[] = {
    {"<![CD"sv, ""sv, Akcja::zamien, 9},  // cały "<![CDATA["
    {"]]>"sv, ""sv},
    {"\""sv, ""sv},
    {"\x84"sv, ""sv},
    {"\x94"sv, ""sv},
    {";"sv, ""sv},
    // Przecinek znika z tekstów; między cyframi zostaje jako przecinek dziesiętny kwoty ("123,45" to 123.45,
    // nie 12345: kwota sto razy za duża, a stawka "23,00" trafiałaby do stawki obcej 2300%).
    {","sv, ""sv, Akcja::miedzyCyframi},
    {"\r\n"sv, ""sv},
    {" xmlns"sv, ""sv, Akcja::zamien, 7},
    {" XMLNS"sv, ""sv, Akcja::zamien, 7},
    {"&amp"sv, ""sv},
    {"&AMP"sv, ""sv},
    {"&quot"sv, ""sv},
    {"&QUOT"sv, ""sv},
    // Apostrof staje się znakiem; "&lt;" i "&gt;" zostają do tekstu elementu ('<' udawałby znacznik, a '>' z wartości
    // atrybutu bez cudzysłowów kończyłby go).
    {"&apos;"sv, "'"sv},
    {"&gt;"sv, "&gt;"sv},
    {"&lt;"sv, "&lt;"sv},
    {"&"sv, " "sv},
};

// These are the settings otworzPlikXml uses for this format: the three marker strings, the error
// text and title for a bad structure, and the in-place cleaning of the whole text.
const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::zostaw,  // osłony CDATA zdejmuje czyszczenie
    .znaczniki = {"BAZA_ZRD_ID", "IDENTYFIKATOR_KSIEGOWY", "comarch"},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_211,
    .oczysc = [](std::string& tekst) { czyszczenie::oczyscWMiejscu(tekst, regulyCzyszczenia, tekst.size()); },
    .jedenEksport = true,
};

// These side names are compared with std::string values using ==, so their content decides the
// match, not the pointer.
const char* const SPRZEDAZ = "SPRZEDAŻ";
const char* const ZAKUP = "ZAKUP";

// Tekst elementu: przecinki (zostawione w kwotach) nie trafiają do pól tekstowych.
std::string tekstZawartosci(std::string_view zawartosc) {
    std::string t = czyszczenie::tekstBezEncjiNawiasow(zawartosc);
    // Commas survive cleaning only between digits, so a text field such as "ABC 1,5" becomes "ABC
    // 15" here.
    if (t.find(',') != std::string::npos) zamienWszystkie(t, ",", "");
    return t;
}

// Only the content of the named element inside this entry is used, turned into text as described
// above.
std::string tekstElementu(std::string_view wpis, const char* nazwa) {
    return tekstZawartosci(widokZawartosciZnacznika(nazwa, wpis));
}

// Liczba elementu (kurs, stawka); przecinek jest dziesiętny. Przy przecinku i kropce dziesiętny jest ostatni
// z nich, a drugi oddziela tysiące ("1,234.56" i "1.234,56" to 1234.56). Kwoty czyta PolaDokumentu.
double liczbaZawartosci(std::string_view zawartosc) {
    std::string t(zawartosc);
    const std::size_t przecinek = t.rfind(',');
    const std::size_t kropka = t.rfind('.');
    // With only one kind of separator nothing is erased, so "23,00" reaches tekstNaLiczbe
    // unchanged. std::erase removes every copy of the thousands separator: "1.234.567,8" becomes
    // "1234567,8".
    if (przecinek != std::string::npos && kropka != std::string::npos)
        std::erase(t, przecinek > kropka ? '.' : ',');
    return tekstNaLiczbe(t);
}

double liczbaElementu(std::string_view wpis, const char* nazwa) {
    return liczbaZawartosci(widokZawartosciZnacznika(nazwa, wpis));
}

// Elementy wpisu, które czytnik bierze (czytane w jednym przejściu po wpisie).
constexpr std::string_view elementyWpisu[] = {
    "TYP", "KOREKTA", "PODATEK_W_OSS", "PLATNOSCI", "NETTO", "VAT", "FISKALNA", "WALUTA", "NOTOWANIE_WALUTY_ZA_ILE",
    "NOTOWANIE_WALUTY_ILE", "PODMIOT", "NAZWA1", "NUMER", "DATA_WYSTAWIENIA", "DATA_SPRZEDAZY", "DATA_ZAKUPU",
    "DATA_WPLYWU", "TERMIN", "FORMA_PLATNOSCI", "NAZWA2", "NAZWA3", "ULICA", "NR_DOMU", "NR_LOKALU",
    "KOD_POCZTOWY", "POCZTA", "MIASTO", "KRAJ", "NIP_KRAJ", "NIP", "KOREKTA_NUMER", "DATA_KURSU", "POZYCJE",
    "MPP", "KODY_JPK",
};

// This is a whole-word match over a list split on single spaces, so "FP" does not match inside
// "FPX".
bool maKod(const std::string& kody, const std::string& kod) {
    for (const std::string& k : podzielTekst(kody, ' '))
        if (k == kod) return true;
    return false;
}

// The code is appended after a leading space. Callers trim the ends afterwards, as
// ustawRodzajDetaliczny does.
void dodajKod(std::string& kody, const std::string& kod) {
    if (maKod(kody, kod)) return;
    kody += ' ';
    kody += kod;
}

// Removing the code leaves a double space, which the second call collapses. For example, "A FP B"
// becomes "A  B" and then "A B".
void usunKod(std::string& kody, const std::string& kod) {
    if (!maKod(kody, kod)) return;
    zamienWszystkie(kody, kod, "");
    zamienWszystkie(kody, "  ", " ");
}

struct StawkaKoszyka {
    double stawka;
    const KoszykStawki* koszyk;
};
// Domestic rates are matched by exact double equality with the rate read from the entry.
const StawkaKoszyka stawkiKrajowe[] = {
    {23.0, &koszyki::STAWKA_23}, {22.0, &koszyki::STAWKA_22}, {8.0, &koszyki::STAWKA_8},
    {7.0, &koszyki::STAWKA_7},   {5.0, &koszyki::STAWKA_5},   {3.0, &koszyki::STAWKA_3},
};
struct StatusKoszyka {
    const char* status;
    const KoszykStawki* koszyk;
};
// A zero rate is split into the 0%, exempt and not-subject buckets by the exact status text.
const StatusKoszyka statusyStawkiZero[] = {
    {"opodatkowana", &koszyki::STAWKA_0}, {"zwolniona", &koszyki::ZW}, {"nie podlega", &koszyki::NP},
};

// Returns the rate bucket for one item, checked in this order. OSS puts every item in the foreign
// bucket, whatever its rate. Next comes an exact domestic rate, then a zero rate by status; an
// unknown status gives nullptr. Any other rate above 1 goes to the foreign bucket, so 19.0 lands
// there, while 0.5 or a negative rate gives nullptr and the item is skipped.
const KoszykStawki* koszykPozycji(double stawka, const std::string& status, bool oss) {
    if (oss) return &koszyki::OBCA1;
    for (const StawkaKoszyka& s : stawkiKrajowe)
        if (stawka == s.stawka) return s.koszyk;
    if (stawka == 0.0) {
        for (const StatusKoszyka& s : statusyStawkiZero)
            if (status == s.status) return s.koszyk;
        return nullptr;
    }
    return stawka > 1.0 ? &koszyki::OBCA1 : nullptr;
}

// Rodzaj zagraniczny wpisu w walucie: sprzedaż wg koszyka NP, 0%, obcej stawki, inaczej opodatkowana w PL.
void ustawRodzajZagraniczny(Dokument& d) {
    const bool sprzedaz = d.typDok == "FVSF" || d.typDok == "FVSN";
    const bool korektaSprzedazy = d.typDok == "KFVSF" || d.typDok == "KFVSN";
    if (d.typDok == "FVZT") {
        d.typDok = "FVZWAL";
    } else if (d.typDok == "KFVZT") {
        d.typDok = "KFVZWAL";
    } else if (sprzedaz || korektaSprzedazy) {
        const std::string k = korektaSprzedazy ? "K" : "";
        // The buckets are checked in a fixed priority. A sale with both a not-subject amount and a
        // 23% amount becomes "FVSWALNP", and the 0% and foreign-rate checks are then not reached.
        if (kwotaWGroszach(d.bruttoNP) != 0) {
            d.typDok = k + "FVSWALNP";
        } else if (kwotaWGroszach(d.brutto0) != 0) {
            d.typDok = k + "FVSWALZEROP";
        } else if (kwotaWGroszach(d.bruttoOBCA1) != 0) {
            d.typDok = k + "FVSWALOBCA";
            d.rodzTrans = "ZAGR";
        } else {
            d.typDok = k + "FVSWALOPL";
        }
    } else {
        // Any other kind, including "RDF" from a retail sale and "XXX", ends as "XXX" for a
        // foreign-currency entry.
        d.typDok = "XXX";
    }
}

}  // namespace

// The member is given the list of element names that each przeczytaj call collects from an entry.
CzytnikOptimaXml::CzytnikOptimaXml() : elementyWpisu(::elementyWpisu) {}

std::string CzytnikOptimaXml::oczyscTekst(const std::string& t) {
    return czyszczenie::oczysc(t, regulyCzyszczenia, t.size());
}

// The opened and cleaned text is kept in tekstPliku, which przetworzPlik reads afterwards.
OtwarciePliku CzytnikOptimaXml::wczytajPlik(Wczytanie& wczytanie) { return otworzPlikXml(wczytanie, opisPliku, tekstPliku); }

KoniecWczytania CzytnikOptimaXml::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    // The views point into tekstPliku, so it must stay unchanged until every entry has been read.
    const std::string_view zakupy = widokZawartosciZnacznika("REJESTRY_ZAKUPU_VAT", tekstPliku);
    const std::string_view sprzedaz = widokZawartosciZnacznika("REJESTRY_SPRZEDAZY_VAT", tekstPliku);
    const WidokiElementow wpisyZakupu = widokiZawartosciZnacznika("REJESTR_ZAKUPU_VAT", zakupy);
    const WidokiElementow wpisySprzedazy =
        widokiZawartosciZnacznika("REJESTR_SPRZEDAZY_VAT", sprzedaz);
    zarezerwujDokumenty(wczytanie.lista, wpisyZakupu.size() + wpisySprzedazy.size());
    // Purchase entries are added before sales entries, which fixes the order of the list.
    for (std::string_view wpis : wpisyZakupu) wczytanie.lista.dodaj(odczytajDokument(wpis, wczytanie.liczniki));
    for (std::string_view wpis : wpisySprzedazy) wczytanie.lista.dodaj(odczytajDokument(wpis, wczytanie.liczniki));
    // This runs once, after both registers are on the list.
    oznaczDokumentyZagraniczne(wczytanie.lista);
    return zakonczWczytanie(wczytanie);
}

namespace {

// Pola wpisu czytane z elementów przeczytanych jednym przejściem po nim.
std::string tekstPola(const ElementyWiersza& e, const char* nazwa) { return tekstZawartosci(e.zawartosc(nazwa)); }
double liczbaPola(const ElementyWiersza& e, const char* nazwa) { return liczbaZawartosci(e.zawartosc(nazwa)); }
double kwotaElementu(PolaDokumentu& pola, std::string_view tekst, const char* nazwa) {
    return pola.kwota(widokZawartosciZnacznika(nazwa, tekst));
}

// This is called at most once per document: once when the entry states "Tak" and once when OSS is
// detected with the field empty. The two cases exclude each other, so " OSS" is never appended
// twice.
void oznaczOss(Dokument& d) {
    d.kodyZLN += " OSS";
    d.rodzTrans = "ZAGR";
}

// Strona: z typu (wielkimi literami), a gdy ten jej nie mówi, z kierunku pierwszej płatności i znaku dokumentu
// (netto, przy netto zero VAT). Typ, który stroną nie jest, zostaje (rodzaj "XXX").
std::string stronaWpisu(const ElementyWiersza& e, const std::string& typ, bool korekta, PolaDokumentu& pola) {
    std::string strona = typ;
    if (typ.find("ZAKU") != std::string::npos) strona = ZAKUP;
    // The sales test runs second, so a type containing both "ZAKU" and "SPRZ" becomes a sale. Any
    // other non-empty type is kept as is and ends in ustawRodzaj as "XXX".
    if (typ.find("SPRZ") != std::string::npos) strona = SPRZEDAZ;
    if (strona.empty()) {
        const std::string_view platnosc = widokZawartosciZnacznika("PLATNOSC", e.zawartosc("PLATNOSCI"));
        const std::string kierunek = wielkimiLiterami(tekstElementu(platnosc, "KIERUNEK"));
        const double netto = pola.kwota(e.zawartosc("NETTO"));
        // VAT is read only when net rounds to zero groszy. Otherwise it counts as 0, so the sign
        // comes from net alone. For example, net 0 with VAT -23 passes (0, -23, -23).
        const double vat = kwotaWGroszach(netto) == 0 ? pola.kwota(e.zawartosc("VAT")) : 0.0;
        const int znak = znakDokumentu(netto, vat, netto + vat);
        const bool przychod = kierunek == "PRZYCHÓD";
        const bool rozchod = kierunek == "ROZCHÓD";
        // A sign of zero, or a non-correction with a non-positive sign, leaves the side empty.
        if (!korekta) {
            if (przychod && znak > 0) strona = SPRZEDAZ;
            else if (rozchod && znak > 0) strona = ZAKUP;
        } else if (przychod) {
            if (znak < 0) strona = ZAKUP;
            else if (znak > 0) strona = SPRZEDAZ;
        } else if (rozchod) {
            if (znak < 0) strona = SPRZEDAZ;
            else if (znak > 0) strona = ZAKUP;
        }
    }
    return strona;
}

// Rodzaj ze strony, korekty i fiskalnej ("TAK"/"NIE"); faktura fiskalna dostaje kod FP.
void ustawRodzaj(Dokument& d, const std::string& strona, bool korekta, const std::string& fiskalna) {
    if (strona == ZAKUP) {
        d.typDok = korekta ? "KFVZT" : "FVZT";
    } else if (strona == SPRZEDAZ) {
        if (fiskalna == "TAK") {
            d.typDok = korekta ? "KFVSF" : "FVSF";
            // Only a non-correction fiscal sale gets "FP". The leading space from the append is
            // trimmed when the code list was empty.
            if (!korekta) {
                d.kodyJPKV7 += " FP";
                usunSpacjeZKoncow(d.kodyJPKV7);
            }
        } else {
            d.typDok = korekta ? "KFVSN" : "FVSN";
        }
    } else {
        d.typDok = "XXX";
    }
}

// Waluta i kurs z notowania (ile PLN za ile jednostek), do 8 miejsc; brak notowania daje kurs 0. true: kwoty
// w walucie obcej.
bool odczytajWalute(Dokument& d, const ElementyWiersza& e) {
    d.waluta = tekstPola(e, "WALUTA");
    double zaIle = liczbaPola(e, "NOTOWANIE_WALUTY_ZA_ILE");
    // A missing or zero "per how many units" value counts as 1, which avoids division by zero. For
    // example, 425.5 for 100 units gives 4.255.
    if (zaIle == 0.0) zaIle = 1.0;
    d.kursWaluty = zaokraglij(8, liczbaPola(e, "NOTOWANIE_WALUTY_ILE") / zaIle);
    // A foreign currency with a rate of exactly 1.0 counts as PLN. A missing quotation gives rate
    // 0, which still counts as foreign when the code is not PLN.
    return !d.waluta.empty() && d.waluta != "PLN" && d.kursWaluty != 1.0;
}

// Sprzedaż detaliczna: faktura (fiskalna albo nie) albo raport dobowy, także przy korekcie.
void ustawRodzajDetaliczny(Dokument& d, const std::string& typ, const std::string& fiskalna) {
    const bool faktura = zawieraTekst(typ, "FAKTURA");
    // Each branch leaves exactly one of FP or RO in the code list, or neither for a non-fiscal
    // invoice.
    if (faktura && fiskalna == "TAK") {
        d.typDok = "FVSF";
        dodajKod(d.kodyJPKV7, "FP");
        usunKod(d.kodyJPKV7, "RO");
    } else if (faktura && fiskalna == "NIE") {
        d.typDok = "FVSN";
        usunKod(d.kodyJPKV7, "FP");
        usunKod(d.kodyJPKV7, "RO");
    } else {
        d.typDok = "RDF";
        dodajKod(d.kodyJPKV7, "RO");
        usunKod(d.kodyJPKV7, "FP");
    }
    usunSpacjeZKoncow(d.kodyJPKV7);
}

// Numer, daty i forma płatności.
void odczytajNaglowek(Dokument& d, const ElementyWiersza& e, PolaDokumentu& pola) {
    d.numerDok = tekstPola(e, "NUMER");
    pola.dataCyframi(e.zawartosc("DATA_WYSTAWIENIA"), d.dataWystawienia);
    // The sale date falls back to DATA_ZAKUPU when DATA_SPRZEDAZY cannot be read, and then to the
    // issue date.
    if (!pola.dataCyframi(e.zawartosc("DATA_SPRZEDAZY"), d.dataSprzedazy))
        pola.dataCyframi(e.zawartosc("DATA_ZAKUPU"), d.dataSprzedazy);
    if (d.dataSprzedazy.empty()) d.dataSprzedazy = d.dataWystawienia;
    // The receipt date falls back to the issue date. The payment term has no fallback and may stay
    // empty.
    if (!pola.dataCyframi(e.zawartosc("DATA_WPLYWU"), d.dataWplywu)) d.dataWplywu = d.dataWystawienia;
    pola.dataCyframi(e.zawartosc("TERMIN"), d.terminZaplaty);
    d.formaPlatnosci = tekstPola(e, "FORMA_PLATNOSCI");
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = std::string("P");
}

// Kontrahent: nazwy, adres, kraj i NIP; bez nazwy sprzedaż detaliczna. Zwraca kod kraju z jego nazwy (pusty, gdy
// nazwy nie ma w tablicy krajów).
std::string odczytajKontrahenta(Dokument& d, const ElementyWiersza& e) {
    // Nazwy: krótka po skróceniu form (kroki 1-22), symbol po ich usunięciu (23-32); bez zastępstwa.
    std::string nazwa = tekstPola(e, "NAZWA1");
    // NAZWA1 to NAZWA3 are joined with single spaces. Empty parts leave trailing spaces, which are
    // trimmed below.
    for (const char* czesc : {"NAZWA2", "NAZWA3"}) {
        nazwa += ' ';
        nazwa += tekstPola(e, czesc);
    }
    // The upper-cased full name serves as both the contractor key and the full name. The short
    // name and symbol are derived from it in two steps.
    const std::string pelna = wielkimiLiterami(przyciety(nazwa));
    const std::string krotka = przyciety(usunFormePrawna(pelna, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
    d.kluczKontrahenta = pelna;
    d.nazwaPelnaKontrahenta = pelna;
    d.nazwaKrotka = krotka;
    d.symbolKontrahenta = przyciety(usunFormePrawna(krotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI));

    d.ulicaKontrahenta = tekstPola(e, "ULICA");
    d.nrBudynkuKontrahenta = tekstPola(e, "NR_DOMU");
    d.nrLokaluKontrahenta = tekstPola(e, "NR_LOKALU");
    d.kodPocztowy = tekstPola(e, "KOD_POCZTOWY");
    // POCZTA is preferred over MIASTO for the city.
    d.miastoKontrahenta = tekstPola(e, "POCZTA");
    if (d.miastoKontrahenta.empty()) d.miastoKontrahenta = tekstPola(e, "MIASTO");
    d.krajKontrahenta = tekstPola(e, "KRAJ");
    const std::string kodKraju = nazwaKrajuNaKod(d.krajKontrahenta);
    // The country name is replaced by its code only when the field is longer than 2 characters and
    // the lookup returned a 2-letter code. A field that is already 2 letters is kept.
    if (d.krajKontrahenta.size() > 2 && kodKraju.size() == 2) d.krajKontrahenta = kodKraju;

    const std::string nipKraj = tekstPola(e, "NIP_KRAJ");
    // A PL number is kept as written. Any other number goes through nipZKodemKraju with its
    // country.
    d.NIP = nipKraj == "PL" ? tekstPola(e, "NIP") : nipZKodemKraju(tekstPola(e, "NIP"), nipKraj);
    // Values of up to 4 characters count as no NIP. This matters because the OSS detection in
    // odczytajDokument requires d.NIP to be empty.
    if (d.NIP.size() <= 4) d.NIP.clear();

    // This runs after the symbol and short name were derived, so an empty name sets the retail
    // placeholder in all four name fields.
    if (d.nazwaPelnaKontrahenta.empty()) {
        d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = d.nazwaPelnaKontrahenta = SPRZEDAZ_DETALICZNA;
    }
    return kodKraju;
}

// Sumy dokumentu z pozycji (w walucie tylko przy wpisie w walucie obcej).
void zsumujPozycje(Dokument& d, const WidokiElementow& pozycje, bool wWalucie, PolaDokumentu& pola) {
    // The _SYS amounts go into the PLN sums. The plain NETTO and VAT amounts are summed only for a
    // foreign-currency entry, and gross is always net plus VAT.
    for (std::string_view p : pozycje) {
        d.sumaNetto += kwotaElementu(pola, p, "NETTO_SYS");
        d.sumaVAT += kwotaElementu(pola, p, "VAT_SYS");
        if (wWalucie) {
            d.sumaNetto_WWalucie += kwotaElementu(pola, p, "NETTO");
            d.sumaVAT_WWalucie += kwotaElementu(pola, p, "VAT");
        }
    }
    d.sumaBrutto = d.sumaNetto + d.sumaVAT;
    if (wWalucie) d.sumaBrutto_WWalucie = d.sumaNetto_WWalucie + d.sumaVAT_WWalucie;
}

// Zapłacone z płatności (ze znakiem sumy brutto) i reszta do zapłaty.
void odczytajPlatnosci(Dokument& d, const ElementyWiersza& e, bool wWalucie, PolaDokumentu& pola) {
    // This must run after zsumujPozycje, because the sign of sumaBrutto decides the sign of each
    // payment. For example, gross -100 with a payment of 100 gives paid -100 and 0 remaining.
    for (std::string_view p : widokiZawartosciZnacznika("PLATNOSC", e.zawartosc("PLATNOSCI"))) {
        const double kwotaPln = kwotaElementu(pola, p, "KWOTA_PLN_PLAT");
        d.zaplaconaKwota += kwotaWGroszach(d.sumaBrutto) > 0 ? kwotaPln : -kwotaPln;
        if (wWalucie) d.zaplaconaKwota_WWalucie += kwotaElementu(pola, p, "KWOTA_PLAT");
    }
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    if (wWalucie) d.pozostaloDoZaplaty_WWalucie = d.sumaBrutto_WWalucie - d.zaplaconaKwota_WWalucie;
}

// Kwoty pozycji w koszykach stawek (OSS: wszystkie w stawce obcej, z jej procentem).
void dodajPozycjeDoKoszykow(Dokument& d, const WidokiElementow& pozycje, bool oss, bool wWalucie,
                            PolaDokumentu& pola) {
    // Gross in each bucket is recomputed after every item. VATOBCA1_stawka takes the rate of the
    // last item that landed in the foreign bucket.
    for (std::string_view p : pozycje) {
        const double stawka = liczbaElementu(p, "STAWKA_VAT");
        const KoszykStawki* k = koszykPozycji(stawka, tekstElementu(p, "STATUS_VAT"), oss);
        if (k == nullptr) continue;
        d.*(k->netto) += kwotaElementu(pola, p, "NETTO_SYS");
        d.*(k->vat) += kwotaElementu(pola, p, "VAT_SYS");
        d.*(k->brutto) = d.*(k->netto) + d.*(k->vat);
        if (k == &koszyki::OBCA1) d.VATOBCA1_stawka = stawka;
        if (wWalucie) {
            d.*(k->nettoWWalucie) += kwotaElementu(pola, p, "NETTO");
            d.*(k->vatWWalucie) += kwotaElementu(pola, p, "VAT");
            d.*(k->bruttoWWalucie) = d.*(k->nettoWWalucie) + d.*(k->vatWWalucie);
            if (k == &koszyki::OBCA1) d.VATOBCA1_stawka_WWalucie = stawka;
        }
    }
}

// Kody JPK_V7: MPP i kody wpisu dopisane do kodów rodzaju, potem każdy kod raz, w porządku bajtów, rozdzielone
// pojedynczym odstępem.
void ustawKodyJpk(Dokument& d, const ElementyWiersza& e) {
    // The MPP flag is matched against "Tak" exactly.
    if (tekstPola(e, "MPP") == "Tak") d.kodyJPKV7 += " MPP";
    for (std::string_view kod : widokiZawartosciZnacznika("KOD_JPK", e.zawartosc("KODY_JPK"))) {
        d.kodyJPKV7 += ' ';
        d.kodyJPKV7 += tekstElementu(kod, "KOD");
    }
    std::string kody;
    // The combined codes are split on spaces, made unique and sorted. For example, " FP MPP FP"
    // becomes "FP MPP".
    for (const std::string& kod : unikalneTeksty(podzielTekst(przyciety(d.kodyJPKV7), ' '))) {
        if (!kody.empty()) kody += ' ';
        kody += kod;
    }
    d.kodyJPKV7 = przyciety(kody);
}

}  // namespace

// Kolejność kroków decyduje, która nieczytelna data i kwota trafia do okna dokumentu (pierwsza odczytana).
Dokument CzytnikOptimaXml::odczytajDokument(std::string_view w, LicznikiWczytania& liczniki) {
    // e is a reference to the member, so after przeczytaj it sees the elements of this entry.
    const ElementyWiersza& e = elementyWpisu;
    elementyWpisu.przeczytaj(w);
    PolaDokumentu pola(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    Dokument d = utworzDokument();
    // This is the default transaction kind. oznaczOss and a foreign-rate currency sale change it
    // to "ZAGR".
    d.rodzTrans = "KRJ";

    const std::string typ = wielkimiLiterami(tekstPola(e, "TYP"));
    const bool korekta = wielkimiLiterami(tekstPola(e, "KOREKTA")) == "TAK";
    const std::string podatekWOss = tekstPola(e, "PODATEK_W_OSS");
    bool oss = podatekWOss == "Tak";
    if (oss) oznaczOss(d);
    const std::string strona = stronaWpisu(e, typ, korekta, pola);
    std::string fiskalna = wielkimiLiterami(tekstPola(e, "FISKALNA"));
    // An empty flag counts as not fiscal for the kind.
    if (fiskalna.empty()) fiskalna = "NIE";
    ustawRodzaj(d, strona, korekta, fiskalna);

    const bool wWalucie = odczytajWalute(d, e);
    const bool detaliczny =
        tekstPola(e, "PODMIOT") == "!NIEOKREŚLONY!" || tekstPola(e, "NAZWA1") == "Sprzedaż detaliczna";
    // The retail override applies only to the sales side. It replaces the kind chosen by
    // ustawRodzaj.
    if (strona == SPRZEDAZ && detaliczny) ustawRodzajDetaliczny(d, typ, fiskalna);

    odczytajNaglowek(d, e, pola);
    const std::string kodKraju = odczytajKontrahenta(d, e);
    d.fiskalizacja = tekstPola(e, "FISKALNA") == "Tak" ? "TAK" : "NIE";
    d.nrDokKorygowanego = tekstPola(e, "KOREKTA_NUMER");
    pola.dataCyframi(e.zawartosc("DATA_KURSU"), d.dataDokKorygowanego);

    // OSS rozpoznany: sprzedaż konsumentowi z innego kraju Unii w walucie.
    if (podatekWOss.empty() && wWalucie && !kodKraju.empty() && kodKraju != "PL" && czyKrajUE(kodKraju) &&
        d.NIP.empty()) {
        oznaczOss(d);
        oss = true;
    }

    const WidokiElementow pozycje = widokiZawartosciZnacznika("POZYCJA", e.zawartosc("POZYCJE"));
    // The order matters: payments need sumaBrutto, and the buckets need oss to be final.
    zsumujPozycje(d, pozycje, wWalucie, pola);
    odczytajPlatnosci(d, e, wWalucie, pola);
    dodajPozycjeDoKoszykow(d, pozycje, oss, wWalucie, pola);
    ustawKodyJpk(d, e);

    // This runs last, so it sees the filled NP, 0% and foreign buckets and the kind set above.
    if (wWalucie) ustawRodzajZagraniczny(d);
    // Fields that could not be read are reported under this document's number.
    pola.zglosBledy(d.numerDok);
    return d;
}
