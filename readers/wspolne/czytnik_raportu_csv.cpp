#include "readers/wspolne/czytnik_raportu_csv.h"

#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "model/lista_dokumentow.h"
#include "platform/kursor_czekania.h"
#include "readers/wspolne/adres_odbiorcy.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/linia_bez_konca.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/pola_wiersza.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/wiersze_csv.h"

using namespace komunikaty_czytnikow;

namespace {

bool przygotujTekstRaportu(std::string& tekst, const OpisRaportuCsv& opis) {
    const bool bom = tekst.compare(0, 3, "\xEF\xBB\xBF") == 0;
    // Decyzja przed zdjęciem BOM: plik z nim jest w UTF-8.
    const bool wUtf8 = opis.zUtf8 ? czyCzytacJakoUtf8(tekst, KodowanieFormatu::utf8)
                                  : opis.zUtf8GdyRozpoznany && czyPlikWUtf8(tekst);
    // BOM na początku pliku zostawiony przy pierwszej komórce nagłówka psułby jej dopasowanie.
    if (opis.bomZPoczatku && bom) tekst.erase(0, 3);
    if (opis.zUtf8 || wUtf8) {
        // Encja rozpoznawana, póki ma swój '&' (przekodowanie zamienia go na odstęp): jej ';' nie rozdzieli pola.
        if (opis.regulyUtf8 & REGULA_AMPERSAND_NA_SPACJE) zamienSrednikiEncji(tekst, opis.zasady.zamiennikSrednika);
        // Raport zapisany w Windows-1250 (Excel): bajty zostają, działają tylko reguły odstępów.
        if (wUtf8)
            przekodujTekstUtf8WMiejscu(tekst, opis.regulyUtf8);
        else
            zastosujRegulyBajtow(tekst, opis.regulyUtf8);
        usunKonczaceZnakiZerowe(tekst);
    }
    return sprawdzZnaczniki(tekst, opis.znaczniki, STRUKTURA, opis.tytulBleduStruktury);
}

}  // namespace

CzytnikRaportuCsv::CzytnikRaportuCsv(const OpisRaportuCsv& opis)
    : opis(opis), indeksyKolumn(opis.kolumny.size(), -1) {}

OtwarciePliku CzytnikRaportuCsv::wczytajPlik(Wczytanie& wczytanie) {
    return wczytajPlikCzytnika(wczytanie, filtrCsv(), ROZSZERZENIE_CSV, opis.tekstBleduOtwarcia, tekst,
                               [this](std::string& t) { return przygotujTekstRaportu(t, opis); });
}

KoniecWczytania CzytnikRaportuCsv::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    // Ctrl-Z na końcu pliku (za nim już tylko Ctrl-Z i zera) to znak końca pliku, nie treść ostatniego pola.
    tekst.resize(dlugoscBezZnakuKonca(tekst));
    separatorPrzecinek = ::czySeparatorPrzecinek(tekst);
    // Koniec pliku przed przełamaniem rekordów: Transsped gubi przy nim LF krótkiego ostatniego rekordu.
    const bool bezKoncaLinii = konczySieBezKoncaLinii(tekst);
    przygotujTekstWierszy(tekst);
    ListaDokumentow& lista = wczytanie.lista;
    const std::size_t pierwszy = lista.size();
    const WierszeRaportuCsv wiersze = policzWierszeRaportuCsv(tekst, opis.zasady, separatorPrzecinek, bezKoncaLinii,
                                                              opis.kolumny, opis.kolumnyKonca);
    if (wiersze.ostatniUrwany) {
        // Plik urwany w ostatnim wierszu: odrzucony przed pierwszym wierszem (bez okien braków i dat).
        return odrzucPlikBlednejBudowy(PLIK_NIEKOMPLETNY, opis.tytulBleduStruktury);
    }
    zarezerwujDokumenty(lista, wiersze.danych);
    // Jeden rekord wiersz po wierszu.
    Dokument rekord;
    const auto obsluzWiersz = [this, &lista, &rekord, pierwszy, &wczytanie](const PolaWiersza& pola) {
        wyczyscRekord(rekord);
        wypelnijDokument(pola, rekord, wczytanie.liczniki);
        if (bezDatyWystawienia(rekord)) return false;
        if (poWierszu(rekord, lista, pierwszy)) lista.dodaj(rekord);
        return true;
    };
    const auto obsluzPominiety = [this](const PolaWiersza& pola, std::ptrdiff_t roznicaPol) {
        poPominietymWierszu(pola, roznicaPol);
    };
    const bool saWiersze = przetworzRaportCsv(tekst, opis.kolumny, opis.kolumnaDaty, opis.zasady,
                                              separatorPrzecinek, indeksyKolumn, wczytanie.liczniki, obsluzWiersz,
                                              obsluzPominiety);
    if (!saWiersze) return zakonczWczytanieBezWierszy(wczytanie);
    if (wiersze.liniaBezKonca) zanotujLinieBezKonca(wczytanie.liczniki, *wiersze.liniaBezKonca);
    poWierszach(lista, pierwszy, wczytanie.liczniki);
    return zakonczWczytanie(wczytanie);
}

void CzytnikRaportuCsv::wpiszNazwyKontrahentaRaportu(Dokument& d, std::string_view nazwa) const {
    const NazwyKontrahenta& n =
        pamiecNazw(nazwa, [](std::string_view tekst) { return zlozNazwyKontrahenta(tekst); });
    // Jak wpiszNazwyKontrahenta; kopie, każda w przydziale na swoją długość.
    d.kluczKontrahenta = std::string(n.pelna);
    d.nazwaPelnaKontrahenta = std::string(n.pelna);
    d.nazwaKrotka = std::string(n.krotka);
    d.symbolKontrahenta = std::string(n.symbol.size() < 3 ? n.krotka : n.symbol);
}

void CzytnikRaportuCsv::wpiszAdresOdbiorcyRaportu(Dokument& d, std::string_view adres, bool przytnijNaPoczatku) const {
    const CzesciAdresu& a =
        pamiecAdresow[przytnijNaPoczatku ? 1 : 0](adres, [przytnijNaPoczatku](std::string_view tekst) {
            Dokument roboczy;
            rozdzielAdresOdbiorcy(tekst, roboczy, przytnijNaPoczatku);
            return CzesciAdresu{std::move(roboczy.ulicaKontrahenta), std::move(roboczy.nrBudynkuKontrahenta),
                                std::move(roboczy.nrLokaluKontrahenta), std::move(roboczy.kodPocztowy),
                                std::move(roboczy.miastoKontrahenta)};
        });
    // Kopie, każda w przydziale na swoją długość.
    d.ulicaKontrahenta = std::string(a.ulica);
    d.nrBudynkuKontrahenta = std::string(a.budynek);
    d.nrLokaluKontrahenta = std::string(a.lokal);
    d.kodPocztowy = std::string(a.kod);
    d.miastoKontrahenta = std::string(a.miasto);
}

bool CzytnikRaportuCsv::bezDatyWystawienia(const Dokument& d) const {
    return indeksyKolumn[opis.kolumnaDaty] != -1 && d.dataWystawienia.empty();
}

void CzytnikRaportuCsv::zglosBledyWiersza(PolaDokumentu& p, const Dokument& d) const {
    const bool dokument = !bezDatyWystawienia(d);
    p.zglosBledy(d.numerDok, {.oknoDaty = true, .oknoKwoty = dokument, .jestDokumentem = dokument});
}
