// Data otrzymania dokumentu zakupu, od której zależy okres odliczenia VAT.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"

// Rodzaje dokumentów zakupu.
inline constexpr std::string_view RODZAJE_ZAKUPU[] = {"FVZT", "KFVZT", "FVZK", "KFVZK", "FVZWAL", "KFVZWAL"};

// Dokumentu zakupu (RODZAJE_ZAKUPU) dataWplywu, a gdy pusta, data wystawienia. Innego dokumentu data wystawienia.
std::string_view dataWplywuZakupu(ZwartyDokument d);
