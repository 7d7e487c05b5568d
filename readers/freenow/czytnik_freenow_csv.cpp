#include "readers/freenow/czytnik_freenow_csv.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/wspolne/data_z_pola.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/stawki.h"

using namespace komunikaty_czytnikow;

namespace {

const OpisRaportuCsv& opisFreeNow() {
    static const OpisRaportuCsv opis = {
        .regulyUtf8 = REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE,
        .bomZPoczatku = true,  // BOM przed pierwszą komórką nagłówka gubiłby jej kolumnę (dalej bajty zostają)
        .znaczniki = {"First Name", "Invoice Number", "Gross Amount"},
        .tytulBleduStruktury = TYTUL_BLAD_217,
        .kolumny = {
            {{"Passenger Company Name"}, FREENOW_BRAK_ODBIORCY},
            {{"First Name"}, FREENOW_BRAK_IMIENIA},
            {{"Last Name"}, FREENOW_BRAK_NAZWISKA},
            {{"Invoice Number"}, FREENOW_BRAK_NUMERU},
            {{"Issue Date"}, FREENOW_BRAK_DATY},
            {{"Net Amount"}, FREENOW_BRAK_NETTO},
            {{"Tax Amount"}, FREENOW_BRAK_VAT},
            {{"Gross Amount"}, FREENOW_BRAK_BRUTTO},
            {{"Passenger Company Name"}, FREENOW_BRAK_NIP},
            {{"Passenger Address"}, FREENOW_BRAK_ADRESU},
        },
        .kolumnaDaty = CzytnikFreeNowCsv::DATA,
        .zasady = {.pusteKomorkiNaglowka = true, .brakujacePolaPuste = true},
        .kolumnyKonca = {.numer = CzytnikFreeNowCsv::NUMER,
                         .kwoty = {CzytnikFreeNowCsv::NETTO, CzytnikFreeNowCsv::VAT, CzytnikFreeNowCsv::BRUTTO}},
    };
    return opis;
}

struct NazwaMiesiaca {
    const char* skrot;
    const char* numer;
};
constexpr NazwaMiesiaca miesiace[] = {
    {"Jan", "01"}, {"Feb", "02"}, {"Mar", "03"}, {"Apr", "04"}, {"May", "05"}, {"Jun", "06"},
    {"Jul", "07"}, {"Aug", "08"}, {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"}, {"Dec", "12"},
};

// Skróty miesięcy na numery w jednym przejściu, w miejscu. Wynik jak po zamianach miesiąc po miesiącu:
// skrót to wielka litera i dwie małe, więc dwa skróty nie zachodzą na siebie, a wstawione cyfry nie tworzą
// nowego skrótu.
void zamienMiesiaceNaNumery(std::string& t) {
    std::size_t zapis = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] >= 'A' && t[i] <= 'Z' && i + 3 <= t.size()) {
            const std::string_view trzy(t.data() + i, 3);
            const auto m = std::find_if(std::begin(miesiace), std::end(miesiace),
                                        [trzy](const NazwaMiesiaca& n) { return trzy == n.skrot; });
            if (m != std::end(miesiace)) {
                t[zapis++] = m->numer[0];
                t[zapis++] = m->numer[1];
                i += 3;
                continue;
            }
        }
        t[zapis++] = t[i++];
    }
    t.resize(zapis);
}

constexpr std::string_view BRAK_ADRESU = "Adres: nie podano";

// Drugie słowo daty wystawienia ("Mon 15-Apr-2024 10:30", skrót miesiąca na numer) jako RRRRMMDD.
// false: brak dwóch odstępów albo słowo, którego nie da się odczytać jako daty (data zostaje pusta).
bool odczytajDateWystawienia(std::string t, std::string& data) {
    zamienMiesiaceNaNumery(t);
    const std::size_t p1 = t.find(' ');
    if (p1 == std::string::npos) return false;
    const std::size_t p2 = t.find(' ', p1 + 1);
    if (p2 == std::string::npos) return false;
    const std::string_view slowo = std::string_view(t).substr(p1 + 1, p2 - p1 - 1);
    return !slowo.empty() && dataZPola(slowo, data, UkosnikDniaPierwszego::dzienMiesiacRok);
}

// Data w zapisie FreeNow albo, gdy go nie ma, całe pole jak w innych raportach ("2024-04-15"); pole puste
// daje okno jak dotąd.
bool odczytajDate(std::string_view pole, std::string& data) {
    return odczytajDateWystawienia(std::string(pole), data) ||
           (dataZPola(pole, data, UkosnikDniaPierwszego::dzienMiesiacRok) && !data.empty());
}

std::string nazwaOdbiorcy(std::string firma, const std::string& imie, const std::string& nazwisko) {
    if (firma.empty()) return imie + " " + nazwisko;
    firma.erase(std::remove(firma.begin(), firma.end(), '-'), firma.end());
    usunSpacjeZKoncow(firma);
    firma.erase(std::remove_if(firma.begin(), firma.end(), [](char z) { return czyCyfra(z); }), firma.end());
    return firma;
}

// NIP z końca komórki nazwy firmy: od ostatniego odstępu, co najmniej 10 cyfr.
std::string nipZNazwyFirmy(const std::string& komorka) {
    if (komorka.size() <= 9) return {};
    const std::size_t odstep = komorka.rfind(' ');
    const std::size_t poczatek = odstep == std::string::npos ? 0 : odstep;
    std::string cyfry = zostawTylkoCyfry(komorka.substr(poczatek));
    usunSpacjeZKoncow(cyfry);
    if (cyfry.size() < 10) return {};
    return cyfry;
}

}  // namespace

CzytnikFreeNowCsv::CzytnikFreeNowCsv() : CzytnikRaportuCsv(opisFreeNow()) {}

void CzytnikFreeNowCsv::wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const {
    d.rodzTrans = "KRJ";
    d.typDok = "FVSF";
    d.numerDok = std::string(pola.widokKolumny(indeksKolumny(NUMER)));

    PolaDokumentu p(UkosnikDniaPierwszego::dzienMiesiacRok, liczniki);
    if (indeksKolumny(DATA) != -1) {
        const std::string_view data = pola.widokKolumny(indeksKolumny(DATA));
        if (!odczytajDate(data, d.dataWystawienia)) p.nieczytelnaData(data);
        d.dataSprzedazy = d.dataWystawienia;
        d.dataWplywu = d.dataWystawienia;
        d.terminZaplaty = d.dataWystawienia;
    }

    const std::string firma = pola.poleKolumny(indeksKolumny(NAZWA_FIRMY));
    wpiszNazwyKontrahentaRaportu(d, nazwaOdbiorcy(firma, pola.poleKolumny(indeksKolumny(IMIE)),
                                                  pola.poleKolumny(indeksKolumny(NAZWISKO))));

    // Bez zastępczego tekstu adres idzie do rozdziału jako widok na wiersz (rozdział sam go przycina).
    const std::string_view adres = pola.widokKolumnyPrzyciety(indeksKolumny(ADRES));
    if (adres.find(BRAK_ADRESU) == std::string_view::npos) {
        wpiszAdresOdbiorcyRaportu(d, adres);
    } else {
        std::string bezBraku(adres);
        zamienWszystkieWMiejscu(bezBraku, BRAK_ADRESU, "");
        wpiszAdresOdbiorcyRaportu(d, bezBraku);
    }
    d.krajKontrahenta = "Polska";
    if (indeksKolumny(ZRODLO_NIP) != -1) d.NIP = nipZNazwyFirmy(pola.poleKolumny(indeksKolumny(ZRODLO_NIP)));

    if (indeksKolumny(NETTO) != -1) d.sumaNetto = p.kwota(pola.widokKolumny(indeksKolumny(NETTO)));
    if (indeksKolumny(VAT) != -1) d.sumaVAT = p.kwota(pola.widokKolumny(indeksKolumny(VAT)));
    if (indeksKolumny(BRUTTO) != -1) d.sumaBrutto = p.kwota(pola.widokKolumny(indeksKolumny(BRUTTO)));
    zglosBledyWiersza(p, d);
    d.formaPlatnosci = std::string("G");  // raport nie ma kolumny płatności
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    rozpoznajStawkeZProporcji(d);
    d.fiskalizacja = kwotaWGroszach(d.sumaVAT) > 0 ? "TAK" : "NIE";
}
