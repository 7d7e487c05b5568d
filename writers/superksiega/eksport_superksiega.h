// Eksport E09: plik XML SuperKsięgi Podatkowej w Windows-1250, nazwa z przedrostkiem "ZS_". Pod "<Wymiana>"
// nagłówek INFO (księga "kpir", chwila utworzenia), lista KONTRAHENCI (element na każdego różnego kontrahenta)
// i lista DOKUMENTY; dokument wskazuje kontrahenta jego symbolem. Kwoty z przecinkiem i sześcioma miejscami.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/numery_po_cieciu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_SUPERKSIEGA;
class KluczeKontrahentow;
class StrumienWyjsciowy;

class EksportSUPERKSIEGA : public GenerowanieEksportu<EksportSUPERKSIEGA, c4_Exp_Ust_SUPERKSIEGA> {
public:
    // Całe generowanie: przygotowanie danych, nagłówek, kontrahenci, dokumenty, zamknięcie pliku.
    explicit EksportSUPERKSIEGA(const c4_Exp_Ust_SUPERKSIEGA& ustawienia, std::string_view nazwaPliku = {});
    EksportSUPERKSIEGA(const EksportSUPERKSIEGA&) = delete;
    EksportSUPERKSIEGA& operator=(const EksportSUPERKSIEGA&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty()[0], mapaKontrahentow, zbiorKontrahentow, plik

private:
    // Element kontrahenta ze zbioru różnych kontrahentów (";;" + pola 2..12); klucze dostają jego SYMBOL
    // i teksty do ostrzeżenia o symbolu wspólnym dla różnych kontrahentów; zwraca 0.
    static int zapiszKontrahentaSUPERKSIEGA(StrumienWyjsciowy& plik, const std::string& kontrahent,
                                            KluczeKontrahentow& klucze);
    // Element dokumentu wpisu listy (z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu); dodaje 1
    // do licznikDokumentow przed zapisem; zwraca 0.
    int zapiszDokumentSUPERKSIEGA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                  const c4_Exp_Ust_SUPERKSIEGA& ustawienia);

    unsigned licznikDokumentow = 0;
    // Numer skracany do 22 znaków: różne numery, które po skróceniu są równe, idą do ostrzeżenia.
    NumeryPoCieciu numery;
    // TYP_DOK (zakupu i innych) i lista GTU tekstu oznaczeń: kolejne dokumenty mają zwykle te same, a to
    // kilkanaście przeszukań tekstu.
    struct OznaczeniaDokumentu {
        Literal typZakupu, typInny;
        GotowyTekst listaGTU;
    };
    PamiecOstatniego<OznaczeniaDokumentu> oznaczenia;
    // Symbol konta rodzaju dokumentu i symbole kontrahentów pod kluczami kontrahentów dokumentów (wiersz mapy
    // pod kluczem nie zmienia się w czasie zapisu), po zamianach XML.
    PamiecOstatniego<GotowyTekst> symbolKontaRodzaju;
    PamiecKluczy<GotowyTekst> symboleKontrahentowXml;
    // Daty po zamianach XML: kolejne dokumenty mają zwykle te same.
    PamiecOstatniego<GotowyTekst> dataWystawieniaXml, dataSprzedazyXml, dzienXml;
    bool zapisano = false;
};
