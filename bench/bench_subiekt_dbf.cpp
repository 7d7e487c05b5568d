// Pomiary wczytania: plik EDI++ Subiekta i tabela dBase KS-Apteki z 10 000 i 100 000 dokumentów.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/ksapteka/czytnik_ksapteka_dbf.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "tests/readers/ksapteka/tabela_dbf_testowa.h"

namespace {

std::string sciezkaTymczasowa(const std::string& nazwa) {
    return platforma::utf8NaCp1250((std::filesystem::temp_directory_path() / nazwa).string());
}

// Dokument FS: nagłówek 63 pól, dwa wiersze stawek; do tego wiersze sekcji specjalnych.
std::string plikEpp(int liczba) {
    std::string tekst = "[INFO]\r\n\"1.11\",0,1250,\"Subiekt GT\"\r\n\r\n";
    std::string mpp, jpk;
    for (int i = 0; i < liczba; ++i) {
        const std::string numer = std::to_string(i + 1) + "/2024";
        tekst += "[NAGLOWEK]\r\n\"FS\",1,0,1,\"" + numer + "\",\"\",\"" + numer +
                 "\",\"\",\"\",\"\",\"\",\"KONTR" + std::to_string(i % 500) +
                 "\",\"Kontrahent Sp. z o.o.\",\"Kontrahent, Spółka z o.o.\",\"Kraków\",\"30-001\",\"ul. Długa 5/3\","
                 "\"6750000000\",\"\",\"\",\"Kraków\",20240105000000,20240105000000,20240105000000,\"\",1,0,"
                 "150.0000,27.0000,177.0000,0,0,0,\"przelew\",20240119000000,0.0000,0,0,,,,,,,,,\"PLN\",1.0000,,,,"
                 ",,,0,,0.0000,,0.0000,\"Polska\",\"\",\"\",\"\"\r\n\r\n[ZAWARTOSC]\r\n"
                 "\"23\",23.0000,100.0000,23.0000,123.0000\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n\r\n";
        mpp += "\"FS " + numer + "\",1\r\n";
        jpk += "\"FS " + numer + "\",1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n";
    }
    tekst += "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n" + mpp + "\r\n";
    tekst += "[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n\r\n[ZAWARTOSC]\r\n" + jpk + "\r\n";
    return tekst;
}

std::string tabelaDbf(int liczba) {
    testy::TabelaDbfTestowa tabela;
    tabela.rekordy.reserve(static_cast<std::size_t>(liczba));
    for (int i = 0; i < liczba; ++i)
        tabela.rekordy.push_back({{{"TYPD", i % 3 ? "FSV" : "FZV"}, {"FISO", "Z"}, {"NDOK", "FS/" + std::to_string(i)},
                                   {"DTA2", "20240105"}, {"DTA3", "20240105"}, {"DTA4", "20240119"},
                                   {"NZWK", "Hurtownia Farmaceutyczna Sp. z o.o."},
                                   {"ADRK", "D\x92uga 5 00-950 Warszawa"}, {"NIPK", "5250000000"}, {"P11", "123.00"},
                                   {"P12", "100.00"}, {"P13", "23.00"}, {"P51", "100.00"}, {"P61", "23.00"}}});
    return tabela.bajty();
}

// Wygenerowane pliki, usuwane przy końcu programu.
struct PlikiPomiaru {
    std::map<std::string, std::string> sciezki;
    ~PlikiPomiaru() {
        for (const auto& [klucz, sciezka] : sciezki) platforma::usunPlik(sciezka);
    }
};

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

void WczytanieSubiektEpp(benchmark::State& stan) {
    const int liczba = static_cast<int>(stan.range(0));
    const std::string& sciezka = plik("subiekt.epp", liczba, plikEpp);
    platforma::KontrolkaPamieci pole;
    poleNazwyPlikuWyjsciowego = pole.uchwyt();
    for (auto _ : stan) {
        platforma::OperatorSkryptowy op;
        op.wybierzPlik(sciezka);
        op.odpowiedz(platforma::ODP_TAK);
        wczytaneDokumenty = new ListaDokumentow();
        {
            CzytnikSubiektEpp czytnik;
            if (czytnik.wczytajPlik() == 0) czytnik.przetworzPlik();
        }
        if (wczytaneDokumenty->size() != static_cast<std::size_t>(liczba)) stan.SkipWithError("zła liczba dokumentów");
        zwolnijListeDokumentow(wczytaneDokumenty);
    }
    poleNazwyPlikuWyjsciowego = nullptr;
    stan.SetItemsProcessed(stan.iterations() * liczba);
}

void WczytanieKSAptekaDbf(benchmark::State& stan) {
    const int liczba = static_cast<int>(stan.range(0));
    const std::string& sciezka = plik("ksapteka.dbf", liczba, tabelaDbf);
    platforma::KontrolkaPamieci pole, okno;
    poleNazwyPlikuWyjsciowego = pole.uchwyt();
    for (auto _ : stan) {
        platforma::OperatorSkryptowy op;
        sciezkaPlikuWejsciowego = sciezka;
        wczytaneDokumenty = new ListaDokumentow();
        CzytnikKSAptekaDbf czytnik;
        if (czytnik.wczytajIPrzetworzPlik(okno.uchwyt()) != CzytnikKSAptekaDbf::WYNIK_WCZYTANO ||
            wczytaneDokumenty->size() != static_cast<std::size_t>(liczba))
            stan.SkipWithError("tabela nie wczytana");
        zwolnijListeDokumentow(wczytaneDokumenty);
    }
    poleNazwyPlikuWyjsciowego = nullptr;
    stan.SetItemsProcessed(stan.iterations() * liczba);
}

}  // namespace

BENCHMARK(WczytanieSubiektEpp)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WczytanieKSAptekaDbf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
