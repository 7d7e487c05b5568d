/*
 * Opens an XML reader's input file. wczytajPlikXml runs the shared reader load with an XML dialog
 * filter, and otworzPlikXml hands it a callback that runs przygotujPlikXml on the freshly read
 * text with the load's counters. przygotujPlikXml runs its checks in a fixed order (markers,
 * preparation, export scan, cleanup, completeness, single-export rule, encoding) and stops at the
 * first failure, returning false. Only a file that passes every check gets the export-count note
 * and oczyscPrzyjety.
 */
#include "readers/xml/otwarcie_pliku_xml.h"

#include <vector>

#include "model/podsumowanie.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/plik_wejsciowy.h"

using namespace komunikaty_czytnikow;

namespace {

const char* const ROZSZERZENIE_XML = "xml";

std::string filtrXml() { return filtrOkna({{"xml (*.xml)", "*.xml"}, {"All Files (*.*)", "*.*"}}); }

}  // namespace

OtwarciePliku wczytajPlikXml(Wczytanie& wczytanie, std::string& tekst,
                               const std::function<bool(std::string&)>& przygotujTekst) {
    return wczytajPlikCzytnika(wczytanie, filtrXml(), ROZSZERZENIE_XML, PLIK_NIE_WCZYTANY, tekst,
                               przygotujTekst);
}

bool przyjmijKodowaniePliku(const KodowaniePlikuXml& kodowanie, const std::string& tytulBledu,
                            LicznikiWczytania& liczniki) {
    // A BOM that contradicts the content's encoding is the only rejecting case; the other encoding
    // findings just go to the counters and the file is accepted.
    if (kodowanie.bomPrzedInnymKodowaniem) {
        odrzucPlikSprzecznegoKodowania(tytulBledu);
        return false;
    }
    if (!kodowanie.deklaracjaWbrewTresci.empty())
        liczniki.policzKodowanieWbrewDeklaracji(kodowanie.deklaracjaWbrewTresci);
    liczniki.zanotujPolaInnegoKodowania(kodowanie.liczbaMiejscInnegoKodowania, kodowanie.miejscaInnegoKodowania,
                                        kodowanie.kodowanieReszty);
    return true;
}

bool przygotujPlikXml(const OpisPlikuXml& opis, std::string& tekst, LicznikiWczytania& liczniki) {
    // Exactly one of the two marker calls runs, chosen by znacznikiWSurowymTekscie: before
    // preparation on raw text, or after cleanup.
    const auto znaczniki = [&opis](const std::string& t) {
        return sprawdzZnaczniki(t, opis.znaczniki, opis.tekstBledu, opis.tytulBledu);
    };
    if (opis.znacznikiWSurowymTekscie && !znaczniki(tekst)) return false;
    const PrzygotowanyTekstXml przygotowany = przygotujTekstXml(tekst, opis.sekcjeCdata, opis.wartosciAtrybutow);
    // Przed czyszczeniem czytnika: zdjęte przez nie osłony CDATA odsłoniłyby '<' swojej treści.
    const std::vector<EksportWTekscie> eksporty = eksportyWTekscie(tekst);
    const std::size_t liczbaEksportow = eksporty.size();
    // Example: three joined exports, one of them truncated. With jedenEksport the truncation is
    // ignored at the completeness check, and the file is rejected at the many-exports check
    // because 3 > 1.
    const bool urwanyEksport = urwanyZlaczonyEksport(eksporty);
    if (opis.oczysc) opis.oczysc(tekst);
    if (!opis.znacznikiWSurowymTekscie && !znaczniki(tekst)) return false;
    // Złączonych eksportów czytnik czytający wszystkie części nie wczyta w całości, gdy któryś jest urwany.
    if (!przygotowany.caly || (!opis.jedenEksport && urwanyEksport)) {
        odrzucPlikNiekompletny(opis.tytulBledu);
        return false;
    }
    if (opis.jedenEksport && liczbaEksportow > 1) {
        odrzucPlikZKilkomaEksportami(opis.tytulBledu);
        return false;
    }
    if (!przyjmijKodowaniePliku(przygotowany.kodowanie, opis.tytulBledu, liczniki)) return false;
    // Reached only after every rejecting check, so a rejected file leaves no export-count note.
    liczniki.zanotujZlaczoneEksporty(liczbaEksportow);
    if (opis.oczyscPrzyjety) opis.oczyscPrzyjety(tekst);
    return true;
}

OtwarciePliku otworzPlikXml(Wczytanie& wczytanie, const OpisPlikuXml& opis, std::string& tekst) {
    return wczytajPlikXml(wczytanie, tekst, [&opis, &wczytanie](std::string& t) {
        return przygotujPlikXml(opis, t, wczytanie.liczniki);
    });
}
