// Eksport E04: plik XML (UTF-8) do importu w enova365. W elemencie "session" najpierw element Kontrahent
// na każdego różnego kontrahenta, potem DokEwidencji na każdy dokument listy PLN, a za nimi dokumenty listy
// walutowej. Po dokumencie krajowym stoją relacje RelProceduraVAT jego oznaczeń JPK_V7.
// Teksty idą do pliku przez cp1250NaUtf8 (bez strat) i zamiany znaków XML; cięcie do długości pola nie
// rozcina znaku UTF-8.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_ENOVA;
class KluczeKontrahentow;
class StrumienWyjsciowy;

// Host przestrzeni nazw w atrybutach xmlns elementów session i Platnosci.
inline constexpr Literal HOST_PRZESTRZENI_ENOVA = "www.enova.pl";

class EksportENOVA : public GenerowanieEksportu<EksportENOVA, c4_Exp_Ust_ENOVA> {
public:
    // Całe generowanie: tabela krajów, przygotowanie danych, kontrahenci, dokumenty, zamknięcie pliku.
    explicit EksportENOVA(const c4_Exp_Ust_ENOVA& ustawienia, std::string_view nazwaPliku = {});
    EksportENOVA(const EksportENOVA&) = delete;
    EksportENOVA& operator=(const EksportENOVA&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Element Kontrahent jednego wpisu: ";" + wiersz kontrahenta od jego drugiego ';' (pola 2..11 i numer),
    // w Windows-1250. Przy wyłączonym przycinaniu pokazuje ostrzeżenie o każdym zbyt długim polu; zwraca 0.
    // klucze (gdy podane) dostają Kod i teksty elementu do ostrzeżenia o kodzie wspólnym dla różnych kontrahentów.
    static int zapiszKontrahentaENOVA(StrumienWyjsciowy& plik, const c4_Exp_Ust_ENOVA& ustawienia,
                                      std::string_view wpis, KluczeKontrahentow* klucze = nullptr);

    // DokEwidencji dokumentu listy PLN (z relacjami procedur) i listy walutowej; zwracają 0. Dokument
    // z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu listy.
    int zapiszDokumentKrajowyENOVA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                   const c4_Exp_Ust_ENOVA& ustawienia);
    int zapiszDokumentWalutowyENOVA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                    const c4_Exp_Ust_ENOVA& ustawienia);

    // Kod alfa-2 -> identyfikator kraju enova365 (248 krajów).
    void wypelnijKodyKrajowENOVA();

    static const WariantEksportu wariant;

    std::map<std::string, std::string> kodyKrajowENOVA;
    PrzygotowanieEksportu dane;  // wybraneDokumenty()[0] (PLN) i [1] (waluta), mapaKontrahentow z numerami, plik

    // Numery kolejne; podnoszone przed użyciem, więc identyfikatory zaczynają się od 1.
    unsigned numerDokumentuEwidencji = 0;
    unsigned numerElementuEwidencji = 0;
    unsigned lpElementu = 0;
    unsigned numerPlatnosci = 0;
    unsigned numerRelacjiProcedury = 0;

private:
    // Cechy dokumentu, które czyta każda sekcja jego zapisu.
    struct ZapisDokumentu;

    // DokEwidencji jednego dokumentu (jeden wiersz pliku) i jego relacje procedur, sekcjami po kolei.
    int zapiszDokumentENOVA(const DokumentListy& wpis, StrumienWyjsciowy& plik, const c4_Exp_Ust_ENOVA& ustawienia,
                            bool walutowy);
    // Teksty dokumentu po zamianach; zwraca tekst daty wpływu.
    const GotowyTekst& ustawTekstyDokumentu(ZwartyDokument d, const std::string& wierszKontrahenta, bool wWalucie);
    // Otwarcie DokEwidencji: podmiot, definicja, opis rodzaju, numer, daty i wartość.
    void zapiszNaglowekDokumentu(StrumienWyjsciowy& plik, const ZapisDokumentu& z);
    // Platnosci: zobowiązanie z kierunkiem, sposobem zapłaty, terminem i kwotą.
    void zapiszPlatnosc(StrumienWyjsciowy& plik, const ZapisDokumentu& z, bool pelnaTabelaForm);
    // Odwołanie do kontrahenta dokumentu: "<znacznik>Kontrahent_numer</znacznik>".
    void zapiszOdwolanieDoKontrahenta(StrumienWyjsciowy& plik, Literal znacznik);
    // NagEwidencjiVATAkcyzy: sumy dokumentu, kraj wydania i elementy stawek.
    void zapiszNaglowekVAT(StrumienWyjsciowy& plik, const ZapisDokumentu& z);
    void zapiszElementyStawek(StrumienWyjsciowy& plik, const ZapisDokumentu& z);
    // RelProceduraVAT oznaczeń JPK_V7 dokumentu krajowego.
    void zapiszRelacjeProcedur(StrumienWyjsciowy& plik, const ZapisDokumentu& z, std::string_view kodyJpk);
    // Numer kontrahenta z wiersza kontrahenta wpisu (ostatnie pole); dokument bez wiersza wskazuje kontrahenta
    // "Sprzedaż detaliczna", który jest w pliku zawsze.
    std::string_view numerKontrahenta(const std::string& wierszKontrahenta) const;

    // Tekst Windows-1250 w UTF-8 z zamianami znaków XML do cel: pole powtarzane w dokumencie zamieniane raz.
    void ustawTekstXml(GotowyTekst& cel, std::string_view tekst);

    std::string bufor;
    // Teksty bieżącego dokumentu po zamianach: numer, numer kontrahenta, daty, termin, waluta.
    GotowyTekst numerXml, kontrahentXml, wystawienieXml, wplywXml, sprzedazXml, terminXml, walutaXml;
    GotowyTekst walutaPLN;  // "PLN": waluta kwot dokumentu bez danych walutowych i sum nagłówka VAT
    // Procedury tabeli zakupu albo sprzedaży wśród kodów JPK (kolejne dokumenty mają zwykle te same kody).
    PamiecOstatniego<std::uint64_t, std::tuple<bool, std::string>> bityProcedur;
    bool zapisano = false;
};
