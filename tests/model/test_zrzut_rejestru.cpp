#include "model/zrzut_rejestru.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/pliki.h"
#include "platform/platforma.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace {

const std::string naglowek =
    "rodzTrans;typDok;dataWystawienia;dataSprzedazy;dataWplywu;numerDok;terminZaplaty;formaPlatnosci;"
    "fiskalizacja;nrDokKorygowanego;dataDokKorygowanego;sumaNetto;sumaVAT;sumaBrutto;zaplaconaKwota;"
    "pozostaloDoZaplaty;netto23;VAT23;brutto23;netto8;VAT8;brutto8;netto5;VAT5;brutto5;netto3;VAT3;brutto3;"
    "netto0;VAT0;brutto0;nettoZW;VATZW;bruttoZW;nettoNP;VATNP;bruttoNP;nettoOBCA1;VATOBCA1_stawka;"
    "VATOBCA1_kwota;bruttoOBCA1;waluta;kursWaluty;sumaNetto_WWalucie;sumaVAT_WWalucie;sumaBrutto_WWalucie;"
    "zaplaconaKwota_WWalucie;pozostaloDoZaplaty_WWalucie;netto23_WWalucie;VAT23_WWalucie;brutto23_WWalucie;"
    "netto8_WWalucie;VAT8_WWalucie;brutto8_WWalucie;netto5_WWalucie;VAT5_WWalucie;brutto5_WWalucie;"
    "netto3_WWalucie;VAT3_WWalucie;brutto3_WWalucie;netto0_WWalucie;VAT0_WWalucie;brutto0_WWalucie;"
    "nettoZW_WWalucie;VATZW_WWalucie;bruttoZW_WWalucie;nettoNP_WWalucie;VATNP_WWalucie;bruttoNP_WWalucie;"
    "nettoOBCA1_WWalucie;VATOBCA1_stawka_WWalucie;VATOBCA1_kwota_WWalucie;bruttoOBCA1_WWalucie;"
    "kluczKontrahenta;symbolKontrahenta;nazwaKrótka;nazwaPelnaKontrahenta;ulicaKontrahenta;"
    "nrBudynkuKontrahenta;nrLokaluKontrahenta;kodPocztowy;miastoKontrahenta;krajKontrahenta;NIP;kodyJPKV7;"
    "kodyZLN;\r\n";

std::string powtorz(const std::string& pole, int razy) {
    std::string wynik;
    for (int i = 0; i < razy; ++i) wynik += pole;
    return wynik;
}

// Przenosi bieżący katalog do folderu testu i przywraca go na końcu.
class WKatalogu {
public:
    explicit WKatalogu(const std::string& katalog) : poprzedni(platforma::biezacyKatalog()) {
        platforma::ustawBiezacyKatalog(katalog);
    }
    ~WKatalogu() { platforma::ustawBiezacyKatalog(poprzedni); }

private:
    std::string poprzedni;
};

}  // namespace

TEST(ZrzutRejestru, PustaListaDajeSamNaglowek) {
    testy::KatalogTymczasowy katalog;
    ListaDokumentow lista;
    EXPECT_EQ(zapiszOdczytaneDokumenty(lista, katalog.sciezka("rejestr.xml")), 0u);
    std::string tresc;
    ASSERT_TRUE(pliki::wczytaj(katalog.sciezka("Odczytane dokumenty.csv"), tresc));
    EXPECT_EQ(tresc, naglowek);
}

TEST(ZrzutRejestru, WierszeDokumentow) {
    testy::KatalogTymczasowy katalog;
    const std::string wejscie = katalog.sciezka("rejestr.xml");
    ListaDokumentow lista{Dokument{}};  // dokument domyślny
    Dokument d;
    d.rodzTrans = "KRJ";
    d.typDok = "FVZT";
    d.dataWystawienia = "20240105";
    d.numerDok = "F/1";
    d.sumaNetto = 1234.5;
    d.sumaVAT = -0.125;
    d.netto22 = 99;       // koszyki 22% i 7% nie są zapisywane
    d.nettoZakupu23 = 7;  // wartości zakupu też nie
    d.VATOBCA1_stawka_WWalucie = 19;
    d.waluta = "EUR";
    d.kursWaluty = 4.31234567;
    d.nazwaKrotka = "A;B";  // średnik przesuwa dalsze pola
    d.NIP = "123\r\n456";
    d.kodyZLN = "OSS";
    lista.dodaj(d);

    const std::string zera30 = powtorz("0.00000;", 30);
    const std::string domyslny = powtorz(";", 11) + zera30 + ";1.00000;" + zera30 + powtorz(";", 13) + "\r\n";
    const std::string drugi = "KRJ;FVZT;20240105;;;F/1;;;;;;1234.50000;-0.12500;" + powtorz("0.00000;", 28) +
                              "EUR;4.31235;" + powtorz("0.00000;", 27) + "19.00000;0.00000;0.00000;" +
                              ";;A;B;;;;;;;;123  456;;OSS;\r\n";
    EXPECT_EQ(zapiszOdczytaneDokumenty(lista, wejscie), 2u);
    std::string tresc;
    ASSERT_TRUE(pliki::wczytaj(katalog.sciezka("Odczytane dokumenty.csv"), tresc));
    EXPECT_EQ(tresc, naglowek + domyslny + drugi);

    // Drugie wywołanie nadpisuje plik.
    lista.obetnij(1);
    EXPECT_EQ(zapiszOdczytaneDokumenty(lista, wejscie), 1u);
    ASSERT_TRUE(pliki::wczytaj(katalog.sciezka("Odczytane dokumenty.csv"), tresc));
    EXPECT_EQ(tresc, naglowek + domyslny);
}

TEST(ZrzutRejestru, NieudanyZapisNadalZwracaLiczbe) {
    testy::KatalogTymczasowy katalog;
    // Folder o nazwie pliku: zapis się nie uda, bez komunikatu i bez wyjątku.
    std::filesystem::create_directory(katalog.sciezkaSystemowa() + "/Odczytane dokumenty.csv");
    ListaDokumentow lista{Dokument{}, Dokument{}, Dokument{}};
    EXPECT_EQ(zapiszOdczytaneDokumenty(lista, katalog.sciezka("rejestr.xml")), 3u);
}

// Zrzut gotowy zastępuje plik zrzutu dopiero przy przyjęciu (polecenie wczytania przyjmuje listę); zrzut
// nieprzyjęty zostawia wcześniejszy plik i nie zostawia pliku tymczasowego. Pusty zrzut przyjęty nic nie zmienia.
TEST(ZrzutRejestru, GotowyZastepujePlikDopieroPrzyPrzyjeciu) {
    testy::KatalogTymczasowy katalog;
    const std::string wejscie = katalog.sciezka("rejestr.xml");
    const std::string plik = katalog.sciezka("Odczytane dokumenty.csv");
    ASSERT_TRUE(pliki::zapisz(plik, "wcześniejszy"));
    const ListaDokumentow lista{Dokument{}, Dokument{}};
    std::string tresc;
    {
        const ZrzutOdczytanych nieprzyjety(lista, wejscie);
        EXPECT_TRUE(nieprzyjety.czyGotowy());
        ASSERT_TRUE(pliki::wczytaj(plik, tresc));
        EXPECT_EQ(tresc, "wcześniejszy");
    }
    ASSERT_TRUE(pliki::wczytaj(plik, tresc));
    EXPECT_EQ(tresc, "wcześniejszy");
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(plik)));

    ZrzutOdczytanych pusty;
    EXPECT_FALSE(pusty.czyGotowy());
    pusty.przyjmij();
    ASSERT_TRUE(pliki::wczytaj(plik, tresc));
    EXPECT_EQ(tresc, "wcześniejszy");

    ZrzutOdczytanych przyjety(lista, wejscie);
    przyjety.przyjmij();
    EXPECT_FALSE(przyjety.czyGotowy());
    ASSERT_TRUE(pliki::wczytaj(plik, tresc));
    EXPECT_EQ(tresc, tekstOdczytanychDokumentow(lista));
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(plik)));
}

// Zrzut leży obok pliku wejściowego, dokąd by nie wskazywał bieżący katalog (ścieżka wpisana w oknie wyboru
// go nie zmienia); oba separatory; ścieżka bez folderu: bieżący katalog, jak dotąd.
TEST(ZrzutRejestru, ObokPlikuWejsciowegoNiezaleznieOdBiezacegoKatalogu) {
    testy::KatalogTymczasowy wejscia;
    testy::KatalogTymczasowy biezacy;
    const std::string lodz = wejscia.sciezka("Łódź");
    ASSERT_TRUE(std::filesystem::create_directory(platforma::sciezkaSystemowa(lodz)));
    WKatalogu w(biezacy.folder());
    const std::string obokWejscia = wejscia.sciezka("Odczytane dokumenty.csv");
    const std::string wLodzi = lodz + "/Odczytane dokumenty.csv";
    const std::string wBiezacym = biezacy.sciezka("Odczytane dokumenty.csv");
    const struct {
        std::string wejscie;
        std::string zrzut;
    } przypadki[] = {
        {wejscia.sciezka("rejestr.xml"), obokWejscia},
        {lodz + "\\rejestr.xml", wLodzi},
        {lodz + "/", wLodzi},
        {"rejestr.xml", wBiezacym},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        for (const std::string& zrzut : {obokWejscia, wLodzi, wBiezacym}) platforma::usunPlik(zrzut);
        ListaDokumentow lista{Dokument{}, Dokument{}};
        EXPECT_EQ(zapiszOdczytaneDokumenty(lista, p.wejscie), 2u);
        std::string tresc;
        ASSERT_TRUE(pliki::wczytaj(p.zrzut, tresc));
        EXPECT_EQ(tresc, tekstOdczytanychDokumentow(lista));
        for (const std::string& zrzut : {obokWejscia, wLodzi, wBiezacym})
            EXPECT_EQ(pliki::istnieje(zrzut), zrzut == p.zrzut) << zrzut;
    }
}

// Plik wejściowy o nazwie zrzutu (w dowolnej wielkości liter, jak porównuje Windows, także pod nazwą zrzutu przez
// dowiązanie twarde albo symboliczne) zostaje nietknięty i zrzut nie powstaje; plik o nazwie tylko podobnej (inne
// rozszerzenie) dostaje zrzut obok siebie, jak każdy.
TEST(ZrzutRejestru, NieZastepujePlikuWejsciowego) {
    enum class Dowiazanie { brak, twarde, symboliczne };
    const struct {
        const char* wejscie;
        Dowiazanie dowiazanie;  // pod nazwą zrzutu, do pliku wejściowego
        std::size_t plikow;     // plik wejściowy, dowiązanie i zrzut, gdy powstały
    } przypadki[] = {
        {"Odczytane dokumenty.csv", Dowiazanie::brak, 1},
        {"ODCZYTANE dokumenty.CSV", Dowiazanie::brak, 1},
        {"rejestr.xml", Dowiazanie::twarde, 2},
        {"rejestr.xml", Dowiazanie::symboliczne, 2},
        {"Odczytane dokumenty.xml", Dowiazanie::brak, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wejscie) + " " + std::to_string(static_cast<int>(p.dowiazanie)));
        testy::KatalogTymczasowy katalog;
        const std::string wejscie = katalog.folder() + "\\" + p.wejscie;
        ASSERT_TRUE(pliki::zapisz(wejscie, "<DOKUMENTY/>"));
        const std::filesystem::path cel = platforma::sciezkaSystemowa(wejscie);
        const std::filesystem::path zrzut = katalog.sciezkaSystemowa() + "/Odczytane dokumenty.csv";
        if (p.dowiazanie == Dowiazanie::twarde) std::filesystem::create_hard_link(cel, zrzut);
        if (p.dowiazanie == Dowiazanie::symboliczne) std::filesystem::create_symlink(cel, zrzut);
        ListaDokumentow lista{Dokument{}, Dokument{}};
        EXPECT_EQ(zapiszOdczytaneDokumenty(lista, wejscie), 2u);
        std::string tresc;
        ASSERT_TRUE(pliki::wczytaj(wejscie, tresc));
        EXPECT_EQ(tresc, "<DOKUMENTY/>");
        std::size_t plikow = 0;
        for ([[maybe_unused]] const auto& wpis : std::filesystem::directory_iterator(katalog.sciezkaSystemowa()))
            ++plikow;
        EXPECT_EQ(plikow, p.plikow);
        EXPECT_EQ(std::filesystem::is_symlink(zrzut), p.dowiazanie == Dowiazanie::symboliczne);
    }
}

// Kwoty z groszami i ułamkami: zapis z pięcioma miejscami zaokrąglonymi od dokładnej wartości liczby
// (bliżej połowy niż gdziekolwiek i poza zakresem kwot też tak samo), znak minus także przy zaokrągleniu do zera.
TEST(ZrzutRejestru, KwotyZPiecioMiejscami) {
    const struct {
        double kwota;
        const char* zapis;
    } przypadki[] = {
        {100.10, "100.10000"},
        {-1234.56, "-1234.56000"},
        {0.000004, "0.00000"},
        {-0.000004, "-0.00000"},
        {0.000005, "0.00001"},       // w pamięci odrobinę ponad połowę
        {-0.000015, "-0.00002"},
        {2.675, "2.67500"},
        {0.123455, "0.12345"},       // w pamięci odrobinę poniżej połowy
        {999999999.999995, "999999999.99999"},
        {-999999999.12, "-999999999.12000"},
        {1000000000.5, "1000000000.50000"},
        {123456789012.345, "123456789012.34500"},
        {1e-300, "0.00000"},
        {-7.000001, "-7.00000"},
        {-0.0, "-0.00000"},  // zero ze znakiem minus
        {0.0, "0.00000"},
    };
    for (const auto& p : przypadki) {
        Dokument d;
        d.sumaNetto = p.kwota;
        ListaDokumentow lista{d};
        const std::string tekst = tekstOdczytanychDokumentow(lista);
        const std::string wiersz = tekst.substr(naglowek.size());
        EXPECT_EQ(wiersz.substr(0, wiersz.find(';', 11)), powtorz(";", 11) + p.zapis) << p.zapis;
    }
}

// CR i LF w polu stają się odstępem w każdym położeniu tekstu (początek, środek, ostatni bajt, za granicą
// 16 bajtów); inne bajty, także 0x0D+0x80 w znakach polskich, zostają bez zmian.
TEST(ZrzutRejestru, KoncaWierszyWPolachWKazdymPolozeniu) {
    for (std::size_t dlugosc = 1; dlugosc <= 40; ++dlugosc) {
        for (std::size_t p = 0; p < dlugosc; ++p) {
            for (const char koniec : {'\r', '\n'}) {
                Dokument d;
                d.NIP = std::string(dlugosc, '\x8D');  // 'Ť' w CP1250, bajt o tych samych dolnych bitach co CR
                d.NIP[p] = koniec;
                ListaDokumentow lista{d};
                std::string oczekiwany(dlugosc, '\x8D');
                oczekiwany[p] = ' ';
                const std::string tekst = tekstOdczytanychDokumentow(lista);
                const std::string wiersz = tekst.substr(naglowek.size());
                const std::string przedNip = powtorz(";", 11) + powtorz("0.00000;", 30) + ";1.00000;" +
                                             powtorz("0.00000;", 30) + powtorz(";", 10);
                EXPECT_EQ(wiersz, przedNip + oczekiwany + ";;;\r\n") << dlugosc << " " << p;
            }
        }
    }
}

// Wiersze dłuższe niż kawałek zapisu (256 KB) i liczby w pełnym zapisie: plik ma wszystkie bajty po kolei.
TEST(ZrzutRejestru, DlugieWierszeIWielkieLiczby) {
    testy::KatalogTymczasowy katalog;
    ListaDokumentow lista;
    std::string oczekiwany = naglowek;
    for (std::size_t i = 0; i < 5; ++i) {
        Dokument d;
        d.nazwaPelnaKontrahenta = std::string(100000 * i, 'a') + "\n" + std::string(i, 'b');
        d.sumaBrutto = 1208925819614629174706176.0;  // 2^80: dokładnie w double, ponad zakres skrótów
        lista.dodaj(d);
        oczekiwany += powtorz(";", 11) + "0.00000;0.00000;1208925819614629174706176.00000;" +
                      powtorz("0.00000;", 27) + ";1.00000;" + powtorz("0.00000;", 30) + ";;;" +
                      std::string(100000 * i, 'a') + " " + std::string(i, 'b') + powtorz(";", 10) + "\r\n";
    }
    EXPECT_EQ(zapiszOdczytaneDokumenty(lista, katalog.sciezka("rejestr.xml")), 5u);
    std::string tresc;
    ASSERT_TRUE(pliki::wczytaj(katalog.sciezka("Odczytane dokumenty.csv"), tresc));
    // Porównanie bez wypisywania megabajtów przy błędzie.
    EXPECT_TRUE(tresc == oczekiwany) << tresc.size() << " " << oczekiwany.size();
    EXPECT_TRUE(tekstOdczytanychDokumentow(lista) == oczekiwany);
}
