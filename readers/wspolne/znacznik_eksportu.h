// Znacznik początku eksportu w pliku złączonym z kilku eksportów ("copy /b"): EDI++ "[INFO]", Mała Księgowość
// "[Nagłówek]", Symfonia Handel "INFO{".
#pragma once

#include <cstddef>
#include <string_view>

// Znacznik długości dlugosc na pozycji p zaczyna eksport, gdy stoi na końcu linii (za nim tylko odstępy, potem
// koniec linii albo tekstu) i na linii własnej (przed nim w niej tylko odstępy, zera, Ctrl-Z i BOM UTF-8 doklejonego
// pliku zapisanego w UTF-8) albo doklejony wprost do linii urwanej w poprzednim eksporcie ("[NAGLO[INFO]").
// Wprost za jednym ze znakówWartosci (odstęp, a w formatach "klucz=wartość" też '=') jest tekstem wartości.
// Wynik: początek linii albo sam znacznik doklejony do linii; npos, gdy to nie początek eksportu.
std::size_t poczatekEksportuZeZnacznikiem(std::string_view tekst, std::size_t p, std::size_t dlugosc,
                                          std::string_view znakiWartosci);
