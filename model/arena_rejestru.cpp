#include "model/arena_rejestru.h"

#include <new>
#include <utility>

namespace {

// Kawałki rosną od małego (rejestr kilku dokumentów) do stałego rozmiaru; przydział większy niż ćwierć
// zwykłego kawałka dostaje własny kawałek, żeby nie marnować reszty bieżącego.
constexpr std::size_t PIERWSZY_KAWALEK = std::size_t{16} << 10;
constexpr std::size_t NAJWIEKSZY_KAWALEK = std::size_t{256} << 10;
constexpr std::size_t WYROWNANIE = 8;

}  // namespace

ArenaRejestru& ArenaRejestru::operator=(ArenaRejestru&& inna) noexcept {
    if (this != &inna) {
        wyczysc();
        swap(inna);
    }
    return *this;
}

char* ArenaRejestru::przydziel(std::size_t rozmiar) {
    if (rozmiar > static_cast<std::size_t>(-1) - WYROWNANIE) throw std::bad_alloc();
    // Także zero bajtów dostaje własne miejsce (wskazanie różne od innych, nigdy puste).
    rozmiar = rozmiar == 0 ? WYROWNANIE : (rozmiar + WYROWNANIE - 1) & ~(WYROWNANIE - 1);
    if (rozmiar <= zostalo) {
        char* miejsce = wolne;
        wolne += rozmiar;
        zostalo -= rozmiar;
        return miejsce;
    }
    const std::size_t zwykly = kolejnyKawalek ? kolejnyKawalek : PIERWSZY_KAWALEK;
    const bool osobny = rozmiar > NAJWIEKSZY_KAWALEK / 4 || rozmiar > zwykly;
    const std::size_t nowy = osobny ? rozmiar : zwykly;
    // Spis najpierw: nieudany przydział kawałka nie zostawia go bez właściciela.
    if (kawalki.size() == kawalki.capacity()) kawalki.reserve(2 * kawalki.size() + 4);
    kawalki.push_back({std::unique_ptr<char[]>(new char[nowy]), nowy});
    zajete += nowy;
    char* miejsce = kawalki.back().dane.get();
    if (!osobny) {
        wolne = miejsce + rozmiar;
        zostalo = nowy - rozmiar;
        kolejnyKawalek = nowy < NAJWIEKSZY_KAWALEK ? nowy * 2 : NAJWIEKSZY_KAWALEK;
    }
    return miejsce;
}

void ArenaRejestru::wyczysc() noexcept {
    std::vector<Kawalek>().swap(kawalki);
    wolne = nullptr;
    zostalo = 0;
    zajete = 0;
    kolejnyKawalek = 0;
}

void ArenaRejestru::swap(ArenaRejestru& inna) noexcept {
    kawalki.swap(inna.kawalki);
    std::swap(wolne, inna.wolne);
    std::swap(zostalo, inna.zostalo);
    std::swap(zajete, inna.zajete);
    std::swap(kolejnyKawalek, inna.kolejnyKawalek);
}

std::size_t ArenaRejestru::bajty() const { return zajete + kawalki.capacity() * sizeof(Kawalek); }
