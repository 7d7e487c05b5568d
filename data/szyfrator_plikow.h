// Szyfr plików danych programu: maszyna wirnikowa (dziesięć wirników krokowych i permutacja stała),
// kluczowana dziesięciocyfrowym kluczem instalacji. Plik ma dokładnie tyle bajtów co tekst, bez nagłówka.
// To format pliku, nie ochrona danych.
#pragma once

#include <array>
#include <set>
#include <sstream>
#include <string>

class SzyfratorPlikow {
public:
    // Klucz dostarczany z programem; instalacja może podać własny w zmiennej środowiskowej.
    static constexpr const char* DOMYSLNY_KLUCZ_SZYFRU = "4826039175";
    static constexpr const char* ZMIENNA_KLUCZA_SZYFRU = "KONWERTER_KLUCZ";

    // Klucz instalacji: wartość zmiennej KONWERTER_KLUCZ, gdy to dokładnie dziesięć cyfr, inaczej domyślny.
    static std::string kluczInstalacji();
    // Ten sam wybór dla podanej wartości (nullptr = zmienna nieustawiona).
    static std::string wybierzKlucz(const char* wartoscZmiennej);
    static bool czyPoprawnyKlucz(const std::string& klucz);

    enum class WynikOdczytu { wczytany, brakPliku, bladOdczytu };

    explicit SzyfratorPlikow(std::string klucz);
    ~SzyfratorPlikow();
    SzyfratorPlikow(const SzyfratorPlikow&) = delete;
    SzyfratorPlikow& operator=(const SzyfratorPlikow&) = delete;

    // Ustawia pozycje wirników z podanego klucza (pusty klucz niczego nie zmienia).
    void ustawKlucz(std::string klucz);
    const std::string& klucz() const { return kluczSzyfru; }

    // Czyta i odszyfrowuje cały plik. Brak pliku daje pusty tekst; plik, którego nie da się przeczytać,
    // też daje pusty tekst, ale jest zgłaszany operatorowi (raz) i odtąd nie będzie nadpisywany.
    WynikOdczytu odszyfrujPlik(const std::string& sciezka, std::string& tekst);
    // Jak wyżej, do strumienia (czytanego potem wiersz po wierszu); wynik w ostatniOdczyt().
    std::stringstream& odszyfrujPlikBezKonwersji(std::stringstream& wyjscie, const std::string& sciezka);
    WynikOdczytu ostatniOdczyt() const { return wynikOstatniegoOdczytu; }

    // Szyfruje tekst i zapisuje go atomowo. Zwraca true przy błędzie (także gdy zapis jest zablokowany
    // po nieudanym odczycie tego pliku), false po udanym zapisie.
    bool zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::string tekst, std::string sciezka);
    bool czyZapisZablokowany(const std::string& sciezka) const { return zablokowaneDoZapisu.count(sciezka) > 0; }
    // Czy ostatni nieudany odczyt lub zapis pokazał już operatorowi okno komunikatu (wołający, który ma
    // własny komunikat o tym samym błędzie, nie pokazuje drugiego).
    bool ostatniBladZgloszony() const { return ostatniBladPokazany; }

private:
    using Tablica = std::array<unsigned char, 256>;

    void ustawPozycjeZKlucza();
    void przesunWirniki();
    // Wirniki 1–9, permutacja i powrót przez nie (bez wirnika 0).
    unsigned char przejdzSrodek(unsigned char x, const Tablica& permutacja) const;
    // Przejście przez wirniki 2–9, permutację i z powrotem dla wszystkich 256 bajtów przy obecnych pozycjach.
    Tablica zlozDalsze(const Tablica& permutacja) const;
    // Jeden bajt przez wszystkie wirniki (permutacjaStala szyfruje, permutacjaOdwrotna odszyfrowuje).
    unsigned char przejdzBajt(unsigned char x, const Tablica& permutacja) const;
    // Cały tekst od pozycji klucza, z krokiem wirników po każdym bajcie.
    void przetworzOdKlucza(std::string& tekst, bool szyfrowanie);
    void zglosRaz(const std::string& rodzaj, const std::string& sciezka, const std::string& tekst);

    std::string kluczSzyfru;
    // Wirnik k w pozycji p przestawia bajt x na wirniki[k][(p + x) mod 256]; wirnik odwrotny cofa to
    // przestawienie. Złożone przejście wirników 1–9 liczy przetworzOdKlucza na każdy obrót wirnika 0.
    std::array<Tablica, 10> wirniki{};
    std::array<Tablica, 10> wirnikiOdwrotne{};
    Tablica permutacjaStala{};
    Tablica permutacjaOdwrotna{};
    std::array<unsigned char, 10> pozycjeWirnikow{};
    WynikOdczytu wynikOstatniegoOdczytu = WynikOdczytu::brakPliku;
    std::set<std::string> zablokowaneDoZapisu;  // pliki, których nie udało się przeczytać
    std::set<std::string> zgloszoneBledy;       // rodzaj + ścieżka: każdy błąd pokazujemy raz
    bool ostatniBladPokazany = false;
};

// Jedyny szyfrator programu; tworzy go i zwalnia (jako ostatni) okno główne.
extern SzyfratorPlikow* szyfrator;
