// Eksport E03: plik XML wymiany programów WAPRO (Kaper, Fakir) w Windows-1250. Pod "<MAGIK_EKSPORT>"
// nagłówek INFO_EKSPORTU (chwila eksportu, liczba dokumentów), DOKUMENTY (najpierw lista krajowa, potem
// walutowa; każdy dokument z nagłówkiem i blokiem VAT stawek z kwotą netto) i KARTOTEKA_KONTRAHENTOW
// (element na każdy wiersz mapy kontrahentów, w porządku kluczy). Dokument wskazuje kontrahenta numerem
// kontrahenta, czyli pozycją jego klucza w mapie. Kwoty z kropką i czterema miejscami.
#pragma once

#include <string>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_WAPRO;
class KluczeKontrahentow;
class StrumienWyjsciowy;
struct RodzajDokumentuWAPRO;  // typ dokumentu WAPRO i znaczniki od niego zależne

class EksportWAPRO : public GenerowanieEksportu<EksportWAPRO, c4_Exp_Ust_WAPRO> {
public:
    // Listy wyboru: dokumentyKrajowe (z zestawieniami SMRDF i MZKRFoFVS na końcu) i dokumentyWalutowe.
    static constexpr int LISTA_KRAJOWA = 0, LISTA_WALUTOWA = 1;

    // Całe generowanie: przygotowanie danych, nagłówek, dokumenty, kartoteka kontrahentów, zamknięcie pliku.
    explicit EksportWAPRO(const c4_Exp_Ust_WAPRO& ustawienia, std::string_view nazwaPliku = {});
    EksportWAPRO(const EksportWAPRO&) = delete;
    EksportWAPRO& operator=(const EksportWAPRO&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Element KONTRAHENT z wiersza mapy kontrahentów (pola 3..12); zwraca 0. klucze (gdy podane) dostają
    // KOD_KONTRAHENTA i teksty karty do ostrzeżenia o kodzie wspólnym dla różnych kontrahentów.
    static int zapiszKontrahentaWAPRO(StrumienWyjsciowy& plik, const std::string& wiersz,
                                      KluczeKontrahentow* klucze = nullptr);

    static const WariantEksportu wariant;

    // Nazwa formy płatności WAPRO (po zamianach XML) i jej numer.
    struct FormaPlatnosci {
        GotowyTekst nazwa;
        Literal id;
    };

    PrzygotowanieEksportu dane;  // wybraneDokumenty()[0] krajowe, [1] walutowe; mapaKontrahentow; plik

private:
    // Element DOKUMENT; każdy dodaje 1 do idDokumentuOryg przed zapisem (licznikDokumentow podnosi
    // konstruktor); zwracają 0. Dokument z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu listy.
    int zapiszDokumentKrajowyWAPRO(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                   const c4_Exp_Ust_WAPRO& ustawienia);
    int zapiszDokumentWalutowyWAPRO(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                    const c4_Exp_Ust_WAPRO& ustawienia);
    void zapiszDokument(const DokumentListy& wpis, StrumienWyjsciowy& plik, const c4_Exp_Ust_WAPRO& ustawienia,
                        bool walutowy);
    // Części elementu DOKUMENT w kolejności pliku.
    void zapiszOpisDokumentu(const DokumentListy& wpis, StrumienWyjsciowy& plik, const c4_Exp_Ust_WAPRO& ustawienia,
                             const RodzajDokumentuWAPRO& rodzaj);
    void zapiszDaty(ZwartyDokument d, StrumienWyjsciowy& plik, const GotowyTekst& dataSprzedazy);
    void zapiszStawki(const DokumentListy& wpis, StrumienWyjsciowy& plik, const GotowyTekst& dataSprzedazy,
                      bool walutowy);
    const GotowyTekst& numerKontrahentaXml(const DokumentListy& wpis);

    // Bez zawijania przy dowolnej liczbie dokumentów.
    long long licznikDokumentow = 0;
    long long idDokumentuOryg = 10000;
    // Numer kontrahenta po zamianach XML pod kluczem kontrahenta dokumentu (wiersz mapy pod kluczem nie zmienia
    // się w czasie zapisu); numer dokumentu po zamianach (miejsce używane dla każdego dokumentu).
    PamiecKluczy<GotowyTekst> numeryKontrahentowXml;
    GotowyTekst numerDokumentuXml;
    // Nazwa i numer WAPRO formy płatności dokumentu i numery dni jego dat: kolejne dokumenty mają zwykle te same.
    PamiecOstatniego<FormaPlatnosci> formaDokumentu;
    PamiecOstatniego<GotowyTekst> numerDniaSprzedazy, numerDniaWystawienia, numerDniaWplywu, numerDniaTerminu;
    // Wiersz listy kodów JPK_V7 (każdy kod raz) pod oznaczeniami dokumentu.
    PamiecOstatniego<GotowyTekst> rodzajTransakcji;
    bool zapisano = false;
};
