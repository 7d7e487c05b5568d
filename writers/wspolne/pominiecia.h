// Dokumenty i kwoty wczytanego rejestru, które nie trafiły do pliku wyjściowego takie, jak w rejestrze: dokumenty
// pominięte (według powodu i rodzaju), kwoty stawek, na które format pliku nie ma miejsca, dokumenty, których sumy
// są inne niż suma stawek rejestru, stawki, których wiersze w pliku niosą inne kwoty niż rejestr, i dokumenty,
// których kwoty PLN program docelowy policzy z pliku inaczej niż w rejestrze. Wybór dokumentów i zestawienia
// dają pominięte dokumenty i składniki zestawień, zapis dokumentów (StawkiWPliku) resztę; okno główne dostaje
// jedno ostrzeżenie przed oknem wyniku i wie, czy w pliku jest jakikolwiek dokument.
// Kwoty okno podaje ze znakiem: w wierszu stawki albo razem dodatnie i ujemne osobno, nic się nie znosi. Dokumenty
// liczy w rejestrze: zestawienie to dokumenty, z których je złożono, a dokument rejestru, który jest w pliku sam
// i w zestawieniu, liczy się raz.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/lista_wyboru.h"

// Koszyki stawek jako bity, w kolejności koszyki::wszystkie (23, 22, 8, 7, 5, 3, 0, ZW, NP, obca).
enum BitKoszyka : std::uint16_t {
    BIT_23 = 1u << 0,
    BIT_22 = 1u << 1,
    BIT_8 = 1u << 2,
    BIT_7 = 1u << 3,
    BIT_5 = 1u << 4,
    BIT_3 = 1u << 5,
    BIT_0 = 1u << 6,
    BIT_ZW = 1u << 7,
    BIT_NP = 1u << 8,
    BIT_OBCEJ = 1u << 9,
};
inline constexpr std::size_t LICZBA_KOSZYKOW = 10;

// Powody w kolejności, w jakiej ostrzeżenie je wymienia.
enum class PowodPominiecia : unsigned char {
    brakMiejsca,  // rodzaj, na który format nie ma miejsca
    wylaczony,    // rodzaj wyłączony w ustawieniach eksportu
    bezNIP,       // FVSF, KFVSF bez NIP-u przy ustawieniu "tylko z NIP-em"
    bezKwot,      // wszystkie kwoty zerowe
    bezRodzaju,   // rodzaj nierozpoznany (jak w podsumowaniu wczytania): liczony bez rodzajów
};

// Dokument bez kwot: wszystkie kwoty (sumy, zapłata, koszyki stawek w PLN i w walucie, koszt zakupu) równe
// zeru; kurs i procent stawki obcej to nie kwoty. Kwota, która nie jest liczbą, nie jest zerem.
bool dokumentBezKwot(ZwartyDokument d);
// Żadna kwota nie jest mniejsza ani większa od zera (kwota, która nie jest liczbą, liczy się jak zero).
bool bezKwotRoznychOdZera(ZwartyDokument d);

// Zaokrąglenia dokumentu w groszach: grosz na każdy koszyk z kwotą (czytnik zaokrągla sumę i każdy koszyk
// osobno), co najmniej grosz.
long long groszeZaokraglen(ZwartyDokument d);

// Sumy dokumentu wobec sumy wszystkich jego stawek w rejestrze (netto, VAT, brutto): to, co czytnik przypisał
// stawkom. Różnica suma minus stawki liczy się, gdy przekracza zaokrąglenia czytnika (tolerancja w groszach;
// ujemna: groszeZaokraglen dokumentu), w obie strony, także przy sumie zerowej; różnica, która się nie liczy,
// jest zerem. Kwota, która nie jest liczbą, to zero groszy. Co z kwot stawek niesie plik, porównuje zapis
// dokumentu wiersz po wierszu (StawkiWPliku).
struct KwotyPozaStawkami {
    double roznice[3] = {};  // różnice, które się liczą
    double stawki[3] = {};   // suma stawek
    bool sa() const { return roznice[0] != 0.0 || roznice[1] != 0.0 || roznice[2] != 0.0; }
};
KwotyPozaStawkami policzKwotyPozaStawkami(ZwartyDokument d, long long tolerancja = -1);
// To samo przy sumie stawek już policzonej (netto, VAT, brutto koszyków po kolei koszyki::wszystkie).
KwotyPozaStawkami kwotyPozaStawkami(ZwartyDokument d, const double (&stawki)[3], long long tolerancja = -1);
// Prawie każdy dokument: sumy równe sumie stawek z dokładnością do śladów dodawania (wtedy różnic nie ma).
inline bool sumyRowneStawkom(ZwartyDokument d, const double (&stawki)[3]) {
    constexpr double POL_GROSZA = 0.005;
    const double sumy[3] = {d.sumaNetto(), d.sumaVAT(), d.sumaBrutto()};
    for (std::size_t i = 0; i < 3; ++i)
        if (!(sumy[i] - stawki[i] < POL_GROSZA && stawki[i] - sumy[i] < POL_GROSZA)) return false;
    return true;
}

// Stawka dokumentu, której wiersz w pliku niesie inne kwoty (netto, VAT, brutto) niż rejestr, albo której
// wiersza w pliku nie ma, choć format ma na nią miejsce. Kwoty w walucie wierszy pliku (PLN albo waluta
// dokumentu).
struct StawkaInnaWPliku {
    std::size_t koszyk = 0;       // w kolejności koszyki::wszystkie
    bool bezWiersza = false;
    bool bruttoLiczone = false;   // wiersz bez brutto: wPliku[2] liczy program docelowy z netto i VAT
    double wRejestrze[3] = {};
    double wPliku[3] = {};
    bool rozne[3] = {};
};

class Pominiecia {
public:
    // Ile rodzajów na powód, numerów dokumentów na stawkę, dokumentów z kwotami poza stawkami albo z kursem
    // i znaków tekstu z dokumentu wymienia okno.
    static constexpr std::size_t WYMIENIANYCH_RODZAJOW = 10;
    static constexpr std::size_t WYMIENIANYCH_NUMEROW = 3;
    static constexpr std::size_t WYMIENIANYCH_DOKUMENTOW = 5;
    static constexpr std::size_t ZNAKOW_TEKSTU = 40;

    // Nowe generowanie z tyloma wczytanymi dokumentami.
    void rozpocznij(std::size_t wczytanych);
    void dokumentPominiety(std::string_view rodzaj, PowodPominiecia powod);

    // Składnik zestawienia: dokument rejestru i bity jego kwot stawek różnych od zera (bit 3 * koszyk + kwota,
    // kwota: 0 netto, 1 VAT, 2 brutto).
    struct Skladnik {
        std::size_t numer;
        std::uint32_t kwoty;
    };
    static std::uint32_t bityKwot(ZwartyDokument d);
    // Dokumenty z kwotami ze znakiem: dokumenty rejestru (bez powtórzeń), dokumenty pliku i pierwsze
    // WYMIENIANYCH_NUMEROW numery.
    struct KwotaZeZnakiem {
        double dodatnie = 0.0, ujemne = 0.0;  // w groszach dokumentu: faktura i jej korekta się nie znoszą
        void dodaj(double kwota);
    };
    struct KwotyDokumentow {
        std::size_t dokumentow = 0;
        std::size_t wpisow = 0;
        KwotaZeZnakiem kwoty[3];
        std::vector<std::string> numery;
        void wpis(std::string_view numer, const double (&kwoty)[3]);
    };
    // Zestawienie (SMRDF, MZKRFoFVS) z jego składnikami, każdym ocenionym tak, jak byłby oceniony sam w pliku
    // (policzKwotyPozaStawkami z jego własnymi zaokrągleniami): zaokrąglenia setek raportów nie składają się
    // w zestawieniu w brak, a brak jednego raportu nie ginie w tolerancji, która rośnie z liczbą raportów.
    struct Zestawienie {
        std::string rodzaj;
        bool odejmuje = false;  // zestawienie z ujemnymi kwotami składników (MZKRFoFVS): ich różnice też ujemne
        std::vector<Skladnik> skladniki;
        KwotyDokumentow roznice;            // składniki z różnicą sum i stawek i ich różnice
        std::vector<std::size_t> zRoznica;  // numery tych składników w rejestrze
        void dodaj(ZwartyDokument d, std::size_t numer);
    };
    // Zestawienie tego generowania (przed zapisem dokumentów).
    void zestawienie(Zestawienie z);
    // Zestawienie rodzaju dodane do pliku (z jego składnikami); nullptr: żadnego.
    const Zestawienie* zestawienieRodzaju(std::string_view rodzaj) const;

    // Dokument w pliku (numer: pozycja w rejestrze albo SPOZA_REJESTRU przy zestawieniu): sumy wobec stawek
    // rejestru, do ostrzeżenia, gdy różnica się liczy. Zestawienie: dokładnie wtedy, gdy do ostrzeżenia
    // trafiłyby jego składniki zapisane osobno, z sumami i stawkami zestawienia, składnikami z różnicą i ich
    // kwotami.
    void sumyDokumentu(ZwartyDokument d, std::size_t numer);
    // To samo przy sumie stawek rejestru już policzonej (jak w kwotyPozaStawkami).
    void sumyDokumentu(ZwartyDokument d, std::size_t numer, const double (&stawki)[3]);
    // Kwoty koszyka (w kolejności koszyki::wszystkie), na który format nie ma miejsca w dokumencie w pliku.
    void kwotyBezMiejsca(ZwartyDokument d, std::size_t numer, std::size_t koszyk);
    // Stawki dokumentu w pliku, których wiersze niosą inne kwoty niż rejestr.
    void stawkiInneWPliku(ZwartyDokument d, std::size_t numer, std::span<const StawkaInnaWPliku> stawki);
    // Dokument w pliku, którego kwoty PLN program docelowy liczy sam: netto, VAT i brutto w walucie zapisane
    // z miejscamiKwot miejscami razy kurs zapisany z miejscamiKursu, zaokrąglone do groszy. Dokument, w którym
    // któraś z nich jest inna niż w rejestrze, do ostrzeżenia.
    void kursWPliku(ZwartyDokument d, int miejscaKursu, int miejscaKwot);
    // Dokument pominięty w wyborze, którego kwoty weszły do zestawienia (raport dobowy wyłączony przy włączonym
    // SMRDF): w pliku przez zestawienie, gdy zestawienie do niego trafi.
    void skladnikZestawienia(std::string_view zestawienie, std::string_view rodzaj, PowodPominiecia powod);
    // Zestawienie w pliku: jego składniki nie są już pominięte.
    void zestawienieDodane(std::string_view zestawienie);
    // Zestawienie, którego eksport jednak nie zapisał: jego składniki znów pominięte.
    void zestawieniePominiete(std::string_view zestawienie);

    // Dokumenty rejestru w pliku (także przez zestawienie) i zestawienia.
    std::size_t dokumentowWPliku() const;
    // Tekst ostrzeżenia, najwyżej na wysokość ekranu (tekst_okna.h); pusty, gdy cały rejestr trafił do pliku
    // z każdą kwotą.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    struct Pominiete {
        std::string rodzaj;
        PowodPominiecia powod;
        std::size_t liczba;
    };
    // Dokument z różnicą sum i stawek: sumy, stawki, przy zestawieniu jego składniki z różnicą.
    struct ZRoznica {
        std::string numer;
        double sumy[3], stawki[3];
        KwotyDokumentow skladniki;  // zestawienie: składniki z różnicą
    };
    struct InneWPliku {
        std::string numer;
        std::vector<StawkaInnaWPliku> stawki;
    };
    // Dokument z kwotami PLN, które program docelowy policzy inaczej: kursy z przecinkiem (pełny i jak w pliku),
    // kwoty w programie docelowym i w rejestrze (netto, VAT, brutto) i które z nich się różnią.
    struct InnyKurs {
        std::string numer, kurs, kursWPliku;
        double wProgramie[3], wRejestrze[3];
        bool rozne[3];
    };
    struct Grupa {
        std::string rodzaj;
        std::vector<Pominiete> skladniki;  // pominięte w wyborze, według rodzaju i powodu
        bool wPliku = false;
    };
    Grupa& grupa(std::string_view rodzaj);
    // Składniki zestawienia do pliku (z pominiętych) albo z powrotem do pominiętych.
    void przeniesSkladniki(Grupa& z, bool doPliku);
    // Wpis pominiętych rodzaju i powodu (nowy na końcu, z liczbą 0).
    Pominiete& wpis(std::string_view rodzaj, PowodPominiecia powod);
    // Dokumenty rejestru, które dokument pliku wnosi do wiersza okna (bit: który wiersz): sam dokument albo
    // składniki zestawienia z kwotami z maski; każdy dokument rejestru raz na wiersz.
    std::size_t nowychDokumentow(ZwartyDokument d, std::size_t numer, std::uint32_t maskaKwot, unsigned bit);
    bool nowy(std::size_t numer, unsigned bit);

    std::size_t wczytanych = 0;
    std::size_t pominietych = 0;     // bez składników zestawień w pliku
    std::size_t wZestawieniach = 0;  // składniki zestawień w pliku
    std::vector<Pominiete> pominiete;  // w kolejności pierwszego pominięcia; liczba 0: wszystkie w zestawieniach
    std::vector<Grupa> grupy;
    std::vector<Zestawienie> zestawienia;
    std::size_t ostatniePominiete = 0;  // kolejne pominięcia mają zwykle ten sam rodzaj i powód
    // Dokumenty rejestru policzone w wierszach okna (bity: koszyki stawek bez miejsca, sumy, stawki w pliku);
    // puste, dopóki żaden nie trafił do okna.
    std::vector<std::uint16_t> policzone;
    std::array<KwotyDokumentow, LICZBA_KOSZYKOW> utracone;  // w kolejności koszyków
    std::vector<ZRoznica> pozaStawkami;   // pierwsze WYMIENIANYCH_DOKUMENTOW
    std::size_t wpisowPozaStawkami = 0;
    KwotyDokumentow pozaStawkamiRazem;
    std::vector<InneWPliku> inneWPliku;   // pierwsze WYMIENIANYCH_DOKUMENTOW
    std::size_t wpisowInnychWPliku = 0;
    KwotyDokumentow inneWPlikuRazem;
    std::vector<InnyKurs> inneKursy;   // pierwsze WYMIENIANYCH_DOKUMENTOW
    std::size_t dokumentowZInnymKursem = 0;
};
