#include "readers/wspolne/data_z_pola.h"

#include <gtest/gtest.h>

namespace {

TEST(DataZPola, OsiemCyfrBezCzasu) {
    struct Przypadek {
        std::string pole;
        std::string data;
    };
    const Przypadek przypadki[] = {
        {"2024-03-22", "20240322"},
        {"2024-03-22 14:22:10", "20240322"},
        {"2024-03-22T14:22:10Z", "20240322"},
        {" 2024.03.22 ", "20240322"},
        {"22.03.2024", "20240322"},
        {"22-03-2024 8:05", "20240322"},
        {"20240322", "20240322"},
        {"202403221015", "20240322"},
        {"2024/03/22", "20240322"},
        {"", ""},
        {"brak", ""},
        {"3.2024", "32024"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(dataZPola(p.pole), p.data) << p.pole;
}

}  // namespace
