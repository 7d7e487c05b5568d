/*
 * Only passes NAZWA_KLASY to the base; settings are opisUstawienKrajowych.
 */
#include "settings/c4_exp_ust_malaksiegowosc.h"

c4_Exp_Ust_MALAKSIEGOWOSC::c4_Exp_Ust_MALAKSIEGOWOSC() : c4_Exp_Ustawienia(NAZWA_KLASY) {}
