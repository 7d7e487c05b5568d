// Liczby i daty: kwoty jako tekst, łagodny odczyt liczb, zaokrąglanie, formy dat i numery dni.
// Data w systemie to tekst RRRRMMDD; numer dnia liczy dni od 28 grudnia 1800 (1970-01-01 to 61730).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Zapis stałoprzecinkowy bajt w bajt jak std::to_chars (fixed, podana liczba miejsc, kropka) do bufora
// o co najmniej NAJDLUZSZY_ZAPIS_KWOTY bajtach; zwraca koniec zapisu. Zwykłe kwoty bez pełnego algorytmu.
inline constexpr std::size_t NAJDLUZSZY_ZAPIS_KWOTY = 400;  // największy double ma 309 cyfr przed kropką
char* zapiszStaloprzecinkowo(char* cel, double liczba, int miejsca);
// Zapis stałoprzecinkowy, 6 miejsc, '.' (locale klasyczne, bez grupowania).
std::string formatujLiczbe(double liczba);
std::string liczbaNaTekst(double liczba);
// To samo z przecinkiem dziesiętnym.
std::string kwotaZPrzecinkiem(double liczba);
// To samo w bufor, bez tekstu na stercie; widok na bufor albo na stały zapis zera.
std::string_view kwotaZPrzecinkiem(char (&bufor)[NAJDLUZSZY_ZAPIS_KWOTY], double liczba);

// Łagodny odczyt: zostają cyfry i znaki (oraz '.', ',' czytany jak '.'), czytana jest pierwsza liczba,
// brak liczby daje 0. Nigdy nie rzucają wyjątku.
int tekstNaLiczbeCalkowita(std::string_view tekst);
double tekstNaLiczbe(std::string_view tekst);

// Kwota z separatorami tysięcy: gdy ostatni separator ('.' albo ',') ma za sobą dokładnie dwie cyfry, a każdy
// wcześniejszy ('.', ',', odstęp, twardy odstęp A0) stoi za grupą (pierwsza 1 do 3 cyfr, dalsze po 3),
// wcześniejsze są separatorami tysięcy: "1.250,00", "1,250.00" i "1 250,00" to 1250. Znaki inne niż cyfry,
// znaki liczby, separatory i odstępy są pomijane jak w tekstNaLiczbe; każdy inny zapis czyta tekstNaLiczbe.
// Kwota ujęta w całości w nawias jest ujemna: "(10,00)" i "(1.250,00 zł)" to -10 i -1250 ("(-5)" zostaje -5).
double tekstNaKwote(std::string_view tekst);

// Kwota z pola pliku, bez zgadywania: true i wartość, gdy tekst jest liczbą, false i 0, gdy nie jest ("abc",
// "1e3", "1..250,00", "12-5": łagodny odczyt dałby 0 albo cyfry z początku). Liczba to cyfry z jednym
// separatorem dziesiętnym ('.' albo ',') i separatorami tysięcy jak w tekstNaKwote ("1.250,00", "1 250,00",
// "1\xA0" "250,00" także z twardym odstępem w UTF-8, "12.345.678,90"; grupy tysięcy bez części dziesiętnej:
// "1.250.000"), ze znakiem na początku albo minusem na końcu ("10,00-"); minus może być znakiem U+2212
// zapisanym w UTF-8. Kreska zaraz za separatorem dziesiętnym to zero groszy, nie minus: "51,-", "51.-" i "1.234,-"
// to 51 i 1234 ("-51,-" to -51). Kwota w nawiasie jest ujemna jak w tekstNaKwote; dopisek waluty "zł" albo "PLN"
// i odstępy na końcach się nie liczą. Pole puste albo z samymi odstępami to 0 i true.
bool odczytajKwote(std::string_view tekst, double& kwota);

std::string zostawTylkoCyfry(std::string_view tekst);
inline bool czyCyfra(char znak) { return znak >= '0' && znak <= '9'; }

// Kwota różna od zera; NaN nie jest (porównania z NaN są fałszywe).
inline bool rozneOdZera(double kwota) { return kwota < 0.0 || kwota > 0.0; }

// Kwota w groszach (zaokrąglona do dwóch miejsc, połówki od zera): w nich czytnik porównuje kwotę z progiem,
// z zerem albo z inną kwotą, bo suma w double niesie ślady dodawania (107.29 + 341.41 + 1.30 daje
// 450.00000000000006). NaN to 0 groszy, nieskończoność i kwoty spoza zakresu to skrajne wartości.
long long kwotaWGroszach(double kwota);

// Grosze jako kwota w oknie komunikatu: złote, przecinek i dwa miejsca, bez "-0,00" ("-1234,50").
void dopiszGroszeWOknie(std::string& cel, long long grosze);

// Znak dokumentu, po którym czytnik wybiera rodzaj (faktura albo korekta, sprzedaż albo zakup): znak netto
// w groszach, a przy netto zero znak VAT, potem brutto (korekta samego VAT to zwykły dokument rejestru);
// 0, gdy wszystkie trzy są zerem w groszach.
int znakDokumentu(double netto, double vat, double brutto);

// Największa różnica sumy zapisanej w dokumencie od sumy jego wierszy (stawek), którą daje samo zaokrąglanie:
// pół grosza i grosz na każdy wiersz zaokrąglony osobno. Większa różnica to brak wiersza albo urwana kwota.
constexpr double roznicaZaokraglenWierszy(std::size_t wierszy) { return 0.005 + 0.01 * static_cast<double>(wierszy); }

// n miejsc po przecinku, połówki od zera. Obie kolejności argumentów znaczą to samo.
double zaokraglij(int miejsca, double wartosc);
double zaokraglij(double wartosc, int miejsca);

// RRRRMMDD na formy eksportów; tekst krótszy niż 8 bajtów wraca bez zmian.
std::string dataZMyslnikami(std::string_view data);  // RRRR-MM-DD (DataOdRoku z '-')
// Data RRRRMMDD... jako RRRR<s>MM<s>DD bez przydziału pamięci, na zasadach DataOdDnia: data krótsza niż 8 znaków
// zostaje bez zmian, widok jest ważny, póki żyją obiekt i data.
class DataOdRoku {
public:
    DataOdRoku(std::string_view data, char separator) {
        if (data.size() < 8) {
            widok = data;
            return;
        }
        data.copy(znaki, 4);
        znaki[4] = separator;
        znaki[5] = data[4];
        znaki[6] = data[5];
        znaki[7] = separator;
        znaki[8] = data[6];
        znaki[9] = data[7];
        widok = std::string_view(znaki, sizeof znaki);
    }
    DataOdRoku(const DataOdRoku&) = delete;
    DataOdRoku& operator=(const DataOdRoku&) = delete;
    operator std::string_view() const { return widok; }

private:
    char znaki[10];
    std::string_view widok;
};
// Data RRRRMMDD... jako DD<s>MM<s>RRRR bez przydziału pamięci, do zapisu wprost w przebiegach po dokumentach;
// data krótsza niż 8 znaków zostaje bez zmian. Tylko w jednym wyrażeniu (plik << DataOdDnia(...)): widok jest
// ważny, póki żyją obiekt i data.
class DataOdDnia {
public:
    DataOdDnia(std::string_view data, char separator) {
        if (data.size() < 8) {
            widok = data;
            return;
        }
        znaki[0] = data[6];
        znaki[1] = data[7];
        znaki[2] = separator;
        znaki[3] = data[4];
        znaki[4] = data[5];
        znaki[5] = separator;
        data.copy(znaki + 6, 4);
        widok = std::string_view(znaki, sizeof znaki);
    }
    DataOdDnia(const DataOdDnia&) = delete;
    DataOdDnia& operator=(const DataOdDnia&) = delete;
    operator std::string_view() const { return widok; }

private:
    char znaki[10];
    std::string_view widok;
};

std::string dataZKropkami(const std::string& data);    // DD.MM.RRRR
std::string dataZUkosnikami(const std::string& data);  // DD/MM/RRRR

// Numer dnia daty RRRRMMDD (miesiąc i dzień spoza zakresu przenoszone jak w kalendarzu); "" dla krótszej.
std::string dataNaNumerDnia(std::string_view data);
// Data RRRRMMDD dnia o numerze zapisanym pięcioma znakami; tekst innej długości daje "".
std::string numerDniaNaDate(std::string_view numerDnia);

// DD.MM.RRRR, DD-MM-RRRR, RRRR-MM-DD, RRRR.MM.DD na RRRRMMDD; inne teksty bez zmian.
std::string normalizujDate(std::string_view data);
