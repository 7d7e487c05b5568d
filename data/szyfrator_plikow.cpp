/*
 * Encrypts and decrypts the program's data files byte for byte with ten stepping rotors and a
 * fixed permutation. Each file restarts from the key positions, so its bytes depend only on the
 * key and the text. Reads and writes share the set of paths blocked after a failed read and the
 * set of errors already shown, so an unreadable file is not overwritten and each error window
 * appears once.
 */
#include "data/szyfrator_plikow.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "data/tablice_szyfru.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

SzyfratorPlikow* szyfrator = nullptr;

namespace {

// Krótszy odcinek bajt po bajcie: złożenie tablicy kosztowałoby więcej, niż oszczędza.
constexpr std::size_t NAJKROTSZY_ODCINEK_Z_TABLICA = 32;

const char* const TYTUL_BLEDU_PLIKU = "Błąd pliku danych";
const char* const TEKST_BLEDU_ODCZYTU = "Nie można odczytać pliku danych:\r\n";
const char* const DOPISEK_BLEDU_ODCZYTU =
    "\r\nProgram nie będzie zapisywał tego pliku, aby nie utracić jego zawartości.";
const char* const TEKST_BLEDU_ZAPISU = "Nie można zapisać pliku danych:\r\n";
const char* const DOPISEK_BLEDU_ZAPISU = "\r\nWprowadzone zmiany nie zostały zapisane.";

// Flushes at once, so each line reaches the console even if the program stops right after.
void wypiszNaKonsole(const std::string& wiersz) {
    std::fputs(wiersz.c_str(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

}  // namespace

// Needs exactly ten characters, each an ASCII digit: "12345" and "12345678a0" are both rejected.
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

// Builds each inverse from the copied table; an inverse undoes its table only if that table is a
// permutation of 0–255.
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
    // Each position is the character code of a key character. A shorter key leaves the remaining
    // positions at 0, and characters past the tenth are ignored.
    for (std::size_t j = 0; j < 10; ++j)
        pozycjeWirnikow[j] = j < klucz.size() ? static_cast<unsigned char>(klucz[j]) : 0;
}

void SzyfratorPlikow::ustawPozycjeZKlucza() {
    if (kluczSzyfru.empty())
        pozycjeWirnikow.fill(0);
    else
        ustawKlucz(kluczSzyfru);
}

// Steps like an odometer: wheel 0 advances after every byte, and the next wheel moves only when
// the one before it wraps from 255 to 0.
void SzyfratorPlikow::przesunWirniki() {
    for (int k = 0; k < 10; ++k)
        if (++pozycjeWirnikow[k] != 0) return;  // przeniesienie tylko przy przejściu 255 -> 0
}

unsigned char SzyfratorPlikow::przejdzSrodek(unsigned char x, const Tablica& permutacja) const {
    for (int k = 1; k < 10; ++k) x = wirniki[k][static_cast<unsigned char>(pozycjeWirnikow[k] + x)];
    x = permutacja[x];
    for (int k = 9; k >= 1; --k) x = static_cast<unsigned char>(wirnikiOdwrotne[k][x] - pozycjeWirnikow[k]);
    return x;
}

SzyfratorPlikow::Tablica SzyfratorPlikow::zlozDalsze(const Tablica& permutacja) const {
    // Warstwa po warstwie: 256 niezależnych odczytów na wirnik zamiast łańcucha odczytów na pozycję.
    Tablica t;
    for (int y = 0; y < 256; ++y) t[y] = static_cast<unsigned char>(y);
    for (int k = 2; k < 10; ++k) {
        const unsigned char p = pozycjeWirnikow[k];
        for (unsigned char& x : t) x = wirniki[k][static_cast<unsigned char>(p + x)];
    }
    for (unsigned char& x : t) x = permutacja[x];
    for (int k = 9; k >= 2; --k) {
        const unsigned char p = pozycjeWirnikow[k];
        for (unsigned char& x : t) x = static_cast<unsigned char>(wirnikiOdwrotne[k][x] - p);
    }
    return t;
}

// Wheel 0 wraps the middle passage the same way the inner wheels wrap the permutation, so the
// whole map is (forward chain)⁻¹ ∘ permutation ∘ forward chain. Using the inverse permutation at
// the same positions therefore undoes encryption.
unsigned char SzyfratorPlikow::przejdzBajt(unsigned char x, const Tablica& permutacja) const {
    const unsigned char p0 = pozycjeWirnikow[0];
    x = wirniki[0][static_cast<unsigned char>(p0 + x)];
    return static_cast<unsigned char>(wirnikiOdwrotne[0][przejdzSrodek(x, permutacja)] - p0);
}

void SzyfratorPlikow::przetworzOdKlucza(std::string& tekst, bool szyfrowanie) {
    ustawPozycjeZKlucza();
    const Tablica& permutacja = szyfrowanie ? permutacjaStala : permutacjaOdwrotna;
    // Wirniki 1–9 stoją, dopóki wirnik 0 nie przejdzie z 255 na 0, a wirniki 2–9 przez 256 takich obrotów:
    // przejście przez nie (z permutacją i powrotem) to na tych odcinkach jedna tablica. Jej 256 pozycji liczy
    // się niezależnie od siebie, a bajt po bajcie każdy bajt czeka na 21 kolejnych odczytów.
    Tablica dalsze{};  // wirniki 2–9 przy pozycjeDalszych
    std::array<unsigned char, 8> pozycjeDalszych{};
    bool saDalsze = false;
    std::size_t i = 0;
    while (i < tekst.size()) {
        // A segment ends where wheel 0 reaches 255, so wheels 1–9 stay still inside it. With wheel
        // 0 at 200 and 100 bytes left, the segment is 56 bytes, and the next one starts with wheel
        // 0 at 0 and wheel 1 one step on.
        const std::size_t odcinek = std::min<std::size_t>(tekst.size() - i, 256u - pozycjeWirnikow[0]);
        const std::size_t koniec = i + odcinek;
        // Short segments, e.g. 16 bytes when wheel 0 stands at 240, go byte by byte.
        if (odcinek < NAJKROTSZY_ODCINEK_Z_TABLICA) {
            for (; i < koniec; ++i) {
                tekst[i] = static_cast<char>(przejdzBajt(static_cast<unsigned char>(tekst[i]), permutacja));
                przesunWirniki();
            }
            continue;
        }
        // Wheels 2–9 move only when wheel 1 wraps, so the cached table serves up to 256 segments
        // and is rebuilt when their positions differ.
        if (!saDalsze || !std::equal(pozycjeDalszych.begin(), pozycjeDalszych.end(), pozycjeWirnikow.begin() + 2)) {
            dalsze = zlozDalsze(permutacja);
            std::copy(pozycjeWirnikow.begin() + 2, pozycjeWirnikow.end(), pozycjeDalszych.begin());
            saDalsze = true;
        }
        const unsigned char p1 = pozycjeWirnikow[1];
        Tablica srodek;
        // Wheel 1 moves once per segment, so this table is rebuilt each segment from wheel 1
        // wrapped around dalsze.
        for (int y = 0; y < 256; ++y)
            srodek[y] = static_cast<unsigned char>(
                wirnikiOdwrotne[1][dalsze[wirniki[1][static_cast<unsigned char>(p1 + y)]]] - p1);
        for (; i < koniec; ++i) {
            const unsigned char p0 = pozycjeWirnikow[0];
            const unsigned char x = wirniki[0][static_cast<unsigned char>(p0 + static_cast<unsigned char>(tekst[i]))];
            tekst[i] = static_cast<char>(static_cast<unsigned char>(wirnikiOdwrotne[0][srodek[x]] - p0));
            przesunWirniki();
        }
    }
}

void SzyfratorPlikow::zglosRaz(const std::string& rodzaj, const std::string& sciezka, const std::string& tekst) {
    // The key joins kind and path, so a read error and a write error of one file are each shown
    // once; ostatniBladPokazany is true only when this call shows the window.
    ostatniBladPokazany = zgloszoneBledy.insert(rodzaj + sciezka).second;
    if (!ostatniBladPokazany) return;
    platforma::pokazBlad(nullptr, tekst, TYTUL_BLEDU_PLIKU);
}

SzyfratorPlikow::WynikOdczytu SzyfratorPlikow::odszyfrujPlik(const std::string& sciezka, std::string& tekst) {
    tekst.clear();
    // Cleared first, so an ENOENT can only come from this read.
    errno = 0;
    if (!pliki::wczytaj(sciezka, tekst)) {
        tekst.clear();
        wypiszNaKonsole("nie udalo sie otworzyc pliku w funkcji odszyfrujPlikBezKonwersji");
        // Tylko pewny brak pliku pozwala go później utworzyć; każdy inny błąd chroni istniejący plik.
        if (errno == ENOENT) {
            // A missing file is unblocked, so the next save may create it.
            zablokowaneDoZapisu.erase(sciezka);
            return wynikOstatniegoOdczytu = WynikOdczytu::brakPliku;
        }
        // Any other failure blocks writes to this path until a later read succeeds; the caller
        // gets empty text.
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
    // str() replaces the content and clear() resets eof and fail flags from earlier reading. The
    // read result comes from ostatniOdczyt().
    wyjscie.clear();
    return wyjscie;
}

bool SzyfratorPlikow::zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::string tekst, std::string sciezka) {
    // A blocked path is neither encrypted nor written and no window appears, so the caller may
    // show its own message.
    if (zablokowaneDoZapisu.count(sciezka)) {
        ostatniBladPokazany = false;
        wypiszNaKonsole("blad w funkcji zaszyfrujIZapiszDoPlikuStringBezKonwerji");
        return true;
    }
    // Works on its own copy of the text; the file gets exactly as many bytes as the text.
    przetworzOdKlucza(tekst, true);
    if (!pliki::zapiszAtomowo(sciezka, tekst)) {
        wypiszNaKonsole("blad w funkcji zaszyfrujIZapiszDoPlikuStringBezKonwerji");
        zglosRaz("zapis:", sciezka, TEKST_BLEDU_ZAPISU + sciezka + DOPISEK_BLEDU_ZAPISU);
        return true;
    }
    return false;
}
