"""Wczytanie raportu CSV Uber skryptem: moduł csv, wiersz na słownik kolumn nagłówka, nazwa z firmy albo
z imienia i nazwiska, adres sklejony z czterech kolumn, NIP z samych cyfr, kwoty na liczby, stawka jako
ułamek (procent i ułamek w jednym koszyku), data na RRRRMMDD.

Robi mniej niż czytnik programu (bez form prawnych, podziału adresu, nazw krajów): punkt odniesienia dla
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
        for wiersz in csv.DictReader(plik):
            nazwa = wiersz.get("biz_name", "")
            if len(nazwa) <= 2:
                nazwa = wiersz.get("firstname", "").strip() + " " + wiersz.get("lastname", "").strip()
            stawka = liczba(wiersz.get("vat_rate", ""))
            dokumenty.append({
                "numer": wiersz.get("invoice_number", ""),
                "data": "".join(z for z in wiersz.get("issue_date", "")[:10] if z.isdigit()),
                "nazwa": nazwa,
                "adres": " ".join(wiersz.get(k, "").strip() for k in ("address1", "address2", "postal_code", "city")),
                "kraj": wiersz.get("country", "").strip(),
                "NIP": "".join(z for z in wiersz.get("c_nip", "") if z.isdigit()),
                "netto": liczba(wiersz.get("net_value", "")),
                "vat": liczba(wiersz.get("vat_value", "")),
                "brutto": liczba(wiersz.get("gross_value", "")),
                "stawka": stawka / 100 if stawka >= 1 else stawka,
            })
    print("dokumenty", len(dokumenty))


if __name__ == "__main__":
    main(sys.argv[1])
