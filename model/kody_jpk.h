// Oznaczenia JPK_V7 dokumentu (pole kodyJPKV7) dopisywane i zdejmowane listą żetonów z ustawień eksportu.
#pragma once

#include <string>

// Żetony rozdzielone odstępami: kod dopisuje " KOD" (gdy go nie ma), "-KOD" usuwa każde jego wystąpienie.
// Kod jest obecny, gdy któreś słowo tekstu mu równa się (bez względu na wielkość liter).
// Pusty tekst żetonów niczego nie zmienia. Zwraca 0.
int zastosujOznaczeniaJpk(const std::string& zetony, std::string& kodyJPKV7);
