// Dokumenty i kwoty wczytanego rejestru, które nie trafiły do pliku wyjściowego: dokumenty pominięte
// (według powodu i rodzaju), kwoty stawek, na które format pliku nie ma miejsca, kwoty dokumentów poza
// stawkami i kursy, z których program docelowy policzy inne kwoty PLN. Przygotowanie eksportu zbiera je przy
// wyborze dokumentów i przy zestawieniach; okno główne dostaje jedno ostrzeżenie przed oknem wyniku i wie,
// czy w pliku jest jakikolwiek dokument.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"

// Koszyki stawek jako bity, w kolejności koszyki::wszystkie (23, 22, 8, 7, 5, 3, 0, ZW, NP, obca).
enum BitKoszyka : std::uint16_t {
    BIT_23 = 1u << 0,
    BIT_22 = 1u << 1,
    BIT_8 = 1u << 2,
    BIT_7 = 1u << 3,
    BIT_5 = 1u << 4,
    BIT_3 = 1u << 5,
    BIT_0 = 1u << 6,
    BIT_ZW = 1u << 7,
    BIT_NP = 1u << 8,
    BIT_OBCEJ = 1u << 9,
};

// Powody w kolejności, w jakiej ostrzeżenie je wymienia.
enum class PowodPominiecia : unsigned char {
    brakMiejsca,  // rodzaj, na który format nie ma miejsca
    wylaczony,    // rodzaj wyłączony w ustawieniach eksportu
    bezNIP,       // FVSF, KFVSF bez NIP-u przy ustawieniu "tylko z NIP-em"
    bezKwot,      // wszystkie kwoty zerowe
    bezRodzaju,   // rodzaj nierozpoznany (jak w podsumowaniu wczytania): liczony bez rodzajów
};

// Dokument bez kwot: wszystkie kwoty (sumy, zapłata, koszyki stawek w PLN i w walucie, koszt zakupu) równe
// zeru; kurs i procent stawki obcej to nie kwoty. Kwota, która nie jest liczbą, nie jest zerem.
bool dokumentBezKwot(const Dokument& d);
// Żadna kwota nie jest mniejsza ani większa od zera (kwota, która nie jest liczbą, liczy się jak zero).
bool bezKwotRoznychOdZera(const Dokument& d);

// Kwoty dokumentu, których rejestr nie przypisał żadnemu koszykowi stawek: dla netto, VAT i brutto w PLN suma
// dokumentu minus suma koszyków, gdy suma niesie kwotę, której koszyki nie mają. Różnica liczy się tylko wtedy,
// gdy przekracza zaokrąglenia (grosz na każdy koszyk z kwotą, co najmniej grosz: czytnik zaokrągla sumę i każdy
// koszyk osobno) i ma znak sumy; przy sumie zerowej nigdy (koszyki większe od sumy nie zostawiają nic poza
// stawkami). Różnica, która się nie liczy, jest zerem.
struct KwotyPozaStawkami {
    double netto = 0.0, vat = 0.0, brutto = 0.0;
    bool sa() const { return netto != 0.0 || vat != 0.0 || brutto != 0.0; }
};
KwotyPozaStawkami policzKwotyPozaStawkami(const Dokument& d);

class Pominiecia {
public:
    // Ile rodzajów na powód, numerów dokumentów na stawkę, dokumentów z kursem i znaków tekstu z dokumentu
    // wymienia okno.
    static constexpr std::size_t WYMIENIANYCH_RODZAJOW = 10;
    static constexpr std::size_t WYMIENIANYCH_NUMEROW = 3;
    static constexpr std::size_t WYMIENIANYCH_KURSOW = 5;
    static constexpr std::size_t ZNAKOW_TEKSTU = 40;

    // Nowe generowanie z tyloma wczytanymi dokumentami.
    void rozpocznij(std::size_t wczytanych);
    void dokumentPominiety(const std::string& rodzaj, PowodPominiecia powod);
    // Dokument w pliku; koszykiBezMiejsca: bity koszyków, których format dla niego nie ma.
    void kwotyBezMiejsca(const Dokument& d, std::uint16_t koszykiBezMiejsca);
    // Dokument w pliku: jego kwoty poza koszykami stawek (policzKwotyPozaStawkami), gdy są.
    void kwotyPozaStawkami(const Dokument& d);
    // Dokument w pliku, którego kwoty PLN program docelowy liczy z kwot w walucie i kursu zapisanego z tyloma
    // miejscami: kurs, który się w nich nie mieści, gdy brutto w walucie razy kurs z pliku daje inną kwotę
    // w groszach niż razy pełny kurs.
    void kursWPliku(const Dokument& d, int miejscaKursu);
    // Dokument pominięty w wyborze, którego kwoty weszły do zestawienia (raport dobowy wyłączony przy włączonym
    // SMRDF): w pliku przez zestawienie, gdy zestawienie do niego trafi.
    void skladnikZestawienia(std::string_view zestawienie, const std::string& rodzaj, PowodPominiecia powod);
    // Zestawienie w pliku: jego składniki nie są już pominięte.
    void zestawienieDodane(std::string_view zestawienie);
    // Zestawienie, którego eksport jednak nie zapisał: jego składniki znów pominięte.
    void zestawieniePominiete(std::string_view zestawienie);

    // Dokumenty rejestru w pliku (także przez zestawienie) i zestawienia.
    std::size_t dokumentowWPliku() const;
    // Tekst ostrzeżenia; pusty, gdy cały rejestr trafił do pliku z każdą kwotą.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    struct Pominiete {
        std::string rodzaj;
        PowodPominiecia powod;
        std::size_t liczba;
    };
    struct Utracone {
        std::size_t dokumentow = 0;
        double netto = 0.0, vat = 0.0, brutto = 0.0;
        std::vector<std::string> numery;  // pierwsze WYMIENIANYCH_NUMEROW
        void dodaj(const std::string& numer, double n, double v, double b);
    };
    // Wiersz kwot (liczba dokumentów, netto, VAT, brutto, numery) za początkiem wiersza.
    static void dopiszUtracone(std::string& tekst, const Utracone& u);
    struct UcietyKurs {
        std::string numer, kurs, kursWPliku;  // kursy z przecinkiem: pełny i jak w pliku
        double bruttoWProgramie, bruttoWRejestrze;
    };

    struct Zestawienie {
        std::string rodzaj;
        std::vector<Pominiete> skladniki;  // pominięte w wyborze, według rodzaju i powodu
        bool wPliku = false;
    };
    Zestawienie& zestawienie(std::string_view rodzaj);
    // Składniki zestawienia do pliku (z pominiętych) albo z powrotem do pominiętych.
    void przeniesSkladniki(Zestawienie& z, bool doPliku);
    // Wpis pominiętych rodzaju i powodu (nowy na końcu, z liczbą 0).
    Pominiete& wpis(const std::string& rodzaj, PowodPominiecia powod);

    std::size_t wczytanych = 0;
    std::size_t pominietych = 0;     // bez składników zestawień w pliku
    std::size_t wZestawieniach = 0;  // składniki zestawień w pliku
    std::vector<Pominiete> pominiete;  // w kolejności pierwszego pominięcia; liczba 0: wszystkie w zestawieniach
    std::vector<Zestawienie> zestawienia;
    std::size_t ostatniePominiete = 0;  // kolejne pominięcia mają zwykle ten sam rodzaj i powód
    std::array<Utracone, 10> utracone;  // w kolejności koszyków
    Utracone pozaStawkami;
    std::vector<UcietyKurs> ucieteKursy;  // pierwsze WYMIENIANYCH_KURSOW
    std::size_t ucietychKursow = 0;
};
