// Wygenerowane rejestry do pomiarów: te same pliki dla pomiarów w procesie i pomiaru całych procesów.
#pragma once

#include <string>

namespace pomiary {

// JPK_V7M: co czwarty wiersz to zakup, reszta sprzedaż; polskie litery w UTF-8, encje w nazwach (ok. 590 B na wiersz).
std::string wygenerujJpkV7(int wiersze);
// EDI++ Subiekta: dokument FS z dwoma wierszami stawek i wpisy sekcji MPP i znaczników JPK (ok. 550 B na dokument).
std::string wygenerujEpp(int dokumenty);
// Raport CSV Bolt: co trzeci odbiorca to firma z formą prawną (ok. 160 B na wiersz).
std::string wygenerujBolt(int wiersze);

}  // namespace pomiary
