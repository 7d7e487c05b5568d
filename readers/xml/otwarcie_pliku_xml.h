// Początek wczytajPlik czytników XML: okno wyboru i odczyt pliku, przygotowanie tekstu, test znaczników formatu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "readers/wspolne/wczytanie.h"
#include "readers/xml/kodowanie_xml.h"
#include "readers/xml/komentarze_i_koniec_xml.h"

// Cały wczytajPlik czytnika XML (wczytajPlikCzytnika z filtrem XML): przygotujTekst czyści tekst
// i sprawdza znaczniki (false: błąd już pokazany).
OtwarciePliku wczytajPlikXml(Wczytanie& wczytanie, std::string& tekst,
                               const std::function<bool(std::string&)>& przygotujTekst);

// Plik XML formatu: przygotowanie tekstu, czyszczenie czytnika przed testem znaczników (nullptr: bez niego),
// znaczniki, bez których plik nie jest tego formatu, i okno błędu struktury. jedenEksport: czytnik czyta
// z pierwszego elementu głównego (pierwszej sekcji danej nazwy), więc nie wczytałby eksportu dołączonego za nim.
// znacznikiWSurowymTekscie: znaczniki szukane przed przygotowaniem tekstu (znacznik w komentarzu też się liczy).
// oczyscPrzyjety: czyszczenie dopiero pliku, który przeszedł wszystkie testy (nullptr: bez niego).
// wartosciAtrybutow: zostaw, gdy wartości atrybutów zostają w cudzysłowach aż do szukania elementów (czytnik bez
// czyszczenia, które je zdejmuje), więc ich '<' i '>' nie trzeba zamieniać na encje.
struct OpisPlikuXml {
    SekcjeCdata sekcjeCdata;
    std::string_view znaczniki[3];
    const char* tekstBledu;
    const char* tytulBledu;
    void (*oczysc)(std::string& tekst) = nullptr;
    bool jedenEksport = false;
    bool znacznikiWSurowymTekscie = false;
    void (*oczyscPrzyjety)(std::string& tekst) = nullptr;
    WartosciAtrybutow wartosciAtrybutow = WartosciAtrybutow::nawiasyJakoEncje;
};

// Kodowanie pliku, który przeszedł testy budowy: BOM przed treścią w innym kodowaniu odrzuca plik
// (odrzucPlikSprzecznegoKodowania z tytułem błędu czytnika, false), deklaracja wbrew treści w UTF-8 i pola w innym
// kodowaniu trafiają do liczników wczytania (policzKodowanieWbrewDeklaracji, zanotujPolaInnegoKodowania).
bool przyjmijKodowaniePliku(const KodowaniePlikuXml& kodowanie, const std::string& tytulBledu,
                            LicznikiWczytania& liczniki);

// Świeżo wczytany tekst pliku: przygotujTekstXml, czyszczenie z opisu, test znaczników (sprawdzZnaczniki), a plik
// urwany odrzucony dopiero po nim (plik innego formatu ma swoje okno, urwany tego formatu swoje). Plik z kilkoma
// eksportami (eksportyWTekscie): przy jedenEksport odrzucony (odrzucPlikZKilkomaEksportami), inaczej odrzucony jak
// urwany, gdy któryś eksport jest urwany; potem kodowanie (przyjmijKodowaniePliku), a plik przyjęty z kilkoma
// eksportami dostaje wiersz podsumowania o ich liczbie (zanotujZlaczoneEksporty). Plik przyjęty czyści jeszcze
// oczyscPrzyjety. false: okno już pokazane.
bool przygotujPlikXml(const OpisPlikuXml& opis, std::string& tekst, LicznikiWczytania& liczniki);

// Cały wczytajPlik czytnika XML z opisem pliku: wczytajPlikXml z przygotujPlikXml.
OtwarciePliku otworzPlikXml(Wczytanie& wczytanie, const OpisPlikuXml& opis, std::string& tekst);
