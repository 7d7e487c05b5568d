/*
 * Readers get a static empty list while wczytaneDokumenty is null.
 */
#include "data/wczytany_rejestr.h"

ListaDokumentow* wczytaneDokumenty = nullptr;

const ListaDokumentow& wczytanyRejestr() {
    static const ListaDokumentow pusta;
    return wczytaneDokumenty ? *wczytaneDokumenty : pusta;
}
