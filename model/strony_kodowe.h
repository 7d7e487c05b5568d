// Przejścia między UTF-8 a Windows-1250 według stałych tablic (nie ogólnym konwerterem).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bajty spoza znaków UTF-8, które czytnik zamienia na odstęp.
struct OdstepyZaBajty {
    bool ampersand = false;  // '&'
    bool bajt03 = false;     // bajt 03
    bool bajtAD = false;     // bajt AD, który nie należy do znaku UTF-8
};

// Jedno przekodowanie UTF-8 na Windows-1250 dla wszystkich czytników: znak, który strona ma, staje się jej
// bajtem; inny swoją literą bez znaków diakrytycznych (ñ na n, Ø na O, Œ na OE), cyrylica i greka zapisem
// łacińskim, odstęp typograficzny zwykłym, znak niewidoczny (BOM, łącznik zerowej szerokości) niczym, a reszta
// "?". Znak łączący (akcent zapisu rozłożonego) składa się z literą przed nim, gdy strona ma taką literę, inaczej
// znika. Bajt, który nie zaczyna poprawnego znaku UTF-8, zostaje bajtem Windows-1250 (plik mieszany), bajt AD
// odstępem; końcowe bajty NUL znikają.
std::string konwertujUtf8NaCp1250(const std::string& tekst);
// To samo w miejscu, bez drugiej kopii tekstu (kopia tylko wtedy, gdy zapis łaciński jest dłuższy od znaku).
void konwertujUtf8NaCp1250WMiejscu(std::string& tekst);
// To samo przekodowanie z odstępami za wybrane bajty; końcowe bajty NUL zostają.
void przekodujUtf8WMiejscu(std::string& tekst, OdstepyZaBajty odstepy);

// Co przekodowanie mija po drodze: bajt spoza znaku UTF-8 (zostaje bajtem Windows-1250) i poprawny znak wielobajtowy,
// którego strona nie ma (znakStrony); wejscie to pozycja w tekście przed przekodowaniem (tekst od niej dalej jest
// jeszcze nietknięty), wynik pozycja zapisu w tekście przekodowanym.
class ObserwatorPrzekodowania {
public:
    virtual void obcyBajt(std::size_t wejscie, std::size_t wynik) = 0;
    virtual void znakSpozaStrony(std::size_t wejscie, std::size_t wynik) = 0;

protected:
    ~ObserwatorPrzekodowania() = default;
};
// przekodujUtf8WMiejscu z obserwatorem.
void przekodujUtf8WMiejscu(std::string& tekst, OdstepyZaBajty odstepy, ObserwatorPrzekodowania& obserwator);

// Zapis znaku Unicode w Windows-1250 według tej samej tablicy; pusty: znak niewidoczny.
std::string_view zapisZnakuCp1250(char32_t znak);
// Czy strona Windows-1250 ma ten znak (swoim bajtem, nie zamiennikiem).
bool znakStrony(char32_t znak);
// Długość poprawnego znaku UTF-8 wielobajtowego od dane[0] (2..4) i jego numer; 0, gdy go tam nie ma.
std::size_t znakUtf8(const char* dane, std::size_t n, char32_t& znak);
// Czy cały tekst jest poprawnym UTF-8 z co najmniej jednym znakiem wielobajtowym (sam ASCII: nie).
bool czyUtf8ZLiterami(std::string_view tekst);
// Czy cały tekst jest poprawnym UTF-8 (sam ASCII też).
bool czyPoprawnyUtf8(std::string_view tekst);

// Czy dwa bajty od p to dwie wielkie polskie litery Windows-1250, które razem są poprawnym znakiem UTF-8: pierwsza
// Ć, Ę, Ń albo Ó, druga Ł, Ą, Ż, Ś albo Ź ("ÓŁ" to D3 A3, "ĘŚ" w "CZĘŚĆ" to CA 8C). Żadna taka para nie jest znakiem
// strony (to znaki cyrylicy i rzadkie łacińskie).
bool paraWielkichLiter(const char* p);

// Kodowanie, w którym format zwykle zapisuje pliki.
enum class KodowanieFormatu { utf8, cp1250 };
// Czy plik czytać jako UTF-8: jedna decyzja dla całego pliku, z jego bajtów. Plik bez BOM jest w Windows-1250,
// gdy ma bajty spoza poprawnych znaków UTF-8, a żaden poprawny znak nie jest znakiem strony (takie znaki to
// przypadkowe pary bajtów Windows-1250), albo gdy jego jedyne znaki UTF-8 to pary wielkich polskich liter
// ("ÓŁ" w "SPÓŁKA" to poprawny znak cyrylicy). Format w UTF-8 przekodowuje każdy inny plik, także UTF-8
// z pojedynczym obcym bajtem; format w Windows-1250 tylko plik z BOM albo poprawny UTF-8 ze znakiem innym niż
// taka para.
bool czyCzytacJakoUtf8(std::string_view tekst, KodowanieFormatu format);
// Bajty ISO-8859-2 na Windows-1250 w miejscu (strony różnią się w A0..BF: Ą Ś Ź ą ś ź Š Ť Ž Ľ i znaki);
// bajty 80..9F, których ISO-8859-2 nie używa, zostają.
void iso8859_2NaCp1250WMiejscu(std::string& tekst);

std::string konwertujCp1250NaUtf8(const std::string& tekst);
// Pierwsze n bajtów tekstu UTF-8, bez rozcinania litery o bajcie wiodącym C3, C4, C5.
std::string przytnijTekstUtf8(const std::string& tekst, std::size_t n);
