#include "settings/c4_exp_ust_puste.h"

#include "platform/okna_komunikatow.h"
#include "settings/komunikaty_ustawien.h"
#include "settings/plik_ustawien.h"

c4_Exp_Ust_Puste::c4_Exp_Ust_Puste() : c4_Exp_Ustawienia(NAZWA_KLASY) {}

int c4_Exp_Ust_Puste::pokazOknoUstawien() {
    platforma::pokazInformacje(nullptr, komunikaty_ustawien::WYBIERZ_FORMATY, komunikaty_ustawien::TYTUL_UWAGA);
    return 0;
}

int c4_Exp_Ust_Puste::wyczyscUstawienia() { return 0; }
int c4_Exp_Ust_Puste::ustawDomyslne() { return 0; }
int c4_Exp_Ust_Puste::wpiszDoKontrolek() { return 0; }
int c4_Exp_Ust_Puste::pobierzZKontrolek() { return 0; }
int c4_Exp_Ust_Puste::zapiszUstawienia() { return 0; }
int c4_Exp_Ust_Puste::wczytajUstawienia() { return 0; }

// Wiersze usuwanego podmiotu znikają także wtedy, gdy nie wybrano formatu: inaczej podmiot,
// który dostanie potem to samo id, przejąłby je jako swoje.
int c4_Exp_Ust_Puste::usunUstawieniaPodmiotu(std::string idPodmiotu) {
    return PlikUstawien::usunWierszePodmiotu(idPodmiotu);
}
