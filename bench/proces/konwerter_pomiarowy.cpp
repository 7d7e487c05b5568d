// Program pomiaru całych procesów: generuje rejestr, wczytuje go i konwertuje tak, jak robi to nowy
// operator w oknie głównym (kontrolki w pamięci, operator ze skryptu odpowiada pierwszym przyciskiem):
// podmiot z formatem wejściowym rejestru, polecenie "WCZYTAJ PLIK WEJŚCIOWY" z plikiem z okna wyboru,
// potem dla każdego formatu wyjściowego wybór na liście i "GENERUJ PLIK WYJŚCIOWY". Ustawienia eksportu są
// domyślnymi ustawieniami klasy z każdym rodzajem dokumentów i oboma plikami pomocniczymi (KNTR, MZRD)
// włączonymi; pliki danych powstają w bieżącym katalogu. Czas i pamięć procesu mierzy z zewnątrz
// bench/pomiar_procesow.sh.
//
//   konwerter_pomiarowy formaty          (wiersz na rejestr: kod, kod formatu, rozszerzenie, nazwa w UTF-8)
//   konwerter_pomiarowy generuj REJESTR LICZBA PLIK
//   konwerter_pomiarowy wczytaj REJESTR PLIK
//   konwerter_pomiarowy konwertuj REJESTR PLIK [--wyjscia E01,...,E10]   (domyślnie E10)
//   konwerter_pomiarowy zrzut REJESTR PLIK ZRZUT   (każde pole każdego wczytanego dokumentu, do porównań)
//   konwerter_pomiarowy rekordy REJESTR PLIK       (wczytanie i pamięć rekordów, poza mierzonymi przebiegami)
//
// REJESTR to kod rejestru (jpk, epp, bolt, ...) albo kod formatu wejściowego (I12; I01 to odmiana XML).
// Wczytanie wypisuje "dokumenty N"; "rekordy" dopisuje "rekordy_bajty N" (pamięć listy: wskazania i arena
// z zapisami dokumentów). Konwersja dopisuje na każdy format "zapisano KOD 1|0", "wyjscie_bajty KOD N"
// i "plik_wyjsciowy KOD ŚCIEŻKA" na każdy plik, który powstał albo się zmienił w folderze rejestru albo
// w bieżącym katalogu.
//
// Zmienna POMIAR_OKNA=PLIK (do porównań wyjść dwóch wersji programu): zegar stoi na 2024-05-15 12:00, a każde
// okno komunikatu wczytania i konwersji (właściciel: jest/brak, flagi, tytuł, tekst) trafia na koniec PLIKU.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/komunikaty_okna_glownego.h"
#include "app/okno_glowne.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/ustawienia_ogolne.h"
#include "fuzz/przebieg_eksportow.h"
#include "fuzz/srodowisko_fuzz.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

namespace {

int uzycie() {
    std::fputs("użycie: konwerter_pomiarowy formaty\n"
               "        konwerter_pomiarowy generuj REJESTR LICZBA PLIK\n"
               "        konwerter_pomiarowy wczytaj REJESTR PLIK\n"
               "        konwerter_pomiarowy konwertuj REJESTR PLIK [--wyjscia E01,...,E10]\n"
               "        konwerter_pomiarowy zrzut REJESTR PLIK ZRZUT\n"
               "        konwerter_pomiarowy rekordy REJESTR PLIK\n",
               stderr);
    return 2;
}

// Wiersz na dokument: teksty i kwoty (zapis szesnastkowy, dokładny) rozdzielone bajtem 0x1F.
std::string zrzutPol(const ListaDokumentow& lista) {
    std::string zrzut;
    char liczba[64];
    for (const ZwartyDokument d : lista) {
        for (const auto& opis : polaTekstoweDokumentu) zrzut.append(d.tekst(opis.pole)).append(1, '\x1F');
        for (const auto& opis : polaLiczboweDokumentu) {
            std::snprintf(liczba, sizeof liczba, "%a", d.kwota(opis.pole));
            zrzut.append(liczba).append(1, '\x1F');
        }
        zrzut += '\n';
    }
    return zrzut;
}

std::vector<std::string> podzielPrzecinkami(std::string_view tekst) {
    std::vector<std::string> czesci;
    while (!tekst.empty()) {
        const std::size_t przecinek = tekst.find(',');
        czesci.emplace_back(tekst.substr(0, przecinek));
        if (przecinek == std::string_view::npos) break;
        tekst.remove_prefix(przecinek + 1);
    }
    return czesci;
}

// Pliki folderów: ścieżka -> (rozmiar, czas zapisu).
using StanFolderow = std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;

StanFolderow stanFolderow(const std::vector<std::filesystem::path>& foldery) {
    StanFolderow stan;
    std::error_code blad;
    for (const auto& folder : foldery)
        for (const auto& wpis : std::filesystem::directory_iterator(folder, blad))
            if (wpis.is_regular_file(blad)) stan[wpis.path()] = {wpis.file_size(blad), wpis.last_write_time(blad)};
    return stan;
}

// Plik danych programu w bieżącym katalogu, zaszyfrowany kluczem instalacji.
void zapiszPlikDanych(const char* nazwa, const std::string& tekst) {
    SzyfratorPlikow szyfrator(SzyfratorPlikow::kluczInstalacji());
    szyfrator.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, platforma::biezacyKatalog() + "\\" + nazwa);
}

// Stan okna głównego nowego operatora z jednym podmiotem: formaty wejściowy i pierwszy wyjściowy są
// domyślnymi formatami podmiotu, ustawienia eksportów wspólne z przebiegiem eksportów celów fuzz.
class OknoPomiaru {
public:
    OknoPomiaru(std::string_view kodWejscia, const std::string& kodWyjscia) {
        zapiszPlikDanych("Pdmklc.zln", "Pomiar;" + std::string(kodWejscia) + ";" + kodWyjscia + ";1\n");
        zapiszPlikDanych("Ustaw.zln", fuzz::ustawieniaWszystkichEksportow("1"));
        utworzObiektyWspolne(1280);
        kontrolki.wybierzPodmiot(0);
        if (const char* okna = std::getenv("POMIAR_OKNA")) {
            plikOkien = okna;
            op.ustawCzas(2024, 5, 15);
        }
    }
    ~OknoPomiaru() {
        zapiszOkna();
        zwolnijObiektyWspolne();
    }
    OknoPomiaru(const OknoPomiaru&) = delete;
    OknoPomiaru& operator=(const OknoPomiaru&) = delete;

    bool wczytaj(const std::string& sciezka) {
        op.wybierzPlik(sciezka);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        return plikWczytany && wczytaneDokumenty;
    }

    // true, gdy okno wyniku ogłosiło zapisany plik (także plik bez żadnego dokumentu).
    bool generuj(const std::string& kodWyjscia) {
        if (kodWyjscia != kodFormatuWyjsciowego &&
            !kontrolki.wybierzFormatONazwie(false, ustawieniaOgolne->nazwaFormatuWyjsciowego(kodWyjscia)))
            return false;
        zapiszOkna();
        obsluzPolecenie(POLECENIE_GENERUJ);
        if (op.komunikaty.empty()) return false;
        const std::string wynik = op.komunikaty.back().tekst;
        zapiszOkna();
        return wynik == komunikaty_okna::PLIK_UTWORZONY || wynik == komunikaty_okna::PLIK_WYJSCIOWY_BEZ_DOKUMENTOW;
    }

private:
    // Okna pokazane od ostatniego zapisu na koniec pliku okien (bez zmiennej: tylko zapomniane).
    void zapiszOkna() {
        if (!plikOkien.empty()) {
            if (std::FILE* f = std::fopen(plikOkien.c_str(), "ab")) {
                for (const platforma::ZapisKomunikatu& k : op.komunikaty)
                    std::fprintf(f, "okno %s %08x [%s]\n%s\n", k.wlasciciel ? "z_wlascicielem" : "bez_wlasciciela",
                                 k.flagi, k.tytul.c_str(), k.tekst.c_str());
                std::fclose(f);
            }
        }
        op.komunikaty.clear();
    }

    platforma::OperatorSkryptowy op;
    std::string plikOkien;
    fuzz::KontrolkiOknaGlownego kontrolki;
};

int generuj(const pomiary::OpisRejestru& rejestr, int argc, char** argv) {
    if (argc != 5) return uzycie();
    return pliki::zapisz(platforma::utf8NaCp1250(argv[4]), rejestr.generuj(std::atoi(argv[3]))) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "formaty") {
        // Nazwy w UTF-8, jak reszta tabeli pomiaru.
        for (const pomiary::OpisRejestru& r : pomiary::rejestry())
            std::printf("%s %s %s %s\n", std::string(r.kod).c_str(), std::string(r.kodFormatu).c_str(),
                        std::string(r.rozszerzenie).c_str(), platforma::cp1250NaUtf8(std::string(r.nazwa)).c_str());
        return 0;
    }
    if (argc < 4) return uzycie();
    const std::string_view polecenie = argv[1];
    const pomiary::OpisRejestru* rejestr = pomiary::rejestrDlaKodu(argv[2]);
    if (!rejestr) return uzycie();
    if (polecenie == "generuj") return generuj(*rejestr, argc, argv);

    std::vector<std::string> wyjscia = {"E10"};
    if (polecenie == "konwertuj") {
        if (argc == 6 && std::string_view(argv[4]) == "--wyjscia") wyjscia = podzielPrzecinkami(argv[5]);
        else if (argc != 4) return uzycie();
        for (const std::string& kod : wyjscia)
            if (kod.size() != 3 || kod[0] != 'E') return uzycie();
        if (wyjscia.empty()) return uzycie();
    } else if (polecenie == "zrzut" ? argc != 5
                                    : ((polecenie != "wczytaj" && polecenie != "rekordy") || argc != 4)) {
        return uzycie();
    }

    const std::string sciezka = platforma::utf8NaCp1250(std::filesystem::absolute(argv[3]).string());
    // Plik wyjściowy powstaje obok rejestru, pliki pomocnicze w bieżącym katalogu.
    std::vector<std::filesystem::path> foldery = {std::filesystem::absolute(argv[3]).parent_path()};
    if (std::filesystem::current_path() != foldery.front()) foldery.push_back(std::filesystem::current_path());
    int wynik = 0;
    {
        OknoPomiaru okno(rejestr->kodFormatu, wyjscia.front());
        if (!okno.wczytaj(sciezka)) return 1;
        std::printf("dokumenty %zu\n", wczytaneDokumenty->size());
        if (polecenie == "rekordy")
            std::printf("rekordy_bajty %zu\n", wczytaneDokumenty->bajty());
        if (wczytaneDokumenty->empty()) wynik = 1;
        if (polecenie == "zrzut" && !pliki::zapisz(platforma::utf8NaCp1250(argv[4]), zrzutPol(*wczytaneDokumenty)))
            wynik = 1;
        if (polecenie == "konwertuj") {
            for (const std::string& kod : wyjscia) {
                const StanFolderow przed = stanFolderow(foldery);
                const bool zapisano = okno.generuj(kod);
                std::uintmax_t bajty = 0;
                for (const auto& [plik, opis] : stanFolderow(foldery)) {
                    const auto poprzedni = przed.find(plik);
                    if (poprzedni != przed.end() && poprzedni->second == opis) continue;
                    bajty += opis.first;
                    std::printf("plik_wyjsciowy %s %s\n", kod.c_str(), plik.string().c_str());
                }
                std::printf("zapisano %s %d\nwyjscie_bajty %s %ju\n", kod.c_str(), zapisano ? 1 : 0, kod.c_str(),
                            bajty);
                if (!zapisano) wynik = 1;
            }
        }
        std::fflush(stdout);
    }
    return wynik;
}
