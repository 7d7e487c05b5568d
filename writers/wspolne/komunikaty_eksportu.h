// Teksty okien wspólnych dla eksportów (Windows-1250, jak w całym programie).
#pragma once

// Ostrzeżenie o kluczu, który dostali różni kontrahenci pliku: początek, nazwa klucza, skutek, potem klucze
// z kontrahentami i zakończenie.
inline constexpr const char* TYTUL_WSPOLNYCH_KLUCZY = "UWAGA!";
inline constexpr const char* WSPOLNE_KLUCZE_POCZATEK = "Różni kontrahenci mają w pliku wyjściowym ten sam klucz (";
inline constexpr const char* WSPOLNE_KLUCZE_SKUTEK =
    "), po którym program docelowy rozpoznaje kontrahenta.\r\nProgram połączy ich w jednego kontrahenta albo "
    "odrzuci plik.";
inline constexpr const char* WSPOLNY_KLUCZ_SYMBOL = "   symbol: ";
inline constexpr const char* WSPOLNY_KLUCZ_NAZWA = ", nazwa: ";
// Liczba i ")" za nimi.
inline constexpr const char* INNI_Z_TYM_KLUCZEM = "   (i inni kontrahenci z tym kluczem: ";
inline constexpr const char* INNE_WSPOLNE_KLUCZE = "(i inne wspólne klucze: ";
inline constexpr const char* WSPOLNE_KLUCZE_ZAKONCZENIE =
    "Wróć do opcji SYNCHRONIZACJA/POPRAWA KONTRAHENTÓW w konwerterze i popraw dane tych kontrahentów tak, aby ich "
    "klucze się różniły.";

// Nazwy kluczy kontrahenta w plikach programów docelowych.
inline constexpr const char* KLUCZ_KONTRAHENTA_WAPRO = "KOD_KONTRAHENTA";
inline constexpr const char* KLUCZ_KONTRAHENTA_ENOVA = "Kod";
inline constexpr const char* KLUCZ_KONTRAHENTA_SYMFONIAFK = "id";
inline constexpr const char* KLUCZ_KONTRAHENTA_SUPERKSIEGA = "SYMBOL";
inline constexpr const char* KLUCZ_KONTRAHENTA_EPP = "symbol";
inline constexpr const char* KLUCZ_KONTRAHENTA_OPTIMA = "AKRONIM";
inline constexpr const char* KLUCZ_KONTRAHENTA_MALAKSIEGOWOSC = "KONTRAHENT";
// RaksSQL: dwa klucze kontaktu.
inline constexpr const char* KONTO_ODBIORCY_RAKS = "KONTO_ODBIORCY";
inline constexpr const char* KONTO_DOSTAWCY_RAKS = "KONTO_DOSTAWCY";

// Ostrzeżenie o numerze, który po skróceniu do pola formatu dostały różne dokumenty: początek, potem numery
// z numerami dokumentów i zakończenie.
inline constexpr const char* TYTUL_WSPOLNYCH_NUMEROW = "UWAGA!";
inline constexpr const char* WSPOLNE_NUMERY_POCZATEK =
    "Różne dokumenty mają w pliku wyjściowym ten sam numer: ich numery są dłuższe, niż pozwala format pliku, i po "
    "skróceniu stały się równe.\r\nProgram docelowy może uznać je za jeden dokument albo odrzucić plik.";
inline constexpr const char* WSPOLNY_NUMER = "numer w pliku: ";
inline constexpr const char* NUMER_DOKUMENTU = "   numer dokumentu: ";
// Liczba i ")" za nimi.
inline constexpr const char* INNE_Z_TYM_NUMEREM = "   (i inne dokumenty z tym numerem: ";
inline constexpr const char* INNE_WSPOLNE_NUMERY = "(i inne wspólne numery: ";
inline constexpr const char* WSPOLNE_NUMERY_ZAKONCZENIE =
    "Po imporcie sprawdź te dokumenty w programie docelowym i popraw ich numery.";

// Ostrzeżenie o dokumentach i kwotach rejestru, które nie trafiły do pliku wyjściowego: liczba dokumentów
// w pliku i wczytanych, powody (każdy z rodzajami i ich liczbami), potem stawki bez miejsca w formacie.
inline constexpr const char* TYTUL_POMINIEC = "UWAGA!";
inline constexpr const char* DOKUMENTOW_W_PLIKU = "Do pliku wyjściowego trafiło dokumentów: ";
// Liczba wczytanych, za nią " wczytanych", przy dokumentach w zestawieniach ich liczba i ")", i zakończenie.
inline constexpr const char* Z_WCZYTANYCH = " z ";
inline constexpr const char* WCZYTANYCH = " wczytanych";
inline constexpr const char* W_ZESTAWIENIACH = " (w tym ujętych w zestawieniach: ";
inline constexpr const char* NIE_TRAFILY = ". Nie trafiły do niego:";
inline constexpr const char* POWOD_BRAK_MIEJSCA = "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: ";
inline constexpr const char* POWOD_WYLACZONY = "   rodzaje wyłączone w ustawieniach eksportu: ";
inline constexpr const char* POWOD_BEZ_NIP =
    "   faktury bez NIP-u (w ustawieniach eksportu tylko faktury z NIP-em): ";
inline constexpr const char* POWOD_BEZ_KWOT = "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): ";
// Za nim sama liczba dokumentów.
inline constexpr const char* POWOD_BEZ_RODZAJU = "   dokumenty bez rozpoznanego rodzaju: ";
inline constexpr const char* INNE_RODZAJE = "i inne";
inline constexpr const char* KWOTY_BEZ_MIEJSCA =
    "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na "
    "stawki w programie docelowym będzie inny niż w rejestrze.";
inline constexpr const char* STAWKA = "   stawka ";
inline constexpr const char* STAWKA_DOKUMENTOW = ": dokumentów ";
// Za ostatnią wymienioną stawką liczba pozostałych (gdy okno by się nie zmieściło na ekranie).
inline constexpr const char* INNE_STAWKI = "   i inne stawki: ";
// Trzy kwoty za liczbą dokumentów, sumami albo stawkami: netto, VAT, brutto. Kwota razem z częściami obu znaków
// to "+dodatnie i -ujemne".
inline constexpr const char* NETTO = " netto ";
inline constexpr const char* STAWKA_VAT = ", VAT ";
inline constexpr const char* STAWKA_BRUTTO = ", brutto ";
inline constexpr const char* I_UJEMNE = " i ";
inline constexpr const char* INNE_NUMERY = " i inne";
// Dokumenty, których sumy są inne niż suma stawek rejestru: wstęp, wiersz na dokument (numer, sumy i stawki:
// netto, VAT, brutto), za pierwszymi liczba pozostałych, na końcu różnice wszystkich dokumentów razem ze znakiem.
inline constexpr const char* KWOTY_POZA_STAWKAMI =
    "Sumy tych dokumentów są inne niż suma ich stawek VAT (rejestr nie przypisał części kwot żadnej stawce albo "
    "stawki mają więcej niż sumy): w programie docelowym wiersze stawek nie dadzą sum dokumentu.";
inline constexpr const char* SUMY_DOKUMENTU = ": sumy";
inline constexpr const char* SUMA_STAWEK = "; stawki";
inline constexpr const char* POZA_STAWKAMI_RAZEM = "   kwoty bez stawki razem: dokumentów ";
// Za wierszem zestawienia jego składniki, które miałyby różnicę same: liczba, kwoty razem i pierwsze numery.
inline constexpr const char* SKLADNIKI_Z_ROZNICA = "; dokumenty zestawienia z różnicą: ";
// Dokumenty, których wiersze stawek w pliku niosą inne kwoty niż stawki rejestru (VAT stawki, na który format
// nie ma pola, brutto wiersza, które program docelowy liczy z netto i VAT, stawka bez wiersza): wstęp, wiersz na
// dokument (numer, potem każda taka stawka z kwotami, które się różnią, w rejestrze i w pliku), za pierwszymi
// liczba pozostałych, na końcu różnice razem ze znakiem.
inline constexpr const char* KWOTY_POZA_WIERSZAMI =
    "Wiersze stawek VAT tych dokumentów w pliku wyjściowym niosą inne kwoty niż stawki w rejestrze (format nie ma "
    "miejsca na VAT przy stawce 0%, ZW albo NP, brutto wiersza program docelowy liczy z netto i VAT albo plik nie "
    "ma wiersza stawki, której brutto w rejestrze jest zerowe): w programie docelowym te stawki będą inne niż "
    "w rejestrze.";
// Stawka w wierszu dokumentu: "stawka ZW: VAT w rejestrze 5,00, w pliku 0,00"; brutto, które liczy program
// docelowy, "w programie docelowym"; stawka bez wiersza z kwotami rejestru.
inline constexpr const char* STAWKA_W_WIERSZU = "stawka ";
inline constexpr const char* W_REJESTRZE = " w rejestrze ";
inline constexpr const char* W_PLIKU = ", w pliku ";
inline constexpr const char* W_PROGRAMIE_DOCELOWYM = ", w programie docelowym ";
inline constexpr const char* BEZ_WIERSZA_W_PLIKU = ": bez wiersza w pliku, w rejestrze";
inline constexpr const char* POZA_WIERSZAMI_RAZEM = "   różnice razem (w rejestrze minus w pliku): dokumentów ";
// Dokumenty, których kwoty PLN program docelowy policzy z pliku inaczej niż w rejestrze: wstęp, potem wiersz na
// dokument (numer, kurs, kurs w pliku, gdy inny, każda inna kwota w programie docelowym i w rejestrze), za
// pierwszymi liczba pozostałych.
inline constexpr const char* KURSY_INNE_KWOTY =
    "Program docelowy policzy kwoty w PLN tych dokumentów z kwot w walucie i kursu zapisanych w pliku wyjściowym, a "
    "wyjdą one inne niż w rejestrze (kurs w pliku ma mniej miejsc po przecinku niż kurs dokumentu albo rejestr "
    "liczył kwoty w PLN inaczej, np. osobno w każdej stawce).";
inline constexpr const char* KURS = ": kurs ";
inline constexpr const char* KURS_W_PLIKU = ", w pliku ";
inline constexpr const char* NAZWY_KWOT[3] = {"netto", "VAT", "brutto"};
// Nazwa kwoty (NAZWY_KWOT), za nią kwota w programie docelowym, KWOTA_W_REJESTRZE i kwota w rejestrze.
inline constexpr const char* KWOTA_W_PROGRAMIE = " w PLN w programie docelowym ";
inline constexpr const char* KWOTA_W_REJESTRZE = ", w rejestrze ";
inline constexpr const char* INNE_DOKUMENTY = "   i inne dokumenty: ";

// Okno o ustawieniach eksportu po generowaniu: zestawienia, z którymi sumy sprzedaży pliku są inne niż w rejestrze,
// i listy oznaczeń JPK_V7 ze słowami, których eksport nie stosuje; na końcu zakończenie.
inline constexpr const char* TYTUL_UWAG_USTAWIEN = "UWAGA!";
inline constexpr const char* SUMY_INNE_PRZEZ_USTAWIENIA =
    "Ustawienia eksportu dają plik wyjściowy, którego sumy sprzedaży są inne niż w rejestrze:";
// Raporty dobowe i ich suma miesięczna razem: początek, numer zestawienia, brutto zestawienia, liczba raportów,
// ich brutto razem i koniec.
inline constexpr const char* RAPORTY_I_ICH_SUMA =
    "   raporty fiskalne dobowe i ich suma miesięczna są włączone razem: zestawienie ";
inline constexpr const char* BRUTTO_ZESTAWIENIA = " (brutto ";
inline constexpr const char* OBOK_RAPORTOW = ") stoi w pliku obok raportów dobowych, które sumuje (dokumentów ";
inline constexpr const char* BRUTTO_RAZEM = ", brutto ";
inline constexpr const char* SPRZEDAZ_DWA_RAZY = "), więc ta sama sprzedaż jest w pliku dwa razy.";
// Korekta raportów o faktury zafiskalizowane bez raportów w pliku, choć rejestr je ma: początek, numer, brutto
// zestawienia, liczba i brutto raportów wyłączonych, koniec.
inline constexpr const char* KOREKTA_BEZ_RAPORTOW =
    "   korekta raportów dobowych o faktury zafiskalizowane bez raportów dobowych: zestawienie ";
inline constexpr const char* ODEJMUJE_OD_WYLACZONYCH =
    ") odejmuje faktury od raportów, które ustawienia wyłączyły z pliku (dokumentów ";
inline constexpr const char* SPRZEDAZ_BEZ_RAPORTU =
    "), więc sprzedaż w pliku zmienia się o tę kwotę bez żadnego raportu.";
// Ta korekta bez swoich faktur w pliku: początek, numer, liczba faktur poza plikiem, ich brutto razem i koniec.
inline constexpr const char* KOREKTA_BEZ_FAKTUR =
    "   korekta raportów dobowych o faktury zafiskalizowane bez tych faktur: zestawienie ";
inline constexpr const char* ODEJMUJE_FAKTURY_POZA_PLIKIEM = " odejmuje faktury, których w pliku nie ma (dokumentów ";
inline constexpr const char* SPRZEDAZ_MNIEJSZA = "), więc sprzedaż w pliku jest o ich kwotę mniejsza.";
// Listy oznaczeń JPK_V7 ze słowami, które eksport pominął: wstęp, wiersz na rodzaj (nazwa, słowa), zakończenie.
inline constexpr const char* POMINIETE_ZETONY_JPK =
    "Listy oznaczeń JPK_V7 w ustawieniach eksportu mają słowa, które nie są kodem oznaczenia, więc eksport je "
    "pominął (kod pisze się wielkimi literami, np. GTU_01 albo MPP, a -FP usuwa oznaczenie FP):";
inline constexpr const char* INNE_LISTY_JPK = "   i inne listy: ";
inline constexpr const char* POPRAW_USTAWIENIA = "Popraw ustawienia eksportu i wygeneruj plik ponownie.";
