// Pola dokumentu: jedyny opis rekordu Dokument. Z tych dwóch list powstają pola rekordu (w tej kolejności),
// numery pól (PoleTekstowe, PoleLiczbowe), tabele opisów z nazwami i rolami, wartości domyślne i odczyt pól
// rekordu zwartego. Nowe pole dopisuje się tylko tutaj; nazwy to też nagłówek zrzutu rejestru (które pola
// i w jakiej kolejności zrzut pisze, mówi jego lista numerów pól).
#pragma once

#include <cstddef>
#include <cstdint>

// Rola pola w łączeniu dokumentów (Dokument::scalDokument, zestawienia). Pole bez roli na liście ma rolę zerową.
enum class RolaTekstu : std::uint8_t {
    zwykly,  // scalenie i zestawienie biorą tekst z dołączanego dokumentu
    data,    // RRRRMMDD: zestawienie zostawia późniejszą (większy tekst)
};
enum class RolaKwoty : std::uint8_t {
    kwota,       // scalenie bierze kwotę z dołączanego dokumentu, zestawienie ją dodaje albo odejmuje
    przelicznik, // kurs albo stawka w procentach: i scalenie, i zestawienie biorą go z dołączanego dokumentu
    sumaZakupu,  // scalenie dodaje, zestawienie dodaje albo odejmuje
};

// X(pole, nazwa[, rola]): tekst w Windows-1250, domyślnie pusty; nazwa jak w nagłówku zrzutu.
#define POLA_TEKSTOWE_DOKUMENTU(X) \
    X(rodzTrans, "rodzTrans")  /* "KRJ" albo "ZAGR" */ \
    X(typDok, "typDok") \
    X(numerDok, "numerDok") \
    X(dataWystawienia, "dataWystawienia", data)  /* daty: RRRRMMDD */ \
    X(dataSprzedazy, "dataSprzedazy", data) \
    X(dataWplywu, "dataWplywu", data) \
    X(terminZaplaty, "terminZaplaty", data) \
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
    X(fiskalizacja, "fiskalizacja")  /* "TAK" / "NIE" */ \
    X(nrDokKorygowanego, "nrDokKorygowanego") \
    X(dataDokKorygowanego, "dataDokKorygowanego") \
    X(kodyJPKV7, "kodyJPKV7")  /* " MPP GTU_01" */ \
    X(kodyZLN, "kodyZLN") \
    X(waluta, "waluta")

// X(pole, wartość domyślna[, rola]): kwota; nazwa w zrzucie to nazwa pola.
#define POLA_LICZBOWE_DOKUMENTU(X) \
    X(kursWaluty, 1.0, przelicznik) \
    X(sumaNetto, 0.0) \
    X(sumaVAT, 0.0) \
    X(sumaBrutto, 0.0) \
    X(zaplaconaKwota, 0.0) \
    X(pozostaloDoZaplaty, 0.0) \
    /* koszyki stawek: 23, 22, 8, 7, 5, 3, 0, ZW, NP, OBCA1 */ \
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
    X(VATOBCA1_stawka, 0.0, przelicznik)  /* stawka obca w procentach */ \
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
    X(VATOBCA1_stawka_WWalucie, 0.0, przelicznik) \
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
    /* wartość zakupu sprzedanych towarów (bez NP i stawki obcej) */ \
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
    X(sumaNettoZakupu, 0.0, sumaZakupu) \
    X(sumaVATZakupu, 0.0, sumaZakupu) \
    X(sumaBruttoZakupu, 0.0, sumaZakupu)

#define NUMER_POLA(pole, ...) pole,
enum class PoleTekstowe : std::uint8_t { POLA_TEKSTOWE_DOKUMENTU(NUMER_POLA) };
enum class PoleLiczbowe : std::uint8_t { POLA_LICZBOWE_DOKUMENTU(NUMER_POLA) };
#undef NUMER_POLA

#define JEDNO_POLE(...) +1
inline constexpr std::size_t LICZBA_POL_TEKSTOWYCH = 0 POLA_TEKSTOWE_DOKUMENTU(JEDNO_POLE);
inline constexpr std::size_t LICZBA_POL_LICZBOWYCH = 0 POLA_LICZBOWE_DOKUMENTU(JEDNO_POLE);
#undef JEDNO_POLE
// Numer pola mieści się w bajcie (rekord zwarty liczy kwoty i pola bajtami).
static_assert(LICZBA_POL_TEKSTOWYCH <= 256 && LICZBA_POL_LICZBOWYCH <= 255);

constexpr std::size_t numerPola(PoleTekstowe pole) { return static_cast<std::size_t>(pole); }
constexpr std::size_t numerPola(PoleLiczbowe pole) { return static_cast<std::size_t>(pole); }
