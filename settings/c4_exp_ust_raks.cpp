/*
 * Builds the RaksSQL settings object and empties its three contractor-file containers whenever the
 * settings are cleared.
 */
#include "settings/c4_exp_ust_raks.h"

c4_Exp_Ust_RAKS::c4_Exp_Ust_RAKS() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


void c4_Exp_Ust_RAKS::wyczyscWlasne() {
    kontaKontrahentow.clear();
    numeryKontDostawcow.clear();
    numeryKontOdbiorcow.clear();
}
