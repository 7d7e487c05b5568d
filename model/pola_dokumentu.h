// Pola dokumentu po numerach: jedna lista pól każdego rodzaju, z której powstają numery pól (PoleTekstowe,
// PoleLiczbowe), tabele opisów i odczyt pól rekordu zwartego. Kolejność jak w rekordzie Dokument.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/dokument.h"

// X(pole, nazwa): nazwa jak w nagłówku zrzutu.
#define POLA_TEKSTOWE_DOKUMENTU(X) \
    X(rodzTrans, "rodzTrans") \
    X(typDok, "typDok") \
    X(numerDok, "numerDok") \
    X(dataWystawienia, "dataWystawienia") \
    X(dataSprzedazy, "dataSprzedazy") \
    X(dataWplywu, "dataWplywu") \
    X(terminZaplaty, "terminZaplaty") \
    X(formaPlatnosci, "formaPlatnosci") \
    X(kluczKontrahenta, "kluczKontrahenta") \
    X(symbolKontrahenta, "symbolKontrahenta") \
    X(nazwaKrotka, "nazwaKrótka") \
    X(nazwaPelnaKontrahenta, "nazwaPelnaKontrahenta") \
    X(ulicaKontrahenta, "ulicaKontrahenta") \
    X(nrBudynkuKontrahenta, "nrBudynkuKontrahenta") \
    X(nrLokaluKontrahenta, "nrLokaluKontrahenta") \
    X(kodPocztowy, "kodPocztowy") \
    X(miastoKontrahenta, "miastoKontrahenta") \
    X(krajKontrahenta, "krajKontrahenta") \
    X(NIP, "NIP") \
    X(fiskalizacja, "fiskalizacja") \
    X(nrDokKorygowanego, "nrDokKorygowanego") \
    X(dataDokKorygowanego, "dataDokKorygowanego") \
    X(kodyJPKV7, "kodyJPKV7") \
    X(kodyZLN, "kodyZLN") \
    X(waluta, "waluta")

// X(pole, wartość domyślna).
#define POLA_LICZBOWE_DOKUMENTU(X) \
    X(kursWaluty, 1.0) \
    X(sumaNetto, 0.0) \
    X(sumaVAT, 0.0) \
    X(sumaBrutto, 0.0) \
    X(zaplaconaKwota, 0.0) \
    X(pozostaloDoZaplaty, 0.0) \
    X(netto23, 0.0) \
    X(netto22, 0.0) \
    X(netto8, 0.0) \
    X(netto7, 0.0) \
    X(netto5, 0.0) \
    X(netto3, 0.0) \
    X(netto0, 0.0) \
    X(nettoZW, 0.0) \
    X(nettoNP, 0.0) \
    X(nettoOBCA1, 0.0) \
    X(VAT23, 0.0) \
    X(VAT22, 0.0) \
    X(VAT8, 0.0) \
    X(VAT7, 0.0) \
    X(VAT5, 0.0) \
    X(VAT3, 0.0) \
    X(VAT0, 0.0) \
    X(VATZW, 0.0) \
    X(VATNP, 0.0) \
    X(VATOBCA1_stawka, 0.0) \
    X(VATOBCA1_kwota, 0.0) \
    X(brutto23, 0.0) \
    X(brutto22, 0.0) \
    X(brutto8, 0.0) \
    X(brutto7, 0.0) \
    X(brutto5, 0.0) \
    X(brutto3, 0.0) \
    X(brutto0, 0.0) \
    X(bruttoZW, 0.0) \
    X(bruttoNP, 0.0) \
    X(bruttoOBCA1, 0.0) \
    X(sumaNetto_WWalucie, 0.0) \
    X(sumaVAT_WWalucie, 0.0) \
    X(sumaBrutto_WWalucie, 0.0) \
    X(zaplaconaKwota_WWalucie, 0.0) \
    X(pozostaloDoZaplaty_WWalucie, 0.0) \
    X(netto23_WWalucie, 0.0) \
    X(netto22_WWalucie, 0.0) \
    X(netto8_WWalucie, 0.0) \
    X(netto7_WWalucie, 0.0) \
    X(netto5_WWalucie, 0.0) \
    X(netto3_WWalucie, 0.0) \
    X(netto0_WWalucie, 0.0) \
    X(nettoZW_WWalucie, 0.0) \
    X(nettoNP_WWalucie, 0.0) \
    X(nettoOBCA1_WWalucie, 0.0) \
    X(VAT23_WWalucie, 0.0) \
    X(VAT22_WWalucie, 0.0) \
    X(VAT8_WWalucie, 0.0) \
    X(VAT7_WWalucie, 0.0) \
    X(VAT5_WWalucie, 0.0) \
    X(VAT3_WWalucie, 0.0) \
    X(VAT0_WWalucie, 0.0) \
    X(VATZW_WWalucie, 0.0) \
    X(VATNP_WWalucie, 0.0) \
    X(VATOBCA1_stawka_WWalucie, 0.0) \
    X(VATOBCA1_kwota_WWalucie, 0.0) \
    X(brutto23_WWalucie, 0.0) \
    X(brutto22_WWalucie, 0.0) \
    X(brutto8_WWalucie, 0.0) \
    X(brutto7_WWalucie, 0.0) \
    X(brutto5_WWalucie, 0.0) \
    X(brutto3_WWalucie, 0.0) \
    X(brutto0_WWalucie, 0.0) \
    X(bruttoZW_WWalucie, 0.0) \
    X(bruttoNP_WWalucie, 0.0) \
    X(bruttoOBCA1_WWalucie, 0.0) \
    X(nettoZakupu23, 0.0) \
    X(nettoZakupu22, 0.0) \
    X(nettoZakupu8, 0.0) \
    X(nettoZakupu7, 0.0) \
    X(nettoZakupu5, 0.0) \
    X(nettoZakupu3, 0.0) \
    X(nettoZakupu0, 0.0) \
    X(nettoZakupuZW, 0.0) \
    X(VATZakupu23, 0.0) \
    X(VATZakupu22, 0.0) \
    X(VATZakupu8, 0.0) \
    X(VATZakupu7, 0.0) \
    X(VATZakupu5, 0.0) \
    X(VATZakupu3, 0.0) \
    X(VATZakupu0, 0.0) \
    X(VATZakupuZW, 0.0) \
    X(sumaNettoZakupu, 0.0) \
    X(sumaVATZakupu, 0.0) \
    X(sumaBruttoZakupu, 0.0)

#define NUMER_POLA(pole, ...) pole,
enum class PoleTekstowe : std::uint8_t { POLA_TEKSTOWE_DOKUMENTU(NUMER_POLA) };
enum class PoleLiczbowe : std::uint8_t { POLA_LICZBOWE_DOKUMENTU(NUMER_POLA) };
#undef NUMER_POLA

// Opis pola w kolejności rekordu: numer, nazwa i pole rekordu Dokument (do pakowania i rozpakowania).
struct OpisPolaTekstowegoZwartego {
    PoleTekstowe id;
    const char* nazwa;
    std::string Dokument::*pole;
};
struct OpisPolaLiczbowegoZwartego {
    PoleLiczbowe id;
    const char* nazwa;
    double Dokument::*pole;
    double domyslna;  // kwota równa jej bit w bit nie zajmuje miejsca w rekordzie zwartym
};

// Tabele widoczne przy kompilacji: pakowanie czyta kwoty pod stałymi przesunięciami.
#define OPIS_TEKSTU(pole, nazwa) {PoleTekstowe::pole, nazwa, &Dokument::pole},
inline constexpr OpisPolaTekstowegoZwartego polaTekstoweZwarte[LICZBA_POL_TEKSTOWYCH] = {
    POLA_TEKSTOWE_DOKUMENTU(OPIS_TEKSTU)};
#undef OPIS_TEKSTU
#define OPIS_KWOTY(pole, domyslna) {PoleLiczbowe::pole, #pole, &Dokument::pole, domyslna},
inline constexpr OpisPolaLiczbowegoZwartego polaLiczboweZwarte[LICZBA_POL_LICZBOWYCH] = {
    POLA_LICZBOWE_DOKUMENTU(OPIS_KWOTY)};
#undef OPIS_KWOTY

constexpr std::size_t numerPola(PoleTekstowe pole) { return static_cast<std::size_t>(pole); }
constexpr std::size_t numerPola(PoleLiczbowe pole) { return static_cast<std::size_t>(pole); }

// Lista obejmuje każde pole rekordu (pole spoza listy zmienia rozmiar), a opis pola stoi pod jego numerem
// (za krótka lista zostawia opisy z numerem 0).
static_assert(sizeof(Dokument) ==
              LICZBA_POL_TEKSTOWYCH * sizeof(std::string) + LICZBA_POL_LICZBOWYCH * sizeof(double));
static_assert([] {
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        if (numerPola(polaTekstoweZwarte[i].id) != i) return false;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i)
        if (numerPola(polaLiczboweZwarte[i].id) != i) return false;
    return true;
}());

// Rekord jak nowy (Dokument{}), ale teksty zachowują pojemność: czytnik wypełnia jeden rekord dokument po
// dokumencie i dokłada go do listy (ListaDokumentow::dodaj).
inline void wyczyscRekord(Dokument& d) {
    for (const OpisPolaTekstowegoZwartego& p : polaTekstoweZwarte) (d.*p.pole).clear();
    for (const OpisPolaLiczbowegoZwartego& p : polaLiczboweZwarte) d.*p.pole = p.domyslna;
}
