/*
 * Implements the behaviour shared by all export-settings classes, driven by each class's
 * opisUstawien table. Clearing, defaults, transfer to and from the window, saving and loading all
 * walk that table and reach the members through member pointers. Loading splits the settings file
 * into rows of the current entity and format, which set members, and all other rows, which are
 * kept in pozostaleWiersze. Saving writes the table rows followed by those kept rows, and it
 * rereads the file itself when no successful load has filled them.
 */
#include "settings/c4_exp_ustawienia.h"

#include <algorithm>
#include <map>

#include "data/stan_aplikacji.h"
#include "model/kontrolki.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "settings/klasy_ustawien.h"
#include "settings/komunikaty_ustawien.h"
#include "settings/otoczenie_ustawien.h"
#include "settings/plik_ustawien.h"
#include "settings/rodzaje_dokumentow.h"
#include "settings/uchwyty_kontrolek_ustawien.h"

std::unique_ptr<c4_Exp_Ustawienia> ustawieniaEksportu;

namespace {

using Czlon = std::string c4_Exp_Ustawienia::*;

// Linear search by name over all document kinds; returns nullptr for a name outside them.
const RodzajDokumentu* znajdzRodzaj(std::string_view rodzaj) {
    for (const auto& opis : RODZAJE_DOKUMENTOW)
        if (opis.nazwa == rodzaj) return &opis;
    return nullptr;
}

// A static empty string, so the getters that return a reference have a lasting object to return
// for an unknown kind or key.
const std::string pustyTekst;

}  // namespace

c4_Exp_Ustawienia::c4_Exp_Ustawienia(std::string nazwa) : nazwaKlasy(std::move(nazwa)) {}

c4_Exp_Ustawienia::~c4_Exp_Ustawienia() = default;

const std::string& c4_Exp_Ustawienia::decyzja(std::string_view rodzaj) const {
    const auto* opis = znajdzRodzaj(rodzaj);
    return opis ? this->*(opis->decyzja) : pustyTekst;
}

const std::string& c4_Exp_Ustawienia::jpkv7(std::string_view rodzaj) const {
    const auto* opis = znajdzRodzaj(rodzaj);
    return opis ? this->*(opis->jpkv7) : pustyTekst;
}

const std::string& c4_Exp_Ustawienia::ustawienie(std::string_view klucz) const {
    // Linear scan of this class's table, so only keys listed there are found; any other key reads
    // as "".
    for (const auto& opis : opisUstawien())
        if (klucz == opis.klucz) return this->*(opis.czlon);
    return pustyTekst;
}

// Clearing the format code as well means that the next ustawDomyslne with a selected format does
// not return early; wyczyscWlasne lets a derived class empty its own containers.
int c4_Exp_Ustawienia::wyczyscUstawienia() {
    kodFormatuWyjsciowego.clear();
    for (const auto& opis : opisUstawien()) (this->*(opis.czlon)).clear();
    wyczyscWlasne();
    pozostaleWiersze.clear();
    pozostaleWierszeZPliku = false;
    return 0;
}

int c4_Exp_Ustawienia::ustawDomyslne() {
    const std::string kod = kodWybranegoFormatuWyjsciowego();
    // Returns 1 when no format is selected or the same one is already set, so reselecting that
    // format keeps the edited values.
    if (kod.empty() || kod == kodFormatuWyjsciowego) return 1;
    if (!czyWybranoPodmiot()) {
        odznaczFormatWyjsciowy();
        platforma::pokazInformacje(nullptr, komunikaty_ustawien::NAJPIERW_PODMIOT,
                                   komunikaty_ustawien::TYTUL_ZLA_OPCJA);
        return 2;
    }
    kodFormatuWyjsciowego = kod;
    // Defaults apply only when the selected code is this class's own; any other code is only
    // recorded. Class-specific defaults run first, so the table defaults win where both set the
    // same member.
    if (kod == kodWlasny()) {
        ustawDomyslneWlasne();
        for (const auto& opis : opisUstawien())
            if (opis.domyslna) this->*(opis.czlon) = opis.domyslna;
    }
    return 0;
}

int c4_Exp_Ustawienia::pokazOknoUstawien() {
    const auto* klasa = klasaUstawienDlaKodu(kodWlasny());
    // Nothing opens when the class has no window class or no opener is installed, and oknoUstawien
    // then keeps its previous value.
    if (klasa && klasa->klasaOkna && otworzOknoUstawien) oknoUstawien = otworzOknoUstawien(*klasa);
    return 0;
}

bool c4_Exp_Ustawienia::maOtwarteOkno() const {
    // Compares with the window that the control handles belong to, so a closed or different window
    // makes both transfers do nothing.
    return oknoUstawien && oknoUstawien == uchwytyKontrolekUstawien.okno();
}

int c4_Exp_Ustawienia::wpiszDoKontrolek() {
    if (!maOtwarteOkno()) return 0;
    for (const auto& opis : opisUstawien()) {
        const KontrolkaRoli* kontrolka = uchwytyKontrolekUstawien.kontrolka(opis.klucz);
        if (!kontrolka) continue;
        const std::string& wartosc = this->*(opis.czlon);
        switch (opis.kontrolka) {
            case RodzajKontrolki::przelacznik:
                platforma::ustawZaznaczenie(kontrolka->uchwyt, przelacznikWlaczony(wartosc));
                break;
            case RodzajKontrolki::pole:
                ustawTekstKontrolki(wartosc, kontrolka->uchwyt);
                break;
            case RodzajKontrolki::poleWieloliniowe:
                ustawTekstPolaWieloliniowego(wartosc, kontrolka->uchwyt, 1);
                break;
            case RodzajKontrolki::brak:
                break;
        }
    }
    return 0;
}

int c4_Exp_Ustawienia::pobierzZKontrolek() {
    if (!maOtwarteOkno()) return 0;
    for (const auto& opis : opisUstawien()) {
        // Ustawienie bez kontrolki albo w ukrytym wierszu (MMP, MMW) zostaje takie, jakie było: operator nie
        // może go w oknie zmienić, a odczyt ukrytego pola tylko psułby zapisaną wartość.
        const KontrolkaRoli* kontrolka = uchwytyKontrolekUstawien.kontrolka(opis.klucz);
        if (!kontrolka || !kontrolka->widoczna) continue;
        std::string& wartosc = this->*(opis.czlon);
        switch (opis.kontrolka) {
            case RodzajKontrolki::przelacznik:
                // A switch is always stored as "1" or "0", whatever text it held before.
                wartosc.assign(1, platforma::czyZaznaczona(kontrolka->uchwyt) ? '1' : '0');
                break;
            case RodzajKontrolki::pole:
                wartosc = pobierzTekstPolaEdycji(kontrolka->uchwyt);
                break;
            case RodzajKontrolki::poleWieloliniowe:
                wartosc = pobierzTekstPolaWieloliniowego(kontrolka->uchwyt);
                break;
            case RodzajKontrolki::brak:
                break;
        }
    }
    return 0;
}

int c4_Exp_Ustawienia::zapiszUstawienia() {
    if (!pozostaleWierszeZPliku) {
        // Bez udanego wczytania nie wiadomo, jakie wiersze innych podmiotów są w pliku: czytamy go
        // jeszcze raz, a gdy się nie da, nie zapisujemy niczego (nadpisanie skasowałoby cudze ustawienia).
        std::string tekst;
        if (PlikUstawien::wczytaj(tekst) == PlikUstawien::Odczyt::nieczytelny) {
            PlikUstawien::zglosBlad(komunikaty_ustawien::NIE_ODCZYTANO_PLIKU, komunikaty_ustawien::DOPISEK_ZAPISU);
            return 1;
        }
        pozostaleWiersze.clear();
        rozdzielWiersze(tekst, false);
    }

    // Each row is id;format;key;value, for example "7;E05;FVZT_decyzja;1", written in table order.
    const std::string id = idBiezacegoPodmiotu();
    std::string tekst;
    for (const auto& opis : opisUstawien()) {
        tekst += id;
        tekst += ';';
        tekst += kodFormatuWyjsciowego;
        tekst += ';';
        tekst += opis.klucz;
        tekst += ';';
        tekst += this->*(opis.czlon);
        tekst += '\n';
    }
    // With no other rows, an empty line is appended after this block.
    if (pozostaleWiersze.empty()) tekst += '\n';
    for (const std::string& wiersz : pozostaleWiersze) {
        tekst += wiersz;
        tekst += '\n';
    }
    if (!PlikUstawien::zapisz(tekst)) {
        PlikUstawien::zglosBladZapisu(komunikaty_ustawien::DOPISEK_ZAPISU);
        return 1;
    }
    return 0;
}

int c4_Exp_Ustawienia::wczytajUstawienia() {
    std::string tekst;
    const auto odczyt = PlikUstawien::wczytaj(tekst);
    // Any result other than nieczytelny lets the next save trust pozostaleWiersze without
    // rereading the file.
    pozostaleWierszeZPliku = odczyt != PlikUstawien::Odczyt::nieczytelny;
    rozdzielWiersze(tekst, true);
    return 0;
}

void c4_Exp_Ustawienia::rozdzielWiersze(const std::string& tekst, bool wczytajBiezacyBlok) {
    std::map<std::string_view, Czlon> czlonyKluczy;
    for (const auto& opis : opisUstawien()) czlonyKluczy.emplace(opis.klucz, opis.czlon);

    const std::string id = idBiezacegoPodmiotu();
    for (std::string& wiersz : PlikUstawien::niepusteWiersze(tekst)) {
        // Rows of another entity or another format are kept verbatim; this object's own rows are
        // not kept, because a save rewrites them from the members.
        if (pobierzPoleSrednik(wiersz, 0) != id || pobierzPoleSrednik(wiersz, 1) != kodFormatuWyjsciowego) {
            pozostaleWiersze.push_back(std::move(wiersz));
            continue;
        }
        // When the file is reread before a save, the object's own rows are skipped so that the
        // members edited in memory are not overwritten.
        if (!wczytajBiezacyBlok) continue;
        const auto znaleziony = czlonyKluczy.find(pobierzPoleSrednik(wiersz, 2));
        if (znaleziony == czlonyKluczy.end()) continue;  // klucz obcy tej klasie: znika przy zapisie
        // Wiersz urwany po kluczu nie ma wartości (reguła pól dałaby tu nazwę klucza).
        const bool maWartosc = std::count(wiersz.begin(), wiersz.end(), ';') >= 3;
        this->*(znaleziony->second) = maWartosc ? pobierzPoleSrednik(wiersz, 3) : std::string();
    }
}

int c4_Exp_Ustawienia::usunUstawieniaPodmiotu(std::string idPodmiotu) {
    // The settings in memory are cleared first; the result is that of deleting the entity's rows
    // from the file.
    wyczyscUstawienia();
    return PlikUstawien::usunWierszePodmiotu(idPodmiotu);
}
