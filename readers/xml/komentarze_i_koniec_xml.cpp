#include "readers/xml/komentarze_i_koniec_xml.h"

#include "model/koniec_znacznika.h"
#include "platform/szukanie_bajtow.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;
constexpr std::string_view OTWARCIE_KOMENTARZA = "<!--";
constexpr std::string_view ZAMKNIECIE_KOMENTARZA = "-->";
constexpr std::string_view OTWARCIE_CDATA = "<![CDATA[";
constexpr std::string_view ZAMKNIECIE_CDATA = "]]>";
constexpr std::string_view DEKLARACJA_XML = "<?xml";

// Tylko '&' i '<' muszą być encjami; '>' zostaje znakiem, jak w tekście bez osłony. zLiteralnymAmp: '&' zostaje znakiem (osłony zostają, czytnik czyta '&' w nich po swojemu).
void dopiszJakoTekst(std::string& wynik, std::string_view tresc, bool zLiteralnymAmp = false) {
    for (char z : tresc) {
        switch (z) {
            case '&': wynik += zLiteralnymAmp ? "&" : "&amp;"; break;
            case '<': wynik += "&lt;"; break;
            default: wynik += z;
        }
    }
}

// Pierwszy element od pozycji od: '<' z nazwą (nie deklaracja "<?", nie "<!", nie zamknięcie); npos: brak.
std::size_t poczatekElementu(std::string_view t, std::size_t od) {
    for (std::size_t p = t.find('<', od); p != BRAK && p + 1 < t.size(); p = t.find('<', p + 1)) {
        const char z = t[p + 1];
        if (z != '?' && z != '!' && z != '/' && z != '>' && !bialyZnakXml(z)) return p;
    }
    return BRAK;
}

// Nazwa elementu, którego '<' stoi na pozycji p: do '>', '/' albo odstępu.
std::string_view nazwaElementu(std::string_view t, std::size_t p) {
    std::size_t k = p + 1;
    while (k < t.size() && t[k] != '>' && t[k] != '/' && !bialyZnakXml(t[k])) ++k;
    return t.substr(p + 1, k - p - 1);
}

// Pozycja za '>' zamknięcia elementu, którego '<' stoi na pozycji p: pierwsze zamknięcie tej nazwy, przy którym
// liczba otwartych elementów tej nazwy spada do zera; npos, gdy go nie ma.
std::size_t koniecElementu(std::string_view t, std::size_t p) {
    const std::string_view nazwa = nazwaElementu(t, p);
    // Nazwa bez '<' i '/': porównania przy kolejnych kandydatach nie zachodzą na siebie (praca liniowa).
    if (nazwa.empty() || nazwa.find('<') != BRAK) return BRAK;
    NajblizszyKoniecZnacznika koniecZnacznika(t);
    const std::size_t nawias = koniecZnacznika.od(p);
    if (nawias == BRAK) return BRAK;
    if (t[nawias - 1] == '/') return nawias + 1;
    std::size_t otwarte = 1;
    for (std::size_t q = znakZaNawiasem(t, nawias + 1, nazwa[0]); q != BRAK; q = znakZaNawiasem(t, q + 1, nazwa[0])) {
        if (t.substr(q, nazwa.size()) != nazwa) continue;
        std::size_t za = q + nazwa.size();
        if (t[q - 1] == '<') {
            if (za >= t.size() || (t[za] != '>' && t[za] != '/' && !bialyZnakXml(t[za]))) continue;  // dłuższa nazwa
            const std::size_t koniec = koniecZnacznika.od(za);
            if (koniec == BRAK) return BRAK;
            if (t[koniec - 1] != '/') ++otwarte;
        } else if (q >= 2 && t[q - 2] == '<') {
            while (za < t.size() && bialyZnakXml(t[za])) ++za;
            if (za < t.size() && t[za] == '>' && --otwarte == 0) return za + 1;
        }
    }
    return BRAK;
}

// Pozycja za sekcją "<!...", która zaczyna się na pozycji p: za "-->" komentarza, za "]]>" sekcji CDATA, a inna
// ("<!DOCTYPE") za samym "<!"; npos: komentarz albo sekcja bez końca sięga do końca tekstu.
std::size_t zaSekcjaWykrzyknika(std::string_view t, std::size_t p) {
    if (t.substr(p, OTWARCIE_KOMENTARZA.size()) == OTWARCIE_KOMENTARZA) {
        const std::size_t koniec = t.find(ZAMKNIECIE_KOMENTARZA, p + OTWARCIE_KOMENTARZA.size());
        return koniec == BRAK ? BRAK : koniec + ZAMKNIECIE_KOMENTARZA.size();
    }
    if (t.substr(p, OTWARCIE_CDATA.size()) == OTWARCIE_CDATA) {
        const std::size_t koniec = t.find(ZAMKNIECIE_CDATA, p + OTWARCIE_CDATA.size());
        return koniec == BRAK ? BRAK : koniec + ZAMKNIECIE_CDATA.size();
    }
    return p + 2;
}

// Pierwsza deklaracja "<?xml" z odstępem za nią od pozycji od, poza komentarzami i sekcjami CDATA (tekst w nich
// nie jest znacznikiem); npos: brak. Sekcja "<!" szukana tylko przed kandydatem na deklarację, oba tylko naprzód:
// praca liniowa w odległości do znalezionej deklaracji (wołana wiele razy na jednym tekście nie skanuje go w kółko).
std::size_t deklaracjaXmlOd(std::string_view t, std::size_t od) {
    for (std::size_t d = t.find(DEKLARACJA_XML, od); d != BRAK;) {
        const std::size_t sekcja = t.substr(0, d).find("<!", od);
        if (sekcja != BRAK) {
            const std::size_t za = zaSekcjaWykrzyknika(t, sekcja);
            if (za == BRAK) return BRAK;
            od = za;
            if (za > d) d = t.find(DEKLARACJA_XML, za);
            continue;
        }
        const std::size_t za = d + DEKLARACJA_XML.size();
        if (za < t.size() && bialyZnakXml(t[za])) return d;
        od = d + 1;  // przed d nie ma już sekcji, a w samym "<?xml" nie zaczyna się żadna
        d = t.find(DEKLARACJA_XML, od);
    }
    return BRAK;
}

// Czy pozycja p stoi w wartości atrybutu znacznika, który zaczyna się przed nią (najbliższy '<' przed p jest bliżej
// niż '>', a od niego do p otwarto cudzysłów albo apostrof i go nie zamknięto): plik urwany w wartości.
bool wWartosciAtrybutu(std::string_view t, std::size_t p) {
    const std::size_t nawias = p == 0 ? BRAK : t.find_last_of("<>", p - 1);
    if (nawias == BRAK || t[nawias] != '<') return false;
    char cudzyslow = 0;
    for (std::size_t i = nawias + 1; i < p; ++i) {
        if (cudzyslow == 0 && (t[i] == '"' || t[i] == '\'')) {
            cudzyslow = t[i];
        } else if (t[i] == cudzyslow) {
            cudzyslow = 0;
        }
    }
    return cudzyslow != 0;
}

}  // namespace

void nawiasyWWartosciachJakoEncje(std::string& tekst) {
    const std::string_view t(tekst);
    std::string wynik;
    std::size_t przepisane = 0;  // tekst przed tą pozycją jest już w wyniku (gdy wynik niepusty)
    // Stan przed pozycją granica: czy w znaczniku otwarcia (poza wartością). Między dwoma '=' stan zmienia tylko
    // '<' albo '>', więc wystarczy cofnąć się od '=' najwyżej do granicy: każdy bajt oglądany raz.
    std::size_t granica = 0;
    bool wZnaczniku = false;
    for (std::size_t r = t.find('='); r != BRAK; r = t.find('=', r + 1)) {
        for (std::size_t k = r; k > granica;) {
            --k;
            if (t[k] == '>') {
                wZnaczniku = false;
                break;
            }
            if (t[k] == '<') {
                // Zamknięcie, "<!" (CDATA, DOCTYPE) nie mają wartości atrybutów; deklaracja "<?xml" ma.
                wZnaczniku = k + 1 < t.size() && t[k + 1] != '/' && t[k + 1] != '!';
                break;
            }
        }
        granica = r;
        if (!wZnaczniku) continue;
        std::size_t q = r + 1;
        while (q < t.size() && bialyZnakXml(t[q])) ++q;
        if (q >= t.size() || (t[q] != '"' && t[q] != '\'')) continue;
        // Wartości są krótkie: jedno przejście po bajtach do cudzysłowu zamykającego.
        const char cudzyslow = t[q];
        std::size_t z = q + 1;
        for (; z < t.size() && t[z] != cudzyslow; ++z) {
            if (t[z] != '<' && t[z] != '>') continue;
            if (wynik.empty()) wynik.reserve(t.size() + 64);
            wynik.append(t, przepisane, z - przepisane);
            wynik += t[z] == '<' ? "&lt;" : "&gt;";
            przepisane = z + 1;
        }
        if (z >= t.size()) break;  // wartość bez zamknięcia sięga do końca (plik urwany): zamienione i tak bez szkody
        granica = r = z;
    }
    if (przepisane == 0) return;
    wynik.append(t, przepisane, BRAK);
    tekst.swap(wynik);
}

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
            const std::size_t poczatekTresci = p + OTWARCIE_CDATA.size();
            const std::string_view tresc = t.substr(poczatekTresci, koniecTresci - poczatekTresci);
            if (cdata == SekcjeCdata::jakoTekst) {
                przepiszDo(p);
                dopiszJakoTekst(wynik, tresc);
                przepisane = dalej;
            } else if (tresc.find('<') != BRAK) {
                // Osłony zostają dla czyszczenia czytnika, ale '<' treści nie może po ich zdjęciu udawać znacznika.
                przepiszDo(poczatekTresci);
                dopiszJakoTekst(wynik, tresc, true);
                przepisane = koniecTresci;
            }
        }
        i = dalej >= t.size() ? BRAK : t.find('!', dalej);
    }
    if (!zmieniony) return;
    wynik.append(t, przepisane, BRAK);
    tekst.swap(wynik);
}

bool zamknietyElementGlowny(std::string_view t) {
    const std::size_t p = poczatekElementu(t, 0);
    if (p == BRAK) return true;
    const std::string_view nazwa = nazwaElementu(t, p);
    const std::size_t k = p + 1 + nazwa.size();
    const std::size_t nawias = koniecZnacznikaXml(t, k);
    if (nawias == BRAK) return false;  // urwany już w znaczniku otwarcia
    if (t[nawias - 1] == '/') return true;
    // Zamknięcia "</" od końca (w całym pliku stoi tam zamknięcie główne): nazwa, same odstępy, '>'.
    // Porównanie nazwy kończy się na pierwszym innym bajcie, więc i długa nazwa nie daje pracy kwadratowej.
    for (std::size_t z = t.rfind("</"); z != BRAK && z > nawias; z = t.rfind("</", z - 1)) {
        if (t.substr(z + 2, nazwa.size()) != nazwa) continue;
        if (wWartosciAtrybutu(t, z)) continue;
        std::size_t za = z + 2 + nazwa.size();
        while (za < t.size() && bialyZnakXml(t[za])) ++za;
        if (za < t.size() && t[za] == '>') return true;
    }
    return false;
}

bool kolejnyEksportZaGlownym(std::string_view t) { return eksportyWTekscie(t).size() > 1; }

std::vector<EksportWTekscie> eksportyWTekscie(std::string_view t) {
    std::vector<EksportWTekscie> eksporty;
    std::size_t p = poczatekElementu(t, 0);
    if (p == BRAK) return eksporty;
    std::size_t granica = 0;  // początek bieżącego eksportu
    // Pierwsza deklaracja za początkiem elementu głównego; szukana na nowo dopiero, gdy element jest już za nią.
    std::size_t deklaracja = deklaracjaXmlOd(t, p);
    const auto dopisz = [&](std::size_t koniec, bool zamkniety) {
        eksporty.push_back({t.substr(granica, koniec == BRAK ? BRAK : koniec - granica), zamkniety});
        granica = koniec;
    };
    while (true) {
        // Zamknięcie szukane tylko do deklaracji: element, który przed nią się nie zamyka, jest urwany, a element
        // główny doklejonego eksportu liczyłby się jak zagnieżdżony w nim (i każdy eksport skanowany raz).
        const std::size_t koniec = koniecElementu(t.substr(0, deklaracja), p);
        if (koniec == BRAK) {
            dopisz(deklaracja, false);
            if (deklaracja == BRAK) return eksporty;
            p = poczatekElementu(t, deklaracja);
            if (p == BRAK) {
                dopisz(BRAK, true);  // sama deklaracja na końcu: eksport bez elementu, nic w nim nie urwane
                return eksporty;
            }
        } else {
            const std::size_t nastepny = poczatekElementu(t, koniec);
            if (nastepny == BRAK) break;
            const std::size_t deklaracjaMiedzy = t.substr(koniec, nastepny - koniec).find(DEKLARACJA_XML);
            if (deklaracjaMiedzy == BRAK && nazwaElementu(t, nastepny) != nazwaElementu(t, p)) break;
            dopisz(deklaracjaMiedzy == BRAK ? nastepny : koniec + deklaracjaMiedzy, true);
            p = nastepny;
        }
        if (deklaracja != BRAK && deklaracja < p) deklaracja = deklaracjaXmlOd(t, p);
    }
    dopisz(BRAK, true);
    return eksporty;
}

bool urwanyZlaczonyEksport(const std::vector<EksportWTekscie>& eksporty) {
    if (eksporty.size() < 2) return false;
    for (const EksportWTekscie& e : eksporty)
        if (!e.zamkniety) return true;
    return false;
}

PrzygotowanyTekstXml przygotujTekstXml(std::string& tekst, SekcjeCdata cdata, WartosciAtrybutow wartosci) {
    PrzygotowanyTekstXml wynik;
    // Komentarze przed kodowaniem (ich granice to bajty ASCII w obu kodowaniach): bajty w komentarzu nie są treścią,
    // więc nie rozstrzygają o kodowaniu pliku ani nie czynią go sprzecznym z BOM.
    usunKomentarzeXml(tekst, cdata);
    wynik.kodowanie = przekodujPlikXml(tekst);
    // Po komentarzach: "&#" w komentarzu nie jest odwołaniem.
    rozwiazOdwolaniaZnakowe(tekst);
    // Przed szukaniem zamknięcia: "</nazwa>" w wartości atrybutu nie jest zamknięciem elementu głównego.
    if (wartosci == WartosciAtrybutow::nawiasyJakoEncje) nawiasyWWartosciachJakoEncje(tekst);
    wynik.caly = zamknietyElementGlowny(tekst);
    return wynik;
}
