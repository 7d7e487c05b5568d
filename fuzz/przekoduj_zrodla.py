#!/usr/bin/env python3
"""Kopia źródeł dla budowy clang (libFuzzer): clang przyjmuje tylko UTF-8 i nie zna -fexec-charset=CP1250,
więc zwykłe (wąskie) literały napisów i znaków w plikach .cpp/.h przekodowujemy tu na Windows-1250,
a resztę pliku (komentarze, literały u8/u/U/L) zostawiamy bez zmian. Pliki, które nie są źródłami
(fikstury, CMake), kopiujemy bajt w bajt. Plik docelowy zapisujemy tylko, gdy się zmienił, żeby budowa
przyrostowa nie kompilowała wszystkiego od nowa.

użycie: przekoduj_zrodla.py KATALOG_ZRODEL KATALOG_KOPII FOLDER...
"""
import os
import sys

PRZEDROSTKI_WASKIE = {"", "R"}
PRZEDROSTKI_SZEROKIE = {"u8", "u", "U", "L", "u8R", "uR", "UR", "LR"}
ROZSZERZENIA_ZRODEL = (".cpp", ".h")


class BladPrzekodowania(Exception):
    pass


def czy_znak_identyfikatora(z):
    return z.isalnum() or z == "_"


def przekoduj(tekst, nazwa):
    """Zwraca bajty pliku: literały wąskie w Windows-1250, reszta w UTF-8."""
    wynik = []
    i, n = 0, len(tekst)
    poczatek_kodu = 0

    def wiersz(poz):
        return tekst.count("\n", 0, poz) + 1

    def wypusc_kod(do):
        nonlocal poczatek_kodu
        wynik.append(tekst[poczatek_kodu:do].encode("utf-8"))
        poczatek_kodu = do

    def wypusc_literal(od, do, waski):
        nonlocal poczatek_kodu
        fragment = tekst[od:do]
        if waski:
            try:
                wynik.append(fragment.encode("cp1250"))
            except UnicodeEncodeError as blad:
                raise BladPrzekodowania(f"{nazwa}:{wiersz(od)}: znak spoza Windows-1250 w literale: {blad}")
        else:
            wynik.append(fragment.encode("utf-8"))
        poczatek_kodu = do

    while i < n:
        z = tekst[i]
        if tekst.startswith("//", i):
            koniec = tekst.find("\n", i)
            i = n if koniec < 0 else koniec
        elif tekst.startswith("/*", i):
            koniec = tekst.find("*/", i + 2)
            i = n if koniec < 0 else koniec + 2
        elif z.isdigit() or (z == "." and i + 1 < n and tekst[i + 1].isdigit()):
            # Liczba (pp-number) z separatorami cyfr: 1'000'000 to nie literał znaku.
            i += 1
            while i < n:
                c = tekst[i]
                if c in "eEpP" and i + 1 < n and tekst[i + 1] in "+-":
                    i += 2
                elif czy_znak_identyfikatora(c) or c == ".":
                    i += 1
                elif c == "'" and i + 1 < n and czy_znak_identyfikatora(tekst[i + 1]):
                    i += 2
                else:
                    break
        elif czy_znak_identyfikatora(z):
            start = i
            while i < n and czy_znak_identyfikatora(tekst[i]):
                i += 1
            slowo = tekst[start:i]
            if i < n and tekst[i] in "\"'" and slowo in PRZEDROSTKI_WASKIE | PRZEDROSTKI_SZEROKIE:
                i = literal(tekst, i, slowo, nazwa, wypusc_kod, wypusc_literal, wiersz)
        elif z in "\"'":
            i = literal(tekst, i, "", nazwa, wypusc_kod, wypusc_literal, wiersz)
        else:
            i += 1
    wypusc_kod(n)
    return b"".join(wynik)


def literal(tekst, i, przedrostek, nazwa, wypusc_kod, wypusc_literal, wiersz):
    """Literał od cudzysłowu/apostrofu na pozycji i; zwraca pozycję za nim."""
    n = len(tekst)
    znak = tekst[i]
    waski = przedrostek in PRZEDROSTKI_WASKIE
    if znak == '"' and przedrostek.endswith("R"):
        otwarcie = tekst.find("(", i)
        if otwarcie < 0:
            raise BladPrzekodowania(f"{nazwa}:{wiersz(i)}: niedomknięty surowy literał")
        ogranicznik = ")" + tekst[i + 1:otwarcie] + '"'
        koniec = tekst.find(ogranicznik, otwarcie)
        if koniec < 0:
            raise BladPrzekodowania(f"{nazwa}:{wiersz(i)}: niedomknięty surowy literał")
        wypusc_kod(i)
        wypusc_literal(i, koniec + len(ogranicznik), waski)
        return koniec + len(ogranicznik)
    j = i + 1
    while j < n and tekst[j] != znak:
        if tekst[j] == "\\":
            j += 1
        elif tekst[j] == "\n":
            raise BladPrzekodowania(f"{nazwa}:{wiersz(i)}: literał bez końca wiersza")
        j += 1
    if j >= n:
        raise BladPrzekodowania(f"{nazwa}:{wiersz(i)}: literał bez końca pliku")
    wypusc_kod(i)
    wypusc_literal(i, j + 1, waski)
    return j + 1


def zapisz_gdy_inny(sciezka, bajty):
    try:
        with open(sciezka, "rb") as plik:
            if plik.read() == bajty:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(sciezka), exist_ok=True)
    with open(sciezka, "wb") as plik:
        plik.write(bajty)
    return True


def main(argumenty):
    if len(argumenty) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    zrodla, kopia, foldery = argumenty[0], argumenty[1], argumenty[2:]
    bledy = []
    zmienione = 0
    oczekiwane = set()
    for folder in foldery:
        sciezka_folderu = os.path.join(zrodla, folder)
        wpisy = [(sciezka_folderu, folder)] if os.path.isfile(sciezka_folderu) else []
        for katalog, _, nazwy in os.walk(sciezka_folderu):
            for nazwa in nazwy:
                pelna = os.path.join(katalog, nazwa)
                wpisy.append((pelna, os.path.relpath(pelna, zrodla)))
        for pelna, wzgledna in wpisy:
            with open(pelna, "rb") as plik:
                bajty = plik.read()
            fikstura = wzgledna.startswith(os.path.join("tests", "fixtures") + os.sep)
            if wzgledna.endswith(ROZSZERZENIA_ZRODEL) and not fikstura:
                try:
                    bajty = przekoduj(bajty.decode("utf-8"), wzgledna)
                except (UnicodeDecodeError, BladPrzekodowania) as blad:
                    bledy.append(str(blad))
                    continue
            cel = os.path.join(kopia, wzgledna)
            oczekiwane.add(os.path.normpath(cel))
            zmienione += zapisz_gdy_inny(cel, bajty)
    # Pliki usunięte ze źródeł znikają też z kopii (inaczej glob CMake wciągnąłby je do budowy).
    for folder in foldery:
        for katalog, _, nazwy in os.walk(os.path.join(kopia, folder)):
            for nazwa in nazwy:
                pelna = os.path.normpath(os.path.join(katalog, nazwa))
                if pelna not in oczekiwane:
                    os.remove(pelna)
    for blad in bledy:
        print("BŁĄD:", blad, file=sys.stderr)
    print(f"kopia źródeł w {kopia}: zmienionych plików {zmienione}")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
