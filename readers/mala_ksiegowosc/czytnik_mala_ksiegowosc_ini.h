// Czytnik eksportu INI Małej Księgowości Rzeczpospolitej ("I10"): sekcje "[Dokument " oznaczone
// jako faktura stają się dokumentami.
#pragma once

#include <string>

#include "model/dokument.h"

class KluczeTekstu;

class CzytnikMalaKsiegowoscIni {
public:
    CzytnikMalaKsiegowoscIni();
    ~CzytnikMalaKsiegowoscIni();
    CzytnikMalaKsiegowoscIni(const CzytnikMalaKsiegowoscIni&) = delete;
    CzytnikMalaKsiegowoscIni& operator=(const CzytnikMalaKsiegowoscIni&) = delete;

    // 0 wczytany, 1 błąd już pokazany, 2 nie wybrano pliku.
    int wczytajPlik();
    // Sekcje z "FAKTURA=tak" do wczytaneDokumenty, proponowana nazwa, podsumowanie; zwraca 0.
    int przetworzPlik();
    // Jedna sekcja; nie czyta niczego z obiektu.
    static Dokument odczytajDokument(const std::string& sekcja);
    static Dokument odczytajDokument(const KluczeTekstu& sekcja);
    // To samo wprost w świeży (domyślny) dokument, np. już na liście.
    static void wypelnijDokument(const KluczeTekstu& sekcja, Dokument& d);

private:
    unsigned char status = 0;
    std::string tekst;
};
