// Czytnik eksportu PetroRetail (I11): paragony fiskalne zsumowane w raporty dobowe (po numerze raportu),
// paragony z NIP nabywcy jako faktury do paragonów i faktury sprzedaży razem z ich korektami.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/znaczniki.h"
#include "readers/wspolne/wczytanie.h"

struct KoszykStawki;
class PolaDokumentu;

class CzytnikPetroRetailXml {
public:
    CzytnikPetroRetailXml() = default;
    CzytnikPetroRetailXml(const CzytnikPetroRetailXml&) = delete;
    CzytnikPetroRetailXml& operator=(const CzytnikPetroRetailXml&) = delete;

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Raporty dobowe, faktury do paragonów, faktury; proponowana nazwa i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Symbole stawek z pierwszego "VatRates" tekstu: id stawki -> symbol (powtórzone id: późniejszy).
    void wczytajSymboleStawek(std::string_view tekst);

    // Jeden element (zawartość "Receipt" albo "Invoice") w świeżo utworzony dokument d; pola nie do odczytania
    // liczy w licznikach wczytania.
    void odczytajRaportDobowy(std::string_view paragon, Dokument& d, LicznikiWczytania& liczniki) const;
    void odczytajFaktureDoParagonu(std::string_view paragon, Dokument& d, LicznikiWczytania& liczniki) const;
    void odczytajFakture(std::string_view faktura, Dokument& d, LicznikiWczytania& liczniki) const;

    // Czyszczenie tekstu pliku (już w Windows-1250).
    static std::string oczyscTekst(const std::string& tekst);

private:
    // Koszyk stawki o tym id (przez jej symbol); nullptr, gdy id albo symbol są nieznane.
    const KoszykStawki* koszykStawki(const std::string& idStawki) const;
    void dodajKwotyParagonu(const WidokiElementow& elementy, std::string_view nazwaStawki, Dokument& d,
                            PolaDokumentu& pola) const;

    std::string tekstPliku;
    std::map<std::string, Dokument> raportyDobowe;  // numer raportu -> suma jego paragonów
    std::map<std::string, std::string, std::less<>> symboleStawekVat;
};
