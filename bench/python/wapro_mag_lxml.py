"""Wczytanie eksportu WAPRO Mag skryptem: lxml iterparse, kartoteka kontrahentów na słownik po ID, dokument na
słownik pól nagłówka z danymi kontrahenta z kartoteki, datami z numerów dni, kwotami, rozliczeniami i stawkami
VAT zsumowanymi po kodzie; na koniec zrzut dokumentów do CSV (moduł csv), jak rejestr odczytanych dokumentów,
który zapisuje czytnik programu.

Robi mniej niż czytnik programu (bez form prawnych, podziału adresu, rodzajów dokumentów): punkt odniesienia
dla bench/pomiar_procesow.sh. Wypisuje liczbę dokumentów.
"""
import csv
import datetime
import os
import sys

from lxml import etree

POCZATEK_DNI = datetime.date(1800, 12, 28)
DATY = ("DATA_WYSTAWIENIA", "DATA_SPRZEDAZY", "DATA_WPLYWU", "TERMIN_PLATNOSCI")
KWOTY = ("KURS_WALUTY", "NETTO_SPRZEDAZY", "BRUTTO_SPRZEDAZY", "NETTO_ZAKUPU", "BRUTTO_ZAKUPU",
         "NETTO_SPRZEDAZY_WALUTA", "BRUTTO_SPRZEDAZY_WALUTA")
POLA_KONTRAHENTA = ("NAZWA_PELNA", "NAZWA", "ADRES", "SYMBOL_KRAJU_KONTRAHENTA", "NIP", "PESEL")
KOLUMNY_ZRZUTU = ("TYP_DOKUMENTU", "NUMER", "SYM_WAL") + DATY + KWOTY + POLA_KONTRAHENTA + (
    "RODZAJ_TRANSAKCJI_HANDLOWEJ", "PODLEGA_PP", "zaplacono", "stawki")


def liczba(tekst):
    try:
        return float(tekst)
    except (TypeError, ValueError):
        return 0.0


def data(tekst):
    try:
        return (POCZATEK_DNI + datetime.timedelta(days=int(tekst))).strftime("%Y%m%d")
    except (TypeError, ValueError, OverflowError):
        return ""


def zwolnij(element):
    element.clear()
    while element.getprevious() is not None:
        del element.getparent()[0]


def main(sciezka):
    kontrahenci = {}
    dokumenty = []
    for _, element in etree.iterparse(sciezka, events=("end",), tag=("KONTRAHENT", "DOKUMENT")):
        if element.tag == "KONTRAHENT":
            if element.getparent() is not None and element.getparent().tag == "KARTOTEKA_KONTRAHENTOW":
                kontrahent = {pole.tag: (pole.text or "") for pole in element}
                kontrahenci[kontrahent.get("ID_KONTRAHENTA", "")] = kontrahent
                zwolnij(element)
            continue
        dokument = {pole.tag: (pole.text or "") for pole in element.find("NAGLOWEK_DOKUMENTU")}
        for klucz in DATY:
            dokument[klucz] = data(dokument.get(klucz))
        for klucz in KWOTY:
            dokument[klucz] = liczba(dokument.get(klucz))
        kontrahent = kontrahenci.get(dokument.get("ID_KONTRAHENTA"), {})
        for klucz in POLA_KONTRAHENTA:
            dokument[klucz] = kontrahent.get(klucz, "").strip()
        dokument["NAZWA_PELNA"] = dokument["NAZWA_PELNA"].upper()
        dokument["zaplacono"] = sum(liczba(r.findtext("KWOTA")) for r in element.iterfind("ROZLICZENIA/ROZLICZENIE"))
        stawki = {}
        for stawka in element.iterfind("VAT/STAWKA"):
            kwoty = stawki.setdefault((stawka.findtext("KOD_VAT") or "").strip().upper(), [0.0, 0.0, 0.0, 0.0])
            for i, klucz in enumerate(("NETTO", "VAT", "NETTO_WALUTA", "VAT_WALUTA")):
                kwoty[i] += liczba(stawka.findtext(klucz))
        dokument["stawki"] = stawki
        dokumenty.append(dokument)
        zwolnij(element)

    zrzut = os.path.join(os.path.dirname(os.path.abspath(sciezka)), "Odczytane dokumenty (Python).csv")
    with open(zrzut, "w", encoding="cp1250", errors="replace", newline="") as plik:
        pisarz = csv.writer(plik, delimiter=";")
        pisarz.writerow(KOLUMNY_ZRZUTU)
        for dokument in dokumenty:
            pisarz.writerow(dokument.get(k, "") for k in KOLUMNY_ZRZUTU)
    print("dokumenty", len(dokumenty))


if __name__ == "__main__":
    main(sys.argv[1])
