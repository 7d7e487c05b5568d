// Pomiar całego protokołu czytnika, który sam pyta o plik, na wygenerowanym pliku w katalogu tymczasowym:
// w każdym przebiegu okno wyboru daje plik, wczytajPlik, przy 0 przetworzPlik. Wspólny dla programów pomiarów.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/wspolne/wczytanie.h"

// Plik trafia na dysk przed pomiarem i nie zajmuje pamięci w jego trakcie. Każdy przebieg musi dać
// dokumentow dokumentów; katalog (i bieżący katalog, który zmienia okno wyboru) wraca na koniec.
template <typename Czytnik>
void zmierzWczytaniePliku(benchmark::State& stan, const std::string& nazwaKatalogu, const std::string& nazwaPliku,
                          std::string tresc, int dokumentow) {
    const std::filesystem::path katalog = std::filesystem::temp_directory_path() / nazwaKatalogu;
    std::filesystem::create_directories(katalog);
    const std::string sciezka = platforma::utf8NaCp1250((katalog / nazwaPliku).string());
    pliki::zapisz(sciezka, tresc);
    std::string().swap(tresc);
    const std::string katalogPrzed = platforma::biezacyKatalog();

    for (auto _ : stan) {
        platforma::OperatorSkryptowy op;
        op.wybierzPlik(sciezka);
        ListaDokumentow lista;
        Wczytanie wczytanie(lista);
        Czytnik czytnik;
        if (czytnik.wczytajPlik(wczytanie) == OtwarciePliku::otwarto) czytnik.przetworzPlik(wczytanie);
        if (lista.size() != static_cast<std::size_t>(dokumentow)) stan.SkipWithError("zła liczba dokumentów");
        benchmark::DoNotOptimize(lista.bajty());
    }
    platforma::ustawBiezacyKatalog(katalogPrzed);
    std::filesystem::remove_all(katalog);
    stan.SetItemsProcessed(stan.iterations() * dokumentow);
}
