// Jeden blok dokumentu eksportu Symfonii Handel na Dokument (część klasy CzytnikSymfoniaHandelTxt).
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/symfonia_handel/bloki_tekstu.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"
#include "readers/symfonia_handel/tekst_wielkimi.h"
#include "readers/wspolne/forma_prawna.h"
#include "model/koszyki_stawek.h"
#include "readers/wspolne/klucze_linii.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/wartosc_klucza.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

// Symbole zamieniane przed ustaleniem rodzaju, z dopiskiem do oznaczeń JPK albo znaczników ZLN.
struct ZamianaSymbolu {
    std::string_view symbol;
    std::string_view nowy;
    const char* kodJpk;  // nullptr: brak
    const char* kodZln;
};
constexpr ZamianaSymbolu zamianySymboli[] = {
    {"FVR", "FVZ", " VAT_RR", nullptr},
    {"FRK", "FKZ", " VAT_RR", nullptr},
    {"FZS", "FVS", nullptr, " ZAL"},
    {"ZKS", "FKS", nullptr, " ZAL"},
};

// Rodzaj z symbolu (dokładnie, z wielkością liter); pierwszy pasujący wiersz decyduje.
struct RodzajSymbolu {
    std::string_view symbol;
    bool tylkoParagon;  // wymaga "paragon " równego "1"
    const char* typDok;
    const char* kodJpk;
};
constexpr RodzajSymbolu rodzajeSymboli[] = {
    {"FVZ", false, "FVZT", nullptr},  {"FKZ", false, "KFVZT", nullptr}, {"RUZ", false, "FVZT", nullptr},
    {"RKZ", false, "KFVZT", nullptr}, {"FVS", true, "FVSF", " FP"},     {"FKS", true, "KFVSF", nullptr},
    {"FVS", false, "FVSN", nullptr},  {"FVW", false, "FVSN", nullptr},  {"FKW", false, "KFVSN", nullptr},
    {"FKS", false, "KFVSN", nullptr}, {"PAR", false, "RDF", " RO"},     {"PRk", false, "RDF", " RO"},
};

// Koszyk z tekstu stawki (po usunięciu '%' i odstępów).
struct StawkaTekstowa {
    std::string_view tekst;
    const KoszykStawki* koszyk;
};
constexpr StawkaTekstowa stawkiTekstowe[] = {
    {"23.00", &koszyki::STAWKA_23}, {"23", &koszyki::STAWKA_23},    {"22.00", &koszyki::STAWKA_22},
    {"22", &koszyki::STAWKA_22},    {"8.00", &koszyki::STAWKA_8},   {"8", &koszyki::STAWKA_8},
    {"7.00", &koszyki::STAWKA_7},   {"7", &koszyki::STAWKA_7},      {"5.00", &koszyki::STAWKA_5},
    {"5", &koszyki::STAWKA_5},      {"3.00", &koszyki::STAWKA_3},   {"3", &koszyki::STAWKA_3},
    {"0.00", &koszyki::STAWKA_0},   {"0", &koszyki::STAWKA_0},      {"-1.00", &koszyki::ZW},
    {"-1", &koszyki::ZW},   {"-2.00", &koszyki::NP}, {"-2", &koszyki::NP},
    {"-3.00", &koszyki::NP}, {"-3", &koszyki::NP},
};

// Koszyk z proporcji VAT / netto zaokrąglonej do setnych.
struct StawkaProporcji {
    double proporcja;
    const KoszykStawki* koszyk;
};
constexpr StawkaProporcji stawkiProporcji[] = {
    {0.23, &koszyki::STAWKA_23}, {0.22, &koszyki::STAWKA_22}, {0.08, &koszyki::STAWKA_8},
    {0.07, &koszyki::STAWKA_7},  {0.05, &koszyki::STAWKA_5},  {0.03, &koszyki::STAWKA_3},
    {0.0, &koszyki::STAWKA_0},
};

// Pola kontrahenta z karty pliku, w kolejności pól 1..11 wiersza bazy kontrahentów.
constexpr std::string Dokument::*polaKarty[] = {
    &Dokument::kluczKontrahenta,     &Dokument::symbolKontrahenta,  &Dokument::nazwaKrotka,
    &Dokument::nazwaPelnaKontrahenta, &Dokument::ulicaKontrahenta,  &Dokument::nrBudynkuKontrahenta,
    &Dokument::nrLokaluKontrahenta,  &Dokument::kodPocztowy,        &Dokument::miastoKontrahenta,
    &Dokument::krajKontrahenta,      &Dokument::NIP,
};

double liczba(const std::string& tekst) { return tekstNaLiczbe(tekst); }

// Tekst do ostatniego "[" (gdy stoi na pozycji 1 lub dalej), przycięty.
std::string bezNawiasu(std::string tekst) {
    const std::size_t nawias = tekst.rfind('[');
    if (nawias != std::string::npos && nawias >= 1) tekst.resize(nawias);
    return przyciety(std::move(tekst));
}

constexpr std::string_view NAZWY_ROZLICZEN[] = {"Handel_RL", "RozliczenieDok"};

// Kopia bloku z wyczyszczonymi podblokami "Handel_RL" i "RozliczenieDok" (bez liczenia zagnieżdżeń):
// od pierwszej "{" po nazwie do pierwszej "}" po niej, bez "}" do końca.
std::string_view blokBezRozliczen(std::string_view blok, std::string& kopia) {
    std::string_view wynik = blok;
    for (std::string_view nazwa : NAZWY_ROZLICZEN) {
        const std::size_t pozycja = wynik.find(nazwa);
        if (pozycja == BRAK) continue;
        const std::size_t otwarcie = wynik.find('{', pozycja);
        if (otwarcie == BRAK) continue;
        const std::size_t zamkniecie = wynik.find('}', pozycja);
        if (kopia.empty()) kopia.assign(wynik);
        if (zamkniecie != BRAK && zamkniecie > otwarcie) {
            kopia.erase(otwarcie, zamkniecie - otwarcie);
        } else {
            kopia.resize(otwarcie);
        }
        wynik = kopia;
    }
    return wynik;
}

// Klucze linii bloku bez rozliczeń (jak wartoscKluczaLinii na blokBezRozliczen). Cięcie zaczyna się
// najwcześniej na pierwszej "{" za którąś z nazw, więc linie przed linią tej klamry są w kopii takie same
// jak w bloku: klucz znaleziony w nich nie wymaga kopii (zwykle data stoi przed rozliczeniami).
class KluczeBezRozliczen {
public:
    explicit KluczeBezRozliczen(std::string_view blok) : blok(blok) {
        std::size_t ciecie = BRAK;
        for (std::string_view nazwa : NAZWY_ROZLICZEN) {
            const std::size_t pozycja = blok.find(nazwa);
            if (pozycja != BRAK) ciecie = std::min(ciecie, blok.find('{', pozycja));
        }
        zmieniony = ciecie != BRAK;
        if (zmieniony) przedCieciem = blok.substr(0, blok.rfind('\n', ciecie) + 1);
    }
    // Czy blok bez rozliczeń różni się od bloku (bez tego klucze czyta się z kluczy samego bloku).
    bool czyZmieniony() const { return zmieniony; }
    std::string wartosc(std::string_view klucz) {
        // Pusta wartość nie odróżnia braku klucza od pustego wpisu: wtedy szukanie w całej kopii.
        std::string wynik = wartoscKluczaLinii(przedCieciem, klucz);
        if (!wynik.empty()) return wynik;
        if (!skopiowany) {
            bezRozliczen = blokBezRozliczen(blok, kopia);
            skopiowany = true;
        }
        return wartoscKluczaLinii(bezRozliczen, klucz);
    }

private:
    std::string_view blok;
    std::string_view przedCieciem;
    bool zmieniony = false;
    bool skopiowany = false;
    std::string kopia;
    std::string_view bezRozliczen;
};

// Data z kolejnych kluczy: następny czytany, gdy dotychczasowy jest pusty albo nie do odczytania.
struct ZrodloDaty {
    const KluczeLinii* klucze;  // nullptr: klucz z bloku bez rozliczeń
    KluczeBezRozliczen* bezRozliczen;
    std::string_view klucz;
};
std::string data(PolaDokumentu& p, std::initializer_list<ZrodloDaty> zrodla) {
    std::string wynik;
    for (const ZrodloDaty& z : zrodla)
        if (p.dataCyframi(z.klucze ? z.klucze->wartosc(z.klucz) : z.bezRozliczen->wartosc(z.klucz), wynik)) break;
    return wynik;
}

// Kwoty jednej linii stawki.
struct LiniaStawki {
    std::string stawka;
    double n = 0, v = 0, b = 0, nw = 0, vw = 0, bw = 0;
};

// Klucze linii stawki, czytane jednym przejściem po krótkim bloku.
constexpr std::string_view kluczeRejestru[] = {"stawka ",      "netto ",    "vat ",         "brutto ",
                                               "nettoWaluta ", "vatWaluta ", "bruttoWaluta "};
constexpr std::string_view kluczePozycji[] = {"stawkaVAT ", "wartNetto ", "wartVat ", "walnetto ", "walbrutto "};

LiniaStawki liniaRejestru(std::string_view blok, PolaDokumentu& p) {
    std::string_view w[std::size(kluczeRejestru)];
    pierwszeWartosciKluczy(blok, kluczeRejestru, w);
    LiniaStawki l;
    l.stawka = w[0];
    l.n = p.kwota(w[1]);
    l.v = p.kwota(w[2]);
    l.b = p.kwota(w[3]);
    l.nw = p.kwota(w[4]);
    l.vw = p.kwota(w[5]);
    l.bw = p.kwota(w[6]);
    return l;
}

// Pozycja dokumentu: brutto PLN z netto i VAT; "walbrutto " to brutto w walucie, VAT w walucie to jego
// nadwyżka nad netto. Dokument zakupu ma kwoty pozycji z przeciwnym znakiem.
LiniaStawki liniaPozycji(std::string_view blok, bool zakup, PolaDokumentu& p) {
    std::string_view w[std::size(kluczePozycji)];
    pierwszeWartosciKluczy(blok, kluczePozycji, w);
    LiniaStawki l;
    const double znak = zakup ? -1.0 : 1.0;
    l.stawka = w[0];
    l.n = znak * p.kwota(w[1]);
    l.v = znak * p.kwota(w[2]);
    l.b = l.n + l.v;
    l.nw = znak * p.kwota(w[3]);
    l.bw = znak * p.kwota(w[4]);
    l.vw = l.bw - l.nw;
    return l;
}

void dodaj(Dokument& d, const KoszykStawki& k, const LiniaStawki& l) {
    d.*k.netto += l.n;
    d.*k.vat += l.v;
    d.*k.brutto += l.b;
    d.*k.nettoWWalucie += l.nw;
    d.*k.vatWWalucie += l.vw;
    d.*k.bruttoWWalucie += l.bw;
}

}  // namespace

void CzytnikSymfoniaHandelTxt::odczytajDokument(Dokument& d, std::string_view blok,
                                                LicznikiWczytania& liczniki) const {
    odczytajDokument(d, blok, KluczeLinii(blok), liczniki);
}

namespace {

using KartyKontrahentow = std::map<std::string, CzytnikSymfoniaHandelTxt::KartaKontrahenta, std::less<>>;

// Waluta: z bloków "AtrybutWaluta" zawierających "VAT" (ostatni wygrywa), bez nich z samego bloku. true: kwoty
// w walucie obcej (kurs dodatni różny od 1).
bool odczytajWalute(Dokument& d, const KluczeLinii& klucze, const std::vector<std::string_view>& atrybutyWaluty) {
    if (atrybutyWaluty.empty()) {
        d.waluta = klucze.wartosc("waluta ");
        d.kursWaluty = liczba(klucze.wartosc("kurs "));
    } else {
        for (std::string_view atrybut : atrybutyWaluty) {
            if (!zawieraWielkimi(atrybut, "VAT")) continue;
            d.waluta = wartoscKluczaLinii(atrybut, "waluta ");
            d.kursWaluty = liczba(wartoscKluczaLinii(atrybut, "kurs "));
        }
    }
    const bool walutaObca = !d.waluta.empty() && d.waluta != "PLN";
    d.rodzTrans = walutaObca && d.kursWaluty != 1.0 ? "ZAGR" : "KRJ";
    return walutaObca && d.kursWaluty != 1.0 && d.kursWaluty > 0.0;
}

// Numer, daty i forma płatności.
void odczytajNaglowek(Dokument& d, std::string_view blok, const KluczeLinii& klucze, PolaDokumentu& p) {
    const std::string nazwaFk = klucze.wartosc("FK nazwa ");
    if (!nazwaFk.empty()) {
        d.numerDok = bezNawiasu(nazwaFk);
    } else {
        d.numerDok = przyciety(klucze.wartosc("kod_obcy "));
        if (d.numerDok.empty()) d.numerDok = przyciety(klucze.wartosc("kod "));
    }

    // Blok bez rozliczeń jest czytany tylko kilkoma kluczami dat: wprost, bez wypisywania jego kluczy.
    KluczeBezRozliczen bez(blok);
    KluczeBezRozliczen* const b = &bez;
    const KluczeLinii* const kb = bez.czyZmieniony() ? nullptr : &klucze;
    d.dataWystawienia = data(p, {{&klucze, b, "data_obcy "}, {kb, b, "data "}, {kb, b, "dataWystawienia "}});
    d.dataSprzedazy = data(p, {{&klucze, b, "datasp "}, {kb, b, "dataSprzedazy "}, {kb, b, "dataZakupu "}});
    if (d.dataSprzedazy.empty()) d.dataSprzedazy = d.dataWystawienia;
    d.terminZaplaty = data(p, {{&klucze, b, "plattermin "}, {kb, b, "terminPlatnosci "}});
    if (d.terminZaplaty.empty()) d.terminZaplaty = d.dataWystawienia;

    d.formaPlatnosci = przyciety(klucze.wartosc("forma_platnosci "));
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = "P";
}

// Kontrahent z wierszy dokumentu; bez nazwy: z karty pliku o id "khid " (cała karta, także pusta).
void odczytajKontrahenta(Dokument& d, const KluczeLinii& klucze, const KartyKontrahentow& kontrahenciPliku) {
    const std::string nazwa = klucze.wartosc("khnazwa ");
    d.kluczKontrahenta = wielkimiLiterami(nazwa);
    d.nazwaPelnaKontrahenta = przyciety(usunFormePrawna(d.kluczKontrahenta, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA));
    d.nazwaKrotka = d.nazwaPelnaKontrahenta;
    d.symbolKontrahenta = przyciety(usunFormePrawna(d.nazwaPelnaKontrahenta, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI));
    d.ulicaKontrahenta = klucze.wartosc("khadres ");
    d.nrBudynkuKontrahenta = klucze.wartosc("khdom ");
    d.nrLokaluKontrahenta = klucze.wartosc("khlokal ");
    d.kodPocztowy = klucze.wartosc("khkodpocz ");
    d.miastoKontrahenta = klucze.wartosc("khmiasto ");
    d.krajKontrahenta = klucze.wartosc("khKrajNazwa ");
    d.NIP = klucze.wartosc("khnip ");
    if (d.krajKontrahenta.empty()) d.krajKontrahenta = "PL";
    if (d.nazwaPelnaKontrahenta.empty()) {
        const auto karta = kontrahenciPliku.find(klucze.wartosc("khid "));
        for (std::size_t i = 0; i < std::size(polaKarty); ++i)
            d.*polaKarty[i] = karta == kontrahenciPliku.end() ? std::string() : karta->second[i];
    }
}

// Numer i data dokumentu korygowanego: z wierszy dokumentu, bez nich z pierwszego bloku "Dokument korygowany".
void odczytajKorygowany(Dokument& d, const KluczeLinii& klucze, const std::vector<std::string_view>& korygowane,
                        PolaDokumentu& p) {
    d.nrDokKorygowanego = bezNawiasu(klucze.wartosc("NazwaKor "));
    p.dataCyframi(klucze.wartosc("DataObcyKor "), d.dataDokKorygowanego);
    const std::string_view korygowany = korygowane.empty() ? std::string_view() : korygowane.front();
    if (d.nrDokKorygowanego.empty()) {
        d.nrDokKorygowanego = wartoscKluczaLinii(korygowany, "kod ");
        const std::size_t nawias = d.nrDokKorygowanego.find('[');
        if (nawias != std::string::npos) {
            d.nrDokKorygowanego.resize(nawias);
            usunSpacjeZKoncow(d.nrDokKorygowanego);
        }
    }
    if (d.dataDokKorygowanego.empty()) p.dataCyframi(wartoscKluczaLinii(korygowany, "data "), d.dataDokKorygowanego);
}

// Rodzaj z symbolu dokumentu ("XXX", gdy symbol go nie mówi) i znaczniki ZLN symbolu; zwraca kody JPK z symbolu.
std::string ustawRodzajZSymbolu(Dokument& d, const KluczeLinii& klucze, bool paragon) {
    std::string symbol = klucze.wartosc("typ_dk ");
    if (symbol.empty()) symbol = klucze.wartosc("symbol FK ");
    std::string dodatkoweKodyJpk;
    const auto dopiszKod = [&dodatkoweKodyJpk](const char* kod) {
        if (kod == nullptr) return;
        dodatkoweKodyJpk += kod;
        usunSpacjeZKoncow(dodatkoweKodyJpk);
    };
    for (const ZamianaSymbolu& z : zamianySymboli) {
        if (symbol != z.symbol) continue;
        symbol = z.nowy;
        dopiszKod(z.kodJpk);
        if (z.kodZln) {
            d.kodyZLN += z.kodZln;
            usunSpacjeZKoncow(d.kodyZLN);
        }
        break;
    }
    d.typDok = "XXX";
    for (const RodzajSymbolu& r : rodzajeSymboli) {
        if (symbol != r.symbol || (r.tylkoParagon && !paragon)) continue;
        d.typDok = r.typDok;
        dopiszKod(r.kodJpk);
        break;
    }
    return dodatkoweKodyJpk;
}

// Oznaczenia JPK_V7: linie "JPK_V7 =" (klucz na początku linii jak pozostałe, więc "uwagi =kody JPK_V7 =MPP"
// nie daje MPP) i kody z symbolu, pola po ',' i ';', każdy kod raz, rosnąco.
void ustawKodyJpk(Dokument& d, const KluczeLinii& klucze, const std::string& dodatkoweKodyJpk) {
    // Kody jako widoki w linie, posortowane bez powtórzeń (porządek bajtów, jak w zbiorze tekstów).
    const std::vector<std::string> linieJpk = klucze.wartosci("JPK_V7 ");
    const std::string kodyZSymbolu = przyciety(dodatkoweKodyJpk);
    std::vector<std::string_view> kody;
    const auto dodajKody = [&kody](std::string_view linia, std::string_view rozdzielajace) {
        for (std::size_t poczatek = 0; poczatek <= linia.size();) {
            const std::size_t koniec = std::min(linia.find_first_of(rozdzielajace, poczatek), linia.size());
            if (koniec > poczatek) kody.push_back(linia.substr(poczatek, koniec - poczatek));
            poczatek = koniec + 1;
        }
    };
    for (const std::string& linia : linieJpk) dodajKody(linia, ",;");
    dodajKody(kodyZSymbolu, " ,;");
    std::sort(kody.begin(), kody.end());
    kody.erase(std::unique(kody.begin(), kody.end()), kody.end());
    for (std::string_view kod : kody) {
        d.kodyJPKV7 += ' ';
        d.kodyJPKV7 += kod;
    }
    usunSpacjeZKoncow(d.kodyJPKV7);
}

// Koszyk linii: z tekstu stawki, a bez niego (albo u nabywcy z Unii w walucie) z proporcji VAT do netto; linia
// bez koszyka (nullptr) nie wchodzi do kwot. Proporcja spoza stawek krajowych ustawia procent stawki obcej.
const KoszykStawki* koszykLinii(Dokument& d, const LiniaStawki& l, bool nabywcaUEWalutowy) {
    const KoszykStawki* koszyk = nullptr;
    if (!nabywcaUEWalutowy) {
        for (const StawkaTekstowa& s : stawkiTekstowe)
            if (l.stawka == s.tekst) koszyk = s.koszyk;
    }
    if (koszyk == nullptr && l.v != 0.0) {
        // Bez netto proporcji nie ma: linia trafia do stawki obcej, nie zmieniając jej procentu (0, póki
        // inna linia go nie ustawi), żeby jej VAT nie zniknął z sum.
        const bool zProporcja = l.n != 0.0;
        const double q = zProporcja ? zaokraglij(l.v / l.n, 2) : 0.0;
        if (nabywcaUEWalutowy || !zProporcja) {
            koszyk = &koszyki::OBCA1;
        } else {
            for (const StawkaProporcji& s : stawkiProporcji)
                if (q == s.proporcja) koszyk = s.koszyk;
            if (koszyk == nullptr && q > 0.0) koszyk = &koszyki::OBCA1;
        }
        if (koszyk == &koszyki::OBCA1 && zProporcja) {
            d.VATOBCA1_stawka = q * 100.0;
            d.VATOBCA1_stawka_WWalucie = q * 100.0;
        }
    }
    return koszyk;
}

// Kwoty linii stawek (bloki "Rejestr", a gdy ich nie ma, pozycje dokumentu) w koszykach stawek; kwoty w walucie
// bez "nettoWaluta" przeliczone kursem.
void dodajLinieStawek(Dokument& d, const std::vector<std::string_view>& rejestr,
                      const std::vector<std::string_view>& pozycje, bool zakup, bool obcy, PolaDokumentu& p) {
    // Kraj (szukanie nazwy w tablicy krajów) sprawdzany na końcu, tylko przy walucie i bez NIP.
    const bool nabywcaUEWalutowy = d.NIP.size() < 3 && d.waluta != "PLN" && d.kursWaluty != 1.0 &&
                                   d.kursWaluty > 0.0 && czyKrajUE(d.krajKontrahenta);
    const bool zRejestru = !rejestr.empty();
    for (std::string_view tekstLinii : zRejestru ? rejestr : pozycje) {
        LiniaStawki l = zRejestru ? liniaRejestru(tekstLinii, p) : liniaPozycji(tekstLinii, zakup, p);
        std::erase_if(l.stawka, [](char z) { return z == '%' || z == ' '; });
        if (l.nw == 0.0 && obcy) {
            l.nw = zaokraglij(l.n / d.kursWaluty, 2);
            l.vw = zaokraglij(l.v / d.kursWaluty, 2);
            l.bw = l.nw + l.vw;
        }
        if (const KoszykStawki* koszyk = koszykLinii(d, l, nabywcaUEWalutowy)) dodaj(d, *koszyk, l);
    }
}

// Podział na zapłacone i do zapłaty.
void podzielZaplate(Dokument& d, const KluczeLinii& klucze, bool obcy, PolaDokumentu& p) {
    const std::string doZaplaty = klucze.wartosc("dozaplaty ");
    const bool gotowkaLubKarta = zawieraWielkimi(d.formaPlatnosci, "GOT") || zawieraWielkimi(d.formaPlatnosci, "KART");
    if (obcy) {
        const double kwota = p.kwota(klucze.wartosc("kwota "));
        const double kwotaWaluty = p.kwota(klucze.wartosc("wkwota "));
        if (!doZaplaty.empty()) {
            const double reszta = p.kwota(doZaplaty);
            d.pozostaloDoZaplaty_WWalucie = reszta;
            d.zaplaconaKwota_WWalucie = kwotaWaluty - reszta;
            d.pozostaloDoZaplaty = zaokraglij(reszta * d.kursWaluty, 2);
            d.zaplaconaKwota = zaokraglij(kwotaWaluty * d.kursWaluty, 2) - d.pozostaloDoZaplaty;
        } else if (gotowkaLubKarta) {
            d.zaplaconaKwota_WWalucie = kwotaWaluty;
            d.zaplaconaKwota = kwota;
        } else {
            d.pozostaloDoZaplaty_WWalucie = kwotaWaluty;
            d.pozostaloDoZaplaty = kwota;
        }
    } else if (!doZaplaty.empty()) {
        d.pozostaloDoZaplaty = p.kwota(doZaplaty);
        d.zaplaconaKwota = d.sumaBrutto - d.pozostaloDoZaplaty;
    } else if (gotowkaLubKarta) {
        d.zaplaconaKwota = d.sumaBrutto;
    } else {
        d.pozostaloDoZaplaty = d.sumaBrutto;
    }
}

// Rodzaj nierozpoznany z symbolu: ze strony dokumentu (rodzaj wielkimi literami) i znaku kwot.
void ustawRodzajZKwot(Dokument& d, const std::string& rodzaj, bool obcy, bool paragon) {
    constexpr double PROG = 0.001;
    if (rodzaj.find("SPRZED") != std::string::npos) {
        if (obcy) {
            const struct {
                bool warunek;
                const char* typDok;
            } reguly[] = {
                {d.bruttoOBCA1 > PROG, "FVSWALOBCA"},  {d.bruttoOBCA1 < -PROG, "KFVSWALOBCA"},
                {d.sumaVAT > PROG, "FVSWALOPL"},       {d.bruttoNP > PROG, "FVSWALNP"},
                {d.brutto0 > PROG, "FVSWALZEROP"},     {d.sumaVAT < -PROG, "KFVSWALOPL"},
                {d.bruttoNP < -PROG, "KFVSWALNP"},     {d.brutto0 < -PROG, "KFVSWALZEROP"},
            };
            for (const auto& r : reguly) {
                if (!r.warunek) continue;
                d.typDok = r.typDok;
                break;
            }
        } else if (kwotaWGroszach(d.sumaBrutto) > 0) {
            d.typDok = paragon ? "FVSF" : "FVSN";
        } else if (kwotaWGroszach(d.sumaBrutto) < 0) {
            d.typDok = "KFVSN";
        }
    } else if (rodzaj.find("ZAKUP") != std::string::npos) {
        if (kwotaWGroszach(d.sumaBrutto) > 0) {
            d.typDok = obcy ? "FVZWAL" : "FVZT";
        } else if (kwotaWGroszach(d.sumaBrutto) < 0) {
            d.typDok = obcy ? "KFVZWAL" : "KFVZT";
        }
    }
}

}  // namespace

// Każdy odczyt klucza jak wartoscKluczaLinii(blok, klucz), z kluczy wypisanych raz. Kolejność kroków decyduje,
// która nieczytelna data i kwota trafia do okna dokumentu (pierwsza odczytana).
void CzytnikSymfoniaHandelTxt::odczytajDokument(Dokument& d, std::string_view blok, const KluczeLinii& klucze,
                                                LicznikiWczytania& liczniki) const {
    // Podbloki dokumentu z jednego przejścia po jego klamrach.
    const auto [atrybutyWaluty, korygowane, rejestr, pozycje] = pobierzBloki(
        blok, std::array<std::string_view, 4>{"AtrybutWaluta", "Dokument korygowany", "Rejestr", "Pozycja dokumentu"});
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);

    const bool obcy = odczytajWalute(d, klucze, atrybutyWaluty);
    odczytajNaglowek(d, blok, klucze, p);
    odczytajKontrahenta(d, klucze, kontrahenciPliku);
    const bool paragon = klucze.wartosc("paragon ") == "1";
    d.fiskalizacja = paragon ? "TAK" : "NIE";
    odczytajKorygowany(d, klucze, korygowane, p);
    ustawKodyJpk(d, klucze, ustawRodzajZSymbolu(d, klucze, paragon));

    const std::string rodzaj = wielkimiLiterami(klucze.wartosc("rodzaj_dok "));
    dodajLinieStawek(d, rejestr, pozycje, rodzaj.find("ZAKU") != std::string::npos, obcy, p);
    zsumujKoszyki(d, koszyki::wszystkie, WalutaSum::pln, SumaBrutto::nettoPlusVat);
    zsumujKoszyki(d, koszyki::wszystkie, WalutaSum::wWalucie, SumaBrutto::nettoPlusVat);
    podzielZaplate(d, klucze, obcy, p);
    p.zglosBledy(d.numerDok);

    if (d.typDok == "XXX") ustawRodzajZKwot(d, rodzaj, obcy, paragon);
}
