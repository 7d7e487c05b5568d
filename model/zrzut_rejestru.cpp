#include "model/zrzut_rejestru.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/sciezki.h"
#include "platform/pliki.h"
#include "platform/szukanie_bajtow.h"

namespace {

// Kolumny zrzutu: pola rekordu numerami z listy pól (bez stawek 22% i 7% i bez wartości zakupu); nagłówek to ich
// nazwy z listy.
struct KolumnaZrzutu {
    bool tekst;
    std::size_t numer;
    constexpr KolumnaZrzutu(PoleTekstowe pole) : tekst(true), numer(numerPola(pole)) {}
    constexpr KolumnaZrzutu(PoleLiczbowe pole) : tekst(false), numer(numerPola(pole)) {}
};
using enum PoleTekstowe;
using enum PoleLiczbowe;
constexpr KolumnaZrzutu kolumnyZrzutu[] = {
    rodzTrans, typDok, dataWystawienia, dataSprzedazy, dataWplywu, numerDok, terminZaplaty, formaPlatnosci,
    fiskalizacja, nrDokKorygowanego, dataDokKorygowanego, sumaNetto, sumaVAT, sumaBrutto, zaplaconaKwota,
    pozostaloDoZaplaty, netto23, VAT23, brutto23, netto8, VAT8, brutto8, netto5, VAT5, brutto5, netto3, VAT3,
    brutto3, netto0, VAT0, brutto0, nettoZW, VATZW, bruttoZW, nettoNP, VATNP, bruttoNP, nettoOBCA1,
    VATOBCA1_stawka, VATOBCA1_kwota, bruttoOBCA1, waluta, kursWaluty, sumaNetto_WWalucie, sumaVAT_WWalucie,
    sumaBrutto_WWalucie, zaplaconaKwota_WWalucie, pozostaloDoZaplaty_WWalucie, netto23_WWalucie, VAT23_WWalucie,
    brutto23_WWalucie, netto8_WWalucie, VAT8_WWalucie, brutto8_WWalucie, netto5_WWalucie, VAT5_WWalucie,
    brutto5_WWalucie, netto3_WWalucie, VAT3_WWalucie, brutto3_WWalucie, netto0_WWalucie, VAT0_WWalucie,
    brutto0_WWalucie, nettoZW_WWalucie, VATZW_WWalucie, bruttoZW_WWalucie, nettoNP_WWalucie, VATNP_WWalucie,
    bruttoNP_WWalucie, nettoOBCA1_WWalucie, VATOBCA1_stawka_WWalucie, VATOBCA1_kwota_WWalucie,
    bruttoOBCA1_WWalucie, kluczKontrahenta, symbolKontrahenta, nazwaKrotka, nazwaPelnaKontrahenta,
    ulicaKontrahenta, nrBudynkuKontrahenta, nrLokaluKontrahenta, kodPocztowy, miastoKontrahenta,
    krajKontrahenta, NIP, kodyJPKV7, kodyZLN,
};
static_assert(std::size(kolumnyZrzutu) == 86);

struct Kolumna {
    const char* naglowek;
    std::string Dokument::*tekst = nullptr;
    double Dokument::*liczba = nullptr;
};

std::vector<Kolumna> zbudujKolumny() {
    std::vector<Kolumna> kolumny;
    for (const KolumnaZrzutu& k : kolumnyZrzutu) {
        if (k.tekst)
            kolumny.push_back({polaTekstoweDokumentu[k.numer].nazwa, polaTekstoweDokumentu[k.numer].pole, nullptr});
        else
            kolumny.push_back({polaLiczboweDokumentu[k.numer].nazwa, nullptr, polaLiczboweDokumentu[k.numer].pole});
    }
    return kolumny;
}

// Bufor wierszy zrzutu pisany wprost pod wskaźnik: przed wierszem miejsce na jego najdłuższy zapis, bez
// sprawdzania pojemności przy każdym polu. Tekst ma rozmiar bufora, zapisane są pierwsze n bajtów.
class Zrzut {
public:
    explicit Zrzut(std::size_t poczatkowy) : tekst(poczatkowy, '\0') {}
    std::size_t rozmiar() const { return n; }
    const char* dane() const { return tekst.data(); }
    void oproznij() { n = 0; }
    std::string wynik() && {
        tekst.resize(n);
        return std::move(tekst);
    }

    void dopisz(const char* z, std::size_t ile) {
        std::memcpy(miejsce(ile), z, ile);
        n += ile;
    }
    // Wskaźnik na co najmniej ile wolnych bajtów za zapisanymi.
    char* miejsce(std::size_t ile) {
        if (tekst.size() - n < ile) tekst.resize(std::max(2 * tekst.size(), n + ile));
        return tekst.data() + n;
    }
    // Koniec zapisu wskaźnikiem z miejsce().
    void zapisanoDo(const char* koniec) { n = static_cast<std::size_t>(koniec - tekst.data()); }

private:
    std::string tekst;
    std::size_t n = 0;
};

// Najdłuższy zapis liczby (droga ogólna: 309 cyfr największego double, kropka, 5 miejsc, znak).
constexpr std::size_t NAJDLUZSZA_LICZBA = 400;
// Tekst bez zmian, tylko CR i LF jako odstęp: pole nie może zacząć nowego wiersza.
char* zapiszTekst(char* cel, std::string_view t) {
    if (kopiowanie::kopiujSprawdzajac<'\r', '\n'>(cel, t.data(), t.size()))
        for (std::size_t i = 0; i < t.size(); ++i)
            if (cel[i] == '\r' || cel[i] == '\n') cel[i] = ' ';
    return cel + t.size();
}

char* zapiszLiczbe(char* cel, double liczba) {
    // Większość kwot zrzutu to zera i liczby całkowite: ich zapis bez ogólnego zaokrąglania, ten sam.
    // Zero dodatnie to same bity zerowe: jedno porównanie słowa.
    if (std::bit_cast<std::uint64_t>(liczba) == 0) {
        std::memcpy(cel, "0.00000;", 8);  // ';' i tak stawia wołający w tym samym miejscu
        return cel + 7;
    }
    // -0.0 idzie dalej (tu "0.00000" byłoby bez znaku).
    if (liczba != 0.0 && liczba > -1e15 && liczba < 1e15 &&
        liczba == static_cast<double>(static_cast<long long>(liczba))) {
        cel = std::to_chars(cel, cel + 24, static_cast<long long>(liczba)).ptr;
        std::memcpy(cel, ".00000", 6);
        return cel + 6;
    }
    // Kwota z groszami: liczba stutysięcznych, gdy iloczyn leży wyraźnie przy całkowitej (błąd mnożenia
    // przy |liczba| < 1e9 to najwyżej 1/64), więc zaokrąglenie ogólne dałoby to samo; reszta drogą ogólną.
    if (liczba > -1e9 && liczba < 1e9) {
        const double iloczyn = liczba * 100000.0;
        const long long calkowita = std::llround(iloczyn);
        const double odstep = iloczyn - static_cast<double>(calkowita);
        if (odstep < 0.49 && odstep > -0.49) {
            const auto m = static_cast<unsigned long long>(calkowita < 0 ? -calkowita : calkowita);
            // Znak z bitu znaku jak w to_chars: także przy zaokrągleniu do zera i przy -0.0 ("-0.00000").
            if (std::signbit(liczba)) *cel++ = '-';
            cel = std::to_chars(cel, cel + 24, m / 100000).ptr;
            *cel++ = '.';
            unsigned ulamek = static_cast<unsigned>(m % 100000);
            for (int i = 4; i >= 0; --i, ulamek /= 10) cel[i] = static_cast<char>('0' + ulamek % 10);
            return cel + 5;
        }
    }
    const auto r = std::to_chars(cel, cel + NAJDLUZSZA_LICZBA, liczba, std::chars_format::fixed, 5);
    return r.ec == std::errc() ? r.ptr : cel;
}

// Kolumny i osobno pola tekstowe (ich długość wyznacza miejsce na wiersz), zbudowane raz.
struct Uklad {
    std::vector<Kolumna> kolumny;
    std::vector<std::string Dokument::*> teksty;
};

const Uklad& uklad() {
    static const Uklad u = [] {
        Uklad wynik{zbudujKolumny(), {}};
        for (const Kolumna& k : wynik.kolumny)
            if (k.tekst) wynik.teksty.push_back(k.tekst);
        return wynik;
    }();
    return u;
}

const std::vector<Kolumna>& kolumny() { return uklad().kolumny; }

void dopiszNaglowek(Zrzut& wynik) {
    for (const Kolumna& k : kolumny()) {
        wynik.dopisz(k.naglowek, std::strlen(k.naglowek));
        wynik.dopisz(";", 1);
    }
    wynik.dopisz("\r\n", 2);
}

void dopiszWiersz(Zrzut& wynik, ZwartyDokument d) {
    const Uklad& u = uklad();
    // Każda kolumna z ';' jak liczba w najdłuższym zapisie, do tego teksty i CR LF.
    std::size_t najwiecej = u.kolumny.size() * (NAJDLUZSZA_LICZBA + 1) + 2;
    for (std::string Dokument::*t : u.teksty) najwiecej += d.tekst(t).size();
    char* w = wynik.miejsce(najwiecej);
    for (const Kolumna& kolumna : u.kolumny) {
        if (kolumna.tekst)
            w = zapiszTekst(w, d.tekst(kolumna.tekst));
        else if (kolumna.liczba)
            w = zapiszLiczbe(w, d.kwota(kolumna.liczba));
        *w++ = ';';
    }
    *w++ = '\r';
    *w++ = '\n';
    wynik.zapisanoDo(w);
}

}  // namespace

std::string tekstOdczytanychDokumentow(const ListaDokumentow& lista) {
    Zrzut wynik(4096);
    dopiszNaglowek(wynik);
    for (const ZwartyDokument d : lista) dopiszWiersz(wynik, d);
    return std::move(wynik).wynik();
}

ZrzutOdczytanych::ZrzutOdczytanych(const ListaDokumentow& lista, std::string_view sciezkaWejscia) {
    // Plik pisany kawałkami w miarę powstawania wierszy, bez całego tekstu w pamięci, w całości albo wcale.
    // Nieudany zapis (plik otwarty gdzie indziej, katalog tylko do odczytu) niczego nie zgłasza.
    constexpr std::size_t KAWALEK = 256 * 1024;
    // Okno wyboru nie zawsze przenosi bieżący katalog (ścieżka wpisana w oknie pod Wine).
    const std::size_t separator = sciezkaWejscia.find_last_of("\\/");
    std::string sciezka(separator == std::string_view::npos ? std::string_view()
                                                              : sciezkaWejscia.substr(0, separator + 1));
    sciezka.append(NAZWA_PLIKU_ODCZYTANYCH);
    // Plik wejściowy pod nazwą zrzutu (także pod inną nazwą tego samego pliku) zostaje: zrzut nie powstaje, jak
    // przy nieudanym zapisie.
    if (zapisZastapilbyPlik(sciezka, std::string(sciezkaWejscia)) || !plik.otworz(sciezka)) return;
    Zrzut bufor(KAWALEK + 64 * 1024);  // zapas na najdłuższy zwykły wiersz
    dopiszNaglowek(bufor);
    bool dobrze = true;
    for (const ZwartyDokument d : lista) {
        dopiszWiersz(bufor, d);
        if (bufor.rozmiar() >= KAWALEK) {
            dobrze = plik.zapisz(bufor.dane(), bufor.rozmiar());
            bufor.oproznij();
            if (!dobrze) break;
        }
    }
    if (dobrze) dobrze = plik.zapisz(bufor.dane(), bufor.rozmiar());
    if (!dobrze) plik = pliki::PlikZapisu();  // plik tymczasowy usunięty
}

void ZrzutOdczytanych::przyjmij() noexcept {
    if (!plik.czyOtwarty()) return;
    try {
        plik.zamknij();
    } catch (...) {
        // Bez pamięci na podmianę zostaje wcześniejszy zrzut, jak przy nieudanym zapisie.
    }
    plik = pliki::PlikZapisu();
}

std::size_t zapiszOdczytaneDokumenty(const ListaDokumentow& lista, std::string_view sciezkaWejscia) {
    ZrzutOdczytanych(lista, sciezkaWejscia).przyjmij();
    return liczbaDokumentow(lista);
}
