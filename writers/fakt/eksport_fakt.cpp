#include "writers/fakt/eksport_fakt.h"

#include <string>
#include <string_view>

#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "settings/c4_exp_ust_fakt.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

const RodzajNaLiscie rodzajeFakt[] = {
    {"FVZT", 0}, {"KFVZT", 0}, {"FVZK", 0}, {"KFVZK", 0}, {"FVSF", 0},
    {"KFVSF", 0}, {"FVSN", 0}, {"KFVSN", 0}, {"RDF", 0},
};

const std::string_view rodzajeZakupu[] = {"FVZT", "KFVZT", "FVZK", "KFVZK"};
const std::string_view rodzajeSprzedazy[] = {"FVSF", "KFVSF", "FVSN", "KFVSN", "RDF", "SMRDF", "MZKRFoFVS"};

// Stawki w kolejności sekcji pozycji: sekcję dostaje każda z niezerową kwotą brutto.
struct StawkaFakt {
    KoszykStawki koszyk;
    Literal towar;
    Literal stawkaVat;
};

const StawkaFakt stawki[] = {
    {koszyki::STAWKA_23, "towar1=towar_23", "stawkaVat=6"},
    {koszyki::STAWKA_8, "towar1=towar_8", "stawkaVat=4"},
    {koszyki::STAWKA_5, "towar1=towar_5", "stawkaVat=8"},
    {koszyki::STAWKA_3, "towar1=towar_3", "stawkaVat=11"},
    {koszyki::STAWKA_0, "towar1=towar_0", "stawkaVat=2"},
    {koszyki::ZW, "towar1=towar_ZW", "stawkaVat=0"},
    {koszyki::NP, "towar1=towar_NP", "stawkaVat=10"},
};
// Stawki, na które dokument ma sekcję pozycji (bez 22%, 7% i stawki obcej).
const std::uint16_t MIEJSCA_STAWEK = bityKoszykow(stawki);

// Sekcje pozycji dokumentu, numerowane od 1: nazwa do numeru, wiersze odliczenia VAT (zakup) i wiersze
// za stawką.
struct SekcjePozycji {
    Literal nazwa;
    bool odliczenie;
    Literal zaStawka;
};

// Sekcja pozycji niesie cenę netto i VAT, bez brutto.
void zapiszPozycje(ZwartyDokument d, StrumienWyjsciowy& plik, const SekcjePozycji& sekcje, StawkiWPliku* stawkiWPliku) {
    unsigned numer = 0;
    for (const StawkaFakt& s : stawki) {
        if (d.kwota(s.koszyk.brutto) == 0.0) continue;
        if (stawkiWPliku) stawkiWPliku->wierszBezBrutto(s.koszyk, d.kwota(s.koszyk.netto), d.kwota(s.koszyk.vat));
        plik << sekcje.nazwa << ++numer << "]\r\n" << s.towar;
        plik << "\r\ntowarBezewid=1\r\nilosc=1.0000\r\ncena=" << d.kwota(s.koszyk.netto);
        plik << "\r\nvat=" << d.kwota(s.koszyk.vat);
        if (sekcje.odliczenie) plik << "\r\nvatodlicz=" << d.kwota(s.koszyk.vat) << "\r\ntypOdlVat=1";
        plik << "\r\n" << s.stawkaVat << sekcje.zaStawka;
    }
}

constexpr std::string_view grupyGTU[13] = {"GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07",
                                           "GTU_08", "GTU_09", "GTU_10", "GTU_11", "GTU_12", "GTU_13"};

constexpr unsigned DLUGOSC_NAZWY = 50;

bool jestWsrod(std::string_view rodzaj, std::span<const std::string_view> rodzaje) {
    for (std::string_view r : rodzaje)
        if (rowneKody(r, rodzaj)) return true;
    return false;
}

// Wiersze 2-9 obu sekcji: kontrahent i numer. Klucze i stałe wiersze wprost, teksty dokumentu ze sprawdzaniem
// bajtów sterujących.
void zapiszKontrahentaINumer(ZwartyDokument d, StrumienWyjsciowy& plik) {
    // Podział nazwy na słowie (podzielNaSlowie) na widoku, bez kopii.
    const std::string_view nazwa(d.nazwaPelnaKontrahenta());
    const std::size_t ciecie = miejsceCieciaNaSlowie(nazwa, DLUGOSC_NAZWY);
    plik << "kontrahent1=" << nazwa.substr(0, ciecie);
    plik << "\r\nkontrahent2=" << nazwa.substr(ciecie).substr(0, DLUGOSC_NAZWY);
    std::string adres;
    plik << "\r\nkontrahentTyp=0\r\nkontrahentAdres1=" << polaczCzesciAdresu(adres, {d.kodPocztowy(), d.miastoKontrahenta()});
    plik << "\r\nkontrahentAdres2="
         << ulicaZNumerami(adres, d.ulicaKontrahenta(), d.nrBudynkuKontrahenta(), d.nrLokaluKontrahenta());
    plik << "\r\nkontrahentGrupaId=0\r\nnumer=" << d.numerDok();
    plik << "\r\nnumer_pelny=" << d.numerDok();
    plik << "\r\n";
}

// Forma płatności porównywana bez względu na wielkość liter (dokument zostaje bez zmian).
Literal typPlatnosci(std::string_view forma) {
    if (rowneBezWielkosciLiter(forma, "G") || zawieraTekst(forma, "GOT")) return "typ_platn=1\r\n";
    if (rowneBezWielkosciLiter(forma, "K") || zawieraTekst(forma, "KART")) return "typ_platn=5\r\n";
    return "typ_platn=2\r\n";
}

// Wiersze 20-24: oznaczenia JPK_V7 (same stałe, bez tekstu dokumentu).
GotowyTekst wierszeOznaczenJpk(std::string_view kodyJPKV7) {
    GotowyTekst wiersze;
    const auto ma = [&](std::string_view kod) { return zawieraTekst(kodyJPKV7, kod); };  // bez względu na wielkość
    const bool mpp = ma("MPP");
    wiersze << "split_payment=" << (mpp ? '1' : '0');
    wiersze << "\r\nsamofakturowanie=0\r\ngrupy_jpk=";
    const bool jakasGrupa = ma("GTU_");  // bez niej żadnej z trzynastu: jedno szukanie zamiast trzynastu
    for (std::string_view grupa : grupyGTU) wiersze << (jakasGrupa && ma(grupa) ? '1' : '0');
    wiersze << "\r\npodmioty_powiazane=" << (ma("TP") ? '1' : '0');
    wiersze << "\r\nproc_mpp=" << (mpp ? '1' : '0');
    wiersze << "\r\n";
    return wiersze;
}

}  // namespace

// Różnice sekcji dokumentu sprzedaży i zakupu.
struct EksportFAKT::ZapisDokumentow::Grupa {
    Literal naglowek;
    Literal typIData;             // wiersz typu i klucz pierwszej daty
    std::string Dokument::*data;  // data pierwszego wiersza i data VAT
    std::string_view korekty[2];  // rodzaje z "korekta=1"
    Literal typDokJpk;
    SekcjePozycji pozycje;
};

const EksportFAKT::ZapisDokumentow::Grupa EksportFAKT::ZapisDokumentow::sprzedaz = {
    "[faktura]\r\n", "typ=2\r\ndata_sprzed=", &Dokument::dataSprzedazy, {"KFVSN", "KFVSF"}, "typ_dok_jpk=3\r\n",
    {"[faktura-linia", false, "\r\ndataVat=0\r\nkolKpir=0\r\n"},
};
const EksportFAKT::ZapisDokumentow::Grupa EksportFAKT::ZapisDokumentow::zakup = {
    "[faktura_zak]\r\n", "typ=1\r\ndata_otrz=", &Dokument::dataWplywu, {"KFVZT", "KFVZK"}, "typ_dok_jpk=0\r\n",
    {"[faktura_zak-linia", true, "\r\nkolKpir=2\r\n"},
};

const WariantEksportu EksportFAKT::wariant = {
    .rozszerzenie = ".imp",
    .rodzaje = rodzajeFakt,
    // Zestawienia to sprzedaż detaliczna: adres ostatniego zsumowanego dokumentu do nich nie należy.
    .smrdf = {.numer = "SMRDF nr", .teksty = tekstyDetaliczneBezAdresu, .lista = 0},
    .mzkrfofvs = {.numer = "MZKRFoFVS nr", .teksty = tekstyDetaliczneBezAdresu, .lista = 0},
    .rodzajeJpk = rodzajeKrajoweJpk,
};

EksportFAKT::EksportFAKT(const c4_Exp_Ust_FAKT& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    dane.przygotujDaneEksportu();
    ZapisDokumentow zapis(dane.plik, &dane.stawkiWPliku);
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[0]) {
        const bool zakup = jestWsrod(wpis.d.typDok(), rodzajeZakupu);
        if (!zakup && !jestWsrod(wpis.d.typDok(), rodzajeSprzedazy)) continue;
        dane.stawkiWPliku.dokument(wpis, MIEJSCA_STAWEK);
        if (zakup)
            zapis.zapiszFaktureZakupuFAKT(wpis.d, wpis.kodyJPKV7);
        else
            zapis.zapiszFaktureSprzedazyFAKT(wpis.d, wpis.kodyJPKV7);
    }
    zapisano = dane.zakonczZapis();
}

int EksportFAKT::ZapisDokumentow::zapiszFaktureSprzedazyFAKT(ZwartyDokument d, std::string_view kodyJpk) {
    return zapiszFakture(sprzedaz, d, kodyJpk);
}

int EksportFAKT::ZapisDokumentow::zapiszFaktureZakupuFAKT(ZwartyDokument d, std::string_view kodyJpk) {
    return zapiszFakture(zakup, d, kodyJpk);
}

int EksportFAKT::ZapisDokumentow::zapiszFakture(const Grupa& grupa, ZwartyDokument d, std::string_view kodyJpk) {
    // Strumień w zmiennej: przy członie-referencji jego adres byłby czytany na nowo przy każdym zapisie.
    StrumienWyjsciowy& plik = plikZapisu;
    plik << grupa.naglowek;
    zapiszKontrahentaINumer(d, plik);
    plik << grupa.typIData << DataOdDnia(d.tekst(grupa.data), '.');
    plik << "\r\ndata_wyst=" << DataOdDnia(d.dataWystawienia(), '.');
    plik << "\r\ndata_vat=" << DataOdDnia(d.tekst(grupa.data), '.');
    plik << "\r\n";
    // Wiersze 14-18: kwoty i płatność.
    plik << "zaplata=" << d.zaplaconaKwota();
    plik << "\r\nnetto=" << d.sumaNetto();
    plik << "\r\nvat=" << d.sumaVAT();
    plik << "\r\nsumyDok=1\r\n" << typPlatnosciOstatniej(d.formaPlatnosci(), typPlatnosci);
    const bool korekta = rowneKody(d.typDok(), grupa.korekty[0]) || rowneKody(d.typDok(), grupa.korekty[1]);
    plik << (korekta ? Literal("korekta=1\r\n") : Literal("korekta=0\r\n"));
    plik << oznaczeniaJpkOstatnie(kodyJpk, wierszeOznaczenJpk);
    plik << grupa.typDokJpk;
    zapiszPozycje(d, plik, grupa.pozycje, stawkiWPliku);
    plik << "\r\n";
    return 0;
}
