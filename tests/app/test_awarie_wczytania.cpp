// Awarie w trakcie polecenia "WCZYTAJ PLIK WEJŚCIOWY", wstrzykiwane po kolei przy każdym przydziale przebiegu
// (okno wyboru, odczyt pliku, dokumenty, podsumowanie), dla czytnika każdego formatu. Brak pamięci: niepełny
// rejestr odrzucony, poprzedni rejestr zostaje w całości i jedno okno o braku pamięci. Inny wyjątek czytnika
// w środku pliku: tak samo, z jednym oknem "Plik nie został wczytany".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/czytniki_formatow.h"
#include "app/okno_glowne.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/operator_skryptowy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/awaria_przydzialu.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace {

using OknoGlowne = testy::SrodowiskoOknaGlownego;
using platforma::ZapisKomunikatu;

const char* const TEKST_BRAKU_PAMIECI =
    "Plik NIE został wczytany, bo zabrakło pamięci.\r\nZamknij inne programy albo wczytaj plik obejmujący "
    "krótszy okres.";
constexpr unsigned BLAD_ZADANIOWY = 0x00000010 | 0x00002000;  // MB_OK | MB_ICONERROR | MB_TASKMODAL

struct FormatWczytania {
    std::string_view kod;
    const char* fikstura;
    bool podsumowanieMozeZniknac;  // EDI++: brak pamięci na samo podsumowanie nie odrzuca pliku
    bool rejestrObokListy = false;  // dBase: rejestr powstaje obok listy i zastępuje ją dopiero na końcu
};

// Czytniki wszystkich formatów (sprawdzane przy kompilacji), także KS-Apteka dBase spoza przebiegu czytnika.
constexpr FormatWczytania wczytania[] = {
    {"I01", "ksapteka_dbf/rejestr.dbf", false, true},
    {"I01", "ksapteka_xml/ksapteka.xml", false},
    {"I02", "subiekt/dobry.epp", true},
    {"I03", "wapro_mag/rejestr_wapro.xml", false},
    {"I04", "symfonia_handel/symfonia_eksport.txt", false},
    {"I05", "optima/rejestry_vat.xml", false},
    {"I06", "raks/raks_eksport.xml", false},
    {"I07", "unifirma/rejestr_sprzedazy.xml", false},
    {"I08", "sklep_internetowy/faktury_sklepu.xml", false},
    {"I09", "jpk_vat/jpk_vat.xml", false},
    {"I10", "mala_ksiegowosc/mk_dokumenty.ini", false},
    {"I11", "petroretail/petroretail.xml", false},
    {"I12", "jpk_v7/jpk_v7m.xml", false},
    {"I13", "jpk_fa/jpk_fa.xml", false},
    {"I14", "verto/verto.xml", false},
    {"I15", "uber/uber_cyrylica.csv", false},
    {"I16", "bolt/bolt_formy_platnosci.csv", false},
    {"I17", "transsped/transsped_srednik.csv", false},
    {"I18", "freenow/freenow_przecinek_bom_crlf.csv", false},
    {"I19", "redcart/redcart_dwie_stawki.csv", false},
};
static_assert(kazdyFormatWTabeli(wczytania, &FormatWczytania::kod, FORMATY_WEJSCIOWE),
              "awarie wczytania: fikstura każdego formatu wejściowego rejestru formatów i tylko ich");

// Przebieg samego czytnika bez awarii na wczytaniu testu (uruchomCzytnik, jak w poleceniu), więc jego lista
// i ścieżka są widoczne: stan przed każdym przydziałem czytnika. W przebiegu polecenia te same przydziały idą
// zaraz po przydziałach polecenia sprzed czytnika (sprawdzane rozmiarami przydziałów).
struct PrzydzialCzytnika {
    std::size_t rozmiar = 0;
    std::size_t dokumenty = 0;    // na liście wczytania
    bool sciezkaWybrana = false;  // plik wybrany (ścieżka we wczytaniu)
};
std::vector<PrzydzialCzytnika> przydzialyCzytnika;
const Wczytanie* wczytanieCzytnika = nullptr;
void zapiszPrzydzialCzytnika(std::size_t rozmiar) {
    przydzialyCzytnika.push_back({rozmiar, wczytanieCzytnika->lista.size(), !wczytanieCzytnika->sciezka.empty()});
}

// Rozmiary przydziałów przebiegu polecenia bez awarii i liczba jego przydziałów sprzed czytnika.
std::vector<std::size_t> przydzialyPolecenia;
void zapiszPrzydzialPolecenia(std::size_t rozmiar) { przydzialyPolecenia.push_back(rozmiar); }
std::size_t przydzialyPrzedCzytnikiem = 0;

// Który przydział polecenia zawodzi i stan czytnika przed nim (nullptr: przydział polecenia spoza czytnika).
std::size_t zawodzacyPrzydzial = 0;
const PrzydzialCzytnika* stanCzytnikaPrzyAwarii() {
    if (zawodzacyPrzydzial <= przydzialyPrzedCzytnikiem) return nullptr;
    const std::size_t wCzytniku = zawodzacyPrzydzial - przydzialyPrzedCzytnikiem;
    return wCzytniku <= przydzialyCzytnika.size() ? &przydzialyCzytnika[wCzytniku - 1] : nullptr;
}

// Liczba dokumentów na liście wczytania w chwili awarii: dowód, że awarie trafiają także w listę już częściowo
// pełną.
std::size_t dokumentyPrzyAwarii = 0;
void zapamietajDokumentyPrzyAwarii() {
    const PrzydzialCzytnika* stan = stanCzytnikaPrzyAwarii();
    dokumentyPrzyAwarii = stan != nullptr ? stan->dokumenty : 0;
}

// Niespodziewany błąd czytnika (wyjątek inny niż brak pamięci, jak indeks poza tekstem) w środku pliku: gdy
// na liście wczytania są już dokumenty, a w dBase od wyboru pliku (ścieżka we wczytaniu). Wcześniej przydział
// zawodzi brakiem pamięci.
bool bladOdWyboruPliku = false;
bool bladCzytnikaRzucony = false;
void rzucBladCzytnikaWSrodkuPliku() {
    zapamietajDokumentyPrzyAwarii();
    const PrzydzialCzytnika* stan = stanCzytnikaPrzyAwarii();
    if (stan == nullptr || (bladOdWyboruPliku ? !stan->sciezkaWybrana : stan->dokumenty == 0)) return;
    bladCzytnikaRzucony = true;
    throw std::out_of_range("indeks poza tekstem");
}

bool czyOknoBrakuPamieci(const ZapisKomunikatu& k) {
    return k.tekst == TEKST_BRAKU_PAMIECI && k.tytul == "Brak pamięci!" && k.flagi == BLAD_ZADANIOWY &&
           k.wlasciciel == nullptr;
}

// Okna jako teksty z tytułem, flagami i właścicielem: porównanie list okien sprawdza każdą ich cechę.
std::vector<std::string> okna(std::vector<ZapisKomunikatu>::const_iterator od,
                              std::vector<ZapisKomunikatu>::const_iterator doKonca) {
    std::vector<std::string> wynik;
    for (auto k = od; k != doKonca; ++k) {
        const char* wlasciciel = k->wlasciciel == nullptr ? "bez właściciela"
                                 : k->wlasciciel == oknoGlowne ? "okno główne"
                                                               : "inny właściciel";
        wynik.push_back(k->tytul + " | " + k->tekst + " | " + std::to_string(k->flagi) + " | " + wlasciciel);
    }
    return wynik;
}

std::vector<std::string> okna(const std::vector<ZapisKomunikatu>& komunikaty) {
    return okna(komunikaty.begin(), komunikaty.end());
}

class AwariaWczytania : public OknoGlowne {
protected:
    // Dokładnie jeden plik w kolejce okna wyboru: awaria w samym oknie mogła zostawić poprzedni.
    void wybierzJedenPlik(const std::string& sciezka) {
        std::string pozostaly;
        while (platforma::wybierzPlikDoOtwarcia(nullptr, "", "", pozostaly)) {
        }
        op.wyboryPlikow.clear();
        op.komunikaty.clear();
        op.wybierzPlik(sciezka);
    }

    void SetUp() override {
        zapiszPodmioty("Firma;I15;E10;1\n");
        start();
        wybierzPodmiot("Firma");
    }

    // Poprzedni rejestr po nieudanym wczytaniu: ta sama lista w całości, z plikiem, flagą i nazwą w polu.
    void sprawdzPoprzedniRejestr(const ListaDokumentow* rejestr, std::size_t dokumenty, const std::string& sciezka,
                                 const std::string& nazwaWPolu) {
        EXPECT_EQ(wczytaneDokumenty, rejestr);
        ASSERT_NE(wczytaneDokumenty, nullptr);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, sciezka);
        EXPECT_EQ(poleNazwy.tekst, nazwaWPolu);
    }

    // Awaria przełknięta bez szkody (biblioteka łapie wyjątek sama, np. przy shrink_to_fit; EDI++ w samym
    // podsumowaniu): nowy rejestr w całości i okna jak bez awarii, w EDI++ najwyżej bez podsumowania.
    void sprawdzAwariePrzelknieta(const FormatWczytania& w, std::size_t dokumenty,
                                  const std::vector<std::string>& oknaPrzebiegu) {
        EXPECT_TRUE(plikWczytany);
        ASSERT_NE(wczytaneDokumenty, nullptr);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
        const std::vector<std::string> pokazane = okna(op.komunikaty);
        std::vector<std::string> oczekiwane = oknaPrzebiegu;
        if (w.podsumowanieMozeZniknac && pokazane.size() < oczekiwane.size()) oczekiwane.pop_back();
        EXPECT_EQ(pokazane, oczekiwane);
    }

    // Przebieg bez awarii: ścieżka kopii fikstury, liczba przydziałów, dokumenty rejestru i okna.
    struct Wzorzec {
        std::string sciezka;
        std::size_t przydzialy = 0;
        std::size_t dokumenty = 0;
        std::vector<std::string> okna;
    };

    // Fikstura skopiowana do katalogu testu i wczytana bez awarii dwa razy (pierwszy przebieg inicjuje
    // tablice statyczne); przydziały drugiego przebiegu to miejsca, w których kolejno zawodzi pamięć. Potem
    // ten sam plik przez sam czytnik: stan wczytania przed każdym przydziałem czytnika.
    void przebiegBezAwarii(const FormatWczytania& w, Wzorzec& wzorzec) {
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(testy::sciezkaFikstury(w.fikstura), bajty));
        wzorzec.sciezka = katalog.sciezka(std::strchr(w.fikstura, '/') + 1);
        ASSERT_TRUE(pliki::zapisz(wzorzec.sciezka, bajty));
        kodFormatuWejsciowego = w.kod;
        std::size_t przedWyboremWPoleceniu = 0;
        op.wTrakcieWyboruPliku = [&] { przedWyboremWPoleceniu = przydzialyPolecenia.size(); };
        for (int proba = 0; proba < 2; ++proba) {
            wybierzJedenPlik(wzorzec.sciezka);
            przydzialyPolecenia.clear();
            testy::AwariaPrzydzialu liczenie;
            liczenie.obserwuj(zapiszPrzydzialPolecenia);
            obsluzPolecenie(POLECENIE_WCZYTAJ);
            wzorzec.przydzialy = liczenie.przydzialy();
        }
        op.wTrakcieWyboruPliku = nullptr;
        ASSERT_EQ(op.wyboryPlikow.size(), 1u);  // pozycja okna z liczonego przebiegu
        ASSERT_TRUE(plikWczytany);
        wzorzec.dokumenty = wczytaneDokumenty->size();
        ASSERT_GT(wzorzec.dokumenty, 0u);
        wzorzec.okna = okna(op.komunikaty);
        ASSERT_NO_FATAL_FAILURE(przebiegCzytnika(w, wzorzec, przedWyboremWPoleceniu));
    }

    // Sam czytnik na wczytaniu testu, jak go uruchamia polecenie: te same dokumenty i okna, a jego przydziały
    // są w przebiegu polecenia zaraz po przydziałach sprzed czytnika; ich liczba to różnica pozycji okna wyboru
    // pliku w poleceniu i w samym czytniku.
    void przebiegCzytnika(const FormatWczytania& w, const Wzorzec& wzorzec, std::size_t przedWyboremWPoleceniu) {
        wybierzJedenPlik(wzorzec.sciezka);
        const std::string kod(w.kod);
        ListaDokumentow lista;
        Wczytanie wczytanie(lista);
        wczytanieCzytnika = &wczytanie;
        przydzialyCzytnika.clear();
        std::size_t przedWyboremWCzytniku = 0;
        op.wTrakcieWyboruPliku = [&] { przedWyboremWCzytniku = przydzialyCzytnika.size(); };
        KoniecWczytania koniec = KoniecWczytania::odrzucono;
        {
            testy::AwariaPrzydzialu liczenie;
            liczenie.obserwuj(zapiszPrzydzialCzytnika);
            koniec = uruchomCzytnik(kod, wczytanie);
        }
        op.wTrakcieWyboruPliku = nullptr;
        wczytanieCzytnika = nullptr;
        ASSERT_EQ(op.wyboryPlikow.size(), 1u);
        ASSERT_EQ(koniec, KoniecWczytania::wczytano);
        ASSERT_EQ(lista.size(), wzorzec.dokumenty);
        ASSERT_EQ(okna(op.komunikaty), wzorzec.okna);
        ASSERT_GE(przedWyboremWPoleceniu, przedWyboremWCzytniku);
        przydzialyPrzedCzytnikiem = przedWyboremWPoleceniu - przedWyboremWCzytniku;
        ASSERT_LE(przydzialyPrzedCzytnikiem + przydzialyCzytnika.size(), przydzialyPolecenia.size());
        for (std::size_t i = 0; i < przydzialyCzytnika.size(); ++i)
            ASSERT_EQ(przydzialyCzytnika[i].rozmiar, przydzialyPolecenia[przydzialyPrzedCzytnikiem + i])
                << "przydział czytnika " << i + 1 << " z " << przydzialyCzytnika.size();
    }

    // Wyjątek z polecenia wczytania (sprawdzany po rozbrojeniu awarii: komunikat porażki też potrzebuje pamięci).
    bool wyjatekZWczytania() {
        try {
            obsluzPolecenie(POLECENIE_WCZYTAJ);
        } catch (...) {
            return true;
        }
        return false;
    }

    // Po awariach nic z nich nie zostaje: kolejne wczytanie jest takie jak bez awarii.
    void sprawdzWczytaniePoAwariach(const Wzorzec& wzorzec) {
        wybierzJedenPlik(wzorzec.sciezka);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        EXPECT_TRUE(plikWczytany) << "wczytanie po awariach";
        ASSERT_NE(wczytaneDokumenty, nullptr);
        EXPECT_EQ(wczytaneDokumenty->size(), wzorzec.dokumenty) << "wczytanie po awariach";
        EXPECT_EQ(okna(op.komunikaty), wzorzec.okna) << "wczytanie po awariach";
    }
};

// Każdy przydział przebiegu po kolei zawodzi. Brak pamięci, który biblioteka sama przełknęła (np. przy
// shrink_to_fit), nie szkodzi: wtedy wczytanie musi być takie jak bez awarii (nowy rejestr). Każdy inny
// kończy się jednym oknem o braku pamięci i poprzednim rejestrem w całości, nigdy rejestrem niepełnym.
TEST_F(AwariaWczytania, BrakPamieciOdrzucaNiepelnyRejestrJednymOknemWKazdymMiejscuPrzebiegu) {
    for (const FormatWczytania& w : wczytania) {
        SCOPED_TRACE(w.fikstura);
        Wzorzec wzorzec;
        ASSERT_NO_FATAL_FAILURE(przebiegBezAwarii(w, wzorzec));
        const auto& [sciezka, przydzialy, wszystkieDokumenty, oknaPrzebiegu] = wzorzec;
        // Okna przebiegu: podsumowanie ostatnie, przed nim np. pytanie EDI++ o mnemonik.
        ASSERT_FALSE(oknaPrzebiegu.empty());
        EXPECT_EQ(op.komunikaty.back().tytul, "");

        std::size_t odrzucenia = 0;
        std::size_t najwiecejDokumentowPrzyAwarii = 0;
        for (std::size_t ktory = 1; ktory <= przydzialy; ++ktory) {
            SCOPED_TRACE("awaria przydziału " + std::to_string(ktory) + " z " + std::to_string(przydzialy));
            wybierzJedenPlik(sciezka);
            const ListaDokumentow* poprzedni = wczytaneDokumenty;
            const std::string nazwaWPolu = poleNazwy.tekst;
            dokumentyPrzyAwarii = 0;
            zawodzacyPrzydzial = ktory;
            {
                testy::AwariaPrzydzialu awaria(ktory, zapamietajDokumentyPrzyAwarii);
                obsluzPolecenie(POLECENIE_WCZYTAJ);
                ASSERT_TRUE(awaria.zadzialala());
            }
            const auto oknoPamieci = std::find_if(op.komunikaty.begin(), op.komunikaty.end(), czyOknoBrakuPamieci);
            if (oknoPamieci == op.komunikaty.end()) {
                // Awaria przełknięta bez szkody: cały rejestr i okna jak bez awarii (EDI++: może zabraknąć
                // tylko podsumowania, gdy pamięci zabrakło na nie samo).
                ASSERT_TRUE(plikWczytany) << "bez okna o braku pamięci";
                ASSERT_NE(wczytaneDokumenty, poprzedni) << "bez okna o braku pamięci";
                ASSERT_EQ(wczytaneDokumenty->size(), wszystkieDokumenty) << "bez okna o braku pamięci";
                std::vector<std::string> oczekiwane = oknaPrzebiegu;
                if (w.podsumowanieMozeZniknac && op.komunikaty.size() < oczekiwane.size()) oczekiwane.pop_back();
                EXPECT_EQ(okna(op.komunikaty), oczekiwane);
                continue;
            }
            ++odrzucenia;
            najwiecejDokumentowPrzyAwarii = std::max(najwiecejDokumentowPrzyAwarii, dokumentyPrzyAwarii);
            ASSERT_NO_FATAL_FAILURE(sprawdzPoprzedniRejestr(poprzedni, wszystkieDokumenty, sciezka, nazwaWPolu));
            // Przed oknem tylko okna, które przebieg pokazuje przed podsumowaniem; po nim nic (także w EDI++: po
            // odrzuconym pliku czytnik nie pokazuje podsumowania).
            const std::vector<std::string> przed = okna(op.komunikaty.begin(), oknoPamieci);
            ASSERT_LT(przed.size(), oknaPrzebiegu.size());
            EXPECT_TRUE(std::equal(przed.begin(), przed.end(), oknaPrzebiegu.begin()));
            EXPECT_TRUE(okna(oknoPamieci + 1, op.komunikaty.end()).empty());
        }
        EXPECT_GT(odrzucenia, przydzialy / 2);
        EXPECT_GT(najwiecejDokumentowPrzyAwarii, 0u) << "żadna awaria nie trafiła w częściowo pełny rejestr";
        sprawdzWczytaniePoAwariach(wzorzec);
    }
}

// Pamięć nie wraca: od wskazanego przydziału zawodzi każdy, także przydziały samego okna o braku pamięci
// i nowej listy. Z polecenia nic nie wychodzi, poprzedni rejestr wraca bez żadnego przydziału, a okna
// pokazane przed awarią są tymi z przebiegu bez awarii.
TEST_F(AwariaWczytania, TrwalyBrakPamieciBezWyjatkuINawetBezOkna) {
    for (const FormatWczytania& w : wczytania) {
        SCOPED_TRACE(w.fikstura);
        Wzorzec wzorzec;
        ASSERT_NO_FATAL_FAILURE(przebiegBezAwarii(w, wzorzec));
        const auto& [sciezka, przydzialy, wszystkieDokumenty, oknaPrzebiegu] = wzorzec;

        for (std::size_t ktory = 1; ktory <= przydzialy; ++ktory) {
            SCOPED_TRACE("trwała awaria od przydziału " + std::to_string(ktory) + " z " + std::to_string(przydzialy));
            wybierzJedenPlik(sciezka);
            const ListaDokumentow* poprzedni = wczytaneDokumenty;
            const std::string nazwaWPolu = poleNazwy.tekst;
            bool zadzialala = false;
            bool wyjatek = false;
            {
                testy::AwariaPrzydzialu awaria(ktory, nullptr, true);
                wyjatek = wyjatekZWczytania();
                zadzialala = awaria.zadzialala();
            }
            ASSERT_FALSE(wyjatek) << "wyjątek wyszedł z polecenia wczytania";
            ASSERT_TRUE(zadzialala);
            const std::vector<std::string> pokazane = okna(op.komunikaty);
            if (wczytaneDokumenty != poprzedni) {
                // Awarie przełknięte bez szkody aż do końca przebiegu (EDI++: brak tylko podsumowania, na które
                // zabrakło pamięci).
                ASSERT_NE(wczytaneDokumenty, nullptr);
                EXPECT_TRUE(plikWczytany);
                EXPECT_EQ(wczytaneDokumenty->size(), wszystkieDokumenty);
                std::vector<std::string> oczekiwane = oknaPrzebiegu;
                if (w.podsumowanieMozeZniknac && pokazane.size() < oczekiwane.size()) oczekiwane.pop_back();
                EXPECT_EQ(pokazane, oczekiwane);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(sprawdzPoprzedniRejestr(poprzedni, wszystkieDokumenty, sciezka, nazwaWPolu));
            ASSERT_LE(pokazane.size(), oknaPrzebiegu.size());
            EXPECT_TRUE(std::equal(pokazane.begin(), pokazane.end(), oknaPrzebiegu.begin()));
            EXPECT_EQ(std::find_if(op.komunikaty.begin(), op.komunikaty.end(), czyOknoBrakuPamieci),
                      op.komunikaty.end());
        }
    }
}

// Błąd czytnika w każdym miejscu pliku, gdy jego część jest już wczytana: wczytanie odrzucone jedną drogą
// dla wszystkich czytników. Okna przebiegu sprzed błędu i jedno okno "Plik nie został wczytany" (EDI++ też bez
// podsumowania: zero dokumentów przeczyłoby poprzedniemu rejestrowi, który zostaje w całości,
// z podsumowaniem).
TEST_F(AwariaWczytania, BladCzytnikaWSrodkuPlikuOdrzucaWczytanieJednymOknem) {
    constexpr unsigned OSTRZEZENIE_ZADANIOWE = 0x00000030 | 0x00002000;  // MB_OK | MB_ICONWARNING | MB_TASKMODAL
    const std::string odmowa =
        "Uwaga! | Plik nie został wczytany | " + std::to_string(OSTRZEZENIE_ZADANIOWE) + " | okno główne";
    for (const FormatWczytania& w : wczytania) {
        SCOPED_TRACE(w.fikstura);
        Wzorzec wzorzec;
        ASSERT_NO_FATAL_FAILURE(przebiegBezAwarii(w, wzorzec));
        const auto& [sciezka, przydzialy, wszystkieDokumenty, oknaPrzebiegu] = wzorzec;
        const std::vector<std::string> oknaOdmowy{odmowa};
        bladOdWyboruPliku = w.rejestrObokListy;

        std::size_t odrzucenia = 0;
        for (std::size_t ktory = 1; ktory <= przydzialy; ++ktory) {
            SCOPED_TRACE("błąd przy przydziale " + std::to_string(ktory) + " z " + std::to_string(przydzialy));
            wybierzJedenPlik(sciezka);
            const ListaDokumentow* poprzedni = wczytaneDokumenty;
            const std::string nazwaWPolu = poleNazwy.tekst;
            const std::string podsumowanie = podsumowanieWczytanych(*wczytaneDokumenty);
            bladCzytnikaRzucony = false;
            zawodzacyPrzydzial = ktory;
            bool wyjatek = false;
            {
                testy::AwariaPrzydzialu awaria(ktory, rzucBladCzytnikaWSrodkuPliku);
                wyjatek = wyjatekZWczytania();
            }
            ASSERT_FALSE(wyjatek) << "wyjątek wyszedł z polecenia wczytania";
            if (!bladCzytnikaRzucony) continue;  // brak pamięci przed dokumentami: test wyżej
            if (wczytaneDokumenty != poprzedni) {
                ASSERT_NO_FATAL_FAILURE(sprawdzAwariePrzelknieta(w, wszystkieDokumenty, oknaPrzebiegu));
                continue;
            }
            ++odrzucenia;
            ASSERT_NO_FATAL_FAILURE(sprawdzPoprzedniRejestr(poprzedni, wszystkieDokumenty, sciezka, nazwaWPolu));
            EXPECT_EQ(podsumowanieWczytanych(*wczytaneDokumenty), podsumowanie);
            const std::vector<std::string> pokazane = okna(op.komunikaty);
            ASSERT_GE(pokazane.size(), oknaOdmowy.size());
            const std::size_t przed = pokazane.size() - oknaOdmowy.size();
            ASSERT_LT(przed, oknaPrzebiegu.size());
            EXPECT_TRUE(std::equal(pokazane.begin(), pokazane.begin() + przed, oknaPrzebiegu.begin()));
            EXPECT_EQ(std::vector<std::string>(pokazane.begin() + przed, pokazane.end()), oknaOdmowy);
        }
        EXPECT_GT(odrzucenia, 0u) << "żaden błąd nie trafił w częściowo wczytany plik";
        sprawdzWczytaniePoAwariach(wzorzec);
    }
}

}  // namespace
