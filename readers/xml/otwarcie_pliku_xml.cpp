#include "readers/xml/otwarcie_pliku_xml.h"

#include "platform/platforma.h"
#include "readers/wspolne/plik_wejsciowy.h"

int wybierzIWczytajPlikXml(std::string& tekst, unsigned char& status) {
    if (!wybierzPlikWejsciowy(filtrOkna({{"xml (*.xml)", "*.xml"}, {"All Files (*.*)", "*.*"}}), "xml")) {
        status = 0;
        return NIE_WYBRANO_PLIKU;
    }
    status = 1;
    platforma::ustawKursor(platforma::Kursor::czekanie);
    if (!wczytajCalyPlik(tekst, TEKST_PLIK_NIE_WCZYTANY)) return BLAD_POKAZANY;
    return WCZYTANO;
}
