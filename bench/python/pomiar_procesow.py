"""Pomiar całych procesów: wczytanie i konwersja (Fakt z KNTR i MZRD) programem pomiarowym oraz skrypty
Pythona na tych samych wygenerowanych rejestrach. Uruchamiany przez bench/pomiar_procesow.sh.

Każde polecenie biegnie osobnym procesem; czas to czas zegarowy od startu do końca procesu, pamięć to
szczytowy rozmiar zestawu roboczego (ru_maxrss) z rozliczenia jądra. Po jednym przebiegu rozgrzewającym
polecenia idą na przemian (nasze, skrypt, nasze, ...), każde po zapisaniu buforów plików na dysk, konwersja
do nowych plików (wyniki poprzedniej usunięte; jedno i drugie poza pomiarem), a tabela podaje najmniejszy czas
i największą pamięć.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

FORMATY = {
    # kod: (nazwa w tabeli, skrypt Pythona)
    "jpk": ("JPK_V7M", "jpk_v7_lxml.py"),
    "epp": ("EDI++", "epp_csv.py"),
    "bolt": ("Bolt CSV", "bolt_csv.py"),
}
MB = 1024 * 1024
PLIKI_POMOCNICZE = ("KNTR - dane kontrahentów.csv", "MZRD - mies. zest. rap. dobowych.csv")


def uruchomZPamiecia(polecenie, katalog):
    """Czas zegarowy (s), szczytowa pamięć (MB) i wyjście jednego procesu (proces zbiera wait4, z rozliczeniem)."""
    start = time.perf_counter()
    proces = subprocess.Popen(polecenie, cwd=katalog, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    wyjscie = proces.stdout.read()
    _, status, zuzycie = os.wait4(proces.pid, 0)
    czas = time.perf_counter() - start
    proces.returncode = os.waitstatus_to_exitcode(status)
    proces.stdout.close()
    if proces.returncode != 0:
        sys.exit(f"błąd ({proces.returncode}): {' '.join(polecenie)}")
    return czas, zuzycie.ru_maxrss / 1024, wyjscie.decode(errors="replace")


def wartosc(wyjscie, klucz):
    for linia in wyjscie.splitlines():
        czesci = linia.split()
        if len(czesci) == 2 and czesci[0] == klucz:
            return int(czesci[1])
    sys.exit(f"brak '{klucz}' w wyjściu:\n{wyjscie}")


def zmierz(polecenia, katalog, powtorzenia, przed=None):
    """Polecenia na przemian; dla każdego lista (czas, pamięć) i wyjście ostatniego przebiegu. przed(nazwa)
    biegnie przed każdym poleceniem, poza pomiarem."""
    wyniki = {nazwa: [] for nazwa in polecenia}
    wyjscia = {}
    for przebieg in range(powtorzenia + 1):
        for nazwa, polecenie in polecenia.items():
            # Zapis plików poprzedniego przebiegu na dysk przed pomiarem (poza czasem): inaczej konwersja czeka,
            # aż dysk przyjmie plik wynikowy konwersji sprzed chwili, który właśnie opróżnia, a na to pojedyncze
            # uruchomienie nie trafia.
            if przed:
                przed(nazwa)
            os.sync()
            czas, pamiec, wyjscie = uruchomZPamiecia(polecenie, katalog)
            wyjscia[nazwa] = wyjscie
            if przebieg > 0:  # pierwszy przebieg rozgrzewa pamięć podręczną plików
                wyniki[nazwa].append((czas, pamiec))
    return wyniki, wyjscia


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="ścieżka programu konwerter_pomiarowy")
    parser.add_argument("--python", default="/usr/bin/python3", help="Python z python3-lxml (Debian)")
    parser.add_argument("--powtorzenia", type=int, default=5)
    parser.add_argument("--liczby", default="10000,100000", help="liczby dokumentów, po przecinku")
    parser.add_argument("--formaty", default="jpk,epp,bolt")
    parser.add_argument("--katalog", help="folder na rejestry (domyślnie tymczasowy)")
    parser.add_argument("--odniesienie", help="drugi program pomiarowy (np. zbudowany z wcześniejszej wersji): "
                                              "jego wczytanie i konwersja idą w tych samych kolejkach")
    parser.add_argument("--nadpisz", action="store_true",
                        help="konwersja nadpisuje pliki wynikowe poprzedniego przebiegu, jak ponowne generowanie "
                             "rejestru; bez tego każda konwersja pisze nowe pliki, jak pierwsze generowanie "
                             "(poprzednie usuwane przed nią, poza pomiarem)")
    argumenty = parser.parse_args()

    program = os.path.abspath(argumenty.program)
    skrypty = os.path.dirname(os.path.abspath(__file__))
    liczby = [int(n) for n in argumenty.liczby.split(",")]
    formaty = argumenty.formaty.split(",")
    katalog = argumenty.katalog or tempfile.mkdtemp(prefix="konwerter-pomiar-")
    os.makedirs(katalog, exist_ok=True)

    naglowek = (f"{'format':9} {'dok.':>7} {'wejście':>8} | {'wczyt.':>7} {'konw.':>7} {'k/w':>5} | "
                f"{'Python':>7} {'Py/my':>6} | {'pam. wczyt.':>11} {'granica':>8} | {'pam. konw.':>10} {'k/w':>5}")
    print(f"{argumenty.powtorzenia} przebiegów na polecenie (najmniejszy czas, największa pamięć); "
          f"czasy w s, pamięć w MiB; granica wczytania = rekordy + 1,5 × wejście")
    print(naglowek)
    print("-" * len(naglowek))
    skale = []
    for kod in formaty:
        nazwa, skrypt = FORMATY[kod]
        czasy = {}
        for liczba in liczby:
            plik = os.path.join(katalog, f"{kod}{liczba}.dat")
            if not os.path.exists(plik):
                subprocess.run([program, "generuj", kod, str(liczba), plik], check=True)
            rozmiar = os.path.getsize(plik) / MB
            polecenia = {
                "wczytanie": [program, "wczytaj", kod, plik],
                "konwersja": [program, "konwertuj", kod, plik],
                "python": [argumenty.python, os.path.join(skrypty, skrypt), plik],
            }
            if argumenty.odniesienie:
                odniesienie = os.path.abspath(argumenty.odniesienie)
                polecenia["wczytanie odn."] = [odniesienie, "wczytaj", kod, plik]
                polecenia["konwersja odn."] = [odniesienie, "konwertuj", kod, plik]
            def usunWyniki(nazwaPolecenia, plik=plik):
                # Pliki, które pisze konwersja rejestru: Fakt obok rejestru (nazwa od rejestru), KNTR i MZRD.
                if argumenty.nadpisz or not nazwaPolecenia.startswith("konwersja"):
                    return
                rdzen = os.path.splitext(plik)[0]
                pliki = glob.glob(glob.escape(rdzen) + "-*.imp") + [os.path.join(katalog, n) for n in PLIKI_POMOCNICZE]
                for wynik in pliki:
                    if os.path.exists(wynik):
                        os.remove(wynik)

            wyniki, wyjscia = zmierz(polecenia, katalog, argumenty.powtorzenia, usunWyniki)
            for nazwaPolecenia, wyjscie in wyjscia.items():
                if wartosc(wyjscie, "dokumenty") != liczba:
                    sys.exit(f"{nazwaPolecenia} {kod}: zła liczba dokumentów\n{wyjscie}")
            rekordy = wartosc(wyjscia["wczytanie"], "rekordy_bajty") / MB
            t = {n: min(c for c, _ in w) for n, w in wyniki.items()}
            p = {n: max(m for _, m in w) for n, w in wyniki.items()}
            czasy[liczba] = t
            granica = rekordy + 1.5 * rozmiar
            print(f"{nazwa:9} {liczba:>7} {rozmiar:>6.1f}MB | {t['wczytanie']:>7.3f} {t['konwersja']:>7.3f} "
                  f"{t['konwersja'] / t['wczytanie']:>5.2f} | {t['python']:>7.3f} {t['python'] / t['wczytanie']:>6.2f} | "
                  f"{p['wczytanie']:>11.0f} {granica:>8.0f} | {p['konwersja']:>10.0f} "
                  f"{p['konwersja'] / p['wczytanie']:>5.2f}", flush=True)
            if argumenty.odniesienie:
                print(f"{'  odn.':9} {liczba:>7} {'':>8} | {t['wczytanie odn.']:>7.3f} {t['konwersja odn.']:>7.3f} "
                      f"{t['konwersja odn.'] / t['wczytanie odn.']:>5.2f} | {'':>7} "
                      f"{t['python'] / t['wczytanie odn.']:>6.2f} | {p['wczytanie odn.']:>11.0f} {'':>8} | "
                      f"{p['konwersja odn.']:>10.0f} {p['konwersja odn.'] / p['wczytanie odn.']:>5.2f}", flush=True)
        if len(liczby) >= 2:
            a, b = liczby[0], liczby[-1]
            skale.append(f"{nazwa:9} {a}→{b}: wczytanie {czasy[b]['wczytanie'] / czasy[a]['wczytanie']:.1f}×, "
                         f"konwersja {czasy[b]['konwersja'] / czasy[a]['konwersja']:.1f}×, "
                         f"Python {czasy[b]['python'] / czasy[a]['python']:.1f}×")
            if argumenty.odniesienie:
                skale.append(f"{'  odn.':9} {a}→{b}: wczytanie "
                             f"{czasy[b]['wczytanie odn.'] / czasy[a]['wczytanie odn.']:.1f}×, konwersja "
                             f"{czasy[b]['konwersja odn.'] / czasy[a]['konwersja odn.']:.1f}×")
    if skale:
        print()
        print("Skala (stosunek czasów):")
        for linia in skale:
            print("  " + linia)
    print(f"\nrejestry: {katalog}")


if __name__ == "__main__":
    main()
