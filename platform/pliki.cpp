#include "platform/pliki.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/platforma.h"
#include "platform/szukanie_bajtow.h"

namespace pliki {

namespace {
struct ZamykaczPliku {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using Plik = std::unique_ptr<std::FILE, ZamykaczPliku>;

Plik otworz(const std::string& sciezka, const char* tryb) {
    return Plik(std::fopen(platforma::sciezkaSystemowa(sciezka).c_str(), tryb));
}
}  // namespace

std::string crLfNaLf(const std::string& tekst) {
    std::string wynik = tekst;
    zamienCrLfNaLfWMiejscu(wynik);
    return wynik;
}

std::string lfNaCrLf(const std::string& tekst) {
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16);
    for (char znak : tekst) {
        if (znak == '\n') wynik += '\r';
        wynik += znak;
    }
    return wynik;
}

void zamienCrLfNaLfWMiejscu(std::string& tekst) {
    // Do pierwszego CR nic się nie przesuwa; dalej odcinki bez CR przepisywane naraz.
    char* const poczatek = tekst.data();
    const std::size_t n = tekst.size();
    const void* pierwszyCr = std::memchr(poczatek, '\r', n);
    std::size_t czytaj = pierwszyCr ? static_cast<std::size_t>(static_cast<const char*>(pierwszyCr) - poczatek) : n;
    std::size_t pisz = czytaj;
    while (czytaj < n) {
        const std::size_t bezCr = kopiowanie::przepiszDo<'\r'>(poczatek + pisz, poczatek + czytaj, n - czytaj);
        pisz += bezCr;
        czytaj += bezCr;
        if (czytaj == n) break;
        // CR: pominięty tylko przed LF.
        if (czytaj + 1 >= n || poczatek[czytaj + 1] != '\n') poczatek[pisz++] = '\r';
        ++czytaj;
    }
    tekst.resize(pisz);
}

bool wczytaj(const std::string& sciezka, std::string& zawartosc, bool zamienCrLfNaLf) {
    zawartosc.clear();
    Plik plik = otworz(sciezka, "rb");
    if (!plik) return false;
    std::string bufor;
    // Rozmiar z góry: jeden przydział i odczyt wprost do wyniku, bez kopii przez bufor pośredni.
    if (std::fseek(plik.get(), 0, SEEK_END) == 0) {
        // Folder lub urządzenie podaje rozmiar bez sensu: wtedy czytamy kawałkami.
        const long rozmiar = std::ftell(plik.get());
        constexpr long najwiekszaRezerwacja = 1L << 30;
        if (rozmiar > 0 && rozmiar <= najwiekszaRezerwacja) {
            bufor.resize(static_cast<std::size_t>(rozmiar));
        }
        std::rewind(plik.get());
    }
    if (!bufor.empty()) {
        // Plik skrócony w trakcie: zostaje tyle, ile przeczytano.
        const std::size_t wprost = std::fread(bufor.data(), 1, bufor.size(), plik.get());
        if (wprost < bufor.size()) bufor.resize(wprost);
    }
    // Reszta (plik urósł w trakcie albo rozmiar nieznany) kawałkami aż do końca pliku.
    char kawalek[65536];
    std::size_t przeczytane = 0;
    while ((przeczytane = std::fread(kawalek, 1, sizeof kawalek, plik.get())) > 0) bufor.append(kawalek, przeczytane);
    if (std::ferror(plik.get())) return false;
    if (zamienCrLfNaLf) zamienCrLfNaLfWMiejscu(bufor);
    zawartosc = std::move(bufor);
    return true;
}

bool zapisz(const std::string& sciezka, const std::string& zawartosc, bool tekstowo) {
    Plik plik = otworz(sciezka, "wb");
    if (!plik) return false;
    const std::string dane = tekstowo ? lfNaCrLf(zawartosc) : std::string();
    const std::string& doZapisu = tekstowo ? dane : zawartosc;
    if (!doZapisu.empty() && std::fwrite(doZapisu.data(), 1, doZapisu.size(), plik.get()) != doZapisu.size())
        return false;
    return std::fclose(plik.release()) == 0;
}

bool zapiszAtomowo(const std::string& sciezka, const std::string& zawartosc) {
    PlikZapisu plik;
    return plik.otworz(sciezka) && plik.zapisz(zawartosc.data(), zawartosc.size()) && plik.zamknij();
}

std::string sciezkaTymczasowa(const std::string& sciezka, unsigned numer) {
    return sciezka + ".~" + std::to_string(numer) + ".tmp";
}

namespace {
// Tyle nazw po kolei, zanim zapis się podda (każda zajęta przez coś, czego program nie utworzył).
constexpr unsigned NAZW_TYMCZASOWYCH = 100;
}  // namespace

PlikZapisu::~PlikZapisu() { porzuc(); }

PlikZapisu::PlikZapisu(PlikZapisu&& inny) noexcept
    : plik(std::exchange(inny.plik, nullptr)),
      docelowy(std::move(inny.docelowy)),
      tymczasowy(std::exchange(inny.tymczasowy, std::string())),
      przeszkodaZastapienia(inny.przeszkodaZastapienia),
      blad(inny.blad) {}

PlikZapisu& PlikZapisu::operator=(PlikZapisu&& inny) noexcept {
    if (this == &inny) return *this;
    porzuc();
    plik = std::exchange(inny.plik, nullptr);
    docelowy = std::move(inny.docelowy);
    tymczasowy = std::exchange(inny.tymczasowy, std::string());
    przeszkodaZastapienia = inny.przeszkodaZastapienia;
    blad = inny.blad;
    return *this;
}

void PlikZapisu::usunTymczasowy() noexcept {
    if (tymczasowy.empty()) return;
    try {
        platforma::usunPlik(tymczasowy);
    } catch (...) {
        // Bez pamięci na ścieżkę plik tymczasowy zostaje (plik docelowy jest nietknięty).
    }
    tymczasowy.clear();
}

void PlikZapisu::porzuc() noexcept {
    if (plik) std::fclose(std::exchange(plik, nullptr));
    usunTymczasowy();
}

bool PlikZapisu::otworz(const std::string& sciezka) {
    porzuc();
    docelowy = sciezka;
    blad = false;
    przeszkodaZastapienia = platforma::PrzeszkodaZapisu::brak;
    // Nazwa, pod którą nic nie ma: plik operatora (albo dowiązanie) o nazwie pliku tymczasowego zostaje nietknięty.
    for (unsigned numer = 1; numer <= NAZW_TYMCZASOWYCH; ++numer) {
        std::string kandydat = sciezkaTymczasowa(sciezka, numer);
        bool zajeta = false;
        plik = platforma::utworzNowyPlik(kandydat, zajeta);
        if (plik) {
            tymczasowy = std::move(kandydat);
            return true;
        }
        if (!zajeta) break;  // folder niedostępny albo bez miejsca: następna nazwa nic nie zmieni
    }
    return false;
}

bool PlikZapisu::zapisz(const char* dane, std::size_t bajty) {
    if (!plik) return false;
    if (bajty != 0 && std::fwrite(dane, 1, bajty, plik) != bajty) blad = true;
    return !blad;
}

bool PlikZapisu::zakoncz() {
    if (!plik) return false;
    const bool zapisany = std::fclose(std::exchange(plik, nullptr)) == 0 && !blad;
    if (!zapisany) usunTymczasowy();
    return zapisany;
}

bool PlikZapisu::zastap() {
    if (plik || tymczasowy.empty()) return false;
    try {
        przeszkodaZastapienia = platforma::zastapPlik(tymczasowy, docelowy);
    } catch (...) {
        // Brak pamięci przed podmianą: plik docelowy zostaje, jaki był.
        usunTymczasowy();
        throw;
    }
    if (przeszkodaZastapienia == platforma::PrzeszkodaZapisu::brak) {
        tymczasowy.clear();  // jest już plikiem docelowym
        return true;
    }
    usunTymczasowy();
    return false;
}

bool istnieje(const std::string& sciezka) { return static_cast<bool>(otworz(sciezka, "rb")); }

}  // namespace pliki
