// Kodowanie pliku XML (deklaracja "encoding" i bajty pliku) i odwołania znakowe "&#...;": tekst pliku
// w Windows-1250, zanim czyszczenie czytnika go dotknie.
#pragma once

#include <string>

// Kodowanie, w którym format zapisuje pliki: plik bez rozstrzygającej deklaracji czyta się tak jak dotąd.
enum class KodowanieFormatuXml { utf8, cp1250 };

// Plik z deklaracją UTF-8 (wielkość liter bez znaczenia) przekodowany na Windows-1250 (przekodujTekstUtf8),
// gdy jego bajty są poprawnym UTF-8; w formacie UTF-8 także wtedy, gdy nie są (bajty spoza znaków zostają).
// Plik z deklaracją ISO-8859-2 przepisany na Windows-1250. Każdy inny (bez deklaracji, z inną deklaracją albo
// z deklaracją UTF-8 i bajtami Windows-1250) czyta się jak dotąd: format UTF-8 przekodowany, Windows-1250 nie.
void przekodujPlikXml(std::string& tekst, KodowanieFormatuXml format);

// Odwołania znakowe "&#N;" i "&#xH;" poza sekcjami CDATA zamienione na znaki Windows-1250 (zapisZnakuCp1250,
// jak znaki UTF-8); '&', '<', '>', '"' i '\'' na encje "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;", żeby
// czytnik potraktował je jak te encje (rozkodowany '<' udawałby znacznik). Zapis bez ';', bez cyfr albo
// ze znakiem, którego XML nie dopuszcza, zostaje bez zmian.
void rozwiazOdwolaniaZnakowe(std::string& tekst);
