#include "readers/wspolne/raport_csv.h"

#include <algorithm>
#include <string_view>

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "platform/platforma.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/wiersze_csv.h"

using namespace komunikaty_czytnikow;

namespace {

constexpr std::size_t NAJDLUZSZA_LINIA_POMIJANA = 5;
// Przeczytany początek tekstu jest zwalniany, gdy to co najmniej tyle bajtów i ponad 7/8 tekstu.
constexpr std::size_t NAJMNIEJ_DO_ZWOLNIENIA = std::size_t{256} << 10;
constexpr std::size_t CZESC_NIEPRZECZYTANA = 8;  // 1/8

// Linie tekstu według zasad: zwykłe (do LF) albo z polami w cudzysłowach przez kilka linii. Pierwsza
// linia dłuższa niż 5 znaków to nagłówek: jego separatory + 1 to liczba pól, według której pole dalszego
// wiersza sięga przez podział wiersza tylko z wiersza jeszcze niepełnego (zamkniecieCudzyslowu).
class LinieCsv {
public:
    LinieCsv(std::string_view tekst, const ZasadyCsv& zasady, char separator)
        : tekst(tekst), polaPrzezLinie(zasady.polaPrzezLinie), separator(separator),
          bezCr(tekst.find('\r') == std::string_view::npos) {}
    bool nastepna(std::string_view& linia) {
        if (!polaPrzezLinie) {
            if (!nastepnaLinia(tekst, separator, pozycja, linia, bezCr)) return false;
            ++numer;
            return true;
        }
        if (!nastepnaLiniaCsv(tekst, separator, liczbaPol, pozycja, linia, bezCr)) return false;
        ++numer;
        if (liczbaPol == 0 && linia.size() > NAJDLUZSZA_LINIA_POMIJANA)
            liczbaPol = static_cast<std::size_t>(std::count(linia.begin(), linia.end(), separator)) + 1;
        return true;
    }
    // Numer wiersza ostatniej linii: linie od początku tekstu, pierwsza to 1; krótkie też się liczą, a pole
    // przez podział wiersza nie dzieli wiersza na dwa (tak numeruje wiersze arkusz).
    std::size_t numerWiersza() const { return numer; }
    // Między wierszami (żadna linia nie wskazuje już w tekst): reszta tekstu do nowego, mniejszego bufora,
    // stary zwolniony. Tak tekst pliku nie leży w pamięci obok prawie wszystkich już wypełnionych rekordów.
    // Dopiero przy 1/8 reszty: każdy skopiowany bajt to świeża strona pamięci, a kopie razem to najwyżej 1/7
    // długości tekstu. Linia zaczyna się tak samo od każdej pozycji.
    void zwolnijPrzeczytane(std::string& wlasciciel) {
        const std::size_t reszta = wlasciciel.size() - pozycja;
        if (pozycja < NAJMNIEJ_DO_ZWOLNIENIA || reszta > wlasciciel.size() / CZESC_NIEPRZECZYTANA) return;
        // Rezerwacja co do bajtu: ta kopia żyje obok prawie całej listy dokumentów, więc każdy megabajt zapasu
        // podnosi szczyt pamięci.
        std::string kopia;
        kopia.reserve(reszta);
        kopia.append(wlasciciel, pozycja);
        wlasciciel.swap(kopia);
        tekst = wlasciciel;
        pozycja = 0;
    }

private:
    std::string_view tekst;
    bool polaPrzezLinie;
    char separator;
    bool bezCr;  // w tekście nie ma CR: linia kończy się na LF (szybsze szukanie)
    std::size_t pozycja = 0;
    std::size_t liczbaPol = 0;  // 0: nagłówka jeszcze nie było
    std::size_t numer = 0;
};

// Komórka nagłówka bez tabulacji, przycięta, z podwójnymi odstępami zamienionymi na pojedyncze.
std::string oczyszczonaKomorka(std::string_view tekst) {
    std::string oczyszczona;
    oczyszczona.reserve(tekst.size());
    for (char znak : tekst)
        if (znak != '\t') oczyszczona += znak;
    usunSpacjeZKoncow(oczyszczona);
    for (int i = 0; i < 3; ++i) zamienWszystkieWMiejscu(oczyszczona, "  ", " ");
    return oczyszczona;
}

// Dopasowanie komórek nagłówka do kolumn; nazwy do porównania "zawiera" raz wielkimi literami.
class DopasowanieKolumn {
public:
    DopasowanieKolumn(const std::vector<KolumnaCsv>& kolumny, const ZasadyCsv& zasady, std::vector<int>& indeksy)
        : kolumny(kolumny), zasady(zasady), indeksy(indeksy) {
        if (zasady.dopasowanie != DopasowanieNaglowka::zawiera) return;
        for (const KolumnaCsv& kolumna : kolumny) {
            ListaTekstow nazwy = kolumna.naglowki;
            for (std::string& nazwa : nazwy) zamienNaWielkieLitery(nazwa);
            nazwyWielkimi.push_back(std::move(nazwy));
        }
    }

    // Komórka na pozycji (dla "zawiera" już wielkimi literami).
    void komorka(std::string_view tekst, std::size_t pozycja) {
        std::string oczyszczona;
        if (zasady.oczyszczajKomorkiNaglowka) {
            oczyszczona = oczyszczonaKomorka(tekst);
            tekst = oczyszczona;
        }
        for (std::size_t k = 0; k < kolumny.size() && k < indeksy.size(); ++k) {
            if (!nazywa(tekst, k)) continue;
            indeksy[k] = static_cast<int>(pozycja);
            if (zasady.dopasowanie == DopasowanieNaglowka::zawiera) return;
        }
    }

private:
    bool nazywa(std::string_view komorka, std::size_t k) const {
        if (zasady.dopasowanie == DopasowanieNaglowka::zawiera) {
            for (const std::string& nazwa : nazwyWielkimi[k])
                if (komorka.find(nazwa) != std::string_view::npos) return true;
            return false;
        }
        for (const std::string& nazwa : kolumny[k].naglowki)
            if (komorka == nazwa) return true;
        return false;
    }

    const std::vector<KolumnaCsv>& kolumny;
    const ZasadyCsv& zasady;
    std::vector<int>& indeksy;
    std::vector<ListaTekstow> nazwyWielkimi;
};

void dopasujNaglowek(const std::string& wiersz, char separator, const std::vector<KolumnaCsv>& kolumny,
                     const ZasadyCsv& zasady, std::vector<int>& indeksyKolumn) {
    DopasowanieKolumn dopasowanie(kolumny, zasady, indeksyKolumn);
    if (!zasady.pusteKomorkiNaglowka) {
        const ListaTekstow komorki = podzielTekst(wiersz, separator);
        for (std::size_t pozycja = 0; pozycja < komorki.size(); ++pozycja) {
            std::string komorka = komorki[pozycja];
            if (zasady.dopasowanie == DopasowanieNaglowka::zawiera) zamienNaWielkieLitery(komorka);
            dopasowanie.komorka(komorka, pozycja);
        }
        return;
    }
    // Każda komórka od pozycji 0, także pusta; pozycje w samym wierszu (nagłówek bywa długi).
    std::string naglowek(wiersz);
    usunSpacjeZKoncow(naglowek);
    if (zasady.dopasowanie == DopasowanieNaglowka::zawiera) zamienNaWielkieLitery(naglowek);
    const std::string_view widok(naglowek);
    std::size_t poczatek = 0;
    for (std::size_t pozycja = 0;; ++pozycja) {
        const std::size_t koniec = widok.find(separator, poczatek);
        dopasowanie.komorka(widok.substr(poczatek, koniec == std::string_view::npos ? koniec : koniec - poczatek),
                            pozycja);
        if (koniec == std::string_view::npos) return;
        poczatek = koniec + 1;
    }
}

// Linia jak wiersz danych: po rozwinięciu i zamianach w polach w cudzysłowach.
std::string przygotowanyWiersz(std::string_view linia, const ZasadyCsv& zasady, char separator) {
    std::string wiersz(linia);
    if (zasady.rozwijajLinieWCudzyslowie) rozwinLinieWCudzyslowie(wiersz);
    przygotujLinieCsv(wiersz, separator, zasady.zamiennikSrednika);
    return wiersz;
}

std::size_t liczbaPol(std::string_view wiersz, char separator) {
    return static_cast<std::size_t>(std::count(wiersz.begin(), wiersz.end(), separator)) + 1;
}

// Znak, który nie czyni pola ani wiersza niepustym: odstęp, tabulacja, CR, NUL, Ctrl-Z (koniec pliku DOS).
constexpr bool czyZnakPusty(char znak) {
    return znak == ' ' || znak == '\t' || znak == '\r' || znak == '\0' || znak == '\x1A';
}

bool czyPustePole(std::string_view pole) {
    for (const char znak : pole)
        if (!czyZnakPusty(znak)) return false;
    return true;
}

// Wiersz bez treści: arkusz zapisuje tak puste wiersze, a eksport dopełnia koniec pliku zerami.
bool czyPustyWiersz(std::string_view wiersz, char separator) {
    for (const char znak : wiersz)
        if (znak != separator && !czyZnakPusty(znak)) return false;
    return true;
}

// Pola nagłówka: wszystkie komórki i komórki do ostatniej niepustej. Puste komórki na końcu (separator na końcu
// nagłówka) nie nazywają kolumn, więc wiersz danych może ich nie mieć.
struct PolaNaglowka {
    std::size_t wszystkie = 0;
    std::size_t nazwane = 0;
};

PolaNaglowka polaNaglowka(std::string_view wiersz, char separator) {
    PolaNaglowka pola{liczbaPol(wiersz, separator), 0};
    pola.nazwane = pola.wszystkie;
    std::size_t koniec = wiersz.size();
    while (pola.nazwane > 1) {
        const std::size_t przed = wiersz.rfind(separator, koniec - 1);  // jest: zostały co najmniej dwie komórki
        if (!czyPustePole(wiersz.substr(przed + 1, koniec - przed - 1))) break;
        --pola.nazwane;
        koniec = przed;
    }
    return pola;
}

// Ostatnie pole surowej linii (przed zdjęciem cudzysłowów) otwiera cudzysłów bez zamknięcia: pola przed nim
// liczone poza polami w cudzysłowach (zamkniecieCudzyslowu), a w nim po cudzysłowie otwarcia nie ma już żadnego.
bool ostatniePoleOtwarte(std::string_view linia, char separator) {
    std::size_t poczatekPola = 0;
    for (std::size_t i = 0; i < linia.size(); ++i) {
        if (linia[i] == separator) {
            poczatekPola = i + 1;
        } else if (linia[i] == '"' && czyPoczatekPola(linia, 0, i, separator)) {
            const std::size_t zamkniecie = zamkniecieCudzyslowu(linia, i, separator);
            if (zamkniecie != std::string_view::npos) i = zamkniecie;
        }
    }
    const std::string_view pole = linia.substr(poczatekPola);
    return pole.starts_with('"') && pole.find('"', 1) == std::string_view::npos;
}

// Komórka nagłówka na pozycji pola (jak w wierszu danych), oczyszczona jak do dopasowania kolumn; poza nagłówkiem
// pusta.
std::string komorkaNaglowka(std::string_view naglowek, std::size_t pozycja, char separator) {
    std::size_t poczatek = 0;
    for (std::size_t k = 0; k < pozycja; ++k) {
        poczatek = naglowek.find(separator, poczatek);
        if (poczatek == std::string_view::npos) return {};
        ++poczatek;
    }
    return oczyszczonaKomorka(naglowek.substr(poczatek, naglowek.find(separator, poczatek) - poczatek));
}

void zglosBrakujaceKolumny(const std::vector<KolumnaCsv>& kolumny, const std::vector<int>& indeksyKolumn) {
    for (std::size_t k = 0; k < kolumny.size() && k < indeksyKolumn.size(); ++k) {
        if (indeksyKolumn[k] == -1 && !kolumny[k].komunikatBraku.empty())
            platforma::pokazKomunikat(nullptr, kolumny[k].komunikatBraku, TYTUL_UWAGA, platforma::KOM_OK);
    }
}

}  // namespace

WierszeRaportuCsv policzWierszeRaportuCsv(const std::string& tekst, const ZasadyCsv& zasady,
                                          bool separatorPrzecinek, bool bezKoncaLinii,
                                          const std::vector<KolumnaCsv>& kolumny,
                                          const KolumnyKoncaCsv& kolumnyKonca) {
    const char separator = separatorPrzecinek ? ',' : ';';
    std::size_t wiersze = 0;
    std::string_view naglowek;
    std::string_view ostatnia;
    LinieCsv linie(tekst, zasady, separator);
    std::string_view linia;
    while (linie.nastepna(linia)) {
        if (linia.size() > NAJDLUZSZA_LINIA_POMIJANA && wiersze++ == 0) naglowek = linia;
        ostatnia = linia;
    }
    WierszeRaportuCsv wynik{wiersze > 0 ? wiersze - 1 : 0, false, std::nullopt};
    // Ostatnia linia bez końca linii to zwykły koniec pliku, chyba że nie jest całym wierszem: ma mniej pól niż
    // nagłówek, otwarty cudzysłów albo kwotę urwaną przed groszami w ostatnim polu.
    if (!bezKoncaLinii || naglowek.empty()) return wynik;
    const std::string wierszNaglowka = przygotowanyWiersz(naglowek, zasady, separator);
    std::vector<int> indeksy(kolumny.size(), -1);
    dopasujNaglowek(wierszNaglowka, separator, kolumny, zasady, indeksy);
    if (ostatnia.data() == naglowek.data()) {
        // Sam nagłówek bez końca linii: urwany, gdy brak w nim kolumny, którą eksport zawsze ma (z oknem braku);
        // inaczej to zwykły raport bez wierszy.
        for (std::size_t k = 0; k < kolumny.size(); ++k)
            if (indeksy[k] == -1 && !kolumny[k].komunikatBraku.empty()) wynik.ostatniUrwany = true;
        return wynik;
    }
    const PolaWiersza pola(przygotowanyWiersz(ostatnia, zasady, separator), separator, zasady.brakujacePolaPuste);
    const std::size_t ostatniePole = pola.liczbaPol() - 1;
    const auto indeks = [&indeksy](std::size_t kolumna) {
        return kolumna < indeksy.size() ? indeksy[kolumna] : -1;
    };
    LiniaBezKonca koniec;
    // Wiersz pusty (same separatory, odstępy) nie jest wierszem danych: nie ma czego liczyć.
    koniec.zaMaloPol = pola.liczbaPol() < polaNaglowka(wierszNaglowka, separator).nazwane &&
                      !czyPustyWiersz(przygotowanyWiersz(ostatnia, zasady, separator), separator);
    koniec.otwartyCudzyslow = ostatniePoleOtwarte(ostatnia, separator);
    for (const std::size_t kolumna : kolumnyKonca.kwoty)
        if (indeks(kolumna) >= 0 && static_cast<std::size_t>(indeks(kolumna)) == ostatniePole)
            koniec.rodzaj = LiniaBezKonca::Rodzaj::kwota;
    koniec.wartosc = przyciety(std::string(pola.widokKolumny(static_cast<int>(ostatniePole))));
    const int numer = indeks(kolumnyKonca.numer);
    if (numer >= 0 && static_cast<std::size_t>(numer) < pola.liczbaPol())
        koniec.dokument = przyciety(std::string(pola.widokKolumny(numer)));
    if (koniec.dokument.empty()) koniec.dokument = WIERSZ_PLIKU + std::to_string(linie.numerWiersza());
    koniec.pole = komorkaNaglowka(wierszNaglowka, ostatniePole, separator);
    if (liniaUrwana(koniec))
        wynik.ostatniUrwany = true;
    else
        wynik.liniaBezKonca = std::move(koniec);
    return wynik;
}

bool przetworzRaportCsv(std::string& tekst, const std::vector<KolumnaCsv>& kolumny, std::size_t kolumnaDaty,
                        const ZasadyCsv& zasady, bool separatorPrzecinek, std::vector<int>& indeksyKolumn,
                        LicznikiWczytania& liczniki, const std::function<bool(const PolaWiersza&)>& obsluzWiersz,
                        const ObsluzPominietyWierszCsv& obsluzPominiety) {
    const char separator = separatorPrzecinek ? ',' : ';';
    bool naglowekPrzeczytany = false;
    PolaNaglowka naglowek;
    int indeksDaty = -1;
    LinieCsv linie(tekst, zasady, separator);
    std::string_view linia;
    std::string wiersz;  // bufor wiersza wymieniany z tekstem pól (bez kopii wiersza)
    PolaWiersza pola(separator, zasady.brakujacePolaPuste);  // jeden na wszystkie wiersze: bez przydziałów
    for (;;) {
        linie.zwolnijPrzeczytane(tekst);
        if (!linie.nastepna(linia)) break;
        if (linia.size() <= NAJDLUZSZA_LINIA_POMIJANA) continue;
        wiersz.clear();
        wiersz.append(linia);
        if (zasady.rozwijajLinieWCudzyslowie) rozwinLinieWCudzyslowie(wiersz);
        przygotujLinieCsv(wiersz, separator, zasady.zamiennikSrednika);
        if (!naglowekPrzeczytany) {
            naglowekPrzeczytany = true;
            naglowek = polaNaglowka(wiersz, separator);
            dopasujNaglowek(wiersz, separator, kolumny, zasady, indeksyKolumn);
            zglosBrakujaceKolumny(kolumny, indeksyKolumn);
            if (kolumnaDaty < indeksyKolumn.size()) indeksDaty = indeksyKolumn[kolumnaDaty];
            continue;
        }
        if (czyPustyWiersz(wiersz, separator)) continue;
        // W pliku z przecinkami ';' poza cudzysłowem zostałby w tekście dokumentu, a wiersze kontrahentów
        // i pliki programu dzielą pola średnikiem: zamieniany jak ';' w cudzysłowie.
        if (separator == ',' && wiersz.find(';') != std::string::npos)
            std::replace(wiersz.begin(), wiersz.end(), ';', zasady.zamiennikSrednika);
        pola.ustaw(wiersz);
        // Pole więcej albo mniej przesuwa kolumny za nim (NIP z adresu, brutto z pustego pola); wiersz bez daty
        // wystawienia to suma arkusza albo inny dopisek, nie faktura.
        const std::size_t polWiersza = pola.liczbaPol();
        const std::ptrdiff_t roznicaPol =
            polWiersza < naglowek.nazwane     ? -static_cast<std::ptrdiff_t>(naglowek.nazwane - polWiersza)
            : polWiersza > naglowek.wszystkie ? static_cast<std::ptrdiff_t>(polWiersza - naglowek.wszystkie)
                                              : 0;
        if (roznicaPol == 0 && !(indeksDaty >= 0 && czyPustePole(pola.widokKolumny(indeksDaty))) &&
            obsluzWiersz(pola))
            continue;
        liczniki.policzPominietyWiersz(POMINIETE_WIERSZE_CSV, linie.numerWiersza());
        if (obsluzPominiety) obsluzPominiety(pola, roznicaPol);
    }
    return naglowekPrzeczytany;
}
