#include "data/podmiot.h"

#include <algorithm>
#include <cstdlib>

#include "model/tekst.h"

Podmiot Podmiot::zLinii(const std::string& linia) {
    // The field count is the number of ';' plus one. For example, "Apteka;I01;E02;x;7" has five
    // fields and its id is the last one, "7", while "Apteka;I01" leaves kodWyjscia and id empty.
    const auto liczbaPol = static_cast<std::size_t>(std::count(linia.begin(), linia.end(), ';')) + 1;
    Podmiot podmiot;
    podmiot.nazwa = pobierzPoleSrednik(linia, 0);
    if (liczbaPol >= 2) podmiot.kodWejscia = pobierzPoleSrednik(linia, 1);
    if (liczbaPol >= 3) podmiot.kodWyjscia = pobierzPoleSrednik(linia, 2);
    if (liczbaPol >= 4) podmiot.id = pobierzPoleSrednik(linia, static_cast<unsigned>(liczbaPol - 1));
    return podmiot;
}

long long Podmiot::numerId() const {
    // strtoll nie ma zachowania niezdefiniowanego przy przepełnieniu (w odróżnieniu od atoi).
    return std::strtoll(id.c_str(), nullptr, 10);
}
