// Sprawdzenie plików wyjściowych eksportów w celach fuzz, bez programów z zewnątrz (cel sprawdza każde
// wejście sam, awaria zostaje w artefaktach libFuzzer):
//   XML: ścisły, liniowy czytnik składni bez DTD: deklaracja, jeden korzeń, zrównoważone znaczniki,
//     poprawne nazwy, atrybuty w cudzysłowach bez powtórzeń, '&' tylko jako odwołanie, '<' tylko jako
//     znacznik, "]]>" nie w tekście (CDATA kończy się na pierwszym), znaki dopuszczalne w XML 1.0 i bajty
//     poprawne w kodowaniu z deklaracji (UTF-8 albo windows-1250);
//   pliki tekstowe: jednakowe końce wierszy, bez samotnych CR, i budowa wiersza rodzaju pliku, która
//     wykrywa pole rozbite na dwa wiersze.
// Pusty opis: plik dobry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Sprawdzenie nie daje pokrycia: libFuzzer ma szukać nowych dróg w programie, nie w sprawdzeniu (inaczej
// korpus rośnie o wejścia, które różnią się tylko budową pliku, a każde wejście kosztuje więcej).
#if defined(__clang__)
#define FUZZ_BEZ_POKRYCIA __attribute__((no_sanitize("coverage")))
#else
#define FUZZ_BEZ_POKRYCIA
#endif

namespace fuzz {

namespace szczegoly {

FUZZ_BEZ_POKRYCIA inline bool odstepXml(unsigned char b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; }

FUZZ_BEZ_POKRYCIA inline bool poczatekNazwy(unsigned char b) {
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == ':' || b >= 0x80;
}

FUZZ_BEZ_POKRYCIA inline bool znakNazwy(unsigned char b) {
    return poczatekNazwy(b) || (b >= '0' && b <= '9') || b == '-' || b == '.';
}

FUZZ_BEZ_POKRYCIA inline bool znakXml(std::uint32_t z) {
    return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD) ||
           (z >= 0x10000 && z <= 0x10FFFF);
}

FUZZ_BEZ_POKRYCIA inline char mala(char z) { return z >= 'A' && z <= 'Z' ? static_cast<char>(z - 'A' + 'a') : z; }

FUZZ_BEZ_POKRYCIA inline bool rowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (mala(a[i]) != mala(b[i])) return false;
    return true;
}

FUZZ_BEZ_POKRYCIA inline std::string naBajcie(const char* opis, std::size_t p) {
    return opis + (" na bajcie " + std::to_string(p));
}

FUZZ_BEZ_POKRYCIA inline std::size_t ileZnakow(std::string_view t, char z) {
    std::size_t n = 0;
    for (char c : t) n += c == z;
    return n;
}

// Znaki pliku: w UTF-8 poprawne sekwencje znaków XML, w windows-1250 bajty, które ta strona zna;
// w obu bez sterujących poza tabulatorem, CR i LF.
FUZZ_BEZ_POKRYCIA inline std::string bledyZnakow(std::string_view t, bool utf8) {
    const auto* b = reinterpret_cast<const unsigned char*>(t.data());
    for (std::size_t p = 0; p < t.size();) {
        const unsigned char b0 = b[p];
        if (b0 < 0x80) {
            if (!znakXml(b0)) return naBajcie("znak sterujący", p);
            ++p;
            continue;
        }
        if (!utf8) {
            if (b0 == 0x81 || b0 == 0x83 || b0 == 0x88 || b0 == 0x90 || b0 == 0x98)
                return naBajcie("bajt spoza windows-1250", p);
            ++p;
            continue;
        }
        std::size_t n = 0;
        std::uint32_t z = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            n = 2;
            z = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            n = 3;
            z = b0 & 0x0Fu;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            n = 4;
            z = b0 & 0x07u;
        } else {
            return naBajcie("bajt spoza UTF-8", p);
        }
        if (p + n > t.size()) return naBajcie("urwana sekwencja UTF-8", p);
        for (std::size_t i = 1; i < n; ++i) {
            if ((b[p + i] & 0xC0) != 0x80) return naBajcie("zła sekwencja UTF-8", p);
            z = (z << 6) | (b[p + i] & 0x3Fu);
        }
        const std::uint32_t najmniejszy = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (z < najmniejszy) return naBajcie("nadmiarowy zapis UTF-8", p);
        if (!znakXml(z)) return naBajcie("znak niedopuszczalny w XML", p);
        p += n;
    }
    return "";
}

// Czytnik składni XML: jedno przejście, pierwszy błąd kończy czytanie.
class CzytnikXml {
public:
    FUZZ_BEZ_POKRYCIA explicit CzytnikXml(std::string_view tekst) : t(tekst) {}

    FUZZ_BEZ_POKRYCIA std::string czytaj() {
        bool utf8 = true;
        if (t.substr(0, 3) == "\xEF\xBB\xBF") p = 3;
        const bool bom = p == 3;
        if (t.substr(p, 5) == "<?xml" && p + 5 < t.size() && odstepXml(b(p + 5))) {
            std::string_view kodowanie;
            if (!deklaracja(kodowanie)) return blad;
            if (rowneBezWielkosci(kodowanie, "windows-1250")) {
                if (bom) return "znacznik BOM przy kodowaniu windows-1250";
                utf8 = false;
            } else if (!kodowanie.empty() && !rowneBezWielkosci(kodowanie, "utf-8")) {
                return "nieznane kodowanie: " + std::string(kodowanie);
            }
        }
        if (std::string znaki = bledyZnakow(t, utf8); !znaki.empty()) return znaki;
        if (!pozaKorzeniem(true)) return blad;
        if (!element()) return blad;
        if (!pozaKorzeniem(false)) return blad;
        return "";
    }

private:
    FUZZ_BEZ_POKRYCIA unsigned char b(std::size_t i) const { return static_cast<unsigned char>(t[i]); }
    FUZZ_BEZ_POKRYCIA bool koniec() const { return p >= t.size(); }
    FUZZ_BEZ_POKRYCIA bool jest(std::string_view s) const { return t.substr(p, s.size()) == s; }
    FUZZ_BEZ_POKRYCIA bool zly(const std::string& opis) {
        blad = opis + " na bajcie " + std::to_string(p);
        return false;
    }
    FUZZ_BEZ_POKRYCIA void odstepy() {
        while (!koniec() && odstepXml(b(p))) ++p;
    }
    FUZZ_BEZ_POKRYCIA bool nazwa(std::string_view& wynik) {
        const std::size_t poczatek = p;
        if (koniec() || !poczatekNazwy(b(p))) return zly("oczekiwana nazwa");
        while (!koniec() && znakNazwy(b(p))) ++p;
        wynik = t.substr(poczatek, p - poczatek);
        return true;
    }

    // Wartość w cudzysłowach (deklaracji albo atrybutu); w atrybucie '<' zakazane, a '&' to odwołanie.
    FUZZ_BEZ_POKRYCIA bool wartosc(std::string_view& wynik, bool atrybut) {
        if (koniec() || (b(p) != '"' && b(p) != '\'')) return zly("wartość bez cudzysłowu");
        const char cudzyslow = t[p++];
        const std::size_t poczatek = p;
        while (!koniec() && t[p] != cudzyslow) {
            if (atrybut && t[p] == '<') return zly("'<' w wartości atrybutu");
            if (atrybut && t[p] == '&') {
                if (!odwolanie()) return false;
            } else {
                ++p;
            }
        }
        if (koniec()) return zly("niedomknięty cudzysłów");
        wynik = t.substr(poczatek, p - poczatek);
        ++p;
        return true;
    }

    // '=' z odstępami wokół.
    FUZZ_BEZ_POKRYCIA bool rownaSie() {
        odstepy();
        if (koniec() || t[p] != '=') return zly("oczekiwane '='");
        ++p;
        odstepy();
        return true;
    }

    // <?xml version="1.0" [encoding="..."] [standalone="yes|no"] ?>, pola w tej kolejności.
    FUZZ_BEZ_POKRYCIA bool deklaracja(std::string_view& kodowanie) {
        p += 5;
        const std::string_view pola[] = {"version", "encoding", "standalone"};
        std::size_t nastepne = 0;
        for (;;) {
            const std::size_t przed = p;
            odstepy();
            if (jest("?>")) break;
            if (p == przed) return zly("brak odstępu w deklaracji");
            std::string_view nazwaPola, wartoscPola;
            if (!nazwa(nazwaPola) || !rownaSie() || !wartosc(wartoscPola, false)) return false;
            const std::size_t poprzednie = nastepne;
            while (nastepne < std::size(pola) && nazwaPola != pola[nastepne]) ++nastepne;
            if (nastepne == std::size(pola)) return zly("złe pole deklaracji");
            if (poprzednie == 0 && nastepne != 0) return zly("deklaracja bez wersji");
            if (nastepne == 0 && wartoscPola != "1.0") return zly("wersja XML inna niż 1.0");
            if (nastepne == 1) kodowanie = wartoscPola;
            if (nastepne == 2 && wartoscPola != "yes" && wartoscPola != "no") return zly("złe standalone");
            ++nastepne;
        }
        if (nastepne == 0) return zly("deklaracja bez wersji");
        p += 2;
        return true;
    }

    // Odwołanie od '&': jedna z pięciu encji XML albo znak dopuszczalny w XML.
    FUZZ_BEZ_POKRYCIA bool odwolanie() {
        ++p;
        if (!koniec() && t[p] == '#') {
            ++p;
            const bool szesnastkowo = !koniec() && t[p] == 'x';
            if (szesnastkowo) ++p;
            std::uint32_t znak = 0;
            std::size_t cyfr = 0;
            for (; !koniec() && t[p] != ';'; ++p, ++cyfr) {
                const unsigned char c = b(p);
                std::uint32_t cyfra;
                if (c >= '0' && c <= '9')
                    cyfra = c - '0';
                else if (szesnastkowo && c >= 'a' && c <= 'f')
                    cyfra = c - 'a' + 10;
                else if (szesnastkowo && c >= 'A' && c <= 'F')
                    cyfra = c - 'A' + 10;
                else
                    return zly("zła cyfra w odwołaniu do znaku");
                znak = znak * (szesnastkowo ? 16 : 10) + cyfra;
                if (znak > 0x110000) znak = 0x110000;
            }
            if (koniec() || cyfr == 0) return zly("niedokończone odwołanie do znaku");
            if (!znakXml(znak)) return zly("odwołanie do znaku niedopuszczalnego w XML");
            ++p;
            return true;
        }
        std::string_view encja;
        if (!nazwa(encja)) return zly("'&' bez odwołania");
        if (koniec() || t[p] != ';') return zly("'&' bez odwołania");
        if (encja != "amp" && encja != "lt" && encja != "gt" && encja != "quot" && encja != "apos")
            return zly("nieznana encja " + std::string(encja));
        ++p;
        return true;
    }

    // <!-- ... --> bez "--" w środku.
    FUZZ_BEZ_POKRYCIA bool komentarz() {
        p += 4;
        for (; !koniec(); ++p) {
            if (t[p] == '-' && p + 1 < t.size() && t[p + 1] == '-') {
                if (p + 2 < t.size() && t[p + 2] == '>') {
                    p += 3;
                    return true;
                }
                return zly("\"--\" w komentarzu");
            }
        }
        return zly("niedomknięty komentarz");
    }

    // <?cel ...?>, cel różny od "xml".
    FUZZ_BEZ_POKRYCIA bool instrukcja() {
        p += 2;
        std::string_view cel;
        if (!nazwa(cel)) return false;
        if (rowneBezWielkosci(cel, "xml")) return zly("deklaracja XML nie na początku pliku");
        if (jest("?>")) {
            p += 2;
            return true;
        }
        if (koniec() || !odstepXml(b(p))) return zly("zła instrukcja przetwarzania");
        const std::size_t koniecInstrukcji = t.find("?>", p);
        if (koniecInstrukcji == std::string_view::npos) return zly("niedomknięta instrukcja przetwarzania");
        p = koniecInstrukcji + 2;
        return true;
    }

    // Przed korzeniem i po nim: odstępy, komentarze i instrukcje przetwarzania.
    FUZZ_BEZ_POKRYCIA bool pozaKorzeniem(bool przed) {
        for (;;) {
            odstepy();
            if (koniec()) return przed ? zly("brak elementu głównego") : true;
            if (jest("<!--")) {
                if (!komentarz()) return false;
            } else if (jest("<?")) {
                if (!instrukcja()) return false;
            } else if (jest("<!")) {
                return zly("deklaracja typu dokumentu albo CDATA poza elementem");
            } else if (t[p] == '<') {
                return przed ? true : zly("drugi element główny");
            } else {
                return zly(przed ? "tekst przed elementem głównym" : "tekst po elemencie głównym");
            }
        }
    }

    // Znacznik otwierający od '<' (bez '/'); true i pusty gdy "/>".
    FUZZ_BEZ_POKRYCIA bool znacznikOtwierajacy(std::string_view& nazwaElementu, bool& pusty) {
        ++p;
        if (!nazwa(nazwaElementu)) return false;
        atrybuty.clear();
        for (;;) {
            const std::size_t przed = p;
            odstepy();
            if (koniec()) return zly("niedomknięty znacznik");
            if (t[p] == '>' || jest("/>")) {
                pusty = t[p] == '/';
                p += pusty ? 2 : 1;
                return true;
            }
            if (p == przed) return zly("brak odstępu przed atrybutem");
            std::string_view nazwaAtrybutu, wartoscAtrybutu;
            if (!nazwa(nazwaAtrybutu) || !rownaSie() || !wartosc(wartoscAtrybutu, true)) return false;
            for (std::string_view wczesniejszy : atrybuty)
                if (wczesniejszy == nazwaAtrybutu) return zly("powtórzony atrybut " + std::string(nazwaAtrybutu));
            atrybuty.push_back(nazwaAtrybutu);
        }
    }

    // Element główny z całą treścią; stos otwartych elementów zamiast rekurencji.
    FUZZ_BEZ_POKRYCIA bool element() {
        std::vector<std::string_view> stos;
        std::string_view nazwaElementu;
        bool pusty = false;
        if (!znacznikOtwierajacy(nazwaElementu, pusty)) return false;
        if (!pusty) stos.push_back(nazwaElementu);
        std::size_t poczatekTekstu = p;
        while (!stos.empty()) {
            if (koniec()) return zly("niedomknięty element " + std::string(stos.back()));
            const char z = t[p];
            if (z == '&') {
                if (!odwolanie()) return false;
                poczatekTekstu = p;
                continue;
            }
            if (z == '>' && p >= poczatekTekstu + 2 && t[p - 1] == ']' && t[p - 2] == ']')
                return zly("\"]]>\" w tekście");
            if (z != '<') {
                ++p;
                continue;
            }
            if (jest("</")) {
                p += 2;
                std::string_view zamykany;
                if (!nazwa(zamykany)) return false;
                odstepy();
                if (koniec() || t[p] != '>') return zly("niedomknięty znacznik zamykający");
                if (zamykany != stos.back())
                    return zly("</" + std::string(zamykany) + "> zamyka <" + std::string(stos.back()) + ">");
                ++p;
                stos.pop_back();
            } else if (jest("<!--")) {
                if (!komentarz()) return false;
            } else if (jest("<![CDATA[")) {
                const std::size_t koniecCdata = t.find("]]>", p + 9);
                if (koniecCdata == std::string_view::npos) return zly("niedomknięta sekcja CDATA");
                p = koniecCdata + 3;
            } else if (jest("<?")) {
                if (!instrukcja()) return false;
            } else if (jest("<!")) {
                return zly("deklaracja w treści elementu");
            } else {
                if (!znacznikOtwierajacy(nazwaElementu, pusty)) return false;
                if (!pusty) stos.push_back(nazwaElementu);
            }
            poczatekTekstu = p;
        }
        return true;
    }

    std::string_view t;
    std::size_t p = 0;
    std::string blad;
    std::vector<std::string_view> atrybuty;  // atrybuty bieżącego znacznika
};

// Wiersze pliku tekstowego: wszystkie kończą się tak samo (CR LF albo samo LF, według pierwszego), a poza
// końcami wierszy nie ma ani CR, ani LF.
FUZZ_BEZ_POKRYCIA inline std::string bledyKoncowWierszy(std::string_view t, std::vector<std::string_view>& wiersze) {
    const auto pierwszyLF = t.find('\n');
    const bool crlf = pierwszyLF != std::string_view::npos && pierwszyLF > 0 && t[pierwszyLF - 1] == '\r';
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && !(crlf && i + 1 < t.size() && t[i + 1] == '\n'))
            return "samotne CR na bajcie " + std::to_string(i);
        if (t[i] != '\n') continue;
        if (crlf != (i > 0 && t[i - 1] == '\r')) return "inny koniec wiersza na bajcie " + std::to_string(i);
        wiersze.push_back(t.substr(poczatek, i - poczatek - (crlf ? 1 : 0)));
        poczatek = i + 1;
    }
    if (poczatek < t.size()) wiersze.push_back(t.substr(poczatek));
    return "";
}

FUZZ_BEZ_POKRYCIA inline std::string opisWiersza(std::size_t n, std::string_view wiersz) {
    return "wiersz " + std::to_string(n + 1) + ": " + std::string(wiersz.substr(0, 200));
}

// EDI++: teksty w cudzysłowach (cudzysłów w tekście podwojony), więc w każdym wierszu parzysta liczba
// cudzysłowów; nieparzysta znaczy, że pole przechodzi do następnego wiersza.
FUZZ_BEZ_POKRYCIA inline std::string bledyCudzyslowow(const std::vector<std::string_view>& wiersze) {
    for (std::size_t n = 0; n < wiersze.size(); ++n)
        if (ileZnakow(wiersze[n], '"') % 2 != 0)
            return "nieparzyste cudzysłowy, " + opisWiersza(n, wiersze[n]);
    return "";
}

// CSV (pliki pomocnicze KNTR i MZRD): cały wiersz ma co najmniej 7 średników (KNTR eksportu EDI++ osiem pól,
// KNTR innych eksportów 10 pól z ';' za każdym, nagłówek KNTR 9, MZRD ponad 20), a wiersze danych (po
// nagłówku) tyle samo. Pole z końcem wiersza zostawia w jednym z kawałków mniej, średnik w tekście pola
// dokłada jeden i przesuwa dalsze kolumny. Pusty wiersz to kontrahent bez danych.
FUZZ_BEZ_POKRYCIA inline std::string bledyKolumn(const std::vector<std::string_view>& wiersze) {
    constexpr std::size_t NAJMNIEJ_SREDNIKOW = 7;
    constexpr std::size_t NIEZNANA = static_cast<std::size_t>(-1);
    std::size_t wDanych = NIEZNANA;
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        if (wiersze[n].empty()) continue;
        const std::size_t srednikow = ileZnakow(wiersze[n], ';');
        if (srednikow < NAJMNIEJ_SREDNIKOW) return "wiersz rozbity na dwa, " + opisWiersza(n, wiersze[n]);
        if (n == 0) continue;
        if (wDanych == NIEZNANA) wDanych = srednikow;
        if (srednikow != wDanych)
            return "inna liczba pól niż w wierszu danych przed nim, " + opisWiersza(n, wiersze[n]);
    }
    return "";
}

// Klucz=wartość (INI, IMP): każdy niepusty wiersz to [sekcja] albo klucz=wartość.
FUZZ_BEZ_POKRYCIA inline std::string bledyKluczy(const std::vector<std::string_view>& wiersze) {
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        const std::string_view w = wiersze[n];
        if (w.empty() || (w.front() == '[' && w.back() == ']') || w.find('=') != std::string_view::npos) continue;
        return "ani sekcja, ani klucz, " + opisWiersza(n, w);
    }
    return "";
}

// Tekst blokowy (Symfonia FK): po wcięciu tabulatorami wiersz otwiera blok ("Nazwa{"), zamyka go ("}")
// albo jest parą "klucz =wartość".
FUZZ_BEZ_POKRYCIA inline std::string bledyBlokow(const std::vector<std::string_view>& wiersze) {
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        std::string_view w = wiersze[n];
        while (!w.empty() && w.front() == '\t') w.remove_prefix(1);
        if (w.empty() || w == "}" || w.back() == '{' || w.find('=') != std::string_view::npos) continue;
        return "ani blok, ani klucz, " + opisWiersza(n, wiersze[n]);
    }
    return "";
}

struct RodzajPliku {
    std::string_view rozszerzenie;
    std::string (*sprawdzWiersze)(const std::vector<std::string_view>& wiersze);  // nullptr: XML
};

inline constexpr RodzajPliku RODZAJE_PLIKOW[] = {
    {".xml", nullptr},
    {".epp", bledyCudzyslowow},
    {".csv", bledyKolumn},
    {".ini", bledyKluczy},
    {".imp", bledyKluczy},
    {".txt", bledyBlokow},
};

}  // namespace szczegoly

FUZZ_BEZ_POKRYCIA inline std::string bledyXml(std::string_view bajty) { return szczegoly::CzytnikXml(bajty).czytaj(); }

// Plik wyjściowy według rozszerzenia nazwy (wielkość liter bez znaczenia); nieznane rozszerzenie jest błędem.
FUZZ_BEZ_POKRYCIA inline std::string bledyPlikuWyjsciowego(std::string_view nazwa, std::string_view bajty) {
    const std::size_t kropka = nazwa.rfind('.');
    const std::string_view rozszerzenie = kropka == std::string_view::npos ? std::string_view() : nazwa.substr(kropka);
    for (const szczegoly::RodzajPliku& rodzaj : szczegoly::RODZAJE_PLIKOW) {
        if (!szczegoly::rowneBezWielkosci(rodzaj.rozszerzenie, rozszerzenie)) continue;
        if (!rodzaj.sprawdzWiersze) return bledyXml(bajty);
        std::vector<std::string_view> wiersze;
        if (std::string blad = szczegoly::bledyKoncowWierszy(bajty, wiersze); !blad.empty()) return blad;
        return rodzaj.sprawdzWiersze(wiersze);
    }
    return "nieznany rodzaj pliku wyjściowego: " + std::string(nazwa);
}

}  // namespace fuzz
