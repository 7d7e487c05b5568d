// Kursor czekania na czas pracy; strzałka wraca przy każdym wyjściu z zakresu.
#pragma once

#include "platform/platforma.h"

class KursorCzekania {
public:
    KursorCzekania() { platforma::ustawKursor(platforma::Kursor::czekanie); }
    ~KursorCzekania() { platforma::ustawKursor(platforma::Kursor::strzalka); }
    KursorCzekania(const KursorCzekania&) = delete;
    KursorCzekania& operator=(const KursorCzekania&) = delete;
};
