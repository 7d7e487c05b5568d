// Kodowanie pliku XML (deklaracja "encoding" i bajty pliku) i odwołania znakowe "&#...;": tekst pliku
// w Windows-1250, zanim czyszczenie czytnika go dotknie.
#pragma once

#include <string>

// Kodowanie, w którym format zapisuje pliki: plik bez rozstrzygającej deklaracji czyta się tak jak dotąd.
enum class KodowanieFormatuXml { utf8, cp1250 };

// Co o kodowaniu pliku trzeba powiedzieć operatorowi (wynik przekodujPlikXml).
struct KodowaniePlikuXml {
    // BOM UTF-8 przed treścią, która nie jest poprawnym UTF-8: plik przeczy sam sobie.
    bool bomPrzedInnymKodowaniem = false;
    // Deklaracja kodowania innego niż UTF-8 nad treścią w UTF-8, którą przekodowano jak UTF-8: nazwa z deklaracji
    // (najwyżej 40 bajtów, znak spoza drukowalnego ASCII jako '?'); pusta, gdy nie ma czego mówić.
    std::string deklaracjaWbrewTresci;
};

// Plik z BOM UTF-8 przekodowany na Windows-1250 (bajty spoza znaków zostają), jaką deklarację by miał: edytor
// zapisuje plik z BOM i zostawia starą deklarację (plik w UTF-16 odrzuca dalej test znaczników czytnika); gdy jego
// treść nie jest poprawnym UTF-8, wynik to mówi. Bez BOM plik z deklaracją innego kodowania niż UTF-8 (strony
// jednobajtowej), którego treść jest poprawnym UTF-8 z literą spoza par wielkich liter Windows-1250
// (czyCzytacJakoUtf8), przekodowany jak UTF-8 z nazwą deklaracji w wyniku. Inny plik z deklaracją ISO-8859-2
// przepisany na Windows-1250. W formacie UTF-8 każdy inny plik przekodowany na Windows-1250 (bajty spoza znaków
// zostają), chyba że jego bajty są Windows-1250 (czyCzytacJakoUtf8): wtedy zostaje bez zmian. W formacie
// Windows-1250 przekodowany plik z deklaracją UTF-8 (wielkość liter bez znaczenia) albo bez deklaracji kodowania
// (XML mówi wtedy UTF-8), którego treść jest w UTF-8 jak wyżej; każdy inny czyta się jak dotąd.
KodowaniePlikuXml przekodujPlikXml(std::string& tekst, KodowanieFormatuXml format);

// Odwołania znakowe "&#N;" i "&#xH;" poza sekcjami CDATA zamienione na znaki Windows-1250 (zapisZnakuCp1250,
// jak znaki UTF-8); '&', '<', '>', '"' i '\'' na encje "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;", żeby
// czytnik potraktował je jak te encje (rozkodowany '<' udawałby znacznik). Zapis bez ';', bez cyfr albo
// ze znakiem, którego XML nie dopuszcza, zostaje bez zmian.
void rozwiazOdwolaniaZnakowe(std::string& tekst);
