#include "model/dokument.h"

#include "platform/szukanie_bajtow.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>


const OpisPolaTekstowego polaTekstoweDokumentu[LICZBA_POL_TEKSTOWYCH] = {
    {"rodzTrans", &Dokument::rodzTrans},
    {"typDok", &Dokument::typDok},
    {"numerDok", &Dokument::numerDok},
    {"dataWystawienia", &Dokument::dataWystawienia},
    {"dataSprzedazy", &Dokument::dataSprzedazy},
    {"dataWplywu", &Dokument::dataWplywu},
    {"terminZaplaty", &Dokument::terminZaplaty},
    {"formaPlatnosci", &Dokument::formaPlatnosci},
    {"kluczKontrahenta", &Dokument::kluczKontrahenta},
    {"symbolKontrahenta", &Dokument::symbolKontrahenta},
    {"nazwaKrótka", &Dokument::nazwaKrotka},
    {"nazwaPelnaKontrahenta", &Dokument::nazwaPelnaKontrahenta},
    {"ulicaKontrahenta", &Dokument::ulicaKontrahenta},
    {"nrBudynkuKontrahenta", &Dokument::nrBudynkuKontrahenta},
    {"nrLokaluKontrahenta", &Dokument::nrLokaluKontrahenta},
    {"kodPocztowy", &Dokument::kodPocztowy},
    {"miastoKontrahenta", &Dokument::miastoKontrahenta},
    {"krajKontrahenta", &Dokument::krajKontrahenta},
    {"NIP", &Dokument::NIP},
    {"fiskalizacja", &Dokument::fiskalizacja},
    {"nrDokKorygowanego", &Dokument::nrDokKorygowanego},
    {"dataDokKorygowanego", &Dokument::dataDokKorygowanego},
    {"kodyJPKV7", &Dokument::kodyJPKV7},
    {"kodyZLN", &Dokument::kodyZLN},
    {"waluta", &Dokument::waluta},
};

constexpr OpisPolaLiczbowego polaLiczboweDokumentu[LICZBA_POL_LICZBOWYCH] = {
    {"kursWaluty", &Dokument::kursWaluty},
    {"sumaNetto", &Dokument::sumaNetto},
    {"sumaVAT", &Dokument::sumaVAT},
    {"sumaBrutto", &Dokument::sumaBrutto},
    {"zaplaconaKwota", &Dokument::zaplaconaKwota},
    {"pozostaloDoZaplaty", &Dokument::pozostaloDoZaplaty},
    {"netto23", &Dokument::netto23},
    {"netto22", &Dokument::netto22},
    {"netto8", &Dokument::netto8},
    {"netto7", &Dokument::netto7},
    {"netto5", &Dokument::netto5},
    {"netto3", &Dokument::netto3},
    {"netto0", &Dokument::netto0},
    {"nettoZW", &Dokument::nettoZW},
    {"nettoNP", &Dokument::nettoNP},
    {"nettoOBCA1", &Dokument::nettoOBCA1},
    {"VAT23", &Dokument::VAT23},
    {"VAT22", &Dokument::VAT22},
    {"VAT8", &Dokument::VAT8},
    {"VAT7", &Dokument::VAT7},
    {"VAT5", &Dokument::VAT5},
    {"VAT3", &Dokument::VAT3},
    {"VAT0", &Dokument::VAT0},
    {"VATZW", &Dokument::VATZW},
    {"VATNP", &Dokument::VATNP},
    {"VATOBCA1_stawka", &Dokument::VATOBCA1_stawka},
    {"VATOBCA1_kwota", &Dokument::VATOBCA1_kwota},
    {"brutto23", &Dokument::brutto23},
    {"brutto22", &Dokument::brutto22},
    {"brutto8", &Dokument::brutto8},
    {"brutto7", &Dokument::brutto7},
    {"brutto5", &Dokument::brutto5},
    {"brutto3", &Dokument::brutto3},
    {"brutto0", &Dokument::brutto0},
    {"bruttoZW", &Dokument::bruttoZW},
    {"bruttoNP", &Dokument::bruttoNP},
    {"bruttoOBCA1", &Dokument::bruttoOBCA1},
    {"sumaNetto_WWalucie", &Dokument::sumaNetto_WWalucie},
    {"sumaVAT_WWalucie", &Dokument::sumaVAT_WWalucie},
    {"sumaBrutto_WWalucie", &Dokument::sumaBrutto_WWalucie},
    {"zaplaconaKwota_WWalucie", &Dokument::zaplaconaKwota_WWalucie},
    {"pozostaloDoZaplaty_WWalucie", &Dokument::pozostaloDoZaplaty_WWalucie},
    {"netto23_WWalucie", &Dokument::netto23_WWalucie},
    {"netto22_WWalucie", &Dokument::netto22_WWalucie},
    {"netto8_WWalucie", &Dokument::netto8_WWalucie},
    {"netto7_WWalucie", &Dokument::netto7_WWalucie},
    {"netto5_WWalucie", &Dokument::netto5_WWalucie},
    {"netto3_WWalucie", &Dokument::netto3_WWalucie},
    {"netto0_WWalucie", &Dokument::netto0_WWalucie},
    {"nettoZW_WWalucie", &Dokument::nettoZW_WWalucie},
    {"nettoNP_WWalucie", &Dokument::nettoNP_WWalucie},
    {"nettoOBCA1_WWalucie", &Dokument::nettoOBCA1_WWalucie},
    {"VAT23_WWalucie", &Dokument::VAT23_WWalucie},
    {"VAT22_WWalucie", &Dokument::VAT22_WWalucie},
    {"VAT8_WWalucie", &Dokument::VAT8_WWalucie},
    {"VAT7_WWalucie", &Dokument::VAT7_WWalucie},
    {"VAT5_WWalucie", &Dokument::VAT5_WWalucie},
    {"VAT3_WWalucie", &Dokument::VAT3_WWalucie},
    {"VAT0_WWalucie", &Dokument::VAT0_WWalucie},
    {"VATZW_WWalucie", &Dokument::VATZW_WWalucie},
    {"VATNP_WWalucie", &Dokument::VATNP_WWalucie},
    {"VATOBCA1_stawka_WWalucie", &Dokument::VATOBCA1_stawka_WWalucie},
    {"VATOBCA1_kwota_WWalucie", &Dokument::VATOBCA1_kwota_WWalucie},
    {"brutto23_WWalucie", &Dokument::brutto23_WWalucie},
    {"brutto22_WWalucie", &Dokument::brutto22_WWalucie},
    {"brutto8_WWalucie", &Dokument::brutto8_WWalucie},
    {"brutto7_WWalucie", &Dokument::brutto7_WWalucie},
    {"brutto5_WWalucie", &Dokument::brutto5_WWalucie},
    {"brutto3_WWalucie", &Dokument::brutto3_WWalucie},
    {"brutto0_WWalucie", &Dokument::brutto0_WWalucie},
    {"bruttoZW_WWalucie", &Dokument::bruttoZW_WWalucie},
    {"bruttoNP_WWalucie", &Dokument::bruttoNP_WWalucie},
    {"bruttoOBCA1_WWalucie", &Dokument::bruttoOBCA1_WWalucie},
    {"nettoZakupu23", &Dokument::nettoZakupu23},
    {"nettoZakupu22", &Dokument::nettoZakupu22},
    {"nettoZakupu8", &Dokument::nettoZakupu8},
    {"nettoZakupu7", &Dokument::nettoZakupu7},
    {"nettoZakupu5", &Dokument::nettoZakupu5},
    {"nettoZakupu3", &Dokument::nettoZakupu3},
    {"nettoZakupu0", &Dokument::nettoZakupu0},
    {"nettoZakupuZW", &Dokument::nettoZakupuZW},
    {"VATZakupu23", &Dokument::VATZakupu23},
    {"VATZakupu22", &Dokument::VATZakupu22},
    {"VATZakupu8", &Dokument::VATZakupu8},
    {"VATZakupu7", &Dokument::VATZakupu7},
    {"VATZakupu5", &Dokument::VATZakupu5},
    {"VATZakupu3", &Dokument::VATZakupu3},
    {"VATZakupu0", &Dokument::VATZakupu0},
    {"VATZakupuZW", &Dokument::VATZakupuZW},
    {"sumaNettoZakupu", &Dokument::sumaNettoZakupu},
    {"sumaVATZakupu", &Dokument::sumaVATZakupu},
    {"sumaBruttoZakupu", &Dokument::sumaBruttoZakupu},
};

namespace {

// Numery pól w kolejności rekordu.
constexpr std::size_t PIERWSZA_DATA = 3, OSTATNIA_DATA = 6;  // dataWystawienia..terminZaplaty
constexpr std::size_t PIERWSZA_SUMA_ZAKUPU = 89;            // sumaNettoZakupu..sumaBruttoZakupu
// Kurs i dwie stawki obce są przepisywane, a nie sumowane.
constexpr std::size_t KURS_WALUTY = 0, STAWKA_OBCA = 25, STAWKA_OBCA_W_WALUCIE = 61;

}  // namespace

void Dokument::scalDokument(const Dokument& inny) {
    for (const auto& opis : polaTekstoweDokumentu) this->*opis.pole = inny.*opis.pole;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        double Dokument::*pole = polaLiczboweDokumentu[i].pole;
        if (i < PIERWSZA_SUMA_ZAKUPU)
            this->*pole = inny.*pole;
        else
            this->*pole += inny.*pole;
    }
}

void Dokument::dodajDoZestawienia(const Dokument& inny) { polaczZestawienie(inny, 1.0); }

void Dokument::odejmijOdZestawienia(const Dokument& inny) { polaczZestawienie(inny, -1.0); }

void Dokument::polaczZestawienie(const Dokument& inny, double znak) {
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i) {
        std::string Dokument::*pole = polaTekstoweDokumentu[i].pole;
        if (i < PIERWSZA_DATA || i > OSTATNIA_DATA) {
            this->*pole = inny.*pole;
        } else if (this->*pole < inny.*pole) {
            this->*pole = inny.*pole;  // data zostaje późniejsza (większy tekst)
        }
    }
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        double Dokument::*pole = polaLiczboweDokumentu[i].pole;
        if (i == KURS_WALUTY || i == STAWKA_OBCA || i == STAWKA_OBCA_W_WALUCIE) {
            this->*pole = inny.*pole;
        } else if (znak > 0) {
            this->*pole += inny.*pole;
        } else {
            this->*pole -= inny.*pole;
        }
    }
}

namespace {

constexpr std::size_t LICZBA_DAT = OSTATNIA_DATA - PIERWSZA_DATA + 1;

// a < b jak dla std::string (bajty bez znaku, potem długość).
inline bool wczesniejszyTekst(const std::string& a, const std::string& b) { return szukanie::porownajBajty(a, b) < 0; }

// Wszystkie kwoty po kolei, przez stałe wskaźniki: sąsiednie pola kompilator dodaje parami (jeden rozkaz na dwie
// kwoty, każda dodana jak osobno). Kurs i dwie stawki obce też się sumują, ale potem bierze się je z ostatniego.
template <std::size_t... I>
void przepiszWszystkie(double* sumy, const Dokument& d, std::index_sequence<I...>) {
    ((sumy[I] = d.*(polaLiczboweDokumentu[I].pole)), ...);
}
template <std::size_t... I>
void dodajWszystkie(double* sumy, const Dokument& d, std::index_sequence<I...>) {
    ((sumy[I] += d.*(polaLiczboweDokumentu[I].pole)), ...);
}
template <std::size_t... I>
void odejmijWszystkie(double* sumy, const Dokument& d, std::index_sequence<I...>) {
    ((sumy[I] -= d.*(polaLiczboweDokumentu[I].pole)), ...);
}
template <std::size_t... I>
void zapiszWszystkie(const double* sumy, Dokument& d, std::index_sequence<I...>) {
    ((d.*(polaLiczboweDokumentu[I].pole) = sumy[I]), ...);
}

}  // namespace

void Dokument::dodajDoZestawienia(std::span<const Dokument* const> inne) { polaczZestawienie(inne, true); }

void Dokument::odejmijOdZestawienia(std::span<const Dokument* const> inne) { polaczZestawienie(inne, false); }

void Dokument::polaczZestawienie(std::span<const Dokument* const> inne, bool dodaj) {
    if (inne.empty()) return;
    const Dokument& ostatni = *inne.back();
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        if (i < PIERWSZA_DATA || i > OSTATNIA_DATA)
            this->*polaTekstoweDokumentu[i].pole = ostatni.*polaTekstoweDokumentu[i].pole;
    // Daty i kwoty w jednym przebiegu po składnikach: każdy dokument czytany z pamięci raz. Kwoty sumowane po
    // dokumentach w ich kolejności, każda jak przy pojedynczych wywołaniach, w tablicy lokalnej.
    const std::string* najpozniejsze[LICZBA_DAT];
    for (std::size_t j = 0; j < LICZBA_DAT; ++j)
        najpozniejsze[j] = &(this->*polaTekstoweDokumentu[PIERWSZA_DATA + j].pole);
    double sumy[LICZBA_POL_LICZBOWYCH];
    przepiszWszystkie(sumy, *this, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    for (std::size_t k = 0; k < inne.size(); ++k) {
        const Dokument& d = *inne[k];
        for (std::size_t j = 0; j < LICZBA_DAT; ++j) {
            const std::string& data = d.*polaTekstoweDokumentu[PIERWSZA_DATA + j].pole;
            if (wczesniejszyTekst(*najpozniejsze[j], data)) najpozniejsze[j] = &data;
        }
        if (dodaj)
            dodajWszystkie(sumy, d, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
        else
            odejmijWszystkie(sumy, d, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    }
    // Suma bez NaN nie zależy od kolejności argumentów dodawania, ale przy dwóch NaN procesor zostawia pierwszy,
    // a kompilator może je zamienić (np. dodając parami). Paczka, w której powstał NaN, idzie więc od nowa
    // pojedynczymi wywołaniami, jak przy osobnym łączeniu każdego dokumentu (teksty i tak są z ostatniego).
    bool jestNaN = false;
    for (const double suma : sumy) jestNaN |= suma != suma;
    if (jestNaN) {
        for (const Dokument* inny : inne) polaczZestawienie(*inny, dodaj ? 1.0 : -1.0);
        return;
    }
    for (std::size_t j = 0; j < LICZBA_DAT; ++j) {
        std::string& data = this->*polaTekstoweDokumentu[PIERWSZA_DATA + j].pole;
        if (najpozniejsze[j] != &data) data = *najpozniejsze[j];  // data zostaje późniejsza (większy tekst)
    }
    zapiszWszystkie(sumy, *this, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    for (const std::size_t i : {KURS_WALUTY, STAWKA_OBCA, STAWKA_OBCA_W_WALUCIE})
        this->*(polaLiczboweDokumentu[i].pole) = ostatni.*(polaLiczboweDokumentu[i].pole);
}

Dokument utworzDokument() { return Dokument{}; }

Dokument kopiujDokument(const Dokument& zrodlo) { return zrodlo; }


