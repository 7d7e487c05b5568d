// Teksty okien, które pokazuje eksport enova365 (Windows-1250, jak w całym programie).
#pragma once

inline constexpr const char* TYTUL_UWAGA_ENOVA = "UWAGA!";

// Zdanie kończące każde ostrzeżenie o zbyt długim tekście kontrahenta.
inline constexpr const char* ZAKONCZENIE_OSTRZEZENIA_ENOVA =
    "Wróć do opcji SYNCHRONIZACJA/POPRAWA KONTRAHENTÓW w konwerterze i skróć długość tekstu lub zaznacz w "
    "ustawieniach automatyczne przycinanie danych kontrahentów";

// Ostrzeżenia o polach adresu: początek, symbol, NAZWA_W_OSTRZEZENIU_ENOVA, nazwa, koniec.
inline constexpr const char* NAZWA_W_OSTRZEZENIU_ENOVA = " \r\nnazwa: ";
inline constexpr const char* ULICA_ZA_DLUGA_POCZATEK = "Ulica w adresie konrahenta \r\nsymbol: ";
inline constexpr const char* ULICA_ZA_DLUGA_KONIEC = " \r\njest zbyt długa. Maksymalna długość to 50 znaków.";
inline constexpr const char* BUDYNEK_ZA_DLUGI_POCZATEK = "Numer budnku w adresie konrahenta \r\nsymbol: ";
inline constexpr const char* BUDYNEK_ZA_DLUGI_KONIEC = " \r\njest zbyt długi. Maksymalna długość to 9 znaków.";
inline constexpr const char* LOKAL_ZA_DLUGI_POCZATEK = "Numer lokalu w adresie konrahenta \r\nsymbol: ";
inline constexpr const char* LOKAL_ZA_DLUGI_KONIEC = " \r\njest zbyt długi. Maksymalna długość to 10 znaków.";
inline constexpr const char* MIASTO_ZA_DLUGIE_POCZATEK = "Miejscowość w adresie konrahenta \r\nsymbol: ";
inline constexpr const char* MIASTO_ZA_DLUGIE_KONIEC = " \r\njest zbyt długa. Maksymalna długość to 26 znaków.";

// Ostrzeżenie o symbolu: początek, symbol, koniec.
inline constexpr const char* SYMBOL_ZA_DLUGI_POCZATEK = "Symbol/kod kontrahenta ";
inline constexpr const char* SYMBOL_ZA_DLUGI_KONIEC = "\r\njest zbyt długi. Maksymalna długość to 20 znaków.";
