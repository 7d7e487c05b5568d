#include "readers/bolt/czytnik_bolt_csv.h"

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/wspolne/adres_odbiorcy.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/stawki.h"

namespace {

const OpisRaportuCsv& opisBolt() {
    static const OpisRaportuCsv opis = {
        .regulyUtf8 = REGULA_BEZ_BOM | REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE,
        .bomZPoczatku = false,
        .znaczniki = {"Kierowca", "Data przejazdu", "Nazwa Firmy (Kierowca)"},
        .tytulBleduStruktury = "Błąd 243",
        .kolumny = {
            {{"Odbiorca"}, "Brak kolumny: nazwy odbiorcy"},
            {{"Numer faktury"}, "Brak kolumny: numer faktury"},
            {{"Data"}, "Brak kolumny: data wystawienia"},
            {{"Cena netto", "netto", "Cena (bez VAT)"}, "Brak kolumny: kwota netto"},
            {{"VAT"}, "Brak kolumny: kwota VAT"},
            {{"Cena brutto", "Suma"}, "Brak kolumny: kwota brutto"},
            {{"NIP odbiorcy"}, "Brak kolumy: nr NIP"},
            {{"Adres odbiorcy"}, "Brak kolumny: adres kontrahenta"},
            {{"Metoda płatności"}, "Brak kolumny: metoda płatności"},
        },
        .zasady = {.pusteKomorkiNaglowka = true, .brakujacePolaPuste = true},
    };
    return opis;
}

// Data dzień-miesiąc-rok z dowolnymi separatorami (15.04.2024) na RRRRMMDD; inna długość daje "".
std::string dataDzienMiesiacRok(std::string_view pole) {
    if (pole.size() < 10) return {};
    std::string data;
    data.append(pole.substr(6, 4)).append(pole.substr(3, 2)).append(pole.substr(0, 2));
    return data;
}

}  // namespace

CzytnikBoltCsv::CzytnikBoltCsv() : CzytnikRaportuCsv(opisBolt()) {}

void CzytnikBoltCsv::wypelnijDokument(const PolaWiersza& pola, Dokument& d) const {
    // Pola czytane jako widoki na wiersz; tekst dokumentu powstaje raz, na swoją długość.
    const auto pole = [&](Kolumna k) { return pola.widokKolumny(indeksKolumny(k)); };
    d.rodzTrans = "KRJ";
    d.typDok = "FVSF";
    d.numerDok = std::string(pole(NUMER));

    d.dataWystawienia = dataDzienMiesiacRok(pole(DATA));
    d.dataSprzedazy = d.dataWystawienia;
    d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;

    wpiszNazwyKontrahentaRaportu(d, pole(ODBIORCA));

    rozdzielAdresOdbiorcy(pole(ADRES), d);
    d.krajKontrahenta = "Polska";
    if (indeksKolumny(NIP) != -1) {
        d.NIP = zostawTylkoCyfry(pole(NIP));
        usunSpacjeZKoncow(d.NIP);
    }
    d.fiskalizacja = "TAK";

    if (indeksKolumny(NETTO) != -1) d.sumaNetto = tekstNaKwote(pole(NETTO));
    if (indeksKolumny(VAT) != -1) d.sumaVAT = tekstNaKwote(pole(VAT));
    if (indeksKolumny(BRUTTO) != -1) d.sumaBrutto = tekstNaKwote(pole(BRUTTO));

    d.formaPlatnosci = indeksKolumny(METODA_PLATNOSCI) != -1 ? std::string(pole(METODA_PLATNOSCI)) : "G";
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    rozpoznajStawkeZProporcji(d);
}
