/*
 * Constructs the Ramzes settings object, passing NAZWA_KLASY to the base constructor.
 */
#include "settings/c4_exp_ust_ramzes.h"

c4_Exp_Ust_RAMZES::c4_Exp_Ust_RAMZES() : c4_Exp_Ustawienia(NAZWA_KLASY) {}
