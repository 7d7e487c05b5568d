#include "platform/pliki.h"

#include <cstdio>
#include <memory>

#include "platform/platforma.h"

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
    std::string wynik;
    wynik.reserve(tekst.size());
    const std::size_t n = tekst.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (tekst[i] == '\r' && i + 1 < n && tekst[i + 1] == '\n') continue;
        wynik += tekst[i];
    }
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

bool wczytaj(const std::string& sciezka, std::string& zawartosc, bool zamienCrLfNaLf) {
    zawartosc.clear();
    Plik plik = otworz(sciezka, "rb");
    if (!plik) return false;
    std::string bufor;
    // Rozmiar z góry: jeden przydział zamiast kolejnych podwojeń przy dużych plikach.
    if (std::fseek(plik.get(), 0, SEEK_END) == 0) {
        // Folder lub urządzenie podaje rozmiar bez sensu: wtedy czytamy bez rezerwacji.
        const long rozmiar = std::ftell(plik.get());
        constexpr long najwiekszaRezerwacja = 1L << 30;
        if (rozmiar > 0 && rozmiar <= najwiekszaRezerwacja) bufor.reserve(static_cast<std::size_t>(rozmiar));
        std::rewind(plik.get());
    }
    char kawalek[65536];
    std::size_t przeczytane = 0;
    while ((przeczytane = std::fread(kawalek, 1, sizeof kawalek, plik.get())) > 0) bufor.append(kawalek, przeczytane);
    if (std::ferror(plik.get())) return false;
    zawartosc = zamienCrLfNaLf ? crLfNaLf(bufor) : std::move(bufor);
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
    const std::string tymczasowy = sciezka + ".tmp";
    if (!zapisz(tymczasowy, zawartosc)) {
        platforma::usunPlik(tymczasowy);
        return false;
    }
    if (!platforma::zastapPlik(tymczasowy, sciezka)) {
        platforma::usunPlik(tymczasowy);
        return false;
    }
    return true;
}

PlikZapisu::~PlikZapisu() {
    if (plik) std::fclose(plik);
}

bool PlikZapisu::otworz(const std::string& sciezka) {
    if (plik) std::fclose(plik);
    plik = pliki::otworz(sciezka, "wb").release();
    return plik != nullptr;
}

bool PlikZapisu::zapisz(const char* dane, std::size_t bajty) {
    if (!plik) return false;
    return bajty == 0 || std::fwrite(dane, 1, bajty, plik) == bajty;
}

bool PlikZapisu::zamknij() {
    if (!plik) return false;
    std::FILE* zamykany = plik;
    plik = nullptr;
    return std::fclose(zamykany) == 0;
}

bool istnieje(const std::string& sciezka) { return static_cast<bool>(otworz(sciezka, "rb")); }

}  // namespace pliki
