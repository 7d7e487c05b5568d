#include "writers/wspolne/strumien_wyjsciowy.h"

#include <charconv>

#include "platform/pliki.h"

bool StrumienWyjsciowy::otworz(const std::string& sciezka) {
    sciezkaPliku = sciezka;
    zawartosc.clear();
    zamkniety = false;
    zapisany = false;
    otwarty = pliki::zapisz(sciezkaPliku, "");
    return otwarty;
}

void StrumienWyjsciowy::ustawMiejscaDziesietne(int miejsca) {
    if (miejsca < 0) miejsca = 0;
    if (miejsca > 20) miejsca = 20;
    miejscaDziesietne = miejsca;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(std::string_view tekst) {
    std::size_t poczatek = 0;
    for (std::size_t p = tekst.find_first_of("\r\n"); p != std::string_view::npos;
         p = tekst.find_first_of("\r\n", poczatek)) {
        zawartosc.append(tekst, poczatek, p - poczatek);
        zawartosc += ' ';
        poczatek = p + 1;
    }
    zawartosc.append(tekst, poczatek, std::string_view::npos);
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(char znak) {
    zawartosc += (znak == '\r' || znak == '\n') ? ' ' : znak;
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(double kwota) {
    char bufor[400];  // największy double ma 309 cyfr przed kropką
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, kwota, std::chars_format::fixed, miejscaDziesietne);
    if (wynik.ec == std::errc()) zawartosc.append(bufor, wynik.ptr);
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(KoniecWiersza) {
    zawartosc += "\r\n";
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::operator<<(SamoLF) {
    zawartosc += '\n';
    return *this;
}

StrumienWyjsciowy& StrumienWyjsciowy::zapiszCalkowita(long long liczba) {
    char bufor[24];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, liczba);
    zawartosc.append(bufor, wynik.ptr);
    return *this;
}

bool StrumienWyjsciowy::zamknij() {
    if (zamkniety) return zapisany;
    zamkniety = true;
    zapisany = otwarty && pliki::zapisz(sciezkaPliku, zawartosc);
    return zapisany;
}
