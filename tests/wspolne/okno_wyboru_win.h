// Prawdziwe okno wyboru pliku (GetOpenFileNameA) prowadzone w teście jak przez operatora: zegar wątku testu
// zagląda do każdego otwartego okna wyboru, wykonuje czynność (np. drugie kliknięcie w oknie głównym, póki okno
// wyboru jest otwarte), wpisuje następną ścieżkę z kolejki w pole nazwy pliku i zatwierdza.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <deque>
#include <functional>
#include <set>
#include <string>

namespace testy {

class ProwadzenieOknaWyboru {
public:
    ProwadzenieOknaWyboru() {
        aktywne = this;
        zegar = SetTimer(nullptr, 0, 50, &ProwadzenieOknaWyboru::tyk);
    }
    ~ProwadzenieOknaWyboru() {
        KillTimer(nullptr, zegar);
        aktywne = nullptr;
    }
    ProwadzenieOknaWyboru(const ProwadzenieOknaWyboru&) = delete;
    ProwadzenieOknaWyboru& operator=(const ProwadzenieOknaWyboru&) = delete;

    // Następne okno wyboru dostanie tę ścieżkę (bez kolejki: anulowane).
    void wybierz(const std::string& sciezka) { sciezki.push_back(sciezka); }

    std::function<void()> wTrakcieWyboru;  // w każdym oknie wyboru, zanim dostanie ścieżkę
    int otwarteOkna = 0;                   // ile okien wyboru się pojawiło

private:
    static BOOL CALLBACK znajdzOkno(HWND okno, LPARAM wynik) {
        char klasa[16] = {};
        GetClassNameA(okno, klasa, sizeof klasa);
        if (IsWindowVisible(okno) && std::string(klasa) == "#32770" && !aktywne->obsluzone.count(okno)) {
            *reinterpret_cast<HWND*>(wynik) = okno;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK tyk(HWND, UINT, UINT_PTR, DWORD) {
        if (!aktywne) return;
        HWND okno = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), znajdzOkno, reinterpret_cast<LPARAM>(&okno));
        if (!okno) return;
        ProwadzenieOknaWyboru& p = *aktywne;
        p.obsluzone.insert(okno);  // czynność może otworzyć następne okno wyboru w tym samym zegarze
        ++p.otwarteOkna;
        if (p.wTrakcieWyboru) p.wTrakcieWyboru();
        if (p.sciezki.empty()) {
            PostMessageA(okno, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // Pole nazwy pliku: lista z polem edycji (cmb13) w oknie w stylu Explorer, samo pole (edt1) w starszym.
        HWND pole = GetDlgItem(okno, cmb13);
        if (!pole) pole = GetDlgItem(okno, edt1);
        SetWindowTextA(pole, p.sciezki.front().c_str());
        p.sciezki.pop_front();
        PostMessageA(okno, WM_COMMAND, IDOK, 0);
    }

    static inline ProwadzenieOknaWyboru* aktywne = nullptr;
    UINT_PTR zegar = 0;
    std::deque<std::string> sciezki;
    std::set<HWND> obsluzone;
};

}  // namespace testy
