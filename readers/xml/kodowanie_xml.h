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
    // Treść w UTF-8 z tekstem w innym kodowaniu: bajty spoza znaków UTF-8 (zostają bajtami Windows-1250) albo para
    // wielkich liter Windows-1250, która jest znakiem UTF-8 ("ÓŁ" w "SPÓŁKA"), wśród liter łacińskich. Liczba
    // takich pól (odcinków tekstu między znacznikami i cudzysłowami) i opisy pierwszych pięciu: "NAZWA: tekst",
    // nazwa elementu albo atrybutu i jego tekst (najwyżej 40 bajtów) tak, jak go wczytano.
    std::size_t liczbaMiejscInnegoKodowania = 0;
    std::vector<std::string> miejscaInnegoKodowania;
};

// Tekst pliku XML w Windows-1250 według jego znaków kodowania. BOM UTF-8 rozstrzyga przed deklaracją (edytor zapisuje
// plik z BOM i zostawia starą deklarację; plik w UTF-16 odrzuca dalej test znaczników czytnika): plik przekodowany jak
// UTF-8, a treść, która nie jest poprawnym UTF-8, wynik nazywa sprzeczną z BOM. Bez BOM treść bez znaku UTF-8 innego
// niż para wielkich liter Windows-1250 jest w stronie jednobajtowej: przy deklaracji ISO-8859-2 przepisana na
// Windows-1250, przy każdej innej (UTF-8, "utf8", Windows-1250, bez deklaracji) bez zmian. Treść z takim znakiem jest
// w UTF-8 i przekodowana jak UTF-8 przy każdej deklaracji (strony jednobajtowej: z nazwą deklaracji w wyniku, edytor
// przekodował plik); bajty spoza znaków UTF-8 zostają bajtami Windows-1250, a one i pary wielkich liter wśród liter
// łacińskich trafiają do wyniku jako pola w innym kodowaniu. Nigdy cały plik w UTF-8 nie jest czytany jak
// Windows-1250 z powodu kilku obcych bajtów.
KodowaniePlikuXml przekodujPlikXml(std::string& tekst);

// Odwołania znakowe "&#N;" i "&#xH;" poza sekcjami CDATA zamienione na znaki Windows-1250 (zapisZnakuCp1250,
// jak znaki UTF-8); '&', '<', '>', '"' i '\'' na encje "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;", żeby
// czytnik potraktował je jak te encje (rozkodowany '<' udawałby znacznik). Zapis bez ';', bez cyfr albo
// ze znakiem, którego XML nie dopuszcza, zostaje bez zmian.
void rozwiazOdwolaniaZnakowe(std::string& tekst);
