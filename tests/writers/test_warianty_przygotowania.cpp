// Przygotowanie w wariantach eksportów XML: plik UTF-8 (wiersze kontrahentów przechodzą na UTF-8 po plikach
// pomocniczych, zbiór różnych kontrahentów powstaje z nich na końcu) i listy krajowa oraz walutowa.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/dokument.h"
#include "settings/c4_exp_ust_wapro.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

namespace {

using testy::SrodowiskoEksportu;

// Builds a document whose number is the type and key joined by "/", with both contractor names set
// to "N"; key and symbol are passed separately, so the checks can tell which one lands in the
// contractor rows and which keys the map.
Dokument dokument(const char* typ, const char* klucz, const char* symbol, double brutto) {
    Dokument d = utworzDokument();
    d.typDok = typ;
    d.numerDok = std::string(typ) + "/" + klucz;
    d.kluczKontrahenta = klucz;
    d.symbolKontrahenta = symbol;
    d.nazwaKrotka = "N";
    d.nazwaPelnaKontrahenta = "N";
    d.sumaBrutto = brutto;
    return d;
}

// The fixture adds export settings to the shared environment; each test switches options on with
// wlacz before building PrzygotowanieEksportu from the settings and a variant.
class WariantyPrzygotowania : public SrodowiskoEksportu {
protected:
    c4_Exp_Ust_WAPRO ustawienia;
};

TEST_F(WariantyPrzygotowania, PlikUtf8WierszeKontrahentowPoPlikachPomocniczych) {
    wlacz(ustawienia, {"FVZT_decyzja", "eksportujKNTR"});
    WariantEksportu w;
    w.rozszerzenie = ".xml";
    w.stronaKodowa = StronaKodowa::utf8;
    w.rodzaje = rodzajeKrajowe;
    w.numeracja = NumeracjaKontrahentow::wedlugDanychOdJedynki;
    w.smrdf = {"SMRDF nr", tekstyDetaliczne, 0};
    w.mzkrfofvs = {"MZKRFoFVS nr", tekstyDetaliczne, 0};
    w.zbiorKontrahentow = true;
    // W Windows-1250 Ś (0x8C) stoi przed Ł (0xA3), w UTF-8 Ł (C5 81) przed Ś (C5 9A).
    *wczytaneDokumenty = {dokument("FVZT", "Ł1", "Łódź", 1), dokument("FVZT", "Ś2", "Śruba", 1)};

    PrzygotowanieEksportu dane(ustawienia, w);
    dane.przygotujDaneEksportu();

    // Rows follow key order in Windows-1250: the retail row first ('S' is 0x53), then "Ś2" (0x8C)
    // before "Ł1" (0xA3), so Śruba precedes Łódź.
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\nŚruba;N;N;;;;;;;;\r\n"
              "Łódź;N;N;;;;;;;;\r\n")
        << "pliki pomocnicze zostają w Windows-1250, w porządku kluczy";
    // Map keys stay as the documents hold them, while the row values are converted to UTF-8.
    ASSERT_EQ(dane.mapaKontrahentow.count("Ł1"), 1u) << "klucze w Windows-1250";
    // Numbers from one follow the Windows-1250 order above, so retail is 1, Śruba 2 and Łódź 3;
    // they are fixed before the rows are converted.
    EXPECT_EQ(dane.mapaKontrahentow["Ł1"], "7;\xc5\x81" "1;\xc5\x81\xc3\xb3" "d\xc5\xba;N;N;;;;;;;;3");
    EXPECT_EQ(dane.mapaKontrahentow["Ś2"], "7;\xc5\x9a" "2;\xc5\x9aruba;N;N;;;;;;;;2");
    const std::string detaliczna = "Sprzeda\xc5\xbc detaliczna";
    // Numery z porządku Windows-1250 (przed przejściem na UTF-8), kolejność zbioru z porządku UTF-8.
    const std::set<std::string> oczekiwany = {
        ";;" + detaliczna + ";" + detaliczna + ";" + detaliczna + ";;;;;;;;1",
        ";;\xc5\x81\xc3\xb3" "d\xc5\xba;N;N;;;;;;;;3",
        ";;\xc5\x9aruba;N;N;;;;;;;;2",
    };
    // Set entries drop the leading key fields (they begin ";;") but keep the numbers given
    // earlier, even though the set itself orders Łódź (C5 81) before Śruba (C5 9A).
    EXPECT_EQ(dane.zbiorKontrahentow, oczekiwany);
    ASSERT_EQ(dane.wybraneDokumenty[0].size(), 2u);
    EXPECT_EQ(dane.wybraneDokumenty[0][0].symbolKontrahenta, "Łódź") << "dokumenty zostają w Windows-1250";
}

TEST_F(WariantyPrzygotowania, ListaKrajowaIWalutowaBezZbioruKontrahentow) {
    // KFVZWAL is not switched on, although its JPK code is set below, so its document must not
    // reach any list or contractor row.
    wlacz(ustawienia, {"FVSN_decyzja", "FVSWALNP_decyzja", "FVZWAL_decyzja", "MZKRFoFVS_decyzja"});
    ustawienia.FVSN_JPKV7 = "TP";
    ustawienia.FVSWALNP_JPKV7 = "SW";
    ustawienia.KFVZWAL_JPKV7 = "EE";
    WariantEksportu w;
    w.rozszerzenie = ".xml";
    w.miejscaDziesietne = 4;
    w.liczbaList = 2;
    w.rodzaje = rodzajeKrajoweIWalutowe;
    w.numeracja = NumeracjaKontrahentow::wedlugKluczyOdJedynki;
    w.smrdf = {"SMRDF", tekstyDetaliczne, 0};
    w.mzkrfofvs = {"MZKRFoFVS", tekstyDetaliczneBezAdresu, 0};
    w.rodzajeJpk = rodzajeKrajoweIWalutoweJpk;
    Dokument fvsf = dokument("FVSF", "F", "F", 10);
    fvsf.ulicaKontrahenta = "Długa";
    *wczytaneDokumenty = {dokument("FVSWALNP", "ZAGR", "Z", 50), dokument("KFVZWAL", "KZ", "KZ", -5),
                          dokument("FVSN", "K1", "S1", 12), fvsf, dokument("FVZWAL", "IMP", "I", 0)};

    PrzygotowanieEksportu dane(ustawienia, w);
    dane.przygotujDaneEksportu();

    std::string klucze;
    // Each entry contributes the row's last field (the number with its ';') followed by its key;
    // the map iterates in key order, so numbering by keys gives IMP 1, K1 2, retail 3, ZAGR 4, and
    // FVSF's key F has no row.
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) klucze += wiersz.substr(wiersz.rfind(';')) + klucz + " ";
    EXPECT_EQ(klucze, ";1IMP ;2K1 ;3Sprzedaż detaliczna ;4ZAGR ") << "walutowe w wierszach, bez wyłączonego KFVZWAL";
    ASSERT_EQ(dane.wybraneDokumenty.size(), 2u);
    ASSERT_EQ(dane.wybraneDokumenty[0].size(), 2u);
    EXPECT_EQ(dane.wybraneDokumenty[0][0].numerDok + "|" + dane.wybraneDokumenty[0][0].kodyJPKV7, "FVSN/K1|TP");
    const Dokument& z = dane.wybraneDokumenty[0][1];
    // The summary takes the retail key and an empty street even though FVSF had "Długa"; its
    // brutto is FVSF's 10 with the opposite sign.
    EXPECT_EQ(z.numerDok + "|" + z.kluczKontrahenta + "|" + z.ulicaKontrahenta, "MZKRFoFVS|Sprzedaż detaliczna|");
    EXPECT_EQ(z.sumaBrutto, -10.0);
    // The second list is the foreign-currency one: FVSWALNP stays, while KFVZWAL is off and FVZWAL
    // has zero brutto.
    ASSERT_EQ(dane.wybraneDokumenty[1].size(), 1u) << "FVZWAL z zerową kwotą brutto pominięty";
    EXPECT_EQ(dane.wybraneDokumenty[1][0].numerDok + "|" + dane.wybraneDokumenty[1][0].kodyJPKV7, "FVSWALNP/ZAGR|SW");
    EXPECT_TRUE(dane.zbiorKontrahentow.empty()) << "bez zbioru różnych kontrahentów";
}

}  // namespace
