// Rozpoznanie stawki VAT wiersza, który podaje tylko netto, VAT i brutto.
#pragma once

class Dokument;

// Koszyk wiersza bez VAT (proporcja od 0 do 0.001): NP albo, w raportach RedCart, ZW.
enum class KoszykBezVat { NP, ZW };

// Proporcja VAT / netto wybiera koszyk 8%, 7%, 5%, 3%, bez VAT albo 23% (okna sprawdzane w tej kolejności);
// koszyk dostaje sumaNetto, sumaVAT i sumaBrutto. Proporcja spoza okien (także brak liczby i
// nieskończoność przy zerowym netto) nie wypełnia żadnego koszyka.
void rozpoznajStawkeZProporcji(Dokument& dokument, KoszykBezVat koszykBezVat = KoszykBezVat::NP);
