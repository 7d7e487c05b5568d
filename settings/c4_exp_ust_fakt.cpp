/*
 * Only passes NAZWA_KLASY to the base; settings are opisUstawienKrajowych.
 */
#include "settings/c4_exp_ust_fakt.h"

c4_Exp_Ust_FAKT::c4_Exp_Ust_FAKT() : c4_Exp_Ustawienia(NAZWA_KLASY) {}
