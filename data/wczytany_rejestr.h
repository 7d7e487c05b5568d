// Rejestr programu: lista ostatniego przyjętego wczytania. Właścicielem jest okno główne (polecenie wczytania przyjmuje
// nową listę albo zostawia poprzednią); ustawienia czytają ją i poprawiają przy kartotekach kontrahentów, eksporty
// czytają ją tylko przez PrzygotowanieEksportu. Czytnik jej nie widzi: swoją listę dostaje w Wczytanie.
#pragma once

#include "model/lista_dokumentow.h"

// Lista ostatniego wczytania (null do utworzenia pierwszej listy).
extern ListaDokumentow* wczytaneDokumenty;
// Ta sama lista tylko do odczytu (pusta, gdy żadnej nie ma): eksporty czytają rejestr tylko tak.
const ListaDokumentow& wczytanyRejestr();
