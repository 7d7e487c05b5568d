/*
 * Defines the shared state declared in stan_aplikacji.h. Every value starts empty, null or false
 * until the main window fills it.
 */
#include "data/stan_aplikacji.h"

platforma::Uchwyt oknoGlowne = nullptr;
platforma::Uchwyt instancjaAplikacji = nullptr;
platforma::Uchwyt listaPodmiotow = nullptr;
platforma::Uchwyt listaFormatowWejsciowych = nullptr;
platforma::Uchwyt listaFormatowWyjsciowych = nullptr;
platforma::Uchwyt poleNazwyPlikuWyjsciowego = nullptr;
std::string katalogRoboczy;
std::string kodFormatuWejsciowego;
std::string kodFormatuWyjsciowego;
std::string sciezkaPlikuWejsciowego;
std::string sciezkaPlikuWyjsciowego;
std::vector<NiezapisanyPlik> niezapisanePlikiPomocnicze;
// brak means no replacement of the output file has failed yet.
platforma::PrzeszkodaZapisu przeszkodaPlikuWyjsciowego = platforma::PrzeszkodaZapisu::brak;
bool plikWczytany = false;
