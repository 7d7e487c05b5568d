#include "readers/freenow/czytnik_freenow_csv.h"

#include <algorithm>

#include "model/liczby_daty.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "platform/platforma.h"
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
constexpr const char* TYTUL_BLEDU_STRUKTURY = "Błąd 217";
constexpr const char* TEKST_BLEDU_DATY = "Nie można odczytać daty";
constexpr const char* TYTUL_BLEDU_DATY = "Błąd!";

const std::vector<KolumnaCsv>& kolumnyFreeNow() {
    static const std::vector<KolumnaCsv> kolumny = {
        {{"Passenger Company Name"}, "Brak kolumny z nazwą odbiorcy"},
        {{"First Name"}, "Brak kolumny z imieniem"},
        {{"Last Name"}, "Brak kolumny z nazwiskiem"},
        {{"Invoice Number"}, "Brak kolumny z numerem faktury"},
        {{"Issue Date"}, "Brak kolumny z datą wystawienia"},
        {{"Net Amount"}, "Brak kolumny z kwotą netto"},
        {{"Tax Amount"}, "Brak kolumny z kwotą VAT"},
        {{"Gross Amount"}, "Brak kolumny z kwotą brutto"},
        {{"Passenger Company Name"}, "Brak kolumy z nr NIP"},
        {{"Passenger Address"}, "Brak kolumny z adresem kontrahenta"},
    };
    return kolumny;
}

struct NazwaMiesiaca {
    const char* skrot;
    const char* numer;
};
constexpr NazwaMiesiaca miesiace[] = {
    {"Jan", "01"}, {"Feb", "02"}, {"Mar", "03"}, {"Apr", "04"}, {"May", "05"}, {"Jun", "06"},
    {"Jul", "07"}, {"Aug", "08"}, {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"}, {"Dec", "12"},
};

// Drugie słowo daty wystawienia ("Mon 15-Apr-2024 10:30") jako RRRRMMDD. false: brak dwóch odstępów.
bool odczytajDateWystawienia(std::string t, std::string& data) {
    for (const NazwaMiesiaca& m : miesiace) zamienWszystkie(t, m.skrot, m.numer);
    const std::size_t p1 = t.find(' ');
    if (p1 == std::string::npos) return false;
    const std::size_t p2 = t.find(' ', p1 + 1);
    if (p2 == std::string::npos) return false;
    // Słowo, odstęp za nim i jeden znak dalej (ucięte na końcu tekstu).
    const std::string cyfry = zostawTylkoCyfry(t.substr(p1 + 1, p2 - p1 + 1));
    if (cyfry.size() >= 8) data = cyfry.substr(4, 4) + cyfry.substr(2, 2) + cyfry.substr(0, 2);
    return true;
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

CzytnikFreeNowCsv::CzytnikFreeNowCsv() : indeksyKolumn(LICZBA_KOLUMN, -1) {}

CzytnikFreeNowCsv::~CzytnikFreeNowCsv() = default;

int CzytnikFreeNowCsv::wczytajPlik() {
    if (!wybierzPlikWejsciowy(filtrCsv(), ROZSZERZENIE_CSV)) {
        status = 0;
        return NIE_WYBRANO_PLIKU;
    }
    status = 1;
    KursorCzekania kursor;
    try {
        std::string surowy;
        if (!wczytajCalyPlik(surowy, TEKST_PLIK_NIE_WCZYTANY_NAZWA)) return BLAD_POKAZANY;
        // BOM na początku pliku zostawiony przy pierwszej komórce nagłówka psułby jej dopasowanie.
        if (surowy.compare(0, 3, "\xEF\xBB\xBF") == 0) surowy.erase(0, 3);
        tekst = przekodujTekstUtf8(surowy, REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE);
        std::string().swap(surowy);
        usunKonczaceZnakiZerowe(tekst);
        tekst = transliterujCyrylice(tekst);
        if (!sprawdzZnaczniki(tekst, {"First Name", "Invoice Number", "Gross Amount"}, TEKST_BLEDU_STRUKTURY,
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

int CzytnikFreeNowCsv::przetworzPlik() {
    if (!wczytaneDokumenty) return 0;  // okno główne zawsze tworzy listę przed wczytaniem
    KursorCzekania kursor;
    try {
        wczytaneDokumenty->reserve(wczytaneDokumenty->size() + policzWierszeDanychCsv(tekst));
        const bool saWiersze = przetworzRaportCsv(tekst, kolumnyFreeNow(), indeksyKolumn, separatorPrzecinek,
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

Dokument CzytnikFreeNowCsv::odczytajDokument(const std::string& wiersz) const {
    Dokument d = utworzDokument();
    odczytajDokument(PolaWiersza(wiersz, separatorPrzecinek ? ',' : ';'), d);
    return d;
}

void CzytnikFreeNowCsv::odczytajDokument(const PolaWiersza& pola, Dokument& d) const {
    d.rodzTrans = "KRJ";
    d.typDok = "FVSF";
    d.numerDok = pola.poleKolumny(indeksyKolumn[NUMER]);

    if (indeksyKolumn[DATA] != -1) {
        if (!odczytajDateWystawienia(pola.poleKolumny(indeksyKolumn[DATA]), d.dataWystawienia))
            platforma::pokazKomunikat(nullptr, TEKST_BLEDU_DATY, TYTUL_BLEDU_DATY,
                                      platforma::KOM_OK | platforma::KOM_IKONA_BLAD);
        d.dataSprzedazy = d.dataWystawienia;
        d.dataWplywu = d.dataWystawienia;
        d.terminZaplaty = d.dataWystawienia;
    }

    const std::string firma = pola.poleKolumny(indeksyKolumn[NAZWA_FIRMY]);
    NazwyKontrahenta nazwy = zlozNazwyKontrahenta(nazwaOdbiorcy(
        firma, pola.poleKolumny(indeksyKolumn[IMIE]), pola.poleKolumny(indeksyKolumn[NAZWISKO])));
    d.kluczKontrahenta = nazwy.pelna;
    d.nazwaPelnaKontrahenta = std::move(nazwy.pelna);
    d.symbolKontrahenta = std::move(nazwy.symbol);
    d.nazwaKrotka = std::move(nazwy.krotka);

    std::string adres = pola.poleKolumny(indeksyKolumn[ADRES]);
    usunSpacjeZKoncow(adres);
    zamienWszystkie(adres, "Adres: nie podano", "");
    rozdzielAdresOdbiorcy(std::move(adres), d);
    d.krajKontrahenta = "Polska";
    if (indeksyKolumn[ZRODLO_NIP] != -1) d.NIP = nipZNazwyFirmy(pola.poleKolumny(indeksyKolumn[ZRODLO_NIP]));
    if (d.symbolKontrahenta.size() < 3) d.symbolKontrahenta = d.nazwaKrotka;

    if (indeksyKolumn[NETTO] != -1) d.sumaNetto = tekstNaLiczbe(pola.poleKolumny(indeksyKolumn[NETTO]));
    if (indeksyKolumn[VAT] != -1) d.sumaVAT = tekstNaLiczbe(pola.poleKolumny(indeksyKolumn[VAT]));
    if (indeksyKolumn[BRUTTO] != -1) d.sumaBrutto = tekstNaLiczbe(pola.poleKolumny(indeksyKolumn[BRUTTO]));
    d.formaPlatnosci = std::string("G");  // raport nie ma kolumny płatności
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    rozpoznajStawkeZProporcji(d);
    d.fiskalizacja = d.sumaVAT > 0.0 ? "TAK" : "NIE";
}
