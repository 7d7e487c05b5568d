// Usuwanie słów z tekstu po fragmencie (wypełniacze typu "default_street" w adresach Ubera).
#pragma once

#include <string>

// Tekst dzielony na słowa po odstępach (podzielTekst); słowa zawierające fragment (bez względu na wielkość
// liter) znikają, reszta złączona jednym odstępem. Tekst bez słów zostaje bez zmian.
void usunSlowaZawierajace(std::string& tekst, const std::string& fragment);
