// Dokument: rekord, którym każdy dokument wczytanego rejestru wędruje od czytnika do eksportu.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

class Dokument {
public:
    // 25 tekstów (Windows-1250), w tej kolejności.
    std::string rodzTrans;  // "KRJ" albo "ZAGR"
    std::string typDok;
    std::string numerDok;
    std::string dataWystawienia;  // daty: RRRRMMDD
    std::string dataSprzedazy;
    std::string dataWplywu;
    std::string terminZaplaty;
    std::string formaPlatnosci;
    std::string kluczKontrahenta;
    std::string symbolKontrahenta;
    std::string nazwaKrotka;
    std::string nazwaPelnaKontrahenta;
    std::string ulicaKontrahenta;
    std::string nrBudynkuKontrahenta;
    std::string nrLokaluKontrahenta;
    std::string kodPocztowy;
    std::string miastoKontrahenta;
    std::string krajKontrahenta;
    std::string NIP;
    std::string fiskalizacja;  // "TAK" / "NIE"
    std::string nrDokKorygowanego;
    std::string dataDokKorygowanego;
    std::string kodyJPKV7;  // " MPP GTU_01"
    std::string kodyZLN;
    std::string waluta;

    // 92 kwoty, w tej kolejności. Koszyki stawek: 23, 22, 8, 7, 5, 3, 0, ZW, NP, OBCA1.
    double kursWaluty = 1.0;
    double sumaNetto = 0.0, sumaVAT = 0.0, sumaBrutto = 0.0, zaplaconaKwota = 0.0, pozostaloDoZaplaty = 0.0;
    double netto23 = 0.0, netto22 = 0.0, netto8 = 0.0, netto7 = 0.0, netto5 = 0.0, netto3 = 0.0, netto0 = 0.0,
           nettoZW = 0.0, nettoNP = 0.0, nettoOBCA1 = 0.0;
    double VAT23 = 0.0, VAT22 = 0.0, VAT8 = 0.0, VAT7 = 0.0, VAT5 = 0.0, VAT3 = 0.0, VAT0 = 0.0, VATZW = 0.0,
           VATNP = 0.0;
    double VATOBCA1_stawka = 0.0;  // stawka obca w procentach
    double VATOBCA1_kwota = 0.0;
    double brutto23 = 0.0, brutto22 = 0.0, brutto8 = 0.0, brutto7 = 0.0, brutto5 = 0.0, brutto3 = 0.0,
           brutto0 = 0.0, bruttoZW = 0.0, bruttoNP = 0.0, bruttoOBCA1 = 0.0;
    double sumaNetto_WWalucie = 0.0, sumaVAT_WWalucie = 0.0, sumaBrutto_WWalucie = 0.0,
           zaplaconaKwota_WWalucie = 0.0, pozostaloDoZaplaty_WWalucie = 0.0;
    double netto23_WWalucie = 0.0, netto22_WWalucie = 0.0, netto8_WWalucie = 0.0, netto7_WWalucie = 0.0,
           netto5_WWalucie = 0.0, netto3_WWalucie = 0.0, netto0_WWalucie = 0.0, nettoZW_WWalucie = 0.0,
           nettoNP_WWalucie = 0.0, nettoOBCA1_WWalucie = 0.0;
    double VAT23_WWalucie = 0.0, VAT22_WWalucie = 0.0, VAT8_WWalucie = 0.0, VAT7_WWalucie = 0.0,
           VAT5_WWalucie = 0.0, VAT3_WWalucie = 0.0, VAT0_WWalucie = 0.0, VATZW_WWalucie = 0.0,
           VATNP_WWalucie = 0.0;
    double VATOBCA1_stawka_WWalucie = 0.0;
    double VATOBCA1_kwota_WWalucie = 0.0;
    double brutto23_WWalucie = 0.0, brutto22_WWalucie = 0.0, brutto8_WWalucie = 0.0, brutto7_WWalucie = 0.0,
           brutto5_WWalucie = 0.0, brutto3_WWalucie = 0.0, brutto0_WWalucie = 0.0, bruttoZW_WWalucie = 0.0,
           bruttoNP_WWalucie = 0.0, bruttoOBCA1_WWalucie = 0.0;
    // Wartość zakupu sprzedanych towarów (bez NP i stawki obcej).
    double nettoZakupu23 = 0.0, nettoZakupu22 = 0.0, nettoZakupu8 = 0.0, nettoZakupu7 = 0.0, nettoZakupu5 = 0.0,
           nettoZakupu3 = 0.0, nettoZakupu0 = 0.0, nettoZakupuZW = 0.0;
    double VATZakupu23 = 0.0, VATZakupu22 = 0.0, VATZakupu8 = 0.0, VATZakupu7 = 0.0, VATZakupu5 = 0.0,
           VATZakupu3 = 0.0, VATZakupu0 = 0.0, VATZakupuZW = 0.0;
    double sumaNettoZakupu = 0.0, sumaVATZakupu = 0.0, sumaBruttoZakupu = 0.0;

    // Scalenie: wszystkie teksty i kwoty 0..88 z innego, trzy sumy zakupu dodane.
    void scalDokument(const Dokument& inny);
    // Zestawienie: teksty z innego, daty zostają większe, trzy kursy/stawki z innego, reszta kwot +/-.
    void dodajDoZestawienia(const Dokument& inny);
    void odejmijOdZestawienia(const Dokument& inny);
    // To samo co kolejne wywołania dla każdego z dokumentów po kolei, bez przepisywania tekstów, które
    // następny dokument i tak nadpisze (teksty i trzy kursy/stawki z ostatniego).
    void dodajDoZestawienia(std::span<const Dokument* const> inne);
    void odejmijOdZestawienia(std::span<const Dokument* const> inne);

private:
    void polaczZestawienie(const Dokument& inny, double znak);
    void polaczZestawienie(std::span<const Dokument* const> inne, bool dodaj);
};

// Opis pól w kolejności rekordu: nazwa (jak w nagłówku zrzutu) i wskaźnik na pole.
struct OpisPolaTekstowego {
    const char* nazwa;
    std::string Dokument::*pole;
};
struct OpisPolaLiczbowego {
    const char* nazwa;
    double Dokument::*pole;
};
inline constexpr std::size_t LICZBA_POL_TEKSTOWYCH = 25;
inline constexpr std::size_t LICZBA_POL_LICZBOWYCH = 92;
extern const OpisPolaTekstowego polaTekstoweDokumentu[LICZBA_POL_TEKSTOWYCH];
extern const OpisPolaLiczbowego polaLiczboweDokumentu[LICZBA_POL_LICZBOWYCH];

Dokument utworzDokument();
Dokument kopiujDokument(const Dokument& zrodlo);


