// Przebieg eksportów celu fuzz: to, co wejście wczytało, generuje każdy eksport po kolei (polecenie
// "GENERUJ PLIK WYJŚCIOWY" jak u operatora), z każdym rodzajem dokumentów i oboma plikami pomocniczymi.
// Każdy plik, który powstał w folderze procesu, przechodzi sprawdzenie budowy i znika; zły plik kończy
// proces przez abort, więc libFuzzer zapisuje wejście w artefaktach.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/okno_glowne.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "fuzz/sprawdzenie_wyjsc.h"
#include "fuzz/srodowisko_fuzz.h"
#include "platform/cp1250.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/rodzaje_dokumentow.h"

namespace fuzz {

// Ustawienia podmiotu dla każdego eksportu (formatu wyjściowego rejestru formatów): wszystkie rodzaje i oba pliki
// pomocnicze włączone.
inline std::string ustawieniaWszystkichEksportow(const std::string& idPodmiotu) {
    std::string tekst;
    for (const OpisFormatu& format : FORMATY_WYJSCIOWE) {
        const std::string poczatek = idPodmiotu + ";" + std::string(format.kod) + ";";
        for (const RodzajDokumentu& rodzaj : RODZAJE_DOKUMENTOW) tekst += poczatek + rodzaj.kluczDecyzji + ";1\n";
        tekst += poczatek + "eksportujKNTR;1\n" + poczatek + "eksportujMZRD;1\n";
    }
    return tekst;
}

// Sprawdza i usuwa pliki folderu procesu poza plikami danych i pominiętym (plikiem wejściowym).
inline void sprawdzIUsunPlikiWyjsciowe(const std::string& kod, const std::filesystem::path& pominiety) {
    std::error_code blad;
    for (const auto& wpis : std::filesystem::directory_iterator(folderProcesu(), blad)) {
        const std::filesystem::path& sciezka = wpis.path();
        if (!wpis.is_regular_file() || sciezka == pominiety || sciezka.extension() == ".zln") continue;
        std::ifstream plik(sciezka, std::ios::binary);
        const std::string bajty((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
        const std::string nazwa = sciezka.filename().string();
        const std::string bledy = bledyPlikuWyjsciowego(nazwa, bajty);
        if (!bledy.empty()) {
            // Tekst programu jest w Windows-1250, dziennik fuzz w UTF-8.
            const std::string opis = std::string("==BŁĄD PLIKU WYJŚCIOWEGO== eksport ") + kod + ", plik " +
                                     platforma::utf8NaCp1250(nazwa) + ": " + bledy + "\n";
            std::fputs(platforma::cp1250NaUtf8(opis).c_str(), stderr);
            std::abort();
        }
        std::filesystem::remove(sciezka, blad);
    }
}

// Każdy eksport po kolei z wczytanych dokumentów, poleceniem "GENERUJ PLIK WYJŚCIOWY" (216).
// Ustawienia eksportów powstają raz, przy tworzeniu: wybór formatu na liście przebudowuje je z pliku
// ustawień, a odszyfrowanie pliku przy każdym wejściu kosztowałoby więcej niż czytnik i eksporty razem.
// Na czas generowania przebieg wybiera format na liście i podstawia jego ustawienia, potem wszystko wraca.
class PrzebiegEksportow {
public:
    // Po utworzeniu obiektów wspólnych i wyborze podmiotu; plik ustawień już zapisany.
    explicit PrzebiegEksportow(KontrolkiOknaGlownego& kontrolki) : kontrolki(kontrolki) {
        const std::string poprzedni = kodFormatuWyjsciowego;
        for (const OpisFormatu& format : FORMATY_WYJSCIOWE) {
            const std::string kod(format.kod);
            const std::string nazwa = ustawieniaOgolne ? ustawieniaOgolne->nazwaFormatuWyjsciowego(kod) : "";
            if (!kontrolki.wybierzFormatONazwie(false, nazwa) || !ustawieniaEksportu) {
                // Przebieg bez eksportu niczego by nie sprawdzał.
                std::fprintf(stderr, "==BRAK FORMATU WYJSCIOWEGO== %s\n", kod.c_str());
                std::abort();
            }
            eksporty.push_back({kod, platforma::wybranyElementListy(kontrolki.wyjscia.uchwyt()),
                                std::move(ustawieniaEksportu)});
        }
        kontrolki.wybierzFormatONazwie(false, ustawieniaOgolne->nazwaFormatuWyjsciowego(poprzedni));
        obsluzPolecenie(POLECENIE_PRZEBUDUJ_USTAWIENIA);
    }

    // Nic, gdy plik się nie wczytał.
    void generujKazdymEksportem(const std::string& sciezkaWejscia) {
        if (!plikWczytany) return;
        const std::filesystem::path pominiety = platforma::cp1250NaUtf8(sciezkaWejscia);
        const int poprzedniIndeks = platforma::wybranyElementListy(kontrolki.wyjscia.uchwyt());
        const std::string poprzedniKod = kodFormatuWyjsciowego;
        for (Eksport& eksport : eksporty) {
            platforma::wybierzElementListy(kontrolki.wyjscia.uchwyt(), eksport.indeks);
            kodFormatuWyjsciowego = eksport.kod;
            std::swap(ustawieniaEksportu, eksport.ustawienia);
            obsluzPolecenie(POLECENIE_GENERUJ);
            std::swap(ustawieniaEksportu, eksport.ustawienia);
            sprawdzIUsunPlikiWyjsciowe(eksport.kod, pominiety);
        }
        platforma::wybierzElementListy(kontrolki.wyjscia.uchwyt(), poprzedniIndeks);
        kodFormatuWyjsciowego = poprzedniKod;
    }

private:
    struct Eksport {
        std::string kod;
        int indeks;  // na liście formatów wyjściowych
        std::unique_ptr<c4_Exp_Ustawienia> ustawienia;
    };
    KontrolkiOknaGlownego& kontrolki;
    std::vector<Eksport> eksporty;
};

}  // namespace fuzz
