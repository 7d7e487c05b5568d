/*
 * Holds a compile-time table of settings classes: the empty class first, then one row per output
 * format. Lookups by format code and object creation both go through this table. Each row takes
 * its code and class name from the class itself, adds the settings window's class name, title and
 * size, and stores a factory. The static_asserts check the table's order against FORMATY_WYJSCIOWE
 * at compile time.
 */
#include "settings/klasy_ustawien.h"

#include "data/formaty.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/c4_exp_ust_puste.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/c4_exp_ust_wapro.h"

namespace {

// One instantiation per row; its address is the row's factory, so creating settings needs no
// switch on the code.
template <class Klasa>
std::unique_ptr<c4_Exp_Ustawienia> utworz() {
    return std::make_unique<Klasa>();
}

// Wiersz klasy: kod formatu i nazwa klasy z samej klasy, okno ustawień (klasa okna, tytuł, rozmiar) i tworzenie.
template <class Klasa>
constexpr OpisKlasyUstawien wiersz(const char* klasaOkna, const char* tytulOkna, int szerokosc, int wysokosc) {
    return {Klasa::KOD, Klasa::NAZWA_KLASY, klasaOkna, tytulOkna, szerokosc, wysokosc, utworz<Klasa>};
}

// Klasa pusta, potem jeden wiersz na format wyjściowy w kolejności rejestru formatów.
constexpr OpisKlasyUstawien klasy[] = {
    wiersz<c4_Exp_Ust_Puste>(nullptr, nullptr, 0, 0),
    wiersz<c4_Exp_Ust_InsertEPP>("ustaw_exp_InsertEPP", "Ustawienia exportu InsertEPP", 1000, 685),
    wiersz<c4_Exp_Ust_Optima>("ustaw_exp_Optima", "Ustawienia exportu Optima", 1100, 700),
    wiersz<c4_Exp_Ust_WAPRO>("ustaw_exp_WAPRO", "Ustawienia exportu WAPRO", 800, 720),
    wiersz<c4_Exp_Ust_ENOVA>("ustaw_exp_ENOVA", "Ustawienia exportu ENOVA", 700, 660),
    wiersz<c4_Exp_Ust_SYMFONIAFK>("ustaw_exp_SYMFONIAFK", "Ustawienia exportu SYMFONIAFK", 1200, 715),
    wiersz<c4_Exp_Ust_RAKS>("ustaw_exp_RAKS", "Ustawienia exportu RAKS", 800, 640),
    wiersz<c4_Exp_Ust_RAMZES>("ustaw_exp_RAMZES", "Ustawienia exportu RAMZES", 800, 640),
    wiersz<c4_Exp_Ust_MALAKSIEGOWOSC>("ustaw_exp_MALAKSIEGOWOSC", "Ustawienia exportu MALAKSIEGOWOSC", 800, 640),
    wiersz<c4_Exp_Ust_SUPERKSIEGA>("ustaw_exp_SUPERKSIEGA", "Ustawienia exportu SUPERKSIEGA", 1000, 640),
    wiersz<c4_Exp_Ust_FAKT>("ustaw_exp_FAKT", "Ustawienia exportu FAKT", 800, 640),
};
// The empty row must stay first with an empty code, because the lookup returns the first matching
// row and "" must land on it.
static_assert(klasy[0].kodFormatu.empty());
static_assert(wierszeFormatow(klasy, &OpisKlasyUstawien::kodFormatu, FORMATY_WYJSCIOWE, 1),
              "klasy ustawień: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");

}  // namespace

platforma::Uchwyt (*otworzOknoUstawien)(const OpisKlasyUstawien& klasa) = nullptr;

std::span<const OpisKlasyUstawien> klasyUstawien() { return klasy; }

// Linear scan over the eleven rows. The first row whose code equals kod wins.
const OpisKlasyUstawien* klasaUstawienDlaKodu(std::string_view kod) {
    for (const auto& klasa : klasy)
        if (klasa.kodFormatu == kod) return &klasa;
    return nullptr;
}

std::unique_ptr<c4_Exp_Ustawienia> utworzUstawieniaEksportu(std::string_view kod) {
    const auto* klasa = klasaUstawienDlaKodu(kod);
    // An unknown code gives nullptr rather than throwing, so callers must test the result.
    return klasa ? klasa->utworz() : nullptr;
}
