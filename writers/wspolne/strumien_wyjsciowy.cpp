#include "writers/wspolne/strumien_wyjsciowy.h"

#include <charconv>

StrumienWyjsciowy::~StrumienWyjsciowy() {
    if (zamkniety || !plik.czyOtwarty()) return;
    oproznij();
    plik.zamknij();
}

bool StrumienWyjsciowy::otworz(const std::string& sciezka) {
    sciezkaPliku = sciezka;
    zawartosc.clear();
    doPliku = true;
    bladZapisu = false;
    zamkniety = false;
    zapisany = false;
    const bool otwarty = plik.otworz(sciezkaPliku);
    if (otwarty) zawartosc.reserve(ROZMIAR_BUFORA + ROZMIAR_BUFORA / 4);
    return otwarty;
}

void StrumienWyjsciowy::ustawMiejscaDziesietne(int miejsca) {
    if (miejsca < 0) miejsca = 0;
    if (miejsca > 20) miejsca = 20;
    miejscaDziesietne = miejsca;
}

void StrumienWyjsciowy::zarezerwuj(std::size_t bajty) {
    if (!doPliku) zawartosc.reserve(bajty);
}

void StrumienWyjsciowy::oproznij() {
    if (plik.czyOtwarty() && !bladZapisu && !plik.zapisz(zawartosc.data(), zawartosc.size())) bladZapisu = true;
    zawartosc.clear();
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(std::string_view tekst) {
    // Zwykła pętla: find_first_of szuka każdego bajtu w zbiorze osobnym wywołaniem.
    const char* poczatek = tekst.data();
    const char* const koniec = poczatek + tekst.size();
    for (const char* p = poczatek; p != koniec; ++p) {
        if (*p != '\r' && *p != '\n') continue;
        zawartosc.append(poczatek, p);
        zawartosc += ' ';
        poczatek = p + 1;
    }
    zawartosc.append(poczatek, koniec);
    oproznijPelny();
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(char znak) {
    zawartosc += (znak == '\r' || znak == '\n') ? ' ' : znak;
    oproznijPelny();
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(double kwota) {
    char bufor[400];  // największy double ma 309 cyfr przed kropką
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, kwota, std::chars_format::fixed, miejscaDziesietne);
    if (wynik.ec == std::errc()) zawartosc.append(bufor, wynik.ptr);
    oproznijPelny();
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(KoniecWiersza) {
    zawartosc += "\r\n";
    oproznijPelny();
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(SamoLF) {
    zawartosc += '\n';
    oproznijPelny();
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::zapiszCalkowita(long long liczba) {
    char bufor[24];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, liczba);
    zawartosc.append(bufor, wynik.ptr);
    oproznijPelny();
    return *this;
}

bool StrumienWyjsciowy::zamknij() {
    if (zamkniety) return zapisany;
    zamkniety = true;
    if (!plik.czyOtwarty()) {
        if (doPliku) zawartosc.clear();
        return zapisany = false;
    }
    oproznij();
    const bool plikZamkniety = plik.zamknij();
    zapisany = !bladZapisu && plikZamkniety;
    return zapisany;
}
