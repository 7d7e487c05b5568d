/*
 * Writes the Mała Księgowość ".ini" file. The constructor prepares the data and then, for each
 * entry of the single domestic list in order, calls zapiszDokumentMALAKSIEGOWOSC, which writes one
 * section. Each section joins three kinds of lines: contractor lines built once per contractor
 * key, a description row looked up by document kind, and JPK lines built from the document's
 * codes. Rate rows come from a fixed table and are reported to dane.stawkiWPliku as they are
 * written. After the file is closed, contractors that share a symbol are shown in a warning.
 */
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"

#include <array>
#include <string>
#include <string_view>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/formy_platnosci.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

// Opis, rejestr, kolumna i korekta sekcji według rodzaju dokumentu.
struct OpisRodzaju {
    std::string_view rodzaj;
    Literal opis;
    Literal rejestr;
    Literal kolumna;
    bool korekta;
};

// Looked up by exact kind text, first match wins; korekta alone chooses between "KOREKTA=tak" and
// "KOREKTA=nie".
const OpisRodzaju opisyRodzajow[] = {
    {"FVZT", "OPIS=Zakup towaru", "REJESTR=5", "KOLUMNA=10", false},
    {"KFVZT", "OPIS=Korekta zakupu towaru", "REJESTR=5", "KOLUMNA=10", true},
    {"FVZK", "OPIS=Koszty", "REJESTR=5", "KOLUMNA=13", false},
    {"KFVZK", "OPIS=Korekta kosztów", "REJESTR=5", "KOLUMNA=13", true},
    {"FVSF", "OPIS=Faktura sprzedaży", "REJESTR=1", "KOLUMNA=7", false},
    {"KFVSF", "OPIS=Korekta faktury sprzedaży", "REJESTR=1", "KOLUMNA=7", true},
    {"FVSN", "OPIS=Faktura sprzedaży", "REJESTR=1", "KOLUMNA=7", false},
    {"KFVSN", "OPIS=Korekta faktury sprzedaży", "REJESTR=1", "KOLUMNA=7", true},
    {"RDF", "OPIS=Raporty fiskalne dobowe", "REJESTR=1", "KOLUMNA=7", false},
    {"SMRDF", "OPIS=Suma miesięczna raportów fiskalnych", "REJESTR=1", "KOLUMNA=7", false},
    {"MZKRFoFVS", "OPIS=Korekta raportów fisk. o faktury zafisk.", "REJESTR=1", "KOLUMNA=7", false},
};
// Rodzaj spoza tabeli (do pliku trafiają tylko powyższe): klucze bez wartości.
const OpisRodzaju opisNieznany = {"", "OPIS=", "REJESTR=", "KOLUMNA=", false};

// A linear scan over eleven rows; an unknown kind still yields the OPIS, REJESTR and KOLUMNA keys,
// only with empty values.
const OpisRodzaju& opisRodzaju(std::string_view rodzaj) {
    for (const OpisRodzaju& o : opisyRodzajow)
        if (o.rodzaj == rodzaj) return o;
    return opisNieznany;
}

// Wiersze stawek: pisane, gdy brutto stawki jest mniejsze albo większe od zera.
struct Stawka {
    KoszykStawki koszyk;
    Literal kluczNetto;
    Literal kluczVat;  // pusty: bez wiersza VAT
};

// Table order is the order of rate rows in a section; the 0% and ZW rows have no VAT key, so they
// get a netto row only.
const Stawka stawki[] = {
    {koszyki::STAWKA_23, "NETTO-23=", "VAT-23="},
    {koszyki::STAWKA_22, "NETTO-22=", "VAT-22="},
    {koszyki::STAWKA_8, "NETTO-8=", "VAT-8="},
    {koszyki::STAWKA_7, "NETTO-7=", "VAT-7="},
    {koszyki::STAWKA_5, "NETTO-5=", "VAT-5="},
    {koszyki::STAWKA_3, "NETTO-3=", "VAT-3="},
    {koszyki::STAWKA_0, "NETTO-00=", {}},
    {koszyki::ZW, "NETTO ZWOLNIONE=", {}},
};
// Stawki, na które dokument ma wiersze (bez NP i stawki obcej).
const std::uint16_t MIEJSCA_STAWEK = bityKoszykow(stawki);

// Oznaczenie dokumentu VAT: pierwszy obecny kod w tej kolejności.
constexpr std::string_view oznaczeniaDokumentu[] = {"RO", "WEW", "FP", "MK", "VAT_RR"};

// The symbol slice in wierszeKontrahenta depends on these sizes: it cuts 11 bytes off the front
// and 18 bytes (CR, LF and "NUMER DOKUMENTU=") off the back.
constexpr Literal PRZED_SYMBOLEM = "KONTRAHENT=", PO_SYMBOLU = "\r\nNUMER DOKUMENTU=";

}  // namespace

const WariantEksportu EksportMALAKSIEGOWOSC::wariant = wariantJednejListyKrajowej("", ".ini", false);

EksportMALAKSIEGOWOSC::EksportMALAKSIEGOWOSC(const c4_Exp_Ust_MALAKSIEGOWOSC& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    dane.przygotujDaneEksportu();
    // The counter is raised before each section is written, so the first section is "[Dokument
    // 1]".
    licznikDokumentow = 0;
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[0])
        zapiszDokumentMALAKSIEGOWOSC(wpis, dane.plik, ustawienia);
    // The warning is shown only after the file has been finished.
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

const EksportMALAKSIEGOWOSC::WierszeJpk& EksportMALAKSIEGOWOSC::wierszeJpk(std::string_view kodyJPKV7) {
    return wierszeOstatnichOznaczen(kodyJPKV7, [](std::string_view kodyJPKV7) {
        const SlowaKodowJpk kody(kodyJPKV7);
        const auto ma = [&](std::string_view kod) { return kody.zawiera(kod); };
        WierszeJpk w;
        // MPP takes precedence over IMP, so codes "IMP MPP" give "TYP FAKTURY=20"; with neither
        // code the value is 0.
        w.typFaktury = ma("MPP")   ? Literal("TYP FAKTURY=20\r\n")
                       : ma("IMP") ? Literal("TYP FAKTURY=16\r\n")
                                   : Literal("TYP FAKTURY=0\r\n");
        // Only the first code present in the order RO, WEW, FP, MK, VAT_RR is written, so "FP WEW"
        // gives WEW.
        for (std::string_view kod : oznaczeniaDokumentu) {
            if (!ma(kod)) continue;
            w.wierszeKodow << "OZNACZENIE DOKUMENTU VAT=" << kod << "\r\n";
            break;
        }
        for (std::string_view kod : KODY_GTU)
            if (ma(kod)) w.wierszeKodow << "GTU-" << kod.substr(4) << "=tak\r\n";  // GTU_01 -> GTU-01
        for (std::string_view kod : KODY_PROCEDUR)
            if (ma(kod)) w.wierszeKodow << kod << "=tak\r\n";
        // The extra CR LF is the blank line that ends the section, because these lines are written
        // last in it.
        w.wierszeKodow << "\r\n";
        return w;
    });
}

const EksportMALAKSIEGOWOSC::WierszeKontrahenta& EksportMALAKSIEGOWOSC::wierszeKontrahenta(const DokumentListy& wpis) {
    return kontrahenci(wpis.d.kluczKontrahenta(), [&](const std::string&) {
        // Pola wiersza kontrahenta z jednego podziału.
        std::array<std::string_view, POLE_NIP + 1> pola;
        // Only fields up to POLE_NIP are split; each one is a view into the entry's contractor
        // row.
        widokiPol(wpis.wierszKontrahenta, ';', pola);
        WierszeKontrahenta w;
        w.symbol << PRZED_SYMBOLEM << pola[POLE_SYMBOLU] << PO_SYMBOLU;
        w.dane << "\r\nKONTRAHENT-NAZWA PELNA=" << pola[POLE_NAZWY_PELNEJ];
        // Format nie ma pól na numery: ulica z nimi (czytnik Małej Księgowości rozdziela je z powrotem).
        std::string ulica;
        w.dane << "\r\nKONTRAHENT-ULICA="
               << ulicaZNumerami(ulica, pola[POLE_ULICY], pola[POLE_BUDYNKU], pola[POLE_LOKALU]);
        w.dane << "\r\nKONTRAHENT-MIEJSCOWOSC=" << pola[POLE_MIASTA];
        w.dane << "\r\nKONTRAHENT-KOD POCZTOWY=" << pola[POLE_KODU];
        w.dane << "\r\nKONTRAHENT-NIP=" << pola[POLE_NIP];
        w.dane << "\r\nZAPŁACONO=";
        // Symbol po "KONTRAHENT=", jak w pliku, i wiersze z polami kontrahenta: raz na kontrahenta (ten sam
        // kontrahent dodany znów po wyczyszczeniu pamięci nie zmienia ostrzeżenia).
        const std::string_view symbolWPliku =
            w.symbol.widok().substr(PRZED_SYMBOLEM.size(), w.symbol.size() - PRZED_SYMBOLEM.size() - PO_SYMBOLU.size());
        klucze.dodaj(symbolWPliku, std::string(w.dane.widok()), pola[POLE_SYMBOLU], pola[POLE_NAZWY_PELNEJ]);
        return w;
    });
}

// The payment form text and the switch are the key together, so the same form under a different
// switch is computed again.
const std::string& EksportMALAKSIEGOWOSC::formaZaplatyDokumentu(std::string_view forma, bool formaZPliku) {
    return formaZaplatyOstatniej(std::tie(forma, formaZPliku),
                                 [&](const auto&) { return formaZaplaty(forma, formaZPliku); });
}

int EksportMALAKSIEGOWOSC::zapiszDokumentMALAKSIEGOWOSC(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                                       const c4_Exp_Ust_MALAKSIEGOWOSC& ustawienia) {
    ZwartyDokument d = wpis.d;
    ++licznikDokumentow;
    const WierszeKontrahenta& kontrahent = wierszeKontrahenta(wpis);
    const OpisRodzaju& rodzaj = opisRodzaju(d.typDok());
    const auto& [typFaktury, wierszeKodow] = wierszeJpk(wpis.kodyJPKV7);

    // Klucze, stałe wiersze i gotowe wiersze kontrahenta wprost; teksty dokumentu przez sprawdzanie bajtów
    // sterujących.
    plik << "[Dokument " << licznikDokumentow;
    // kontrahent.symbol ends with "NUMER DOKUMENTU=", so the document number becomes that key's
    // value.
    plik << "]\r\nTYP=Dokument księgowy\r\n" << kontrahent.symbol << d.numerDok();
    plik << "\r\nDATA=" << DataOdDnia(d.dataWystawienia(), '/');
    plik << "\r\n" << rodzaj.opis << "\r\n" << rodzaj.rejestr;
    // typFaktury already ends with CR LF, so KOLUMNA starts its own line.
    plik << "\r\n" << typFaktury << rodzaj.kolumna << "\r\n";
    // Wiersze stawki: netto i VAT (0% i ZW samo netto), bez brutto.
    dane.stawkiWPliku.dokument(wpis, MIEJSCA_STAWEK);
    for (const Stawka& s : stawki) {
        // Only brutto decides: a rate with nonzero netto and VAT that sum to a brutto of exactly
        // zero writes no row.
        if (!rozneOdZera(d.kwota(s.koszyk.brutto))) continue;
        plik << s.kluczNetto << d.kwota(s.koszyk.netto) << "\r\n";
        if (!s.kluczVat.empty()) plik << s.kluczVat << d.kwota(s.koszyk.vat) << "\r\n";
        dane.stawkiWPliku.wierszBezBrutto(s.koszyk, d.kwota(s.koszyk.netto),
                                          s.kluczVat.empty() ? 0.0 : d.kwota(s.koszyk.vat));
    }
    plik << "KWOTA=" << d.sumaBrutto();
    plik << (rodzaj.korekta ? Literal("\r\nKOREKTA=tak\r\nDATA OTRZYMANIA=")
                            : Literal("\r\nKOREKTA=nie\r\nDATA OTRZYMANIA="))
         << DataOdDnia(dataWplywuZakupu(d), '/');
    // kontrahent.dane ends with "ZAPŁACONO=", so the paid amount becomes that key's value.
    plik << kontrahent.dane << d.zaplaconaKwota();
    plik << "\r\nFORMA ZAPŁATY="
         << formaZaplatyDokumentu(d.formaPlatnosci(), przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI));
    plik << "\r\nTERMIN ZAPŁATY=" << DataOdDnia(d.terminZaplaty(), '/');
    plik << "\r\n" << wierszeKodow;
    // Every path returns 0.
    return 0;
}
