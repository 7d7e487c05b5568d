#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"

#include <cstring>
#include <new>
#include <string_view>

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/mala_ksiegowosc/sekcje_ini.h"
#include "readers/wspolne/forma_prawna.h"
#include "platform/kursor_czekania.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/wartosc_klucza.h"

namespace {

constexpr const char* TEKST_BLEDU_STRUKTURY = "Plik ma nieprawidłową strukturę";
constexpr const char* TYTUL_BLEDU_STRUKTURY = "Błąd 482";
constexpr const char* ZNACZNIK_SEKCJI = "[Dokument ";

// Rodzaj dokumentu: pierwszy pasujący wiersz decyduje (porównania dokładne, całą wartością).
enum class Warunek { dowolny, tak, nie, nieTak };
struct RegulaRodzaju {
    const char* symbol;
    Warunek korekta;
    Warunek paragon;
    const char* typDok;
};
constexpr RegulaRodzaju regulyRodzaju[] = {
    {"PZ", Warunek::tak, Warunek::dowolny, "KFVZT"},
    {"PZ", Warunek::dowolny, Warunek::dowolny, "FVZT"},
    {"FA", Warunek::nie, Warunek::tak, "FVSF"},
    {"FA", Warunek::tak, Warunek::tak, "KFVSF"},
    {"FA", Warunek::nie, Warunek::nieTak, "FVSN"},
    {"FA", Warunek::tak, Warunek::nieTak, "KFVSN"},
};

bool spelnia(Warunek warunek, const std::string& wartosc) {
    switch (warunek) {
        case Warunek::dowolny: return true;
        case Warunek::tak: return wartosc == "tak";
        case Warunek::nie: return wartosc == "nie";
        case Warunek::nieTak: return wartosc != "tak";
    }
    return false;
}

// Flaga w pliku: klucz z wartością "tak", oba bez względu na wielkość liter, w dowolnym miejscu sekcji.
constexpr std::string_view WARTOSC_FLAGI = "tak";

// Oznaczenia JPK_V7: klucz flagi i kod, w tej kolejności.
struct Oznaczenie {
    std::string_view klucz;
    const char* kod;
};
constexpr Oznaczenie oznaczenia[] = {
    {"RO", "RO"},         {"WEW", "WEW"},         {"FP", "FP"},         {"MK", "MK"},
    {"VAT_RR", "VAT_RR"}, {"GTU-01", "GTU_01"},   {"GTU-02", "GTU_02"}, {"GTU-03", "GTU_03"},
    {"GTU-04", "GTU_04"}, {"GTU-05", "GTU_05"},   {"GTU-06", "GTU_06"}, {"GTU-07", "GTU_07"},
    {"GTU-08", "GTU_08"}, {"GTU-09", "GTU_09"},   {"GTU-10", "GTU_10"}, {"GTU-11", "GTU_11"},
    {"GTU-12", "GTU_12"}, {"GTU-13", "GTU_13"},   {"SW", "SW"},         {"EE", "EE"},
    {"TP", "TP"},         {"TT_WNT", "TT_WNT"},   {"TT_D", "TT_D"},     {"MR_T", "MR_T"},
    {"MR_UZ", "MR_UZ"},   {"I_42", "I_42"},       {"I_63", "I_63"},     {"B_SPV", "B_SPV"},
    {"B_SPV_DOSTAWA", "B_SPV_DOSTAWA"}, {"B_MPV_PROWIZJA", "B_MPV_PROWIZJA"}, {"MPP", "MPP"},
    {"IMP", "IMP"},
};

// Kwoty według stawek; brutto to netto + VAT (bez klucza VAT: VAT 0).
struct KwotyStawki {
    const char* kluczNetto;
    const char* kluczVat;  // nullptr: brak
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
};
constexpr KwotyStawki kwotyStawek[] = {
    {"NETTO-23", "VAT-23", &Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23},
    {"NETTO-22", "VAT-22", &Dokument::netto22, &Dokument::VAT22, &Dokument::brutto22},
    {"NETTO-08", "VAT-08", &Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8},
    {"NETTO-07", "VAT-07", &Dokument::netto7, &Dokument::VAT7, &Dokument::brutto7},
    {"NETTO-05", "VAT-05", &Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5},
    {"NETTO-03", "VAT-03", &Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3},
    {"NETTO-0", nullptr, &Dokument::netto0, &Dokument::VAT0, &Dokument::brutto0},
    {"NETTO ZWOLNIONE", nullptr, &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW},
};


// Pierwsza cyfra od pozycji 3 zaczyna numer budynku (ulica "3 MAJA 5" zachowuje swój numer).
void rozdzielUlice(const std::string& wartosc, Dokument& d) {
    std::size_t cyfra = std::string::npos;
    if (wartosc.size() > 3) {
        for (std::size_t i = 3; i < wartosc.size(); ++i)
            if (czyCyfra(wartosc[i])) {
                cyfra = i;
                break;
            }
    }
    if (cyfra == std::string::npos) {
        d.ulicaKontrahenta = wartosc;
    } else {
        d.ulicaKontrahenta = wartosc.substr(0, cyfra);
        d.nrBudynkuKontrahenta = wartosc.substr(cyfra);
    }
    usunSpacjeZKoncow(d.ulicaKontrahenta);
}

// Jedno przejście w miejscu bez ostatniego znaku (LF dodany po ostatniej linii): znikają cudzysłowy, ';',
// apostrof i „ ”; '&' staje się odstępem. Bloki po 16 bajtów bez tych znaków i bez CR przepisywane naraz.
void oczyscTekst(std::string& tekst) {
    if (tekst.empty()) return;
    char* const dane = tekst.data();
    const std::size_t n = tekst.size() - 1;
    std::size_t pisz = 0;
    std::size_t i = 0;
    while (i < n) {
        if (i + 16 <= n) {
            const unsigned maska =
                szukanie::maskaZnakow<'"', ';', '\'', '&', '\r', '\x84', '\x94'>(dane + i);
            const std::size_t zwykle = maska == 0 ? 16 : szukanie::pierwszyBit(maska);
            if (pisz != i) std::memmove(dane + pisz, dane + i, zwykle);
            pisz += zwykle;
            i += zwykle;
            if (maska == 0) continue;
        }
        const char znak = dane[i];
        switch (static_cast<unsigned char>(znak)) {
            case '"':
            case ';':
            case '\'':
            case 0x84:
            case 0x94: break;
            case '&': dane[pisz++] = ' '; break;
            case '\r':
                // CR przed LF znika, LF zostaje: linie się nie sklejają.
                if (dane[i + 1] != '\n') dane[pisz++] = znak;
                break;
            default: dane[pisz++] = znak;
        }
        ++i;
    }
    tekst.resize(pisz);
}

// Następny nagłówek sekcji od pozycji: znacznik na początku linii (po LF albo CR, na początku pliku także
// za BOM UTF-8), także po odstępach i tabulatorach; w środku wartości ("Firma Alfa [Dokument wewnętrzny]")
// nie zaczyna sekcji. npos: brak.
std::size_t nastepnaSekcja(const std::string& tekst, std::size_t od) {
    const std::size_t poczatekTekstu = tekst.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t p = tekst.find(ZNACZNIK_SEKCJI, od); p != std::string::npos;
         p = tekst.find(ZNACZNIK_SEKCJI, p + 1)) {
        std::size_t i = p;
        while (i > poczatekTekstu && (tekst[i - 1] == ' ' || tekst[i - 1] == '\t')) --i;
        if (i == poczatekTekstu || tekst[i - 1] == '\n' || tekst[i - 1] == '\r') return p;
    }
    return std::string::npos;
}

// Sekcje z "FAKTURA=tak" po kolei, jako widoki tekstu (bez kopii sekcji).
template <typename Obsluga>
void dlaKazdejFaktury(const std::string& tekst, Obsluga obsluz) {
    const std::string_view widok(tekst);
    for (std::size_t poczatek = nastepnaSekcja(tekst, 0); poczatek != std::string::npos;) {
        const std::size_t nastepny = nastepnaSekcja(tekst, poczatek + 1);
        const KluczeTekstu sekcja(
            widok.substr(poczatek, nastepny == std::string::npos ? std::string::npos : nastepny - poczatek));
        if (sekcja.zawieraBezWielkosciLiter("FAKTURA", WARTOSC_FLAGI)) obsluz(sekcja);
        poczatek = nastepny;
    }
}

// Czytany liniami: każda linia, także ostatnia, kończy się LF.
bool przygotujTekst(std::string& tekst) {
    if (!tekst.empty() && tekst.back() != '\n') tekst += '\n';
    if (!sprawdzZnaczniki(tekst, {"[Dokument", "KONTRAHENT-NAZWA PELNA", "TYP=", "NETTO="}, TEKST_BLEDU_STRUKTURY,
                          TYTUL_BLEDU_STRUKTURY))
        return false;
    oczyscTekst(tekst);
    return true;
}

}  // namespace

CzytnikMalaKsiegowoscIni::CzytnikMalaKsiegowoscIni() = default;

CzytnikMalaKsiegowoscIni::~CzytnikMalaKsiegowoscIni() = default;

int CzytnikMalaKsiegowoscIni::wczytajPlik() {
    return wczytajPlikCzytnika(filtrOkna({{"ini (*.ini)", "*.ini"}, {"All Files (*.*)", "*.*"}}), "ini",
                               TEKST_PLIK_NIE_WCZYTANY, status, tekst, przygotujTekst);
}

int CzytnikMalaKsiegowoscIni::przetworzPlik() {
    if (!wczytaneDokumenty) return 0;  // okno główne zawsze tworzy listę przed wczytaniem
    KursorCzekania kursor;
    try {
        // Najpierw liczba faktur: lista zarezerwowana raz, bez przenoszenia dużych rekordów przy jej wzroście.
        std::size_t faktur = 0;
        dlaKazdejFaktury(tekst, [&faktur](const KluczeTekstu&) { ++faktur; });
        zarezerwujDokumenty(*wczytaneDokumenty, faktur);
        dlaKazdejFaktury(tekst, [this](const KluczeTekstu& sekcja) {
            // Wypełniany od razu na liście: bez przenoszenia dużego rekordu; niepełny nie zostaje.
            ListaDokumentow& lista = *wczytaneDokumenty;
            lista.emplace_back();
            try {
                wypelnijDokument(sekcja, lista.back());
            } catch (...) {
                lista.pop_back();
                throw;
            }
        });
        zakonczWczytanie();
    } catch (const std::bad_alloc&) {
        throw;  // brak pamięci: niepełny rejestr odrzuca polecenie wczytania
    } catch (...) {
        // Inny wyjątek w trakcie: zostają dokumenty dołączone do tej pory.
    }
    return 0;
}

Dokument CzytnikMalaKsiegowoscIni::odczytajDokument(const std::string& sekcja) {
    return odczytajDokument(KluczeTekstu(sekcja));
}

Dokument CzytnikMalaKsiegowoscIni::odczytajDokument(const KluczeTekstu& sekcja) {
    Dokument d = utworzDokument();
    wypelnijDokument(sekcja, d);
    return d;
}

void CzytnikMalaKsiegowoscIni::wypelnijDokument(const KluczeTekstu& sekcja, Dokument& d) {
    d.rodzTrans = "KRJ";

    const std::string nazwa = sekcja.wartosc("KONTRAHENT-NAZWA PELNA");
    d.kluczKontrahenta = nazwa;
    zamienNaWielkieLitery(d.kluczKontrahenta);
    d.nazwaKrotka = usunFormePrawna(d.kluczKontrahenta, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    usunSpacjeZKoncow(d.nazwaKrotka);
    d.symbolKontrahenta = usunFormePrawna(d.nazwaKrotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI);
    usunSpacjeZKoncow(d.symbolKontrahenta);
    d.nazwaPelnaKontrahenta = usunFormePrawna(nazwa, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    usunSpacjeZKoncow(d.nazwaPelnaKontrahenta);

    rozdzielUlice(sekcja.wartosc("KONTRAHENT-ULICA"), d);
    d.kodPocztowy = sekcja.wartosc("KONTRAHENT-KOD POCZTOWY");
    d.miastoKontrahenta = sekcja.wartosc("KONTRAHENT-MIEJSCOWOSC");
    d.krajKontrahenta = sekcja.wartosc("KONTRAHENT-KRAJ");
    d.NIP = sekcja.wartosc("KONTRAHENT-NIP");

    const std::string symbol = sekcja.wartosc("SYMBOL DOKUMENTU");
    const std::string korekta = sekcja.wartosc("KOREKTA");
    const std::string paragon = sekcja.wartosc("PARAGON FISKALNY");
    d.typDok = "XXX";
    for (const RegulaRodzaju& r : regulyRodzaju) {
        if (symbol == r.symbol && spelnia(r.korekta, korekta) && spelnia(r.paragon, paragon)) {
            d.typDok = r.typDok;
            break;
        }
    }
    d.fiskalizacja = paragon == "tak" ? "TAK" : "NIE";

    d.numerDok = sekcja.wartosc("NUMER FAKTURY");
    d.dataWystawienia = normalizujDate(sekcja.wartosc("DATA FAKTURY"));
    const std::string dataDostawy = sekcja.wartosc("DATA DOSTAWY");
    d.dataSprzedazy = dataDostawy.empty() ? d.dataWystawienia : normalizujDate(dataDostawy);
    d.dataWplywu = d.dataWystawienia;
    d.terminZaplaty = normalizujDate(sekcja.wartosc("TERMIN ZAPŁATY"));
    d.formaPlatnosci = sekcja.wartosc("FORMA ZAPŁATY");
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = std::string("P");

    const KluczeTekstu flagi = sekcja.zWartoscia(WARTOSC_FLAGI);
    for (const Oznaczenie& o : oznaczenia) {
        if (flagi.zawieraBezWielkosciLiter(o.klucz, WARTOSC_FLAGI)) {
            d.kodyJPKV7 += ' ';
            d.kodyJPKV7 += o.kod;
        }
    }
    usunSpacjeZKoncow(d.kodyJPKV7);
    zamienWszystkie(d.kodyJPKV7, "  ", " ");

    for (const KwotyStawki& k : kwotyStawek) {
        const double netto = tekstNaKwote(sekcja.wartosc(k.kluczNetto));
        const double vat = k.kluczVat ? tekstNaKwote(sekcja.wartosc(k.kluczVat)) : 0.0;
        d.*k.netto = netto;
        d.*k.vat = vat;
        d.*k.brutto = netto + vat;
        d.sumaNetto += netto;
        d.sumaVAT += vat;
        d.sumaBrutto += netto + vat;
    }
    // Stawki się znoszą albo ich brak: sumy i koszyk 23% z kwot całego dokumentu.
    if (kwotaWGroszach(d.sumaNetto) == 0 || kwotaWGroszach(d.sumaBrutto) == 0) {
        d.sumaNetto = d.netto23 = tekstNaKwote(sekcja.wartosc("NETTO"));
        d.sumaVAT = d.VAT23 = tekstNaKwote(sekcja.wartosc("VAT"));
        d.sumaBrutto = d.brutto23 = tekstNaKwote(sekcja.wartosc("BRUTTO"));
    }
    d.zaplaconaKwota = tekstNaKwote(sekcja.wartosc("ZAPŁACONO"));
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
}
