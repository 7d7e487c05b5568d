// Wiersze stawek, jak je eksport zapisał: eksport mówi przy każdym dokumencie, na które stawki format ma w nim
// wiersz, i przy każdym wierszu stawki, jakie kwoty w nim stoją. Po dokumencie porównanie z rejestrem, stawka po
// stawce, idzie do pominięć: kwoty stawek bez miejsca w formacie, stawki, których wiersz niesie inne kwoty albo
// którego nie ma, sumy dokumentu inne niż suma stawek rejestru i kwoty PLN, które program docelowy policzy z kursu.
// Okno mówi więc o tym, co plik niesie, a nie o tym, co eksport miałby zapisać według osobnej tabeli; bajty pliku
// zostają, jakie były.
// Jedyne przyzwolenie: grosz na wiersz, gdy brutto wiersza liczy program docelowy z netto i VAT (format bez brutto
// wiersza). VAT stawki 0%, ZW i NP nie jest zaokrągleniem: każdy grosz, którego wiersz nie niesie, się liczy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/koszyki_stawek.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/lista_wyboru.h"
#include "writers/wspolne/pominiecia.h"
#include "writers/wspolne/uwagi_ustawien.h"

// Numer koszyka w kolejności koszyki::wszystkie (wskaźniki pól netto); LICZBA_KOSZYKOW: koszyk spoza listy.
constexpr std::size_t numerKoszyka(const KoszykStawki& k) {
    for (std::size_t i = 0; i < LICZBA_KOSZYKOW; ++i)
        if (koszyki::wszystkie[i].netto == k.netto) return i;
    return LICZBA_KOSZYKOW;
}
constexpr std::uint16_t bitKoszyka(const KoszykStawki& k) {
    const std::size_t i = numerKoszyka(k);
    return i < LICZBA_KOSZYKOW ? static_cast<std::uint16_t>(1u << i) : 0;
}
// Koszyki tabeli stawek eksportu (pole koszyk każdego wiersza tabeli): stawki, na które format ma wiersz.
template <class Tabela>
constexpr std::uint16_t bityKoszykow(const Tabela& tabela) {
    std::uint16_t bity = 0;
    for (const auto& wiersz : tabela) bity = static_cast<std::uint16_t>(bity | bitKoszyka(wiersz.koszyk));
    return bity;
}

// Kwoty w walucie dokumentu: plik niesie kwoty w walucie zapisane z miejscamiKwot miejscami i kurs z miejscamiKursu,
// z których program docelowy liczy kwoty PLN.
struct KwotyWWalucie {
    int miejscaKwot;
    int miejscaKursu;
};

class StawkiWPliku {
public:
    // Porównanie idzie do pominięć, dokumenty w pliku do uwag o ustawieniach.
    StawkiWPliku(Pominiecia& pominiecia, UwagiUstawien& uwagiUstawien)
        : pominiecia(pominiecia), uwagiUstawien(uwagiUstawien) {}

    // Początek dokumentu w pliku (kończy poprzedni): wpis listy, koszyki, na które format ma w nim wiersz (bity
    // BitKoszyka), i przy dokumencie, którego wiersze niosą kwoty w walucie, ich zapis.
    void dokument(const DokumentListy& wpis, std::uint16_t miejsca, const KwotyWWalucie* waluta = nullptr);
    // Wiersz stawki, jak stoi w pliku: netto, VAT i brutto.
    void wiersz(const KoszykStawki& k, double netto, double vat, double brutto);
    // Wiersz bez brutto: program docelowy liczy je z netto i VAT. VAT, którego wiersz nie ma, to 0.
    void wierszBezBrutto(const KoszykStawki& k, double netto, double vat);
    // Kwota pola stawki (netto, VAT albo brutto koszyka), jak stoi w pliku, w wierszu bez brutto, chyba że pole
    // jest brutto; pole spoza koszyków niczego nie mówi.
    void kwotaStawki(double Dokument::*pole, double wartosc);
    // Koniec zapisu: porównuje ostatni dokument.
    void zakoncz();
    // Dokument rejestru (pozycja) jest w pliku sam, nie tylko w zestawieniu.
    bool wPliku(std::size_t numer) const { return numer < zapisane.size() && zapisane[numer]; }

private:
    void porownaj();
    // Kwota wiersza koszyka i (0 netto, 1 VAT, 2 brutto): wiersz jest od tej chwili w pliku.
    double& kwotaWiersza(std::size_t i, std::size_t kwota) {
        wierszeWPliku = static_cast<std::uint16_t>(wierszeWPliku | 1u << i);
        return kwotyWierszy[i][kwota];
    }

    Pominiecia& pominiecia;
    UwagiUstawien& uwagiUstawien;
    std::vector<bool> zapisane;  // dokumenty rejestru w pliku, po pozycji
    bool dokumentWToku = false;
    ZwartyDokument d;
    std::size_t numer = SPOZA_REJESTRU;
    std::uint16_t miejsca = 0;
    bool wWalucie = false;
    KwotyWWalucie waluta{};
    // Wiersze dokumentu w toku (bity koszyków): które są w pliku i które niosą własne brutto; kwoty koszyków
    // spoza wierszeWPliku zostają po poprzednim dokumencie i nic nie znaczą.
    std::uint16_t wierszeWPliku = 0, wierszeZBrutto = 0;
    double kwotyWierszy[LICZBA_KOSZYKOW][3] = {};
    std::array<StawkaInnaWPliku, LICZBA_KOSZYKOW> inne;  // miejsce na stawki inne w pliku, bez przydziału
};
