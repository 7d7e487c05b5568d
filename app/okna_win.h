// Wspólne drobiazgi okien programu.
#pragma once

#include <windows.h>

#include "platform/win32/okna_win.h"  // wysrodkujOkno

// Okna podmiotów (właścicielem jest okno główne, które na czas ich otwarcia jest wyłączone).
void pokazOknoDodajPodmiot();
void pokazOknoModyfikujPodmiot();
