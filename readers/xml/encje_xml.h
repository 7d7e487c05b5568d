// Encje XML w tekstach elementów: rozkodowywane dopiero w wyciętej zawartości, żeby rozkodowany '<'
// nie udawał znacznika przy wyszukiwaniu elementów.
#pragma once

#include <string>
#include <string_view>

// "&amp;", "&lt;", "&gt;", "&quot;" i "&apos;" na ich znaki; każdy inny tekst (także niepełna encja) bez zmian.
std::string dekodujEncjeXml(std::string_view tekst);

// Zawartość pierwszego elementu "<nazwa>" w tekście, z rozkodowanymi encjami; "" gdy elementu nie ma.
std::string tekstElementuXml(std::string_view tekst, std::string_view nazwa);
