// Bajty sterujące w tekstach dokumentu (nazwa, numer, ulica z pliku wejściowego): w plikach tekstowych (EDI++,
// Symfonia FK, Mała Księgowość, Fakt) każdy jako odstęp, jak CR i LF; w plikach XML jak dotąd tylko te, których
// XML nie dopuszcza (tabulator i DEL zostają).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/fakt/eksport_fakt.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/optima/eksport_optima.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "model/lista_dokumentow.h"

namespace {

// Fixture that puts one FVSN document, whose texts hold control bytes, into the shared register.
// Each of the six settings objects has FVSN switched on, so every format's generuj writes that
// same document.
class ZnakiSterujace : public testy::SrodowiskoEksportu {
protected:
    ZnakiSterujace() {
        // The braced list needs a single element type, so each settings object is cast to the
        // common base c4_Exp_Ustawienia before wlacz switches on FVSN for it.
        for (c4_Exp_Ustawienia* u : {static_cast<c4_Exp_Ustawienia*>(&epp), static_cast<c4_Exp_Ustawienia*>(&symfonia),
                                     static_cast<c4_Exp_Ustawienia*>(&malaKsiegowosc),
                                     static_cast<c4_Exp_Ustawienia*>(&fakt), static_cast<c4_Exp_Ustawienia*>(&optima),
                                     static_cast<c4_Exp_Ustawienia*>(&ramzes)})
            wlacz(*u, {"FVSN_decyzja"});
        // Gives the epp settings a document code for the FVSN kind ("FS"), which the EDI++ writer
        // uses for this document.
        epp.kodyDokumentowEpp = {{"FVSN", "FS"}};
        // Nazwa z bajtami 01, tabulatorem, Ctrl-Z, DEL i NUL; numer z tabulatorem i 1F.
        const testy::DaneKontrahenta k{"ALFA", "ALFA", "Alfa", "", "Długa", "5", "", "00-950", "Warszawa",
                                       "5260250274"};
        // The literal is split after \x1f because a hex escape swallows every hex digit that
        // follows it; written as one piece, "\x1f2024" would become a single out-of-range escape
        // instead of 0x1F followed by "2024".
        Dokument d = testy::dokumentPrzykladowy("FVSN", "FV\t1\x1f" "2024", "20240301", "", "", k);
        // The explicit length 23 keeps the bytes after the embedded NUL: 4 (Alfa) + 2 + 4 (Beta) +
        // 2 + 5 (Gamma) + 1 + 5 (Delta). Without the length, the string would end at "Gamma".
        d.nazwaPelnaKontrahenta = std::string("Alfa\x01\tBeta\x1a\x7f" "Gamma\0Delta", 23);
        // Consistent amounts of 100 net plus 23 VAT giving 123 gross, so the document has non-zero
        // sums.
        d.sumaBrutto = d.brutto23 = 123;
        d.sumaNetto = d.netto23 = 100;
        d.sumaVAT = d.VAT23 = 23;
        wczytaneDokumenty->dodaj(d);
    }

    // One settings object per writer; each table row below passes its own object to the matching
    // generuj.
    c4_Exp_Ust_InsertEPP epp;
    c4_Exp_Ust_SYMFONIAFK symfonia;
    c4_Exp_Ust_MALAKSIEGOWOSC malaKsiegowosc;
    c4_Exp_Ust_FAKT fakt;
    c4_Exp_Ust_Optima optima;
    c4_Exp_Ust_RAMZES ramzes;
};

TEST_F(ZnakiSterujace, PlikiTekstoweMajaOdstepyPlikiXmlSwojaRegule) {
    // One row per output format: the format code for the trace, the writer's generuj, its
    // settings, the output file name, the name and number fragments expected verbatim in the file,
    // and whether the file is plain text or XML.
    struct Przypadek {
        const char* format;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
        const char* plik;
        std::string nazwa, numer;  // jak stoją w pliku
        bool tekstowy;
    };
    // Each control byte becomes one space: "Alfa" + 01,TAB + "Beta" + 1A,DEL + "Gamma" + NUL +
    // "Delta" gives "Alfa␣␣Beta␣␣Gamma␣Delta". In the XML rows only 01, 1A and NUL become spaces,
    // and TAB and DEL stay.
    const std::string nazwaZOdstepami = "Alfa  Beta  Gamma Delta";
    const Przypadek przypadki[] = {
        {"E01", EksportInsertEPP::generuj, epp, "Plik_wyjściowy.epp", "\"" + nazwaZOdstepami + "\"", "\"FV 1 2024\"", true},
        {"E05", EksportSYMFONIAFK::generuj, symfonia, "Plik_wyjściowy.txt", "nazwa =" + nazwaZOdstepami + "\r\n",
         "FK nazwa =FV 1 2024\r\n", true},
        {"E08", EksportMALAKSIEGOWOSC::generuj, malaKsiegowosc, "Plik_wyjściowy.ini",
         "KONTRAHENT-NAZWA PELNA=" + nazwaZOdstepami + "\r\n", "NUMER DOKUMENTU=FV 1 2024\r\n", true},
        {"E10", EksportFAKT::generuj, fakt, "Plik_wyjściowy.imp", "kontrahent1=" + nazwaZOdstepami + "\r\n",
         "numer=FV 1 2024\r\n", true},
        {"E02", EksportOptima::generuj, optima, "Plik_wyjściowy.xml",
         "<![CDATA[Alfa \tBeta \x7fGamma Delta]]>", "<![CDATA[FV\t1 2024]]>", false},
        {"E07", EksportRAMZES::generuj, ramzes, "Plik_wyjściowy.xml", "<knt_Nazwa>Alfa \tBeta \x7fGamma Delta<",
         "<dok_Numer>FV\t1 2024</dok_Numer>", false},
    };
    for (const Przypadek& p : przypadki) {
        // Labels every failure inside this iteration with the format code, because all six formats
        // run through the same assertions.
        SCOPED_TRACE(p.format);
        // A null progress callback and an empty file name; the writer then uses its default file,
        // which p.plik names, and the generated file replaces the previous one of the same name.
        ASSERT_TRUE(p.generuj(p.ustawienia, nullptr, {}));
        const std::string plik = plikWFolderze(p.plik);
        EXPECT_NE(plik.find(p.nazwa), std::string::npos) << plik;
        EXPECT_NE(plik.find(p.numer), std::string::npos) << plik;
        // Poza końcami wierszy i wcięciami, które pisze sam eksport, żadnego bajtu sterującego.
        for (std::size_t i = 0; i < plik.size(); ++i) {
            const auto b = static_cast<unsigned char>(plik[i]);
            // CR and LF are allowed only as a CRLF pair, checked from either side; a lone CR or a
            // lone LF is reported.
            const bool koniecWiersza = (b == '\r' && i + 1 < plik.size() && plik[i + 1] == '\n') ||
                                       (b == '\n' && i > 0 && plik[i - 1] == '\r');
            // A tab counts as indentation only at the start of a line or after another tab; a tab
            // inside text is reported for text formats.
            const bool wciecie = b == '\t' && i > 0 && (plik[i - 1] == '\n' || plik[i - 1] == '\t');
            // XML content may hold TAB and DEL, so in the XML rows these stay unreported wherever
            // they appear, matching the expected "Alfa \tBeta \x7fGamma Delta".
            const bool dopuszczonyWXml = !p.tekstowy && (b == '\t' || b == 0x7F);
            if (koniecWiersza || wciecie || dopuszczonyWXml) continue;
            // Anything left must be printable: 0x20 to 0x7E, or a byte above 0x7F such as a
            // code-page letter. Reporting the position lets the offending field be found in the
            // printed file.
            EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "bajt " << int(b) << " na pozycji " << i;
        }
    }
}

}  // namespace
