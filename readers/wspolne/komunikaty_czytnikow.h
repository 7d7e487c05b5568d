// Wszystko, co czytniki mówią operatorowi: teksty i tytuły okien (pliki nie do otwarcia, błędy budowy, pliki
// urwane, kodowanie, pola nie do odczytania, brakujące kolumny, pytania) i etykiety, które czytniki dają
// podsumowaniu wczytania. Teksty są takie, jakie widzi operator, bajt w bajt, razem z ich literówkami ("uszkodony",
// "kolumy", "cześcią"). Testy piszą teksty wprost, nie przez te stałe.
#pragma once

namespace komunikaty_czytnikow {

// Tytuły.
inline constexpr const char* TYTUL_UWAGA = "UWAGA!";
// Each title variant differs only in punctuation or letter case, and each gets its own constant
// because the text must match byte for byte; a reader picks the one for its window instead of
// reformatting another title.
inline constexpr const char* TYTUL_UWAGA_BEZ_WYKRZYKNIKA = "UWAGA";
inline constexpr const char* TYTUL_UWAGA_MALYMI = "Uwaga!";
// This is the "Błąd!" title of the window that pokazBladDaty in data_z_pola.h opens for a date
// that cannot be read.
inline constexpr const char* TYTUL_BLAD = "Błąd!";
inline constexpr const char* TYTUL_BLAD_W_PLIKU = "Błąd w pliku!";
inline constexpr const char* TYTUL_BLAD_WCZYTANIA = "Błąd wczytania pliku!";
inline constexpr const char* TYTUL_BLAD_ROZPOZNAWANIA = "Błąd rozpoznawania dokumentu";
// The empty string is a real value, not a missing one: the summary window is given a blank title.
inline constexpr const char* TYTUL_PODSUMOWANIA = "";  // okno podsumowania wczytania nie ma tytułu
// Błędy budowy pliku: numer błędu formatu.
inline constexpr const char* TYTUL_BLAD_211 = "Błąd 211";  // EDI++, Optima, RaksSQL, Symfonia Handel, sklep,
                                                           // Unifirma, WAPRO Mag
inline constexpr const char* TYTUL_BLAD_212 = "Błąd 212";  // EDI++ w wersji dla innego oddziału
// Each numbered title is plain text with the number baked in, and nothing here maps the number to
// anything else. A new format that needs its own number needs its own constant.
inline constexpr const char* TYTUL_BLAD_217 = "Błąd 217";  // FreeNow
inline constexpr const char* TYTUL_BLAD_242 = "Błąd 242";  // Uber
inline constexpr const char* TYTUL_BLAD_243 = "Błąd 243";  // Bolt, Transsped
inline constexpr const char* TYTUL_BLAD_274 = "Błąd 274";  // KS-Apteka XML
inline constexpr const char* TYTUL_BLAD_277 = "Błąd 277";  // RedCart
inline constexpr const char* TYTUL_BLAD_291 = "Błąd 291";  // JPK_VAT
inline constexpr const char* TYTUL_BLAD_347 = "Błąd 347";  // Verto
inline constexpr const char* TYTUL_BLAD_482 = "Błąd 482";  // Mała Księgowość
inline constexpr const char* TYTUL_BLAD_574 = "Błąd 574";  // JPK_V7
inline constexpr const char* TYTUL_BLAD_584 = "Błąd 584";  // JPK_FA
inline constexpr const char* TYTUL_BLAD_1156 = "Błąd 1156";  // PetroRetail

// Pliku nie da się otworzyć (okno "UWAGA!"; jeden albo drugi tekst, zależnie od czytnika).
inline constexpr const char* PLIK_NIE_WCZYTANY = "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje";
// This is the longer variant of the text above, with an extra remark about the file name. Which of
// the two texts a window shows depends on the reader.
inline constexpr const char* PLIK_NIE_WCZYTANY_NAZWA =
    "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może być uszkodony lub nie "
    "istnieje";

// Budowa pliku.
inline constexpr const char* STRUKTURA = "Plik ma nieprawidłową strukturę!";
// This is the same sentence as STRUKTURA without the final exclamation mark. It is kept separate
// so readers that use it show exactly this text.
inline constexpr const char* STRUKTURA_BEZ_WYKRZYKNIKA = "Plik ma nieprawidłową strukturę";  // Symfonia Handel, MK
// This differs from STRUKTURA only by the trailing "\r\n", which is part of the text Verto windows
// show.
inline constexpr const char* STRUKTURA_VERTO = "Plik ma nieprawidłową strukturę!\r\n";
inline constexpr const char* STRUKTURA_EDI =
    "Plik został wczytany, ale ma nieprawidłową strukturę.\r\nPrzekonwertowanie tego pliku jest niemożliwe.";
// Adjacent string literals are joined at compile time with nothing between them. Any space or
// "\r\n" between sentences must be written inside a literal; splitting the source line adds none.
inline constexpr const char* STRUKTURA_JPK_VAT =
    "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_VAT\r\n\r\nSprawdź format pliku "
    "otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"";
inline constexpr const char* STRUKTURA_JPK_V7 =
    "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_V7M lub JPK_V7KSprawdź format "
    "pliku otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"";
inline constexpr const char* STRUKTURA_JPK_FA =
    "Plik ma nieprawidłową strukturę!\r\nPlik musi być w formacie JPK_FA\r\n\r\nSprawdź format pliku "
    "otwierając go Notatnikiem, następnie wyszukaj frazę \"JPK_\"";
// This is shown for a file that stops before its end. The advice to export again is part of the
// text.
inline constexpr const char* PLIK_NIEKOMPLETNY =
    "Plik jest niekompletny: urywa się przed końcem.\r\nWyeksportuj go ponownie z programu źródłowego.";
inline constexpr const char* PLIK_Z_KILKOMA_EKSPORTAMI =
    "Plik zawiera więcej niż jeden eksport (kilka plików złączonych w jeden).\r\n"
    "Wczytaj każdy eksport z osobnego pliku.";
// This text covers a file whose leading UTF-8 byte order mark contradicts the encoding of the rest
// of its content.
inline constexpr const char* PLIK_SPRZECZNE_KODOWANIE =
    "Plik zaczyna się znacznikiem kodowania UTF-8 (BOM), ale jego treść nie jest zapisana w UTF-8.\r\n"
    "Zapisz plik ponownie w jednym kodowaniu i wczytaj go jeszcze raz.";

// KS-Apteka dBase: plik, nagłówek tabeli i wymagane pola (z numerem błędu).
inline constexpr const char* DBF_NIE_ODNALEZIONO = "Nie odnaleziono pliku wejściowego!";
// This is the structure or damage text for the dBase table file. The file-not-found case has its
// own text above.
inline constexpr const char* DBF_STRUKTURA_LUB_USZKODZENIE =
    "Plik wejściowy ma NIEPRAWIDŁOWĄ strukturę lub jest USZKODZONY!";
// These five texts differ only in their leading number. Number and sentence form one literal, so
// each failing check is told apart only by the constant its caller chose.
inline constexpr const char* DBF_BLAD_POLA_NAGLOWKA = "5488 - Błąd struktury pliku! Plik nie został wczytany!";
inline constexpr const char* DBF_BLAD_LICZBY_REKORDOW = "5489 - Błąd struktury pliku! Plik nie został wczytany!";
inline constexpr const char* DBF_BRAK_POLA_TYPK = "5490 - Błąd struktury pliku! Plik nie został wczytany!";
inline constexpr const char* DBF_BRAK_POLA_P01 = "5491 - Błąd struktury pliku! Plik nie został wczytany!";
inline constexpr const char* DBF_BRAK_POLA_P61 = "5492 - Błąd struktury pliku! Plik nie został wczytany!";

// EDI++ (Subiekt).
inline constexpr const char* EDI_ZLA_WERSJA =
    "Plik ze Subiekta został wygenerowany w nieprawidłowej wersji tj. w wersji \"DLA INNEGO ODDZIAŁU/CENTRALI\"."
    "\r\n\r\n"
    "Plik powinien być wygenerowany w wersji \"DLA BIURA RACHUNKOWEGO\".\r\n\r\n"
    "Wróć do Subiekta i ponownie wygeneruj plik w wersji \"DLA BIURA RACHUNKOWEGO\". "
    "Z naszej strony internetowej możesz pobrać instrukcję prawidłowego generowania pliku ze Subiekta. "
    "Instrukcja dostępna jest pod przyciskiem \"Pobierz\" następnie \"Instrukcje obsługi\" \\ "
    "\"Instrukcje do formatów wejściowych\".";
// The text ends with a colon because, by its own wording, the contractor data follow in the next
// window. EDI_POPRAW_KONTRAHENTA is the separate advice text.
inline constexpr const char* EDI_BLEDNY_CUDZYSLOW =
    "Błędny cudzysłów lub znak końca linii (enter) w danych kontrahenta, które zostaną wyświetlone w kolejnym oknie:";
inline constexpr const char* EDI_POPRAW_KONTRAHENTA =
    "Popraw dane kontrahenta w programie źródłowym lub w pliku wejściowym.";
inline constexpr const char* EDI_NIEROZPOZNANY_TYP = "Nie rozpoznano typu dokumentu!";
// The trailing space after the question mark is part of the exact bytes of the question.
inline constexpr const char* EDI_PYTANIE_O_MNEMONIK =
    "Czy mnemonik faktur sprzedażowych (\"FS\", \"KFS\") ma być integralną cześcią numeru faktury? ";

// JPK_FA.
inline constexpr const char* JPK_FA_BRAK_NIP_SPRZEDAWCY =
    "Brak NIP sprzedawcy w pliku JPK_FA!\r\nUzupełnij NIP w pliku.";

// Pola nie do odczytania: pierwszy wiersz okna, wiersz numeru dokumentu i opis pola przed jego tekstem.
inline constexpr const char* NIE_MOZNA_ODCZYTAC_DATY = "Nie można odczytać daty";
inline constexpr const char* NIE_MOZNA_ODCZYTAC_KWOTY = "Nie można odczytać kwoty";
// The text starts with "\r\n", so the document number it precedes begins a new line. Joined in the
// order the comment above gives, a date error for document "FV/1" starts "Nie można odczytać
// daty\r\nDokument: FV/1".
inline constexpr const char* WIERSZ_DOKUMENTU = "\r\nDokument: ";
// These two descriptions stand before the field's own text, in the opisPola role of
// tekstBleduPola.
inline constexpr const char* DATA_W_PLIKU = "Data w pliku";
inline constexpr const char* KWOTA_W_PLIKU = "Kwota w pliku";

// Brakujące kolumny raportów (okno "UWAGA!" bez ikony), w kolejności kolumn czytnika.
inline constexpr const char* BOLT_BRAK_ODBIORCY = "Brak kolumny: nazwy odbiorcy";
inline constexpr const char* BOLT_BRAK_NUMERU = "Brak kolumny: numer faktury";
inline constexpr const char* BOLT_BRAK_DATY = "Brak kolumny: data wystawienia";
inline constexpr const char* BOLT_BRAK_NETTO = "Brak kolumny: kwota netto";
inline constexpr const char* BOLT_BRAK_VAT = "Brak kolumny: kwota VAT";
inline constexpr const char* BOLT_BRAK_BRUTTO = "Brak kolumny: kwota brutto";
inline constexpr const char* BOLT_BRAK_NIP = "Brak kolumy: nr NIP";
inline constexpr const char* BOLT_BRAK_ADRESU = "Brak kolumny: adres kontrahenta";
inline constexpr const char* BOLT_BRAK_METODY_PLATNOSCI = "Brak kolumny: metoda płatności";

// Some texts repeat another reader's wording exactly, such as the invoice number and issue date
// columns. They stay separate constants so one reader's wording can change without touching
// another's.
inline constexpr const char* UBER_BRAK_IMIENIA = "Brak kolumny: imię kontrahenta";
inline constexpr const char* UBER_BRAK_NAZWISKA = "Brak kolumny: nazwisko kontrahenta";
inline constexpr const char* UBER_BRAK_FIRMY = "Brak kolumny: nazwy firmy";
inline constexpr const char* UBER_BRAK_NUMERU = "Brak kolumny: numer faktury";
inline constexpr const char* UBER_BRAK_DATY = "Brak kolumny: data wystawienia";
inline constexpr const char* UBER_BRAK_NETTO = "Brak kolumny: kwota netto";
inline constexpr const char* UBER_BRAK_STAWKI = "Brak kolumny: stawka VAT";
inline constexpr const char* UBER_BRAK_VAT = "Brak kolumny: kwota VAT";
inline constexpr const char* UBER_BRAK_BRUTTO = "Brak kolumny: kwota brutto";
inline constexpr const char* UBER_BRAK_NIP = "Brak kolumy: nr NIP";
inline constexpr const char* UBER_BRAK_ADRESU_1 = "Brak kolumny: adres1 kontrahenta";
inline constexpr const char* UBER_BRAK_ADRESU_2 = "Brak kolumny: adres2 kontrahenta";
inline constexpr const char* UBER_BRAK_KODU_POCZTOWEGO = "Brak kolumny: kod pocztowy";
inline constexpr const char* UBER_BRAK_MIASTA = "Brak kolumny: miasto kontrahenta";
inline constexpr const char* UBER_BRAK_KRAJU = "Brak kolumny: kraj kontrahenta";

// This reader's group uses the "Brak kolumny z ..." wording, unlike the "Brak kolumny: ..."
// wording of the two groups above.
inline constexpr const char* FREENOW_BRAK_ODBIORCY = "Brak kolumny z nazwą odbiorcy";
inline constexpr const char* FREENOW_BRAK_IMIENIA = "Brak kolumny z imieniem";
inline constexpr const char* FREENOW_BRAK_NAZWISKA = "Brak kolumny z nazwiskiem";
inline constexpr const char* FREENOW_BRAK_NUMERU = "Brak kolumny z numerem faktury";
inline constexpr const char* FREENOW_BRAK_DATY = "Brak kolumny z datą wystawienia";
inline constexpr const char* FREENOW_BRAK_NETTO = "Brak kolumny z kwotą netto";
inline constexpr const char* FREENOW_BRAK_VAT = "Brak kolumny z kwotą VAT";
inline constexpr const char* FREENOW_BRAK_BRUTTO = "Brak kolumny z kwotą brutto";
inline constexpr const char* FREENOW_BRAK_NIP = "Brak kolumy z nr NIP";
inline constexpr const char* FREENOW_BRAK_ADRESU = "Brak kolumny z adresem kontrahenta";

// This group also uses the "z ..." wording, and some of its texts equal the previous group's texts
// byte for byte.
inline constexpr const char* REDCART_BRAK_NUMERU = "Brak kolumny z numerem faktury";
inline constexpr const char* REDCART_BRAK_DATY = "Brak kolumny z datą";
inline constexpr const char* REDCART_BRAK_IMIENIA = "Brak kolumny z imieniem";
inline constexpr const char* REDCART_BRAK_NAZWISKA = "Brak kolumny z nazwiskiem";
inline constexpr const char* REDCART_BRAK_MIASTA = "Brak kolumny z miastem";
inline constexpr const char* REDCART_BRAK_ULICY = "Brak kolumny z ulicą";
inline constexpr const char* REDCART_BRAK_NUMERU_DOMU = "Brak kolumny z numerem domu";
inline constexpr const char* REDCART_BRAK_KRAJU = "Brak kolumny z krajem";
inline constexpr const char* REDCART_BRAK_PLATNOSCI = "Brak kolumy z formą płatności";
inline constexpr const char* REDCART_BRAK_WALUTY = "Brak kolumny z walutą";
inline constexpr const char* REDCART_BRAK_NETTO = "Brak kolumny z sumą netto";
inline constexpr const char* REDCART_BRAK_BRUTTO = "Brak kolumny z sumą brutto";

// Transsped: przed nazwą kolumny z pliku.
inline constexpr const char* TRANSSPED_BRAK_KOLUMNY = "Brak kolumny: ";

// This group names missing data rather than columns, mostly in plural form. It is the last of the
// missing-column groups.
inline constexpr const char* UNIFIRMA_BRAK_KONTRAHENTA = "Brak danych kontrahenta";
inline constexpr const char* UNIFIRMA_BRAK_NUMERU = "Brak numerów dokumentu";
inline constexpr const char* UNIFIRMA_BRAK_DATY_WYSTAWIENIA = "Brak dat wystawienia";
inline constexpr const char* UNIFIRMA_BRAK_TERMINU = "Brak terminów płatności";
inline constexpr const char* UNIFIRMA_BRAK_DATY_PLATNOSCI = "Brak dat płatności";
inline constexpr const char* UNIFIRMA_BRAK_NETTO = "Brak kwoty netto";
inline constexpr const char* UNIFIRMA_BRAK_VAT = "Brak kwoty VAT";
inline constexpr const char* UNIFIRMA_BRAK_BRUTTO = "Brak kwoty brutto";
inline constexpr const char* UNIFIRMA_BRAK_NIP = "Brak nr NIP";
inline constexpr const char* UNIFIRMA_BRAK_ADRESU = "Brak adresów kontrahentów";
inline constexpr const char* UNIFIRMA_BRAK_TYPU_PLATNOSCI = "Brak typu płatności";

// Wiersz podsumowania o pliku, którego ostatnia linia nie ma znaku końca wiersza, a może być cała (po nim dokument
// i wartość do sprawdzenia); dokument bez numeru to wiersz pliku, pole bez nazwy (EDI++) ma numer od 1.
inline constexpr const char* KONIEC_BEZ_ZNAKU_KONCA_WIERSZA =
    "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: ";
// This prefixes a file row number when the document has no number of its own. The trailing space
// separates it from the number.
inline constexpr const char* WIERSZ_PLIKU = "wiersz ";
// This prefixes a field number counted from 1, for EDI++ fields that have no name.
inline constexpr const char* POLE_O_NUMERZE = "pole ";

// Etykiety pominiętych dokumentów i wierszy w podsumowaniu wczytania (po nich liczba).
inline constexpr const char* POMINIETE_NIEZNANY_RODZAJ = "Dokumenty pominięte (nieznany rodzaj dokumentu): ";
inline constexpr const char* POMINIETE_ZEROWE_BRUTTO = "Dokumenty pominięte (zerowa kwota brutto): ";
inline constexpr const char* POMINIETE_USUNIETE_W_APTECE = "Dokumenty pominięte (usunięte w programie apteki): ";
inline constexpr const char* POMINIETE_INNY_RODZAJ_EDI = "Dokumenty pominięte (nieobsługiwany rodzaj dokumentu): ";
inline constexpr const char* POMINIETE_ANULOWANE = "Dokumenty pominięte (anulowane): ";
inline constexpr const char* POMINIETE_KOREKTY_ZAKUPU = "Dokumenty pominięte (korekty zakupu): ";
inline constexpr const char* POMINIETE_NIE_FAKTURY = "Dokumenty pominięte (nie są fakturami): ";
// This is one of the few summary labels split across two source lines. The two parts join as
// adjacent literals with nothing added between them.
inline constexpr const char* POMINIETE_PARAGONY =
    "Dokumenty pominięte (paragony innego rodzaju niż sprzedaż i zwrot): ";
inline constexpr const char* POMINIETE_OBCE_FAKTURY =
    "Dokumenty pominięte (podmiot pliku nie jest sprzedawcą ani nabywcą): ";
inline constexpr const char* POMINIETE_WIERSZE_FAKTURY = "Faktury pominięte (pominięty wiersz faktury): ";
// This label names the two reasons a CSV row is skipped: a field count different from the
// header's, or a missing issue date. The count follows the trailing space.
inline constexpr const char* POMINIETE_WIERSZE_CSV =
    "Wiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): ";

}  // namespace komunikaty_czytnikow
