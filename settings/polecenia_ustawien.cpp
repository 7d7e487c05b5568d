/*
 * Commands from the main window over the global ustawieniaEksportu: rebuild it for the chosen
 * output format, show its settings window, and delete one entity's settings through the object or,
 * without one, straight from the file.
 */
#include "settings/polecenia_ustawien.h"

#include "data/stan_aplikacji.h"
#include "platform/okna_komunikatow.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/klasy_ustawien.h"
#include "settings/komunikaty_ustawien.h"
#include "settings/plik_ustawien.h"

void przebudujUstawieniaEksportu() {
    platforma::ustawKursor(platforma::Kursor::czekanie);
    // When no object can be built for the format, the previous one is kept and reloaded below.
    if (auto nowy = utworzUstawieniaEksportu(kodFormatuWyjsciowego)) {
        ustawieniaEksportu.reset();  // stary obiekt znika, zanim powstanie następny
        ustawieniaEksportu = std::move(nowy);
    }
    if (ustawieniaEksportu) {
        // Clearing, then defaults, then the file: values saved in the file override defaults, and
        // nothing from the previous entity remains.
        ustawieniaEksportu->wyczyscUstawienia();
        ustawieniaEksportu->ustawDomyslne();
        ustawieniaEksportu->wczytajUstawienia();
        ustawieniaEksportu->wpiszDoKontrolek();
    }
    platforma::ustawKursor(platforma::Kursor::strzalka);
}

void pokazUstawieniaEksportu() {
    if (!ustawieniaEksportu) {
        platforma::pokazInformacje(nullptr, komunikaty_ustawien::WYBIERZ_FORMAT_EXPORTU,
                                   komunikaty_ustawien::TYTUL_ZLA_OPCJA);
        return;
    }
    platforma::ustawKursor(platforma::Kursor::czekanie);
    ustawieniaEksportu->ustawDomyslne();
    ustawieniaEksportu->wyczyscUstawienia();
    ustawieniaEksportu->pokazOknoUstawien();
    // After the window, settings are rebuilt from defaults and the file again, then written into
    // the main window's controls.
    ustawieniaEksportu->ustawDomyslne();
    ustawieniaEksportu->wczytajUstawienia();
    ustawieniaEksportu->wpiszDoKontrolek();
    platforma::ustawKursor(platforma::Kursor::strzalka);
}

int usunUstawieniaEksportuPodmiotu(std::string idPodmiotu) {
    // Both paths return 0 when saved and 1 when not.
    if (ustawieniaEksportu) return ustawieniaEksportu->usunUstawieniaPodmiotu(std::move(idPodmiotu));
    return PlikUstawien::usunWierszePodmiotu(idPodmiotu);
}
