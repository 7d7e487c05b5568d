#include "readers/wspolne/znacznik_eksportu.h"

std::size_t poczatekEksportuZeZnacznikiem(std::string_view tekst, std::size_t p, std::size_t dlugosc,
                                          std::string_view znakiWartosci) {
    if (p >= tekst.size()) return std::string_view::npos;
    std::size_t za = p + dlugosc;
    while (za < tekst.size() && (tekst[za] == ' ' || tekst[za] == '\t')) ++za;
    if (za < tekst.size() && tekst[za] != '\n' && tekst[za] != '\r') return std::string_view::npos;
    std::size_t przed = p;
    while (przed > 0) {
        const char z = tekst[przed - 1];
        if (z == ' ' || z == '\t' || z == '\0' || z == '\x1A') {
            --przed;
        } else if (przed >= 3 && tekst.substr(przed - 3, 3) == "\xEF\xBB\xBF") {
            przed -= 3;
        } else {
            break;
        }
    }
    if (przed == 0 || tekst[przed - 1] == '\n' || tekst[przed - 1] == '\r') return przed;
    return znakiWartosci.find(tekst[p - 1]) != std::string_view::npos ? std::string_view::npos : p;
}
