#include "app/czytniki_formatow.h"

#include <string_view>

#include "app/komunikaty_okna_glownego.h"
#include "app/stan_aplikacji.h"
#include "model/tekst.h"
#include "platform/platforma.h"
#include "readers/bolt/czytnik_bolt_csv.h"

namespace {

void pokazNieWczytano() {
    platforma::pokazKomunikat(oknoGlowne, komunikaty_okna::PLIK_NIE_WCZYTANY, komunikaty_okna::TYTUL_UWAGA_WYKRZYKNIK,
                              platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE | platforma::KOM_MODALNY_ZADANIA);
}

void pokazNieUdaloSieOtworzyc() {
    platforma::pokazKomunikat(oknoGlowne, komunikaty_okna::NIE_UDALO_SIE_OTWORZYC, komunikaty_okna::TYTUL_UWAGA,
                              platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE | platforma::KOM_MODALNY_ZADANIA);
}

// I01: okno główne samo pyta o plik i po trzech ostatnich znakach nazwy wybiera czytnik XML albo dBase.
WynikWczytania wczytajKSApteka() {
    std::string sciezka;
    const std::string filtr("Pliki XML (*.xml)\0*.xml\0Pliki DBF (*.dbf)\0*.dbf\0", 44);
    if (!platforma::wybierzPlikDoOtwarcia(oknoGlowne, filtr, "xml", sciezka)) {
        pokazNieUdaloSieOtworzyc();
        return WynikWczytania::przerwano;
    }
    sciezkaPlikuWejsciowego = sciezka;
    std::string koncowka = sciezka.size() >= 3 ? sciezka.substr(sciezka.size() - 3) : sciezka;
    zamienNaWielkieLitery(koncowka);
    if (koncowka == "XML") return WynikWczytania::nieWczytano;  // czytnik XML dołączy tu
    if (koncowka == "DBF") return WynikWczytania::nieWczytano;  // czytnik dBase dołączy tu
    pokazNieUdaloSieOtworzyc();
    return WynikWczytania::przerwano;
}

WynikWczytania wczytajBolt() { return przeprowadzWczytanie<CzytnikBoltCsv>(pokazNieWczytano); }

struct OpisCzytnika {
    std::string_view kod;
    WynikWczytania (*uruchom)();
};

// Kolejność jak w przełączniku formatów; brak funkcji: czytnik jeszcze nie powstał.
const OpisCzytnika czytniki[] = {
    {"I01", wczytajKSApteka}, {"I02", nullptr}, {"I03", nullptr}, {"I04", nullptr}, {"I05", nullptr},
    {"I06", nullptr},         {"I07", nullptr}, {"I08", nullptr}, {"I09", nullptr}, {"I10", nullptr},
    {"I11", nullptr},         {"I12", nullptr}, {"I13", nullptr}, {"I14", nullptr}, {"I15", nullptr},
    {"I16", wczytajBolt},     {"I17", nullptr}, {"I18", nullptr}, {"I19", nullptr},
};

}  // namespace

WynikWczytania uruchomCzytnik(const std::string& kod) {
    for (const auto& opis : czytniki) {
        if (opis.kod != kod) continue;
        if (!opis.uruchom) return WynikWczytania::nieWczytano;
        return opis.uruchom();
    }
    return WynikWczytania::nieWczytano;
}
