// Teksty w plikach XML eksportów. Każdy tekst z dokumentu, wiersza kontrahenta czy ustawień idzie do pliku
// przez xml() (treść elementu) albo atrybutXml() (wartość atrybutu w cudzysłowach), więc plik jest
// poprawnym XML bez względu na tekst:
//   & < > jako &amp; &lt; &gt;, w atrybucie także " jako &quot;;
//   znaki sterujące poza tabulatorem (XML 1.0 ich nie dopuszcza, nawet jako odwołań) jako odstęp;
//   bajty, których strona kodowa pliku nie zna, jako odstęp: w Windows-1250 0x81 0x83 0x88 0x90 0x98,
//   w UTF-8 każdy bajt spoza poprawnej sekwencji.
// Cięcie do długości robi się przed tym (liczy znaki tekstu, nie encji). Stałe teksty eksportu pisze się
// wprost. Tekst po zamianach, który idzie do pliku kilka razy, składa się raz w GotowyTekst.
//
//   plik << "<knt_Nazwa>" << xml(nazwa) << "</knt_Nazwa>" << koniecWiersza;
//   zapiszElementXml(plik, "knt_Nazwa", nazwa, "\t\t");      // to samo z wcięciem, w jednym wierszu
//   plik << "<WIERSZ NAZWA=\"" << atrybutXml(nazwaUtf8, StronaKodowa::utf8) << "\"/>" << koniecWiersza;
//   numerXml.clear();
//   numerXml << xml(d.numerDok);                               // GotowyTekst, potem plik << numerXml
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "writers/wspolne/strumien_wyjsciowy.h"

// Strona kodowa pliku wyjściowego: Windows-1250 jak w programie albo UTF-8 (bez znacznika BOM).
enum class StronaKodowa { cp1250, utf8 };

struct TekstXml {
    std::string_view tekst;
    bool atrybut;
    StronaKodowa strona;
};

inline TekstXml xml(std::string_view tekst, StronaKodowa strona = StronaKodowa::cp1250) {
    return {tekst, false, strona};
}
inline TekstXml atrybutXml(std::string_view tekst, StronaKodowa strona = StronaKodowa::cp1250) {
    return {tekst, true, strona};
}

// Tekst po zamianach, jak trafi do pliku; dopiszTekstXml dokłada go na koniec cel.
std::string tekstXml(const TekstXml& tekst);
void dopiszTekstXml(std::string& cel, const TekstXml& tekst);
StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const TekstXml& tekst);
GotowyTekst& operator<<(GotowyTekst& cel, const TekstXml& tekst);

// Wiersz pliku: wcięcie, "<znacznik>", tekst z zamianami, "</znacznik>", koniec wiersza. Znacznik i wcięcie
// to stałe programu: idą do pliku bez sprawdzania.
// W miejscu wywołania: stałe znacznik i wcięcie kopiuje się tam ze znaną długością.
[[gnu::always_inline]] inline void zapiszElementXml(StrumienWyjsciowy& plik, Literal znacznik, std::string_view tekst,
                                                   Literal wciecie = {}, StronaKodowa strona = StronaKodowa::cp1250) {
    if (!wciecie.empty()) plik << wciecie;
    plik.otworzZnacznik(znacznik) << xml(tekst, strona);
    plik.zamknijZnacznik(znacznik, true);
}

// Wiersz pliku z wartością, którą strumień pisze własnym zapisem: kwota (miejsca dziesiętne strumienia), liczba
// całkowita albo wartość formatu z własnym operatorem << (np. sekcja CDATA). Tekst idzie przez wersję wyżej,
// z zamianami.
template <class Wartosc>
    requires(!TekstWartosci<Wartosc> && !std::is_array_v<Wartosc>)
[[gnu::always_inline]] inline void zapiszElementXml(StrumienWyjsciowy& plik, Literal znacznik, const Wartosc& wartosc,
                                                   Literal wciecie = {}) {
    if (!wciecie.empty()) plik << wciecie;
    plik.otworzZnacznik(znacznik) << wartosc;
    plik.zamknijZnacznik(znacznik, true);
}

// Wiersz pliku ze stałą programu jako wartością (bez znaków XML, sterujących i bajtów bez znaku) albo z tekstem
// złożonym już po zamianach (GotowyTekst): bez zamian i sprawdzania. W nagłówku: stałe znaczniki kopiuje się
// w miejscu wywołania (stałe wcięcie i koniec wiersza też). koniecWiersza false: element w środku wiersza (plik
// bez podziału na wiersze elementów).
[[gnu::always_inline]] inline void zapiszElementStaly(StrumienWyjsciowy& plik, Literal znacznik, Literal wartosc,
                                                     Literal wciecie = {}, bool koniecWiersza = true) {
    if (!wciecie.empty()) plik << wciecie;
    plik.otworzZnacznik(znacznik) << wartosc;
    plik.zamknijZnacznik(znacznik, koniecWiersza);
}
[[gnu::always_inline]] inline void zapiszElementStaly(StrumienWyjsciowy& plik, Literal znacznik,
                                                     const GotowyTekst& wartosc, Literal wciecie = {},
                                                     bool koniecWiersza = true) {
    if (!wciecie.empty()) plik << wciecie;
    plik.otworzZnacznik(znacznik) << wartosc;
    plik.zamknijZnacznik(znacznik, koniecWiersza);
}

// Element w środku wiersza (plik, w którym cały dokument jest jednym wierszem): bez wcięcia i końca wiersza.
// Tekst z zamianami XML w podanej stronie kodowej, stała programu i gotowy tekst bez zamian.
[[gnu::always_inline]] inline void zapiszElementWWierszu(StrumienWyjsciowy& plik, Literal znacznik,
                                                        std::string_view tekst, StronaKodowa strona) {
    plik.otworzZnacznik(znacznik) << xml(tekst, strona);
    plik.zamknijZnacznik(znacznik);
}
[[gnu::always_inline]] inline void zapiszElementWWierszu(StrumienWyjsciowy& plik, Literal znacznik, Literal wartosc) {
    zapiszElementStaly(plik, znacznik, wartosc, {}, false);
}
[[gnu::always_inline]] inline void zapiszElementWWierszu(StrumienWyjsciowy& plik, Literal znacznik,
                                                        const GotowyTekst& wartosc) {
    zapiszElementStaly(plik, znacznik, wartosc, {}, false);
}
// Wartość własnym zapisem strumienia (kwota, liczba całkowita) w środku wiersza.
template <class Wartosc>
    requires(!TekstWartosci<Wartosc> && !std::is_array_v<Wartosc>)
[[gnu::always_inline]] inline void zapiszElementWWierszu(StrumienWyjsciowy& plik, Literal znacznik,
                                                        const Wartosc& wartosc) {
    plik.otworzZnacznik(znacznik) << wartosc;
    plik.zamknijZnacznik(znacznik);
}
