// Teksty okien komunikatów okna głównego.
#pragma once

namespace komunikaty_okna {

inline constexpr const char* TYTUL_ZLA_OPCJA = "Wybrano nieprawidłową opcję...";
inline constexpr const char* TYTUL_UWAGA_WIELKIE = "UWAGA!";
inline constexpr const char* TYTUL_UWAGA = "Uwaga";
inline constexpr const char* TYTUL_UWAGA_WYKRZYKNIK = "Uwaga!";
inline constexpr const char* TYTUL_INFORMACJA = "Informacja";

inline constexpr const char* NAJPIERW_WYBIERZ_I_WCZYTAJ = "Najpierw wybierz i wczytaj podmiot";
inline constexpr const char* CZY_USUNAC_PODMIOT =
    "Czy chcesz usunąć wybrany podmiot i zawartość bazy danych związaną z tym podmiotem?";
inline constexpr const char* DOKUMENTY_USUNIETE = "Wczytane dokumenty zostały usunięte z pamięci konwertera";

inline constexpr const char* NAJPIERW_WYBIERZ_PODMIOT = "Najpierw wybierz podmiot";
inline constexpr const char* WYBIERZ_FORMAT_WEJSCIOWY = "Wybierz format pliku WEJŚCIOWEGO";
inline constexpr const char* NIE_UDALO_SIE_OTWORZYC = "Nie udało się otworzyć pliku";
inline constexpr const char* PLIK_NIE_WCZYTANY = "Plik nie został wczytany";
// Brak pamięci w trakcie wczytania (dowolny czytnik): niepełny rejestr odrzucony.
inline constexpr const char* BRAK_PAMIECI_PRZY_WCZYTANIU =
    "Plik NIE został wczytany, bo zabrakło pamięci.\r\nZamknij inne programy albo wczytaj plik obejmujący "
    "krótszy okres.";
inline constexpr const char* TYTUL_BRAK_PAMIECI = "Brak pamięci!";
// Czytnik nie znalazł w pliku żadnego dokumentu: poprzedni rejestr zostaje (tytuł TYTUL_UWAGA_WYKRZYKNIK).
inline constexpr const char* PLIK_WEJSCIOWY_BEZ_DOKUMENTOW =
    "Plik NIE został wczytany, bo nie ma w nim żadnego dokumentu do wczytania.";
inline constexpr const char* NAJPIERW_WYBIERZ_PODMIOT_W = "Najpierw wybierz podmiot!";
inline constexpr const char* WYBIERZ_FORMAT_WEJSCIOWY_W = "Wybierz format pliku WEJŚCIOWEGO!";
inline constexpr const char* WYBIERZ_FORMAT_WYJSCIOWY_W = "Wybierz format pliku WYJŚCIOWEGO!";
inline constexpr const char* WCZYTAJ_PRAWIDLOWY_PLIK = "Wczytaj prawidłowy plik WEJŚCIOWY!";
inline constexpr const char* PLIK_USZKODZONY = "Plik wejściowy ma nieprawidłową strukturę lub jest uszkodzony!";
inline constexpr const char* RZUTOWANIE =
    "Rzutowanie wskaźnika nie powiodło się!\r\nWskaźnik na klasę z ustawieniami eksportu jest nieprawidłowy";
inline constexpr const char* PLIK_UTWORZONY =
    "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)";
// Zamiast PLIK_UTWORZONY, gdy do pliku nie trafił żaden dokument (plik mógł powstać z samą ramą formatu).
inline constexpr const char* PLIK_WYJSCIOWY_BEZ_DOKUMENTOW =
    "Plik WYJŚCIOWY nie zawiera żadnego dokumentu: żaden wczytany dokument do niego nie trafił";
inline constexpr const char* PLIK_NIE_UTWORZONY = "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n";
// Za wynikiem pliku wyjściowego, po pustym wierszu, raz na każdy niezapisany plik pomocniczy, z jego ścieżką.
inline constexpr const char* PLIK_POMOCNICZY_NIE_UTWORZONY = "Nie udało się zapisać pliku pomocniczego:\r\n";
inline constexpr const char* TYTUL_BLAD_ZAPISU = "Błąd zapisu";
// Za ścieżką niezapisanego pliku, po pustym wierszu: przeszkoda, którą program rozpoznał, i co zrobić.
inline constexpr const char* PLIK_W_UZYCIU =
    "Plik jest otwarty w innym programie. Zamknij go w tamtym programie i wygeneruj plik ponownie.";
inline constexpr const char* FOLDER_ZAMIAST_WYJSCIOWEGO =
    "W folderze jest folder o tej nazwie. Wpisz inną nazwę pliku WYJŚCIOWEGO albo zmień nazwę tamtego folderu i "
    "wygeneruj plik ponownie.";
inline constexpr const char* FOLDER_ZAMIAST_POMOCNICZEGO =
    "W folderze jest folder o tej nazwie. Zmień nazwę tamtego folderu i wygeneruj plik ponownie.";
// Za niezapisanymi plikami pomocniczymi przy zapisanym pliku wyjściowym, po pustym wierszu: ścieżki plików nowych
// (wyjściowy pierwszy), potem PLIKI_WCZESNIEJSZE i ścieżki niezapisanych, każda w osobnym wierszu.
inline constexpr const char* PLIKI_Z_DWOCH_GENEROWAN = "Pliki w folderze są teraz z dwóch generowań. Nowe:\r\n";
inline constexpr const char* PLIKI_WCZESNIEJSZE =
    "\r\nWcześniejsze (jeśli były; nie pasują do nowego pliku WYJŚCIOWEGO):\r\n";
// Za błędem pliku wyjściowego, po pustym wierszu, gdy pliki pomocnicze były włączone: ich ścieżki, każda
// w osobnym wierszu. Nie zastępują poprzednich, żeby pliki obok siebie należały do jednego generowania.
inline constexpr const char* POMOCNICZE_BEZ_ZMIAN =
    "Pliki pomocnicze też nie zostały zapisane (wcześniejsze, jeśli są, zostały bez zmian i pasują do "
    "wcześniejszego pliku WYJŚCIOWEGO):\r\n";
// Generowanie zapisałoby plik w miejscu pliku wejściowego: początek, ścieżka pliku wejściowego, koniec
// (tytuł TYTUL_UWAGA_WYKRZYKNIK). Nic nie zostaje zapisane.
inline constexpr const char* WYJSCIOWY_ZASTAPILBY_WEJSCIOWY = "Plik WYJŚCIOWY zastąpiłby plik WEJŚCIOWY:\r\n";
inline constexpr const char* WYJSCIOWY_MUSI_MIEC_INNA_NAZWE =
    "\r\n\r\nNic nie zostało zapisane. Plik WYJŚCIOWY musi mieć inną nazwę niż plik WEJŚCIOWY.";
// W polu nazwy pliku wyjściowego ścieżka (folder albo dysk) zamiast nazwy: początek, tekst pola, koniec
// (tytuł TYTUL_UWAGA_WYKRZYKNIK). Nic nie zostaje zapisane.
inline constexpr const char* NAZWA_Z_FOLDEREM =
    "Pole nazwy pliku WYJŚCIOWEGO przyjmuje samą nazwę pliku, bez folderu i dysku:\r\n";
inline constexpr const char* NAZWA_Z_FOLDEREM_KONIEC =
    "\r\n\r\nNic nie zostało zapisane. Plik WYJŚCIOWY zawsze powstaje w folderze pliku WEJŚCIOWEGO: wpisz samą "
    "nazwę pliku.";
// W polu nazwy pliku wyjściowego same odstępy i kropki (". ", ".."): początek, tekst pola w cudzysłowie, koniec
// (tytuł TYTUL_UWAGA_WYKRZYKNIK). Nic nie zostaje zapisane.
inline constexpr const char* NAZWA_BEZ_ZNAKOW =
    "Pole nazwy pliku WYJŚCIOWEGO zawiera same odstępy lub kropki, a nie nazwę pliku:\r\n\"";
inline constexpr const char* NAZWA_BEZ_ZNAKOW_KONIEC =
    "\"\r\n\r\nNic nie zostało zapisane. Wpisz nazwę pliku albo wyczyść pole, a plik WYJŚCIOWY dostanie nazwę "
    "domyślną.";
inline constexpr const char* POMOCNICZY_ZASTAPILBY_WEJSCIOWY = "Plik pomocniczy zastąpiłby plik WEJŚCIOWY:\r\n";
inline constexpr const char* POMOCNICZY_MA_STALA_NAZWE =
    "\r\n\r\nNic nie zostało zapisane. Plik pomocniczy ma stałą nazwę: zmień nazwę pliku WEJŚCIOWEGO i wczytaj go "
    "ponownie albo wyłącz ten plik pomocniczy w ustawieniach eksportu.";

inline constexpr const char* BRAK_DANYCH_KONTRAHENTOW = "Nie wczytano danych kontrahentów - wczytaj plik wejściowy";
inline constexpr const char* TYTUL_BRAK_DANYCH = "Brak danych";
inline constexpr const char* BRAK_PLIKU_WEJSCIOWEGO = "Nie wczytano pliku wejściowego";
inline constexpr const char* TYTUL_BRAK_DOKUMENTOW = "Brak dokumentów";
inline constexpr const char* BRAK_FORMATU_EXPORTU = "Nie wybrano formatu exportu";
inline constexpr const char* TYTUL_BRAK_FORMATU = "Brak formatu exportu";

// Kartoteki kontrahentów przed porównaniem (polecenie 217).
inline constexpr const char* PYTANIE_KARTOTEKA_RAKS =
    "Czy chcesz wczytać plik z kartoteką kontrahentów, wyeksportowany z RaksSQL, w celu uzgodnienia/nadania "
    "numerów kont analitycznych dostawców i odbiorców?";
inline constexpr const char* BEZ_KARTOTEKI_RAKS =
    "Jako numer konta zostanie podstawiony symbol (kod literowy) kontrahenta";
inline constexpr const char* TYTUL_BLEDU_RAKS = "Błąd 165!";
inline constexpr const char* PYTANIE_KARTOTEKA_ENOVA =
    "Czy chcesz wczytać plik z kartoteką kontrahentów, wyeksportowany z enova365, w celu uzgodnienia kodu "
    "kontrahenta?";
inline constexpr const char* BEZ_KARTOTEKI_ENOVA = "Konwerter stworzy kod kontrahenta na podstawie nazwy";
inline constexpr const char* TYTUL_BLEDU_ENOVA = "Błąd 166!";

// Okno porównania kontrahentów: wyczyszczenie wszystkich pól bazy w wierszu; między częściami klucz.
inline constexpr const char* USUNAC_KONTRAHENTA_POCZATEK = "Wszystkie pola kontrahenta \"";
inline constexpr const char* USUNAC_KONTRAHENTA_KONIEC =
    "\" w bazie kontrahentów są puste.\r\nCzy usunąć tego kontrahenta z bazy kontrahentów?";
inline constexpr const char* TYTUL_OKNA_POROWNANIA = "Porównanie danych kontrahentów";
// Okno porównania przy zmianie strony i zamknięciu: tekst wpisany w górnym wierszu, który nie trafi do bazy
// (tytuł TYTUL_UWAGA_WIELKIE). Pod wstępem wiersz na kontrahenta: klucz w cudzysłowie, dwukropek i kolumny.
inline constexpr const char* GORNY_WIERSZ_NIE_DO_BAZY =
    "Zmiany wpisane w górnym wierszu (dane z dokumentów) nie trafią do bazy kontrahentów:";
inline constexpr const char* GORNY_WIERSZ_NIE_DO_BAZY_KONIEC =
    "\r\n\r\nPoprawki danych kontrahenta wpisz w dolnym wierszu (dane z bazy kontrahentów).";

}  // namespace komunikaty_okna
