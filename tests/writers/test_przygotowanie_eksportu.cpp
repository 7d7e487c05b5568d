// Przygotowanie danych eksportu w wariantach innych formatów: numeracja kontrahentów, kontrahenci
// wszystkich dokumentów, długość wiersza bazy, kilka list, zestawienia z własnymi tekstami, plik UTF-8
// (wiersze kontrahentów przechodzą na UTF-8 po plikach pomocniczych) i zbiór różnych kontrahentów.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/wiersz_kontrahenta.h"
#include "model/dokument.h"
#include "model/kody_jpk.h"
#include "model/lista_dokumentow.h"
#include "model/tekst.h"
#include "settings/c4_exp_ust_fakt.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/rozpakowane.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

namespace {

using testy::SrodowiskoEksportu;

// Builds a document whose number is type and key joined by a slash, so dokument("FVZT", "K1",
// "S1", 1) has the number "FVZT/K1". The tests pick list entries out by that text. Both names are
// set to "N", which is why the expected contractor rows read ";N;N;".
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

// Starting variant for most tests. It has national kinds, the given contractor numbering, and both
// summaries with the retail texts on list 0. The summary numbers "SMRDF nr" and "MZKRFoFVS nr" are
// what the expected list contents look for. Tests change single fields of a copy and leave the
// rest as here.
WariantEksportu wariantZNumeracja(NumeracjaKontrahentow numeracja) {
    WariantEksportu w;
    w.rozszerzenie = ".xml";
    w.rodzaje = rodzajeKrajowe;
    w.numeracja = numeracja;
    w.smrdf = {"SMRDF nr", tekstyDetaliczne, 0};
    w.mzkrfofvs = {"MZKRFoFVS nr", tekstyDetaliczne, 0};
    return w;
}

// Fixture that switches on the decisions for seven kinds before each test. Tests needing other
// kinds, or a kind switched off, assign the fields of ustawienia themselves before building
// PrzygotowanieEksportu.
class Przygotowanie : public SrodowiskoEksportu {
protected:
    Przygotowanie() {
        wlacz(ustawienia, {"FVZT_decyzja", "FVSF_decyzja", "KFVSF_decyzja", "FVSN_decyzja", "RDF_decyzja",
                           "SMRDF_decyzja", "MZKRFoFVS_decyzja"});
    }
    // Settings passed by reference to every PrzygotowanieEksportu. Changes made after construction
    // are not relied on by any test; each test sets them first.
    c4_Exp_Ust_FAKT ustawienia;
};

TEST_F(Przygotowanie, NumeracjaKontrahentowWedlugWariantu) {
    // K1 i K2 mają te same dane (pola 2..11), dane K3 są w porządku bajtów pierwsze, detaliczne ostatnie.
    *wczytaneDokumenty = {dokument("FVZT", "K1", "S1", 1), dokument("FVZT", "K2", "S1", 1),
                          dokument("FVZT", "K3", "R0", 1)};
    using N = NumeracjaKontrahentow;
    // One numbering mode together with the field-12 value expected for each key in the contractor
    // map.
    struct Przypadek {
        const char* opis;
        N numeracja;
        std::map<std::string, std::string> numery;  // klucz -> pole 12 ("" bez numeracji)
    };
    // Worked order for "dane od 0": K3's data starts "R0", so it sorts before the shared "S1" data
    // of K1 and K2 and gets 0. K1 and K2 share 1, and the retail row, starting "Sprzedaż", gets 2.
    // Numbering by keys instead gives each of the four keys its own number in key order.
    const Przypadek przypadki[] = {
        {"brak", N::brak, {{"K1", ""}, {"K2", ""}, {"K3", ""}, {"Sprzedaż detaliczna", ""}}},
        {"dane od 0", N::wedlugDanychOdZera, {{"K1", "1"}, {"K2", "1"}, {"K3", "0"}, {"Sprzedaż detaliczna", "2"}}},
        {"dane od 1", N::wedlugDanychOdJedynki,
         {{"K1", "2"}, {"K2", "2"}, {"K3", "1"}, {"Sprzedaż detaliczna", "3"}}},
        {"klucze od 1", N::wedlugKluczyOdJedynki,
         {{"K1", "1"}, {"K2", "2"}, {"K3", "3"}, {"Sprzedaż detaliczna", "4"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WariantEksportu wariant = wariantZNumeracja(p.numeracja);
        PrzygotowanieEksportu dane(ustawienia, wariant);
        dane.przygotujDaneEksportu();
        std::map<std::string, std::string> numery;
        // A numbered row has 12 semicolons (13 fields) and its last field is the number. An
        // unnumbered row has 11, so "" is recorded for it.
        for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) {
            std::size_t pola = 0;
            for (char z : wiersz) pola += z == ';';
            numery[klucz] = pola == 12 ? wiersz.substr(wiersz.rfind(';') + 1) : "";
        }
        EXPECT_EQ(numery, p.numery);
        // The first 18 characters are the whole unnumbered row of K1. Numbering therefore only
        // appends ";n" and leaves the first twelve fields as they are.
        EXPECT_EQ(dane.mapaKontrahentow["K1"].substr(0, 18), "7;K1;S1;N;N;;;;;;;");
    }
}

// Nazwane numery pól wiersza kontrahenta, którymi czytają go eksporty, wskazują te pola dokumentu, z których
// przygotowanie składa wiersz: każde pole dokumentu inne, numer nadany według kluczy.
TEST_F(Przygotowanie, NumeryPolWierszaKontrahentaJakWierszPrzygotowania) {
    // Every text field gets a different two-letter value, so a wrong field index shows up as a
    // wrong text instead of matching by chance.
    Dokument d = dokument("FVZT", "KL", "SY", 1);
    d.nazwaKrotka = "NK";
    d.nazwaPelnaKontrahenta = "NP";
    d.ulicaKontrahenta = "UL";
    d.nrBudynkuKontrahenta = "BU";
    d.nrLokaluKontrahenta = "LO";
    d.kodPocztowy = "KO";
    d.miastoKontrahenta = "MI";
    d.krajKontrahenta = "KR";
    d.NIP = "NI";
    *wczytaneDokumenty = {d};
    const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::wedlugKluczyOdJedynki);
    PrzygotowanieEksportu dane(ustawienia, wariant);
    dane.przygotujDaneEksportu();
    const std::string& wiersz = dane.mapaKontrahentow["KL"];
    const std::pair<unsigned, const char*> pola[] = {
        {POLE_PODMIOTU, "7"},       {POLE_KLUCZA, "KL"},      {POLE_SYMBOLU, "SY"}, {POLE_NAZWY_KROTKIEJ, "NK"},
        {POLE_NAZWY_PELNEJ, "NP"},  {POLE_ULICY, "UL"},       {POLE_BUDYNKU, "BU"}, {POLE_LOKALU, "LO"},
        {POLE_KODU, "KO"},          {POLE_MIASTA, "MI"},      {POLE_KRAJU, "KR"},   {POLE_NIP, "NI"},
        {POLE_NUMERU, "1"},
    };
    // widokPola cuts field number `numer` out of the row using ';' as the separator. The streamed
    // number tells which named index failed.
    for (const auto& [numer, tekst] : pola) EXPECT_EQ(widokPola(wiersz, numer, ';'), tekst) << numer;
    // The whole row fixes the field order: entity, key, symbol, two names, address parts, country,
    // NIP, and then the key-based number.
    EXPECT_EQ(wiersz, "7;KL;SY;NK;NP;UL;BU;LO;KO;MI;KR;NI;1");
}

TEST_F(Przygotowanie, KontrahenciWszystkichDokumentowIDluzszyWierszBazy) {
    // Wariant z kontrahentami każdego dokumentu (poza FVSF odrzuconym regułą NIP), wierszem bazy
    // od 21 znaków, raportem dobowym bez tekstów detalicznych i czterema listami.
    const RodzajNaLiscie rodzaje[] = {{"FVZT", 0}, {"FVSF", 1}, {"KFVSF", 1}, {"RDF", 1}, {"FVSWALNP", 2},
                                      {"FVZWAL", 3}};
    // Retail texts replace the key and both names but not the symbol. The SMRDF summary therefore
    // keeps the symbol of the last report added to it (KASA2 below).
    const StalyTekst tekstyBezSymbolu[] = {{&Dokument::kluczKontrahenta, SPRZEDAZ_DETALICZNA},
                                           {&Dokument::nazwaKrotka, SPRZEDAZ_DETALICZNA},
                                           {&Dokument::nazwaPelnaKontrahenta, SPRZEDAZ_DETALICZNA}};
    WariantEksportu w;
    // Four lists, filled according to rodzaje. List 3 holds only FVZWAL, whose decision is "0"
    // below, so it is expected to stay empty.
    w.liczbaList = 4;
    w.rodzaje = rodzaje;
    w.kontrahenci = KontrahenciDokumentow::wszystkichPozaFVSF;
    // With detalicznyDlaRDF off, the daily report keeps its own key KASA on the list instead of
    // the retail contractor.
    w.detalicznyDlaRDF = false;
    // Base rows shorter than 21 characters are not used. The 20-character K1 row below is ignored,
    // and K1's row is built from the document with symbol S1.
    w.minimalnaDlugoscWierszaBazy = 21;
    w.smrdf = {"SMRDF", tekstyBezSymbolu, 1};
    w.mzkrfofvs = {"MZKRFoFVS", tekstyBezSymbolu, 1};
    // Only FVSF documents with a NIP pass. By the expected keys, F10 (ten digits) is kept and F9
    // (nine digits) is dropped from both the map and list 1.
    ustawienia.FVSF_tylkoNIP = "1";
    ustawienia.FVSWALNP_decyzja = "1";
    ustawienia.FVZWAL_decyzja = "0";

    Dokument fvsf9 = dokument("FVSF", "F9", "F9", 10);
    fvsf9.NIP = "123456789";
    Dokument fvsf10 = dokument("FVSF", "F10", "F10", 20);
    fvsf10.NIP = "1234567890";
    *wczytaneDokumenty = {dokument("MMP", "MM", "MM", 5),      dokument("RDF", "KASA", "KASA1", 100),
                          fvsf9,                                 fvsf10,
                          dokument("FVSWALNP", "ZAGR", "Z", 50), dokument("FVZWAL", "IMP", "I", 70),
                          dokument("FVZT", "K1", "S1", 1),      dokument("RDF", "KASA", "KASA2", 0)};
    // Count: "7;" 2, "K1;" 3, "BAZA;" 5, "N;" 2, "N;" 2, six ';' make 20 characters, one below the
    // threshold.
    bazaKontrahentow->kontrahenci["K1"] = "7;K1;BAZA;N;N;;;;;;;";  // 20 znaków: za krótki

    PrzygotowanieEksportu dane(ustawienia, w);
    dane.przygotujDaneEksportu();

    // std::map keeps keys in byte order, so the string also checks which keys exist. MM comes from
    // an MMP document that is on no list, and IMP from a switched-off FVZWAL. Both are present
    // because this variant collects contractors of all documents. F9 is absent.
    std::string klucze;
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) klucze += klucz + " ";
    EXPECT_EQ(klucze, "F10 IMP K1 KASA MM Sprzedaż detaliczna ZAGR ");
    EXPECT_EQ(dane.mapaKontrahentow["K1"], "7;K1;S1;N;N;;;;;;;");
    // KASA appears twice. The row of the second report, with symbol KASA2, replaces the first one.
    EXPECT_EQ(dane.mapaKontrahentow["KASA"], "7;KASA;KASA2;N;N;;;;;;;") << "później wczytany wygrywa";

    // One list per liczbaList, including the empty one.
    ASSERT_EQ(dane.wybraneDokumenty().size(), 4u);
    auto numery = [&](std::size_t lista) {
        std::string tekst;
        for (const DokumentListy& wpis : dane.wybraneDokumenty()[lista]) tekst += std::string(wpis.d.numerDok()) + " ";
        return tekst;
    };
    EXPECT_EQ(numery(0), "FVZT/K1 ");
    // The loaded documents come first in input order and the two summaries are appended after
    // them. The second KASA report has zero gross and no amounts, so it is not on the list, though
    // its symbol still reaches SMRDF.
    EXPECT_EQ(numery(1), "RDF/KASA FVSF/F10 SMRDF MZKRFoFVS ");
    EXPECT_EQ(numery(2), "FVSWALNP/ZAGR ");
    EXPECT_EQ(numery(3), "");
    const Dokument raport = dane.wybraneDokumenty()[1][0].d.rozpakowany();
    EXPECT_EQ(raport.kluczKontrahenta, "KASA");
    const Dokument smrdf = dane.wybraneDokumenty()[1][2].d.rozpakowany();
    EXPECT_EQ(smrdf.kluczKontrahenta, "Sprzedaż detaliczna");
    EXPECT_EQ(smrdf.symbolKontrahenta, "KASA2") << "symbol ostatniego zsumowanego raportu";
    // Only F10's 20 is subtracted, because F9 did not pass the NIP rule.
    EXPECT_EQ(dane.wybraneDokumenty()[1][3].d.sumaBrutto(), -20.0);
}

// Completion callback given as the fourth member of the MZKRFoFVS settings. It copies the
// summary's issue date into the corrected-document date. The expected 20240412 is the KFVSF's
// issue date, so by the time the callback runs the summary carries the later component's date.
void uzupelnijDateKorekty(Dokument& d) { d.dataDokKorygowanego = d.dataWystawienia; }

TEST_F(Przygotowanie, ZestawienieZWybranychFakturZOznaczeniamiIUzupelnieniem) {
    // Wariant z przedrostkiem nazwy, MZKRFoFVS z wybranych FVSF i KFVSF, oznaczeniami JPK_V7
    // nadanymi zestawieniom przed dołączeniem i własnym uzupełnieniem.
    const StalyTekst pusteTeksty[] = {
        {&Dokument::kluczKontrahenta, ""}, {&Dokument::symbolKontrahenta, ""},
        {&Dokument::nazwaKrotka, ""},      {&Dokument::nazwaPelnaKontrahenta, ""},
        {&Dokument::ulicaKontrahenta, ""}, {&Dokument::NIP, ""},
    };
    WariantEksportu w = wariantZNumeracja(NumeracjaKontrahentow::brak);
    // The prefix goes before the output name "wynik" given to the constructor, giving ZS_wynik.xml
    // in the test folder.
    w.przedrostek = "ZS_";
    w.detalicznyDlaRDF = false;
    w.smrdf = {"SMRDF", pusteTeksty, 0};
    w.mzkrfofvs = {"MZKRFoFVS", pusteTeksty, 0, uzupelnijDateKorekty};
    w.zrodloMZKRFoFVS = ZrodloMZKRFoFVS::wybraneFVSFiKFVSF;
    // JPK_V7 codes are given to the summaries before they are appended. rodzajeJpk is empty, so
    // the loaded documents get none. The summary takes "MPP" from MZKRFoFVS_JPKV7.
    w.jpkWZestawieniach = true;
    w.rodzajeJpk = {};
    ustawienia.MZKRFoFVS_JPKV7 = "MPP";
    ustawienia.KFVSF_decyzja = "1";

    Dokument fvsf = dokument("FVSF", "A", "A", 100);
    fvsf.dataWystawienia = "20240410";
    fvsf.ulicaKontrahenta = "Długa";
    Dokument kfvsf = dokument("KFVSF", "B", "B", -30);
    kfvsf.dataWystawienia = "20240412";
    // FVSN is switched off just below, so this document is left out. That leaves FVSF, KFVSF and
    // the summary (no RDF, so no SMRDF), three entries in all.
    Dokument wylaczona = dokument("FVSN", "C", "C", 7);
    ustawienia.FVSN_decyzja = "0";
    *wczytaneDokumenty = {fvsf, kfvsf, wylaczona};

    PrzygotowanieEksportu dane(ustawienia, w, "wynik");
    dane.przygotujDaneEksportu();

    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\ZS_wynik.xml");
    ASSERT_EQ(dane.wybraneDokumenty()[0].size(), 3u);
    const DokumentListy wpis = dane.wybraneDokumenty()[0][2];
    const Dokument z = wpis.d.rozpakowany();
    EXPECT_EQ(z.typDok, "MZKRFoFVS");
    EXPECT_EQ(z.numerDok, "MZKRFoFVS");
    // Subtraction: -(100 + (-30)) = -70.
    EXPECT_EQ(z.sumaBrutto, -70.0) << "odjęte FVSF 100 i KFVSF -30";
    // Empty fixed texts clear the key, street and NIP, including the "Długa" street taken from the
    // FVSF.
    EXPECT_EQ(z.kluczKontrahenta + z.ulicaKontrahenta + z.NIP, "");
    EXPECT_EQ(z.dataDokKorygowanego, "20240412");
    EXPECT_EQ(wpis.kodyJPKV7, "MPP");
    // Finishing the write is expected to succeed with no further step.
    EXPECT_EQ(dane.zakonczZapis(), true);
}

TEST_F(Przygotowanie, WierszKontrahentaOstatniegoDokumentuOTymSamymKluczu) {
    // Wiersz pod kluczem jest zawsze wierszem ostatniego dokumentu o tym kluczu (albo wierszem bazy), także gdy
    // kolejny dokument ma te same dane, dane różne tylko o ';' przesunięty między polami, dłuższe albo krótsze
    // pole, klucz ze średnikiem albo numer podmiotu ze średnikiem. ';' z tekstów dokumentu jest w wierszu ','.
    auto zDanymi = [](const char* klucz, const char* krotka, const char* pelna, const char* nip) {
        Dokument d = dokument("FVZT", klucz, "S", 1);
        d.nazwaKrotka = krotka;
        d.nazwaPelnaKontrahenta = pelna;
        d.NIP = nip;
        return d;
    };
    struct Przypadek {
        const char* opis;
        const char* idPodmiotu;
        std::vector<Dokument> dokumenty;
    };
    // Each case gives the entity id and the documents in load order. "7;8" checks a semicolon in
    // the entity field. "BAZA" is the one key that has a base row.
    const Przypadek przypadki[] = {
        {"te same dane", "7", {zDanymi("K", "A", "B", "1"), zDanymi("K", "A", "B", "1")}},
        {"inne dane", "7", {zDanymi("K", "A", "B", "1"), zDanymi("K", "A", "B", "12"), zDanymi("K", "A", "B", "")}},
        {"średnik między polami", "7", {zDanymi("K", "A;B", "", "1"), zDanymi("K", "A", "B", "1")}},
        {"pole dłuższe i krótsze", "7",
         {zDanymi("K", "A", "B", "1"), zDanymi("K", "AA", "B", "1"), zDanymi("K", "A", "B", "1")}},
        {"klucz ze średnikiem", "7",
         {zDanymi("K;X", "A", "B", "1"), zDanymi("K", "A", "B", "1"), zDanymi("K;Y", "A", "B", "1")}},
        {"podmiot ze średnikiem", "7;8",
         {zDanymi("K", "A", "B", "1"), zDanymi("K", "A", "B", "1"), zDanymi("L", "C", "", "")}},
        {"wiersz z bazy", "7", {zDanymi("BAZA", "A", "B", "1"), zDanymi("BAZA", "C", "D", "2")}},
        // Pierwszy składa się z tekstów (klucza "BAZA;S" nie ma w bazie), drugi złożyłby się w ten sam wiersz,
        // ale jego klucz jest w bazie: wygrywa wiersz bazy.
        {"wiersz z bazy po równym złożonym", "7",
         {zDanymi("BAZA;S", "A", "B", "1"), zDanymi("BAZA", "S;A", "B", "1")}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The entity id is the first field of every row, so changing it here changes all expected
        // rows of the case.
        podmioty->idPodmiotu = p.idPodmiotu;
        // Rewritten in each pass so that every case starts from the same base row.
        bazaKontrahentow->kontrahenci["BAZA"] = "7;BAZA;Z BAZY;Z BAZY;;;;;;;;";
        // Cleared and refilled so that documents of the previous case do not leak into this one.
        wczytaneDokumenty->clear();
        for (const Dokument& d : p.dokumenty) wczytaneDokumenty->dodaj(d);
        const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::brak);
        PrzygotowanieEksportu dane(ustawienia, wariant);
        // Oczekiwane: wiersze złożone po kolei, późniejszy pod tym samym kluczem dokumentu zastępuje
        // wcześniejszy (klucz ze średnikiem nie trafia pod klucz z pola wiersza: "K;X" to nie "K").
        std::map<std::string, std::string, std::less<>> oczekiwane;
        // Expected rows are built by the method under test, one document at a time, and stored
        // under the document's own key. A later document with the same key overwrites an earlier
        // one, while "K;X" and "K" stay separate entries.
        for (const Dokument& d : p.dokumenty) oczekiwane[d.kluczKontrahenta] = dane.wierszKontrahenta(testy::spakowany(d));
        // Only the contractor step runs here, not the full preparation, so no summaries add the
        // retail key.
        dane.zbierzKontrahentow();
        EXPECT_EQ(dane.mapaKontrahentow, oczekiwane);
    }
}

// ';' w tekstach kontrahenta (plik wejściowy go nie usunął) jest w wierszu ',': pola zostają na miejscach,
// a dokument znajduje swój wiersz po kluczu ze średnikiem, nie wiersz kontrahenta "K".
TEST_F(Przygotowanie, SrednikWTekstachKontrahentaNiePrzesuwaPol) {
    // A semicolon in the key, the symbol and the short name. Each should become ',' in the row so
    // that the NIP still lands in field 11.
    Dokument zeSrednikiem = dokument("FVZT", "K;X", "S;1", 1);
    zeSrednikiem.nazwaKrotka = "A;B";
    zeSrednikiem.NIP = "5260250274";
    *wczytaneDokumenty = {zeSrednikiem, dokument("FVZT", "K", "S2", 2)};
    const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::brak);  // przygotowanie go wskazuje
    PrzygotowanieEksportu dane(ustawienia, wariant);
    // Both steps are called alone. Selection still attaches to each entry the row stored under
    // that entry's own key.
    dane.zbierzKontrahentow();
    dane.wybierzDokumenty();
    const ListaWyboru& lista = dane.wybraneDokumenty()[0];
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].kluczKontrahenta, "K;X");
    // "K;X" has become "K,X" in the row, while the entry's key keeps the semicolon, so the lookup
    // does not reach the row of "K".
    EXPECT_EQ(lista[0].wierszKontrahenta, "7;K,X;S,1;A,B;N;;;;;;;5260250274");
    EXPECT_EQ(lista[1].kluczKontrahenta, "K");
    EXPECT_EQ(lista[1].wierszKontrahenta, "7;K;S2;N;N;;;;;;;");
}

// Wpis listy niesie kontrahenta, pod którym przygotowanie złożyło wiersz dokumentu: pod kodem z NIP-u, gdy wariant
// go daje (raport dobowy i zestawienie zostają przy kontrahencie detalicznym, choć raport ma NIP), pod kluczem
// dokumentu, a bez klucza żaden. Eksport bez mapy dostaje wiersz bazy dość długi, krótszy to brak wiersza.
TEST_F(Przygotowanie, KontrahentWpisuZMapyAlboZBazy) {
    // Renders each list-0 entry as "number|key|row". An empty middle or last part means the entry
    // has no contractor or no row.
    const auto wpisy = [](const PrzygotowanieEksportu& dane) {
        std::vector<std::string> wynik;
        for (const DokumentListy& wpis : dane.wybraneDokumenty()[0])
            wynik.push_back(std::string(wpis.d.numerDok()) + "|" + wpis.kluczKontrahenta + "|" + wpis.wierszKontrahenta);
        return wynik;
    };
    Dokument zNipem = dokument("FVZT", "K1", "S1", 1);
    zNipem.NIP = "526-025-02-74";
    Dokument raport = dokument("RDF", "KASA", "KASA", 5);
    raport.NIP = "1234567890";
    *wczytaneDokumenty = {zNipem, dokument("FVZT", "K2", "S2", 2), raport, dokument("FVZT", "", "S3", 3)};
    WariantEksportu w = wariantZNumeracja(NumeracjaKontrahentow::brak);
    // Gives a code only for NIPs longer than 8 characters; an empty view means no code.
    // "526-025-02-74" has 13 characters, so it yields a code. The expected entry key has no
    // dashes, while the row keeps the NIP as written.
    w.kodZNIP = [](const c4_Exp_Ustawienia&, ZwartyDokument d, const std::string*) -> std::string_view {
        return d.NIP().size() > 8 ? d.NIP() : std::string_view();
    };
    {
        PrzygotowanieEksportu dane(ustawienia, w);
        dane.przygotujDaneEksportu();
        // The retail row: the same text in key, symbol and both names, with no address and no NIP.
        const std::string detaliczny = "7;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;"
                                       "Sprzedaż detaliczna;;;;;;;";
        // K2 has no NIP and stays under its key. The report keeps the retail contractor despite
        // its ten-digit NIP. The document with an empty key gets neither key nor row.
        EXPECT_EQ(wpisy(dane),
                  (std::vector<std::string>{
                      "FVZT/K1|5260250274|7;526-025-02-74;526-025-02-74;N;N;;;;;;;526-025-02-74",
                      "FVZT/K2|K2|7;K2;S2;N;N;;;;;;;",
                      "RDF/KASA|Sprzedaż detaliczna|" + detaliczny,
                      "FVZT/||",
                      "SMRDF nr|Sprzedaż detaliczna|" + detaliczny,
                  }));
    }

    // Rows of 21 and 20 characters, asserted below, so that they sit on either side of the length
    // threshold set next.
    bazaKontrahentow->kontrahenci["K1"] = "7;K1;S1;Bazow;;;;;;;;";
    bazaKontrahentow->kontrahenci["K2"] = "7;K2;S2;Bazo;;;;;;;;";
    ASSERT_EQ(bazaKontrahentow->kontrahenci["K1"].size(), 21u);
    ASSERT_EQ(bazaKontrahentow->kontrahenci["K2"].size(), 20u);
    w.kodZNIP = nullptr;
    // Without contractor rows the map stays empty, and entries take their row straight from the
    // base.
    w.wierszeKontrahentow = false;
    w.minimalnaDlugoscWierszaBazy = 21;
    PrzygotowanieEksportu dane(ustawienia, w);
    dane.przygotujDaneEksportu();
    EXPECT_TRUE(dane.mapaKontrahentow.empty());
    // K1's 21-character base row is used. K2's 20-character row is too short, and the report and
    // summary have no base row, so all three entries are left empty.
    EXPECT_EQ(wpisy(dane), (std::vector<std::string>{"FVZT/K1|K1|7;K1;S1;Bazow;;;;;;;;", "FVZT/K2||", "RDF/KASA||",
                                                     "FVZT/||", "SMRDF nr||"}));
}

// The set holds rows with the entity and key fields emptied. K1 and K2 have equal data and share
// number 1, so they make one element. The retail row gets 2, leaving two elements in all.
TEST_F(Przygotowanie, RozniKontrahenciZDanychWierszy) {
    *wczytaneDokumenty = {dokument("FVZT", "K1", "S1", 1), dokument("FVZT", "K2", "S1", 1)};
    const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::wedlugDanychOdJedynki);
    PrzygotowanieEksportu dane(ustawienia, wariant);
    dane.przygotujDaneEksportu();
    dane.zbierzRozneKontrahenty();
    EXPECT_EQ(dane.zbiorKontrahentow,
              (std::set<std::string>{";;S1;N;N;;;;;;;;1",
                                     ";;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;2"}));
}

TEST_F(Przygotowanie, WybraneWskazujaWczytaneAZmianyNaKopiachIWeWpisach) {
    // Wybór nie kopiuje dokumentów i nie zmienia rejestru: raport dobowy i uzupełniona data na kopii listy,
    // oznaczenia JPK_V7 we wpisie listy; rejestr taki sam w trakcie eksportu i po nim, bez przywracania.
    Dokument fvsf = dokument("FVSF", "A", "A", 100);
    fvsf.kodyJPKV7 = " MPP";
    fvsf.dataSprzedazy = "20240402";
    Dokument fvsn = dokument("FVSN", "B", "B", 50);
    fvsn.kodyJPKV7 = " GTU_01";
    // No sale date is set, so filling list 0 should put the issue date on a copy of this document
    // only.
    fvsn.dataWystawienia = "20240405";  // bez daty sprzedaży
    Dokument rdf = dokument("RDF", "KASA", "K1", 30);
    rdf.dataSprzedazy = "20240403";
    *wczytaneDokumenty = {fvsf, fvsn, rdf};
    // Fingerprint of the whole register. It is compared during, after writing and after
    // destruction to show that nothing changed it.
    const std::string przed = odcisk(*wczytaneDokumenty);
    ustawienia.FVSF_JPKV7 = "FP";
    ustawienia.FVSN_JPKV7 = "";
    ustawienia.RDF_JPKV7 = "RO";
    WariantEksportu w = wariantZNumeracja(NumeracjaKontrahentow::brak);
    // Unlike the earlier summary test, loaded documents are marked here, by their kind's setting.
    w.rodzajeJpk = rodzajeKrajoweJpk;

    {
        PrzygotowanieEksportu dane(ustawienia, w);
        dane.przygotujDaneEksportu();
        // List 0 is the only list of this variant.
        dane.uzupelnijDateSprzedazy(0);
        EXPECT_EQ(odcisk(*wczytaneDokumenty), przed) << "rejestr nietknięty w trakcie eksportu";
        const ListaWyboru& lista = dane.wybraneDokumenty()[0];
        ASSERT_EQ(lista.size(), 5u);
        std::string numery;
        for (const DokumentListy& wpis : lista) numery += std::string(wpis.d.numerDok()) + " ";
        EXPECT_EQ(numery, "FVSF/A FVSN/B RDF/KASA SMRDF nr MZKRFoFVS nr ");

        // The first entry still matches the loaded FVSF, because the added codes live in the
        // entry's kodyJPKV7 and not in the document.
        EXPECT_TRUE(lista[0].d == (*wczytaneDokumenty)[0]) << "niezmieniony poza oznaczeniami: wskazanie, nie kopia";
        EXPECT_EQ(lista[0].kodyJPKV7, "MPP FP");
        EXPECT_EQ(lista[0].d.kodyJPKV7(), " MPP") << "oznaczenia we wpisie, nie w dokumencie";
        EXPECT_FALSE(lista[1].d == (*wczytaneDokumenty)[1]) << "uzupełniona data: kopia";
        EXPECT_EQ(lista[1].d.dataSprzedazy(), "20240405");
        // An empty FVSN setting leaves the loaded code untouched, leading space included.
        EXPECT_EQ(lista[1].kodyJPKV7, " GTU_01") << "pusta lista żetonów niczego nie zmienia";
        // The report entry is a copy with the retail key. Its own codes stay empty, while the
        // entry carries "RO".
        EXPECT_EQ(lista[2].d.kluczKontrahenta(), "Sprzedaż detaliczna");
        EXPECT_EQ(lista[2].kodyJPKV7, "RO");
        EXPECT_EQ(lista[2].d.kodyJPKV7(), "") << "kopia raportu też dostaje oznaczenia we wpisie";

        EXPECT_TRUE(dane.zakonczZapis());
        EXPECT_EQ(lista[0].kodyJPKV7, "MPP FP") << "wpisy zostają do końca eksportu";
        // The MZKRFoFVS summary subtracts the single FVSF of 100.
        EXPECT_EQ(lista[4].d.sumaBrutto(), -100.0);
        EXPECT_EQ(odcisk(*wczytaneDokumenty), przed) << "rejestr nietknięty po zapisie";
    }
    EXPECT_EQ(odcisk(*wczytaneDokumenty), przed) << "rejestr nietknięty po eksporcie";
}

TEST_F(Przygotowanie, OznaczeniaSeriamiIZestawieniaZWieluDokumentow) {
    // Tysiące dokumentów: oznaczenia JPK_V7 seriami (A, A, B, A, pusty) i kopie raportów między nimi, wybór
    // i oznaczenia wywołane dwa razy, zestawienia z ponad 512 składników z obu źródeł w jednym przebiegu.
    const char* kody[] = {" MPP", " MPP", " GTU_01", " MPP", "", " FP", "mpp tp"};
    // Each i with i % 3 == 2 is a report, giving 500 reports and 1000 FVSF documents. Keys cycle
    // over 40 values and codes over the seven strings, so runs of equal and differing codes
    // alternate. Amounts differ per document so that the summary sums show any missed or doubled
    // component.
    for (int i = 0; i < 1500; ++i) {
        Dokument d = dokument(i % 3 == 2 ? "RDF" : "FVSF", ("K" + std::to_string(i % 40)).c_str(), "S", 0);
        d.kodyJPKV7 = kody[i % std::size(kody)];
        d.dataWystawienia = "202404" + std::to_string(10 + i % 17);
        d.netto23 = 0.01 * i + 0.1;
        d.VAT23 = d.netto23 * 0.23;
        d.sumaBrutto = d.netto23 + d.VAT23;
        d.kursWaluty = 1.0 + i % 5;
        wczytaneDokumenty->dodaj(d);
    }
    // A copy of the register made before any export. It serves as the source of the expected codes
    // and of the reference summaries.
    const ListaDokumentow przed = *wczytaneDokumenty;
    const std::string odciskPrzed = odcisk(przed);
    // Applied to each FVSF's own codes by zastosujOznaczeniaJpk, the same function used to compute
    // the expected values below.
    ustawienia.FVSF_JPKV7 = "FP -MPP";
    ustawienia.RDF_JPKV7 = "RO";
    WariantEksportu w = wariantZNumeracja(NumeracjaKontrahentow::brak);
    w.rodzajeJpk = rodzajeKrajoweJpk;

    // Zestawienia policzone po kolei pojedynczymi wywołaniami, z oznaczeniami wczytanymi.
    Dokument smrdf = utworzDokument();
    Dokument mzkrfofvs = utworzDokument();
    // Reference summaries built document by document. Each report is added to SMRDF, each FVSF is
    // subtracted from MZKRFoFVS, and all carry their loaded codes.
    for (const Dokument& d : testy::rozpakowane(przed)) {
        if (d.typDok == "RDF") smrdf.dodajDoZestawienia(d);
        if (d.typDok == "FVSF") mzkrfofvs.odejmijOdZestawienia(d);
    }
    {
        PrzygotowanieEksportu dane(ustawienia, w);
        dane.przygotujDaneEksportu();
        // The three steps run again after the full preparation. The size check below expects
        // exactly two summaries, so the repeat must not append a second pair or apply the codes
        // twice.
        dane.wybierzDokumenty();
        dane.dodajDokumentyZbiorcze();
        dane.zastosujOznaczeniaJpkV7();
        const ListaWyboru& lista = dane.wybraneDokumenty()[0];
        ASSERT_EQ(lista.size(), przed.size() + 2);
        for (std::size_t i = 0; i < przed.size(); ++i) {
            std::string oczekiwane(przed[i].kodyJPKV7());
            // Expected codes come from the loaded codes, with the setting of the document's kind
            // applied once.
            zastosujOznaczeniaJpk(przed[i].typDok() == "RDF" ? "RO" : "FP -MPP", oczekiwane);
            ASSERT_EQ(lista[i].kodyJPKV7, oczekiwane) << i;
            if (przed[i].typDok() == "FVSF") {
                ASSERT_TRUE(lista[i].d == (*wczytaneDokumenty)[i]) << "bez kopii " << i;
            }
        }
        // The two summaries follow the 1500 documents, SMRDF first.
        const Dokument smrdfNaLiscie = lista[przed.size()].d.rozpakowany();
        const Dokument mzkrfofvsNaLiscie = lista[przed.size() + 1].d.rozpakowany();
        // Compares the issue date, the codes and every numeric field listed in
        // polaLiczboweDokumentu through member pointers, so each summed amount is checked against
        // the one-by-one reference.
        for (const auto& [wynik, wzor] : {std::pair{&smrdfNaLiscie, &smrdf}, std::pair{&mzkrfofvsNaLiscie, &mzkrfofvs}}) {
            SCOPED_TRACE(wynik->typDok);
            EXPECT_EQ(wynik->dataWystawienia, wzor->dataWystawienia);
            EXPECT_EQ(wynik->kodyJPKV7, wzor->kodyJPKV7) << "teksty ostatniego składnika z oznaczeniami wczytanymi";
            for (const auto& opis : polaLiczboweDokumentu)
                EXPECT_EQ(wynik->*opis.pole, wzor->*opis.pole) << opis.nazwa;
        }
        EXPECT_EQ(odcisk(*wczytaneDokumenty), odciskPrzed) << "rejestr nietknięty w trakcie eksportu";
        EXPECT_TRUE(dane.zakonczZapis());
    }
    EXPECT_EQ(odcisk(*wczytaneDokumenty), odciskPrzed) << "rejestr nietknięty po eksporcie";
}

TEST_F(Przygotowanie, KrokiPojedynczychEksportowNaKopiach) {
    struct Przypadek {
        const char* NIP;
        const char* kodyZLN;
        const char* kraj;
        const char* wynik;
    };
    // Each case holds NIP, kodyZLN, country and the NIP expected on the prepared version. The
    // token is found anywhere among space-separated codes, even without a leading space. An empty,
    // "PL" or unknown country accepts it, while "Niemcy" does not. Lower case or a space after the
    // prefix is not recognised, and an existing NIP wins.
    const Przypadek przypadki[] = {
        {"", " OSS PESEL85010112345 MPP", "Polska", "85010112345"},
        {"", "PESEL85010112345", "PL", "85010112345"},
        {"", " PESEL85010112345", "", "85010112345"},
        {"", " PESEL85010112345", "Niemcy", ""},
        {"", " PESEL85010112345", "Atlantyda", "85010112345"},
        {"", " pesel85010112345", "PL", ""},
        {"", " PESEL 85010112345", "PL", ""},
        {"5260250274", " PESEL85010112345", "PL", "5260250274"},
    };
    for (const auto& p : przypadki) {
        Dokument d = dokument("FVSN", "K", "S,1", 1);
        d.NIP = p.NIP;
        d.kodyZLN = p.kodyZLN;
        d.krajKontrahenta = p.kraj;
        wczytaneDokumenty->dodaj(d);
    }
    // Commas in every contractor text, plus a PESEL token, so that one document is changed by both
    // steps.
    Dokument zPrzecinkami = dokument("FVSN", "K", "S,1", 1);
    zPrzecinkami.nazwaKrotka = "A,B";
    zPrzecinkami.nazwaPelnaKontrahenta = "A, B, C";
    zPrzecinkami.ulicaKontrahenta = "Długa, róg";
    zPrzecinkami.nrBudynkuKontrahenta = "5,";
    zPrzecinkami.nrLokaluKontrahenta = ",2";
    zPrzecinkami.miastoKontrahenta = "Kraków,";
    zPrzecinkami.kodPocztowy = "31,042";
    zPrzecinkami.kodyZLN = " PESEL85010112345";
    zPrzecinkami.krajKontrahenta = "PL";
    wczytaneDokumenty->dodaj(zPrzecinkami);

    const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::brak);
    PrzygotowanieEksportu dane(ustawienia, wariant);
    // Both steps work on prepared versions. The second must build on the copy made by the first
    // instead of starting again from the loaded document.
    dane.uzupelnijNIPZPESEL();
    dane.usunPrzecinkiZDanychKontrahentow();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Dokument wczytany = ((*wczytaneDokumenty)[i]).rozpakowany();
        // wersjaWczytanego(i) gives the prepared version of document i. The loaded one keeps its
        // own NIP.
        EXPECT_EQ(dane.wersjaWczytanego(i).NIP(), przypadki[i].wynik) << przypadki[i].kodyZLN << " " << przypadki[i].kraj;
        EXPECT_EQ(wczytany.NIP, przypadki[i].NIP) << "NIP z PESEL tylko na kopii";
    }
    // Przecinki znikają z kopii; wczytany dokument zostaje bez zmian.
    const auto teksty = [](const Dokument& d) {
        return d.nazwaKrotka + "|" + d.nazwaPelnaKontrahenta + "|" + d.ulicaKontrahenta + "|" + d.nrBudynkuKontrahenta +
               "|" + d.nrLokaluKontrahenta + "|" + d.miastoKontrahenta + "|" + d.symbolKontrahenta + "|" +
               d.kodPocztowy;
    };
    const std::size_t ostatni = wczytaneDokumenty->size() - 1;
    const Dokument d = ((*wczytaneDokumenty)[ostatni]).rozpakowany();
    // Commas go from the names, street, building, local number and city. The symbol "S,1" and the
    // postal code "31,042" keep theirs.
    EXPECT_EQ(teksty(dane.wersjaWczytanego(ostatni).rozpakowany()), "AB|A B C|Długa róg|5|2|Kraków|S,1|31,042");
    EXPECT_EQ(teksty(d), "A,B|A, B, C|Długa, róg|5,|,2|Kraków,|S,1|31,042");
    EXPECT_EQ(dane.wersjaWczytanego(ostatni).NIP(), "85010112345") << "jedna kopia z obiema zmianami";
    EXPECT_EQ(d.NIP, "");
    // Index 3 is the "Niemcy" case, which neither step changed.
    EXPECT_TRUE(dane.wersjaWczytanego(3) == (*wczytaneDokumenty)[3]) << "niezmieniony (Niemcy): wczytany, bez kopii";
    // Wybór wskazuje kopię przygotowania (bez drugiej kopii na liście).
    dane.wybierzDokumenty();
    ASSERT_EQ(dane.wybraneDokumenty()[0].size(), wczytaneDokumenty->size());
    // The selected entry for the last document equals its prepared version, with both changes.
    EXPECT_TRUE(dane.wybraneDokumenty()[0][ostatni].d == dane.wersjaWczytanego(ostatni));

}

// Pusta data sprzedaży dokumentu listy to data wystawienia: na kopii listy, rejestr zostaje bez zmian.
TEST_F(Przygotowanie, DataSprzedazyUzupelnianaNaKopiiListy) {
    Dokument bezSprzedazy = dokument("FVSN", "K", "S", 1);
    bezSprzedazy.dataWystawienia = "20240405";
    Dokument zeSprzedaza = bezSprzedazy;
    zeSprzedaza.dataSprzedazy = "20240401";
    *wczytaneDokumenty = {bezSprzedazy, zeSprzedaza};
    const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::brak);
    PrzygotowanieEksportu dane(ustawienia, wariant);
    dane.wybierzDokumenty();
    dane.uzupelnijDateSprzedazy(0);
    // Index 5 is beyond the single list of this variant and is expected to change nothing.
    dane.uzupelnijDateSprzedazy(5);  // lista spoza wariantu: nic
    const ListaWyboru& lista = dane.wybraneDokumenty()[0];
    ASSERT_EQ(lista.size(), 2u);
    // The first entry gets the issue date 20240405. The second keeps its own 20240401.
    EXPECT_EQ(lista[0].d.dataSprzedazy(), "20240405");
    EXPECT_EQ(lista[1].d.dataSprzedazy(), "20240401");
    EXPECT_EQ((*wczytaneDokumenty)[0].dataSprzedazy(), "") << "rejestr bez zmian";
    EXPECT_TRUE(lista[1].d == (*wczytaneDokumenty)[1]) << "pełna data: wskazanie, bez kopii";
}

// Jedno wejście dla każdego eksportu: kroki, którymi eksporty się różnią, włącza wariant; rejestr zostaje bez zmian.
TEST_F(Przygotowanie, KrokiWariantuWJednymWejsciu) {
    Dokument d = dokument("FVSN", "K", "S", 1);
    d.nazwaKrotka = "A,B";
    d.kodyZLN = " PESEL85010112345";
    d.krajKontrahenta = "PL";
    d.dataWystawienia = "20240405";
    *wczytaneDokumenty = {d};
    const std::string przed = odcisk(*wczytaneDokumenty);
    // Turns on the KNTR helper file, whose presence each case checks after finishing the write.
    ustawienia.eksportujKNTR = "1";
    struct Przypadek {
        const char* opis;
        void (*ustaw)(WariantEksportu&);
        // Expected short name, NIP and sale date of the only entry, joined by '|'.
        const char* wpis;  // nazwa krótka|NIP|data sprzedaży wpisu
        // The two contractor rows are K and the retail contractor of the summaries.
        std::size_t wierszyKontrahentow;
        bool plikKNTR;
    };
    // Each case switches on or off one step of the variant. The first case shows the defaults:
    // commas kept, no NIP from PESEL, rows built, helper files written during preparation, and no
    // sale date filled.
    const Przypadek przypadki[] = {
        {"zwykłe kroki", [](WariantEksportu&) {}, "A,B||", 2, true},
        {"bez przecinków", [](WariantEksportu& w) { w.bezPrzecinkowWKontrahentach = true; }, "AB||", 2, true},
        {"NIP z PESEL", [](WariantEksportu& w) { w.nipZPESEL = true; }, "A,B|85010112345|", 2, true},
        {"bez wierszy kontrahentów", [](WariantEksportu& w) { w.wierszeKontrahentow = false; }, "A,B||", 0, true},
        {"pliki pomocnicze w eksporcie", [](WariantEksportu& w) { w.plikiPomocniczeWPrzygotowaniu = false; },
         "A,B||", 2, false},
        {"data sprzedaży listy 0", [](WariantEksportu& w) { w.listaDatySprzedazy = 0; }, "A,B||20240405", 2, true},
        {"data sprzedaży listy spoza wariantu", [](WariantEksportu& w) { w.listaDatySprzedazy = 3; }, "A,B||", 2,
         true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Fresh folder per case. The input file path points into it, and the KNTR file is expected
        // next to that input.
        testy::KatalogTymczasowy folder;
        sciezkaPlikuWejsciowego = folder.folder() + "\\raport.csv";
        WariantEksportu w = wariantZNumeracja(NumeracjaKontrahentow::brak);
        p.ustaw(w);
        PrzygotowanieEksportu dane(ustawienia, w);
        dane.przygotujDaneEksportu();
        ASSERT_EQ(dane.wybraneDokumenty()[0].size(), 1u);
        const Dokument wpis = dane.wybraneDokumenty()[0][0].d.rozpakowany();
        EXPECT_EQ(wpis.nazwaKrotka + "|" + wpis.NIP + "|" + wpis.dataSprzedazy, p.wpis);
        EXPECT_EQ(dane.mapaKontrahentow.size(), p.wierszyKontrahentow);
        EXPECT_TRUE(dane.zakonczZapis());
        EXPECT_EQ(pliki::istnieje(folder.sciezka("KNTR - dane kontrahentów.csv")), p.plikKNTR);
        EXPECT_EQ(odcisk(*wczytaneDokumenty), przed);
    }
}

TEST_F(Przygotowanie, PlikUtf8WierszeKontrahentowPoPlikachPomocniczych) {
    // Adds the KNTR file to this test only, on top of the fixture's decisions.
    wlacz(ustawienia, {"FVZT_decyzja", "eksportujKNTR"});
    WariantEksportu w;
    w.rozszerzenie = ".xml";
    // Only the contractor rows and the contractor set are switched to UTF-8. Keys, documents and
    // helper files are expected to stay in the original code page.
    w.stronaWierszyKontrahentow = StronaKodowa::utf8;
    w.rodzaje = rodzajeKrajowe;
    w.numeracja = NumeracjaKontrahentow::wedlugDanychOdJedynki;
    w.smrdf = {"SMRDF nr", tekstyDetaliczne, 0};
    w.mzkrfofvs = {"MZKRFoFVS nr", tekstyDetaliczne, 0};
    w.zbiorKontrahentow = true;
    // W Windows-1250 Ś (0x8C) stoi przed Ł (0xA3), w UTF-8 Ł (C5 81) przed Ś (C5 9A).
    *wczytaneDokumenty = {dokument("FVZT", "Ł1", "Łódź", 1), dokument("FVZT", "Ś2", "Śruba", 1)};

    PrzygotowanieEksportu dane(ustawienia, w);
    dane.przygotujDaneEksportu();
    ASSERT_TRUE(dane.zakonczZapis());

    // Rows in the helper file are ordered by Windows-1250 keys: "Sprzedaż" (S), then Ś2, then Ł1.
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\nŚruba;N;N;;;;;;;;\r\n"
              "Łódź;N;N;;;;;;;;\r\n")
        << "pliki pomocnicze zostają w Windows-1250, w porządku kluczy";
    // The key literal is written in the source file's own code page and must match a map key
    // unchanged.
    ASSERT_EQ(dane.mapaKontrahentow.count("Ł1"), 1u) << "klucze w Windows-1250";
    // Numbering by data was done in Windows-1250 order: retail 1, Śruba 2, Łódź 3. The conversion
    // afterwards keeps these numbers while the text changes.
    EXPECT_EQ(dane.mapaKontrahentow["Ł1"], "7;\xc5\x81" "1;\xc5\x81\xc3\xb3" "d\xc5\xba;N;N;;;;;;;;3");
    EXPECT_EQ(dane.mapaKontrahentow["Ś2"], "7;\xc5\x9a" "2;\xc5\x9aruba;N;N;;;;;;;;2");
    const std::string detaliczna = "Sprzeda\xc5\xbc detaliczna";
    // Numery z porządku Windows-1250 (przed przejściem na UTF-8), kolejność zbioru z porządku UTF-8.
    const std::set<std::string> oczekiwany = {
        ";;" + detaliczna + ";" + detaliczna + ";" + detaliczna + ";;;;;;;;1",
        ";;\xc5\x81\xc3\xb3" "d\xc5\xba;N;N;;;;;;;;3",
        ";;\xc5\x9aruba;N;N;;;;;;;;2",
    };
    // The set's element order follows the UTF-8 bytes, but the numbers are those given before
    // conversion.
    EXPECT_EQ(dane.zbiorKontrahentow, oczekiwany);
    ASSERT_EQ(dane.wybraneDokumenty()[0].size(), 2u);
    // The document symbol is still the Windows-1250 literal.
    EXPECT_EQ(dane.wybraneDokumenty()[0][0].d.symbolKontrahenta(), "Łódź") << "dokumenty zostają w Windows-1250";
}

TEST_F(Przygotowanie, ListaKrajowaIWalutowaBezZbioruKontrahentow) {
    wlacz(ustawienia, {"FVSN_decyzja", "MZKRFoFVS_decyzja"});
    // Both currency kinds on, while the correction KFVZWAL stays off below. Its code "EE" is set
    // but should not appear anywhere.
    ustawienia.FVSWALNP_decyzja = ustawienia.FVZWAL_decyzja = "1";
    ustawienia.KFVZWAL_decyzja = "0";
    ustawienia.FVSN_JPKV7 = "TP";
    ustawienia.FVSWALNP_JPKV7 = "SW";
    ustawienia.KFVZWAL_JPKV7 = "EE";
    WariantEksportu w;
    w.rozszerzenie = ".xml";
    w.miejscaDziesietne = 4;
    w.liczbaList = 2;
    w.rodzaje = rodzajeKrajoweIWalutowe;
    // Numbering by keys from 1 over the keys present: IMP, K1, retail, ZAGR. KZ is absent because
    // its kind is off, and F because the FVSF only feeds the summary.
    w.numeracja = NumeracjaKontrahentow::wedlugKluczyOdJedynki;
    w.smrdf = {"SMRDF", tekstyDetaliczne, 0};
    // The summary variant without address clears the street "Długa" taken from the FVSF.
    w.mzkrfofvs = {"MZKRFoFVS", tekstyDetaliczneBezAdresu, 0};
    w.rodzajeJpk = rodzajeKrajoweIWalutoweJpk;
    Dokument fvsf = dokument("FVSF", "F", "F", 10);
    fvsf.ulicaKontrahenta = "Długa";
    *wczytaneDokumenty = {dokument("FVSWALNP", "ZAGR", "Z", 50), dokument("KFVZWAL", "KZ", "KZ", -5),
                          dokument("FVSN", "K1", "S1", 12), fvsf, dokument("FVZWAL", "IMP", "I", 0)};

    PrzygotowanieEksportu dane(ustawienia, w);
    dane.przygotujDaneEksportu();

    std::string klucze;
    // Each piece is the last field with its leading ';', followed by the key.
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) klucze += wiersz.substr(wiersz.rfind(';')) + klucz + " ";
    EXPECT_EQ(klucze, ";1IMP ;2K1 ;3Sprzedaż detaliczna ;4ZAGR ") << "walutowe w wierszach, bez wyłączonego KFVZWAL";
    ASSERT_EQ(dane.wybraneDokumenty().size(), 2u);
    ASSERT_EQ(dane.wybraneDokumenty()[0].size(), 2u);
    EXPECT_EQ(std::string(dane.wybraneDokumenty()[0][0].d.numerDok()) + "|" + std::string(dane.wybraneDokumenty()[0][0].kodyJPKV7),
              "FVSN/K1|TP");
    const Dokument z = dane.wybraneDokumenty()[0][1].d.rozpakowany();
    EXPECT_EQ(z.numerDok + "|" + z.kluczKontrahenta + "|" + z.ulicaKontrahenta, "MZKRFoFVS|Sprzedaż detaliczna|");
    // The single FVSF of 10 is subtracted.
    EXPECT_EQ(z.sumaBrutto, -10.0);
    // FVZWAL is switched on, but its zero gross with no amounts keeps it off list 1, leaving only
    // FVSWALNP.
    ASSERT_EQ(dane.wybraneDokumenty()[1].size(), 1u) << "FVZWAL bez kwot pominięty";
    const DokumentListy walutowy = dane.wybraneDokumenty()[1][0];
    EXPECT_EQ(std::string(walutowy.d.numerDok()) + "|" + std::string(walutowy.kodyJPKV7), "FVSWALNP/ZAGR|SW");
    EXPECT_TRUE(dane.zbiorKontrahentow.empty()) << "bez zbioru różnych kontrahentów";
}

// Dokument i zestawienie z zerowym brutto, ale z kwotami stawek (korekta przenosząca podstawę między stawkami),
// są wybierane; pomijane są tylko dokumenty bez żadnej kwoty (zestawienie także z kwotą, która nie jest liczbą).
TEST_F(Przygotowanie, ZeroweBruttoZKwotamiWybraneBezKwotPominiete) {
    // Zero gross, but 23% amounts moved into the 8% rate. The document therefore has amounts even
    // though its gross sum is zero.
    const auto przeniesienie = [](const char* typ, const char* klucz) {
        Dokument d = dokument(typ, klucz, klucz, 0);
        d.netto23 = -100, d.VAT23 = -23, d.brutto23 = -123;
        d.netto8 = 113.89, d.VAT8 = 9.11, d.brutto8 = 123;
        d.sumaNetto = 13.89, d.sumaVAT = -13.89;
        d.NIP = "5260250274";
        return d;
    };
    struct Przypadek {
        const char* opis;
        ListaDokumentow dokumenty;
        const char* numery;
    };
    Dokument nan = dokument("RDF", "KASA", "K", 0);
    // A gross sum that is not a number. By the expected result the report itself is listed, but no
    // SMRDF summary is added from it.
    nan.sumaBrutto = std::nan("");
    // The first case lists all three documents and both summaries. In the second, every amount is
    // zero, so nothing is listed, summaries included.
    const Przypadek przypadki[] = {
        {"korekta, faktura fiskalna i raport z zerowym brutto",
         {przeniesienie("KFVSF", "K"), przeniesienie("FVSF", "F"), przeniesienie("RDF", "KASA")},
         "KFVSF/K FVSF/F RDF/KASA SMRDF nr MZKRFoFVS nr "},
        {"same zera", {dokument("KFVSF", "K", "K", 0), dokument("FVSF", "F", "F", 0), dokument("RDF", "KASA", "K", 0)},
         ""},
        {"zestawienie z kwotą, która nie jest liczbą", {nan}, "RDF/KASA "},
    };
    const WariantEksportu wariant = wariantZNumeracja(NumeracjaKontrahentow::brak);  // przygotowanie go wskazuje
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        *wczytaneDokumenty = p.dokumenty;
        PrzygotowanieEksportu dane(ustawienia, wariant);
        dane.przygotujDaneEksportu();
        std::string numery;
        for (const DokumentListy& wpis : dane.wybraneDokumenty()[0]) numery += std::string(wpis.d.numerDok()) + " ";
        EXPECT_EQ(numery, p.numery);
    }
}

// Reguły rodzaju po kodzie rodzaju: każdy z 19 rodzajów (3–12 znaków, więcej niż ostatnio używanych) na swojej
// liście, a kod różny od niego jednym bajtem (na początku, w środku, na końcu) na żadnej, także tuż po nim.
TEST_F(Przygotowanie, RegulyRodzajuPoCalymKodzie) {
    wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVZK_decyzja", "KFVZK_decyzja", "FVSF_decyzja",
                       "KFVSF_decyzja", "FVSN_decyzja", "KFVSN_decyzja", "RDF_decyzja"});
    // The ten currency kinds have no fixture decision, so they are switched on one by one through
    // pointers to their fields.
    for (std::string* decyzja : {&ustawienia.FVSWALOPL_decyzja, &ustawienia.KFVSWALOPL_decyzja,
                                 &ustawienia.FVSWALNP_decyzja, &ustawienia.KFVSWALNP_decyzja,
                                 &ustawienia.FVSWALZEROP_decyzja, &ustawienia.KFVSWALZEROP_decyzja,
                                 &ustawienia.FVSWALOBCA_decyzja, &ustawienia.KFVSWALOBCA_decyzja,
                                 &ustawienia.FVZWAL_decyzja, &ustawienia.KFVZWAL_decyzja})
        *decyzja = "1";
    WariantEksportu w;
    w.liczbaList = 2;
    w.rodzaje = rodzajeKrajoweIWalutowe;
    PrzygotowanieEksportu dane(ustawienia, w);
    std::string wynik, oczekiwany;
    // The whole sweep runs twice on the same object. Matching results in the second pass show that
    // earlier lookups do not change later answers.
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        for (const RodzajNaLiscie& r : rodzajeKrajoweIWalutowe) {
            const std::string kod(r.rodzaj);
            oczekiwany += kod + ":" + std::to_string(r.lista) + " ";
            // listaWyboru returns the list number for the document's kind, which must equal the
            // list given by rodzajeKrajoweIWalutowe.
            wynik += kod + ":" + std::to_string(dane.listaWyboru(testy::spakowany(dokument(kod.c_str(), "K", "K", 1)))) + " ";
            // Positions 0, middle and last. For a 3-character code these are 0, 1 and 2.
            for (const std::size_t miejsce : {std::size_t{0}, kod.size() / 2, kod.size() - 1}) {
                std::string inny = kod;
                // Replacing one byte with '#' gives a code that must reach no list, reported as
                // -1. It is checked right after the real code so that a lookup still holding the
                // previous match would fail.
                inny[miejsce] = '#';
                oczekiwany += inny + ":-1 ";
                wynik += inny + ":" + std::to_string(dane.listaWyboru(testy::spakowany(dokument(inny.c_str(), "K", "K", 1)))) + " ";
            }
        }
    }
    EXPECT_EQ(wynik, oczekiwany);
}

}  // namespace
