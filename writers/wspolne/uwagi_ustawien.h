// Ustawienia eksportu, z którymi plik wyjściowy jest zapisany tak, jak go ustawienia opisują, ale jego sumy
// sprzedaży są inne niż w rejestrze, i listy oznaczeń JPK_V7 ze słowami, których eksport nie stosuje. Plik zostaje,
// jaki jest; jedno okno po generowaniu mówi, które ustawienia to dają i o ile zmieniają sumy:
//   raporty dobowe i ich suma miesięczna (SMRDF) razem: ta sama sprzedaż w pliku dwa razy;
//   korekta raportów o faktury zafiskalizowane (MZKRFoFVS) bez raportów rejestru, które ustawienia wyłączyły
//   z pliku (ani raportów, ani ich sumy miesięcznej w pliku): odejmuje od niczego (rejestr bez raportów dobowych
//   nie daje okna: raporty mogą przyjść do programu docelowego z innego pliku);
//   ta korekta bez swoich faktur w pliku: odejmuje faktury, których plik nie ma.
// Zapis dokumentów podaje każdy dokument w pliku, przygotowanie listy oznaczeń i faktury korekty poza plikiem.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/zwarty_dokument.h"

class UwagiUstawien {
public:
    void rozpocznij() { *this = UwagiUstawien(); }
    // Dokument w pliku: raporty dobowe i zestawienia się liczą.
    void dokumentWPliku(ZwartyDokument d);
    // Raport dobowy rejestru wyłączony w ustawieniach (RDF_decyzja), z jego brutto.
    void raportWylaczony(double brutto) {
        ++raportowWylaczonych;
        bruttoRaportowWylaczonych += brutto;
    }
    // Faktury zestawienia MZKRFoFVS, których plik nie ma (liczba i brutto razem).
    void fakturyPozaPlikiem(std::size_t dokumentow, double brutto);
    // Lista oznaczeń JPK_V7 rodzaju, jak ją stosuje eksport: słowa, które nie są kodem oznaczenia ani kodem
    // z "-", eksport pomija; rodzaj z takimi słowami trafia do okna.
    void listaJpk(std::string_view rodzaj, const std::string& zetony);
    // Słowa listy, których zastosowanie listy nie zmienia żadnych oznaczeń.
    static std::vector<std::string> pominieteZetony(const std::string& zetony);

    // Tekst okna; pusty, gdy nie ma o czym mówić.
    std::string ostrzezenie() const;
    // Okno (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym mówić.
    void pokazOstrzezenie() const;

private:
    struct Zestawienie {
        bool jest = false;
        std::string numer;
        double brutto = 0.0;
    };
    struct ListaZPominietymi {
        std::string rodzaj;
        std::vector<std::string> zetony;
    };
    std::size_t raportow = 0, raportowWylaczonych = 0;
    double bruttoRaportow = 0.0, bruttoRaportowWylaczonych = 0.0;
    Zestawienie smrdf, mzkrfofvs;
    std::size_t fakturPozaPlikiem = 0;
    double bruttoFakturPozaPlikiem = 0.0;
    std::vector<ListaZPominietymi> listyJpk;
};
