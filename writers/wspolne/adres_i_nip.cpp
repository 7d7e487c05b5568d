/*
 * Joins trimmed address parts into one output field and builds the contractor map key from the
 * digits of a NIP-based code, returning a view of the input where no copy is needed.
 */
#include "writers/wspolne/adres_i_nip.h"

#include "model/tekst.h"

std::string& polaczCzesciAdresu(std::string& cel, std::initializer_list<std::string_view> czesci) {
    cel.clear();
    for (std::string_view czesc : czesci) {
        czesc = przycietyWidok(czesc);
        if (czesc.empty()) continue;
        if (!cel.empty()) cel += ' ';
        cel += czesc;
    }
    return cel;
}

std::string& ulicaZNumerami(std::string& cel, std::string_view ulica, std::string_view budynek,
                            std::string_view lokal) {
    polaczCzesciAdresu(cel, {ulica});
    budynek = przycietyWidok(budynek);
    lokal = przycietyWidok(lokal);
    if (budynek.empty() && lokal.empty()) return cel;
    if (!cel.empty()) cel += ' ';
    cel += budynek;
    // E.g. ulica "Rynek", budynek "12", lokal "3" gives "Rynek 12/3"; with no street it gives
    // "12/3".
    if (!lokal.empty()) cel.append(1, '/').append(lokal);
    return cel;
}

std::string_view kluczKoduZNIP(std::string_view kod, std::string& bufor, bool* wBuforze) {
    // Casting the difference to unsigned makes bytes below '0' wrap to large values, so one
    // comparison checks both bounds.
    const auto cyfra = [](char z) { return static_cast<unsigned char>(z - '0') <= 9; };
    // Zwykle cyfry stoją jednym odcinkiem (sam NIP albo z przedrostkiem kraju): widok kodu, bez kopii.
    std::size_t poczatek = 0;
    while (poczatek < kod.size() && !cyfra(kod[poczatek])) ++poczatek;
    // With no digits the key is the whole code, and *wBuforze keeps whatever the caller set.
    if (poczatek == kod.size()) return kod;
    std::size_t koniec = poczatek;
    while (koniec < kod.size() && cyfra(kod[koniec])) ++koniec;
    std::size_t i = koniec;
    while (i < kod.size() && !cyfra(kod[i])) ++i;
    // E.g. "PL1234563218" gives a view of "1234563218".
    if (i == kod.size()) return kod.substr(poczatek, koniec - poczatek);
    // Cyfry w kilku odcinkach (myślniki, odstępy): złożone w miejscu na cały kod, potem jedną kopią do bufora.
    char naStosie[32];
    std::string zDlugiego;
    if (kod.size() > sizeof naStosie) zDlugiego.resize(kod.size());
    char* const cyfry = kod.size() > sizeof naStosie ? zDlugiego.data() : naStosie;
    std::size_t n = 0;
    // Each byte from the first digit is written at n, but n advances only on digits, so the next
    // digit overwrites a separator: "123-456-32-18" becomes "1234563218".
    for (std::size_t j = poczatek; j < kod.size(); ++j) {
        cyfry[n] = kod[j];
        n += cyfra(kod[j]);
    }
    bufor.assign(cyfry, n);
    if (wBuforze) *wBuforze = true;
    return bufor;
}
