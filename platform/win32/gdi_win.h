// Drobne uchwyty RAII na obiekty GDI, żeby WM_PAINT niczego nie gubił.
#pragma once

#include <windows.h>

template <typename T>
class ObiektGdi {
public:
    explicit ObiektGdi(T uchwyt) : obiekt(uchwyt) {}
    ~ObiektGdi() {
        if (obiekt) DeleteObject(obiekt);
    }
    ObiektGdi(const ObiektGdi&) = delete;
    ObiektGdi& operator=(const ObiektGdi&) = delete;
    T get() const { return obiekt; }
    explicit operator bool() const { return obiekt != nullptr; }

private:
    T obiekt;
};

using Pioro = ObiektGdi<HPEN>;
using Czcionka = ObiektGdi<HFONT>;

// Kontekst pamięciowy z wybranym obiektem; przywraca poprzedni i usuwa kontekst.
class KontekstPamieci {
public:
    KontekstPamieci(HDC wzor, HGDIOBJ obiekt) : kontekst(CreateCompatibleDC(wzor)) {
        if (kontekst && obiekt) poprzedni = SelectObject(kontekst, obiekt);
    }
    ~KontekstPamieci() {
        if (!kontekst) return;
        if (poprzedni) SelectObject(kontekst, poprzedni);
        DeleteDC(kontekst);
    }
    KontekstPamieci(const KontekstPamieci&) = delete;
    KontekstPamieci& operator=(const KontekstPamieci&) = delete;
    HDC get() const { return kontekst; }

private:
    HDC kontekst;
    HGDIOBJ poprzedni = nullptr;
};

// Zapamiętuje stan kontekstu urządzenia i przywraca go na końcu zakresu.
class StanKontekstu {
public:
    explicit StanKontekstu(HDC dc) : kontekst(dc), zapis(SaveDC(dc)) {}
    ~StanKontekstu() {
        if (zapis) RestoreDC(kontekst, zapis);
    }
    StanKontekstu(const StanKontekstu&) = delete;
    StanKontekstu& operator=(const StanKontekstu&) = delete;

private:
    HDC kontekst;
    int zapis;
};
