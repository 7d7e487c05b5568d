#include "readers/redcart/czytnik_redcart_csv.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/lista_dokumentow.h"
#include "readers/redcart/faktury_wg_numeru.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/stawki.h"

using namespace komunikaty_czytnikow;

namespace {

const OpisRaportuCsv& opisRedCart() {
    static const OpisRaportuCsv opis = {
        .regulyUtf8 = REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE,
        .bomZPoczatku = true,
        // Znaczniki z dwoma odstępami między słowami, jak w eksporcie (komórki nagłówka są z nich czyszczone).
        .znaczniki = {"Imię  kupującego", "Numer  zamówienia", "Cena  netto  produktu"},
        .tytulBleduStruktury = TYTUL_BLAD_277,
        .kolumny = {
            {{"Numer faktury"}, REDCART_BRAK_NUMERU},
            {{"Data zamówienia"}, REDCART_BRAK_DATY},
            {{"Imię kupującego"}, REDCART_BRAK_IMIENIA},
            {{"Nazwisko kupującego"}, REDCART_BRAK_NAZWISKA},
            {{"Miasto kupującego"}, REDCART_BRAK_MIASTA},
            {{"Ulica kupującego"}, REDCART_BRAK_ULICY},
            {{"Numer domu kupującego"}, REDCART_BRAK_NUMERU_DOMU},
            {{"Kraj"}, REDCART_BRAK_KRAJU},
            {{"Płatność"}, REDCART_BRAK_PLATNOSCI},
            {{"Waluta"}, REDCART_BRAK_WALUTY},
            {{"Suma netto"}, REDCART_BRAK_NETTO},
            {{"Suma brutto"}, REDCART_BRAK_BRUTTO},
        },
        .kolumnaDaty = CzytnikRedCartCsv::DATA,
        .tekstBleduOtwarcia = PLIK_NIE_WCZYTANY,
        .zasady = {.zamiennikSrednika = '.',
                   .rozwijajLinieWCudzyslowie = true,
                   .pusteKomorkiNaglowka = true,
                   .oczyszczajKomorkiNaglowka = true,
                   .polaPrzezLinie = true,
                   .brakujacePolaPuste = true},
        .kolumnyKonca = {.numer = CzytnikRedCartCsv::NUMER,
                         .kwoty = {CzytnikRedCartCsv::NETTO, CzytnikRedCartCsv::BRUTTO}},
    };
    return opis;
}

constexpr std::size_t NAJKROTSZY_NIP = 10;

// NIP dopisany do nazwiska: cyfry za ostatnim odstępem (od pozycji 1) komórki co najmniej 10-znakowej,
// jeśli jest ich co najmniej 10.
std::string nipZNazwiska(const std::string& nazwisko) {
    if (nazwisko.size() < NAJKROTSZY_NIP) return {};
    const std::size_t odstep = nazwisko.rfind(' ');
    const std::string koncowka = odstep == std::string::npos || odstep == 0 ? nazwisko : nazwisko.substr(odstep + 1);
    std::string cyfry = zostawTylkoCyfry(koncowka);
    if (cyfry.size() < NAJKROTSZY_NIP) return {};
    return cyfry;
}

}  // namespace

CzytnikRedCartCsv::CzytnikRedCartCsv() : CzytnikRaportuCsv(opisRedCart()) {}

bool CzytnikRedCartCsv::OstatniBlad::okno(bool blad, const std::string& numerFaktury) {
    if (!blad || (pokazany && numer == numerFaktury)) return false;
    pokazany = true;
    numer = numerFaktury;
    return true;
}

bool CzytnikRedCartCsv::poWierszu(Dokument& rekord, ListaDokumentow& lista, std::size_t pierwszy) {
    // Dalsza pozycja faktury dołącza do pierwszej od razu, w kolejności pliku jak przy scalaniu na końcu:
    // lista nie trzyma osobno każdej pozycji.
    const std::size_t nowe = lista.size();
    if (nowe == pierwszy) {  // pierwszy wiersz tego wczytania
        faktury.clear();
        miejsceScalanej = BRAK_SCALANEJ;
    }
    const auto [miejsce, nowa] = faktury.try_emplace(rekord.numerDok, nowe);
    if (nowa) return true;
    if (miejsce->second != miejsceScalanej) {
        zapiszScalana(lista);
        lista[miejsce->second].rozpakuj(scalana);
        miejsceScalanej = miejsce->second;
    }
    scalana.dodajDoZestawienia(rekord);
    return false;
}

void CzytnikRedCartCsv::zapiszScalana(ListaDokumentow& lista) {
    if (miejsceScalanej != BRAK_SCALANEJ) lista.zamien(miejsceScalanej, scalana);
    miejsceScalanej = BRAK_SCALANEJ;
}

void CzytnikRedCartCsv::poPominietymWierszu(const PolaWiersza& pola, std::ptrdiff_t roznicaPol) {
    const int kolumna = indeksKolumny(NUMER);
    if (kolumna == -1) {
        fakturyZPominietymWierszem.emplace();  // bez kolumny numeru wszystkie pozycje to jedna faktura bez numeru
        return;
    }
    // Numer stoi w swojej kolumnie, chyba że pola przed nią mają separator więcej (mniej): wtedy jest dalej
    // (bliżej) o najwyżej tyle pól, ile wiersz ma ich więcej (mniej) niż nagłówek. Numer, którego nie da się
    // wskazać pewnie, pomija każdą fakturę, której numer stoi w którymś z tych pól (pominięta jest i nazwana
    // w podsumowaniu; zaniżona przeszłaby bez słowa).
    const std::ptrdiff_t numer = kolumna;
    const std::ptrdiff_t ostatnie = static_cast<std::ptrdiff_t>(pola.liczbaPol()) - 1;
    const std::ptrdiff_t od = roznicaPol < 0 ? std::max<std::ptrdiff_t>(0, numer + roznicaPol) : numer;
    const std::ptrdiff_t doPola = std::min(roznicaPol > 0 && numer > 0 ? numer + roznicaPol : numer, ostatnie);
    for (std::ptrdiff_t i = od; i <= doPola; ++i)
        fakturyZPominietymWierszem.emplace(pola.widok(static_cast<unsigned>(i)));
}

void CzytnikRedCartCsv::poWierszach(ListaDokumentow& lista, std::size_t pierwszy, LicznikiWczytania& liczniki) {
    zapiszScalana(lista);
    scalFakturyWgNumeru(lista, pierwszy);  // numery już różne: zostaje porządek numerów
    if (fakturyZPominietymWierszem.empty()) return;
    std::size_t zostaje = pierwszy;
    for (std::size_t i = pierwszy; i < lista.size(); ++i) {
        if (fakturyZPominietymWierszem.count(std::string(lista[i].numerDok())) != 0) {
            liczniki.policzPominietyDokument(POMINIETE_WIERSZE_FAKTURY, lista[i].numerDok());
            continue;
        }
        lista.zamienMiejscami(zostaje, i);
        ++zostaje;
    }
    lista.obetnij(zostaje);
    std::unordered_set<std::string>().swap(fakturyZPominietymWierszem);
}

void CzytnikRedCartCsv::wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const {
    const auto pole = [&](Kolumna k) { return pola.poleKolumny(indeksKolumny(k)); };
    const auto przyciete = [&](Kolumna k) { return pola.poleKolumnyPrzyciete(indeksKolumny(k)); };

    d.rodzTrans = "KRJ";
    d.typDok = "FVSF";
    d.numerDok = pole(NUMER);
    PolaDokumentu p(UkosnikDniaPierwszego::dzienMiesiacRok, liczniki);
    if (indeksKolumny(DATA) != -1) {
        p.data(pola.widokKolumny(indeksKolumny(DATA)), d.dataWystawienia);
        d.dataSprzedazy = d.dataWystawienia;
        d.dataWplywu = d.dataWystawienia;
        d.terminZaplaty = d.dataWystawienia;
    }
    d.formaPlatnosci = std::string("P");  // przez std::string: bez fałszywego -Wrestrict w g++ 12 dla jednego znaku

    const std::string nazwisko = pole(NAZWISKO);
    wpiszNazwyKontrahenta(d, pole(IMIE) + " " + nazwisko);

    d.miastoKontrahenta = przyciete(MIASTO);
    d.ulicaKontrahenta = przyciete(ULICA);
    d.nrBudynkuKontrahenta = przyciete(NUMER_DOMU);
    d.krajKontrahenta = przyciete(KRAJ);
    d.NIP = nipZNazwiska(nazwisko);

    // Sumy zostają kwotami wiersza także wtedy, gdy proporcja nie trafia w żaden koszyk (groszowe kwoty):
    // inaczej pozycja znikałaby z faktury.
    d.sumaNetto = p.kwota(pola.widokKolumny(indeksKolumny(NETTO)));
    d.sumaBrutto = p.kwota(pola.widokKolumny(indeksKolumny(BRUTTO)));
    // Pozycje jednej faktury stoją zwykle po kolei: jedno okno każdego rodzaju na fakturę, nie na każdą pozycję.
    // Pozycja bez daty wystawienia nie będzie dokumentem: tylko okno daty (jak zglosBledyWiersza).
    const bool dokument = !bezDatyWystawienia(d);
    p.zglosBledy(d.numerDok, {.oknoDaty = ostatniBladDaty.okno(p.bladDaty(), d.numerDok),
                              .oknoKwoty = dokument && ostatniBladKwoty.okno(p.bladKwoty(), d.numerDok),
                              .jestDokumentem = dokument});
    d.sumaVAT = d.sumaBrutto - d.sumaNetto;
    rozpoznajStawkeZProporcji(d, KoszykBezVat::ZW);
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    d.fiskalizacja = "TAK";
}
