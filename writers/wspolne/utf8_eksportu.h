// Teksty eksportów zapisywanych w UTF-8. Przejście z Windows-1250 bez strat: każdy znak strony 1250
// (także '&', myślniki, cudzysłowy drukarskie, ˇ ˘ ˛ ™) ma swój znak w UTF-8; bajty, których strona 1250
// nie zna (0x81 0x83 0x88 0x90 0x98), dają odstęp. Znaki XML zamienia potem tekst_xml, nie ta procedura.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::string cp1250NaUtf8(std::string_view tekst);
// To samo, dopisane na koniec wynik (bez nowego przydziału, gdy wynik ma miejsce).
void dopiszCp1250NaUtf8(std::string_view tekst, std::string& wynik);

// Najdłuższy początek tekstu UTF-8 o najwyżej maksBajtow bajtach, który nie rozcina znaku.
std::string_view przytnijUtf8(std::string_view tekst, std::size_t maksBajtow);
