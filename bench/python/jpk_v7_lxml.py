"""Wczytanie JPK_V7M skryptem: lxml iterparse, wiersz ewidencji na słownik pól, kwoty K_* na liczby.

Robi mniej niż czytnik programu (bez adresów, form prawnych, rodzajów dokumentów): punkt odniesienia
dla bench/pomiar_procesow.sh. Wypisuje liczbę dokumentów.
"""
import sys

from lxml import etree


def main(sciezka):
    dokumenty = []
    wiersze = ("SprzedazWiersz", "ZakupWiersz")
    for _, element in etree.iterparse(sciezka, events=("end",)):
        nazwa = etree.QName(element).localname
        if nazwa not in wiersze:
            continue
        dokument = {"rodzaj": nazwa}
        for pole in element:
            klucz = etree.QName(pole).localname
            tekst = pole.text or ""
            dokument[klucz] = float(tekst) if klucz.startswith("K_") else tekst
        dokumenty.append(dokument)
        element.clear()
        while element.getprevious() is not None:
            del element.getparent()[0]
    print("dokumenty", len(dokumenty))


if __name__ == "__main__":
    main(sys.argv[1])
