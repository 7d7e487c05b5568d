#include "readers/bolt/czytnik_bolt_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/readers/sprawdz_wariant_raportu.h"
#include "tests/readers/wrogie_wejscia_csv.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

const std::string KATALOG = std::string(KATALOG_FIKSTUR) + "/bolt/";
const std::string NAGLOWEK =
    "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;NIP odbiorcy;"
    "Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\n";

// Podsumowanie: faktury i wiersz pominiętych wierszy z ich liczbą i numerami.
std::string podsumowanie(int faktur, const std::string& pominieteWiersze) {
    return "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
           "- faktury sprzedaży - zafiskalizowane - " +
           std::to_string(faktur) +
           "\r\n\r\nWiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): " +
           pominieteWiersze + "\r\n";
}

TEST(CzytnikBoltCsv, SrednikBomCrLf) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = KATALOG + "bolt_srednik_bom_crlf.csv";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(sciezka), 0);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(testy::sciezkaPlikuWejsciowego, sciezka);
    EXPECT_EQ(srodowisko.pole.tekst, "bolt_srednik_bom_crlf-ZLN-20240415");
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);

    ASSERT_EQ(srodowisko.lista.size(), 3u);
    const testy::OczekiwanyDokument oczekiwane[] = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/2024/001"}, {"dataWystawienia", "20240415"},
          {"dataSprzedazy", "20240415"}, {"dataWplywu", "20240415"}, {"terminZaplaty", "20240415"},
          {"formaPlatnosci", "Karta"},
          {"kluczKontrahenta", "APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"nazwaPelnaKontrahenta", "APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"symbolKontrahenta", "APTEKA POD LIPAMI"}, {"nazwaKrótka", "APTEKA POD LIPAMI"},
          {"ulicaKontrahenta", "Długa"}, {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "12"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "Polska"},
          {"NIP", "5213017228"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 100}, {"sumaVAT", 8}, {"sumaBrutto", 108}, {"zaplaconaKwota", 108}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}}},
        // "ul. Długa 5, 00-950 Warszawa": ulica bez odstępu po zdjętym "ul." (dotąd " Długa").
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/2024/002"}, {"dataWystawienia", "20240416"},
          {"dataSprzedazy", "20240416"}, {"dataWplywu", "20240416"}, {"terminZaplaty", "20240416"},
          {"formaPlatnosci", "Gotówka"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}, {"ulicaKontrahenta", "Długa"}, {"nrBudynkuKontrahenta", "5"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "Polska"},
          {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 50}, {"sumaBrutto", 50}, {"zaplaconaKwota", 50}, {"nettoNP", 50}, {"bruttoNP", 50}}},
        // Data od roku czytana jak od dnia (dotąd znaki z pozycji jak leci: "4-174-20"); cyrylica zapisana
        // łacinką, '&' jako odstęp.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/2024/003"}, {"dataWystawienia", "20240417"},
          {"dataSprzedazy", "20240417"}, {"dataWplywu", "20240417"}, {"terminZaplaty", "20240417"},
          {"formaPlatnosci", "Karta"}, {"kluczKontrahenta", "OOO MOSKWA   CO"},
          {"nazwaPelnaKontrahenta", "OOO MOSKWA   CO"}, {"symbolKontrahenta", "OOO MOSKWA CO"},
          {"nazwaKrótka", "OOO MOSKWA CO"}, {"nrBudynkuKontrahenta", "Rynek"}, {"kodPocztowy", "31-042"},
          {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "Polska"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 200}, {"sumaVAT", 46}, {"sumaBrutto", 246}, {"zaplaconaKwota", 246}, {"netto23", 200},
          {"VAT23", 46}, {"brutto23", 246}}},
    };
    for (std::size_t i = 0; i < 3; ++i) testy::sprawdzDokument(srodowisko.lista[i], oczekiwane[i], "wiersz " + std::to_string(i + 1));

    // Jedyne okno: podsumowanie.
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    const auto& k = srodowisko.op.komunikaty[0];
    testy::sprawdzKomunikat(k,
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- faktury sprzedaży - zafiskalizowane - 3\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
    ASSERT_EQ(srodowisko.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].filtr, std::string("csv (*.csv)\0*.csv\0", 18));
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].domyslneRozszerzenie, "csv");
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].wlasciciel, nullptr);
}

TEST(CzytnikBoltCsv, PrzecinekCudzyslowyIBrakujacaKolumna) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_przecinek_bez_metody.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    testy::sprawdzDokument(
        srodowisko.lista[0],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "A-1"}, {"dataWystawienia", "20240415"},
          {"dataSprzedazy", "20240415"}, {"dataWplywu", "20240415"}, {"terminZaplaty", "20240415"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "ALFA. BETA. TAXI"},
          {"nazwaPelnaKontrahenta", "ALFA. BETA. TAXI"}, {"symbolKontrahenta", "ALFA. BETA. TAXI"},
          {"nazwaKrótka", "ALFA. BETA. TAXI"}, {"ulicaKontrahenta", "Kwiatowa"}, {"nrBudynkuKontrahenta", "3."},
          {"kodPocztowy", "00-001"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "Polska"},
          {"NIP", "1234567890"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 10}, {"sumaVAT", 2.3}, {"sumaBrutto", 12.3}, {"zaplaconaKwota", 12.3}, {"netto23", 10},
          {"VAT23", 2.3}, {"brutto23", 12.3}}},
        "A-1");
    // Wiersz ujęty w całości w cudzysłów.
    testy::sprawdzDokument(
        srodowisko.lista[1],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "A-2"}, {"dataWystawienia", "20240416"},
          {"dataSprzedazy", "20240416"}, {"dataWplywu", "20240416"}, {"terminZaplaty", "20240416"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "GAMMA"}, {"nazwaPelnaKontrahenta", "GAMMA"},
          {"symbolKontrahenta", "GAMMA"}, {"nazwaKrótka", "GAMMA"}, {"ulicaKontrahenta", "Rynek 1"},
          {"krajKontrahenta", "Polska"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 5}, {"sumaBrutto", 5}, {"zaplaconaKwota", 5}, {"nettoNP", 5}, {"bruttoNP", 5}}},
        "A-2");

    ASSERT_EQ(srodowisko.op.komunikaty.size(), 2u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0], "Brak kolumny: metoda płatności", "UWAGA!", 0u);
    EXPECT_EQ(srodowisko.op.komunikaty[1].tytul, "");
}

TEST(CzytnikBoltCsv, NaglowekKolumnIKomunikatyBrakow) {
    // Komórka z odstępem przed nazwą nie pasuje; późniejsza komórka zastępuje wcześniejszą;
    // pusta komórka zajmuje pozycję jak pole wiersza.
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = srodowisko.plik(
        "n.csv", "Kierowca;Data przejazdu;Nazwa Firmy (Kierowca);;Numer faktury; Odbiorca;Suma;Cena brutto\n"
                 "1;2;3;;4;5;6;7\n");
    srodowisko.op.wybierzPlik(sciezka);
    CzytnikBoltCsv czytnik;
    ASSERT_EQ(testy::otworz(czytnik), 0);
    testy::przetworz(czytnik);
    EXPECT_FALSE(czytnik.czySeparatorPrzecinek());
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikBoltCsv::NUMER), 4);
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikBoltCsv::BRUTTO), 7);
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikBoltCsv::ODBIORCA), -1);
    std::vector<std::string> teksty;
    for (const auto& k : srodowisko.op.komunikaty) teksty.push_back(k.tekst);
    EXPECT_EQ(teksty, (std::vector<std::string>{
                          "Brak kolumny: nazwy odbiorcy", "Brak kolumny: data wystawienia",
                          "Brak kolumny: kwota netto", "Brak kolumny: kwota VAT", "Brak kolumy: nr NIP",
                          "Brak kolumny: adres kontrahenta", "Brak kolumny: metoda płatności",
                          "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                          "- faktury sprzedaży - zafiskalizowane - 1\r\n"}));
    // Pola wiersza pod komórkami, które je nazywają.
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].numerDok(), "4");
    EXPECT_EQ(srodowisko.lista[0].sumaBrutto(), 7.0);
}

void sprawdzWariant(const std::string& fikstura, const std::vector<testy::PolaWariantu>& oczekiwane) {
    testy::sprawdzWariant<CzytnikBoltCsv>(KATALOG + fikstura, oczekiwane);
}

// Nienazwana kolumna nagłówka (";;") zajmuje pozycję jak pole wiersza: netto nie czyta NIP-u, NIP nie czyta
// cyfr kodu pocztowego, brutto nie czyta VAT.
TEST(CzytnikBoltCsv, PustaKomorkaNaglowkaNiePrzesuwaKolumn) {
    sprawdzWariant("bolt_pusta_kolumna_naglowka.csv",
                   {{"B-1", "ALFA", "5213017228", 100, 8, 108, "Karta"},
                    {"B-2", "BETA", "5260250274", 50, 11.5, 61.5, "Gotówka"}});
    // Cały dokument tak samo jak z nagłówkiem bez pustej komórki.
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_pusta_kolumna_naglowka.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    testy::sprawdzDokument(
        srodowisko.lista[1],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "B-2"}, {"dataWystawienia", "20240416"},
          {"dataSprzedazy", "20240416"}, {"dataWplywu", "20240416"}, {"terminZaplaty", "20240416"},
          {"formaPlatnosci", "Gotówka"}, {"kluczKontrahenta", "BETA"}, {"nazwaPelnaKontrahenta", "BETA"},
          {"symbolKontrahenta", "BETA"}, {"nazwaKrótka", "BETA"}, {"nrBudynkuKontrahenta", "Rynek"},
          {"kodPocztowy", "31-042"}, {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "Polska"},
          {"NIP", "5260250274"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 50}, {"sumaVAT", 11.5}, {"sumaBrutto", 61.5}, {"zaplaconaKwota", 61.5}, {"netto23", 50},
          {"VAT23", 11.5}, {"brutto23", 61.5}}},
        "B-2");
}

// Wiersz kończący się po polu VAT (za nim koniec linii, więc plik nie jest urwany) nie jest dokumentem:
// dotąd wczytywał się z brutto 0 i pustą formą płatności.
TEST(CzytnikBoltCsv, KrotkiWierszPominiety) {
    testy::sprawdzWariant<CzytnikBoltCsv>(KATALOG + "bolt_krotki_wiersz.csv",
                                          {{"B-1", "ALFA", "5213017228", 100, 8, 108, "Karta"}},
                                          podsumowanie(1, "1 (wiersze: 3)"));
}

// Wiersze, które nie są dokumentami: "Alfa; Beta" bez cudzysłowu (pole więcej: dotąd NIP "1200950" z adresu,
// forma płatności "55,20"), wiersz bez NIP-u (pole mniej: dotąd NIP z kwoty netto), suma arkusza "Razem" bez
// daty; liczone z numerami wierszy. Wiersz z samych separatorów, pusty i z odstępów pomijane bez słowa (dotąd
// puste faktury: osiem dokumentów zamiast trzech). Obok wczytują się "Alfa; Beta" w cudzysłowie i ostatni
// wiersz bez końca linii, który podsumowanie nazywa.
TEST(CzytnikBoltCsv, WierszeNieBedaceDokumentami) {
    testy::sprawdzWariant<CzytnikBoltCsv>(KATALOG + "bolt_wiersze_nie_dokumenty.csv",
                                          {{"B-1", "GAMMA", "5213017228", 100, 8, 108, "Karta"},
                                           {"B-3", "ALFA. BETA", "5260250274", 51.11, 4.09, 55.2, "Karta"},
                                           {"B-5", "EPSILON", "5213017228", 10, 0.8, 10.8, "Karta"}},
                                          podsumowanie(3, "3 (wiersze: 3, 5, 6)") +
                                              "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: "
                                              "B-5, Metoda płatności = \"Karta\"\r\n");
}

// Encja nabywcy nie rozdziela pól: '&' staje się odstępem, ';' encji kropką jak ';' w polu w cudzysłowie
// (VAT nie czyta NIP-u); "R&D" przed separatorem nie jest encją, więc ';' za nim rozdziela pola.
TEST(CzytnikBoltCsv, EncjaNieRozdzielaPol) {
    sprawdzWariant("bolt_encje.csv", {{"B-1", "A AMP.B  #38. C", "5213017228", 100, 8, 108, "Karta"},
                                      {"B-2", "R D", "5260250274", 50, 11.5, 61.5, "Gotówka"}});
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_encje.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    EXPECT_EQ(srodowisko.lista[0].symbolKontrahenta(), "A AMP.B #38. C");
    EXPECT_EQ(srodowisko.lista[0].ulicaKontrahenta(), "Długa");
}

// Kwoty z separatorami tysięcy ("1.250,00", "1,250.00", "1 250,00" z twardym odstępem) czytane w całości,
// a nie jako 1,25; jeden separator jest dziesiętny (1.25, 1.234).
TEST(CzytnikBoltCsv, KwotyZSeparatoramiTysiecy) {
    sprawdzWariant("bolt_separatory_tysiecy.csv",
                   {{"B-1", "ALFA", "", 1250, 287.5, 1537.5, "Karta"},
                    {"B-2", "ALFA", "", 1250, 287.5, 1537.5, "Karta"},
                    {"B-3", "ALFA", "", 1250, 100, 1350, "Karta"},
                    {"B-4", "ALFA", "", 12345678.9, 2839506.15, 15185185.05, "Karta"},
                    {"B-5", "ALFA", "", -1250, -287.5, -1537.5, "Karta"},
                    {"B-6", "ALFA", "", 1.25, 0.1, 1.35, "Karta"},
                    {"B-7", "ALFA", "", 1.234, 0, 1.234, "Karta"}});
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_separatory_tysiecy.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 7u);
    EXPECT_DOUBLE_EQ(srodowisko.lista[0].brutto23(), 1537.5);
    EXPECT_DOUBLE_EQ(srodowisko.lista[2].netto8(), 1250);
}

// Cudzysłowy cali w środku pól (Ekran 12" i Pawilon 15") nie sklejają pól między nimi (nabywca nie
// połyka adresu, netto nie czyta VAT); pole w cudzysłowie od początku pola zostaje jednym polem.
TEST(CzytnikBoltCsv, CudzyslowyCaliNieSklejajaPol) {
    sprawdzWariant("bolt_cudzyslowy_cali.csv", {{"B-1", "EKRAN 12", "5213017228", 100, 8, 108, "Karta"},
                                                {"B-2", "BETA. GAMMA", "5260250274", 50, 11.5, 61.5, "Gotówka"}});
}

// Cudzysłów na początku pola, za którego parą stoi tekst, a nie separator ("Alfa;Pawilon 15" 00-950
// Warszawa), jest zwykłym znakiem: ';' w środku rozdziela nabywcę i adres, kwoty zostają na miejscu (dotąd
// netto 8, VAT 108, brutto 0). Pole w cudzysłowie do separatora ("Beta; Gamma") zostaje jednym polem.
TEST(CzytnikBoltCsv, CudzyslowZTekstemZaParaJestZwyklymZnakiem) {
    sprawdzWariant("bolt_cudzyslow_przed_tekstem.csv",
                   {{"Q1", "ALFA", "5213017228", 100, 8, 108, "karta"},
                    {"Q2", "BETA. GAMMA", "5260250274", 50, 11.5, 61.5, "gotówka"}});
}

// Kwota w nawiasach jest ujemna, także z separatorami tysięcy, odstępami w nawiasie i walutą; zwykłe kwoty
// jak dotąd (dotąd "(100,00)" czytało się +100).
TEST(CzytnikBoltCsv, KwotyWNawiasachUjemne) {
    sprawdzWariant("bolt_kwoty_w_nawiasach.csv",
                   {{"N-1", "ALFA", "", -100, -8, -108, "Karta"},
                    {"N-2", "ALFA", "", -1250, -287.5, -1537.5, "Karta"},
                    {"N-3", "ALFA", "", -10, 0, -10, "Karta"},
                    {"N-4", "ALFA", "", 10.5, 0.84, 11.34, "Karta"},
                    {"N-5", "ALFA", "", -3, 0, -3, "Karta"}});
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_kwoty_w_nawiasach.csv"), 0);
    EXPECT_DOUBLE_EQ(srodowisko.lista[0].brutto8(), -108);  // proporcja 0,08 jak w korekcie
}

// Pełne złote z kreską za separatorem ("100,-", "123,- zł", "51.-") to zero groszy (dotąd -100, -123 i -51 bez
// słowa); minus z przodu i minus za cyframi ("10,00-") zostają minusem.
TEST(CzytnikBoltCsv, KreskaZaSeparatoremToZeroGroszy) {
    sprawdzWariant("bolt_kreska_zamiast_groszy.csv",
                   {{"K-1", "ALFA", "", 100, 23, 123, "Karta"},
                    {"K-2", "ALFA", "", 51, 4.08, 55.08, "Karta"},
                    {"K-3", "ALFA", "", -51, -4.08, -55.08, "Karta"},
                    {"K-4", "ALFA", "", -10, -0.8, -10.8, "Karta"}});
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_kreska_zamiast_groszy.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 4u);
    EXPECT_DOUBLE_EQ(srodowisko.lista[0].brutto23(), 123);
    EXPECT_DOUBLE_EQ(srodowisko.lista[1].brutto8(), 55.08);
}

// Data rokiem albo dniem naprzód, dzień i miesiąc jedną lub dwiema cyframi, '-', '.', '/'; pora dnia za datą.
// Inna (nieistniejący dzień, słowo) daje okno z numerem dokumentu, a wiersz nie jest dokumentem, jak wiersz
// z pustym polem (dotąd "2024/04/05" dawało "4/054/20", "5.4.2024" pustą datę bez okna, a "31.04.2024"
// dokument bez daty w pliku wyjściowym).
TEST(CzytnikBoltCsv, DatyJednaRegulaIOknoZNumerem) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(KATALOG + "bolt_daty.csv"), 0);
    const char* const daty[] = {"20240405", "20240405", "20240405", "20240415"};
    ASSERT_EQ(srodowisko.lista.size(), std::size(daty));
    for (std::size_t i = 0; i < std::size(daty); ++i) {
        const Dokument d = (srodowisko.lista[i]).rozpakowany();
        EXPECT_EQ(d.numerDok, "D-" + std::to_string(i + 1));
        EXPECT_EQ(d.dataWystawienia, daty[i]) << d.numerDok;
        EXPECT_EQ(d.dataSprzedazy, daty[i]) << d.numerDok;
        EXPECT_EQ(d.terminZaplaty, daty[i]) << d.numerDok;
    }
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 3u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: D-5\r\nData w pliku: 31.04.2024", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[1],
                            "Nie można odczytać daty\r\nDokument: D-7\r\nData w pliku: kwiecień 2024", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[2], podsumowanie(4, "3 (wiersze: 6, 7, 8)"), "",
                            testy::INFORMACJA_ZADANIOWA);
}

// Data wystawienia, która stoi w pliku, ale nie jest datą (słowo, etykieta sumy arkusza w kolumnie daty): okno
// jak dotąd, a wiersz nie jest dokumentem (dotąd B-1 bez daty i faktura "Razem" z sumami rejestru w pliku
// wyjściowym).
TEST(CzytnikBoltCsv, DataNieDoOdczytaniaToNieDokument) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst = NAGLOWEK + "B-1;abc;;Jan Nowak;Taxi Jan;Alfa;;;10,00;0,80;10,80;Karta\n" +
                              "B-2;05.04.2024;;Jan Nowak;Taxi Jan;Beta;;;10,00;0,80;10,80;Karta\n" +
                              "Razem;Razem;;;;;;;100,00;8,00;108,00;\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik("r.csv", tekst)), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].numerDok(), "B-2");
    EXPECT_EQ(srodowisko.lista[0].dataWystawienia(), "20240405");
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 3u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: B-1\r\nData w pliku: abc", "Błąd!", 0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[1],
                            "Nie można odczytać daty\r\nDokument: Razem\r\nData w pliku: Razem", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[2], podsumowanie(1, "2 (wiersze: 2, 4)"), "",
                            testy::INFORMACJA_ZADANIOWA);
}

// Plik urwany w ostatnim wierszu (98 % długości, w kwocie brutto, za numerem): odrzucony; bez końca ostatniej
// linii zwykły.
TEST(CzytnikBoltCsv, PlikUrwanyWOstatnimWierszuOdrzucony) {
    const std::string fikstura = KATALOG + "bolt_srednik_bom_crlf.csv";
    testy::sprawdzPlikUrwany<CzytnikBoltCsv>(
        fikstura,
        {testy::dlugoscPliku(fikstura) * 98 / 100, testy::dlugoscDo(fikstura, "246,00", 2),
         testy::dlugoscDo(fikstura, "FV/2024/003", 11)},
        "Błąd 243");
}

// Końce ostatniego wiersza w jednej tabeli na fiksturę. Brutto w ostatniej kolumnie ("…;10,00;0,80;10,80"):
// urwane przed groszami ("10,") albo z mniej polami odrzuca plik; inne cięcie może być całym wierszem, więc plik się
// wczytuje, a podsumowanie nazywa brutto do sprawdzenia (dotąd "1" i puste odrzucane arytmetyką, którą cały wiersz
// może nie spełnić). Metoda płatności w ostatniej kolumnie ("…;246,00;Karta"): samo CR na końcu nie zostaje w polu
// (dotąd "Karta\r"), a "Got" z "Gotówka" i "Kart" z "Karta" nazywa podsumowanie (dotąd bez słowa).
TEST(CzytnikBoltCsv, KoniecOstatniegoWiersza) {
    const std::string& URWANY = testy::URWANY;
    testy::sprawdzKonceFikstury<CzytnikBoltCsv>(KATALOG + "bolt_formy_platnosci.csv", "B-6, Cena brutto = \"10,80\"",
                                                {{"brutto 10,8", 1, "B-6, Cena brutto = \"10,8\""},
                                                 {"brutto 10,", 2, URWANY},
                                                 {"brutto 1", 4, "B-6, Cena brutto = \"1\""},
                                                 {"brutto puste", 5, "B-6, Cena brutto = \"\""},
                                                 {"bez brutto", 6, URWANY}},
                                                "Błąd 243");
    testy::sprawdzKonceFikstury<CzytnikBoltCsv>(KATALOG + "bolt_srednik_bom_crlf.csv",
                                                "FV/2024/003, Metoda płatności = \"Karta\"",
                                                {{"metoda Kart", 1, "FV/2024/003, Metoda płatności = \"Kart\""},
                                                 {"metoda pusta", 5, "FV/2024/003, Metoda płatności = \"\""},
                                                 {"w kwocie brutto", 8, URWANY}},
                                                "Błąd 243");
}

// Cudzysłów w środku pola jest zwykłym znakiem: dwa takie w jednym wierszu nie sklejają pól między nimi;
// pole w cudzysłowie obok zostaje jednym polem.
TEST(CzytnikBoltCsv, CudzyslowWSrodkuPolaNieSklejaPol) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = srodowisko.plik(
        "c.csv", NAGLOWEK + "B-1;15.04.2024;;;;Bar \"Pod Lipa;Ekran 12\" sklep;\"521;301;72;28\";100;8;108;Karta\n");
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    const Dokument d = (srodowisko.lista[0]).rozpakowany();
    EXPECT_EQ(d.kluczKontrahenta, "BAR POD LIPA");
    EXPECT_EQ(d.ulicaKontrahenta, "Ekran 12 sklep");
    EXPECT_EQ(d.NIP, "5213017228");
    EXPECT_EQ(d.sumaBrutto, 108.0);
    EXPECT_EQ(d.formaPlatnosci, "Karta");
}

// W pliku z przecinkami ';' w polu bez cudzysłowu staje się kropką jak w cudzysłowie: inaczej wiersz
// kontrahenta (pola dzielone średnikiem) przesunąłby w eksporcie nazwę, miasto i NIP.
TEST(CzytnikBoltCsv, SrednikWPoluPlikuZPrzecinkami) {
    std::string naglowek = NAGLOWEK;
    std::replace(naglowek.begin(), naglowek.end(), ';', ',');
    struct Przypadek {
        const char* opis;
        std::string wiersz;
        const char* klucz;
    };
    const Przypadek przypadki[] = {
        {"bez cudzysłowu", "B-1,15.04.2024,,,,Alfa;Beta,,5213017228,100,8,108,Karta\n", "ALFA.BETA"},
        {"w cudzysłowie", "B-1,15.04.2024,,,,\"Alfa;Beta\",,5213017228,100,8,108,Karta\n", "ALFA.BETA"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik("p.csv", naglowek + p.wiersz)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 1u);
        const Dokument d = (srodowisko.lista[0]).rozpakowany();
        EXPECT_EQ(d.kluczKontrahenta, p.klucz);
        EXPECT_EQ(d.NIP, "5213017228");
        EXPECT_EQ(d.sumaBrutto, 108.0);
        EXPECT_EQ(d.formaPlatnosci, "Karta");
    }
    // W pliku ze średnikami ';' rozdziela pola jak dotąd.
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik(
                  "s.csv", NAGLOWEK + "B-1;15.04.2024;;;;Alfa;;5213017228;100;8;108;Karta\n")),
              0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].kluczKontrahenta(), "ALFA");
    EXPECT_EQ(srodowisko.lista[0].NIP(), "5213017228");
}

// Cyrylica zamieniana jeszcze w UTF-8: wielkie "Ó" i "Ń" przed literą, której bajt w Windows-1250 wygląda
// jak drugi bajt litery cyrylicy ("ÓŻ" to D3 AF), zostają polskimi literami.
TEST(CzytnikBoltCsv, PolskieLiteryNieSaCyrylica) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = srodowisko.plik(
        "pl.csv", NAGLOWEK + "A-1;15.04.2024;15.04.2024;J;T;BIURO PODR\xC3\x93\xC5\xBBY WSP\xC3\x93\xC5\x81PRACA "
                             "\xD0\x9C\xD0\xB8\xD1\x80;;;1;0;1;G\n");
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].kluczKontrahenta(), "BIURO PODRÓŻY WSPÓŁPRACA MIR");
}

// Raport zapisany w Windows-1250 (Excel) zostaje bez przekodowania: wielkie "ÓŁ" i "ÓŻ" są poprawnym UTF-8
// (cyrylica), a plik ma też bajty spoza znaków UTF-8 (dotąd "ABC SPJKA"). '&' dalej staje się odstępem.
// Plik w UTF-8 z jednym obcym bajtem dalej jest przekodowany.
TEST(CzytnikBoltCsv, RaportWWindows1250BezPrzekodowania) {
    const std::string naglowekCp1250 =
        "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;NIP odbiorcy;"
        "Cena netto;VAT;Cena brutto;Metoda płatności\n";
    struct Przypadek {
        const char* opis;
        std::string bajty;
        std::vector<std::string> klucze;
    };
    const Przypadek przypadki[] = {
        {"Windows-1250", naglowekCp1250 + "B-1;15.04.2024;;;;ABC SPÓŁKA;Łódź;;100;8;108;Karta\n"
                                          "B-2;15.04.2024;;;;WRÓŻKA & SYN;;;100;8;108;Karta\n",
         {"ABC SPÓŁKA", "WRÓŻKA   SYN"}},
        {"Windows-1250, same wielkie litery", naglowekCp1250 + "B-1;15.04.2024;;;;ABC SPÓŁKA;;;100;8;108;Karta\n",
         {"ABC SPÓŁKA"}},
        {"UTF-8 z obcym bajtem", NAGLOWEK + "B-1;15.04.2024;;;;ABC SP\xC3\x93\xC5\x81KA \xB9;;;100;8;108;Karta\n",
         {"ABC SPÓŁKA Ą"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik("w.csv", p.bajty)), 0);
        std::vector<std::string> klucze;
        for (const Dokument& d : testy::rozpakowane(srodowisko.lista)) klucze.push_back(d.kluczKontrahenta);
        EXPECT_EQ(klucze, p.klucze);
    }
}

// Podwójna prima w polu w cudzysłowie jest cudzysłowem drukarskim: nie zamyka pola (dotąd wiersz pominięty
// jako wiersz z inną liczbą pól).
TEST(CzytnikBoltCsv, PodwojnaPrimaWPoluWCudzyslowie) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = srodowisko.plik(
        "p.csv", NAGLOWEK + "B-2;15.04.2024;;;;\"Firma \xE2\x80\xB3" "Alfa\xE2\x80\xB3; sklep\";;5213017228;100;8;108;"
                            "Karta\n");
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    const Dokument d = (srodowisko.lista[0]).rozpakowany();
    EXPECT_EQ(d.numerDok, "B-2");
    EXPECT_EQ(d.nazwaPelnaKontrahenta, "FIRMA ”ALFA”. SKLEP");
    EXPECT_EQ(d.NIP, "5213017228");
    EXPECT_EQ(d.sumaBrutto, 108.0);
}

TEST(CzytnikBoltCsv, AnulowanieIBledyOtwarcia) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikBoltCsv>(
        std::string("csv (*.csv)\0*.csv\0", 18), "csv", "brak.csv",
        "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może "
        "być uszkodony lub nie istnieje");
}

// Dowolne bajty: okno błędu struktury albo rejestr, nigdy awaria ani zawieszenie.
TEST(CzytnikBoltCsv, DowolneBajty) {
    const std::string smieci = testy::losoweBajty(20240415, 200000);
    const std::string znaczniki = "Kierowca;Data przejazdu;Nazwa Firmy (Kierowca)";
    struct Przypadek {
        std::string opis;
        std::string bajty;
        int wynik;
        std::size_t dokumenty;      // dla wyniku 0
        bool niekompletny = false;  // ostatni wiersz urwany: plik odrzucony po wczytaniu
    };
    const Przypadek przypadki[] = {
        {"pusty plik", "", 1, 0},
        {"sam BOM", "\xEF\xBB\xBF", 1, 0},
        {"bez znaczników", "Odbiorca;Numer faktury\nA;1\n", 1, 0},
        {"znaczniki małymi literami", "kierowca;data przejazdu;nazwa firmy (kierowca)\nA;1;2\n", 1, 0},
        // Sam nagłówek bez końca linii i bez kolumn, które eksport zawsze ma: urwany w nagłówku.
        {"same znaczniki bez LF", znaczniki, 0, 0, true},
        {"same znaczniki z LF", znaczniki + "\n", 0, 0},
        {"krótkie linie", znaczniki + "\nab\n\r\n\n12345\n", 0, 0},
        {"ucięty wiersz", znaczniki + ";Odbiorca;VAT\nA;1", 0, 0, true},  // 2 pola z 5, bez LF: urwany
        {"niezamknięty cudzysłów", znaczniki + ";Odbiorca\nA;\"B;C;D\n", 0, 1},
        {"separator tabulacji", "Kierowca\tData przejazdu\tNazwa Firmy (Kierowca)\nAb\tBc\tCd\n", 0, 1},
        {"śmieci bez znaczników", smieci, 1, 0},
        {"śmieci ze znacznikami", znaczniki + "\n" + smieci + "\n" + znaczniki, 0, 0},
        {"lead UTF-8 na końcu", znaczniki + "\nabcdef\xC5", 0, 0, true},
        {"lead UTF-8 na końcu linii", znaczniki + "\nabcdef\xC5\n", 0, 0},  // jedno pole z trzech: pominięty
        {"same NUL", std::string(1000, '\0') + znaczniki + std::string(1000, '\0'), 0, 0, true},
        {"same NUL za końcem linii", std::string(1000, '\0') + znaczniki + "\n" + std::string(1000, '\0'), 0, 0},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        const int wynik = srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik("x.csv", p.bajty));
        EXPECT_EQ(wynik, p.wynik) << p.opis;
        EXPECT_EQ(testy::plikWczytany, p.wynik == 0 && !p.niekompletny) << p.opis;
        if (p.wynik == 1 || p.niekompletny) {
            ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
            testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                                    p.niekompletny ? "Plik jest niekompletny: urywa się przed końcem.\r\n"
                                                     "Wyeksportuj go ponownie z programu źródłowego."
                                                   : "Plik ma nieprawidłową strukturę!",
                                    "Błąd 243", testy::BLAD_ZADANIOWY, p.opis);
            EXPECT_TRUE(srodowisko.lista.empty()) << p.opis;
        } else if (p.opis != "śmieci ze znacznikami") {
            EXPECT_EQ(srodowisko.lista.size(), p.dokumenty) << p.opis;
        }
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka) << p.opis;
    }
}

TEST(CzytnikBoltCsv, BezWierszyNicSieNieDzieje) {
    // Znaczniki w liniach krótszych niż 6 znaków są niemożliwe, ale tekst z samymi krótkimi liniami
    // po nagłówku daje tylko okna braków i podsumowanie; tekst bez linii dłuższej niż 5 nic nie robi.
    testy::SrodowiskoCzytnika srodowisko;
    srodowisko.pole.tekst = "bez zmian";
    CzytnikBoltCsv czytnik;
    testy::przetworz(czytnik);  // pusty tekst: brak wierszy
    EXPECT_TRUE(srodowisko.op.komunikaty.empty());
    EXPECT_EQ(srodowisko.pole.tekst, "bez zmian");
    EXPECT_TRUE(srodowisko.lista.empty());
}

TEST(CzytnikBoltCsv, DuzyPlikBezZnacznikow) { testy::sprawdzDuzyPlikBezZnacznikow<CzytnikBoltCsv>("Błąd 243"); }

TEST(CzytnikBoltCsv, DuzyPlikZeZnacznikamiIDlugimiWierszami) {
    // 100 MB: nagłówek i 999 wierszy po 100 KB (10 000 pól w każdym) przechodzą w czasie liniowym; każdy ma
    // więcej pól niż nagłówek, więc żaden nie jest dokumentem. Ostatni, z polem 100 KB w cudzysłowie pełnym
    // separatorów, ma pola nagłówka i jest dokumentem.
    testy::SrodowiskoCzytnika srodowisko;
    // Data w kolumnie daty i kwoty w kolumnach kwot: bez okien o polach w każdym wierszu.
    std::string wiersz = "\"a;b,c\";15.04.2024;;;;;;;1,00;0,08;1,08;Karta";
    const std::string pole = ";\"a;b,c\";15.04.2024";
    while (wiersz.size() < 100000) wiersz += pole;
    std::string duzy = NAGLOWEK;
    for (int i = 0; i < 999; ++i) duzy += wiersz + "\n";
    std::string numer;
    while (numer.size() < 100000) numer += "a;b,c ";
    duzy += "\"" + numer + "\";15.04.2024;;;;;;;;;;\n";
    const std::string sciezka = srodowisko.plik("duzy.csv", duzy);
    std::string().swap(duzy);
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].numerDok().substr(0, 12), "a.b.c a.b.c ");  // "a;b,c" w cudzysłowie
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);  // tylko podsumowanie
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0], podsumowanie(1, "999 (wiersze: 2, 3, 4, 5, 6, ...)"), "",
                            testy::INFORMACJA_ZADANIOWA);
}

}  // namespace
