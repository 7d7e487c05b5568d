"""Pomiar całych procesów: wczytanie i konwersja programem pomiarowym oraz skrypty Pythona na tych samych
wygenerowanych rejestrach. Uruchamiany przez bench/pomiar_procesow.sh.

Dwie tabele. Czytniki: każdy format wejściowy wczytany i skonwertowany do Fakt (E10), obok skryptu Pythona,
gdzie go mamy. Eksporty: rejestr JPK_V7M skonwertowany każdym formatem wyjściowym (--wyjscia). Każde
polecenie biegnie osobnym procesem, jedna konwersja (czytnik, eksport) na proces; czas to czas zegarowy od
startu do końca procesu, pamięć to szczytowy rozmiar zestawu roboczego (ru_maxrss) z rozliczenia jądra. Po
jednym przebiegu rozgrzewającym polecenia idą na przemian (nasze, skrypt, nasze, ...), każde po zapisaniu
buforów plików na dysk, konwersja do nowych plików (wyniki poprzednich usunięte; jedno i drugie poza
pomiarem), a tabela podaje najmniejszy czas i największą pamięć.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

# Skrypty Pythona robiące to samo co czytnik (albo mniej): kod rejestru -> skrypt w bench/python.
SKRYPTY = {
    "jpk": "jpk_v7_lxml.py",
    "epp": "epp_csv.py",
    "bolt": "bolt_csv.py",
    "wapro_mag": "wapro_mag_lxml.py",
    "verto": "verto_lxml.py",
    "uber": "uber_csv.py",
}
MB = 1024 * 1024
# Cele (przy 100 000 dokumentów i więcej).
CEL_MB_S, CEL_WCZYTANIA_S = 150, 0.4
CEL_KONWERSJI_DO_WCZYTANIA, CEL_GENEROWANIA_MB_S, CEL_PAMIECI_KONWERSJI = 1.3, 1024, 1.2
CEL_PYTHONA = 3
SKALA = (9, 11)
MILION, CEL_MILIONA_RAZY, CEL_MILIONA_PAMIEC_MB = 1_000_000, 10, 2048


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
        sys.exit(f"błąd ({proces.returncode}): {' '.join(polecenie)}\n{wyjscie.decode(errors='replace')}")
    return czas, zuzycie.ru_maxrss / 1024, wyjscie.decode(errors="replace")


def wartosc(wyjscie, *klucz):
    """Liczba z wiersza "klucz... liczba" wyjścia programu."""
    for linia in wyjscie.splitlines():
        czesci = linia.split()
        if len(czesci) == len(klucz) + 1 and tuple(czesci[:-1]) == klucz:
            return int(czesci[-1])
    sys.exit(f"brak '{' '.join(klucz)}' w wyjściu:\n{wyjscie}")


def plikiWyjsciowe(wyjscie):
    """Ścieżki plików, które zapisała konwersja ("plik_wyjsciowy KOD ŚCIEŻKA")."""
    pliki = []
    for linia in wyjscie.splitlines():
        if linia.startswith("plik_wyjsciowy "):
            pliki.append(linia.split(" ", 2)[2])
    return pliki


class Kolejka:
    """Polecenia mierzone na przemian w jednym folderze; pamięta pliki, które pisały konwersje, i przed każdą
    konwersją je usuwa (poza pomiarem), chyba że nadpisz."""

    def __init__(self, katalog, powtorzenia, nadpisz):
        self.katalog, self.powtorzenia, self.nadpisz = katalog, powtorzenia, nadpisz
        self.wyniki = set()

    def zmierz(self, polecenia):
        """Dla każdego polecenia: (najmniejszy czas, największa pamięć, wyjście ostatniego przebiegu)."""
        pomiary = {nazwa: [] for nazwa in polecenia}
        wyjscia = {}
        # Skrypt Pythona na końcu przebiegu, a nasze polecenia przesunięte o jedno w każdym przebiegu: tuż po
        # skrypcie (jego pamięć dopiero co zwolniona) każde polecenie trafia raz, nie w każdym przebiegu, więc
        # najmniejszy czas to miejsce omija.
        nasze = [p for p in polecenia.items() if p[0] != "python"]
        skrypty = [p for p in polecenia.items() if p[0] == "python"]
        for przebieg in range(self.powtorzenia + 1):
            przesuniecie = przebieg % len(nasze) if nasze else 0
            for nazwa, (polecenie, konwersja) in nasze[przesuniecie:] + nasze[:przesuniecie] + skrypty:
                if konwersja and not self.nadpisz:
                    for plik in self.wyniki:
                        if os.path.exists(plik):
                            os.remove(plik)
                # Zapis plików poprzedniego przebiegu na dysk przed pomiarem (poza czasem): inaczej konwersja
                # czeka, aż dysk przyjmie plik wynikowy konwersji sprzed chwili, który właśnie opróżnia, a na to
                # pojedyncze uruchomienie nie trafia.
                os.sync()
                czas, pamiec, wyjscie = uruchomZPamiecia(polecenie, self.katalog)
                wyjscia[nazwa] = wyjscie
                if konwersja:
                    self.wyniki.update(plikiWyjsciowe(wyjscie))
                if przebieg > 0:  # pierwszy przebieg rozgrzewa pamięć podręczną plików
                    pomiary[nazwa].append((czas, pamiec))
        return {n: (min(c for c, _ in p), max(m for _, m in p), wyjscia[n]) for n, p in pomiary.items()}


def sprawdzLiczbe(nazwa, wyjscie, liczba):
    if wartosc(wyjscie, "dokumenty") != liczba:
        sys.exit(f"{nazwa}: zła liczba dokumentów (oczekiwana {liczba})\n{wyjscie}")


def flagi(*warunki):
    """Litery niespełnionych celów albo "ok"."""
    tekst = "".join(litera for litera, spelniony in warunki if not spelniony)
    return tekst or "ok"


def skala(a, b):
    razy = b / a
    return f"{razy:.1f}×" + ("" if SKALA[0] <= razy <= SKALA[1] else " !")


class Pomiar:
    def __init__(self, argumenty):
        self.a = argumenty
        self.program = os.path.abspath(argumenty.program)
        self.odniesienie = os.path.abspath(argumenty.odniesienie) if argumenty.odniesienie else None
        self.skrypty = os.path.dirname(os.path.abspath(__file__))
        self.katalog = os.path.abspath(argumenty.katalog or tempfile.mkdtemp(prefix="konwerter-pomiar-"))
        os.makedirs(self.katalog, exist_ok=True)
        self.kolejka = Kolejka(self.katalog, argumenty.powtorzenia, argumenty.nadpisz)
        self.rejestry = {}
        wyjscie = subprocess.run([self.program, "formaty"], check=True, capture_output=True, text=True).stdout
        for linia in wyjscie.splitlines():
            kod, kodFormatu, rozszerzenie, nazwa = linia.split(" ", 3)
            self.rejestry[kod] = (kodFormatu, rozszerzenie, nazwa)
        # Formaty wyjściowe z rejestru formatów programu.
        self.wyjscia = subprocess.run([self.program, "wyjscia"], check=True, capture_output=True,
                                      text=True).stdout.split()

    def programy(self):
        """(przyrostek nazwy polecenia, program): nasz i odniesienie."""
        return [("", self.program)] + ([(" odn.", self.odniesienie)] if self.odniesienie else [])

    def bajtyRekordow(self, kod, plik):
        """Pamięć rekordów wczytanej listy: osobny, niemierzony przebieg (liczenie przechodzi całą listę)."""
        wyjscie = subprocess.run([self.program, "rekordy", kod, plik], check=True, capture_output=True,
                                 cwd=self.katalog).stdout.decode(errors="replace")
        return wartosc(wyjscie, "rekordy_bajty")

    def rejestr(self, kod, liczba):
        _, rozszerzenie, _ = self.rejestry[kod]
        plik = os.path.join(self.katalog, f"{kod}{liczba}{rozszerzenie}")
        if not os.path.exists(plik):
            subprocess.run([self.program, "generuj", kod, str(liczba), plik], check=True)
        return plik

    def czytniki(self, kody, liczby):
        print(f"\n== Czytniki: wczytanie i konwersja do Fakt (E10); {self.a.powtorzenia} przebiegów na polecenie "
              f"(najmniejszy czas, największa pamięć); czasy w s, pamięć w MiB")
        print(f"   granica = rekordy + 1,5 × wejście; cele przy ≥ 100 000: W wczytanie ≥ {CEL_MB_S} MB/s albo "
              f"≤ {CEL_WCZYTANIA_S} s, P pamięć ≤ granicy, S Python ≥ {CEL_PYTHONA}× wolniejszy")
        naglowek = (f"{'czytnik':17} {'dok.':>7} {'wejście':>8} | {'wczyt.':>6} {'MB/s':>5} {'konw.':>6} {'k/w':>5} | "
                    f"{'Python':>6} {'Py/my':>5} | {'pam.w.':>6} {'granica':>7} {'w/gr':>5} | {'pam.k.':>6} "
                    f"{'k/w':>5} | cele")
        print(naglowek)
        print("-" * len(naglowek))
        skale = []
        for kod in kody:
            _, _, nazwa = self.rejestry[kod]
            skrypt = SKRYPTY.get(kod)
            if skrypt and not os.path.exists(os.path.join(self.skrypty, skrypt)):
                skrypt = None
            czasy = {}
            for liczba in liczby:
                plik = self.rejestr(kod, liczba)
                rozmiar = os.path.getsize(plik) / MB
                polecenia = {}
                for przyrostek, program in self.programy():
                    polecenia["wczytanie" + przyrostek] = ([program, "wczytaj", kod, plik], False)
                    polecenia["konwersja" + przyrostek] = ([program, "konwertuj", kod, plik, "--wyjscia", "E10"], True)
                if skrypt:
                    polecenia["python"] = ([self.a.python, os.path.join(self.skrypty, skrypt), plik], False)
                w = self.kolejka.zmierz(polecenia)
                for n, (_, _, wyjscie) in w.items():
                    sprawdzLiczbe(f"{n} {kod} {liczba}", wyjscie, liczba)
                czasy[liczba] = {n: t for n, (t, _, _) in w.items()}
                rekordy = self.bajtyRekordow(kod, plik) / MB
                granica = rekordy + 1.5 * rozmiar
                for przyrostek, _ in self.programy():
                    tw, pw, _ = w["wczytanie" + przyrostek]
                    tk, pk, _ = w["konwersja" + przyrostek]
                    py = f"{w['python'][0]:>6.3f} {w['python'][0] / tw:>5.2f}" if skrypt else f"{'-':>6} {'-':>5}"
                    cele = "-"
                    if liczba >= 100000:
                        cele = flagi(("W", rozmiar / tw >= CEL_MB_S or tw <= CEL_WCZYTANIA_S), ("P", pw <= granica),
                                     ("S", not skrypt or w["python"][0] / tw >= CEL_PYTHONA))
                    etykieta = nazwa if not przyrostek else "  odn."
                    print(f"{etykieta:17} {liczba:>7} {rozmiar:>6.1f}MB | {tw:>6.3f} {rozmiar / tw:>5.0f} {tk:>6.3f} "
                          f"{tk / tw:>5.2f} | {py} | {pw:>6.0f} {granica:>7.0f} {pw / granica:>5.2f} | {pk:>6.0f} "
                          f"{pk / pw:>5.2f} | {cele}", flush=True)
            if len(liczby) >= 2:
                a, b = liczby[0], liczby[-1]
                for przyrostek, _ in self.programy():
                    wczytanie, konwersja = "wczytanie" + przyrostek, "konwersja" + przyrostek
                    linia = (f"{nazwa if not przyrostek else '  odn.':17} {a}→{b}: wczytanie "
                             f"{skala(czasy[a][wczytanie], czasy[b][wczytanie])}, "
                             f"konwersja {skala(czasy[a][konwersja], czasy[b][konwersja])}")
                    if skrypt and not przyrostek:
                        linia += f", Python {czasy[b]['python'] / czasy[a]['python']:.1f}×"
                    skale.append(linia)
        return skale

    def eksporty(self, kod, wyjscia, liczby):
        _, _, nazwa = self.rejestry[kod]
        print(f"\n== Eksporty: {nazwa} → każdy format wyjściowy (ustawienia domyślne, wszystkie rodzaje, KNTR i MZRD); "
              f"{self.a.powtorzenia} przebiegów")
        print(f"   wyjście = plik wynikowy z plikami pomocniczymi; gen. = wyjście / (konwersja − wczytanie); cele przy "
              f"≥ 100 000: K konwersja ≤ {CEL_KONWERSJI_DO_WCZYTANIA}× wczytania albo gen. ≥ {CEL_GENEROWANIA_MB_S} "
              f"MB/s, P pamięć ≤ {CEL_PAMIECI_KONWERSJI}× pamięci wczytania")
        naglowek = (f"{'eksport':9} {'dok.':>7} | {'konw.':>6} {'wyjście':>9} {'k/w':>5} {'gen.MB/s':>8} | "
                    f"{'pam.k.':>6} {'k/w':>5} | cele")
        czasy = {}
        for liczba in liczby:
            plik = self.rejestr(kod, liczba)
            polecenia = {}
            for przyrostek, program in self.programy():
                polecenia["wczytanie" + przyrostek] = ([program, "wczytaj", kod, plik], False)
                for e in wyjscia:
                    polecenia[e + przyrostek] = ([program, "konwertuj", kod, plik, "--wyjscia", e], True)
            w = self.kolejka.zmierz(polecenia)
            for n, (_, _, wyjscie) in w.items():
                sprawdzLiczbe(f"{n} {kod} {liczba}", wyjscie, liczba)
            czasy[liczba] = {n: (t, p) for n, (t, p, _) in w.items()}
            for przyrostek, _ in self.programy():
                tw, pw, _ = w["wczytanie" + przyrostek]
                print(f"\n{nazwa} {liczba}{przyrostek}: wczytanie {tw:.3f} s, pamięć {pw:.0f} MiB")
                print(naglowek)
                print("-" * len(naglowek))
                for e in wyjscia:
                    tk, pk, wyjscie = w[e + przyrostek]
                    if wartosc(wyjscie, "zapisano", e) != 1:
                        sys.exit(f"{e}: plik nie został zapisany\n{wyjscie}")
                    rozmiar = wartosc(wyjscie, "wyjscie_bajty", e) / MB
                    generowanie = tk - tw
                    mbs = rozmiar / generowanie if generowanie > 0 else float("inf")
                    cele = "-"
                    if liczba >= 100000:
                        cele = flagi(("K", tk <= CEL_KONWERSJI_DO_WCZYTANIA * tw or mbs >= CEL_GENEROWANIA_MB_S),
                                     ("P", pk <= CEL_PAMIECI_KONWERSJI * pw))
                    print(f"{e:9} {liczba:>7} | {tk:>6.3f} {rozmiar:>7.1f}MB {tk / tw:>5.2f} {mbs:>8.0f} | {pk:>6.0f} "
                          f"{pk / pw:>5.2f} | {cele}", flush=True)
        skale = []
        if len(liczby) >= 2:
            a, b = liczby[0], liczby[-1]
            for przyrostek, _ in self.programy():
                skale.append(f"{nazwa + przyrostek:17} {a}→{b}: " + ", ".join(
                    f"{e} {skala(czasy[a][e + przyrostek][0], czasy[b][e + przyrostek][0])}" for e in wyjscia))
        return czasy, skale

    def milion(self, kod, wyjscia, czasy):
        """Rejestr 1 000 000 dokumentów każdym eksportem: czas ≤ 10× czasu 100 000, pamięć ≤ 2 GB."""
        _, _, nazwa = self.rejestry[kod]
        plik = self.rejestr(kod, MILION)
        print(f"\n== {nazwa} {MILION} → każdy eksport: czas ≤ {CEL_MILIONA_RAZY}× czasu 100 000, pamięć ≤ "
              f"{CEL_MILIONA_PAMIEC_MB} MiB ({os.path.getsize(plik) / MB:.0f} MB wejścia)")
        kolejka = Kolejka(self.katalog, 1, self.a.nadpisz)
        kolejka.wyniki = self.kolejka.wyniki
        for e in wyjscia:
            w = kolejka.zmierz({e: ([self.program, "konwertuj", kod, plik, "--wyjscia", e], True)})
            t, p, wyjscie = w[e]
            sprawdzLiczbe(f"{e} {kod} {MILION}", wyjscie, MILION)
            razy = f"{t / czasy[100000][e][0]:.1f}× 100 000" if 100000 in czasy else "bez pomiaru 100 000"
            cele = flagi(("T", 100000 not in czasy or t <= CEL_MILIONA_RAZY * czasy[100000][e][0]),
                         ("P", p <= CEL_MILIONA_PAMIEC_MB))
            print(f"{e:9} {t:>7.2f} s ({razy}), pamięć {p:.0f} MiB | {cele}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="ścieżka programu konwerter_pomiarowy")
    parser.add_argument("--python", default="/usr/bin/python3", help="Python z python3-lxml (Debian)")
    parser.add_argument("--powtorzenia", type=int, default=5)
    parser.add_argument("--liczby", default="10000,100000", help="liczby dokumentów, po przecinku")
    parser.add_argument("--formaty", default="wszystkie",
                        help="kody rejestrów czytników po przecinku (jpk,epp,...; kody formatów wejściowych też), "
                             "\"wszystkie\" albo \"brak\"")
    parser.add_argument("--wyjscia", default="wszystkie",
                        help="formaty wyjściowe tabeli eksportów po przecinku, \"wszystkie\" albo \"brak\"")
    parser.add_argument("--wejscie-eksportow", default="jpk", help="rejestr, z którego konwertują eksporty")
    parser.add_argument("--milion", action="store_true",
                        help=f"dodatkowo rejestr {MILION} dokumentów każdym eksportem (kilka minut, ok. 0,6 GB pliku)")
    parser.add_argument("--katalog", help="folder na rejestry (domyślnie tymczasowy)")
    parser.add_argument("--odniesienie", help="drugi program pomiarowy (np. zbudowany z wcześniejszej wersji): "
                                              "jego wczytanie i konwersje idą w tych samych kolejkach")
    parser.add_argument("--nadpisz", action="store_true",
                        help="konwersja nadpisuje pliki wynikowe poprzedniego przebiegu, jak ponowne generowanie "
                             "rejestru; bez tego każda konwersja pisze nowe pliki, jak pierwsze generowanie "
                             "(poprzednie usuwane przed nią, poza pomiarem)")
    argumenty = parser.parse_args()

    pomiar = Pomiar(argumenty)
    liczby = [int(n) for n in argumenty.liczby.split(",")]
    if argumenty.formaty == "wszystkie":
        kody = list(pomiar.rejestry)
    elif argumenty.formaty == "brak":
        kody = []
    else:
        kody = []
        for kod in argumenty.formaty.split(","):
            znaleziony = next((k for k, (f, _, _) in pomiar.rejestry.items() if kod in (k, f)), None)
            if not znaleziony:
                sys.exit(f"nieznany rejestr {kod}; znane: {', '.join(pomiar.rejestry)}")
            kody.append(znaleziony)
    if argumenty.wyjscia == "wszystkie":
        wyjscia = pomiar.wyjscia
    elif argumenty.wyjscia == "brak":
        wyjscia = []
    else:
        wyjscia = argumenty.wyjscia.split(",")

    print(f"rejestry: {pomiar.katalog}")
    skale = pomiar.czytniki(kody, liczby) if kody else []
    if wyjscia:
        czasy, skaleEksportow = pomiar.eksporty(argumenty.wejscie_eksportow, wyjscia, liczby)
        skale += skaleEksportow
        if argumenty.milion:
            pomiar.milion(argumenty.wejscie_eksportow, wyjscia, czasy)
    if skale:
        print(f"\nSkala (stosunek czasów, cel {SKALA[0]}–{SKALA[1]}×, \"!\" poza nim):")
        for linia in skale:
            print("  " + linia)


if __name__ == "__main__":
    main()
