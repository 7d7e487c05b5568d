// Czytnik eksportu XML programu WAPRO Mag (I03): kartoteka kontrahentów i dokumenty; po każdym wczytaniu
// zrzut rejestru do "Odczytane dokumenty.csv" (Wczytanie::zrzut: plik dostaje go polecenie, gdy przyjmie listę).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/dokument.h"
#include "model/elementy_wiersza.h"
#include "model/znaczniki.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikWaproMagXml {
public:
    CzytnikWaproMagXml();

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Kartoteka, dokumenty, przekodowanie zagranicznych, zrzut rejestru, nazwa i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Kartoteka do mapy: ID_KONTRAHENTA -> rekord kontrahenta (późniejszy o tym samym id zastępuje wcześniejszy).
    void wczytajKontrahentow();
    // Jeden DOKUMENT (oczyszczony tekst) do świeżego dokumentu; id spoza kartoteki dostaje w niej pusty rekord.
    // Pola nie do odczytania liczy w licznikach wczytania.
    void odczytajDokument(Dokument& dokument, std::string_view element, LicznikiWczytania& liczniki);

    // Rekord jednego KONTRAHENTA, 13 pól po ';': puste; pełna wielkimi; symbol; nazwa krótka; pełna jak
    // w pliku (skrócone formy); ulica; budynek; pusty lokal; kod; miasto; kraj; NIP; PESEL.
    static std::string rekordKontrahenta(std::string_view kontrahent);
    // Czyszczenie tekstu pliku w miejscu: bez cudzysłowów, apostrofów, ';' i końców linii; encje
    // &amp; &lt; &gt; zostają do rozkodowania w tekście elementu. W RODZAJ_TRANSAKCJI_HANDLOWEJ ';'
    // rozdzielający kody staje się odstępem.
    static void oczyscTekst(std::string& tekst);
    // Zawartości DOKUMENT-ów w pierwszym DOKUMENTY, dokładnie jak widokiZawartosciZnacznika("DOKUMENT",
    // widokZawartosciZnacznika("DOKUMENTY", tekst)), w zwykłym układzie (jedno DOKUMENTY, w nim kolejne
    // DOKUMENT-y bez zagnieżdżeń i atrybutów) jednym przejściem po wystąpieniach nazwy; inny układ szukany
    // ogólnie.
    static WidokiElementow widokiDokumentow(std::string_view tekst);

private:
    std::string tekstPliku;
    std::unordered_map<std::string, std::string> kartotekaKontrahentow;  // tylko wyszukiwanie po id
    ElementyWiersza elementyDokumentu;  // pola DOKUMENT-u w jednym przejściu po nim
    ElementyWiersza elementyStawki, elementyRozliczenia;  // tak samo pola STAWKA-i i ROZLICZENIA
};
