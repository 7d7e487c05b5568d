// Pomiary porównania kontrahentów na wygenerowanym rejestrze (10 i 100 tysięcy różnych kontrahentów,
// połowa w bazie): budowa porównania oraz całe otwarcie z pokazaniem strony, poprawką, kilkoma
// zmianami strony i zatwierdzeniem przy zamknięciu.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "app/okno_porownania_kontrahentow.h"
#include "app/porownanie_kontrahentow.h"
#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "settings/c4_exp_ust_fakt.h"

namespace {

// Stan programu dla n kontrahentów; bez szyfratora baza nie czyta ani nie zapisuje pliku.
struct Rejestr {
    // Fills the globals the comparison reads: one entity with id 1, export settings where only
    // FVZT is switched on, n FVZT documents, and a database for entity 1.
    explicit Rejestr(int n) {
        podmioty = new RejestrPodmiotow(nullptr);
        podmioty->nazwaPodmiotu = "Firma";
        podmioty->idPodmiotu = "1";
        ustawieniaEksportu = std::make_unique<c4_Exp_Ust_FAKT>();
        ustawieniaEksportu->FVZT_decyzja = "1";
        wczytaneDokumenty = new ListaDokumentow();
        bazaKontrahentow = new BazaKontrahentow("1");
        for (int i = 0; i < n; ++i) {
            Dokument d;
            d.typDok = "FVZT";
            // Evaluates as (i * 7919) % n. 7919 is prime and shares no factor with 10 000 or 100
            // 000, so this gives n distinct keys in scrambled order; for n = 10 000, i = 2 gives
            // K1005838. The product stays below 2^31.
            d.kluczKontrahenta = "K" + std::to_string(1000000 + i * 7919 % n);
            d.nazwaPelnaKontrahenta = "Przedsiębiorstwo Handlowe nr " + std::to_string(i) + " sp. z o.o.";
            d.ulicaKontrahenta = "Długa";
            d.nrBudynkuKontrahenta = std::to_string(i % 200);
            d.kodPocztowy = "00-950";
            d.miastoKontrahenta = "Warszawa";
            d.krajKontrahenta = "PL";
            d.NIP = std::to_string(5260000000LL + i);
            // Only even documents get a database row, so half the comparison rows pair with
            // PUSTY_WIERSZ_BAZY.
            if (i % 2 == 0)
                bazaKontrahentow->kontrahenci[d.kluczKontrahenta] =
                    "1;" + d.kluczKontrahenta + ";SYM;Krótka;" + d.nazwaPelnaKontrahenta + ";Długa;1;;00-950;Warszawa;PL;" + d.NIP;
            wczytaneDokumenty->dodaj(std::move(d));
        }
        // In each group, column 0 is the marker cell, columns from 1 the upper cells and columns
        // from 11 the lower cells.
        for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) {
            komorkiPorownania[g].znacznik = komorki[g][0].uchwyt();
            for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
                komorkiPorownania[g].gorne[c] = komorki[g][1 + c].uchwyt();
                komorkiPorownania[g].dolne[c] = komorki[g][11 + c].uchwyt();
            }
        }
        // Snapshot of the half-filled database, restored after every timed pass.
        bazaPoczatkowa = bazaKontrahentow->kontrahenci;
    }
    ~Rejestr() {
        // The comparison is released before the database and documents it was built from.
        porownanieKontrahentow.reset();
        komorkiPorownania = KomorkiPorownania{};
        zwolnijBazeKontrahentow();
        zwolnijListeDokumentow(wczytaneDokumenty);
        ustawieniaEksportu.reset();
        delete podmioty;
        podmioty = nullptr;
    }
    platforma::KontrolkaPamieci komorki[WIERSZE_STRONY_POROWNANIA][21];
    decltype(BazaKontrahentow::kontrahenci) bazaPoczatkowa;
};

void BudowaPorownania(benchmark::State& stan) {
    Rejestr rejestr(static_cast<int>(stan.range(0)));
    for (auto _ : stan) {
        porownanieKontrahentow = std::make_unique<PorownanieKontrahentow>();
        // Every document has its own name and key, so each must yield one row; any other count
        // ends the run with an error.
        if (porownanieKontrahentow->ostatniWiersz + 1 != stan.range(0)) stan.SkipWithError("zła liczba wierszy");
        benchmark::DoNotOptimize(porownanieKontrahentow.get());
    }
    stan.SetItemsProcessed(stan.iterations() * stan.range(0));
}

void OtwarcieIZatwierdzenie(benchmark::State& stan) {
    Rejestr rejestr(static_cast<int>(stan.range(0)));
    platforma::OperatorSkryptowy op;
    for (auto _ : stan) {
        porownanieKontrahentow = std::make_unique<PorownanieKontrahentow>();
        pokazStronePorownania();
        // Changes the text of the first group's first lower cell before paging and closing.
        rejestr.komorki[0][11].tekst = "POPRAWIONY";
        // Five page moves of 10, then a jump to the last row, then closing, which writes into the
        // database.
        for (int i = 0; i < 5; ++i) przesunStronePorownania(10);
        przejdzDoWierszaPorownania(static_cast<int>(stan.range(0)) - 1);
        zakonczPorownanie();
        // The database is restored outside timing, so every pass starts from the same contents.
        stan.PauseTiming();
        bazaKontrahentow->kontrahenci = rejestr.bazaPoczatkowa;
        stan.ResumeTiming();
    }
    stan.SetItemsProcessed(stan.iterations() * stan.range(0));
}

}  // namespace

BENCHMARK(BudowaPorownania)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OtwarcieIZatwierdzenie)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
