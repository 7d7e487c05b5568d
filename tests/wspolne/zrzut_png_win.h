// Zrzut okna do pliku PNG (do obejrzenia wyglądu okna): piksele z ekranu, PNG bez kompresji
// (bloki "stored" deflate), więc bez żadnej biblioteki.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace testy {

namespace png {

// Bitwise CRC-32 over the reflected polynomial used by PNG. The caller applies the final
// inversion, and passing an earlier result as crc continues the checksum over more bytes.
inline std::uint32_t crc32(const std::uint8_t* dane, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= dane[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in without a branch.
        for (int b = 0; b < 8; ++b) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

inline void dopisz32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    // Writes big-endian, shifting by 24, 16, 8 and then 0. For example, 0x01020304 becomes 01 02
    // 03 04.
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

// The chunk CRC covers the type and the data but not the length, which is why those two are first
// gathered in zCrc.
inline void kawalek(std::vector<std::uint8_t>& plik, const char* typ, const std::vector<std::uint8_t>& dane) {
    dopisz32(plik, static_cast<std::uint32_t>(dane.size()));
    std::vector<std::uint8_t> zCrc(typ, typ + 4);
    zCrc.insert(zCrc.end(), dane.begin(), dane.end());
    plik.insert(plik.end(), zCrc.begin(), zCrc.end());
    dopisz32(plik, crc32(zCrc.data(), zCrc.size()) ^ 0xFFFFFFFFu);
}

}  // namespace png

// Zapisuje prostokąt ekranu zajęty przez okno (z ramką) jako PNG RGB; false przy błędzie.
inline bool zapiszZrzutOkna(HWND okno, const std::string& sciezka) {
    RECT r{};
    GetWindowRect(okno, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // A zero-size or inverted rectangle leaves nothing to capture.
    if (w <= 0 || h <= 0) return false;
    HDC ekran = GetDC(nullptr);
    HDC pamiec = CreateCompatibleDC(ekran);
    BITMAPINFO opis{};
    opis.bmiHeader.biSize = sizeof opis.bmiHeader;
    opis.bmiHeader.biWidth = w;
    opis.bmiHeader.biHeight = -h;  // od góry
    opis.bmiHeader.biPlanes = 1;
    opis.bmiHeader.biBitCount = 32;
    opis.bmiHeader.biCompression = BI_RGB;
    void* bity = nullptr;
    HBITMAP bitmapa = CreateDIBSection(ekran, &opis, DIB_RGB_COLORS, &bity, nullptr, 0);
    const HGDIOBJ poprzednia = SelectObject(pamiec, bitmapa);
    // The blit copies from the screen, so anything covering the window is captured as well.
    BitBlt(pamiec, 0, 0, w, h, ekran, r.left, r.top, SRCCOPY);
    // Ensures the blit has finished before bity is read directly.
    GdiFlush();

    std::vector<std::uint8_t> surowe;  // wiersze: bajt filtra 0, potem RGB
    // Each row is one filter byte plus three bytes per pixel. For example, w=100 and h=50 reserves
    // 50*301 = 15050 bytes.
    surowe.reserve(static_cast<std::size_t>(h) * (w * 3 + 1));
    const auto* piksele = static_cast<const std::uint8_t*>(bity);
    for (int y = 0; y < h; ++y) {
        surowe.push_back(0);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = piksele + (static_cast<std::size_t>(y) * w + x) * 4;  // BGRA
            surowe.insert(surowe.end(), {p[2], p[1], p[0]});
        }
    }
    // The bitmap is deselected before DeleteObject. After that, bity is gone, which is why the
    // pixels were copied first.
    SelectObject(pamiec, poprzednia);
    DeleteObject(bitmapa);
    DeleteDC(pamiec);
    ReleaseDC(nullptr, ekran);

    // zlib header for deflate with a 32K window; 0x7801 is divisible by 31, as the header check
    // requires.
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t bajt : surowe) {
        a = (a + bajt) % 65521u;
        b = (b + a) % 65521u;
    }
    // A stored block holds at most 65535 bytes. For example, 150000 bytes become blocks of 65535,
    // 65535 and 18930, with only the last one flagged final.
    for (std::size_t poz = 0; poz < surowe.size() || poz == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, surowe.size() - poz);
        const bool ostatni = poz + n >= surowe.size();
        // BFINAL in bit 0 and BTYPE 00 (stored), followed by LEN and its complement NLEN, both
        // little-endian.
        zlib.push_back(ostatni ? 1 : 0);
        zlib.insert(zlib.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                 static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
        zlib.insert(zlib.end(), surowe.begin() + poz, surowe.begin() + poz + n);
        poz += n;
        if (ostatni) break;
    }
    // The Adler-32 of the raw rows goes after the blocks, big-endian, with b in the high half.
    png::dopisz32(zlib, (b << 16) | a);

    std::vector<std::uint8_t> plik = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    png::dopisz32(ihdr, static_cast<std::uint32_t>(w));
    png::dopisz32(ihdr, static_cast<std::uint32_t>(h));
    // Bit depth 8, colour type 2 (RGB), deflate, no filter method extras, no interlace.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bitów, RGB
    png::kawalek(plik, "IHDR", ihdr);
    png::kawalek(plik, "IDAT", zlib);
    png::kawalek(plik, "IEND", {});
    std::ofstream wyjscie(sciezka, std::ios::binary);
    wyjscie.write(reinterpret_cast<const char*>(plik.data()), static_cast<std::streamsize>(plik.size()));
    // The stream state reflects both open and write failures.
    return static_cast<bool>(wyjscie);
}

}  // namespace testy
