// Klasy okien programu rejestrowane raz na cały proces testów.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "app/start_win.h"

namespace testy {

inline void zapewnijKlasyOkien() {
    static const bool gotowe = przygotujKlasyOkien(GetModuleHandleA(nullptr));
    ASSERT_TRUE(gotowe);
}

// Opróżnia kolejkę wątku (także WM_QUIT po zniszczeniu okna głównego).
inline void oproznijKolejke() {
    MSG komunikat;
    while (PeekMessageA(&komunikat, nullptr, 0, 0, PM_REMOVE)) {
        if (komunikat.message == WM_QUIT) continue;
        TranslateMessage(&komunikat);
        DispatchMessageA(&komunikat);
    }
}

}  // namespace testy
