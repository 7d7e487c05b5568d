// Oczekiwana tabela ustawień każdej klasy w kolejności zapisu, po bloku "[kod ...]" na klasę albo na klasy
// o wspólnej tabeli; wiersz: klucz;kontrolka;wartość domyślna. Wiersz bez trzeciego pola: wartości domyślne tego
// ustawienia nie nadają.
#pragma once

namespace testy {

// The text opens with a newline right after the raw-string delimiter and ends with one before it,
// and blank lines separate the blocks, so a line-by-line reader must skip empty lines. A header
// naming several codes, as in "[E06 E07 E08 E10]", means each of those four codes expects the same
// rows. A row ending in a semicolon, such as "FVZT_JPKV7;pole;", gives an empty default, which
// differs from a row with no third field, such as "FVZT_JPKV7;pole". Rows of kind brak may carry a
// default, as in "wyborFORMYPLATNOSCI;brak;1", or none, as in "MMP_JPKV7;brak".
inline constexpr const char* TABELE_KLAS_USTAWIEN = R"(
[E01]
FVZT_decyzja;przelacznik;1
FVZT_kategoria;pole;FZ-T
FVZT_JPKV7;pole
KFVZT_decyzja;przelacznik;1
KFVZT_kategoria;pole;KFZ-T
KFVZT_JPKV7;pole
FVZK_decyzja;przelacznik;1
FVZK_kategoria;pole;FZ-K
FVZK_JPKV7;pole
KFVZK_decyzja;przelacznik;1
KFVZK_kategoria;pole;KFZ-K
KFVZK_JPKV7;pole
FVSF_decyzja;przelacznik;1
FVSF_kategoria;pole;FSF
FVSF_JPKV7;pole;FP
KFVSF_decyzja;przelacznik;1
KFVSF_kategoria;pole;KFSF
KFVSF_JPKV7;pole
FVSN_decyzja;przelacznik;1
FVSN_kategoria;pole;FSN
FVSN_JPKV7;pole
KFVSN_decyzja;przelacznik;1
KFVSN_kategoria;pole;KFSN
KFVSN_JPKV7;pole
MMP_decyzja;przelacznik;0
MMP_kategoria;pole;PW
MMW_decyzja;przelacznik;0
MMW_kategoria;pole;RW
RDF_decyzja;przelacznik;1
RDF_kategoria;pole;RF
RDF_JPKV7;pole;RO
SMRDF_decyzja;przelacznik;0
SMRDF_kategoria;pole;RF-SM
SMRDF_JPKV7;pole;RO
MZKRFoFVS_decyzja;przelacznik;0
MZKRFoFVS_kategoria;pole;MZKRFoFVSF
MZKRFoFVS_JPKV7;pole
FVSF_tylkoNIP;przelacznik;0
FVSWALOPL_decyzja;przelacznik;0
FVSWALOPL_kategoria;pole;FVSWALOPL
FVSWALOPL_JPKV7;pole
KFVSWALOPL_decyzja;przelacznik;0
KFVSWALOPL_kategoria;pole;FVSWALOPL
KFVSWALOPL_JPKV7;pole
FVSWALNP_decyzja;przelacznik;0
FVSWALNP_kategoria;pole;FVSWALNP
FVSWALNP_JPKV7;pole
KFVSWALNP_decyzja;przelacznik;0
KFVSWALNP_kategoria;pole;FVSWALNP
KFVSWALNP_JPKV7;pole
FVSWALZEROP_decyzja;przelacznik;0
FVSWALZEROP_kategoria;pole;FVSWALZEROP
FVSWALZEROP_JPKV7;pole
KFVSWALZEROP_decyzja;przelacznik;0
KFVSWALZEROP_kategoria;pole;KFVSWALZEROP
KFVSWALZEROP_JPKV7;pole
FVSWALOBCA_decyzja;przelacznik;0
FVSWALOBCA_kategoria;pole;FVSWALOBCA
FVSWALOBCA_JPKV7;pole
KFVSWALOBCA_decyzja;przelacznik;0
KFVSWALOBCA_kategoria;pole;KFVSWALOBCA
KFVSWALOBCA_JPKV7;pole
FVZWAL_decyzja;przelacznik;0
FVZWAL_kategoria;pole;FVZWAL
FVZWAL_JPKV7;pole
KFVZWAL_decyzja;przelacznik;0
KFVZWAL_kategoria;pole;KFVZWAL
KFVZWAL_JPKV7;pole
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
wyborFORMYPLATNOSCI;przelacznik;1

[E02]
FVZT_decyzja;przelacznik;1
FVZT_kategoria;pole;ZAKUP
FVZT_rejestr;pole;ZAKUP
FVZT_JPKV7;pole
KFVZT_decyzja;przelacznik;1
KFVZT_kategoria;pole;ZAKUP
KFVZT_rejestr;pole;ZAKUP
KFVZT_JPKV7;pole
FVZK_decyzja;przelacznik;1
FVZK_kategoria;pole;ZAKUP
FVZK_rejestr;pole;ZAKUP
FVZK_JPKV7;pole
KFVZK_decyzja;przelacznik;1
KFVZK_kategoria;pole;ZAKUP
KFVZK_rejestr;pole;ZAKUP
KFVZK_JPKV7;pole
FVSF_decyzja;przelacznik;1
FVSF_kategoria;pole;SPRZEDAŻ
FVSF_rejestr;pole;SPRZEDAŻ
FVSF_JPKV7;pole;FP
KFVSF_decyzja;przelacznik;1
KFVSF_kategoria;pole;SPRZEDAŻ
KFVSF_rejestr;pole;SPRZEDAŻ
KFVSF_JPKV7;pole
FVSN_decyzja;przelacznik;1
FVSN_kategoria;pole;SPRZEDAŻ
FVSN_rejestr;pole;SPRZEDAŻ
FVSN_JPKV7;pole
KFVSN_decyzja;przelacznik;1
KFVSN_kategoria;pole;SPRZEDAŻ
KFVSN_rejestr;pole;SPRZEDAŻ
KFVSN_JPKV7;pole
FVSWALOPL_decyzja;przelacznik;1
FVSWALOPL_kategoria;pole;SPRZEDAŻ
FVSWALOPL_rejestr;pole;SPRZEDAŻ
FVSWALOPL_JPKV7;pole;
KFVSWALOPL_decyzja;przelacznik;1
KFVSWALOPL_kategoria;pole;SPRZEDAŻ
KFVSWALOPL_rejestr;pole;SPRZEDAŻ
KFVSWALOPL_JPKV7;pole;
FVSWALNP_decyzja;przelacznik;1
FVSWALNP_kategoria;pole;SPRZEDAŻ
FVSWALNP_rejestr;pole;SPRZEDAŻ
FVSWALNP_JPKV7;pole;
KFVSWALNP_decyzja;przelacznik;1
KFVSWALNP_kategoria;pole;SPRZEDAŻ
KFVSWALNP_rejestr;pole;SPRZEDAŻ
KFVSWALNP_JPKV7;pole;
FVSWALZEROP_decyzja;przelacznik;1
FVSWALZEROP_kategoria;pole;SPRZEDAŻ
FVSWALZEROP_rejestr;pole;SPRZEDAŻ
FVSWALZEROP_JPKV7;pole;
KFVSWALZEROP_decyzja;przelacznik;1
KFVSWALZEROP_kategoria;pole;SPRZEDAŻ
KFVSWALZEROP_rejestr;pole;SPRZEDAŻ
KFVSWALZEROP_JPKV7;pole;
FVSWALOBCA_decyzja;przelacznik;1
FVSWALOBCA_kategoria;pole;SPRZEDAŻ
FVSWALOBCA_rejestr;pole;SPRZEDAŻ
FVSWALOBCA_JPKV7;pole;
KFVSWALOBCA_decyzja;przelacznik;1
KFVSWALOBCA_kategoria;pole;SPRZEDAŻ
KFVSWALOBCA_rejestr;pole;SPRZEDAŻ
KFVSWALOBCA_JPKV7;pole;
FVZWAL_decyzja;przelacznik;1
FVZWAL_kategoria;pole;ZAKUP
FVZWAL_rejestr;pole;ZAKUP
FVZWAL_JPKV7;pole;
KFVZWAL_decyzja;przelacznik;1
KFVZWAL_kategoria;pole;ZAKUP
KFVZWAL_rejestr;pole;ZAKUP
KFVZWAL_JPKV7;pole;
MMP_decyzja;przelacznik;0
MMP_kategoria;pole;przyjęcie wewnętrzne
MMP_rejestr;pole
MMW_decyzja;przelacznik;0
MMW_kategoria;pole;wydanie wewnętrzne
MMW_rejestr;pole
RDF_decyzja;przelacznik;1
RDF_kategoria;pole;SPRZEDAŻ
RDF_rejestr;pole;SPRZEDAŻ
RDF_JPKV7;pole;RO
SMRDF_decyzja;przelacznik;0
SMRDF_kategoria;pole;RAPORTY FISKALNE
SMRDF_rejestr;pole;SPRZEDAŻ
SMRDF_JPKV7;pole;RO
MZKRFoFVS_decyzja;przelacznik;0
MZKRFoFVS_kategoria;pole;RAPORTY FISKALNE
MZKRFoFVS_rejestr;pole;SPRZEDAŻ
MZKRFoFVS_JPKV7;pole
FVSF_tylkoNIP;przelacznik;0
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
wyborFORMYPLATNOSCI;przelacznik;1
bazaZrodlowa;pole;BZ
bazaDocelowa;pole;BD

[E03]
FVZT_decyzja;przelacznik;1
FVZT_JPKV7;pole;
KFVZT_decyzja;przelacznik;1
KFVZT_JPKV7;pole;
FVZK_decyzja;przelacznik;1
FVZK_JPKV7;pole;
KFVZK_decyzja;przelacznik;1
KFVZK_JPKV7;pole;
FVSF_decyzja;przelacznik;1
FVSF_JPKV7;pole;FP
KFVSF_decyzja;przelacznik;1
KFVSF_JPKV7;pole;
FVSN_decyzja;przelacznik;1
FVSN_JPKV7;pole;
KFVSN_decyzja;przelacznik;1
KFVSN_JPKV7;pole;
MMP_decyzja;przelacznik;0
MMW_decyzja;przelacznik;0
RDF_decyzja;przelacznik;1
RDF_JPKV7;pole;RO
SMRDF_decyzja;przelacznik;0
SMRDF_JPKV7;pole;RO
MZKRFoFVS_decyzja;przelacznik;0
MZKRFoFVS_JPKV7;pole;
FVSF_tylkoNIP;przelacznik;0
FVSWALOPL_decyzja;przelacznik;1
FVSWALOPL_JPKV7;pole;
KFVSWALOPL_decyzja;przelacznik;1
KFVSWALOPL_JPKV7;pole;
FVSWALNP_decyzja;przelacznik;1
FVSWALNP_JPKV7;pole;
KFVSWALNP_decyzja;przelacznik;1
KFVSWALNP_JPKV7;pole;
FVSWALZEROP_decyzja;przelacznik;1
FVSWALZEROP_JPKV7;pole;
KFVSWALZEROP_decyzja;przelacznik;1
KFVSWALZEROP_JPKV7;pole;
FVSWALOBCA_decyzja;przelacznik;1
FVSWALOBCA_JPKV7;pole;
KFVSWALOBCA_decyzja;przelacznik;1
KFVSWALOBCA_JPKV7;pole;
FVZWAL_decyzja;przelacznik;1
FVZWAL_JPKV7;pole;
KFVZWAL_decyzja;przelacznik;1
KFVZWAL_JPKV7;pole;
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
wyborFORMYPLATNOSCI;przelacznik;1

[E04]
FVZT_decyzja;przelacznik;1
KFVZT_decyzja;przelacznik;1
FVZK_decyzja;przelacznik;1
KFVZK_decyzja;przelacznik;1
FVSF_decyzja;przelacznik;1
KFVSF_decyzja;przelacznik;1
FVSN_decyzja;przelacznik;1
KFVSN_decyzja;przelacznik;1
MMP_decyzja;przelacznik;0
MMW_decyzja;przelacznik;0
RDF_decyzja;przelacznik;1
SMRDF_decyzja;przelacznik;0
MZKRFoFVS_decyzja;przelacznik;0
FVSF_tylkoNIP;przelacznik;0
FVSWALOPL_decyzja;przelacznik;1
KFVSWALOPL_decyzja;przelacznik;1
FVSWALNP_decyzja;przelacznik;1
KFVSWALNP_decyzja;przelacznik;1
FVSWALZEROP_decyzja;przelacznik;1
KFVSWALZEROP_decyzja;przelacznik;1
FVZWAL_decyzja;przelacznik;1
KFVZWAL_decyzja;przelacznik;1
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
generujPlatnosci;przelacznik;0
wyborFORMYPLATNOSCI;przelacznik;0
wyborAUTOOBETNIJDANETEKSTOWE;przelacznik;1

[E05]
FVZT_decyzja;przelacznik;1
KFVZT_decyzja;przelacznik;1
FVZK_decyzja;przelacznik;1
KFVZK_decyzja;przelacznik;1
FVSF_decyzja;przelacznik;1
KFVSF_decyzja;przelacznik;1
FVSN_decyzja;przelacznik;1
KFVSN_decyzja;przelacznik;1
MMP_decyzja;przelacznik;0
MMW_decyzja;przelacznik;0
RDF_decyzja;przelacznik;1
SMRDF_decyzja;przelacznik;0
MZKRFoFVS_decyzja;przelacznik;0
FVSWALOPL_decyzja;przelacznik;0
KFVSWALOPL_decyzja;przelacznik;0
FVSWALNP_decyzja;przelacznik;0
KFVSWALNP_decyzja;przelacznik;0
FVSWALZEROP_decyzja;przelacznik;0
KFVSWALZEROP_decyzja;przelacznik;0
FVSWALOBCA_decyzja;przelacznik;0
KFVSWALOBCA_decyzja;przelacznik;0
FVZWAL_decyzja;przelacznik;0
KFVZWAL_decyzja;przelacznik;0
FVSF_tylkoNIP;przelacznik;0
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
wyborFORMYPLATNOSCI;przelacznik;1
wyborKODTONIP;przelacznik;1
FVZT_opis;pole;FV zakupu towaru
FVZT_WN;poleWieloliniowe;N(302-2-2)R  V(221-2)R
FVZT_MA;poleWieloliniowe;B(202-3-1-K)R
FVZT_JPKV7;pole;
KFVZT_opis;pole;korekta FV zakupu towaru
KFVZT_WN;poleWieloliniowe;N(302-2-2)R  V(221-2)R
KFVZT_MA;poleWieloliniowe;B(202-3-1-K)R
KFVZT_JPKV7;pole;
FVZK_opis;pole;FV zakupu kosztowa
FVZK_WN;poleWieloliniowe;N(302-2-2)R  V(221-2)R
FVZK_MA;poleWieloliniowe;B(202-3-1-K)R
FVZK_JPKV7;pole;
KFVZK_opis;pole;korekta FV kosztowej
KFVZK_WN;poleWieloliniowe;N(302-2-2)R  V(221-2)R
KFVZK_MA;poleWieloliniowe;B(202-3-1-K)R
KFVZK_JPKV7;pole;
FVSF_opis;pole;FV do sprzedaży zafiskalizowanej
FVSF_WN;poleWieloliniowe;B(201-3-1-K)R -B(201-3-1-K)R
FVSF_MA;poleWieloliniowe;N(731-2) V(221-1)R -N(731-2) -V(221-1)R
FVSF_JPKV7;pole;FP
KFVSF_opis;pole;korekta FV sprzedaży zafiskalizowanej
KFVSF_WN;poleWieloliniowe;B(201-3-1-K)R
KFVSF_MA;poleWieloliniowe;N(731-2)  V(221-1)R
KFVSF_JPKV7;pole;
FVSN_opis;pole;FV sprzedaży
FVSN_WN;poleWieloliniowe;B(201-3-1-K)R
FVSN_MA;poleWieloliniowe;N(731-2)  V(221-1)R
FVSN_JPKV7;pole;
KFVSN_opis;pole;korekta FV sprzedaży
KFVSN_WN;poleWieloliniowe;B(201-3-1-K)R
KFVSN_MA;poleWieloliniowe;N(731-2)  V(221-1)R
KFVSN_JPKV7;pole;
MMP_opis;pole;przes. międzymagazynowe - przyjęcie
MMP_WN;poleWieloliniowe;
MMP_MA;poleWieloliniowe;
MMP_JPKV7;brak
MMW_opis;pole;przes. międzymagazynowe - wydanie
MMW_WN;poleWieloliniowe;
MMW_MA;poleWieloliniowe;
MMW_JPKV7;brak
RDF_opis;pole;raport dobowy z kasy fiskalnej
RDF_WN;poleWieloliniowe;B(201-3-1-K)R
RDF_MA;poleWieloliniowe;N(731-2)  V(221-1)R
RDF_JPKV7;pole;RO
SMRDF_opis;pole;suma miesięczna rap. dobowych z kasy fisk.
SMRDF_WN;poleWieloliniowe;B(201-3-1-K)R
SMRDF_MA;poleWieloliniowe;N(731-2)  V(221-1)R
SMRDF_JPKV7;pole;RO
MZKRFoFVS_opis;pole;mies. zest. koryg. rap. fisk. o FVS zafisk.
MZKRFoFVS_WN;poleWieloliniowe;B(201-3-1-K)R
MZKRFoFVS_MA;poleWieloliniowe;N(731-2)  V(221-1)R
MZKRFoFVS_JPKV7;pole;
FVSWALOPL_opis;pole;F. sprzed. zagaran. - opod. PL
FVSWALOPL_WN;poleWieloliniowe;B(203-3-1-K)R
FVSWALOPL_MA;poleWieloliniowe;N(731-2)  V(221-1)R
FVSWALOPL_JPKV7;pole;
KFVSWALOPL_opis;pole;Kor. f. sprzed. zagaran. - opod. PL
KFVSWALOPL_WN;poleWieloliniowe;B(203-3-1-K)R
KFVSWALOPL_MA;poleWieloliniowe;N(731-2)  V(221-1)R
KFVSWALOPL_JPKV7;pole;
FVSWALNP_opis;pole;f. sprzd. zagr. - stawka NP
FVSWALNP_WN;poleWieloliniowe;B(203-3-1-K)R
FVSWALNP_MA;poleWieloliniowe;N(731-2)  V(221-1)R
FVSWALNP_JPKV7;pole;
KFVSWALNP_opis;pole;Kor. f. sprzd. zagr. - stawka NP
KFVSWALNP_WN;poleWieloliniowe;B(203-3-1-K)R
KFVSWALNP_MA;poleWieloliniowe;N(731-2)  V(221-1)R
KFVSWALNP_JPKV7;pole;
FVSWALZEROP_opis;pole;F. sprzd. zagr. - stawka 0
FVSWALZEROP_WN;poleWieloliniowe;B(203-3-1-K)R
FVSWALZEROP_MA;poleWieloliniowe;N(731-2)  V(221-1)R
FVSWALZEROP_JPKV7;pole;
KFVSWALZEROP_opis;pole;Kor. F. sprzd. zagr. - stawka 0
KFVSWALZEROP_WN;poleWieloliniowe;B(203-3-1-K)R
KFVSWALZEROP_MA;poleWieloliniowe;N(731-2)  V(221-1)R
KFVSWALZEROP_JPKV7;pole;
FVSWALOBCA_opis;pole;F. sprzd. zagr. - opod. zagr.
FVSWALOBCA_WN;poleWieloliniowe;B(203-3-1-K)R
FVSWALOBCA_MA;poleWieloliniowe;N(731-2)  V(221-1)R
FVSWALOBCA_JPKV7;pole;
KFVSWALOBCA_opis;pole;Kor. F. sprzd. zagr. - opod. zagr.
KFVSWALOBCA_WN;poleWieloliniowe;B(203-3-1-K)R
KFVSWALOBCA_MA;poleWieloliniowe;N(731-2)  V(221-1)R
KFVSWALOBCA_JPKV7;pole;
FVZWAL_opis;pole;F. zakupu zagraniczna
FVZWAL_WN;poleWieloliniowe;N(302-2-2)R  V(221-2)R
FVZWAL_MA;poleWieloliniowe;B(204-3-1-K)R
FVZWAL_JPKV7;pole;
KFVZWAL_opis;pole;Kor. f. zakupu zagraniczna
KFVZWAL_WN;poleWieloliniowe;N(302-2-2)R  V(221-2)R
KFVZWAL_MA;poleWieloliniowe;B(204-3-1-K)R
KFVZWAL_JPKV7;pole;

[E06 E07 E08 E10]
FVZT_decyzja;przelacznik;1
FVZT_JPKV7;pole;
KFVZT_decyzja;przelacznik;1
KFVZT_JPKV7;pole;
FVZK_decyzja;przelacznik;1
FVZK_JPKV7;pole;
KFVZK_decyzja;przelacznik;1
KFVZK_JPKV7;pole;
FVSF_decyzja;przelacznik;1
FVSF_JPKV7;pole;FP
KFVSF_decyzja;przelacznik;1
KFVSF_JPKV7;pole;
FVSN_decyzja;przelacznik;1
FVSN_JPKV7;pole;
KFVSN_decyzja;przelacznik;1
KFVSN_JPKV7;pole;
MMP_decyzja;przelacznik;0
MMW_decyzja;przelacznik;0
RDF_decyzja;przelacznik;1
RDF_JPKV7;pole;RO
SMRDF_decyzja;przelacznik;0
SMRDF_JPKV7;pole;RO
MZKRFoFVS_decyzja;przelacznik;0
MZKRFoFVS_JPKV7;pole;
FVSF_tylkoNIP;przelacznik;0
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
wyborFORMYPLATNOSCI;przelacznik;1

[E09]
FVZT_decyzja;przelacznik;1
KFVZT_decyzja;przelacznik;1
FVZK_decyzja;przelacznik;1
KFVZK_decyzja;przelacznik;1
FVSF_decyzja;przelacznik;1
KFVSF_decyzja;przelacznik;1
FVSN_decyzja;przelacznik;1
KFVSN_decyzja;przelacznik;1
MMP_decyzja;przelacznik;0
MMW_decyzja;przelacznik;0
RDF_decyzja;przelacznik;1
SMRDF_decyzja;przelacznik;0
MZKRFoFVS_decyzja;przelacznik;0
FVZT_kategoria;pole;ZAKUP
KFVZT_kategoria;pole;ZAKUP
FVZK_kategoria;pole;ZAKUP
KFVZK_kategoria;pole;ZAKUP
FVSF_kategoria;pole;SPRZEDAŻ
KFVSF_kategoria;pole;SPRZEDAŻ
FVSN_kategoria;pole;SPRZEDAŻ
KFVSN_kategoria;pole;SPRZEDAŻ
MMP_kategoria;pole;0
MMW_kategoria;pole;0
RDF_kategoria;pole;SPRZEDAŻ
SMRDF_kategoria;pole;SPRZEDAŻ
MZKRFoFVS_kategoria;pole;SPRZEDAŻ
FVZT_JPKV7;pole;
KFVZT_JPKV7;pole;
FVZK_JPKV7;pole;
KFVZK_JPKV7;pole;
FVSF_JPKV7;pole;FP
KFVSF_JPKV7;pole;
FVSN_JPKV7;pole;
KFVSN_JPKV7;pole;
RDF_JPKV7;pole;RO
SMRDF_JPKV7;pole;RO
MZKRFoFVS_JPKV7;pole;
FVSF_tylkoNIP;przelacznik;0
eksportujMZRD;przelacznik;0
eksportujKNTR;przelacznik;0
wyborFORMYPLATNOSCI;brak;1
)";

}  // namespace testy
