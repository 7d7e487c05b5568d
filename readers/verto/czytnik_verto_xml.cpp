/*
 * Reads a Verto XML export whose documents are "dio" elements. wczytajPlik loads and cleans
 * tekstPliku through otworzPlikXml, applying the cleaning rules. przetworzPlik sorts each dio by
 * the element names its text contains into sale invoices, sale corrections and purchases. It reads
 * each group with its own static method, then marks foreign documents. Every reader first sets the
 * header, including the rate, then picks a Droga from currency and rate. Amounts go to PLN
 * buckets, to currency buckets converted to PLN, or nowhere, and are then summed through
 * koszykiSum.
 */
#include "readers/verto/czytnik_verto_xml.h"

#include <initializer_list>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/dokumenty_zagraniczne.h"
#include "readers/wspolne/forma_prawna.h"
#include "model/koszyki_stawek.h"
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

using czyszczenie::Regula;

// Encje do odczytu stoją przed regułami, które usuwają '&' i ';' (pierwsza pasująca reguła wygrywa).
const std::vector<Regula>& regulyCzyszczenia() {
    // Built once on first use. Rule order matters because the first matching rule wins.
    static const std::vector<Regula> reguly =
        czyszczenie::polaczReguly({czyszczenie::REGULY_XMLNS_I_TNS, czyszczenie::REGULY_ENCJI_DO_ODCZYTU,
                                   czyszczenie::REGULY_ENCJI_I_SEPARATOROW});
    return reguly;
}

const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::jakoTekst,
    .znaczniki = {"documentInternalNumber", "dio", "documentDate"},
    .tekstBledu = STRUKTURA_VERTO,
    .tytulBledu = TYTUL_BLAD_347,
    .oczysc =
        [](std::string& tekst) {
            // Trailing zero characters are dropped after cleaning, on the cleaned text.
            czyszczenie::oczyscWMiejscu(tekst, regulyCzyszczenia(), tekst.size());
            usunKonczaceZnakiZerowe(tekst);
        },
};

// Droga kwot dokumentu: krajowa (do koszyków PLN), walutowa (koszyki w walucie, PLN przeliczone
// kursem) albo żadna (waluta obca bez dodatniego kursu: kwoty zostają zerami).
enum class Droga { krajowa, walutowa, zadna };

// A missing currency counts as PLN.
bool czyWalutaKrajowa(const std::string& waluta) { return waluta.empty() || waluta == "PLN"; }

Droga drogaKwot(const std::string& waluta, double kurs) {
    // EUR at rate 1.0 is domestic; EUR at 4.3 is walutowa; EUR at 0 or a negative rate is zadna.
    if (czyWalutaKrajowa(waluta) || kurs == 1.0) return Droga::krajowa;
    return kurs > 0.0 ? Droga::walutowa : Droga::zadna;
}

void ustawWalute(const std::string& waluta, Dokument& d) {
    // A foreign currency at rate 1.0 is still marked ZAGR, even though drogaKwot sends its amounts
    // to the PLN buckets.
    d.rodzTrans = czyWalutaKrajowa(waluta) ? "KRJ" : "ZAGR";
    if (!czyWalutaKrajowa(waluta)) d.waluta = waluta;
}

// Koszyki w kolejności sumowania (stawka obca nie trafia do sum).
constexpr KoszykStawki koszykiSum[] = {
    koszyki::STAWKA_22, koszyki::STAWKA_23, koszyki::STAWKA_8, koszyki::STAWKA_7, koszyki::STAWKA_5,
    koszyki::STAWKA_3,  koszyki::STAWKA_0,  koszyki::NP,       koszyki::ZW,
};

void zsumujPln(Dokument& d) { zsumujKoszyki(d, koszykiSum, WalutaSum::pln, SumaBrutto::zKoszykow); }

void zsumujWWalucie(Dokument& d) { zsumujKoszyki(d, koszykiSum, WalutaSum::wWalucie, SumaBrutto::zKoszykow); }

// Koszyk PLN z koszyka w walucie: VAT i brutto przeliczone kursem do groszy, netto z ich różnicy.
void przeliczNaPln(const KoszykStawki& k, double kurs, Dokument& d) {
    // Currency VAT 23.00 and gross 123.00 at rate 4.3 give VAT 98.90 and gross 528.90, so net is
    // 430.00. The net is derived so the PLN net plus VAT equals the gross. The PLN values are
    // overwritten, not added to.
    d.*k.vat = zaokraglij(d.*k.vatWWalucie * kurs, 2);
    d.*k.brutto = zaokraglij(d.*k.bruttoWWalucie * kurs, 2);
    d.*k.netto = d.*k.brutto - d.*k.vat;
}

// Kwoty jednego podsumowania albo pozycji: krajowe do koszyka PLN, walutowe do koszyka w walucie.
void dodajKwoty(const KoszykStawki& k, Droga droga, double netto, double vat, double brutto, Dokument& d) {
    if (droga == Droga::krajowa) {
        d.*k.netto += netto;
        d.*k.vat += vat;
        d.*k.brutto += brutto;
    } else {
        d.*k.nettoWWalucie += netto;
        d.*k.vatWWalucie += vat;
        d.*k.bruttoWWalucie += brutto;
        przeliczNaPln(k, d.kursWaluty, d);
    }
}

// Kody stawek: dokładnie jedna z list, albo słowo NP / ZW gdziekolwiek w kodzie (kod już wielkimi).
struct KodStawki {
    std::string_view kod;
    const KoszykStawki* koszyk;
    double stawka;  // dla VAT zakupu w walucie
};
// Matched by exact equality, after spaces are removed where the caller asks for it.
constexpr KodStawki kodyStawek[] = {
    {"23%", &koszyki::STAWKA_23, 0.23}, {"22%", &koszyki::STAWKA_22, 0.22}, {"8%", &koszyki::STAWKA_8, 0.08},
    {"7%", &koszyki::STAWKA_7, 0.07},   {"5%", &koszyki::STAWKA_5, 0.05},   {"3%", &koszyki::STAWKA_3, 0.03},
};
constexpr std::string_view KOD_ZERO = "0%";
// Matched as substrings; NP words are tested before ZW words, so a code containing both goes to
// NP.
constexpr std::string_view slowaNP[] = {"NP", "NIE", "N."};
constexpr std::string_view slowaZW[] = {"ZW", "Z.W.", "ZWOL"};

template <std::size_t N>
bool zawieraKtores(const std::string& kod, const std::string_view (&slowa)[N]) {
    for (std::string_view slowo : slowa)
        if (kod.find(slowo) != std::string::npos) return true;
    return false;
}

const KodStawki* kodStawki(const std::string& kod) {
    for (const KodStawki& k : kodyStawek)
        if (k.kod == kod) return &k;
    return nullptr;
}

// Kod stawki elementu wielkimi literami; bezOdstepow: bez żadnego odstępu ("23 %" to "23%").
std::string kodElementu(std::string_view element, std::string_view nazwa, bool bezOdstepow) {
    // " 23 % " becomes "23%" with bezOdstepow. Without it the spaces stay, and callers then use
    // substring tests.
    std::string kod = tekstElementuXml(element, nazwa);
    zamienNaWielkieLitery(kod);
    if (bezOdstepow) zamienWszystkie(kod, " ", "");
    return kod;
}

// Koszyk podsumowania stawki (faktura sprzedaży i zakupu).
const KoszykStawki* koszykPodsumowania(const std::string& kod) {
    // Tried in this order: the listed rates, the exact "0%", NP words, then ZW words. An unknown
    // code returns nullptr, and its summary is skipped.
    if (const KodStawki* k = kodStawki(kod)) return k->koszyk;
    if (kod == KOD_ZERO) return &koszyki::STAWKA_0;
    if (zawieraKtores(kod, slowaNP)) return &koszyki::NP;
    if (zawieraKtores(kod, slowaZW)) return &koszyki::ZW;
    return nullptr;
}

// Data elementu (także z porą dnia: "2024-04-05T10:00:00").
std::string dataElementu(PolaDokumentu& p, std::string_view element, std::string_view nazwa) {
    return p.data(tekstElementuXml(element, nazwa));
}

// Podsumowania stawek ("vatSummary"): każde ze znanym kodem dodaje swoje kwoty; potem sumy.
void dodajPodsumowania(std::string_view dio, Droga droga, Dokument& d, PolaDokumentu& p) {
    // With no usable rate, nothing is added, and not even the sums are computed.
    if (droga == Droga::zadna) return;
    for (std::string_view podsumowanie : widokiZawartosciZnacznika("vatSummary", dio)) {
        const KoszykStawki* k = koszykPodsumowania(kodElementu(podsumowanie, "code", true));
        if (k == nullptr) continue;
        dodajKwoty(*k, droga, kwotaElementuXml(podsumowanie, "netValue", p),
                   kwotaElementuXml(podsumowanie, "vatValue", p), kwotaElementuXml(podsumowanie, "grossValue", p), d);
    }
    // Currency sums are computed before PLN sums.
    if (droga == Droga::walutowa) zsumujWWalucie(d);
    zsumujPln(d);
}

// Nazwa pełna wielkimi, przycięta, podwójne odstępy raz zbite; krótka po formach prawnych bez FARM.
void ustawNazwy(const std::string& nazwa, std::string& pelna, std::string& krotka) {
    pelna = nazwa;
    zamienNaWielkieLitery(pelna);
    usunSpacjeZKoncow(pelna);
    zamienWszystkie(pelna, "  ", " ");
    if (pelna.size() < 2) pelna = SPRZEDAZ_DETALICZNA;
    // The short name is derived from the cleaned full name, with the same fallback when under 2
    // characters.
    krotka = usunFormePrawna(pelna, KROK_PIERWSZY, KROK_OSTATNI, false);
    usunSpacjeZKoncow(krotka);
    if (krotka.size() < 2) krotka = SPRZEDAZ_DETALICZNA;
    zamienNaWielkieLitery(krotka);
}

void dopiszDoBudynku(const std::string& tekst, Dokument& d) {
    if (tekst.empty()) return;
    // A space is added before the new text, then the ends are trimmed, so an empty building number
    // yields only the new text.
    d.nrBudynkuKontrahenta += ' ';
    d.nrBudynkuKontrahenta += tekst;
    usunSpacjeZKoncow(d.nrBudynkuKontrahenta);
}

// Ulica do pierwszej cyfry (bez "UL."), budynek od niej, lokal za '/'; numer domu dopisany do budynku.
void rozdzielUlice(const std::string& ulica, const std::string& numerDomu, Dokument& d) {
    // "UL. DŁUGA 12/4" gives street "DŁUGA", building "12" and flat "4". A street whose only digit
    // is its last character, e.g. "PLAC 3", stays whole as the street. In that case the building
    // is not assigned, and the '/' split below works on its current value.
    const std::size_t cyfra = ulica.find_first_of("0123456789");
    if (cyfra != std::string::npos && cyfra + 1 != ulica.size()) {
        d.ulicaKontrahenta = ulica.substr(0, cyfra);
        zamienWszystkie(d.ulicaKontrahenta, "UL.", "");
        usunSpacjeZKoncow(d.ulicaKontrahenta);
        d.nrBudynkuKontrahenta = ulica.substr(cyfra);
    } else {
        d.ulicaKontrahenta = ulica;
    }
    const std::size_t ukosnik = d.nrBudynkuKontrahenta.find('/');
    if (ukosnik != std::string::npos) {
        d.nrLokaluKontrahenta = d.nrBudynkuKontrahenta.substr(ukosnik + 1);
        // Any further '/' is dropped, so "12/4/1" gives flat "41".
        zamienWszystkie(d.nrLokaluKontrahenta, "/", "");
        usunSpacjeZKoncow(d.nrLokaluKontrahenta);
        d.nrBudynkuKontrahenta.resize(ukosnik);
        usunSpacjeZKoncow(d.nrBudynkuKontrahenta);
    }
    dopiszDoBudynku(numerDomu, d);
}

// Status fiskalny F i "isBaseOnReceipt" R, oba wielkimi; pierwszy pasujący warunek decyduje.
std::string fiskalizacja(const std::string& status, const std::string& zParagonu) {
    // Status "NIEFISKALNY" gives NIE even when R is TRUE. An empty status with R "TRUE" gives TAK.
    // "FISKALIZOWANA" gives TAK.
    if (status.find("NIE") != std::string::npos) return "NIE";
    if (zParagonu.find("FALSE") != std::string::npos) return "NIE";
    if (zParagonu.find("TRUE") != std::string::npos) return "TAK";
    if (status.find("TAK") != std::string::npos) return "TAK";
    if (status.find("FISKALIZOWAN") != std::string::npos) return "TAK";
    return "NIE";
}

// Rodzaj sprzedaży krajowej z statusu fiskalnego, zagranicznej z kwot w walucie (NP nie decyduje).
std::string rodzajSprzedazy(const Dokument& d, const std::string& statusFiskalny, bool korekta) {
    const std::string k = korekta ? "K" : "";
    // Domestic: a status containing NIE gives FVSN, anything else FVSF. Foreign: a non-zero
    // currency gross in any listed rate, checked in grosze, decides first, then ZW, then 0%. With
    // none of them the type is empty. Corrections get a "K" prefix.
    if (d.rodzTrans == "KRJ") return k + (statusFiskalny.find("NIE") != std::string::npos ? "FVSN" : "FVSF");
    for (const KodStawki& s : kodyStawek)
        if (kwotaWGroszach(d.*s.koszyk->bruttoWWalucie) != 0) return k + "FVSWALOPL";
    if (kwotaWGroszach(d.bruttoZW_WWalucie) != 0) return k + "FVSWALNP";
    if (kwotaWGroszach(d.brutto0_WWalucie) != 0) return k + "FVSWALZEROP";
    return {};
}

// Wspólne wszystkim dokumentom: waluta, numer, daty, płatność i kurs (z elementu o podanej nazwie).
void ustawNaglowek(std::string_view dio, const std::string& waluta, std::string_view elementKursu, Dokument& d,
                   PolaDokumentu& p) {
    // Runs before any amounts, since dodajKwoty and przeliczNaPln read d.kursWaluty set here. A
    // missing sale date falls back to the issue date.
    ustawWalute(waluta, d);
    d.numerDok = tekstElementuXml(dio, "documentNumber");
    d.dataWystawienia = dataElementu(p, dio, "documentDate");
    d.dataSprzedazy = dataElementu(p, dio, "saleDate");
    if (d.dataSprzedazy.empty()) d.dataSprzedazy = d.dataWystawienia;
    d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = dataElementu(p, dio, "dueDate");
    d.formaPlatnosci = tekstElementuXml(dio, "paymentMethodName");
    d.kursWaluty = liczbaElementuXml(dio, elementKursu);
}

// Nagłówek faktury i korekty sprzedaży z fiskalizacją; zwraca status fiskalny wielkimi (do rodzaju).
std::string ustawNaglowekSprzedazy(std::string_view dio, const std::string& waluta, Dokument& d,
                                   PolaDokumentu& p) {
    // Sales read the rate from "currencyRate", purchases from "rate".
    ustawNaglowek(dio, waluta, "currencyRate", d, p);
    const std::string status = wielkimiLiterami(tekstElementuXml(dio, "fiscalStatus"));
    d.fiskalizacja = fiskalizacja(status, wielkimiLiterami(tekstElementuXml(dio, "isBaseOnReceipt")));
    return status;
}

void ustawPozostaloDoZaplaty(Dokument& d) {
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    d.pozostaloDoZaplaty_WWalucie = d.sumaBrutto_WWalucie - d.zaplaconaKwota_WWalucie;
}

// Nazwy elementów kontrahenta sprzedaży: w fakturze własne, w korekcie te z miejsca dostawy.
struct ElementyKontrahenta {
    std::string_view nazwa, symbol, ulica, numerDomu, kodPocztowy, miasto, kraj, nip;
};
constexpr ElementyKontrahenta KONTRAHENT_FAKTURY = {"customerFullName",   "customerNumber",   "customerStreet",
                                                    "customerHouseNumber", "customerPostCode", "customerLocality",
                                                    "customerCountryCode", "receiverTin"};
constexpr ElementyKontrahenta KONTRAHENT_KOREKTY = {"fullName", "number",   "street",      "houseNumber",
                                                    "postCode", "locality", "countryCode", "tin"};

// For an invoice the element is the whole dio; for a correction it is its "deliveryPlace".
void ustawKontrahentaSprzedazy(std::string_view element, const ElementyKontrahenta& e, Dokument& d) {
    ustawNazwy(tekstElementuXml(element, e.nazwa), d.nazwaPelnaKontrahenta, d.nazwaKrotka);
    d.kluczKontrahenta = d.nazwaPelnaKontrahenta;
    d.symbolKontrahenta = tekstElementuXml(element, e.symbol);
    rozdzielUlice(tekstElementuXml(element, e.ulica), tekstElementuXml(element, e.numerDomu), d);
    d.kodPocztowy = tekstElementuXml(element, e.kodPocztowy);
    d.miastoKontrahenta = tekstElementuXml(element, e.miasto);
    d.krajKontrahenta = tekstElementuXml(element, e.kraj);
    d.NIP = tekstElementuXml(element, e.nip);
}

// Szukane blokami po pierwszym i ostatnim bajcie (pierwszy bajt nazwy bywa w elemencie co kilka bajtów).
bool zawiera(std::string_view tekst, std::initializer_list<std::string_view> fragmenty) {
    // Every fragment must occur, otherwise false; an empty list gives true.
    for (std::string_view f : fragmenty)
        if (szukanie::znajdz(tekst.data(), tekst.size(), 0, f) == std::string_view::npos) return false;
    return true;
}

// Koszyk pozycji korekty po stawce liczbowej; inna stawka idzie za flagami podsumowań.
struct FlagiKorekty {
    bool zero = false, np = false, zw = false;
};

const KoszykStawki* koszykPozycjiKorekty(double stawka, const FlagiKorekty& flagi) {
    for (const KodStawki& k : kodyStawek)
        if (stawka == k.stawka) return k.koszyk;
    if (stawka == 0.0 || flagi.zero) return &koszyki::STAWKA_0;
    if (flagi.np) return &koszyki::NP;
    if (flagi.zw) return &koszyki::ZW;
    return nullptr;
}

// Pozycja zakupu w walucie: koszyk i VAT w walucie (stawki listy liczone od netto, ZW z pozycji).
const KoszykStawki* koszykPozycjiZakupuWWalucie(const std::string& kod, std::string_view pozycja, double netto,
                                               double& vat, PolaDokumentu& p) {
    // Net 100.00 at "23%" gives VAT 23.00; 0% and NP keep VAT 0.
    vat = 0.0;
    if (const KodStawki* k = kodStawki(kod)) {
        vat = zaokraglij(netto * k->stawka, 2);
        return k->koszyk;
    }
    if (kod == KOD_ZERO) return &koszyki::STAWKA_0;
    if (zawieraKtores(kod, slowaNP)) return &koszyki::NP;
    if (zawieraKtores(kod, slowaZW)) {
        vat = kwotaElementuXml(pozycja, "vatValueAfterAllowance", p);
        return &koszyki::ZW;
    }
    return nullptr;
}

// Pozycje zakupu ("purchaseItem") dodane do tego, co dały podsumowania.
void dodajPozycjeZakupu(std::string_view dio, Droga droga, Dokument& d, PolaDokumentu& p) {
    // When amounts go nowhere, items are skipped and no sums are made.
    if (droga == Droga::zadna) return;
    for (std::string_view pozycja : widokiZawartosciZnacznika("purchaseItem", dio)) {
        const std::string kod = kodElementu(pozycja, "vatRateCode", true);
        if (droga == Droga::krajowa) {
            const KodStawki* k = kodStawki(kod);
            // On the domestic path, 0%, NP and ZW items all land in the 0% bucket, unlike
            // summaries.
            const bool zero = kod == KOD_ZERO || zawieraKtores(kod, slowaNP) || zawieraKtores(kod, slowaZW);
            const KoszykStawki* koszyk = k != nullptr ? k->koszyk : zero ? &koszyki::STAWKA_0 : nullptr;
            if (koszyk == nullptr) continue;
            dodajKwoty(*koszyk, droga, kwotaElementuXml(pozycja, "netValueAfterAllowance", p),
                       kwotaElementuXml(pozycja, "vatValueAfterAllowance", p),
                       kwotaElementuXml(pozycja, "grossValueAfterAllowance", p), d);
        } else {
            const double netto = kwotaElementuXml(pozycja, "netValueAfterAllowance", p);
            double vat = 0.0;
            const KoszykStawki* koszyk = koszykPozycjiZakupuWWalucie(kod, pozycja, netto, vat, p);
            if (koszyk == nullptr) continue;
            d.*koszyk->nettoWWalucie += netto;
            d.*koszyk->vatWWalucie += vat;
            // Assigned, not added, so the currency gross always equals the accumulated net plus
            // VAT.
            d.*koszyk->bruttoWWalucie = d.*koszyk->nettoWWalucie + d.*koszyk->vatWWalucie;
            przeliczNaPln(*koszyk, d.kursWaluty, d);
        }
    }
    if (droga == Droga::walutowa) zsumujWWalucie(d);
    zsumujPln(d);
}

}  // namespace

// Applies the same rules as opisPliku.oczysc, but to a copy.
std::string CzytnikVertoXml::oczyscTekst(const std::string& tekst) {
    std::string wynik =
        czyszczenie::oczysc(tekst, regulyCzyszczenia(), tekst.size());
    usunKonczaceZnakiZerowe(wynik);
    return wynik;
}

OtwarciePliku CzytnikVertoXml::wczytajPlik(Wczytanie& wczytanie) { return otworzPlikXml(wczytanie, opisPliku, tekstPliku); }

KoniecWczytania CzytnikVertoXml::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    // Grupy po teście nazw w treści; element może trafić do sprzedaży i do zakupów naraz.
    WidokiElementow sprzedaz, korekty, zakupy;
    for (std::string_view dio : widokiZawartosciZnacznika("dio", tekstPliku)) {
        // Both names must occur. documentSrcNumber then separates corrections from invoices.
        const bool sprzedazLubKorekta = zawiera(dio, {"saleDate", "saleDocumentItem"});
        const bool korekta = zawiera(dio, {"documentSrcNumber"});
        if (sprzedazLubKorekta) (korekta ? korekty : sprzedaz).push_back(dio);
        const bool zakupLubKorekta = zawiera(dio, {"purchasePlace", "purchaseItem"});
        const bool korektaZakupu = zakupLubKorekta && zawiera(dio, {"numerDokumentuKorygowanego"});
        // Purchase corrections are left out. An element matching both the sale and purchase tests
        // yields two documents.
        if (zakupLubKorekta && !korektaZakupu) zakupy.push_back(dio);
        // Element, z którego nie powstaje żaden dokument, liczony w podsumowaniu.
        LicznikiWczytania& liczniki = wczytanie.liczniki;
        if (!sprzedazLubKorekta && !zakupLubKorekta) liczniki.policzPominietyDokument(POMINIETE_NIEZNANY_RODZAJ);
        // A purchase correction is counted as skipped only when it did not also become a sale
        // document.
        if (!sprzedazLubKorekta && korektaZakupu) liczniki.policzPominietyDokument(POMINIETE_KOREKTY_ZAKUPU);
    }
    ListaDokumentow& lista = wczytanie.lista;
    // Exact: every grouped element adds one document.
    zarezerwujDokumenty(lista, sprzedaz.size() + korekty.size() + zakupy.size());
    // Jeden rekord dokument po dokumencie.
    Dokument rekord;
    const auto dodaj = [&](std::string_view dio, void (*odczytaj)(std::string_view, Dokument&, LicznikiWczytania&)) {
        wyczyscRekord(rekord);
        odczytaj(dio, rekord, wczytanie.liczniki);
        lista.dodaj(rekord);
    };
    // Documents are added group by group (invoices, corrections, purchases), not in file order.
    for (std::string_view dio : sprzedaz) dodaj(dio, &CzytnikVertoXml::odczytajFaktureSprzedazy);
    for (std::string_view dio : korekty) dodaj(dio, &CzytnikVertoXml::odczytajKorekteSprzedazy);
    for (std::string_view dio : zakupy) dodaj(dio, &CzytnikVertoXml::odczytajDokumentZakupu);
    // Runs after all documents are in the list.
    oznaczDokumentyZagraniczne(wczytanie.lista);
    return zakonczWczytanie(wczytanie);
}

void CzytnikVertoXml::odczytajFaktureSprzedazy(std::string_view dio, Dokument& d, LicznikiWczytania& liczniki) {
    const std::string waluta = tekstElementuXml(dio, "currency");
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    const std::string status = ustawNaglowekSprzedazy(dio, waluta, d, p);
    // The route is chosen after ustawNaglowekSprzedazy, which reads the rate it depends on.
    dodajPodsumowania(dio, drogaKwot(waluta, d.kursWaluty), d, p);
    ustawPozostaloDoZaplaty(d);

    ustawKontrahentaSprzedazy(dio, KONTRAHENT_FAKTURY, d);
    // Set after the amounts, since rodzajSprzedazy reads rodzTrans and the currency buckets.
    d.typDok = rodzajSprzedazy(d, status, false);
    p.zglosBledy(d.numerDok);
}

void CzytnikVertoXml::odczytajKorekteSprzedazy(std::string_view dio, Dokument& d, LicznikiWczytania& liczniki) {
    const std::string waluta = tekstElementuXml(dio, "currencyCode");
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    const std::string status = ustawNaglowekSprzedazy(dio, waluta, d, p);
    d.nrDokKorygowanego = tekstElementuXml(dio, "documentSrcNumber");
    d.dataDokKorygowanego = dataElementu(p, dio, "documentSrcDate");

    // Podsumowania dają tylko flagi stawek pozycji spoza listy; kwoty są różnicami pozycji.
    FlagiKorekty flagi;
    for (std::string_view podsumowanie : widokiZawartosciZnacznika("vatSummary", dio)) {
        // Spaces are kept here because only substring tests follow. Each summary sets at most one
        // flag, checked in the order 0%, NP, ZW.
        const std::string kod = kodElementu(podsumowanie, "code", false);
        if (kod.find(KOD_ZERO) != std::string::npos) flagi.zero = true;
        else if (zawieraKtores(kod, slowaNP)) flagi.np = true;
        else if (zawieraKtores(kod, slowaZW)) flagi.zw = true;
    }
    const Droga droga = drogaKwot(waluta, d.kursWaluty);
    if (droga != Droga::zadna) {
        for (std::string_view pozycja : widokiZawartosciZnacznika("saleDocumentItem", dio)) {
            // The item's numeric rate picks the bucket; the flags only handle rates outside the
            // list.
            const KoszykStawki* k = koszykPozycjiKorekty(liczbaElementuXml(pozycja, "vat"), flagi);
            if (k == nullptr) continue;
            dodajKwoty(*k, droga, kwotaElementuXml(pozycja, "netValueDifference", p),
                       kwotaElementuXml(pozycja, "vatQuotaDifference", p),
                       kwotaElementuXml(pozycja, "grossValueDifference", p), d);
        }
        if (droga == Droga::walutowa) zsumujWWalucie(d);
        zsumujPln(d);
    }
    // Runs after the sums, whether or not any amounts were added.
    ustawPozostaloDoZaplaty(d);

    ustawKontrahentaSprzedazy(widokZawartosciZnacznika("deliveryPlace", dio), KONTRAHENT_KOREKTY, d);
    d.typDok = rodzajSprzedazy(d, status, true);
    p.zglosBledy(d.numerDok);
}

void CzytnikVertoXml::odczytajDokumentZakupu(std::string_view dio, Dokument& d, LicznikiWczytania& liczniki) {
    // The purchase currency is the "code" inside "currency", unlike sales.
    const std::string waluta = tekstElementuXml(widokZawartosciZnacznika("currency", dio), "code");
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    ustawNaglowek(dio, waluta, "rate", d, p);

    // Pozycje, gdy podsumowania nie dały brutto (także gdy ich nie ma).
    const Droga droga = drogaKwot(waluta, d.kursWaluty);
    dodajPodsumowania(dio, droga, d, p);
    // Items are used when summaries gave a gross of zero grosze, including when there are none.
    if (kwotaWGroszach(d.sumaBrutto) == 0) dodajPozycjeZakupu(dio, droga, d, p);
    // By default the whole gross stays unpaid.
    d.pozostaloDoZaplaty = d.sumaBrutto;
    d.pozostaloDoZaplaty_WWalucie = d.sumaBrutto_WWalucie;

    const std::string_view klient = widokZawartosciZnacznika("customer", dio);
    ustawNazwy(tekstElementuXml(klient, "shortcutName"), d.nazwaPelnaKontrahenta, d.nazwaKrotka);
    d.kluczKontrahenta = d.nazwaPelnaKontrahenta;
    d.symbolKontrahenta = d.nazwaKrotka;
    rozdzielUlice(tekstElementuXml(klient, "street"), tekstElementuXml(klient, "houseNumber"), d);
    // Appended after rozdzielUlice's '/' split, so building "12" and flat "4" give "12 4".
    dopiszDoBudynku(tekstElementuXml(klient, "flatNumber"), d);
    // Adres pocztowy i NIP z pierwszego wystąpienia w całym elemencie (nie tylko w "customer").
    d.kodPocztowy = tekstElementuXml(dio, "postCode");
    d.miastoKontrahenta = tekstElementuXml(dio, "locality");
    d.krajKontrahenta = tekstElementuXml(dio, "countryCode");
    d.NIP = tekstElementuXml(dio, "tin");
    d.fiskalizacja = "NIE";

    if (d.rodzTrans == "KRJ") {
        // A definition code containing "KOSZT" gives FVZK; any other gives FVZT.
        d.typDok = zawieraTekst(tekstElementuXml(widokZawartosciZnacznika("documentDefinition", dio), "code"), "KOSZT") ? "FVZK"
                                                                                                             : "FVZT";
    } else {
        d.typDok = "FVZWAL";
        // Zakup w walucie od kontrahenta z zagranicy: do zapłaty netto.
        std::string kraj = wielkimiLiterami(d.krajKontrahenta);
        usunSpacjeZKoncow(kraj);
        // Only a non-empty country other than POLSKA or PL switches to net; otherwise the gross
        // set above stays.
        if (kraj != "POLSKA" && kraj != "PL" && !kraj.empty()) {
            d.pozostaloDoZaplaty = d.sumaNetto - d.zaplaconaKwota;
            d.pozostaloDoZaplaty_WWalucie = d.sumaNetto_WWalucie - d.zaplaconaKwota_WWalucie;
        }
    }
    p.zglosBledy(d.numerDok);
}
