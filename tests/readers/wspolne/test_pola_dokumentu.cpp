#include "readers/wspolne/pola_dokumentu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/operator_skryptowy.h"
#include "tests/readers/sprawdz_komunikat.h"

namespace {

// Pola jednego dokumentu: nieczytelna data i kwota dają pustą datę i 0, a dokument dostaje najwyżej jedno
// okno o dacie (pierwsze takie pole) i jedno o kwocie, dopiero z numerem; potem obiekt zaczyna od nowa.
TEST(PolaDokumentu, JednoOknoKazdegoRodzajuNaDokument) {
    platforma::OperatorSkryptowy op;
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny);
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
    EXPECT_TRUE(p.zglosBledy("FV 4/2024", false, true));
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

}  // namespace
