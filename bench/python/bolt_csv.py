"""Wczytanie raportu CSV Bolt skryptem: moduł csv, wiersz na słownik kolumn nagłówka, kwoty na liczby,
data na RRRRMMDD.

Robi mniej niż czytnik programu (bez form prawnych, adresów, stawek): punkt odniesienia dla
bench/pomiar_procesow.sh. Wypisuje liczbę dokumentów.
"""
import csv
import sys


def liczba(tekst):
    try:
        return float(tekst.replace(",", "."))
    except ValueError:
        return 0.0


def main(sciezka):
    dokumenty = []
    with open(sciezka, encoding="utf-8-sig", newline="") as plik:
        czytnik = csv.reader(plik, delimiter=";")
        naglowek = next(czytnik)
        for wiersz in czytnik:
            if not wiersz:
                continue
            dokument = dict(zip(naglowek, wiersz))
            for kolumna in ("Cena netto", "VAT", "Cena brutto"):
                dokument[kolumna] = liczba(dokument.get(kolumna, ""))
            data = dokument.get("Data", "")[:10]
            dokument["Data"] = data[6:10] + data[3:5] + data[0:2]
            dokumenty.append(dokument)
    print("dokumenty", len(dokumenty))


if __name__ == "__main__":
    main(sys.argv[1])
