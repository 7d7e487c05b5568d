// Oczekiwane kontrolki każdego okna ustawień w kolejności tworzenia, po bloku "[kod]" na okno (E08 i E10
// mają to samo okno): id;rodzaj;x;y;szerokość;wysokość;rola;tekst. Rodzaj: P pole wyboru, PU ukryte,
// PW wielowierszowe; E pole edycji, EU ukryte, ER z ramką, ERU ukryte z ramką, EW wieloliniowe;
// B przycisk, BZ przycisk z ramką. Rola to klucz ustawienia, które kontrolka pokazuje.
#pragma once

namespace testy {

// The raw literal begins and ends with a line break, so a parser splitting on newlines meets an
// empty first and last line and must skip them. No text value contains ';', so each row splits
// into exactly eight fields, the last empty when the row ends in ';'. Every edit field carries id
// 0, so only checkboxes and buttons can be matched by id. Within each block those ids are unique,
// and each id keeps one role across blocks (128 is FVZT_decyzja everywhere). Trailing spaces in
// some texts are part of the expected value.
inline constexpr const char* KONTROLKI_OKIEN_USTAWIEN = R"(
[E01]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar (FZ) -->
0;E;330;50;150;20;FVZT_kategoria;
0;E;490;50;100;20;FVZT_JPKV7;
129;P;20;75;220;20;KFVZT_decyzja;Korekty faktur zakupu - towar (KFZ) -->
0;E;330;75;150;20;KFVZT_kategoria;
0;E;490;75;100;20;KFVZT_JPKV7;
130;P;20;100;180;20;FVZK_decyzja;Faktury zakupu - koszty (FZ) -->
0;E;330;100;150;20;FVZK_kategoria;
0;E;490;100;100;20;FVZK_JPKV7;
131;P;20;125;220;20;KFVZK_decyzja;Korekty faktur zakupu - koszty (KFZ) -->
0;E;330;125;150;20;KFVZK_kategoria;
0;E;490;125;100;20;KFVZK_JPKV7;
132;P;20;150;270;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane (do par.) (FS) -->
0;E;330;150;150;20;FVSF_kategoria;
0;E;490;150;100;20;FVSF_JPKV7;
133;P;20;175;290;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskaliz. (do par.) (KFS) -->
0;E;330;175;150;20;KFVSF_kategoria;
0;E;490;175;100;20;KFVSF_JPKV7;
134;P;20;200;250;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane (FS) -->
0;E;330;200;150;20;FVSN_kategoria;
0;E;490;200;100;20;FVSN_JPKV7;
135;P;20;225;290;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych (KFS) -->
0;E;330;225;150;20;KFVSN_kategoria;
0;E;490;225;100;20;KFVSN_JPKV7;
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne -->
0;ERU;330;290;150;20;MMP_kategoria;
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny -->
0;ERU;330;320;150;20;MMW_kategoria;
138;P;20;250;250;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży (RF) -->
0;E;330;250;150;20;RDF_kategoria;
0;E;490;250;100;20;RDF_JPKV7;
139;P;20;275;300;20;SMRDF_decyzja;Miesięczne zestawienie raportów fiskalnych sprzed. (RF) -->
0;E;330;275;150;20;SMRDF_kategoria;
0;E;490;275;100;20;SMRDF_JPKV7;
140;P;20;300;285;20;MZKRFoFVS_decyzja;Mies. zest. korygujące. rap. fisk. o FVS zafiskal. (RF) -->
0;E;330;300;150;20;MZKRFoFVS_kategoria;
0;E;490;300;100;20;MZKRFoFVS_JPKV7;
141;P;20;325;260;20;FVSF_tylkoNIP;FS i KFS zafiskalizowane - tylko zawierające NIP
150;P;20;380;275;20;FVSWALOPL_decyzja;Faktury sprzedaży zagraniczne opodat. w PL (FS) -->
0;E;330;380;150;20;FVSWALOPL_kategoria;
0;E;490;380;100;20;FVSWALOPL_JPKV7;
151;P;20;405;275;20;KFVSWALOPL_decyzja;Korekty faktur sprzed. zagr. opodat. w PL (KFS) -->
0;E;330;405;150;20;KFVSWALOPL_kategoria;
0;E;490;405;100;20;KFVSWALOPL_JPKV7;
152;P;20;430;275;20;FVSWALNP_decyzja;Faktury sprzedaży zagraniczne - stawka NP (FS) -->
0;E;330;430;150;20;FVSWALNP_kategoria;
0;E;490;430;100;20;FVSWALNP_JPKV7;
153;P;20;455;275;20;KFVSWALNP_decyzja;Korekty faktur sprzedaży zagr. - stawka NP (KFS) -->
0;E;330;455;150;20;KFVSWALNP_kategoria;
0;E;490;455;100;20;KFVSWALNP_JPKV7;
154;P;20;480;275;20;FVSWALZEROP_decyzja;Faktury sprzedaży zagraniczne - stawka 0% (FS) -->
0;E;330;480;150;20;FVSWALZEROP_kategoria;
0;E;490;480;100;20;FVSWALZEROP_JPKV7;
155;P;20;505;275;20;KFVSWALZEROP_decyzja;Korekty faktur sprzedaży zagr. - stawka 0% (KFS) -->
0;E;330;505;150;20;KFVSWALZEROP_kategoria;
0;E;490;505;100;20;KFVSWALZEROP_JPKV7;
156;P;20;530;275;20;FVSWALOBCA_decyzja;Faktury sprzedaży zagraniczne - popod. zagr. (FS) -->
0;E;330;530;150;20;FVSWALOBCA_kategoria;
0;E;490;530;100;20;FVSWALOBCA_JPKV7;
157;P;20;555;275;20;KFVSWALOBCA_decyzja;Korekty faktur sprzedaży zagr. - opod. zagr. (KFS) -->
0;E;330;555;150;20;KFVSWALOBCA_kategoria;
0;E;490;555;100;20;KFVSWALOBCA_JPKV7;
158;P;20;580;275;20;FVZWAL_decyzja;Faktury zakupu zagraniczne (FZ) -->
0;E;330;580;150;20;FVZWAL_kategoria;
0;E;490;580;100;20;FVZWAL_JPKV7;
159;P;20;605;275;20;KFVZWAL_decyzja;Korekty faktur zakupu zagranicznych (KFZ) -->
0;E;330;605;150;20;KFVZWAL_kategoria;
0;E;490;605;100;20;KFVZWAL_JPKV7;
142;P;650;50;320;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Raporów Dobowych - MZRD.csv
143;P;650;80;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR.csv
149;B;650;120;200;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;650;150;300;20;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego
[E02]
128;P;20;50;275;20;FVZT_decyzja;Faktury zakupu - towar -->
0;E;300;50;150;20;FVZT_kategoria;
0;E;452;50;150;20;FVZT_rejestr;
0;E;604;50;100;20;FVZT_JPKV7;
129;P;20;75;275;20;KFVZT_decyzja;Korekty faktur zakupu - towar -->
0;E;300;75;150;20;KFVZT_kategoria;
0;E;452;75;150;20;KFVZT_rejestr;
0;E;604;75;100;20;KFVZT_JPKV7;
130;P;20;100;275;20;FVZK_decyzja;Faktury zakupu - koszty -->
0;E;300;100;150;20;FVZK_kategoria;
0;E;452;100;150;20;FVZK_rejestr;
0;E;604;100;100;20;FVZK_JPKV7;
131;P;20;125;275;20;KFVZK_decyzja;Korekty faktur zakupu - koszty -->
0;E;300;125;150;20;KFVZK_kategoria;
0;E;452;125;150;20;KFVZK_rejestr;
0;E;604;125;100;20;KFVZK_JPKV7;
132;P;20;150;275;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane -->
0;E;300;150;150;20;FVSF_kategoria;
0;E;452;150;150;20;FVSF_rejestr;
0;E;604;150;100;20;FVSF_JPKV7;
133;P;20;175;275;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskalizowanych -->
0;E;300;175;150;20;KFVSF_kategoria;
0;E;452;175;150;20;KFVSF_rejestr;
0;E;604;175;100;20;KFVSF_JPKV7;
134;P;20;200;275;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane -->
0;E;300;200;150;20;FVSN_kategoria;
0;E;452;200;150;20;FVSN_rejestr;
0;E;604;200;100;20;FVSN_JPKV7;
135;P;20;225;275;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych -->
0;E;300;225;150;20;KFVSN_kategoria;
0;E;452;225;150;20;KFVSN_rejestr;
0;E;604;225;100;20;KFVSN_JPKV7;
136;PU;20;290;275;20;MMP_decyzja;PW - przyjęcie wewnętrzne -->
0;EU;300;290;150;20;MMP_kategoria;
0;EU;452;290;150;20;MMP_rejestr;
137;PU;20;320;275;20;MMW_decyzja;RW - rozchód wewnętrzny -->
0;EU;300;320;150;20;MMW_kategoria;
0;EU;452;320;150;20;MMW_rejestr;
138;P;20;250;275;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży -->
0;E;300;250;150;20;RDF_kategoria;
0;E;452;250;150;20;RDF_rejestr;
0;E;604;250;100;20;RDF_JPKV7;
139;P;20;275;275;20;SMRDF_decyzja;Miesięczne zest. raportów fisk. sprzedaży -->
0;E;300;275;150;20;SMRDF_kategoria;
0;E;452;275;150;20;SMRDF_rejestr;
0;E;604;275;100;20;SMRDF_JPKV7;
140;P;20;300;275;20;MZKRFoFVS_decyzja;Miesięczne. zest. koryg. rap. fisk. o FVS zafisk. -->
0;E;300;300;150;20;MZKRFoFVS_kategoria;
0;E;452;300;150;20;MZKRFoFVS_rejestr;
0;E;604;300;100;20;MZKRFoFVS_JPKV7;
141;P;20;325;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko z NIP
150;P;20;380;275;20;FVSWALOPL_decyzja;Faktury sprzedaży zagraniczne opodat. w PL -->
0;E;300;380;150;20;FVSWALOPL_kategoria;
0;E;452;380;150;20;FVSWALOPL_rejestr;
0;E;604;380;100;20;FVSWALOPL_JPKV7;
151;P;20;405;275;20;KFVSWALOPL_decyzja;Korekty faktur sprzed. zagr. opodat. w PL -->
0;E;300;405;150;20;KFVSWALOPL_kategoria;
0;E;452;405;150;20;KFVSWALOPL_rejestr;
0;E;604;405;100;20;KFVSWALOPL_JPKV7;
152;P;20;430;275;20;FVSWALNP_decyzja;Faktury sprzedaży zagraniczne - stawka NP -->
0;E;300;430;150;20;FVSWALNP_kategoria;
0;E;452;430;150;20;FVSWALNP_rejestr;
0;E;604;430;100;20;FVSWALNP_JPKV7;
153;P;20;455;275;20;KFVSWALNP_decyzja;Korekty faktur sprzedaży zagr. - stawka NP -->
0;E;300;455;150;20;KFVSWALNP_kategoria;
0;E;452;455;150;20;KFVSWALNP_rejestr;
0;E;604;455;100;20;KFVSWALNP_JPKV7;
154;P;20;480;275;20;FVSWALZEROP_decyzja;Faktury sprzedaży zagraniczne - stawka 0% -->
0;E;300;480;150;20;FVSWALZEROP_kategoria;
0;E;452;480;150;20;FVSWALZEROP_rejestr;
0;E;604;480;100;20;FVSWALZEROP_JPKV7;
155;P;20;505;275;20;KFVSWALZEROP_decyzja;Korekty faktur sprzedaży zagr. - stawka 0% -->
0;E;300;505;150;20;KFVSWALZEROP_kategoria;
0;E;452;505;150;20;KFVSWALZEROP_rejestr;
0;E;604;505;100;20;KFVSWALZEROP_JPKV7;
156;P;20;530;275;20;FVSWALOBCA_decyzja;Faktury sprzedaży zagraniczne - opod zagr. -->
0;E;300;530;150;20;FVSWALOBCA_kategoria;
0;E;452;530;150;20;FVSWALOBCA_rejestr;
0;E;604;530;100;20;FVSWALOBCA_JPKV7;
157;P;20;555;275;20;KFVSWALOBCA_decyzja;Korekty faktur sprzedaży zagr. - opod zagr. -->
0;E;300;555;150;20;KFVSWALOBCA_kategoria;
0;E;452;555;150;20;KFVSWALOBCA_rejestr;
0;E;604;555;100;20;KFVSWALOBCA_JPKV7;
158;P;20;580;275;20;FVZWAL_decyzja;Faktury zakupu zagraniczne -->
0;E;300;580;150;20;FVZWAL_kategoria;
0;E;452;580;150;20;FVZWAL_rejestr;
0;E;604;580;100;20;FVZWAL_JPKV7;
159;P;20;605;275;20;KFVZWAL_decyzja;Korekty faktur zakupu zagranicznych -->
0;E;300;605;150;20;KFVZWAL_kategoria;
0;E;452;605;150;20;KFVZWAL_rejestr;
0;E;604;605;100;20;KFVZWAL_JPKV7;
0;E;860;50;100;20;bazaZrodlowa;
0;E;860;80;100;20;bazaDocelowa;
142;P;780;130;300;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD
143;P;780;160;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR
149;B;780;200;200;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;780;230;300;40;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego (wymagane skonfigurowanie takich samych form płatności w Optimie)
[E03]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar  (FZ)
0;E;310;50;100;20;FVZT_JPKV7;
129;P;20;75;220;20;KFVZT_decyzja;Korekty faktur zakupu - towar  (FZk)
0;E;310;75;100;20;KFVZT_JPKV7;
130;P;20;100;250;20;FVZK_decyzja;Faktury zakupu - koszty  (FZ)
0;E;310;100;100;20;FVZK_JPKV7;
131;P;20;125;250;20;KFVZK_decyzja;Korekty faktur zakupu - koszty  (FZk)
0;E;310;125;100;20;KFVZK_JPKV7;
132;P;20;150;250;20;FVSF_decyzja;Faktury sprzedaży - zafiskal. (do parag.)  (FV)
0;E;310;150;100;20;FVSF_JPKV7;
133;P;20;175;300;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskal. (do parag)  (FVk)
0;E;310;175;100;20;KFVSF_JPKV7;
134;P;20;200;250;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane  (FV)
0;E;310;200;100;20;FVSN_JPKV7;
135;P;20;225;300;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych  (FVk)
0;E;310;225;100;20;KFVSN_JPKV7;
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne 
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny 
138;P;20;250;250;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży  (PR)
0;E;310;250;100;20;RDF_JPKV7;
139;P;20;275;300;20;SMRDF_decyzja;Miesięczne zest. raportów fiskalnych sprzedaży  (PR)
0;E;310;275;100;20;SMRDF_JPKV7;
140;P;20;300;300;20;MZKRFoFVS_decyzja;Miesięczne zest. korygujące rap. fisk. o FV zafisk.  (PRk)
0;E;310;300;100;20;MZKRFoFVS_JPKV7;
141;P;20;325;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
150;P;20;380;275;20;FVSWALOPL_decyzja;Faktury sprzedaży zagraniczne opodat. w PL
0;E;310;380;100;20;FVSWALOPL_JPKV7;
151;P;20;405;275;20;KFVSWALOPL_decyzja;Korekty faktur sprzed. zagr. opodat. w PL
0;E;310;405;100;20;KFVSWALOPL_JPKV7;
152;P;20;430;275;20;FVSWALNP_decyzja;Faktury sprzedaży zagraniczne - stawka NP
0;E;310;430;100;20;FVSWALNP_JPKV7;
153;P;20;455;275;20;KFVSWALNP_decyzja;Korekty faktur sprzedaży zagr. - stawka NP
0;E;310;455;100;20;KFVSWALNP_JPKV7;
154;P;20;480;275;20;FVSWALZEROP_decyzja;Faktury sprzedaży zagraniczne - stawka 0%
0;E;310;480;100;20;FVSWALZEROP_JPKV7;
155;P;20;505;275;20;KFVSWALZEROP_decyzja;Korekty faktur sprzedaży zagr. - stawka 0%
0;E;310;505;100;20;KFVSWALZEROP_JPKV7;
156;P;20;530;275;20;FVSWALOBCA_decyzja;Faktury sprzedaży zagraniczne - opod. zagr.
0;E;310;530;100;20;FVSWALOBCA_JPKV7;
157;P;20;555;275;20;KFVSWALOBCA_decyzja;Korekty faktur sprzedaży zagr. - opod. zagr.
0;E;310;555;100;20;KFVSWALOBCA_JPKV7;
158;P;20;580;275;20;FVZWAL_decyzja;Faktury zakupu zagraniczne
0;E;310;580;100;20;FVZWAL_JPKV7;
159;P;20;605;275;20;KFVZWAL_decyzja;Korekty faktur zakupu zagranicznych
0;E;310;605;100;20;KFVZWAL_JPKV7;
142;P;450;50;300;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD
143;P;450;80;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR
149;B;450;120;200;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;450;150;300;20;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego
[E04]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar
129;P;20;75;220;20;KFVZT_decyzja;Korekty fakturr zakupu - towar
130;P;20;100;180;20;FVZK_decyzja;Faktura zakupu - koszty
131;P;20;125;220;20;KFVZK_decyzja;Korekty faktury zakupu - koszty
132;P;20;150;250;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane (do parag.)
133;P;20;175;285;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskalizowanych (do parag.)
134;P;20;200;210;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane
135;P;20;225;250;20;KFVSN_decyzja;Korekty faktury sprzedaży - niezafiskalizowanych
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne 
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny 
138;P;20;250;190;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży
139;P;20;275;280;20;SMRDF_decyzja;Miesięczne zest. raportów fisk. sprzedaży
140;P;20;300;280;20;MZKRFoFVS_decyzja;Miesięczne zest. korygujące rap. fisk. o FS zafiskal.
141;P;20;325;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
150;P;20;380;275;20;FVSWALOPL_decyzja;Faktury sprzedaży zagraniczne opodat. w PL
151;P;20;405;275;20;KFVSWALOPL_decyzja;Korekty faktur sprzed. zagr. opodat. w PL
152;P;20;430;275;20;FVSWALNP_decyzja;Faktury sprzedaży zagraniczne - stawka NP
153;P;20;455;275;20;KFVSWALNP_decyzja;Korekty faktur sprzedaży zagr. - stawka NP
154;P;20;480;275;20;FVSWALZEROP_decyzja;Faktury sprzedaży zagraniczne - stawka 0%
155;P;20;505;275;20;KFVSWALZEROP_decyzja;Korekty faktur sprzedaży zagr. - stawka 0%
158;P;20;530;275;20;FVZWAL_decyzja;Faktury zakupu zagraniczne
159;P;20;555;275;20;KFVZWAL_decyzja;Korekty faktur zakupu zagranicznych
142;P;350;50;300;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD
143;P;350;80;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR
146;PW;350;110;300;40;generujPlatnosci;Generuj płatności (należy wyłączyć w enova365 automatyczne generowanie płatności - więcej w instrukcji)
149;B;350;150;200;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;350;180;300;20;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego
160;PW;350;210;300;20;wyborAUTOOBETNIJDANETEKSTOWE;Automatycznie przytnij zbyt długie dane kontrahentów
[E05]
128;P;20;50;250;20;FVZT_decyzja;Faktury zakupu - towar  (FVZ)
0;E;270;50;150;20;FVZT_opis;
0;EW;440;50;190;20;FVZT_WN;
0;EW;630;50;190;20;FVZT_MA;
0;E;840;50;100;20;FVZT_JPKV7;
129;P;20;75;250;20;KFVZT_decyzja;Korekty faktur zakupu - towar  (FKZ)
0;E;270;75;150;20;KFVZT_opis;
0;EW;440;75;190;20;KFVZT_WN;
0;EW;630;75;190;20;KFVZT_MA;
0;E;840;75;100;20;KFVZT_JPKV7;
130;P;20;100;250;20;FVZK_decyzja;Faktury zakupu - koszty  (FVZ)
0;E;270;100;150;20;FVZK_opis;
0;EW;440;100;190;20;FVZK_WN;
0;EW;630;100;190;20;FVZK_MA;
0;E;840;100;100;20;FVZK_JPKV7;
131;P;20;125;250;20;KFVZK_decyzja;Korekty faktur zakupu - koszty  (FKZ)
0;E;270;125;150;20;KFVZK_opis;
0;EW;440;125;190;20;KFVZK_WN;
0;EW;630;125;190;20;KFVZK_MA;
0;E;840;125;100;20;KFVZK_JPKV7;
132;P;20;150;250;20;FVSF_decyzja;Faktury sprzedaży - zafiskaliz.  (FVS)
0;E;270;150;150;20;FVSF_opis;
0;EW;440;150;190;20;FVSF_WN;
0;EW;630;150;190;20;FVSF_MA;
0;E;840;150;100;20;FVSF_JPKV7;
133;P;20;175;250;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskaliz.  (FKS)
0;E;270;175;150;20;KFVSF_opis;
0;EW;440;175;190;20;KFVSF_WN;
0;EW;630;175;190;20;KFVSF_MA;
0;E;840;175;100;20;KFVSF_JPKV7;
134;P;20;200;250;20;FVSN_decyzja;Faktury sprzedaży - niezafiskaliz.  (FVS)
0;E;270;200;150;20;FVSN_opis;
0;EW;440;200;190;20;FVSN_WN;
0;EW;630;200;190;20;FVSN_MA;
0;E;840;200;100;20;FVSN_JPKV7;
135;P;20;225;250;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskaliz.  (FKS)
0;E;270;225;150;20;KFVSN_opis;
0;EW;440;225;190;20;KFVSN_WN;
0;EW;630;225;190;20;KFVSN_MA;
0;E;840;225;100;20;KFVSN_JPKV7;
136;PU;20;0;0;20;MMP_decyzja;PW - przyjęcie wewnętrzne 
0;EU;270;0;150;20;MMP_opis;
0;EU;440;0;190;20;MMP_WN;
0;EU;630;0;190;20;MMP_MA;
137;PU;20;0;250;20;MMW_decyzja;RW - rozchód wewnętrzny 
0;EU;270;0;150;20;MMW_opis;
0;EU;440;0;190;20;MMW_WN;
0;EU;630;0;190;20;MMW_MA;
138;P;20;250;250;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży  (FVS)
0;E;270;250;150;20;RDF_opis;
0;EW;440;250;190;20;RDF_WN;
0;EW;630;250;190;20;RDF_MA;
0;E;840;250;100;20;RDF_JPKV7;
139;P;20;275;250;20;SMRDF_decyzja;Mies. zest. raportów fiskalnych  (FVS)
0;E;270;275;150;20;SMRDF_opis;
0;EW;440;275;190;20;SMRDF_WN;
0;EW;630;275;190;20;SMRDF_MA;
0;E;840;275;100;20;SMRDF_JPKV7;
140;P;20;300;250;20;MZKRFoFVS_decyzja;Mies. zest. koryg. rap. fisk. o FVS zafisk. (FKS)
0;E;270;300;150;20;MZKRFoFVS_opis;
0;EW;440;300;190;20;MZKRFoFVS_WN;
0;EW;630;300;190;20;MZKRFoFVS_MA;
0;E;840;300;100;20;MZKRFoFVS_JPKV7;
141;P;20;325;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
150;P;20;380;250;20;FVSWALOPL_decyzja;Faktury sprzedaży zagran. opod. w PL
0;E;270;380;150;20;FVSWALOPL_opis;
0;EW;440;380;190;20;FVSWALOPL_WN;
0;EW;630;380;190;20;FVSWALOPL_MA;
0;E;840;380;100;20;FVSWALOPL_JPKV7;
151;P;20;405;250;20;KFVSWALOPL_decyzja;Korekty faktur sprzed. zagran. opod. w PL
0;E;270;405;150;20;KFVSWALOPL_opis;
0;EW;440;405;190;20;KFVSWALOPL_WN;
0;EW;630;405;190;20;KFVSWALOPL_MA;
0;E;840;405;100;20;KFVSWALOPL_JPKV7;
152;P;20;430;250;20;FVSWALNP_decyzja;Faktury sprzedaży zagran. - stawka NP
0;E;270;430;150;20;FVSWALNP_opis;
0;EW;440;430;190;20;FVSWALNP_WN;
0;EW;630;430;190;20;FVSWALNP_MA;
0;E;840;430;100;20;FVSWALNP_JPKV7;
153;P;20;455;250;20;KFVSWALNP_decyzja;Korekty faktur sprzed. zagran. - stawka NP
0;E;270;455;150;20;KFVSWALNP_opis;
0;EW;440;455;190;20;KFVSWALNP_WN;
0;EW;630;455;190;20;KFVSWALNP_MA;
0;E;840;455;100;20;KFVSWALNP_JPKV7;
154;P;20;480;250;20;FVSWALZEROP_decyzja;Faktury sprzedaży zagran. - stawka 0%
0;E;270;480;150;20;FVSWALZEROP_opis;
0;EW;440;480;190;20;FVSWALZEROP_WN;
0;EW;630;480;190;20;FVSWALZEROP_MA;
0;E;840;480;100;20;FVSWALZEROP_JPKV7;
155;P;20;505;250;20;KFVSWALZEROP_decyzja;Korekty faktur sprzed. zagran. - stawka 0%
0;E;270;505;150;20;KFVSWALZEROP_opis;
0;EW;440;505;190;20;KFVSWALZEROP_WN;
0;EW;630;505;190;20;KFVSWALZEROP_MA;
0;E;840;505;100;20;KFVSWALZEROP_JPKV7;
156;P;20;530;250;20;FVSWALOBCA_decyzja;Faktury sprzedaży zagran. - opod. zagr.
0;E;270;530;150;20;FVSWALOBCA_opis;
0;EW;440;530;190;20;FVSWALOBCA_WN;
0;EW;630;530;190;20;FVSWALOBCA_MA;
0;E;840;530;100;20;FVSWALOBCA_JPKV7;
157;P;20;555;250;20;KFVSWALOBCA_decyzja;Korekty faktur sprzed. zagran. - opod zagr.
0;E;270;555;150;20;KFVSWALOBCA_opis;
0;EW;440;555;190;20;KFVSWALOBCA_WN;
0;EW;630;555;190;20;KFVSWALOBCA_MA;
0;E;840;555;100;20;KFVSWALOBCA_JPKV7;
158;P;20;580;250;20;FVZWAL_decyzja;Faktury zakupu zagraniczne
0;E;270;580;150;20;FVZWAL_opis;
0;EW;440;580;190;20;FVZWAL_WN;
0;EW;630;580;190;20;FVZWAL_MA;
0;E;840;580;100;20;FVZWAL_JPKV7;
159;P;20;605;250;20;KFVZWAL_decyzja;Korekty faktur zakupu zagranicznych
0;E;270;605;150;20;KFVZWAL_opis;
0;EW;440;605;190;20;KFVZWAL_WN;
0;EW;630;605;190;20;KFVZWAL_MA;
0;E;840;605;100;20;KFVZWAL_JPKV7;
142;P;980;50;150;20;eksportujMZRD;utwórz plik MZRD
143;P;980;80;150;20;eksportujKNTR;utwórz plik KNTR
149;B;980;120;180;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;980;150;195;40;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego
148;PW;980;190;195;40;wyborKODTONIP;Generuj kod kontrahenta na podstawie NIP
[E06]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar  (FZ)
0;E;335;50;100;20;FVZT_JPKV7;
129;P;20;80;220;20;KFVZT_decyzja;Korekty faktur zakupu - towar  (KZ)
0;E;335;80;100;20;KFVZT_JPKV7;
130;P;20;110;180;20;FVZK_decyzja;Faktury zakupu - koszty  (FZ)
0;E;335;110;100;20;FVZK_JPKV7;
131;P;20;140;220;20;KFVZK_decyzja;Korekty faktur zakupu - koszty  (KZ)
0;E;335;140;100;20;KFVZK_JPKV7;
132;P;20;170;270;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane (do parag.)  (FVS)
0;E;335;170;100;20;FVSF_JPKV7;
133;P;20;200;310;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskalizowanych (KS)
0;E;335;200;100;20;KFVSF_JPKV7;
134;P;20;230;230;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane  (FVS)
0;E;335;230;100;20;FVSN_JPKV7;
135;P;20;260;280;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych  (KS)
0;E;335;260;100;20;KFVSN_JPKV7;
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne 
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny 
138;P;20;290;220;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży  (FVS)
0;E;335;290;100;20;RDF_JPKV7;
139;P;20;320;250;20;SMRDF_decyzja;Miesięczne zest. rap fiskalnych sprzedaży  (FVS)
0;E;335;320;100;20;SMRDF_JPKV7;
140;P;20;350;310;20;MZKRFoFVS_decyzja;Miesięczne zest. korygujące. rap. fisk. o FS zafiskaliz.  (FVS)
0;E;335;350;100;20;MZKRFoFVS_JPKV7;
141;P;20;400;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
142;P;480;50;300;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD
143;P;480;80;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR
149;B;480;120;180;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;480;150;300;40;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego (wymaga zdefiniowania takich samych form płatności w RaksSQL)
145;BZ;275;520;250;25;przyciskZamkniecia;ZAMKNIJ OKNO USTAWIEŃ
[E07]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar  (FVZ)
0;E;310;50;100;20;FVZT_JPKV7;
129;P;20;80;220;20;KFVZT_decyzja;Korekty faktur zakupu - towar  (FZK)
0;E;310;80;100;20;KFVZT_JPKV7;
130;P;20;110;180;20;FVZK_decyzja;Faktury zakupu - koszty  (FVZ)
0;E;310;110;100;20;FVZK_JPKV7;
131;P;20;140;220;20;KFVZK_decyzja;Korekty faktur zakupu - koszty  (FZK)
0;E;310;140;100;20;KFVZK_JPKV7;
132;P;20;170;280;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane (do parag.) (FVS)
0;E;310;170;100;20;FVSF_JPKV7;
133;P;20;200;315;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskalizowanych  (FSK)
0;E;310;200;100;20;KFVSF_JPKV7;
134;P;20;230;240;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane  (FVS)
0;E;310;230;100;20;FVSN_JPKV7;
135;P;20;260;280;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych  (FSK)
0;E;310;260;100;20;KFVSN_JPKV7;
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne 
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny 
138;P;20;290;220;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży  (FVS)
0;E;310;290;100;20;RDF_JPKV7;
139;P;20;320;250;20;SMRDF_decyzja;Miesięczne zest. rap fiskalnych sprzedaży  (FVS)
0;E;310;320;100;20;SMRDF_JPKV7;
140;P;20;350;310;20;MZKRFoFVS_decyzja;Mies. zest. korygujące. rap. fisk. o FS zafiskaliz.  (FSK)
0;E;310;350;100;20;MZKRFoFVS_JPKV7;
141;P;20;400;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
142;P;470;50;300;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD
143;P;470;80;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR
149;B;470;120;180;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;470;150;300;20;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego
145;BZ;275;520;250;25;przyciskZamkniecia;ZAMKNIJ OKNO USTAWIEŃ
[E08]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar (FVZ)
0;E;310;50;100;20;FVZT_JPKV7;
129;P;20;80;220;20;KFVZT_decyzja;Korekty faktur zakupu - towar (FZK)
0;E;310;80;100;20;KFVZT_JPKV7;
130;P;20;110;180;20;FVZK_decyzja;Faktury zakupu - koszty (FVZ)
0;E;310;110;100;20;FVZK_JPKV7;
131;P;20;140;220;20;KFVZK_decyzja;Korekty faktur zakupu - koszty (FZK)
0;E;310;140;100;20;KFVZK_JPKV7;
132;P;20;170;270;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane (do parag.) (FVS)
0;E;310;170;100;20;FVSF_JPKV7;
133;P;20;200;310;20;KFVSF_decyzja;Korekty faktur sprzedaży - zafiskalizowanych (FSK)
0;E;310;200;100;20;KFVSF_JPKV7;
134;P;20;230;230;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane (FVS)
0;E;310;230;100;20;FVSN_JPKV7;
135;P;20;260;280;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych (FSK)
0;E;310;260;100;20;KFVSN_JPKV7;
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne 
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny 
138;P;20;290;220;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży (FVS)
0;E;310;290;100;20;RDF_JPKV7;
139;P;20;320;250;20;SMRDF_decyzja;Miesięczne zest. rap fiskalnych sprzedaży (FVS)
0;E;310;320;100;20;SMRDF_JPKV7;
140;P;20;350;310;20;MZKRFoFVS_decyzja;Mies. zest. korygujące. rap. fisk. o FS zafiskaliz. (FSK)
0;E;310;350;100;20;MZKRFoFVS_JPKV7;
141;P;20;400;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
142;P;470;50;300;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD
143;P;470;75;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR
149;B;470;110;180;25;przyciskFormPlatnosci;Formy płatności w pliku wejściowym
147;PW;470;140;300;20;wyborFORMYPLATNOSCI;Przenieś formy płatności z pliku wejściowego
145;BZ;275;520;250;25;przyciskZamkniecia;ZAMKNIJ OKNO USTAWIEŃ
[E09]
128;P;20;50;180;20;FVZT_decyzja;Faktury zakupu - towar (FZ) -->
0;ER;330;50;150;20;FVZT_kategoria;
0;E;490;50;100;20;FVZT_JPKV7;
129;P;20;80;220;20;KFVZT_decyzja;Korekty faktur zakupu - towar (KFZ) -->
0;ER;330;80;150;20;KFVZT_kategoria;
0;E;490;80;100;20;KFVZT_JPKV7;
130;P;20;110;180;20;FVZK_decyzja;Faktury zakupu - koszty (FZ) -->
0;ER;330;110;150;20;FVZK_kategoria;
0;E;490;110;100;20;FVZK_JPKV7;
131;P;20;140;220;20;KFVZK_decyzja;Korekty faktur zakupu - koszty (KFZ) -->
0;ER;330;140;150;20;KFVZK_kategoria;
0;E;490;140;100;20;KFVZK_JPKV7;
132;P;20;170;270;20;FVSF_decyzja;Faktury sprzedaży - zafiskalizowane (do par.) (FS) -->
0;ER;330;170;150;20;FVSF_kategoria;
0;E;490;170;100;20;FVSF_JPKV7;
133;P;20;200;290;20;KFVSF_decyzja;Korekty faktury sprzedaży - zafiskaliz. (do par.) (KFS) -->
0;ER;330;200;150;20;KFVSF_kategoria;
0;E;490;200;100;20;KFVSF_JPKV7;
134;P;20;230;250;20;FVSN_decyzja;Faktury sprzedaży - niezafiskalizowane (FS) -->
0;ER;330;230;150;20;FVSN_kategoria;
0;E;490;230;100;20;FVSN_JPKV7;
135;P;20;260;290;20;KFVSN_decyzja;Korekty faktur sprzedaży - niezafiskalizowanych (KFS) -->
0;ER;330;260;150;20;KFVSN_kategoria;
0;E;490;260;100;20;KFVSN_JPKV7;
136;PU;20;290;160;20;MMP_decyzja;PW - przyjęcie wewnętrzne -->
0;ERU;330;290;150;20;MMP_kategoria;
137;PU;20;320;160;20;MMW_decyzja;RW - rozchód wewnętrzny -->
0;ERU;330;320;150;20;MMW_kategoria;
138;P;20;290;250;20;RDF_decyzja;Raporty fiskalne dobowe sprzedaży (PA) -->
0;ER;330;290;150;20;RDF_kategoria;
0;E;490;290;100;20;RDF_JPKV7;
139;P;20;320;300;20;SMRDF_decyzja;Miesięczne zestawienie. raportów fiskalnych sprzed. (PA) -->
0;ER;330;320;150;20;SMRDF_kategoria;
0;E;490;320;100;20;SMRDF_JPKV7;
140;P;20;350;285;20;MZKRFoFVS_decyzja;Mies. zest. korygujące. rap. fisk. o FVS zafiskal. (PA) -->
0;ER;330;350;150;20;MZKRFoFVS_kategoria;
0;E;490;350;100;20;MZKRFoFVS_JPKV7;
141;P;20;400;280;20;FVSF_tylkoNIP;Faktury sprzed. zafiskalizowane - tylko zawierające NIP
142;P;620;50;320;20;eksportujMZRD;Utwórz plik Miesięczne Zest. Raporów Dobowych - MZRD.csv
143;P;620;80;300;20;eksportujKNTR;Utwórz plik z danymi kontrahentów - KNTR.csv
145;BZ;375;520;250;25;przyciskZamkniecia;ZAMKNIJ OKNO USTAWIEŃ
)";

}  // namespace testy
