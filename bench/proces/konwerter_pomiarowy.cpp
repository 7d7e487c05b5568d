// Program pomiaru całych procesów: generuje rejestr, wczytuje go i konwertuje tak, jak robi to nowy
// operator w oknie głównym (kontrolki w pamięci, operator ze skryptu odpowiada pierwszym przyciskiem):
// podmiot z formatem wejściowym rejestru, polecenie "WCZYTAJ PLIK WEJŚCIOWY" z plikiem z okna wyboru,
// potem dla każdego formatu wyjściowego wybór na liście i "GENERUJ PLIK WYJŚCIOWY". Ustawienia eksportu są
// domyślnymi ustawieniami klasy z każdym rodzajem dokumentów i oboma plikami pomocniczymi (KNTR, MZRD)
// włączonymi; pliki danych powstają w bieżącym katalogu. Czas i pamięć procesu mierzy z zewnątrz
// bench/pomiar_procesow.sh.
//
//   konwerter_pomiarowy formaty          (wiersz na rejestr: kod, kod formatu, rozszerzenie, nazwa w UTF-8)
//   konwerter_pomiarowy wyjscia          (kody formatów wyjściowych rejestru formatów, wiersz na kod)
//   konwerter_pomiarowy generuj REJESTR LICZBA PLIK
//   konwerter_pomiarowy wczytaj REJESTR PLIK
//   konwerter_pomiarowy konwertuj REJESTR PLIK [--wyjscia KOD,...]   (kody jak z "wyjscia"; domyślnie E10)
//   konwerter_pomiarowy zrzut REJESTR PLIK ZRZUT   (każde pole każdego wczytanego dokumentu, do porównań)
//   konwerter_pomiarowy rekordy REJESTR PLIK       (wczytanie i pamięć rekordów, poza mierzonymi przebiegami)
//   konwerter_pomiarowy ciecia REJESTR PLIK [--szczegoly] [--od BAJT]   (plik ucięty po każdym bajcie
//                                                  od BAJT, wczytany od nowa)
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
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/ustawienia_ogolne.h"
#include "data/wczytany_rejestr.h"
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
               "        konwerter_pomiarowy wyjscia\n"
               "        konwerter_pomiarowy generuj REJESTR LICZBA PLIK\n"
               "        konwerter_pomiarowy wczytaj REJESTR PLIK\n"
               "        konwerter_pomiarowy konwertuj REJESTR PLIK [--wyjscia KOD,...]\n"
               "        konwerter_pomiarowy zrzut REJESTR PLIK ZRZUT\n"
               "        konwerter_pomiarowy rekordy REJESTR PLIK\n"
               "        konwerter_pomiarowy ciecia REJESTR PLIK [--szczegoly] [--od BAJT]\n",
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

    const std::vector<platforma::ZapisKomunikatu>& okna() const { return op.komunikaty; }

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

// Okno, które mówi operatorowi o kłopocie z plikiem: każde poza samym podsumowaniem wczytania i pytaniem, które
// czytnik zadaje po każdym wczytaniu (mnemonik EDI++), i podsumowanie z wierszem pominiętych, pól nie do odczytania,
// złączonych eksportów albo kodowania.
bool oknoOKlopocie(const platforma::ZapisKomunikatu& k) {
    const std::string_view tekst = k.tekst;
    if ((k.flagi & 0x70) == platforma::KOM_IKONA_PYTANIE && tekst.starts_with("Czy mnemonik")) return false;
    const bool podsumowanie = tekst.starts_with("Dokumenty zostały wczytane.") ||
                              tekst.starts_with("Ilość wczytanych poprawnie dokumentów:");
    if (!podsumowanie) return true;
    for (std::string_view slowo : {"pominię", "Pominię", "bez rozpoznanego", "Dalsze dokumenty", "złączone", "UTF-8",
                                   "nie do odczytania", "niekompletn", "urywa", "bez znaku końca wiersza"})
        if (tekst.find(slowo) != std::string_view::npos) return true;
    return false;
}

std::vector<std::string> wierszeZrzutu(const std::string& zrzut) {
    std::vector<std::string> wiersze;
    std::size_t poczatek = 0;
    for (std::size_t koniec; (koniec = zrzut.find('\n', poczatek)) != std::string::npos; poczatek = koniec + 1)
        wiersze.push_back(zrzut.substr(poczatek, koniec - poczatek));
    return wiersze;
}

// Pierwsze różne pole dwóch wierszy zrzutu: nazwa, wartość w całym pliku i po cięciu.
std::string roznicaWierszy(const std::string& caly, const std::string& uciety) {
    std::vector<const char*> nazwy;
    for (const auto& opis : polaTekstoweDokumentu) nazwy.push_back(opis.nazwa);
    for (const auto& opis : polaLiczboweDokumentu) nazwy.push_back(opis.nazwa);
    std::size_t a = 0, b = 0;
    for (const char* nazwa : nazwy) {
        const std::size_t ka = caly.find('\x1F', a), kb = uciety.find('\x1F', b);
        const std::string pa = caly.substr(a, ka - a), pb = uciety.substr(b, kb - b);
        if (pa != pb) {
            const auto liczba = [](const std::string& t) {
                char* koniec = nullptr;
                const double x = std::strtod(t.c_str(), &koniec);
                return koniec && *koniec == 0 && !t.empty() && t.find("0x") != std::string::npos
                           ? std::to_string(x) : t;
            };
            return std::string(nazwa) + " [" + platforma::cp1250NaUtf8(liczba(pa)) + "] -> [" +
                   platforma::cp1250NaUtf8(liczba(pb)) + "]";
        }
        if (ka == std::string::npos || kb == std::string::npos) break;
        a = ka + 1;
        b = kb + 1;
    }
    return "?";
}

// Plik ucięty po każdym bajcie (długości 0 … n−1), każdy wczytany od nowa przez polecenie wczytania w nowym
// oknie. Wynik: odrzucone; wczytane takie jak początek całego pliku (całe dokumenty, może mniej); zmienione
// (dokument inny niż w całym pliku) z oknem o kłopocie albo bez słowa (ciche).
int ciecia(const pomiary::OpisRejestru& rejestr, int argc, char** argv) {
    bool szczegoly = false;
    std::size_t od = 0;  // pliki ze stałym wstępem (słowniki WAPRO Mag, RaksSQL): cięcia tylko w dokumentach
    for (int i = 4; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--szczegoly") szczegoly = true;
        else if (std::string_view(argv[i]) == "--od" && i + 1 < argc) od = std::strtoull(argv[++i], nullptr, 10);
        else return uzycie();
    }
    std::string caly;
    if (!pliki::wczytaj(platforma::utf8NaCp1250(argv[3]), caly)) return 1;
    const std::filesystem::path folder = std::filesystem::absolute(argv[3]).parent_path() / "ciecia_pomiaru";
    std::filesystem::create_directories(folder);
    const std::filesystem::path plik = folder / std::filesystem::path(argv[3]).filename();
    const std::string sciezka = platforma::utf8NaCp1250(plik.string());
    std::string pierwszeOkno;  // tytuł i początek pierwszego okna o kłopocie ostatniego wczytania
    const auto wczytajTekst = [&](const std::string& tekst, std::vector<std::string>& wiersze, bool& klopot) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!pliki::zapisz(sciezka, tekst)) return false;
        const std::filesystem::path poprzedni = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        bool wczytany = false;
        {
            OknoPomiaru okno(rejestr.kodFormatu, "E10");
            const std::size_t oknaPrzed = okno.okna().size();  // powitanie nowego operatora
            wczytany = okno.wczytaj(sciezka);
            klopot = false;
            pierwszeOkno.clear();
            for (std::size_t i = oknaPrzed; i < okno.okna().size(); ++i)
                if (const auto& k = okno.okna()[i]; oknoOKlopocie(k) && !klopot) {
                    klopot = true;
                    pierwszeOkno = "[" + k.tytul + "] " + k.tekst.substr(0, 70);
                    for (char& z : pierwszeOkno)
                        if (z == '\r' || z == '\n') z = ' ';
                    pierwszeOkno = platforma::cp1250NaUtf8(pierwszeOkno);
                }
            wiersze = wczytany ? wierszeZrzutu(zrzutPol(*wczytaneDokumenty)) : std::vector<std::string>();
        }
        std::filesystem::current_path(poprzedni);
        return wczytany;
    };
    std::vector<std::string> wzorzec;
    bool klopotCalego = false;
    if (!wczytajTekst(caly, wzorzec, klopotCalego)) {
        std::fputs("cały plik nie wczytany\n", stderr);
        return 1;
    }
    // Cały plik z oknem o kłopocie (wiersz podsumowania, okno): pierwsze takie okno.
    if (klopotCalego) std::printf("caly_z_oknem %s\n", pierwszeOkno.c_str());
    std::size_t odrzucone = 0, poczatki = 0, krotsze = 0, zOknem = 0, ciche = 0, wLinii = 0;
    for (std::size_t dlugosc = od; dlugosc < caly.size(); ++dlugosc) {
        std::vector<std::string> wiersze;
        bool klopot = false;
        if (!wczytajTekst(caly.substr(0, dlugosc), wiersze, klopot)) {
            ++odrzucone;
            continue;
        }
        // Cięcie w ostatniej linii: za ostatnim końcem linii zostało coś poza odstępami, zerami i Ctrl-Z.
        const std::size_t koniecLinii = caly.find_last_of("\r\n", dlugosc == 0 ? 0 : dlugosc - 1);
        const std::size_t resztaOd = koniecLinii == std::string::npos || dlugosc == 0 ? 0 : koniecLinii + 1;
        const bool wOstatniejLinii =
            dlugosc > resztaOd &&
            caly.substr(resztaOd, dlugosc - resztaOd).find_first_not_of(std::string_view(" \t\0\x1A", 4)) !=
                std::string::npos;
        std::size_t rozny = 0;
        while (rozny < wiersze.size() && rozny < wzorzec.size() && wiersze[rozny] == wzorzec[rozny]) ++rozny;
        if (rozny == wiersze.size()) {
            ++poczatki;
            if (wiersze.size() < wzorzec.size() && !klopot) {
                ++krotsze;
                wLinii += wOstatniejLinii;
                if (szczegoly && wOstatniejLinii)
                    std::printf("krotsze_w_linii %zu dokumentow %zu/%zu\n", dlugosc, wiersze.size(), wzorzec.size());
            }
            continue;
        }
        ++(klopot ? zOknem : ciche);
        if (!klopot) wLinii += wOstatniejLinii;
        if (szczegoly)
            std::printf("%s %zu dokument %zu/%zu: %s%s%s\n", klopot ? "z_oknem" : "ciche", dlugosc, rozny + 1,
                        wiersze.size(),
                        rozny < wzorzec.size() ? roznicaWierszy(wzorzec[rozny], wiersze[rozny]).c_str()
                                               : "dokument ponad cały plik",
                        klopot ? " | okno " : "", pierwszeOkno.c_str());
    }
    std::filesystem::remove_all(folder);
    // Bez słowa razem: dokumenty zmienione bez okna i wczytania krótsze od całego pliku bez okna.
    // W tym bez słowa z cięciem w ostatniej linii (nie na końcu linii).
    std::printf("ciecia %zu odrzucone %zu jak_caly %zu krotsze %zu zmienione_z_oknem %zu zmienione_ciche %zu "
                "bez_slowa_razem %zu bez_slowa_w_linii %zu\n",
                caly.size() - std::min(od, caly.size()), odrzucone, poczatki - krotsze, krotsze, zOknem, ciche,
                ciche + krotsze, wLinii);
    return 0;
}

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
    if (argc == 2 && std::string_view(argv[1]) == "wyjscia") {
        for (const OpisFormatu& format : FORMATY_WYJSCIOWE) std::printf("%s\n", std::string(format.kod).c_str());
        return 0;
    }
    if (argc < 4) return uzycie();
    const std::string_view polecenie = argv[1];
    const pomiary::OpisRejestru* rejestr = pomiary::rejestrDlaKodu(argv[2]);
    if (!rejestr) return uzycie();
    if (polecenie == "generuj") return generuj(*rejestr, argc, argv);
    if (polecenie == "ciecia") return ciecia(*rejestr, argc, argv);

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
