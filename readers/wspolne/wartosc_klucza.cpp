#include "readers/wspolne/wartosc_klucza.h"

#include <algorithm>
#include <cstring>

#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace {

// Następne wystąpienie klucza z '=' za nim od pozycji szukajOd; wartość do LF albo końca tekstu. Wystąpienie
// bez '=' za nim (albo, gdy liczy się tylko początek linii, w środku linii) nie liczy się: szukanie idzie
// dalej od następnego znaku. false, gdy dalej klucza nie ma; szukajOd staje za znalezionym kluczem.
bool nastepnaWartosc(std::string_view tekst, std::string_view klucz, bool tylkoPoczatekLinii, std::size_t& szukajOd,
                     std::string_view& wartosc) {
    for (std::size_t pozycja = tekst.find(klucz, szukajOd); pozycja != std::string_view::npos;
         pozycja = tekst.find(klucz, pozycja + 1)) {
        const std::size_t rowna = pozycja + klucz.size();
        if (rowna >= tekst.size() || tekst[rowna] != '=') continue;
        if (tylkoPoczatekLinii) {
            // Cofanie po odstępach przed kluczem, który zaczyna się literą: każdy odstęp mijany najwyżej raz.
            std::size_t przed = pozycja;
            while (przed > 0 && (tekst[przed - 1] == ' ' || tekst[przed - 1] == '\t')) --przed;
            if (przed > 0 && tekst[przed - 1] != '\n') continue;
        }
        const std::size_t poczatek = rowna + 1;
        const std::size_t koniec = tekst.find('\n', poczatek);
        wartosc = tekst.substr(poczatek, koniec == std::string_view::npos ? std::string_view::npos : koniec - poczatek);
        szukajOd = rowna;
        return true;
    }
    return false;
}

std::string pierwszaWartosc(std::string_view tekst, std::string_view klucz, bool tylkoPoczatekLinii) {
    std::size_t szukajOd = 0;
    std::string_view wartosc;
    return nastepnaWartosc(tekst, klucz, tylkoPoczatekLinii, szukajOd, wartosc) ? std::string(wartosc)
                                                                                 : std::string();
}

}  // namespace

std::string wartoscKlucza(std::string_view tekst, std::string_view klucz) {
    return pierwszaWartosc(tekst, klucz, false);
}

std::string wartoscKluczaLinii(std::string_view tekst, std::string_view klucz) {
    return pierwszaWartosc(tekst, klucz, true);
}

std::vector<std::string> wartosciKluczaLinii(std::string_view tekst, std::string_view klucz) {
    std::vector<std::string> wartosci;
    std::size_t szukajOd = 0;
    std::string_view wartosc;
    while (nastepnaWartosc(tekst, klucz, true, szukajOd, wartosc)) wartosci.emplace_back(wartosc);
    return wartosci;
}

namespace {

// Bajty po zamienNaWielkieLitery (porównanie bez względu na wielkość liter bajt po bajcie). Budowane przy
// pierwszym użyciu: tablica liter w model/tekst.cpp powstaje przy starcie programu w nieznanej kolejności.
using WielkieBajty = std::array<unsigned char, 256>;
const WielkieBajty& wielkieBajty() {
    static const WielkieBajty tablica = [] {
        WielkieBajty wynik{};
        for (unsigned b = 0; b < 256; ++b) {
            std::string znak(1, static_cast<char>(b));
            zamienNaWielkieLitery(znak);
            wynik[b] = static_cast<unsigned char>(znak[0]);
        }
        return wynik;
    }();
    return tablica;
}

bool rowneWielkimi(const WielkieBajty& wielkie, std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (wielkie[static_cast<unsigned char>(a[i])] != wielkie[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

std::uint64_t maskaPierwszych(std::size_t liczba) {
    return liczba >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << liczba) - 1;
}

// Koniec wartości od pozycji od: najbliższy LF albo koniec tekstu.
std::size_t koniecWartosci(std::string_view tekst, std::size_t od) {
    return szukanie::pierwszyZ<'\n'>(tekst.data(), od, tekst.size());
}

}  // namespace

ZestawKluczy::ZestawKluczy(std::span<const std::string_view> wszystkie) {
    klucze.reserve(std::min(wszystkie.size(), NAJWIECEJ));
    for (std::size_t i = 0; i < wszystkie.size() && i < NAJWIECEJ; ++i) {
        const std::string_view tekst = wszystkie[i];
        klucze.push_back(tekst);
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (tekst.empty()) {
            puste |= bit;
            continue;
        }
        poOstatnimBajcie[static_cast<unsigned char>(tekst.back())] |= bit;
        poOstatniejLiterze[wielkieBajty()[static_cast<unsigned char>(tekst.back())]] |= bit;
    }
    for (std::size_t i = 0; i < klucze.size(); ++i)
        for (std::size_t j = 0; j < klucze.size(); ++j)
            if (i != j && (klucze[i].ends_with(klucze[j]) || klucze[j].ends_with(klucze[i])))
                zTymSamymKoncem[i] |= std::uint64_t{1} << j;
}

void ZestawKluczy::wartosci(std::string_view tekst, std::span<std::string_view> wynik) const {
    const std::size_t liczba = std::min(klucze.size(), wynik.size());
    for (std::size_t i = 0; i < liczba; ++i) wynik[i] = {};
    std::uint64_t brakujace = maskaPierwszych(liczba);
    const char* const dane = tekst.data();
    // Klucze kończące się tuż przed '=' na pozycji p; przejście kończy się, gdy żadnego już nie brakuje.
    szukanie::dlaKazdegoZnaku<'='>(dane, 0, tekst.size(), [&](std::size_t p) {
        std::uint64_t kandydaci =
            brakujace & (puste | (p > 0 ? poOstatnimBajcie[static_cast<unsigned char>(dane[p - 1])] : 0));
        for (; kandydaci != 0; kandydaci &= kandydaci - 1) {
            const auto i = szukanie::najnizszyBit(kandydaci);
            const std::string_view klucz = klucze[i];
            if (p < klucz.size() || !szukanie::rowneBajty(dane + p - klucz.size(), klucz.data(), klucz.size()))
                continue;
            wynik[i] = tekst.substr(p + 1, koniecWartosci(tekst, p + 1) - p - 1);
            brakujace &= ~(std::uint64_t{1} << i);
        }
        return brakujace != 0;
    });
}

namespace {

// Klucz długości n kończący się przed '=' na pozycji p stoi na początku linii (po spacjach i tabulatorach).
bool naPoczatkuLinii(const char* dane, std::size_t p, std::size_t n) {
    std::size_t przed = p - n;
    while (przed > 0 && (dane[przed - 1] == ' ' || dane[przed - 1] == '\t')) --przed;
    return przed == 0 || dane[przed - 1] == '\n';
}

}  // namespace

bool ZestawKluczy::powtorzonyWLinii(std::string_view tekst, std::size_t p, std::uint64_t kandydaci,
                                    std::span<const std::string_view> wynik) const {
    const char* const dane = tekst.data();
    for (; kandydaci != 0; kandydaci &= kandydaci - 1) {
        const auto i = szukanie::najnizszyBit(kandydaci);
        const std::string_view klucz = klucze[i];
        // Najpierw tani test pierwszego bajtu, potem cały klucz i początek tej linii.
        if (klucz.empty() || p < klucz.size() || dane[p - klucz.size()] != klucz[0] ||
            !szukanie::rowneBajty(dane + p - klucz.size(), klucz.data(), klucz.size()) ||
            !naPoczatkuLinii(dane, p, klucz.size()))
            continue;
        if (tekst.substr(p + 1, koniecWartosci(tekst, p + 1) - p - 1) != wynik[i]) return true;
    }
    return false;
}

bool ZestawKluczy::wartosciBezPowtorzen(std::string_view tekst, std::span<std::string_view> wynik) const {
    const std::size_t liczba = std::min(klucze.size(), wynik.size());
    for (std::size_t i = 0; i < liczba; ++i) wynik[i] = {};
    const std::uint64_t czytane = maskaPierwszych(liczba);
    std::uint64_t brakujace = czytane;
    // Klucze, których pierwsze wystąpienie stoi jako cały klucz linii: sprawdzone raz, przy znalezieniu (odstępy
    // przed nim mijane raz, nie przy każdej dalszej linii z tym kluczem).
    std::uint64_t pierwszeWLinii = 0;
    bool powtorzony = false;
    const char* const dane = tekst.data();
    szukanie::dlaKazdegoZnaku<'='>(dane, 0, tekst.size(), [&](std::size_t p) {
        const std::uint64_t poBajcie = puste | (p > 0 ? poOstatnimBajcie[static_cast<unsigned char>(dane[p - 1])] : 0);
        bool nowy = false;
        for (std::uint64_t kandydaci = brakujace & poBajcie; kandydaci != 0; kandydaci &= kandydaci - 1) {
            const auto i = szukanie::najnizszyBit(kandydaci);
            const std::string_view klucz = klucze[i];
            if (p < klucz.size() || !szukanie::rowneBajty(dane + p - klucz.size(), klucz.data(), klucz.size()))
                continue;
            wynik[i] = tekst.substr(p + 1, koniecWartosci(tekst, p + 1) - p - 1);
            brakujace &= ~(std::uint64_t{1} << i);
            if (!klucz.empty() && naPoczatkuLinii(dane, p, klucz.size())) pierwszeWLinii |= std::uint64_t{1} << i;
            nowy = true;
            // Przy tym '=' kończyć się może jeszcze tylko klucz o tej samej końcówce (zwykle żaden).
            if ((kandydaci & zTymSamymKoncem[i]) == 0) break;
        }
        // Linia z kluczem znalezionym przy tym '=' nie powtarza innego klucza linii (klucze nie zaczynają się
        // odstępem); inaczej porównanie z kluczami znalezionymi wcześniej.
        if (nowy) return true;
        const std::uint64_t znalezione = pierwszeWLinii & poBajcie;
        powtorzony = znalezione != 0 && powtorzonyWLinii(tekst, p, znalezione, wynik);
        return !powtorzony;
    });
    return !powtorzony;
}

std::uint64_t ZestawKluczy::flagiBezWielkosciLiter(std::string_view tekst, std::string_view poczatekWartosci) const {
    const WielkieBajty& wielkie = wielkieBajty();
    const std::uint64_t wszystkie = maskaPierwszych(klucze.size());
    std::uint64_t wynik = 0;
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    const std::size_t w = poczatekWartosci.size();
    // Przy każdym '=' z początkiem wartości za nim klucze kończące się tuż przed nim; przejście kończy się, gdy
    // wszystkie już są.
    szukanie::dlaKazdegoZnaku<'='>(dane, 0, n, [&](std::size_t p) {
        if (n - p - 1 < w || !rowneWielkimi(wielkie, tekst.substr(p + 1, w), poczatekWartosci)) return true;
        const std::uint64_t poLiterze =
            p > 0 ? poOstatniejLiterze[wielkie[static_cast<unsigned char>(dane[p - 1])]] : 0;
        std::uint64_t kandydaci = wszystkie & ~wynik & (puste | poLiterze);
        for (; kandydaci != 0; kandydaci &= kandydaci - 1) {
            const auto i = szukanie::najnizszyBit(kandydaci);
            const std::string_view klucz = klucze[i];
            if (p >= klucz.size() && rowneWielkimi(wielkie, tekst.substr(p - klucz.size(), klucz.size()), klucz))
                wynik |= std::uint64_t{1} << i;
        }
        return wynik != wszystkie;
    });
    return wynik;
}
