#include "readers/wspolne/wartosc_klucza.h"

#include <emmintrin.h>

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

// Bajty po zamienNaWielkieLitery (porównanie bez względu na wielkość liter bajt po bajcie) i dla każdego wyniku
// bajty, które się na niego zamieniają (litera i jej mała; przy innej liczbie odsiewanie blokami się nie stosuje).
// Budowane przy pierwszym użyciu: tablica liter w model/tekst.cpp powstaje przy starcie programu w nieznanej
// kolejności.
using WielkieBajty = std::array<unsigned char, 256>;
struct TablicaLiter {
    WielkieBajty wielkie{};
    std::array<std::array<unsigned char, 2>, 256> pierwowzory{};
    std::array<unsigned char, 256> liczbaPierwowzorow{};
};
const TablicaLiter& tablicaLiter() {
    static const TablicaLiter tablica = [] {
        TablicaLiter wynik;
        for (unsigned b = 0; b < 256; ++b) {
            std::string znak(1, static_cast<char>(b));
            zamienNaWielkieLitery(znak);
            const auto wielka = static_cast<unsigned char>(znak[0]);
            wynik.wielkie[b] = wielka;
            unsigned char& liczba = wynik.liczbaPierwowzorow[wielka];
            if (liczba < 2) wynik.pierwowzory[wielka][liczba] = static_cast<unsigned char>(b);
            if (liczba < 255) ++liczba;
        }
        for (unsigned b = 0; b < 256; ++b)
            if (wynik.liczbaPierwowzorow[b] == 1) wynik.pierwowzory[b][1] = wynik.pierwowzory[b][0];
        return wynik;
    }();
    return tablica;
}
const WielkieBajty& wielkieBajty() { return tablicaLiter().wielkie; }

bool rowneWielkimi(const WielkieBajty& wielkie, std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (wielkie[static_cast<unsigned char>(a[i])] != wielkie[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

std::uint64_t maskaPierwszych(std::size_t liczba) {
    return liczba >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << liczba) - 1;
}

// Blok 16 bajtów od dane: bit i, gdy bajt i równy bajtowi i wzoru.
unsigned rowneBajty(const char* dane, const char* wzor) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wzor));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
}

// Koniec wartości od pozycji od: najbliższy LF albo koniec tekstu (wartości są krótkie: blok naraz).
std::size_t koniecWartosci(std::string_view tekst, std::size_t od) {
    if (od + 16 <= tekst.size()) {
        const unsigned maska = szukanie::maskaZnakow<'\n'>(tekst.data() + od);
        if (maska != 0) return od + szukanie::pierwszyBit(maska);
        od += 16;
    }
    const std::size_t lf = tekst.find('\n', od);
    return lf == std::string_view::npos ? tekst.size() : lf;
}

}  // namespace

ZestawKluczy::ZestawKluczy(std::span<const std::string_view> wszystkie) {
    klucze.reserve(std::min(wszystkie.size(), NAJWIECEJ));
    for (std::size_t i = 0; i < wszystkie.size() && i < NAJWIECEJ; ++i) {
        const std::string_view tekst = wszystkie[i];
        Klucz klucz{tekst};
        const std::size_t ogon = std::min<std::size_t>(tekst.size(), 16);
        tekst.copy(klucz.koncowka.data() + 16 - ogon, ogon, tekst.size() - ogon);
        klucz.maska = (0xFFFFu << (16 - ogon)) & 0xFFFFu;
        klucze.push_back(klucz);
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (tekst.empty()) {
            puste |= bit;
            continue;
        }
        poOstatnimBajcie[static_cast<unsigned char>(tekst.back())] |= bit;
        poOstatniejLiterze[wielkieBajty()[static_cast<unsigned char>(tekst.back())]] |= bit;
    }
}

void ZestawKluczy::wartosci(std::string_view tekst, std::span<std::string_view> wynik) const {
    const std::size_t liczba = std::min(klucze.size(), wynik.size());
    for (std::size_t i = 0; i < liczba; ++i) wynik[i] = {};
    std::uint64_t brakujace = maskaPierwszych(liczba);
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    // Klucz kończący się przed '=' na pozycji p: blok 16 bajtów przed p, a dłuższy od bloku także reszta.
    const auto sprawdz = [&](std::size_t p) {
        std::uint64_t kandydaci =
            brakujace & (puste | (p > 0 ? poOstatnimBajcie[static_cast<unsigned char>(dane[p - 1])] : 0));
        for (; kandydaci != 0; kandydaci &= kandydaci - 1) {
            const auto i = static_cast<std::size_t>(__builtin_ctzll(kandydaci));
            const Klucz& klucz = klucze[i];
            const std::size_t dlugosc = klucz.tekst.size();
            if (p < dlugosc) continue;
            const bool rowny =
                p >= 16 ? (rowneBajty(dane + p - 16, klucz.koncowka.data()) & klucz.maska) == klucz.maska &&
                              (dlugosc <= 16 || std::memcmp(dane + p - dlugosc, klucz.tekst.data(), dlugosc - 16) == 0)
                        : std::memcmp(dane + p - dlugosc, klucz.tekst.data(), dlugosc) == 0;
            if (!rowny) continue;
            wynik[i] = tekst.substr(p + 1, koniecWartosci(tekst, p + 1) - p - 1);
            brakujace &= ~(std::uint64_t{1} << i);
        }
    };
    std::size_t i = 0;
    for (; i + 16 <= n && brakujace != 0; i += 16)
        for (unsigned maska = szukanie::maskaZnakow<'='>(dane + i); maska != 0; maska &= maska - 1)
            sprawdz(i + szukanie::pierwszyBit(maska));
    for (; i < n && brakujace != 0; ++i)
        if (dane[i] == '=') sprawdz(i);
}

std::uint64_t ZestawKluczy::flagiBezWielkosciLiter(std::string_view tekst, std::string_view poczatekWartosci) const {
    const TablicaLiter& litery = tablicaLiter();
    const WielkieBajty& wielkie = litery.wielkie;
    const std::uint64_t wszystkie = maskaPierwszych(klucze.size());
    std::uint64_t wynik = 0;
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    const std::size_t w = poczatekWartosci.size();
    const auto sprawdz = [&](std::size_t p) {
        if (n - p - 1 < w || !rowneWielkimi(wielkie, tekst.substr(p + 1, w), poczatekWartosci)) return;
        const std::uint64_t poLiterze =
            p > 0 ? poOstatniejLiterze[wielkie[static_cast<unsigned char>(dane[p - 1])]] : 0;
        std::uint64_t kandydaci = wszystkie & ~wynik & (puste | poLiterze);
        for (; kandydaci != 0; kandydaci &= kandydaci - 1) {
            const auto i = static_cast<std::size_t>(__builtin_ctzll(kandydaci));
            const std::string_view klucz = klucze[i].tekst;
            if (p >= klucz.size() && rowneWielkimi(wielkie, tekst.substr(p - klucz.size(), klucz.size()), klucz))
                wynik |= std::uint64_t{1} << i;
        }
    };
    // '=' bez pierwszego bajtu wartości (bez względu na wielkość liter) tuż za nim odpada całym blokiem.
    const unsigned char pierwsza = w > 0 ? wielkie[static_cast<unsigned char>(poczatekWartosci[0])] : 0;
    const bool odsiewanie = w > 0 && litery.liczbaPierwowzorow[pierwsza] <= 2;
    const char pierwowzor1 = static_cast<char>(litery.pierwowzory[pierwsza][0]);
    const char pierwowzor2 = static_cast<char>(litery.pierwowzory[pierwsza][1]);
    std::size_t i = 0;
    for (; i + 17 <= n && wynik != wszystkie; i += 16) {
        unsigned maska = szukanie::maskaZnakow<'='>(dane + i);
        if (maska != 0 && odsiewanie) maska &= szukanie::maskaBajtow(dane + i + 1, pierwowzor1, pierwowzor2);
        for (; maska != 0; maska &= maska - 1) sprawdz(i + szukanie::pierwszyBit(maska));
    }
    for (; i < n && wynik != wszystkie; ++i)
        if (dane[i] == '=') sprawdz(i);
    return wynik;
}
