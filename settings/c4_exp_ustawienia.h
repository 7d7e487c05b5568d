// Ustawienia exportu jednego podmiotu i jednego formatu wyjściowego: klasa bazowa rodziny.
// Każda klasa opisuje swoje ustawienia jedną tabelą (klucz = nazwa członu, wartość domyślna,
// rodzaj kontrolki) w kolejności zapisu; ta sama tabela prowadzi czyszczenie, wartości
// domyślne, zapis, odczyt i wiązanie z kontrolkami okna ustawień.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platforma.h"

class c4_Exp_Ustawienia;

// Kontrolka, która w oknie ustawień pokazuje ustawienie (rola = klucz ustawienia).
enum class RodzajKontrolki {
    przelacznik,      // pole wyboru: "1" zaznaczone, wszystko inne nie
    pole,             // jednowierszowe pole edycji
    poleWieloliniowe, // pole edycji, w którym złamania wierszy zapisuje się jako "ENTER"
    brak,             // okno tego ustawienia nie pokazuje, odczyt okna go nie zmienia
};

// Przełącznik ustawień (decyzja rodzaju, FVSF_tylkoNIP, eksportujKNTR, wyborFORMYPLATNOSCI ...) jest włączony
// tylko przy wartości dokładnie "1": " 1", "01" czy "true" go nie włączają.
inline bool przelacznikWlaczony(std::string_view wartosc) { return wartosc == "1"; }

// Jeden wiersz tabeli ustawień klasy. Człon wskazuje tekst w obiekcie tej klasy (także człon
// klasy pochodnej, rzutowany na wskaźnik do członu klasy bazowej).
struct OpisUstawienia {
    const char* klucz;
    std::string c4_Exp_Ustawienia::*czlon;
    const char* domyslna;  // nullptr: wartości domyślne jej nie nadają
    RodzajKontrolki kontrolka;
};

// Wiersz tabeli: klucz to dokładnie nazwa członu, więc żadnego członu nie wpisuje się dwa razy.
#define USTAWIENIE(Klasa, nazwa, domyslna, kontrolka) \
    OpisUstawienia { #nazwa, static_cast<std::string c4_Exp_Ustawienia::*>(&Klasa::nazwa), domyslna, kontrolka }

inline constexpr const char* BEZ_DOMYSLNEJ = nullptr;

class c4_Exp_Ustawienia {
public:
    std::string nazwaKlasy;

    // Decyzje: "1" = dokumenty tego rodzaju idą do pliku wyjściowego.
    std::string FVZT_decyzja, KFVZT_decyzja, FVZK_decyzja, KFVZK_decyzja, FVSF_decyzja, KFVSF_decyzja,
        FVSN_decyzja, KFVSN_decyzja, MMP_decyzja, MMW_decyzja, RDF_decyzja, SMRDF_decyzja, MZKRFoFVS_decyzja,
        FVSWALOPL_decyzja, KFVSWALOPL_decyzja, FVSWALNP_decyzja, KFVSWALNP_decyzja, FVSWALZEROP_decyzja,
        KFVSWALZEROP_decyzja, FVSWALOBCA_decyzja, KFVSWALOBCA_decyzja, FVZWAL_decyzja, KFVZWAL_decyzja;

    // Listy oznaczeń JPK_V7: "X" dodaje oznaczenie, "-X" je usuwa.
    std::string FVZT_JPKV7, KFVZT_JPKV7, FVZK_JPKV7, KFVZK_JPKV7, FVSF_JPKV7, KFVSF_JPKV7, FVSN_JPKV7,
        KFVSN_JPKV7, MMP_JPKV7, MMW_JPKV7, RDF_JPKV7, SMRDF_JPKV7, MZKRFoFVS_JPKV7, FVSWALOPL_JPKV7,
        KFVSWALOPL_JPKV7, FVSWALNP_JPKV7, KFVSWALNP_JPKV7, FVSWALZEROP_JPKV7, KFVSWALZEROP_JPKV7,
        FVSWALOBCA_JPKV7, KFVSWALOBCA_JPKV7, FVZWAL_JPKV7, KFVZWAL_JPKV7;

    std::string FVSF_tylkoNIP;
    std::string eksportujMZRD;
    std::string eksportujKNTR;
    std::string wyborFORMYPLATNOSCI;
    std::string wyborAUTOOBETNIJDANETEKSTOWE;

    // Wiersze pliku ustawień innych podmiotów i formatów, zachowane dosłownie do następnego zapisu.
    std::vector<std::string> pozostaleWiersze;

    // Okno ustawień otwarte ostatnio przez pokazOknoUstawien (po zamknięciu nie wskazuje żywego okna).
    platforma::Uchwyt oknoUstawien = nullptr;

    c4_Exp_Ustawienia(const c4_Exp_Ustawienia&) = delete;
    c4_Exp_Ustawienia& operator=(const c4_Exp_Ustawienia&) = delete;

    // Otwiera okno ustawień klasy (właścicielem okno główne) i zapamiętuje je w oknoUstawien.
    virtual int pokazOknoUstawien();
    virtual int wyczyscUstawienia();
    virtual int ustawDomyslne();
    // Ustawienia do kontrolek okna i z powrotem, przez uchwytyKontrolekUstawien, w kolejności tabeli;
    // bez żywego okna tego obiektu nic nie robią.
    virtual int wpiszDoKontrolek();
    virtual int pobierzZKontrolek();
    virtual int zapiszUstawienia();
    virtual int wczytajUstawienia();
    virtual int usunUstawieniaPodmiotu(std::string idPodmiotu);
    virtual ~c4_Exp_Ustawienia();

    // Tabela zapisywanych ustawień klasy w kolejności zapisu i kod jej formatu (z FORMATY_WYJSCIOWE).
    virtual std::span<const OpisUstawienia> opisUstawien() const = 0;
    virtual std::string_view kodWlasny() const = 0;

    // Dla eksportów: decyzja i lista JPK_V7 rodzaju dokumentu ("" dla rodzaju spoza 23).
    const std::string& decyzja(std::string_view rodzaj) const;
    const std::string& jpkv7(std::string_view rodzaj) const;
    // Wartość zapisywanego ustawienia klasy po kluczu ("FVZT_kategoria"); "" dla nieznanego klucza.
    const std::string& ustawienie(std::string_view klucz) const;

protected:
    explicit c4_Exp_Ustawienia(std::string nazwa);

    // Części klas, których tabela nie obejmuje (mapy, zbiory).
    virtual void wyczyscWlasne() {}
    virtual void ustawDomyslneWlasne() {}

private:
    bool maOtwarteOkno() const;

    // Wiersze tekstu pliku: obce trafiają do pozostaleWiersze, wiersze bieżącego podmiotu i formatu
    // (gdy wczytajBiezacyBlok) ustawiają człony znanych kluczy.
    void rozdzielWiersze(const std::string& tekst, bool wczytajBiezacyBlok);

    // true, gdy pozostaleWiersze pochodzą z udanego odczytu pliku (albo pliku nie było). Inaczej zapis
    // czyta plik jeszcze raz, zamiast nadpisać ustawienia innych podmiotów.
    bool pozostaleWierszeZPliku = false;
};

// Jedyny obiekt ustawień exportu; właścicielem jest okno główne.
extern std::unique_ptr<c4_Exp_Ustawienia> ustawieniaEksportu;
