// Kraje: nazwy polskie i angielskie, kody ISO 3166-1 alfa-2 i alfa-3, kraje Unii Europejskiej.
#pragma once

#include <string>
#include <string_view>

// Nazwa (polska lub angielska) na kod alfa-2; tekst dwuznakowy wraca bez zmian; nieznana nazwa: "".
std::string nazwaKrajuNaKod(std::string_view kraj);
// Kod alfa-2 na polską nazwę ("Bośnia i Hercegowina"); nieznany kod: "".
std::string kodKrajuNaNazwe(const std::string& kod);
// Kod alfa-3 na polską nazwę wielkimi literami; nieznany kod: "".
std::string kodKraju3NaNazwe(const std::string& kod);
// Inne niż Polska państwo Unii (kod dokładnie albo nazwa zamieniona na kod).
bool czyKrajUE(std::string_view kraj);
// Numer podatnika, którego nie ma: pusty, same odstępy albo "brak" (bez względu na wielkość liter i odstępy wokół).
bool brakNumeruPodatnika(std::string_view numer);
// Numer podatnika z kodem kraju nadania przed nim, chyba że numer już się zaczyna tym kodem albo przedrostkiem
// VAT tego kraju (Grecja: kod GR, numery z EL, i odwrotnie), bez względu na wielkość liter i odstępy przed numerem
// i w kodzie ("de123", " DE 123" zostają). Bez numeru (brakNumeruPodatnika): pusty tekst, bez kodu.
std::string nipZKodemKraju(std::string_view numer, std::string_view kodKraju);
