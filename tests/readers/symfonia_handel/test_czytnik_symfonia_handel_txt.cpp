#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/koszyki_stawek.h"
#include "platform/cp1250.h"
#include "platform/pliki.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

const char* const ZNACZNIKI = "INFO{\n}\nKontrahent{\nid =1\n}\nDokument{\nkhnip =\n}\n";

// Treść bloku dokumentu (tekst po czyszczeniu) przez odczytajDokument; karty jak w pliku.
Dokument zBloku(const std::string& blok, const std::string& karty = "") {
    LicznikiWczytania liczniki;
    CzytnikSymfoniaHandelTxt czytnik;
    czytnik.ustawTekst(karty);
    czytnik.wczytajKontrahentow();
    Dokument d;
    czytnik.odczytajDokument(d, blok, liczniki);
    return d;
}

TEST(CzytnikSymfoniaHandelTxt, EksportZKartamiParagonemKorektaAnulowanymIWaluta) {
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        // Paragon z linią JPK_V7; kwoty z bloków Rejestr (pozycja pominięta); gotówka zapłacona.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FVS/1/2024"}, {"dataWystawienia", "20240305"},
          {"dataSprzedazy", "20240304"}, {"terminZaplaty", "20240319"}, {"formaPlatnosci", "Gotówka"},
          {"kluczKontrahenta", "JAN DARC-KOWALSKI"}, {"nazwaPelnaKontrahenta", "JAN DARC-KOWALSKI"},
          {"symbolKontrahenta", "JAN DARC-KOWALSKI"}, {"nazwaKrótka", "JAN DARC-KOWALSKI"},
          {"ulicaKontrahenta", "Kwiatowa boczna"}, {"nrBudynkuKontrahenta", "3"}, {"kodPocztowy", "31-147"},
          {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "PL"}, {"fiskalizacja", "TAK"},
          {"kodyJPKV7", "FP GTU_12 MPP"}},
         {{"kursWaluty", 0}, {"sumaNetto", 150}, {"sumaVAT", 27}, {"sumaBrutto", 177}, {"zaplaconaKwota", 177},
          {"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"netto8", 50}, {"VAT8", 4}, {"brutto8", 54}}},
        // Korekta zakupu: kontrahent z karty, dokument korygowany z bloku, daty bez bloku Handel_RL.
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVZT"}, {"numerDok", "KOR/77/2024"}, {"dataWystawienia", "20240310"},
          {"dataSprzedazy", "20240308"}, {"terminZaplaty", "20240324"}, {"formaPlatnosci", "przelew"},
          {"kluczKontrahenta", "HURTOWNIA LEKÓW ZDROWIE SP. Z O.O."},
          {"symbolKontrahenta", "HURT. LEKÓW ZDROWIE"}, {"nazwaKrótka", "HURT. LEKÓW ZDROWIE SP. Z O.O."},
          {"nazwaPelnaKontrahenta", "Hurtownia Leków Zdrowie Sp. z o.o."}, {"ulicaKontrahenta", "Długa"},
          {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "2"}, {"kodPocztowy", "00-950"},
          {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "PL"}, {"NIP", "526-025-09-95"},
          {"fiskalizacja", "NIE"}, {"nrDokKorygowanego", "FZ/12/2024"}, {"dataDokKorygowanego", "20240228"}},
         {{"kursWaluty", 0}, {"sumaNetto", -50}, {"sumaVAT", -11.5}, {"sumaBrutto", -61.5},
          {"pozostaloDoZaplaty", -61.5}, {"netto23", -50}, {"VAT23", -11.5}, {"brutto23", -61.5}}},
        // Faktura w EUR z pozycjami (druga bez kwoty w walucie: z kursu); 0% dla kraju UE.
        {{{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALZEROP"}, {"numerDok", "FVW/1/2024"},
          {"dataWystawienia", "20240315"}, {"dataSprzedazy", "20240315"}, {"terminZaplaty", "20240315"},
          {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "MÜLLER GMBH   CO. KG"},
          {"nazwaPelnaKontrahenta", "MÜLLER GMBH  CO. KG"}, {"nazwaKrótka", "MÜLLER GMBH  CO. KG"},
          {"symbolKontrahenta", "MÜLLER GMBH CO. KG"}, {"ulicaKontrahenta", "Hauptstraße"},
          {"nrBudynkuKontrahenta", "1"}, {"kodPocztowy", "10115"}, {"miastoKontrahenta", "Berlin"},
          {"krajKontrahenta", "Niemcy"}, {"NIP", "DE123456789"}, {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4.3}, {"sumaNetto", 1075}, {"sumaBrutto", 1075}, {"pozostaloDoZaplaty", 1075},
          {"netto0", 1075}, {"brutto0", 1075}, {"sumaNetto_WWalucie", 250}, {"sumaBrutto_WWalucie", 250},
          {"pozostaloDoZaplaty_WWalucie", 250}, {"netto0_WWalucie", 250}, {"brutto0_WWalucie", 250}}},
        // Raport: karta o id 1 stała w bloku INFO, więc kontrahent pusty (także kraj).
        {{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", "PAR/31/2024"}, {"dataWystawienia", "20240331"},
          {"dataSprzedazy", "20240331"}, {"terminZaplaty", "20240331"}, {"formaPlatnosci", "P"},
          {"fiskalizacja", "NIE"}, {"kodyJPKV7", "RO"}},
         {{"kursWaluty", 0}, {"sumaNetto", 20}, {"sumaVAT", 1}, {"sumaBrutto", 21}, {"pozostaloDoZaplaty", 21},
          {"netto5", 20}, {"VAT5", 1}, {"brutto5", 21}}},
    };
    testy::SrodowiskoCzytnika s;
    testy::sprawdzWczytanyPlik<CzytnikSymfoniaHandelTxt>(
        s, std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt",
        testy::SciezkaCzytnika::zOknaWyboru, "symfonia_eksport-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- korekty faktur zakupu towaru - 1\r\n"
        "- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- raporty fiskalne dobowe - 1\r\n"
        "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n"
        "\r\nDokumenty pominięte (anulowane): 1\r\n");
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("txt (*.txt)\0*.txt\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "txt");
}

TEST(CzytnikSymfoniaHandelTxt, AnulowanieIPlikKtoregoNieMa) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikSymfoniaHandelTxt>(
        std::string("txt (*.txt)\0*.txt\0All Files (*.*)\0*.*\0", 38), "txt", "nie_ma.txt",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

TEST(CzytnikSymfoniaHandelTxt, BrakZnacznikaDajeBlad211) {
    const std::string przypadki[] = {
        "",
        "INFO{\n}\nKontrahent{\n}\nkhnip =\n",                 // bez "Dokument{"
        "Kontrahent{\n}\nDokument{\nkhnip =\n}\n",              // bez "INFO{"
        "INFO{\n}\nDokument{\nkhnip =\n}\n",                     // bez "Kontrahent{"
        "INFO{\n}\nKontrahent{\n}\nDokument{\nnip =\n}\n",       // bez "khnip"
        "INFO {\n}\nKontrahent{\n}\nDokument{\nkhnip =\n}\n",
        "INFO{\n}\nKontrahent{\n}\ndokument{\nkhnip =\n}\n",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikSymfoniaHandelTxt>(tresc, "Plik ma nieprawidłową strukturę", "Błąd 211");
}

TEST(CzytnikSymfoniaHandelTxt, DokumentyBezAmountowAlboAnulowaneINazwa) {
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("eksport.2024.txt", ZNACZNIKI)), 0);
    EXPECT_TRUE(testy::plikWczytany);
    // Dokument bez symbolu i kwot też trafia do rejestru (jako "XXX": podsumowanie mówi, że nie zostanie zapisany).
    ASSERT_EQ(s.lista.size(), 1u);
    EXPECT_EQ(s.lista[0].typDok(), "XXX");
    EXPECT_EQ(s.pole.tekst, "eksport.2024-ZLN-20240415");
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Ilość wczytanych poprawnie dokumentów: 0\r\n"
                            "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n", "",
                            testy::INFORMACJA_ZADANIOWA);
}

TEST(CzytnikSymfoniaHandelTxt, CzyszczenieIBlokInfo) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"INFO{a}Kontrahent{Dokument{khnip =\"A\";B'C\x84\x94&D}}",
         "INFO}Kontrahent{Dokument{khnip =ABC D}}\n"},
        {"INFO{Kontrahent{id =1\n}}Kontrahent{}Dokument{}khnip\n", "INFO}Kontrahent{}Dokument{}khnip\n"},
        // Samo CR i para CR LF (po odczycie zostaje tylko przy CR CR LF) kończą linię jak LF.
        {"a\rb\r\nc INFO{}Kontrahent{Dokument{khnip", "a\nb\nc INFO}Kontrahent{Dokument{khnip\n"},
        // INFO bez zamknięcia: tekst bez zmian po czyszczeniu, jego treść liczy się jak każda inna.
        {"INFO{ Kontrahent{ Dokument{ khnip", "INFO{ Kontrahent{ Dokument{ khnip\n"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        SCOPED_TRACE(wejscie);
        std::string tekst = wejscie;
        ASSERT_TRUE(CzytnikSymfoniaHandelTxt::przygotujTekst(tekst));
        EXPECT_EQ(tekst, wynik);
    }
}

TEST(CzytnikSymfoniaHandelTxt, KartyKontrahentow) {
    CzytnikSymfoniaHandelTxt czytnik;
    czytnik.ustawTekst(
        "Kontrahent{\nid =7\nnazwa =Stara\n}\n"
        "Kontrahent{\nid =7\nnazwa =Hurtownia Leków Sp. z o.o.\nulica =Długa\ndom =5\nlokal =2\nkodpocz =00-950\n"
        "miejscowosc =Warszawa\nkrajKod =PL\nnip =5260250995\n}\n"
        "Kontrahent{\nnazwa =  Apteka  FARMACJI  SPÓŁKA AKCYJNA \n}\n");
    czytnik.wczytajKontrahentow();
    const auto& karty = czytnik.kontrahenci();
    ASSERT_EQ(karty.size(), 2u);
    EXPECT_EQ(karty.at("7"), (CzytnikSymfoniaHandelTxt::KartaKontrahenta{
                                 "HURTOWNIA LEKÓW SP. Z O.O.", "HURT. LEKÓW", "HURT. LEKÓW SP. Z O.O.",
                                 "Hurtownia Leków Sp. z o.o.", "Długa", "5", "2", "00-950", "Warszawa", "PL",
                                 "5260250995"}));
    // Bez "id ": pod pustym kluczem; klucz nieprzycięty, nazwy skracane tylko w wielkich literach.
    EXPECT_EQ(karty.at(""), (CzytnikSymfoniaHandelTxt::KartaKontrahenta{
                                "  APTEKA  FARMACJI  SPÓŁKA AKCYJNA ", "APTEKA FARM.", "APTEKA FARM. S.A.",
                                "Apteka FARM. S.A.", "", "", "", "", "", "", ""}));
}

TEST(CzytnikSymfoniaHandelTxt, AnulowanyDokument) {
    const std::pair<const char*, bool> przypadki[] = {
        {"kod =A\n", false},
        {"anulowany =0\n", false},
        {"anulowany =1\n", true},
        {"anulowany =\n", true},
        {"ANULOWANY =0\n", true},  // słowo jest, klucza (z małej litery) nie ma
        {"x anulowany =0 \n", true},
    };
    for (const auto& [blok, anulowany] : przypadki) EXPECT_EQ(CzytnikSymfoniaHandelTxt::czyAnulowany(blok), anulowany) << blok;
}

TEST(CzytnikSymfoniaHandelTxt, WalutaIKurs) {
    struct Przypadek {
        const char* blok;
        const char* waluta;
        double kurs;
        const char* rodzTrans;
    };
    const Przypadek przypadki[] = {
        {"waluta =EUR\nkurs =4,25\n", "EUR", 4.25, "ZAGR"},
        {"waluta =EUR\n", "EUR", 0.0, "ZAGR"},
        {"waluta =PLN\nkurs =4\n", "PLN", 4.0, "KRJ"},
        {"waluta =EUR\nkurs =1\n", "EUR", 1.0, "KRJ"},
        {"", "", 0.0, "KRJ"},
        // Bloki atrybutu: tylko te z "VAT" (ostatni wygrywa); bez takiego waluta pusta mimo wiersza bloku.
        {"waluta =USD\nkurs =3.9\nAtrybutWaluta{\nnazwa =płatność\nwaluta =EUR\nkurs =4.3\n}\n", "", 1.0, "KRJ"},
        {"AtrybutWaluta{\nnazwa =vat\nwaluta =EUR\nkurs =4.3\n}\nAtrybutWaluta{\nnazwa =VAT\nwaluta =CHF\nkurs =4.6\n}\n"
         "AtrybutWaluta{\nwaluta =USD\nkurs =3.9\n}\n",
         "CHF", 4.6, "ZAGR"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        const Dokument d = zBloku(p.blok);
        EXPECT_EQ(d.waluta, p.waluta);
        EXPECT_DOUBLE_EQ(d.kursWaluty, p.kurs);
        EXPECT_EQ(d.rodzTrans, p.rodzTrans);
    }
}

// Data z pierwszego klucza, który ją ma; wartość, która nie jest dniem ("24-3-1", "2024-3", "2024"), idzie do
// okna, a data przychodzi z następnego klucza (dotąd "2024-3-2" przepadało za "202432", a "24" i "20243"
// zostawały datami).
TEST(CzytnikSymfoniaHandelTxt, NumerIDaty) {
    struct Przypadek {
        const char* blok;
        const char* numer;
        const char* wystawienia;
        const char* sprzedazy;
        const char* termin;
        const char* nieczytelna = nullptr;  // tekst pola w oknie; nullptr: bez okna
    };
    const Przypadek przypadki[] = {
        {"FK nazwa = FV/1 [x] [y]\nkod_obcy =K\nkod =C\n", "FV/1 [x]", "", "", ""},
        {"FK nazwa =[x]\n", "[x]", "", "", ""},
        {"kod_obcy =\nkod = C/1 \n", "C/1", "", "", ""},
        {"data_obcy =2024-03-01\ndata =2024-03-02\n", "", "20240301", "20240301", "20240301"},
        {"data_obcy =24-3-1\ndata =2024-3-2\ndataWystawienia =2024-03-03\n", "", "20240302", "20240302", "20240302",
         "24-3-1"},
        // Pusta sprzedaż bierze wystawienie.
        {"data_obcy =2024-3-1\ndataWystawienia =24\n", "", "20240301", "20240301", "20240301"},
        {"data =2024-03-02\ndatasp =2024-3\n", "", "20240302", "20240302", "20240302", "2024-3"},
        {"data =2024-03-02\ndataZakupu =2024-3\n", "", "20240302", "20240302", "20240302", "2024-3"},
        {"data =2024-03-02\ndataSprzedazy =2024-03-01\nplattermin =2024\nterminPlatnosci =2024-04-01\n", "",
         "20240302", "20240301", "20240401", "2024"},
        // Data z porą dnia zostaje wszystkimi cyframi, jak dotąd; zapis od dnia czytany w dobrej kolejności.
        {"data =2024-03-02 10:15\n", "", "202403021015", "202403021015", "202403021015"},
        {"data =02.03.2024\n", "", "20240302", "20240302", "20240302"},
        // Bloki rozliczeń nie dają dat (poza datą z pełnego bloku).
        {"Handel_RL{\ndata =2099-01-01\n}\nRozliczenieDok{\ndataZakupu =2098-01-01\n}\ndata =2024-03-02\n", "",
         "20240302", "20240302", "20240302"},
        {"RozliczenieDok{\ndata_obcy =2097-01-01\n}\n", "", "20970101", "20970101", "20970101"},
        {"Handel_RL{\ndata =2099-01-01\n", "", "", "", ""},
        // Linie przed rozliczeniami, linia z klamrą rozliczeń i pusta wartość przed nimi (pierwsza linia klucza).
        {"data =2024-03-05\nHandel_RL{\ndata =2099-01-01\n}\n", "", "20240305", "20240305", "20240305"},
        {"data =2024-03-13 Handel_RL{ x\ndata =2099-02-02\n}\n", "", "20240313", "20240313", "20240313"},
        {"data =\nHandel_RL{\ndata =2099-01-01\n}\ndata =2024-03-10\n", "", "", "", ""},
        {"RozliczenieDok{\ndata =2099-01-01\n}\ndata =2024-03-11\nHandel_RL{\ndata =2098-01-01\n}\n", "",
         "20240311", "20240311", "20240311"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        platforma::OperatorSkryptowy op;
        const Dokument d = zBloku(p.blok);
        EXPECT_EQ(d.numerDok, p.numer);
        EXPECT_EQ(d.dataWystawienia, p.wystawienia);
        EXPECT_EQ(d.dataSprzedazy, p.sprzedazy);
        EXPECT_EQ(d.terminZaplaty, p.termin);
        EXPECT_EQ(d.dataWplywu, "");
        ASSERT_EQ(op.komunikaty.size(), p.nieczytelna ? 1u : 0u);
        if (p.nieczytelna)
            testy::sprawdzKomunikat(op.komunikaty[0],
                                    std::string("Nie można odczytać daty\r\nDokument: ") + p.numer +
                                        "\r\nData w pliku: " + p.nieczytelna,
                                    "Błąd!", 0x00000010);
    }
}

TEST(CzytnikSymfoniaHandelTxt, RodzajZSymboluIOznaczenia) {
    struct Przypadek {
        const char* blok;
        const char* typDok;
        const char* kodyJpk;
        const char* kodyZln;
    };
    const Przypadek przypadki[] = {
        {"typ_dk =FVZ\n", "FVZT", "", ""},
        {"typ_dk =FKZ\n", "KFVZT", "", ""},
        {"typ_dk =RUZ\n", "FVZT", "", ""},
        {"typ_dk =RKZ\n", "KFVZT", "", ""},
        {"typ_dk =FVS\nparagon =1\n", "FVSF", "FP", ""},
        {"typ_dk =FKS\nparagon =1\n", "KFVSF", "", ""},
        {"typ_dk =FVS\nparagon =0\n", "FVSN", "", ""},
        {"typ_dk =FVW\nparagon =1\n", "FVSN", "", ""},
        {"typ_dk =FKW\n", "KFVSN", "", ""},
        {"typ_dk =FKS\n", "KFVSN", "", ""},
        {"typ_dk =PAR\n", "RDF", "RO", ""},
        {"typ_dk =PRk\n", "RDF", "RO", ""},
        {"typ_dk =PRK\n", "XXX", "", ""},
        {"typ_dk =FVR\n", "FVZT", "VAT_RR", ""},
        {"typ_dk =FRK\n", "KFVZT", "VAT_RR", ""},
        {"typ_dk =FZS\nparagon =1\n", "FVSF", "FP", "ZAL"},
        {"typ_dk =ZKS\n", "KFVSN", "", "ZAL"},
        {"typ_dk =\nsymbol FK =FVZ\n", "FVZT", "", ""},
        {"typ_dk =fvz\n", "XXX", "", ""},
        // Linie JPK_V7: pola po ',' i ';', każdy kod raz, w porządku bajtów, bez pustych.
        {"typ_dk =PAR\nJPK_V7 =MPP,GTU_12\nJPK_V7 =GTU_01;MPP,,\nJPK_V7 =\n", "RDF", "GTU_01 GTU_12 MPP RO", ""},
        {"JPK_V7 =SW, TP\n", "XXX", "TP SW", ""},  // pola nieprzycięte: " TP" przed "SW"
        // Klucz tylko na początku linii (po odstępach i tabulatorach), jak każdy inny; ostatnia linia bez LF też.
        {"uwagi =kody JPK_V7 =MPP\n \tJPK_V7 =TP\nXJPK_V7 =SW\nJPK_V7 =GTU_01", "XXX", "GTU_01 TP", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        const Dokument d = zBloku(p.blok);
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.kodyJPKV7, p.kodyJpk);
        EXPECT_EQ(d.kodyZLN, p.kodyZln);
    }
}

TEST(CzytnikSymfoniaHandelTxt, KontrahentDokumentuIKarta) {
    const std::string karty = "Kontrahent{\nid =5\nnazwa =Hurtownia\nkrajKod =\nnip =123\n}\n";
    struct Przypadek {
        const char* blok;
        const char* klucz;
        const char* symbol;
        const char* pelna;
        const char* kraj;
        const char* nip;
    };
    const Przypadek przypadki[] = {
        {"khnazwa = Hurtownia  Zdrowie SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ\n",
         " HURTOWNIA  ZDROWIE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "HURT. ZDROWIE", "HURT. ZDROWIE SP. Z O. O.",
         "PL", ""},
        {"khnazwa =Jan\nkhKrajNazwa =Czechy\nkhnip =CZ1\n", "JAN", "JAN", "JAN", "Czechy", "CZ1"},
        {"khid =5\nkhKrajNazwa =Czechy\n", "HURTOWNIA", "HURT.", "Hurtownia", "", "123"},
        {"khid =9\nkhnip =77\n", "", "", "", "", ""},
        {"khnazwa =  \nkhid =5\n", "HURTOWNIA", "HURT.", "Hurtownia", "", "123"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        const Dokument d = zBloku(p.blok, karty);
        EXPECT_EQ(d.kluczKontrahenta, p.klucz);
        EXPECT_EQ(d.symbolKontrahenta, p.symbol);
        EXPECT_EQ(d.nazwaPelnaKontrahenta, p.pelna);
        EXPECT_EQ(d.krajKontrahenta, p.kraj);
        EXPECT_EQ(d.NIP, p.nip);
    }
}

TEST(CzytnikSymfoniaHandelTxt, DokumentKorygowany) {
    struct Przypadek {
        const char* blok;
        const char* numer;
        const char* data;
    };
    const Przypadek przypadki[] = {
        {"NazwaKor = FZ/1 [A]\nDataObcyKor =2024-02-01\n", "FZ/1", "20240201"},
        {"Dokument korygowany{\nkod = FZ/2 [A] [B]\ndata =2024-02-02\n}\n", "FZ/2", "20240202"},
        {"Dokument korygowany{\nkod = FZ/3 \n}\nDokument korygowany{\nkod =FZ/4\ndata =2024-02-04\n}\n", " FZ/3 ", ""},
        {"NazwaKor =[A]\n", "[A]", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        const Dokument d = zBloku(p.blok);
        EXPECT_EQ(d.nrDokKorygowanego, p.numer);
        EXPECT_EQ(d.dataDokKorygowanego, p.data);
    }
}

// Linie stawek do koszyków: tekst stawki, proporcja VAT do netto, nabywca z UE w walucie. Kwoty linii, które nie
// trafiły do koszyka, nie wchodzą do sum.
TEST(CzytnikSymfoniaHandelTxt, LinieStawekWKoszykach) {
    const auto rejestr = [](const char* stawka, const char* netto, const char* vat) {
        return std::string("Rejestr{\nstawka =") + stawka + "\nnetto =" + netto + "\nvat =" + vat + "\n}\n";
    };
    const std::string ue = "khnazwa =Jean\nkhKrajNazwa =DE\nwaluta =EUR\nkurs =4\n";
    struct Przypadek {
        std::string blok;
        const KoszykStawki* koszyk;  // nullptr: żaden koszyk
        double netto, vat, stawkaObca;
    };
    const Przypadek przypadki[] = {
        {rejestr("23%", "100", "23") + rejestr("23.00", "50", "11.5"), &koszyki::STAWKA_23, 150, 34.5, 0},
        {rejestr("8 %", "100", "8") + "Pozycja dokumentu{\nstawkaVAT =23\nwartNetto =7\n}\n", &koszyki::STAWKA_8,
         100, 8, 0},
        {rejestr("22", "100", "0"), &koszyki::STAWKA_22, 100, 0, 0},
        {rejestr("7.00", "100", "0"), &koszyki::STAWKA_7, 100, 0, 0},
        {rejestr("5", "100", "0"), &koszyki::STAWKA_5, 100, 0, 0},
        {rejestr("3", "100", "0"), &koszyki::STAWKA_3, 100, 0, 0},
        {rejestr("0.00", "100", "0"), &koszyki::STAWKA_0, 100, 0, 0},
        {rejestr("-1", "100", "0"), &koszyki::ZW, 100, 0, 0},
        {rejestr("-2.00", "100", "0"), &koszyki::NP, 100, 0, 0},
        {rejestr("-3", "100", "0"), &koszyki::NP, 100, 0, 0},
        // Tekst stawki spoza listy: koszyk z proporcji VAT do netto zaokrąglonej do setnych.
        {rejestr("zw", "100", "0"), nullptr, 0, 0, 0},
        {rejestr("zw", "100", "23"), &koszyki::STAWKA_23, 100, 23, 0},
        {rejestr("zw", "99", "22.5"), &koszyki::STAWKA_23, 99, 22.5, 0},  // 0.2273
        {rejestr("zw", "100", "22"), &koszyki::STAWKA_22, 100, 22, 0},
        {rejestr("zw", "100", "8"), &koszyki::STAWKA_8, 100, 8, 0},
        {rejestr("zw", "100", "7"), &koszyki::STAWKA_7, 100, 7, 0},
        {rejestr("zw", "100", "5"), &koszyki::STAWKA_5, 100, 5, 0},
        {rejestr("zw", "100", "3"), &koszyki::STAWKA_3, 100, 3, 0},
        {rejestr("x", "100", "0.001"), &koszyki::STAWKA_0, 100, 0.001, 0},
        {rejestr("zw", "100", "19"), &koszyki::OBCA1, 100, 19, 19},
        {rejestr("x", "100", "-5"), nullptr, 0, 0, 0},
        // Zerowe netto: proporcji nie ma; VAT zostaje w stawce obcej, której procentu linia nie zmienia.
        {rejestr("x", "0", "23"), &koszyki::OBCA1, 0, 23, 0},
        {rejestr("zw", "100", "19") + rejestr("x", "0", "5"), &koszyki::OBCA1, 100, 24, 19},
        {"Pozycja dokumentu{\nstawkaVAT =23 %\nwartNetto =10\nwartVat =2.3\n}\nPozycja dokumentu{\nstawkaVAT =23\n"
         "wartNetto =10\nwartVat =2.3\n}\n",
         &koszyki::STAWKA_23, 20, 4.6, 0},
        // Nabywca z UE bez NIP w walucie: każda linia z VAT do stawki obcej.
        {ue + rejestr("23", "100", "23"), &koszyki::OBCA1, 100, 23, 23},
        {ue + rejestr("23", "0", "23"), &koszyki::OBCA1, 0, 23, 0},
        {ue + rejestr("0", "100", "0"), nullptr, 0, 0, 0},
        {ue + "khnip =DE123\n" + rejestr("23", "100", "23"), &koszyki::STAWKA_23, 100, 23, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        const Dokument d = zBloku(p.blok);
        for (const KoszykStawki& k : koszyki::wszystkie) {
            const bool wybrany = p.koszyk && k.netto == p.koszyk->netto;
            EXPECT_DOUBLE_EQ(d.*k.netto, wybrany ? p.netto : 0.0);
            EXPECT_DOUBLE_EQ(d.*k.vat, wybrany ? p.vat : 0.0);
        }
        EXPECT_DOUBLE_EQ(d.sumaNetto, p.netto);
        EXPECT_DOUBLE_EQ(d.sumaVAT, p.vat);
        EXPECT_DOUBLE_EQ(d.sumaBrutto, d.sumaNetto + d.sumaVAT);
        EXPECT_DOUBLE_EQ(d.VATOBCA1_stawka, p.stawkaObca);
        EXPECT_DOUBLE_EQ(d.VATOBCA1_stawka_WWalucie, p.stawkaObca);
    }
}

TEST(CzytnikSymfoniaHandelTxt, KwotyPozycjiWWalucieIZakup) {
    // Pozycja zakupu: kwoty z przeciwnym znakiem; "walbrutto " to brutto w walucie.
    const Dokument zakup = zBloku(
        "rodzaj_dok =zakup\nwaluta =EUR\nkurs =4\nPozycja dokumentu{\nstawkaVAT =23\nwartNetto =400\nwartVat =92\n"
        "walnetto =100\nwalbrutto =123\n}\n");
    EXPECT_DOUBLE_EQ(zakup.netto23, -400);
    EXPECT_DOUBLE_EQ(zakup.VAT23, -92);
    EXPECT_DOUBLE_EQ(zakup.brutto23, -492);
    EXPECT_DOUBLE_EQ(zakup.netto23_WWalucie, -100);
    EXPECT_DOUBLE_EQ(zakup.VAT23_WWalucie, -23);
    EXPECT_DOUBLE_EQ(zakup.brutto23_WWalucie, -123);
    EXPECT_DOUBLE_EQ(zakup.sumaBrutto_WWalucie, -123);
    EXPECT_EQ(zakup.typDok, "KFVZWAL");

    // Bez kwoty w walucie: z kursu, zaokrąglona do groszy.
    const Dokument zKursu = zBloku(
        "waluta =EUR\nkurs =4.3\nRejestr{\nstawka =23\nnetto =100\nvat =23\nbrutto =123\n}\n");
    EXPECT_DOUBLE_EQ(zKursu.netto23_WWalucie, 23.26);
    EXPECT_DOUBLE_EQ(zKursu.VAT23_WWalucie, 5.35);
    EXPECT_DOUBLE_EQ(zKursu.brutto23_WWalucie, 28.61);
    EXPECT_DOUBLE_EQ(zKursu.brutto23, 123);
}

TEST(CzytnikSymfoniaHandelTxt, ZaplaconeIDoZaplaty) {
    const std::string kwoty = "Rejestr{\nstawka =23\nnetto =100\nvat =23\n}\n";
    struct Przypadek {
        std::string blok;
        double zaplacona, pozostalo, zaplaconaW, pozostaloW;
    };
    const Przypadek przypadki[] = {
        {"forma_platnosci =Gotówka\n" + kwoty, 123, 0, 0, 0},
        {"forma_platnosci =karta płatnicza\n" + kwoty, 123, 0, 0, 0},
        {"forma_platnosci =Przelew\n" + kwoty, 0, 123, 0, 0},
        {kwoty, 0, 123, 0, 0},
        {"forma_platnosci =Przelew\ndozaplaty =0\n" + kwoty, 123, 0, 0, 0},
        {"forma_platnosci =Gotówka\ndozaplaty =23\n" + kwoty, 100, 23, 0, 0},
        // Dokument w walucie: kwoty dokumentu w PLN i w walucie.
        {"waluta =EUR\nkurs =4\nkwota =480\nwkwota =120\ndozaplaty =20\n" + kwoty, 400, 80, 100, 20},
        {"waluta =EUR\nkurs =4\nforma_platnosci =gotówka\nkwota =480\nwkwota =120\n" + kwoty, 480, 0, 120, 0},
        {"waluta =EUR\nkurs =4\nkwota =480\nwkwota =120\n" + kwoty, 0, 480, 0, 120},
        // Kwota w walucie przed kwotą w PLN: "kwota " nie trafia w "wkwota ="; wcięcie nie przeszkadza.
        {"waluta =EUR\nkurs =4\nforma_platnosci =gotówka\nwkwota =120\n\tkwota =480\n" + kwoty, 480, 0, 120, 0},
        {"waluta =EUR\nkurs =4\nwkwota =120\n kwota =480\n" + kwoty, 0, 480, 0, 120},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        const Dokument d = zBloku(p.blok);
        EXPECT_DOUBLE_EQ(d.zaplaconaKwota, p.zaplacona);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, p.pozostalo);
        EXPECT_DOUBLE_EQ(d.zaplaconaKwota_WWalucie, p.zaplaconaW);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty_WWalucie, p.pozostaloW);
    }
}

TEST(CzytnikSymfoniaHandelTxt, RodzajNierozpoznanyZeStronyIKwot) {
    const auto linia = [](const char* stawka, const char* netto, const char* vat, const char* brutto) {
        return std::string("Rejestr{\nstawka =") + stawka + "\nnetto =" + netto + "\nvat =" + vat + "\nbrutto =" +
               brutto + "\n}\n";
    };
    const std::string eur = "waluta =EUR\nkurs =4\n";
    const std::string ue = "khnazwa =Jean\nkhKrajNazwa =FR\n" + eur;
    const std::string znoszaceSie =
        linia("23", "0.10", "0", "0.10") + linia("23", "0.20", "0", "0.20") + linia("23", "-0.30", "0", "-0.30");
    struct Przypadek {
        std::string blok;
        const char* typDok;
    };
    const Przypadek przypadki[] = {
        {"rodzaj_dok =Sprzedaż\n" + linia("23", "-10", "-2.3", "-12.3"), "KFVSN"},
        {"rodzaj_dok =Sprzedaż\nparagon =1\n" + linia("23", "10", "2.3", "12.3"), "FVSF"},
        {"rodzaj_dok =sprzedaż\n" + linia("23", "10", "2.3", "12.3"), "FVSN"},
        {"rodzaj_dok =sprzedaż\n", "XXX"},
        {"rodzaj_dok =zakup\n" + linia("23", "10", "2.3", "12.3"), "FVZT"},
        {"rodzaj_dok =ZAKUP\n" + linia("23", "-10", "-2.3", "-12.3"), "KFVZT"},
        {"rodzaj_dok =inny\n" + linia("23", "10", "2.3", "12.3"), "XXX"},
        {"rodzaj_dok =zakup\n" + eur + linia("23", "10", "2.3", "12.3"), "FVZWAL"},
        {"rodzaj_dok =sprzedaż\n" + eur + linia("23", "10", "2.3", "12.3"), "FVSWALOPL"},
        {"rodzaj_dok =sprzedaż\n" + eur + linia("23", "-10", "-2.3", "-12.3"), "KFVSWALOPL"},
        {"rodzaj_dok =sprzedaż\n" + eur + linia("-2", "10", "0", "10"), "FVSWALNP"},
        {"rodzaj_dok =sprzedaż\n" + eur + linia("0", "-10", "0", "-10"), "KFVSWALZEROP"},
        {"rodzaj_dok =sprzedaż\n" + ue + linia("23", "10", "2.3", "12.3"), "FVSWALOBCA"},
        {"rodzaj_dok =sprzedaż\n" + ue + linia("23", "-10", "-2.3", "-12.3"), "KFVSWALOBCA"},
        {"rodzaj_dok =sprzedaż\n" + eur + linia("zw", "10", "0", "10"), "XXX"},
        {"typ_dk =FVS\nrodzaj_dok =zakup\n" + linia("23", "-10", "-2.3", "-12.3"), "FVSN"},
        // Brutto zerowe w groszach (ślad sumowania linii) to zero: rodzaj zostaje nierozpoznany.
        {"rodzaj_dok =sprzedaż\n" + znoszaceSie, "XXX"},
        {"rodzaj_dok =zakup\n" + znoszaceSie, "XXX"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.blok);
        EXPECT_EQ(zBloku(p.blok).typDok, p.typDok);
    }
}

// Wejścia uszkodzone, obcięte i złośliwe: czysty rejestr (plik ze znacznikami), nigdy awaria ani zawieszenie.
TEST(CzytnikSymfoniaHandelTxt, WejsciaUszkodzoneNieWywracajaCzytnika) {
    const std::string z = ZNACZNIKI;  // jeden dokument
    std::string wieleOtwarc;
    for (int i = 0; i < 100000; ++i) wieleOtwarc += "Dokument{Rejestr{";
    std::string wieleKart;
    for (int i = 0; i < 50000; ++i) wieleKart += "Kontrahent{id =" + std::to_string(i % 7) + "\nnazwa =SPÓŁKA\n}";
    std::string wieleDokumentow;
    for (int i = 0; i < 3000; ++i) wieleDokumentow += "Dokument{khid =3\nRejestr{stawka =x\nnetto =0\nvat =1\n}}";
    testy::sprawdzWrogieWejscia<CzytnikSymfoniaHandelTxt>(
        {
            {"nadmiar zamknięć", z + "Dokument{}}}}", 0, 2},
            // Kwota, która nie jest liczbą: okno kwoty przed podsumowaniem.
            {"liczby poza zakresem", z + "Dokument{Rejestr{stawka =23\nnetto =1e400\nvat =-1e400\n}}", 0, 2, 2},
            {"kurs bliski zera", z + "Dokument{waluta =EUR\nkurs =1e-320\nRejestr{netto =5\nvat =1\n}}", 0, 2},
            {"kurs ujemny", z + "Dokument{waluta =EUR\nkurs =-4\nPozycja dokumentu{wartNetto =5\n}}", 0, 2},
            {"podbloki bez klamer",
             z + "Dokument{Handel_RL{\nRozliczenieDok}\nDokument korygowany{kod =[[[\n}}", 0, 2},
            {"linia JPK z samych przecinków", z + "Dokument{JPK_V7 =" + std::string(100000, ',') + "\n}", 0, 2},
            {"same nawiasy w numerach", z + "Dokument{FK nazwa =[\nNazwaKor =[\n}", 0, 2},
            {"wiele kart", z + wieleKart, 0, 1},
            {"wiele dokumentów bez netto", z + wieleDokumentow, 0, 3001},
            {"klamry", z + std::string(200000, '{') + std::string(200000, '}'), 0, 1},
            {"bajty zerowe", std::string("\0\0\0", 3) + z, 0, 1},
        },
        "Błąd 211");

    // Bloki bez zamknięcia: plik urwany w bloku (dotąd taki blok znikał bez słowa), jedno okno, nic na liście.
    const std::pair<const char*, std::string> urwane[] = {
        {"blok bez zamknięcia", z + "Dokument{"},
        {"INFO bez zamknięcia", "INFO{" + z},
        {"otwarcia bez zamknięć", z + wieleOtwarc},
        {"dowolne bajty przed znacznikami (więcej otwarć)", testy::losoweBajty(11, 200000) + z},
    };
    for (const auto& [opis, bajty] : urwane) {
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("x.txt", bajty)), 0) << opis;
        EXPECT_FALSE(testy::plikWczytany) << opis;
        EXPECT_TRUE(s.lista.empty()) << opis;
        ASSERT_EQ(s.op.komunikaty.size(), 1u) << opis;
        testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 211", opis);
    }
}

// Fikstura urwana w ostatnim dokumencie (w środku wartości, przed zamknięciem bloku, w nazwie bloku): dotąd
// wczytywały się dokumenty przed nim z normalnym podsumowaniem. Urwanie tuż za ostatnim blokiem wczytuje wszystko.
TEST(CzytnikSymfoniaHandelTxt, PlikUrwanyWOstatnimBlokuOdrzucony) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt", bajty));
    const std::size_t ostatniBlok = bajty.rfind("Dokument{");
    const std::size_t koniecBloku = bajty.find_last_of('}');
    ASSERT_NE(ostatniBlok, std::string::npos);
    const std::string uciecia[] = {
        bajty.substr(0, bajty.size() * 98 / 100),
        bajty.substr(0, koniecBloku),
        bajty.substr(0, ostatniBlok + 5),
        bajty.substr(0, ostatniBlok + 30),
    };
    for (const std::string& tresc : uciecia) {
        SCOPED_TRACE(tresc.substr(tresc.size() - 20));
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("u.txt", tresc)), 0);
        testy::sprawdzOdrzucenieUrwanego(s, "Błąd 211");
    }
    // Za ostatnim blokiem odstępy, zera albo Ctrl-Z (koniec pliku DOS): plik cały.
    for (const std::string& koniec :
         {std::string(), std::string("\x1A"), std::string("\r\n\x1A"), std::string(3, '\0')}) {
        SCOPED_TRACE(koniec.size());
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("c.txt", bajty.substr(0, koniecBloku + 1) + koniec)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        EXPECT_EQ(s.lista.size(), 4u);
    }
}

// Klamry w wartościach nie są klamrami budowy: wartość nigdy nie jest blokiem. "{" w wartości ("khadres =Kwiatowa
// {boczna", "khnazwa =INFO{ Jan") odrzucała cały plik oknem pliku niekompletnego albo zostawiała dokument poza listą
// bez słowa (3 dokumenty z 4); teraz wczytują się wszystkie. Plik urwany tuż za "}" w wartości ostatniego bloku
// ("uwagi =}") nie jest przez nią zamknięty.
TEST(CzytnikSymfoniaHandelTxt, KlamryWWartosciachNieUrywajaPliku) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt", bajty));
    const std::pair<std::string, std::string> wartosci[] = {
        {"khadres =Kwiatowa; boczna", "khadres =Kwiatowa {boczna"},
        {"khadres =Kwiatowa; boczna", "khadres =Kwiatowa }boczna"},
        {"khnazwa =Jan D'Arc-Kowalski", "khnazwa =INFO{ Jan D'Arc-Kowalski"},
        {"khnazwa =Jan D'Arc-Kowalski", "khnazwa =INFO{"},
        {"khnazwa =Jan D'Arc-Kowalski", "khnazwa =Sklep INFO{"},
    };
    for (const auto& [bylo, jest] : wartosci) {
        SCOPED_TRACE(jest);
        std::string zKlamra = bajty;
        const std::size_t miejsce = zKlamra.find(bylo);
        ASSERT_NE(miejsce, std::string::npos);
        zKlamra.replace(miejsce, bylo.size(), jest);
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("k.txt", zKlamra)), 0);
        EXPECT_TRUE(testy::plikWczytany);
        std::vector<std::string> numery;
        for (const Dokument& d : testy::rozpakowane(s.lista)) numery.push_back(d.numerDok);
        EXPECT_EQ(numery, (std::vector<std::string>{"FVS/1/2024", "KOR/77/2024", "FVW/1/2024", "PAR/31/2024"}));
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        EXPECT_EQ(s.op.komunikaty[0].tytul, "");
        EXPECT_EQ(s.op.komunikaty[0].tekst.find("Eksporty złączone"), std::string::npos);
    }
    const std::size_t ostatniBlok = bajty.rfind("Dokument{");
    const std::string urwany = bajty.substr(0, bajty.find('\n', ostatniBlok) + 1) + "\tuwagi =}";
    for (const std::string& tresc : {urwany, urwany + "\r\n"}) {
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("u.txt", tresc)), 0);
        testy::sprawdzOdrzucenieUrwanego(s, "Błąd 211");
    }
}

// Plik z dwoma eksportami ("copy /b"), pierwszy urwany w bloku dokumentu: dotąd wczytywał się bez słowa bez urwanego
// dokumentu (klamra bloku INFO drugiego eksportu zamykała jego blok). Teraz "INFO{" na końcu linii (na jej początku
// albo doklejone do urwanej linii) zaczyna następny eksport, a część przed nim jest sądzona jak plik, który tam się
// kończy: urwana to samo okno pliku niekompletnego. Całe części wczytują się wszystkie, każda z własnymi kartami
// (dotąd karta firmy z bloku INFO drugiego eksportu i karty o tych samych id z drugiego eksportu trafiały do
// dokumentów pierwszego), a podsumowanie podaje liczbę eksportów. Samo CR na końcu pliku kończy linię. Eksport
// urwany w bloku, zanim doszedł do któregoś znacznika, daje samo okno pliku niekompletnego zamiast okna budowy.
TEST(CzytnikSymfoniaHandelTxt, EksportyZlaczoneIUrwane) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt", e));
    const auto przed = [&e](const std::string& tekst, std::size_t dodac = 0) {
        const std::size_t p = e.find(tekst);
        EXPECT_NE(p, std::string::npos) << tekst;
        return e.substr(0, p + dodac);
    };
    // Drugi eksport z innym kontrahentem pod id 5 (karta "Hurtownia Leków").
    std::string inne = e;
    const std::string hurtownia = "Hurtownia Leków \"Zdrowie\" Sp. z o.o.";
    inne.replace(inne.find(hurtownia), hurtownia.size(), "Apteka Beta");
    const std::string podwojne =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- korekty faktur zakupu towaru - 2\r\n- faktury sprzedaży - zafiskalizowane - 2\r\n"
        "- raporty fiskalne dobowe - 2\r\n\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 2\r\n\r\nDokumenty pominięte (anulowane): 2\r\n"
        "Eksporty złączone w jednym pliku (wczytane wszystkie): 2\r\n";
    const std::string doklejony = podwojne +
                                  "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: PAR/31/2024, "
                                  "brutto = \"21\"\r\n";
    const std::string mniejsze =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- korekty faktur zakupu towaru - 2\r\n- faktury sprzedaży - zafiskalizowane - 2\r\n"
        "- raporty fiskalne dobowe - 1\r\n\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 2\r\n\r\nDokumenty pominięte (anulowane): 2\r\n"
        "Eksporty złączone w jednym pliku (wczytane wszystkie): 2\r\n";
    const std::string jeden =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- korekty faktur zakupu towaru - 1\r\n- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- raporty fiskalne dobowe - 1\r\n\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n\r\nDokumenty pominięte (anulowane): 1\r\n";
    const struct {
        const char* opis;
        std::string tresc;
        const char* podsumowanie;  // nullptr: samo okno pliku niekompletnego
        std::vector<std::string> kontrahenciKorekt = {};  // nazwy pełne korekt FKZ kolejnych eksportów
    } przypadki[] = {
        {"dwa pełne eksporty, różne karty o id 5", e + inne, podwojne.c_str(),
         {"Hurtownia Leków Zdrowie Sp. z o.o.", "Apteka Beta"}},
        // Część przed doklejoną kończy się bez końca linii: podsumowanie nazywa jej ostatni dokument i wartość.
        {"pierwszy bez końca ostatniej linii, drugi doklejony", e.substr(0, e.size() - 2) + e, doklejony.c_str()},
        {"pierwszy urwany w numerze dokumentu, drugi doklejony w tej linii", przed("FVW/1/2024", 8) + e, nullptr},
        {"pierwszy urwany na końcu linii w bloku dokumentu", przed("\tanulowany =0") + e, nullptr},
        {"pierwszy urwany w bloku INFO", przed("\tWersja_programu") + e, nullptr},
        {"pierwszy urwany w karcie", przed("\tulica =Haupt") + e, nullptr},
        // Za całym blokiem nic nie odróżnia urwania od krótszego pełnego eksportu.
        {"pierwszy urwany za blokiem dokumentu", przed("Dokument{\r\n\ttyp_dk =PAR") + e, mniejsze.c_str()},
        {"drugi urwany w bloku", e + przed("FVW/1/2024", 8), nullptr},
        {"samo CR na końcu pliku", e.substr(0, e.size() - 1), jeden.c_str()},
        {"urwany w bloku między CR a LF", przed("\tanulowany =0", 1), nullptr},
        {"urwany w karcie przed pierwszym dokumentem", przed("\tulica =Haupt"), nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("z.txt", p.tresc)), 0);
        if (!p.podsumowanie) {
            testy::sprawdzOdrzucenieUrwanego(s, "Błąd 211");
            continue;
        }
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(s.op.komunikaty[0], p.podsumowanie, "", testy::INFORMACJA_ZADANIOWA);
        std::vector<std::string> korekty;
        for (const Dokument& d : testy::rozpakowane(s.lista)) {
            if (d.typDok == "KFVZT") korekty.push_back(d.nazwaPelnaKontrahenta);
            // Karta id 1 stoi tylko w blokach INFO: raport bez kontrahenta w każdym eksporcie.
            if (d.typDok == "RDF") {
                EXPECT_EQ(d.kluczKontrahenta, "");
            }
        }
        if (!p.kontrahenciKorekt.empty()) {
            EXPECT_EQ(korekty, p.kontrahenciKorekt);
        }
    }

    // Urwany za ostatnią kartą, przed pierwszym dokumentem: żaden blok nie jest otwarty, plik bez znaczników
    // dokumentu dostaje okno budowy jak dotąd.
    testy::sprawdzBladBudowy<CzytnikSymfoniaHandelTxt>(przed("Dokument{"), "Plik ma nieprawidłową strukturę",
                                                       "Błąd 211");
}

// Koniec pliku, pliki całe i ucięte w jednej tabeli: urwany w bloku (blok bez zamknięcia) albo z tekstem za
// ostatnim blokiem odrzucony; cały plik bez końca ostatniej linii ("}") wczytuje się jak z nim, a podsumowanie
// nazywa ostatni dokument i ostatnią wartość (jedna linia, nigdy odrzucenie); Ctrl-Z na końcu to znak końca pliku.
TEST(CzytnikSymfoniaHandelTxt, KoniecPlikuBezKoncaLinii) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt", e));
    const std::string bezKonca = e.substr(0, e.size() - 2);
    testy::SrodowiskoCzytnika caly;
    const std::string przebiegCalego =
        testy::przebiegWczytania(caly, caly.wczytaj<CzytnikSymfoniaHandelTxt>(caly.plik("c.txt", e)));
    const std::string sprawdz = "PAR/31/2024, brutto = \"21\"";
    const std::string URWANY = "(urwany)";
    const std::pair<std::string, std::string> przypadki[] = {
        {bezKonca, sprawdz},
        {bezKonca + "\x1A", sprawdz},
        {e + "\x1A", ""},
        {bezKonca + "\r", ""},
        {bezKonca + "  ", sprawdz},
        {bezKonca.substr(0, bezKonca.size() - 1), URWANY},
        {bezKonca.substr(0, bezKonca.size() - 3), URWANY},
        {bezKonca.substr(0, bezKonca.rfind("=21") + 2), URWANY},
        {e + "Dokum", URWANY},
    };
    for (const auto& [tresc, oczekiwane] : przypadki) {
        SCOPED_TRACE(tresc.substr(tresc.size() - 12));
        testy::SrodowiskoCzytnika s;
        const int wynik = s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("k.txt", tresc));
        if (oczekiwane == URWANY) {
            EXPECT_EQ(wynik, 0);
            testy::sprawdzOdrzucenieUrwanego(s, "Błąd 211");
            continue;
        }
        const std::string przebieg = testy::przebiegWczytania(s, wynik);
        EXPECT_EQ(przebieg,
                  oczekiwane.empty() ? przebiegCalego : testy::przebiegZWierszemKonca(przebiegCalego, oczekiwane));
    }
}

// Samo CR kończy linię wszędzie (dotąd zostawało w tekście: "kod =X\rdata =..." dawało numer z resztą linii, a plik
// z samymi CR tracił dokumenty): plik z samymi CR i z CR CR LF czyta się jak ten sam z CR LF.
TEST(CzytnikSymfoniaHandelTxt, SamoCrKonczyLinieWszedzie) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt", e));
    testy::SrodowiskoCzytnika caly;
    const std::string wzor =
        testy::przebiegWczytania(caly, caly.wczytaj<CzytnikSymfoniaHandelTxt>(caly.plik("c.txt", e)));
    std::string zCr, zCrCrLf = e;
    for (const char z : e)
        if (z != '\n') zCr += z;
    for (std::size_t p = zCrCrLf.find("\r\n"); p != std::string::npos; p = zCrCrLf.find("\r\n", p + 3))
        zCrCrLf.insert(p, "\r");
    for (const std::string& tresc : {zCr, zCrCrLf}) {
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(testy::przebiegWczytania(s, s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("r.txt", tresc))), wzor);
    }
}

// Dwa eksporty w jednym pliku, drugi zapisany w UTF-8 (z BOM albo bez): każdy w kodowaniu ze swoich bajtów (dotąd
// nazwy drugiego "SpĂłĹ‚ka" bez słowa, bo plik z bajtami Windows-1250 pierwszego nie był UTF-8). Obok: pierwszy
// w UTF-8, drugi w Windows-1250.
TEST(CzytnikSymfoniaHandelTxt, EksportyZlaczoneKazdyWSwoimKodowaniu) {
    std::string e;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/symfonia_handel/symfonia_eksport.txt", e));
    const std::string eUtf8 = platforma::cp1250NaUtf8(e);
    ASSERT_NE(eUtf8, e);
    testy::SrodowiskoCzytnika wzor;
    const std::string przebiegWzoru =
        testy::przebiegWczytania(wzor, wzor.wczytaj<CzytnikSymfoniaHandelTxt>(wzor.plik("w.txt", e + e)));
    for (const std::string& plik : {e + eUtf8, e + "\xEF\xBB\xBF" + eUtf8, eUtf8 + e, "\xEF\xBB\xBF" + eUtf8 + e}) {
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(testy::przebiegWczytania(s, s.wczytaj<CzytnikSymfoniaHandelTxt>(s.plik("z.txt", plik))),
                  przebiegWzoru);
    }
}

}  // namespace
