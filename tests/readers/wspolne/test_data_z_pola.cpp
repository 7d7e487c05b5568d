#include "readers/wspolne/data_z_pola.h"

#include <gtest/gtest.h>

#include <string>

#include "model/podsumowanie.h"
#include "platform/operator_skryptowy.h"
#include "tests/readers/sprawdz_komunikat.h"

namespace {

// Rok pierwszy albo dzień pierwszy, dzień i miesiąc jedną lub dwiema cyframi, '-', '.', '/'; osiem cyfr;
// pora dnia za datą. Inny zapis i dzień spoza kalendarza: false i pusta data (wcześniej zostawały cyfry
// w złej kolejności, np. "2024-4-5 14:20" dawało "2024451"). Dzień pierwszy z '/' czytają tylko raporty
// z datą od dnia; formaty z datą od roku go nazywają (Optima czytała "05/04/2024" jako rok 0504).
TEST(DataZPola, DatyCzytelneINieczytelne) {
    struct Przypadek {
        std::string pole;
        bool czytelna;
        std::string data;
        bool takzeOdRoku = true;  // tak samo przy UkosnikDniaPierwszego::niejednoznaczny
    };
    const Przypadek przypadki[] = {
        {"2024-03-22", true, "20240322"},
        {"2024-03-22 14:22:10", true, "20240322"},
        {"2024-03-22T14:22:10Z", true, "20240322"},
        {" 2024.03.22 ", true, "20240322"},
        {"2024/03/22", true, "20240322"},
        {"2024-4-5", true, "20240405"},
        {"2024-4-5 14:20", true, "20240405"},
        {"2024/04/05", true, "20240405"},
        {"22.03.2024", true, "20240322"},
        {"22-03-2024 8:05", true, "20240322"},
        {"5.4.2024", true, "20240405"},
        {"05/04/2024", true, "20240405", false},
        {"5/4/2024 10:00", true, "20240405", false},
        {"2024-01-15T00:00:00", true, "20240115"},
        {"15.04.2024r.", true, "20240415"},
        {"20240322", true, "20240322"},
        {"202403221015", true, "20240322"},
        {"2024-02-29", true, "20240229"},
        {"2000-02-29", true, "20000229"},
        {"", true, ""},
        {"   ", true, ""},
        {"brak", false, ""},
        {"3.2024", false, ""},
        {"2024-13-01", false, ""},
        {"2024-00-10", false, ""},
        {"2024-04-31", false, ""},
        {"2023-02-29", false, ""},
        {"1900-02-29", false, ""},
        {"2024-04-005", false, ""},
        {"24-04-05", false, ""},
        {"05.04.24", false, ""},
        {"05.04.20245", false, ""},
        {"22032024", false, ""},
        {"2024 04 05", false, ""},
        {"Mon 2024-04-05", false, ""},
        {"2024-04", false, ""},
        {"2024-02-30", false, ""},
    };
    for (const auto& p : przypadki) {
        std::string data = "stara";
        EXPECT_EQ(dataZPola(p.pole, data, UkosnikDniaPierwszego::dzienMiesiacRok), p.czytelna) << p.pole;
        EXPECT_EQ(data, p.data) << p.pole;
        data = "stara";
        const bool odRoku = p.takzeOdRoku ? p.czytelna : false;
        EXPECT_EQ(dataZPola(p.pole, data, UkosnikDniaPierwszego::niejednoznaczny), odRoku) << p.pole;
        EXPECT_EQ(data, odRoku ? p.data : "") << p.pole;
    }
}

// Okno naszego dokumentu: tekst z numerem i polem, tytuł "Błąd!", ikona błędu, bez właściciela.
TEST(DataZPola, OknoBleduDaty) {
    platforma::OperatorSkryptowy op;
    LicznikiWczytania liczniki;  // nowe wczytanie: trzy okna pól
    EXPECT_TRUE(pokazBladDaty(liczniki, "FV 1/2024", " 2024/13/45 "));
    ASSERT_EQ(op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: FV 1/2024\r\nData w pliku: 2024/13/45", "Błąd!",
                            0x00000010);

    // Długi numer i pole (wrogi plik) ucięte do 60 znaków.
    EXPECT_EQ(tekstBleduDaty(std::string(100, 'N'), std::string(100, 'd')),
              "Nie można odczytać daty\r\nDokument: " + std::string(60, 'N') + "\r\nData w pliku: " +
                  std::string(60, 'd'));
}

}  // namespace
