/*
 * Defines the kind tables referenced by the header declarations and a builder for the common
 * single-list domestic variant. Fields it does not name keep the defaults of WariantEksportu.
 */
#include "writers/wspolne/wariant_eksportu.h"

// The JPK_V7 lists include SMRDF and MZKRFoFVS. The selection lists below do not, because those
// statements enter through the smrdf and mzkrfofvs descriptions.
const std::string_view rodzajeKrajoweJpk[11] = {"FVZT", "KFVZT", "FVZK",  "KFVZK", "FVSF",     "KFVSF",
                                                "FVSN", "KFVSN", "RDF",   "SMRDF", "MZKRFoFVS"};

const std::string_view rodzajeKrajoweIWalutoweJpk[21] = {
    "FVZT",      "KFVZT",      "FVZK",        "KFVZK",        "FVSF",       "KFVSF",       "FVSN",
    "KFVSN",     "RDF",        "SMRDF",       "MZKRFoFVS",    "FVSWALOPL",  "KFVSWALOPL",  "FVSWALNP",
    "KFVSWALNP", "FVSWALZEROP", "KFVSWALZEROP", "FVSWALOBCA", "KFVSWALOBCA", "FVZWAL",    "KFVZWAL"};

const RodzajNaLiscie rodzajeKrajowe[9] = {
    {"FVZT", 0}, {"KFVZT", 0}, {"FVZK", 0}, {"KFVZK", 0}, {"FVSF", 0},
    {"KFVSF", 0}, {"FVSN", 0}, {"KFVSN", 0}, {"RDF", 0},
};

const RodzajNaLiscie rodzajeKrajoweIWalutowe[19] = {
    {"FVZT", 0},        {"KFVZT", 0},      {"FVZK", 0},         {"KFVZK", 0},        {"FVSF", 0},
    {"KFVSF", 0},       {"FVSN", 0},       {"KFVSN", 0},        {"RDF", 0},          {"FVSWALOPL", 1},
    {"KFVSWALOPL", 1},  {"FVSWALNP", 1},   {"KFVSWALNP", 1},    {"FVSWALZEROP", 1},  {"KFVSWALZEROP", 1},
    {"FVSWALOBCA", 1},  {"KFVSWALOBCA", 1}, {"FVZWAL", 1},      {"KFVZWAL", 1},
};

WariantEksportu wariantJednejListyKrajowej(std::string_view przedrostek, std::string_view rozszerzenie,
                                          bool zbiorKontrahentow) {
    // Both statements go to list 0, the only list here, and uzupelnij stays null. For example,
    // wariantJednejListyKrajowej("", ".xml", true) differs from the defaults only in these named
    // fields.
    return {
        .przedrostek = przedrostek,
        .rozszerzenie = rozszerzenie,
        .rodzaje = rodzajeKrajowe,
        .numeracja = NumeracjaKontrahentow::wedlugDanychOdJedynki,
        .smrdf = {.numer = "SMRDF nr", .teksty = tekstyDetaliczne, .lista = 0},
        .mzkrfofvs = {.numer = "MZKRFoFVS nr", .teksty = tekstyDetaliczne, .lista = 0},
        .rodzajeJpk = rodzajeKrajoweJpk,
        .zbiorKontrahentow = zbiorKontrahentow,
    };
}
