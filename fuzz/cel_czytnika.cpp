// Cel fuzz czytnika: bajty wejścia (bez pierwszego, sterującego) jako plik wejściowy formatu KOD_FORMATU
// wczytany poleceniem "WCZYTAJ PLIK WEJŚCIOWY" (210) dla podmiotu z tym formatem, przez okno wyboru
// pliku operatora ze skryptu. Bity bajtu sterującego odpowiadają na kolejne okna z pytaniem.
// To, co się wczytało, generuje potem każdy eksport, a każdy jego plik przechodzi sprawdzenie budowy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/okno_glowne.h"
#include "data/stan_aplikacji.h"
#include "fuzz/przebieg_eksportow.h"
#include "fuzz/srodowisko_fuzz.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

#ifndef KOD_FORMATU
#error "KOD_FORMATU: kod formatu wejściowego, np. \"I05\""
#endif
#ifndef NAZWA_PLIKU
#error "NAZWA_PLIKU: nazwa pliku wejściowego z rozszerzeniem, np. \"rejestr.xml\""
#endif
#ifndef ODPOWIEDZI_OK_ANULUJ
#define ODPOWIEDZI_OK_ANULUJ 0
#endif

namespace {

struct Program {
    Program() {
        fuzz::FolderRoboczy folder;
        fuzz::zapiszZaszyfrowany("Pdmklc.zln", std::string("Fuzz;") + KOD_FORMATU + ";E10;1\n");
        fuzz::zapiszZaszyfrowany("Ustaw.zln", fuzz::ustawieniaWszystkichEksportow("1"));
        fuzz::OperatorWejscia start(0, platforma::ODP_TAK, platforma::ODP_NIE);
        utworzObiektyWspolne(1280);
        kontrolki.wybierzPodmiot(0);
        eksporty = std::make_unique<fuzz::PrzebiegEksportow>(kontrolki);
        sciezkaWejscia = fuzz::sciezkaWFolderze(NAZWA_PLIKU);
    }
    fuzz::KontrolkiOknaGlownego kontrolki;
    std::string sciezkaWejscia;
    // Tworzony w konstruktorze po wyborze podmiotu (zna kontrolki, więc stoi po nich).
    std::unique_ptr<fuzz::PrzebiegEksportow> eksporty;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    static Program program;
    if (rozmiar == 0) return 0;
    const std::uint8_t sterowanie = dane[0];
    pliki::zapisz(program.sciezkaWejscia, std::string(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1));
    fuzz::FolderRoboczy folder;
    fuzz::OperatorWejscia operatorWejscia(sterowanie, ODPOWIEDZI_OK_ANULUJ ? platforma::ODP_OK : platforma::ODP_TAK,
                                          ODPOWIEDZI_OK_ANULUJ ? platforma::ODP_ANULUJ : platforma::ODP_NIE);
    operatorWejscia.op.wybierzPlik(program.sciezkaWejscia);
    // Nieudane wczytanie zostawia poprzedni rejestr: każde wejście zaczyna bez niego, żeby eksporty szły
    // tylko z tego, co wczytało to wejście (awaria odtwarzalna z jednego pliku).
    zwolnijListeDokumentow(wczytaneDokumenty);
    plikWczytany = false;
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    program.eksporty->generujKazdymEksportem(program.sciezkaWejscia);
    return 0;
}
