#include "app/okna_podmiotow.h"

#include <string>

#include "app/okno_glowne.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "model/kontrolki.h"
#include "platform/kursor_czekania.h"
#include "platform/platforma.h"

namespace {

std::string nazwaOstatniegoZapisu;

void zaznaczFormat(platforma::Uchwyt lista, const std::string& nazwa) {
    platforma::wybierzElementListy(lista, platforma::znajdzElementListy(lista, nazwa));
}

struct DanePodmiotu {
    std::string nazwa;
    std::string kodWejscia;
    std::string kodWyjscia;
};

DanePodmiotu odczytajKontrolki(const KontrolkiOknaPodmiotu& k) {
    DanePodmiotu dane;
    dane.nazwa = pobierzTekstPolaEdycji(k.poleNazwy);
    if (ustawieniaOgolne) {
        dane.kodWejscia = ustawieniaOgolne->kodFormatuWejsciowegoZNazwy(pobierzTekstKontrolki(k.listaFormatowWejsciowych));
        dane.kodWyjscia = ustawieniaOgolne->kodFormatuWyjsciowegoZNazwy(pobierzTekstKontrolki(k.listaFormatowWyjsciowych));
    }
    return dane;
}

}  // namespace

int znajdzDokladnyElementListy(platforma::Uchwyt lista, const std::string& tekst) {
    const int liczba = platforma::liczbaElementowListy(lista);
    for (int i = 0; i < liczba; ++i)
        if (platforma::tekstElementuListy(lista, i) == tekst) return i;
    return -1;
}

void wypelnijOknoPodmiotu(const KontrolkiOknaPodmiotu& kontrolki, bool modyfikacja) {
    wypelnijListeFormatowWejsciowych(kontrolki.listaFormatowWejsciowych);
    wypelnijListeFormatowWyjsciowych(kontrolki.listaFormatowWyjsciowych);
    if (!modyfikacja || !podmioty || !ustawieniaOgolne) return;
    zaznaczFormat(kontrolki.listaFormatowWejsciowych, ustawieniaOgolne->nazwaFormatuWejsciowego(podmioty->domyslnyKodWejscia));
    zaznaczFormat(kontrolki.listaFormatowWyjsciowych, ustawieniaOgolne->nazwaFormatuWyjsciowego(podmioty->domyslnyKodWyjscia));
    platforma::ustawTekstOkna(kontrolki.poleNazwy, podmioty->nazwaPodmiotu);
}

void zapiszNowyPodmiot(const KontrolkiOknaPodmiotu& kontrolki) {
    if (!podmioty) return;
    const DanePodmiotu dane = odczytajKontrolki(kontrolki);
    KursorCzekania kursor;
    podmioty->dodajPodmiot(dane.nazwa + ";" + dane.kodWejscia + ";" + dane.kodWyjscia);
    podmioty->zapisz();
    podmioty->odswiezListePodmiotow();
    nazwaOstatniegoZapisu = dane.nazwa;
}

bool zapiszZmianyPodmiotu(const KontrolkiOknaPodmiotu& kontrolki) {
    if (!podmioty) return true;
    if (platforma::pobierzTekstOkna(kontrolki.poleNazwy).empty()) {
        platforma::pokazKomunikat(nullptr, "Nowa nazwa nie może być pusta", "UWAGA!",
                                  platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE | platforma::KOM_MODALNY_ZADANIA);
        return false;
    }
    const DanePodmiotu dane = odczytajKontrolki(kontrolki);
    const int wynik = podmioty->modyfikujPodmiot(dane.nazwa, dane.kodWejscia, dane.kodWyjscia);
    if (wynik == 1 || wynik == 2) return false;  // komunikat już pokazany; okno zostaje
    podmioty->zapisz();
    podmioty->odswiezListePodmiotow();
    nazwaOstatniegoZapisu = dane.nazwa;
    return true;
}

void wybierzZapisanyPodmiot() {
    platforma::wybierzElementListy(listaPodmiotow, znajdzDokladnyElementListy(listaPodmiotow, nazwaOstatniegoZapisu));
    if (uslugiOknaGlownego.wyslijPolecenie)
        uslugiOknaGlownego.wyslijPolecenie(POLECENIE_WYBIERZ_PODMIOT);
    else
        obsluzPolecenie(POLECENIE_WYBIERZ_PODMIOT);
}
