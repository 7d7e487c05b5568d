// Podsumowanie wczytania i formy płatności listy dokumentów.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ListaDokumentow;

// Liczniki i uwagi jednego wczytania do podsumowania: pominięte (wiersz na powód), pola nie do odczytania (okna
// pokazane i dokumenty bez okna z pierwszymi numerami), złączone eksporty pliku, jego kodowanie i ostatnia linia bez
// końca. Każde wczytanie ma swoje (Wczytanie::liczniki, readers/wspolne/wczytanie.h), od zera: czytnik liczy w nich,
// a polecenie wczytania wyrzuca je razem z nieprzyjętą listą.
class LicznikiWczytania {
public:
    // Dokument, którego czytnik nie dołożył do listy: liczony pod etykietą powodu (tekst wiersza przed liczbą,
    // np. "Dokumenty pominięte (zerowa kwota brutto): "), w kolejności pierwszego wystąpienia powodu.
    // Operator widzi w podsumowaniu, ile dokumentów pliku nie wczytano i dlaczego.
    void policzPominietyDokument(std::string_view etykietaPowodu);
    // Wiersz pliku, który nie jest dokumentem: liczony jak pominięty dokument, a numery pierwszych takich wierszy
    // (najwyżej pięć) stoją w nawiasie za liczbą, żeby operator mógł je znaleźć w pliku.
    void policzPominietyWiersz(std::string_view etykietaPowodu, std::size_t numerWiersza);
    // Dokument o znanym numerze, którego czytnik nie dołożył do listy: liczony jak pominięty dokument, a pierwsze
    // numery (najwyżej pięć, każdy najwyżej 60 znaków) stoją w nawiasie za liczbą.
    void policzPominietyDokument(std::string_view etykietaPowodu, std::string_view numerDokumentu);
    // Pola nie do odczytania (data, kwota) wczytania: okno o takim polu dostają tylko pierwsze trzy pola (daty
    // i kwoty razem), żeby plik z całą kolumną takich pól nie dawał okna na każdy wiersz. true: okno można pokazać
    // i jest już policzone; false: okien było już trzy.
    bool oknoPolaNieDoOdczytania();
    // Dokument z polem nie do odczytania, o którym okna już nie było: liczony w podsumowaniu osobnym wierszem
    // z pierwszymi numerami (najwyżej pięć, każdy najwyżej 60 znaków), jak pominięte dokumenty z numerem.
    void policzDokumentBezOknaPola(std::string_view numerDokumentu);
    // Plik zapisany w UTF-8 z deklaracją innego kodowania (edytor przekodował plik i zostawił deklarację), wczytany
    // jako UTF-8: podsumowanie mówi to osobnym wierszem z nazwą kodowania z deklaracji.
    void policzKodowanieWbrewDeklaracji(std::string_view deklarowaneKodowanie);
    // Plik wczytany w jednym kodowaniu (nazwa: "UTF-8" albo strona z deklaracji) z polami w innym (w UTF-8 bajty
    // spoza jego znaków albo znak złożony z dwóch znaków Windows-1250; w stronie jednobajtowej znaki UTF-8): wiersz
    // podsumowania z nazwą kodowania reszty pliku, liczbą takich pól i opisami pierwszych (najwyżej pięć, każdy
    // najwyżej 60 znaków). Operator wie, które pola sprawdzić, zamiast dostać cały plik przeczytany w jednym z dwóch
    // kodowań bez słowa. Liczba 0: nic.
    void zanotujPolaInnegoKodowania(std::size_t liczba, const std::vector<std::string>& opisy,
                                    std::string_view kodowanieReszty = "UTF-8");
    // Plik kończy się linią bez znaku końca wiersza, która może być cała (czytnik jej nie odrzucił): wiersz
    // podsumowania złożony przez czytnik, z dokumentem i wartością do sprawdzenia (najwyżej 300 znaków). Pusty: nic.
    // Operator wie, którą wartość porównać z programem źródłowym, gdy plik został ucięty w ostatniej linii.
    void zanotujKoniecBezZnakuKoncaWiersza(std::string_view wiersz);
    // Plik z kilkoma eksportami złączonymi w jeden, z których czytnik wczytał wszystkie: wiersz podsumowania z ich
    // liczbą (rozmiar listy) i opisami z nagłówków (okres, NIP; puste, gdy format ich nie ma). Jeden eksport: nic.
    // Operator widzi, że jeden rejestr złożono z kilku plików (np. dwóch miesięcy albo dwóch podatników).
    void zanotujZlaczoneEksporty(const std::vector<std::string>& opisy);
    // To samo bez opisów (format nie ma nagłówków z okresem i NIP): sama liczba eksportów.
    void zanotujZlaczoneEksporty(std::size_t liczba);

private:
    // Pominięte z jednego powodu: etykieta, liczba i numery pierwszych wierszy (przy wierszach) albo pierwszych
    // dokumentów (przy dokumentach z numerem).
    struct PominietePowodu {
        std::string etykieta;
        unsigned liczba = 0;
        std::vector<std::size_t> wiersze;
        std::vector<std::string> numery;
    };
    PominietePowodu& policzPowod(std::string_view etykietaPowodu);

    friend std::string podsumowanieWczytanych(const ListaDokumentow& lista, const LicznikiWczytania& liczniki);

    std::vector<PominietePowodu> powody;
    unsigned oknaPol = 0;
    unsigned dokumentyBezOknaPola = 0;
    std::vector<std::string> numeryBezOknaPola;
    std::string kodowanieWbrewDeklaracji;  // nazwa z deklaracji; pusta: plik zgodny z deklaracją
    unsigned polaInnegoKodowania = 0;  // pola pliku z tekstem w innym kodowaniu niż reszta
    std::vector<std::string> opisyPolInnegoKodowania;
    std::string kodowanieResztyPliku;  // kodowanie, w którym wczytano resztę takiego pliku
    std::string koniecBezZnakuKoncaWiersza;  // wiersz o ostatniej linii bez końca; pusty: nie było jej
    unsigned zlaczoneEksporty = 0;  // eksporty pliku, gdy było ich kilka
    std::vector<std::string> opisyZlaczonychEksportow;  // pierwsze opisy; puste, gdy format nie ma nagłówków
};

// Tekst podsumowania wczytania (wiersze kończone "\r\n"): rodzaje dokumentów listy, a po nich wiersz na każdy powód,
// z którego czytnik pominął dokumenty, i wiersz dokumentów z polem nie do odczytania bez okna; na końcu osobny
// wiersz o kodowaniu wbrew deklaracji.
std::string podsumowanieWczytanych(const ListaDokumentow& lista, const LicznikiWczytania& liczniki);
// Sama lista, bez liczników wczytania.
std::string podsumowanieWczytanych(const ListaDokumentow& lista);
// Nazwa rodzaju dla operatora: etykieta rodzaju w podsumowaniu bez "- " przed nią i " - " za nią ("faktury zakupu
// towaru" dla FVZT); rodzaj bez etykiety (MMP, KRDF, nierozpoznany): pusty widok.
std::string_view nazwaRodzaju(std::string_view typDok);
// Rodzaj rozpoznany: z etykietą w podsumowaniu albo rozpoznany spoza niego (MMP, MMW, KRDF, zestawienia). Dokument
// innego rodzaju podsumowanie liczy jako dokument bez rozpoznanego rodzaju.
bool rozpoznanyRodzaj(std::string_view typDok);
// Różne formaPlatnosci dokumentów listy w rosnącym porządku bajtów (pusty tekst też).
std::set<std::string> zbierzFormyPlatnosci(const ListaDokumentow& lista);
