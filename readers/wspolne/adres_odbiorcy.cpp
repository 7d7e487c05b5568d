#include "readers/wspolne/adres_odbiorcy.h"

#include "model/dokument.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"

namespace {

bool cyfra(char znak) { return znak >= '0' && znak <= '9'; }

// Pierwsza pozycja odstępu, po którym stoi kod pocztowy "NN-NNN"; npos, gdy brak.
std::size_t pozycjaKoduPocztowego(const std::string& a) {
    if (a.size() < 8) return std::string::npos;
    for (std::size_t i = 0; i + 8 <= a.size(); ++i) {
        if (a[i] == ' ' && cyfra(a[i + 1]) && cyfra(a[i + 2]) && a[i + 3] == '-' && cyfra(a[i + 4]) &&
            cyfra(a[i + 5]) && cyfra(a[i + 6]))
            return i;
    }
    return std::string::npos;
}

}  // namespace

std::string kodPocztowyZCyfr(const std::string& cyfry) {
    if (cyfry.size() < 5) return cyfry;
    return cyfry.substr(0, 2) + "-" + cyfry.substr(2, 3);
}

std::string miastoBezCyfr(const std::string& czesc) {
    std::string miasto;
    for (char znak : czesc)
        if (!cyfra(znak)) miasto += znak;
    usunSpacjeZKoncow(miasto);
    if (!miasto.empty() && miasto[0] == '-') miasto[0] = ' ';
    usunSpacjeZKoncow(miasto);
    return miasto;
}

void rozdzielUliceINumer(const std::string& ulicaINumer, Dokument& dokument, bool lokalZaKoncowymUkosnikiem) {
    std::size_t pierwszaCyfra = 0;
    while (pierwszaCyfra < ulicaINumer.size() && !cyfra(ulicaINumer[pierwszaCyfra])) ++pierwszaCyfra;
    if (pierwszaCyfra == ulicaINumer.size()) pierwszaCyfra = 0;  // bez cyfr: wszystko idzie do numeru
    std::string ulica = ulicaINumer.substr(0, pierwszaCyfra);
    zamienWszystkie(ulica, "UL.", "");
    usunSpacjeZKoncow(ulica);
    dokument.ulicaKontrahenta = ulica;

    std::string numer = ulicaINumer.substr(pierwszaCyfra);
    const std::size_t ukosnik = numer.find('/');
    if (ukosnik != std::string::npos && (lokalZaKoncowymUkosnikiem || ukosnik + 1 < numer.size())) {
        std::string lokal = numer.substr(ukosnik + 1);
        zamienWszystkie(lokal, "/", "");
        usunSpacjeZKoncow(lokal);
        dokument.nrLokaluKontrahenta = lokal;
        numer.resize(ukosnik);
        usunSpacjeZKoncow(numer);
    }
    dokument.nrBudynkuKontrahenta = numer;
}

void rozdzielAdresOdbiorcy(std::string adres, Dokument& dokument) {
    usunSpacjeZKoncow(adres);
    if (adres.find(',') == std::string::npos) {
        const std::size_t kod = pozycjaKoduPocztowego(adres);
        if (kod != std::string::npos && kod != 0) adres.insert(kod, ", ");
    }
    for (int i = 0; i < 3; ++i) zamienWszystkie(adres, "  ", " ");
    usunSpacjeZKoncow(adres);

    const std::size_t przecinek = adres.find(',');
    if (przecinek == std::string::npos) {
        dokument.ulicaKontrahenta = adres;
    } else {
        const std::string ulicaINumer = adres.substr(0, przecinek);
        const std::string kodIMiasto = adres.substr(przecinek + 1);
        dokument.kodPocztowy = kodPocztowyZCyfr(zostawTylkoCyfry(kodIMiasto));
        dokument.miastoKontrahenta = miastoBezCyfr(kodIMiasto);

        rozdzielUliceINumer(ulicaINumer, dokument, false);
    }
    // Po tym usunięciu ulica nie jest już przycinana ("ul. Długa" daje " Długa").
    zamienWszystkie(dokument.ulicaKontrahenta, "Ul.", "");
    zamienWszystkie(dokument.ulicaKontrahenta, "ul.", "");
}
