/*
 * Process-wide registry of settings-window control handles, keyed by role. zacznijOkno must come
 * before the window's zapamietaj calls. zakonczOkno clears only for the current window, so an
 * older window destroyed later leaves the newer handles intact.
 */
#include "settings/uchwyty_kontrolek_ustawien.h"

UchwytyKontrolekUstawien uchwytyKontrolekUstawien;

void UchwytyKontrolekUstawien::zacznijOkno(platforma::Uchwyt okno) {
    kontrolki.clear();
    biezaceOkno = okno;
}

void UchwytyKontrolekUstawien::zapamietaj(std::string_view rola, platforma::Uchwyt kontrolka, bool widoczna) {
    // An empty role is ignored.
    if (rola.empty()) return;
    auto miejsce = kontrolki.find(rola);
    if (miejsce == kontrolki.end()) miejsce = kontrolki.emplace(std::string(rola), KontrolkaRoli{}).first;
    // A repeated role overwrites the earlier handle and visibility.
    miejsce->second = {kontrolka, widoczna};
}

void UchwytyKontrolekUstawien::zakonczOkno(platforma::Uchwyt okno) {
    // A null or no-longer-current window is ignored.
    if (!okno || okno != biezaceOkno) return;
    kontrolki.clear();
    biezaceOkno = nullptr;
}

const KontrolkaRoli* UchwytyKontrolekUstawien::kontrolka(std::string_view rola) const {
    const auto miejsce = kontrolki.find(rola);
    // An entry stored with a null handle counts as absent.
    return miejsce == kontrolki.end() || !miejsce->second.uchwyt ? nullptr : &miejsce->second;
}
