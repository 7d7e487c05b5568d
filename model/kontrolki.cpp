/*
 * Reads and writes control text through the platform layer and creates fonts. Edit-field text
 * loses three quote forms and has ';' turned into ','. Multi-line text carries its line ends as
 * the word ENTER, which ustawTekstPolaWieloliniowego turns back into "\r\n" only when its flag is
 * 1. Font height uses a MulDiv-style rounding done in 64 bits.
 */
#include "model/kontrolki.h"

#include <cstdint>

#include "model/tekst.h"
#include "platform/okna_komunikatow.h"

namespace {

const char* const KOMUNIKAT_SREDNIK =
    "W polu tekstowym wykryto niedozwolony znak: średnik \";\".\r\n"
    "Zostanie on automatycznie zamieniony na znak przecinka \",\"";
const char* const TYTUL_UWAGA = "UWAGA!";

// Usuwane z pól: cudzysłów prosty oraz „ i ” (0x84, 0x94); “ i apostrofy zostają.
const char* const usuwaneCudzyslowy[] = {"\"", "\x84", "\x94"};

constexpr std::size_t NAJDLUZSZA_NAZWA_CZCIONKI = 31;  // LF_FACESIZE bez NUL

// MulDiv z Win32: a * b / c zaokrąglone do najbliższej, połówki od zera; c == 0 daje -1.
int mnozDziel(int a, int b, int c) {
    if (c == 0) return -1;
    // The product is formed in 64 bits so a * b cannot overflow int. Half the divisor is added to
    // the magnitude before truncating, e.g. 1 * 3 / 2 gives (3 + 1) / 2 = 2, and -1 * 3 / 2 gives
    // -2.
    const std::int64_t iloczyn = static_cast<std::int64_t>(a) * b;
    const bool ujemny = (iloczyn < 0) != (c < 0);
    const std::int64_t modulIloczynu = iloczyn < 0 ? -iloczyn : iloczyn;
    const std::int64_t modulDzielnika = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t wynik = (modulIloczynu + modulDzielnika / 2) / modulDzielnika;
    return static_cast<int>(ujemny ? -wynik : wynik);
}

}  // namespace

std::string pobierzTekstPolaEdycji(platforma::Uchwyt pole) {
    std::string tekst = platforma::pobierzTekstOkna(pole);
    for (const char* cudzyslow : usuwaneCudzyslowy) zamienWszystkie(tekst, cudzyslow, "");
    // The warning is shown at most once per call, however many semicolons were replaced.
    if (zamienSrednikiNaPrzecinki(tekst) > 0)
        platforma::pokazOstrzezenie(nullptr, KOMUNIKAT_SREDNIK, TYTUL_UWAGA);
    return tekst;
}

std::string pobierzTekstPolaWieloliniowego(platforma::Uchwyt pole) {
    std::string tekst = pobierzTekstPolaEdycji(pole);
    // "\r\n" has to be replaced before a lone "\n", otherwise "a\r\nb" would become "a\rENTERb".
    zamienWszystkie(tekst, "\r\n", "ENTER");
    zamienWszystkie(tekst, "\n", "ENTER");
    return tekst;
}

int ustawTekstKontrolki(const std::string& tekst, platforma::Uchwyt kontrolka) {
    platforma::ustawTekstOkna(kontrolka, tekst);
    return 0;
}

int ustawTekstPolaWieloliniowego(const std::string& tekst, platforma::Uchwyt kontrolka, int zamienEnter) {
    std::string wynik = tekst;
    if (zamienEnter == 1) zamienWszystkie(wynik, "ENTER", "\r\n");
    platforma::ustawTekstOkna(kontrolka, wynik);
    return 0;
}

std::string pobierzTekstKontrolki(platforma::Uchwyt lista) {
    const int wybrany = platforma::wybranyElementListy(lista);
    // A negative index means nothing is selected; an item of length zero or less also yields an
    // empty string.
    if (wybrany < 0) return "";
    const int dlugosc = platforma::dlugoscElementuListy(lista, wybrany);
    if (dlugosc <= 0) return "";
    // Tekst okna listy, ograniczony do długości wybranego elementu.
    return platforma::pobierzTekstOkna(lista).substr(0, static_cast<std::size_t>(dlugosc));
}

platforma::Uchwyt utworzCzcionke(platforma::Uchwyt kontekstUrzadzenia, const std::string& nazwa, int punkty,
                                 bool pogrubiona, bool kursywa) {
    if (nazwa.empty() || nazwa.size() > NAJDLUZSZA_NAZWA_CZCIONKI) return nullptr;
    platforma::OpisCzcionki opis;
    opis.nazwa = nazwa;
    // For example, 10 points at 96 pixels per inch gives (960 + 36) / 72 = 13 after truncation, so
    // the height is -13.
    opis.wysokosc = -mnozDziel(punkty, platforma::pikseleNaCalPionowo(kontekstUrzadzenia), 72);
    opis.waga = pogrubiona ? 700 : 400;
    opis.kursywa = kursywa;
    return platforma::utworzCzcionke(opis);
}
