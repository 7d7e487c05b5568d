// Uchwyty RAII na obiekty GDI mieszkają w platform/ (korzystają z nich też okna ustawień).
#pragma once

#include "platform/win32/gdi_win.h"
