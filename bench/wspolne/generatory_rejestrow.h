// Wygenerowane rejestry do pomiarów: te same pliki dla pomiarów w procesie i pomiaru całych procesów.
// Każdy generator bierze liczbę dokumentów i daje plik, z którego czytnik formatu wczytuje dokładnie tyle
// dokumentów: polskie litery w kodowaniu formatu, encje tam, gdzie format je ma, puste pola, kilka stawek,
// powtarzający się kontrahenci. Kwoty są jak w prawdziwym eksporcie: tylko stawki, które format zna, VAT
// każdej stawki od jej netto zaokrąglony do grosza, brutto = netto + VAT, sumy dokumentu z jego stawek,
// korekty z kwotami ujemnymi tam, gdzie format je ma.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pomiary {

// I12 JPK_V7M: co czwarty dokument to zakup (wiersze zakupu po sprzedaży, z sumami kontrolnymi), co dwudziesty
// wiersz sprzedaży to korekta; polskie litery w UTF-8, encje w nazwach (ok. 590 B).
std::string wygenerujJpkV7(int dokumenty);
// I02 EDI++ Subiekta: dokument FS (co dwudziesty KFS) z wierszami stawek 23% i 8%, czasem 5% i zw, i wpisy
// sekcji MPP i znaczników JPK (ok. 550 B).
std::string wygenerujEpp(int dokumenty);
// I16 raport CSV Bolt: przejazdy w 8%, co trzeci odbiorca to firma z formą prawną (ok. 160 B).
std::string wygenerujBolt(int dokumenty);
// I17 lista Transsped (Windows-1250): adres w cudzysłowie przez dwa wiersze, co piąty dokument w euro
// (usługa np albo przewóz w 0%).
std::string wygenerujTranssped(int dokumenty);
// I15 raport Uber (UTF-8): co czwarty pasażer cyrylicą bez firmy, stawka raz "8", raz "0.08".
std::string wygenerujUber(int dokumenty);
// I19 raport RedCart (UTF-8): dwie pozycje na fakturę (5% i 23%), numery w kolejności malejącej.
std::string wygenerujRedCart(int dokumenty);
// I07 raport Unifirma AS: encje znakowe liczbowe i nazwane w komórkach.
std::string wygenerujUnifirma(int dokumenty);
// I14 rejestr Verto: sprzedaż w PLN i EUR (0%), korekty, zakupy krajowe i w EUR (np).
std::string wygenerujVerto(int dokumenty);
// I03 eksport WAPRO Mag (Windows-1250): 2 000 kontrahentów w kartotece, co piąty dokument w euro.
std::string wygenerujWaproMag(int dokumenty);
// I11 eksport PetroRetail (Windows-1250): do 100 raportów dobowych, po połowie reszty paragony z NIP i faktury.
std::string wygenerujPetroRetail(int dokumenty);
// I06 eksport RaksSQL (Windows-1250): 500 artykułów, co czwarty dokument to zakup, po trzy pozycje.
std::string wygenerujRaks(int dokumenty);
// I08 eksport faktur sklepu internetowego (UTF-8, CDATA).
std::string wygenerujSklepInternetowy(int dokumenty);
// I04 eksport Symfonii Handel (Windows-1250): 500 kart kontrahentów, bloki rejestrów i pozycji.
std::string wygenerujSymfoniaHandel(int dokumenty);
// I01 rejestr KS-Apteki w XML (UTF-8): kartoteka 2 000 kontrahentów, sprzedaż, zakupy, korekty, raporty.
std::string wygenerujKSAptekaXml(int dokumenty);
// I01 tabela dBase KS-Apteki (93 kolumny, polskie litery w stronie Mazovia).
std::string wygenerujKSAptekaDbf(int dokumenty);
// I05 rejestry VAT Optimy (UTF-8): zakupy i sprzedaż, po dwie pozycje stawek, kody JPK, płatności.
std::string wygenerujOptima(int dokumenty);
// I09 JPK_VAT (3): co czwarty wiersz to zakup.
std::string wygenerujJpkVat(int dokumenty);
// I10 plik INI Małej Księgowości (Windows-1250): faktury, paragony, zakupy, korekty.
std::string wygenerujMalaKsiegowosc(int dokumenty);
// I13 JPK_FA (3): sprzedaż i co czwarta faktura zakupu (NIP podmiotu po stronie nabywcy).
std::string wygenerujJpkFa(int dokumenty);
// I18 raport FreeNow (UTF-8 z BOM, przecinki): co drugi pasażer z firmą i NIP-em.
std::string wygenerujFreeNow(int dokumenty);

// Rejestr formatu wejściowego do pomiarów.
struct OpisRejestru {
    std::string_view kod;           // w poleceniach programu pomiarowego, np. "jpk"
    std::string_view kodFormatu;    // "I12"
    std::string_view nazwa;         // w tabelach pomiaru
    std::string_view rozszerzenie;  // ".xml"; po nim okno główne wybiera odmianę KS-Apteki
    std::string (*generuj)(int dokumenty);
};

// Wszystkie formaty wejściowe (I01 w obu odmianach), w kolejności kodów formatów.
std::span<const OpisRejestru> rejestry();
// Opis po kodzie rejestru albo kodzie formatu (I01: odmiana XML); nullptr dla nieznanego.
const OpisRejestru* rejestrDlaKodu(std::string_view kod);

}  // namespace pomiary
