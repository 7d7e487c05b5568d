// Jedenaście klas ustawień exportu (pusta i po jednej na format wyjściowy): kod formatu, nazwa klasy, okno
// ustawień i tworzenie obiektu.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "settings/c4_exp_ustawienia.h"

struct OpisKlasyUstawien {
    std::string_view kodFormatu;  // "" dla klasy pustej
    std::string_view nazwaKlasy;
    const char* klasaOkna;  // nullptr: klasa bez okna ustawień
    const char* tytulOkna;
    int szerokoscOkna;
    int wysokoscOkna;
    std::unique_ptr<c4_Exp_Ustawienia> (*utworz)();
};

std::span<const OpisKlasyUstawien> klasyUstawien();
// Opis klasy należącej do kodu ("" -> c4_Exp_Ust_Puste); nullptr dla kodu bez klasy.
const OpisKlasyUstawien* klasaUstawienDlaKodu(std::string_view kod);
// Nowy obiekt klasy należącej do kodu; nullptr dla kodu bez klasy.
std::unique_ptr<c4_Exp_Ustawienia> utworzUstawieniaEksportu(std::string_view kod);

// Tworzy i pokazuje okno ustawień klasy, zwraca jego uchwyt. Wstawia ją kod okien przy rejestracji klas
// okien; bez niej (budowa natywna) okna ustawień nie powstają.
extern platforma::Uchwyt (*otworzOknoUstawien)(const OpisKlasyUstawien& klasa);
