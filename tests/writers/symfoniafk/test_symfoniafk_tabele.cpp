// Eksport E05 (Symfonia FK), tabele wyprowadzone ręcznie z formatu: wiersze rodzaju i rejestru każdego
// rodzaju krajowego, kody i nazwy rejestrów każdego rodzaju zagranicznego w każdym koszyku, wiersze stawek
// z kwotami wszystkich koszyków w bloku PLN i walutowym, granice 50 i 51 żetonów w zapisach dekretu
// i kod GTU_02 ... GTU_12 w liście JPK_V7 rejestru.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/c4_exp_ust_symfoniafk.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "writers/symfoniafk/zapisy_dekretu.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using Opis = std::string c4_Exp_Ust_SYMFONIAFK::*;

// Fixture owning the export settings. bloki runs the export over the loaded documents and splits
// the output file into per-document blocks, which the static helpers slice further for comparison.
class TabeleSymfoniaFK : public testy::SrodowiskoEksportu {
protected:
    // Domyślne ustawienia bez list JPK_V7 i bez definicji dekretów; forma płatności z pliku.
    TabeleSymfoniaFK() {
        // For each described setting, a non-null default is assigned through the member pointer.
        // In the same iteration, keys ending in _JPKV7, _WN or _MA are then blanked, so the
        // blanking overrides any default for those keys.
        for (const auto& opis : ustawienia.opisUstawien()) {
            if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
            const std::string_view klucz = opis.klucz;
            if (klucz.ends_with("_JPKV7") || klucz.ends_with("_WN") || klucz.ends_with("_MA"))
                ustawienia.*(opis.czlon) = "";
        }
    }

    std::vector<std::string> bloki() {
        // EXPECT rather than ASSERT: a failed generation is reported, but the file is still read,
        // so the block checks report too.
        EXPECT_TRUE(EksportSYMFONIAFK::generuj(ustawienia));
        const std::string plik = plikWFolderze("Plik_wyjściowy.txt");
        std::vector<std::string> wynik;
        // Blocks start at "Dokument{\r\n", and later starts are found as "\r\nDokument{\r\n", so
        // only a marker at the start of a line splits. Each block keeps its trailing CRLF: if the
        // next marker's CR is at 50, the block ends before 52 and the next one starts at 52. The
        // last block runs to the end of the file, and no marker at all gives an empty vector.
        for (std::size_t p = plik.find("Dokument{\r\n"); p != std::string::npos;) {
            const std::size_t nastepny = plik.find("\r\nDokument{\r\n", p);
            wynik.push_back(plik.substr(p, nastepny == std::string::npos ? std::string::npos : nastepny + 2 - p));
            p = nastepny == std::string::npos ? nastepny : nastepny + 2;
        }
        return wynik;
    }
    static bool ma(const std::string& tekst, const std::string& fragment) {
        return tekst.find(fragment) != std::string::npos;
    }
    // Od pierwszego "\tRejestr{" do końca bloku dokumentu.
    static std::string rejestry(const std::string& blok) {
        const std::size_t p = blok.find("\tRejestr{\r\n");
        // Returns "<brak>" instead of calling substr(npos), which would throw, so EXPECT_EQ shows
        // a readable mismatch.
        return p == std::string::npos ? "<brak>" : blok.substr(p);
    }
    // Każdy blok rejestru jako "Skrot|Nazwa|Naliczony|okres|stawka" (brak wiersza: puste pole).
    static std::vector<std::string> skrotRejestrow(const std::string& blok) {
        std::vector<std::string> wynik;
        const std::string poczatek = "\tRejestr{\r\n";
        // Each register is cut at the first "\t}\r\n" after its start, and fields are searched
        // only inside that cut, so a later register's fields are never read. Searching from p + 1
        // moves past the current start.
        for (std::size_t p = blok.find(poczatek); p != std::string::npos; p = blok.find(poczatek, p + 1)) {
            const std::string r = blok.substr(p, blok.find("\t}\r\n", p) - p);
            const auto pole = [&](const std::string& klucz) {
                const std::size_t w = r.find("\t\t" + klucz + " =");
                if (w == std::string::npos) return std::string();
                // The value starts after two tabs, the key and " =", that is key length plus 4;
                // for "Skrot" at w, the value begins at w + 9. A missing key yields an empty
                // field, which the expected strings use for an absent Naliczony.
                const std::size_t od = w + klucz.size() + 4;
                return r.substr(od, r.find("\r\n", od) - od);
            };
            wynik.push_back(pole("Skrot") + "|" + pole("Nazwa") + "|" + pole("Naliczony") + "|" + pole("okres") + "|" +
                            pole("stawka"));
        }
        return wynik;
    }

    c4_Exp_Ust_SYMFONIAFK ustawienia;
};

// Wystawienie 10.01, sprzedaż 08.01, wpływ 12.01; forma "P".
Dokument dokument(const char* typ) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = std::string(typ) + "/1";
    d.dataWystawienia = "20240110";
    d.dataSprzedazy = "20240108";
    d.dataWplywu = "20240112";
    d.terminZaplaty = "20240124";
    d.formaPlatnosci = "P";
    // The contractor key and symbol share the value "K".
    d.kluczKontrahenta = d.symbolKontrahenta = "K";
    d.nazwaKrotka = d.nazwaPelnaKontrahenta = "Firma";
    d.NIP = "5260250274";
    return d;
}

Dokument dokument23(const char* typ) {
    Dokument d = dokument(typ);
    // Only the 23% basket and the totals are set, consistently as 100 + 23 = 123, so each block
    // gets a single register at 23.00.
    d.netto23 = d.sumaNetto = 100, d.VAT23 = d.sumaVAT = 23, d.brutto23 = d.sumaBrutto = 123;
    return d;
}

TEST_F(TabeleSymfoniaFK, WierszeKazdegoRodzajuKrajowego) {
    struct Rodzaj {
        const char* typ;
        Opis opis;
        const char* rodzajDok;
        const char* kod;
        const char* rejestr;
        const char* nazwa;
        // Whether the register carries "Naliczony =1"; in the table only the purchase types do.
        bool naliczony;
        const char* jpk;
        const char* dataRejestru;
        // Whether opis FK ends with " - przelew"; false for RDF, SMRDF and MZKRFoFVS.
        bool zFormaPlatnosci;
        // Written without decimals; the check appends ".000000".
        const char* rozrachunek;
        const char* typRejestru;
    };
    using S = c4_Exp_Ust_SYMFONIAFK;
    // Reguła R (FVZT_WN "N(10)"): rozrachunek zakupu ze znakiem przeciwnym; zakup rejestrowany datą wpływu,
    // sprzedaż bez FP datą sprzedaży. SMRDF i MZKRFoFVS to zestawienia dopisane na końcu listy.
    const Rodzaj rodzaje[] = {
        {"FVZT", &S::FVZT_opis, "zakupu", "FVZ", "rZPV", "Zakup VAT", true, "1", "2024-01-12", true, "-123", "0"},
        {"KFVZT", &S::KFVZT_opis, "zakupu", "FKZ", "rZKV", "Zakup Korekty VAT", true, "2", "2024-01-12", true, "-123",
         "0"},
        {"FVZK", &S::FVZK_opis, "zakupu", "FVZ", "rZPV", "Zakup VAT", true, "1", "2024-01-12", true, "-123", "0"},
        {"KFVZK", &S::KFVZK_opis, "zakupu", "FKZ", "rZKV", "Zakup Korekty VAT", true, "2", "2024-01-12", true, "-123",
         "0"},
        {"FVSF", &S::FVSF_opis, "sprzedaży", "FVS", "rSPV", "Sprzedaż VAT", false, "1", "2024-01-08", true, "123", "1"},
        {"KFVSF", &S::KFVSF_opis, "sprzedaży", "FKS", "rSKV", "Sprzedaż Korekty VAT", false, "2", "2024-01-08", true,
         "123", "1"},
        {"FVSN", &S::FVSN_opis, "sprzedaży", "FVS", "rSPV", "Sprzedaż VAT", false, "1", "2024-01-08", true, "123", "1"},
        {"KFVSN", &S::KFVSN_opis, "sprzedaży", "FKS", "rSKV", "Sprzedaż Korekty VAT", false, "2", "2024-01-08", true,
         "123", "1"},
        {"RDF", &S::RDF_opis, "sprzedaży", "FVS", "rSPV", "Sprzedaż VAT", false, "1", "2024-01-08", false, "123", "1"},
        {"SMRDF", &S::SMRDF_opis, "sprzedaży", "FVS", "rSPV", "Sprzedaż VAT", false, "1", "2024-01-08", false, "123",
         "1"},
        {"MZKRFoFVS", &S::MZKRFoFVS_opis, "sprzedaży", "FKS", "rSKV", "Sprzedaż Korekty VAT", false, "1", "2024-01-08",
         false, "-123", "1"},
    };
    // Enables every domestic type plus the payment-form choice, which supplies the " - przelew"
    // suffix and the payment lines.
    wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVZK_decyzja", "KFVZK_decyzja", "FVSF_decyzja",
                       "KFVSF_decyzja", "FVSN_decyzja", "KFVSN_decyzja", "RDF_decyzja", "SMRDF_decyzja",
                       "MZKRFoFVS_decyzja", "wyborFORMYPLATNOSCI"});
    ustawienia.FVZT_WN = "N(10)";
    // Clears the loaded documents so the output holds only the ones added here.
    wczytaneDokumenty->clear();
    for (const Rodzaj& r : rodzaje) {
        ustawienia.*(r.opis) = std::string("opis ") + r.typ;
        // SMRDF and MZKRFoFVS get no document of their own. The assertion below still expects one
        // block per row of rodzaje, 11 blocks from 9 documents, in table order.
        if (std::string_view(r.typ) != "SMRDF" && std::string_view(r.typ) != "MZKRFoFVS")
            wczytaneDokumenty->dodaj(dokument23(r.typ));
    }

    const std::vector<std::string> b = bloki();
    // ASSERT, not EXPECT, because the loop indexes b by table row.
    ASSERT_EQ(b.size(), std::size(rodzaje));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const Rodzaj& r = rodzaje[i];
        SCOPED_TRACE(r.typ);
        const std::string znak = std::string(r.typ) == "MZKRFoFVS" ? "-" : "";  // zestawienie odejmuje FVSF
        const std::string kwota = znak + "123.000000";
        const std::string G = r.dataRejestru;
        // Document ids are numbered from 1 in output order, so row i must carry id i + 1.
        EXPECT_TRUE(ma(b[i], std::string("Dokument{\r\n\trodzaj_dok =") + r.rodzajDok + "\r\n\tnaliczenie_VAT =0\r\n"
                                 "\tid =" + std::to_string(i + 1) + "\r\n"));
        // One code fills obsluguj jak, symbol FK and typ_dk. The document date is the issue date
        // 2024-01-10 for every type.
        EXPECT_TRUE(ma(b[i], "\tkwota =" + kwota + "\r\n\tobsluguj jak =" + r.kod + "\r\n\tsymbol FK =" + r.kod +
                                 "\r\n\ttyp_dk =" + r.kod + "\r\n\trejestr_vat =" + r.rejestr +
                                 "\r\n\tdata =2024-01-10\r\n"));
        EXPECT_TRUE(ma(b[i], "\tdatarej =" + G + "\r\n\tdataZakupu =2024-01-08\r\n"));
        EXPECT_TRUE(ma(b[i], std::string("\tmppFlags =0\r\n\tjpk =") + r.jpk + "\r\n\tJPK_V7 =\r\n"));
        // Form "P" is written as przelew with payment register BANK for every type, including
        // those whose opis FK has no suffix.
        EXPECT_TRUE(ma(b[i], std::string("\topis FK =opis ") + r.typ + (r.zFormaPlatnosci ? " - przelew" : "") +
                                 "\r\n\trejestr_platnosci =BANK\r\n\tforma_platnosci =przelew\r\n\trozrachunek =" +
                                 r.rozrachunek + ".000000\r\n\tkhid ="));
        EXPECT_TRUE(ma(b[i], std::string("\ttyp_rejestru_vat =") + r.typRejestru + "\r\n"));
        // Compares the whole tail from the first register. The register must therefore be the only
        // one, carry the same date G in okres and datarej, and be followed directly by the block's
        // closing "}".
        EXPECT_EQ(rejestry(b[i]), std::string("\tRejestr{\r\n\t\tSkrot =") + r.rejestr + "\r\n\t\tNazwa =" + r.nazwa +
                                      "\r\n" + (r.naliczony ? "\t\tNaliczony =1\r\n" : "") +
                                      "\t\tJPK_V7 =\r\n\t\tABC =1\r\n\t\tokres =" + G + "\r\n\t\tdatarej =" + G +
                                      "\r\n\t\tstawka =23.00\r\n\t\tbrutto =" + kwota + "\r\n\t\tnetto =" + znak +
                                      "100.000000\r\n\t\tVAT =" + znak + "23.000000\r\n\t}\r\n}\r\n");
    }
}

// Stawki koszyków bloku walutowego w kolejności: 23, 22, 8, 7, 5, 3, 0, NP, ZW, obca.
const char* const STAWKI_WALUTOWE[] = {"23.00", "22.00", "8.00", "7.00", "5.00", "3.00", "0.00", "-2", "-1",
                                       "19.000000"};

// Every foreign type, with all baskets filled, in EUR at rate 4. Each block's registers are
// checked basket by basket through skrotRejestrow.
TEST_F(TabeleSymfoniaFK, KodyINazwyRejestrowKazdegoRodzajuZagranicznego) {
    struct Rodzaj {
        const char* typ;
        Opis opis;
        const char* rodzajDok;
        const char* obslugujJak;
        const char* symbol;
        const char* rejestrVat;
        const char* skrot;
        const char* nazwa1;   // koszyk 23%
        const char* nazwa2;   // koszyk 22%
        const char* nazwaN;   // koszyki 8% ... obca
        bool tylkoObca;       // Skrot i Nazwa tylko w koszyku stawki obcej
        const char* skrotNalezny;  // drugi rejestr zakupu zagranicznego, koszyki 1 ... 9
        const char* nazwaNalezny1;
        const char* nazwaNaleznyN;
    };
    using S = c4_Exp_Ust_SYMFONIAFK;
    const Rodzaj rodzaje[] = {
        {"FVSWALOPL", &S::FVSWALOPL_opis, "sprzedaży", "FVS", "WPL", "rWPL", "rWPL",
         "FV sprzdaży zagran. opod. w PL", "FV sprzdaży zagran. opod. w PL", "FV sprzdaży zagr. opod. w PL", false, "",
         "", ""},
        {"KFVSWALOPL", &S::KFVSWALOPL_opis, "sprzedaży", "FKS", "WPK", "rWPK", "rWPK",
         "Korekta FV sprzdaży zagran. opod. w PL", "Korekta FV sprzdaży zagran. opod. w PL",
         "Korekta FV sprzdaży zagr. opod. w PL", false, "", "", ""},
        {"FVSWALNP", &S::FVSWALNP_opis, "sprzedaży", "FVS", "WNP", "rWNP", "rWNP", "FV sprzedaży zagran. stawka NP",
         "FV sprzedaży zagran. stawka NP", "FV sprzedaży zagran. stawka NP", false, "", "", ""},
        {"KFVSWALNP", &S::KFVSWALNP_opis, "sprzedaży", "FKS", "WNK", "rWNK", "rWNK",
         "Korekta FV sprzedaży zagran. stawka NP", "Korekta FV sprzedaży zagran. stawka NP",
         "Korekta FV sprzedaży zagran. stawka NP", false, "", "", ""},
        {"FVSWALZEROP", &S::FVSWALZEROP_opis, "sprzedaży", "WDT/DEX", "WZP", "rWZP", "rWZP",
         "FV sprzedaży zagran. stawka 0%", "FV sprzedaży zagr. stawka 0%", "FV sprzedaży zagr. stawka 0%", false, "",
         "", ""},
        {"KFVSWALZEROP", &S::KFVSWALZEROP_opis, "sprzedaży", "WDT/DEX", "WZP", "rWZP", "rWZK",
         "Korekta FV sprzed. zagran. stawka 0%", "Korekta FV sprzed. zagr. stawka 0%",
         "Korekta FV sprzed. zagr. stawka 0%", false, "", "", ""},
        {"FVSWALOBCA", &S::FVSWALOBCA_opis, "sprzedaży", "FVS", "WSZ", "rWSZ", "rWSZ", "", "",
         "FV sprzedaży zagr. - opod zagr.", true, "", "", ""},
        {"KFVSWALOBCA", &S::KFVSWALOBCA_opis, "sprzedaży", "FKS", "WSK", "rWSK", "rWSK", "", "",
         "Korekta FV sprzed. zagr. - opod. zagr.", true, "", "", ""},
        {"FVZWAL", &S::FVZWAL_opis, "zakupu", "WNT/DIM", "ZWA", "rZWA", "rZWA", "Faktura zakupu zagran.",
         "Faktura zakupu zagraniczna", "Faktura zakupu zagraniczna", false, "rZWAN",
         "Faktura zakupu zagran. - pod. należny", "Faktura zakupu zagraniczna - pod. należny"},
        {"KFVZWAL", &S::KFVZWAL_opis, "zakupu", "WNT/DIM", "ZWK", "rZWK", "rZWK", "Korekta faktury zakupu zagran.",
         "Korekta faktury zakupu zagraniczna", "Korekta faktury zakupu zagraniczna", false, "rZWKN",
         "Korekta faktury zakupu zagran. - pod. należny", "Korekta faktury zakupu zagran. - pod. należny"},
    };
    wlacz(ustawienia, {"FVSWALOPL_decyzja", "KFVSWALOPL_decyzja", "FVSWALNP_decyzja", "KFVSWALNP_decyzja",
                       "FVSWALZEROP_decyzja", "KFVSWALZEROP_decyzja", "FVSWALOBCA_decyzja", "KFVSWALOBCA_decyzja",
                       "FVZWAL_decyzja", "KFVZWAL_decyzja", "wyborFORMYPLATNOSCI"});
    wczytaneDokumenty->clear();
    for (const Rodzaj& r : rodzaje) {
        ustawienia.*(r.opis) = std::string("opis ") + r.typ;
        Dokument d = dokument(r.typ);
        testy::wypelnijWszystkieKoszyki(d);
        d.waluta = "EUR";
        d.kursWaluty = 4;
        wczytaneDokumenty->dodaj(d);
    }

    const std::vector<std::string> b = bloki();
    ASSERT_EQ(b.size(), std::size(rodzaje));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const Rodzaj& r = rodzaje[i];
        SCOPED_TRACE(r.typ);
        // Only the two purchase rows have a second register name, so a non-empty skrotNalezny
        // marks a purchase. Purchases use the receipt date 2024-01-12; sales use the sale date.
        const bool zakup = *r.skrotNalezny != '\0';
        EXPECT_TRUE(ma(b[i], std::string("Dokument{\r\n\trodzaj_dok =") + r.rodzajDok + "\r\n"));
        EXPECT_TRUE(ma(b[i], std::string("\tobsluguj jak =") + r.obslugujJak + "\r\n\tsymbol FK =" + r.symbol +
                                 "\r\n\ttyp_dk =" + r.symbol + "\r\n\trejestr_vat =" + r.rejestrVat + "\r\n\tdata ="));
        EXPECT_TRUE(ma(b[i], std::string("\tdatarej =") + (zakup ? "2024-01-12" : "2024-01-08") + "\r\n"));
        EXPECT_TRUE(ma(b[i], std::string("\topis FK =opis ") + r.typ + " - przelew\r\n"));
        // Every foreign type has typ_rejestru_vat 1, whereas the domestic purchases in the test
        // above have 0.
        EXPECT_TRUE(ma(b[i], "\ttyp_rejestru_vat =1\r\n"));

        std::vector<std::string> oczekiwane;
        for (std::size_t k = 0; k < std::size(STAWKI_WALUTOWE); ++k) {
            // Index 9 is the foreign-rate basket. OBCA types write Skrot and Nazwa only there;
            // their other baskets give empty first two fields.
            const bool zNazwa = !r.tylkoObca || k == 9;
            const char* nazwa = k == 0 ? r.nazwa1 : k == 1 ? r.nazwa2 : r.nazwaN;
            oczekiwane.push_back((zNazwa ? std::string(r.skrot) + "|" + nazwa : std::string("|")) + "|" +
                                 (zakup ? "1" : "") + "|" + (zakup ? "2024-01-12" : "2024-01-08") + "|" +
                                 STAWKI_WALUTOWE[k]);
            // Purchases get a second register for each basket except the foreign rate, with
            // Naliczony 0 and the issue date. Example for FVZWAL at k = 0: "rZWA|Faktura zakupu
            // zagran.|1|2024-01-12|23.00", then "rZWAN|Faktura zakupu zagran. - pod.
            // należny|0|2024-01-10|23.00".
            if (zakup && k < 9)
                oczekiwane.push_back(std::string(r.skrotNalezny) + "|" + (k == 0 ? r.nazwaNalezny1 : r.nazwaNaleznyN) +
                                     "|0|2024-01-10|" + STAWKI_WALUTOWE[k]);
        }
        EXPECT_EQ(skrotRejestrow(b[i]), oczekiwane);
    }
}

// Builds the expected rSPV register of the FVSN block for one basket, dated with the sale date.
std::string rejestrPln(const std::string& stawka, const std::string& brutto, const std::string& netto,
                       const std::string& vat) {
    return "\tRejestr{\r\n\t\tSkrot =rSPV\r\n\t\tNazwa =Sprzedaż VAT\r\n\t\tJPK_V7 =\r\n\t\tABC =1\r\n"
           "\t\tokres =2024-01-08\r\n\t\tdatarej =2024-01-08\r\n\t\tstawka =" + stawka + "\r\n\t\tbrutto =" + brutto +
           "\r\n\t\tnetto =" + netto + "\r\n\t\tVAT =" + vat + "\r\n\t}\r\n";
}

// Builds the expected rWNP register of the FVSWALNP block. The PLN and currency amount lines are
// passed in prebuilt, so each basket supplies both.
std::string rejestrWalutowy(const std::string& stawka, const std::string& pln, const std::string& waluta) {
    return "\tRejestr{\r\n\t\tSkrot =rWNP\r\n\t\tNazwa =FV sprzedaży zagran. stawka NP\r\n\t\tJPK_V7 =\r\n"
           "\t\tABC =1\r\n\t\tokres =2024-01-08\r\n\t\tdatarej =2024-01-08\r\n\t\tstawka =" + stawka + "\r\n" + pln +
           waluta + "\t}\r\n";
}

std::string kwotyPln(const std::string& brutto, const std::string& netto, const std::string& vat) {
    return "\t\tbrutto =" + brutto + "\r\n\t\tnetto =" + netto + "\r\n\t\tVAT =" + vat + "\r\n";
}

std::string kwotyWaluty(const std::string& brutto, const std::string& netto, const std::string& vat) {
    return "\t\tbruttoWaluta =" + brutto + "\r\n\t\tnettoWaluta =" + netto + "\r\n\t\tvatWaluta =" + vat + "\r\n";
}

// In the 23% basket, the currency amounts are the PLN amounts divided by rate 4: 100/4 = 25, 23/4
// = 5.75 and 123/4 = 30.75.
TEST_F(TabeleSymfoniaFK, StawkiWszystkichKoszykowWBlokuPlnIWalutowym) {
    wlacz(ustawienia, {"FVSN_decyzja", "FVSWALNP_decyzja"});
    Dokument krajowy = dokument("FVSN");
    testy::wypelnijWszystkieKoszyki(krajowy);
    Dokument walutowy = dokument("FVSWALNP");
    testy::wypelnijWszystkieKoszyki(walutowy);
    walutowy.waluta = "EUR";
    walutowy.kursWaluty = 4;
    *wczytaneDokumenty = {krajowy, walutowy};

    const std::vector<std::string> b = bloki();
    // ASSERT before indexing b[0] and b[1].
    ASSERT_EQ(b.size(), 2u);
    // Blok PLN: bez NP i stawki obcej, zwolniona przed 0%.
    EXPECT_EQ(rejestry(b[0]), rejestrPln("23.00", "123.000000", "100.000000", "23.000000") +
                                  rejestrPln("22.00", "244.000000", "200.000000", "44.000000") +
                                  rejestrPln("8.00", "324.000000", "300.000000", "24.000000") +
                                  rejestrPln("7.00", "428.000000", "400.000000", "28.000000") +
                                  rejestrPln("5.00", "525.000000", "500.000000", "25.000000") +
                                  rejestrPln("3.00", "618.000000", "600.000000", "18.000000") +
                                  rejestrPln("-1", "800.020000", "800.000000", "0.020000") +
                                  rejestrPln("0.00", "700.010000", "700.000000", "0.010000") + "}\r\n");
    // Blok walutowy: 0%, NP, zwolniona, obca; kwoty PLN i w walucie.
    EXPECT_EQ(rejestry(b[1]),
              rejestrWalutowy("23.00", kwotyPln("123.000000", "100.000000", "23.000000"),
                              kwotyWaluty("30.750000", "25.000000", "5.750000")) +
                  rejestrWalutowy("22.00", kwotyPln("244.000000", "200.000000", "44.000000"),
                                  kwotyWaluty("61.000000", "50.000000", "11.000000")) +
                  rejestrWalutowy("8.00", kwotyPln("324.000000", "300.000000", "24.000000"),
                                  kwotyWaluty("81.000000", "75.000000", "6.000000")) +
                  rejestrWalutowy("7.00", kwotyPln("428.000000", "400.000000", "28.000000"),
                                  kwotyWaluty("107.000000", "100.000000", "7.000000")) +
                  rejestrWalutowy("5.00", kwotyPln("525.000000", "500.000000", "25.000000"),
                                  kwotyWaluty("131.250000", "125.000000", "6.250000")) +
                  rejestrWalutowy("3.00", kwotyPln("618.000000", "600.000000", "18.000000"),
                                  kwotyWaluty("154.500000", "150.000000", "4.500000")) +
                  rejestrWalutowy("0.00", kwotyPln("700.010000", "700.000000", "0.010000"),
                                  kwotyWaluty("175.250000", "175.000000", "0.250000")) +
                  rejestrWalutowy("-2", kwotyPln("900.030000", "900.000000", "0.030000"),
                                  kwotyWaluty("225.750000", "225.000000", "0.750000")) +
                  rejestrWalutowy("-1", kwotyPln("800.020000", "800.000000", "0.020000"),
                                  kwotyWaluty("200.500000", "200.000000", "0.500000")) +
                  rejestrWalutowy("19.000000", kwotyPln("1190.000000", "1000.000000", "190.000000"),
                                  kwotyWaluty("297.500000", "250.000000", "47.500000")) +
                  "}\r\n");
}

// Kod GTU idzie do listy JPK_V7 rejestru, nie do listy oznaczeń dokumentu.
class GtuSymfoniaFK : public TabeleSymfoniaFK, public ::testing::WithParamInterface<int> {};

// The GTU code follows MPP in kodyJPKV7. The document-level JPK_V7 line keeps only MPP, while the
// register's JPK_V7 line holds the code alone.
TEST_P(GtuSymfoniaFK, KodWRejestrzeNieWOznaczeniach) {
    const std::string kod = testy::kodGtu(GetParam());
    wlacz(ustawienia, {"FVSN_decyzja"});
    Dokument d = dokument23("FVSN");
    d.kodyJPKV7 = " MPP " + kod;
    *wczytaneDokumenty = {d};
    const std::vector<std::string> b = bloki();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(ma(b[0], "\tJPK_V7 =MPP\r\n"));
    EXPECT_TRUE(ma(b[0], "\t\tJPK_V7 =" + kod + "\r\n"));
}

// Runs the test once per value from testy::zakresGtu, naming each run with testy::nazwaTestuGtu.
INSTANTIATE_TEST_SUITE_P(Kody, GtuSymfoniaFK, testy::zakresGtu(), testy::nazwaTestuGtu);

// Skrót zapisów: "strona kwota konto Id Pozycja ZapisRownolegly".
std::vector<std::string> zapisy(const Dokument& d, const ListaTekstow& wn, const ListaTekstow& ma) {
    StrumienWyjsciowy plik;
    // Six decimals, so amounts match the "100.000000" form in the expectations.
    plik.ustawMiejscaDziesietne(6);
    zapiszDekretKrajowy(plik, testy::spakowany(d), wn, ma);
    const std::string tresc = plik.tresc();
    std::vector<std::string> wynik;
    // Each field is the first "\t\t<key> =" at or after the Zapis start, so entries are read in
    // output order.
    const auto pole = [&](std::size_t od, const std::string& klucz) {
        const std::size_t p = tresc.find("\t\t" + klucz + " =", od) + klucz.size() + 4;
        return tresc.substr(p, tresc.find("\r\n", p) - p);
    };
    for (std::size_t p = tresc.find("\tZapis{"); p != std::string::npos; p = tresc.find("\tZapis{", p + 1))
        wynik.push_back(pole(p, "strona") + " " + pole(p, "kwota") + " " + pole(p, "konto") + " " +
                        pole(p, "IdDlaRozliczen") + " " + pole(p, "Pozycja") + " " + pole(p, "ZapisRownolegly"));
    return wynik;
}

// Żetony "kod(prefiks<numer>)" od numeru od do numeru do włącznie.
ListaTekstow zetony(const std::string& kod, const std::string& prefiks, int od, int doNumeru) {
    ListaTekstow wynik;
    // For example, zetony("N", "w", 0, 2) gives "N(w0)", "N(w1)" and "N(w2)"; od above doNumeru
    // gives an empty list.
    for (int i = od; i <= doNumeru; ++i) wynik.push_back(kod + "(" + prefiks + std::to_string(i) + ")");
    return wynik;
}

// a is taken by value, so the caller's list is left untouched.
ListaTekstow polacz(ListaTekstow a, const ListaTekstow& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Netto 100, VAT 23, brutto 123.
Dokument dokumentDekretu(const char* typ) {
    Dokument d = dokument23(typ);
    d.numerDok = "F/1";
    return d;
}

// With dokumentDekretu's amounts, each N token posts the net 100. W[0] takes Pozycja 1 and W[j]
// takes j + 2, so W[50] lands at 52 and no entry here uses Pozycja 2. IdDlaRozliczen and
// ZapisRownolegly stay 0 throughout.
TEST(GraniceZapisowSymfoniaFK, WNPrzyOtwartymSaldzieNajwyzej50ZetonowPoPierwszym) {
    // Saldo stale otwarte, bez strony MA: zapisane W[0] i W[1] ... W[50]; W[51] ... W[60] już nie.
    std::vector<std::string> oczekiwane = {"WN 100.000000 w0 1 0 0"};
    for (int j = 1; j <= 50; ++j)
        oczekiwane.push_back("WN 100.000000 w" + std::to_string(j) + " " + std::to_string(j + 2) + " 0 0");
    EXPECT_EQ(zapisy(dokumentDekretu("FVZT"), zetony("N", "w", 0, 60), {}), oczekiwane);
}

TEST(GraniceZapisowSymfoniaFK, OdWNPo50ZetonowKazdejPetliI51ZetonowMA) {
    // M[0] zamyka saldo po W[0]; potem 50 żetonów WN bez względu na saldo, M[1], 50 żetonów WN przy
    // otwartym saldzie (W[101] ... W[120] zostają), żetony MA od i = 2 do i = 51 (M[52] ... M[59] zostają).
    const ListaTekstow W = zetony("N", "w", 0, 120);
    // M[0] and M[1] are N tokens posting 100. From M[2] on they are V tokens posting the VAT of
    // 23, which is where the expected MA lines switch amounts.
    const ListaTekstow M = polacz(zetony("N", "m", 0, 1), zetony("V", "m", 2, 59));
    std::vector<std::string> oczekiwane = {"WN 100.000000 w0 1 0 0", "MA 100.000000 m0 2 0 0"};
    // Every entry after M[0] carries IdDlaRozliczen 1 and ZapisRownolegly 33 instead of 0 and 0.
    for (int j = 1; j <= 50; ++j)
        oczekiwane.push_back("WN 100.000000 w" + std::to_string(j) + " " + std::to_string(j + 2) + " 1 33");
    oczekiwane.push_back("MA 100.000000 m1 101 1 33");
    for (int j = 51; j <= 100; ++j)
        oczekiwane.push_back("WN 100.000000 w" + std::to_string(j) + " " + std::to_string(j + 2) + " 1 33");
    for (int i = 2; i <= 51; ++i)
        oczekiwane.push_back("MA 23.000000 m" + std::to_string(i) + " " + std::to_string(i + 3) + " 1 33");
    EXPECT_EQ(zapisy(dokumentDekretu("FVZT"), W, M), oczekiwane);
}

TEST(GraniceZapisowSymfoniaFK, OdMAPo50ZetonowKazdejPetliI51ZetonowWN) {
    // Saldo otwarte przez cały dekret: M[1] ... M[50] w kroku pierwszym, W[1], M[51] ... M[100]
    // (M[101] ... M[120] zostają), W[2] ... W[51] (W[52] ... W[59] zostają).
    const ListaTekstow W = polacz({"B(w0)", "-B(w1)"}, zetony("N", "w", 2, 59));
    const ListaTekstow M = polacz({"N(m0)"}, zetony("-V", "m", 1, 120));
    std::vector<std::string> oczekiwane = {"WN 123.000000 w0 1 0 0", "MA 100.000000 m0 2 0 0"};
    for (int j = 1; j <= 50; ++j)
        oczekiwane.push_back("MA -23.000000 m" + std::to_string(j) + " " + std::to_string(j + 2) + " 0 0");
    oczekiwane.push_back("WN -123.000000 w1 101 1 33");
    for (int j = 51; j <= 100; ++j)
        oczekiwane.push_back("MA -23.000000 m" + std::to_string(j) + " " + std::to_string(j + 2) + " 1 33");
    for (int i = 2; i <= 51; ++i)
        oczekiwane.push_back("WN 100.000000 w" + std::to_string(i) + " " + std::to_string(i + 3) + " 1 33");
    // Uses FVSN, where the two tests above use FVZT; the amounts come from the same
    // dokumentDekretu.
    EXPECT_EQ(zapisy(dokumentDekretu("FVSN"), W, M), oczekiwane);
}

}  // namespace
