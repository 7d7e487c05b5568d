#include "model/zrzut_rejestru.h"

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

void dopiszLiczbe(std::string& wynik, double liczba) {
    // Większość kwot zrzutu to zera i liczby całkowite: ich zapis bez ogólnego zaokrąglania, ten sam.
    if (liczba == 0.0 && !std::signbit(liczba)) {
        wynik += "0.00000";
        return;
    }
    // -0.0 idzie drogą ogólną ("-0.00000").
    if (liczba != 0.0 && liczba > -1e15 && liczba < 1e15 &&
        liczba == static_cast<double>(static_cast<long long>(liczba))) {
        char calkowita[24];
        const auto r = std::to_chars(calkowita, calkowita + sizeof calkowita, static_cast<long long>(liczba));
        wynik.append(calkowita, r.ptr);
        wynik += ".00000";
        return;
    }
    // Kwota z groszami: liczba stutysięcznych, gdy iloczyn leży wyraźnie przy całkowitej (błąd mnożenia
    // przy |liczba| < 1e9 to najwyżej 1/64), więc zaokrąglenie ogólne dałoby to samo; reszta drogą ogólną.
    if (liczba > -1e9 && liczba < 1e9) {
        const double iloczyn = liczba * 100000.0;
        const long long n = std::llround(iloczyn);
        const double odstep = iloczyn - static_cast<double>(n);
        if (odstep < 0.49 && odstep > -0.49) {
            char tekst[32];
            char* k = tekst + sizeof tekst;
            unsigned long long m = static_cast<unsigned long long>(n < 0 ? -n : n);
            for (int i = 0; i < 5; ++i, m /= 10) *--k = static_cast<char>('0' + m % 10);
            *--k = '.';
            do {
                *--k = static_cast<char>('0' + m % 10);
                m /= 10;
            } while (m != 0);
            if (liczba < 0) *--k = '-';  // także gdy zaokrąglenie daje zero ("-0.00000")
            wynik.append(k, tekst + sizeof tekst);
            return;
        }
    }
    char bufor[400];
    const auto r = std::to_chars(bufor, bufor + sizeof bufor, liczba, std::chars_format::fixed, 5);
    if (r.ec == std::errc()) wynik.append(bufor, r.ptr);
}

// Tekst bez zmian, tylko CR i LF jako odstęp: pole nie może zacząć nowego wiersza.
void dopiszTekst(std::string& wynik, const std::string& tekst) {
    std::size_t od = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '\r' && tekst[i] != '\n') continue;
        wynik.append(tekst, od, i - od);
        wynik += ' ';
        od = i + 1;
    }
    wynik.append(tekst, od, std::string::npos);
}

const std::vector<Kolumna>& kolumny() {
    static const std::vector<Kolumna> k = zbudujKolumny();
    return k;
}

void dopiszNaglowek(std::string& wynik) {
    for (const Kolumna& k : kolumny()) {
        wynik += k.naglowek;
        wynik += ';';
    }
    wynik += "\r\n";
}

void dopiszWiersz(std::string& wynik, const Dokument& d) {
    for (const Kolumna& k : kolumny()) {
        if (k.tekst)
            dopiszTekst(wynik, d.*k.tekst);
        else if (k.liczba)
            dopiszLiczbe(wynik, d.*k.liczba);
        wynik += ';';
    }
    wynik += "\r\n";
}

}  // namespace

std::string tekstOdczytanychDokumentow() {
    std::string wynik;
    dopiszNaglowek(wynik);
    if (!wczytaneDokumenty) return wynik;
    for (const Dokument& d : *wczytaneDokumenty) dopiszWiersz(wynik, d);
    return wynik;
}

std::size_t zapiszOdczytaneDokumenty() {
    // Plik pisany kawałkami w miarę powstawania wierszy, bez całego tekstu w pamięci. Nieudany zapis (plik
    // otwarty gdzie indziej, katalog tylko do odczytu) niczego nie zgłasza.
    constexpr std::size_t KAWALEK = 256 * 1024;
    pliki::PlikZapisu plik;
    if (plik.otworz(NAZWA_PLIKU_ODCZYTANYCH)) {
        std::string bufor;
        bufor.reserve(KAWALEK + 4096);
        dopiszNaglowek(bufor);
        bool dobrze = true;
        if (wczytaneDokumenty) {
            for (const Dokument& d : *wczytaneDokumenty) {
                dopiszWiersz(bufor, d);
                if (bufor.size() >= KAWALEK) {
                    dobrze = plik.zapisz(bufor.data(), bufor.size());
                    bufor.clear();
                    if (!dobrze) break;
                }
            }
        }
        if (dobrze) plik.zapisz(bufor.data(), bufor.size());
        plik.zamknij();
    }
    return wczytaneDokumenty ? liczbaDokumentow(*wczytaneDokumenty) : 0;
}
