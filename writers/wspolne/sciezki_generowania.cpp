/*
 * Derives the files one export run will write. The output file goes into the folder of
 * sciezkaPlikuWejsciowego, and KNTR and MZRD go beside it when their switches are on. The output
 * name is the variant prefix, the given or default name, and the variant extension.
 */
#include "writers/wspolne/sciezki_generowania.h"

#include "data/stan_aplikacji.h"
#include "settings/c4_exp_ustawienia.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/wariant_eksportu.h"

namespace {

constexpr const char* NAZWA_DOMYSLNA = "Plik_wyjściowy";

}  // namespace

SciezkiGenerowania sciezkiGenerowania(const c4_Exp_Ustawienia& ustawienia, const WariantEksportu& wariant,
                                      std::string_view nazwaPliku) {
    SciezkiGenerowania sciezki;
    const std::string_view nazwa = nazwaPliku.empty() ? std::string_view(NAZWA_DOMYSLNA) : nazwaPliku;
    // Ścieżka bez separatora: plik trafia do bieżącego katalogu.
    const std::size_t separator = sciezkaPlikuWejsciowego.find_last_of("\\/");
    // For "C:\dane\wej.txt" the last separator is at index 7, so the folder is "C:\dane\",
    // including the separator.
    if (separator != std::string::npos) sciezki.folder = sciezkaPlikuWejsciowego.substr(0, separator + 1);
    sciezki.wyjsciowy = sciezki.folder;
    sciezki.wyjsciowy.append(wariant.przedrostek).append(nazwa).append(wariant.rozszerzenie);
    // Helper files reuse the same folder, so an input path without a folder puts them in the
    // current directory too.
    if (przelacznikWlaczony(ustawienia.eksportujKNTR)) sciezki.pomocnicze.push_back(sciezki.folder + NAZWA_PLIKU_KNTR);
    if (przelacznikWlaczony(ustawienia.eksportujMZRD)) sciezki.pomocnicze.push_back(sciezki.folder + NAZWA_PLIKU_MZRD);
    return sciezki;
}
