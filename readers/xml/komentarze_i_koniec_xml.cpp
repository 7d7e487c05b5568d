#include "readers/xml/komentarze_i_koniec_xml.h"

#include "model/koniec_znacznika.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;
constexpr std::string_view OTWARCIE_KOMENTARZA = "<!--";
constexpr std::string_view ZAMKNIECIE_KOMENTARZA = "-->";
constexpr std::string_view OTWARCIE_CDATA = "<![CDATA[";
constexpr std::string_view ZAMKNIECIE_CDATA = "]]>";

// Tylko '&' i '<' muszą być encjami; '>' zostaje znakiem, jak w tekście bez osłony (czytniki JPK nie
// rozkodowują "&gt;").
void dopiszJakoTekst(std::string& wynik, std::string_view tresc) {
    for (char z : tresc) {
        switch (z) {
            case '&': wynik += "&amp;"; break;
            case '<': wynik += "&lt;"; break;
            default: wynik += z;
        }
    }
}

}  // namespace

void usunKomentarzeXml(std::string& tekst, SekcjeCdata cdata) {
    const std::string_view t(tekst);
    std::string wynik;
    bool zmieniony = false;
    std::size_t przepisane = 0;  // tekst przed tą pozycją jest już w wyniku (gdy zmieniony)
    auto przepiszDo = [&](std::size_t poz) {
        if (!zmieniony) {
            wynik.reserve(t.size());
            zmieniony = true;
        }
        wynik.append(t, przepisane, poz - przepisane);
    };
    // Kandydatem jest każdy "<!"; szukany jest sam '!' (w XML rzadki), bez zatrzymywania się na każdym '<'.
    for (std::size_t i = t.find('!', 1); i != BRAK;) {
        const std::size_t p = i - 1;
        std::size_t dalej = i + 1;
        if (t[p] == '<' && t.substr(p, OTWARCIE_KOMENTARZA.size()) == OTWARCIE_KOMENTARZA) {
            const std::size_t koniec = t.find(ZAMKNIECIE_KOMENTARZA, p + OTWARCIE_KOMENTARZA.size());
            dalej = koniec == BRAK ? t.size() : koniec + ZAMKNIECIE_KOMENTARZA.size();
            przepiszDo(p);
            przepisane = dalej;
        } else if (t[p] == '<' && t.substr(p, OTWARCIE_CDATA.size()) == OTWARCIE_CDATA) {
            const std::size_t koniec = t.find(ZAMKNIECIE_CDATA, p + OTWARCIE_CDATA.size());
            const std::size_t koniecTresci = koniec == BRAK ? t.size() : koniec;
            dalej = koniec == BRAK ? t.size() : koniec + ZAMKNIECIE_CDATA.size();
            if (cdata == SekcjeCdata::jakoTekst) {
                przepiszDo(p);
                const std::size_t poczatekTresci = p + OTWARCIE_CDATA.size();
                dopiszJakoTekst(wynik, t.substr(poczatekTresci, koniecTresci - poczatekTresci));
                przepisane = dalej;
            }
        }
        i = dalej >= t.size() ? BRAK : t.find('!', dalej);
    }
    if (!zmieniony) return;
    wynik.append(t, przepisane, BRAK);
    tekst.swap(wynik);
}

bool zamknietyElementGlowny(std::string_view t) {
    // Element główny: pierwszy '<' z nazwą (nie deklaracja "<?", nie "<!", nie zamknięcie).
    std::size_t p = t.find('<');
    while (p != BRAK && p + 1 < t.size()) {
        const char z = t[p + 1];
        if (z != '?' && z != '!' && z != '/' && z != '>' && !bialyZnakXml(z)) break;
        p = t.find('<', p + 1);
    }
    if (p == BRAK || p + 1 >= t.size()) return true;
    std::size_t k = p + 1;
    while (k < t.size() && t[k] != '>' && t[k] != '/' && !bialyZnakXml(t[k])) ++k;
    const std::string_view nazwa = t.substr(p + 1, k - p - 1);
    const std::size_t nawias = t.find('>', k);
    if (nawias == BRAK) return false;  // urwany już w znaczniku otwarcia
    if (t[nawias - 1] == '/') return true;
    // Zamknięcia "</" od końca (w całym pliku stoi tam zamknięcie główne): nazwa, same odstępy, '>'.
    // Porównanie nazwy kończy się na pierwszym innym bajcie, więc i długa nazwa nie daje pracy kwadratowej.
    for (std::size_t z = t.rfind("</"); z != BRAK && z > nawias; z = t.rfind("</", z - 1)) {
        if (t.substr(z + 2, nazwa.size()) != nazwa) continue;
        std::size_t za = z + 2 + nazwa.size();
        while (za < t.size() && bialyZnakXml(t[za])) ++za;
        if (za < t.size() && t[za] == '>') return true;
    }
    return false;
}

bool przygotujTekstXml(std::string& tekst, SekcjeCdata cdata, KodowanieFormatuXml kodowanie) {
    przekodujPlikXml(tekst, kodowanie);
    usunKomentarzeXml(tekst, cdata);
    // Po komentarzach: "&#" w komentarzu nie jest odwołaniem.
    rozwiazOdwolaniaZnakowe(tekst);
    return zamknietyElementGlowny(tekst);
}
