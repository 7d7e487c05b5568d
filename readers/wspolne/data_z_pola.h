// Data dokumentu z pola raportu CSV i okno o dacie, której nie da się odczytać.
#pragma once

#include <string>
#include <string_view>

class LicznikiWczytania;

// Zapis dnia pierwszego z '/' ("05/04/2024"). W raportach CSV dzień stoi pierwszy przy każdym separatorze;
// w formatach, które piszą daty od roku, taki zapis może znaczyć także 4 maja, więc nie jest jednoznaczny.
enum class UkosnikDniaPierwszego { dzienMiesiacRok, niejednoznaczny };

// Data RRRRMMDD z pola: rok pierwszy ("2024-4-5", "2024/04/05", "2024.04.05") albo dzień pierwszy ("5.4.2024",
// "05-04-2024", "5/4/2024" przy dzienMiesiacRok), dzień i miesiąc jedną albo dwiema cyframi, separatory '-',
// '.', '/'; albo osiem cyfr RRRRMMDD ("20240322", także z dalszymi cyframi pory dnia). Za datą może stać pora
// dnia po znaku innym niż cyfra ("2024-03-22 14:22:10", "2024-03-22T14:22"). Odstępy na końcach się nie liczą.
// Pole puste daje "" i true; inny zapis albo dzień, którego nie ma w kalendarzu, daje "" i false.
bool dataZPola(std::string_view pole, std::string& data, UkosnikDniaPierwszego ukosnik);

// Tekst okna o polu, którego nie da się odczytać (data, kwota): pierwszy wiersz, numer dokumentu i tekst pola
// (bez odstępów i tabulatorów na końcach) za opisem; numer i pole ucięte do 60 znaków, żeby tekst wrogiego
// pliku nie rozciągał okna.
std::string tekstBleduPola(std::string_view pierwszyWiersz, std::string_view numerDokumentu, std::string_view opisPola,
                           std::string_view pole);

// Tekst okna o dacie, której nie da się odczytać: numer dokumentu i tekst pola.
std::string tekstBleduDaty(std::string_view numerDokumentu, std::string_view pole);
// Okno "Błąd!" z tym tekstem (ikona błędu, bez właściciela, niezadaniowe); dokument wczytuje się bez tej daty.
// Okno tylko wśród pierwszych okien pól wczytania (LicznikiWczytania::oknoPolaNieDoOdczytania); false: okna nie było.
bool pokazBladDaty(LicznikiWczytania& liczniki, std::string_view numerDokumentu, std::string_view pole);
