#include "readers/wspolne/odczyt_dat_i_kwot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/operator_skryptowy.h"
#include "tests/readers/sprawdz_komunikat.h"

namespace {

// Pola jednego dokumentu: nieczytelna data i kwota dają pustą datę i 0, a dokument dostaje najwyżej jedno
// okno o dacie (pierwsze takie pole) i jedno o kwocie, dopiero z numerem; potem obiekt zaczyna od nowa.
TEST(PolaDokumentu, JednoOknoKazdegoRodzajuNaDokument) {
    platforma::OperatorSkryptowy op;
    LicznikiWczytania liczniki;  // nowe wczytanie: trzy okna pól
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    EXPECT_EQ(p.data("2024-04-05"), "20240405");
    EXPECT_EQ(p.data("31.04.2024"), "");
    EXPECT_EQ(p.data("05/04/2024"), "");
    std::string data = "stara";
    EXPECT_FALSE(p.data("", data));  // puste: można sięgnąć po datę zastępczą, bez okna
    EXPECT_EQ(data, "");
    EXPECT_DOUBLE_EQ(p.kwota("-10,50"), -10.5);
    EXPECT_EQ(p.kwota(" 1e3 "), 0.0);
    EXPECT_EQ(p.kwota("abc"), 0.0);
    EXPECT_EQ(p.kwota(""), 0.0);
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_TRUE(p.bladDaty());
    EXPECT_TRUE(p.bladKwoty());

    EXPECT_TRUE(p.zglosBledy("FV 2/2024"));
    ASSERT_EQ(op.komunikaty.size(), 2u);
    testy::sprawdzKomunikat(op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: FV 2/2024\r\nData w pliku: 31.04.2024", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(op.komunikaty[1], "Nie można odczytać kwoty\r\nDokument: FV 2/2024\r\nKwota w pliku: 1e3",
                            "Błąd!", 0x00000010);

    // Następny dokument tym samym obiektem: czysty.
    EXPECT_EQ(p.kwota("12.345.678,90"), 12345678.9);
    EXPECT_FALSE(p.zglosBledy("FV 3/2024"));
    EXPECT_EQ(op.komunikaty.size(), 2u);

    // Okno tylko tego rodzaju, który wołający chce (pozycje jednej faktury).
    p.nieczytelnaData("x");
    p.kwota("y");
    EXPECT_TRUE(p.zglosBledy("FV 4/2024", {.oknoDaty = false, .oknoKwoty = true, .jestDokumentem = true}));
    ASSERT_EQ(op.komunikaty.size(), 3u);
    EXPECT_EQ(op.komunikaty[2].tekst, "Nie można odczytać kwoty\r\nDokument: FV 4/2024\r\nKwota w pliku: y");
    EXPECT_FALSE(p.zglosBledy("FV 4/2024"));

    // Długi numer i pole (wrogi plik) ucięte do 60 znaków.
    EXPECT_EQ(tekstBleduKwoty(std::string(100, 'N'), std::string(100, 'k')),
              "Nie można odczytać kwoty\r\nDokument: " + std::string(60, 'N') + "\r\nKwota w pliku: " +
                  std::string(60, 'k'));
    // Pole bez odstępów i tabulatorów na końcach, jak w oknie daty; odstęp w środku zostaje.
    EXPECT_EQ(tekstBleduKwoty("FV 5/2024", "\t 12,3 x \t"),
              "Nie można odczytać kwoty\r\nDokument: FV 5/2024\r\nKwota w pliku: 12,3 x");
}

// Okna pól całego wczytania: pierwsze trzy, daty i kwoty razem. Dalej dokument z polem bez okna liczony
// w podsumowaniu raz, choćby bez okna zostały i data, i kwota; wiersz, który nie będzie dokumentem, i pole,
// o którym wołający okna nie chce (następna pozycja tej samej faktury), nie są liczone.
TEST(PolaDokumentu, TrzyOknaPolNaWczytanie) {
    platforma::OperatorSkryptowy op;
    LicznikiWczytania liczniki;
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    const auto dokument = [&p](const char* numer, const char* data, const char* kwota, bool oknoKwoty = true,
                               bool jestDokumentem = true) {
        if (data) p.data(data);
        if (kwota) p.kwota(kwota);
        p.zglosBledy(numer, {.oknoDaty = true, .oknoKwoty = oknoKwoty, .jestDokumentem = jestDokumentem});
    };
    dokument("FV/1", "d1", "k1");
    dokument("FV/2", "d2", "k2");  // okno daty, kwota już bez okna
    dokument("FV/3", "d3", "k3");
    dokument("W/4", "d4", nullptr, false, false);
    dokument("FV/5", nullptr, "k5", false);
    dokument("FV/6", nullptr, "k6");
    dokument("FV/7", "2024-04-05", "1,-");
    ASSERT_EQ(op.komunikaty.size(), 3u);
    testy::sprawdzKomunikat(op.komunikaty[0], "Nie można odczytać daty\r\nDokument: FV/1\r\nData w pliku: d1",
                            "Błąd!", 0x00000010);
    testy::sprawdzKomunikat(op.komunikaty[1], "Nie można odczytać kwoty\r\nDokument: FV/1\r\nKwota w pliku: k1",
                            "Błąd!", 0x00000010);
    testy::sprawdzKomunikat(op.komunikaty[2], "Nie można odczytać daty\r\nDokument: FV/2\r\nData w pliku: d2",
                            "Błąd!", 0x00000010);
    EXPECT_FALSE(liczniki.oknoPolaNieDoOdczytania());
    EXPECT_EQ(podsumowanieWczytanych(ListaDokumentow(), liczniki),
              "Ilość wczytanych poprawnie dokumentów: 0\r\n\r\n"
              "Dalsze dokumenty z datą lub kwotą nie do odczytania (wczytane z pustą datą lub kwotą 0): 3 "
              "(FV/2, FV/3, FV/6)\r\n");
}

}  // namespace
