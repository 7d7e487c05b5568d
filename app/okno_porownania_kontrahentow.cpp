#include "app/okno_porownania_kontrahentow.h"

#include <string_view>
#include <vector>

#include "app/komunikaty_okna_glownego.h"
#include "data/baza_kontrahentow.h"
#include "data/kontrahent.h"
#include "data/ustawienia_ogolne.h"
#include "data/wiersz_kontrahenta.h"
#include "model/kontrolki.h"
#include "model/sklad_okna.h"
#include "model/tekst.h"

KomorkiPorownania komorkiPorownania{};
platforma::Uchwyt oknoPorownania = nullptr;

const char* const NAGLOWKI_KOLUMN_POROWNANIA[KOLUMNY_POROWNANIA] = {
    "Symbol:", "Nazwa krótka:", "Nazwa długa:", "Ulica:", "Bud:", "Lok:", "Kod:", "Miasto:", "Kraj:", "NIP:",
};

namespace {

constexpr unsigned PIERWSZE_POLE_KOLUMN = POLE_SYMBOLU;  // kolumna 1 pokazuje symbol, ostatnia NIP
static_assert(PIERWSZE_POLE_KOLUMN + KOLUMNY_POROWNANIA - 1 == POLE_NIP);

// Szerokości kolumn w jednostkach (znacznik i dziesięć kolumn); razem 1170.
constexpr int JEDNOSTKI_KOLUMN[KOLUMNY_POROWNANIA + 1] = {30, 120, 160, 300, 150, 50, 30, 50, 100, 80, 100};
constexpr int SUMA_JEDNOSTEK = 1170;

constexpr RozmiarOkna ROZMIAR_DOMYSLNY{1000, 750};

// Teksty komórek grup zaraz po pokazaniu strony: po nich poznaje się, co operator zmienił.
struct PokazanaGrupa {
    std::array<std::string, KOLUMNY_POROWNANIA> gorne;
    std::array<std::string, KOLUMNY_POROWNANIA> dolne;
};
std::array<PokazanaGrupa, WIERSZE_STRONY_POROWNANIA> pokazane;

// Dolne komórki, które pokazują tekst górnej nad sobą: były puste, gdy operator zaczął poprawiać górną.
std::array<std::array<bool, KOLUMNY_POROWNANIA>, WIERSZE_STRONY_POROWNANIA> dolnaZaGorna{};

// Teksty ustawiane przez samo okno (strona, dolna za górną) nie są zmianami operatora.
bool oknoUstawiaTeksty = false;
class UstawianieTekstow {
public:
    UstawianieTekstow() : poprzednio(oknoUstawiaTeksty) { oknoUstawiaTeksty = true; }
    ~UstawianieTekstow() { oknoUstawiaTeksty = poprzednio; }
    UstawianieTekstow(const UstawianieTekstow&) = delete;
    UstawianieTekstow& operator=(const UstawianieTekstow&) = delete;

private:
    bool poprzednio;
};

bool czyWiersz(const PorownanieKontrahentow& porownanie, int indeks) {
    return indeks >= 0 && indeks <= porownanie.ostatniWiersz;
}

std::string pokazTekst(platforma::Uchwyt komorka, const std::string& tekst) {
    ustawTekstKontrolki(tekst, komorka);
    return platforma::pobierzTekstOkna(komorka);
}

bool czyUsunacZBazy(const std::string& klucz) {
    using namespace komunikaty_okna;
    const std::string tekst = std::string(USUNAC_KONTRAHENTA_POCZATEK) + klucz + USUNAC_KONTRAHENTA_KONIEC;
    return platforma::pokazKomunikat(oknoPorownania, tekst, TYTUL_UWAGA_WIELKIE,
                                     platforma::KOM_TAK_NIE | platforma::KOM_DRUGI_PRZYCISK_DOMYSLNY |
                                         platforma::KOM_IKONA_OSTRZEZENIE | platforma::KOM_MODALNY_ZADANIA) ==
           platforma::ODP_TAK;
}

struct Poprawka {
    int indeks;
    std::string wiersz;
};

// Klucz kontrahenta w oknie o górnym wierszu skrócony do tylu znaków (dalej "...").
constexpr std::size_t ZNAKOW_KLUCZA_W_OKNIE = 40;

// Wiersz okna o górnym wierszu: klucz w cudzysłowie i kolumny (nagłówki bez dwukropka) z tekstem, który nie trafi
// do bazy.
std::string kontrahentZGornymWierszem(const std::string& klucz, const std::array<bool, KOLUMNY_POROWNANIA>& kolumny) {
    std::string wiersz = "\"";
    if (klucz.size() > ZNAKOW_KLUCZA_W_OKNIE)
        wiersz.append(klucz, 0, ZNAKOW_KLUCZA_W_OKNIE).append("...");
    else
        wiersz += klucz;
    wiersz += "\":";
    const char* przecinek = " ";
    for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
        if (!kolumny[c]) continue;
        std::string_view naglowek = NAGLOWKI_KOLUMN_POROWNANIA[c];
        naglowek.remove_suffix(1);  // dwukropek
        wiersz.append(przecinek).append(naglowek);
        przecinek = ", ";
    }
    return wiersz;
}

// Tekst wpisany w górnym wierszu trafia do bazy tylko przez pustą dolną komórkę wiersza, który ma dane w dolnym
// wierszu (albo gdy dolna ma ten sam tekst); inny przepadłby bez słowa, więc okno go wymienia.
void pokazGorneNieDoBazy(const std::vector<std::string>& kontrahenci) {
    if (kontrahenci.empty()) return;
    using namespace komunikaty_okna;
    platforma::pokazKomunikat(
        oknoPorownania, tekstOknaZWykazem(GORNY_WIERSZ_NIE_DO_BAZY, kontrahenci, GORNY_WIERSZ_NIE_DO_BAZY_KONIEC),
        TYTUL_UWAGA_WIELKIE, platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE | platforma::KOM_MODALNY_ZADANIA);
}

// Poprawki operatora w górnych komórkach zostają w wierszu wymiany, więc wracają z nim na ekran w tym
// samym wierszu i polu. Bez komunikatu o średniku: do bazy tekst idzie odczytem komórek, który go pokazuje.
void zapiszPoprawkiGornych(std::string& wymiana, const GrupaKomorek& grupa, const PokazanaGrupa& pokazana) {
    std::array<std::string, KOLUMNY_POROWNANIA> teksty;
    bool zmiana = false;
    for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
        teksty[c] = platforma::pobierzTekstOkna(grupa.gorne[c]);
        if (teksty[c] != pokazana.gorne[c])
            zmiana = true;
        else
            teksty[c] = pobierzPoleSrednik(wymiana, PIERWSZE_POLE_KOLUMN + c);  // pole takie, jak było
    }
    if (!zmiana) return;
    std::string wiersz = pobierzPoleSrednik(wymiana, POLE_PODMIOTU) + ";" + pobierzPoleSrednik(wymiana, POLE_KLUCZA);
    for (std::string& tekst : teksty) {
        wiersz += ';';
        wiersz += bezpiecznePoleKontrahenta(std::move(tekst));
    }
    wiersz += ';';
    wymiana = std::move(wiersz);
}

// Odczyt strony weźmie tekst górnej komórki do wiersza bazy, gdy dolna pod nią jest pusta, a inne dolne
// mają dane; dolna pokazuje go więc od razu, póki operator sam jej nie zmieni.
void pokazGornaWDolnej(int g, int c) {
    const GrupaKomorek& grupa = komorkiPorownania[g];
    if (!czyWiersz(*porownanieKontrahentow, porownanieKontrahentow->widoczneWiersze[g])) return;
    if (!dolnaZaGorna[g][c]) {
        if (!platforma::pobierzTekstOkna(grupa.dolne[c]).empty()) return;
        bool saDane = false;
        for (platforma::Uchwyt dolna : grupa.dolne) saDane |= !platforma::pobierzTekstOkna(dolna).empty();
        if (!saDane) return;  // wiersz bez danych w dolnych komórkach nie trafia do bazy
        dolnaZaGorna[g][c] = true;
    }
    UstawianieTekstow ustawianie;
    ustawTekstKontrolki(platforma::pobierzTekstOkna(grupa.gorne[c]), grupa.dolne[c]);
}

}  // namespace

void pokazStronePorownania() {
    if (!porownanieKontrahentow) return;
    const auto& porownanie = *porownanieKontrahentow;
    UstawianieTekstow ustawianie;
    dolnaZaGorna = {};
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) {
        const GrupaKomorek& grupa = komorkiPorownania[g];
        const int indeks = porownanie.widoczneWiersze[g];
        const bool jest = czyWiersz(porownanie, indeks);
        ustawTekstKontrolki(jest ? liczbaCalkowitaNaTekst(indeks + 1) : std::string(), grupa.znacznik);
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            const unsigned pole = PIERWSZE_POLE_KOLUMN + c;
            pokazane[g].gorne[c] =
                pokazTekst(grupa.gorne[c], jest ? pobierzPoleSrednik(porownanie.wierszeWymiany[indeks], pole) : "");
            pokazane[g].dolne[c] =
                pokazTekst(grupa.dolne[c], jest ? pobierzPoleSrednik(porownanie.wierszeBazy[indeks], pole) : "");
        }
    }
}

void pobierzStronePorownania() {
    if (!porownanieKontrahentow) return;
    auto& porownanie = *porownanieKontrahentow;
    std::vector<Poprawka> poprawki;
    std::vector<std::string> gorneNieDoBazyKontrahentow;
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) {
        const GrupaKomorek& grupa = komorkiPorownania[g];
        const int indeks = porownanie.widoczneWiersze[g];
        if (!czyWiersz(porownanie, indeks) || !grupa.dolne[0]) continue;
        zapiszPoprawkiGornych(porownanie.wierszeWymiany[indeks], grupa, pokazane[g]);
        const std::string& wymiana = porownanie.wierszeWymiany[indeks];
        const std::string poczatek = pobierzPoleSrednik(wymiana, POLE_PODMIOTU) + ";" +
                                     pobierzPoleSrednik(wymiana, POLE_KLUCZA);

        std::array<std::string, KOLUMNY_POROWNANIA> teksty;
        std::array<std::string, KOLUMNY_POROWNANIA> dolneWKomorkach;  // przed czyszczeniem
        bool zmiana = false;
        bool wszystkiePuste = true;
        bool bylyDane = false;
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            dolneWKomorkach[c] = platforma::pobierzTekstOkna(grupa.dolne[c]);
            zmiana |= dolneWKomorkach[c] != pokazane[g].dolne[c];
            teksty[c] = pobierzTekstPolaEdycji(grupa.dolne[c]);
            wszystkiePuste &= teksty[c].empty();
            bylyDane |= !pokazane[g].dolne[c].empty();
        }
        std::array<bool, KOLUMNY_POROWNANIA> gorneNieDoBazy{};
        bool saGorneNieDoBazy = false;
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            const std::string gorna = platforma::pobierzTekstOkna(grupa.gorne[c]);
            if (gorna == pokazane[g].gorne[c]) continue;  // nie wpisany
            if (!wszystkiePuste && (teksty[c].empty() || dolneWKomorkach[c] == gorna)) continue;
            gorneNieDoBazy[c] = saGorneNieDoBazy = true;
        }
        if (saGorneNieDoBazy)
            gorneNieDoBazyKontrahentow.push_back(
                kontrahentZGornymWierszem(pobierzPoleSrednik(wymiana, POLE_KLUCZA), gorneNieDoBazy));
        if (wszystkiePuste) {
            const std::string pusty = poczatek + std::string(KOLUMNY_POROWNANIA, ';');
            // Wyczyszczenie wszystkich pól kontrahenta z bazy usuwa go z bazy: tylko po pytaniu.
            if (!bylyDane)
                porownanie.wierszeBazy[indeks] = pusty;
            else if (czyUsunacZBazy(pobierzPoleSrednik(wymiana, POLE_KLUCZA)))
                poprawki.push_back({indeks, pusty});
            continue;
        }
        std::string wiersz = poczatek;
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            if (teksty[c].empty()) {
                zmiana |= platforma::pobierzTekstOkna(grupa.gorne[c]) != pokazane[g].gorne[c];
                teksty[c] = pobierzTekstPolaEdycji(grupa.gorne[c]);
            }
            wiersz += ';';
            wiersz += bezpiecznePoleKontrahenta(std::move(teksty[c]));
        }
        if (zmiana)
            poprawki.push_back({indeks, std::move(wiersz)});
        else
            porownanie.wierszeBazy[indeks] = std::move(wiersz);
    }
    // Poprawki na końcu: przenoszą się na niepoprawione wiersze tego samego kontrahenta, także te z tej strony.
    for (const Poprawka& poprawka : poprawki) porownanie.wpiszPoprawke(poprawka.indeks, poprawka.wiersz);
    pokazGorneNieDoBazy(gorneNieDoBazyKontrahentow);
}

void zmienionoKomorkePorownania(platforma::Uchwyt komorka) {
    if (oknoUstawiaTeksty || !komorka || !porownanieKontrahentow) return;
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) {
        const GrupaKomorek& grupa = komorkiPorownania[g];
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            if (grupa.dolne[c] == komorka) {
                dolnaZaGorna[g][c] = false;
                return;
            }
            if (grupa.gorne[c] == komorka) {
                pokazGornaWDolnej(g, c);
                return;
            }
        }
    }
}

void przesunStronePorownania(int n) {
    pobierzStronePorownania();
    if (n > 0)
        przewinPorownanieWDol(n);
    else if (n < 0)
        przewinPorownanieWGore(-n);
    pokazStronePorownania();
}

void przejdzDoWierszaPorownania(int wiersz) {
    pobierzStronePorownania();
    if (porownanieKontrahentow) porownanieKontrahentow->ustawStrone(wiersz);
    pokazStronePorownania();
}

void zakonczPorownanie() {
    pobierzStronePorownania();
    zatwierdzPorownanie();
    usunKontrahentowBezNazwy();
    // Poprawki trafiają do pliku od razu (zapis atomowy): awaria programu ich nie zgubi.
    if (bazaKontrahentow) bazaKontrahentow->zapisz();
}

UkladKolumnPorownania ukladKolumnPorownania(int szerokoscZewnetrzna) {
    const int r = szerokoscZewnetrzna - 20;
    const int u = r / 50;
    const double d = u + static_cast<double>(SUMA_JEDNOSTEK);
    UkladKolumnPorownania uklad;
    int x = static_cast<int>(u * 0.5);
    for (int k = 0; k <= KOLUMNY_POROWNANIA; ++k) {
        uklad.poczatek[k] = x;
        uklad.szerokosc[k] = static_cast<int>((JEDNOSTKI_KOLUMN[k] / d) * r);
        x += uklad.szerokosc[k];
    }
    return uklad;
}

RozmiarOkna rozmiarOtwieranegoOknaPorownania() {
    if (!ustawieniaOgolne) return ROZMIAR_DOMYSLNY;
    const unsigned w = ustawieniaOgolne->rozmiarOknaPorownania.szerokosc;
    const unsigned h = ustawieniaOgolne->rozmiarOknaPorownania.wysokosc;
    return {w > 300 && w < 3000 ? static_cast<int>(w) : ROZMIAR_DOMYSLNY.szerokosc,
            h > 200 && h < 2000 ? static_cast<int>(h) : ROZMIAR_DOMYSLNY.wysokosc};
}

void zapamietajRozmiarOknaPorownania(int szerokosc, int wysokosc) {
    if (!ustawieniaOgolne || szerokosc <= 0 || wysokosc <= 0) return;
    ustawieniaOgolne->rozmiarOknaPorownania.szerokosc = static_cast<unsigned>(szerokosc);
    ustawieniaOgolne->rozmiarOknaPorownania.wysokosc = static_cast<unsigned>(wysokosc);
}
