// 23 rodzaje dokumentów, które ustawienia exportu rozróżniają, z ich decyzją i listą JPK_V7 w klasie
// bazowej. Jedna lista służy wyszukiwaniu po nazwie i budowie tabel ustawień klas.
#pragma once

#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings/c4_exp_ustawienia.h"

struct RodzajDokumentu {
    std::string_view nazwa;  // "FVZT"
    const char* kluczDecyzji;
    std::string c4_Exp_Ustawienia::*decyzja;
    const char* kluczJpkv7;
    std::string c4_Exp_Ustawienia::*jpkv7;
    // Domyślna decyzja rodzaju krajowego, ta sama we wszystkich formatach (zagranicznym nadaje ją format).
    const char* domyslnaDecyzja;
    // Oznaczenie JPK_V7 wspólne wszystkim formatom; nullptr: lista domyślnie pusta.
    const char* domyslnaJpkv7;
    // MMP i MMW: formaty nie zapisują ich listy JPK_V7 (poza E05, która zapisuje ją bez okna).
    bool maJpkv7;

    constexpr OpisUstawienia wierszDecyzji(const char* domyslna) const {
        return {kluczDecyzji, decyzja, domyslna, RodzajKontrolki::przelacznik};
    }
    constexpr OpisUstawienia wierszJpkv7(const char* domyslna,
                                         RodzajKontrolki kontrolka = RodzajKontrolki::pole) const {
        return {kluczJpkv7, jpkv7, domyslna, kontrolka};
    }
};

#define RODZAJ_DOKUMENTU(R, decyzja, jpkv7, maJpkv7)                                                   \
    RodzajDokumentu {                                                                                \
        #R, #R "_decyzja", &c4_Exp_Ustawienia::R##_decyzja, #R "_JPKV7", &c4_Exp_Ustawienia::R##_JPKV7, \
            decyzja, jpkv7, maJpkv7                                                                  \
    }

// Kolejność decyzji: osiem faktur krajowych, przesunięcia międzymagazynowe i raporty kasy fiskalnej
// (razem 13 krajowych), dziesięć zagranicznych.
inline constexpr RodzajDokumentu RODZAJE_DOKUMENTOW[] = {
    RODZAJ_DOKUMENTU(FVZT, "1", nullptr, true),
    RODZAJ_DOKUMENTU(KFVZT, "1", nullptr, true),
    RODZAJ_DOKUMENTU(FVZK, "1", nullptr, true),
    RODZAJ_DOKUMENTU(KFVZK, "1", nullptr, true),
    RODZAJ_DOKUMENTU(FVSF, "1", "FP", true),
    RODZAJ_DOKUMENTU(KFVSF, "1", nullptr, true),
    RODZAJ_DOKUMENTU(FVSN, "1", nullptr, true),
    RODZAJ_DOKUMENTU(KFVSN, "1", nullptr, true),
    RODZAJ_DOKUMENTU(MMP, "0", nullptr, false),
    RODZAJ_DOKUMENTU(MMW, "0", nullptr, false),
    RODZAJ_DOKUMENTU(RDF, "1", "RO", true),
    RODZAJ_DOKUMENTU(SMRDF, "0", "RO", true),
    RODZAJ_DOKUMENTU(MZKRFoFVS, "0", nullptr, true),
    RODZAJ_DOKUMENTU(FVSWALOPL, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(KFVSWALOPL, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(FVSWALNP, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(KFVSWALNP, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(FVSWALZEROP, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(KFVSWALZEROP, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(FVSWALOBCA, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(KFVSWALOBCA, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(FVZWAL, nullptr, nullptr, true),
    RODZAJ_DOKUMENTU(KFVZWAL, nullptr, nullptr, true),
};
#undef RODZAJ_DOKUMENTU

// Numer rodzaju w RODZAJE_DOKUMENTOW, liczony przy kompilacji: nieznana nazwa się nie skompiluje.
consteval std::size_t numerRodzaju(std::string_view nazwa) {
    for (std::size_t r = 0; r < std::size(RODZAJE_DOKUMENTOW); ++r)
        if (RODZAJE_DOKUMENTOW[r].nazwa == nazwa) return r;
    throw std::invalid_argument("nieznany rodzaj dokumentu");
}

// Sprawdzenie przy kompilacji, że wiersze klasy stoją w kolejności rodzajów od pierwszego: klucz
// i-tego wiersza (albo każdego wiersza i-tej grupy) to nazwa i-tego rodzaju, '_' i reszta.
consteval bool kluczRodzaju(std::string_view klucz, std::size_t rodzaj) {
    const std::string_view nazwa = RODZAJE_DOKUMENTOW[rodzaj].nazwa;
    return klucz.size() > nazwa.size() && klucz.starts_with(nazwa) && klucz[nazwa.size()] == '_';
}
template <std::size_t N>
consteval bool wKolejnosciRodzajow(const OpisUstawienia (&wiersze)[N]) {
    for (std::size_t r = 0; r < N; ++r)
        if (!kluczRodzaju(wiersze[r].klucz, r)) return false;
    return true;
}
template <std::size_t N, std::size_t M>
consteval bool wKolejnosciRodzajow(const OpisUstawienia (&grupy)[N][M]) {
    for (std::size_t r = 0; r < N; ++r)
        for (const auto& wiersz : grupy[r])
            if (!kluczRodzaju(wiersz.klucz, r)) return false;
    return true;
}

inline constexpr std::size_t PIERWSZY_ZAGRANICZNY = numerRodzaju("FVSWALOPL");

// Zakresy numerów rodzajów, po których klasy układają swoje wiersze.
inline constexpr auto RODZAJE_KRAJOWE = std::views::iota(std::size_t{0}, PIERWSZY_ZAGRANICZNY);
inline constexpr auto FAKTURY_KRAJOWE = std::views::iota(std::size_t{0}, numerRodzaju("MMP"));
inline constexpr auto PRZESUNIECIA_I_RAPORTY = std::views::iota(numerRodzaju("MMP"), PIERWSZY_ZAGRANICZNY);
inline constexpr auto RODZAJE_ZAGRANICZNE = std::views::iota(PIERWSZY_ZAGRANICZNY, std::size(RODZAJE_DOKUMENTOW));
inline constexpr auto WSZYSTKIE_RODZAJE = std::views::iota(std::size_t{0}, std::size(RODZAJE_DOKUMENTOW));
