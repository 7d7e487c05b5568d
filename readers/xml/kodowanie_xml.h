// Kodowanie pliku XML (deklaracja "encoding" i bajty pliku) i odwołania znakowe "&#...;": tekst pliku
// w Windows-1250, zanim czyszczenie czytnika go dotknie.
#pragma once

#include <string>

// Kodowanie, w którym format zapisuje pliki: plik bez rozstrzygającej deklaracji czyta się tak jak dotąd.
enum class KodowanieFormatuXml { utf8, cp1250 };

// Plik z BOM UTF-8 przekodowany na Windows-1250 (bajty spoza znaków zostają), jaką deklarację by miał: edytor
// zapisuje plik z BOM i zostawia starą deklarację (plik w UTF-16 odrzuca dalej test znaczników czytnika).
// Inny plik z deklaracją ISO-8859-2 przepisany na Windows-1250. W formacie UTF-8 każdy inny plik przekodowany na
// Windows-1250 (bajty spoza znaków zostają), chyba że jego bajty są Windows-1250 (czyCzytacJakoUtf8): wtedy
// zostaje bez zmian, jaką deklarację by miał. W formacie Windows-1250 przekodowany tylko plik z deklaracją
// UTF-8 (wielkość liter bez znaczenia), którego bajty są poprawnym UTF-8 i nie są Windows-1250 (same pary
// wielkich liter jak "ÓŁ"); każdy inny czyta się jak dotąd.
void przekodujPlikXml(std::string& tekst, KodowanieFormatuXml format);

// Odwołania znakowe "&#N;" i "&#xH;" poza sekcjami CDATA zamienione na znaki Windows-1250 (zapisZnakuCp1250,
// jak znaki UTF-8); '&', '<', '>', '"' i '\'' na encje "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;", żeby
// czytnik potraktował je jak te encje (rozkodowany '<' udawałby znacznik). Zapis bez ';', bez cyfr albo
// ze znakiem, którego XML nie dopuszcza, zostaje bez zmian.
void rozwiazOdwolaniaZnakowe(std::string& tekst);
