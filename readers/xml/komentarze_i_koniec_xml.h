// Tekst pliku XML przed czyszczeniem czytnika: w Windows-1250, bez komentarzy, z odwołaniami znakowymi jako
// znakami, z sekcjami CDATA jako tekstem i ze sprawdzeniem, czy plik dochodzi do zamknięcia elementu głównego (plik urwany przy kopiowaniu albo eksporcie).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readers/xml/kodowanie_xml.h"

// Co zrobić z sekcją "<![CDATA[...]]>".
enum class SekcjeCdata {
    zostaw,     // osłony zostają (czytnik zdejmuje je sam przy czyszczeniu), '<' treści jako "&lt;"
    jakoTekst,  // jej tekst, z '&' i '<' jako encjami: czyta się jak ta sama wartość zapisana bez osłony
};

// Każdy komentarz "<!-- ... -->" znika razem z tym, co w nim (znaczniki, '>', końce linii, "--" bez '>');
// komentarz bez "-->" sięga do końca tekstu. "<!--" w sekcji CDATA nie zaczyna komentarza; sekcja bez "]]>"
// sięga do końca tekstu. Tekst bez komentarzy i bez sekcji do zamiany (przy osłonach zostawionych: bez '<' w treści
// sekcji) zostaje nietknięty.
void usunKomentarzeXml(std::string& tekst, SekcjeCdata cdata);

// '<' i '>' w wartościach atrybutów (w cudzysłowach albo apostrofach za '=' w znaczniku otwarcia albo deklaracji)
// jako encje "&lt;" i "&gt;": wartość znaczy to samo, a czyszczenie czytnika, które zdejmuje cudzysłowy, nie robi
// z nich końca znacznika ani nowego znacznika. Tekst bez takich znaków zostaje nietknięty.
void nawiasyWWartosciachJakoEncje(std::string& tekst);

// Czy po pierwszym elemencie tekstu (elemencie głównym) stoi jego zamknięcie "</nazwa>" (z odstępami przed '>');
// dalej może być cokolwiek. Element samozamknięty i tekst bez elementu: tak.
bool zamknietyElementGlowny(std::string_view tekst);

// Czy tekst ma za elementem głównym następny eksport (dwa pliki złączone w jeden, "copy /b"): w elemencie głównym
// (do jego zamknięcia, a bez zamknięcia do końca tekstu) druga deklaracja "<?xml" z odstępem za nią, poza
// komentarzami i sekcjami CDATA (pierwszy eksport urwany, element główny drugiego liczony jak zagnieżdżony), albo za
// zamknięciem element tej samej nazwy albo element za drugą deklaracją "<?xml ...?>" (z BOM przed nią czy bez).
// Zamknięcie to pierwsze, przy którym zamykają się wszystkie otwarte elementy tej nazwy. Za zamknięciem odstępy,
// tekst, bajty NUL i Ctrl-Z, zamknięcia, sama deklaracja i element innej nazwy bez deklaracji przed nim się nie
// liczą; plik bez zamknięcia i bez drugiej deklaracji (urwany) też nie.
bool kolejnyEksportZaGlownym(std::string_view tekst);

// Eksporty tekstu rozpoznane jak w kolejnyEksportZaGlownym: każdy od swojej granicy (pierwszy od początku tekstu,
// kolejny od deklaracji "<?xml" przed jego elementem głównym albo od samego elementu) do granicy następnego, ostatni
// do końca tekstu. zamkniety: element główny eksportu zamyka się przed następnym eksportem (fałsz: eksport urwany,
// a za nim doklejony następny, albo ostatni bez zamknięcia). Tekst bez elementu: pusta lista.
struct EksportWTekscie {
    std::string_view tekst;
    bool zamkniety;
};
std::vector<EksportWTekscie> eksportyWTekscie(std::string_view tekst);
// Kilka eksportów, z których któryś jest urwany (tekstu nie da się wczytać w całości z każdego eksportu).
bool urwanyZlaczonyEksport(const std::vector<EksportWTekscie>& eksporty);

// Wynik przygotujTekstXml: czy plik dochodzi do zamknięcia elementu głównego i co powiedzieć o jego kodowaniu.
struct PrzygotowanyTekstXml {
    bool caly = false;
    KodowaniePlikuXml kodowanie;
};

// Co zrobić z '<' i '>' w wartościach atrybutów.
enum class WartosciAtrybutow {
    zostaw,            // czytnik czyta wartości w cudzysłowach gramatyką XML
    nawiasyJakoEncje,  // nawiasyWWartosciachJakoEncje: czyszczenie czytnika zdejmuje cudzysłowy
};

// Kroki na świeżo wczytanym tekście pliku: komentarze i CDATA, kodowanie (przekodujPlikXml), odwołania znakowe
// (rozwiazOdwolaniaZnakowe), nawiasy w wartościach atrybutów, potem zamknietyElementGlowny. Czytnik sprawdza najpierw
// swoje znaczniki, a plik urwany odrzuca dopiero po nich (odrzucPlikNiekompletny), kodowanie zgłasza na końcu
// (przyjmijKodowaniePliku).
PrzygotowanyTekstXml przygotujTekstXml(std::string& tekst, SekcjeCdata cdata,
                                       WartosciAtrybutow wartosci = WartosciAtrybutow::nawiasyJakoEncje);
