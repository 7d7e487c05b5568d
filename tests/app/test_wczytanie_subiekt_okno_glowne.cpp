// Wczytanie pliku EDI++ Subiekta poleceniem okna głównego, gdy rejestr jest już wczytany.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/okno_glowne.h"
#include "data/stan_aplikacji.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace {

using platforma::ZapisKomunikatu;

using OknoGlowne = testy::SrodowiskoOknaGlownego;

constexpr int ODP_NIE = 7;

// Po nieudanym wczytaniu (anulowany wybór, plik urwany, zły cudzysłów) czytnik EDI++ pokazywał
// z destruktora "Ilość wczytanych poprawnie dokumentów: 0", choć okno główne zostawia poprzedni rejestr,
// a generowanie pisze jego dokumenty; plik urwany w polu w cudzysłowie dawał przed tym trzy okna "Błąd w pliku!"
// i "Plik nie został wczytany", a urwany przed pierwszą zawartością okno błędu struktury. Teraz bez
// podsumowania, plik urwany jednym oknem pliku niekompletnego, a rejestr zostaje z podsumowaniem.
TEST_F(OknoGlowne, NieudaneWczytanieEdiBezPodsumowaniaZera) {
    zapiszPodmioty("Sklep;I02;E10;1\n");
    start();
    wybierzPodmiot("Sklep");
    op.odpowiedz(ODP_NIE);
    const std::string dobry = wczytajFikstureJako("subiekt/dobry.epp", "dobry.epp");
    ASSERT_TRUE(plikWczytany);
    const ListaDokumentow* rejestr = wczytaneDokumenty;
    const std::size_t dokumenty = wczytaneDokumenty->size();
    ASSERT_EQ(dokumenty, 5u);
    const std::string podsumowanie = podsumowanieWczytanych(*wczytaneDokumenty);
    const std::string nazwa = poleNazwy.tekst;

    std::string bajty, cudzyslow;
    ASSERT_TRUE(pliki::wczytaj(dobry, bajty));
    ASSERT_TRUE(pliki::wczytaj(testy::sciezkaFikstury("subiekt/cudzyslow.epp"), cudzyslow));
    const ZapisKomunikatu nieWczytano{oknoGlowne, "Plik nie został wczytany", "Uwaga!", 0x2030};
    const ZapisKomunikatu urwany{
        nullptr, "Plik jest niekompletny: urywa się przed końcem.\r\nWyeksportuj go ponownie z programu źródłowego.",
        "Błąd 211", 0x2010};
    const struct {
        const char* opis;
        std::string bajty;  // pusty: anulowany wybór
        std::vector<ZapisKomunikatu> okna;
    } przypadki[] = {
        {"anulowany wybór", "", {nieWczytano}},
        {"urwany w kwocie", bajty.substr(0, bajty.rfind(",5.0000,0.0000") + 2), {urwany}},
        {"urwany w polu w cudzysłowie", bajty.substr(0, bajty.find("Kraków")), {urwany}},
        {"urwany przed pierwszą zawartością", bajty.substr(0, bajty.find("[ZAWARTOSC]")), {urwany}},
        {"cudzysłów bez pary w danych kontrahenta",
         cudzyslow,
         {{nullptr,
           "Błędny cudzysłów lub znak końca linii (enter) w danych kontrahenta, które zostaną wyświetlone w kolejnym "
           "oknie:",
           "Błąd w pliku!", 0x2010},
          {nullptr,
           "\"FS\",1,0,1,\"12/2024\",\"\",\"12/2024\",\"\",\"\",\"\",\"\",\"ABC\",\"ABC\",\"ABC \"Spółka z o.o.\","
           "Kraków,30-001,ul. Długa 5,6750000000,,,Wa",
           "Błąd w pliku!", 0x2010},
          {nullptr, "Popraw dane kontrahenta w programie źródłowym lub w pliku wejściowym.", "Błąd w pliku!",
           0x2010},
          nieWczytano}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        op.komunikaty.clear();
        if (p.bajty.empty()) {
            op.anulujWyborPliku();
        } else {
            const std::string sciezka = katalog.sciezka("odrzucony.epp");
            ASSERT_TRUE(pliki::zapisz(sciezka, p.bajty));
            op.wybierzPlik(sciezka);
        }
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        testy::sprawdzOkna(op.komunikaty, p.okna);
        EXPECT_EQ(wczytaneDokumenty, rejestr);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, dobry);
        EXPECT_EQ(poleNazwy.tekst, nazwa);
        EXPECT_EQ(podsumowanieWczytanych(*wczytaneDokumenty), podsumowanie);
    }
}

}  // namespace
