#include "data/szyfrator_plikow.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "data/tablice_szyfru.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

SzyfratorPlikow* szyfrator = nullptr;

namespace {

const char* const TYTUL_BLEDU_PLIKU = "Błąd pliku danych";
const char* const TEKST_BLEDU_ODCZYTU = "Nie można odczytać pliku danych:\r\n";
const char* const DOPISEK_BLEDU_ODCZYTU =
    "\r\nProgram nie będzie zapisywał tego pliku, aby nie utracić jego zawartości.";
const char* const TEKST_BLEDU_ZAPISU = "Nie można zapisać pliku danych:\r\n";
const char* const DOPISEK_BLEDU_ZAPISU = "\r\nWprowadzone zmiany nie zostały zapisane.";

void wypiszNaKonsole(const std::string& wiersz) {
    std::fputs(wiersz.c_str(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

}  // namespace

bool SzyfratorPlikow::czyPoprawnyKlucz(const std::string& klucz) {
    if (klucz.size() != 10) return false;
    for (char znak : klucz)
        if (znak < '0' || znak > '9') return false;
    return true;
}

std::string SzyfratorPlikow::wybierzKlucz(const char* wartoscZmiennej) {
    if (wartoscZmiennej && czyPoprawnyKlucz(wartoscZmiennej)) return wartoscZmiennej;
    return DOMYSLNY_KLUCZ_SZYFRU;
}

std::string SzyfratorPlikow::kluczInstalacji() { return wybierzKlucz(std::getenv(ZMIENNA_KLUCZA_SZYFRU)); }

SzyfratorPlikow::SzyfratorPlikow(std::string klucz) : kluczSzyfru(std::move(klucz)) {
    for (int k = 0; k < 10; ++k) {
        for (int i = 0; i < 256; ++i) {
            wirniki[k][i] = tablice_szyfru::wirniki[k][i];
            wirnikiOdwrotne[k][wirniki[k][i]] = static_cast<unsigned char>(i);
        }
    }
    for (int i = 0; i < 256; ++i) {
        permutacjaStala[i] = tablice_szyfru::permutacjaStala[i];
        permutacjaOdwrotna[permutacjaStala[i]] = static_cast<unsigned char>(i);
    }
    ustawKlucz(kluczSzyfru);
}

SzyfratorPlikow::~SzyfratorPlikow() = default;

void SzyfratorPlikow::ustawKlucz(std::string klucz) {
    if (klucz.empty()) return;
    for (std::size_t j = 0; j < 10; ++j)
        pozycjeWirnikow[j] = j < klucz.size() ? static_cast<unsigned char>(klucz[j]) : 0;
}

void SzyfratorPlikow::ustawPozycjeZKlucza() {
    if (kluczSzyfru.empty())
        pozycjeWirnikow.fill(0);
    else
        ustawKlucz(kluczSzyfru);
}

void SzyfratorPlikow::przesunWirniki() {
    for (int k = 0; k < 10; ++k)
        if (++pozycjeWirnikow[k] != 0) return;  // przeniesienie tylko przy przejściu 255 -> 0
}

unsigned char SzyfratorPlikow::zaszyfrujBajt(unsigned char x) const {
    for (int k = 0; k < 10; ++k) x = wirniki[k][static_cast<unsigned char>(pozycjeWirnikow[k] + x)];
    x = permutacjaStala[x];
    for (int k = 9; k >= 0; --k) x = static_cast<unsigned char>(wirnikiOdwrotne[k][x] - pozycjeWirnikow[k]);
    return x;
}

unsigned char SzyfratorPlikow::odszyfrujBajt(unsigned char x) const {
    for (int k = 0; k < 10; ++k) x = wirniki[k][static_cast<unsigned char>(pozycjeWirnikow[k] + x)];
    x = permutacjaOdwrotna[x];
    for (int k = 9; k >= 0; --k) x = static_cast<unsigned char>(wirnikiOdwrotne[k][x] - pozycjeWirnikow[k]);
    return x;
}

void SzyfratorPlikow::przetworzOdKlucza(std::string& tekst, bool szyfrowanie) {
    ustawPozycjeZKlucza();
    for (char& znak : tekst) {
        const auto bajt = static_cast<unsigned char>(znak);
        znak = static_cast<char>(szyfrowanie ? zaszyfrujBajt(bajt) : odszyfrujBajt(bajt));
        przesunWirniki();
    }
}

void SzyfratorPlikow::zglosRaz(const std::string& rodzaj, const std::string& sciezka, const std::string& tekst) {
    ostatniBladPokazany = zgloszoneBledy.insert(rodzaj + sciezka).second;
    if (!ostatniBladPokazany) return;
    platforma::pokazKomunikat(nullptr, tekst, TYTUL_BLEDU_PLIKU,
                              platforma::KOM_OK | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
}

SzyfratorPlikow::WynikOdczytu SzyfratorPlikow::odszyfrujPlik(const std::string& sciezka, std::string& tekst) {
    tekst.clear();
    errno = 0;
    if (!pliki::wczytaj(sciezka, tekst)) {
        tekst.clear();
        wypiszNaKonsole("nie udalo sie otworzyc pliku w funkcji odszyfrujPlikBezKonwersji");
        // Tylko pewny brak pliku pozwala go później utworzyć; każdy inny błąd chroni istniejący plik.
        if (errno == ENOENT) {
            zablokowaneDoZapisu.erase(sciezka);
            return wynikOstatniegoOdczytu = WynikOdczytu::brakPliku;
        }
        zablokowaneDoZapisu.insert(sciezka);
        zglosRaz("odczyt:", sciezka, TEKST_BLEDU_ODCZYTU + sciezka + DOPISEK_BLEDU_ODCZYTU);
        return wynikOstatniegoOdczytu = WynikOdczytu::bladOdczytu;
    }
    wypiszNaKonsole("dlugosc pliku w funkcji odszyfrujPlikBezKonwersji: " + std::to_string(tekst.size()));
    przetworzOdKlucza(tekst, false);
    zablokowaneDoZapisu.erase(sciezka);
    return wynikOstatniegoOdczytu = WynikOdczytu::wczytany;
}

std::stringstream& SzyfratorPlikow::odszyfrujPlikBezKonwersji(std::stringstream& wyjscie, const std::string& sciezka) {
    std::string tekst;
    odszyfrujPlik(sciezka, tekst);
    wyjscie.str(std::move(tekst));
    wyjscie.clear();
    return wyjscie;
}

bool SzyfratorPlikow::zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::string tekst, std::string sciezka) {
    if (zablokowaneDoZapisu.count(sciezka)) {
        ostatniBladPokazany = false;
        wypiszNaKonsole("blad w funkcji zaszyfrujIZapiszDoPlikuStringBezKonwerji");
        return true;
    }
    przetworzOdKlucza(tekst, true);
    if (!pliki::zapiszAtomowo(sciezka, tekst)) {
        wypiszNaKonsole("blad w funkcji zaszyfrujIZapiszDoPlikuStringBezKonwerji");
        zglosRaz("zapis:", sciezka, TEKST_BLEDU_ZAPISU + sciezka + DOPISEK_BLEDU_ZAPISU);
        return true;
    }
    return false;
}
