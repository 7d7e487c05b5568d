// Encje XML w tekstach elementów: rozkodowywane dopiero w wyciętej zawartości, żeby rozkodowany '<'
// nie udawał znacznika przy wyszukiwaniu elementów.
#pragma once

#include <string>
#include <string_view>

class PolaDokumentu;

// "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;" na ich znaki; każdy inny tekst (także niepełna encja) bez zmian.
std::string dekodujEncjeXml(std::string_view tekst);

// Zawartość pierwszego elementu "<nazwa>" w tekście, z rozkodowanymi encjami; "" gdy elementu nie ma.
std::string tekstElementuXml(std::string_view tekst, std::string_view nazwa);

// Liczba z zawartości pierwszego elementu "<nazwa>" (tekstNaLiczbe): brak elementu albo liczby daje 0.
double liczbaElementuXml(std::string_view tekst, std::string_view nazwa);
// Kwota z zawartości pierwszego elementu "<nazwa>" (PolaDokumentu::kwota): brak elementu daje 0, zawartość,
// która nie jest liczbą, 0 i okno dokumentu.
double kwotaElementuXml(std::string_view tekst, std::string_view nazwa, PolaDokumentu& pola);
