// Oznaczenia JPK_V7 dokumentu (pole kodyJPKV7) dopisywane i zdejmowane listą żetonów z ustawień eksportu.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Żetony to słowa tekstu ustawienia, rozdzielane jak kody w zawieraKodJpk (odstęp, ',', ';'...), więc "MPP,-FP"
// to MPP i -FP: kod dopisuje " KOD" (gdy go nie ma), "-KOD" usuwa każde jego wystąpienie.
// Kod jest obecny, gdy któreś słowo tekstu mu równa się (bez względu na wielkość liter); usuwane są słowa
// równe mu bajt w bajt, każde z jednym sąsiednim znakiem rozdzielającym innym niż odstęp.
// Pusty tekst żetonów niczego nie zmienia. Zwraca 0.
int zastosujOznaczeniaJpk(const std::string& zetony, std::string& kodyJPKV7);

// Kod obecny w oznaczeniach: któreś słowo równa mu się bez względu na wielkość liter. Słowa rozdziela każdy
// znak, który nie może należeć do kodu (nie litera, cyfra, '_' ani '-'), więc "MPP,GTU_01" i "FP;MPP" też
// niosą oba kody. Całe kody, nie fragmenty: RO nie siedzi w B_MPV_PROWIZJA, B_SPV w B_SPV_DOSTAWA.
bool zawieraKodJpk(std::string_view kodyJPKV7, std::string_view kod);

// Słowa oznaczeń dokumentu wydzielone raz, do wielu pytań o kody tego samego tekstu (eksporty pytają o kilkadziesiąt
// kodów na dokument). zawiera(kod) daje to samo co zawieraKodJpk(kodyJPKV7, kod); tekst musi żyć dłużej.
class SlowaKodowJpk {
public:
    explicit SlowaKodowJpk(std::string_view kodyJPKV7);
    bool zawiera(std::string_view kod) const;

private:
    std::vector<std::string_view> slowa;
};

// Listy kodów w eksportach niosą każdy kod raz, na miejscu jego pierwszego wystąpienia: słowo (jak w zawieraKodJpk)
// równe bajt w bajt wcześniejszemu odpada razem ze znakami między nim a poprzednim słowem. Rejestr zostaje przy
// swoich oznaczeniach, eksport zmienia tylko to, co pisze.

// Oznaczenia bez powtórzonych kodów, reszta tekstu bez zmian ("FP SW FP" to "FP SW", " FP,FP" to " FP").
std::string kodyBezPowtorzen(std::string_view kodyJPKV7);

// Oznaczenia bez powtórzonych kodów, ze słowami rozdzielonymi tylko odstępami, do eksportów, które dzielą listę kodów
// na odstępach: znaki spoza kodu między dwoma słowami dają swoje odstępy albo, gdy ich nie ma, jeden odstęp
// ("MPP,GTU_01" to "MPP GTU_01"); na początku i końcu zostają z nich tylko odstępy. Tekst ze słowami
// rozdzielonymi samymi odstępami, bez powtórzeń, wraca bez zmian.
std::string kodyRozdzieloneOdstepami(std::string_view kodyJPKV7);

// Grupy towarów GTU_01..GTU_13 i oznaczenia procedur, w kolejności, w której eksporty je wypisują.
inline constexpr std::array<std::string_view, 13> KODY_GTU = {"GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05",
                                                             "GTU_06", "GTU_07", "GTU_08", "GTU_09", "GTU_10",
                                                             "GTU_11", "GTU_12", "GTU_13"};
inline constexpr std::array<std::string_view, 14> KODY_PROCEDUR = {
    "SW",    "EE",    "TP",    "TT_WNT", "TT_D",           "MR_T",           "MR_UZ",
    "I_42",  "I_63",  "B_SPV", "B_SPV_DOSTAWA", "B_MPV_PROWIZJA", "MPP", "IMP"};
