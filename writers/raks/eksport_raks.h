// Eksport E06: plik XML programu RaksSQL w UTF-8. Pod "<RAKS_R3><EXPORT>" sekcje kontaktów (każdy różny
// kontrahent), 14 stałych artykułów (grupy GTU), 8 stałych sposobów płatności, faktury zakupu, korekty
// zakupu, faktury sprzedaży (z raportami dobowymi i SMRDF) i korekty sprzedaży (z MZKRFoFVS).
// Dokumenty numerowane jednym licznikiem przez cztery sekcje, pozycje jednym licznikiem przez cały plik.
// Atrybuty każdego rodzaju wiersza stoją w tabelach złożonych z bloków wspólnych rodzajom (adres kontrahenta,
// waluta, płatność, kwoty, opakowania; w korekcie pary _PRZED i _PO); pisze je jedna procedura.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_RAKS;
class StrumienWyjsciowy;
class KluczeKontrahentow;
struct OpisWierszaRAKS;  // atrybuty i sekcje jednego rodzaju wiersza dokumentu
struct WartosciWierszaRAKS;

// Sposób płatności dokumentu: numer wiersza SPOSOBY_PLATNOSCI (1..8) i jego nazwa w UTF-8.
struct SposobPlatnosciRAKS {
    int id;
    std::string_view nazwa;
};

class EksportRAKS : public GenerowanieEksportu<EksportRAKS, c4_Exp_Ust_RAKS> {
public:
    // Listy eksportu (dane.wybraneDokumenty) w kolejności sekcji pliku.
    enum Lista { fakturyZakupu, korektyZakupu, fakturySprzedazy, korektySprzedazy, liczbaList };

    // Całe generowanie: przygotowanie danych, treść pliku, zamknięcie.
    explicit EksportRAKS(const c4_Exp_Ust_RAKS& ustawienia, std::string_view nazwaPliku = {});
    ~EksportRAKS();
    EksportRAKS(const EksportRAKS&) = delete;
    EksportRAKS& operator=(const EksportRAKS&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Forma płatności z pliku (wyborFORMYPLATNOSCI "1") albo zawsze "Inna".
    static SposobPlatnosciRAKS wybierzSposobPlatnosciRAKS(std::string_view formaPlatnosci, bool formaZPliku);

    // Wiersz KONTAKTY kontrahenta ze zbioru różnych kontrahentów (";;" + pola 2..12, UTF-8); zwraca 0.
    // klucze (gdy podane) dostają oba konta kontaktu (KONTO_ODBIORCY, KONTO_DOSTAWCY) z jego danymi.
    static int zapiszKontaktRAKS(StrumienWyjsciowy& plik, std::string kontakt, KluczeKontrahentow* klucze = nullptr);

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // cztery listy, mapaKontrahentow (wiersze w UTF-8), zbiorKontrahentow, plik

private:
    // Wiersze dokumentów czterech sekcji; każdy dodaje 1 do licznikDokumentow przed zapisem; zwracają 0.
    // Dokument z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu listy.
    int zapiszFaktureZakupuRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                const c4_Exp_Ust_RAKS& ustawienia);
    int zapiszKorekteZakupuRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                const c4_Exp_Ust_RAKS& ustawienia);
    int zapiszFaktureSprzedazyRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                   const c4_Exp_Ust_RAKS& ustawienia);
    int zapiszKorekteSprzedazyRAKS(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                   const c4_Exp_Ust_RAKS& ustawienia);
    void zapiszDokument(const OpisWierszaRAKS& opis, const DokumentListy& wpis, StrumienWyjsciowy& plik,
                        const c4_Exp_Ust_RAKS& ustawienia);

    int licznikDokumentow = 0;  // nie zerowany: numery dokumentów biegną przez wszystkie sekcje
    int licznikPozycji = 0;     // numery pozycji biegną przez cały plik
    std::unique_ptr<WartosciWierszaRAKS> wartosci;
    bool zapisano = false;
};
