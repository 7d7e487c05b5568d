// Postać rejestru w pamięci, trzy odmiany na tych samych dokumentach (wczytanych raz czytnikiem z wygenerowanego
// rejestru Bolt albo JPK_V7M, domyślnie po 100 000):
//   gesta   - dawna lista rekordów Dokument (std::string i double w rekordzie), do porównania;
//   zwarta  - ListaDokumentow: rekord roboczy Dokument (ten sam dla każdego dokumentu) pakowany raz do areny listy,
//             wskazanie 8 B na dokument, zmiana przez rozpakowanie i ponowne spakowanie;
//   wMiejscu - rekord stałej wielkości zmieniany w miejscu: 25 tekstów po 8 B (do 7 bajtów w miejscu, dłuższe
//             w arenie), maska kwot, 10 pierwszych kwot w rekordzie, dalsze w arenie (odmiana tylko do porównania).
// Każda odmiana: budowa listy, odczyt wszystkich pól każdego dokumentu, zmiana symbolu kontrahenta każdego
// dokumentu; licznik bajty_na_dokument to pamięć listy z tekstami (jak "rekordy_bajty" programu pomiarowego).
// Liczby rozkazów: każdy krok to osobna funkcja (nazwa: krok i odmiana), np.
//   valgrind --tool=callgrind --callgrind-out-file=cg.out build/bench_rejestr_zwarty
//       --benchmark_filter=jpk:0 --benchmark_min_time=0 ; callgrind_annotate --inclusive=yes cg.out | grep krok
// (przy --benchmark_min_time=0 każdy pomiar to jeden przebieg). POMIAR_DOKUMENTOW=N zmienia liczbę dokumentów.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/wspolne/generatory_rejestrow.h"
#include "data/stan_aplikacji.h"
#include "model/arena_rejestru.h"
#include "model/dokument.h"
#include "model/pola_dokumentu.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "readers/bolt/czytnik_bolt_csv.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"

namespace {

int liczbaDokumentow() {
    const char* liczba = std::getenv("POMIAR_DOKUMENTOW");
    return liczba ? std::max(1, std::atoi(liczba)) : 100000;
}

// Dawna lista rekordów (gęsta), do porównania z listą zwartą.
using ListaGesta = std::vector<Dokument>;

template <typename Czytnik>
ListaGesta wczytaj(const std::string& nazwaPliku, const std::string& tresc) {
    // Katalog na rejestr: procesy pomiaru różnych rejestrów (np. równoległe przebiegi callgrind) sobie nie przeszkadzają.
    const std::filesystem::path katalog = std::filesystem::temp_directory_path() / ("konwerter-bench-zwarty-" + nazwaPliku);
    std::filesystem::create_directories(katalog);
    const std::string sciezka = platforma::utf8NaCp1250((katalog / nazwaPliku).string());
    pliki::zapisz(sciezka, tresc);
    const std::string katalogPrzed = platforma::biezacyKatalog();
    ListaDokumentow lista;
    {
        platforma::OperatorSkryptowy op;
        op.wybierzPlik(sciezka);
        Wczytanie wczytanie(lista);
        Czytnik czytnik;
        if (czytnik.wczytajPlik(wczytanie) == OtwarciePliku::otwarto) czytnik.przetworzPlik(wczytanie);
    }
    platforma::ustawBiezacyKatalog(katalogPrzed);
    std::filesystem::remove_all(katalog);
    ListaGesta gesta;
    gesta.reserve(lista.size());
    for (const ZwartyDokument d : lista) gesta.push_back(d.rozpakowany());
    return gesta;
}

// Wczytany tylko rejestr, którego pomiar jest wybrany.
const ListaGesta& zrodlo(bool jpk) {
    if (jpk) {
        static const ListaGesta v7 =
            wczytaj<CzytnikJpkV7Xml>("jpk.xml", pomiary::wygenerujJpkV7(liczbaDokumentow()));
        return v7;
    }
    static const ListaGesta bolt = wczytaj<CzytnikBoltCsv>("bolt.csv", pomiary::wygenerujBolt(liczbaDokumentow()));
    return bolt;
}

const std::string NOWY_SYMBOL = "KONTRAHENT-0042";

// Suma kontrolna odczytu: długości tekstów, ich pierwsze bajty i kwoty.
struct Suma {
    std::size_t bajty = 0;
    double kwoty = 0.0;
    void tekst(std::string_view t) { bajty += t.size() + (t.empty() ? 0 : static_cast<unsigned char>(t[0])); }
};

// --- gęsta: dawna lista rekordów ---

std::size_t bajtyGestej(const ListaGesta& lista) {
    std::size_t bajty = lista.capacity() * sizeof(Dokument);
    const std::size_t wewnatrz = std::string().capacity();
    for (const Dokument& d : lista)
        for (const auto& opis : polaTekstoweDokumentu) {
            const std::size_t pojemnosc = (d.*opis.pole).capacity();
            if (pojemnosc > wewnatrz) bajty += std::max<std::size_t>(32, (pojemnosc + 1 + 8 + 15) & ~std::size_t{15});
        }
    return bajty;
}

[[gnu::noinline]] void krokBudowyGestej(const ListaGesta& z, ListaGesta& lista) {
    lista.reserve(z.size());
    for (const Dokument& d : z) lista.push_back(d);
}

[[gnu::noinline]] Suma krokOdczytuGestej(const ListaGesta& lista) {
    Suma s;
    for (const Dokument& d : lista) {
        for (const auto& opis : polaTekstoweDokumentu) s.tekst(d.*opis.pole);
        for (const auto& opis : polaLiczboweDokumentu) s.kwoty += d.*opis.pole;
    }
    return s;
}

[[gnu::noinline]] void krokZmianyGestej(ListaGesta& lista) {
    for (Dokument& d : lista) d.symbolKontrahenta = NOWY_SYMBOL;
}

// --- zwarta: ListaDokumentow ---

// Każde pole każdego dokumentu zwartego bit w bit jak w źródle.
bool zgodnaZeZrodlem(const ListaGesta& z, const ListaDokumentow& lista) {
    if (z.size() != lista.size()) return false;
    for (std::size_t i = 0; i < z.size(); ++i) {
        for (const auto& opis : polaTekstoweDokumentu)
            if (lista[i].tekst(opis.id) != z[i].*opis.pole) return false;
        for (const auto& opis : polaLiczboweDokumentu)
            if (std::bit_cast<std::uint64_t>(lista[i].kwota(opis.id)) != std::bit_cast<std::uint64_t>(z[i].*opis.pole))
                return false;
    }
    return true;
}

[[gnu::noinline]] void krokBudowyZwartej(const ListaGesta& z, ListaDokumentow& lista) {
    lista.reserve(z.size());
    Dokument roboczy;  // czytnik wypełnia ten sam rekord dla każdego dokumentu
    for (const Dokument& d : z) {
        roboczy = d;
        lista.dodaj(roboczy);
    }
}

[[gnu::noinline]] Suma krokOdczytuZwartej(const ListaDokumentow& lista) {
    Suma s;
    for (const ZwartyDokument d : lista) {
        for (const auto& opis : polaTekstoweDokumentu) s.tekst(d.tekst(opis.id));
        for (const auto& opis : polaLiczboweDokumentu) s.kwoty += d.kwota(opis.id);
    }
    return s;
}

[[gnu::noinline]] void krokZmianyZwartej(ListaDokumentow& lista) {
    Dokument roboczy;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        lista[i].rozpakuj(roboczy);
        roboczy.symbolKontrahenta = NOWY_SYMBOL;
        lista.zamien(i, roboczy);
    }
}

// --- wMiejscu: rekord stałej wielkości zmieniany w miejscu ---

constexpr std::size_t KWOTY_W_REKORDZIE = 10;

struct RekordWMiejscu {
    // Tekst: nieparzyste słowo to tekst w miejscu (bity 1..3: długość, bajty 1..7: tekst), parzyste to
    // wskazanie zapisu w arenie: [długość 4 B][bajty].
    std::uint64_t teksty[LICZBA_POL_TEKSTOWYCH];
    std::uint64_t maska[2];
    double kwoty[KWOTY_W_REKORDZIE];
    double* dalsze;  // kwoty za dziesiątą, w arenie

    std::string_view tekst(PoleTekstowe pole) const {
        const std::uint64_t& s = teksty[numerPola(pole)];
        if (s & 1) return {reinterpret_cast<const char*>(&s) + 1, static_cast<std::size_t>((s >> 1) & 7)};
        const char* zapis = std::bit_cast<const char*>(s);
        std::uint32_t dlugosc;
        std::memcpy(&dlugosc, zapis, 4);
        return {zapis + 4, dlugosc};
    }
    double kwota(PoleLiczbowe pole) const {
        const std::size_t i = numerPola(pole);
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (!(maska[i / 64] & bit)) return polaLiczboweDokumentu[i].domyslna;
        const std::size_t przed =
            i < 64 ? std::popcount(maska[0] & (bit - 1)) : std::popcount(maska[0]) + std::popcount(maska[1] & (bit - 1));
        return przed < KWOTY_W_REKORDZIE ? kwoty[przed] : dalsze[przed - KWOTY_W_REKORDZIE];
    }
    void ustawTekst(PoleTekstowe pole, std::string_view t, ArenaRejestru& arena) {
        std::uint64_t& s = teksty[numerPola(pole)];
        if (t.size() <= 7) {
            s = 1 | t.size() << 1;
            std::memcpy(reinterpret_cast<char*>(&s) + 1, t.data(), t.size());
            return;
        }
        char* zapis = arena.przydziel(4 + t.size());
        const auto dlugosc = static_cast<std::uint32_t>(t.size());
        std::memcpy(zapis, &dlugosc, 4);
        std::memcpy(zapis + 4, t.data(), t.size());
        s = std::bit_cast<std::uint64_t>(static_cast<const char*>(zapis));
    }
    // Wszystkie kwoty od nowa (wstawienie kwoty przesuwa następne).
    void ustawKwoty(const double* wartosci, ArenaRejestru& arena) {
        maska[0] = maska[1] = 0;
        double obecne[LICZBA_POL_LICZBOWYCH];
        std::size_t n = 0;
        for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
            if (std::bit_cast<std::uint64_t>(wartosci[i]) == std::bit_cast<std::uint64_t>(polaLiczboweDokumentu[i].domyslna))
                continue;
            maska[i / 64] |= std::uint64_t{1} << (i % 64);
            obecne[n++] = wartosci[i];
        }
        std::memcpy(kwoty, obecne, std::min(n, KWOTY_W_REKORDZIE) * 8);
        dalsze = nullptr;
        if (n > KWOTY_W_REKORDZIE) {
            dalsze = reinterpret_cast<double*>(arena.przydziel((n - KWOTY_W_REKORDZIE) * 8));
            std::memcpy(dalsze, obecne + KWOTY_W_REKORDZIE, (n - KWOTY_W_REKORDZIE) * 8);
        }
    }
    void ustawKwote(PoleLiczbowe pole, double w, ArenaRejestru& arena) {
        double wartosci[LICZBA_POL_LICZBOWYCH];
        for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) wartosci[i] = kwota(static_cast<PoleLiczbowe>(i));
        wartosci[numerPola(pole)] = w;
        ustawKwoty(wartosci, arena);
    }
};

struct ListaWMiejscu {
    std::vector<RekordWMiejscu> rekordy;
    ArenaRejestru arena;
    std::size_t bajty() const { return rekordy.capacity() * sizeof(RekordWMiejscu) + arena.bajty(); }
};

[[gnu::noinline]] void krokBudowyWMiejscu(const ListaGesta& z, ListaWMiejscu& lista) {
    lista.rekordy.reserve(z.size());
    for (const Dokument& d : z) {
        RekordWMiejscu& r = lista.rekordy.emplace_back();
        for (const auto& opis : polaTekstoweDokumentu) r.ustawTekst(opis.id, d.*opis.pole, lista.arena);
        double wartosci[LICZBA_POL_LICZBOWYCH];
        for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) wartosci[i] = d.*polaLiczboweDokumentu[i].pole;
        r.ustawKwoty(wartosci, lista.arena);
    }
}

[[gnu::noinline]] Suma krokOdczytuWMiejscu(const ListaWMiejscu& lista) {
    Suma s;
    for (const RekordWMiejscu& r : lista.rekordy) {
        for (const auto& opis : polaTekstoweDokumentu) s.tekst(r.tekst(opis.id));
        for (const auto& opis : polaLiczboweDokumentu) s.kwoty += r.kwota(opis.id);
    }
    return s;
}

[[gnu::noinline]] void krokZmianyWMiejscu(ListaWMiejscu& lista) {
    for (RekordWMiejscu& r : lista.rekordy) r.ustawTekst(PoleTekstowe::symbolKontrahenta, NOWY_SYMBOL, lista.arena);
}

// --- pomiary ---

void ustawLiczniki(benchmark::State& stan, std::size_t dokumenty, std::size_t bajty) {
    stan.counters["bajty_na_dokument"] = static_cast<double>(bajty) / static_cast<double>(dokumenty);
    stan.SetItemsProcessed(stan.iterations() * static_cast<std::int64_t>(dokumenty));
}

// Budowa listy ze źródła; pamięć listy (bajtyListy) liczona poza mierzonym czasem, lista zwalniana tak samo.
template <typename Lista, typename Budowa, typename Bajty>
void zmierzBudowe(benchmark::State& stan, Budowa budowa, Bajty bajtyListy) {
    const ListaGesta& z = zrodlo(stan.range(0));
    if (z.size() != static_cast<std::size_t>(liczbaDokumentow())) stan.SkipWithError("zła liczba dokumentów");
    std::size_t bajty = 0;
    for (auto _ : stan) {
        Lista lista;
        budowa(z, lista);
        stan.PauseTiming();
        bajty = bajtyListy(z, lista, stan);
        lista = Lista();
        stan.ResumeTiming();
    }
    ustawLiczniki(stan, z.size(), bajty);
}

void budowaGestej(benchmark::State& s) {
    zmierzBudowe<ListaGesta>(s, krokBudowyGestej, [](const ListaGesta&, const ListaGesta& l,
                                                          benchmark::State&) { return bajtyGestej(l); });
}
void budowaZwartej(benchmark::State& s) {
    zmierzBudowe<ListaDokumentow>(s, krokBudowyZwartej,
                              [](const ListaGesta& z, const ListaDokumentow& l, benchmark::State& stan) {
                                  if (!zgodnaZeZrodlem(z, l)) stan.SkipWithError("lista zwarta różni się od źródła");
                                  return l.bajty();
                              });
}
void budowaWMiejscu(benchmark::State& s) {
    zmierzBudowe<ListaWMiejscu>(s, krokBudowyWMiejscu, [](const ListaGesta&, const ListaWMiejscu& l,
                                                          benchmark::State&) { return l.bajty(); });
}

// Odczyt i zmiana na liście zbudowanej raz przed pomiarem (zmiana: na świeżej kopii w każdym przebiegu).
template <typename Lista, typename Budowa, typename Krok>
void naLiscie(benchmark::State& stan, Budowa budowa, Krok krok, bool zmienia) {
    const ListaGesta& z = zrodlo(stan.range(0));
    if (z.size() != static_cast<std::size_t>(liczbaDokumentow())) stan.SkipWithError("zła liczba dokumentów");
    Lista lista;
    budowa(z, lista);
    for (auto _ : stan) {
        if (zmienia) {
            stan.PauseTiming();
            lista = Lista();
            budowa(z, lista);
            stan.ResumeTiming();
        }
        benchmark::DoNotOptimize(krok(lista));
    }
    stan.SetItemsProcessed(stan.iterations() * static_cast<std::int64_t>(z.size()));
}

void odczytGestej(benchmark::State& s) {
    naLiscie<ListaGesta>(s, krokBudowyGestej, [](ListaGesta& l) { return krokOdczytuGestej(l).bajty; }, false);
}
void odczytZwartej(benchmark::State& s) {
    naLiscie<ListaDokumentow>(s, krokBudowyZwartej, [](ListaDokumentow& l) { return krokOdczytuZwartej(l).bajty; }, false);
}
void odczytWMiejscu(benchmark::State& s) {
    naLiscie<ListaWMiejscu>(s, krokBudowyWMiejscu, [](ListaWMiejscu& l) { return krokOdczytuWMiejscu(l).bajty; }, false);
}
void zmianaGestej(benchmark::State& s) {
    naLiscie<ListaGesta>(s, krokBudowyGestej, [](ListaGesta& l) { krokZmianyGestej(l); return l.size(); }, true);
}
void zmianaZwartej(benchmark::State& s) {
    naLiscie<ListaDokumentow>(s, krokBudowyZwartej, [](ListaDokumentow& l) { krokZmianyZwartej(l); return l.size(); }, true);
}
void zmianaWMiejscu(benchmark::State& s) {
    naLiscie<ListaWMiejscu>(s, krokBudowyWMiejscu, [](ListaWMiejscu& l) { krokZmianyWMiejscu(l); return l.rekordy.size(); }, true);
}

}  // namespace

// Argument: 0 Bolt, 1 JPK_V7M.
#define POMIAR(f) BENCHMARK(f)->ArgName("jpk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
POMIAR(budowaGestej);
POMIAR(budowaZwartej);
POMIAR(budowaWMiejscu);
POMIAR(odczytGestej);
POMIAR(odczytZwartej);
POMIAR(odczytWMiejscu);
POMIAR(zmianaGestej);
POMIAR(zmianaZwartej);
POMIAR(zmianaWMiejscu);
