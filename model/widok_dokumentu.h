// Dokument, jak czyta go eksport: dokument zwarty rejestru albo listy eksportu (pola po nazwie: d.numerDok(),
// d.netto23(); po numerze: d.tekst(PoleTekstowe::numerDok), d.kwota(PoleLiczbowe::netto23)).
#pragma once

#include "model/zwarty_dokument.h"

using WidokDokumentu = ZwartyDokument;
