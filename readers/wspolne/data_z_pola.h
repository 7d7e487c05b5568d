// Data dokumentu z pola raportu CSV.
#pragma once

#include <string>

// Osiem cyfr RRRRMMDD: bez pory dnia (liczy się pierwsze 10 znaków przyciętego pola), zapis dzień-miesiąc-rok
// z kropkami albo myślnikami przestawiony (normalizujDate), potem same cyfry, najwyżej osiem.
// "2024-03-22 10:15" i "22.03.2024" dają "20240322"; pole bez cyfr daje "".
std::string dataZPola(std::string pole);
