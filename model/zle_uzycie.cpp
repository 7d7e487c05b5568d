/*
 * Reports misuse of the model on stderr, then aborts the program.
 */
#include "model/zle_uzycie.h"

#include <cstdio>
#include <cstdlib>

void przerwijZleUzycie(const char* opis) {
    std::fprintf(stderr, "Zle uzycie modelu: %s\n", opis);
    // Flushed first, because abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}
