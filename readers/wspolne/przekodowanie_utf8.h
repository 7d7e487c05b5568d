// Przekodowanie tekstu UTF-8 czytanego przez czytniki na Windows-1250 (jedno dla wszystkich czytników,
// konwertujUtf8NaCp1250), z regułami bajtów czytnika.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Dodatkowe reguły, które czytnik włącza dla swojego formatu.
enum RegulaUtf8 : unsigned {
    REGULA_03_NA_SPACJE = 1u << 1,         // bajt 03 staje się odstępem
    REGULA_AMPERSAND_NA_SPACJE = 1u << 2,  // '&' staje się odstępem
    REGULA_AD_NA_SPACJE = 1u << 3,         // bajt AD spoza znaku UTF-8 staje się odstępem
};

// Znaki UTF-8 jak w konwertujUtf8NaCp1250 (BOM znika, cyrylica łacińskimi literami), bajt spoza poprawnego
// znaku zostaje bajtem Windows-1250, chyba że reguła robi z niego odstęp; końcowe bajty NUL zostają.
std::string przekodujTekstUtf8(const std::string& tekst, unsigned reguly);
// To samo w miejscu: bez drugiej kopii tekstu.
void przekodujTekstUtf8WMiejscu(std::string& tekst, unsigned reguly);

// Czy plik formatu w Windows-1250 jest jednak zapisany w UTF-8 (jak zapisuje Notatnik): ma BOM UTF-8 albo
// jest poprawnym UTF-8 ze znakiem innym niż para wielkich polskich liter (czyCzytacJakoUtf8). O całym pliku,
// nie o linii: plik Windows-1250 z małymi polskimi literami nigdy nie jest poprawnym UTF-8, a "SPÓŁKA"
// wielkimi literami jest nim przypadkiem.
bool czyPlikWUtf8(const std::string& tekst);
// Same odstępy reguł za bajty ('&', 03, AD), bez znaków UTF-8: plik formatu w UTF-8 zapisany w Windows-1250.
void zastosujRegulyBajtow(std::string& tekst, unsigned reguly);
// Taki plik przekodowany na Windows-1250 (przekodujTekstUtf8 bez reguł); inny zostaje bez zmian.
void przekodujPlikZapisanyWUtf8(std::string& tekst);
// Plik z kilkoma eksportami złączonymi w jeden (poczatki: początek każdego w tekście, rosnąco, pierwszy 0): każdy
// eksport sądzony i przekodowany jak cały plik (przekodujPlikZapisanyWUtf8), bo każdy mógł być zapisany w innym
// kodowaniu; poczatki przesunięte na miejsca w nowym tekście.
void przekodujCzesciZapisaneWUtf8(std::string& tekst, std::vector<std::size_t>& poczatki);
