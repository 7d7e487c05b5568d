#include "writers/ramzes/eksport_ramzes.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/formy_platnosci.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"

namespace {

struct OpisRodzaju {
    std::string_view rodzaj;
    Literal opis;
    Literal typ;
};

const OpisRodzaju opisyRodzajow[] = {
    {"FVZT", "faktura zakupu", "2"},
    {"FVZK", "faktura zakupu", "2"},
    {"KFVZT", "korekta faktury zakupu", "4"},
    {"KFVZK", "korekta faktury zakupu", "4"},
    {"FVSF", "faktura sprzedaży", "1"},
    {"FVSN", "faktura sprzedaży", "1"},
    {"KFVSF", "korekta faktury sprzedaży", "3"},
    {"KFVSN", "korekta faktury sprzedaży", "3"},
    {"RDF", "raporty sprzedaży", "1"},
    {"SMRDF", "suma miesięczna raportów sprzedaży", "1"},
    {"MZKRFoFVS", "korekta raportów sprzedaży o faktury zafiskalizowane", "3"},
};
// Rodzaj spoza tabeli (do pliku trafiają tylko powyższe): puste opis i typ.
const OpisRodzaju opisNieznany = {"", "", ""};

const OpisRodzaju& opisRodzaju(std::string_view rodzaj) {
    for (const OpisRodzaju& o : opisyRodzajow)
        if (rowneKody(o.rodzaj, rodzaj)) return o;
    return opisNieznany;
}

// Dekret na każdą stawkę, której brutto jest mniejsze albo większe od zera, w tej kolejności.
struct Stawka {
    Literal tekst;
    KoszykStawki koszyk;
};

const Stawka stawki[] = {
    {"23%", koszyki::STAWKA_23},
    {"22%", koszyki::STAWKA_22},
    {"8%", koszyki::STAWKA_8},
    {"7%", koszyki::STAWKA_7},
    {"5%", koszyki::STAWKA_5},
    {"3%", koszyki::STAWKA_3},
    {"0%", koszyki::STAWKA_0},
    {"ZW%", koszyki::ZW},
};
// Stawki, na które dokument ma dekret (bez NP i stawki obcej).
const std::uint16_t MIEJSCA_STAWEK = bityKoszykow(stawki);

// Reguły formy płatności przeniesionej z pliku, pierwsza pasująca rozstrzyga: forma (wielkimi literami)
// zawiera któryś fragment albo jest równa któremuś tekstowi. Kod 0: reguła nie dotyczy dokumentu
// w tym stanie zapłaty.
struct RegulaPlatnosci {
    std::string_view zawiera[3];
    std::string_view rowna;
    int kodZaplacony;
    int kodNiezaplacony;
};

const RegulaPlatnosci regulyPlatnosci[] = {
    {{"GOT"}, "G", 1, 1},
    {{"PRZEL"}, "P", 0, 2},
    {{"KART"}, "KK", 4, 4},
    {{"CZEK"}, "", 3, 3},
    {{"PRZEK"}, "", 5, 5},
    {{"ZALICZEN", "POBRAN", "POCZT"}, "", 6, 6},
    {{"KOMPENS", "WZAJEM"}, "", 7, 7},
    {{"ZAPŁACONO PRZELEWEM", "PRZEL"}, "P", 8, 2},
};
constexpr int KOD_GOTOWKI = 1, KOD_PRZELEWU = 2;

bool pasuje(const RegulaPlatnosci& r, const std::string& forma) {
    if (!r.rowna.empty() && forma == r.rowna) return true;
    for (std::string_view fragment : r.zawiera)
        if (!fragment.empty() && forma.find(fragment) != std::string::npos) return true;
    return false;
}

// Zapłacony: zapłacona kwota równa brutto z dokładnością do pół grosza (kwoty są liczbami zmiennoprzecinkowymi).
bool zaplacony(ZwartyDokument d) { return std::fabs(d.zaplaconaKwota() - d.sumaBrutto()) < 0.005; }

// Wcięcie elementów kontrahenta i nagłówka dokumentu.
constexpr Literal WCIECIE = "\t\t";

// Treść daty (jak dataZMyslnikami) bez tekstu pośredniego: zwykła (same cyfry i myślniki) wprost, każda inna
// przez zamiany XML.
void zapiszDate(StrumienWyjsciowy& plik, std::string_view data) {
    const DataOdRoku tekst(data, '-');  // krótsza niż 8 znaków: sama data, przez zamiany
    if (data.size() >= 8 && szukanie::osiemCyfrLubMyslnikow(data.data()))
        plik << std::string_view(tekst);
    else
        plik << xml(tekst);
}

// Data jako treść elementu, RRRR-MM-DD: zapiszElementXml(plik, "dok_DataDat", data(d.dataWystawienia), WCIECIE).
struct DataElementu {
    std::string_view tekst;
};
DataElementu data(std::string_view tekst) { return {tekst}; }
StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, DataElementu data) {
    zapiszDate(plik, data.tekst);
    return plik;
}

}  // namespace

// Kontrahenci pliku to zbiór różnych kontrahentów.
const WariantEksportu EksportRAMZES::wariant = wariantJednejListyKrajowej("", ".xml", true);

EksportRAMZES::EksportRAMZES(const c4_Exp_Ust_RAMZES& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku), formaZPliku(przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI)) {
    dane.przygotujDaneEksportu();
    const ListaWyboru& dokumenty = dane.wybraneDokumenty()[0];
    StrumienWyjsciowy& plik = dane.plik;
    plik << "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n";
    plik << "<BAZA>\r\n";
    for (const std::string& kontrahent : dane.zbiorKontrahentow) zapiszKontrahentaRAMZES(plik, kontrahent);
    // Nagłówki i dekrety to dwa przebiegi po tej samej liście, każdy numeruje dokumenty od 1: dekrety zebrane
    // przy nagłówkach niosą numer swojego nagłówka.
    licznikDokumentow = 0;
    dekrety.reserve(dokumenty.size() * 2);
    for (const DokumentListy& wpis : dokumenty) {
        zapiszNaglowekDokumentuRAMZES(wpis, plik);
        dane.stawkiWPliku.dokument(wpis, MIEJSCA_STAWEK);
        zbierzDekrety(wpis.d);
    }
    for (const Dekret& dekret : dekrety) zapiszDekretRAMZES(dekret, plik);
    plik << "</BAZA>\r\n";
    zapisano = dane.zakonczZapis();
}

int EksportRAMZES::kodFormyPlatnosci(ZwartyDokument d, bool formaZPliku) {
    if (!formaZPliku) return formaGotowkowa(d.formaPlatnosci()) ? KOD_GOTOWKI : KOD_PRZELEWU;
    std::string forma(d.formaPlatnosci());
    zamienNaWielkieLitery(forma);
    const bool czyZaplacony = zaplacony(d);
    for (const RegulaPlatnosci& r : regulyPlatnosci) {
        const int kod = czyZaplacony ? r.kodZaplacony : r.kodNiezaplacony;
        if (kod != 0 && pasuje(r, forma)) return kod;
    }
    return KOD_PRZELEWU;
}

int EksportRAMZES::zapiszKontrahentaRAMZES(StrumienWyjsciowy& plik, const std::string& kontrahent) {
    std::array<std::string_view, POLE_NUMERU + 1> pola;  // jeden podział wiersza
    widokiPol(kontrahent, ';', pola);
    plik << "\t<knt_Kontrahenci>\r\n";
    zapiszElementXml(plik, "knt_Id", pola[POLE_NUMERU], WCIECIE);
    zapiszElementXml(plik, "knt_NazwaSkr", pola[POLE_NAZWY_KROTKIEJ], WCIECIE);
    zapiszElementXml(plik, "knt_Nazwa", pola[POLE_NAZWY_PELNEJ], WCIECIE);
    zapiszElementXml(plik, "knt_Nip", pola[POLE_NIP], WCIECIE);
    zapiszElementStaly(plik, "knt_Pesel", "", WCIECIE);
    zapiszElementStaly(plik, "knt_Regon", "", WCIECIE);
    zapiszElementXml(plik, "knt_Kod", pola[POLE_KODU], WCIECIE);
    zapiszElementXml(plik, "knt_Miasto", pola[POLE_MIASTA], WCIECIE);
    // Elementów na numery format nie ma: ulica z nimi.
    std::string bufor;
    const std::string_view ulica = ulicaZNumerami(bufor, pola[POLE_ULICY], pola[POLE_BUDYNKU], pola[POLE_LOKALU]);
    zapiszElementXml(plik, "knt_Ulica", ulica, WCIECIE);
    zapiszElementStaly(plik, "knt_DMP", "", WCIECIE);
    zapiszElementStaly(plik, "knt_CPV", "", WCIECIE);
    plik << "\t</knt_Kontrahenci>\r\n";
    return 0;
}

EksportRAMZES::OznaczeniaNaglowka EksportRAMZES::oznaczeniaNaglowka(std::string_view kodyJPKV7) {
    std::string jpk = kodyRozdzieloneOdstepami(kodyJPKV7);
    zamienWszystkie(jpk, "GTU_", "");
    OznaczeniaNaglowka oznaczenia;
    oznaczenia.jpk << xml(jpk);
    oznaczenia.mpp = zawieraKodJpk(kodyJPKV7, "MPP");
    return oznaczenia;
}

int EksportRAMZES::zapiszNaglowekDokumentuRAMZES(const DokumentListy& wpis, StrumienWyjsciowy& plik) {
    ZwartyDokument d = wpis.d;
    ++licznikDokumentow;
    const OpisRodzaju& rodzaj = opisRodzaju(d.typDok());
    auto [numerKontrahenta, nowy] = numeryKontrahentow.try_emplace(std::string(d.kluczKontrahenta()));
    if (nowy) numerKontrahenta->second << xml(widokPola(wpis.wierszKontrahenta, POLE_NUMERU, ';'));
    const OznaczeniaNaglowka& oznaczenia = oznaczeniaOstatnie(wpis.kodyJPKV7, oznaczeniaNaglowka);
    const int kodFormy = kodyFormy[zaplacony(d)](d.formaPlatnosci(), [&](std::string_view) {
        return kodFormyPlatnosci(d, formaZPliku);
    });
    plik << "\t<dok_Nagdok>\r\n";
    zapiszElementStaly(plik, "dok_KntId", numerKontrahenta->second, WCIECIE);
    zapiszElementXml(plik, "dok_DokId", licznikDokumentow, WCIECIE);
    zapiszElementXml(plik, "dok_Numer", d.numerDok(), WCIECIE);
    zapiszElementXml(plik, "dok_DataDat", data(d.dataWystawienia()), WCIECIE);
    zapiszElementXml(plik, "dok_DataOper", data(d.dataSprzedazy()), WCIECIE);
    zapiszElementXml(plik, "dok_DataZap", data(d.terminZaplaty()), WCIECIE);
    zapiszElementStaly(plik, "dok_Opis", rodzaj.opis, WCIECIE);
    zapiszElementStaly(plik, "dok_Typ", rodzaj.typ, WCIECIE);
    zapiszElementXml(plik, "dok_DokFoz", kodFormy, WCIECIE);
    zapiszElementStaly(plik, "dok_DMP", "F", WCIECIE);
    zapiszElementStaly(plik, "dok_CPV", "F", WCIECIE);
    zapiszElementStaly(plik, "dok_MPP", oznaczenia.mpp ? Literal("T") : Literal("F"), WCIECIE);
    zapiszElementStaly(plik, "dok_JPK", oznaczenia.jpk, WCIECIE);
    plik << "</dok_Nagdok>\r\n";  // bez wcięcia
    return 0;
}

void EksportRAMZES::zbierzDekrety(ZwartyDokument d) {
    for (unsigned i = 0; i < std::size(stawki); ++i) {
        const Stawka& s = stawki[i];
        if (!rozneOdZera(d.kwota(s.koszyk.brutto))) continue;
        const Dekret& dekret = dekrety.emplace_back(
            Dekret{licznikDokumentow, i, d.kwota(s.koszyk.netto), d.kwota(s.koszyk.brutto), d.kwota(s.koszyk.vat)});
        // Dekret trafi do pliku z tymi kwotami w drugim przebiegu.
        dane.stawkiWPliku.wiersz(s.koszyk, dekret.netto, dekret.vat, dekret.brutto);
    }
}

// Wiersze dekretu bez wcięć.
void EksportRAMZES::zapiszDekretRAMZES(const Dekret& dekret, StrumienWyjsciowy& plik) {
    plik << "<dod_Dekrety>\r\n";
    // Zamknięcie z odstępem przed ">" (tak je zawsze pisano; wspólny zapis elementu go nie zna): wprost.
    plik << "<dod_DokId>" << dekret.dokument << "</dod_DokId >\r\n";
    zapiszElementXml(plik, "dod_PozNet", dekret.netto);
    zapiszElementXml(plik, "dod_PozBru", dekret.brutto);
    zapiszElementXml(plik, "dod_PozVat", dekret.vat);
    zapiszElementStaly(plik, "dod_PozSvt", stawki[dekret.stawka].tekst);
    plik << "</dod_Dekrety>\r\n";
}
