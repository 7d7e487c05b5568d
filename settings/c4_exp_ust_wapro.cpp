#include "settings/c4_exp_ust_wapro.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

// Kolejność zapisu: rodzaje krajowe (decyzja, JPK_V7; MMP i MMW tylko decyzja), FVSF_tylkoNIP,
// rodzaje zagraniczne, na końcu pliki dodatkowe i formy płatności.
std::vector<OpisUstawienia> zbudujOpis() {
    TabelaUstawien tabela({.decyzjaZagraniczna = "1", .pustaJpkv7Krajowa = "", .pustaJpkv7Zagraniczna = ""});
    for (std::size_t r : RODZAJE_KRAJOWE) tabela.decyzja(r).jpkv7(r);
    tabela.tylkoNip();
    for (std::size_t r : RODZAJE_ZAGRANICZNE) tabela.decyzja(r).jpkv7(r);
    return tabela.plikiDodatkoweIFormaPlatnosci().wiersze();
}

}  // namespace

c4_Exp_Ust_WAPRO::c4_Exp_Ust_WAPRO() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


std::span<const OpisUstawienia> c4_Exp_Ust_WAPRO::opisUstawien() const { return tabelaZbudowanaRaz<zbudujOpis>(); }
