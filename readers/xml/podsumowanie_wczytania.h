// Koniec wczytania czytników XML: proponowana nazwa pliku wyjściowego i okno podsumowania.
#pragma once

#include <cstddef>
#include <string>

// Tekst podsumowania; gdy plik przeszedł test budowy, a nie dał żadnego dokumentu, mówi to wprost
// (np. elementy z nieoczekiwanym prefiksem przestrzeni nazw), zamiast cichego sukcesu.
std::string tekstPodsumowaniaWczytania(std::size_t dodanychDokumentow);

// Nazwa proponowana w polu nazwy pliku wyjściowego i okno podsumowania (bez właściciela, informacja).
void zakonczWczytanieXml(std::size_t dodanychDokumentow);
