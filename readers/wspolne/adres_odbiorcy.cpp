#include "readers/wspolne/adres_odbiorcy.h"

#include <cstring>

#include "model/dokument.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

// Tekst bez każdego wystąpienia wzorca, jak zamienWszystkieWMiejscu z pustym zamiennikiem (wzorzec złożony
// dopiero przez usunięcie zostaje). Bez wzorca sam widok, bez kopii; z nim kopia w miejsce.
std::string_view bezWzorca(std::string_view tekst, std::string_view wzorzec, std::string& miejsce) {
    if (tekst.find(wzorzec) == BRAK) return tekst;
    miejsce.assign(tekst);
    zamienWszystkieWMiejscu(miejsce, wzorzec, "");
    return miejsce;
}

// To samo w miejscu na dane[0, n): zapis nigdy nie wyprzedza odczytu, a szukanie idzie po nieruszonej reszcie
// za dopasowaniem. Nowa długość.
std::size_t usunWzorzec(char* dane, std::size_t n, std::string_view wzorzec) {
    const std::string_view tekst(dane, n);
    std::size_t p = tekst.find(wzorzec);
    if (p == BRAK) return n;
    std::size_t zapis = p;
    for (;;) {
        const std::size_t od = p + wzorzec.size();
        p = tekst.find(wzorzec, od);
        const std::size_t koniec = p == BRAK ? n : p;
        std::memmove(dane + zapis, dane + od, koniec - od);
        zapis += koniec - od;
        if (p == BRAK) return zapis;
    }
}

// Bufor na tekst długości n: krótki na stosie, długi w przydzielonym.
class Bufor {
public:
    explicit Bufor(std::size_t n) {
        if (n > sizeof naStosie) {
            przydzielony.resize(n);
            dane = przydzielony.data();
        }
    }
    Bufor(const Bufor&) = delete;
    Bufor& operator=(const Bufor&) = delete;
    char* dane = naStosie;

private:
    char naStosie[256];
    std::string przydzielony;
};

// Pierwsza pozycja odstępu, po którym stoi kod pocztowy "NN-NNN" i jeszcze jakiś znak; BRAK, gdy nie ma.
// Kandydaci od kolejnych '-' (w adresie rzadkich), po rosnących pozycjach: pierwszy pasujący jest najwcześniejszy.
std::size_t pozycjaKoduPocztowego(std::string_view a) {
    if (a.size() < 8) return BRAK;
    const std::size_t ostatni = a.size() - 8;  // ostatnia możliwa pozycja odstępu
    for (std::size_t kreska = a.find('-', 3); kreska != BRAK; kreska = a.find('-', kreska + 1)) {
        const std::size_t i = kreska - 3;
        if (i > ostatni) return BRAK;
        if (a[i] == ' ' && czyCyfra(a[i + 1]) && czyCyfra(a[i + 2]) && czyCyfra(a[i + 4]) && czyCyfra(a[i + 5]) &&
            czyCyfra(a[i + 6]))
            return i;
    }
    return BRAK;
}

// Miasto w miejscu: bajty bez cyfr zsunięte, przycięte, '-' na początku jako odstęp i znów przycięte.
std::string_view miastoWMiejscu(char* dane, std::size_t n) {
    std::size_t w = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!czyCyfra(dane[i])) dane[w++] = dane[i];
    std::string_view miasto = przycietyWidok(std::string_view(dane, w));
    if (!miasto.empty() && miasto[0] == '-') miasto = przycietyWidok(miasto.substr(1));
    return miasto;
}

// Kod z cyfr części adresu: pierwsze pięć jako "NN-NNN", mniej niż pięć tak, jak stoją.
void wpiszKodPocztowy(std::string_view czesc, std::string& kod) {
    char cyfry[6];
    std::size_t ile = 0;
    for (const char znak : czesc) {
        if (!czyCyfra(znak)) continue;
        if (ile < 5) cyfry[ile] = znak;
        if (++ile == 5) break;
    }
    if (ile < 5) {
        kod = std::string(cyfry, ile);
        return;
    }
    const char wynik[6] = {cyfry[0], cyfry[1], '-', cyfry[2], cyfry[3], cyfry[4]};
    kod = std::string(wynik, 6);
}

// Czy w dane[0, n) stoją dwa odstępy obok siebie.
bool maPodwojnyOdstep(const char* dane, std::size_t n) { return szukanie::znakZaJednymZ<' '>(dane, 0, n, ' ') < n; }

// Odstępy zbite jak trzy przebiegi zamiany "  " na " " (ciąg n odstępów daje n/8 w górę); nowa długość.
std::size_t zbijOdstepy(char* dane, std::size_t n) {
    std::size_t w = 0;
    for (std::size_t i = 0; i < n;) {
        if (dane[i] != ' ') {
            dane[w++] = dane[i++];
            continue;
        }
        std::size_t koniec = i;
        while (koniec < n && dane[koniec] == ' ') ++koniec;
        for (std::size_t k = (koniec - i + 7) / 8; k > 0; --k) dane[w++] = ' ';
        i = koniec;
    }
    return w;
}

// Ulica bez "UL." przycięta (przy bezUl także bez "Ul." i "ul." za przycięciem), numer i lokal.
void wpiszUliceINumer(std::string_view ulicaINumer, Dokument& dokument, bool lokalZaKoncowymUkosnikiem,
                      bool bezUl) {
    std::size_t pierwszaCyfra = 0;
    while (pierwszaCyfra < ulicaINumer.size() && !czyCyfra(ulicaINumer[pierwszaCyfra])) ++pierwszaCyfra;
    if (pierwszaCyfra == ulicaINumer.size()) pierwszaCyfra = 0;  // bez cyfr: wszystko idzie do numeru
    // Każdy usuwany skrót kończy się kropką: bez niej ulica to przycięta część przed numerem.
    const bool zKropka = ulicaINumer.substr(0, pierwszaCyfra).find('.') != BRAK;
    std::string_view ulica = przycietyWidok(ulicaINumer.substr(0, pierwszaCyfra));
    Bufor bufor(zKropka ? pierwszaCyfra : 0);
    if (zKropka) {
        std::memcpy(bufor.dane, ulicaINumer.data(), pierwszaCyfra);
        ulica = przycietyWidok(std::string_view(bufor.dane, usunWzorzec(bufor.dane, pierwszaCyfra, "UL.")));
        if (bezUl) {
            char* const poczatek = bufor.dane + (ulica.data() - bufor.dane);
            const std::size_t n = usunWzorzec(poczatek, usunWzorzec(poczatek, ulica.size(), "Ul."), "ul.");
            ulica = std::string_view(poczatek, n);
        }
    }
    dokument.ulicaKontrahenta = std::string(ulica);

    std::string_view numer = ulicaINumer.substr(pierwszaCyfra);
    const std::size_t ukosnik = numer.find('/');
    if (ukosnik != BRAK && (lokalZaKoncowymUkosnikiem || ukosnik + 1 < numer.size())) {
        std::string bezUkosnikow;
        dokument.nrLokaluKontrahenta =
            std::string(przycietyWidok(bezWzorca(numer.substr(ukosnik + 1), "/", bezUkosnikow)));
        numer = przycietyWidok(numer.substr(0, ukosnik));
    }
    dokument.nrBudynkuKontrahenta = std::string(numer);
}

}  // namespace

std::string kodPocztowyZCyfr(const std::string& cyfry) {
    if (cyfry.size() < 5) return cyfry;
    return cyfry.substr(0, 2) + "-" + cyfry.substr(2, 3);
}

std::string miastoBezCyfr(const std::string& czesc) {
    std::string kopia(czesc);
    return std::string(miastoWMiejscu(kopia.data(), kopia.size()));
}

void rozdzielUliceINumer(std::string_view ulicaINumer, Dokument& dokument, bool lokalZaKoncowymUkosnikiem) {
    wpiszUliceINumer(ulicaINumer, dokument, lokalZaKoncowymUkosnikiem, false);
}

void rozdzielAdresOdbiorcy(std::string_view adres, Dokument& dokument, bool przytnijNaPoczatku) {
    if (przytnijNaPoczatku) adres = przycietyWidok(adres);
    std::size_t kod = BRAK;
    if (adres.find(',') == BRAK) {
        kod = pozycjaKoduPocztowego(adres);
        if (kod == 0) kod = BRAK;
    }
    // Adres z przecinkiem przed kodem składany w buforze. Wstawiony jest sam ',': ", " przed odstępem kodu dałoby
    // dwa odstępy, które zbicie i tak łączy w jeden.
    const std::size_t dlugosc = adres.size() + (kod != BRAK ? 1 : 0);
    Bufor miejsce(dlugosc);
    char* const bufor = miejsce.dane;
    if (kod == BRAK) {
        if (!adres.empty()) std::memcpy(bufor, adres.data(), adres.size());
    } else {
        std::memcpy(bufor, adres.data(), kod);
        bufor[kod] = ',';
        std::memcpy(bufor + kod + 1, adres.data() + kod, adres.size() - kod);
    }
    const std::size_t zbita = maPodwojnyOdstep(bufor, dlugosc) ? zbijOdstepy(bufor, dlugosc) : dlugosc;
    const std::string_view caly = przycietyWidok(std::string_view(bufor, zbita));

    const std::size_t przecinek = caly.find(',');
    if (przecinek == BRAK) {
        // Po tym usunięciu ulica nie jest już przycinana ("ul. Długa" daje " Długa").
        char* const poczatek = bufor + (caly.data() - bufor);
        const std::size_t n = usunWzorzec(poczatek, usunWzorzec(poczatek, caly.size(), "Ul."), "ul.");
        dokument.ulicaKontrahenta = std::string(poczatek, n);
        return;
    }
    const std::string_view kodIMiasto = caly.substr(przecinek + 1);
    wpiszKodPocztowy(kodIMiasto, dokument.kodPocztowy);
    // Część za przecinkiem leży w buforze: miasto zsuwane w nim w miejscu.
    dokument.miastoKontrahenta = std::string(
        miastoWMiejscu(bufor + (kodIMiasto.data() - bufor), kodIMiasto.size()));
    wpiszUliceINumer(caly.substr(0, przecinek), dokument, false, true);
}
