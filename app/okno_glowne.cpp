#include "app/okno_glowne.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "app/czytniki_formatow.h"
#include "app/eksporty_formatow.h"
#include "app/komunikaty_okna_glownego.h"
#include "app/okna_podmiotow.h"
#include "app/porownanie_kontrahentow.h"
#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/ustawienia_ogolne.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/kontrolki.h"
#include "model/podsumowanie.h"
#include "model/sciezki.h"
#include "model/zrzut_rejestru.h"
#include "platform/kursor_czekania.h"
#include "platform/okna_komunikatow.h"
#include "readers/wspolne/wczytanie.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "settings/polecenia_ustawien.h"
#include "writers/wspolne/sciezki_generowania.h"

UslugiOknaGlownego uslugiOknaGlownego;

namespace {

using namespace komunikaty_okna;
using platforma::KOM_DRUGI_PRZYCISK_DOMYSLNY;
using platforma::KOM_IKONA_INFORMACJA;
using platforma::KOM_IKONA_OSTRZEZENIE;
using platforma::KOM_MODALNY_ZADANIA;
using platforma::KOM_OK;
using platforma::KOM_TAK_NIE;

// Okno główne wykonuje jedno polecenie naraz. Okno wyboru pliku czytnika i kartoteki nie ma właściciela, a wiele
// okien komunikatów nie ma właściciela ani trybu zadaniowego: póki są otwarte, okno główne przyjmuje kliknięcia.
// Polecenie operatora, które przyjdzie w trakcie innego, jest pomijane (dwa okna wyboru wczytałyby ten sam plik
// dwa razy, zamknięcie zwolniłoby rejestr, na którym czytnik pracuje); przechodzą tylko polecenia, które trwające
// polecenie wysyła samo.
bool polecenieWToku = false;
bool nastepneOdPolecenia = false;  // następne wejście do obsluzPolecenie to wysłane przez wyslij
bool zamykanieOknaPoleceniem = false;

void wyslij(int id) {
    nastepneOdPolecenia = true;
    if (uslugiOknaGlownego.wyslijPolecenie)
        uslugiOknaGlownego.wyslijPolecenie(id);
    else
        obsluzPolecenie(id);
    nastepneOdPolecenia = false;
}

// Na czas polecenia operatora: polecenieWToku ustawione, po nim (także po wyjątku) zdjęte.
class TrwaniePolecenia {
public:
    TrwaniePolecenia() : zewnetrzne(!std::exchange(polecenieWToku, true)) {}
    ~TrwaniePolecenia() {
        if (zewnetrzne) polecenieWToku = false;
    }
    TrwaniePolecenia(const TrwaniePolecenia&) = delete;
    TrwaniePolecenia& operator=(const TrwaniePolecenia&) = delete;

private:
    bool zewnetrzne;
};

void odswiez() {
    if (uslugiOknaGlownego.odswiezOkno) uslugiOknaGlownego.odswiezOkno();
}


void nowaPustaListaDokumentow() {
    zwolnijListeDokumentow(wczytaneDokumenty);
    wczytaneDokumenty = new ListaDokumentow();
}

// Domyślny format podmiotu na liście: wyszukiwanie przedrostkiem listy, kod z tekstu listy.
std::string wybierzDomyslnyFormat(platforma::Uchwyt lista, const std::string& nazwa, bool wejscie) {
    const int indeks = platforma::znajdzElementListy(lista, nazwa);
    platforma::wybierzElementListy(lista, indeks);
    if (indeks < 0) return "";
    const std::string tekst = platforma::tekstElementuListy(lista, indeks);
    return wejscie ? ustawieniaOgolne->kodFormatuWejsciowegoZNazwy(tekst)
                   : ustawieniaOgolne->kodFormatuWyjsciowegoZNazwy(tekst);
}

void usunPodmiotPoPytaniu() {
    const int odpowiedz = platforma::pokazKomunikat(
        nullptr, CZY_USUNAC_PODMIOT, TYTUL_UWAGA_WIELKIE,
        KOM_TAK_NIE | KOM_DRUGI_PRZYCISK_DOMYSLNY | KOM_IKONA_OSTRZEZENIE | KOM_MODALNY_ZADANIA);
    if (odpowiedz != platforma::ODP_TAK) return;
    KursorCzekania kursor;
    // Bez bieżącego podmiotu nie ma czego usunąć: formaty i dokumenty zostają, jakie były.
    if (!czyWybranoPodmiot()) return;
    // Wiersze ustawień znikają zawsze, jakiejkolwiek klasy jest bieżący obiekt.
    usunUstawieniaEksportuPodmiotu(podmioty->idPodmiotu);
    podmioty->usunPodmiot();
    podmioty->odswiezListePodmiotow();
    wyslij(POLECENIE_WYBIERZ_PODMIOT);
}

void wybierzPodmiotZListy() {
    if (!podmioty) return;
    podmioty->wybierzPodmiot(pobierzTekstKontrolki(listaPodmiotow));
    platforma::wybierzElementListy(listaFormatowWyjsciowych, -1);
    kodFormatuWejsciowego = wybierzDomyslnyFormat(
        listaFormatowWejsciowych, ustawieniaOgolne->nazwaFormatuWejsciowego(podmioty->domyslnyKodWejscia), true);
    wyslij(POLECENIE_USUN_DOKUMENTY);
    kodFormatuWyjsciowego = wybierzDomyslnyFormat(
        listaFormatowWyjsciowych, ustawieniaOgolne->nazwaFormatuWyjsciowego(podmioty->domyslnyKodWyjscia), false);
    wyslij(POLECENIE_PRZEBUDUJ_USTAWIENIA);
    odswiez();
}

// Polecenia 124 i 126: zmiana formatu (albo podmiotu) z listy.
void zmienFormatZListy(bool wejscie) {
    platforma::Uchwyt lista = wejscie ? listaFormatowWejsciowych : listaFormatowWyjsciowych;
    const int indeks = platforma::wybranyElementListy(lista);
    if (indeks < 0 || !ustawieniaOgolne || !podmioty) return;
    const std::string tekst = platforma::tekstElementuListy(lista, indeks);
    const std::string kod = wejscie ? ustawieniaOgolne->kodFormatuWejsciowegoZNazwy(tekst)
                                    : ustawieniaOgolne->kodFormatuWyjsciowegoZNazwy(tekst);
    const std::string podmiot = pobierzTekstKontrolki(listaPodmiotow);
    std::string& biezacyKod = wejscie ? kodFormatuWejsciowego : kodFormatuWyjsciowego;
    if (kod == biezacyKod && podmiot == podmioty->nazwaPodmiotu) return;
    biezacyKod = kod;
    podmioty->nazwaPodmiotu = podmiot;
    wyslij(wejscie ? POLECENIE_USUN_DOKUMENTY : POLECENIE_PRZEBUDUJ_USTAWIENIA);
}

void usunWczytaneDokumenty() {
    if (wczytaneDokumenty && liczbaDokumentow(*wczytaneDokumenty) > 0)
        platforma::pokazKomunikat(nullptr, DOKUMENTY_USUNIETE, TYTUL_UWAGA_WIELKIE, KOM_OK | KOM_IKONA_OSTRZEZENIE);
    // Po odrzuceniu dokumentów nie ma też wczytanego pliku: inaczej generowanie utworzyłoby pusty plik
    // i ogłosiło sukces. Ścieżka i nazwa w polu pliku wyjściowego znikają razem z nim.
    nowaPustaListaDokumentow();
    plikWczytany = false;
    sciezkaPlikuWejsciowego.clear();
    platforma::ustawTekstOkna(poleNazwyPlikuWyjsciowego, std::string());
    odswiez();
}

// Nowa lista wczytania w miejsce rejestru poprzedniego wczytania, z jego ścieżką i flagą wczytanego pliku.
// Liczniki podsumowania i pole nazwy nowego wczytania są już na miejscu.
void przyjmijWczytanie(std::unique_ptr<ListaDokumentow> lista, Wczytanie& wczytanie) noexcept {
    zwolnijListeDokumentow(wczytaneDokumenty);
    wczytaneDokumenty = lista.release();
    plikWczytany = true;
    sciezkaPlikuWejsciowego.swap(wczytanie.sciezka);
}

void zapiszBazeGdyWczytano() {
    if (plikWczytany && bazaKontrahentow) bazaKontrahentow->zapisz();
}

void wczytajPlikWejsciowy() {
    if (!czyWybranoPodmiot()) {
        platforma::pokazInformacje(nullptr, NAJPIERW_WYBIERZ_PODMIOT, TYTUL_ZLA_OPCJA);
        return;
    }
    if (kodFormatuWejsciowego.empty()) {
        platforma::pokazInformacje(nullptr, WYBIERZ_FORMAT_WEJSCIOWY, TYTUL_ZLA_OPCJA);
        return;
    }
    // Nowy rejestr powstaje obok poprzedniego i zastępuje go dopiero po udanym wczytaniu: nieudane wczytanie
    // (błąd pliku, anulowany wybór, brak pamięci, plik bez dokumentów) zostawia poprzedni w całości, także
    // folder, do którego okno wyboru przeniosło bieżący katalog, a zrzut rejestru odrzuconego pliku nie zastępuje
    // wcześniejszego. Liczniki podsumowania ma każde wczytanie swoje.
    std::string katalog;
    std::unique_ptr<ListaDokumentow> lista;
    try {
        katalog = platforma::biezacyKatalog();
        lista = std::make_unique<ListaDokumentow>();
    } catch (const std::bad_alloc&) {
        pokazBrakPamieciPrzyWczytaniu();  // nic jeszcze nie zmienione
        return;
    }
    Wczytanie wczytanie(*lista);
    bool bezDokumentow = false;
    {
        KoniecWczytania koniec = KoniecWczytania::odrzucono;
        try {
            koniec = uruchomCzytnik(kodFormatuWejsciowego, wczytanie);
            // Plik bez żadnego dokumentu (czytnik pokazał już podsumowanie z zerem) to nieudane wczytanie.
            bezDokumentow = koniec == KoniecWczytania::wczytano && lista->empty();
            if (koniec == KoniecWczytania::wczytano && !bezDokumentow && !wczytanie.nazwaWyjsciowa.empty())
                platforma::ustawTekstOkna(poleNazwyPlikuWyjsciowego, wczytanie.nazwaWyjsciowa);
        } catch (const std::bad_alloc&) {
            // Brak pamięci poza przebiegiem czytnika (okno wyboru I01, pole nazwy): ta sama droga.
            koniec = odrzucWczytaniePoBrakuPamieci(*lista);
            bezDokumentow = false;
        }
        if (koniec == KoniecWczytania::wczytano && !bezDokumentow) {
            przyjmijWczytanie(std::move(lista), wczytanie);
            wczytanie.zrzut.przyjmij();
        } else {
            lista.reset();
            wczytanie.zrzut = ZrzutOdczytanych();  // plik tymczasowy zrzutu usunięty, plik zrzutu zostaje
            try {
                platforma::ustawBiezacyKatalog(katalog);
            } catch (...) {
                // Bez pamięci na ścieżkę katalog zostaje; pliki obok rejestru idą i tak pełną ścieżką.
            }
        }
    }
    if (bezDokumentow) platforma::pokazOstrzezenie(oknoGlowne, PLIK_WEJSCIOWY_BEZ_DOKUMENTOW, TYTUL_UWAGA_WYKRZYKNIK);
}

bool wynikGenerowaniaPokazany = false;
// Pliki pomocnicze, które generowanie zapisuje (włączone): okno wyniku mówi przy części niezapisanych, które pliki
// w folderze są nowe, a które zostały z wcześniejszego generowania.
std::vector<std::string> plikiPomocniczeGenerowania;

// Przeszkoda zapisu, którą program rozpoznał, z tym, co operator może zrobić; nullptr: nieznana.
const char* opisPrzeszkody(platforma::PrzeszkodaZapisu przeszkoda, bool wyjsciowy) {
    switch (przeszkoda) {
        case platforma::PrzeszkodaZapisu::plikWUzyciu:
            return PLIK_W_UZYCIU;
        case platforma::PrzeszkodaZapisu::folderONazwie:
            return wyjsciowy ? FOLDER_ZAMIAST_WYJSCIOWEGO : FOLDER_ZAMIAST_POMOCNICZEGO;
        default:
            return nullptr;
    }
}

void dopiszNiezapisany(std::string& tekst, const char* poczatek, const std::string& sciezka,
                       platforma::PrzeszkodaZapisu przeszkoda, bool wyjsciowy) {
    tekst.append(poczatek).append(sciezka);
    if (const char* opis = opisPrzeszkody(przeszkoda, wyjsciowy)) tekst.append("\r\n\r\n").append(opis);
}

// Sukces tylko, gdy plik wyjściowy i włączone pliki pomocnicze zapisano w całości, a w pliku jest dokument;
// plik bez żadnego dokumentu to ostrzeżenie zamiast sukcesu. Niezapisany plik: błąd z nazwą każdego
// niezapisanego pliku i rozpoznaną przeszkodą (przy zapisanym pliku wyjściowym po tekście sukcesu albo
// ostrzeżenia). Przy niezapisanym pliku wyjściowym pliki pomocnicze zostają, jakie były, i okno je wymienia.
void pokazWynikGenerowania(bool zapisano, bool bezDokumentow) {
    wynikGenerowaniaPokazany = true;
    const char* wynik = bezDokumentow ? PLIK_WYJSCIOWY_BEZ_DOKUMENTOW : PLIK_UTWORZONY;
    if (zapisano && niezapisanePlikiPomocnicze.empty()) {
        if (bezDokumentow)
            platforma::pokazOstrzezenie(oknoGlowne, wynik, TYTUL_UWAGA_WYKRZYKNIK);
        else
            platforma::pokazInformacje(oknoGlowne, wynik, "");
        return;
    }
    std::string tekst;
    if (zapisano) {
        tekst = wynik;
        for (const NiezapisanyPlik& plik : niezapisanePlikiPomocnicze) {
            tekst.append("\r\n\r\n");
            dopiszNiezapisany(tekst, PLIK_POMOCNICZY_NIE_UTWORZONY, plik.sciezka, plik.przeszkoda, false);
        }
        // Plik wyjściowy zastąpiony, część pomocniczych nie: folder ma pliki z dwóch generowań.
        tekst.append("\r\n\r\n").append(PLIKI_Z_DWOCH_GENEROWAN).append(sciezkaPlikuWyjsciowego);
        for (const std::string& sciezka : plikiPomocniczeGenerowania) {
            const bool niezapisany = std::any_of(niezapisanePlikiPomocnicze.begin(), niezapisanePlikiPomocnicze.end(),
                                                 [&](const NiezapisanyPlik& p) { return p.sciezka == sciezka; });
            if (!niezapisany) tekst.append("\r\n").append(sciezka);
        }
        tekst.append(PLIKI_WCZESNIEJSZE);
        for (std::size_t i = 0; i < niezapisanePlikiPomocnicze.size(); ++i)
            tekst.append(i ? "\r\n" : "").append(niezapisanePlikiPomocnicze[i].sciezka);
    } else {
        dopiszNiezapisany(tekst, PLIK_NIE_UTWORZONY, sciezkaPlikuWyjsciowego, przeszkodaPlikuWyjsciowego, true);
        if (!niezapisanePlikiPomocnicze.empty()) {
            tekst.append("\r\n\r\n").append(POMOCNICZE_BEZ_ZMIAN);
            for (std::size_t i = 0; i < niezapisanePlikiPomocnicze.size(); ++i)
                tekst.append(i ? "\r\n" : "").append(niezapisanePlikiPomocnicze[i].sciezka);
        }
    }
    platforma::pokazBlad(oknoGlowne, tekst, TYTUL_BLAD_ZAPISU);
}

// Sprawdzenie plików, które generowanie by zapisało, zanim cokolwiek zapisze. Nazwa (z pola nazwy) z folderem albo
// dyskiem (plik wyjściowy zawsze powstaje w folderze pliku wejściowego), nazwa z samych odstępów i kropek i plik,
// który zastąpiłby plik wejściowy (tą samą ścieżką albo pod inną nazwą tego samego pliku: krótką nazwą 8.3, przez
// dowiązanie), dają okno i false:
// nic nie jest zapisane, rejestr zostaje. Wcześniejszy plik wyjściowy o tej nazwie (nie wczytany jako plik
// wejściowy) generowanie zastępuje, jak dotąd.
bool plikiGenerowaniaDozwolone(const OpisEksportu& eksport, const std::string& nazwa) {
    const SciezkiGenerowania sciezki = sciezkiGenerowania(*ustawieniaEksportu, *eksport.wariant, nazwa);
    plikiPomocniczeGenerowania = sciezki.pomocnicze;
    if (nazwa.find_first_of("\\/:") != std::string::npos) {
        platforma::pokazBlad(oknoGlowne, NAZWA_Z_FOLDEREM + nazwa + NAZWA_Z_FOLDEREM_KONIEC, TYTUL_UWAGA_WYKRZYKNIK);
        return false;
    }
    // Same odstępy i kropki to żadna nazwa: plik "   .epp" albo "..epp", którego operator nie chciał.
    if (!nazwa.empty() && nazwa.find_first_not_of(". ") == std::string::npos) {
        platforma::pokazBlad(oknoGlowne, NAZWA_BEZ_ZNAKOW + nazwa + NAZWA_BEZ_ZNAKOW_KONIEC, TYTUL_UWAGA_WYKRZYKNIK);
        return false;
    }
    if (sciezkaPlikuWejsciowego.empty()) return true;
    const auto plikWejsciowy = [](const std::string& sciezka) {
        return zapisZastapilbyPlik(sciezka, sciezkaPlikuWejsciowego);
    };
    const char* poczatek = WYJSCIOWY_ZASTAPILBY_WEJSCIOWY;
    const char* koniec = WYJSCIOWY_MUSI_MIEC_INNA_NAZWE;
    if (!plikWejsciowy(sciezki.wyjsciowy)) {
        if (std::none_of(sciezki.pomocnicze.begin(), sciezki.pomocnicze.end(), plikWejsciowy)) return true;
        poczatek = POMOCNICZY_ZASTAPILBY_WEJSCIOWY;
        koniec = POMOCNICZY_MA_STALA_NAZWE;
    }
    platforma::pokazBlad(oknoGlowne, poczatek + sciezkaPlikuWejsciowego + koniec, TYTUL_UWAGA_WYKRZYKNIK);
    return false;
}

void generujPlikWyjsciowy() {
    auto odmowa = [](const char* tekst) {
        platforma::pokazInformacje(oknoGlowne, tekst, TYTUL_ZLA_OPCJA);
    };
    if (!czyWybranoPodmiot()) return odmowa(NAJPIERW_WYBIERZ_PODMIOT_W);
    if (kodFormatuWejsciowego.empty()) return odmowa(WYBIERZ_FORMAT_WEJSCIOWY_W);
    if (kodFormatuWyjsciowego.empty()) return odmowa(WYBIERZ_FORMAT_WYJSCIOWY_W);
    // Nic nie wczytano od wyboru podmiotu albo formatu (nieudane wczytanie zostawia poprzedni stan).
    if (!wczytaneDokumenty || (!plikWczytany && wczytaneDokumenty->empty())) return odmowa(WCZYTAJ_PRAWIDLOWY_PLIK);
    if (!plikWczytany) {
        platforma::pokazBlad(oknoGlowne, PLIK_USZKODZONY, TYTUL_UWAGA_WYKRZYKNIK);
        return;
    }
    const std::string kod = kodWybranegoFormatuWyjsciowego();
    const OpisEksportu* eksport = eksportDlaKodu(kod);
    if (!eksport) return;
    if (!ustawieniaEksportu || ustawieniaEksportu->nazwaKlasy != eksport->nazwaKlasyUstawien) {
        platforma::pokazBlad(oknoGlowne, RZUTOWANIE, TYTUL_UWAGA_WYKRZYKNIK);
        return;
    }
    // Pole nazwy czytane raz na polecenie (bez cudzysłowów, średnik jako przecinek, z jednym ostrzeżeniem):
    // sprawdzenie plików i eksport dostają tę samą nazwę.
    const std::string nazwa = pobierzTekstPolaEdycji(poleNazwyPlikuWyjsciowego);
    if (!plikiGenerowaniaDozwolone(*eksport, nazwa)) return;
    wynikGenerowaniaPokazany = false;
    // Eksport przerwany przed ustaleniem ścieżki nie wymieni plików poprzedniego generowania.
    niezapisanePlikiPomocnicze.clear();
    bool zapisano = false;
    try {
        zapisano = eksport->generuj(*ustawieniaEksportu, pokazWynikGenerowania, nazwa);
    } catch (...) {
        zapisano = false;  // brak pamięci w trakcie: plik nie jest pełny
    }
    if (!wynikGenerowaniaPokazany) pokazWynikGenerowania(zapisano, false);
}

// Kartoteki kontrahentów, o które polecenie 217 pyta przed porównaniem, w kolejności pytań.
struct KartotekaFormatu {
    const char* kodFormatu;
    const char* nazwaKlasy;
    const char* pytanie;
    const char* informacjaPoOdmowie;
    const char* tytulBledu;
    bool (*czyKlasaKartoteki)(const c4_Exp_Ustawienia& ustawienia);
    // Opróżnia to, co kartoteka wypełnia, i ją wczytuje (obiekt jest klasy kartoteki).
    void (*wczytaj)(c4_Exp_Ustawienia& ustawienia);
};

template <class Klasa>
bool czyKlasy(const c4_Exp_Ustawienia& ustawienia) {
    return dynamic_cast<const Klasa*>(&ustawienia) != nullptr;
}

const KartotekaFormatu KARTOTEKI_KONTRAHENTOW[] = {
    {"E06", "c4_Exp_Ust_RAKS", PYTANIE_KARTOTEKA_RAKS, BEZ_KARTOTEKI_RAKS, TYTUL_BLEDU_RAKS, czyKlasy<c4_Exp_Ust_RAKS>,
     [](c4_Exp_Ustawienia& ustawienia) {
         auto& raks = static_cast<c4_Exp_Ust_RAKS&>(ustawienia);
         raks.kontaKontrahentow.clear();
         raks.numeryKontDostawcow.clear();
         raks.numeryKontOdbiorcow.clear();
         raks.wczytajKartotekeKontrahentow();
     }},
    {"E04", "c4_Exp_Ust_ENOVA", PYTANIE_KARTOTEKA_ENOVA, BEZ_KARTOTEKI_ENOVA, TYTUL_BLEDU_ENOVA,
     czyKlasy<c4_Exp_Ust_ENOVA>,
     [](c4_Exp_Ustawienia& ustawienia) {
         auto& enova = static_cast<c4_Exp_Ust_ENOVA&>(ustawienia);
         enova.kodyKontrahentow.clear();
         enova.wczytajKartotekeKontrahentow();
     }},
};

void zaproponujKartoteke(const KartotekaFormatu& kartoteka) {
    if (kodWybranegoFormatuWyjsciowego() != kartoteka.kodFormatu) return;
    if (ustawieniaEksportu->nazwaKlasy != kartoteka.nazwaKlasy || !kartoteka.czyKlasaKartoteki(*ustawieniaEksportu)) {
        platforma::pokazBlad(oknoGlowne, RZUTOWANIE, kartoteka.tytulBledu);
        return;
    }
    const int odpowiedz = platforma::pokazKomunikat(nullptr, kartoteka.pytanie, TYTUL_UWAGA_WIELKIE,
                                                    KOM_TAK_NIE | KOM_IKONA_OSTRZEZENIE | KOM_MODALNY_ZADANIA);
    if (odpowiedz != platforma::ODP_TAK) {
        platforma::pokazKomunikat(oknoGlowne, kartoteka.informacjaPoOdmowie, TYTUL_INFORMACJA,
                                  KOM_OK | KOM_IKONA_INFORMACJA);
        return;
    }
    KursorCzekania kursor;
    kartoteka.wczytaj(*ustawieniaEksportu);
}

void synchronizujKontrahentow() {
    if (!bazaKontrahentow) {
        platforma::pokazInformacje(nullptr, BRAK_DANYCH_KONTRAHENTOW, TYTUL_BRAK_DANYCH);
        return;
    }
    if (!wczytaneDokumenty) {
        platforma::pokazInformacje(nullptr, BRAK_PLIKU_WEJSCIOWEGO, TYTUL_BRAK_DOKUMENTOW);
        return;
    }
    if (!ustawieniaEksportu) {
        platforma::pokazInformacje(nullptr, BRAK_FORMATU_EXPORTU, TYTUL_BRAK_FORMATU);
        return;
    }
    porownanieKontrahentow.reset();
    for (const auto& kartoteka : KARTOTEKI_KONTRAHENTOW) zaproponujKartoteke(kartoteka);
    porownanieKontrahentow = std::make_unique<PorownanieKontrahentow>();
    if (uslugiOknaGlownego.pokazOknoPorownania) uslugiOknaGlownego.pokazOknoPorownania();
}

// Lista zmieniona przez operatora w trakcie polecenia (jej powiadomienie jest pomijane) wraca do tego, co program
// trzyma: podmiotu i kodów formatów. Inaczej pokazywałaby wybór, którego program nie zna, a Usuń, GENERUJ i
// POKAŻ USTAWIENIA pracowałyby na czymś innym niż to, co widać. Wybór ustawiony tu nie wysyła powiadomienia.
void przywrocWyborListy(int id) {
    platforma::Uchwyt lista = nullptr;
    std::string tekst;
    switch (id) {
        case POLECENIE_LISTA_PODMIOTOW:
            lista = listaPodmiotow;
            if (podmioty) tekst = podmioty->nazwaPodmiotu;
            break;
        case POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH:
            lista = listaFormatowWejsciowych;
            if (ustawieniaOgolne && !kodFormatuWejsciowego.empty())
                tekst = ustawieniaOgolne->nazwaFormatuWejsciowego(kodFormatuWejsciowego);
            break;
        case POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH:
            lista = listaFormatowWyjsciowych;
            if (ustawieniaOgolne && !kodFormatuWyjsciowego.empty())
                tekst = ustawieniaOgolne->nazwaFormatuWyjsciowego(kodFormatuWyjsciowego);
            break;
        default:
            return;
    }
    if (!lista) return;
    const int indeks = tekst.empty() ? -1 : znajdzDokladnyElementListy(lista, tekst);
    if (indeks != platforma::wybranyElementListy(lista)) platforma::wybierzElementListy(lista, indeks);
}

}  // namespace

void utworzObiektyWspolne(unsigned szerokoscEkranu) {
    katalogRoboczy = platforma::biezacyKatalog();
    szyfrator = new SzyfratorPlikow(SzyfratorPlikow::kluczInstalacji());
    podmioty = new RejestrPodmiotow(listaPodmiotow);
    ustawieniaOgolne = new UstawieniaOgolne(szerokoscEkranu);
    wypelnijListeFormatowWejsciowych(listaFormatowWejsciowych);
    wypelnijListeFormatowWyjsciowych(listaFormatowWyjsciowych);
    wyslij(POLECENIE_PRZEBUDUJ_USTAWIENIA);
}

void zwolnijObiektyWspolne() {
    zwolnijListeDokumentow(wczytaneDokumenty);
    delete podmioty;
    podmioty = nullptr;
    zwolnijBazeKontrahentow();
    delete ustawieniaOgolne;
    ustawieniaOgolne = nullptr;
    ustawieniaEksportu.reset();
    porownanieKontrahentow.reset();
    delete szyfrator;
    szyfrator = nullptr;
}

bool moznaZamknacOknoGlowne() { return !polecenieWToku || zamykanieOknaPoleceniem; }

bool czyPolecenieWToku() { return polecenieWToku; }

void obsluzPolecenie(int id) {
    if (!std::exchange(nastepneOdPolecenia, false) && polecenieWToku) {
        przywrocWyborListy(id);
        return;
    }
    TrwaniePolecenia trwanie;
    // Polecenia list, pytanie o usunięcie podmiotu i nieznane identyfikatory nie zmieniają kursora;
    // pozostałe pracują pod klepsydrą.
    bool podKursorem = false;
    switch (id) {
        case POLECENIE_DODAJ_PODMIOT:
        case POLECENIE_MODYFIKUJ_PODMIOT:
        case POLECENIE_WYBIERZ_PODMIOT:
        case POLECENIE_PRZEBUDUJ_USTAWIENIA:
        case POLECENIE_USUN_DOKUMENTY:
        case POLECENIE_POKAZ_USTAWIENIA:
        case POLECENIE_WCZYTAJ:
        case POLECENIE_GENERUJ:
        case POLECENIE_ZAPISZ_BAZE:
        case POLECENIE_ZAMKNIJ:
        case POLECENIE_SYNCHRONIZUJ:
            podKursorem = true;
            break;
        default:
            break;
    }
    std::optional<KursorCzekania> kursor;
    if (podKursorem) kursor.emplace();
    switch (id) {
        case POLECENIE_DODAJ_PODMIOT:
            if (uslugiOknaGlownego.pokazOknoDodajPodmiot) uslugiOknaGlownego.pokazOknoDodajPodmiot();
            break;
        case POLECENIE_MODYFIKUJ_PODMIOT:
            if (!czyWybranoPodmiot()) {
                platforma::pokazInformacje(nullptr, NAJPIERW_WYBIERZ_I_WCZYTAJ, TYTUL_ZLA_OPCJA);
            } else if (uslugiOknaGlownego.pokazOknoModyfikujPodmiot) {
                uslugiOknaGlownego.pokazOknoModyfikujPodmiot();
            }
            break;
        case POLECENIE_USUN_PODMIOT:
            usunPodmiotPoPytaniu();
            break;
        case POLECENIE_LISTA_PODMIOTOW:
            // Wybór dokładnie tej nazwy, nie pierwszej zaczynającej się tak samo.
            if (podmioty && platforma::wybranyElementListy(listaPodmiotow) >= 0 &&
                pobierzTekstKontrolki(listaPodmiotow) != podmioty->nazwaPodmiotu)
                wyslij(POLECENIE_WYBIERZ_PODMIOT);
            break;
        case POLECENIE_WYBIERZ_PODMIOT:
            wybierzPodmiotZListy();
            break;
        case POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH:
            zmienFormatZListy(false);
            break;
        case POLECENIE_PRZEBUDUJ_USTAWIENIA:
            przebudujUstawieniaEksportu();
            odswiez();
            break;
        case POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH:
            zmienFormatZListy(true);
            break;
        case POLECENIE_USUN_DOKUMENTY:
            usunWczytaneDokumenty();
            break;
        case POLECENIE_POKAZ_USTAWIENIA:
            pokazUstawieniaEksportu();
            break;
        case POLECENIE_WCZYTAJ:
            wczytajPlikWejsciowy();
            break;
        case POLECENIE_GENERUJ:
            generujPlikWyjsciowy();
            break;
        case POLECENIE_ZAPISZ_BAZE:
            zapiszBazeGdyWczytano();
            break;
        case POLECENIE_ZAMKNIJ:
            zapiszBazeGdyWczytano();
            if (uslugiOknaGlownego.zamknijOkno) {
                zamykanieOknaPoleceniem = true;
                uslugiOknaGlownego.zamknijOkno();
                zamykanieOknaPoleceniem = false;
            }
            break;
        case POLECENIE_SYNCHRONIZUJ:
            synchronizujKontrahentow();
            break;
        default:
            break;
    }
}
