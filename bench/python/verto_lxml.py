"""Wczytanie rejestru Verto skryptem: lxml iterparse po elementach "dio", dokument na słownik pól nagłówka
(numer, daty, płatność, waluta i kurs, status fiskalny), kontrahenta (faktura: pola "customer...", korekta:
"deliveryPlace", zakup: "customer") i kwot zsumowanych po kodzie stawki (podsumowania "vatSummary", pozycje
korekt "saleDocumentItem" i pozycje zakupu "purchaseItem").

Robi mniej niż czytnik programu (bez form prawnych, rodzajów dokumentów, koszyków stawek): punkt odniesienia
dla bench/pomiar_procesow.sh. Wypisuje liczbę dokumentów.
"""
import sys

from lxml import etree

NAGLOWEK = ("documentNumber", "documentDate", "saleDate", "dueDate", "paymentMethodName", "currency",
            "currencyCode", "currencyRate", "fiscalStatus", "isBaseOnReceipt", "documentSrcNumber",
            "documentSrcDate")
KONTRAHENT_FAKTURY = ("customerFullName", "customerNumber", "customerStreet", "customerHouseNumber",
                      "customerPostCode", "customerLocality", "customerCountryCode", "receiverTin")
KONTRAHENT = ("fullName", "shortcutName", "number", "street", "houseNumber", "flatNumber", "postCode", "locality",
              "countryCode", "tin")
KWOTY = {
    # element: (kod stawki, netto, VAT, brutto)
    "vatSummary": ("code", "netValue", "vatValue", "grossValue"),
    "saleDocumentItem": ("vat", "netValueDifference", "vatQuotaDifference", "grossValueDifference"),
    "purchaseItem": ("vatRateCode", "netValueAfterAllowance", "vatValueAfterAllowance", "grossValueAfterAllowance"),
}


def nazwa(element):
    return element.tag.rpartition("}")[2]


def liczba(tekst):
    try:
        return float(tekst)
    except (TypeError, ValueError):
        return 0.0


def pola(element):
    """Dzieci elementu po nazwie lokalnej (pierwsze wystąpienie)."""
    wynik = {}
    for dziecko in element:
        wynik.setdefault(nazwa(dziecko), dziecko)
    return wynik


def main(sciezka):
    dokumenty = []
    for _, dio in etree.iterparse(sciezka, events=("end",), tag="{*}dio"):
        dzieci = pola(dio)
        dokument = {}
        for klucz in NAGLOWEK:
            if klucz in dzieci:
                dokument[klucz] = dzieci[klucz].text or ""
        for klucz in ("documentDate", "saleDate", "dueDate", "documentSrcDate"):
            if klucz in dokument:
                dokument[klucz] = "".join(z for z in dokument[klucz] if z.isdigit())[:8]
        if "purchaseItems" in dzieci:
            dokument["rodzaj"] = "zakup"
            waluta = pola(dzieci["currency"]) if "currency" in dzieci else {}
            dokument["currency"] = waluta["code"].text if "code" in waluta else ""
            dokument["currencyRate"] = waluta["rate"].text if "rate" in waluta else ""
            klient = pola(dzieci["customer"]) if "customer" in dzieci else {}
            dokument.update({k: klient[k].text or "" for k in KONTRAHENT if k in klient})
        elif "deliveryPlace" in dzieci:
            dokument["rodzaj"] = "korekta"
            miejsce = pola(dzieci["deliveryPlace"])
            dokument.update({k: miejsce[k].text or "" for k in KONTRAHENT if k in miejsce})
        else:
            dokument["rodzaj"] = "sprzedaz"
            dokument.update({k: dzieci[k].text or "" for k in KONTRAHENT_FAKTURY if k in dzieci})
        dokument["currencyRate"] = liczba(dokument.get("currencyRate"))
        stawki = {}
        for element in dio.iter():
            opis = KWOTY.get(nazwa(element))
            if not opis:
                continue
            czesci = pola(element)
            kod = (czesci[opis[0]].text or "").replace(" ", "").upper() if opis[0] in czesci else ""
            kwoty = stawki.setdefault(kod, [0.0, 0.0, 0.0])
            for i, klucz in enumerate(opis[1:]):
                if klucz in czesci:
                    kwoty[i] += liczba(czesci[klucz].text)
        dokument["stawki"] = stawki
        dokumenty.append(dokument)
        dio.clear()
        while dio.getprevious() is not None:
            del dio.getparent()[0]
    print("dokumenty", len(dokumenty))


if __name__ == "__main__":
    main(sys.argv[1])
