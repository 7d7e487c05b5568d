// Dokumenty i kwoty wczytanego rejestru, które nie trafiły do pliku wyjściowego: dokumenty pominięte
// (według powodu i rodzaju), kwoty stawek, na które format pliku nie ma miejsca, dokumenty, których sumy są inne
// niż suma stawek, dokumenty, których wiersze stawek w pliku nie niosą części kwot stawek (VAT bez pola, brutto
// wiersza inne niż netto i VAT), i dokumenty, których kwoty PLN program docelowy policzy z pliku inaczej niż
// w rejestrze. Przygotowanie eksportu zbiera je przy wyborze dokumentów i przy zestawieniach; okno główne dostaje
// jedno ostrzeżenie przed oknem wyniku i wie, czy w pliku jest jakikolwiek dokument.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"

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

// Kiedy eksport pisze wiersz stawki koszyka: przy brutto różnym od zera (zwykle), przy netto albo VAT różnym od
// zera (pozycje rejestru Optimy i bloki WAPRO, także korekta samego VAT) albo zawsze (SuperKsięga: element każdej
// stawki, na którą ma miejsce).
enum class WierszStawki : unsigned char { przyBrutto, przyNettoLubVat, zawsze };

// Pola wiersza stawki w pliku: koszyki, których wiersz nie niesie VAT (format nie ma na niego pola albo pisze
// zero: 0%, ZW, NP w niektórych formatach), i czy wiersz ma własne brutto (bez niego program docelowy liczy brutto
// wiersza z netto i VAT). Domyślnie wiersz niesie netto, VAT i brutto koszyka.
struct PolaWierszaStawki {
    std::uint16_t koszykiBezVat = 0;
    bool brutto = true;
};

// Zaokrąglenia dokumentu w groszach: grosz na każdy koszyk z kwotą (czytnik zaokrągla sumę i każdy koszyk
// osobno), co najmniej grosz.
long long groszeZaokraglen(ZwartyDokument d);

// Sumy dokumentu wobec sumy jego stawek w PLN (netto, VAT, brutto). Stawki to koszyki, z których eksport pisze
// wiersz (wiersz), i koszyki bez miejsca w formacie (bity koszykiBezMiejsca: ich kwoty wymienia osobny akapit
// ostrzeżenia). Różnica suma minus stawki liczy się, gdy przekracza zaokrąglenia (tolerancja w groszach; ujemna:
// groszeZaokraglen dokumentu), w obie strony, także przy sumie zerowej; różnica, która się nie liczy, jest zerem.
// Kwota, która nie jest liczbą, to zero groszy.
// Obok tego wiersze stawek, jak je niesie plik (pola): kwoty stawek rejestru, których wiersze w pliku nie niosą
// (stawki minus wiersze w pliku), liczą się, gdy przekraczają zaokrąglenia i gdy program docelowy zobaczy je
// w tej samej kwocie sum dokumentu (suma minus wiersze w pliku też ponad zaokrąglenia).
// Każda kwota to trójka netto, VAT, brutto.
struct KwotyPozaStawkami {
    double roznice[3] = {};  // różnice, które się liczą
    double stawki[3] = {};   // suma stawek
    double wPliku[3] = {};   // suma wierszy stawek w pliku
    double pozaWierszami[3] = {};  // kwoty stawek, których wiersze w pliku nie niosą, i które się liczą
    bool sa() const { return niezerowa(roznice); }
    bool saPozaWierszami() const { return niezerowa(pozaWierszami); }

private:
    static bool niezerowa(const double (&t)[3]) { return t[0] != 0.0 || t[1] != 0.0 || t[2] != 0.0; }
};
KwotyPozaStawkami policzKwotyPozaStawkami(ZwartyDokument d, long long tolerancja = -1,
                                          WierszStawki wiersz = WierszStawki::przyBrutto,
                                          std::uint16_t koszykiBezMiejsca = 0, PolaWierszaStawki pola = {});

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
    // Dokument w pliku; koszykiBezMiejsca: bity koszyków, których format dla niego nie ma.
    void kwotyBezMiejsca(ZwartyDokument d, std::uint16_t koszykiBezMiejsca);
    // Dokumenty z kwotami razem bez względu na znak (korekta nie znosi faktury: kwoty obu nie trafiły do pliku)
    // i pierwszymi WYMIENIANYCH_NUMEROW numerami.
    struct KwotyDokumentow {
        std::size_t dokumentow = 0;
        double netto = 0.0, vat = 0.0, brutto = 0.0;
        std::vector<std::string> numery;
        void dodaj(std::string_view numer, double n, double v, double b);
    };
    // Składniki zestawienia, każdy oceniony tak, jak byłby oceniony sam w pliku (policzKwotyPozaStawkami z jego
    // własnymi zaokrągleniami): z różnicą sum i stawek i z kwotami stawek, których wiersze w pliku nie niosą.
    // Zaokrąglenia setek raportów nie składają się w zestawieniu w brak, a brak jednego raportu nie ginie
    // w tolerancji, która rośnie z liczbą raportów.
    struct RozniceSkladnikow {
        KwotyDokumentow pozaStawkami, pozaWierszami;
        void dodaj(ZwartyDokument d, const KwotyPozaStawkami& k);
    };

    // Dokument w pliku i różnica jego sum i stawek (policzKwotyPozaStawkami): dokument z różnicą albo z kwotami
    // stawek bez miejsca w wierszach pliku do ostrzeżenia.
    void kwotyPozaStawkami(ZwartyDokument d, const KwotyPozaStawkami& k);
    // Zestawienie w pliku: do ostrzeżenia dokładnie wtedy, gdy do ostrzeżenia trafiłyby jego składniki zapisane
    // osobno, z sumami i stawkami zestawienia, składnikami z różnicą i ich kwotami.
    void kwotyPozaStawkami(ZwartyDokument zestawienie, const KwotyPozaStawkami& k, const RozniceSkladnikow& skladniki);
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
    // Tekst ostrzeżenia; pusty, gdy cały rejestr trafił do pliku z każdą kwotą.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    struct Pominiete {
        std::string rodzaj;
        PowodPominiecia powod;
        std::size_t liczba;
    };
    // Wiersz kwot (liczba dokumentów, netto, VAT, brutto, numery) za początkiem wiersza.
    static void dopiszKwotyDokumentow(std::string& tekst, const KwotyDokumentow& k);
    // Dokument w akapicie różnic: dwie trójki kwot (netto, VAT, brutto) do wiersza okna, przy zestawieniu jego
    // składniki z różnicą.
    struct ZRoznica {
        std::string numer;
        double pierwsze[3], drugie[3];
        KwotyDokumentow skladniki;
    };
    // Akapit dokumentów z różnicą: pierwsze WYMIENIANYCH_DOKUMENTOW, liczba wszystkich i różnice razem bez względu
    // na znak.
    struct DokumentyZRoznica {
        std::vector<ZRoznica> wymienione;
        std::size_t dokumentow = 0;
        double razem[3] = {};
        void dodaj(std::string_view numer, const double (&pierwsze)[3], const double (&drugie)[3],
                   const double (&roznice)[3], const KwotyDokumentow* skladniki);
    };
    // Dokument z kwotami PLN, które program docelowy policzy inaczej: kursy z przecinkiem (pełny i jak w pliku),
    // kwoty w programie docelowym i w rejestrze (netto, VAT, brutto) i które z nich się różnią.
    struct InnyKurs {
        std::string numer, kurs, kursWPliku;
        double wProgramie[3], wRejestrze[3];
        bool rozne[3];
    };

    struct Zestawienie {
        std::string rodzaj;
        std::vector<Pominiete> skladniki;  // pominięte w wyborze, według rodzaju i powodu
        bool wPliku = false;
    };
    Zestawienie& zestawienie(std::string_view rodzaj);
    // Składniki zestawienia do pliku (z pominiętych) albo z powrotem do pominiętych.
    void przeniesSkladniki(Zestawienie& z, bool doPliku);
    // Wpis pominiętych rodzaju i powodu (nowy na końcu, z liczbą 0).
    Pominiete& wpis(std::string_view rodzaj, PowodPominiecia powod);

    std::size_t wczytanych = 0;
    std::size_t pominietych = 0;     // bez składników zestawień w pliku
    std::size_t wZestawieniach = 0;  // składniki zestawień w pliku
    std::vector<Pominiete> pominiete;  // w kolejności pierwszego pominięcia; liczba 0: wszystkie w zestawieniach
    std::vector<Zestawienie> zestawienia;
    std::size_t ostatniePominiete = 0;  // kolejne pominięcia mają zwykle ten sam rodzaj i powód
    std::array<KwotyDokumentow, 10> utracone;  // w kolejności koszyków
    DokumentyZRoznica pozaStawkami;       // sumy i stawki
    DokumentyZRoznica pozaWierszami;      // stawki w rejestrze i wiersze w pliku
    std::vector<InnyKurs> inneKursy;   // pierwsze WYMIENIANYCH_DOKUMENTOW
    std::size_t dokumentowZInnymKursem = 0;
};
