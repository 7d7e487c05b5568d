#include "platform/szukanie_bajtow.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

// Wyszukiwanie wzoru blokami daje to samo co zwykłe szukanie: każdy początek szukania, wzorce z bajtami
// częstymi w tekście, trafienia w ostatnich bajtach (za ostatnim pełnym blokiem) i wzorce dłuższe od tekstu.
TEST(SzukanieWzoru, JakZwykleSzukanie) {
    const std::string_view wzory[] = {"<dokument", "</dokument>", "dokumenty ", "<<", "ab", "a", "", "<d<d<d<d<d<d"};
    const std::string alfabet = "<>/dokumenty ab";
    std::mt19937 los(37);
    for (int proba = 0; proba < 400; ++proba) {
        std::string t(static_cast<std::size_t>(los() % 90), '\0');
        for (char& c : t) c = alfabet[los() % alfabet.size()];
        // Część tekstów z wstawionym wzorcem w losowym miejscu, także na samym końcu.
        const std::string_view wstawiany = wzory[los() % std::size(wzory)];
        if (proba % 2 == 0 && wstawiany.size() <= t.size()) {
            const std::size_t wolne = t.size() - wstawiany.size();
            const std::size_t miejsce = proba % 4 == 0 ? wolne : los() % (wolne + 1);
            t.replace(miejsce, wstawiany.size(), wstawiany);
        }
        for (std::string_view wzor : wzory) {
            for (std::size_t od = 0; od <= t.size() + 1; ++od) {
                ASSERT_EQ(szukanie::znajdz(t.data(), t.size(), od, wzor), std::string_view(t).find(wzor, od))
                    << t << " | " << wzor << " | " << od;
            }
        }
    }
}
