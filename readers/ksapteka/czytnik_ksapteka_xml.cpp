/*
 * Loads a KS-Apteka XML export, or several exports joined in one file, into documents. wczytajPlik
 * reads and tests the chosen file through przygotujPlikXml with opisPliku and keeps the cleaned
 * text in tekstPliku. przetworzPlik splits that text into exports and, for each export, rebuilds
 * mapaKontrahentow from its kartoteka elements before reading that export's dokument elements with
 * odczytajDokument. Each contractor is kept as one ';'-joined string per id, and polaKontrahenta
 * splits it back into Dokument fields. Documents of unknown kind or with zero gross are counted as
 * skipped and not added.
 */
#include "readers/ksapteka/czytnik_ksapteka_xml.h"

#include <cstring>

#include "model/elementy_wiersza.h"
#include "model/koniec_znacznika.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "model/lista_dokumentow.h"
#include "platform/kursor_czekania.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

namespace {

using czyszczenie::Regula;

// Built once on first use and shared by oczyscPrzyjety and oczyscTekst, so both cleaning paths
// apply the same joined rule list.
const std::vector<Regula>& regulyCzyszczenia() {
    static const std::vector<Regula> reguly =
        czyszczenie::polaczReguly({czyszczenie::REGULY_XMLNS_I_TNS, czyszczenie::REGULY_ENCJI_I_SEPARATOROW});
    return reguly;
}

// Czyszczenie dopiero po teście znaczników; ostatni bajt pliku nie przechodzi do tekstu.
const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::jakoTekst,
    .znaczniki = {"KS-FKW-XML", "<kartoteki>", "KS-AOW"},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_274,
    .oczyscPrzyjety =
        [](std::string& tekst) {
            // The third argument stops cleaning before the last byte; an empty text gives 0 there
            // instead of letting size() - 1 wrap to the largest size_t.
            czyszczenie::oczyscWMiejscu(tekst, regulyCzyszczenia(), tekst.empty() ? 0 : tekst.size() - 1);
            usunKonczaceZnakiZerowe(tekst);
        },
};

struct RodzajDokumentu {
    const char* typ;
    const char* status;  // nullptr: dowolny
    bool statusInny;     // true: każdy status poza podanym
    const char* typDok;
};
// Pierwszy pasujący wiersz wygrywa; nieznany rodzaj to "-XXX-" (dokument pomijany i liczony w podsumowaniu).
const RodzajDokumentu rodzajeDokumentow[] = {
    {"FZ", nullptr, false, "FVZT"},  {"KFZ", nullptr, false, "KFVZT"}, {"FS", "P", false, "FVSF"},
    {"KFS", "P", false, "KFVSF"},    {"FS", "P", true, "FVSN"},        {"KFS", "P", true, "KFVSN"},
    {"SBKF", nullptr, false, "RDF"}, {"KBKF", nullptr, false, "RDF"},  {"KRFF", nullptr, false, "MZKRFoFVS"},
};

// Links a symbol found inside a kwota element to the double member of Dokument that receives its
// value.
struct KwotaDokumentu {
    std::string_view symbol;
    double Dokument::*pole;
};
// Symbols must match exactly; a symbol missing from this table is skipped. Purchase amounts have
// no per-rate gross entries.
const KwotaDokumentu kwotyDokumentu[] = {
    {"kwd-netto-transakcji", &Dokument::sumaNetto},
    {"kwd-vat-transakcji", &Dokument::sumaVAT},
    {"kwd-brutto-transakcji", &Dokument::sumaBrutto},
    {"kwd-netto-transakcji-23", &Dokument::netto23},
    {"kwd-vat-transakcji-23", &Dokument::VAT23},
    {"kwd-brutto-transakcji-23", &Dokument::brutto23},
    {"kwd-netto-transakcji-22", &Dokument::netto22},
    {"kwd-vat-transakcji-22", &Dokument::VAT22},
    {"kwd-brutto-transakcji-22", &Dokument::brutto22},
    {"kwd-netto-transakcji-8", &Dokument::netto8},
    {"kwd-vat-transakcji-8", &Dokument::VAT8},
    {"kwd-brutto-transakcji-8", &Dokument::brutto8},
    {"kwd-netto-transakcji-5", &Dokument::netto5},
    {"kwd-vat-transakcji-5", &Dokument::VAT5},
    {"kwd-brutto-transakcji-5", &Dokument::brutto5},
    {"kwd-netto-transakcji-3", &Dokument::netto3},
    {"kwd-vat-transakcji-3", &Dokument::VAT3},
    {"kwd-brutto-transakcji-3", &Dokument::brutto3},
    {"kwd-netto-transakcji-0", &Dokument::netto0},
    {"kwd-vat-transakcji-0", &Dokument::VAT0},
    {"kwd-brutto-transakcji-0", &Dokument::brutto0},
    {"kwd-netto-transakcji-zw", &Dokument::nettoZW},
    {"kwd-vat-transakcji-zw", &Dokument::VATZW},
    {"kwd-brutto-transakcji-zw", &Dokument::bruttoZW},
    {"kwd-netto-zakupu", &Dokument::sumaNettoZakupu},
    {"kwd-vat-zakupu", &Dokument::sumaVATZakupu},
    {"kwd-brutto-zakupu", &Dokument::sumaBruttoZakupu},
    {"kwd-netto-zakupu-23", &Dokument::nettoZakupu23},
    {"kwd-vat-zakupu-23", &Dokument::VATZakupu23},
    {"kwd-netto-zakupu-22", &Dokument::nettoZakupu22},
    {"kwd-vat-zakupu-22", &Dokument::VATZakupu22},
    {"kwd-netto-zakupu-8", &Dokument::nettoZakupu8},
    {"kwd-vat-zakupu-8", &Dokument::VATZakupu8},
    {"kwd-netto-zakupu-5", &Dokument::nettoZakupu5},
    {"kwd-vat-zakupu-5", &Dokument::VATZakupu5},
    {"kwd-netto-zakupu-3", &Dokument::nettoZakupu3},
    {"kwd-vat-zakupu-3", &Dokument::VATZakupu3},
    {"kwd-netto-zakupu-0", &Dokument::nettoZakupu0},
    {"kwd-vat-zakupu-0", &Dokument::VATZakupu0},
    {"kwd-netto-zakupu-zw", &Dokument::nettoZakupuZW},
    {"kwd-vat-zakupu-zw", &Dokument::VATZakupuZW},
    {"kwd-zaplata", &Dokument::zaplaconaKwota},
};

// Pola kontrahenta w wartości mapy (pole 0 puste).
std::string Dokument::*const polaKontrahenta[] = {
    nullptr,
    &Dokument::kluczKontrahenta,
    &Dokument::symbolKontrahenta,
    &Dokument::nazwaKrotka,
    &Dokument::nazwaPelnaKontrahenta,
    &Dokument::ulicaKontrahenta,
    &Dokument::nrBudynkuKontrahenta,
    &Dokument::nrLokaluKontrahenta,
    &Dokument::kodPocztowy,
    &Dokument::miastoKontrahenta,
    &Dokument::krajKontrahenta,
    &Dokument::NIP,
};

// Przedrostki usuwane z nazwy ulicy i separatory lokalu w numerze budynku, w kolejności szukania.
const char* const przedrostkiUlicy[] = {"ul. ", "pl. ", "os. "};
// The first separator found ends the search, so "/" wins over "m." and "lok." when a number
// contains several.
const char* const separatoryLokalu[] = {"/", "m.", "lok."};

// Element contents are located by widokZawartosciZnacznika and then passed through
// czyszczenie::tekstBezEncjiNawiasow, giving an owned string.
std::string zawartosc(std::string_view tekst, const char* nazwa) {
    return czyszczenie::tekstBezEncjiNawiasow(widokZawartosciZnacznika(nazwa, tekst));
}

// Elementy dokumentu, które czytnik bierze (czytane w jednym przejściu po dokumencie).
constexpr std::string_view elementyDokumentu[] = {
    "status-fiskalny", "typ-dokumentu", "nr-dokumentu", "data-wystawienia", "data-sprzedazy", "data-otrzymania",
    "termin-platnosci", "forma-platnosci", "nabywca", "kontrahent", "nr-dokumentu-kor", "data-wystawienia-kor",
    "kwoty", "oznaczenia-jpk",
};

// Bez odstępów XML z obu końców (spacje, tabulatory, końce linii, które zostały po czyszczeniu).
std::string bezOdstepow(std::string_view t) {
    while (!t.empty() && bialyZnakXml(t.front())) t.remove_prefix(1);
    while (!t.empty() && bialyZnakXml(t.back())) t.remove_suffix(1);
    return std::string(t);
}

// Powody pominięcia dokumentu w podsumowaniu wczytania.

std::string rodzajDokumentu(const std::string& typ, const std::string& status) {
    // Example: typ "FS" with status "P" matches {"FS","P",false} because (true) != false, giving
    // "FVSF". With status "N" that row fails, and {"FS","P",true} matches because (false) != true,
    // giving "FVSN".
    for (const RodzajDokumentu& r : rodzajeDokumentow) {
        if (typ != r.typ) continue;
        if (r.status == nullptr || (status == r.status) != r.statusInny) return r.typDok;
    }
    // No row matched, for example an unlisted type; przetworzPlik treats this value as the skip
    // marker.
    return "-XXX-";
}

struct Adres {
    std::string ulica, budynek, lokal;
};

// Ulica z numerem: numer zaczyna się od pierwszej cyfry na pozycji 3 lub dalej (nazwa może zaczynać
// się od liczby), lokal po "/", "m." albo "lok." w numerze.
Adres rozdzielAdresKartoteki(const std::string& adres) {
    Adres a;
    a.ulica = adres;
    // Addresses of three characters or fewer are never split. The search starts at index 3, so a
    // street such as "3 Maja 5" keeps its leading "3" and gets building "5".
    if (a.ulica.size() > 3) {
        for (std::size_t k = 3; k < a.ulica.size(); ++k) {
            // Example "ul. Lipowa 12/4": the first digit from index 3 is at 11. Street becomes
            // "ul. Lipowa ", which is trimmed to "Lipowa" once the prefix is gone, and the
            // building becomes "12/4".
            if (czyCyfra(a.ulica[k])) {
                a.budynek = a.ulica.substr(k);
                a.ulica.resize(k);
                break;
            }
        }
    }
    usunSpacjeZKoncow(a.ulica);
    for (const char* przedrostek : przedrostkiUlicy) zamienWszystkie(a.ulica, przedrostek, "");
    for (const char* separator : separatoryLokalu) {
        const std::size_t p = a.budynek.find(separator);
        if (p == std::string::npos) continue;
        // For "12m." the lokal becomes empty and the separator is cut off. A single trailing "/",
        // as in "12/", fails this test, so the building stays "12/"; the loop still stops after
        // the first separator found.
        if (p + 1 < a.budynek.size()) {
            a.lokal = a.budynek.substr(p + std::char_traits<char>::length(separator));
            a.budynek.resize(p);
        }
        break;
    }
    return a;
}

// Każde wystąpienie usunięte w miejscu, od lewej, jak zamienWszystkieWMiejscu z pustym zamiennikiem; szukane
// blokami (częsty pierwszy bajt wzoru kosztowałby porównanie przy każdym).
void usunWszystkie(std::string& tekst, std::string_view szukany) {
    // Example "aXbXc" without "X": the match at 1 gives w=1, od=2; the match at 3 moves "b" to 1,
    // giving w=2, od=4; the tail "c" moves to 2 and the result is resized to "abc".
    char* const dane = tekst.data();
    const std::size_t dlugosc = tekst.size();
    std::size_t w = 0, od = 0;
    // Zapis nigdy nie wyprzedza odczytu, a szukanie idzie po nieruszonej reszcie za dopasowaniem.
    for (std::size_t p = szukanie::znajdz(dane, dlugosc, 0, szukany); p != std::string::npos;
         p = szukanie::znajdz(dane, dlugosc, od, szukany)) {
        if (w != od) std::memmove(dane + w, dane + od, p - od);
        w += p - od;
        od = p + szukany.size();
    }
    // od stays 0 only when nothing was found, so the text is left untouched.
    if (od == 0) return;
    std::memmove(dane + w, dane + od, dlugosc - od);
    tekst.resize(w + (dlugosc - od));
}

}  // namespace

// Views run from "<nazwa" to the first "</nazwa>" after it, so nested elements of the same name
// are not paired. "<nazwa" also matches longer names such as "<dokumenty". An opening tag without
// a closing tag ends the search. The views point into tekst and live only as long as it does.
WidokiElementow widokiElementow(std::string_view tekst, std::string_view nazwa) {
    WidokiElementow elementy;
    const std::string otwarcie = std::string(1, '<').append(nazwa);  // bez fałszywego -Wrestrict w g++ 12
    const std::string zamkniecie = "</" + std::string(nazwa) + ">";
    std::size_t poz = 0;
    while (true) {
        const std::size_t poczatek = szukanie::znajdz(tekst.data(), tekst.size(), poz, otwarcie);
        if (poczatek == std::string_view::npos) break;
        const std::size_t koniec = szukanie::znajdz(tekst.data(), tekst.size(), poczatek, zamkniecie);
        if (koniec == std::string_view::npos) break;
        elementy.push_back(tekst.substr(poczatek, koniec + zamkniecie.size() - poczatek));
        poz = koniec + 1;
    }
    return elementy;
}

// Owning copies of the same elements, for callers that keep them after the text changes.
std::vector<std::string> pobierzElementy(const std::string& tekst, const std::string& nazwa) {
    const WidokiElementow widoki = widokiElementow(tekst, nazwa);
    return std::vector<std::string>(widoki.begin(), widoki.end());
}

// The :: prefix picks the file-scope list of names, which becomes the member elementyDokumentu
// that each document is read into.
CzytnikKSAptekaXml::CzytnikKSAptekaXml() : elementyDokumentu(::elementyDokumentu) {}

// Same rules and end limit as oczyscPrzyjety, but writes into a new string instead of cleaning in
// place.
std::string CzytnikKSAptekaXml::oczyscTekst(const std::string& t) {
    // Ostatni bajt pliku nie przechodzi do tekstu.
    const std::size_t koniec = t.empty() ? 0 : t.size() - 1;
    std::string wynik = czyszczenie::oczysc(t, regulyCzyszczenia(), koniec);
    usunKonczaceZnakiZerowe(wynik);
    return wynik;
}

// przygotujPlikXml applies opisPliku: the marker test first, then cleaning of the accepted text,
// which wczytajWybranyPlik leaves in tekstPliku.
OtwarciePliku CzytnikKSAptekaXml::wczytajPlik(Wczytanie& wczytanie) {
    if (wczytanie.sciezka.empty()) return OtwarciePliku::anulowano;
    return wczytajWybranyPlik(wczytanie, PLIK_NIE_WCZYTANY, tekstPliku,
                              [&wczytanie](std::string& tekst) {
                                  return przygotujPlikXml(opisPliku, tekst, wczytanie.liczniki);
                              });
}

int CzytnikKSAptekaXml::wczytajKontrahentow() { return wczytajKontrahentow(tekstPliku); }

// Returns the number of kartoteka elements, not of distinct ids. A later card with the same id
// overwrites the earlier value.
int CzytnikKSAptekaXml::wczytajKontrahentow(std::string_view eksport) {
    const WidokiElementow karty =
        widokiElementow(widokZawartosciZnacznika("kartoteki", eksport), "kartoteka");
    for (std::string_view karta : karty) {
        std::string nazwa = zawartosc(karta, "nazwa1");
        const std::string nazwa2 = zawartosc(karta, "nazwa2");
        if (!nazwa2.empty()) {
            nazwa += ' ';
            nazwa += nazwa2;
        }
        // The id is every digit in the opening tag, attributes included; when there is no '>', the
        // digits come from the whole card.
        const std::string id = zostawTylkoCyfry(karta.substr(0, karta.find('>')));

        std::string wielkimi = nazwa;
        zamienNaWielkieLitery(wielkimi);
        // The short name comes from the uppercase name with the shortening steps, the symbol from
        // the short name with the removal steps, and the full name from the original-case name
        // with the same steps as the short name.
        const std::string krotka = przyciety(usunFormePrawna(wielkimi, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
        const std::string symbol = przyciety(usunFormePrawna(krotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI));
        const std::string pelna = przyciety(usunFormePrawna(nazwa, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
        const Adres adres = rozdzielAdresKartoteki(zawartosc(karta, "adres"));
        std::string kraj = zawartosc(karta, "kraj");
        // Cards without a country get "Polska".
        if (kraj.empty()) kraj = "Polska";

        // The order must match polaKontrahenta, entries 1 to 11. The untrimmed uppercase name
        // becomes kluczKontrahenta.
        const std::string pola[] = {wielkimi,     symbol,        krotka, pelna, adres.ulica,
                                    adres.budynek, adres.lokal,  zawartosc(karta, "kod-pocztowy"),
                                    zawartosc(karta, "miejscowosc"), kraj, zawartosc(karta, "nip")};
        std::string wartosc;
        // Each field is preceded by ';', so after splitting, field 0 is empty, matching the
        // nullptr slot of polaKontrahenta.
        for (const std::string& pole : pola) wartosc += ";" + pole;
        mapaKontrahentow[id] = wartosc;
    }
    return static_cast<int>(karty.size());
}

KoniecWczytania CzytnikKSAptekaXml::przetworzPlik(Wczytanie& wczytanie) {
    // Holds the wait cursor for the whole pass, including the early returns.
    KursorCzekania kursor;
    // Element listy nie może zaczynać się od "<dokument".
    usunWszystkie(tekstPliku, "dokumenty ");
    // Plik złączony z kilku eksportów: dokumenty każdego z kartotekami tego samego eksportu (to samo id w dwóch
    // eksportach to dwaj różni kontrahenci, a kartoteki drugiego eksportu są tylko w nim).
    std::vector<EksportWTekscie> eksporty = eksportyWTekscie(tekstPliku);
    // No exports were found in the text, so the whole text becomes a single export.
    if (eksporty.empty()) eksporty.push_back({tekstPliku, true});
    // All element lists are gathered before any document is read, so the list reserves room for
    // the total count once.
    std::vector<WidokiElementow> elementy;
    std::size_t liczba = 0;
    for (const EksportWTekscie& eksport : eksporty) {
        elementy.push_back(widokiElementow(eksport.tekst, "dokument"));
        liczba += elementy.back().size();
    }
    zarezerwujDokumenty(wczytanie.lista, liczba);
    for (std::size_t i = 0; i < eksporty.size(); ++i) {
        // Cleared for each export, so an id resolves only against the cards of the export in which
        // it appears.
        mapaKontrahentow.clear();
        wczytajKontrahentow(eksporty[i].tekst);
        for (std::string_view element : elementy[i]) {
            Dokument d = odczytajDokument(element, wczytanie.liczniki);
            if (d.typDok == "-XXX-") {
                wczytanie.liczniki.policzPominietyDokument(POMINIETE_NIEZNANY_RODZAJ);
            } else if (kwotaWGroszach(d.sumaBrutto) == 0) {
                wczytanie.liczniki.policzPominietyDokument(POMINIETE_ZEROWE_BRUTTO);
            } else {
                wczytanie.lista.dodaj(d);
            }
        }
    }
    return zakonczWczytanie(wczytanie);
}

// The member elementyDokumentu is reused, so each call overwrites what the previous document read.
Dokument CzytnikKSAptekaXml::odczytajDokument(std::string_view element, LicznikiWczytania& liczniki) {
    ElementyWiersza& e = elementyDokumentu;
    e.przeczytaj(element);
    auto pole = [&e](const char* nazwa) { return czyszczenie::tekstBezEncjiNawiasow(e.zawartosc(nazwa)); };
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    // Rodzaj i status bez odstępów wokół: "FS " to ten sam rodzaj co "FS".
    const std::string status = bezOdstepow(e.zawartosc("status-fiskalny"));
    d.typDok = rodzajDokumentu(bezOdstepow(e.zawartosc("typ-dokumentu")), status);
    d.numerDok = pole("nr-dokumentu");
    // Unreadable fields are counted in liczniki, and zglosBledy reports them with the document
    // number at the end.
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    p.dataCyframi(e.zawartosc("data-wystawienia"), d.dataWystawienia);
    // Sale and receipt dates fall back to the issue date when missing or unreadable.
    if (!p.dataCyframi(e.zawartosc("data-sprzedazy"), d.dataSprzedazy)) d.dataSprzedazy = d.dataWystawienia;
    if (!p.dataCyframi(e.zawartosc("data-otrzymania"), d.dataWplywu)) d.dataWplywu = d.dataWystawienia;
    p.dataCyframi(zawartosc(e.zawartosc("termin-platnosci"), "data"), d.terminZaplaty);
    d.formaPlatnosci = zawartosc(e.zawartosc("forma-platnosci"), "symbol");
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = std::string("P");

    // The view points into the map's value and stays valid until mapaKontrahentow is cleared for
    // the next export.
    auto kontrahent = [this](const std::string& id) -> std::string_view {
        const auto it = mapaKontrahentow.find(id);
        return it == mapaKontrahentow.end() ? std::string_view() : std::string_view(it->second);
    };
    // The nabywca id is tried first, then kontrahent; an empty or unknown id in both gives the
    // retail placeholder for all four name fields.
    std::string_view wartosc = kontrahent(pole("nabywca"));
    if (wartosc.empty()) wartosc = kontrahent(pole("kontrahent"));
    if (wartosc.empty()) {
        d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = d.nazwaPelnaKontrahenta = SPRZEDAZ_DETALICZNA;
    } else {
        std::string_view pola[std::size(polaKontrahenta)];
        // Splits the stored value at ';' into a fixed-size array; entry 0 is the empty field
        // before the first ';' and is skipped below.
        widokiPol(wartosc, ';', pola);
        for (unsigned n = 1; n < std::size(polaKontrahenta); ++n) d.*polaKontrahenta[n] = std::string(pola[n]);
    }

    // Fiscalised ("TAK") for status "P" or for type "RDF", otherwise "NIE".
    d.fiskalizacja = (status == "P" || d.typDok == "RDF") ? "TAK" : "NIE";
    d.nrDokKorygowanego = pole("nr-dokumentu-kor");
    p.dataCyframi(e.zawartosc("data-wystawienia-kor"), d.dataDokKorygowanego);

    // Every kwota inside kwoty is read; an unknown symbol is ignored, and a repeated symbol keeps
    // its last value.
    for (std::string_view kwota : widokiZawartosciZnacznika("kwota", e.zawartosc("kwoty"))) {
        const std::string_view symbol = widokZawartosciZnacznika("symbol", kwota);
        for (const KwotaDokumentu& k : kwotyDokumentu) {
            if (symbol == k.symbol) {
                d.*k.pole = p.kwota(widokZawartosciZnacznika("wartosc", kwota));
                break;
            }
        }
    }
    // Computed after all amounts are read, so the order of the kwota elements does not matter.
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;

    d.kodyJPKV7 = pole("oznaczenia-jpk");
    // Commas become spaces and the ends are trimmed, so "A,B," becomes "A B".
    for (char& z : d.kodyJPKV7)
        if (z == ',') z = ' ';
    usunSpacjeZKoncow(d.kodyJPKV7);
    p.zglosBledy(d.numerDok);
    return d;
}
