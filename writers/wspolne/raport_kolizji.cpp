/*
 * Builds the text of the collision warning window. klucz() starts a key header in the text under
 * construction, and rzecz() and pozostalePodKluczem() append lines under it. The next klucz() or
 * zakoncz() moves the finished key into klucze, together with its header count. zakoncz() places
 * those keys as list entries between the opening and closing texts, then empties the lists;
 * pokaz() shows the result only when it is non-empty.
 */
#include "writers/wspolne/raport_kolizji.h"

#include "platform/cp1250.h"
#include "platform/okna_komunikatow.h"

RaportKolizji::RaportKolizji(const Teksty& teksty_, std::string poczatek_, StronaKodowa strona_)
    : teksty(teksty_), strona(strona_), poczatek(std::move(poczatek_)) {}

// With no klucz() since the last close the text is empty and nothing is added, so repeated calls
// are harmless.
void RaportKolizji::zamknijKlucz() {
    if (!tekst.empty()) {
        klucze.push_back(std::move(tekst));
        kluczeNaglowkow.push_back(kluczyWToku);
    }
    // A moved-from string has unspecified content, so it is cleared explicitly.
    tekst.clear();
}

void RaportKolizji::dopiszSkrot(std::string_view wartosc) {
    std::string zUtf8;
    // Conversion comes before the length check, so the cut counts cp1250 bytes; zUtf8 keeps the
    // converted bytes alive for the view.
    if (strona == StronaKodowa::utf8) wartosc = zUtf8 = platforma::utf8NaCp1250(std::string(wartosc));
    if (wartosc.size() <= ZNAKOW_TEKSTU) {
        tekst.append(wartosc);
        return;
    }
    // A 75-byte value becomes its first 60 bytes followed by "...".
    tekst.append(wartosc.substr(0, ZNAKOW_TEKSTU)).append("...");
}

void RaportKolizji::klucz(std::string_view przedrostek, std::string_view klucz, std::size_t kluczy) {
    zamknijKlucz();
    // Set after zamknijKlucz(), otherwise the previous key would be stored with this key's count.
    kluczyWToku = kluczy;
    tekst.append("\r\n").append(przedrostek);
    dopiszSkrot(klucz);
    tekst.append("\r\n");
}

void RaportKolizji::rzecz(std::initializer_list<std::pair<std::string_view, std::string_view>> czesci) {
    for (const auto& [staly, wartosc] : czesci) {
        tekst.append(staly);
        dopiszSkrot(wartosc);
    }
    tekst.append("\r\n");
}

void RaportKolizji::pozostalePodKluczem(std::size_t ile) {
    // ile 0 writes nothing; ile 7 writes innePodKluczem, "7" and ")".
    if (ile > 0) tekst.append(teksty.innePodKluczem).append(std::to_string(ile)).append(")\r\n");
}

std::string RaportKolizji::zakoncz(std::size_t pozostalychKluczy) {
    // Without this the last key would never reach the window.
    zamknijKlucz();
    SkladOkna okno;
    okno.tekst(poczatek);
    // Kluczy, które się nie zmieszczą, przybywa w liczbie pozostałych.
    okno.lista({.przedLiczba = std::string("\r\n") + teksty.inneKlucze,
                .poLiczbie = ")\r\n",
                .juzPominietych = pozostalychKluczy});
    for (std::size_t i = 0; i < klucze.size(); ++i) okno.pozycja(std::move(klucze[i]), kluczeNaglowkow[i]);
    okno.tekst("\r\n");
    okno.tekst(teksty.zakonczenie);
    // Emptying both parallel lists lets the same report collect again.
    klucze.clear();
    kluczeNaglowkow.clear();
    return okno.zloz();
}

void RaportKolizji::pokaz(const std::string& tekst, const Teksty& teksty) {
    if (!tekst.empty()) platforma::pokazOstrzezenie(nullptr, tekst, teksty.tytul);
}
