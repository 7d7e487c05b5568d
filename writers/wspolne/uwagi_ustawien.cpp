/*
 * Gathers, while documents are written, counts and gross sums of daily reports, the last SMRDF and
 * MZKRFoFVS statements and JPK_V7 lists with unused words, then builds one warning text from them.
 * rozpocznij must reset the object before a run, because every counter only grows or is
 * overwritten. ostrzezenie reads the state without changing it, and pokazOstrzezenie shows its
 * text only when it is non-empty.
 */
#include "writers/wspolne/uwagi_ustawien.h"


#include "model/kody_jpk.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "model/sklad_okna.h"
#include "writers/wspolne/komunikaty_eksportu.h"

namespace {

// Ile słów listy i ile znaków słowa wymienia okno.
constexpr std::size_t WYMIENIANYCH_ZETONOW = 10;
// Both limits count bytes, because the word is cut with substr.
constexpr std::size_t ZNAKOW_ZETONU = 40;


// Tekst z ustawień albo dokumentu w oknie: znaki sterujące jako odstępy.
void dopiszTekst(std::string& cel, std::string_view tekst) {
    // The cast keeps bytes at or above 0x80 as they are; as a signed char they would compare below
    // 0x20 and become spaces.
    for (const char z : tekst) cel += static_cast<unsigned char>(z) < 0x20 || z == 0x7F ? ' ' : z;
}

}  // namespace

// Each RDF is counted and summed. For SMRDF and MZKRFoFVS only the last document seen keeps its
// number and gross amount, and other kinds are ignored.
void UwagiUstawien::dokumentWPliku(ZwartyDokument d) {
    const std::string_view rodzaj = d.typDok();
    if (rowneKody(rodzaj, "RDF")) {
        ++raportow;
        bruttoRaportow += d.sumaBrutto();
        return;
    }
    Zestawienie* z = rowneKody(rodzaj, "SMRDF") ? &smrdf : rowneKody(rodzaj, "MZKRFoFVS") ? &mzkrfofvs : nullptr;
    if (!z) return;
    z->jest = true;
    z->numer.assign(d.numerDok());
    z->brutto = d.sumaBrutto();
}

// Overwrites rather than adds, so only the last call counts.
void UwagiUstawien::fakturyPozaPlikiem(std::size_t dokumentow, double brutto) {
    fakturPozaPlikiem = dokumentow;
    bruttoFakturPozaPlikiem = brutto;
}

// An empty word from repeated spaces is skipped. A word is kept as unused only when applying it to
// an empty code set adds nothing and, for a "-KOD" word longer than one character, applying it to
// "KOD" leaves something. A lone "-" is always kept.
std::vector<std::string> UwagiUstawien::pominieteZetony(const std::string& zetony) {
    // Słowa tak, jak je dzieli zastosowanie listy; słowo działa, gdy samo dopisuje kod albo usuwa go ("-KOD").
    std::vector<std::string> pominiete;
    for (const std::string& zeton : podzielTekst(kodyRozdzieloneOdstepami(zetony), ' ')) {
        if (zeton.empty()) continue;
        std::string kody;
        zastosujOznaczeniaJpk(zeton, kody);
        if (!kody.empty()) continue;
        if (zeton.size() > 1 && zeton[0] == '-') {
            kody = zeton.substr(1);
            zastosujOznaczeniaJpk(zeton, kody);
            if (kody.empty()) continue;
        }
        pominiete.push_back(zeton);
    }
    return pominiete;
}

// Only kinds with unused words are stored, one entry per call, so a repeated kind appears twice.
void UwagiUstawien::listaJpk(std::string_view rodzaj, const std::string& zetony) {
    std::vector<std::string> pominiete = pominieteZetony(zetony);
    if (!pominiete.empty()) listyJpk.push_back({std::string(rodzaj), std::move(pominiete)});
}

// Up to three sum sections and the list section are added, and the sums heading is added only once
// through zacznijSumy. The closing request is appended only when at least one section was written.
std::string UwagiUstawien::ostrzezenie() const {
    SkladOkna okno;
    bool sumy = false;
    const auto zacznijSumy = [&] {
        if (!sumy) okno.tekst(SUMY_INNE_PRZEZ_USTAWIENIA);
        sumy = true;
    };
    if (smrdf.jest && raportow > 0) {
        zacznijSumy();
        std::string wiersz = std::string("\r\n") + RAPORTY_I_ICH_SUMA;
        dopiszTekst(wiersz, smrdf.numer);
        wiersz.append(BRUTTO_ZESTAWIENIA);
        dopiszGroszeWOknie(wiersz, kwotaWGroszach(smrdf.brutto));
        wiersz.append(OBOK_RAPORTOW).append(std::to_string(raportow)).append(BRUTTO_RAZEM);
        dopiszGroszeWOknie(wiersz, kwotaWGroszach(bruttoRaportow));
        okno.tekst(wiersz.append(SPRZEDAZ_DWA_RAZY));
    }
    // An MZKRFoFVS statement with no reports in the file, no SMRDF, but reports excluded by
    // settings.
    if (mzkrfofvs.jest && raportow == 0 && !smrdf.jest && raportowWylaczonych > 0) {
        zacznijSumy();
        std::string wiersz = std::string("\r\n") + KOREKTA_BEZ_RAPORTOW;
        dopiszTekst(wiersz, mzkrfofvs.numer);
        wiersz.append(BRUTTO_ZESTAWIENIA);
        dopiszGroszeWOknie(wiersz, kwotaWGroszach(mzkrfofvs.brutto));
        wiersz.append(ODEJMUJE_OD_WYLACZONYCH).append(std::to_string(raportowWylaczonych)).append(BRUTTO_RAZEM);
        dopiszGroszeWOknie(wiersz, kwotaWGroszach(bruttoRaportowWylaczonych));
        okno.tekst(wiersz.append(SPRZEDAZ_BEZ_RAPORTU));
    }
    if (mzkrfofvs.jest && fakturPozaPlikiem > 0) {
        zacznijSumy();
        std::string wiersz = std::string("\r\n") + KOREKTA_BEZ_FAKTUR;
        dopiszTekst(wiersz, mzkrfofvs.numer);
        wiersz.append(ODEJMUJE_FAKTURY_POZA_PLIKIEM).append(std::to_string(fakturPozaPlikiem)).append(BRUTTO_RAZEM);
        dopiszGroszeWOknie(wiersz, kwotaWGroszach(bruttoFakturPozaPlikiem));
        okno.tekst(wiersz.append(SPRZEDAZ_MNIEJSZA));
    }
    if (!listyJpk.empty()) {
        // A blank line separates the list section from sums only when sums were written.
        okno.tekst(sumy ? "\r\n\r\n" : "");
        okno.tekst(POMINIETE_ZETONY_JPK);
        okno.lista({.przedLiczba = std::string("\r\n") + INNE_LISTY_JPK});
        for (const ListaZPominietymi& l : listyJpk) {
            // Rodzaj tak, jak nazywa go podsumowanie wczytania; zestawienia kodem.
            std::string wiersz = "\r\n   ";
            const std::string_view nazwa = nazwaRodzaju(l.rodzaj);
            wiersz.append(nazwa.empty() ? std::string_view(l.rodzaj) : nazwa).append(": ");
            // At most 10 words per kind, each cut to 40 bytes. With 12 words, 10 are shown
            // followed by ", ...".
            for (std::size_t i = 0; i < l.zetony.size() && i < WYMIENIANYCH_ZETONOW; ++i) {
                if (i > 0) wiersz.append(", ");
                dopiszTekst(wiersz, std::string_view(l.zetony[i]).substr(0, ZNAKOW_ZETONU));
            }
            if (l.zetony.size() > WYMIENIANYCH_ZETONOW) wiersz.append(", ...");
            okno.pozycja(std::move(wiersz));
        }
    } else if (!sumy) {
        // An empty result tells pokazOstrzezenie to show nothing.
        return {};
    }
    okno.tekst("\r\n\r\n");
    okno.tekst(POPRAW_USTAWIENIA);
    return okno.zloz();
}

void UwagiUstawien::pokazOstrzezenie() const {
    const std::string tekst = ostrzezenie();
    if (tekst.empty()) return;
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_UWAG_USTAWIEN);
}
