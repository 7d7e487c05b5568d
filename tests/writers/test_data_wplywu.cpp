// Data otrzymania dokumentu zakupu (od niej zależy okres odliczenia VAT) w WAPRO (DATA_WPLYWU), enova365
// (DataWplywu), RaksSQL (DATA_OTRZYMANIA_FAKTURY, DATA_OTRZYMANIA_KOREKTY) i Małej Księgowości
// ("DATA OTRZYMANIA="): data wpływu dokumentu, bez niej data wystawienia; sprzedaż zostaje przy dacie wystawienia.
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ust_wapro.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/enova/eksport_enova.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/raks/eksport_raks.h"
#include "writers/wapro/eksport_wapro.h"
#include "model/lista_dokumentow.h"

namespace {

// Fixture and one table-driven test checking which date each of four export formats (E03, E04,
// E06, E08) writes as the receipt date of purchase, purchase-correction, sales and
// foreign-currency purchase documents. The constructor enables the same four document kinds in
// every format's settings and loads five documents into the shared register before the test body
// runs. The test then generates each format in turn and reads its output file. For each document
// number, dataZa cuts out the date text that follows it. Expected values use each format's own
// date notation, and nullptr marks a document that a format leaves out of its file.
class DataWplywu : public testy::SrodowiskoEksportu {
protected:
    DataWplywu() {
        // The same four decision keys go to every format's settings, so all four formats are
        // offered the same five documents.
        const char* rodzaje[] = {"FVZT_decyzja", "KFVZT_decyzja", "FVSN_decyzja", "FVZWAL_decyzja"};
        // Each settings object is cast to the common base so that one loop can hand all four to
        // wlacz. The members are constructed before this body runs, so taking their addresses here
        // is valid.
        for (c4_Exp_Ustawienia* u : {static_cast<c4_Exp_Ustawienia*>(&wapro), static_cast<c4_Exp_Ustawienia*>(&enova),
                                     static_cast<c4_Exp_Ustawienia*>(&raks),
                                     static_cast<c4_Exp_Ustawienia*>(&malaKsiegowosc)})
            wlacz(*u, {rodzaje[0], rodzaje[1], rodzaje[2], rodzaje[3]});
        const testy::DaneKontrahenta k{"ALFA", "ALFA", "Alfa", "Alfa Sp. z o.o.", "Długa", "5", "", "00-950",
                                       "Warszawa", "5260250274"};
        // Wystawione 28 stycznia 2024, otrzymane 10 lutego (albo bez daty wpływu).
        const struct {
            const char* typ;
            const char* numer;
            const char* wplyw;
        } dokumenty[] = {
            {"FVZT", "FZ/1", "20240210"}, {"FVZT", "FZ/2", ""}, {"KFVZT", "KFZ/3", "20240210"},
            {"FVSN", "FS/4", "20240210"}, {"FVZWAL", "FZW/5", "20240210"},
        };
        // FZ/2 has an empty receipt date, so every format must fall back to the issue date
        // 20240128 for it. FS/4 is a sale: it carries a receipt date and still expects the issue
        // date.
        for (const auto& opis : dokumenty) {
            Dokument d = testy::dokumentPrzykladowy(opis.typ, opis.numer, "20240128", "20240228", "przelew", k);
            d.dataWplywu = opis.wplyw;
            // Chained assignment puts the same amounts into the document totals and the 23%
            // column.
            d.sumaNetto = d.netto23 = 100;
            d.sumaVAT = d.VAT23 = 23;
            d.sumaBrutto = d.brutto23 = 123;
            // Only the foreign-currency purchase gets a transaction kind, currency and rate. 27.33
            // is 123 divided by 4.5, rounded to two places.
            if (d.typDok == "FVZWAL") {
                d.rodzTrans = "ZAGR";
                d.waluta = "EUR";
                d.kursWaluty = 4.5;
                d.sumaBrutto_WWalucie = d.brutto23_WWalucie = 27.33;
            }
            // Documents are added in table order, and dataZa relies on that: it bounds each
            // document by the next number tag found after it.
            wczytaneDokumenty->dodaj(d);
        }
    }

    c4_Exp_Ust_WAPRO wapro;
    c4_Exp_Ust_ENOVA enova;
    c4_Exp_Ust_RAKS raks;
    c4_Exp_Ust_MALAKSIEGOWOSC malaKsiegowosc;
};

// Tekst od pierwszego "przed" za numerem dokumentu do "za"; "<brak>", gdy go nie ma przed następnym numerem.
std::string dataZa(const std::string& plik, const std::string& numer, const std::string& nastepny,
                   const std::string& przed, const std::string& za) {
    // The first occurrence of the full tagged number is used. Because the closing delimiter is
    // part of it, FZ/1 cannot match inside a longer number.
    const std::size_t dokument = plik.find(numer);
    if (dokument == std::string::npos) return "<brak dokumentu>";
    // An empty nastepny leaves koniec at npos, so the search runs to the end of the file.
    // Otherwise the document's text ends where the next number tag begins.
    const std::size_t koniec = nastepny.empty() ? std::string::npos : plik.find(nastepny, dokument + numer.size());
    const std::size_t p = plik.find(przed, dokument);
    // A date tag found only after the next document belongs to that document, so it is reported as
    // <brak> rather than borrowed.
    if (p == std::string::npos || p > koniec) return "<brak>";
    const std::size_t poczatek = p + przed.size();
    // If za is not found, find returns npos and substr takes the rest of the file, because substr
    // clamps the length.
    return plik.substr(poczatek, plik.find(za, poczatek) - poczatek);
}

TEST_F(DataWplywu, ZakupMaDateOtrzymaniaSprzedazDateWystawienia) {
    struct Przypadek {
        const char* format;
        bool (*generuj)(c4_Exp_Ustawienia&, PokazWynikGenerowania, std::string_view);
        c4_Exp_Ustawienia& ustawienia;
        const char* plik;
        std::string numerPrzed, numerZa;  // numer dokumentu w pliku: przed i za numerem
        std::string dataPrzed, dataZa;
        // FZ/1, FZ/2, KFZ/3, FS/4, FZW/5; nullptr: dokumentu nie ma w pliku.
        const char* daty[5];
    };
    // For E06 the date prefix stops at DATA_OTRZYMANIA_, so each expected value also names the
    // attribute that carries the date, FAKTURY or KOREKTY.
    const Przypadek przypadki[] = {
        // Numer dnia od 28 grudnia 1800: 28 stycznia 2024 to 81480, 10 lutego 81493.
        {"E03", EksportWAPRO::generuj, wapro, "Plik_wyjściowy.xml", "<NUMER>", "</NUMER>", "<DATA_WPLYWU>", "<",
         {"81493", "81480", "81493", "81480", "81493"}},
        {"E04", EksportENOVA::generuj, enova, "Plik_wyjściowy.xml", "<NumerDokumentu>", "</NumerDokumentu>",
         "<DataWplywu>", "<", {"2024-02-10", "2024-01-28", "2024-02-10", "2024-01-28", "2024-02-10"}},
        // Wiersz sprzedaży nie ma daty otrzymania.
        {"E06", EksportRAKS::generuj, raks, "Plik_wyjściowy.xml", "NUMER_DOKUMENTU=\"", "\"", "DATA_OTRZYMANIA_", "\" ",
         {"FAKTURY=\"2024-02-10", "FAKTURY=\"2024-01-28", "KOREKTY=\"2024-02-10", "<brak>", nullptr}},
        {"E08", EksportMALAKSIEGOWOSC::generuj, malaKsiegowosc, "Plik_wyjściowy.ini", "NUMER DOKUMENTU=", "\r\n",
         "DATA OTRZYMANIA=", "\r\n", {"10/02/2024", "28/01/2024", "10/02/2024", "28/01/2024", nullptr}},
    };
    const char* numery[] = {"FZ/1", "FZ/2", "KFZ/3", "FS/4", "FZW/5"};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.format);
        // No result callback and an empty name are passed, so each format writes the file named in
        // its case.
        ASSERT_TRUE(p.generuj(p.ustawienia, nullptr, {}));
        const std::string plik = plikWFolderze(p.plik);
        for (std::size_t i = 0; i < std::size(numery); ++i) {
            SCOPED_TRACE(numery[i]);
            // The number is wrapped in the format's own delimiters so the search hits the number
            // field and not other text containing the same characters.
            const std::string numer = p.numerPrzed + numery[i] + p.numerZa;
            // A null expectation asserts that the tagged number does not appear anywhere in that
            // format's file.
            if (!p.daty[i]) {
                EXPECT_EQ(plik.find(numer), std::string::npos);
                continue;
            }
            EXPECT_EQ(dataZa(plik, numer, p.numerPrzed, p.dataPrzed, p.dataZa), p.daty[i]);
        }
    }
}

}  // namespace
