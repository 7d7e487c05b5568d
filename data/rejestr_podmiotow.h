// Rejestr podmiotów (klientów biura) z pliku "Pdmklc.zln" i bieżący podmiot.
// Okna dodawania i modyfikacji wołają dodajPodmiot / modyfikujPodmiot, a potem zapisz().
#pragma once

#include <string>
#include <vector>

#include "platform/platforma.h"

class RejestrPodmiotow {
public:
    // Czyta plik katalogRoboczy\Pdmklc.zln i dodaje nazwy do listy podmiotów (może być null).
    explicit RejestrPodmiotow(platforma::Uchwyt listaPodmiotow = nullptr);
    // Niczego nie zapisuje: plik zmienia się tylko przy dodaniu, modyfikacji i usunięciu.
    ~RejestrPodmiotow();
    RejestrPodmiotow(const RejestrPodmiotow&) = delete;
    RejestrPodmiotow& operator=(const RejestrPodmiotow&) = delete;

    // Zapisuje wszystkie wiersze; true przy błędzie zapisu.
    bool zapisz();

    // Argument: nazwa;kod wejścia;kod wyjścia. Wynik 0 dodano, 1 pusta nazwa, 2 nazwa już istnieje.
    // Plik zapisuje wołający.
    int dodajPodmiot(std::string linia);
    // Zmienia nazwę i formaty bieżącego podmiotu (wiersz o jego id). Wynik 0 zmieniono, 1 pusta nazwa,
    // 2 nazwa należy do innego podmiotu (odmowa z komunikatem), 3 brak bieżącego podmiotu.
    // Plik zapisuje wołający.
    int modyfikujPodmiot(const std::string& nowaNazwa, const std::string& kodWejscia, const std::string& kodWyjscia);
    // Czyści listę podmiotów i wpisuje do niej nazwy ze wszystkich wierszy.
    void odswiezListePodmiotow();
    // Usuwa bieżący podmiot (po id) wraz z jego wierszami bazy kontrahentów; zapisuje oba pliki.
    void usunPodmiot();
    // Bieżącym staje się podmiot o nazwie wybranej na liście podmiotów ("": bez wyboru, żaden podmiot; przy
    // powtórzonej nazwie ostatni wiersz); poprzednia baza kontrahentów jest zapisywana, a nowa budowana dla id
    // wybranego podmiotu.
    void wybierzPodmiot(const std::string& wybrana);

    std::vector<std::string> liniePodmiotow;  // wiersze pliku, dosłownie, w kolejności pliku
    std::string nazwaPodmiotu;                // "" = nie wybrano podmiotu
    std::string idPodmiotu;
    std::string domyslnyKodWejscia;
    std::string domyslnyKodWyjscia;
    long long najwyzszyIdPodmiotu = 0;
    std::string sciezkaPliku;
    platforma::Uchwyt listaPodmiotow = nullptr;
    platforma::Uchwyt oknoDodajPodmiot = nullptr;
    platforma::Uchwyt oknoModyfikujPodmiot = nullptr;
};

// Jedyny rejestr podmiotów; właścicielem jest okno główne.
extern RejestrPodmiotow* podmioty;
