// Pomiar generowania plików Ramzes (E07), Mała Księgowość (E08) i SuperKsięga (E09) z KNTR i MZRD
// na wygenerowanym rejestrze 10 000 i 100 000 dokumentów.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/superksiega/eksport_superksiega.h"

namespace {

const char* const rodzaje[] = {"FVSF", "FVSN", "FVZT", "FVZK", "KFVSN", "RDF", "FVSF", "FVZT"};

// Co trzeci kontrahent powtarza się, dokumenty mają po dwie stawki, oznaczenia JPK_V7 i teksty do zamian XML.
ListaDokumentow rejestr(std::size_t liczba) {
    ListaDokumentow lista;
    lista.reserve(liczba);
    for (std::size_t i = 0; i < liczba; ++i) {
        Dokument d = utworzDokument();
        d.rodzTrans = "KRJ";
        d.typDok = rodzaje[i % std::size(rodzaje)];
        d.numerDok = "FV/" + std::to_string(i) + "/04/2024/SKLEP-INTERNETOWY";
        d.dataWystawienia = d.dataSprzedazy = d.dataWplywu = d.terminZaplaty = "202404" + std::to_string(10 + i % 20);
        d.formaPlatnosci = i % 2 ? "przelew" : "gotówka";
        const std::string klucz = "KONTRAHENT " + std::to_string(i - i % 3);
        d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = klucz;
        d.nazwaPelnaKontrahenta = "Przedsiębiorstwo Handlowo-Usługowe \"" + klucz + "\" & Syn Spółka z ograniczoną";
        d.ulicaKontrahenta = "Długa";
        d.nrBudynkuKontrahenta = std::to_string(i % 200);
        d.nrLokaluKontrahenta = i % 4 ? "" : "12";
        d.kodPocztowy = "00-950";
        d.miastoKontrahenta = "Warszawa";
        d.krajKontrahenta = "Polska";
        d.NIP = "PL5260250274";
        d.kodyJPKV7 = i % 5 ? " GTU_12 TP" : " MPP B_SPV";
        d.netto23 = 100 + static_cast<double>(i % 97), d.VAT23 = d.netto23 * 0.23, d.brutto23 = d.netto23 * 1.23;
        d.netto8 = 10, d.VAT8 = 0.8, d.brutto8 = 10.8;
        d.sumaNetto = d.netto23 + d.netto8;
        d.sumaVAT = d.VAT23 + d.VAT8;
        d.sumaBrutto = d.brutto23 + d.brutto8;
        d.zaplaconaKwota = i % 3 ? d.sumaBrutto : 0.0;
        lista.push_back(std::move(d));
    }
    return lista;
}

template <class Eksport, class Ustawienia>
void zmierzGenerowanie(benchmark::State& stan) {
    const std::filesystem::path katalog = std::filesystem::temp_directory_path() / "konwerter-bench-eksporty";
    std::filesystem::create_directories(katalog);
    const std::string poprzedni = platforma::biezacyKatalog();
    platforma::ustawBiezacyKatalog(katalog.string());
    sciezkaPlikuWejsciowego = katalog.string() + "/raport.csv";
    podmioty = new RejestrPodmiotow();
    podmioty->idPodmiotu = "1";
    bazaKontrahentow = new BazaKontrahentow("1");
    wczytaneDokumenty = new ListaDokumentow(rejestr(static_cast<std::size_t>(stan.range(0))));
    Ustawienia ustawienia;
    ustawienia.ustawDomyslne();
    for (const auto& opis : ustawienia.opisUstawien())
        if (opis.kontrolka == RodzajKontrolki::przelacznik) ustawienia.*(opis.czlon) = "1";
    ustawienia.FVSF_tylkoNIP = "0";
    ustawienia.FVSF_JPKV7 = "FP";
    ustawienia.RDF_JPKV7 = "RO";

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

void GenerowanieRamzes(benchmark::State& stan) { zmierzGenerowanie<EksportRAMZES, c4_Exp_Ust_RAMZES>(stan); }
void GenerowanieMalaKsiegowosc(benchmark::State& stan) {
    zmierzGenerowanie<EksportMALAKSIEGOWOSC, c4_Exp_Ust_MALAKSIEGOWOSC>(stan);
}
void GenerowanieSuperKsiega(benchmark::State& stan) {
    zmierzGenerowanie<EksportSUPERKSIEGA, c4_Exp_Ust_SUPERKSIEGA>(stan);
}

}  // namespace

BENCHMARK(GenerowanieRamzes)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerowanieMalaKsiegowosc)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerowanieSuperKsiega)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
