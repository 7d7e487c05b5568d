// Eksport E02 (Optima XML): pozycje rejestru zakupu i sprzedaży dla dokumentu z kwotą w każdym koszyku
// stawek, w PLN i w walucie; oczekiwane pozycje wyprowadzone ręcznie z tabeli koszyków formatu.
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ust_optima.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/optima/eksport_optima.h"
#include "model/lista_dokumentow.h"

namespace {

// Fixture for Optima position tests. The constructor loads every declared default, then enables
// the FVZT, FVZWAL and FVSWALOBCA types, each with category "KAT". pozycja() hardcodes that
// category in KATEGORIA_POS and OPIS_POS, so the two must change together.
class TabeleOptima : public testy::SrodowiskoEksportu {
protected:
    TabeleOptima() {
        // Each description with a non-empty default writes it through its pointer-to-member.
        // Members without a default keep the value they were constructed with.
        for (const auto& opis : ustawienia.opisUstawien())
            if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
        wlacz(ustawienia, {"FVZT_decyzja", "FVZWAL_decyzja", "FVSWALOBCA_decyzja"});
        ustawienia.FVZT_kategoria = ustawienia.FVZWAL_kategoria = ustawienia.FVSWALOBCA_kategoria = "KAT";
    }
    // Blok POZYCJE jedynego dokumentu pliku, od "<POZYCJE>" do "</POZYCJE>" włącznie.
    std::string pozycje(const Dokument& d) {
        *wczytaneDokumenty = {d};
        // Generation must report success before the output file is read. Otherwise a stale file
        // from an earlier run could pass.
        EXPECT_TRUE(EksportOptima::generuj(ustawienia));
        const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
        // xmllint must report no errors at all, so a malformed file fails here even if the POZYCJE
        // block matches.
        EXPECT_EQ(testy::bledyXmllint(plik), "");
        const std::size_t poczatek = plik.find("<POZYCJE>");
        const std::size_t koniec = plik.find("</POZYCJE>");
        // A missing tag returns "<brak>" rather than running substr on npos arithmetic, so the
        // EXPECT_EQ shows a readable mismatch.
        if (poczatek == std::string::npos || koniec == std::string::npos) return "<brak>";
        // The length adds 10, the size of "</POZYCJE>", so the closing tag is part of the returned
        // block.
        return plik.substr(poczatek, koniec + 10 - poczatek);
    }

    c4_Exp_Ust_Optima ustawienia;
};

// Builds a domestic document with every rate bucket filled. Each test changes only the type and,
// for currency cases, the currency and rate.
Dokument dokument(const char* typ) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = "D/1";
    d.dataWystawienia = d.dataSprzedazy = "20240410";
    testy::wypelnijWszystkieKoszyki(d);
    return d;
}

// Jedna pozycja: stawka, status, NETTO i VAT (w walucie dokumentu albo w PLN), NETTO_SYS i VAT_SYS w PLN;
// linie 10 i 11 różne w zakupie i sprzedaży.
std::string pozycja(const std::string& stawka, const std::string& status, const std::string& netto,
                    const std::string& vat, const std::string& nettoPln, const std::string& vatPln, bool zakup) {
    // Every element ends in "\r\n". NETTO_SYS2 and VAT_SYS2 repeat the PLN amounts passed for
    // NETTO_SYS and VAT_SYS.
    return "<POZYCJA><KATEGORIA_POS><![CDATA[KAT]]></KATEGORIA_POS>\r\n"
           "<STAWKA_VAT>" + stawka + "</STAWKA_VAT>\r\n"
           "<STATUS_VAT>" + status + "</STATUS_VAT>\r\n"
           "<NETTO>" + netto + "</NETTO>\r\n"
           "<VAT>" + vat + "</VAT>\r\n"
           "<NETTO_SYS>" + nettoPln + "</NETTO_SYS>\r\n"
           "<VAT_SYS>" + vatPln + "</VAT_SYS>\r\n"
           "<NETTO_SYS2>" + nettoPln + "</NETTO_SYS2>\r\n"
           "<VAT_SYS2>" + vatPln + "</VAT_SYS2>\r\n" +
           (zakup ? "<RODZAJ_ZAKUPU>towary</RODZAJ_ZAKUPU>\r\n<ODLICZENIA_VAT>tak</ODLICZENIA_VAT>\r\n"
                  : "<RODZAJ_SPRZEDAZY>towary</RODZAJ_SPRZEDAZY>\r\n<UWZ_W_PROPORCJI>tak</UWZ_W_PROPORCJI>\r\n") +
           "<OPIS_POS><![CDATA[KAT]]></OPIS_POS></POZYCJA>\r\n";
}

const char* OPOD = "opodatkowana";

// Dziewięć koszyków dokumentu walutowego: kwoty w EUR po kursie 4 obok kwot w PLN.
std::string dziewiecPozycjiWEuro(bool zakup) {
    // Each line takes the EUR amounts from the PLN amounts divided by the rate of 4. For example,
    // the 23 bucket has 100.00 PLN net, so NETTO is 25.00, and 23.00 PLN VAT gives 5.75.
    return pozycja("23", OPOD, "25.00", "5.75", "100.00", "23.00", zakup) +
           pozycja("22", OPOD, "50.00", "11.00", "200.00", "44.00", zakup) +
           pozycja("8", OPOD, "75.00", "6.00", "300.00", "24.00", zakup) +
           pozycja("7", OPOD, "100.00", "7.00", "400.00", "28.00", zakup) +
           pozycja("5", OPOD, "125.00", "6.25", "500.00", "25.00", zakup) +
           pozycja("3", OPOD, "150.00", "4.50", "600.00", "18.00", zakup) +
           pozycja("0", OPOD, "175.00", "0.25", "700.00", "0.01", zakup) +
           pozycja("0", "zwolniona", "200.00", "0", "800.00", "0", zakup) +
           pozycja("0", "nie podlega", "225.00", "0", "900.00", "0", zakup);
}

// Without a currency, NETTO and VAT equal the PLN columns. The nine buckets give nine positions,
// and no foreign-rate position appears.
TEST_F(TabeleOptima, ZakupWPlnDziewiecPozycjiBezStawkiObcej) {
    const bool z = true;
    EXPECT_EQ(pozycje(dokument("FVZT")),
              "<POZYCJE>" + pozycja("23", OPOD, "100.00", "23.00", "100.00", "23.00", z) +
                  pozycja("22", OPOD, "200.00", "44.00", "200.00", "44.00", z) +
                  pozycja("8", OPOD, "300.00", "24.00", "300.00", "24.00", z) +
                  pozycja("7", OPOD, "400.00", "28.00", "400.00", "28.00", z) +
                  pozycja("5", OPOD, "500.00", "25.00", "500.00", "25.00", z) +
                  pozycja("3", OPOD, "600.00", "18.00", "600.00", "18.00", z) +
                  pozycja("0", OPOD, "700.00", "0.01", "700.00", "0.01", z) +
                  pozycja("0", "zwolniona", "800.00", "0", "800.00", "0", z) +
                  pozycja("0", "nie podlega", "900.00", "0", "900.00", "0", z) + "</POZYCJE>");
}

TEST_F(TabeleOptima, ZakupWalutowyKwotyWWalucieIWPln) {
    Dokument d = dokument("FVZWAL");
    d.waluta = "EUR";
    // A rate of 4 turns 200.00 PLN in the 22 bucket into 50.00 EUR.
    d.kursWaluty = 4;
    EXPECT_EQ(pozycje(d), "<POZYCJE>" + dziewiecPozycjiWEuro(true) + "</POZYCJE>");
}

TEST_F(TabeleOptima, SprzedazWalutowaDziesiecPozycjiZeStawkaObca) {
    Dokument d = dokument("FVSWALOBCA");
    d.waluta = "EUR";
    d.kursWaluty = 4;
    const bool z = false;
    EXPECT_EQ(pozycje(d),
              "<POZYCJE>" + dziewiecPozycjiWEuro(z) +
                  pozycja("19.00", OPOD, "250.00", "47.50", "1000.00", "190.00", z) + "</POZYCJE>");
}

}  // namespace
