// Każdy czytnik XML na własnej fiksturze: plik urwany przed zamknięciem elementu głównego jest odrzucany,
// dokument w komentarzu nie jest wczytywany, a wartości w sekcjach CDATA czytają się jak bez osłony; odwołania
// znakowe jak znaki wprost, plik w UTF-8 albo ISO-8859-2 z deklaracją jak ten sam w kodowaniu fikstury, plik
// w UTF-8 bez deklaracji albo wbrew deklaracji też (z wierszem podsumowania), BOM przed treścią w Windows-1250
// odrzucony; atrybut elementu głównego z "/>" nie czyni urwanego pliku całym.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "platform/cp1250.h"
#include "model/dokument.h"
#include "platform/pliki.h"
#include "readers/jpk/czytnik_jpk_fa_xml.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"
#include "readers/jpk/czytnik_jpk_vat_xml.h"
#include "readers/ksapteka/czytnik_ksapteka_xml.h"
#include "readers/optima/czytnik_optima_xml.h"
#include "readers/petroretail/czytnik_petroretail_xml.h"
#include "readers/raks/czytnik_raks_xml.h"
#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"
#include "readers/unifirma/czytnik_unifirma_xml.h"
#include "readers/verto/czytnik_verto_xml.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

using Wczytanie = int (*)(testy::SrodowiskoCzytnika&, const std::string&);

template <class Czytnik>
int zOknaWyboru(testy::SrodowiskoCzytnika& s, const std::string& sciezka) {
    return s.wczytaj<Czytnik>(sciezka);
}

// I01: ścieżkę podaje okno główne.
int odOknaGlownego(testy::SrodowiskoCzytnika&, const std::string& sciezka) {
    testy::sciezkaPlikuWejsciowego = sciezka;
    CzytnikKSAptekaXml czytnik;
    const int wynik = testy::otworz(czytnik);
    if (wynik == 0) testy::przetworz(czytnik);
    return wynik;
}

struct CzytnikXml {
    const char* kod;
    const char* fikstura;
    const char* tytulBledu;
    Wczytanie wczytaj;
    // Pierwszy dokument pliku: od pierwszego wystąpienia początku do najbliższego za nim końca (włącznie).
    const char* poczatekDokumentu;
    const char* koniecDokumentu;
    // Czytnik zdejmuje osłony CDATA sam przy czyszczeniu, bez rozkodowania encji w nich.
    bool oslonyCdataSam;
};

const CzytnikXml czytniki[] = {
    {"I01", "ksapteka_xml/ksapteka.xml", "Błąd 274", odOknaGlownego, "<dokument>", "</dokument>", false},
    {"I03", "wapro_mag/rejestr_wapro.xml", "Błąd 211", zOknaWyboru<CzytnikWaproMagXml>, "<DOKUMENT>", "</DOKUMENT>",
     false},
    {"I05", "optima/rejestry_vat.xml", "Błąd 211", zOknaWyboru<CzytnikOptimaXml>, "<REJESTR_SPRZEDAZY_VAT>",
     "</REJESTR_SPRZEDAZY_VAT>", true},
    {"I06", "raks/raks_eksport.xml", "Błąd 211", zOknaWyboru<CzytnikRaksXml>, "<WIERSZ ID=\"302\"", "/>", false},
    {"I07", "unifirma/rejestr_sprzedazy.xml", "Błąd 211", zOknaWyboru<CzytnikUnifirmaXml>, "<LINE Height=\"12\">",
     "</LINE>", false},
    {"I08", "sklep_internetowy/faktury_sklepu.xml", "Błąd 211", zOknaWyboru<CzytnikSklepuInternetowegoXml>,
     "<item>", "</item>", true},
    {"I09", "jpk_vat/jpk_vat.xml", "Błąd 291", zOknaWyboru<CzytnikJpkVatXml>, "<SprzedazWiersz",
     "</SprzedazWiersz>", false},
    {"I11", "petroretail/petroretail.xml", "Błąd 1156", zOknaWyboru<CzytnikPetroRetailXml>, "<Invoice>",
     "</Invoice>", true},
    // Pierwszy wiersz sprzedaży poza deklaracją (ta nie trafia do dokumentów).
    {"I12", "jpk_v7/jpk_v7m.xml", "Błąd 574", zOknaWyboru<CzytnikJpkV7Xml>, "<tns:SprzedazWiersz>\r\n",
     "</tns:SprzedazWiersz>", false},
    {"I13", "jpk_fa/jpk_fa.xml", "Błąd 584", zOknaWyboru<CzytnikJpkFaXml>, "<tns:Faktura typ=\"G\">",
     "</tns:Faktura>", false},
    {"I14", "verto/verto.xml", "Błąd 347", zOknaWyboru<CzytnikVertoXml>, "<tns:dio>", "</tns:dio>", false},
};

std::string fikstura(const CzytnikXml& c) {
    std::string bajty;
    EXPECT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + c.fikstura, bajty)) << c.fikstura;
    return bajty;
}

std::string wczytajBajty(const CzytnikXml& c, const std::string& bajty) {
    testy::SrodowiskoCzytnika s;
    const int wynik = c.wczytaj(s, s.plik("rejestr.xml", bajty));
    return testy::przebiegWczytania(s, wynik);
}

const CzytnikXml& czytnikOKodzie(std::string_view kod) {
    for (const CzytnikXml& c : czytniki)
        if (c.kod == kod) return c;
    ADD_FAILURE() << kod;
    return czytniki[0];
}

// Fikstura z pierwszą wartością tekstową "wartosc" (cała zawartość elementu) zamienioną na "nowa".
std::string zWartosciaPola(const std::string& calosc, std::string_view wartosc, const std::string& nowa) {
    const std::string szukana = ">" + std::string(wartosc) + "<";
    const std::size_t miejsce = calosc.find(szukana);
    EXPECT_NE(miejsce, std::string::npos) << wartosc;
    if (miejsce == std::string::npos) return calosc;
    return calosc.substr(0, miejsce + 1) + nowa + calosc.substr(miejsce + szukana.size() - 1);
}

// Plik urwany w dowolnym miejscu przed końcem zamknięcia elementu głównego: wynik 1, plikWczytany zgaszony,
// nic na liście i jedno okno w stylu błędu budowy czytnika.
TEST(PlikiCzytnikowXml, UrwanyPrzedKoncemOdrzucony) {
    for (const CzytnikXml& c : czytniki) {
        const std::string calosc = fikstura(c);
        const std::size_t ostatniDokument = calosc.rfind(c.poczatekDokumentu);
        ASSERT_NE(ostatniDokument, std::string::npos) << c.kod;
        const std::size_t zamkniecie = calosc.rfind("</");
        const std::size_t ciecia[] = {
            calosc.size() * 98 / 100,
            ostatniDokument + (calosc.find(c.koniecDokumentu, ostatniDokument) - ostatniDokument) / 2,
            zamkniecie,
            calosc.find('>', zamkniecie),  // bez samego '>'
        };
        for (std::size_t ciecie : ciecia) {
            SCOPED_TRACE(std::string(c.kod) + " ucięty na " + std::to_string(ciecie) + " z " +
                         std::to_string(calosc.size()));
            testy::SrodowiskoCzytnika s;
            testy::plikWczytany = true;
            EXPECT_EQ(c.wczytaj(s, s.plik("urwany.xml", calosc.substr(0, ciecie))), 1);
            testy::sprawdzOdrzucenieUrwanego(s, c.tytulBledu);
        }
    }
}

// Sąsiedzi urwania: plik kończący się zaraz za zamknięciem albo z odstępami i komentarzem za nim wczytuje się
// tak samo jak cały; podsumowanie jest ostatnim oknem (przed nim tylko okna pól fikstury: data Optimy "2024").
TEST(PlikiCzytnikowXml, KoniecZaZamknieciemBezZmian) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string wzor = wczytajBajty(c, calosc);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        const std::size_t podsumowanie = wzor.find("okno: : ");
        EXPECT_NE(podsumowanie, std::string::npos) << wzor;
        EXPECT_EQ(wzor.rfind("okno: "), podsumowanie) << wzor;
        const std::size_t koniec = calosc.find('>', calosc.rfind("</")) + 1;
        EXPECT_EQ(wczytajBajty(c, calosc.substr(0, koniec)), wzor);
        EXPECT_EQ(wczytajBajty(c, calosc + "\r\n \t\n\n<!-- koniec <a> -->\n\n"), wzor);
        EXPECT_EQ(wczytajBajty(c, calosc + std::string("\r\n\0\0\x1A", 5)), wzor);
        EXPECT_EQ(wczytajBajty(c, calosc + "koniec eksportu\r\n</a>\r\n<?xml version=\"1.0\"?>\r\n"), wzor);
    }
}

// Kopia pierwszego dokumentu w komentarzu przed nim (operator tak wyłącza dokument) nie zmienia niczego,
// także gdy komentarz ma końce linii, "--" i '>' w środku.
TEST(PlikiCzytnikowXml, DokumentWKomentarzuPominiety) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::size_t poczatek = calosc.find(c.poczatekDokumentu);
        ASSERT_NE(poczatek, std::string::npos);
        const std::size_t koniec = calosc.find(c.koniecDokumentu, poczatek) + std::string(c.koniecDokumentu).size();
        const std::string dokument = calosc.substr(poczatek, koniec - poczatek);
        std::string zKomentarzem = calosc;
        zKomentarzem.insert(poczatek, "<!-- wyłączony ręcznie -- > \r\n" + dokument + "\r\n-->\r\n");
        EXPECT_EQ(wczytajBajty(c, zKomentarzem), wczytajBajty(c, calosc));
    }
}

// Encje, które czytniki rozkodowują, w tekście sekcji CDATA zapisane wprost; "" gdy w zawartości jest inna.
std::string tekstDoCdata(const std::string& zawartosc) {
    static const std::pair<std::string, char> encje[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string wynik;
    for (std::size_t i = 0; i < zawartosc.size();) {
        if (zawartosc[i] != '&') {
            wynik += zawartosc[i++];
            continue;
        }
        bool znana = false;
        for (const auto& [encja, znak] : encje) {
            if (zawartosc.compare(i, encja.size(), encja) == 0) {
                wynik += znak;
                i += encja.size();
                znana = true;
                break;
            }
        }
        if (!znana) return "";
    }
    return wynik;
}

// Każda niepusta zawartość elementu bez znaczników w sekcji CDATA (encje zapisane wprost) czyta się tak samo
// jak bez osłony: wartość w CDATA jest swoim tekstem. Czytniki, które zdejmują osłony same, dostają tylko
// zawartości bez encji (ich czyszczenie traktuje '&' w osłonie inaczej niż encję).
TEST(PlikiCzytnikowXml, WartosciWCdataJakBezOslony) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        std::string wCdata;
        int sekcje = 0;
        std::size_t przepisane = 0;
        for (std::size_t nawias = calosc.find('>'); nawias != std::string::npos; nawias = calosc.find('>', nawias + 1)) {
            const std::size_t nastepny = calosc.find('<', nawias);
            if (nastepny == std::string::npos || calosc.compare(nastepny, 2, "</") != 0) continue;
            const std::string zawartosc = calosc.substr(nawias + 1, nastepny - nawias - 1);
            if (zawartosc.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            if (zawartosc.find("&#") != std::string::npos) continue;  // referencje liczbowe Unifirmy
            if (c.oslonyCdataSam && zawartosc.find('&') != std::string::npos) continue;
            const std::string tekst = tekstDoCdata(zawartosc);
            if (tekst.empty()) continue;
            wCdata += calosc.substr(przepisane, nawias + 1 - przepisane) + "<![CDATA[" + tekst + "]]>";
            przepisane = nastepny;
            ++sekcje;
        }
        wCdata += calosc.substr(przepisane);
        EXPECT_GT(sekcje, 0);
        EXPECT_EQ(wczytajBajty(c, wCdata), wczytajBajty(c, calosc));
    }
}

// Wartość w CDATA czyta się jak ta sama wartość bez osłony, w jednej wartości tekstowej pierwszego dokumentu każdego
// czytnika. Z '>', '&' i '<' wprost (bez osłony '>' wprost, '&' i '<' jako encje) w czytnikach, które zamieniają
// CDATA na tekst: dotąd '>' z CDATA stawał się "&gt;", którego czytniki JPK nie rozkodowują ("A GT B"). Z tekstem
// podobnym do znaczników w każdym czytniku, także w tych, które zdejmują osłony same przy czyszczeniu: plik wczytuje się
// w całości; dotąd w sklepie 3 dokumenty dawały 1 albo 4 (faktura bez dat), w Optimie dokument tracił VAT i brutto przy
// "<POZYCJE>" w nazwie, a w PetroRetail 3 dokumenty dawały 2.
TEST(PlikiCzytnikowXml, WartoscWCdataJakBezOslony) {
    const std::pair<const char*, const char*> wartosci[] = {
        {"I01", "Apteka pod Lipami"}, {"I03", "Jan Kowalski"}, {"I05", "Jan Kowalski"}, {"I07", "FV 1/03/2024"},
        {"I08", "FV/2/03/2024"},      {"I09", "Kowalski Jan"}, {"I11", "Jan Kowalski"},
        {"I12", "Hurtownia Farmaceutyczna S.A."},               {"I13", "Kowalski Jan"}, {"I14", "Jan Kowalski"},
    };
    const std::string znaczniki =
        " <item> </item> <POZYCJE> </POZYCJE> <POZYCJA> <Invoice> </Invoice> <dio> </dio> <DOKUMENT> </DOKUMENT> "
        "<dokument> <SprzedazWiersz> <LINE> <CELL> x";
    std::string encjami = znaczniki;
    zamienWszystkie(encjami, "<", "&lt;");
    for (const auto& [kod, wartosc] : wartosci) {
        SCOPED_TRACE(kod);
        const CzytnikXml& c = czytnikOKodzie(kod);
        const std::string calosc = fikstura(c);
        const std::string w = wartosc;
        const std::string wzor = wczytajBajty(c, calosc);
        const std::string zeZnacznikami = wczytajBajty(c, zWartosciaPola(calosc, w, "<![CDATA[" + w + znaczniki + "]]>"));
        EXPECT_EQ(zeZnacznikami, wczytajBajty(c, zWartosciaPola(calosc, w, w + encjami)));
        EXPECT_EQ(zeZnacznikami.substr(0, zeZnacznikami.find('\n')), wzor.substr(0, wzor.find('\n')));  // liczba
        EXPECT_NE(zeZnacznikami.find("<POZYCJE> </POZYCJE>"), std::string::npos) << zeZnacznikami;

        if (c.oslonyCdataSam) continue;  // '&' w osłonie czytają inaczej niż encję
        const std::string wCdata = wczytajBajty(c, zWartosciaPola(calosc, w, "<![CDATA[" + w + " > B & C <D>]]>"));
        EXPECT_EQ(wCdata, wczytajBajty(c, zWartosciaPola(calosc, w, w + " > B &amp; C &lt;D>")));
        EXPECT_EQ(wCdata.rfind("wynik 0", 0), 0u) << wCdata;
        EXPECT_NE(wCdata.find(" > B"), std::string::npos) << wCdata;
    }
}

// Tekst i wartości atrybutów zapisane odwołaniami znakowymi, na przemian dziesiętnymi i szesnastkowymi: każdy
// znak spoza ASCII i litera albo cyfra na parzystej pozycji pliku. Początek przed pierwszym '<' (BOM),
// deklaracja, komentarze, sekcje CDATA, nazwy znaczników i atrybutów oraz encje zostają, jak były.
std::string zOdwolaniami(const std::string& xml) {
    const bool cp1250 = xml.find("windows-1250") < 100;
    std::string wynik;
    bool dziesietne = false;
    const auto dopiszOdwolanie = [&](char32_t znak) {
        char zapis[16];
        dziesietne = !dziesietne;
        std::snprintf(zapis, sizeof zapis, dziesietne ? "&#%u;" : "&#x%X;", static_cast<unsigned>(znak));
        wynik += zapis;
    };
    enum class Stan { tekst, znacznik, wartosc } stan = Stan::tekst;
    char cudzyslow = 0;
    std::size_t i = xml.find('<');
    wynik = xml.substr(0, i);
    while (i < xml.size()) {
        const char z = xml[i];
        if (stan == Stan::tekst && z == '<') {
            bool pominiety = false;
            for (const auto& [otwarcie, zamkniecie] : {std::pair<std::string_view, std::string_view>{"<?", "?>"},
                                                       {"<!--", "-->"}, {"<![CDATA[", "]]>"}}) {
                if (xml.compare(i, otwarcie.size(), otwarcie) != 0) continue;
                const std::size_t koniec = xml.find(zamkniecie, i) + zamkniecie.size();
                wynik += xml.substr(i, koniec - i);
                i = koniec;
                pominiety = true;
                break;
            }
            if (pominiety) continue;
            stan = Stan::znacznik;
        } else if (stan == Stan::znacznik) {
            if (z == '>') stan = Stan::tekst;
            if (z == '"' || z == '\'') {
                stan = Stan::wartosc;
                cudzyslow = z;
            }
        } else if (stan == Stan::wartosc && z == cudzyslow) {
            stan = Stan::znacznik;
        } else if (z == '&') {
            const std::size_t srednik = xml.find(';', i) + 1;
            wynik += xml.substr(i, srednik - i);
            i = srednik;
            continue;
        } else if (static_cast<unsigned char>(z) >= 0x80) {
            char32_t znak = platforma::znakiCp1250[static_cast<unsigned char>(z) - 0x80];
            const std::size_t dlugosc = cp1250 ? 1 : znakUtf8(xml.data() + i, xml.size() - i, znak);
            EXPECT_NE(dlugosc, 0u) << i;
            dopiszOdwolanie(znak);
            i += dlugosc == 0 ? 1 : dlugosc;
            continue;
        } else if (std::isalnum(static_cast<unsigned char>(z)) && i % 2 == 0) {
            dopiszOdwolanie(static_cast<unsigned char>(z));
            ++i;
            continue;
        }
        wynik += z;
        ++i;
    }
    return wynik;
}

// Odwołanie znakowe czyta się jak ten sam znak zapisany wprost, zanim zadziałają reguły czytnika (znak, który
// czytnik usuwa albo zamienia, też): każdy czytnik wczytuje swoją fiksturę zapisaną odwołaniami tak samo jak
// oryginał. Dotąd "Zak&#322;ad" dawało "ZAK#322AD" albo "ZAK&#322AD".
TEST(PlikiCzytnikowXml, OdwolaniaZnakoweJakZnakiWprost) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string zapisany = zOdwolaniami(calosc);
        EXPECT_GT(zapisany.size(), calosc.size() * 6 / 5);
        const std::string wzor = wczytajBajty(c, calosc);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        EXPECT_EQ(wczytajBajty(c, zapisany), wzor);
    }
}

// Apostrof, '<' i '>' zapisane encjami w nazwie kontrahenta stają się znakami (dotąd "APOS", "LT" i "GT"
// albo "&LT" w pięciu czytnikach); WAPRO Mag usuwa apostrof także zapisany wprost.
TEST(PlikiCzytnikowXml, EncjeApostrofuINawiasowWNazwie) {
    const std::pair<const char*, const char*> slowa[] = {
        {"I01", "Hurtownia"}, {"I03", "Hurtownia"}, {"I05", "Hurtownia"}, {"I06", "Nowak"},
        {"I07", "Hurtownia"}, {"I08", "Kowalski"},  {"I09", "Hurtownia"}, {"I11", "Omega"},
        {"I12", "Hurtownia"}, {"I13", "Hurtownia"}, {"I14", "Hurtownia"},
    };
    for (const auto& [kod, slowo] : slowa) {
        SCOPED_TRACE(kod);
        const CzytnikXml& c = czytnikOKodzie(kod);
        std::string plik = fikstura(c);
        ASSERT_NE(plik.find(slowo), std::string::npos);
        zamienWszystkie(plik, slowo, "O&apos;Neil &lt;Hurt&gt;");
        std::string przebiegPliku = wczytajBajty(c, plik);
        zamienNaWielkieLitery(przebiegPliku);
        const char* nazwa = std::string(kod) == "I03" ? "ONEIL <HURT>" : "O'NEIL <HURT>";
        EXPECT_NE(przebiegPliku.find(nazwa), std::string::npos) << przebiegPliku;
        for (const char* reszta : {"APOS", "&LT", "&GT", " LT", "LTHURT"})
            EXPECT_EQ(przebiegPliku.find(reszta), std::string::npos) << reszta;
    }
}

// Znaki ISO-8859-2 bajtów A0..BF (od C0 strona jest zgodna z Windows-1250).
constexpr char16_t ZNAKI_ISO8859_2[32] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD,
    0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C,
};

// Znak Unicode w ISO-8859-2; false, gdy strona go nie ma.
bool bajtIso8859_2(char32_t znak, char& bajt) {
    if (znak < 0x80) {
        bajt = static_cast<char>(znak);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i)
        if (ZNAKI_ISO8859_2[i] == znak) return bajt = static_cast<char>(0xA0 + i), true;
    for (unsigned b = 0xC0; b <= 0xFF; ++b)
        if (platforma::znakiCp1250[b - 0x80] == znak) return bajt = static_cast<char>(b), true;
    return false;
}

// Fikstura ze zmienioną deklaracją kodowania i bajtami w tym kodowaniu (BOM zdjęty); "" gdy znaku nie da się
// zapisać.
std::string wKodowaniu(const std::string& xml, const std::string& kodowanie) {
    const bool cp1250 = xml.find("windows-1250") < 100;
    std::string tekst = xml.substr(xml.find('<'));
    const std::size_t kod = tekst.find("encoding=\"") + 10;
    tekst.replace(kod, tekst.find('"', kod) - kod, kodowanie);
    std::string wynik;
    for (std::size_t i = 0; i < tekst.size();) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        char32_t znak = b;
        std::size_t dlugosc = 1;
        if (b >= 0x80 && cp1250) znak = platforma::znakiCp1250[b - 0x80];
        if (b >= 0x80 && !cp1250) dlugosc = znakUtf8(tekst.data() + i, tekst.size() - i, znak);
        if (dlugosc == 0) return "";
        i += dlugosc;
        if (kodowanie == "UTF-8") {
            wynik += platforma::cp1250NaUtf8(std::string(zapisZnakuCp1250(znak)));
            continue;
        }
        char bajt = 0;
        if (!bajtIso8859_2(znak, bajt)) return "";
        wynik += bajt;
    }
    return wynik;
}

// Deklaracja zamieniona na podaną w pliku z deklaracją UTF-8 z wKodowaniu ("": deklaracja bez kodowania).
std::string zDeklaracja(const std::string& wUtf8, const std::string& kodowanie) {
    std::string plik = wUtf8;
    const std::size_t deklaracja = plik.find(" encoding=\"UTF-8\"");
    EXPECT_LT(deklaracja, 100u);
    plik.replace(deklaracja, 17, kodowanie.empty() ? "" : " encoding=\"" + kodowanie + "\"");
    return plik;
}

// Plik zapisany w UTF-8 z taką deklaracją i plik w ISO-8859-2 z taką deklaracją wczytują się jak fikstura
// (w UTF-8 dotąd tylko w czytnikach formatów UTF-8: WAPRO Mag, RaksSQL i PetroRetail czytały go jak
// Windows-1250). Plik z deklaracją UTF-8 i bajtami Windows-1250 (piszą tak niektóre programy) też. Plik w UTF-8
// bez deklaracji kodowania albo bez deklaracji w ogóle (XML mówi wtedy UTF-8) wczytuje się jak fikstura, a ten sam
// w Windows-1250 bez deklaracji też (dotąd WAPRO Mag, RaksSQL i PetroRetail czytały UTF-8 bez deklaracji jak
// Windows-1250: "SPĂŁKA", w RaksSQL raport dobowy jako "XXX" bez kwot). Plik przekodowany w edytorze na UTF-8
// z deklaracją windows-1250 albo ISO-8859-2 wczytuje się jak fikstura, a podsumowanie mówi to osobnym wierszem
// (dotąd WAPRO Mag, RaksSQL i PetroRetail czytały go jak Windows-1250, a każdy czytnik przy ISO-8859-2 jak
// ISO-8859-2).
TEST(PlikiCzytnikowXml, KodowanieZDeklaracji) {
    int wIso = 0, zLiterami = 0;
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string wzor = wczytajBajty(c, calosc);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        const std::string wUtf8 = wKodowaniu(calosc, "UTF-8");
        EXPECT_EQ(wczytajBajty(c, wUtf8), wzor);
        const std::string iso = wKodowaniu(calosc, "ISO-8859-2");
        if (!iso.empty()) {
            ++wIso;
            EXPECT_EQ(wczytajBajty(c, iso), wzor);
        }
        if (calosc.find("windows-1250") < 100) {
            std::string zlaDeklaracja = calosc;
            zlaDeklaracja.replace(zlaDeklaracja.find("windows-1250"), 12, "UTF-8");
            EXPECT_EQ(wczytajBajty(c, zlaDeklaracja), wzor);
        }
        const std::string bezDeklaracji = wUtf8.substr(wUtf8.find('<', wUtf8.find("?>")));
        EXPECT_EQ(wczytajBajty(c, zDeklaracja(wUtf8, "")), wzor);
        EXPECT_EQ(wczytajBajty(c, bezDeklaracji), wzor);
        EXPECT_EQ(wczytajBajty(c, konwertujUtf8NaCp1250(bezDeklaracji)), wzor);
        if (!czyUtf8ZLiterami(wUtf8)) continue;
        ++zLiterami;
        ASSERT_EQ(wzor.substr(wzor.size() - 3), "\r\n\n");  // podsumowanie ostatnim oknem
        for (const char* kodowanie : {"windows-1250", "ISO-8859-2"}) {
            EXPECT_EQ(wczytajBajty(c, zDeklaracja(wUtf8, kodowanie)),
                      wzor.substr(0, wzor.size() - 1) + "\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje " +
                          "kodowanie " + kodowanie + ": wczytano go jako UTF-8.\r\n\n")
                << kodowanie;
        }
    }
    EXPECT_GE(wIso, 5);
    EXPECT_GE(zLiterami, 8);
}

// Plik zapisany ponownie w edytorze jako "UTF-8 z BOM" zostawia starą deklarację kodowania albo ją gubi: BOM
// rozstrzyga i każdy czytnik wczytuje go jak fiksturę. Dotąd WAPRO Mag, RaksSQL i PetroRetail szły za
// deklaracją windows-1250 ("Spółka" jako "SpĂłĹ‚ka"), a każdy czytnik za deklaracją ISO-8859-2. Plik w UTF-16
// z BOM zostaje odrzucony oknem błędu budowy czytnika.
TEST(PlikiCzytnikowXml, BomUtf8RozstrzygaMimoDeklaracji) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string wzor = wczytajBajty(c, calosc);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        const std::string wUtf8 = wKodowaniu(calosc, "UTF-8");
        const std::size_t deklaracja = wUtf8.find(" encoding=\"UTF-8\"");
        ASSERT_LT(deklaracja, 100u);
        for (const char* nowa : {" encoding=\"windows-1250\"", " encoding='WINDOWS-1250'", " encoding=\"ISO-8859-2\"",
                                 " encoding=\"UTF-8\"", ""}) {
            std::string plik = wUtf8;
            plik.replace(deklaracja, 17, nowa);
            EXPECT_EQ(wczytajBajty(c, bom + plik), wzor) << nowa;
        }

        std::string wUtf16 = "\xFF\xFE";
        for (std::size_t i = 0; i < wUtf8.size();) {
            char32_t znak = static_cast<unsigned char>(wUtf8[i]);
            const std::size_t dlugosc = znak < 0x80 ? 1 : znakUtf8(wUtf8.data() + i, wUtf8.size() - i, znak);
            ASSERT_NE(dlugosc, 0u);
            i += dlugosc;
            wUtf16 += static_cast<char>(znak & 0xFF);
            wUtf16 += static_cast<char>(znak >> 8);
        }
        testy::SrodowiskoCzytnika s;
        testy::plikWczytany = true;
        EXPECT_EQ(c.wczytaj(s, s.plik("utf16.xml", wUtf16)), 1);
        EXPECT_FALSE(testy::plikWczytany);
        EXPECT_TRUE(s.lista.empty());
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        const std::string& tekst = s.op.komunikaty[0].tekst;
        EXPECT_EQ(tekst.rfind("Plik ma nieprawidłową strukturę!", 0), 0u) << tekst;
        EXPECT_EQ(s.op.komunikaty[0].tytul, c.tytulBledu);
    }
}

// Wielka Ć, Ę, Ń albo Ó przed znakiem typograficznym albo wielką literą w pliku Windows-1250 (z deklaracją
// windows-1250 albo bez deklaracji) to przypadkowo poprawny znak UTF-8: plik czyta się cały w Windows-1250, jak
// ten sam tekst zapisany w UTF-8 (dotąd każdy czytnik XML czytał go jak UTF-8: "PHU JELEJe", "SPJDZIELNIA",
// "ul. DRUKA", z polami "w innym kodowaniu" w podsumowaniu). Obok: ten plik w UTF-8 z deklaracją i bez niej.
TEST(PlikiCzytnikowXml, PrzypadkiWWindows1250NieCzyniaPlikuUtf8) {
    const std::string slowa =
        "PHU „JELEŃ” S.C. SPÓŁDZIELNIA ul. DRÓŻKA POZNAŃ–GDAŃSK JAKOŚĆ™ POZNAŃ–WARSZAWA SP. J. ";
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        std::string wUtf8 = wKodowaniu(fikstura(c), "UTF-8");
        // Słowa przed pierwszą literą spoza ASCII za deklaracją (w tekście pola).
        std::size_t litera = wUtf8.find("?>");
        while (litera < wUtf8.size() && static_cast<unsigned char>(wUtf8[litera]) < 0x80) ++litera;
        ASSERT_LT(litera, wUtf8.size());
        wUtf8.insert(litera, platforma::cp1250NaUtf8(slowa));
        const std::string wzor = wczytajBajty(c, wUtf8);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        EXPECT_EQ(wzor.find("innym kodowaniu"), std::string::npos) << wzor;
        const std::string cp1250 = konwertujUtf8NaCp1250(wUtf8);
        EXPECT_EQ(wczytajBajty(c, zDeklaracja(cp1250, "windows-1250")), wzor);
        EXPECT_EQ(wczytajBajty(c, zDeklaracja(cp1250, "")), wzor);
        EXPECT_EQ(wczytajBajty(c, zDeklaracja(wUtf8, "")), wzor);
    }
}

// Czytniki, które czytają z pierwszego elementu głównego (pierwszej sekcji każdej nazwy).
bool jedenEksport(const CzytnikXml& c) {
    for (const char* kod : {"I03", "I05", "I06", "I07", "I11"})
        if (std::string(c.kod) == kod) return true;
    return false;
}

// Wiersz podsumowania pliku z dwoma eksportami fikstury czytnika, który wczytuje wszystkie: z opisami eksportów
// (formularz, okres i NIP z nagłówka), gdzie format je ma.
std::string wierszDwochEksportow(const CzytnikXml& c) {
    const std::pair<std::string_view, std::string_view> opisy[] = {
        {"I09", "JPK_VAT 2018-01-01 - 2018-01-31 NIP 5260250995"},
        {"I12", "JPK_V7M 2024-03 NIP 5260250995"},
        {"I13", "JPK_FA 2024-03-01 - 2024-03-31 NIP PL 526-025-09-95"},
    };
    std::string wiersz = "Eksporty złączone w jednym pliku (wczytane wszystkie): 2";
    for (const auto& [kod, opis] : opisy)
        if (kod == c.kod) wiersz += " (" + std::string(opis) + ", " + std::string(opis) + ")";
    return wiersz + "\r\n";
}

// Dwa eksporty złączone w jeden plik ("copy /b"): drugi z deklaracją albo bez, z BOM i inną deklaracją
// kodowania, za Ctrl-Z. Czytniki, które czytają tylko pierwszy element główny, odrzucają plik oknem, które to
// mówi (dotąd gubiły drugi eksport bez słowa); pozostałe wczytują dokumenty obu części i mówią w podsumowaniu, że
// plik miał dwa eksporty (dotąd bez słowa).
TEST(PlikiCzytnikowXml, ZlaczoneEksporty) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::size_t dokumentyJednego = [&] {
            testy::SrodowiskoCzytnika s;
            EXPECT_EQ(c.wczytaj(s, s.plik("jeden.xml", calosc)), 0);
            return s.lista.size();
        }();
        const std::string bezDeklaracji = calosc.substr(calosc.find('<', calosc.find("?>")));
        const bool cp1250 = calosc.find("windows-1250") < 100;
        const std::string wInnymKodowaniu = wKodowaniu(calosc, cp1250 ? "UTF-8" : "ISO-8859-2");
        const std::string drugie[] = {
            calosc,
            "\r\n" + bezDeklaracji,
            "\x1A\xEF\xBB\xBF" + (wInnymKodowaniu.empty() ? calosc : wInnymKodowaniu),
        };
        for (const std::string& drugi : drugie) {
            SCOPED_TRACE(drugi.substr(0, 60));
            testy::SrodowiskoCzytnika s;
            testy::plikWczytany = !jedenEksport(c);
            const int wynik = c.wczytaj(s, s.plik("zlaczony.xml", calosc + drugi));
            // Plik z BOM (fikstura Verto) z drugą częścią w ISO-8859-2 przeczy swojemu BOM: odrzucony jak każdy taki.
            if (!jedenEksport(c) && calosc.starts_with("\xEF\xBB\xBF") && !czyPoprawnyUtf8(calosc + drugi)) {
                EXPECT_EQ(wynik, 1);
                EXPECT_TRUE(s.lista.empty());
                ASSERT_EQ(s.op.komunikaty.size(), 1u);
                testy::sprawdzOknoSprzecznegoKodowania(s.op.komunikaty[0], c.tytulBledu);
                continue;
            }
            if (!jedenEksport(c)) {
                EXPECT_EQ(wynik, 0);
                EXPECT_TRUE(testy::plikWczytany);
                // Fikstura JPK_V7M ma wiersz w deklaracji: deklaracja drugiego eksportu znika jak pierwszego.
                EXPECT_EQ(s.lista.size(), 2 * dokumentyJednego);
                ASSERT_FALSE(s.op.komunikaty.empty());
                const std::string& podsumowanie = s.op.komunikaty.back().tekst;
                // Część w UTF-8 złączona z częścią w ISO-8859-2: plik w dwóch kodowaniach, a podsumowanie mówi też to
                // (dotąd litery drugiej części zmieniały się bez słowa).
                const std::string dwaKodowania =
                    "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: ";
                const std::size_t wierszKodowania = podsumowanie.find(dwaKodowania);
                const bool mieszany = czyUtf8ZLiterami(calosc) && !czyPoprawnyUtf8(calosc + drugi);
                EXPECT_EQ(wierszKodowania != std::string::npos, mieszany) << podsumowanie;
                EXPECT_TRUE(podsumowanie.substr(0, std::min(wierszKodowania, podsumowanie.size()))
                                .ends_with(wierszDwochEksportow(c)))
                    << podsumowanie;
                continue;
            }
            EXPECT_EQ(wynik, 1);
            EXPECT_FALSE(testy::plikWczytany);
            EXPECT_TRUE(s.lista.empty());
            EXPECT_EQ(s.op.komunikaty.size(), 1u);
            if (s.op.komunikaty.empty()) continue;
            testy::sprawdzKomunikat(s.op.komunikaty[0],
                                    "Plik zawiera więcej niż jeden eksport (kilka plików złączonych w jeden).\r\n"
                                    "Wczytaj każdy eksport z osobnego pliku.",
                                    c.tytulBledu, testy::BLAD_ZADANIOWY);
        }
        // Pierwszy eksport urwany w połowie, za nim cały, albo cały, za nim urwany: element główny drugiego liczył się
        // jak zagnieżdżony w pierwszym (albo zamknięcie pierwszego jak zamknięcie pliku) i plik wczytywał się bez
        // słowa, z wierszem złożonym z dwóch części. Czytniki jednego eksportu mówią o kilku eksportach, czytniki
        // wszystkich odrzucają plik jak urwany.
        const std::string polowa = calosc.substr(0, calosc.size() / 2);
        for (const std::string& zlaczony : {polowa + calosc, calosc + polowa}) {
            testy::SrodowiskoCzytnika s;
            EXPECT_EQ(c.wczytaj(s, s.plik("urwany_i_caly.xml", zlaczony)), 1);
            EXPECT_TRUE(s.lista.empty());
            ASSERT_FALSE(s.op.komunikaty.empty());
            testy::sprawdzKomunikat(s.op.komunikaty[0],
                                    jedenEksport(c) ? "Plik zawiera więcej niż jeden eksport (kilka plików złączonych "
                                                      "w jeden).\r\nWczytaj każdy eksport z osobnego pliku."
                                                    : "Plik jest niekompletny: urywa się przed końcem.\r\n"
                                                      "Wyeksportuj go ponownie z programu źródłowego.",
                                    c.tytulBledu, testy::BLAD_ZADANIOWY);
        }
    }
}

// BOM UTF-8 przed treścią w Windows-1250 (plik przeczy sam sobie): plik odrzucony oknem, które to mówi, bo żadne
// odczytanie nie jest pewne (dotąd większość bajtów zostawała, a para "ÓŁ", poprawny znak UTF-8, dawała "ABC SPJKA"
// bez słowa). Obok: ten sam plik urwany albo złączony z drugim dostaje okno urwania albo złączenia, jak bez BOM.
TEST(PlikiCzytnikowXml, BomPrzedTresciaWindows1250Odrzucony) {
    const std::string bom = "\xEF\xBB\xBF";
    int sprzeczne = 0;
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string cp1250 =
            calosc.find("windows-1250") < 100 ? calosc : konwertujUtf8NaCp1250(wKodowaniu(calosc, "UTF-8"));
        if (czyPoprawnyUtf8(cp1250)) continue;
        ++sprzeczne;
        {
            testy::SrodowiskoCzytnika s;
            testy::plikWczytany = true;
            EXPECT_EQ(c.wczytaj(s, s.plik("bom.xml", bom + cp1250)), 1);
            EXPECT_FALSE(testy::plikWczytany);
            EXPECT_TRUE(s.lista.empty());
            ASSERT_EQ(s.op.komunikaty.size(), 1u);
            testy::sprawdzOknoSprzecznegoKodowania(s.op.komunikaty[0], c.tytulBledu);
        }
        {
            testy::SrodowiskoCzytnika s;
            EXPECT_EQ(c.wczytaj(s, s.plik("urwany.xml", bom + cp1250.substr(0, cp1250.size() * 98 / 100))), 1);
            testy::sprawdzOdrzucenieUrwanego(s, c.tytulBledu);
        }
        if (!jedenEksport(c)) continue;
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(c.wczytaj(s, s.plik("zlaczony.xml", bom + cp1250 + cp1250)), 1);
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(s.op.komunikaty[0],
                                "Plik zawiera więcej niż jeden eksport (kilka plików złączonych w jeden).\r\n"
                                "Wczytaj każdy eksport z osobnego pliku.",
                                c.tytulBledu, testy::BLAD_ZADANIOWY);
    }
    EXPECT_GE(sprzeczne, 8);
}

// Wartości atrybutów i deklaracji w apostrofach zamiast cudzysłowów (apostrof w nich encją, "&quot;" znakiem
// wprost); "" gdy plik nie ma atrybutów.
std::string wApostrofach(const std::string& xml) {
    std::string wynik;
    enum class Stan { tekst, znacznik, wartosc } stan = Stan::tekst;
    int wartosci = 0;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        const char z = xml[i];
        if (stan == Stan::tekst && z == '<') {
            bool pominiety = false;
            for (const auto& [otwarcie, zamkniecie] :
                 {std::pair<std::string_view, std::string_view>{"<!--", "-->"}, {"<![CDATA[", "]]>"}}) {
                if (xml.compare(i, otwarcie.size(), otwarcie) != 0) continue;
                const std::size_t koniec = xml.find(zamkniecie, i) + zamkniecie.size();
                wynik += xml.substr(i, koniec - i);
                i = koniec - 1;
                pominiety = true;
                break;
            }
            if (!pominiety) stan = Stan::znacznik;
            if (pominiety) continue;
        } else if (stan == Stan::znacznik && z == '>') {
            stan = Stan::tekst;
        } else if (stan != Stan::tekst && z == '"') {
            stan = stan == Stan::znacznik ? Stan::wartosc : Stan::znacznik;
            wartosci += stan == Stan::wartosc;
            wynik += '\'';
            continue;
        } else if (stan == Stan::wartosc && z == '\'') {
            wynik += "&apos;";
            continue;
        } else if (stan == Stan::wartosc && xml.compare(i, 6, "&quot;") == 0) {
            wynik += '"';
            i += 5;
            continue;
        }
        wynik += z;
    }
    return wartosci > 0 ? wynik : "";
}

// Wartości atrybutów w apostrofach (XML dopuszcza je jak cudzysłowy): każdy czytnik wczytuje fiksturę tak
// zapisaną jak oryginał. Dotąd RaksSQL dawał wszystkie kwoty 0 i numery z innych atrybutów, bez słowa.
TEST(PlikiCzytnikowXml, AtrybutyWApostrofachJakWCudzyslowach) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string zapisany = wApostrofach(calosc);
        ASSERT_FALSE(zapisany.empty());
        const std::string wzor = wczytajBajty(c, calosc);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        EXPECT_EQ(wczytajBajty(c, zapisany), wzor);
    }
}

// Atrybut elementu głównego z "/>" i '>' w wartości (XML je dopuszcza, element czytany jego gramatyką): plik
// wczytuje się jak fikstura, a urwany dalej jest odrzucany. Dotąd "/>" w wartości czyniło element główny
// samozamkniętym, więc plik urwany wczytywał się bez słowa.
TEST(PlikiCzytnikowXml, AtrybutElementuGlownegoZeZnakamiKonca) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::size_t glowny = calosc.find('<', calosc.find("?>"));
        std::string plik = calosc;
        plik.insert(calosc.find('>', glowny), " opis=\"a /> b > c\"");
        EXPECT_EQ(wczytajBajty(c, plik), wczytajBajty(c, calosc));
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(c.wczytaj(s, s.plik("urwany.xml", plik.substr(0, plik.size() * 98 / 100))), 1);
        testy::sprawdzOdrzucenieUrwanego(s, c.tytulBledu);
    }
}

// Elementy z samym tekstem (start, tekst bez znaczników, zamknięcie) z podmienionymi znacznikami: otwarcie
// (bez '<' nazwy i bez '>') idzie do zmienOtwarcie, zamknięcie do zmienZamkniecie; 0 przy liczbie zmienionych,
// gdy pliku nie ma takich elementów.
template <class ZmienOtwarcie, class ZmienZamkniecie>
std::string zmienElementyZTekstem(const std::string& xml, int& zmienione, ZmienOtwarcie zmienOtwarcie,
                                  ZmienZamkniecie zmienZamkniecie) {
    std::string wynik;
    std::size_t przepisane = 0;
    zmienione = 0;
    for (std::size_t nawias = xml.find('>'); nawias != std::string::npos; nawias = xml.find('>', nawias + 1)) {
        const std::size_t zamkniecie = xml.find('<', nawias);
        if (zamkniecie == std::string::npos || xml.compare(zamkniecie, 2, "</") != 0) continue;
        const std::size_t otwarcie = xml.rfind('<', nawias);
        if (otwarcie < przepisane || std::string_view("/!?").find(xml[otwarcie + 1]) != std::string_view::npos ||
            xml[nawias - 1] == '/')
            continue;
        // Znacznik formatu WAPRO Mag szukany dosłownie (jak zapisuje go program), nie element danych.
        if (xml.compare(otwarcie, 15, "<WERSJA_MAGIKA>") == 0) continue;
        const std::size_t koniecZamkniecia = xml.find('>', zamkniecie);
        wynik += xml.substr(przepisane, otwarcie - przepisane);
        wynik += "<" + zmienOtwarcie(xml.substr(otwarcie + 1, nawias - otwarcie - 1)) + ">";
        wynik += xml.substr(nawias + 1, zamkniecie - nawias - 1);
        wynik += "</" + zmienZamkniecie(xml.substr(zamkniecie + 2, koniecZamkniecia - zamkniecie - 2)) + ">";
        przepisane = koniecZamkniecia + 1;
        nawias = koniecZamkniecia;
        ++zmienione;
    }
    return wynik + xml.substr(przepisane);
}

// Znaczniki elementów danych czytane gramatyką XML w każdym czytniku: '>' i "/>" w wartości atrybutu (w cudzysłowach
// i w apostrofach) nie kończą znacznika, a odstępy przed '>' otwarcia i zamknięcia są dozwolone. Fikstura z każdym
// elementem danych tak zapisanym wczytuje się jak oryginał. Dotąd czyszczenie zdejmowało cudzysłowy, więc '>'
// z wartości kończył znacznik: numer WAPRO Mag "b>FV 0/03/2024", kwota "b/>c" nie do odczytania w sklepie,
// PetroRetail i Verto, a JPK_V7 gubił oznaczenie MPP zapisane "<tns:MPP >1</tns:MPP>".
TEST(PlikiCzytnikowXml, ZnacznikiElementowDanychGramatykaXml) {
    const auto bezZmian = [](const std::string& z) { return z; };
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::string wzor = wczytajBajty(c, calosc);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        int zmienione = 0;
        const std::string zAtrybutami = zmienElementyZTekstem(
            calosc, zmienione, [](const std::string& z) { return z + " uwaga=\"a>b/>c\" inna='d > e/>'"; }, bezZmian);
        EXPECT_GT(zmienione, std::string(c.kod) == "I06" ? 0 : 5);  // RaksSQL: dane w atrybutach wierszy
        EXPECT_EQ(wczytajBajty(c, zAtrybutami), wzor);

        const std::string zOdstepami = zmienElementyZTekstem(
            calosc, zmienione, [](const std::string& z) { return z + " "; },
            [](const std::string& z) { return z + " \t"; });
        EXPECT_EQ(wczytajBajty(c, zOdstepami), wzor);
    }
}

// Plik urwany w wartości atrybutu albo w sekcji CDATA ostatniego znacznika otwarcia tuż za tekstem zamknięcia elementu
// głównego ("</REPORT>"): odrzucony jak urwany w każdym czytniku. Dotąd zamknięcie szukane od końca tekstu brało ten
// tekst za zamknięcie pliku, a sklep, Optima i PetroRetail (osłony CDATA zdejmowane przy czyszczeniu) oraz czytniki
// zdejmujące cudzysłowy wczytywały taki plik bez słowa.
TEST(PlikiCzytnikowXml, UrwanyZaZamknieciemWWartosci) {
    for (const CzytnikXml& c : czytniki) {
        SCOPED_TRACE(c.kod);
        const std::string calosc = fikstura(c);
        const std::size_t glowny = calosc.find('<', calosc.find("?>"));
        const std::string zamkniecie =
            "</" + calosc.substr(glowny + 1, calosc.find_first_of(" \t\r\n>", glowny) - glowny - 1) + ">";
        // Ostatni znacznik otwarcia (przed zamknięciami na końcu pliku).
        std::size_t otwarcie = calosc.rfind('<');
        while (otwarcie != std::string::npos && std::string_view("/!?").find(calosc[otwarcie + 1]) != std::string_view::npos)
            otwarcie = calosc.rfind('<', otwarcie - 1);
        ASSERT_NE(otwarcie, std::string::npos);
        const std::size_t nawias = calosc.find('>', otwarcie);
        const std::size_t koniecNazwy = calosc.find_first_of(" \t\r\n/>", otwarcie);
        for (const std::string& urwany :
             {calosc.substr(0, koniecNazwy) + " uwaga=\"x " + zamkniecie,
              calosc.substr(0, nawias + 1) + "<![CDATA[x " + zamkniecie}) {
            SCOPED_TRACE(urwany.substr(urwany.size() - 40));
            testy::SrodowiskoCzytnika s;
            testy::plikWczytany = true;
            EXPECT_EQ(c.wczytaj(s, s.plik("urwany.xml", urwany)), 1);
            testy::sprawdzOdrzucenieUrwanego(s, c.tytulBledu);
        }
    }
}

// Oznaczenia JPK_V7 z odstępem przed '>' otwarcia ("<tns:MPP >1</tns:MPP>"), także za wielkimi literami prefiksu:
// wiersz ma te same oznaczenia co zapisany bez odstępu (dotąd MPP ginęło bez słowa).
TEST(PlikiCzytnikowXml, OznaczeniaJpkV7ZOdstepemPrzedNawiasem) {
    const CzytnikXml& c = czytnikOKodzie("I12");
    const std::string calosc = fikstura(c);
    ASSERT_NE(calosc.find("<tns:MPP>1</tns:MPP>"), std::string::npos);
    const std::string wzor = wczytajBajty(c, calosc);
    ASSERT_NE(wzor.find("MPP"), std::string::npos);
    for (const char* zapis : {"<tns:MPP >1</tns:MPP>", "<tns:MPP\r\n\t>1</tns:MPP >", "<TNS:MPP  >1</TNS:MPP>"}) {
        std::string plik = calosc;
        zamienWszystkie(plik, "<tns:MPP>1</tns:MPP>", zapis);
        EXPECT_EQ(wczytajBajty(c, plik), wzor) << zapis;
    }
}

// Fikstura w UTF-8 z deklaracją UTF-8, w której pierwsza polska litera została zapisana bajtem Windows-1250
// (plik w dwóch kodowaniach): każdy czytnik wczytuje ją jak fiksturę, a podsumowanie nazywa to pole. Dotąd WAPRO Mag,
// RaksSQL i PetroRetail czytały cały plik jak Windows-1250 ("SpĂłĹ‚ka" w każdej nazwie), bez słowa. Obok: ta sama
// fikstura z deklaracją "utf8" wczytuje się jak z "UTF-8", bez wiersza o deklaracji wbrew treści.
TEST(PlikiCzytnikowXml, PlikWDwochKodowaniachNazwany) {
    const std::pair<const char*, const char*> pola[] = {
        {"I01", "nazwa2: SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
        {"I03", "NAZWA_PELNA: Stara Nazwa Spółka Jawna"},
        {"I05", "TYP: Rejestr sprzedaży"},
        {"I06", "OPIS: Eksport dokumentów: ARTYKULY, FAKTURY_ZA"},
        {"I07", "TITLE: Rejestr sprzedaży VAT - marzec 2024"},
        {"I08", "inv_bill_company: Przedsiębiorstwo \"Gdańsk\" Spółka z o.o."},
        {"I09", "AdresKontrahenta: Polna 1/2, 05-800 Pruszków"},
        {"I11", "ContractorName: Stacja A&B Spółka z ograniczoną odpo"},
        {"I12", "tns:NazwaKontrahenta: Müller & Söhne GmbH"},
        {"I13", "tns:P_3D: Długa 1, 00-001 Warszawa"},
        {"I14", "tns:locality: Poznań"},
    };
    for (const auto& [kod, pole] : pola) {
        SCOPED_TRACE(kod);
        const CzytnikXml& c = czytnikOKodzie(kod);
        const std::string calosc = fikstura(c);
        const std::string wzor = wczytajBajty(c, calosc);
        ASSERT_EQ(wzor.substr(wzor.size() - 3), "\r\n\n");  // podsumowanie ostatnim oknem
        std::string wUtf8 = wKodowaniu(calosc, "UTF-8");
        EXPECT_EQ(wczytajBajty(c, zDeklaracja(wUtf8, "utf8")), wzor);
        std::size_t litera = wUtf8.find("?>");
        while (litera < wUtf8.size() && static_cast<unsigned char>(wUtf8[litera]) < 0x80) ++litera;
        char32_t znak = 0;
        const std::size_t dlugosc = znakUtf8(wUtf8.data() + litera, wUtf8.size() - litera, znak);
        ASSERT_EQ(dlugosc, 2u);
        wUtf8.replace(litera, 2, zapisZnakuCp1250(znak));
        // Wiersz w bloku pod rodzajami dokumentów; blok zaczyna pusty wiersz, gdy jeszcze go nie ma.
        const std::string bezKonca = wzor.substr(0, wzor.size() - 1);
        const bool bezBloku = bezKonca.compare(bezKonca.rfind("\r\n", bezKonca.size() - 3) + 2, 2, "- ") == 0;
        EXPECT_EQ(wczytajBajty(c, wUtf8),
                  bezKonca + (bezBloku ? "\r\n" : "") +
                      "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: 1 (" +
                      pole + ")\r\n\n");
    }
    // KS-Apteka w UTF-8 z jednym polem w Windows-1250, którego bajty są poprawnym UTF-8 ("ÓŁ" to znak cyrylicy):
    // plik czyta się w UTF-8, jak mówią jego znaki, ale podsumowanie nazywa pole (dotąd "SPJKA" bez słowa).
    const CzytnikXml& ksApteka = czytnikOKodzie("I01");
    std::string plik = fikstura(ksApteka);
    const std::string spolka = "<nazwa2>SP\xC3\x93\xC5\x81KA Z";
    ASSERT_NE(plik.find(spolka), std::string::npos);
    plik.replace(plik.find(spolka), spolka.size(), "<nazwa2>SP\xD3\xA3KA Z");
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(ksApteka.wczytaj(s, s.plik("ks.xml", plik)), 0);
    EXPECT_EQ(s.lista.size(), 5u);
    ASSERT_FALSE(s.op.komunikaty.empty());
    EXPECT_TRUE(s.op.komunikaty.back().tekst.ends_with(
        "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: 1 (nazwa2: "
        "SPJKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ)\r\n"))
        << s.op.komunikaty.back().tekst;
}

}  // namespace
