// Prawdziwe okno wyboru pliku (GetOpenFileNameA) prowadzone w teście jak przez operatora: zegar wątku testu
// zagląda do każdego otwartego okna wyboru, wykonuje czynność (np. drugie kliknięcie w oknie głównym, póki okno
// wyboru jest otwarte), przechodzi do folderu następnej ścieżki z kolejki (wpisany folder i Enter), potem wpisuje
// samą nazwę pliku i zatwierdza.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <deque>
#include <functional>
#include <map>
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
        // Okno wyboru ma pole nazwy pliku; komunikat (też "#32770") go nie ma.
        const bool polePliku = GetDlgItem(okno, cmb13) || GetDlgItem(okno, edt1);
        if (IsWindowVisible(okno) && std::string(klasa) == "#32770" && polePliku && aktywne->kroki[okno] < 2) {
            *reinterpret_cast<HWND*>(wynik) = okno;
            return FALSE;
        }
        return TRUE;
    }

    static void wpisz(HWND okno, const std::string& tekst) {
        // Pole nazwy pliku: lista z polem edycji (cmb13) w oknie w stylu Explorer, samo pole (edt1) w starszym.
        HWND pole = GetDlgItem(okno, cmb13);
        if (!pole) pole = GetDlgItem(okno, edt1);
        SetWindowTextA(pole, tekst.c_str());
        PostMessageA(okno, WM_COMMAND, IDOK, 0);
    }

    static void CALLBACK tyk(HWND, UINT, UINT_PTR, DWORD) {
        if (!aktywne) return;
        HWND okno = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), znajdzOkno, reinterpret_cast<LPARAM>(&okno));
        if (!okno) return;
        ProwadzenieOknaWyboru& p = *aktywne;
        int& krok = p.kroki[okno];
        if (krok == 1) {  // w folderze: sama nazwa
            krok = 2;
            wpisz(okno, p.sciezki.front().substr(p.sciezki.front().find_last_of('\\') + 1));
            p.sciezki.pop_front();
            return;
        }
        krok = 1;  // czynność może otworzyć następne okno wyboru w tym samym zegarze
        ++p.otwarteOkna;
        if (p.wTrakcieWyboru) p.wTrakcieWyboru();
        if (p.sciezki.empty()) {
            krok = 2;
            PostMessageA(okno, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        wpisz(okno, p.sciezki.front().substr(0, p.sciezki.front().find_last_of('\\')));
    }

    static inline ProwadzenieOknaWyboru* aktywne = nullptr;
    UINT_PTR zegar = 0;
    std::deque<std::string> sciezki;
    std::map<HWND, int> kroki;  // 1: przeszło do folderu, 2: zatwierdzone
};

}  // namespace testy
