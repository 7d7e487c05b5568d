/*
 * Save logic behind the add-subject and modify-subject windows, working only through control
 * handles and the global podmioty and ustawieniaOgolne. A save reads the name and the two format
 * names from the controls and turns the names into codes. It then updates and saves the registry,
 * refreshes the subject list and remembers the saved name. wybierzZapisanyPodmiot must follow a
 * successful save: it selects that exact name and issues the select-subject command. Both save
 * functions change nothing when podmioty is null.
 */
#include "app/okna_podmiotow.h"

#include <string>

#include "app/okno_glowne.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "model/kontrolki.h"
#include "platform/kursor_czekania.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"

namespace {

// Name from the most recent successful save. Only wybierzZapisanyPodmiot reads it, and it stays
// until the next save.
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
    // Without ustawieniaOgolne both codes stay empty and only the name is filled.
    if (ustawieniaOgolne) {
        dane.kodWejscia = ustawieniaOgolne->kodFormatuWejsciowegoZNazwy(pobierzTekstKontrolki(k.listaFormatowWejsciowych));
        dane.kodWyjscia = ustawieniaOgolne->kodFormatuWyjsciowegoZNazwy(pobierzTekstKontrolki(k.listaFormatowWyjsciowych));
    }
    return dane;
}

}  // namespace

// Case-sensitive whole-text comparison; the first matching index wins.
int znajdzDokladnyElementListy(platforma::Uchwyt lista, const std::string& tekst) {
    const int liczba = platforma::liczbaElementowListy(lista);
    for (int i = 0; i < liczba; ++i)
        if (platforma::tekstElementuListy(lista, i) == tekst) return i;
    return -1;
}

void wypelnijOknoPodmiotu(const KontrolkiOknaPodmiotu& kontrolki, bool modyfikacja) {
    wypelnijListeFormatowWejsciowych(kontrolki.listaFormatowWejsciowych);
    wypelnijListeFormatowWyjsciowych(kontrolki.listaFormatowWyjsciowych);
    // The format lists are filled in both modes; preselection and the name only in modify mode,
    // and only when both globals exist.
    if (!modyfikacja || !podmioty || !ustawieniaOgolne) return;
    zaznaczFormat(kontrolki.listaFormatowWejsciowych, ustawieniaOgolne->nazwaFormatuWejsciowego(podmioty->domyslnyKodWejscia));
    zaznaczFormat(kontrolki.listaFormatowWyjsciowych, ustawieniaOgolne->nazwaFormatuWyjsciowego(podmioty->domyslnyKodWyjscia));
    platforma::ustawTekstOkna(kontrolki.poleNazwy, podmioty->nazwaPodmiotu);
}

WynikZapisuPodmiotu zapiszNowyPodmiot(const KontrolkiOknaPodmiotu& kontrolki) {
    if (!podmioty) return WynikZapisuPodmiotu::zamknijBezZmian;
    const DanePodmiotu dane = odczytajKontrolki(kontrolki);
    KursorCzekania kursor;
    // Nic nie dodano: wybór podmiotu na nowo odrzuciłby wczytane dokumenty i formaty bieżącego podmiotu.
    if (podmioty->dodajPodmiot(dane.nazwa + ";" + dane.kodWejscia + ";" + dane.kodWyjscia) != 0)
        return WynikZapisuPodmiotu::zamknijBezZmian;
    podmioty->zapisz();
    podmioty->odswiezListePodmiotow();
    nazwaOstatniegoZapisu = dane.nazwa;
    return WynikZapisuPodmiotu::zamknijIWybierz;
}

WynikZapisuPodmiotu zapiszZmianyPodmiotu(const KontrolkiOknaPodmiotu& kontrolki) {
    if (!podmioty) return WynikZapisuPodmiotu::zamknijBezZmian;
    if (platforma::pobierzTekstOkna(kontrolki.poleNazwy).empty()) {
        platforma::pokazOstrzezenie(nullptr, "Nowa nazwa nie może być pusta", "UWAGA!");
        return WynikZapisuPodmiotu::oknoZostaje;
    }
    const DanePodmiotu dane = odczytajKontrolki(kontrolki);
    const int wynik = podmioty->modyfikujPodmiot(dane.nazwa, dane.kodWejscia, dane.kodWyjscia);
    if (wynik == 1 || wynik == 2) return WynikZapisuPodmiotu::oknoZostaje;  // komunikat już pokazany
    if (wynik != 0) return WynikZapisuPodmiotu::zamknijBezZmian;             // brak wiersza bieżącego podmiotu
    podmioty->zapisz();
    podmioty->odswiezListePodmiotow();
    nazwaOstatniegoZapisu = dane.nazwa;
    return WynikZapisuPodmiotu::zamknijIWybierz;
}

// Prefers sending the command through the main window's service when it is set; otherwise handles
// it directly within this call.
void wybierzZapisanyPodmiot() {
    platforma::wybierzElementListy(listaPodmiotow, znajdzDokladnyElementListy(listaPodmiotow, nazwaOstatniegoZapisu));
    if (uslugiOknaGlownego.wyslijPolecenie)
        uslugiOknaGlownego.wyslijPolecenie(POLECENIE_WYBIERZ_PODMIOT);
    else
        obsluzPolecenie(POLECENIE_WYBIERZ_PODMIOT);
}
