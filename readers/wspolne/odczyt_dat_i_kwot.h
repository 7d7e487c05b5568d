// Daty i kwoty jednego dokumentu z pól pliku: odczytane albo nazwane w oknie, nigdy zgadnięte.
#pragma once

#include <string>
#include <string_view>

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "readers/wspolne/data_z_pola.h"

// Tekst okna o kwocie, która nie jest liczbą: numer dokumentu i tekst pola.
std::string tekstBleduKwoty(std::string_view numerDokumentu, std::string_view pole);
// Okno "Błąd!" z tym tekstem (jak okno daty, w tej samej puli okien wczytania); dokument wczytuje się z tą kwotą
// równą 0. false: okna nie było.
bool pokazBladKwoty(LicznikiWczytania& liczniki, std::string_view numerDokumentu, std::string_view pole);

// Co zgłoszenie pól dokumentu pokazuje i liczy: okno każdego rodzaju tylko wtedy, gdy wołający go chce (np. jedno
// na fakturę z wielu pozycji).
struct ZgloszenieBledow {
    bool oknoDaty = true;
    bool oknoKwoty = true;
    // false: wiersz, który nie będzie dokumentem (raport bez daty wystawienia); jego pole bez okna nie liczy się
    // w podsumowaniu jako dokument.
    bool jestDokumentem = true;
};

// Pola jednego dokumentu: data przez dataZPola, kwota przez odczytajKwote. Pole, którego nie da się odczytać,
// daje pustą datę albo kwotę 0, a pierwsze takie pole daty i pierwsze pole kwoty zostają zapamiętane: dokument
// dostaje najwyżej jedno okno o dacie i jedno o kwocie, gdy znany jest już jego numer. Okna pól całego
// wczytania to najwyżej pierwsze trzy (liczniki wczytania: oknoPolaNieDoOdczytania); dokument z polem bez okna
// jest liczony w podsumowaniu (policzDokumentBezOknaPola).
class PolaDokumentu {
public:
    PolaDokumentu(UkosnikDniaPierwszego ukosnik, LicznikiWczytania& liczniki) : ukosnik(ukosnik), liczniki(liczniki) {}

    std::string data(std::string_view pole);
    // Pole puste daje false (można sięgnąć po datę zastępczą), data nie do odczytania także (zapamiętana).
    // W miejscu wywołania: data jest w każdym dokumencie.
    bool data(std::string_view pole, std::string& cel) {
        if (dataZPola(pole, cel, ukosnik)) return !cel.empty();
        nieczytelnaData(pole);
        return false;
    }
    // Jak data dla formatów, które biorą z daty same cyfry: data w zapisie od roku z dwucyfrowym miesiącem
    // i dniem zostaje wszystkimi cyframi pola, także pory dnia ("2024-04-15 10:15" to "202404151015").
    bool dataCyframi(std::string_view pole, std::string& cel);
    double kwota(std::string_view pole) {
        double wynik;
        if (odczytajKwote(pole, wynik)) return wynik;
        nieczytelnaKwota(pole);
        return 0.0;
    }
    // Pole daty albo kwoty, którego czytnik nie odczytał (także datę we własnym zapisie formatu, FreeNow):
    // nazwane w oknie.
    void nieczytelnaData(std::string_view pole);
    void nieczytelnaKwota(std::string_view pole);

    bool bladDaty() const { return jestBladDaty; }
    bool bladKwoty() const { return jestBladKwoty; }
    // Okna (data, potem kwota) dla zapamiętanych pól; true, gdy było któreś. Potem obiekt zaczyna od nowa.
    bool zglosBledy(std::string_view numerDokumentu, ZgloszenieBledow jak = {});

private:
    UkosnikDniaPierwszego ukosnik;
    LicznikiWczytania& liczniki;
    bool jestBladDaty = false;
    bool jestBladKwoty = false;
    std::string nieczytelnaDataPola;
    std::string nieczytelnaKwotaPola;
};
