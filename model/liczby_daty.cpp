#include "model/liczby_daty.h"

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Dni od 1970-01-01 dla daty kalendarza gregoriańskiego (także proleptycznego).
std::int64_t dniOdEpoki(std::int64_t rok, unsigned miesiac, unsigned dzien) {
    rok -= miesiac <= 2;
    const std::int64_t era = (rok >= 0 ? rok : rok - 399) / 400;
    const auto rokEry = static_cast<unsigned>(rok - era * 400);
    const unsigned dzienRoku = (153 * (miesiac > 2 ? miesiac - 3 : miesiac + 9) + 2) / 5 + dzien - 1;
    const unsigned dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    return era * 146097 + static_cast<std::int64_t>(dzienEry) - 719468;
}

struct DataKalendarza {
    std::int64_t rok;
    unsigned miesiac;
    unsigned dzien;
};

DataKalendarza dataZDniOdEpoki(std::int64_t dni) {
    dni += 719468;
    const std::int64_t era = (dni >= 0 ? dni : dni - 146096) / 146097;
    const auto dzienEry = static_cast<unsigned>(dni - era * 146097);
    const unsigned rokEry = (dzienEry - dzienEry / 1460 + dzienEry / 36524 - dzienEry / 146096) / 365;
    const unsigned dzienRoku = dzienEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const unsigned mp = (5 * dzienRoku + 2) / 153;
    const unsigned dzien = dzienRoku - (153 * mp + 2) / 5 + 1;
    const unsigned miesiac = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t rok = static_cast<std::int64_t>(rokEry) + era * 400 + (miesiac <= 2);
    return {rok, miesiac, dzien};
}

constexpr std::int64_t NUMER_DNIA_1970 = 61730;

void dwieCyfry(char* cel, unsigned liczba) {
    cel[0] = static_cast<char>('0' + liczba / 10 % 10);
    cel[1] = static_cast<char>('0' + liczba % 10);
}

}  // namespace

namespace {

// Potęgi dziesięciu dokładne w double: mnożnik miejsc dziesiętnych i dzielnik mantysy do 15 cyfr.
constexpr double POTEGI_DZIESIECIU[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Pary cyfr "00".."99": dwie cyfry na jedno dzielenie przez stałą.
constexpr auto PARY_CYFR = [] {
    std::array<char, 200> pary{};
    for (int i = 0; i < 100; ++i) {
        pary[2 * i] = static_cast<char>('0' + i / 10);
        pary[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pary;
}();

constexpr auto POTEGI_DZIESIECIU_64 = [] {
    std::array<std::uint64_t, 20> potegi{};
    potegi[0] = 1;
    for (std::size_t i = 1; i < potegi.size(); ++i) potegi[i] = potegi[i - 1] * 10;
    return potegi;
}();

// Liczba dziesiętnie, bez zer wiodących (jak to_chars); zwraca koniec zapisu. Liczba cyfr z długości w bitach
// (1233/4096 to prawie log10(2)) poprawiona jednym porównaniem; liczba | 1 ma tyle cyfr co liczba (10^k - 1
// jest nieparzyste), a zero liczy jako jedną cyfrę.
char* zapiszCyfry(char* cel, std::uint64_t liczba) {
    const std::uint64_t niezerowa = liczba | 1;
    const int przyblizenie = std::bit_width(niezerowa) * 1233 >> 12;
    const int cyfry = przyblizenie + 1 - (niezerowa < POTEGI_DZIESIECIU_64[przyblizenie]);
    char* p = cel + cyfry;
    while (liczba >= 100) {
        p -= 2;
        std::memcpy(p, &PARY_CYFR[2 * (liczba % 100)], 2);
        liczba /= 100;
    }
    if (liczba >= 10)
        std::memcpy(p - 2, &PARY_CYFR[2 * liczba], 2);
    else
        p[-1] = static_cast<char>('0' + liczba);
    return cel + cyfry;
}

// Skrót, gdy wynik jest pewny: liczba razy 10^miejsca leży bliżej jednej liczby całkowitej niż 0,49, a iloczyn
// jest mniejszy niż 2^40 (błąd mnożenia najwyżej 2^-14), więc dokładna wartość zaokrągla się do tej samej
// liczby co w to_chars. Inaczej nullptr. Zaokrąglenie przez obcięcie iloczynu + 0,5 (suma dokładna od 0,5 do
// 2^40; mniejsze rozstrzyga warunek 0,49): różni się od zaokrąglenia do parzystej tylko przy połówce, a tę
// odrzuca warunek 0,49. Miejsca jako stała szablonu: dzielenie przez stałą potęgę zamiast rozkazu dzielenia.
template <int MIEJSCA>
char* zapiszSkrotem(char* cel, double liczba) {
    constexpr std::uint64_t potega = POTEGI_DZIESIECIU_64[MIEJSCA];
    if (!std::isfinite(liczba)) return nullptr;
    const double iloczyn = std::fabs(liczba) * POTEGI_DZIESIECIU[MIEJSCA];
    if (!(iloczyn < 0x1p40)) return nullptr;
    const auto calosc = static_cast<std::uint64_t>(iloczyn + 0.5);
    if (!(std::fabs(iloczyn - static_cast<double>(calosc)) < 0.49)) return nullptr;
    if (std::signbit(liczba)) *cel++ = '-';  // jak to_chars: także -0.00
    cel = zapiszCyfry(cel, calosc / potega);
    if constexpr (MIEJSCA == 0) {
        return cel;
    } else {
        *cel++ = '.';
        // Miejsca po kropce od końca parami; przy nieparzystej liczbie miejsc pierwsza cyfra osobno.
        auto ulamek = static_cast<std::uint32_t>(calosc % potega);
        char* p = cel + MIEJSCA;
#pragma GCC unroll 3
        for (int i = 0; i < MIEJSCA / 2; ++i, ulamek /= 100) {
            p -= 2;
            std::memcpy(p, &PARY_CYFR[2 * (ulamek % 100)], 2);
        }
        if constexpr (MIEJSCA % 2 == 1) p[-1] = static_cast<char>('0' + ulamek);
        return cel + MIEJSCA;
    }
}

char* zapiszSkrotem(char* cel, double liczba, int miejsca) {
    switch (miejsca) {
        case 0: return zapiszSkrotem<0>(cel, liczba);
        case 1: return zapiszSkrotem<1>(cel, liczba);
        case 2: return zapiszSkrotem<2>(cel, liczba);
        case 3: return zapiszSkrotem<3>(cel, liczba);
        case 4: return zapiszSkrotem<4>(cel, liczba);
        case 5: return zapiszSkrotem<5>(cel, liczba);
        case 6: return zapiszSkrotem<6>(cel, liczba);
        default: return nullptr;
    }
}

}  // namespace

char* zapiszStaloprzecinkowo(char* cel, double liczba, int miejsca) {
    if (char* koniec = zapiszSkrotem(cel, liczba, miejsca)) return koniec;
    const auto wynik = std::to_chars(cel, cel + NAJDLUZSZY_ZAPIS_KWOTY, liczba, std::chars_format::fixed, miejsca);
    return wynik.ec == std::errc() ? wynik.ptr : cel;
}

std::string formatujLiczbe(double liczba) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    char* const koniec = zapiszStaloprzecinkowo(bufor, liczba, 6);
    if (koniec == bufor) return "0.000000";
    return std::string(bufor, koniec);
}

std::string liczbaNaTekst(double liczba) { return formatujLiczbe(liczba); }

std::string_view kwotaZPrzecinkiem(char (&bufor)[NAJDLUZSZY_ZAPIS_KWOTY], double liczba) {
    // Zero (częste w kolumnach stawek) stałym zapisem, ze znakiem jak przy zapisie cyframi.
    if (liczba == 0.0) return std::signbit(liczba) ? "-0,000000" : "0,000000";
    char* const koniec = zapiszStaloprzecinkowo(bufor, liczba, 6);
    if (koniec == bufor) return "0,000000";
    // Kropka (jedyna w zapisie) stoi zwykle tuż przed sześcioma miejscami; inaczej szukana od końca.
    if (koniec - bufor >= 7 && koniec[-7] == '.') {
        koniec[-7] = ',';
        return std::string_view(bufor, static_cast<std::size_t>(koniec - bufor));
    }
    for (char* p = koniec; p != bufor;) {
        if (*--p == '.') {
            *p = ',';
            break;
        }
    }
    return std::string_view(bufor, static_cast<std::size_t>(koniec - bufor));
}

std::string kwotaZPrzecinkiem(double liczba) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    return std::string(kwotaZPrzecinkiem(bufor, liczba));
}

int tekstNaLiczbeCalkowita(std::string_view tekst) {
    std::string zostawione;
    for (char znak : tekst)
        if (czyCyfra(znak) || znak == '+' || znak == '-') zostawione += znak;
    std::size_t p = 0;
    bool ujemna = false;
    if (p < zostawione.size() && (zostawione[p] == '+' || zostawione[p] == '-')) ujemna = zostawione[p++] == '-';
    // Poza zakresem 32 bitów: najbliższa wartość graniczna.
    long long wartosc = 0;
    for (; p < zostawione.size() && czyCyfra(zostawione[p]); ++p) {
        wartosc = wartosc * 10 + (zostawione[p] - '0');
        if (wartosc > static_cast<long long>(INT_MAX) + 1) wartosc = static_cast<long long>(INT_MAX) + 1;
    }
    if (ujemna) wartosc = -wartosc;
    if (wartosc > INT_MAX) wartosc = INT_MAX;
    return static_cast<int>(wartosc);
}

namespace {

// Krótki zapis "cyfry[.cyfry]" na początku (do 15 cyfr): mantysa i potęga dziesięciu są w double dokładnie,
// więc jedno dzielenie daje ten sam, poprawnie zaokrąglony wynik co from_chars. Inny zapis: false. W zatrzymanie
// (gdy podane) miejsce za zapisem. Przecinek dziesiętny czytany jak kropka (filtr łagodnego odczytu i tak
// zamienia ',' na '.'), więc zwykła kwota "10,20" też nie potrzebuje kopii.
[[gnu::always_inline]] inline bool krotkaLiczba(const char* p, const char* koniec, double& wartosc,
                                               const char** zatrzymanie = nullptr) {
    constexpr int NAJWIECEJ_CYFR = 15;
    if (p == koniec || !czyCyfra(*p)) return false;
    // Liczby cyfr z położenia wskaźników, nie z liczników w pętlach (mantysa dłuższego zapisu może się przewinąć:
    // taki zapis i tak nie przechodzi).
    std::uint64_t mantysa = 0;
    const char* const poczatek = p;
    for (; p != koniec && czyCyfra(*p); ++p) mantysa = mantysa * 10 + static_cast<unsigned>(*p - '0');
    std::ptrdiff_t cyfry = p - poczatek;
    std::ptrdiff_t poKropce = 0;
    if (p != koniec && (*p == '.' || *p == ',')) {
        const char* const ulamek = ++p;
        for (; p != koniec && czyCyfra(*p); ++p) mantysa = mantysa * 10 + static_cast<unsigned>(*p - '0');
        poKropce = p - ulamek;
        cyfry += poKropce;
    }
    if (cyfry > NAJWIECEJ_CYFR) return false;
    wartosc = static_cast<double>(mantysa) / POTEGI_DZIESIECIU[poKropce];
    if (zatrzymanie) *zatrzymanie = p;
    return true;
}

// Cały tekst to "[znak]cyfry[.cyfry]" albo "[znak]cyfry[,cyfry]", albo pusty: filtr co najwyżej zamieniłby ','
// na '.', więc wynik krótkiego zapisu jest wynikiem całego odczytu; czytany wprost, bez kopii. Inny tekst: false.
[[gnu::always_inline]] inline bool zwyklaLiczba(std::string_view tekst, double& wartosc) {
    // Pusty tekst (częste puste pole) to 0 jak tekst bez cyfr.
    if (tekst.empty()) {
        wartosc = 0.0;
        return true;
    }
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    const bool ujemna = p != koniec && *p == '-';
    if (p != koniec && (*p == '+' || *p == '-')) ++p;
    const char* zatrzymanie = nullptr;
    if (!krotkaLiczba(p, koniec, wartosc, &zatrzymanie) || zatrzymanie != koniec) return false;
    if (ujemna) wartosc = -wartosc;
    return true;
}

// Odczyt przez kopię z samymi znakami liczby. Osobno od zwykłej drogi (rzadki): wołanie zwykłej liczby nie
// zapisuje rejestrów, których potrzebuje tylko ta droga.
[[gnu::noinline]] double liczbaPoFiltrze(std::string_view tekst) {
    // Zwykła kwota mieści się w buforze na stosie; dłuższy tekst dostaje bufor na stercie.
    constexpr std::size_t ROZMIAR_BUFORA = 64;
    char naStosie[ROZMIAR_BUFORA];
    std::string naStercie;
    if (tekst.size() > ROZMIAR_BUFORA) naStercie.resize(tekst.size());
    char* const zostawione = tekst.size() > ROZMIAR_BUFORA ? naStercie.data() : naStosie;
    std::size_t dlugosc = 0;
    for (char znak : tekst) {
        if (czyCyfra(znak) || znak == '+' || znak == '-' || znak == '.')
            zostawione[dlugosc++] = znak;
        else if (znak == ',')
            zostawione[dlugosc++] = '.';
    }
    const char* poczatek = zostawione;
    const char* koniec = poczatek + dlugosc;
    bool ujemna = false;
    if (poczatek != koniec && (*poczatek == '+' || *poczatek == '-')) ujemna = *poczatek++ == '-';
    if (poczatek != koniec && (*poczatek == '+' || *poczatek == '-')) return 0.0;  // "+-5" nie jest liczbą
    double wartosc = 0.0;
    if (krotkaLiczba(poczatek, koniec, wartosc)) return ujemna ? -wartosc : wartosc;
    // Bez liczby na początku albo poza zakresem double: 0.
    const auto wynik = std::from_chars(poczatek, koniec, wartosc, std::chars_format::fixed);
    if (wynik.ec != std::errc()) return 0.0;
    return ujemna ? -wartosc : wartosc;
}

// Kwota z separatorami tysięcy albo zapis czytany jak tekstNaLiczbe.
double kwotaZSeparatorami(std::string_view tekst) {
    // Separatory tysięcy wymagają co najmniej dwóch separatorów: bez nich zwykła reguła, bez kopii.
    std::size_t mozliweSeparatory = 0;
    for (char znak : tekst) mozliweSeparatory += znak == '.' || znak == ',' || znak == ' ' || znak == '\xA0';
    if (mozliweSeparatory < 2) return tekstNaLiczbe(tekst);
    std::string liczba;
    for (char znak : tekst) {
        if (czyCyfra(znak) || znak == '+' || znak == '-' || znak == '.' || znak == ',') liczba += znak;
        else if (znak == ' ' || znak == '\xA0') liczba += ' ';
    }
    std::size_t p = liczba.find_first_not_of(' ');
    const std::size_t koniec = liczba.find_last_not_of(' ') + 1;
    if (p == std::string::npos) return tekstNaLiczbe(tekst);
    const bool ujemna = liczba[p] == '-';
    if (liczba[p] == '+' || liczba[p] == '-') p = liczba.find_first_not_of(' ', p + 1);
    // Cyfry bez separatorów; grupa to cyfry za ostatnim separatorem.
    std::string cyfry;
    std::size_t separatory = 0;
    std::size_t grupa = 0;
    char ostatni = 0;
    for (; p < koniec; ++p) {
        const char znak = liczba[p];
        if (czyCyfra(znak)) {
            cyfry += znak;
            ++grupa;
            continue;
        }
        if (znak == '+' || znak == '-') return tekstNaLiczbe(tekst);
        const bool grupaDobra = separatory == 0 ? grupa >= 1 && grupa <= 3 : grupa == 3;
        if (!grupaDobra) return tekstNaLiczbe(tekst);
        ++separatory;
        grupa = 0;
        ostatni = znak;
    }
    if (separatory < 2 || grupa != 2 || (ostatni != '.' && ostatni != ',')) return tekstNaLiczbe(tekst);
    cyfry.insert(cyfry.size() - 2, 1, '.');
    const double wartosc = tekstNaLiczbe(cyfry);
    return ujemna ? -wartosc : wartosc;
}

std::string_view bezOdstepowNaKoncach(std::string_view tekst) {
    const std::size_t poczatek = tekst.find_first_not_of(" \t\xA0");
    if (poczatek == std::string_view::npos) return {};
    return tekst.substr(poczatek, tekst.find_last_not_of(" \t\xA0") - poczatek + 1);
}

// Kwota zapisu innego niż zwykły (osobno z tego samego powodu).
[[gnu::noinline]] double kwotaNieZwykla(std::string_view tekst) {
    // Zapis księgowy: kwota w nawiasach jest ujemna, "(10,00)" to -10. Znak w nawiasie już mówi sam za siebie.
    const std::string_view przyciety = bezOdstepowNaKoncach(tekst);
    if (przyciety.size() < 2 || przyciety.front() != '(' || przyciety.back() != ')') return kwotaZSeparatorami(tekst);
    const std::string_view srodek = bezOdstepowNaKoncach(przyciety.substr(1, przyciety.size() - 2));
    double wartosc = 0.0;
    if (!zwyklaLiczba(srodek, wartosc)) wartosc = kwotaZSeparatorami(srodek);
    if (!srodek.empty() && (srodek.front() == '-' || srodek.front() == '+')) return wartosc;
    return wartosc == 0.0 ? 0.0 : -wartosc;  // bez -0, które eksporty zapisałyby jako "-0.00"
}

}  // namespace

double tekstNaLiczbe(std::string_view tekst) {
    if (double wartosc; zwyklaLiczba(tekst, wartosc)) return wartosc;
    return liczbaPoFiltrze(tekst);
}

double tekstNaKwote(std::string_view tekst) {
    // Zwykły zapis ma najwyżej jeden separator, więc to wynik zwykłej reguły; bez liczenia separatorów.
    if (double wartosc; zwyklaLiczba(tekst, wartosc)) return wartosc;
    return kwotaNieZwykla(tekst);
}

namespace {

bool odstepKwoty(char znak) { return znak == ' ' || znak == '\t' || znak == '\xA0' || znak == '\r' || znak == '\n'; }

std::string_view bezOdstepowKwoty(std::string_view tekst) {
    std::size_t poczatek = 0;
    std::size_t koniec = tekst.size();
    while (poczatek < koniec && odstepKwoty(tekst[poczatek])) ++poczatek;
    while (koniec > poczatek && odstepKwoty(tekst[koniec - 1])) --koniec;
    return tekst.substr(poczatek, koniec - poczatek);
}

// Minus U+2212 w UTF-8 (w Windows-1250 takiego znaku nie ma).
constexpr std::string_view MINUS_UTF8 = "\xE2\x88\x92";
constexpr std::string_view WALUTY_KWOTY[] = {"zł", "PLN"};

// Początek i koniec tekstu porównywane najpierw jednym bajtem: zwykle nie pasuje już on.
bool zaczynaSie(std::string_view tekst, std::string_view poczatek) {
    return !tekst.empty() && tekst.front() == poczatek.front() && tekst.starts_with(poczatek);
}
bool konczySie(std::string_view tekst, std::string_view koniec) {
    return !tekst.empty() && tekst.back() == koniec.back() && tekst.ends_with(koniec);
}

// Dopisek waluty na końcu albo na początku, z odstępami przy nim.
std::string_view bezWalutyKwoty(std::string_view tekst) {
    for (const std::string_view waluta : WALUTY_KWOTY) {
        if (tekst.size() <= waluta.size()) continue;
        if (konczySie(tekst, waluta)) return bezOdstepowKwoty(tekst.substr(0, tekst.size() - waluta.size()));
        if (zaczynaSie(tekst, waluta)) return bezOdstepowKwoty(tekst.substr(waluta.size()));
    }
    return tekst;
}

// Znak na początku ('+', '-', U+2212) albo minus na końcu ('-', U+2212), zdjęty z tekstu; dwa znaki to nie kwota.
enum class ZnakKwoty { brak, plus, minus, dwa };
ZnakKwoty zdejmijZnak(std::string_view& tekst) {
    ZnakKwoty znak = ZnakKwoty::brak;
    if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) {
        znak = tekst.front() == '-' ? ZnakKwoty::minus : ZnakKwoty::plus;
        tekst = bezOdstepowKwoty(tekst.substr(1));
    } else if (zaczynaSie(tekst, MINUS_UTF8)) {
        znak = ZnakKwoty::minus;
        tekst = bezOdstepowKwoty(tekst.substr(MINUS_UTF8.size()));
    }
    std::size_t minusNaKoncu = 0;
    if (!tekst.empty() && tekst.back() == '-') minusNaKoncu = 1;
    else if (konczySie(tekst, MINUS_UTF8)) minusNaKoncu = MINUS_UTF8.size();
    if (minusNaKoncu != 0) {
        if (znak != ZnakKwoty::brak) return ZnakKwoty::dwa;
        znak = ZnakKwoty::minus;
        tekst = bezOdstepowKwoty(tekst.substr(0, tekst.size() - minusNaKoncu));
    }
    return znak;
}

bool separatorKwoty(char znak) { return znak == '.' || znak == ',' || znak == ' ' || znak == '\xA0'; }

// Same cyfry z separatorami (bez znaku) według reguły odczytajKwote; wartość bez znaku.
bool cyfryKwoty(std::string_view tekst, double& wartosc) {
    // Odstęp i twardy odstęp to ten sam rodzaj separatora tysięcy.
    const auto rodzaj = [](char znak) { return znak == '\xA0' ? ' ' : znak; };
    std::size_t separatory = 0;
    std::size_t grupa = 0;              // cyfry za ostatnim separatorem
    std::size_t pierwsza = 0;           // cyfry przed pierwszym separatorem
    char tysiace = 0;                   // rodzaj separatorów przed ostatnim (tysięcy)
    char ostatni = 0;                   // rodzaj ostatniego separatora
    std::size_t pozycjaOstatniego = 0;  // jego miejsce w tekście
    std::uint64_t mantysa = 0;          // wszystkie cyfry (ważna do 15 cyfr, jak w krotkaLiczba)
    std::size_t cyfry = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        if (czyCyfra(znak)) {
            mantysa = mantysa * 10 + static_cast<unsigned>(znak - '0');
            ++cyfry;
            ++grupa;
            continue;
        }
        if (!separatorKwoty(znak)) return false;
        if (separatory == 0) {
            pierwsza = grupa;
        } else {
            // Poprzedni separator dzieli tysiące: za nim dokładnie trzy cyfry, wszystkie tego samego rodzaju.
            if (grupa != 3 || (tysiace != 0 && tysiace != ostatni)) return false;
            tysiace = ostatni;
        }
        ++separatory;
        ostatni = rodzaj(znak);
        pozycjaOstatniego = i;
        grupa = 0;
    }
    bool dziesietny = false;  // ostatni separator oddziela część dziesiętną
    if (separatory == 0) {
        if (grupa == 0) return false;
    } else if (separatory == 1) {
        if (ostatni != ' ') {
            if (pierwsza + grupa == 0) return false;
            dziesietny = true;
        } else if (pierwsza < 1 || pierwsza > 3 || grupa != 3) {
            return false;
        }
    } else {
        if (pierwsza < 1 || pierwsza > 3) return false;
        if (ostatni == tysiace && grupa == 3) {
            dziesietny = false;  // jeszcze jedna grupa tysięcy
        } else if (ostatni != ' ' && (ostatni != tysiace ? grupa >= 1 : grupa == 2)) {
            dziesietny = true;  // także "1.250.00" jak w tekstNaKwote
        } else {
            return false;
        }
    }
    // Do 15 cyfr mantysa i potęga dziesięciu są w double dokładnie: jedno dzielenie, jak w krotkaLiczba.
    if (cyfry <= 15) {
        wartosc = static_cast<double>(mantysa) / POTEGI_DZIESIECIU[dziesietny ? grupa : 0];
        return true;
    }
    // Dłuższy zapis: cyfry z kropką dziesiętną w zwykłym zapisie; zwykła kwota mieści się w buforze na stosie.
    constexpr std::size_t ROZMIAR_BUFORA = 64;
    char naStosie[ROZMIAR_BUFORA];
    std::string naStercie;
    if (tekst.size() > ROZMIAR_BUFORA) naStercie.resize(tekst.size());
    char* const poczatek = tekst.size() > ROZMIAR_BUFORA ? naStercie.data() : naStosie;
    char* koniec = poczatek;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (czyCyfra(tekst[i])) *koniec++ = tekst[i];
        else if (dziesietny && i == pozycjaOstatniego) *koniec++ = '.';
    }
    // Poza zakresem double to nie kwota (łagodny odczyt dałby 0).
    const auto wynik = std::from_chars(poczatek, koniec, wartosc, std::chars_format::fixed);
    return wynik.ec == std::errc() && wynik.ptr == koniec;
}

// Twardy odstęp U+00A0 w UTF-8 (raport UTF-8, którego przekodowanie go nie zamienia).
constexpr std::string_view TWARDY_ODSTEP_UTF8 = "\xC2\xA0";

// Kwota zapisu innego niż zwykły (osobno: zwykła droga nie płaci za rejestry tej).
[[gnu::noinline]] bool kwotaNieZwyklaScisle(std::string_view tekst, double& kwota) {
    kwota = 0.0;
    std::string bezUtf8;
    if (tekst.find('\xC2') != std::string_view::npos && tekst.find(TWARDY_ODSTEP_UTF8) != std::string_view::npos) {
        bezUtf8.reserve(tekst.size());
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            if (tekst.compare(i, TWARDY_ODSTEP_UTF8.size(), TWARDY_ODSTEP_UTF8) == 0) ++i;
            bezUtf8 += tekst[i];
        }
        tekst = bezUtf8;
    }
    std::string_view t = bezOdstepowKwoty(tekst);
    // Zwykła kwota z odstępem na końcu (EDI++, arkusze).
    if (double zwykla; zwyklaLiczba(t, zwykla)) {
        kwota = zwykla;
        return true;
    }
    // Cyfra na obu końcach: bez znaku, nawiasu i waluty, zostają same cyfry z separatorami ("9 033,13").
    if (!t.empty() && czyCyfra(t.front()) && czyCyfra(t.back())) {
        double wartosc = 0.0;
        if (!cyfryKwoty(t, wartosc)) return false;
        kwota = wartosc;
        return true;
    }
    t = bezWalutyKwoty(t);
    if (t.empty()) return true;
    bool nawias = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        nawias = true;
        t = bezWalutyKwoty(bezOdstepowKwoty(t.substr(1, t.size() - 2)));
    }
    // "51,-" i "51.-": kreska zaraz za separatorem dziesiętnym, przed którym stoi cyfra, to zero groszy, nie minus.
    std::string zGroszami;
    if (t.size() >= 3 && t.back() == '-' && (t[t.size() - 2] == ',' || t[t.size() - 2] == '.') &&
        czyCyfra(t[t.size() - 3])) {
        zGroszami.assign(t.substr(0, t.size() - 1)).append("00");
        t = zGroszami;
    }
    const ZnakKwoty znak = zdejmijZnak(t);
    double wartosc = 0.0;
    if (znak == ZnakKwoty::dwa || !cyfryKwoty(t, wartosc)) return false;
    // Znak w nawiasie mówi sam za siebie; bez -0, które eksporty zapisałyby jako "-0.00".
    const bool ujemna = znak == ZnakKwoty::minus || (nawias && znak == ZnakKwoty::brak);
    kwota = ujemna && wartosc != 0.0 ? -wartosc : wartosc;
    return true;
}

}  // namespace

bool odczytajKwote(std::string_view tekst, double& kwota) {
    if (zwyklaLiczba(tekst, kwota)) return true;
    return kwotaNieZwyklaScisle(tekst, kwota);
}

std::string zostawTylkoCyfry(std::string_view tekst) {
    // Zwykłe pole (NIP, numer) zbierane w buforze bez rozgałęzień i przypisane raz, na swoją długość.
    char bufor[64];
    if (tekst.size() <= sizeof bufor) {
        std::size_t n = 0;
#pragma GCC unroll 4
        for (const char znak : tekst) {
            bufor[n] = znak;
            n += czyCyfra(znak);
        }
        return std::string(bufor, n);
    }
    std::string cyfry;
    for (char znak : tekst)
        if (czyCyfra(znak)) cyfry += znak;
    return cyfry;
}

double zaokraglij(int miejsca, double wartosc) {
    if (wartosc == 0.0) return 0.0;
    const double potega = std::pow(10.0, miejsca);
    return std::round(wartosc * potega) / potega;
}

double zaokraglij(double wartosc, int miejsca) { return zaokraglij(miejsca, wartosc); }

long long kwotaWGroszach(double kwota) {
    const double grosze = std::round(kwota * 100.0);
    if (std::isnan(grosze)) return 0;
    // 2^63 jest dokładnie w double; rzutowanie czegokolwiek od niego wzwyż byłoby niezdefiniowane.
    constexpr double GRANICA = 9223372036854775808.0;
    if (grosze >= GRANICA) return LLONG_MAX;
    if (grosze <= -GRANICA) return LLONG_MIN;
    return static_cast<long long>(grosze);
}

void dopiszGroszeWOknie(std::string& cel, long long grosze) {
    const unsigned long long modul =
        grosze < 0 ? 0ull - static_cast<unsigned long long>(grosze) : static_cast<unsigned long long>(grosze);
    if (grosze < 0) cel += '-';
    cel.append(std::to_string(modul / 100)).append(1, ',');
    cel += static_cast<char>('0' + modul % 100 / 10);
    cel += static_cast<char>('0' + modul % 10);
}

int znakDokumentu(double netto, double vat, double brutto) {
    for (const double kwota : {netto, vat, brutto}) {
        const long long grosze = kwotaWGroszach(kwota);
        if (grosze != 0) return grosze > 0 ? 1 : -1;
    }
    return 0;
}

std::string dataZMyslnikami(std::string_view data) { return std::string(DataOdRoku(data, '-')); }

std::string dataZKropkami(const std::string& data) { return std::string(DataOdDnia(data, '.')); }

std::string dataZUkosnikami(const std::string& data) { return std::string(DataOdDnia(data, '/')); }

std::string dataNaNumerDnia(std::string_view data) {
    if (data.size() < 8) return "";
    std::int64_t rok = tekstNaLiczbeCalkowita(data.substr(0, 4));
    const std::int64_t miesiac = tekstNaLiczbeCalkowita(data.substr(4, 2));
    const std::int64_t dzien = tekstNaLiczbeCalkowita(data.substr(6, 2));
    // Miesiąc i dzień spoza zakresu przenoszą się jak w mktime: liczymy od pierwszego dnia miesiąca.
    std::int64_t miesiacOdZera = miesiac - 1;
    rok += miesiacOdZera >= 0 ? miesiacOdZera / 12 : (miesiacOdZera - 11) / 12;
    miesiacOdZera -= (miesiacOdZera >= 0 ? miesiacOdZera / 12 : (miesiacOdZera - 11) / 12) * 12;
    const std::int64_t dni = dniOdEpoki(rok, static_cast<unsigned>(miesiacOdZera + 1), 1) + (dzien - 1);
    return std::to_string(dni + NUMER_DNIA_1970);
}

std::string numerDniaNaDate(std::string_view numerDnia) {
    // Brak numeru (inna długość) daje pustą datę: wołający uzupełnia ją wtedy inną datą.
    if (numerDnia.size() != 5) return "";
    // Zwykły numer to pięć cyfr: czytany wprost; inny zapis (znak, kropka, litery) łagodnym odczytem liczby.
    std::int64_t numer = 0;
    for (const char z : numerDnia) {
        if (!czyCyfra(z)) {
            numer = static_cast<std::int64_t>(std::floor(tekstNaLiczbe(numerDnia)));
            break;
        }
        numer = numer * 10 + (z - '0');
    }
    const DataKalendarza data = dataZDniOdEpoki(numer - NUMER_DNIA_1970);
    // Osiem znaków mieści się w samym obiekcie tekstu: bez przydziału pamięci i tekstów pośrednich.
    char znaki[8];
    dwieCyfry(znaki, static_cast<unsigned>(data.rok / 100));
    dwieCyfry(znaki + 2, static_cast<unsigned>(data.rok % 100));
    dwieCyfry(znaki + 4, data.miesiac);
    dwieCyfry(znaki + 6, data.dzien);
    return std::string(znaki, sizeof znaki);
}

std::string normalizujDate(std::string_view data) {
    if (data.size() != 10) return std::string(data);
    std::string wynik;
    if (data[2] == '.' || data[2] == '-') {
        wynik.append(data.substr(6, 4)).append(data.substr(3, 2)).append(data.substr(0, 2));
        return wynik;
    }
    if (data[7] == '.' || data[7] == '-') {
        wynik.append(data.substr(0, 4)).append(data.substr(5, 2)).append(data.substr(8, 2));
        return wynik;
    }
    return std::string(data);
}
