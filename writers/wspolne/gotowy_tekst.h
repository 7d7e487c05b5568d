// Kawałek pliku złożony raz przez program i pisany potem wiele razy (wiersze kontrahenta, stałe elementy
// z wartością z tabeli, kody po zamianach XML). Składa się go tymi samymi regułami co strumień: stały tekst
// wprost, każdy inny tekst z bajtami sterującymi jako odstęp, liczby cyframi, tekst XML po zamianach (tekst_xml.h); tak
// samo powstaje treść zabrana ze strumienia bez pliku (zabierzTresc). Strumień przepisuje go więc bez ponownego
// sprawdzania, a tekstu spoza tych reguł gotowy tekst nie przyjmie.
//
//   GotowyTekst wiersz;
//   wiersz << "\t<knt_Id>" << xml(numer) << "</knt_Id>\r\n";
//   plik << wiersz;
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "writers/wspolne/literal.h"
#include "writers/wspolne/znaki_sterujace.h"

// Tekst wartości: wszystko, co daje widok tekstu, poza tablicą znaków (literał to Literal).
template <class T>
concept TekstWartosci = std::convertible_to<const T&, std::string_view> && !std::is_array_v<T>;

struct TekstXml;
class StrumienWyjsciowy;

class GotowyTekst {
public:
    GotowyTekst() = default;

    GotowyTekst& operator<<(Literal staly) {
        tekst.append(staly.widok());
        return *this;
    }
    template <TekstWartosci T>
    GotowyTekst& operator<<(const T& wartosc) {
        dopiszWartosc(wartosc);
        return *this;
    }
    GotowyTekst& operator<<(char znak) {
        tekst.push_back(znakWartosci(znak));
        return *this;
    }
    template <std::integral Calkowita>
        requires(!std::same_as<Calkowita, char> && !std::same_as<Calkowita, bool>)
    GotowyTekst& operator<<(Calkowita liczba) {
        char cyfry[24];
        tekst.append(cyfry, std::to_chars(cyfry, cyfry + sizeof cyfry, liczba).ptr);
        return *this;
    }
    GotowyTekst& operator<<(const GotowyTekst& inny) {
        tekst.append(inny.tekst);
        return *this;
    }

    void clear() { tekst.clear(); }
    void reserve(std::size_t bajty) { tekst.reserve(bajty); }
    bool empty() const { return tekst.empty(); }
    std::size_t size() const { return tekst.size(); }
    std::string_view widok() const { return tekst; }
    bool operator==(const GotowyTekst&) const = default;

private:
    friend class StrumienWyjsciowy;
    friend GotowyTekst& operator<<(GotowyTekst& cel, const TekstXml& wartosc);

    void dopiszWartosc(std::string_view wartosc) {
        const std::size_t poczatek = tekst.size();
        tekst.append(wartosc);
        if (maSterujacy(wartosc.data(), wartosc.size())) zamienSterujace(tekst.data() + poczatek, wartosc.size());
    }

    std::string tekst;
};

// Wiersze złożone przez klasę formatu, która sama zamienia bajty sterujące wartości, a wiersze kończy tylko CR LF
// (wiersze EDI++ składane całą sekcją naraz): strumień przepisuje je bez sprawdzania. Zbudować je może tylko
// klasa Sklad, więc tej obietnicy dotrzymuje jedno miejsce, jej kod.
template <class Sklad>
class WierszeSkladu {
public:
    std::string_view widok() const { return tekst; }

private:
    friend Sklad;
    explicit WierszeSkladu(std::string_view wiersze) : tekst(wiersze) {}

    std::string_view tekst;
};
