// Wyszukiwanie fragmentu bez względu na wielkość liter, bez kopiowania przeszukiwanego tekstu.
#pragma once

#include <string_view>

// Jak zawieraTekst, dla fragmentu zapisanego wielkimi literami ASCII (i znakami spoza liter): mała litera
// Windows-1250 spoza ASCII nie ma wielkiej w ASCII, więc wystarcza porównanie liter ASCII.
bool zawieraWielkimi(std::string_view tekst, std::string_view fragmentWielkimi);
