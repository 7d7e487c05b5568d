/*
 * Writes export output through a fixed 256 KB buffer. For a file stream, przelejBufor() moves the
 * buffer into pliki::PlikZapisu; for a stream that was never opened, it appends to zawartosc.
 * Values pass through the control-byte replacement, while literals and ready texts are copied
 * unchecked. Results depend on call order: otworz() resets the state, zakoncz() flushes and
 * finishes the temporary file, zamknij() then replaces the target, and both return the first
 * result on repeat calls.
 */
#include "writers/wspolne/strumien_wyjsciowy.h"

#include <charconv>
#include <functional>
#include <utility>

#include "model/liczby_daty.h"

bool StrumienWyjsciowy::otworz(const std::string& sciezka) {
    sciezkaPliku = sciezka;
    zawartosc.clear();
    zajete = 0;
    // Set even when opening fails, so przelejBufor() discards content instead of keeping it in
    // memory.
    doPliku = true;
    bladZapisu = false;
    zamkniety = false;
    zapisany = false;
    return plik.otworz(sciezkaPliku);
}

void StrumienWyjsciowy::ustawMiejscaDziesietne(int miejsca) {
    // Clamps to 0..20: -3 becomes 0 and 25 becomes 20.
    if (miejsca < 0) miejsca = 0;
    if (miejsca > 20) miejsca = 20;
    miejscaDziesietne = miejsca;
}

void StrumienWyjsciowy::zarezerwuj(std::size_t bajty) {
    if (!doPliku) zawartosc.reserve(bajty);
}

const std::string& StrumienWyjsciowy::tresc() const {
    // Moves pending bytes into the mutable zawartosc, so a file stream must write zawartosc before
    // the buffer.
    zawartosc.append(bufor.get(), zajete);
    zajete = 0;
    return zawartosc;
}

GotowyTekst StrumienWyjsciowy::zabierzTresc() {
    tresc();
    GotowyTekst wynik;
    wynik.tekst = std::move(zawartosc);
    // A moved-from string has unspecified content, so it is cleared.
    zawartosc.clear();
    return wynik;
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
    // Cleared even after a write error or when the file is not open, so that content is dropped.
    zawartosc.clear();
    zajete = 0;
}

void StrumienWyjsciowy::dopiszZPrzelaniem(const char* tekst, std::size_t bajty) {
    // Tekst wzięty z tresc() tego strumienia leży w zawartosc, którą przelanie przenosi albo czyści: najpierw kopia.
    std::string kopia;
    const std::less<const char*> przed;
    // std::less gives a total order on pointers, whereas a plain < between unrelated arrays is
    // unspecified.
    if (!zawartosc.empty() && !przed(tekst, zawartosc.data()) && przed(tekst, zawartosc.data() + zawartosc.size())) {
        kopia.assign(tekst, bajty);
        tekst = kopia.data();
    }
    przelejBufor();
    if (bajty > ROZMIAR_BUFORA) return dopiszDuzaWartosc(tekst, bajty);
    std::memcpy(bufor.get(), tekst, bajty);
    zajete = bajty;
    // Sprawdzany tekst źródłowy, a nie świeżo skopiowane bajty bufora, na które procesor musiałby czekać.
    if (maSterujacy(tekst, bajty)) zamienSterujace(bufor.get(), bajty);
}

void StrumienWyjsciowy::dopiszSprawdzoneZPrzelaniem(const char* tekst, std::size_t bajty) {
    przelejBufor();
    while (bajty > 0) {
        const std::size_t kawalek = bajty < ROZMIAR_BUFORA ? bajty : ROZMIAR_BUFORA;
        std::memcpy(bufor.get(), tekst, kawalek);
        zajete = kawalek;
        tekst += kawalek;
        bajty -= kawalek;
        // Flushed only between chunks, so the last chunk stays in the buffer for further appends.
        if (bajty > 0) przelejBufor();
    }
}

StrumienWyjsciowy& StrumienWyjsciowy::dlugiZnacznik(Literal przed, Literal znacznik, Literal po) {
    return *this << przed << znacznik << po;
}

void StrumienWyjsciowy::dopiszDuzaWartosc(const char* tekst, std::size_t bajty) {
    // Bufor jest pusty: kawałkami po całym buforze.
    while (bajty > 0) {
        const std::size_t kawalek = bajty < ROZMIAR_BUFORA ? bajty : ROZMIAR_BUFORA;
        std::memcpy(bufor.get(), tekst, kawalek);
        // Each chunk is treated as a value, so its control bytes are replaced before it leaves the
        // buffer.
        zamienSterujace(bufor.get(), kawalek);
        zajete = kawalek;
        tekst += kawalek;
        bajty -= kawalek;
        if (bajty > 0) przelejBufor();
    }
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(double kwota) {
    miejsce(NAJDLUZSZY_ZAPIS_KWOTY);
    char* const cel = bufor.get() + zajete;
    zajete += static_cast<std::size_t>(zapiszStaloprzecinkowo(cel, kwota, miejscaDziesietne) - cel);
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::zapiszCalkowita(long long liczba) {
    // A long long needs at most 20 characters including the sign, so 24 bytes are enough for
    // to_chars.
    miejsce(24);
    char* const cel = bufor.get() + zajete;
    zajete += static_cast<std::size_t>(std::to_chars(cel, cel + 24, liczba).ptr - cel);
    return *this;
}

bool StrumienWyjsciowy::zakoncz() {
    if (zamkniety) return zapisany;
    zamkniety = true;
    if (!plik.czyOtwarty()) {
        // The file could not be created, so content gathered after otworz() is discarded.
        if (doPliku) {
            zawartosc.clear();
            zajete = 0;
        }
        return zapisany = false;
    }
    przelejBufor();
    // Błąd zapisu strumienia to błąd pliku: zakoncz() go zgłasza i usuwa plik tymczasowy.
    zapisany = plik.zakoncz() && !bladZapisu;
    return zapisany;
}

bool StrumienWyjsciowy::zamknij() {
    if (zamkniety) return zapisany;
    // zakoncz() sets zamkniety, so a later zamknij() returns the stored result without calling
    // zastap() again.
    if (!zakoncz()) return false;
    zapisany = plik.zastap();
    return zapisany;
}

pliki::PlikZapisu StrumienWyjsciowy::zabierzPlik() { return std::move(plik); }
