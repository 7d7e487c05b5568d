// Okna komunikatów o stałych flagach: każde z przyciskiem OK, modalne dla zadania, ze swoją ikoną; właściciel,
// tekst i tytuł przechodzą bez zmian.
#include <gtest/gtest.h>

#include <string>

#include "platform/okna_komunikatow.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"

namespace {

using namespace platforma;

TEST(OknaKomunikatow, PrzyciskOkModalneDlaZadaniaZIkona) {
    struct Przypadek {
        void (*pokaz)(Uchwyt, const std::string&, const std::string&);
        unsigned flagi;
    };
    const Przypadek przypadki[] = {
        {pokazInformacje, 0x00002040},   // MB_OK | MB_ICONINFORMATION | MB_TASKMODAL
        {pokazOstrzezenie, 0x00002030},  // MB_OK | MB_ICONWARNING | MB_TASKMODAL
        {pokazBlad, 0x00002010},         // MB_OK | MB_ICONERROR | MB_TASKMODAL
    };
    OperatorSkryptowy op;
    KontrolkaPamieci wlasciciel;
    for (const Przypadek& p : przypadki) {
        op.komunikaty.clear();
        p.pokaz(wlasciciel.uchwyt(), "Plik nie zosta\xB3 wczytany", "Uwaga!");
        p.pokaz(nullptr, "", "");
        ASSERT_EQ(op.komunikaty.size(), 2u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, wlasciciel.uchwyt());
        EXPECT_EQ(op.komunikaty[0].tekst, "Plik nie zosta\xB3 wczytany");
        EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
        EXPECT_EQ(op.komunikaty[0].flagi, p.flagi);
        EXPECT_EQ(op.komunikaty[1].wlasciciel, nullptr);
        EXPECT_EQ(op.komunikaty[1].tytul, "");
        EXPECT_EQ(op.komunikaty[1].flagi, p.flagi);
    }
}

}  // namespace
