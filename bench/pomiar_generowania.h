// Rejestr pomiarowy i pomiar całego generowania eksportu na nim: katalog tymczasowy jako bieżący katalog
// i folder pliku wejściowego, podmiot "1" z pustą bazą kontrahentów, wszystkie przełączniki ustawień
// włączone (bez reguły NIP), oznaczenia JPK_V7 dla FVSF i RDF. Wspólny dla programów pomiarów.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ustawienia.h"

inline const char* const rodzajePomiarowe[] = {"FVSF", "FVSN", "FVZT", "FVZK", "KFVSN", "RDF", "FVSF", "FVZT"};

// Co trzeci kontrahent powtarza się, faktury mają po dwie stawki i oznaczenia JPK_V7.
inline ListaDokumentow rejestrPomiarowy(std::size_t liczba) {
    ListaDokumentow lista;
    lista.reserve(liczba);
    for (std::size_t i = 0; i < liczba; ++i) {
        Dokument d = utworzDokument();
        d.rodzTrans = "KRJ";
        d.typDok = rodzajePomiarowe[i % std::size(rodzajePomiarowe)];
        d.numerDok = "FV/" + std::to_string(i) + "/04/2024";
        d.dataWystawienia = d.dataSprzedazy = d.dataWplywu = "202404" + std::to_string(10 + i % 20);
        d.formaPlatnosci = i % 2 ? "przelew" : "gotówka";
        const std::string klucz = "KONTRAHENT " + std::to_string(i - i % 3);
        d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = klucz;
        d.nazwaPelnaKontrahenta = "Przedsiębiorstwo Handlowo-Usługowe " + klucz + " Spółka z ograniczoną";
        d.ulicaKontrahenta = "Długa";
        d.nrBudynkuKontrahenta = std::to_string(i % 200);
        d.nrLokaluKontrahenta = i % 4 ? "" : "12";
        d.kodPocztowy = "00-950";
        d.miastoKontrahenta = "Warszawa";
        d.krajKontrahenta = "Polska";
        d.NIP = "5260250274";
        d.kodyJPKV7 = i % 5 ? " GTU_12" : " MPP TP";
        d.netto23 = 100 + static_cast<double>(i % 97), d.VAT23 = d.netto23 * 0.23, d.brutto23 = d.netto23 * 1.23;
        d.netto8 = 10, d.VAT8 = 0.8, d.brutto8 = 10.8;
        d.sumaNetto = d.netto23 + d.netto8;
        d.sumaVAT = d.VAT23 + d.VAT8;
        d.sumaBrutto = d.brutto23 + d.brutto8;
        d.zaplaconaKwota = d.sumaBrutto;
        lista.dodaj(std::move(d));
    }
    return lista;
}

// dostosuj: ustawienia własne eksportu nadane po wspólnych (np. kody dokumentów EDI++).
template <class Eksport, class Ustawienia>
void zmierzGenerowanie(benchmark::State& stan, const std::string& nazwaKatalogu, ListaDokumentow rejestr,
                       void (*dostosuj)(Ustawienia&) = nullptr) {
    const std::filesystem::path katalog = std::filesystem::temp_directory_path() / nazwaKatalogu;
    std::filesystem::create_directories(katalog);
    const std::string poprzedni = platforma::biezacyKatalog();
    platforma::ustawBiezacyKatalog(katalog.string());
    sciezkaPlikuWejsciowego = katalog.string() + "/raport.csv";
    podmioty = new RejestrPodmiotow();
    podmioty->idPodmiotu = "1";
    bazaKontrahentow = new BazaKontrahentow("1");
    wczytaneDokumenty = new ListaDokumentow(std::move(rejestr));
    Ustawienia ustawienia;
    // Wartości domyślne z tabeli klasy (ustawDomyslne działa tylko przy formacie wybranym w oknie głównym).
    for (const auto& opis : ustawienia.opisUstawien()) {
        if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
        if (opis.kontrolka == RodzajKontrolki::przelacznik) ustawienia.*(opis.czlon) = "1";
    }
    ustawienia.FVSF_tylkoNIP = "0";
    ustawienia.FVSF_JPKV7 = "FP";
    ustawienia.RDF_JPKV7 = "RO";
    if (dostosuj) dostosuj(ustawienia);

    for (auto _ : stan) {
        const Eksport eksport(ustawienia);
        if (!eksport.czyZapisano()) stan.SkipWithError("plik nie został zapisany");
    }
    stan.SetItemsProcessed(static_cast<std::int64_t>(stan.iterations()) * stan.range(0));

    zwolnijListeDokumentow(wczytaneDokumenty);
    zwolnijBazeKontrahentow();
    delete podmioty;
    podmioty = nullptr;
    platforma::ustawBiezacyKatalog(poprzedni);
    std::filesystem::remove_all(katalog);
}
