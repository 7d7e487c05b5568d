// Fikstury w testach okien: bajty pliku z tests/fixtures spod ścieżki uniksowej (Wine widzi ją przez dysk Z:).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/pliki.h"

namespace testy {

inline std::string fikstura(const std::string& nazwa) {
    std::string bajty;
    const std::string sciezka = std::string(KATALOG_FIKSTUR) + "/" + nazwa;
    if (!pliki::wczytaj(sciezka, bajty)) {
        EXPECT_TRUE(pliki::wczytaj("Z:" + sciezka, bajty)) << sciezka;
    }
    return bajty;
}

}  // namespace testy
