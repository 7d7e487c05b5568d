/*
 * Turns a shop's XML invoice export into sales documents. wczytajPlik reads the file into
 * tekstPliku and cleans it through opisPliku, whose cleanup hook is oczyscTekst with the
 * regulyCzyszczenia table. przetworzPlik must run after it, because it takes string views of each
 * "item" element straight from tekstPliku. Each item is filled by odczytajDokument into one reused
 * record and appended to the list. The shared ElementyWiersza, built from the elementyFaktury name
 * list, picks out the child fields.
 */
#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"

#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/elementy_wiersza.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "readers/wspolne/adres_odbiorcy.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/encje_xml.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Akcja;
using czyszczenie::Regula;

// Na tekście już w Windows-1250: cudzysłowy (także drukarskie „ ”) znikają. Encje zostają do tekstu elementu;
// cudzysłów znika tak samo zapisany wprost, jak i encją.
const Regula regulyCzyszczenia[] = {
    {";"sv, ""sv},
    {"\""sv, ""sv},
    {"\x84"sv, ""sv},
    {"\x94"sv, ""sv},
    {"&amp;"sv, "&amp;"sv},
    {"&lt;"sv, "&lt;"sv},
    {"&gt;"sv, "&gt;"sv},
    {"&apos;"sv, "&apos;"sv},
    {"&quot;"sv, ""sv},
    {"&"sv, ""sv},
    {"<![CD"sv, ""sv, Akcja::zamien, 9},  // cały "<![CDATA["
    {"]]>"sv, ""sv},
};

// Elementy "item", które czytnik bierze (czytane w jednym przejściu po elemencie).
constexpr std::string_view elementyFaktury[] = {
    "invprice", "inv_number_string", "inv_date", "inv_sell_date", "inv_bill_company", "inv_bill_code",
    "inv_bill_city", "inv_bill_street", "inv_bill_vat", "inv_price_net", "inv_tax", "inv_price",
};

// CDATA wrappers are left in the text here; the "<![CD" and "]]>" rules of regulyCzyszczenia
// remove them when oczysc runs.
const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::zostaw,  // osłony CDATA zdejmuje czyszczenie
    .znaczniki = {"inv_number_string", "inv_price_net", "inv_bill_street"},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_211,
    .oczysc = CzytnikSklepuInternetowegoXml::oczyscTekst,
};

// Ulica z numerem: numer od pierwszej cyfry; bez cyfry albo z cyfrą na początku cały tekst jest ulicą.
void rozdzielUlice(const std::string& ulicaZPliku, Dokument& d) {
    // Commas are dropped and letters uppercased before the digit search. So "ul. Polna 5" becomes
    // "UL. POLNA 5", with its first digit at index 10, and goes to rozdzielUliceINumer. "Polna"
    // (no digit) or "12 Maja" (digit at index 0) stays whole as the street, with "UL." removed and
    // the ends trimmed.
    const std::string t = wielkimiLiterami(bezZnaku(ulicaZPliku, ','));
    const std::size_t cyfra = t.find_first_of("0123456789");
    if (cyfra == std::string::npos || cyfra == 0) {
        d.ulicaKontrahenta = t;
        zamienWszystkie(d.ulicaKontrahenta, "UL.", "");
        usunSpacjeZKoncow(d.ulicaKontrahenta);
        return;
    }
    rozdzielUliceINumer(t, d, true);
    usunSpacjeZKoncow(d.nrBudynkuKontrahenta);
}

}  // namespace

CzytnikSklepuInternetowegoXml::CzytnikSklepuInternetowegoXml() : elementyFaktury(::elementyFaktury) {}

void CzytnikSklepuInternetowegoXml::oczyscTekst(std::string& t) {
    czyszczenie::oczyscWMiejscu(t, regulyCzyszczenia, t.size());
}

// tekstPliku holds the text that every item view in przetworzPlik points into, so it must stay
// unchanged until processing ends.
OtwarciePliku CzytnikSklepuInternetowegoXml::wczytajPlik(Wczytanie& wczytanie) { return otworzPlikXml(wczytanie, opisPliku, tekstPliku); }

void CzytnikSklepuInternetowegoXml::odczytajDokument(Dokument& d, std::string_view item,
                                                     LicznikiWczytania& liczniki) {
    // The single ElementyWiersza member is refilled for each item in one pass, and fields are then
    // looked up by name. The entities that cleanup kept (&amp;, &lt;, &gt;, &apos;) are decoded
    // separately for each field.
    ElementyWiersza& e = elementyFaktury;
    e.przeczytaj(item);
    auto tekst = [&e](std::string_view nazwa) { return dekodujEncjeXml(e.zawartosc(nazwa)); };
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    d.rodzTrans = "KRJ";
    // A negative total such as -12.30 gives a negative grosz amount and marks the item as a
    // correction, KFVSF.
    d.typDok = kwotaWGroszach(p.kwota(tekst("invprice"))) < 0 ? "KFVSF" : "FVSF";
    d.numerDok = tekst("inv_number_string");
    p.data(tekst("inv_date"), d.dataWystawienia);
    // A missing or unreadable sale date falls back to the issue date.
    if (!p.data(tekst("inv_sell_date"), d.dataSprzedazy)) d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("P");  // przez std::string: g++ 12 ostrzega fałszywie (-Wrestrict)

    const NazwyKontrahenta nazwy =
        zlozNazwyKontrahenta(bezZnaku(wielkimiLiterami(tekst("inv_bill_company")), '"'), {false, true});
    d.kluczKontrahenta = nazwy.pelna;
    d.nazwaPelnaKontrahenta = nazwy.pelna;
    d.nazwaKrotka = nazwy.krotka;

    d.kodPocztowy = tekst("inv_bill_code");
    d.miastoKontrahenta = wielkimiLiterami(tekst("inv_bill_city"));
    rozdzielUlice(tekst("inv_bill_street"), d);
    d.krajKontrahenta = "POLSKA";
    d.NIP = tekst("inv_bill_vat");
    // A VAT number shorter than 3 characters, for example an empty one, is not used as the symbol;
    // the short name is used instead.
    d.symbolKontrahenta = d.NIP.size() < 3 ? d.nazwaKrotka : d.NIP;
    d.fiskalizacja = "NIE";

    d.sumaNetto = p.kwota(tekst("inv_price_net"));
    d.sumaVAT = p.kwota(tekst("inv_tax"));
    d.sumaBrutto = p.kwota(tekst("inv_price"));
    // Nothing counts as paid: the whole gross amount stays due. The totals go to the 23% bucket as
    // read, with no check of inv_tax against the net amount.
    d.zaplaconaKwota = 0.0;
    d.pozostaloDoZaplaty = d.sumaBrutto;
    d.netto23 = d.sumaNetto;
    d.VAT23 = d.sumaVAT;
    d.brutto23 = d.sumaBrutto;
    // Parse errors that p gathered over all fields are reported once, tagged with the invoice
    // number.
    p.zglosBledy(d.numerDok);
}

KoniecWczytania CzytnikSklepuInternetowegoXml::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    const WidokiElementow elementy = widokiZawartosciZnacznika("item", tekstPliku);
    zarezerwujDokumenty(wczytanie.lista, elementy.size());
    Dokument rekord;
    for (std::string_view item : elementy) {
        // The record is reused, so it is cleared first. nrBudynkuKontrahenta, for instance, is set
        // only when the street has a house number, and without clearing it would keep the previous
        // item's value.
        wyczyscRekord(rekord);
        odczytajDokument(rekord, item, wczytanie.liczniki);
        wczytanie.lista.dodaj(rekord);
    }
    return zakonczWczytanie(wczytanie);
}
