// Eksport E04 (enova365 XML): definicje stawek elementów VAT dokumentu krajowego i walutowego z kwotą
// w każdym koszyku, opisy wszystkich rodzajów obu list, relacja procedury każdego z kodów GTU_02 ... GTU_12
// i cała tabela identyfikatorów krajów, wyprowadzone ręcznie z tabel formatu.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/c4_exp_ust_enova.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/enova/eksport_enova.h"
#include "model/lista_dokumentow.h"

namespace {

// Fixture for every test here, including the parameterised GTU suite. The constructor passes all
// seventeen "_decyzja" keys of both lists to wlacz for ustawienia. These are the same seventeen
// kinds that OpisKazdegoRodzajuObuList expects descriptions for.
class TabeleEnova : public testy::SrodowiskoEksportu {
protected:
    TabeleEnova() {
        wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVZK_decyzja", "KFVZK_decyzja", "FVSF_decyzja",
                           "KFVSF_decyzja", "FVSN_decyzja", "KFVSN_decyzja", "RDF_decyzja", "FVSWALOPL_decyzja",
                           "KFVSWALOPL_decyzja", "FVSWALNP_decyzja", "KFVSWALNP_decyzja", "FVSWALZEROP_decyzja",
                           "KFVSWALZEROP_decyzja", "FVZWAL_decyzja", "KFVZWAL_decyzja"});
    }
    // Runs the export with the current ustawienia and returns Plik_wyjściowy.xml from the test
    // folder. An empty string from bledyXmllint means xmllint reported nothing. Both checks are
    // EXPECT, so after a failed export the caller still compares whatever text the file holds.
    std::string generujIPrzeczytaj() {
        EXPECT_TRUE(EksportENOVA::generuj(ustawienia));
        const std::string xml = plikWFolderze("Plik_wyjściowy.xml");
        EXPECT_EQ(testy::bledyXmllint(xml), "");
        return xml;
    }
    // Każdy element VAT pliku jako "definicja|status|procent|źródłowa|netto|VAT|brutto".
    std::vector<std::string> elementyVat(const Dokument& d) {
        *wczytaneDokumenty = {d};
        // The register assignment above leaves d as the only document, so every element found
        // below belongs to it.
        const std::string xml = generujIPrzeczytaj();
        std::vector<std::string> wynik;
        // The trailing space in the search text matches only opening tags of this exact element.
        // Searching again from p + 1 moves past the tag just handled.
        for (std::size_t p = xml.find("<ElemEwidencjiVATAkcyzy "); p != std::string::npos;
             p = xml.find("<ElemEwidencjiVATAkcyzy ", p + 1)) {
            // Each element is cut out up to its own closing tag, so wartosc reads fields of this
            // element and not of the next one. If the closing tag were missing, npos minus p makes
            // substr take the rest of the file.
            const std::string e = xml.substr(p, xml.find("</ElemEwidencjiVATAkcyzy>", p) - p);
            wynik.push_back(wartosc(e, "DefinicjaStawki") + "|" + wartosc(e, "Status") + "|" + wartosc(e, "Procent") +
                            "|" + wartosc(e, "Zrodlowa") + "|" + wartosc(e, "Netto") + "|" + wartosc(e, "VAT") + "|" +
                            wartosc(e, "Brutto"));
        }
        return wynik;
    }

    // Settings handed to EksportENOVA by every test; tests change its fields before generating.
    c4_Exp_Ust_ENOVA ustawienia;
};

// Sample document D/1 with every rate bucket filled. The expected elements show the amounts this
// fill gives, e.g. the 23% bucket with net 100.00, VAT 23.00 and gross 123.00.
Dokument dokument(const char* typ) {
    Dokument d = testy::dokumentPrzykladowy(typ, "D/1", "20240410", "", "",
                                            {"A", "A", "A", "A", "", "", "", "", "", ""});
    testy::wypelnijWszystkieKoszyki(d);
    return d;
}

// Splices a four-digit number into a fixed identifier template: stawka("0010") gives
// "00000000-0001-0003-0010-000000000000".
std::string stawka(const char* numer) { return std::string("00000000-0001-0003-") + numer + "-000000000000"; }

// Elementy VAT od 23% do zwolnionej, wspólne obu list (kwoty PLN wszystkich koszyków).
std::vector<std::string> stawkiOdPodstawowejDoZwolnionej() {
    // Order matters because the tests compare vectors element by element. Each test appends its 0%
    // entry, and the NP entry where there is one, after these seven.
    return {
        stawka("0010") + "|Opodatkowana|23%|23%|100.00|23.00|123.00",
        stawka("0003") + "|Opodatkowana|22%|22%|200.00|44.00|244.00",
        stawka("0011") + "|Opodatkowana|8%|8%|300.00|24.00|324.00",
        stawka("0005") + "|Opodatkowana|7%|7%|400.00|28.00|428.00",
        stawka("0008") + "|Opodatkowana|5%|5%|500.00|25.00|525.00",
        stawka("0006") + "|Opodatkowana|3%|3%|600.00|18.00|618.00",
        stawka("0002") + "|Zwolniona|0|0|800.00|0.02|800.02",
    };
}

// The domestic FVSN document yields eight elements: the common seven plus 0% written as "0.00%".
// There is no NP element even though every bucket is filled.
TEST_F(TabeleEnova, ElementyDokumentuKrajowegoOsiemStawekBezNP) {
    std::vector<std::string> oczekiwane = stawkiOdPodstawowejDoZwolnionej();
    oczekiwane.push_back(stawka("0007") + "|Opodatkowana|0.00%|0.00%|700.00|0.01|700.01");
    EXPECT_EQ(elementyVat(dokument("FVSN")), oczekiwane);
}

// With EUR at rate 4 the amounts stay the PLN bucket values (700.00, not 2800.00 or 175.00). Here
// 0% is written as "0%", and the NP element with 900.00 closes the list as the ninth.
TEST_F(TabeleEnova, ElementyDokumentuWalutowegoDziewiecStawekWPln) {
    Dokument d = dokument("FVSWALNP");
    d.waluta = "EUR";
    d.kursWaluty = 4;
    std::vector<std::string> oczekiwane = stawkiOdPodstawowejDoZwolnionej();
    oczekiwane.push_back(stawka("0007") + "|Opodatkowana|0%|0%|700.00|0.01|700.01");
    oczekiwane.push_back(stawka("0001") + "|Opodatkowana|NP%|NP%|900.00|0.03|900.03");
    EXPECT_EQ(elementyVat(d), oczekiwane);
}

TEST_F(TabeleEnova, OpisKazdegoRodzajuObuList) {
    struct Przypadek {
        const char* rodzaj;
        const char* opis;  // UTF-8
    };
    // Kolejność pliku: najpierw lista krajowa, potem walutowa.
    const Przypadek przypadki[] = {
        {"FVZT", "faktura zakupu - towar"},
        {"KFVZT", "korekta zakupu - towar"},
        {"FVZK", "faktura zakupu - koszty"},
        {"KFVZK", "korekta zakupu - koszty"},
        {"FVSF", "faktura sprzeda\xC5\xBC" "y"},
        {"KFVSF", "korekta faktury sprzeda\xC5\xBC" "y"},
        {"FVSN", "faktura sprzeda\xC5\xBC" "y"},
        {"KFVSN", "korekta faktury sprzeda\xC5\xBC" "y"},
        {"RDF", "raporty fiskalne dobowe"},
        {"FVSWALOPL", "FVS zagraniczna opod. PL"},
        {"KFVSWALOPL", "korekta FVS zagr. opod. PL"},
        {"FVSWALNP", "FVS stawka NP"},
        {"KFVSWALNP", "korekta FVS stawka NP"},
        {"FVSWALZEROP", "FVS stawka 0%"},
        {"KFVSWALZEROP", "korekta FVS stawka 0%"},
        {"FVZWAL", "Faktura zakupu zagraniczna"},
        {"KFVZWAL", "Korekta faktury zak. zagr."},
    };
    ustawienia.generujPlatnosci = "0";  // bez płatności Opis jest raz na dokument
    // Documents are added in array order, which is also the order the file must keep for the
    // index-based lookups below.
    for (const auto& p : przypadki) wczytaneDokumenty->dodaj(dokument(p.rodzaj));
    const std::string xml = generujIPrzeczytaj();
    // wartosc with an index returns the i-th Opis in the file, so case i must match the i-th
    // document added.
    for (std::size_t i = 0; i < std::size(przypadki); ++i)
        EXPECT_EQ(wartosc(xml, "Opis", i), przypadki[i].opis) << przypadki[i].rodzaj;
    // Asking for one Opis past the last must give "<brak>", so no eighteenth Opis may appear in
    // the file.
    EXPECT_EQ(wartosc(xml, "Opis", std::size(przypadki)), "<brak>");
}

// Relacje sprzedaży GTU_01 ... GTU_13 mają numery procedur 0001 ... 0013; zakup nie ma relacji GTU.
class GtuEnova : public TabeleEnova, public ::testing::WithParamInterface<int> {};

TEST_P(GtuEnova, RelacjaSprzedazyZNumeremKoduBezRelacjiZakupu) {
    // n is used both for the code text through kodGtu and for the expected procedure number.
    const int n = GetParam();
    Dokument sprzedaz = dokument("FVSN");
    // Codes are kept as one string with a space before each code, the same form the other tests
    // use.
    sprzedaz.kodyJPKV7 = " " + testy::kodGtu(n);
    Dokument zakup = dokument("FVZT");
    // The purchase carries the same code, so the single-relation count below proves purchases get
    // no relation.
    zakup.kodyJPKV7 = sprzedaz.kodyJPKV7;
    *wczytaneDokumenty = {sprzedaz, zakup};
    const std::string xml = generujIPrzeczytaj();

    // Pads n to four digits: 2 gives "0002", 12 gives "0012".
    const std::string numer = (n < 10 ? "000" : "00") + std::to_string(n);
    // The relation must sit directly between the sale's closing DokEwidencji and the purchase's
    // opening one, with CR LF line ends. It must point at DokEwidencji_1, the first document in
    // the register.
    const std::string relacja = "</DokEwidencji>\r\n<RelProceduraVAT id=\"RelProceduraVAT_1\" business=\"false\">\r\n"
                                " <Dokument>DokEwidencji_1</Dokument>\r\n<Procedura>00000000-0001-0044-" +
                                numer + "-000000000000</Procedura>\r\n</RelProceduraVAT>\r\n<DokEwidencji ";
    EXPECT_NE(xml.find(relacja), std::string::npos) << testy::kodGtu(n);
    // Counts every RelProceduraVAT start tag; exactly one means the purchase with the same code
    // produced none.
    std::size_t relacje = 0;
    for (std::size_t p = xml.find("<RelProceduraVAT "); p != std::string::npos;
         p = xml.find("<RelProceduraVAT ", p + 1))
        ++relacje;
    EXPECT_EQ(relacje, 1u);
}

// Parameter values and test names come from zakresGtu and nazwaTestuGtu.
INSTANTIATE_TEST_SUITE_P(Kody, GtuEnova, testy::zakresGtu(), testy::nazwaTestuGtu);

TEST_F(TabeleEnova, TabelaKrajowCala) {
    // Each entry is exactly nine characters (two letters, a space, four digits, a comma and a
    // space), the last entry included. The stepping loop below depends on this.
    const char* const tabela =
        "AD 0001, AE 0002, AF 0003, AG 0004, AI 0005, AL 0006, AM 0007, AN 0008, AO 0009, AQ 0010, AR 0011, AS 0012, "
        "AT 0013, AU 0014, AW 0015, AX 0016, AZ 0017, BA 0029, BB 0023, BD 0021, BE 0024, BF 0247, BG 0038, BH 0020, "
        "BI 0040, BJ 0068, BL 0193, BM 0026, BN 0037, BO 0028, BR 0032, BS 0019, BT 0027, BV 0031, BW 0030, BY 0041, "
        "BZ 0033, CA 0045, CC 0055, CD 0061, CF 0048, CG 0060, CH 0222, CI 0119, CK 0062, CL 0051, CM 0044, CN 0052, "
        "CO 0057, CR 0063, CU 0065, CV 0046, CX 0054, CY 0066, CZ 0067, DE 0093, DJ 0088, DK 0069, DM 0070, DO 0071, "
        "DZ 0018, EC 0072, EE 0077, EG 0239, EH 0216, ER 0076, ES 0215, ET 0075, FI 0082, FJ 0081, FK 0079, FM 0173, "
        "FO 0078, FR 0084, GA 0089, GB 0240, GD 0099, GE 0090, GF 0085, GG 0241, GH 0094, GI 0095, GL 0098, GM 0091, "
        "GN 0103, GP 0100, GQ 0074, GR 0097, GS 0080, GT 0102, GU 0101, GW 0185, GY 0104, HK 0109, HM 0106, HN 0108, "
        "HR 0064, HT 0105, HU 0110, ID 0113, IE 0116, IL 0117, IM 0243, IN 0112, IO 0034, IQ 0115, IR 0114, IS 0111, "
        "IT 0118, JE 0242, JM 0120, JO 0123, JP 0121, KE 0124, KG 0128, KH 0042, KI 0096, KM 0058, KN 0195, KP 0125, "
        "KR 0126, KW 0127, KY 0047, KZ 0122, LA 0129, LB 0130, LC 0197, LI 0135, LK 0049, LR 0133, LS 0131, LT 0136, "
        "LU 0137, LV 0132, LY 0134, MA 0154, MC 0149, MD 0151, ME 0152, MF 0198, MG 0139, MH 0174, MK 0238, ML 0143, "
        "MM 0039, MN 0150, MO 0138, MP 0171, MQ 0145, MR 0146, MS 0153, MT 0144, MU 0147, MV 0142, MW 0140, MX 0148, "
        "MY 0141, MZ 0155, NA 0157, NC 0163, NE 0167, NF 0169, NG 0168, NI 0166, NL 0160, NO 0170, NP 0159, NR 0158, "
        "NU 0255, NZ 0165, OM 0156, PA 0177, PE 0180, PF 0086, PG 0178, PH 0181, PK 0176, PL 0183, PM 0199, PN 0182, "
        "PR 0187, PS 0092, PT 0184, PW 0175, PY 0179, QA 0188, RE 0189, RO 0190, RS 0205, RU 0191, RW 0192, SA 0203, "
        "SB 0035, SC 0206, SD 0217, SE 0221, SG 0208, SH 0194, SI 0211, SJ 0219, SK 0209, SL 0207, SM 0201, SN 0204, "
        "SO 0212, SR 0218, ST 0202, SV 0073, SY 0223, SZ 0220, TC 0234, TD 0050, TF 0087, TG 0226, TH 0225, TJ 0224, "
        "TK 0227, TL 0186, TM 0233, TN 0231, TO 0228, TR 0232, TT 0229, TV 0235, TW 0053, TZ 0244, UA 0237, UG 0236, "
        "UM 0172, US 0245, UY 0248, UZ 0249, VA 0107, VC 0200, VE 0250, VG 0036, VI 0246, VN 0210, VU 0164, WF 0251, "
        "WS 0252, XK 0257, XX 0256, YE 0253, YT 0059, ZA 0213, ZM 0254, ZW 0214, ";
    std::map<std::string, std::string> oczekiwana;
    // Stepping by nine lands exactly on the terminator only because the final entry also ends in
    // ", ". Without it p would step past the end of the string.
    for (const char* p = tabela; *p; p += 9)  // "AD 0001, "
        oczekiwana[std::string(p, 2)] = "00000000-0001-0010-" + std::string(p + 3, 4) + "-000000000000";
    // A repeated letter pair would silently overwrite its map entry, so the count catches
    // duplicated or lost entries in the table.
    ASSERT_EQ(oczekiwana.size(), 248u);

    // Only construction is needed: the test reads the public kodyKrajowENOVA map. Map equality
    // fails on any missing, extra or differing country.
    const EksportENOVA eksport(ustawienia);
    EXPECT_EQ(eksport.kodyKrajowENOVA, oczekiwana);
}

}  // namespace
