// Rejestr przykładowy eksportów Mała Księgowość, Ramzes i SuperKsięga (wzorce w tests/fixtures/malaksiegowosc,
// ramzes, superksiega i rejestr_przykladowy). Osiem dokumentów:
//   1 FVZT FZ/1/2024 (HURT): 23% i zwolnione, nieopłacona, oznaczenie IMP (+ MK z ustawień)
//   2 KFVSN KOR/2/2024 (ALFA, wiersz z bazy kontrahentów): 8% i 5%, GTU_01 GTU_12 (- GTU_01 z ustawień)
//   3 FVSF z NIP-em PL6770065406 (BETA), numer dłuższy niż 22 znaki, MPP, opłacona kartą
//   4 FVSF bez NIP-u (GAMMA): odrzucona regułą NIP, nie odjęta w MZKRFoFVS
//   5 RDF RD/1/2024: 23%, 8%, 0% (+ RO z ustawień)
//   6 RDF RD/2/2024 z zerowymi kwotami: tylko w MZRD i w sumie SMRDF
//   7 FVZK K/7 (HURT2: te same dane co HURT): 7%, 3% i NP, opłacona przelewem
//   8 MMP: nigdy nie wybierany
// Ustawienia: wszystkie rodzaje krajowe, KNTR i MZRD włączone, FVSF_tylkoNIP "1".
#pragma once

#include <string>

#include "data/baza_kontrahentow.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "settings/c4_exp_ustawienia.h"
#include "tests/wspolne/rozpakowane.h"

namespace testy {

// Złamania wierszy w tekstach z pliku wejściowego i odstępy, które z nich zostają w pliku wyjściowym.
struct ZlamanieWiersza {
    const char* przerwa;
    const char* odstepy;
    const char* opis;
};
inline constexpr ZlamanieWiersza zlamaniaWierszy[] = {
    {"\r\n", "  ", "CR LF"}, {"\n", " ", "LF"}, {"\r", " ", "CR"}, {"\n\r", "  ", "LF CR"}};

struct DaneKontrahenta {
    const char* klucz;
    const char* symbol;
    const char* nazwaKrotka;
    const char* nazwaPelna;
    const char* ulica;
    const char* budynek;
    const char* lokal;
    const char* kod;
    const char* miasto;
    const char* NIP;
};

inline Dokument dokumentPrzykladowy(const char* typ, const char* numer, const char* data, const char* termin,
                                    const char* forma, const DaneKontrahenta& k) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = numer;
    d.dataWystawienia = d.dataSprzedazy = d.dataWplywu = data;
    d.terminZaplaty = termin;
    d.formaPlatnosci = forma;
    d.kluczKontrahenta = k.klucz;
    d.symbolKontrahenta = k.symbol;
    d.nazwaKrotka = k.nazwaKrotka;
    d.nazwaPelnaKontrahenta = k.nazwaPelna;
    d.ulicaKontrahenta = k.ulica;
    d.nrBudynkuKontrahenta = k.budynek;
    d.nrLokaluKontrahenta = k.lokal;
    d.kodPocztowy = k.kod;
    d.miastoKontrahenta = k.miasto;
    d.krajKontrahenta = *k.klucz ? "Polska" : "";
    d.NIP = k.NIP;
    return d;
}

// Ostrzeżenie po generowaniu rejestru przykładowego: MMP, FVSF bez NIP-u, raport bez kwot, i stawka dokumentu
// K/7, na którą format nie ma miejsca (wiersz stawki).
inline std::string ostrzezenieRejestruPrzykladowego(const std::string& stawka) {
    return "Do pliku wyjściowego trafiło dokumentów: 5 z 8 wczytanych. Nie trafiły do niego:\r\n"
           "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMP (1)\r\n"
           "   faktury bez NIP-u (w ustawieniach eksportu tylko faktury z NIP-em): faktury sprzedaży - "
           "zafiskalizowane (1)\r\n"
           "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): raporty fiskalne dobowe (1)\r\n\r\n"
           "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na "
           "stawki w programie docelowym będzie inny niż w rejestrze.\r\n" +
           stawka;
}

// Okno o ustawieniach po generowaniu z raportami dobowymi i ich sumą miesięczną włączonymi razem: zestawienie
// (numer w pliku, brutto) obok raportów, które sumuje (liczba, brutto razem).
inline std::string oknoRaportowIIchSumy(const std::string& numer, const std::string& brutto, int raportow,
                                        const std::string& bruttoRaportow) {
    return "Ustawienia eksportu dają plik wyjściowy, którego sumy sprzedaży są inne niż w rejestrze:\r\n"
           "   raporty fiskalne dobowe i ich suma miesięczna są włączone razem: zestawienie " +
           numer + " (brutto " + brutto + ") stoi w pliku obok raportów dobowych, które sumuje (dokumentów " +
           std::to_string(raportow) + ", brutto " + bruttoRaportow +
           "), więc ta sama sprzedaż jest w pliku dwa razy.\r\n\r\n"
           "Popraw ustawienia eksportu i wygeneruj plik ponownie.";
}

inline void sumyDokumentu(Dokument& d, double netto, double vat, double brutto, double zaplacono) {
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = brutto;
    d.zaplaconaKwota = zaplacono;
    d.pozostaloDoZaplaty = brutto - zaplacono;
}

inline ListaDokumentow rejestrPrzykladowy() {
    const DaneKontrahenta hurt{"HURT", "HURT", "Hurtownia",
                               "Hurtownia Leków & Syn Spółka z ograniczoną odpowiedzialnością",
                               "Polna", "3", "12", "60-100", "Poznań", "7811767696"};
    DaneKontrahenta hurt2 = hurt;
    hurt2.klucz = "HURT2";
    const DaneKontrahenta alfa{"ALFA", "ALFA", "Alfa", "Alfa Dokument", "Długa", "5", "", "00-950", "Warszawa",
                               "5260250274"};
    const DaneKontrahenta beta{"BETA", "BETA", "Beta", "Beta \"Serwis\" Jan Nowak", "Rynek", "1", "2", "31-042",
                               "Kraków", "PL6770065406"};
    const DaneKontrahenta gamma{"GAMMA", "GAMMA", "Gamma", "Gamma", "", "", "", "", "", ""};
    const DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    const DaneKontrahenta magazyn{"MAG", "MAG", "Magazyn", "Magazyn", "", "", "", "", "", ""};
    ListaDokumentow lista;

    Dokument d = dokumentPrzykladowy("FVZT", "FZ/1/2024", "20240305", "20240319", "przelew", hurt);
    d.dataSprzedazy = "20240304";
    d.dataWplywu = "20240306";
    d.kodyJPKV7 = " IMP";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.nettoZW = 50, d.bruttoZW = 50;
    sumyDokumentu(d, 150, 23, 173, 0);
    lista.dodaj(d);

    d = dokumentPrzykladowy("KFVSN", "KOR/2/2024", "20240310", "20240324", "gotówka", alfa);
    d.kodyJPKV7 = " GTU_01 GTU_12";
    d.netto8 = -10, d.VAT8 = -0.8, d.brutto8 = -10.8;
    d.netto5 = -20, d.VAT5 = -1, d.brutto5 = -21;
    sumyDokumentu(d, -30, -1.8, -31.8, -31.8);
    lista.dodaj(d);

    d = dokumentPrzykladowy("FVSF", "FV 2024/03/000123/SKLEP-01", "20240315", "20240329", "karta", beta);
    d.kodyJPKV7 = " MPP";
    d.netto23 = 200, d.VAT23 = 46, d.brutto23 = 246;
    sumyDokumentu(d, 200, 46, 246, 246);
    lista.dodaj(d);

    d = dokumentPrzykladowy("FVSF", "FV/4/2024", "20240316", "20240316", "gotówka", gamma);
    d.netto8 = 50, d.VAT8 = 4, d.brutto8 = 54;
    sumyDokumentu(d, 50, 4, 54, 54);
    lista.dodaj(d);

    d = dokumentPrzykladowy("RDF", "RD/1/2024", "20240331", "20240331", "gotówka", brak);
    d.netto23 = 1000, d.VAT23 = 230, d.brutto23 = 1230;
    d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
    d.netto0 = 10, d.brutto0 = 10;
    sumyDokumentu(d, 1110, 238, 1348, 1348);
    d.sumaNettoZakupu = 900;
    lista.dodaj(d);

    lista.dodaj(dokumentPrzykladowy("RDF", "RD/2/2024", "20240330", "20240330", "gotówka", brak));

    d = dokumentPrzykladowy("FVZK", "K/7", "20240320", "20240401", "Przelew 14 dni", hurt2);
    d.netto7 = 100, d.VAT7 = 7, d.brutto7 = 107;
    d.netto3 = 100, d.VAT3 = 3, d.brutto3 = 103;
    d.nettoNP = 30, d.bruttoNP = 30;
    sumyDokumentu(d, 230, 10, 240, 240);
    lista.dodaj(d);

    d = dokumentPrzykladowy("MMP", "MM/1", "20240301", "20240301", "", magazyn);
    sumyDokumentu(d, 10, 0, 10, 0);
    lista.dodaj(d);
    return lista;
}

// Wiersz bazy kontrahentów zastępuje dane dokumentu ALFA.
inline void bazaPrzykladowa(BazaKontrahentow& baza) {
    baza.kontrahenci["ALFA"] = "7;ALFA;ALFA-B;Alfa;Alfa <Handel> Sp. z o.o.;Długa;5;;00-950;Warszawa;Polska;5260250274";
}

// Przełączniki "0" poza wymienionymi; tylko ustawienia, które czytają wszystkie trzy eksporty.
inline void ustawieniaPrzykladowe(c4_Exp_Ustawienia& u) {
    for (const auto& opis : u.opisUstawien())
        if (opis.kontrolka == RodzajKontrolki::przelacznik) u.*(opis.czlon) = "0";
    u.FVZT_decyzja = u.KFVZT_decyzja = u.FVZK_decyzja = u.KFVZK_decyzja = u.FVSF_decyzja = u.KFVSF_decyzja = "1";
    u.FVSN_decyzja = u.KFVSN_decyzja = u.RDF_decyzja = u.SMRDF_decyzja = u.MZKRFoFVS_decyzja = "1";
    u.eksportujKNTR = u.eksportujMZRD = u.FVSF_tylkoNIP = "1";
    u.FVZT_JPKV7 = "MK";
    u.KFVSN_JPKV7 = "-GTU_01";
    u.RDF_JPKV7 = u.SMRDF_JPKV7 = "RO";
    u.wyborFORMYPLATNOSCI = "0";
}

// Wszystkie pola dokumentów jako tekst: generowanie nie może ich zmienić.
inline std::string odciskRejestru(const ListaDokumentow& lista) {
    std::string tekst;
    for (const Dokument& d : testy::rozpakowane(lista)) {
        for (const auto& pole : polaTekstoweDokumentu) tekst += d.*(pole.pole) + "|";
        for (const auto& pole : polaLiczboweDokumentu) tekst += std::to_string(d.*(pole.pole)) + "|";
        tekst += "\n";
    }
    return tekst;
}

}  // namespace testy
