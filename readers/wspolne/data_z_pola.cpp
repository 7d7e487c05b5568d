#include "readers/wspolne/data_z_pola.h"

#include "model/liczby_daty.h"
#include "model/tekst.h"

namespace {

constexpr std::size_t DLUGOSC_DATY_Z_SEPARATORAMI = 10;
constexpr std::size_t CYFRY_DATY = 8;

}  // namespace

std::string dataZPola(std::string pole) {
    usunSpacjeZKoncow(pole);
    if (pole.size() > DLUGOSC_DATY_Z_SEPARATORAMI) pole.resize(DLUGOSC_DATY_Z_SEPARATORAMI);
    std::string cyfry = zostawTylkoCyfry(normalizujDate(pole));
    if (cyfry.size() > CYFRY_DATY) cyfry.resize(CYFRY_DATY);
    return cyfry;
}
