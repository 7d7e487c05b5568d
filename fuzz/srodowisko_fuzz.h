// Wspólne dla celów fuzz: folder roboczy procesu z plikami danych, kontrolki okna głównego w pamięci
// i operator ze skryptu, którego odpowiedzi na okna z pytaniem wybiera bajt sterujący wejścia.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/okno_glowne.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/wczytany_rejestr.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"

namespace fuzz {

// Folder na foldery procesów: TMPDIR, gdy ustawiony, inaczej /dev/shm. Na dysku każde przepisanie pliku
// (wejście co przebieg, pliki eksportów) czeka na zapis bloków, co spowalnia cel kilkanaście razy.
inline std::filesystem::path folderTymczasowy() {
    std::error_code blad;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", blad) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Jeden folder na proces; znika przy zwykłym końcu procesu. Po awarii zostaje (z plikiem, który jej winien),
// po końcu libFuzzer też (kończy proces bez atexit): fuzz/uruchom.sh usuwa folder tymczasowy celu.
inline const std::filesystem::path& folderProcesu() {
    static const std::filesystem::path folder = [] {
        auto sciezka = folderTymczasowy() / ("konwerter-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(sciezka);
        std::filesystem::create_directories(sciezka);
        std::atexit([] {
            std::error_code blad;
            std::filesystem::remove_all(folderProcesu(), blad);
        });
        return sciezka;
    }();
    return folder;
}

// Ścieżka pliku w folderze procesu tak, jak ją widzi program (Windows-1250).
inline std::string sciezkaWFolderze(const std::string& nazwa) {
    return platforma::utf8NaCp1250((folderProcesu() / nazwa).string());
}

// Na czas jednego wejścia bieżącym katalogiem jest folder procesu (program zmienia go też sam, oknem
// wyboru pliku); potem wraca poprzedni, bo libFuzzer czyta i zapisuje korpus po ścieżkach względnych.
class FolderRoboczy {
public:
    FolderRoboczy() : poprzedni(platforma::biezacyKatalog()) { platforma::ustawBiezacyKatalog(sciezkaWFolderze("")); }
    ~FolderRoboczy() { platforma::ustawBiezacyKatalog(poprzedni); }
    FolderRoboczy(const FolderRoboczy&) = delete;
    FolderRoboczy& operator=(const FolderRoboczy&) = delete;

private:
    std::string poprzedni;
};

inline void zapiszZaszyfrowany(const std::string& nazwa, const std::string& tekst) {
    SzyfratorPlikow pomocniczy(SzyfratorPlikow::DOMYSLNY_KLUCZ_SZYFRU);
    pomocniczy.zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, sciezkaWFolderze(nazwa));
}

// Kontrolki okna głównego jako rekordy w pamięci, podpięte pod stan wspólny programu.
struct KontrolkiOknaGlownego {
    KontrolkiOknaGlownego() {
        for (platforma::KontrolkaPamieci* lista : {&podmiotyLista, &wejscia, &wyjscia}) {
            lista->lista = true;
            lista->listaSortowana = true;
        }
        listaPodmiotow = podmiotyLista.uchwyt();
        listaFormatowWejsciowych = wejscia.uchwyt();
        listaFormatowWyjsciowych = wyjscia.uchwyt();
        poleNazwyPlikuWyjsciowego = poleNazwy.uchwyt();
        oknoGlowne = &udawaneOkno;
    }
    // Podmiot z listy, jak kliknięcie w liście podmiotów (polecenie 122).
    bool wybierzPodmiot(std::size_t indeks) {
        if (indeks >= podmiotyLista.elementy.size()) return false;
        platforma::wybierzElementListy(podmiotyLista.uchwyt(), static_cast<int>(indeks));
        obsluzPolecenie(POLECENIE_LISTA_PODMIOTOW);
        return true;
    }
    // Format wyjściowy o danej nazwie na liście (polecenie 124).
    void wybierzFormatWyjsciowy(std::size_t indeks) {
        if (wyjscia.elementy.empty()) return;
        platforma::wybierzElementListy(wyjscia.uchwyt(), static_cast<int>(indeks % wyjscia.elementy.size()));
        obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH);
    }
    // Format o dokładnie tej nazwie na liście wyjściowych (polecenie 124) albo wejściowych (126); false, gdy
    // nie ma go na liście.
    bool wybierzFormatONazwie(bool wejscie, const std::string& nazwa) {
        platforma::KontrolkaPamieci& lista = wejscie ? wejscia : wyjscia;
        for (std::size_t i = 0; i < lista.elementy.size(); ++i) {
            if (lista.elementy[i] != nazwa) continue;
            platforma::wybierzElementListy(lista.uchwyt(), static_cast<int>(i));
            obsluzPolecenie(wejscie ? POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH : POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH);
            return true;
        }
        return false;
    }

    platforma::KontrolkaPamieci podmiotyLista, wejscia, wyjscia, poleNazwy;
    int udawaneOkno = 0;
};

// Operator jednego wejścia: stały zegar, a okna z pytaniem dostają pierwszą albo drugą odpowiedź
// według kolejnych bitów bajtu sterującego (okna z samym OK odpowiedź pomijają).
class OperatorWejscia {
public:
    OperatorWejscia(std::uint8_t sterowanie, int pierwsza, int druga) {
        op.ustawCzas(2024, 4, 15);
        for (int bit = 0; bit < 8; ++bit) op.odpowiedz((sterowanie >> bit) & 1 ? druga : pierwsza);
        // Dalsze okna: zawsze pierwsza odpowiedź.
        for (int i = 0; i < 64; ++i) op.odpowiedz(pierwsza);
    }
    platforma::OperatorSkryptowy op;
};

}  // namespace fuzz
