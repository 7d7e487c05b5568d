// Wspólna tabela 28 ustawień formatów, które eksportują tylko rodzaje krajowe:
// E06 (RAKS), E07 (RAMZES), E08 (MAŁA KSIĘGOWOŚĆ) i E10 (FAKT). Same człony klasy bazowej.
#pragma once

#include <span>

#include "settings/c4_exp_ustawienia.h"

std::span<const OpisUstawienia> opisUstawienKrajowych();
