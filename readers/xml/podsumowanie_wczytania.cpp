/*
 * Ends an XML read by proposing the output file name, then shows the summary in a modal, ownerless
 * information box, with an extra line when zero documents were added.
 */
#include "readers/xml/podsumowanie_wczytania.h"

#include "model/podsumowanie.h"
#include "platform/platforma.h"
#include "readers/wspolne/nazwa_wyjsciowa.h"

std::string tekstPodsumowaniaWczytania(std::size_t dodanychDokumentow) {
    std::string tekst = podsumowanieWczytanych();
    if (dodanychDokumentow == 0) tekst += "\r\nW pliku nie znaleziono żadnego dokumentu.";
    return tekst;
}

void zakonczWczytanieXml(std::size_t dodanychDokumentow) {
    zaproponujNazwePlikuWyjsciowego();
    platforma::pokazKomunikat(nullptr, tekstPodsumowaniaWczytania(dodanychDokumentow), "",
                              platforma::KOM_MODALNY_ZADANIA | platforma::KOM_IKONA_INFORMACJA);
}
