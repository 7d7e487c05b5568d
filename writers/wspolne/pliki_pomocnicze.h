// Pliki pomocnicze eksportów: kontrahenci "KNTR" i miesięczne zestawienie raportów dobowych "MZRD".
// Trafiają pełną ścieżką do folderu pliku wyjściowego (folderu pliku wejściowego), bez względu na bieżący
// katalog, który zmienia każde okno wyboru pliku (także kartoteki kontrahentów).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/pliki.h"

class StrumienWyjsciowy;

inline constexpr const char* NAZWA_PLIKU_KNTR = "KNTR - dane kontrahentów.csv";
inline constexpr const char* NAZWA_PLIKU_MZRD = "MZRD - mies. zest. rap. dobowych.csv";

// Kolumny MZRD: 21 kwot (bez NP) albo 24 kwoty (z NP po każdej kwocie ZW).
enum class FormaMZRD { kwot21, kwot24 };

// Dokłada do wiersza ';' i tekst pola; ';' z pliku wejściowego w tekście staje się ',' (jak w polach
// edycji), bo rozdzieliłby pole na dwa i przesunął dalsze kolumny wiersza kontrahenta, KNTR i MZRD.
void dopiszPoleZSrednikiem(std::string& wiersz, std::string_view pole);

// Plik pomocniczy zapisany w całości, który czeka na podmianę poprzedniego: pliki pomocnicze zastępują swoje
// poprzednie dopiero po zapisanym pliku wyjściowym (PrzygotowanieEksportu::zakonczZapis), żeby nieudany zapis
// pliku wyjściowego nie zostawił obok niego KNTR i MZRD innego rejestru.
using PlikiDoZastapienia = std::vector<pliki::PlikZapisu>;

// Zapisuje plik pomocniczy w folderze (z separatorem na końcu, jak go daje ustalenie ścieżki wyjściowej)
// w całości albo wcale, do pliku tymczasowego, który dokłada do doZastapienia (wcześniejszy plik zostaje, póki nie
// zostanie zastąpiony). Plik niezapisany w całości (także nieutworzony) dopisuje do niezapisanePlikiPomocnicze,
// żeby okno wyniku generowania go wymieniło; true, gdy zapisano w całości.
bool zapiszPlikPomocniczy(PlikiDoZastapienia& doZastapienia, std::string_view folder, std::string_view nazwa,
                          const std::function<void(StrumienWyjsciowy&)>& tresc);

// Nagłówek i wiersz na każdy wpis mapy (klucz -> wiersz kontrahenta), pola 2..11, każde z ';'.
// true, gdy plik zapisano w całości.
bool zapiszPlikKNTR(PlikiDoZastapienia& doZastapienia, std::string_view folder,
                    const std::map<std::string, std::string, std::less<>>& mapaKontrahentow);
// Każdy element zbioru jako osobny wiersz, w porządku zbioru; zwraca 0.
int zapiszWierszeZbioru(StrumienWyjsciowy& strumien, const std::set<std::string>& wiersze);
// Nagłówek formy i wiersz każdego wczytanego dokumentu "RDF" w kolejności listy; zwraca 0.
int zapiszZestawienieRaportowDobowych(StrumienWyjsciowy& strumien, const ListaDokumentow& dokumenty,
                                      FormaMZRD forma = FormaMZRD::kwot21);
// Otwiera plik MZRD w folderze, zapisuje zestawienie i zamyka (do zastąpienia); true, gdy plik zapisano w całości.
bool zapiszPlikMZRD(PlikiDoZastapienia& doZastapienia, std::string_view folder, const ListaDokumentow& dokumenty,
                    FormaMZRD forma = FormaMZRD::kwot21);
// Po zapisie pliku wyjściowego: zapisany (zapisanoWyjsciowy) zastępuje poprzednie pliki pomocnicze plikami
// z doZastapienia, niezastąpione (z przeszkodą) dopisuje do niezapisanePlikiPomocnicze; niezapisany zostawia
// poprzednie i dopisuje tam wszystkie bez przeszkody (pliki pomocnicze bez zmian, jak plik wyjściowy). Opróżnia
// doZastapienia.
void zastapPlikiPomocnicze(PlikiDoZastapienia& doZastapienia, bool zapisanoWyjsciowy);
