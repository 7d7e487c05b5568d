// Ścieżki plików porównywane tak, jak porównuje je Windows.
#pragma once

#include <string>
#include <string_view>

// Postać ścieżki do porównań: względna dołączona do bieżącego katalogu ("\x" do jego dysku), '/' jako '\',
// bez powtórzonych separatorów i segmentów ".", ".." zdejmuje poprzedni segment (nie korzeń dysku ani serwer
// i udział ścieżki "\\serwer\udział"), segment bez kropek i odstępów na końcu (Windows je pomija: "g.\rej" to
// "g\rej"), litery jak po zamienNaWielkieLitery, bo Windows nie rozróżnia wielkości liter w nazwach plików.
// Równe postacie to ten sam plik. Różne mogą nim być mimo to (krótka nazwa 8.3, dowiązanie, dysk podstawiony pod
// folder): tego sam tekst nie rozstrzyga, rozstrzyga zapisZastapilbyPlik.
std::string postacPorownawczaSciezki(std::string_view sciezka, std::string_view biezacyKatalog);

// Zapis pliku o ścieżce zapisywany (przez pliki::PlikZapisu) zastąpiłby plik chroniony: ścieżki równe w postaci
// porównawczej (od bieżącego katalogu) albo, gdy oba pliki istnieją, ten sam plik na dysku. Plik tymczasowy zapisu
// nie zastępuje niczego (powstaje tylko pod nazwą, pod którą nic nie ma).
bool zapisZastapilbyPlik(const std::string& zapisywany, const std::string& chroniony);
