#include "readers/bolt/czytnik_bolt_csv.h"

#include "model/liczby_daty.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "readers/wspolne/adres_odbiorcy.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/kursor_czekania.h"
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/raport_csv.h"
#include "readers/wspolne/stawki.h"

namespace {

constexpr const char* TEKST_BLEDU_STRUKTURY = "Plik ma nieprawidłową strukturę!";
constexpr const char* TYTUL_BLEDU_STRUKTURY = "Błąd 243";

const std::vector<KolumnaCsv>& kolumnyBolt() {
    static const std::vector<KolumnaCsv> kolumny = {
        {{"Odbiorca"}, "Brak kolumny: nazwy odbiorcy"},
        {{"Numer faktury"}, "Brak kolumny: numer faktury"},
        {{"Data"}, "Brak kolumny: data wystawienia"},
        {{"Cena netto", "netto", "Cena (bez VAT)"}, "Brak kolumny: kwota netto"},
        {{"VAT"}, "Brak kolumny: kwota VAT"},
        {{"Cena brutto", "Suma"}, "Brak kolumny: kwota brutto"},
        {{"NIP odbiorcy"}, "Brak kolumy: nr NIP"},
        {{"Adres odbiorcy"}, "Brak kolumny: adres kontrahenta"},
        {{"Metoda płatności"}, "Brak kolumny: metoda płatności"},
    };
    return kolumny;
}

// Data dzień-miesiąc-rok z dowolnymi separatorami (15.04.2024) na RRRRMMDD; inna długość daje "".
std::string dataDzienMiesiacRok(std::string pole) {
    if (pole.size() > 10) pole.resize(10);
    if (pole.size() != 10) return {};
    return pole.substr(6, 4) + pole.substr(3, 2) + pole.substr(0, 2);
}

}  // namespace

CzytnikBoltCsv::CzytnikBoltCsv() : indeksyKolumn(LICZBA_KOLUMN, -1) {}

CzytnikBoltCsv::~CzytnikBoltCsv() = default;

int CzytnikBoltCsv::wczytajPlik() {
    if (!wybierzPlikWejsciowy(filtrCsv(), ROZSZERZENIE_CSV)) {
        status = 0;
        return NIE_WYBRANO_PLIKU;
    }
    status = 1;
    KursorCzekania kursor;
    try {
        std::string surowy;
        if (!wczytajCalyPlik(surowy, TEKST_PLIK_NIE_WCZYTANY_NAZWA)) return BLAD_POKAZANY;
        tekst = przekodujTekstUtf8(surowy, REGULA_BEZ_BOM | REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE);
        std::string().swap(surowy);
        usunKonczaceZnakiZerowe(tekst);
        tekst = transliterujCyrylice(tekst);
        if (!sprawdzZnaczniki(tekst, {"Kierowca", "Data przejazdu", "Nazwa Firmy (Kierowca)"}, TEKST_BLEDU_STRUKTURY,
                              TYTUL_BLEDU_STRUKTURY))
            return BLAD_POKAZANY;
        return WCZYTANO;
    } catch (...) {
        // Brak pamięci na tekst pliku: jak plik, którego nie da się wczytać.
        std::string().swap(tekst);
        platforma::pokazKomunikat(nullptr, TEKST_PLIK_NIE_WCZYTANY_NAZWA, TYTUL_UWAGA,
                                  platforma::KOM_OK | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
        return BLAD_POKAZANY;
    }
}

int CzytnikBoltCsv::przetworzPlik() {
    if (!wczytaneDokumenty) return 0;  // okno główne zawsze tworzy listę przed wczytaniem
    KursorCzekania kursor;
    try {
        wczytaneDokumenty->reserve(wczytaneDokumenty->size() + policzWierszeDanychCsv(tekst));
        const bool saWiersze = przetworzRaportCsv(tekst, kolumnyBolt(), indeksyKolumn, separatorPrzecinek,
                                                  [this](const PolaWiersza& pola) {
                                                      // Wypełniany od razu na liście: bez przenoszenia dużego rekordu.
                                                      wczytaneDokumenty->emplace_back();
                                                      odczytajDokument(pola, wczytaneDokumenty->back());
                                                  });
        if (!saWiersze) return 0;
        zaproponujNazwePlikuWyjsciowego();
        pokazPodsumowanieWczytania();
    } catch (...) {
        // Brak pamięci w trakcie: zostają dokumenty dołączone do tej pory.
    }
    return 0;
}

Dokument CzytnikBoltCsv::odczytajDokument(const std::string& wiersz) const {
    Dokument d = utworzDokument();
    odczytajDokument(PolaWiersza(wiersz, separatorPrzecinek ? ',' : ';'), d);
    return d;
}

void CzytnikBoltCsv::odczytajDokument(const PolaWiersza& pola, Dokument& d) const {
    d.rodzTrans = "KRJ";
    d.typDok = "FVSF";
    d.numerDok = pola.poleKolumny(indeksyKolumn[NUMER]);

    d.dataWystawienia = dataDzienMiesiacRok(pola.poleKolumny(indeksyKolumn[DATA]));
    d.dataSprzedazy = d.dataWystawienia;
    d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = d.dataWystawienia;

    NazwyKontrahenta nazwy = zlozNazwyKontrahenta(pola.poleKolumny(indeksyKolumn[ODBIORCA]));
    d.kluczKontrahenta = nazwy.pelna;
    d.nazwaPelnaKontrahenta = std::move(nazwy.pelna);
    d.symbolKontrahenta = std::move(nazwy.symbol);
    d.nazwaKrotka = std::move(nazwy.krotka);

    rozdzielAdresOdbiorcy(pola.poleKolumny(indeksyKolumn[ADRES]), d);
    d.krajKontrahenta = "Polska";
    if (indeksyKolumn[NIP] != -1) {
        d.NIP = zostawTylkoCyfry(pola.poleKolumny(indeksyKolumn[NIP]));
        usunSpacjeZKoncow(d.NIP);
    }
    if (d.symbolKontrahenta.size() < 3) d.symbolKontrahenta = d.nazwaKrotka;
    d.fiskalizacja = "TAK";

    if (indeksyKolumn[NETTO] != -1) d.sumaNetto = tekstNaLiczbe(pola.poleKolumny(indeksyKolumn[NETTO]));
    if (indeksyKolumn[VAT] != -1) d.sumaVAT = tekstNaLiczbe(pola.poleKolumny(indeksyKolumn[VAT]));
    if (indeksyKolumn[BRUTTO] != -1) d.sumaBrutto = tekstNaLiczbe(pola.poleKolumny(indeksyKolumn[BRUTTO]));

    d.formaPlatnosci = indeksyKolumn[METODA_PLATNOSCI] != -1 ? pola.poleKolumny(indeksyKolumn[METODA_PLATNOSCI]) : "G";
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    rozpoznajStawkeZProporcji(d);
}
