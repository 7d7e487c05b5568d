/*
 * Reads main-window state (entity registry, general settings, output format list) for the export
 * settings; each accessor yields an empty or false result when the object it needs is absent.
 */
#include "settings/otoczenie_ustawien.h"

#include "data/rejestr_podmiotow.h"
#include "data/ustawienia_ogolne.h"
#include "model/kontrolki.h"

std::string idBiezacegoPodmiotu() { return podmioty ? podmioty->idPodmiotu : std::string(); }

bool czyWybranoPodmiot() { return podmioty && !podmioty->nazwaPodmiotu.empty(); }

std::string kodWybranegoFormatuWyjsciowego() {
    if (!ustawieniaOgolne) return {};
    // The visible name of the selected list entry is translated to a format code by the general
    // settings.
    return ustawieniaOgolne->kodFormatuWyjsciowegoZNazwy(pobierzTekstKontrolki(listaFormatowWyjsciowych));
}

void odznaczFormatWyjsciowy() { platforma::wybierzElementListy(listaFormatowWyjsciowych, -1); }
