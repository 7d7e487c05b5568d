// Teksty komunikatów ustawień exportu, w jednym miejscu.
#pragma once

namespace komunikaty_ustawien {

inline constexpr const char* TYTUL_UWAGA = "UWAGA!";
inline constexpr const char* TYTUL_ZLA_OPCJA = "Wybrano nieprawidłową opcję...";
inline constexpr const char* TYTUL_BLEDU_PLIKU = "Błąd pliku ustawień";

inline constexpr const char* WYBIERZ_FORMATY = "Wybierz format wejściowy i wyjściowy";
inline constexpr const char* NAJPIERW_PODMIOT = "Najpierw wybierz podmiot, potem wybierz format pliku wyjściowego";
inline constexpr const char* WYBIERZ_FORMAT_EXPORTU = "Wybierz format exportu";

// Okno form płatności (przycisk 149 okien ustawień).
inline constexpr const char* TYTUL_UWAGA_MALE = "Uwaga!";
inline constexpr const char* NAJPIERW_WCZYTAJ_PLIK = "Najpierw wczytaj plik wejściowy";
inline constexpr const char* NAGLOWEK_FORM_PLATNOSCI = "Formy płatności w pliku wejściowym:\r\n\r\n";

// Po każdym z nich następuje ścieżka pliku i dopisek.
inline constexpr const char* NIE_ODCZYTANO_PLIKU = "Nie udało się odczytać pliku ustawień exportu:\r\n";
inline constexpr const char* NIE_ZAPISANO_PLIKU = "Nie udało się zapisać pliku ustawień exportu:\r\n";
inline constexpr const char* DOPISEK_ZAPISU =
    "\r\nUstawienia nie zostały zapisane. Pozostałe ustawienia w pliku nie zmieniły się.";
inline constexpr const char* DOPISEK_USUWANIA =
    "\r\nUstawienia usuwanego podmiotu nie zostały usunięte z pliku. Pozostałe ustawienia w pliku nie zmieniły się.";

}  // namespace komunikaty_ustawien
