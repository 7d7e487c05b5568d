// Uchwyty kontrolek otwartego okna ustawień, po jednym na rolę. Rola kontrolki, która pokazuje
// ustawienie, to klucz tego ustawienia ("FVZT_decyzja", "FVZT_kategoria"); dwa przyciski mają role
// własne. Okno zapisuje tu swoje kontrolki przy tworzeniu i wszystko kasuje przy zniszczeniu, więc
// nikt nie pisze przez uchwyt kontrolki, której już nie ma.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/platforma.h"

inline constexpr const char* ROLA_PRZYCISKU_FORM_PLATNOSCI = "przyciskFormPlatnosci";
inline constexpr const char* ROLA_PRZYCISKU_ZAMKNIECIA = "przyciskZamkniecia";

struct KontrolkaRoli {
    platforma::Uchwyt uchwyt = nullptr;
    // Ukryta kontrolka (wiersze MMP i MMW) pokazuje ustawienie, ale odczyt okna go nie zmienia:
    // operator i tak nie może go tam zmienić.
    bool widoczna = false;
};

class UchwytyKontrolekUstawien {
public:
    // Początek tworzenia okna: okno staje się bieżącym, uchwyty poprzedniego znikają.
    void zacznijOkno(platforma::Uchwyt okno);
    void zapamietaj(std::string_view rola, platforma::Uchwyt kontrolka, bool widoczna);
    // Zniszczenie okna: gdy to okno bieżące, znika ono i wszystkie uchwyty.
    void zakonczOkno(platforma::Uchwyt okno);

    // Bieżące (żywe) okno ustawień; nullptr, gdy żadne nie jest otwarte.
    platforma::Uchwyt okno() const { return biezaceOkno; }
    // Kontrolka roli w bieżącym oknie; nullptr, gdy okno jej nie ma.
    const KontrolkaRoli* kontrolka(std::string_view rola) const;
    bool puste() const { return kontrolki.empty() && !biezaceOkno; }

private:
    platforma::Uchwyt biezaceOkno = nullptr;
    std::map<std::string, KontrolkaRoli, std::less<>> kontrolki;
};

// Jeden zestaw na cały proces: dzielą go wszystkie okna ustawień i klasy ustawień.
extern UchwytyKontrolekUstawien uchwytyKontrolekUstawien;
