// Szew platformy dla budowy natywnej: kontrolki to rekordy w pamięci, kursory tylko się zapamiętuje.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"

namespace platforma {

namespace {
// The cursor is only remembered: ustawKursor stores it and biezacyKursor returns it, with no
// effect on any screen.
Kursor kursor = Kursor::strzalka;
// Set by ustawPikseleNaCal and returned by pikseleNaCalPionowo whatever handle is passed.
int dpi = 96;

// Every non-null handle given to the control functions must point to a KontrolkaPamieci; nothing
// checks its type.
KontrolkaPamieci* kontrolka(Uchwyt uchwyt) { return static_cast<KontrolkaPamieci*>(uchwyt); }
}  // namespace

void ustawPikseleNaCal(int wartosc) { dpi = wartosc; }

int pokazKomunikat(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul, unsigned flagi) {
    // Without an active operator, the message is printed to stderr as UTF-8 and the first button
    // of the set is returned, as if Enter were pressed.
    if (auto* op = OperatorSkryptowy::aktywny()) return op->obsluzKomunikat(wlasciciel, tekst, tytul, flagi);
    std::fprintf(stderr, "[%s] %s\n", cp1250NaUtf8(tytul).c_str(), cp1250NaUtf8(tekst).c_str());
    return pierwszyPrzycisk(flagi);
}

bool wybierzPlikDoOtwarcia(Uchwyt wlasciciel, const std::string& filtr, const std::string& domyslneRozszerzenie,
                           std::string& sciezka) {
    auto* op = OperatorSkryptowy::aktywny();
    // Having no active operator works like a cancelled dialog: the result is false and sciezka is
    // left unchanged.
    if (!op) return false;
    auto wybor = op->obsluzWyborPliku(wlasciciel, filtr, domyslneRozszerzenie);
    if (!wybor) return false;
    sciezka = *wybor;
    // Mirrors the dialog moving the current directory to the chosen file's folder; a failed chdir
    // is ignored and true is still returned.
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
    // This bounds check is shared with tekstElementuListy, which returns an empty string for every
    // case rejected here.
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
    // Unsorted lists append. Sorted lists insert after any equal items in byte order, so {"a","c"}
    // plus "b" returns index 1. Neither path checks the lista flag.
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
    // An out-of-range index, -1 included, clears both the selection and the shown text.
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
    // Only ASCII A-Z are folded; Windows-1250 letters above 127 must match exactly.
    auto male = [](unsigned char z) { return (z >= 'A' && z <= 'Z') ? z + 32 : z; };
    for (int krok = 1; krok <= n; ++krok) {
        // Element 1 is visited first and element 0 last: for n = 3, i runs 1, 2, 0. An empty list
        // skips the loop and gives -1.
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

// The caller owns the record and releases it with usunCzcionke, which accepts only handles made
// here.
Uchwyt utworzCzcionke(const OpisCzcionki& opis) { return new CzcionkaPamieci{opis}; }

void usunCzcionke(Uchwyt czcionka) { delete static_cast<CzcionkaPamieci*>(czcionka); }

void ustawKursor(Kursor nowy) { kursor = nowy; }

Kursor biezacyKursor() { return kursor; }

std::string sciezkaSystemowa(const std::string& sciezka) {
    // The text is converted first and the separators are replaced afterwards. A backslash is the
    // same byte in both encodings, so "dir\plik.txt" becomes "dir/plik.txt".
    std::string wynik = cp1250NaUtf8(sciezka);
    std::replace(wynik.begin(), wynik.end(), '\\', '/');
    return wynik;
}

std::string biezacyKatalog() {
    std::error_code blad;
    const auto katalog = std::filesystem::current_path(blad);
    // An error yields an empty string; otherwise the path is converted back to Windows-1250.
    return blad ? std::string() : utf8NaCp1250(katalog.string());
}

bool ustawBiezacyKatalog(const std::string& katalog) { return ::chdir(sciezkaSystemowa(katalog).c_str()) == 0; }

PrzeszkodaZapisu zastapPlik(const std::string& zrodlo, const std::string& cel) {
    const std::string celSystemowy = sciezkaSystemowa(cel);
    // rename replaces an existing target in one step. On failure, a directory at the target gives
    // folderONazwie; plikWUzyciu is never produced here.
    if (std::rename(sciezkaSystemowa(zrodlo).c_str(), celSystemowy.c_str()) == 0) return PrzeszkodaZapisu::brak;
    struct stat opis {};
    if (::stat(celSystemowy.c_str(), &opis) == 0 && S_ISDIR(opis.st_mode)) return PrzeszkodaZapisu::folderONazwie;
    return PrzeszkodaZapisu::inna;
}

std::FILE* utworzNowyPlik(const std::string& sciezka, bool& zajeta) {
    zajeta = false;
    const std::string systemowa = sciezkaSystemowa(sciezka);
    // O_EXCL: nie otwiera niczego, co już jest, także dowiązania (nawet do pliku, którego nie ma).
    const int deskryptor = ::open(systemowa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (deskryptor < 0) {
        struct stat opis {};
        // zajeta is true on EEXIST, or when lstat still finds something at the path after some
        // other error.
        zajeta = errno == EEXIST || ::lstat(systemowa.c_str(), &opis) == 0;
        return nullptr;
    }
    std::FILE* plik = ::fdopen(deskryptor, "wb");
    // If the descriptor cannot be wrapped in a stream, the empty file just created is closed and
    // removed, and nullptr is returned with zajeta false.
    if (!plik) {
        ::close(deskryptor);
        ::unlink(systemowa.c_str());
    }
    return plik;
}

// unlink, nie remove: jak DeleteFile nie usuwa pustego folderu.
bool usunPlik(const std::string& sciezka) { return ::unlink(sciezkaSystemowa(sciezka).c_str()) == 0; }

bool tenSamPlik(const std::string& pierwsza, const std::string& druga) {
    struct stat a {};
    struct stat b {};
    // stat follows links, so two links to one file compare equal; a missing path on either side
    // gives false.
    if (::stat(sciezkaSystemowa(pierwsza).c_str(), &a) != 0 || ::stat(sciezkaSystemowa(druga).c_str(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace platforma
