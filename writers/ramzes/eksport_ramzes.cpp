#include "writers/ramzes/eksport_ramzes.h"

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "model/kody_jpk.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/formy_platnosci.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"

namespace {

struct OpisRodzaju {
    std::string_view rodzaj;
    const char* opis;
    const char* typ;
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

const OpisRodzaju& opisRodzaju(const std::string& rodzaj) {
    for (const OpisRodzaju& o : opisyRodzajow)
        if (rownyKodRodzaju(o.rodzaj, rodzaj)) return o;
    return opisNieznany;
}

// Dekret na każdą stawkę, której brutto jest mniejsze albo większe od zera, w tej kolejności.
struct Stawka {
    const char* tekst;
    double Dokument::*netto;
    double Dokument::*brutto;
    double Dokument::*vat;
};

const Stawka stawki[] = {
    {"23%", &Dokument::netto23, &Dokument::brutto23, &Dokument::VAT23},
    {"22%", &Dokument::netto22, &Dokument::brutto22, &Dokument::VAT22},
    {"8%", &Dokument::netto8, &Dokument::brutto8, &Dokument::VAT8},
    {"7%", &Dokument::netto7, &Dokument::brutto7, &Dokument::VAT7},
    {"5%", &Dokument::netto5, &Dokument::brutto5, &Dokument::VAT5},
    {"3%", &Dokument::netto3, &Dokument::brutto3, &Dokument::VAT3},
    {"0%", &Dokument::netto0, &Dokument::brutto0, &Dokument::VAT0},
    {"ZW%", &Dokument::nettoZW, &Dokument::bruttoZW, &Dokument::VATZW},
};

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
bool zaplacony(const Dokument& d) { return std::fabs(d.zaplaconaKwota - d.sumaBrutto) < 0.005; }


constexpr const char* DEKLARACJA = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>";
constexpr unsigned POLE_SYMBOLU = 2, POLE_NAZWY_KROTKIEJ = 3, POLE_NAZWY = 4, POLE_ULICY = 5, POLE_KODU = 8,
                   POLE_MIASTA = 9, POLE_NIP = 11, POLE_NUMERU = 12;
constexpr Literal WCIECIE = "\t\t";


// Treść daty (jak dataZMyslnikami) bez tekstu pośredniego: zwykła (same cyfry i myślniki) wprost, każda inna
// przez zamiany XML.
void zapiszDate(StrumienWyjsciowy& plik, const std::string& data) {
    if (data.size() < 8) {
        plik << xml(data);  // zwykła wychodzi z zamian bez zmian
        return;
    }
    const bool zwykla = szukanie::osiemCyfrLubMyslnikow(data.data());
    char znaki[10];
    std::memcpy(znaki, data.data(), 4);
    znaki[4] = '-';
    std::memcpy(znaki + 5, data.data() + 4, 2);
    znaki[7] = '-';
    std::memcpy(znaki + 8, data.data() + 6, 2);
    const std::string_view tekst(znaki, sizeof znaki);
    if (zwykla)
        plik << tekst;
    else
        plik << xml(tekst);
}

}  // namespace

// Kontrahenci pliku to zbiór różnych kontrahentów.
const WariantEksportu EksportRAMZES::wariant = wariantJednejListyKrajowej("", ".xml", true);

EksportRAMZES::EksportRAMZES(const c4_Exp_Ust_RAMZES& ustawienia)
    : dane(ustawienia, wariant), formaZPliku(ustawienia.wyborFORMYPLATNOSCI == "1") {
    dane.przygotujDaneEksportu();
    const auto& dokumenty = dane.wybraneDokumenty[0];
    StrumienWyjsciowy& plik = dane.plik;
    plik << DEKLARACJA << koniecWiersza << "<BAZA>" << koniecWiersza;
    for (const std::string& kontrahent : dane.zbiorKontrahentow) zapiszKontrahentaRAMZES(plik, kontrahent);
    licznikDokumentow = 0;
    dekrety.reserve(dokumenty.size() * 2);
    static_assert(std::size(stawki) == std::tuple_size_v<decltype(konceDekretow)>);
    for (unsigned i = 0; i < std::size(stawki); ++i)
        konceDekretow[i] << "</dod_PozVat>\r\n<dod_PozSvt>" << stawki[i].tekst << "</dod_PozSvt>\r\n</dod_Dekrety>\r\n";
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        zapiszNaglowekDokumentuRAMZES(dokumenty[i], plik);
    }
    for (const Dekret& dekret : dekrety) zapiszDekretRAMZES(dekret, plik);
    plik << "</BAZA>" << koniecWiersza;
    zapisano = dane.zakonczZapis();
}

bool EksportRAMZES::generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik) {
    return generujEksport<EksportRAMZES, c4_Exp_Ust_RAMZES>(ustawienia, pokazWynik);
}

int EksportRAMZES::kodFormyPlatnosci(const Dokument& d, bool formaZPliku) {
    if (!formaZPliku) return formaGotowkowa(d.formaPlatnosci) ? KOD_GOTOWKI : KOD_PRZELEWU;
    std::string forma = d.formaPlatnosci;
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
    zapiszElementXml(plik, "knt_Nazwa", pola[POLE_NAZWY], WCIECIE);
    zapiszElementXml(plik, "knt_Nip", pola[POLE_NIP], WCIECIE);
    plik << "\t\t<knt_Pesel></knt_Pesel>\r\n\t\t<knt_Regon></knt_Regon>\r\n";
    zapiszElementXml(plik, "knt_Kod", pola[POLE_KODU], WCIECIE);
    zapiszElementXml(plik, "knt_Miasto", pola[POLE_MIASTA], WCIECIE);
    zapiszElementXml(plik, "knt_Ulica", pola[POLE_ULICY], WCIECIE);
    plik << "\t\t<knt_DMP></knt_DMP>\r\n\t\t<knt_CPV></knt_CPV>\r\n\t</knt_Kontrahenci>\r\n";
    return 0;
}

GotowyTekst EksportRAMZES::zlozOgonNaglowka(std::string_view opis, std::string_view typ, int kodFormy,
                                           const std::string& kodyJPKV7) {
    // Opis i typ to stałe tabeli rodzajów (bez znaków do zamiany), dok_JPK po zamianach.
    std::string jpk = kodyRozdzieloneOdstepami(kodyJPKV7);
    zamienWszystkie(jpk, "GTU_", "");
    GotowyTekst ogon;
    ogon << "</dok_DataZap>\r\n\t\t<dok_Opis>" << opis;
    ogon << "</dok_Opis>\r\n\t\t<dok_Typ>" << typ;
    ogon << "</dok_Typ>\r\n\t\t<dok_DokFoz>" << kodFormy;
    ogon << "</dok_DokFoz>\r\n\t\t<dok_DMP>F</dok_DMP>\r\n\t\t<dok_CPV>F</dok_CPV>\r\n\t\t<dok_MPP>";
    ogon << (zawieraKodJpk(kodyJPKV7, "MPP") ? Literal("T") : Literal("F"));
    ogon << "</dok_MPP>\r\n\t\t<dok_JPK>" << xml(jpk);
    ogon << "</dok_JPK>\r\n</dok_Nagdok>\r\n";
    return ogon;
}

int EksportRAMZES::zapiszNaglowekDokumentuRAMZES(const Dokument& d, StrumienWyjsciowy& plik) {
    ++licznikDokumentow;
    const OpisRodzaju& rodzaj = opisRodzaju(d.typDok);
    const bool czyZaplacony = zaplacony(d);
    const int kodFormy = kodFormyOstatniej(std::tie(d.formaPlatnosci, czyZaplacony),
                                           [&](const auto&) { return kodFormyPlatnosci(d, formaZPliku); });
    const std::string_view opis(rodzaj.opis), typ(rodzaj.typ);
    const GotowyTekst& ogon = ogonNaglowka(std::tie(opis, typ, kodFormy, d.kodyJPKV7), [&](const auto&) {
        return zlozOgonNaglowka(opis, typ, kodFormy, d.kodyJPKV7);
    });
    auto [kntId, nowy] = wierszeKntId.try_emplace(KluczZeSkrotem(d.kluczKontrahenta));
    if (nowy) {
        const std::string& kontrahent = dane.wierszKontrahentaDokumentu(d);
        kntId->second << "\t<dok_Nagdok>\r\n\t\t<dok_KntId>" << xml(widokPola(kontrahent, POLE_NUMERU, ';'))
                      << "</dok_KntId>\r\n\t\t<dok_DokId>";
    }
    // Znaczniki między wartościami złożone w jeden stały tekst: wartości idą do bufora wprost.
    plik << kntId->second << licznikDokumentow;
    plik << "</dok_DokId>\r\n\t\t<dok_Numer>" << xml(d.numerDok);
    zapiszDate(plik << "</dok_Numer>\r\n\t\t<dok_DataDat>", d.dataWystawienia);
    zapiszDate(plik << "</dok_DataDat>\r\n\t\t<dok_DataOper>", d.dataSprzedazy);
    zapiszDate(plik << "</dok_DataOper>\r\n\t\t<dok_DataZap>", d.terminZaplaty);
    plik << ogon;
    // Dekret na każdą stawkę, której brutto jest mniejsze albo większe od zera; dekrety idą po wszystkich
    // nagłówkach, z numerem dokumentu nagłówka.
    for (unsigned i = 0; i < std::size(stawki); ++i) {
        const Stawka& s = stawki[i];
        if (rozneOdZera(d.*(s.brutto)))
            dekrety.push_back({licznikDokumentow, i, d.*(s.netto), d.*(s.brutto), d.*(s.vat)});
    }
    return 0;
}

void EksportRAMZES::zapiszDekretRAMZES(const Dekret& dekret, StrumienWyjsciowy& plik) const {
    plik << "<dod_Dekrety>\r\n<dod_DokId>" << dekret.dokument;
    plik << "</dod_DokId >\r\n<dod_PozNet>" << dekret.netto;
    plik << "</dod_PozNet>\r\n<dod_PozBru>" << dekret.brutto;
    plik << "</dod_PozBru>\r\n<dod_PozVat>" << dekret.vat;
    plik << konceDekretow[dekret.stawka];
}
