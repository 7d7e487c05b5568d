// Wspólna obróbka tekstu raportów CSV: separator, linie, pola w cudzysłowach.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// true, gdy przecinków jest więcej niż średników (remis, także zero, oznacza ';').
bool czySeparatorPrzecinek(std::string_view tekst);

// Encja ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;" bez względu na wielkość liter, "&#38;", "&#x26;") jest
// częścią pola: jej ';' staje się zamiennikiem jak ';' w polu w cudzysłowie, zanim tekst zostanie podzielony.
// Inne "&...;" zostają: w "R&D;Nowak" ';' rozdziela pola.
void zamienSrednikiEncji(std::string& tekst, char zamiennik);

// Następna linia od pozycji (do LF albo CR, bez nich; CR LF to jeden koniec; ostatnia linia nie potrzebuje końca).
// CR w polu w cudzysłowie (zamkniecieCudzyslowu w obrębie linii do LF) jest tekstem pola, nie końcem linii.
// false, gdy tekst się skończył. bezCr: tekst nie ma żadnego CR (sprawdzone raz dla całego tekstu; po odczycie
// w trybie tekstowym zwykle), więc linia kończy się na LF.
bool nastepnaLinia(std::string_view tekst, char separator, std::size_t& pozycja, std::string_view& linia,
                   bool bezCr = false);

// Pole w cudzysłowie: cudzysłów otwiera je tylko na początku pola (na początku linii albo tuż po separatorze),
// gdzie indziej jest zwykłym znakiem. Zwraca pozycję cudzysłowu zamykającego pole, które otwiera cudzysłów
// na pozycji otwarcie; wewnątrz pola "" jest cudzysłowem w treści. npos: ten cudzysłów pola nie otwiera
// (jest zwykłym znakiem), bo nie ma zamknięcia albo za zamknięciem (po odstępach) nie stoi separator, koniec
// wiersza ani koniec tekstu: w "Alfa;Pawilon 15" 00-950 ';' dalej rozdziela pola. Tak cudzysłów bez pary
// nie połyka dalszych wierszy aż do przypadkowego cudzysłowu gdzieś dalej w pliku. Podział wiersza to LF albo CR.
// liczbaPol > 0 (pola nagłówka): pole sięga przez podział wiersza tylko wtedy, gdy rekord na końcu linii
// otwarcia jest jeszcze niepełny, licząc cudzysłów jak zwykły znak: separatoryPrzed (separatory rekordu
// przed otwarciem, poza polami w cudzysłowach) + 1 + separatory reszty tej linii < liczbaPol; i gdy żadna
// linia w całości w polu nie jest wierszem pełnym sam w sobie (co najmniej liczbaPol pól). Inaczej cudzysłów
// bez pary i dalszy cudzysłów na końcu pola (Monitor 27";30) skleiłyby pełne wiersze w jeden.
// liczbaPol 0: liczba nieznana, pole może sięgać przez podział wiersza bez tych warunków.
std::size_t zamkniecieCudzyslowu(std::string_view tekst, std::size_t otwarcie, char separator,
                                 std::size_t separatoryPrzed = 0, std::size_t liczbaPol = 0);

// Czy znak na pozycji zaczyna pole linii zaczynającej się od poczatek.
inline bool czyPoczatekPola(std::string_view tekst, std::size_t poczatek, std::size_t pozycja, char separator) {
    return pozycja == poczatek || tekst[pozycja - 1] == separator;
}

// To samo co nastepnaLinia, ale LF i CR w polu w cudzysłowie (zamkniecieCudzyslowu z liczbą pól nagłówka,
// 0: nieznana) nie kończą linii: pole z podziałem wiersza zostaje jednym polem jednego wiersza.
bool nastepnaLiniaCsv(std::string_view tekst, char separator, std::size_t liczbaPol, std::size_t& pozycja,
                      std::string_view& linia, bool bezCr = false);

// Linia ujęta w całości w cudzysłów (pierwszy i trzy ostatnie znaki to '"') staje się zwykłą linią:
// pierwszy i ostatni znak na odstęp, przycięcie, każde "" na ".
void rozwinLinieWCudzyslowie(std::string& linia);

// Pola w cudzysłowach (zamkniecieCudzyslowu): wewnątrz pola ',' staje się '.', ';' podanym znakiem, CR i LF
// odstępem. Potem znika każdy cudzysłów, także zwykły, i końcowe bajty NUL.
void przygotujLinieCsv(std::string& linia, char separator, char zamiennikSrednika);
