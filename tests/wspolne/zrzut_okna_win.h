// Zrzut okna do pliku PNG (do obejrzenia, testy go nie porównują): piksele okna z jego kontekstu,
// PNG z nieskompresowanymi blokami deflate, bez żadnej biblioteki.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pliki.h"
#include "platform/platforma.h"

namespace testy {

namespace zrzut_szczegoly {

inline std::uint32_t crc32(const std::uint8_t* dane, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= dane[i];
        for (int b = 0; b < 8; ++b) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

inline void dopiszLiczbe(std::string& s, std::uint32_t v) {
    for (int przesuniecie : {24, 16, 8, 0}) s.push_back(static_cast<char>((v >> przesuniecie) & 0xFF));
}

inline void dopiszFragment(std::string& png, const char* typ, const std::string& dane) {
    dopiszLiczbe(png, static_cast<std::uint32_t>(dane.size()));
    std::string typIDane = std::string(typ, 4) + dane;
    png += typIDane;
    const auto* bajty = reinterpret_cast<const std::uint8_t*>(typIDane.data());
    dopiszLiczbe(png, crc32(bajty, typIDane.size()) ^ 0xFFFFFFFFu);
}

// Strumień zlib z blokami "stored" (do 65535 bajtów każdy).
inline std::string zlibBezKompresji(const std::string& dane) {
    std::string wynik = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : dane) {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    std::size_t pozycja = 0;
    do {
        const std::size_t dlugosc = std::min<std::size_t>(65535, dane.size() - pozycja);
        const bool ostatni = pozycja + dlugosc == dane.size();
        wynik.push_back(ostatni ? 1 : 0);
        wynik.push_back(static_cast<char>(dlugosc & 0xFF));
        wynik.push_back(static_cast<char>(dlugosc >> 8));
        wynik.push_back(static_cast<char>(~dlugosc & 0xFF));
        wynik.push_back(static_cast<char>((~dlugosc >> 8) & 0xFF));
        wynik.append(dane, pozycja, dlugosc);
        pozycja += dlugosc;
    } while (pozycja < dane.size());
    dopiszLiczbe(wynik, (b << 16) | a);
    return wynik;
}

}  // namespace zrzut_szczegoly

// Folder bieżący przy starcie testów (ctest uruchamia je w folderze budowy); testy potem go zmieniają.
inline const std::string& folderStartuTestow() {
    static const std::string folder = platforma::biezacyKatalog();
    return folder;
}

// Zapisuje całe okno (z ramką, tak jak je widać) jako PNG w folderze "ekrany" folderu budowy.
inline bool zapiszZrzutOkna(HWND okno, const std::string& nazwa) {
    RedrawWindow(okno, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r{};
    GetWindowRect(okno, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return false;

    HDC ekran = GetDC(nullptr);
    HDC pamiec = CreateCompatibleDC(ekran);
    HBITMAP obraz = CreateCompatibleBitmap(ekran, w, h);
    HGDIOBJ poprzedni = SelectObject(pamiec, obraz);
    // Piksele z ekranu w miejscu okna: okno ustawień leży na wierzchu, razem z kontrolkami i ramką.
    BitBlt(pamiec, 0, 0, w, h, ekran, r.left, r.top, SRCCOPY);
    SelectObject(pamiec, poprzedni);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // od góry
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(w) * h * 4);
    GetDIBits(pamiec, obraz, 0, h, bgra.data(), &info, DIB_RGB_COLORS);
    DeleteObject(obraz);
    DeleteDC(pamiec);
    ReleaseDC(nullptr, ekran);

    std::string wiersze;
    wiersze.reserve(static_cast<std::size_t>(h) * (1 + 3 * w));
    for (int y = 0; y < h; ++y) {
        wiersze.push_back(0);  // bez filtra
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * w + x) * 4];
            wiersze.push_back(static_cast<char>(p[2]));
            wiersze.push_back(static_cast<char>(p[1]));
            wiersze.push_back(static_cast<char>(p[0]));
        }
    }
    std::string naglowek;
    zrzut_szczegoly::dopiszLiczbe(naglowek, static_cast<std::uint32_t>(w));
    zrzut_szczegoly::dopiszLiczbe(naglowek, static_cast<std::uint32_t>(h));
    naglowek += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bitów, RGB
    std::string png = "\x89PNG\r\n\x1a\n";
    zrzut_szczegoly::dopiszFragment(png, "IHDR", naglowek);
    zrzut_szczegoly::dopiszFragment(png, "IDAT", zrzut_szczegoly::zlibBezKompresji(wiersze));
    zrzut_szczegoly::dopiszFragment(png, "IEND", "");

    const std::string folder = folderStartuTestow() + "\\ekrany";
    CreateDirectoryA(folder.c_str(), nullptr);
    return pliki::zapisz(folder + "\\" + nazwa + ".png", png);
}

}  // namespace testy
