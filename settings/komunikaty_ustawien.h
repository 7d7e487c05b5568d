// Teksty komunikatów ustawień exportu, w jednym miejscu.
#pragma once

namespace komunikaty_ustawien {

// Title that pokazBlad in the contractor-register loader passes to every error box it shows.
inline constexpr const char* TYTUL_UWAGA = "UWAGA!";
inline constexpr const char* TYTUL_ZLA_OPCJA = "Wybrano nieprawidłową opcję...";
inline constexpr const char* TYTUL_BLEDU_PLIKU = "Błąd pliku ustawień";

inline constexpr const char* WYBIERZ_FORMATY = "Wybierz format wejściowy i wyjściowy";
inline constexpr const char* NAJPIERW_PODMIOT = "Najpierw wybierz podmiot, potem wybierz format pliku wyjściowego";
inline constexpr const char* WYBIERZ_FORMAT_EXPORTU = "Wybierz format exportu";

// Okno form płatności (przycisk 149 okien ustawień).
inline constexpr const char* TYTUL_UWAGA_MALE = "Uwaga!";
inline constexpr const char* NAJPIERW_WCZYTAJ_PLIK = "Najpierw wczytaj plik wejściowy";
// Ends with two CR LF pairs, so the list of forms begins after one empty line.
inline constexpr const char* NAGLOWEK_FORM_PLATNOSCI = "Formy płatności w pliku wejściowym:\r\n\r\n";

// Po każdym z nich następuje ścieżka pliku i dopisek.
inline constexpr const char* NIE_ODCZYTANO_PLIKU = "Nie udało się odczytać pliku ustawień exportu:\r\n";
// Both this text and NIE_ODCZYTANO_PLIKU end with CR LF, so the path that follows starts on its
// own line.
inline constexpr const char* NIE_ZAPISANO_PLIKU = "Nie udało się zapisać pliku ustawień exportu:\r\n";
// Begins with CR LF so the note appears on a new line under the path.
inline constexpr const char* DOPISEK_ZAPISU =
    "\r\nUstawienia nie zostały zapisane. Pozostałe ustawienia w pliku nie zmieniły się.";
// Same layout as DOPISEK_ZAPISU, for a deletion that could not be written to the file.
inline constexpr const char* DOPISEK_USUWANIA =
    "\r\nUstawienia usuwanego podmiotu nie zostały usunięte z pliku. Pozostałe ustawienia w pliku nie zmieniły się.";

// Kartoteki kontrahentów enova365 i RaksSQL (tytuł "UWAGA!").
inline constexpr const char* KARTOTEKA_NIE_WYBRANA = "Plik z kartoteką kontrahentów NIE został wczytany!";
// Used when a file was picked but reading failed. KARTOTEKA_NIE_WYBRANA covers a chooser that
// returned no file.
inline constexpr const char* KARTOTEKA_NIECZYTELNA =
    "Plik z kartoteką kontrahentów NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje";
// The escaped quotes print the column names in quotation marks inside the message.
inline constexpr const char* KARTOTEKA_ENOVA_BEZ_KOLUMN =
    "Plik z kartoteką kontrahentów NIE został wczytany.\r\n"
    "W pierwszym wierszu pliku nie ma kolumn \"Kod\" i \"NIP\" kartoteki kontrahentów enova365.";
inline constexpr const char* KARTOTEKA_RAKS_BEZ_KONTAKTOW =
    "Plik z kartoteką kontrahentów NIE został wczytany.\r\n"
    "W pliku nie ma elementu \"KONTAKTY\" z kontaktami RaksSQL.";

}  // namespace komunikaty_ustawien
