// Strumień pliku wyjściowego eksportu: treść idzie do pliku kawałkami przez bufor, w miarę pisania.
// Strumień bez pliku (nigdy nie otwarty) zbiera całą treść w pamięci, np. dla sekcji w testach.
// Bez sprawdzania idą tylko stałe teksty (Literal: literały, z zamierzonymi CR LF) i teksty złożone już
// tymi regułami (GotowyTekst, WierszeSkladu, TekstXml). Każdy inny tekst trafia do pliku jako wartość: CR i LF
// stają się odstępem, więc tekst z pliku wejściowego nie zacznie nowego wiersza, sekcji ani klucza.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <emmintrin.h>

#include "platform/kopiowanie_bajtow.h"
#include "platform/pliki.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/literal.h"

namespace strumien_wyjsciowy_szczegoly {

using szukanie::slowoMaBajt;

template <class Slowo>
inline bool slowoMaKoniecWiersza(const char* tekst) {
    Slowo slowo;
    std::memcpy(&slowo, tekst, sizeof slowo);
    return slowoMaBajt(slowo, '\r') || slowoMaBajt(slowo, '\n');
}

inline bool blokMaKoniecWiersza(__m128i blok) {
    const __m128i konce =
        _mm_or_si128(_mm_cmpeq_epi8(blok, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(blok, _mm_set1_epi8('\n')));
    return _mm_movemask_epi8(konce) != 0;
}

inline bool blokMaKoniecWiersza(const char* tekst) {
    return blokMaKoniecWiersza(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst)));
}

// Kopia krótkiego tekstu (do 64 bajtów) dwoma zachodzącymi na siebie słowami albo blokami, sprawdzanymi na CR
// i LF już w rejestrach: bez wywołania memcpy i bez drugiego czytania. Czyta i pisze tylko [0, bajty).
template <class Slowo>
inline bool kopiujSlowa(char* cel, const char* tekst, std::size_t bajty) {
    Slowo a, b;
    std::memcpy(&a, tekst, sizeof a);
    std::memcpy(&b, tekst + bajty - sizeof b, sizeof b);
    std::memcpy(cel, &a, sizeof a);
    std::memcpy(cel + bajty - sizeof b, &b, sizeof b);
    return slowoMaBajt(a, '\r') || slowoMaBajt(a, '\n') || slowoMaBajt(b, '\r') || slowoMaBajt(b, '\n');
}

inline bool kopiujBloki(char* cel, const char* tekst, std::size_t bajty) {
    bool koniec = false;
    std::size_t i = 0;
    for (; i + 16 < bajty; i += 16) {
        const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + i), blok);
        koniec |= blokMaKoniecWiersza(blok);
    }
    const __m128i ostatni = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + bajty - 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + bajty - 16), ostatni);
    return koniec || blokMaKoniecWiersza(ostatni);
}


// Kopiuje tekst do cel; true, gdy tekst ma CR albo LF.
inline bool kopiujZeSprawdzeniem(char* cel, const char* tekst, std::size_t bajty) {
    if (bajty >= 16) return kopiujBloki(cel, tekst, bajty);
    if (bajty >= 8) return kopiujSlowa<std::uint64_t>(cel, tekst, bajty);
    if (bajty >= 4) return kopiujSlowa<std::uint32_t>(cel, tekst, bajty);
    bool koniec = false;
    for (std::size_t i = 0; i < bajty; ++i) {
        cel[i] = tekst[i];
        koniec |= tekst[i] == '\r' || tekst[i] == '\n';
    }
    return koniec;
}

}  // namespace strumien_wyjsciowy_szczegoly

struct TekstXml;

struct KoniecWiersza {};
inline constexpr KoniecWiersza koniecWiersza{};
// Samo LF: wiersz pliku pisanego w trybie binarnym, który nie kończy się CR LF.
struct SamoLF {};
inline constexpr SamoLF samoLF{};

class StrumienWyjsciowy {
public:
    // Bufor pliku: zapisy po 256 KB kosztują system wyraźnie mniej niż po 64 KB (mniej wywołań i stron pamięci
    // podręcznej pliku przydzielanych naraz), a bufor wciąż mieści się w pamięci podręcznej procesora obok
    // czytanych dokumentów.
    static constexpr std::size_t ROZMIAR_BUFORA = 256 * 1024;

    StrumienWyjsciowy() = default;
    // Niezamknięty plik jest dopisywany i zamykany bez sprawdzania wyniku (powodzenie mówi tylko zamknij()).
    ~StrumienWyjsciowy();
    StrumienWyjsciowy(const StrumienWyjsciowy&) = delete;
    StrumienWyjsciowy& operator=(const StrumienWyjsciowy&) = delete;

    // Tworzy plik (albo opróżnia istniejący) od razu, jak otwarcie strumienia do zapisu.
    // false, gdy pliku nie da się utworzyć; dalsza treść przepada, a zamknij() zwróci false.
    bool otworz(const std::string& sciezka);
    // Liczba miejsc po kropce kwot (zapis stałoprzecinkowy); domyślnie 2.
    void ustawMiejscaDziesietne(int miejsca);
    // Miejsce na spodziewaną treść strumienia bez pliku; strumień pliku ma stały bufor.
    void zarezerwuj(std::size_t bajty);

    // Literał: stały tekst programu, bez sprawdzania.
    [[gnu::always_inline]] StrumienWyjsciowy& operator<<(Literal staly) {
        dopiszSprawdzone(staly.widok().data(), staly.size());
        return *this;
    }
    // Każdy inny tekst: wartość z CR i LF jako odstęp.
    template <TekstWartosci T>
    StrumienWyjsciowy& operator<<(const T& tekst) {
        const std::string_view widok(tekst);
        dopiszWartosc(widok.data(), widok.size());
        return *this;
    }
    // Tekst złożony już regułami strumienia: bez ponownego sprawdzania.
    [[gnu::always_inline]] StrumienWyjsciowy& operator<<(const GotowyTekst& gotowy) {
        dopiszSprawdzone(gotowy.tekst.data(), gotowy.tekst.size());
        return *this;
    }
    template <class Sklad>
    [[gnu::always_inline]] StrumienWyjsciowy& operator<<(WierszeSkladu<Sklad> wiersze) {
        dopiszSprawdzone(wiersze.widok().data(), wiersze.widok().size());
        return *this;
    }
    StrumienWyjsciowy& operator<<(char znak) {
        miejsce(1);
        bufor[zajete++] = (znak == '\r' || znak == '\n') ? ' ' : znak;
        return *this;
    }
    StrumienWyjsciowy& operator<<(double kwota);
    template <std::integral Calkowita>
        requires(!std::same_as<Calkowita, char> && !std::same_as<Calkowita, bool>)
    StrumienWyjsciowy& operator<<(Calkowita liczba) {
        return zapiszCalkowita(static_cast<long long>(liczba));
    }
    // CR LF, jak strumień tekstowy Windows.
    StrumienWyjsciowy& operator<<(KoniecWiersza) {
        miejsce(2);
        bufor[zajete++] = '\r';
        bufor[zajete++] = '\n';
        return *this;
    }
    StrumienWyjsciowy& operator<<(SamoLF) {
        miejsce(1);
        bufor[zajete++] = '\n';
        return *this;
    }

    // "<znacznik>" i "</znacznik>" (z CR LF, gdy koniecWiersza) dla znacznika będącego stałą programu:
    // jedno sprawdzenie miejsca, bez sprawdzania CR i LF.
    [[gnu::always_inline]] StrumienWyjsciowy& otworzZnacznik(Literal staly) {
        const std::string_view znacznik = staly.widok();
        char* const cel = znacznikWBuforze(znacznik.size() + 2);
        if (!cel) return dlugiZnacznik("<", staly, ">");
        cel[0] = '<';
        kopiowanie::kopiujWPrzod(cel + 1, znacznik.data(), znacznik.size());
        cel[znacznik.size() + 1] = '>';
        return *this;
    }
    [[gnu::always_inline]] StrumienWyjsciowy& zamknijZnacznik(Literal staly, bool koniecWiersza = false) {
        const std::string_view znacznik = staly.widok();
        const std::size_t koniec = znacznik.size() + 3;
        char* const cel = znacznikWBuforze(koniec + (koniecWiersza ? 2 : 0));
        if (!cel) return dlugiZnacznik("</", staly, koniecWiersza ? Literal(">\r\n") : Literal(">"));
        cel[0] = '<';
        cel[1] = '/';
        kopiowanie::kopiujWPrzod(cel + 2, znacznik.data(), znacznik.size());
        cel[koniec - 1] = '>';
        if (koniecWiersza) {
            cel[koniec] = '\r';
            cel[koniec + 1] = '\n';
        }
        return *this;
    }

    // Zapisuje resztę bufora i zamyka plik; true tylko, gdy plik utworzono, przyjął każdy bajt i zamknął się
    // bez błędu. Drugie wywołanie niczego nie pisze i zwraca wynik pierwszego.
    bool zamknij();

    // Cała treść strumienia bez pliku; w strumieniu pliku tylko bajty czekające na zapis. Stan z chwili
    // wywołania: po dalszym pisaniu trzeba wywołać ponownie.
    const std::string& tresc() const;
    // Strumień bez pliku: cała treść, po której strumień jest pusty (do złożenia kawałka raz i pisania go
    // potem w strumień pliku bez ponownego sprawdzania).
    GotowyTekst zabierzTresc();
    const std::string& sciezka() const { return sciezkaPliku; }

private:
    // Tekst XML po zamianach nie ma już CR ani LF (sterujące stały się odstępem): bez ponownego sprawdzania.
    friend StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const TekstXml& tekst);
    void dopiszBezKoncowWiersza(const char* tekst, std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) return dopiszZPrzelaniem(tekst, bajty);
        if (bajty <= 64)
            kopiowanie::kopiujWPrzod(bufor.get() + zajete, tekst, bajty);
        else
            std::memcpy(bufor.get() + zajete, tekst, bajty);
        zajete += bajty;
    }

    StrumienWyjsciowy& zapiszCalkowita(long long liczba);
    // Wartość przez bufor: bajty kopiowane wprost, CR i LF poprawiane dopiero, gdy szybkie sprawdzenie je znajdzie;
    // krótkie wartości (większość pól) sprawdzane w trakcie kopii.
    void dopiszWartosc(const char* tekst, std::size_t bajty) {
        if (bajty == 0) return;  // pusty widok może nie mieć adresu
        if (bajty > ROZMIAR_BUFORA - zajete) return dopiszZPrzelaniem(tekst, bajty);
        char* const cel = bufor.get() + zajete;
        zajete += bajty;
        if (bajty <= 64) {
            if (strumien_wyjsciowy_szczegoly::kopiujZeSprawdzeniem(cel, tekst, bajty)) zamienKonceWierszy(cel, bajty);
            return;
        }
        std::memcpy(cel, tekst, bajty);
        if (maKoniecWiersza(tekst, bajty)) zamienKonceWierszy(cel, bajty);
    }
    void miejsce(std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) przelejBufor();
    }
    // Sprawdza tekst źródłowy blokami (16, 8 albo 4 bajty, ostatni blok zachodzi na poprzedni), nie czytając
    // poza nim; nie czyta świeżo skopiowanych bajtów bufora, na które procesor musiałby czekać. W nagłówku:
    // dla stałych tekstów kompilator rozstrzyga sprawdzenie sam.
    // Własne, a nie szukanie::maZnak: z ogólnym dopiszWartosc przestaje się rozwijać w miejscu wywołania
    // (o 2 % więcej instrukcji generowania).
    static bool maKoniecWiersza(const char* tekst, std::size_t bajty) {
        using namespace strumien_wyjsciowy_szczegoly;
        if (bajty >= 16) {
            std::size_t i = 0;
            for (; i + 16 <= bajty; i += 16)
                if (blokMaKoniecWiersza(tekst + i)) return true;
            return i < bajty && blokMaKoniecWiersza(tekst + bajty - 16);
        }
        if (bajty >= 8)
            return slowoMaKoniecWiersza<std::uint64_t>(tekst) || slowoMaKoniecWiersza<std::uint64_t>(tekst + bajty - 8);
        if (bajty >= 4)
            return slowoMaKoniecWiersza<std::uint32_t>(tekst) || slowoMaKoniecWiersza<std::uint32_t>(tekst + bajty - 4);
        for (std::size_t i = 0; i < bajty; ++i)
            if (tekst[i] == '\r' || tekst[i] == '\n') return true;
        return false;
    }
    // Miejsce na bajty znacznika w buforze (zajęte już przesunięte); nullptr dla znacznika dłuższego niż bufor.
    char* znacznikWBuforze(std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) {
            if (bajty > ROZMIAR_BUFORA) return nullptr;
            przelejBufor();
        }
        char* const cel = bufor.get() + zajete;
        zajete += bajty;
        return cel;
    }
    static void zamienKonceWierszy(char* tekst, std::size_t bajty);
    // Bajty bez CR i LF wartości (stałe, gotowe teksty), bez sprawdzania.
    [[gnu::always_inline]] void dopiszSprawdzone(const char* tekst, std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) return dopiszSprawdzoneZPrzelaniem(tekst, bajty);
        kopiowanie::kopiujWPrzod(bufor.get() + zajete, tekst, bajty);
        zajete += bajty;
    }
    void dopiszSprawdzoneZPrzelaniem(const char* tekst, std::size_t bajty);
    // Znacznik dłuższy niż bufor: kawałkami, poza miejscem wywołania (reszta znaczników rozwija się w nim).
    StrumienWyjsciowy& dlugiZnacznik(Literal przed, Literal znacznik, Literal po);
    void dopiszZPrzelaniem(const char* tekst, std::size_t bajty);
    void dopiszDuzaWartosc(const char* tekst, std::size_t bajty);
    // Bufor do pliku (strumień pliku), do treści w pamięci (strumień bez pliku) albo do kosza (plik, którego
    // nie udało się utworzyć).
    void przelejBufor();

    std::string sciezkaPliku;
    // Strumień bez pliku: treść przelana z bufora; strumień pliku: bajty bufora wzięte przez tresc().
    mutable std::string zawartosc;
    std::unique_ptr<char[]> bufor{new char[ROZMIAR_BUFORA]};
    mutable std::size_t zajete = 0;
    pliki::PlikZapisu plik;
    int miejscaDziesietne = 2;
    bool doPliku = false;    // otworz() wywołane: treść nie zostaje w pamięci
    bool bladZapisu = false;
    bool zamkniety = false;
    bool zapisany = false;
};
