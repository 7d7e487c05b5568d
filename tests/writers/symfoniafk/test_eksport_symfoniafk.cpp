// Eksport E05 (Symfonia FK): cały plik trzech dokumentów (FVZT w PLN, FVZWAL i FVSWALZEROP w walucie)
// bajt w bajt, pusty rejestr, kierowanie do bloku PLN lub walutowego i numeracja, klucze z NIP-u,
// okna problemów po oknie wyniku, wiersze bloku PLN, teksty, które nie mogą otworzyć bloku, błąd zapisu.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/c4_exp_ust_symfoniafk.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "model/lista_dokumentow.h"

namespace {

class EksportSymfoniaFK : public testy::SrodowiskoEksportu {
protected:
    // Copies each described setting's default through its member pointer, but only where a default
    // is given. Each test then switches on what it needs with wlacz or by direct assignment.
    EksportSymfoniaFK() {
        // Wartości domyślne ustawień, potem przełączniki wymienione w teście.
        for (const auto& opis : ustawienia.opisUstawien())
            if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
    }

    // Runs the static export and returns the text of the output file from the test folder.
    // EXPECT_TRUE is used rather than ASSERT, so a failed export still returns whatever file
    // exists and the caller's comparisons report the difference.
    std::string generuj() {
        EXPECT_TRUE(EksportSYMFONIAFK::generuj(ustawienia));
        return plikWFolderze("Plik_wyjściowy.txt");
    }

    // Bloki "Dokument{" pliku w kolejności.
    static std::vector<std::string> blokiDokumentow(const std::string& plik) {
        // Cuts the file at each "\r\nDokument{\r\n". The header and contractor blocks before the
        // first document are left out. Each block runs up to and including the CR LF before the
        // next one. The last block runs to the end of the file. Example: in
        // "X\r\nDokument{\r\nA\r\nDokument{\r\nB" the first find gives 3 and the next gives 15.
        // The first block is substr(3, 14) = "Dokument{\r\nA\r\n", and the scan resumes at 17.
        std::vector<std::string> bloki;
        for (std::size_t p = plik.find("Dokument{\r\n"); p != std::string::npos;) {
            const std::size_t nastepny = plik.find("\r\nDokument{\r\n", p);
            bloki.push_back(plik.substr(p, nastepny == std::string::npos ? std::string::npos : nastepny + 2 - p));
            p = nastepny == std::string::npos ? nastepny : nastepny + 2;
        }
        return bloki;
    }
    static bool ma(const std::string& tekst, const std::string& fragment) {
        return tekst.find(fragment) != std::string::npos;
    }

    // Filled from the defaults in the constructor. Each test changes it before it calls the
    // export.
    c4_Exp_Ust_SYMFONIAFK ustawienia;
};

// PLN purchase invoice used as the base for most tests. It has a 23% bucket (100 + 23 = 123) and
// an exempt bucket of 50. The sums are therefore 150 net, 23 VAT and 173 gross, and 173 is what
// the expected "rozrachunek =173.000000" and "kwota =173.000000" lines refer to. The NIP is
// written with dashes, so digit extraction is exercised.
Dokument fakturaZakupu() {
    Dokument d = utworzDokument();
    d.typDok = "FVZT";
    d.numerDok = "FZ/7/2024";
    d.dataWystawienia = "20240110";
    d.dataSprzedazy = "20240108";
    d.dataWplywu = "20240112";
    d.terminZaplaty = "20240124";
    d.formaPlatnosci = "P";
    d.kluczKontrahenta = d.symbolKontrahenta = "HURT";
    d.nazwaKrotka = "Hurt";
    d.nazwaPelnaKontrahenta = "Hurtownia Nowak";
    d.ulicaKontrahenta = "Polna";
    d.nrBudynkuKontrahenta = "3";
    d.kodPocztowy = "60-100";
    d.miastoKontrahenta = "Poznań";
    d.krajKontrahenta = "PL";
    d.NIP = "781-176-76-96";
    d.kodyJPKV7 = " MPP GTU_06";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.nettoZW = 50, d.bruttoZW = 50;
    d.sumaNetto = 150, d.sumaVAT = 23, d.sumaBrutto = 173, d.pozostaloDoZaplaty = 173;
    return d;
}

// Foreign purchase in EUR at a rate of 4.3. The PLN amounts are the EUR amounts times the rate:
// 100 × 4.3 = 430 net, 23 × 4.3 = 98.9 VAT and 123 × 4.3 = 528.9 gross. Tests expect 528.9 as the
// PLN settlement and 123 as the currency one.
Dokument zakupZagraniczny() {
    Dokument d = utworzDokument();
    d.typDok = "FVZWAL";
    d.numerDok = "INV-55";
    d.dataWystawienia = d.dataSprzedazy = "20240105";
    d.dataWplywu = "20240108";
    d.terminZaplaty = "20240204";
    d.formaPlatnosci = "przelew";
    d.kluczKontrahenta = d.symbolKontrahenta = "GMBH";
    d.nazwaKrotka = "Muller";
    d.nazwaPelnaKontrahenta = "Müller GmbH";
    d.ulicaKontrahenta = "Hauptstr.";
    d.nrBudynkuKontrahenta = "10";
    d.kodPocztowy = "10115";
    d.miastoKontrahenta = "Berlin";
    d.krajKontrahenta = "DE";
    d.NIP = "DE123456789";
    d.waluta = "EUR";
    d.kursWaluty = 4.3;
    d.netto23 = 430, d.VAT23 = 98.9, d.brutto23 = 528.9;
    d.netto23_WWalucie = 100, d.VAT23_WWalucie = 23, d.brutto23_WWalucie = 123;
    d.sumaNetto = 430, d.sumaVAT = 98.9, d.sumaBrutto = 528.9, d.pozostaloDoZaplaty = 528.9;
    d.sumaNetto_WWalucie = 100, d.sumaVAT_WWalucie = 23, d.sumaBrutto_WWalucie = 123;
    d.pozostaloDoZaplaty_WWalucie = 123;
    return d;
}

// Foreign sale at the 0% rate in EUR at a rate of 4.25: 100 EUR × 4.25 = 425 PLN. The document is
// fully paid through zaplaconaKwota and uses the KK payment form, and it has a flat number as well
// as a building number.
Dokument dostawaWewnatrzwspolnotowa() {
    Dokument d = utworzDokument();
    d.typDok = "FVSWALZEROP";
    d.numerDok = "WDT/3/2024";
    d.dataWystawienia = "20240131";
    d.dataSprzedazy = d.dataWplywu = "20240130";
    d.terminZaplaty = "20240215";
    d.formaPlatnosci = "KK";
    d.kluczKontrahenta = d.symbolKontrahenta = "SRO";
    d.nazwaKrotka = "Novak";
    d.nazwaPelnaKontrahenta = "Novák s.r.o.";
    d.ulicaKontrahenta = "Masarykova";
    d.nrBudynkuKontrahenta = "12";
    d.nrLokaluKontrahenta = "4";
    d.kodPocztowy = "60200";
    d.miastoKontrahenta = "Brno";
    d.krajKontrahenta = "Czechy";
    d.NIP = "CZ12345678";
    d.kodyJPKV7 = " GTU_12";
    d.waluta = "EUR";
    d.kursWaluty = 4.25;
    d.netto0 = d.brutto0 = d.sumaNetto = d.sumaBrutto = 425;
    d.netto0_WWalucie = d.brutto0_WWalucie = d.sumaNetto_WWalucie = d.sumaBrutto_WWalucie = 100;
    d.zaplaconaKwota = 425, d.zaplaconaKwota_WWalucie = 100;
    return d;
}

// The documents are given in register order: foreign, then PLN, then foreign. The whole output
// must equal the stored fixture byte for byte. No operator message may appear, and the register
// fingerprint taken before and after shows the export leaves the loaded documents unchanged.
TEST_F(EksportSymfoniaFK, TrzyDokumentyJakWzorzec) {
    wlacz(ustawienia, {"FVZT_decyzja", "FVZWAL_decyzja", "FVSWALZEROP_decyzja", "wyborFORMYPLATNOSCI"});
    *wczytaneDokumenty = {zakupZagraniczny(), fakturaZakupu(), dostawaWewnatrzwspolnotowa()};
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_EQ(generuj(), fikstura("symfoniafk/trzy_dokumenty.txt"));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.txt");
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed);
}

// With an empty register and contractor export on, the file holds only the INFO header and the
// built-in retail contractor, and the CSV holds only that contractor's row.
TEST_F(EksportSymfoniaFK, BezDokumentowNaglowekIKontrahentDetaliczny) {
    ustawienia.eksportujKNTR = "1";
    EXPECT_EQ(generuj(),
              "INFO{\r\n\tNazwa programu =Sage Symfonia Handel 2021\r\n\twersjaWewn =2021\r\n\tWersja szablonu =4\r\n"
              "\tKontrahent{\r\n\t\tid =123456\r\n\t\tkod =ZELANOR\r\n\t\tnazwa =Konwerter Księgowy Zelanor\r\n"
              "\t\tmiejscowosc =\r\n\t\tulica =\r\n\t\tdom =\r\n\t\tlokal =\r\n\t\tkodpocz =\r\n\t\trejon =\r\n"
              "\t\tnip =\r\n\t\temail =\r\n\t\twww =\r\n\t}\r\n}\r\n"
              "Kontrahent{\r\n\tid =432511\r\n\tinfo =N\r\n\tkod =Sprzedaż detaliczna\r\n"
              "\tnazwa =Sprzedaż detaliczna\r\n\tmiejscowosc =\r\n\tulica =\r\n\tdom =\r\n\tlokal =\r\n"
              "\tkodPocztowy =\r\n\tnip =\r\n\tkrajKod =PL\r\n\tVIES =0\r\n\tosfiz =0\r\n\tkraj{\r\n"
              "\t\tsymbol =PL\r\n\t}\r\n}\r\n");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n");
}

// An FVSN document goes to the currency block only when its currency text is not exactly "PLN" and
// is not empty, and its rate is neither 1.0 nor 0.0. The "pln" row shows the comparison is
// case-sensitive. Types on the currency list always produce currency blocks, even when the
// currency is PLN at a rate of 1.0.
TEST_F(EksportSymfoniaFK, BlokPLNAlboWalutowyINumeracjaPrzezObieListy) {
    wlacz(ustawienia, {"FVSN_decyzja", "FVSWALNP_decyzja", "KFVSWALZEROP_decyzja"});
    struct Wejscie {
        const char* rodzaj;
        const char* waluta;
        double kurs;
        bool walutowy;
    };
    const Wejscie wejscia[] = {
        {"FVSWALNP", "PLN", 1.0, true},  // lista walutowa: zawsze blok walutowy
        {"FVSN", "EUR", 4.3, true},
        {"FVSN", "pln", 4.3, true},  // porównanie dokładne
        {"FVSN", "EUR", 1.0, false},
        {"KFVSWALZEROP", "EUR", 4.3, true},  // własny przełącznik, bez FVSWALZEROP
        {"FVSN", "", 4.3, false},
        {"FVSN", "PLN", 4.3, false},
        {"FVSN", "EUR", 0.0, false},
    };
    // Clears the register before adding documents one by one, so each document's position is its
    // row index in wejscia.
    wczytaneDokumenty->clear();
    for (const Wejscie& w : wejscia) {
        Dokument d = fakturaZakupu();
        d.typDok = w.rodzaj;
        // The document number carries the type and currency, so each block can be matched to its
        // input row through "FK nazwa".
        d.numerDok = std::string(w.rodzaj) + "/" + w.waluta;
        d.waluta = w.waluta;
        d.kursWaluty = w.kurs;
        wczytaneDokumenty->dodaj(d);
    }
    const std::vector<std::string> bloki = blokiDokumentow(generuj());
    // Najpierw lista krajowa (FVSN w kolejności pliku), potem walutowa; id bez przerwy.
    const int kolejnosc[] = {1, 2, 3, 5, 6, 7, 0, 4};
    ASSERT_EQ(bloki.size(), std::size(kolejnosc));
    for (std::size_t i = 0; i < bloki.size(); ++i) {
        const Wejscie& w = wejscia[kolejnosc[i]];
        SCOPED_TRACE(std::string(w.rodzaj) + "/" + w.waluta + " " + std::to_string(w.kurs));
        EXPECT_TRUE(ma(bloki[i], "\tid =" + std::to_string(i + 1) + "\r\n"));
        EXPECT_TRUE(ma(bloki[i], "\tFK nazwa =" + std::string(w.rodzaj) + "/" + w.waluta + "\r\n"));
        // Currency blocks carry AtrybutWaluta and no "jpk =1" line; PLN blocks are the reverse.
        // This pair of checks catches a block written in the wrong style.
        EXPECT_EQ(ma(bloki[i], "\tAtrybutWaluta{"), w.walutowy);
        EXPECT_EQ(ma(bloki[i], "\tjpk =1\r\n"), !w.walutowy);
    }
    // FVSN w bloku walutowym: bez wierszy rodzaju, opisu i zapisów, rejestry bez Skrot i Nazwa.
    EXPECT_FALSE(ma(bloki[1], "\tobsluguj jak ="));
    EXPECT_FALSE(ma(bloki[1], "\topis FK ="));
    EXPECT_FALSE(ma(bloki[1], "\tZapis{"));
    EXPECT_FALSE(ma(bloki[1], "\t\tSkrot ="));
    EXPECT_TRUE(ma(bloki[1], "\t\tABC =1\r\n"));
    // Korekta FVSWALZEROP: kody faktury, rejestr korekty.
    EXPECT_TRUE(ma(bloki[7], "\tobsluguj jak =WDT/DEX\r\n\tsymbol FK =WZP\r\n\ttyp_dk =WZP\r\n\trejestr_vat =rWZP\r\n"));
    EXPECT_TRUE(ma(bloki[7], "\t\tSkrot =rWZK\r\n\t\tNazwa =Korekta FV sprzed. zagran. stawka 0%\r\n"));
}

// With wyborKODTONIP, a ten-digit NIP becomes the contractor key. An eight-digit NIP keeps the
// file key K8. A document with an empty key adds no map entry. FVZK is not switched on, so its
// document adds nothing. The retail contractor is always present, and the keys come out in byte
// order.
TEST_F(EksportSymfoniaFK, KluczZNIPBezZmianyWczytanych) {
    wlacz(ustawienia, {"FVZT_decyzja", "wyborKODTONIP", "eksportujKNTR"});
    Dokument dlugi = fakturaZakupu();
    dlugi.NIP = "7811767696";
    Dokument krotki = fakturaZakupu();
    krotki.kluczKontrahenta = "K8";
    krotki.symbolKontrahenta = "K8";
    krotki.NIP = "12345678";
    Dokument bezKlucza = fakturaZakupu();
    bezKlucza.kluczKontrahenta = "";
    bezKlucza.NIP = "5260250274";
    Dokument wylaczony = fakturaZakupu();
    wylaczony.typDok = "FVZK";
    wylaczony.kluczKontrahenta = "ZK";
    wylaczony.NIP = "5260250275";
    *wczytaneDokumenty = {dlugi, krotki, bezKlucza, wylaczony};
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    // The export object is built directly so its data member can be inspected. czyZapisano reports
    // whether the files were written.
    EksportSYMFONIAFK eksport(ustawienia);
    ASSERT_TRUE(eksport.czyZapisano());
    std::vector<std::string> klucze;
    for (const auto& [klucz, wiersz] : eksport.dane.mapaKontrahentow) klucze.push_back(klucz);
    EXPECT_EQ(klucze, (std::vector<std::string>{"7811767696", "K8", "Sprzedaż detaliczna"}));
    // The stored row has the file's short and full names and the NIP digits in the symbol and NIP
    // fields. The dashed NIP from fakturaZakupu was replaced by plain digits on this copy.
    EXPECT_EQ(eksport.dane.mapaKontrahentow["7811767696"],
              "7;7811767696;7811767696;Hurt;Hurtownia Nowak;Polna;3;;60-100;Poznań;PL;7811767696;1");
    // Wczytany rejestr bez zmian: następne generowanie zaczyna od tych samych kluczy.
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed);

    const std::vector<std::string> bloki = blokiDokumentow(plikWFolderze("Plik_wyjściowy.txt"));
    ASSERT_EQ(bloki.size(), 3u);
    EXPECT_TRUE(ma(bloki[0], "\tkhkod =7811767696\r\n"));
    EXPECT_TRUE(ma(bloki[1], "\tkhkod =K8\r\n"));
    // The document without a key is written with a fixed khid and an empty khkod rather than being
    // dropped.
    EXPECT_TRUE(ma(bloki[2], "\tkhid =123456789\r\n\tkhkod =\r\n"));
    // The CSV row starts with the NIP code as the symbol, followed by the texts from the document.
    EXPECT_TRUE(ma(plikWFolderze("KNTR - dane kontrahentów.csv"),
                   "\r\n7811767696;Hurt;Hurtownia Nowak;Polna;3;;60-100;Poznań;PL;7811767696;\r\n"));
}

// Kilka dokumentów pod jednym kluczem mapy: dwa różne klucze z tym samym kodem z NIP-u i trzeci, którego
// klucz w pliku równa się temu kodowi (bez NIP-u). Wiersz daje ostatni z nich w rejestrze, w każdej kolejności.
TEST_F(EksportSymfoniaFK, KodZNIPWspolnyOstatniDokumentDajeWiersz) {
    Dokument pierwszy = fakturaZakupu();
    pierwszy.kluczKontrahenta = pierwszy.symbolKontrahenta = "A";
    pierwszy.nazwaKrotka = "Pierwsza";
    pierwszy.NIP = "7811767696";
    Dokument drugi = pierwszy;
    drugi.kluczKontrahenta = drugi.symbolKontrahenta = "B";
    drugi.nazwaKrotka = "Druga";
    Dokument trzeci = fakturaZakupu();
    trzeci.kluczKontrahenta = "7811767696";
    trzeci.symbolKontrahenta = "C";
    trzeci.nazwaKrotka = "Trzecia";
    trzeci.NIP = "";
    const std::string wierszDrugiego = "7;7811767696;7811767696;Druga;Hurtownia Nowak;Polna;3;;60-100;Poznań;PL;"
                                       "7811767696;1";
    const std::string wierszTrzeciego = "7;7811767696;C;Trzecia;Hurtownia Nowak;Polna;3;;60-100;Poznań;PL;;1";
    // Traces the rule that the last document wins. In {pierwszy, trzeci, drugi}, drugi is last, so
    // its "Druga" row with the NIP symbol stays. In {pierwszy, drugi, trzeci}, trzeci is last, so
    // the row keeps symbol C and an empty NIP. In {trzeci, drugi, pierwszy}, the "Pierwsza" row
    // stays.
    const std::pair<ListaDokumentow, std::string> przypadki[] = {
        {{pierwszy, trzeci, drugi}, wierszDrugiego},
        {{pierwszy, drugi, trzeci}, wierszTrzeciego},
        {{trzeci, drugi, pierwszy}, "7;7811767696;7811767696;Pierwsza;Hurtownia Nowak;Polna;3;;60-100;Poznań;PL;"
                                    "7811767696;1"},
    };
    for (const auto& [rejestr, wiersz] : przypadki) {
        wlacz(ustawienia, {"FVZT_decyzja", "wyborKODTONIP"});
        *wczytaneDokumenty = rejestr;
        EksportSYMFONIAFK eksport(ustawienia);
        ASSERT_TRUE(eksport.czyZapisano());
        std::vector<std::string> klucze;
        for (const auto& [klucz, w] : eksport.dane.mapaKontrahentow) klucze.push_back(klucz);
        // In every order only one key stands for the three documents, and only the retail
        // contractor sits beside it.
        EXPECT_EQ(klucze, (std::vector<std::string>{"7811767696", "Sprzedaż detaliczna"})) << wiersz;
        EXPECT_EQ(eksport.dane.mapaKontrahentow["7811767696"], wiersz);
    }
}

// Raport dobowy dostaje klucz detaliczny przed decyzją o kluczu z NIP-u, więc długi NIP daje wiersz pod NIP-em
// także przy pustym kluczu w pliku; sam raport w pliku zostaje przy kontrahencie detalicznym.
TEST_F(EksportSymfoniaFK, KluczZNIPRaportuDobowego) {
    // Runs once with an empty file key and once with a real key. The expected map and blocks are
    // the same in both runs.
    for (const char* kluczWPliku : {"", "KASA"}) {
        wlacz(ustawienia, {"RDF_decyzja", "wyborKODTONIP"});
        Dokument raport = utworzDokument();
        raport.typDok = "RDF";
        raport.numerDok = "RD/1/2024";
        raport.dataWystawienia = raport.dataSprzedazy = "20240131";
        raport.kluczKontrahenta = raport.symbolKontrahenta = kluczWPliku;
        raport.NIP = "5260250274";
        raport.netto23 = raport.sumaNetto = 100, raport.VAT23 = raport.sumaVAT = 23;
        raport.brutto23 = raport.sumaBrutto = 123;
        *wczytaneDokumenty = {raport};

        EksportSYMFONIAFK eksport(ustawienia);
        ASSERT_TRUE(eksport.czyZapisano());
        std::vector<std::string> klucze;
        for (const auto& [klucz, wiersz] : eksport.dane.mapaKontrahentow) klucze.push_back(klucz);
        EXPECT_EQ(klucze, (std::vector<std::string>{"5260250274", "Sprzedaż detaliczna"})) << kluczWPliku;
        EXPECT_EQ(eksport.dane.mapaKontrahentow["5260250274"],
                  "7;5260250274;5260250274;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;5260250274;1")
            << kluczWPliku;
        const std::string plik = plikWFolderze("Plik_wyjściowy.txt");
        // The contractor block at the top of the file uses the NIP digits as both id and kod,
        // while the report's own document block below still points at the retail contractor.
        EXPECT_TRUE(ma(plik, "Kontrahent{\r\n\tid =5260250274\r\n\tinfo =N\r\n\tkod =5260250274\r\n")) << kluczWPliku;
        const std::vector<std::string> bloki = blokiDokumentow(plik);
        ASSERT_EQ(bloki.size(), 1u);
        EXPECT_TRUE(ma(bloki[0], "\tkhid =432511\r\n\tkhkod =Sprzedaż detaliczna\r\n")) << kluczWPliku;
    }
}

TEST_F(EksportSymfoniaFK, KluczZNIPZWierszemZBazy) {
    wlacz(ustawienia, {"FVZT_decyzja", "wyborKODTONIP"});
    // The base row is stored under the NIP digits. With the NIP code switch on, that row supplies
    // khkod HURT-B and the name, in place of the file's HURT and Hurtownia Nowak.
    bazaKontrahentow->kontrahenci["7811767696"] = "7;7811767696;HURT-B;Hurt;Hurtownia z bazy;;;;;;;7811767696";
    Dokument d = fakturaZakupu();
    d.NIP = "7811767696";
    *wczytaneDokumenty = {d};
    const std::string plik = generuj();
    EXPECT_TRUE(ma(plik, "\tkhid =7811767696\r\n\tkhkod =HURT-B\r\n\tkhnazwa =Hurtownia z bazy\r\n"));
}

// Poprawki operatora z porównania stoją w bazie pod kluczem dokumentu. Z kodem z NIP-u teksty kontrahenta idą
// z tego wiersza, a NIP (ten, który trafia do pliku) zastępuje tylko symbol: dwie faktury HURT z poprawioną
// nazwą i adresem, kontrahent bez NIP-u (klucz i symbol zostają), NIP poprawiony w bazie (kod z poprawionego).
// Bez przełącznika wiersze bazy jak stoją, pod kluczami dokumentów.
TEST_F(EksportSymfoniaFK, KodZNIPZPoprawkamiOperatoraZBazy) {
    // The HURT row corrects the name and address and writes the NIP with dashes. The BEZNIP row
    // has an empty NIP field. The ZMIANA row replaces the document's NIP 1111111111 with
    // 5260250274, from which the code is then built.
    bazaKontrahentow->kontrahenci["HURT"] =
        "7;HURT;HURT-B;Hurt B;Hurtownia Nowak i Syn;Leśna;5;2;60-200;Poznań;PL;781-176-76-96";
    bazaKontrahentow->kontrahenci["BEZNIP"] = "7;BEZNIP;BEZ-B;Bez;Jan Bez;Krótka;1;;00-001;Warszawa;PL;";
    bazaKontrahentow->kontrahenci["ZMIANA"] = "7;ZMIANA;ZM;Zmiana;Zmiana S.A.;Nowa;9;;30-001;Kraków;PL;5260250274";
    Dokument pierwsza = fakturaZakupu();
    Dokument druga = fakturaZakupu();
    druga.numerDok = "FZ/8/2024";
    Dokument bezNIP = fakturaZakupu();
    bezNIP.kluczKontrahenta = bezNIP.symbolKontrahenta = "BEZNIP";
    bezNIP.NIP = "";
    Dokument zmiana = fakturaZakupu();
    zmiana.kluczKontrahenta = zmiana.symbolKontrahenta = "ZMIANA";
    zmiana.NIP = "1111111111";
    const ListaDokumentow rejestr = {pierwsza, bezNIP, druga, zmiana};
    const std::string naglowekKNTR =
        "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n";
    const std::string kntrBezNIP = "BEZ-B;Bez;Jan Bez;Krótka;1;;00-001;Warszawa;PL;;\r\n";
    const std::string kntrDetaliczny = "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n";
    // Wiersze kh* bloku dokumentu przed "\tDane sprzedawcy{".
    const auto kh = [](const std::string& kod, const std::string& nazwa, const std::string& adres,
                       const std::string& dom, const std::string& lokal, const std::string& miasto,
                       const std::string& kodPocztowy, const std::string& NIP, const std::string& id) {
        return "\tkhid =" + id + "\r\n\tkhkod =" + kod + "\r\n\tkhnazwa =" + nazwa + "\r\n\tkhadres =" + adres +
               "\r\n\tkhdom =" + dom + "\r\n\tkhlokal =" + lokal + "\r\n\tkhmiasto =" + miasto +
               "\r\n\tkhkodpocz =" + kodPocztowy + "\r\n\tkhnip =" + NIP +
               "\r\n\tkhKrajKod =PL\r\n\tkhKrajNazwa =Polska\r\n\tDane sprzedawcy{\r\n";
    };
    // With the code mode, khkod is the NIP as the base writes it, dashes included, while khid is
    // its digits.
    const std::string khHurt = kh("781-176-76-96", "Hurtownia Nowak i Syn", "Leśna", "5", "2", "Poznań", "60-200",
                                  "781-176-76-96", "7811767696");
    const std::string khBezNIP = kh("BEZ-B", "Jan Bez", "Krótka", "1", "", "Warszawa", "00-001", "", "483135");
    const std::string khZmiana =
        kh("5260250274", "Zmiana S.A.", "Nowa", "9", "", "Kraków", "30-001", "5260250274", "5260250274");

    for (const bool kodZNIP : {true, false}) {
        SCOPED_TRACE(kodZNIP ? "kod z NIP-u" : "bez kodu z NIP-u");
        wlacz(ustawienia, {"FVZT_decyzja", "eksportujKNTR"});
        ustawienia.wyborKODTONIP = kodZNIP ? "1" : "0";
        *wczytaneDokumenty = rejestr;
        // Snapshot of the base, used to show that the export reads the corrections but never
        // writes back into the base.
        const auto bazaPrzed = bazaKontrahentow->kontrahenci;

        EksportSYMFONIAFK eksport(ustawienia);
        ASSERT_TRUE(eksport.czyZapisano());
        // Declared with std::less<> so it has the same map type as mapaKontrahentow and can be
        // compared with EXPECT_EQ.
        std::map<std::string, std::string, std::less<>> oczekiwane;
        if (kodZNIP) {
            // Klucz mapy to cyfry kodu, symbol wiersza to kod, jak go zapisano.
            oczekiwane = {
                {"7811767696",
                 "7;HURT;781-176-76-96;Hurt B;Hurtownia Nowak i Syn;Leśna;5;2;60-200;Poznań;PL;781-176-76-96;2"},
                {"5260250274", "7;ZMIANA;5260250274;Zmiana;Zmiana S.A.;Nowa;9;;30-001;Kraków;PL;5260250274;1"},
                {"BEZNIP", "7;BEZNIP;BEZ-B;Bez;Jan Bez;Krótka;1;;00-001;Warszawa;PL;;3"},
                {"Sprzedaż detaliczna", "7;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;"
                                        "Sprzedaż detaliczna;;;;;;;;4"},
            };
        } else {
            // Without the code mode, each base row is kept exactly as stored, under the document's
            // own key, with only a trailing field appended.
            oczekiwane = {
                {"HURT", bazaPrzed.at("HURT") + ";2"},
                {"ZMIANA", bazaPrzed.at("ZMIANA") + ";4"},
                {"BEZNIP", bazaPrzed.at("BEZNIP") + ";1"},
                {"Sprzedaż detaliczna", "7;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;"
                                        "Sprzedaż detaliczna;;;;;;;;3"},
            };
        }
        EXPECT_EQ(eksport.dane.mapaKontrahentow, oczekiwane);
        EXPECT_EQ(bazaKontrahentow->kontrahenci, bazaPrzed);

        const std::string plik = plikWFolderze("Plik_wyjściowy.txt");
        const std::vector<std::string> bloki = blokiDokumentow(plik);
        ASSERT_EQ(bloki.size(), 4u);
        // Without the code mode, khkod is the base symbol (HURT-B, ZM). All other kh lines match
        // the code mode.
        const std::string khHurtBezKodu = kh("HURT-B", "Hurtownia Nowak i Syn", "Leśna", "5", "2", "Poznań",
                                             "60-200", "781-176-76-96", "7811767696");
        const std::string khZmianaBezKodu =
            kh("ZM", "Zmiana S.A.", "Nowa", "9", "", "Kraków", "30-001", "5260250274", "5260250274");
        EXPECT_TRUE(ma(bloki[0], kodZNIP ? khHurt : khHurtBezKodu)) << bloki[0];
        EXPECT_TRUE(ma(bloki[1], khBezNIP)) << bloki[1];
        EXPECT_TRUE(ma(bloki[2], kodZNIP ? khHurt : khHurtBezKodu)) << bloki[2];
        EXPECT_TRUE(ma(bloki[3], kodZNIP ? khZmiana : khZmianaBezKodu)) << bloki[3];
        EXPECT_TRUE(ma(plik, "Kontrahent{\r\n\tid =7811767696\r\n\tinfo =N\r\n\tkod =" +
                                 std::string(kodZNIP ? "781-176-76-96" : "HURT-B") +
                                 "\r\n\tnazwa =Hurtownia Nowak i Syn\r\n\tmiejscowosc =Poznań\r\n"
                                 "\tulica =Leśna\r\n\tdom =5\r\n\tlokal =2\r\n\tkodPocztowy =60-200\r\n"
                                 "\tnip =781-176-76-96\r\n\tkrajKod =PL\r\n\tVIES =0\r\n"));
        // The full name from the input file must not appear on its own line anywhere, so every
        // contractor text came from the base.
        EXPECT_FALSE(ma(plik, "Hurtownia Nowak\r\n")) << "teksty z pliku wejściowego";

        const std::string kntrHurt = std::string(kodZNIP ? "781-176-76-96" : "HURT-B") +
                                     ";Hurt B;Hurtownia Nowak i Syn;Leśna;5;2;60-200;Poznań;PL;781-176-76-96;\r\n";
        const std::string kntrZmiana = std::string(kodZNIP ? "5260250274" : "ZM") +
                                       ";Zmiana;Zmiana S.A.;Nowa;9;;30-001;Kraków;PL;5260250274;\r\n";
        // CSV rows come out in byte order of their first column. With codes: "5260250274" <
        // "781-176-76-96" < "BEZ-B" < "Sprzedaż". Without codes: "BEZ-B" < "HURT-B" < "Sprzedaż" <
        // "ZM".
        EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
                  kodZNIP ? naglowekKNTR + kntrZmiana + kntrHurt + kntrBezNIP + kntrDetaliczny
                          : naglowekKNTR + kntrBezNIP + kntrHurt + kntrDetaliczny + kntrZmiana);
    }
}

// Wiersze kontrahenta w bloku dokumentu idą z wiersza mapy pod kluczem kontrahenta dokumentu, także gdy
// kontrahenci się przeplatają: A, B (NIP za krótki na kod), A z innym NIP-em, dokument bez kontrahenta, A z NIP-em
// pierwszego w innym zapisie. Z kodem z NIP-u klucz A ma dwa wiersze (pod cyframi każdego NIP-u), a oba zapisy
// jednego NIP-u to jeden wiersz, ostatniego dokumentu; bez kodu A ma jeden wiersz, ostatniego dokumentu.
TEST_F(EksportSymfoniaFK, WierszeKontrahentaPrzeplatanychDokumentow) {
    // Builds a copy of fakturaZakupu with one key (used for both key and symbol), full name and
    // NIP.
    const auto dokument = [](const char* klucz, const char* nazwa, const char* NIP) {
        Dokument d = fakturaZakupu();
        d.kluczKontrahenta = d.symbolKontrahenta = klucz;
        d.nazwaPelnaKontrahenta = nazwa;
        d.NIP = NIP;
        return d;
    };
    const ListaDokumentow rejestr = {
        dokument("A", "Alfa", "781-176-76-96"), dokument("B", "Beta", "1234567"),
        dokument("A", "Alfa Druga", "526-025-02-74"), dokument("", "Bez klucza", "5260250274"),
        dokument("A", "Alfa Trzecia", "PL 7811767696"),
    };
    // khid, khkod, khnazwa, khnip bloku każdego dokumentu.
    struct Kontrahent {
        const char *id, *kod, *nazwa, *NIP;
    };
    // "PL 7811767696" has the same digits as the first document's dashed NIP. In the code mode
    // both fall under one row, and the later document, Alfa Trzecia, supplies it.
    const Kontrahent alfaTrzecia = {"7811767696", "PL 7811767696", "Alfa Trzecia", "PL 7811767696"};
    // Seven digits are too short for a code, so the key stays B, while khid is still taken from
    // the digits.
    const Kontrahent beta = {"1234567", "B", "Beta", "1234567"};
    // The document with an empty key gets the fixed id and empty texts, even though its NIP is
    // long enough for a code.
    const Kontrahent pusty = {"123456789", "", "", ""};
    // In the code mode, the third document (Alfa Druga) keeps its own row under its NIP digits.
    // Without the code mode, every A document shows the last A document's data.
    const struct {
        bool kodZNIP;
        Kontrahent bloki[5];
    } przypadki[] = {
        {true,
         {alfaTrzecia, beta, {"5260250274", "526-025-02-74", "Alfa Druga", "526-025-02-74"}, pusty, alfaTrzecia}},
        {false, {{"7811767696", "A", "Alfa Trzecia", "PL 7811767696"}, beta,
                 {"7811767696", "A", "Alfa Trzecia", "PL 7811767696"}, pusty,
                 {"7811767696", "A", "Alfa Trzecia", "PL 7811767696"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kodZNIP ? "kod z NIP-u" : "bez kodu z NIP-u");
        wlacz(ustawienia, {"FVZT_decyzja"});
        ustawienia.wyborKODTONIP = p.kodZNIP ? "1" : "0";
        *wczytaneDokumenty = rejestr;
        const std::vector<std::string> bloki = blokiDokumentow(generuj());
        ASSERT_EQ(bloki.size(), std::size(p.bloki));
        for (std::size_t i = 0; i < bloki.size(); ++i) {
            const Kontrahent& k = p.bloki[i];
            // Wiersze kontrahenta z wcięciem: khid, khkod, khnazwa i khnip.
            const auto poczatek = [&](const std::string& w) {
                return w + "khid =" + k.id + "\r\n" + w + "khkod =" + k.kod + "\r\n" + w + "khnazwa =" + k.nazwa + "\r\n";
            };
            const auto nip = [&](const std::string& w) { return w + "khnip =" + k.NIP + "\r\n"; };
            // Wiersze kontrahenta i te same w blokach sprzedawcy i nabywcy.
            EXPECT_TRUE(ma(bloki[i], "\n" + poczatek("\t")) && ma(bloki[i], "\n" + nip("\t"))) << i << "\n" << bloki[i];
            EXPECT_TRUE(ma(bloki[i], "\tDane sprzedawcy{\r\n" + poczatek("\t\t"))) << i;
            // The NIP line and country lines close the seller block, and the buyer block opens
            // right after with the same opening lines. This shows the seller and buyer blocks
            // follow each other directly.
            EXPECT_TRUE(ma(bloki[i], nip("\t\t") + "\t\tkhKrajKod =PL\r\n\t\tkhKrajNazwa =Polska\r\n\t}\r\n"
                                     "\tDane nabywcy{\r\n" + poczatek("\t\t")))
                << i;
        }
    }
}

// Okno wyniku generowania zapisane w dzienniku operatora, żeby widać było kolejność okien.
void pokazWynik(bool zapisano, bool) {
    // Logs "WYNIK" or "BŁĄD" with no owner and zero flags, so the position of this entry among
    // op.komunikaty shows the order of the windows. The second flag is ignored.
    platforma::pokazKomunikat(nullptr, zapisano ? "WYNIK" : "BŁĄD", "", 0);
}

// FVSN defines only the cash section and KFVZK only the transfer section. Two FVSN card documents
// produce one shared problem. The cash FVSN document and the FVZT document, which uses the default
// definitions, produce none. The "karta" form on KFVZK produces a second problem, headed [KARTA].
TEST_F(EksportSymfoniaFK, ProblemyDefinicjiPoOknieWyniku) {
    wlacz(ustawienia, {"FVSN_decyzja", "KFVZK_decyzja", "FVZT_decyzja"});
    ustawienia.FVSN_WN = "[gotówka]{B(100)R}";
    ustawienia.FVSN_MA = "[GOTÓWKA]{N(731)}";
    ustawienia.KFVZK_WN = "[przelew]{N(302)R}";
    ustawienia.KFVZK_MA = "[Przelew]{B(202)R}";
    Dokument fvsnKarta = fakturaZakupu();
    fvsnKarta.typDok = "FVSN";
    fvsnKarta.formaPlatnosci = "KK";
    Dokument fvsnKartaDruga = fvsnKarta;
    fvsnKartaDruga.numerDok = "FS/2";
    Dokument fvsnGotowka = fvsnKarta;
    fvsnGotowka.formaPlatnosci = "G";
    Dokument kfvzkKarta = fakturaZakupu();
    kfvzkKarta.typDok = "KFVZK";
    kfvzkKarta.formaPlatnosci = "karta";
    *wczytaneDokumenty = {fvsnKarta, kfvzkKarta, fvsnGotowka, fvsnKartaDruga, fakturaZakupu()};

    // Passing pokazWynik makes the result window appear in the operator log, so the tests can
    // check the problem windows come after it.
    EXPECT_TRUE(EksportSYMFONIAFK::generuj(ustawienia, pokazWynik));

    const std::string koniec = "\r\n\r\nPopraw definicję dekretów dla podanego typu dokumentu i podanej formy płatności!"
                               "\r\n\r\nSprawdź stronę WN i stronę MA!";
    ASSERT_EQ(op.komunikaty.size(), 3u);
    EXPECT_EQ(op.komunikaty[0].tekst, "WYNIK");
    // W porządku bajtów tekstów ("Faktury" przed "Korekty"), każdy tekst raz.
    EXPECT_EQ(op.komunikaty[1].tekst, "Typ dokumentu:\r\nFaktury sprzedaży - niezafiskalizowane\r\n"
                                      "- nie znaleziono definicji dekretu dla formy płatności: [KARTA KREDYTOWA]" +
                                          koniec);
    EXPECT_EQ(op.komunikaty[2].tekst, "Typ dokumentu:\r\nKorekty faktur zakupu - koszty\r\n"
                                      "- nie znaleziono definicji dekretu dla formy płatności: [KARTA]" +
                                          koniec);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(op.komunikaty[i].tytul, "Błędy i problemy podczas generowania pliku");
        EXPECT_EQ(op.komunikaty[i].flagi, 0x10u);  // OK, ikona błędu, bez modalności zadania
        EXPECT_EQ(op.komunikaty[i].wlasciciel, nullptr);
    }
    // Dokumenty bez sekcji zapisane w całości, z żetonami całego tekstu (tu bez znanego kodu: bez zapisów).
    const std::vector<std::string> bloki = blokiDokumentow(plikWFolderze("Plik_wyjściowy.txt"));
    ASSERT_EQ(bloki.size(), 5u);
    EXPECT_FALSE(ma(bloki[0], "\tZapis{"));
    EXPECT_FALSE(ma(bloki[1], "\tZapis{"));
    EXPECT_TRUE(ma(bloki[1], "\tRejestr{"));
    // The cash FVSN document uses its B(100)R section, so its WN entry is the gross total of 173
    // on account 100.
    EXPECT_TRUE(ma(bloki[2], "\t\tstrona =WN\r\n\t\tkwota =173.000000\r\n\t\tkonto =100\r\n"));
    EXPECT_FALSE(ma(bloki[3], "\tZapis{"));
    // The FVZT document is written with its MA entry from the default definitions, showing that
    // documents without problems are not held back by the others.
    EXPECT_TRUE(ma(bloki[4], "\t\tstrona =MA\r\n\t\tkwota =173.000000\r\n\t\tkonto =202-3-1-K\r\n"));

    // Następne generowanie bez błędnych definicji nie powtarza problemów.
    op.komunikaty.clear();
    *wczytaneDokumenty = {fakturaZakupu()};
    EXPECT_TRUE(EksportSYMFONIAFK::generuj(ustawienia, pokazWynik));
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "WYNIK");
}

// Three documents in the register give four blocks. The fourth is the MZKRFoFVS summary, produced
// because its switch is on.
TEST_F(EksportSymfoniaFK, WierszeBlokuPLN) {
    wlacz(ustawienia, {"FVSF_decyzja", "KFVSN_decyzja", "FVZK_decyzja", "MZKRFoFVS_decyzja", "wyborFORMYPLATNOSCI"});
    ustawienia.FVSF_JPKV7 = "FP";
    ustawienia.FVSN_WN = "N(7)";  // wzorzec reguły drugiego wiersza rozrachunku
    Dokument fvsf = fakturaZakupu();
    fvsf.typDok = "FVSF";
    fvsf.kluczKontrahenta = fvsf.symbolKontrahenta = "F1";
    fvsf.formaPlatnosci = "g";
    // Shows the two JPK_V7 lists. The GTU codes go to the register with their letter case kept
    // (GTU_01,gtu_12). TP goes to the document list, followed by FP from the FVSF_JPKV7 setting,
    // giving "TP,FP".
    fvsf.kodyJPKV7 = " GTU_01 TP gtu_12";
    fvsf.kodyZLN = "";
    fvsf.NIP = "PL5";  // jedna cyfra: id z cyfr, w bloku kontrahenta i w dokumencie tak samo
    fvsf.krajKontrahenta = "Niemcy";
    Dokument kfvsn = fakturaZakupu();
    kfvsn.typDok = "KFVSN";
    kfvsn.kluczKontrahenta = kfvsn.symbolKontrahenta = "K1";
    kfvsn.formaPlatnosci = "Przelew 14 dni";
    kfvsn.kodyJPKV7 = "";
    kfvsn.kodyZLN = " MPP";
    kfvsn.nrDokKorygowanego = "FS/1";
    kfvsn.dataDokKorygowanego = "2024";
    kfvsn.dataSprzedazy = "";
    kfvsn.krajKontrahenta = "X";
    Dokument fvzk = fakturaZakupu();
    fvzk.typDok = "FVZK";
    fvzk.dataWplywu = "";
    fvzk.dataDokKorygowanego = "20231231";
    fvzk.formaPlatnosci = "KK";
    *wczytaneDokumenty = {fvsf, kfvsn, fvzk};

    const std::string plik = generuj();
    // The one digit of "PL5" becomes the contractor's id in the top block and the khid in the
    // document.
    EXPECT_TRUE(ma(plik, "Kontrahent{\r\n\tid =5\r\n"));
    const std::vector<std::string> bloki = blokiDokumentow(plik);
    ASSERT_EQ(bloki.size(), 4u);
    // FVSF: data rejestru z oznaczeniem FP to data wystawienia; KASA przy "g", opis z "g" bez skrótu.
    EXPECT_TRUE(ma(bloki[0], "\tdatarej =2024-01-10\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\t\tokres =2024-01-10\r\n\t\tdatarej =2024-01-10\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\tmppFlags =0\r\n\tjpk =1\r\n\tJPK_V7 =TP,FP\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\t\tJPK_V7 =GTU_01,gtu_12\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\topis FK =FV do sprzedaży zafiskalizowanej - g\r\n"
                             "\trejestr_platnosci =KASA\r\n\tforma_platnosci =gotówka\r\n"
                             "\trozrachunek =173.000000\r\n\tkhid =5\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\tkhKrajKod =DE\r\n\tkhKrajNazwa =Niemcy\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\t\tkhid =5\r\n"));
    EXPECT_FALSE(ma(bloki[0], "\tDokument korygowany{"));
    // KFVSN: MPP tylko w kodyZLN, korekta z krótką datą, pusta data sprzedaży, reguła drugiego rozrachunku.
    EXPECT_TRUE(ma(bloki[1], "\tdatasp =\r\n\tdataSprzedazy =\r\n"));
    EXPECT_TRUE(ma(bloki[1], "\tDokument korygowany{\r\n\t\tkod =FS/1\r\n\t\tdata =2024\r\n\t}\r\n"
                             "\tdatawpl =2024-01-10\r\n\tdatawp =2024-01-10\r\n\tdatarej =\r\n"));
    EXPECT_FALSE(ma(bloki[1], "\tDataKor ="));
    EXPECT_TRUE(ma(bloki[1], "\tmppFlags =1\r\n\tjpk =2\r\n\tJPK_V7 =\r\n"));
    // Without an exact shortcut, the form text is kept as given. It appears after "korekta FV
    // sprzedaży - " in the description and is paid through BANK.
    EXPECT_TRUE(ma(bloki[1], "\topis FK =korekta FV sprzedaży - Przelew 14 dni\r\n\trejestr_platnosci =BANK\r\n"
                             "\tforma_platnosci =Przelew 14 dni\r\n\trozrachunek =173.000000\r\n"));
    EXPECT_TRUE(ma(bloki[1], "\tkhKrajKod =PL\r\n\tkhKrajNazwa =Polska\r\n"));
    EXPECT_TRUE(ma(bloki[1], "\t\tSkrot =rSKV\r\n\t\tNazwa =Sprzedaż Korekty VAT\r\n\t\tJPK_V7 =\r\n"));
    // FVZK: data rejestru bez daty wpływu to data wystawienia; korekta z samą datą; rozrachunek ujemny.
    EXPECT_TRUE(ma(bloki[2], "\tDataObcyKor =2023-12-31\r\n\tDataKor =2023-12-31\r\n\tNazwaKor =\r\n"
                             "\tdatawpl =2024-01-10\r\n"));
    EXPECT_TRUE(ma(bloki[2], "\tdatarej =2024-01-10\r\n"));
    // The purchase correction takes the settlement with a negative sign, -173, against the 173
    // gross.
    EXPECT_TRUE(ma(bloki[2], "\trejestr_platnosci =BANK\r\n\tforma_platnosci =karta kredytowa\r\n"
                             "\trozrachunek =-173.000000\r\n"));
    // Zestawienie MZKRFoFVS: bez adresu i NIP-u faktury, data korekty równa dacie wystawienia, ujemne kwoty.
    EXPECT_TRUE(ma(bloki[3], "\tFK nazwa =MZKRFoFVS nr\r\n\tkwota =-173.000000\r\n\tobsluguj jak =FKS\r\n"));
    EXPECT_TRUE(ma(bloki[3], "\tDataObcyKor =2024-01-10\r\n\tDataKor =2024-01-10\r\n\tNazwaKor =\r\n"));
    EXPECT_TRUE(ma(bloki[3], "\tjpk =1\r\n"));
    EXPECT_TRUE(ma(bloki[3], "\topis FK =mies. zest. koryg. rap. fisk. o FVS zafisk.\r\n"));
    EXPECT_TRUE(ma(bloki[3], "\tkhid =432511\r\n\tkhkod =Sprzedaż detaliczna\r\n\tkhnazwa =Sprzedaż detaliczna\r\n"
                             "\tkhadres =\r\n"));
    EXPECT_TRUE(ma(bloki[3], "\t\tstawka =23.00\r\n\t\tbrutto =-123.000000\r\n"));
}

// The foreign-rate bucket holds 10 EUR net and 1.9 EUR VAT (19%), which is 43 and 8.17 PLN at the
// 4.3 rate. The 23% bucket keeps its PLN amounts with zero currency amounts. The KFVZWAL
// correction has no receipt date and an exempt bucket of -10.
TEST_F(EksportSymfoniaFK, RejestryWalutoweIDrugiRozrachunek) {
    wlacz(ustawienia, {"FVSWALOBCA_decyzja", "KFVZWAL_decyzja"});
    ustawienia.FVZT_WN = "N(10)";  // wzorzec reguły drugiego wiersza rozrachunku
    Dokument obca = zakupZagraniczny();
    obca.typDok = "FVSWALOBCA";
    obca.VATOBCA1_stawka = 19;
    obca.nettoOBCA1 = 43, obca.VATOBCA1_kwota = 8.17, obca.bruttoOBCA1 = 51.17;
    obca.nettoOBCA1_WWalucie = 10, obca.VATOBCA1_kwota_WWalucie = 1.9, obca.bruttoOBCA1_WWalucie = 11.9;
    obca.netto23_WWalucie = obca.VAT23_WWalucie = obca.brutto23_WWalucie = 0;  // PLN bez kwot w walucie
    obca.bruttoNP_WWalucie = 5;  // kwota w walucie bez brutto PLN: bez bloku
    Dokument korekta = zakupZagraniczny();
    korekta.typDok = "KFVZWAL";
    korekta.dataWplywu = "";
    korekta.nettoZW = korekta.bruttoZW = -10;
    *wczytaneDokumenty = {obca, korekta};

    const std::vector<std::string> bloki = blokiDokumentow(generuj());
    ASSERT_EQ(bloki.size(), 2u);
    // The currency settlement (123 EUR) is written as dozaplaty and rozrachunek. With the pattern
    // in FVZT_WN, a second rozrachunek line of 528.9 PLN follows the payment form.
    EXPECT_TRUE(ma(bloki[0], "\tdozaplaty =123.000000\r\n\trozrachunek =123.000000\r\n"));
    EXPECT_TRUE(ma(bloki[0], "\tforma_platnosci =przelew\r\n\trozrachunek =528.900000\r\n\tkhid ="));
    // The 23% register block shows zero currency amounts, as set on the document. The foreign-rate
    // block gets its own short code and name and a rate written with six decimals.
    EXPECT_TRUE(ma(bloki[0], "\tRejestr{\r\n\t\tABC =1\r\n\t\tokres =2024-01-05\r\n\t\tdatarej =2024-01-05\r\n"
                             "\t\tstawka =23.00\r\n\t\tbrutto =528.900000\r\n\t\tnetto =430.000000\r\n"
                             "\t\tVAT =98.900000\r\n\t\tbruttoWaluta =0.000000\r\n\t\tnettoWaluta =0.000000\r\n"
                             "\t\tvatWaluta =0.000000\r\n\t}\r\n"
                             "\tRejestr{\r\n\t\tSkrot =rWSZ\r\n\t\tNazwa =FV sprzedaży zagr. - opod zagr.\r\n"
                             "\t\tJPK_V7 =\r\n\t\tABC =1\r\n\t\tokres =2024-01-05\r\n\t\tdatarej =2024-01-05\r\n"
                             "\t\tstawka =19.000000\r\n\t\tbrutto =51.170000\r\n\t\tnetto =43.000000\r\n"
                             "\t\tVAT =8.170000\r\n\t\tbruttoWaluta =11.900000\r\n\t\tnettoWaluta =10.000000\r\n"
                             "\t\tvatWaluta =1.900000\r\n\t}\r\n}\r\n"));
    EXPECT_FALSE(ma(bloki[0], "stawka =-2"));
    // Korekta zakupu: bez daty wpływu rejestrowana datą wystawienia, drugi rozrachunek ujemny,
    // rejestr podatku należnego także w koszyku zwolnionym.
    EXPECT_TRUE(ma(bloki[1], "\tobsluguj jak =WNT/DIM\r\n\tsymbol FK =ZWK\r\n\ttyp_dk =ZWK\r\n\trejestr_vat =rZWK\r\n"));
    // The correction's second rozrachunek is the PLN gross with a negative sign.
    EXPECT_TRUE(ma(bloki[1], "\tforma_platnosci =przelew\r\n\trozrachunek =-528.900000\r\n"));
    EXPECT_TRUE(ma(bloki[1], "\t\tSkrot =rZWKN\r\n\t\tNazwa =Korekta faktury zakupu zagran. - pod. należny\r\n"
                             "\t\tNaliczony =0\r\n\t\tJPK_V7 =\r\n\t\tABC =1\r\n\t\tokres =2024-01-05\r\n"
                             "\t\tdatarej =2024-01-05\r\n\t\tstawka =-1\r\n\t\tbrutto =-10.000000\r\n"));
    EXPECT_TRUE(ma(bloki[1], "\t\tSkrot =rZWK\r\n\t\tNazwa =Korekta faktury zakupu zagraniczna\r\n"
                             "\t\tNaliczony =1\r\n"));
}

// Without wyborFORMYPLATNOSCI, the file's form text is replaced by a fixed one. "Gotówka" and "G"
// give KASA/gotówka. "karta" and an empty form give BANK/przelew. The description "FV sprzedaży"
// gets no form suffix.
TEST_F(EksportSymfoniaFK, PlatnoscBezFormyZPliku) {
    wlacz(ustawienia, {"FVSN_decyzja"});
    const char* formy[] = {"Gotówka", "karta", "G", ""};
    wczytaneDokumenty->clear();
    for (const char* forma : formy) {
        Dokument d = fakturaZakupu();
        d.typDok = "FVSN";
        d.formaPlatnosci = forma;
        wczytaneDokumenty->dodaj(d);
    }
    const std::vector<std::string> bloki = blokiDokumentow(generuj());
    ASSERT_EQ(bloki.size(), 4u);
    const char* oczekiwane[] = {"KASA\r\n\tforma_platnosci =gotówka", "BANK\r\n\tforma_platnosci =przelew",
                                "KASA\r\n\tforma_platnosci =gotówka", "BANK\r\n\tforma_platnosci =przelew"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(ma(bloki[i], "\topis FK =FV sprzedaży\r\n\trejestr_platnosci =" + std::string(oczekiwane[i])))
            << formy[i];
    }
}

// Z formami z pliku gotówka według wspólnej reguły ("G" albo forma z "GOT") idzie do KASY pod własnym tekstem.
TEST_F(EksportSymfoniaFK, PlatnoscZFormaZPliku) {
    wlacz(ustawienia, {"FVSN_decyzja", "wyborFORMYPLATNOSCI"});
    // "za gotowke" contains GOT once upper-cased, so it goes to KASA under its own text. Here "g"
    // also becomes gotówka, while section lookup in definitions accepts only the exact "G". "kk"
    // expands to karta kredytowa, and "Karta" stays as written.
    const std::pair<const char*, const char*> przypadki[] = {
        {"Gotówka", "KASA\r\n\tforma_platnosci =Gotówka"},
        {"gotówka", "KASA\r\n\tforma_platnosci =gotówka"},
        {"za gotowke", "KASA\r\n\tforma_platnosci =za gotowke"},
        {"G", "KASA\r\n\tforma_platnosci =gotówka"},
        {"g", "KASA\r\n\tforma_platnosci =gotówka"},
        {"P", "BANK\r\n\tforma_platnosci =przelew"},
        {"", "BANK\r\n\tforma_platnosci =przelew"},
        {"kk", "BANK\r\n\tforma_platnosci =karta kredytowa"},
        {"Przelew 14 dni", "BANK\r\n\tforma_platnosci =Przelew 14 dni"},
        {"Karta", "BANK\r\n\tforma_platnosci =Karta"},
    };
    wczytaneDokumenty->clear();
    for (const auto& [forma, oczekiwane] : przypadki) {
        Dokument d = fakturaZakupu();
        d.typDok = "FVSN";
        d.formaPlatnosci = forma;
        wczytaneDokumenty->dodaj(d);
    }
    const std::vector<std::string> bloki = blokiDokumentow(generuj());
    ASSERT_EQ(bloki.size(), std::size(przypadki));
    for (std::size_t i = 0; i < bloki.size(); ++i) {
        const auto& [forma, oczekiwane] = przypadki[i];
        EXPECT_TRUE(ma(bloki[i], "\r\n\trejestr_platnosci =" + std::string(oczekiwane) + "\r\n")) << forma;
    }
}

// Kody rozdzielone ',' albo ';' trafiają na listy JPK_V7 dokumentu i rejestru jak rozdzielone odstępami
// (GTU do rejestru, reszta do dokumentu).
TEST_F(EksportSymfoniaFK, KodyJpkRozdzieloneInnymZnakiem) {
    wlacz(ustawienia, {"FVZT_decyzja"});
    // The variants use a leading space, commas, semicolons, and a mix ending with a comma. All
    // must yield "MPP,TP" for the document and "GTU_01" for the register.
    const char* przypadki[] = {" MPP GTU_01 TP", "MPP,GTU_01,TP", "MPP;GTU_01;TP", " MPP, GTU_01;TP,"};
    wczytaneDokumenty->clear();
    for (const char* kody : przypadki) {
        Dokument d = fakturaZakupu();
        d.kodyJPKV7 = kody;
        wczytaneDokumenty->dodaj(d);
    }
    const std::vector<std::string> bloki = blokiDokumentow(generuj());
    ASSERT_EQ(bloki.size(), std::size(przypadki));
    for (std::size_t i = 0; i < bloki.size(); ++i) {
        EXPECT_TRUE(ma(bloki[i], "\tJPK_V7 =MPP,TP\r\n")) << przypadki[i];
        EXPECT_TRUE(ma(bloki[i], "\t\tJPK_V7 =GTU_01\r\n")) << przypadki[i];
        // Ensures the stray separators leave no empty register JPK_V7 line.
        EXPECT_FALSE(ma(bloki[i], "\t\tJPK_V7 =\r\n")) << przypadki[i];
    }
}

// Braces, CR LF pairs and bare LF characters are placed in the number, names, address, payment
// form, corrected-document number, currency, due date and one MA definition. The file's block
// structure must still come only from the export's own lines.
TEST_F(EksportSymfoniaFK, TekstyWejsciaNieOtwierajaBlokow) {
    wlacz(ustawienia, {"FVZT_decyzja", "FVSWALOPL_decyzja", "wyborFORMYPLATNOSCI"});
    ustawienia.FVZT_MA = "B(202{)R";
    Dokument d = fakturaZakupu();
    d.numerDok = "FZ{\r\n}";
    d.nazwaPelnaKontrahenta = "Firma{";
    d.ulicaKontrahenta = "}";
    d.miastoKontrahenta = "Łódź\r\n{Bałuty}";
    d.formaPlatnosci = "przelew\n}";
    d.nrDokKorygowanego = "K{";
    Dokument w = zakupZagraniczny();
    w.typDok = "FVSWALOPL";
    w.waluta = "EUR{";
    w.terminZaplaty = "{";
    *wczytaneDokumenty = {d, w};
    const std::string plik = generuj();
    // Każdy wiersz kończy się CR LF; bloki otwierają tylko wiersze samego eksportu i każdy jest zamknięty.
    int glebokosc = 0;
    std::size_t od = 0;
    for (std::size_t p = plik.find('\n'); p != std::string::npos; od = p + 1, p = plik.find('\n', od)) {
        // Rejects a line that is only "\n". This also keeps the index p - 1 valid for the CR check
        // that follows.
        ASSERT_GT(p, od);
        ASSERT_EQ(plik[p - 1], '\r') << plik.substr(od, p - od);
        const std::string wiersz = plik.substr(od, p - 1 - od);
        // A line ending in '{' counts as an opening only when it holds no " =". A key line whose
        // value ends in '{' fails here instead of being counted.
        if (wiersz.back() == '{') {
            EXPECT_EQ(wiersz.find(" ="), std::string::npos) << wiersz;  // "nazwa{", nie wiersz klucza
            ++glebokosc;
        } else if (wiersz.find_first_not_of('\t') == wiersz.size() - 1 && wiersz.back() == '}') {
            --glebokosc;
        } else {
            EXPECT_NE(wiersz.find(" ="), std::string::npos) << wiersz;
        }
        ASSERT_GE(glebokosc, 0);
    }
    EXPECT_EQ(glebokosc, 0);
    // "FZ{\r\n}" becomes "FZ(  )": braces turn into parentheses, and each of CR and LF becomes a
    // space.
    EXPECT_TRUE(ma(plik, "\tFK nazwa =FZ(  )\r\n"));
    EXPECT_TRUE(ma(plik, "\tkhnazwa =Firma(\r\n\tkhadres =)\r\n"));
    // Wiersze kontrahenta dokumentu i te same w blokach sprzedawcy i nabywcy.
    EXPECT_TRUE(ma(plik, "\r\n\tkhmiasto =Łódź  (Bałuty)\r\n"));
    std::size_t wBlokach = 0;
    const std::string wBloku = "\t\tkhnazwa =Firma(\r\n\t\tkhadres =)\r\n";
    for (std::size_t p = plik.find(wBloku); p != std::string::npos; p = plik.find(wBloku, p + 1)) ++wBlokach;
    EXPECT_EQ(wBlokach, 2u);
    wBlokach = 0;
    for (std::size_t p = plik.find("\t\tkhmiasto =Łódź  (Bałuty)\r\n"); p != std::string::npos;
         p = plik.find("\t\tkhmiasto =Łódź  (Bałuty)\r\n", p + 1))
        ++wBlokach;
    EXPECT_EQ(wBlokach, 2u);
    // The brace inside the MA definition's account is also turned into '(', giving account "202(".
    EXPECT_TRUE(ma(plik, "\t\tkonto =202(\r\n"));
}

TEST_F(EksportSymfoniaFK, DowolneBajtyWTekstachIDefinicjach) {
    // All switches are turned on so every document type and option is exercised. All other
    // settings, including the decree definitions, are then filled with random text.
    for (const auto& opis : ustawienia.opisUstawien())
        if (opis.kontrolka == RodzajKontrolki::przelacznik) ustawienia.*(opis.czlon) = "1";
    // A fixed seed for the linear congruential step makes the random texts the same on every run,
    // so a failure can be reproduced.
    unsigned ziarno = 12345;
    const auto losowyTekst = [&](std::size_t najwiecej) {
        std::string t;
        const char ulubione[] = "(){}[]-RNVB ;,\r\n";
        // The length is the next step's value modulo najwiecej, so it ranges from 0 to najwiecej -
        // 1. Each byte comes from bits 16 to 23 of a further step. An odd byte picks from the
        // table without its terminating NUL. An even byte goes in raw, so any byte value,
        // including zero, can appear.
        for (std::size_t n = (ziarno = ziarno * 1103515245 + 12345) % najwiecej; n > 0; --n) {
            ziarno = ziarno * 1103515245 + 12345;
            const unsigned bajt = (ziarno >> 16) & 0xff;
            t += bajt % 2 ? ulubione[bajt % (sizeof ulubione - 1)] : static_cast<char>(bajt);
        }
        return t;
    };
    for (const auto& opis : ustawienia.opisUstawien())
        if (opis.kontrolka != RodzajKontrolki::przelacznik) ustawienia.*(opis.czlon) = losowyTekst(40);
    const char* rodzaje[] = {"FVZT", "KFVZK", "FVSF", "KFVSN", "RDF", "FVSWALOPL", "KFVSWALOBCA", "FVZWAL", "KFVZWAL"};
    wczytaneDokumenty->clear();
    for (int i = 0; i < 200; ++i) {
        Dokument d = fakturaZakupu();
        for (const auto& pole : polaTekstoweDokumentu) d.*(pole.pole) = losowyTekst(30);
        d.typDok = rodzaje[i % std::size(rodzaje)];
        // Two documents in three get one of seven shared keys, K0 to K6. The rest keep what the
        // loop above left. Every fourth document has rate 1.0, and the foreign-rate and NP amounts
        // vary with i.
        if (i % 3) d.kluczKontrahenta = "K" + std::to_string(i % 7);
        d.kursWaluty = i % 4 ? 4.3 : 1.0;
        d.VATOBCA1_stawka = i, d.bruttoOBCA1 = i - 100, d.bruttoNP = i % 5;
        wczytaneDokumenty->dodaj(d);
    }
    const std::string plik = generuj();
    // The file must end with a closed block and must never hold two CR characters in a row,
    // whatever bytes the input had. The substr call needs the file to be at least three bytes
    // long.
    EXPECT_EQ(plik.substr(plik.size() - 3), "}\r\n");
    EXPECT_EQ(plik.find("\r\r"), std::string::npos);
}

TEST_F(EksportSymfoniaFK, BladZapisuBezOknaSukcesu) {
    wlacz(ustawienia, {"FVSN_decyzja"});
    ustawienia.FVSN_WN = "[X]{B(1)}";
    Dokument d = fakturaZakupu();
    d.typDok = "FVSN";
    *wczytaneDokumenty = {d};
    // The input path points into a folder that does not exist under the test folder. With it,
    // generuj returns false and the first window is the error window.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportSYMFONIAFK::generuj(ustawienia, pokazWynik));
    // Definicja strony WN bez sekcji formy płatności i bez zapisu: oba problemy po oknie błędu.
    ASSERT_EQ(op.komunikaty.size(), 3u);
    EXPECT_EQ(op.komunikaty[0].tekst, "BŁĄD");
    EXPECT_EQ(op.komunikaty[1].tytul, "Błędy i problemy podczas generowania pliku");
    EXPECT_EQ(op.komunikaty[2].tytul, "Błędy i problemy podczas generowania pliku");
}

// Pusta albo zepsuta definicja jednej strony (bez nawiasów, nieznany kod) daje dekret tylko z drugą stroną: plik
// jak dotąd, a okno problemów nazywa rodzaj, stronę bez zapisu i pierwszy taki dokument z kwotą drugiej strony.
// Każdy rodzaj i strona raz; dekret z obiema stronami problemu nie daje.
TEST_F(EksportSymfoniaFK, DekretJednostronnyWProblemach) {
    struct Przypadek {
        const char* opis;
        const char* wn;
        const char* ma;
        std::string problem;  // pusty: bez problemu
    };
    // The expected texts state which side produced no entries and which side had entries. They
    // also name the first such document, with its amount written with a comma, "246,00".
    const std::string faktury = "Typ dokumentu:\r\nFaktury sprzedaży - niezafiskalizowane\r\n";
    const std::string koniec = "\r\n\r\nPopraw definicję dekretów dla podanego typu dokumentu!\r\n\r\n";
    const std::string bezWN = faktury + "- dekret ma zapisy tylko po stronie MA: definicja strony WN nie dała "
                                        "żadnego zapisu (pierwszy taki dokument: FS 3/2024, strona MA 246,00)" +
                              koniec + "Sprawdź stronę WN!";
    const Przypadek przypadki[] = {
        {"pusta strona WN", "", "N(731-2)  V(221-1)R", bezWN},
        {"strona WN bez nawiasów", "B201-3-1-K", "N(731-2)  V(221-1)R", bezWN},
        {"nieznany kod strony WN", "X(201-3-1-K)R", "N(731-2)  V(221-1)R", bezWN},
        {"pusta strona MA", "B(201-3-1-K)R", "",
         faktury + "- dekret ma zapisy tylko po stronie WN: definicja strony MA nie dała żadnego zapisu (pierwszy "
                   "taki dokument: FS 3/2024, strona WN 246,00)" +
             koniec + "Sprawdź stronę MA!"},
        {"obie strony", "B(201-3-1-K)R", "N(731-2)  V(221-1)R", ""},
    };
    wlacz(ustawienia, {"FVSN_decyzja"});
    Dokument fs3 = fakturaZakupu();
    fs3.typDok = "FVSN";
    fs3.numerDok = "FS 3/2024";
    fs3.netto23 = 200, fs3.VAT23 = 46, fs3.brutto23 = 246;
    fs3.nettoZW = 0, fs3.bruttoZW = 0;
    fs3.sumaNetto = 200, fs3.sumaVAT = 46, fs3.sumaBrutto = 246, fs3.pozostaloDoZaplaty = 246;
    // FS 4/2024 has the same amounts as FS 3/2024. The problem names only the first of them, FS
    // 3/2024, and is shown once.
    Dokument fs4 = fs3;
    fs4.numerDok = "FS 4/2024";
    *wczytaneDokumenty = {fs3, fs4};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ustawienia.FVSN_WN = p.wn;
        ustawienia.FVSN_MA = p.ma;
        op.komunikaty.clear();
        EXPECT_TRUE(EksportSYMFONIAFK::generuj(ustawienia, pokazWynik));
        // Exactly one extra window appears when the case expects a problem. When both sides have
        // entries, only the result window appears.
        ASSERT_EQ(op.komunikaty.size(), p.problem.empty() ? 1u : 2u);
        EXPECT_EQ(op.komunikaty[0].tekst, "WYNIK");
        if (p.problem.empty()) continue;
        EXPECT_EQ(op.komunikaty[1].tekst, p.problem);
        EXPECT_EQ(op.komunikaty[1].tytul, "Błędy i problemy podczas generowania pliku");
        EXPECT_EQ(op.komunikaty[1].flagi, 0x10u);
        EXPECT_EQ(op.komunikaty[1].wlasciciel, nullptr);
    }

    // Obie definicje poprawne, a kwoty strony MA (sumy netto i VAT) zerowe, choć stawki je mają: dekret też jest
    // jednostronny, ale definicja jest dobra. Kwoty dokumentu nazywa okno kwot przed wynikiem, okna problemów
    // definicji nie ma.
    ustawienia.FVSN_WN = "B(201-3-1-K)R";
    ustawienia.FVSN_MA = "N(731-2)  V(221-1)R";
    // The bucket amounts (200 net, 46 VAT) stay, but the sums the MA side uses are zero. The
    // decree therefore has entries only on the WN side, while both definitions are valid.
    Dokument bezSum = fs3;
    bezSum.sumaNetto = 0, bezSum.sumaVAT = 0;
    *wczytaneDokumenty = {bezSum};
    op.komunikaty.clear();
    EXPECT_TRUE(EksportSYMFONIAFK::generuj(ustawienia, pokazWynik));
    // Other windows may come before the result, such as the amount window mentioned above. So only
    // the last window is checked for "WYNIK", and none of the windows may carry the problem title.
    ASSERT_FALSE(op.komunikaty.empty());
    EXPECT_EQ(op.komunikaty.back().tekst, "WYNIK");
    for (const auto& k : op.komunikaty) EXPECT_NE(k.tytul, "Błędy i problemy podczas generowania pliku");
}

}  // namespace
