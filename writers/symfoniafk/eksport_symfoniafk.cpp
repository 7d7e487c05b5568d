#include "writers/symfoniafk/eksport_symfoniafk.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/formy_platnosci.h"
#include "writers/symfoniafk/definicje_dekretow.h"
#include "writers/symfoniafk/kontrahent_symfoniafk.h"
#include "writers/symfoniafk/zapisy_dekretu.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

using K = c4_Exp_Ust_SYMFONIAFK;

constexpr const char* TYTUL_PROBLEMOW = "Błędy i problemy podczas generowania pliku";
// Adres e-mail i strona nadawcy w nagłówku: program ich nie podaje.
constexpr const char* EMAIL_NADAWCY = "";
constexpr const char* WWW_NADAWCY = "";

// Ustawienia dekretu każdego rodzaju: opis dokumentu, wzorce WN i MA.
struct UstawieniaRodzaju {
    std::string_view rodzaj;
    std::string K::*opis;
    std::string K::*wn;
    std::string K::*ma;
};

#define RODZAJ(R) {#R, &K::R##_opis, &K::R##_WN, &K::R##_MA}
const UstawieniaRodzaju ustawieniaRodzajow[] = {
    RODZAJ(FVZT),        RODZAJ(KFVZT),      RODZAJ(FVZK),         RODZAJ(KFVZK),       RODZAJ(FVSF),
    RODZAJ(KFVSF),       RODZAJ(FVSN),       RODZAJ(KFVSN),        RODZAJ(MMP),         RODZAJ(MMW),
    RODZAJ(RDF),         RODZAJ(SMRDF),      RODZAJ(MZKRFoFVS),    RODZAJ(FVSWALOPL),   RODZAJ(KFVSWALOPL),
    RODZAJ(FVSWALNP),    RODZAJ(KFVSWALNP),  RODZAJ(FVSWALZEROP),  RODZAJ(KFVSWALZEROP), RODZAJ(FVSWALOBCA),
    RODZAJ(KFVSWALOBCA), RODZAJ(FVZWAL),     RODZAJ(KFVZWAL),
};
#undef RODZAJ

const UstawieniaRodzaju* ustawieniaRodzaju(std::string_view rodzaj) {
    for (const UstawieniaRodzaju& u : ustawieniaRodzajow)
        if (u.rodzaj == rodzaj) return &u;
    return nullptr;
}

// Rodzaje bloku PLN: kod "obsluguj jak"/symbol FK/typ_dk, rejestr VAT i jego nazwa, jpk, opis z formą płatności.
struct RodzajKrajowy {
    std::string_view rodzaj;
    bool zakup;  // FVZT..KFVZK: "zakupu", data rejestru z daty wpływu, "Naliczony =1", typ rejestru 0, rozrachunek ujemny
    const char* kod;
    const char* rejestr;
    const char* nazwaRejestru;
    int jpk;
    bool opisZPlatnoscia;
};

const RodzajKrajowy kodyIRejestryKrajowe[] = {
    {"FVZT", true, "FVZ", "rZPV", "Zakup VAT", 1, true},
    {"KFVZT", true, "FKZ", "rZKV", "Zakup Korekty VAT", 2, true},
    {"FVZK", true, "FVZ", "rZPV", "Zakup VAT", 1, true},
    {"KFVZK", true, "FKZ", "rZKV", "Zakup Korekty VAT", 2, true},
    {"FVSF", false, "FVS", "rSPV", "Sprzedaż VAT", 1, true},
    {"KFVSF", false, "FKS", "rSKV", "Sprzedaż Korekty VAT", 2, true},
    {"FVSN", false, "FVS", "rSPV", "Sprzedaż VAT", 1, true},
    {"KFVSN", false, "FKS", "rSKV", "Sprzedaż Korekty VAT", 2, true},
    {"RDF", false, "FVS", "rSPV", "Sprzedaż VAT", 1, false},
    {"SMRDF", false, "FVS", "rSPV", "Sprzedaż VAT", 1, false},
    {"MZKRFoFVS", false, "FKS", "rSKV", "Sprzedaż Korekty VAT", 1, false},
};
// Rodzaj spoza tabeli (listy krajowe go nie mają): puste kody.
const RodzajKrajowy rodzajKrajowyNieznany = {"", false, "", "", "", 1, false};

const RodzajKrajowy& rodzajKrajowy(std::string_view rodzaj) {
    for (const RodzajKrajowy& r : kodyIRejestryKrajowe)
        if (r.rodzaj == rodzaj) return r;
    return rodzajKrajowyNieznany;
}

bool zakupKrajowy(std::string_view rodzaj) { return rodzajKrajowy(rodzaj).zakup; }

// Rodzaje zagraniczne bloku walutowego. Nazwy rejestru głównego według koszyka: 23%, 22%, koszyki 3..9,
// stawka obca (null: blok bez "Skrot", "Nazwa" i "JPK_V7"). Zakup zagraniczny ma drugi rejestr, podatku
// należnego, w koszykach 1..9: nazwa w koszyku 23% i w pozostałych.
struct RodzajWalutowy {
    std::string_view rodzaj;
    bool zakup;  // FVZWAL, KFVZWAL
    const char* obslugujJak;
    const char* symbol;
    const char* rejestrVat;
    const char* skrot;
    const char* nazwy[4];
    const char* skrotNalezny;
    const char* nazwyNalezne[2];
};

const RodzajWalutowy kodyIRejestryWalutowe[] = {
    {"FVSWALOPL", false, "FVS", "WPL", "rWPL", "rWPL",
     {"FV sprzdaży zagran. opod. w PL", "FV sprzdaży zagran. opod. w PL", "FV sprzdaży zagr. opod. w PL",
      "FV sprzdaży zagr. opod. w PL"},
     nullptr, {}},
    {"KFVSWALOPL", false, "FKS", "WPK", "rWPK", "rWPK",
     {"Korekta FV sprzdaży zagran. opod. w PL", "Korekta FV sprzdaży zagran. opod. w PL",
      "Korekta FV sprzdaży zagr. opod. w PL", "Korekta FV sprzdaży zagr. opod. w PL"},
     nullptr, {}},
    {"FVSWALNP", false, "FVS", "WNP", "rWNP", "rWNP",
     {"FV sprzedaży zagran. stawka NP", "FV sprzedaży zagran. stawka NP", "FV sprzedaży zagran. stawka NP",
      "FV sprzedaży zagran. stawka NP"},
     nullptr, {}},
    {"KFVSWALNP", false, "FKS", "WNK", "rWNK", "rWNK",
     {"Korekta FV sprzedaży zagran. stawka NP", "Korekta FV sprzedaży zagran. stawka NP",
      "Korekta FV sprzedaży zagran. stawka NP", "Korekta FV sprzedaży zagran. stawka NP"},
     nullptr, {}},
    {"FVSWALZEROP", false, "WDT/DEX", "WZP", "rWZP", "rWZP",
     {"FV sprzedaży zagran. stawka 0%", "FV sprzedaży zagr. stawka 0%", "FV sprzedaży zagr. stawka 0%",
      "FV sprzedaży zagr. stawka 0%"},
     nullptr, {}},
    // Korekta ma kody faktury (WZP), a własny rejestr rWZK.
    {"KFVSWALZEROP", false, "WDT/DEX", "WZP", "rWZP", "rWZK",
     {"Korekta FV sprzed. zagran. stawka 0%", "Korekta FV sprzed. zagr. stawka 0%",
      "Korekta FV sprzed. zagr. stawka 0%", "Korekta FV sprzed. zagr. stawka 0%"},
     nullptr, {}},
    {"FVSWALOBCA", false, "FVS", "WSZ", "rWSZ", "rWSZ",
     {nullptr, nullptr, nullptr, "FV sprzedaży zagr. - opod zagr."}, nullptr, {}},
    {"KFVSWALOBCA", false, "FKS", "WSK", "rWSK", "rWSK",
     {nullptr, nullptr, nullptr, "Korekta FV sprzed. zagr. - opod. zagr."}, nullptr, {}},
    {"FVZWAL", true, "WNT/DIM", "ZWA", "rZWA", "rZWA",
     {"Faktura zakupu zagran.", "Faktura zakupu zagraniczna", "Faktura zakupu zagraniczna",
      "Faktura zakupu zagraniczna"},
     "rZWAN", {"Faktura zakupu zagran. - pod. należny", "Faktura zakupu zagraniczna - pod. należny"}},
    {"KFVZWAL", true, "WNT/DIM", "ZWK", "rZWK", "rZWK",
     {"Korekta faktury zakupu zagran.", "Korekta faktury zakupu zagraniczna",
      "Korekta faktury zakupu zagraniczna", "Korekta faktury zakupu zagraniczna"},
     "rZWKN", {"Korekta faktury zakupu zagran. - pod. należny", "Korekta faktury zakupu zagran. - pod. należny"}},
};

const RodzajWalutowy* rodzajWalutowy(std::string_view rodzaj) {
    for (const RodzajWalutowy& r : kodyIRejestryWalutowe)
        if (r.rodzaj == rodzaj) return &r;
    return nullptr;
}

// Koszyki rejestrów VAT w kolejności bloku; stawka null: procent stawki obcej jako kwota.
struct KoszykRejestru {
    const char* stawka;
    KoszykStawki koszyk;
};

const KoszykRejestru koszykiKrajowe[] = {
    {"23.00", koszyki::STAWKA_23}, {"22.00", koszyki::STAWKA_22}, {"8.00", koszyki::STAWKA_8},
    {"7.00", koszyki::STAWKA_7},   {"5.00", koszyki::STAWKA_5},   {"3.00", koszyki::STAWKA_3},
    {"-1", koszyki::ZW},           {"0.00", koszyki::STAWKA_0},
};

const KoszykRejestru koszykiWalutowe[] = {
    {"23.00", koszyki::STAWKA_23}, {"22.00", koszyki::STAWKA_22}, {"8.00", koszyki::STAWKA_8},
    {"7.00", koszyki::STAWKA_7},   {"5.00", koszyki::STAWKA_5},   {"3.00", koszyki::STAWKA_3},
    {"0.00", koszyki::STAWKA_0},   {"-2", koszyki::NP},           {"-1", koszyki::ZW},
    {nullptr, koszyki::OBCA1},
};
constexpr std::size_t KOSZYK_OBCY = 9;
// Stawki, na które dokument ma rejestr: krajowy bez NP i stawki obcej, w walucie obcej każdą.
const std::uint16_t MIEJSCA_KRAJOWE = bityKoszykow(koszykiKrajowe);
const std::uint16_t MIEJSCA_WALUTOWE = bityKoszykow(koszykiWalutowe);

// Rejestr stawki w porównaniu wierszy stawek: kwoty PLN bloku.
void rejestrWPliku(StawkiWPliku& stawki, ZwartyDokument d, const KoszykRejestru& k) {
    stawki.wiersz(k.koszyk, d.kwota(k.koszyk.netto), d.kwota(k.koszyk.vat), d.kwota(k.koszyk.brutto));
}

// Nazwa rejestru głównego w koszyku (od 0) i rejestru podatku należnego (koszyki 0..8).
const char* nazwaRejestru(const RodzajWalutowy& r, std::size_t koszyk) {
    return r.nazwy[koszyk == 0 ? 0 : koszyk == 1 ? 1 : koszyk == KOSZYK_OBCY ? 3 : 2];
}


EksportSYMFONIAFK::ListyOznaczen listyOznaczen(std::string_view kodyJPKV7) {
    EksportSYMFONIAFK::ListyOznaczen listy;
    for (const std::string& kod : podzielTekst(kodyRozdzieloneOdstepami(kodyJPKV7), ' ')) {
        std::string& lista = zawieraTekst(kod, "GTU") ? listy.gtu : listy.jpk;
        if (!lista.empty()) lista += ',';
        lista += kod;
    }
    return listy;
}

// Wartości bloku dokumentu wyliczone raz: wiersz kontrahenta, listy oznaczeń JPK_V7 i GTU (z pamięci oznaczeń
// eksportu: kolejne dokumenty mają zwykle te same), tekst płatności. kodyJpk: oznaczenia JPK_V7 wpisu listy.
struct DaneDokumentu {
    DaneDokumentu(ZwartyDokument d, std::string_view kodyJpk, const std::string& wierszKontrahenta,
                  const EksportSYMFONIAFK::ListyOznaczen& listy)
        : d(d), kodyJpk(kodyJpk), wiersz(wierszKontrahenta), jpk(listy.jpk), gtu(listy.gtu) {}
    // Pole wiersza kontrahenta jak widokPola(wiersz, n, ';'), z podziału zrobionego raz na dokument.
    std::string_view pole(unsigned n) const {
        if (!podzielony) widokiPol(wiersz, ';', pola);
        podzielony = true;
        return pola[n];
    }

    ZwartyDokument d;
    std::string_view kodyJpk;
    const std::string& wiersz;
    const std::string &jpk, &gtu;

private:
    mutable std::array<std::string_view, POLE_NIP + 1> pola{};
    mutable bool podzielony = false;
};

class BlokDokumentu {
public:
    BlokDokumentu(StrumienWyjsciowy& plik, const DaneDokumentu& dane, const K& ustawienia,
                  EksportSYMFONIAFK::PamiecPlatnosci& platnosci)
        : plik(plik), dane(dane), d(dane.d), ustawienia(ustawienia), platnosci(platnosci) {}

    [[gnu::always_inline]] void wiersz(Literal klucz, std::string_view wartosc) {
        zapiszWartosc(plik << klucz, wartosc) << koniecWiersza;
    }
    [[gnu::always_inline]] void kwota(Literal klucz, double wartosc) { plik << klucz << wartosc << koniecWiersza; }
    [[gnu::always_inline]] void staly(Literal wiersz) { plik << wiersz << koniecWiersza; }
    [[gnu::always_inline]] void data(Literal klucz, std::string_view data) {
        wiersz(klucz, dataZMyslnikami(data));
    }

    // Sześć dat, korekta, dokument korygowany, data wpływu.
    void daty() {
        // Te same daty pod kilkoma kluczami: z myślnikami raz.
        const std::string wystawienia = dataZMyslnikami(d.dataWystawienia());
        const std::string sprzedazy = dataZMyslnikami(d.dataSprzedazy());
        wiersz("\tdata =", wystawienia);
        wiersz("\tdataWystawienia =", wystawienia);
        wiersz("\tdatasp =", sprzedazy);
        wiersz("\tdataSprzedazy =", sprzedazy);
        wiersz("\tdataWystawieniaObca =", wystawienia);
        wiersz("\tdata_obcy =", wystawienia);
        if (d.dataDokKorygowanego().size() > 5) {
            data("\tDataObcyKor =", d.dataDokKorygowanego());
            data("\tDataKor =", d.dataDokKorygowanego());
            wiersz("\tNazwaKor =", d.nrDokKorygowanego());
        }
        if (!d.nrDokKorygowanego().empty()) {
            staly("\tDokument korygowany{");
            wiersz("\t\tkod =", d.nrDokKorygowanego());
            data("\t\tdata =", d.dataDokKorygowanego());
            staly("\t}");
        }
        const std::string& pozniejsza = d.dataSprzedazy() < d.dataWystawienia() ? wystawienia : sprzedazy;
        wiersz("\tdatawpl =", pozniejsza);
        wiersz("\tdatawp =", pozniejsza);
    }

    void zakupKodMpp() {
        data("\tdataZakupu =", d.dataSprzedazy());
        wiersz("\tkod =", d.numerDok());
        staly(zawieraTekst(dane.kodyJpk, "MPP") || zawieraTekst(d.kodyZLN(), "MPP") ? Literal("\tmppFlags =1")
                                                                                   : Literal("\tmppFlags =0"));
    }

    void jpkITermin() {
        wiersz("\tJPK_V7 =", dane.jpk);
        const std::string termin = dataZMyslnikami(d.terminZaplaty());
        wiersz("\tplattermin =", termin);
        wiersz("\tterminPlatnosci  =", termin);
    }

    // rodzaj: ustawienia rodzaju dokumentu (ustawieniaRodzaju(d.typDok)).
    void opis(const UstawieniaRodzaju* rodzaj, bool zPlatnoscia) {
        const std::string& opis =
            platnosci.opis(std::make_tuple(d.typDok(), zPlatnoscia, d.formaPlatnosci()), [&](const auto&) {
                std::string opis = rodzaj ? ustawienia.*(rodzaj->opis) : std::string();
                if (zPlatnoscia && przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI))
                    opis.append(" - ").append(nazwaFormyPlatnosci(d.formaPlatnosci()));
                return opis;
            });
        wiersz("\topis FK =", opis);
    }

    // Rejestr KASA dla każdej formy gotówkowej wspólnej reguły ("G" albo forma z "GOT"), także przy formach
    // z pliku: "Gotówka" w rejestrze BANK przeczyłaby dekretowi z sekcji [GOTÓWKA]. Forma z pliku zachowuje
    // przy tym swój tekst.
    void platnosc() {
        const EksportSYMFONIAFK::Platnosc& p = platnoscDokumentu();
        const std::string& forma = p.wielkimi;
        const bool zPliku = przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI);
        const bool kasa = p.gotowkowa;
        staly(kasa ? Literal("\trejestr_platnosci =KASA") : Literal("\trejestr_platnosci =BANK"));
        if (!zPliku)
            staly(kasa ? Literal("\tforma_platnosci =gotówka") : Literal("\tforma_platnosci =przelew"));
        else if (forma == "G")
            staly("\tforma_platnosci =gotówka");
        else if (forma == "P" || forma.empty())
            staly("\tforma_platnosci =przelew");
        else if (forma == "KK")
            staly("\tforma_platnosci =karta kredytowa");
        else
            wiersz("\tforma_platnosci =", d.formaPlatnosci());
    }

    // Drugi wiersz rozrachunku, tylko przy wzorcach "N(10)" / "N(7)".
    void rozrachunekWzorca(bool ujemny) {
        if (ustawienia.FVZT_WN == "N(10)" || ustawienia.FVSF_WN == "N(7)" || ustawienia.FVSN_WN == "N(7)")
            kwota("\trozrachunek =", ujemny ? -d.sumaBrutto() : d.sumaBrutto());
    }

    // Wiersze kontrahenta, potem te same (o jedno wcięcie głębiej) w blokach sprzedawcy i nabywcy, złożone raz
    // na klucz, pod którym wiersz kontrahenta dokumentu stoi w mapie. Wartości złożonych wierszy nie mają już
    // bajtów sterujących (dopiszWartoscWPliku): cały tekst jednym dopisaniem.
    void kontrahent(PamiecKluczy<GotowyTekst>& zlozone, const std::string& klucz) {
        plik << zlozone(klucz, [this](const std::string&) { return wierszeKontrahenta(); });
    }

    // Blok rejestru: nagłówek (Skrot, Nazwa, Naliczony, JPK_V7 albo nic), daty, stawka, kwoty. naliczony:
    // wiersz z wcięciem (pusty: bez wiersza).
    void rejestr(const char* skrot, const char* nazwa, Literal naliczony, const std::string& dataRejestru,
                 const KoszykRejestru& k, bool zWaluta) {
        staly("\tRejestr{");
        if (skrot) {
            plik << "\t\tSkrot =" << skrot << koniecWiersza;
            plik << "\t\tNazwa =" << nazwa << koniecWiersza;
            if (!naliczony.empty()) plik << naliczony << koniecWiersza;
            wiersz("\t\tJPK_V7 =", dane.gtu);
        }
        staly("\t\tABC =1");
        wiersz("\t\tokres =", dataRejestru);
        wiersz("\t\tdatarej =", dataRejestru);
        if (k.stawka)
            plik << "\t\tstawka =" << k.stawka << koniecWiersza;
        else
            kwota("\t\tstawka =", d.VATOBCA1_stawka());
        kwota("\t\tbrutto =", d.kwota(k.koszyk.brutto));
        kwota("\t\tnetto =", d.kwota(k.koszyk.netto));
        kwota("\t\tVAT =", d.kwota(k.koszyk.vat));
        if (zWaluta) {
            kwota("\t\tbruttoWaluta =", d.kwota(k.koszyk.bruttoWWalucie));
            kwota("\t\tnettoWaluta =", d.kwota(k.koszyk.nettoWWalucie));
            kwota("\t\tvatWaluta =", d.kwota(k.koszyk.vatWWalucie));
        }
        staly("\t}");
    }

private:
    const EksportSYMFONIAFK::Platnosc& platnoscDokumentu() {
        return platnosci.platnosc(d.formaPlatnosci(), [](std::string_view forma) {
            EksportSYMFONIAFK::Platnosc p{std::string(forma), formaGotowkowa(forma)};
            zamienNaWielkieLitery(p.wielkimi);
            return p;
        });
    }

    GotowyTekst wierszeKontrahenta() const {
        const std::string NIP(dane.pole(POLE_NIP));
        const std::string kraj(dane.pole(POLE_KRAJU));
        const std::string id = idKontrahenta(NIP, std::string(dane.pole(POLE_NAZWY_PELNEJ)));
        // Kod i nazwa kraju: dwuznakowy wprost, dłuższa nazwa przez tabelę krajów, pusty lub jednoznakowy to Polska.
        std::string kodKraju = "PL", nazwaKraju = "Polska";
        if (kraj.size() == 2) {
            kodKraju = kraj;
            nazwaKraju = kodKrajuNaNazwe(kraj);
        } else if (kraj.size() > 2) {
            kodKraju = nazwaKrajuNaKod(kraj);
            nazwaKraju = kraj;
        }
        const struct {
            Literal klucz;
            std::string_view wartosc;
        } wartosci[] = {
            {"khid =", id},
            {"khkod =", dane.pole(POLE_SYMBOLU)},
            {"khnazwa =", dane.pole(POLE_NAZWY_PELNEJ)},
            {"khadres =", dane.pole(POLE_ULICY)},
            {"khdom =", dane.pole(POLE_BUDYNKU)},
            {"khlokal =", dane.pole(POLE_LOKALU)},
            {"khmiasto =", dane.pole(POLE_MIASTA)},
            {"khkodpocz =", dane.pole(POLE_KODU)},
            {"khnip =", NIP},
            {"khKrajKod =", kodKraju},
            {"khKrajNazwa =", nazwaKraju},
        };
        // Wiersze "klucz =wartość" z wartością, jak stoi w pliku: najpierw z jednym wcięciem, potem z dwoma
        // w blokach sprzedawcy i nabywcy.
        GotowyTekst tekst;
        const auto wiersze = [&](Literal wciecie) {
            for (const auto& [klucz, wartosc] : wartosci) {
                tekst << wciecie << klucz;
                dopiszWartoscWPliku(tekst, wartosc);
                tekst << "\r\n";
            }
        };
        wiersze("\t");
        tekst << "\tDane sprzedawcy{\r\n";
        wiersze("\t\t");
        tekst << "\t}\r\n\tDane nabywcy{\r\n";
        wiersze("\t\t");
        tekst << "\t}\r\n";
        return tekst;
    }

    StrumienWyjsciowy& plik;
    const DaneDokumentu& dane;
    ZwartyDokument d;
    const K& ustawienia;
    EksportSYMFONIAFK::PamiecPlatnosci& platnosci;
};

}  // namespace

const WariantEksportu EksportSYMFONIAFK::wariant = {
    .rozszerzenie = ".txt",
    .miejscaDziesietne = 6,
    .liczbaList = 2,
    .rodzaje = rodzajeKrajoweIWalutowe,
    .numeracja = NumeracjaKontrahentow::wedlugDanychOdJedynki,
    .smrdf = {.numer = "SMRDF nr", .teksty = tekstyDetaliczne, .lista = LISTA_KRAJOWA},
    // Zestawienie bez adresu i NIP-u ostatniej faktury; data korekty to jego data wystawienia.
    .mzkrfofvs = {.numer = "MZKRFoFVS nr",
                  .teksty = tekstyDetaliczneBezAdresu,
                  .lista = LISTA_KRAJOWA,
                  .uzupelnij = [](Dokument& d) { d.dataDokKorygowanego = d.dataWystawienia; }},
    .rodzajeJpk = rodzajeKrajoweIWalutoweJpk,
    .zbiorKontrahentow = true,
    .kodZNIP = EksportSYMFONIAFK::kodZNIP,
};

std::string_view EksportSYMFONIAFK::kodZNIP(const c4_Exp_Ustawienia& ustawienia, ZwartyDokument d,
                                            const std::string* wierszBazy) {
    // Przełącznik sprawdzany przed polami dokumentu: wyłączony (domyślnie) nie sięga do dokumentu.
    const auto* u = dynamic_cast<const K*>(&ustawienia);
    if (!u || !przelacznikWlaczony(u->wyborKODTONIP)) return {};
    // Raport dobowy ma już klucz detaliczny, więc i z pustym kluczem w pliku przechodzi na NIP.
    const bool bezKlucza = d.kluczKontrahenta().empty() && d.typDok() != "RDF";
    if (bezKlucza) return {};
    // Ten NIP, który trafia do pliku: kod zgodny z polem nip kontrahenta. Wiersz bazy bez pola NIP nie ma NIP-u.
    std::string_view NIP = d.NIP();
    if (wierszBazy)
        NIP = std::count(wierszBazy->begin(), wierszBazy->end(), ';') < static_cast<std::ptrdiff_t>(POLE_NIP)
                  ? std::string_view()
                  : widokPola(*wierszBazy, POLE_NIP, ';');
    return NIP.size() > 8 ? NIP : std::string_view();
}

EksportSYMFONIAFK::EksportSYMFONIAFK(const K& ustawienia_, std::string_view nazwaPliku)
    : dane(ustawienia_, wariant, nazwaPliku), ustawienia(ustawienia_) {
    dane.przygotujDaneEksportu();
    StrumienWyjsciowy& plik = dane.plik;
    zapiszNaglowek(plik);
    for (const std::string& kontrahent : dane.zbiorKontrahentow) zapiszKontrahentaSYMFONIAFK(plik, kontrahent);
    // Symfonia FK łączy kontrahentów po id (cyfry NIP-u albo liczba z nazwy): różni kontrahenci o tym samym id
    // idą do ostrzeżenia, także ci, których wiersz ustąpił w mapie innemu kontrahentowi z tym samym kodem z NIP-u.
    KluczeKontrahentow klucze(KLUCZ_KONTRAHENTA_SYMFONIAFK);
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) {
        const auto symbol = dane.symbolePorownania.find(klucz);
        dodajKontrahentaSYMFONIAFK(klucze, wiersz,
                                   symbol == dane.symbolePorownania.end() ? widokPola(wiersz, POLE_SYMBOLU, ';')
                                                                          : std::string_view(symbol->second));
    }
    for (const auto& podKodem : dane.wierszePodZajetymKodem)
        dodajKontrahentaSYMFONIAFK(klucze, podKodem.wiersz, podKodem.symbol);
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[LISTA_KRAJOWA]) {
        wczytajDefinicjeDekretow(wpis.d);
        if (czyWalutaObca(wpis.d))
            zapiszDokumentWalutowySYMFONIAFK(wpis, plik, ustawienia);
        else
            zapiszDokumentKrajowySYMFONIAFK(wpis, plik, ustawienia);
    }
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[LISTA_WALUTOWA]) {
        wczytajDefinicjeDekretow(wpis.d);
        zapiszDokumentWalutowySYMFONIAFK(wpis, plik, ustawienia);
    }
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

EksportSYMFONIAFK::~EksportSYMFONIAFK() {
    try {
        for (const std::string& problem : bledyGenerowania)
            platforma::pokazKomunikat(nullptr, problem, TYTUL_PROBLEMOW, platforma::KOM_OK | platforma::KOM_IKONA_BLAD);
    } catch (...) {
        // Komunikat, którego nie dało się pokazać (brak pamięci), nie zatrzymuje zwolnienia eksportu.
    }
}

void EksportSYMFONIAFK::zapiszNaglowek(StrumienWyjsciowy& plik) {
    static constexpr Literal wiersze[] = {
        "INFO{",
        "\tNazwa programu =Sage Symfonia Handel 2021",
        "\twersjaWewn =2021",
        "\tWersja szablonu =4",
        "\tKontrahent{",
        "\t\tid =123456",
        "\t\tkod =ZELANOR",
        "\t\tnazwa =Konwerter Księgowy Zelanor",
        "\t\tmiejscowosc =",
        "\t\tulica =",
        "\t\tdom =",
        "\t\tlokal =",
        "\t\tkodpocz =",
        "\t\trejon =",
        "\t\tnip =",
    };
    for (const Literal w : wiersze) plik << w << koniecWiersza;
    plik << "\t\temail =" << EMAIL_NADAWCY << koniecWiersza;
    plik << "\t\twww =" << WWW_NADAWCY << koniecWiersza;
    plik << "\t}" << koniecWiersza;
    plik << "}" << koniecWiersza;
}

void EksportSYMFONIAFK::wczytajDefinicjeDekretow(ZwartyDokument d) {
    static const ListaTekstow brakZetonow;
    zetonyWN = zetonyMA = &brakZetonow;
    const UstawieniaRodzaju* rodzaj = ustawieniaRodzaju(d.typDok());
    if (!rodzaj) return;
    // Żetony zależą tylko od wzorców rodzaju i formy płatności (sekcja wzorca): wzorce czytane raz na parę.
    // Rodzaj z tabeli nie ma bajtu zerowego, więc klucz jest jednoznaczny.
    // Kolejne dokumenty mają zwykle ten sam rodzaj i formę płatności: bez składania klucza i szukania w mapie.
    const DekretRodzaju* dekret = dekretOstatni(std::make_tuple(d.typDok(), d.formaPlatnosci()), [&](const auto&) {
        std::string klucz(d.typDok());
        klucz.append(1, '\0').append(d.formaPlatnosci());
        auto it = dekretyRodzajow.find(klucz);
        if (it == dekretyRodzajow.end()) {
            DekretRodzaju nowy;
            for (auto [wzorzec, zetony] : {std::pair{rodzaj->wn, &nowy.wn}, std::pair{rodzaj->ma, &nowy.ma}}) {
                DefinicjaDekretu definicja = wczytajDefinicjeDekretu(ustawienia.*wzorzec, d);
                *zetony = std::move(definicja.zetony);
                if (!definicja.problem.empty()) bledyGenerowania.insert(std::move(definicja.problem));
            }
            it = dekretyRodzajow.emplace(klucz, std::move(nowy)).first;
        }
        return &it->second;
    });
    zetonyWN = &dekret->wn;
    zetonyMA = &dekret->ma;
}

void EksportSYMFONIAFK::sprawdzDekret(ZwartyDokument d, const ZapisanyDekret& dekret) {
    if (!dekret.jednostronny()) return;
    const bool bezWN = dekret.zapisowWN == 0;
    // Strona z poprawną definicją i zerowymi kwotami to sprawa kwot dokumentu (nazywa ją okno kwot), nie definicji.
    if (definicjaStronyDajeZapisy(bezWN ? *zetonyWN : *zetonyMA, d)) return;
    // Jeden problem na rodzaj i stronę: kolejne dokumenty tego rodzaju mają ten sam dekret.
    std::string klucz(d.typDok());
    klucz.append(1, '\0').append(bezWN ? "WN" : "MA");
    if (!jednostronneDekrety.insert(std::move(klucz)).second) return;
    bledyGenerowania.insert(bezWN ? problemJednostronnegoDekretu(d, "WN", "MA", dekret.ma)
                                  : problemJednostronnegoDekretu(d, "MA", "WN", dekret.wn));
}

int EksportSYMFONIAFK::zapiszDokumentKrajowySYMFONIAFK(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                                       const K& u) {
    ZwartyDokument d = wpis.d;
    std::string_view kodyJpk = wpis.kodyJPKV7;
    const RodzajKrajowy& r = rodzajKrajowy(d.typDok());
    const DaneDokumentu dane_(d, kodyJpk, wpis.wierszKontrahenta, oznaczenia(kodyJpk, listyOznaczen));
    BlokDokumentu blok(plik, dane_, u, platnosci);
    const std::string dataRejestru = dataZMyslnikami(
        r.zakup ? dataWplywuZakupu(d) : (zawieraTekst(kodyJpk, "FP") ? d.dataWystawienia() : d.dataSprzedazy()));

    blok.staly("Dokument{");
    blok.staly(r.zakup ? Literal("\trodzaj_dok =zakupu") : Literal("\trodzaj_dok =sprzedaży"));
    blok.staly("\tnaliczenie_VAT =0");
    plik << "\tid =" << ++licznikDokumentow << koniecWiersza;
    blok.kwota("\tdozaplaty =", d.pozostaloDoZaplaty());
    blok.wiersz("\tFK nazwa =", d.numerDok());
    blok.kwota("\tkwota =", d.sumaBrutto());
    plik << "\tobsluguj jak =" << r.kod << koniecWiersza;
    plik << "\tsymbol FK =" << r.kod << koniecWiersza;
    plik << "\ttyp_dk =" << r.kod << koniecWiersza;
    plik << "\trejestr_vat =" << r.rejestr << koniecWiersza;
    blok.daty();
    blok.wiersz("\tdatarej =", dataRejestru);
    blok.zakupKodMpp();
    plik << "\tjpk =" << r.jpk << koniecWiersza;
    blok.jpkITermin();
    blok.opis(ustawieniaRodzaju(d.typDok()), r.opisZPlatnoscia);
    blok.platnosc();
    blok.rozrachunekWzorca(r.zakup);
    blok.kontrahent(wierszeKontrahentow, wpis.kluczKontrahenta);
    blok.staly(r.zakup ? Literal("\ttyp_rejestru_vat =0") : Literal("\ttyp_rejestru_vat =1"));
    sprawdzDekret(d, zapiszDekretKrajowy(plik, d, *zetonyWN, *zetonyMA));
    dane.stawkiWPliku.dokument(wpis, MIEJSCA_KRAJOWE);
    for (const KoszykRejestru& k : koszykiKrajowe)
        if (rozneOdZera(d.kwota(k.koszyk.brutto))) {
            blok.rejestr(r.rejestr, r.nazwaRejestru, r.zakup ? Literal("\t\tNaliczony =1") : Literal(), dataRejestru, k,
                         false);
            rejestrWPliku(dane.stawkiWPliku, d, k);
        }
    blok.staly("}");
    return 0;
}

int EksportSYMFONIAFK::zapiszDokumentWalutowySYMFONIAFK(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                                        const K& u) {
    ZwartyDokument d = wpis.d;
    std::string_view kodyJpk = wpis.kodyJPKV7;
    const RodzajWalutowy* r = rodzajWalutowy(d.typDok());
    const bool zakupZagraniczny = r && r->zakup;
    const bool zakupKraj = zakupKrajowy(d.typDok());
    const DaneDokumentu dane_(d, kodyJpk, wpis.wierszKontrahenta, oznaczenia(kodyJpk, listyOznaczen));
    BlokDokumentu blok(plik, dane_, u, platnosci);
    const std::string dataRejestru = dataZMyslnikami(zakupZagraniczny ? dataWplywuZakupu(d) : d.dataSprzedazy());

    blok.staly("Dokument{");
    blok.staly(zakupZagraniczny ? Literal("\trodzaj_dok =zakupu") : Literal("\trodzaj_dok =sprzedaży"));
    blok.staly("\tnaliczenie_VAT =0");
    plik << "\tid =" << ++licznikDokumentow << koniecWiersza;
    blok.kwota("\tdozaplaty =", d.pozostaloDoZaplaty_WWalucie());
    blok.kwota("\trozrachunek =", d.pozostaloDoZaplaty_WWalucie());
    blok.wiersz("\tFK nazwa =", d.numerDok());
    blok.wiersz("\twaluta =", d.waluta());
    blok.kwota("\tkurs =", d.kursWaluty());
    blok.kwota("\tkwota =", d.sumaBrutto());
    blok.kwota("\twkwota =", d.sumaBrutto_WWalucie());
    for (const char* rodzajKursu : {"kurs CIT/PIT", "kurs VAT"}) {
        blok.staly("\tAtrybutWaluta{");
        blok.kwota("\t\tkurs =", d.kursWaluty());
        blok.wiersz("\t\twaluta =", d.waluta());
        plik << "\t\tdane =" << rodzajKursu << koniecWiersza;
        blok.staly("\t}");
    }
    if (r) {
        plik << "\tobsluguj jak =" << r->obslugujJak << koniecWiersza;
        plik << "\tsymbol FK =" << r->symbol << koniecWiersza;
        plik << "\ttyp_dk =" << r->symbol << koniecWiersza;
        plik << "\trejestr_vat =" << r->rejestrVat << koniecWiersza;
    }
    blok.daty();
    blok.wiersz("\tdatarej =", dataRejestru);
    blok.zakupKodMpp();
    blok.jpkITermin();
    if (r) blok.opis(ustawieniaRodzaju(d.typDok()), true);
    blok.platnosc();
    blok.rozrachunekWzorca(zakupKraj || zakupZagraniczny);
    blok.kontrahent(wierszeKontrahentow, wpis.kluczKontrahenta);
    blok.staly(zakupKraj ? Literal("\ttyp_rejestru_vat =0") : Literal("\ttyp_rejestru_vat =1"));
    sprawdzDekret(d, zapiszDekretWalutowy(plik, d, *zetonyWN, *zetonyMA));
    const std::string dataWystawienia = dataZMyslnikami(d.dataWystawienia());
    dane.stawkiWPliku.dokument(wpis, MIEJSCA_WALUTOWE);
    for (std::size_t i = 0; i < std::size(koszykiWalutowe); ++i) {
        const KoszykRejestru& k = koszykiWalutowe[i];
        if (!rozneOdZera(d.kwota(k.koszyk.brutto))) continue;
        const char* nazwa = r ? nazwaRejestru(*r, i) : nullptr;
        blok.rejestr(nazwa ? r->skrot : nullptr, nazwa, zakupZagraniczny ? Literal("\t\tNaliczony =1") : Literal(),
                     dataRejestru, k, true);
        // Rejestr podatku należnego zakupu zagranicznego powtarza te same kwoty stawki: jeden wiersz stawki.
        rejestrWPliku(dane.stawkiWPliku, d, k);
        if (zakupZagraniczny && i != KOSZYK_OBCY)
            blok.rejestr(r->skrotNalezny, r->nazwyNalezne[i == 0 ? 0 : 1], "\t\tNaliczony =0", dataWystawienia, k,
                         true);
    }
    blok.staly("}");
    return 0;
}
