// Adres i NIP kontrahenta w polach plików wyjściowych: części adresu w jednym polu i klucz kontrahenta
// z cyfr kodu z NIP-u.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Części adresu w jednym polu (kod i miasto): każda przycięta, między niepustymi jeden odstęp (zastępuje treść
// celu).
std::string& polaczCzesciAdresu(std::string& cel, std::initializer_list<std::string_view> czesci);
// Adres kontrahenta w jednym polu: ulica i numery (budynek i "/lokal", gdy lokal jest), jak polaczCzesciAdresu:
// bez numerów sama ulica, bez ulicy (wieś: "Rynek", "12") same numery, bez odstępu na brzegach.
std::string& ulicaZNumerami(std::string& cel, std::string_view ulica, std::string_view budynek,
                            std::string_view lokal);

// Klucz wiersza w mapie kontrahentów pod kodem z NIP-u (wariant.kodZNIP): cyfry kodu, jak id kontrahenta
// w pliku, więc ten sam NIP zapisany z myślnikami, odstępami albo przedrostkiem kraju i bez nich to jeden
// kontrahent; kod bez cyfr albo z samych cyfr sam. Widok kodu albo bufora (wtedy *wBuforze, gdy podany, true).
std::string_view kluczKoduZNIP(std::string_view kod, std::string& bufor, bool* wBuforze = nullptr);
