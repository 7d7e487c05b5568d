// Zegar programu: czas systemu albo czas ustalony przez operatora ze skryptu (testy).
#include <ctime>

#include "platform/operator_skryptowy.h"
#include "platform/platforma.h"

namespace platforma {

std::time_t teraz() {
    if (auto* op = OperatorSkryptowy::aktywny(); op && op->czyCzasUstalony()) return op->ustalonyCzas();
    return std::time(nullptr);
}

std::tm czasLokalny() {
    if (auto* op = OperatorSkryptowy::aktywny(); op && op->czyCzasUstalony()) return op->ustalonyCzasLokalny();
    const std::time_t t = std::time(nullptr);
    std::tm wynik{};
#ifdef _WIN32
    localtime_s(&wynik, &t);
#else
    localtime_r(&t, &wynik);
#endif
    return wynik;
}

}  // namespace platforma
