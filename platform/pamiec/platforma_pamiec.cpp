// Szew platformy dla budowy natywnej: kontrolki to rekordy w pamięci, kursory tylko się zapamiętuje.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <malloc.h>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"

namespace platforma {

namespace {
Kursor kursor = Kursor::strzalka;
int dpi = 96;

KontrolkaPamieci* kontrolka(Uchwyt uchwyt) { return static_cast<KontrolkaPamieci*>(uchwyt); }
}  // namespace

void ustawPikseleNaCal(int wartosc) { dpi = wartosc; }

int pokazKomunikat(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul, unsigned flagi) {
    if (auto* op = OperatorSkryptowy::aktywny()) return op->obsluzKomunikat(wlasciciel, tekst, tytul, flagi);
    std::fprintf(stderr, "[%s] %s\n", cp1250NaUtf8(tytul).c_str(), cp1250NaUtf8(tekst).c_str());
    return pierwszyPrzycisk(flagi);
}

bool wybierzPlikDoOtwarcia(Uchwyt wlasciciel, const std::string& filtr, const std::string& domyslneRozszerzenie,
                           std::string& sciezka) {
    auto* op = OperatorSkryptowy::aktywny();
    if (!op) return false;
    auto wybor = op->obsluzWyborPliku(wlasciciel, filtr, domyslneRozszerzenie);
    if (!wybor) return false;
    sciezka = *wybor;
    ustawBiezacyKatalog(folderSciezki(sciezka));
    return true;
}

std::string pobierzTekstOkna(Uchwyt k) { return k ? kontrolka(k)->tekst : std::string(); }

void ustawTekstOkna(Uchwyt k, const std::string& tekst) {
    if (k) kontrolka(k)->tekst = tekst;
}

bool czyZaznaczona(Uchwyt k) { return k && kontrolka(k)->zaznaczona; }

void ustawZaznaczenie(Uchwyt k, bool zaznaczona) {
    if (k) kontrolka(k)->zaznaczona = zaznaczona;
}

int wybranyElementListy(Uchwyt k) {
    if (!k || !kontrolka(k)->lista) return -1;
    return kontrolka(k)->wybrany;
}

int dlugoscElementuListy(Uchwyt k, int indeks) {
    if (!k || !kontrolka(k)->lista || indeks < 0 || indeks >= static_cast<int>(kontrolka(k)->elementy.size()))
        return -1;
    return static_cast<int>(kontrolka(k)->elementy[indeks].size());
}

std::string tekstElementuListy(Uchwyt k, int indeks) {
    if (dlugoscElementuListy(k, indeks) < 0) return {};
    return kontrolka(k)->elementy[indeks];
}

int liczbaElementowListy(Uchwyt k) {
    if (!k || !kontrolka(k)->lista) return 0;
    return static_cast<int>(kontrolka(k)->elementy.size());
}

int dodajElementListy(Uchwyt k, const std::string& tekst) {
    if (!k) return -1;
    auto& el = kontrolka(k)->elementy;
    if (!kontrolka(k)->listaSortowana) {
        el.push_back(tekst);
        return static_cast<int>(el.size()) - 1;
    }
    const auto miejsce = std::upper_bound(el.begin(), el.end(), tekst);
    return static_cast<int>(el.insert(miejsce, tekst) - el.begin());
}

void wybierzElementListy(Uchwyt k, int indeks) {
    if (!k) return;
    auto* lista = kontrolka(k);
    if (indeks < 0 || indeks >= static_cast<int>(lista->elementy.size())) {
        lista->wybrany = -1;
        lista->tekst.clear();
        return;
    }
    lista->wybrany = indeks;
    lista->tekst = lista->elementy[indeks];
}

int znajdzElementListy(Uchwyt k, const std::string& poczatek) {
    if (!k || poczatek.empty()) return -1;
    const auto& el = kontrolka(k)->elementy;
    const int n = static_cast<int>(el.size());
    auto male = [](unsigned char z) { return (z >= 'A' && z <= 'Z') ? z + 32 : z; };
    for (int krok = 1; krok <= n; ++krok) {
        const int i = krok % n;
        const std::string& tekst = el[i];
        if (tekst.size() < poczatek.size()) continue;
        bool zgodny = true;
        for (std::size_t j = 0; j < poczatek.size() && zgodny; ++j)
            zgodny = male(static_cast<unsigned char>(tekst[j])) == male(static_cast<unsigned char>(poczatek[j]));
        if (zgodny) return i;
    }
    return -1;
}

void wyczyscListe(Uchwyt k) {
    if (!k) return;
    kontrolka(k)->elementy.clear();
    kontrolka(k)->wybrany = -1;
    kontrolka(k)->tekst.clear();
}

int pikseleNaCalPionowo(Uchwyt) { return dpi; }

Uchwyt utworzCzcionke(const OpisCzcionki& opis) { return new CzcionkaPamieci{opis}; }

void usunCzcionke(Uchwyt czcionka) { delete static_cast<CzcionkaPamieci*>(czcionka); }

void ustawKursor(Kursor nowy) { kursor = nowy; }

Kursor biezacyKursor() { return kursor; }

std::string sciezkaSystemowa(const std::string& sciezka) {
    std::string wynik = cp1250NaUtf8(sciezka);
    std::replace(wynik.begin(), wynik.end(), '\\', '/');
    return wynik;
}

std::string biezacyKatalog() {
    std::error_code blad;
    const auto katalog = std::filesystem::current_path(blad);
    return blad ? std::string() : utf8NaCp1250(katalog.string());
}

bool ustawBiezacyKatalog(const std::string& katalog) { return ::chdir(sciezkaSystemowa(katalog).c_str()) == 0; }

bool zastapPlik(const std::string& zrodlo, const std::string& cel) {
    return std::rename(sciezkaSystemowa(zrodlo).c_str(), sciezkaSystemowa(cel).c_str()) == 0;
}

bool usunPlik(const std::string& sciezka) { return std::remove(sciezkaSystemowa(sciezka).c_str()) == 0; }

namespace {
constexpr std::uintptr_t STRONA = 4096;
#ifdef MADV_COLLAPSE
constexpr int RADA_SCALENIA = MADV_COLLAPSE;
#else
constexpr int RADA_SCALENIA = 25;  // MADV_COLLAPSE jądra Linux od 6.1, gdy nagłówki biblioteki go nie znają
#endif
}  // namespace

void doradzDuzeStrony(void* poczatek, std::size_t bajty) {
#ifdef MADV_HUGEPAGE
    // Tylko bloki, w których mieszczą się całe duże strony (2 MB): od 4 MB w dowolnym miejscu, mniejsze, gdy
    // zaczynają się na granicy dużej strony. Rada na całe strony z bajtami bloku, także brzegowe (cudzym bajtom
    // na nich, nagłówkowi bloku czy sąsiadowi na stercie, rada niczego nie zmienia): bez nich brzegowe 2 MB
    // szłyby po 4 KB.
    if (poczatek == nullptr) return;
    const auto od = reinterpret_cast<std::uintptr_t>(poczatek) & ~(STRONA - 1);
    const auto doAdresu = (reinterpret_cast<std::uintptr_t>(poczatek) + bajty + STRONA - 1) & ~(STRONA - 1);
    const bool odGranicy = (od & (DUZA_STRONA - 1)) == 0 && doAdresu - od >= DUZA_STRONA;
    if (bajty < 2 * DUZA_STRONA && !odGranicy) return;
    ::madvise(reinterpret_cast<void*>(od), doAdresu - od, MADV_HUGEPAGE);  // błąd rady niczego nie psuje
    // Blok odwzorowany od granicy dużej strony ma już zapisany nagłówek na pierwszej stronie, więc jego pierwsze
    // 2 MB dostałyby strony po 4 KB: scalone od razu w dużą stronę (jądro bez tej rady ją odrzuca).
    if (odGranicy) ::madvise(reinterpret_cast<void*>(od), DUZA_STRONA, RADA_SCALENIA);
#else
    (void)poczatek;
    (void)bajty;
#endif
}

void doradzDuzeStronySterty(std::size_t bajty) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Sterta glibc rośnie przez brk po trochu i bez rady dużych stron, więc każde 4 KB tekstów dokumentów to
    // osobne przerwanie. Zapas szczytu sterty (M_TOP_PAD) sprawia, że najbliższy rozrost doda co najmniej tyle
    // bajtów naraz i że zwalnianie nie odda ich od razu systemowi; wolny szczyt sterty dostaje radę dużych stron.
    if (bajty < DUZA_STRONA / 2) return;
    // Mniej niż dwie duże strony: zapas o jedną większy, żeby w wolnym szczycie leżała cała duża strona
    // od jej granicy (inaczej rada nie daje żadnej).
    if (bajty < 2 * DUZA_STRONA) bajty += DUZA_STRONA;
    mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(bajty, INT_MAX)));
    if (mallinfo2().keepcost < bajty) {
        // Rozrost wymuszają bloki mniejsze od progu mmap (128 KB), więc brane ze sterty.
        constexpr std::size_t BLOK = 96 * 1024;
        constexpr int NAJWIECEJ_BLOKOW = 16;
        void* bloki[NAJWIECEJ_BLOKOW];
        int liczba = 0;
        void* const koniecPrzed = ::sbrk(0);
        while (liczba < NAJWIECEJ_BLOKOW && ::sbrk(0) == koniecPrzed) {
            bloki[liczba] = std::malloc(BLOK);
            if (bloki[liczba] == nullptr) break;
            ++liczba;
        }
        for (int i = 0; i < liczba; ++i) std::free(bloki[i]);
    }
    const auto koniec = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const struct mallinfo2 stan = mallinfo2();
    const std::size_t wolne = stan.keepcost;  // wolny szczyt sterty kończy się na końcu brk
    if (wolne > koniec || stan.arena > koniec) return;
    auto od = (koniec - wolne + STRONA - 1) & ~(STRONA - 1);
    const auto doAdresu = koniec & ~(STRONA - 1);
    // Duża strona, w której zaczyna się wolny szczyt, ma już zajęte strony po 4 KB: reszta jej wolnej części
    // szłaby po 4 KB. Gdy leży cała w stercie, rada obejmuje ją całą, a strona jest od razu scalona.
    const auto poczatekDuzej = od & ~(DUZA_STRONA - 1);
    const bool scalic = poczatekDuzej < od && poczatekDuzej >= koniec - stan.arena &&
                        poczatekDuzej + DUZA_STRONA <= doAdresu;
    if (scalic) od = poczatekDuzej;
    if (doAdresu > od) ::madvise(reinterpret_cast<void*>(od), doAdresu - od, MADV_HUGEPAGE);
    if (scalic) ::madvise(reinterpret_cast<void*>(od), DUZA_STRONA, RADA_SCALENIA);
#else
    (void)bajty;
#endif
}

namespace {
// Pod sanitizerem adresów zwykły przydział: jego strażnicy widzą wyjście poza tablicę.
#if defined(__SANITIZE_ADDRESS__)
#define POD_SANITIZEREM_ADRESOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POD_SANITIZEREM_ADRESOW 1
#endif
#endif
#if defined(MADV_HUGEPAGE) && !defined(POD_SANITIZEREM_ADRESOW)
constexpr bool BLOKI_Z_MMAP = true;
#else
constexpr bool BLOKI_Z_MMAP = false;
#endif
// Od pół dużej strony: blok dostaje co najmniej jedną całą (najwyżej 1 MB więcej, niż chciał).
bool blokZMmap(std::size_t bajty) { return BLOKI_Z_MMAP && bajty >= DUZA_STRONA / 2; }
std::size_t dlugoscBloku(std::size_t bajty) { return (bajty + DUZA_STRONA - 1) & ~(DUZA_STRONA - 1); }
}  // namespace

void* przydzielDuzyBlok(std::size_t bajty) {
    if (!blokZMmap(bajty)) return ::operator new(bajty);
    // Odwzorowanie o dużą stronę dłuższe, z którego zostaje część od granicy dużej strony.
    const std::size_t dlugosc = dlugoscBloku(bajty);
    void* const odwzorowanie =
        ::mmap(nullptr, dlugosc + DUZA_STRONA, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (odwzorowanie == MAP_FAILED) throw std::bad_alloc();
    const auto poczatek = reinterpret_cast<std::uintptr_t>(odwzorowanie);
    const auto blok = (poczatek + DUZA_STRONA - 1) & ~(DUZA_STRONA - 1);
    if (blok > poczatek) ::munmap(odwzorowanie, blok - poczatek);
    const auto koniec = poczatek + dlugosc + DUZA_STRONA;
    if (koniec > blok + dlugosc) ::munmap(reinterpret_cast<void*>(blok + dlugosc), koniec - (blok + dlugosc));
    ::madvise(reinterpret_cast<void*>(blok), dlugosc, MADV_HUGEPAGE);  // błąd rady niczego nie psuje
    return reinterpret_cast<void*>(blok);
}

void zwolnijDuzyBlok(void* blok, std::size_t bajty) noexcept {
    if (blok == nullptr) return;
    if (!blokZMmap(bajty)) return ::operator delete(blok);
    ::munmap(blok, dlugoscBloku(bajty));
}

void oddajStrony(void* poczatek, std::size_t bajty) {
#ifdef MADV_DONTNEED
    // Tylko strony leżące całe w bloku: na brzegowych mogą być cudze bajty (nagłówki sterty).
    static const long strona = ::sysconf(_SC_PAGESIZE);
    if (poczatek == nullptr || strona <= 0) return;
    const auto maska = ~(static_cast<std::uintptr_t>(strona) - 1);
    const auto od = (reinterpret_cast<std::uintptr_t>(poczatek) + static_cast<std::uintptr_t>(strona) - 1) & maska;
    const auto doAdresu = (reinterpret_cast<std::uintptr_t>(poczatek) + bajty) & maska;
    if (doAdresu > od) ::madvise(reinterpret_cast<void*>(od), doAdresu - od, MADV_DONTNEED);
#else
    (void)poczatek;
    (void)bajty;
#endif
}

}  // namespace platforma
