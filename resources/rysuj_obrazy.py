#!/usr/bin/env python3
"""Rysuje obrazy programu: tło (moj_obraz.bmp), logo (logo.bmp) i ikonę (konwerter.ico).

Uruchamiany ręcznie; wynik jest w repozytorium. Tylko biblioteka standardowa.
"""
import math
import struct
import zlib


def bmp24(szer, wys, piksel):
    """Plik BMP 24-bitowy; piksel(x, y) -> (r, g, b), y od góry."""
    wiersz = (szer * 3 + 3) & ~3
    dane = bytearray()
    for y in range(wys - 1, -1, -1):
        linia = bytearray()
        for x in range(szer):
            r, g, b = piksel(x, y)
            linia += bytes((b, g, r))
        linia += b"\0" * (wiersz - len(linia))
        dane += linia
    naglowek = struct.pack("<IiiHHIIiiII", 40, szer, wys, 1, 24, 0, len(dane), 2835, 2835, 0, 0)
    plik = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(dane), 0, 0, 54)
    return plik + naglowek + bytes(dane)


def tlo(x, y):
    # Spokojny wzór: jasny błękit z delikatną kratką ukośną.
    fala = 6 * math.sin((x + y) / 37.0) + 4 * math.sin((x - y) / 53.0)
    krata = 8 if ((x + y) % 48 < 2 or (x - y) % 48 < 2) else 0
    r = int(222 + fala - krata)
    g = int(232 + fala - krata)
    b = int(244 + fala / 2 - krata)
    return (max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)))


PRZEZROCZYSTY = (255, 0, 255)


def logo(x, y):
    # Piksel (0,0) niesie kolor rysowany jako przezroczysty.
    szer, wys = 201, 79
    if x < 3 or y < 3 or x >= szer - 3 or y >= wys - 3:
        return PRZEZROCZYSTY
    # Dwie strzałki "z pliku do pliku" i trzy paski rejestru.
    if 10 <= x < 60 and 12 <= y < 66:
        if 10 <= x < 13 or 57 <= x < 60 or 12 <= y < 15 or 63 <= y < 66:
            return (30, 60, 120)
        if (y - 20) % 12 < 4 and 18 <= x < 52 and y < 60:
            return (90, 130, 190)
        return (250, 250, 252)
    if 70 <= x < 130 and abs(y - 39) <= 6 - max(0, x - 118) // 2:
        return (200, 90, 40)
    if 140 <= x < 190 and 12 <= y < 66:
        if 140 <= x < 143 or 187 <= x < 190 or 12 <= y < 15 or 63 <= y < 66:
            return (30, 60, 120)
        if (y - 20) % 12 < 4 and 148 <= x < 182 and y < 60:
            return (40, 140, 80)
        return (250, 250, 252)
    return PRZEZROCZYSTY


def ikona_piksel(rozmiar, x, y):
    """RGBA ikony: niebieski kafelek z białą kartką i pomarańczową strzałką."""
    s = rozmiar / 16.0
    if x < s * 1 or y < s * 1 or x >= rozmiar - s or y >= rozmiar - s:
        return (0, 0, 0, 0)
    if s * 4 <= x < s * 12 and s * 3 <= y < s * 13:
        if s * 6 <= x < s * 10 and abs(y - s * 8) < s * 1.2:
            return (210, 100, 30, 255)
        return (250, 250, 250, 255)
    return (40, 80, 150, 255)


def png(rozmiar):
    surowe = bytearray()
    for y in range(rozmiar):
        surowe.append(0)
        for x in range(rozmiar):
            surowe += bytes(ikona_piksel(rozmiar, x, y))

    def kawalek(typ, dane):
        return struct.pack(">I", len(dane)) + typ + dane + struct.pack(">I", zlib.crc32(typ + dane) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", rozmiar, rozmiar, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + kawalek(b"IHDR", ihdr) + kawalek(b"IDAT", zlib.compress(bytes(surowe), 9)) + kawalek(b"IEND", b"")


def dib_ikony(rozmiar):
    """Obraz ikony w formacie DIB 32-bit z maską AND."""
    naglowek = struct.pack("<IiiHHIIiiII", 40, rozmiar, rozmiar * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    kolory = bytearray()
    for y in range(rozmiar - 1, -1, -1):
        for x in range(rozmiar):
            r, g, b, a = ikona_piksel(rozmiar, x, y)
            kolory += bytes((b, g, r, a))
    wiersz_maski = ((rozmiar + 31) // 32) * 4
    maska = bytearray()
    for y in range(rozmiar - 1, -1, -1):
        bity = bytearray(wiersz_maski)
        for x in range(rozmiar):
            if ikona_piksel(rozmiar, x, y)[3] == 0:
                bity[x // 8] |= 0x80 >> (x % 8)
        maska += bity
    return naglowek + bytes(kolory) + bytes(maska)


def ico(rozmiary):
    obrazy = [png(r) if r >= 256 else dib_ikony(r) for r in rozmiary]
    wynik = struct.pack("<HHH", 0, 1, len(rozmiary))
    przesuniecie = 6 + 16 * len(rozmiary)
    for r, dane in zip(rozmiary, obrazy):
        wynik += struct.pack("<BBBBHHII", r % 256, r % 256, 0, 0, 1, 32, len(dane), przesuniecie)
        przesuniecie += len(dane)
    return wynik + b"".join(obrazy)


if __name__ == "__main__":
    with open("moj_obraz.bmp", "wb") as f:
        f.write(bmp24(1022, 819, tlo))
    with open("logo.bmp", "wb") as f:
        f.write(bmp24(201, 79, logo))
    with open("konwerter.ico", "wb") as f:
        f.write(ico([16, 32, 48, 256]))
    with open("konwerter_maly.ico", "wb") as f:
        f.write(ico([16, 32]))
