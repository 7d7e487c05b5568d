"""Wczytanie pliku EDI++ skryptem: moduł csv, sekcja [NAGLOWEK] na słownik kilku pól, wiersze stawek
zsumowane po stawce, dopiski z sekcji WYMAGALNOSCMPP i DOKUMENTYZNACZNIKIJPKVAT.

Robi mniej niż czytnik programu: punkt odniesienia dla bench/pomiar_procesow.sh. Wypisuje liczbę dokumentów.
"""
import csv
import sys


def liczba(tekst):
    try:
        return float(tekst)
    except ValueError:
        return 0.0


def main(sciezka):
    dokumenty = {}
    specjalne = {}
    dokument = None   # słownik bieżącej sekcji dokumentu
    wpisy = None      # słownik bieżącej sekcji specjalnej
    czekaNaglowek = False
    with open(sciezka, encoding="cp1250", newline="") as plik:
        for wiersz in csv.reader(plik):
            if not wiersz:
                continue
            pierwsze = wiersz[0]
            if pierwsze == "[NAGLOWEK]":
                czekaNaglowek = True
                continue
            if pierwsze == "[ZAWARTOSC]" or pierwsze == "[INFO]":
                continue
            if czekaNaglowek:
                czekaNaglowek = False
                if len(wiersz) == 1:
                    dokument, wpisy = None, specjalne.setdefault(pierwsze, {})
                else:
                    wpisy = None
                    dokument = {
                        "numer": wiersz[6], "kontrahent": wiersz[11], "nazwa": wiersz[13], "NIP": wiersz[17],
                        "data": wiersz[21][:8], "netto": liczba(wiersz[27]), "vat": liczba(wiersz[28]),
                        "brutto": liczba(wiersz[29]), "stawki": {}, "kody": [],
                    }
                    dokumenty[pierwsze + " " + wiersz[6]] = dokument
                continue
            if dokument is not None:
                kwoty = dokument["stawki"].setdefault(pierwsze, [0.0, 0.0, 0.0])
                kwoty[0] += liczba(wiersz[2])
                kwoty[1] += liczba(wiersz[3])
                kwoty[2] += liczba(wiersz[4])
            elif wpisy is not None:
                wpisy[pierwsze] = wiersz[1:]
    for klucz, wartosc in specjalne.get("WYMAGALNOSCMPP", {}).items():
        if klucz in dokumenty and wartosc[:1] == ["1"]:
            dokumenty[klucz]["kody"].append("MPP")
    for klucz, wartosc in specjalne.get("DOKUMENTYZNACZNIKIJPKVAT", {}).items():
        if klucz in dokumenty:
            dokumenty[klucz]["kody"].extend(str(n) for n, pole in enumerate(wartosc) if pole == "1")
    print("dokumenty", len(dokumenty))


if __name__ == "__main__":
    main(sys.argv[1])
