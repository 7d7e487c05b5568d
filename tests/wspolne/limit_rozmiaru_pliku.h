// Dysk bez miejsca na cały plik, na czas testu: limit rozmiaru pliku procesu (RLIMIT_FSIZE) z pominiętym
// sygnałem SIGXFSZ, więc zapis ponad limit kończy się błędem zapisu, jak na pełnym dysku. Tylko budowa natywna.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testy {

class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(rlim_t bajty) {
        getrlimit(RLIMIT_FSIZE, &poprzedni);
        rlimit nowy = poprzedni;
        nowy.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &nowy);
        poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LimitRozmiaruPliku() {
        setrlimit(RLIMIT_FSIZE, &poprzedni);
        std::signal(SIGXFSZ, poprzedniSygnal);
    }
    LimitRozmiaruPliku(const LimitRozmiaruPliku&) = delete;
    LimitRozmiaruPliku& operator=(const LimitRozmiaruPliku&) = delete;

private:
    rlimit poprzedni{};
    void (*poprzedniSygnal)(int) = SIG_DFL;
};

}  // namespace testy
