// Folder tymczasowy testu, usuwany po teście; ścieżki w Windows-1250.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/cp1250.h"
#include "platform/platforma.h"

namespace testy {

class KatalogTymczasowy {
public:
    KatalogTymczasowy() {
        // The static counter keeps names distinct even when two instances read the same clock
        // tick.
        static std::atomic<int> licznik{0};
        katalog = std::filesystem::temp_directory_path() /
                  ("konwerter-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                   "-" + std::to_string(licznik++));
        // Clearing first ensures a leftover folder with the same name starts empty.
        std::filesystem::remove_all(katalog);
        std::filesystem::create_directories(katalog);
    }
    ~KatalogTymczasowy() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code blad;
        std::filesystem::remove_all(katalog, blad);
    }
    // Copying is disabled so exactly one object removes the folder.
    KatalogTymczasowy(const KatalogTymczasowy&) = delete;
    KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;

    // Ścieżka pliku w folderze, w Windows-1250 (jak w programie).
    std::string sciezka(const std::string& nazwa) const { return folder() + "/" + nazwa; }
    std::string folder() const { return platforma::utf8NaCp1250(katalog.string()); }
    // The native path, unconverted, for standard-library and C calls.
    std::string sciezkaSystemowa() const { return katalog.string(); }

private:
    std::filesystem::path katalog;
};

}  // namespace testy
