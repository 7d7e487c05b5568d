/*
 * Maps each input-format code to a function that runs that format's reader through
 * przeprowadzWczytanie, and supplies the failure paths that function's catch blocks use.
 * uruchomCzytnik scans the constexpr table czytniki by code and calls the matching launcher. A
 * static_assert checks at compile time that the table rows follow FORMATY_WEJSCIOWE in order. I01
 * differs from the others: it asks for the file itself and picks the XML or dBase reader by the
 * file's suffix before running it. On out-of-memory, the partial document list is released before
 * the error box is attempted.
 */
#include "app/czytniki_formatow.h"

#include <new>
#include <string_view>

#include "app/komunikaty_okna_glownego.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "readers/bolt/czytnik_bolt_csv.h"
#include "readers/freenow/czytnik_freenow_csv.h"
#include "readers/jpk/czytnik_jpk_fa_xml.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"
#include "readers/jpk/czytnik_jpk_vat_xml.h"
#include "readers/ksapteka/czytnik_ksapteka_dbf.h"
#include "readers/ksapteka/czytnik_ksapteka_xml.h"
#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"
#include "readers/optima/czytnik_optima_xml.h"
#include "readers/petroretail/czytnik_petroretail_xml.h"
#include "readers/raks/czytnik_raks_xml.h"
#include "readers/redcart/czytnik_redcart_csv.h"
#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "readers/uber/czytnik_uber_csv.h"
#include "readers/unifirma/czytnik_unifirma_xml.h"
#include "readers/verto/czytnik_verto_xml.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"

namespace {

// Shared "file not loaded" warning, owned by the main window. It is passed as the callback to
// przeprowadzWczytanie, so every reader reports a non-opened file with the same box.
void pokazNieWczytano() {
    platforma::pokazOstrzezenie(oknoGlowne, komunikaty_okna::PLIK_NIE_WCZYTANY,
                                komunikaty_okna::TYTUL_UWAGA_WYKRZYKNIK);
}

// Used only by I01: when the open dialog returns false and when the chosen file has neither the
// XML nor the DBF suffix.
void pokazNieUdaloSieOtworzyc() {
    platforma::pokazOstrzezenie(oknoGlowne, komunikaty_okna::NIE_UDALO_SIE_OTWORZYC, komunikaty_okna::TYTUL_UWAGA);
}

// I01: polecenie samo pyta o plik i po trzech ostatnich znakach nazwy wybiera czytnik XML albo dBase.
KoniecWczytania wczytajKSApteka(Wczytanie& wczytanie) {
    std::string sciezka;
    // Długość z rozmiaru tablicy: zera w środku ucięłyby tekst, a ręczne liczenie gubi wzorzec "*.dbf".
    static const char znakiFiltru[] = "Pliki XML (*.xml)\0*.xml\0Pliki DBF (*.dbf)\0*.dbf\0";
    const std::string filtr(znakiFiltru, sizeof znakiFiltru - 1);
    // A cancelled dialog also lands here, so the operator sees "could not open" and the result is
    // anulowano, not odrzucono.
    if (!platforma::wybierzPlikDoOtwarcia(oknoGlowne, filtr, "xml", sciezka)) {
        pokazNieUdaloSieOtworzyc();
        return KoniecWczytania::anulowano;
    }
    // The path is stored before the reader is chosen, so the reader gets a non-empty path to work
    // on instead of asking for a file.
    wczytanie.sciezka = sciezka;
    // Takes the last three characters and uppercases them, e.g. "C:\dane\Leki.Dbf" gives "DBF". A
    // path shorter than 3 characters is compared whole, so it matches neither suffix.
    std::string koncowka = sciezka.size() >= 3 ? sciezka.substr(sciezka.size() - 3) : sciezka;
    zamienNaWielkieLitery(koncowka);
    if (koncowka == "XML") return przeprowadzWczytanie<CzytnikKSAptekaXml>(wczytanie, pokazNieWczytano);
    // Okna czytnika dBase mają właściciela: okno główne.
    if (koncowka == "DBF") return przeprowadzWczytanie<CzytnikKSAptekaDbf>(wczytanie, pokazNieWczytano, oknoGlowne);
    // Any other suffix, for example a typed name "raport.txt", is rejected without constructing
    // any reader.
    pokazNieUdaloSieOtworzyc();
    return KoniecWczytania::odrzucono;
}

// Adapts a reader type that takes no constructor arguments to the table's plain function-pointer
// signature, always with the shared "not loaded" callback.
template <typename Czytnik>
KoniecWczytania wczytaj(Wczytanie& wczytanie) {
    return przeprowadzWczytanie<Czytnik>(wczytanie, pokazNieWczytano);
}

// One table row. kod views a string literal, which lets the whole table be constexpr and checked
// by the static_assert.
struct OpisCzytnika {
    std::string_view kod;
    KoniecWczytania (*uruchom)(Wczytanie& wczytanie);
};

// Jeden wiersz na format wejściowy, w kolejności rejestru formatów.
constexpr OpisCzytnika czytniki[] = {
    {"I01", wczytajKSApteka},
    {"I02", wczytaj<CzytnikSubiektEpp>},
    {"I03", wczytaj<CzytnikWaproMagXml>},
    {"I04", wczytaj<CzytnikSymfoniaHandelTxt>},
    {"I05", wczytaj<CzytnikOptimaXml>},
    {"I06", wczytaj<CzytnikRaksXml>},
    {"I07", wczytaj<CzytnikUnifirmaXml>},
    {"I08", wczytaj<CzytnikSklepuInternetowegoXml>},
    {"I09", wczytaj<CzytnikJpkVatXml>},
    {"I10", wczytaj<CzytnikMalaKsiegowoscIni>},
    {"I11", wczytaj<CzytnikPetroRetailXml>},
    {"I12", wczytaj<CzytnikJpkV7Xml>},
    {"I13", wczytaj<CzytnikJpkFaXml>},
    {"I14", wczytaj<CzytnikVertoXml>},
    {"I15", wczytaj<CzytnikUberCsv>},
    {"I16", wczytaj<CzytnikBoltCsv>},
    {"I17", wczytaj<CzytnikTransspedCsv>},
    {"I18", wczytaj<CzytnikFreeNowCsv>},
    {"I19", wczytaj<CzytnikRedCartCsv>},
};
static_assert(wierszeFormatow(czytniki, &OpisCzytnika::kod, FORMATY_WEJSCIOWE),
              "czytniki: jeden wiersz na format wejściowy, w kolejności rejestru formatów");

}  // namespace

KoniecWczytania odrzucWczytaniePoBledzieCzytnika(ListaDokumentow& lista, void (*pokazNieWczytano)()) {
    // Clearing discards documents added before the exception, so a half-read file leaves nothing
    // on the list.
    lista.clear();
    pokazNieWczytano();
    return KoniecWczytania::odrzucono;
}

KoniecWczytania odrzucWczytaniePoBrakuPamieci(ListaDokumentow& lista) noexcept {
    // Najpierw zwolniona niepełna lista: po niej jest pamięć na okno.
    ListaDokumentow pusta;
    // The swap leaves lista empty without allocating. clear on pusta then destroys the taken
    // documents before the box is shown.
    lista.swap(pusta);
    pusta.clear();
    pokazBrakPamieciPrzyWczytaniu();
    return KoniecWczytania::odrzucono;
}

void pokazBrakPamieciPrzyWczytaniu() noexcept {
    try {
        // Owner is nullptr here, unlike the warnings in this file, which are owned by oknoGlowne.
        platforma::pokazBlad(nullptr, komunikaty_okna::BRAK_PAMIECI_PRZY_WCZYTANIU,
                             komunikaty_okna::TYTUL_BRAK_PAMIECI);
    } catch (...) {
        // Nie starczyło nawet na okno: plik i tak zostaje niewczytany, a wyjątek nie wychodzi z polecenia.
    }
}

// Linear scan over the table; the first row whose code equals kod runs. Example: "I05" runs
// wczytaj<CzytnikOptimaXml>. An unknown code such as "I20", or "", gets the warning and odrzucono.
KoniecWczytania uruchomCzytnik(const std::string& kod, Wczytanie& wczytanie) {
    for (const auto& opis : czytniki)
        if (opis.kod == kod) return opis.uruchom(wczytanie);
    // Kod spoza przełącznika formatów (lista formatów ma tylko kody z czytnikiem).
    pokazNieWczytano();
    return KoniecWczytania::odrzucono;
}
