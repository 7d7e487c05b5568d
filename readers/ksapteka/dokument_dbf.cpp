/*
 * Turns each record of a KS-Apteka dBase register into a Dokument. Text and number fields are read
 * through the column map. The contractor name is split into key, full name, short name and symbol,
 * and the address string is split into street, building, postal code and city. Amounts per rate
 * are copied through a table of member pointers, gross per rate is derived from net plus VAT, and
 * the document type is picked from TYPD and the fiscalisation flag. zbudujListeDokumentowDbf walks
 * the table in file order and builds the list, sending records marked deleted only to the
 * counters.
 */
#include "readers/ksapteka/dokument_dbf.h"

#include <string>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "readers/ksapteka/mapa_kolumn_ksapteka.h"
#include "readers/ksapteka/tabela_dbf.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"

using namespace komunikaty_czytnikow;

namespace {

// Rodzaj dokumentu z TYPD (i fiskalizacji); pierwszy pasujący wiersz wygrywa.
struct RodzajDokumentuDbf {
    const char* typd;
    const char* fiskalizacja;  // nullptr: dowolna
    const char* typDok;
};
// FSV and KSV each have two rows told apart by fiskalizacja; odczytajDokumentDbf sets that to
// exactly "TAK" or "NIE", so one of the pair always matches.
constexpr RodzajDokumentuDbf rodzajeDokumentow[] = {
    {"FZV", nullptr, "FVZT"}, {"KZV", nullptr, "KFVZT"}, {"FKV", nullptr, "FVZK"},  {"KKV", nullptr, "KFVZK"},
    {"FSV", "TAK", "FVSF"},   {"FSV", "NIE", "FVSN"},    {"KSV", "TAK", "KFVSF"},   {"KSV", "NIE", "KFVSN"},
    {"FZM", nullptr, "MMP"},  {"FSM", nullptr, "MMW"},   {"SBK", nullptr, "RDF"},   {"KBK", nullptr, "KRDF"},
    {"KRF", nullptr, "KRDFoFSF"},
};

// Linear scan over rodzajeDokumentow. A TYPD not in the table, including an empty one, gives
// "NNN". Example: "FSV" with "NIE" skips the "TAK" row and returns "FVSN".
std::string rodzajDokumentu(const std::string& typd, const std::string& fiskalizacja) {
    for (const RodzajDokumentuDbf& rodzaj : rodzajeDokumentow)
        if (typd == rodzaj.typd && (rodzaj.fiskalizacja == nullptr || fiskalizacja == rodzaj.fiskalizacja))
            return rodzaj.typDok;
    return "NNN";
}

// Kwoty netto i VAT według stawek: kolumna i pole dokumentu.
struct KwotaDbf {
    std::size_t kolumna;
    double Dokument::*pole;
};
// Each index comes from kolumnaKSApteka at compile time, so a misspelled column name fails to
// build. The row order only sets the order of assignment.
constexpr KwotaDbf kwotyStawek[] = {
    {kolumnaKSApteka("P51"), &Dokument::netto23}, {kolumnaKSApteka("P01"), &Dokument::netto22},
    {kolumnaKSApteka("P52"), &Dokument::netto8},  {kolumnaKSApteka("P02"), &Dokument::netto7},
    {kolumnaKSApteka("P53"), &Dokument::netto5},  {kolumnaKSApteka("P03"), &Dokument::netto3},
    {kolumnaKSApteka("P04"), &Dokument::netto0},  {kolumnaKSApteka("P55"), &Dokument::nettoZW},
    {kolumnaKSApteka("P61"), &Dokument::VAT23},   {kolumnaKSApteka("P06"), &Dokument::VAT22},
    {kolumnaKSApteka("P62"), &Dokument::VAT8},    {kolumnaKSApteka("P07"), &Dokument::VAT7},
    {kolumnaKSApteka("P63"), &Dokument::VAT5},    {kolumnaKSApteka("P08"), &Dokument::VAT3},
    {kolumnaKSApteka("P12"), &Dokument::sumaNetto},        {kolumnaKSApteka("P13"), &Dokument::sumaVAT},
    {kolumnaKSApteka("P11"), &Dokument::sumaBrutto},       {kolumnaKSApteka("P25"), &Dokument::sumaNettoZakupu},
    {kolumnaKSApteka("P26"), &Dokument::sumaVATZakupu},    {kolumnaKSApteka("P24"), &Dokument::sumaBruttoZakupu},
};

// Brutto stawki = netto + VAT; dla 0% i ZW brutto = netto.
struct BruttoStawki {
    double Dokument::*brutto;
    double Dokument::*netto;
    double Dokument::*vat;  // nullptr: bez VAT
};
// Used only after kwotyStawek has filled net and VAT. Rows whose vat is nullptr get gross equal to
// net.
constexpr BruttoStawki bruttoStawek[] = {
    {&Dokument::brutto23, &Dokument::netto23, &Dokument::VAT23},
    {&Dokument::brutto22, &Dokument::netto22, &Dokument::VAT22},
    {&Dokument::brutto8, &Dokument::netto8, &Dokument::VAT8},
    {&Dokument::brutto7, &Dokument::netto7, &Dokument::VAT7},
    {&Dokument::brutto5, &Dokument::netto5, &Dokument::VAT5},
    {&Dokument::brutto3, &Dokument::netto3, &Dokument::VAT3},
    {&Dokument::brutto0, &Dokument::netto0, nullptr},
    {&Dokument::bruttoZW, &Dokument::nettoZW, nullptr},
};

void usunCudzyslowy(std::string& tekst) { zamienWszystkie(tekst, "\"", ""); }

void oczyscPoleAdresu(std::string& tekst) {
    usunSpacjeZKoncow(tekst);
    usunCudzyslowy(tekst);
}

// Adres "ulica numer kod miasto" rozdzielony na pola kontrahenta.
void rozdzielAdres(std::string adres, Dokument& dokument) {
    usunSpacjeZKoncow(adres);
    bool jestKod = false;
    // Codes are searched for only in addresses longer than seven characters. Stopping at i + 7 <
    // size means at least one separator and one city character follow the code, and the first
    // match wins.
    if (adres.size() > 7) {
        for (std::size_t i = 0; i + 7 < adres.size(); ++i) {
            if (czyCyfra(adres[i]) && czyCyfra(adres[i + 1]) && adres[i + 2] == '-' &&
                czyCyfra(adres[i + 3]) && czyCyfra(adres[i + 4]) && czyCyfra(adres[i + 5])) {
                dokument.kodPocztowy = adres.substr(i, 6);
                dokument.miastoKontrahenta = adres.substr(i + 7);
                adres.resize(i);
                jestKod = true;
                break;
            }
        }
        // Bez kodu: miasto to tekst za ostatnią cyfrą, gdy są za nią co najmniej trzy znaki.
        if (!jestKod && !czyCyfra(adres.back())) {
            // Walks back from the end to the last digit and stops at index 1, so a digit only at
            // index 0 is not found. Example: "Lipowa 5 Kraków" finds the digit at 7, the city
            // becomes "Kraków" after trimming, and the address becomes "Lipowa 5".
            for (std::size_t k = adres.size() - 1; k >= 1; --k) {
                if (!czyCyfra(adres[k])) continue;
                if (k + 1 < adres.size() - 2) {
                    dokument.miastoKontrahenta = adres.substr(k + 1);
                    adres.resize(k + 1);
                }
                break;
            }
        }
    }
    // The building number starts at the first digit found from index 3 on, so digits in the first
    // three characters stay in the street. Everything after that digit goes into the building
    // field. Example: "Polna 12 00-950 Warszawa" gives code "00-950", city "Warszawa", building
    // "12" and street "Polna".
    if (adres.size() > 3) {
        for (std::size_t i = 3; i < adres.size(); ++i) {
            if (czyCyfra(adres[i])) {
                dokument.nrBudynkuKontrahenta = adres.substr(i);
                adres.resize(i);
                break;
            }
        }
    }
    // Fields not found above keep their earlier value. Each piece is then trimmed and stripped of
    // double quotes.
    dokument.ulicaKontrahenta = adres;
    oczyscPoleAdresu(dokument.ulicaKontrahenta);
    oczyscPoleAdresu(dokument.kodPocztowy);
    oczyscPoleAdresu(dokument.miastoKontrahenta);
    oczyscPoleAdresu(dokument.nrBudynkuKontrahenta);
}

// The key and full name are the quote-free, upper-case name. The short name is that name passed
// through usunFormePrawna over the first range of steps, trimmed and cut to 250 bytes. The symbol
// is the already cut short name passed through the second range of steps and cut to 50 bytes.
void ustawNazwy(std::string nazwa, Dokument& dokument) {
    usunCudzyslowy(nazwa);
    zamienNaWielkieLitery(nazwa);
    dokument.kluczKontrahenta = nazwa;
    dokument.nazwaPelnaKontrahenta = nazwa;
    std::string krotka = usunFormePrawna(nazwa, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    usunSpacjeZKoncow(krotka);
    if (krotka.size() > 250) krotka.resize(250);
    std::string symbol = usunFormePrawna(krotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI);
    usunSpacjeZKoncow(symbol);
    usunCudzyslowy(symbol);
    if (symbol.size() > 50) symbol.resize(50);
    dokument.nazwaKrotka = krotka;
    dokument.symbolKontrahenta = symbol;
}

}  // namespace

// A missing text column gives whatever odczytajPoleTekstoweDbf returns for nullptr. liczba checks
// for null itself and gives BRAK_KOLUMNY_LICZBOWEJ_DBF instead.
Dokument odczytajDokumentDbf(std::string_view rekord, const MapaKolumnKSApteka& mapa) {
    auto tekst = [&](std::size_t kolumna) { return odczytajPoleTekstoweDbf(mapa.pole(kolumna), rekord); };
    auto liczba = [&](std::size_t kolumna) {
        const PoleDbf* pole = mapa.pole(kolumna);
        return pole == nullptr ? BRAK_KOLUMNY_LICZBOWEJ_DBF : odczytajPoleLiczboweDbf(pole, rekord);
    };

    Dokument dokument = utworzDokument();
    dokument.rodzTrans = "KRJ";
    const std::string typd = tekst(kolumnaKSApteka("TYPD"));
    dokument.numerDok = tekst(kolumnaKSApteka("NDOK"));
    dokument.dataWystawienia = tekst(kolumnaKSApteka("DTA2"));
    dokument.dataSprzedazy = tekst(kolumnaKSApteka("DTA3"));
    dokument.dataWplywu = dokument.dataWystawienia;
    dokument.terminZaplaty = tekst(kolumnaKSApteka("DTA4"));
    dokument.formaPlatnosci = tekst(kolumnaKSApteka("FPLT"));
    ustawNazwy(tekst(kolumnaKSApteka("NZWK")), dokument);
    rozdzielAdres(tekst(kolumnaKSApteka("ADRK")), dokument);
    dokument.krajKontrahenta = "Polska";
    dokument.NIP = tekst(kolumnaKSApteka("NIPK"));
    const std::string fiso = tekst(kolumnaKSApteka("FISO"));
    dokument.fiskalizacja = (fiso == "Z" || fiso == "S") ? "TAK" : "NIE";
    // Only types starting with 'K' get the corrected document number. Their corrected-document
    // date is taken from the same DTA4 value as terminZaplaty.
    if (!typd.empty() && typd[0] == 'K') {
        dokument.nrDokKorygowanego = tekst(kolumnaKSApteka("NDKR"));
        dokument.dataDokKorygowanego = dokument.terminZaplaty;
    }

    // Every amount is assigned even when its column is absent. pozostaloDoZaplaty must come after
    // this loop because it copies sumaBrutto.
    for (const KwotaDbf& kwota : kwotyStawek) dokument.*kwota.pole = liczba(kwota.kolumna);
    dokument.zaplaconaKwota = 0.0;
    dokument.pozostaloDoZaplaty = dokument.sumaBrutto;
    // Example: netto23 100 and VAT23 23 give brutto23 123, while netto0 40 gives brutto0 40.
    for (const BruttoStawki& stawka : bruttoStawek)
        dokument.*stawka.brutto = dokument.*stawka.netto + (stawka.vat ? dokument.*stawka.vat : 0.0);

    // Must follow the setting of fiskalizacja, which is "TAK" only for FISO "Z" or "S".
    dokument.typDok = rodzajDokumentu(typd, dokument.fiskalizacja);
    return dokument;
}

// Rekord oznaczony '*' program apteki usunął, a tylko nie spakował jeszcze tabeli: nie jest częścią rejestru.
// Wczytany wskrzesiłby usunięty dokument (np. wprowadzony ponownie), a jego kwoty weszłyby do VAT drugi raz.
// Podsumowanie liczy takie rekordy osobno.
ListaDokumentow zbudujListeDokumentowDbf(const TabelaDbf& tabela, const MapaKolumnKSApteka& mapa,
                                         LicznikiWczytania& liczniki) {
    ListaDokumentow lista;
    // Reserves room for every record, deleted ones included. Records that are kept are added in
    // file order.
    zarezerwujDokumenty(lista, tabela.liczbaRekordow());
    for (std::size_t i = 0; i < tabela.liczbaRekordow(); ++i) {
        if (tabela.czyRekordUsuniety(i))
            liczniki.policzPominietyDokument(POMINIETE_USUNIETE_W_APTECE);
        else
            lista.dodaj(odczytajDokumentDbf(tabela.rekord(i), mapa));
    }
    return lista;
}
