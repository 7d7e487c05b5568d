// Pomiary wczytania w procesie: plik EDI++ Subiekta i tabela dBase KS-Apteki z 10 000 dokumentów.
// Skala i pamięć: bench/pomiar_procesow.sh (całe procesy); tu kolejne przebiegi dostają ciepłą pamięć.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "bench/wspolne/generatory_rejestrow.h"
#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/ksapteka/czytnik_ksapteka_dbf.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"

namespace {

// Builds the path in the system temp directory, then converts it from UTF-8 to CP1250 for the
// platform file calls.
std::string sciezkaTymczasowa(const std::string& nazwa) {
    return platforma::utf8NaCp1250((std::filesystem::temp_directory_path() / nazwa).string());
}

// Wygenerowane pliki, usuwane przy końcu programu.
struct PlikiPomiaru {
    // Maps each name-and-count key to the path of the file already written for it.
    std::map<std::string, std::string> sciezki;
    // The owner is a function-local static, so this runs once at program exit and deletes every
    // generated file.
    ~PlikiPomiaru() {
        for (const auto& [klucz, sciezka] : sciezki) platforma::usunPlik(sciezka);
    }
};

// Writes a file only the first time a key is seen and reuses it afterwards. For example,
// "subiekt.epp" with 10000 gives the key "subiekt.epp10000" and the file "bench-subiekt.epp10000"
// in temp. The returned reference stays valid because std::map nodes do not move when other keys
// are added.
const std::string& plik(const std::string& nazwa, int liczba, std::string (*generuj)(int)) {
    static PlikiPomiaru wygenerowane;
    auto& sciezki = wygenerowane.sciezki;
    const std::string klucz = nazwa + std::to_string(liczba);
    auto it = sciezki.find(klucz);
    if (it == sciezki.end()) {
        const std::string sciezka = sciezkaTymczasowa("bench-" + klucz);
        pliki::zapisz(sciezka, generuj(liczba));
        it = sciezki.emplace(klucz, sciezka).first;
    }
    return it->second;
}

// Each iteration sets up a fresh scripted operator, selects the file and queues a yes answer, then
// runs the full open-and-process protocol into a new list.
void WczytanieSubiektEpp(benchmark::State& stan) {
    const int liczba = static_cast<int>(stan.range(0));
    const std::string& sciezka = plik("subiekt.epp", liczba, pomiary::wygenerujEpp);
    for (auto _ : stan) {
        platforma::OperatorSkryptowy op;
        op.wybierzPlik(sciezka);
        op.odpowiedz(platforma::ODP_TAK);
        ListaDokumentow lista;
        {
            Wczytanie wczytanie(lista);
            CzytnikSubiektEpp czytnik;
            if (czytnik.wczytajPlik(wczytanie) == OtwarciePliku::otwarto) czytnik.przetworzPlik(wczytanie);
        }
        // The document count is checked only after the inner block has destroyed the Wczytanie
        // object. Any mismatch marks the run as an error.
        if (lista.size() != static_cast<std::size_t>(liczba)) stan.SkipWithError("zła liczba dokumentów");
    }
    // Items equal iterations times documents, so the reported rate is per document.
    stan.SetItemsProcessed(stan.iterations() * liczba);
}

void WczytanieKSAptekaDbf(benchmark::State& stan) {
    const int liczba = static_cast<int>(stan.range(0));
    const std::string& sciezka = plik("ksapteka.dbf", liczba, pomiary::wygenerujKSAptekaDbf);
    // A single control is created outside the loop, and its handle is passed to every reader.
    platforma::KontrolkaPamieci okno;
    for (auto _ : stan) {
        platforma::OperatorSkryptowy op;
        ListaDokumentow lista;
        // Unlike the EPP case, the path goes straight into the Wczytanie constructor and no file
        // is chosen through the operator.
        Wczytanie wczytanie(lista, sciezka);
        CzytnikKSAptekaDbf czytnik(okno.uchwyt());
        // A failed open, an unfinished processing step or a wrong count each skip the run with the
        // same message.
        if (czytnik.wczytajPlik(wczytanie) != OtwarciePliku::otwarto ||
            czytnik.przetworzPlik(wczytanie) != KoniecWczytania::wczytano ||
            lista.size() != static_cast<std::size_t>(liczba))
            stan.SkipWithError("tabela nie wczytana");
    }
    stan.SetItemsProcessed(stan.iterations() * liczba);
}

}  // namespace

BENCHMARK(WczytanieSubiektEpp)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WczytanieKSAptekaDbf)->Arg(10000)->Unit(benchmark::kMillisecond);
