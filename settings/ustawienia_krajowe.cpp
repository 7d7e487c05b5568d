#include "settings/ustawienia_krajowe.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

// Kolejność zapisu: rodzaje krajowe (decyzja, JPK_V7; MMP i MMW tylko decyzja), potem przełączniki.
std::vector<OpisUstawienia> zbudujOpis() {
    TabelaUstawien tabela({.pustaJpkv7Krajowa = ""});
    for (std::size_t r : RODZAJE_KRAJOWE) tabela.decyzja(r).jpkv7(r);
    return tabela.tylkoNip().plikiDodatkoweIFormaPlatnosci().wiersze();
}

}  // namespace

std::span<const OpisUstawienia> opisUstawienKrajowych() {
    static const std::vector<OpisUstawienia> opis = zbudujOpis();
    return opis;
}
