// Kodowanie pliku XML (deklaracja "encoding" i bajty pliku) i odwołania znakowe "&#...;": tekst pliku
// w Windows-1250, zanim czyszczenie czytnika go dotknie.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Co o kodowaniu pliku trzeba powiedzieć operatorowi (wynik przekodujPlikXml).
struct KodowaniePlikuXml {
    // BOM UTF-8 przed treścią, która nie jest poprawnym UTF-8: plik przeczy sam sobie.
    bool bomPrzedInnymKodowaniem = false;
    // Deklaracja kodowania innego niż UTF-8 nad treścią w UTF-8, którą przekodowano jak UTF-8: nazwa z deklaracji
    // (najwyżej 40 bajtów, znak spoza drukowalnego ASCII jako '?'); pusta, gdy nie ma czego mówić.
    std::string deklaracjaWbrewTresci;
    // Treść z tekstem w dwóch kodowaniach: liczba pól (odcinków tekstu między znacznikami i cudzysłowami) w kodowaniu
    // innym niż to, w którym plik wczytano, i opisy pierwszych pięciu: "NAZWA: tekst", nazwa elementu albo atrybutu
    // i jego tekst (najwyżej 40 bajtów) tak, jak go wczytano. Przy odczycie jak UTF-8 to pola z bajtami spoza znaków
    // UTF-8 (zostają bajtami Windows-1250) albo z przypadkami (znak UTF-8 złożony z dwóch znaków Windows-1250, jak
    // "ÓŁ" w "SPÓŁKA"); przy odczycie w stronie z deklaracji pola ze znakami UTF-8.
    std::size_t liczbaMiejscInnegoKodowania = 0;
    std::vector<std::string> miejscaInnegoKodowania;
    // Kodowanie, w którym wczytano resztę pliku (nazwa do wiersza podsumowania o polach w innym kodowaniu).
    std::string kodowanieReszty = "UTF-8";
};

// Tekst pliku XML w Windows-1250 według jego znaków kodowania. BOM UTF-8 rozstrzyga przed deklaracją (edytor zapisuje
// plik z BOM i zostawia starą deklarację; plik w UTF-16 odrzuca dalej test znaczników czytnika): plik przekodowany jak
// UTF-8, a treść, która nie jest poprawnym UTF-8, wynik nazywa sprzeczną z BOM. Bez BOM rozstrzyga cała treść, po
// rodzajach dowodów: bajty, które nie mogą być UTF-8; przypadki, czyli znaki UTF-8, których strona nie ma, złożone
// z wielkiej Ć, Ę, Ń albo Ó i znaku strony za nią, obok litery łacińskiej albo znaku typograficznego ("Ń”" w „JELEŃ”
// to "є"), poza znakiem przy znaku tego samego pisma (cyrylica w słowie cyrylicą); znaki prawdziwe, czyli każdy inny
// poprawny znak wielobajtowy.
// - Znaki prawdziwe bez obcych bajtów: UTF-8 przy każdej deklaracji (strony jednobajtowej: z nazwą deklaracji w wyniku,
//   edytor przekodował plik); przypadki czyta się jak UTF-8, a ich pola wynik nazywa.
// - Bez znaku prawdziwego: strona jednobajtowa, przy deklaracji ISO-8859-2 przepisana na Windows-1250, przy każdej
//   innej (UTF-8, "utf8", Windows-1250, bez deklaracji) bez zmian. Jeden przypadek nie przeważa reszty pliku.
// - Znaki prawdziwe i obce bajty: kodowanie deklaracji (bez niej albo przy UTF-8: UTF-8, obce bajty zostają bajtami
//   Windows-1250), a wynik nazywa pola w tym drugim kodowaniu.
KodowaniePlikuXml przekodujPlikXml(std::string& tekst);

// Odwołania znakowe "&#N;" i "&#xH;" poza sekcjami CDATA zamienione na znaki Windows-1250 (zapisZnakuCp1250,
// jak znaki UTF-8); '&', '<', '>', '"' i '\'' na encje "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;", żeby
// czytnik potraktował je jak te encje (rozkodowany '<' udawałby znacznik). Zapis bez ';', bez cyfr albo
// ze znakiem, którego XML nie dopuszcza, zostaje bez zmian.
void rozwiazOdwolaniaZnakowe(std::string& tekst);
