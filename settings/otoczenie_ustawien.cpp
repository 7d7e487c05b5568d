#include "settings/otoczenie_ustawien.h"

#include "app/rejestr_podmiotow.h"
#include "app/ustawienia_ogolne.h"


std::string idBiezacegoPodmiotu() { return podmioty ? podmioty->idPodmiotu : std::string(); }

bool czyWybranoPodmiot() { return podmioty && !podmioty->nazwaPodmiotu.empty(); }

std::string kodWybranegoFormatuWyjsciowego() {
    const int wybrany = platforma::wybranyElementListy(listaFormatowWyjsciowych);
    if (wybrany < 0 || !ustawieniaOgolne) return {};
    return ustawieniaOgolne->kodFormatuWyjsciowegoZNazwy(platforma::tekstElementuListy(listaFormatowWyjsciowych, wybrany));
}

void odznaczFormatWyjsciowy() { platforma::wybierzElementListy(listaFormatowWyjsciowych, -1); }
