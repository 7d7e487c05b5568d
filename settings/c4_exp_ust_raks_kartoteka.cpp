// Kartoteka kontrahentów z RaksSQL (XML z wierszami elementu "KONTAKTY"): konta analityczne dostawców
// i odbiorców według NIP-u, nowe numery dla NIP-ów spoza kartoteki, konto jako symbol dokumentu.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/wiersze_xml.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/kartoteka_kontrahentow.h"
#include "settings/komunikaty_ustawien.h"

namespace {

using namespace std::string_literals;

// Account text given to every document whose NIP has fewer than NAJKROTSZY_NIP digits, so such
// documents never get a generated account.
constexpr std::string_view KONTO_NIEZNANEGO = "d:99999 o:99999";  // NIP krótszy niż 9 cyfr
constexpr std::size_t NAJKROTSZY_NIP = 9;
// New account numbers are left-padded with zeros to this width; a longer number keeps all of its
// digits.
constexpr std::size_t CYFRY_NOWEGO_KONTA = 5;
// Compared with the prefixed text that konto returns, so "d:" plus at least three digits
// qualifies, while "d:12" (4 characters) does not.
constexpr std::size_t NAJKROTSZE_KONTO = 5;  // "d:" i co najmniej trzy cyfry

bool zaczynaSie(std::string_view tekst, std::size_t poz, std::string_view poczatek) {
    return tekst.substr(poz, poczatek.size()) == poczatek;
}

// Bajt po bajcie: bez ';', encji &amp; i &quot; (z bajtem za nią), cudzysłowów „ i ”; CR LF jako LF.
std::string oczyscTekst(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    // The index moves past whatever was consumed, so the dropped bytes and entities never reach
    // wynik.
    for (std::size_t i = 0; i < tekst.size();) {
        const char znak = tekst[i];
        if (znak == ';' || znak == '\x84' || znak == '\x94') {
            ++i;
        } else if (zaczynaSie(tekst, i, "&amp;") || zaczynaSie(tekst, i, "&AMP;")) {
            i += 5;
        } else if (zaczynaSie(tekst, i, "&quot") || zaczynaSie(tekst, i, "&QUOT")) {
            i += 6;
        } else if (znak == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') {
            ++i;
        } else {
            wynik += znak;
            ++i;
        }
    }
    return wynik;
}

// Od "<METADANE>" do dziesiątego bajtu "</METADANE>" włącznie (końcowy '>' zostaje).
void usunMetadane(std::string& tekst) {
    const std::size_t poczatek = tekst.find("<METADANE>");
    if (poczatek == std::string::npos) return;
    const std::size_t koniec = tekst.find("</METADANE>", poczatek);
    if (koniec == std::string::npos) return;
    tekst.erase(poczatek, koniec + 10 - poczatek);
}

// The text counts as a contact list when it has an opening tag followed later by its closing tag,
// or when it has a self-closing empty element.
bool maElementKontaktow(const std::string& tekst) {
    const std::size_t otwarcie = tekst.find("<KONTAKTY>");
    return (otwarcie != std::string::npos && tekst.find("</KONTAKTY>", otwarcie) != std::string::npos) ||
           tekst.find("<KONTAKTY/>") != std::string::npos;
}

// Cyfry konta z atrybutu; numer (gdy mieści się w liczbie 64-bitowej ze znakiem) trafia do zbioru zajętych.
std::string konto(std::string_view wiersz, std::string_view atrybut, const char* przedrostek,
                  std::set<std::uint64_t>& zajete) {
    // Non-digit characters are stripped, so "12-345" gives "12345", which is marked as taken
    // (12345) and returned as "d:12345".
    const std::string cyfry = zostawTylkoCyfry(std::string(pobierzWartoscAtrybutu(wiersz, atrybut)));
    if (cyfry.empty()) return {};
    std::int64_t numer = 0;
    const auto [koniec, blad] = std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), numer);
    // Only a fully parsed value is marked as taken; the returned text does not depend on the
    // parse.
    if (blad == std::errc() && koniec == cyfry.data() + cyfry.size()) zajete.insert(static_cast<std::uint64_t>(numer));
    return przedrostek + cyfry;
}

// Najmniejszy wolny numer od 1; zbiór tylko rośnie, więc szukanie rusza od poprzedniego wyniku.
class NowyNumer {
public:
    explicit NowyNumer(std::set<std::uint64_t>& zajete) : zajete(zajete) {}
    // Example: with {1, 2, 4} taken, the first call returns "00003", and the next call skips 3 and
    // 4 and returns "00005".
    std::string nastepny() {
        while (zajete.count(kandydat)) ++kandydat;
        zajete.insert(kandydat);
        std::string tekst = liczba64BezZnakuNaTekst(kandydat);
        if (tekst.size() < CYFRY_NOWEGO_KONTA) tekst.insert(0, CYFRY_NOWEGO_KONTA - tekst.size(), '0');
        return tekst;
    }

private:
    std::set<std::uint64_t>& zajete;
    std::uint64_t kandydat = 1;
};

}  // namespace

int c4_Exp_Ust_RAKS::wczytajKartotekeKontrahentow() {
    std::string plik;
    // The s literal keeps the embedded NUL separators of the dialog filter, which a plain char
    // pointer would cut at the first one.
    const int wynik = wczytajPlikKartoteki("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0"s, plik);
    // Any result other than a loaded file is passed back unchanged, and nothing in the object is
    // modified.
    if (wynik != WCZYTANO_KARTOTEKE) return wynik;
    KursorCzekania kursor;

    wartosciAtrybutowWCudzyslowach(plik);
    std::string tekst = oczyscTekst(plik);
    // Swapping with an empty string releases the raw file buffer, leaving only the cleaned copy in
    // memory.
    std::string().swap(plik);
    usunMetadane(tekst);
    // Plik bez kontaktów to nie kartoteka kontrahentów: bez niej nic się nie zmienia.
    if (!maElementKontaktow(tekst)) return odrzucKartoteke(komunikaty_ustawien::KARTOTEKA_RAKS_BEZ_KONTAKTOW);

    for (std::string_view wiersz : pobierzWiersze(widokZawartosciZnacznika("KONTAKTY", tekst))) {
        const std::string nip = zostawTylkoCyfry(std::string(pobierzWartoscAtrybutu(wiersz, "NIP")));
        const std::string dostawca = konto(wiersz, "KONTO_DOSTAWCY", "d:", numeryKontDostawcow);
        const std::string odbiorca = konto(wiersz, "KONTO_ODBIORCY", "o:", numeryKontOdbiorcow);
        // A row whose supplier and customer accounts both lack three digits adds nothing, not even
        // its NIP.
        if (dostawca.size() < NAJKROTSZE_KONTO && odbiorca.size() < NAJKROTSZE_KONTO) continue;
        std::string tekstKonta;
        if (dostawca.size() >= NAJKROTSZE_KONTO) tekstKonta = dostawca;
        // When only the customer account qualifies, the text starts with a space before
        // usunSpacjeZKoncow runs; when both qualify, it becomes "d:123 o:456".
        if (odbiorca.size() >= NAJKROTSZE_KONTO) tekstKonta += " " + odbiorca;
        usunSpacjeZKoncow(tekstKonta);
        // When a NIP is repeated in the file, the account text of its last qualifying row is kept.
        kontaKontrahentow[nip] = std::move(tekstKonta);
    }

    // Without loaded documents, only the three containers are filled.
    if (!wczytaneDokumenty) return WCZYTANO_KARTOTEKE;
    // Both generators skip every number already marked as taken while the file was read.
    NowyNumer nowyDostawca(numeryKontDostawcow);
    NowyNumer nowyOdbiorca(numeryKontOdbiorcow);
    ListaDokumentow& lista = *wczytaneDokumenty;
    Dokument dokument;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string nip = zostawTylkoCyfry(lista[i].NIP());
        std::string_view konto = KONTO_NIEZNANEGO;
        if (nip.size() >= NAJKROTSZY_NIP) {
            auto wpis = kontaKontrahentow.find(nip);
            if (wpis == kontaKontrahentow.end()) {
                // An unknown NIP gets one new supplier number and one new customer number, stored
                // in the map so that later documents with the same NIP reuse them.
                std::string nowe = "d:" + nowyDostawca.nastepny();
                nowe += " o:" + nowyOdbiorca.nastepny();
                wpis = kontaKontrahentow.emplace(nip, std::move(nowe)).first;
            }
            konto = wpis->second;
        }
        // Documents that already carry the right symbol are left packed; the others are unpacked
        // into the reused dokument, changed, and written back at the same index.
        if (lista[i].symbolKontrahenta() == konto) continue;
        lista[i].rozpakuj(dokument);
        dokument.symbolKontrahenta = konto;
        lista.zamien(i, dokument);
    }
    return WCZYTANO_KARTOTEKE;
}
