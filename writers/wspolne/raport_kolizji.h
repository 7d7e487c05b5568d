// Okno o kolizjach w pliku wyjściowym: różne rzeczy (kontrahenci, numery dokumentów), które dostały w pliku ten sam
// klucz (kod kontrahenta, numer po cięciu), więc program docelowy połączy je w jedno albo odrzuci plik. Jedno okno
// przed oknem wyniku (bez właściciela, ostrzeżenie, OK, modalne zadania): klucze, pod każdym jego różne rzeczy,
// resztę tylko liczy, żeby okno zostało czytelne także przy tysiącach kolizji. Okno mieści się na ekranie
// (sklad_okna.h): kluczy wymienia tyle, ile się zmieści, pozostałe liczy. Czym rzeczy się różnią i jak się
// nazywają, mówi ten, kto raport składa (KluczeKontrahentow, NumeryPoCieciu).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/sklad_okna.h"
#include "writers/wspolne/tekst_xml.h"

class RaportKolizji {
public:
    // Ile kluczy i ile rzeczy klucza okno wymienia, i do ilu znaków skraca każdy tekst.
    static constexpr std::size_t WYMIENIANYCH_KLUCZY = 10;
    static constexpr std::size_t WYMIENIANYCH_POD_KLUCZEM = 5;
    static constexpr std::size_t ZNAKOW_TEKSTU = 60;

    // Różne rzeczy pod jednym kluczem, rozróżniane danymi: wymienione pierwsze WYMIENIANYCH_POD_KLUCZEM w kolejności
    // dodania, zbiór danych dopiero przy drugiej różnej (zwykle klucz ma jedną), więc następna rzecz jest
    // sprawdzana raz, nie z każdą poprzednią z osobna.
    template <class Wymieniona>
    class Rozne {
    public:
        // wymien(): wiersz rzeczy w oknie, wołane tylko dla wymienianej. true: rzecz nowa (inne dane).
        template <class Wymien>
        bool dodaj(std::string dane, Wymien&& wymien) {
            if (wymienione_.empty()) {
                pierwsze = std::move(dane);
                wymienione_.push_back(wymien());
                return true;
            }
            if (wszystkie.empty()) {
                if (dane == pierwsze) return false;
                wszystkie.insert(std::move(pierwsze));
                pierwsze.clear();
            }
            if (!wszystkie.insert(std::move(dane)).second) return false;
            if (wymienione_.size() < WYMIENIANYCH_POD_KLUCZEM) wymienione_.push_back(wymien());
            return true;
        }
        std::size_t ile() const { return wszystkie.empty() ? wymienione_.size() : wszystkie.size(); }
        const std::vector<Wymieniona>& wymienione() const { return wymienione_; }

    private:
        std::string pierwsze;
        std::unordered_set<std::string> wszystkie;
        std::vector<Wymieniona> wymienione_;
    };

    // Teksty okna jednego rodzaju kolizji; za innePodKluczem i inneKlucze stoi liczba i ")".
    struct Teksty {
        const char* innePodKluczem;
        const char* inneKlucze;
        const char* zakonczenie;
        const char* tytul;
    };

    // poczatek: tekst okna przed kluczami; strona: strona kodowa skracanych tekstów (UTF-8 przekładany na
    // Windows-1250 dopiero tutaj: tylko teksty, które okno wymienia).
    RaportKolizji(const Teksty& teksty, std::string poczatek, StronaKodowa strona = StronaKodowa::cp1250);

    // Nagłówek klucza po pustym wierszu: stały przedrostek i skrócony klucz; kluczy: ile kluczy pliku ten
    // nagłówek wymienia (ten sam tekst kilku kluczy), tyle przybywa pozostałych, gdy się nie zmieści.
    void klucz(std::string_view przedrostek, std::string_view klucz, std::size_t kluczy = 1);
    // Wiersz rzeczy: pary stałego tekstu i skróconej wartości.
    void rzecz(std::initializer_list<std::pair<std::string_view, std::string_view>> czesci);
    // Liczba niewymienionych rzeczy klucza (0: bez wiersza).
    void pozostalePodKluczem(std::size_t ile);
    // Tekst okna z liczbą niewymienionych kluczy (0: bez wiersza) i zakończeniem.
    std::string zakoncz(std::size_t pozostalychKluczy);

    // Okno z tekstem, gdy nie jest pusty.
    static void pokaz(const std::string& tekst, const Teksty& teksty);

private:
    void dopiszSkrot(std::string_view wartosc);
    // Klucz z jego rzeczami jako pozycja listy kluczy okna.
    void zamknijKlucz();

    const Teksty& teksty;
    StronaKodowa strona;
    std::string poczatek;
    std::vector<std::string> klucze;
    std::vector<std::size_t> kluczeNaglowkow;
    std::string tekst;  // klucz w toku
    std::size_t kluczyWToku = 0;
};
