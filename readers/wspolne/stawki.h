// Rozpoznanie stawki VAT wiersza, który podaje tylko netto, VAT i brutto.
#pragma once

class Dokument;

// Proporcja VAT / netto wybiera koszyk 8%, 7%, 5%, 3%, NP albo 23% (okna sprawdzane w tej kolejności);
// koszyk dostaje sumaNetto, sumaVAT i sumaBrutto. Proporcja spoza okien (także brak liczby i
// nieskończoność przy zerowym netto) nie wypełnia żadnego koszyka.
void rozpoznajStawkeZProporcji(Dokument& dokument);
