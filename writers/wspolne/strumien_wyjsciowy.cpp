#include "writers/wspolne/strumien_wyjsciowy.h"

#include <charconv>
#include <cmath>
#include <cstdint>


namespace {

constexpr double POTEGI_DZIESIECIU[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
constexpr std::uint64_t POTEGI_CALKOWITE[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Kwota stałoprzecinkowo bez pełnego algorytmu, gdy wynik jest pewny: kwota razy 10^miejsca leży bliżej
// jednej liczby całkowitej niż 0,49, a iloczyn jest mniejszy niż 2^40 (błąd mnożenia najwyżej 2^-14),
// więc dokładna wartość zaokrągla się do tej samej liczby co w to_chars. Inaczej nullptr.
char* kwotaSzybko(char* cel, double kwota, int miejsca) {
    if (miejsca > 6 || !std::isfinite(kwota)) return nullptr;
    const double iloczyn = std::fabs(kwota) * POTEGI_DZIESIECIU[miejsca];
    if (!(iloczyn < 0x1p40)) return nullptr;
    const double zaokraglony = std::nearbyint(iloczyn);
    if (!(std::fabs(iloczyn - zaokraglony) < 0.49)) return nullptr;
    const auto calosc = static_cast<std::uint64_t>(zaokraglony);
    if (std::signbit(kwota)) *cel++ = '-';  // jak to_chars: także -0.00
    cel = std::to_chars(cel, cel + 24, calosc / POTEGI_CALKOWITE[miejsca]).ptr;
    if (miejsca == 0) return cel;
    *cel++ = '.';
    std::uint64_t ulamek = calosc % POTEGI_CALKOWITE[miejsca];
    for (int i = miejsca - 1; i >= 0; --i, ulamek /= 10) cel[i] = static_cast<char>('0' + ulamek % 10);
    return cel + miejsca;
}

}  // namespace

StrumienWyjsciowy::~StrumienWyjsciowy() {
    if (zamkniety || !plik.czyOtwarty()) return;
    przelejBufor();
    plik.zamknij();
}

bool StrumienWyjsciowy::otworz(const std::string& sciezka) {
    sciezkaPliku = sciezka;
    zawartosc.clear();
    zajete = 0;
    doPliku = true;
    bladZapisu = false;
    zamkniety = false;
    zapisany = false;
    return plik.otworz(sciezkaPliku);
}

void StrumienWyjsciowy::ustawMiejscaDziesietne(int miejsca) {
    if (miejsca < 0) miejsca = 0;
    if (miejsca > 20) miejsca = 20;
    miejscaDziesietne = miejsca;
}

void StrumienWyjsciowy::zarezerwuj(std::size_t bajty) {
    if (!doPliku) zawartosc.reserve(bajty);
}

const std::string& StrumienWyjsciowy::tresc() const {
    zawartosc.append(bufor.get(), zajete);
    zajete = 0;
    return zawartosc;
}

void StrumienWyjsciowy::przelejBufor() {
    if (!doPliku) {
        zawartosc.append(bufor.get(), zajete);
        zajete = 0;
        return;
    }
    // Najpierw bajty, które wziął tresc(), potem bufor.
    if (plik.czyOtwarty() && !bladZapisu) {
        if (!zawartosc.empty() && !plik.zapisz(zawartosc.data(), zawartosc.size())) bladZapisu = true;
        if (!bladZapisu && zajete > 0 && !plik.zapisz(bufor.get(), zajete)) bladZapisu = true;
    }
    zawartosc.clear();
    zajete = 0;
}

void StrumienWyjsciowy::zamienKonceWierszy(char* tekst, std::size_t bajty) {
    for (std::size_t i = 0; i < bajty; ++i)
        if (tekst[i] == '\r' || tekst[i] == '\n') tekst[i] = ' ';
}

void StrumienWyjsciowy::dopiszDuzaWartosc(const char* tekst, std::size_t bajty) {
    // Bufor jest pusty: kawałkami po całym buforze.
    while (bajty > 0) {
        const std::size_t kawalek = bajty < ROZMIAR_BUFORA ? bajty : ROZMIAR_BUFORA;
        std::memcpy(bufor.get(), tekst, kawalek);
        zamienKonceWierszy(bufor.get(), kawalek);
        zajete = kawalek;
        tekst += kawalek;
        bajty -= kawalek;
        if (bajty > 0) przelejBufor();
    }
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(double kwota) {
    constexpr std::size_t NAJDLUZSZA = 400;  // największy double ma 309 cyfr przed kropką
    miejsce(NAJDLUZSZA);
    char* const cel = bufor.get() + zajete;
    char* koniec = kwotaSzybko(cel, kwota, miejscaDziesietne);
    if (!koniec) {
        const auto wynik = std::to_chars(cel, cel + NAJDLUZSZA, kwota, std::chars_format::fixed, miejscaDziesietne);
        koniec = wynik.ec == std::errc() ? wynik.ptr : cel;
    }
    zajete += static_cast<std::size_t>(koniec - cel);
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::zapiszCalkowita(long long liczba) {
    miejsce(24);
    char* const cel = bufor.get() + zajete;
    zajete += static_cast<std::size_t>(std::to_chars(cel, cel + 24, liczba).ptr - cel);
    return *this;
}

bool StrumienWyjsciowy::zamknij() {
    if (zamkniety) return zapisany;
    zamkniety = true;
    if (!plik.czyOtwarty()) {
        if (doPliku) {
            zawartosc.clear();
            zajete = 0;
        }
        return zapisany = false;
    }
    przelejBufor();
    const bool plikZamkniety = plik.zamknij();
    zapisany = !bladZapisu && plikZamkniety;
    return zapisany;
}
