// Przekodowanie dokumentów kontrahentów zagranicznych na rodzaje walutowe.
#pragma once

class Dokument;
class ListaDokumentow;

// Kraj wielkimi literami (przycięty, gdy przytnijKraj), co najmniej 2 znaki, inny niż "PL", "POLSKA",
// "POLAND": sprzedaż ("FVS") dostaje rodzaj po pierwszej niezerowej kwocie netto 0%, stawki obcej i NP
// (ujemna: korekta "K..."), zakup ("FVZ") "FVZWAL" / "KFVZWAL" po znaku sumaNetto. Zmienia tylko typDok.
void oznaczDokumentZagraniczny(Dokument& dokument, bool przytnijKraj = false);

// To samo dla każdego dokumentu listy (po dołączeniu wszystkich dokumentów pliku).
void oznaczDokumentyZagraniczne(ListaDokumentow& lista, bool przytnijKraj = false);
