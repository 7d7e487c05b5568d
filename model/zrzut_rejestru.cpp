#include "model/zrzut_rejestru.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/dokument.h"
#include "platform/pliki.h"

namespace {

// Kolumny zrzutu: nazwy pól rekordu (bez stawek 22% i 7% i bez wartości zakupu).
constexpr const char* kolumnyZrzutu[] = {
    "rodzTrans", "typDok", "dataWystawienia", "dataSprzedazy",
    "dataWplywu", "numerDok", "terminZaplaty", "formaPlatnosci",
    "fiskalizacja", "nrDokKorygowanego", "dataDokKorygowanego", "sumaNetto",
    "sumaVAT", "sumaBrutto", "zaplaconaKwota", "pozostaloDoZaplaty",
    "netto23", "VAT23", "brutto23", "netto8",
    "VAT8", "brutto8", "netto5", "VAT5",
    "brutto5", "netto3", "VAT3", "brutto3",
    "netto0", "VAT0", "brutto0", "nettoZW",
    "VATZW", "bruttoZW", "nettoNP", "VATNP",
    "bruttoNP", "nettoOBCA1", "VATOBCA1_stawka", "VATOBCA1_kwota",
    "bruttoOBCA1", "waluta", "kursWaluty", "sumaNetto_WWalucie",
    "sumaVAT_WWalucie", "sumaBrutto_WWalucie", "zaplaconaKwota_WWalucie", "pozostaloDoZaplaty_WWalucie",
    "netto23_WWalucie", "VAT23_WWalucie", "brutto23_WWalucie", "netto8_WWalucie",
    "VAT8_WWalucie", "brutto8_WWalucie", "netto5_WWalucie", "VAT5_WWalucie",
    "brutto5_WWalucie", "netto3_WWalucie", "VAT3_WWalucie", "brutto3_WWalucie",
    "netto0_WWalucie", "VAT0_WWalucie", "brutto0_WWalucie", "nettoZW_WWalucie",
    "VATZW_WWalucie", "bruttoZW_WWalucie", "nettoNP_WWalucie", "VATNP_WWalucie",
    "bruttoNP_WWalucie", "nettoOBCA1_WWalucie", "VATOBCA1_stawka_WWalucie", "VATOBCA1_kwota_WWalucie",
    "bruttoOBCA1_WWalucie", "kluczKontrahenta", "symbolKontrahenta", "nazwaKrótka",
    "nazwaPelnaKontrahenta", "ulicaKontrahenta", "nrBudynkuKontrahenta", "nrLokaluKontrahenta",
    "kodPocztowy", "miastoKontrahenta", "krajKontrahenta", "NIP",
    "kodyJPKV7", "kodyZLN",
};

struct Kolumna {
    const char* naglowek;
    std::string Dokument::*tekst = nullptr;
    double Dokument::*liczba = nullptr;
};

std::vector<Kolumna> zbudujKolumny() {
    std::vector<Kolumna> kolumny;
    for (const char* nazwa : kolumnyZrzutu) {
        Kolumna k{nazwa};
        for (const auto& opis : polaTekstoweDokumentu)
            if (std::strcmp(opis.nazwa, nazwa) == 0) k.tekst = opis.pole;
        for (const auto& opis : polaLiczboweDokumentu)
            if (std::strcmp(opis.nazwa, nazwa) == 0) k.liczba = opis.pole;
        kolumny.push_back(k);
    }
    return kolumny;
}

// Bufor wierszy zrzutu pisany wprost pod wskaźnik: przed każdym polem miejsce na jego najdłuższy zapis,
// bez sprawdzania pojemności przy każdym bajcie. Tekst ma rozmiar bufora, zapisane są pierwsze n bajtów.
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
    void dopiszLiczbe(double liczba);
    // Tekst bez zmian, tylko CR i LF jako odstęp: pole nie może zacząć nowego wiersza.
    void dopiszTekst(const std::string& t) {
        char* const cel = miejsce(t.size());
        std::memcpy(cel, t.data(), t.size());
        for (std::size_t i = 0; i < t.size(); ++i)
            if (cel[i] == '\r' || cel[i] == '\n') cel[i] = ' ';
        n += t.size();
    }
    void dopiszZnak(char z) { *miejsce(1) = z, ++n; }

private:
    // Wskaźnik na co najmniej ile wolnych bajtów za zapisanymi.
    char* miejsce(std::size_t ile) {
        if (tekst.size() - n < ile) tekst.resize(std::max(2 * tekst.size(), n + ile));
        return tekst.data() + n;
    }
    std::string tekst;
    std::size_t n = 0;
};

void Zrzut::dopiszLiczbe(double liczba) {
    // Większość kwot zrzutu to zera i liczby całkowite: ich zapis bez ogólnego zaokrąglania, ten sam.
    if (liczba == 0.0 && !std::signbit(liczba)) {
        dopisz("0.00000", 7);
        return;
    }
    // -0.0 idzie drogą ogólną ("-0.00000").
    if (liczba != 0.0 && liczba > -1e15 && liczba < 1e15 &&
        liczba == static_cast<double>(static_cast<long long>(liczba))) {
        char* const cel = miejsce(32);
        const auto r = std::to_chars(cel, cel + 24, static_cast<long long>(liczba));
        std::memcpy(r.ptr, ".00000", 6);
        n += static_cast<std::size_t>(r.ptr - cel) + 6;
        return;
    }
    // Kwota z groszami: liczba stutysięcznych, gdy iloczyn leży wyraźnie przy całkowitej (błąd mnożenia
    // przy |liczba| < 1e9 to najwyżej 1/64), więc zaokrąglenie ogólne dałoby to samo; reszta drogą ogólną.
    if (liczba > -1e9 && liczba < 1e9) {
        const double iloczyn = liczba * 100000.0;
        const long long calkowita = std::llround(iloczyn);
        const double odstep = iloczyn - static_cast<double>(calkowita);
        if (odstep < 0.49 && odstep > -0.49) {
            char zapis[32];
            char* k = zapis + sizeof zapis;
            unsigned long long m = static_cast<unsigned long long>(calkowita < 0 ? -calkowita : calkowita);
            for (int i = 0; i < 5; ++i, m /= 10) *--k = static_cast<char>('0' + m % 10);
            *--k = '.';
            do {
                *--k = static_cast<char>('0' + m % 10);
                m /= 10;
            } while (m != 0);
            if (liczba < 0) *--k = '-';  // także gdy zaokrąglenie daje zero ("-0.00000")
            dopisz(k, static_cast<std::size_t>(zapis + sizeof zapis - k));
            return;
        }
    }
    char* const cel = miejsce(400);
    const auto r = std::to_chars(cel, cel + 400, liczba, std::chars_format::fixed, 5);
    if (r.ec == std::errc()) n += static_cast<std::size_t>(r.ptr - cel);
}

const std::vector<Kolumna>& kolumny() {
    static const std::vector<Kolumna> k = zbudujKolumny();
    return k;
}

void dopiszNaglowek(Zrzut& wynik) {
    for (const Kolumna& k : kolumny()) {
        wynik.dopisz(k.naglowek, std::strlen(k.naglowek));
        wynik.dopiszZnak(';');
    }
    wynik.dopisz("\r\n", 2);
}

void dopiszWiersz(Zrzut& wynik, const Dokument& d) {
    for (const Kolumna& k : kolumny()) {
        if (k.tekst)
            wynik.dopiszTekst(d.*k.tekst);
        else if (k.liczba)
            wynik.dopiszLiczbe(d.*k.liczba);
        wynik.dopiszZnak(';');
    }
    wynik.dopisz("\r\n", 2);
}

}  // namespace

std::string tekstOdczytanychDokumentow() {
    Zrzut wynik(4096);
    dopiszNaglowek(wynik);
    if (wczytaneDokumenty)
        for (const Dokument& d : *wczytaneDokumenty) dopiszWiersz(wynik, d);
    return std::move(wynik).wynik();
}

std::size_t zapiszOdczytaneDokumenty() {
    // Plik pisany kawałkami w miarę powstawania wierszy, bez całego tekstu w pamięci. Nieudany zapis (plik
    // otwarty gdzie indziej, katalog tylko do odczytu) niczego nie zgłasza.
    constexpr std::size_t KAWALEK = 256 * 1024;
    pliki::PlikZapisu plik;
    if (plik.otworz(NAZWA_PLIKU_ODCZYTANYCH)) {
        Zrzut bufor(KAWALEK + 8192);
        dopiszNaglowek(bufor);
        bool dobrze = true;
        if (wczytaneDokumenty) {
            for (const Dokument& d : *wczytaneDokumenty) {
                dopiszWiersz(bufor, d);
                if (bufor.rozmiar() >= KAWALEK) {
                    dobrze = plik.zapisz(bufor.dane(), bufor.rozmiar());
                    bufor.oproznij();
                    if (!dobrze) break;
                }
            }
        }
        if (dobrze) plik.zapisz(bufor.dane(), bufor.rozmiar());
        plik.zamknij();
    }
    return wczytaneDokumenty ? liczbaDokumentow(*wczytaneDokumenty) : 0;
}
