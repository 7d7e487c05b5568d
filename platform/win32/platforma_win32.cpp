// Szew platformy nad prawdziwym Win32 (wywołania ANSI, strona kodowa 1250).
#include <windows.h>
#include <commdlg.h>
#include <fcntl.h>
#include <io.h>

#include <vector>

#include "platform/operator_skryptowy.h"
#include "platform/platforma.h"

// These checks fail the build unless the platform's dialog flags and answers equal the Win32
// values, which lets pokazKomunikat pass them to MessageBoxA and return its result unconverted.
static_assert(platforma::KOM_TAK_NIE == MB_YESNO && platforma::KOM_OK_ANULUJ == MB_OKCANCEL);
static_assert(platforma::KOM_IKONA_BLAD == MB_ICONERROR && platforma::KOM_IKONA_OSTRZEZENIE == MB_ICONWARNING);
static_assert(platforma::KOM_IKONA_INFORMACJA == MB_ICONINFORMATION && platforma::KOM_MODALNY_ZADANIA == MB_TASKMODAL);
static_assert(platforma::ODP_TAK == IDYES && platforma::ODP_NIE == IDNO && platforma::ODP_OK == IDOK);
static_assert(platforma::KOM_DRUGI_PRZYCISK_DOMYSLNY == MB_DEFBUTTON2);

namespace platforma {

namespace {
// The last cursor requested through ustawKursor; biezacyKursor reports this value, not whatever
// cursor the system currently shows.
Kursor kursor = Kursor::strzalka;

HWND okno(Uchwyt u) { return static_cast<HWND>(u); }
}  // namespace

// When a scripted operator is active it answers instead of a real message box, receiving the same
// owner, texts and flags.
int pokazKomunikat(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul, unsigned flagi) {
    if (auto* op = OperatorSkryptowy::aktywny()) return op->obsluzKomunikat(wlasciciel, tekst, tytul, flagi);
    return MessageBoxA(okno(wlasciciel), tekst.c_str(), tytul.c_str(), flagi);
}

bool wybierzPlikDoOtwarcia(Uchwyt wlasciciel, const std::string& filtr, const std::string& domyslneRozszerzenie,
                           std::string& sciezka) {
    // With an active operator there are two modes: the request is either recorded and the real
    // dialog below is still shown, or the operator supplies the path itself and no dialog appears.
    auto* op = OperatorSkryptowy::aktywny();
    if (op && op->prawdziweOknoWyboruPliku) {
        op->wyboryPlikow.push_back({wlasciciel, filtr, domyslneRozszerzenie});
    } else if (op) {
        auto wybor = op->obsluzWyborPliku(wlasciciel, filtr, domyslneRozszerzenie);
        if (!wybor) return false;
        sciezka = *wybor;
        // A scripted choice also makes the chosen file's folder the current directory, so later
        // relative paths behave as after a choice made in the real dialog.
        ustawBiezacyKatalog(folderSciezki(sciezka));
        return true;
    }
    std::string filtrZeZnakamiZerowymi = filtr;
    // OPENFILENAME needs a filter of NUL-separated pairs ending in a double NUL; the two appended
    // zeros guarantee that ending even if the caller's filter lacks one.
    filtrZeZnakamiZerowymi.append(2, '\0');
    // The buffer is all zeros, so the dialog opens with no initial file name; nMaxFile below is
    // this size in characters.
    std::vector<char> bufor(MAX_PATH * 4, '\0');
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = okno(wlasciciel);
    ofn.lpstrFilter = filtrZeZnakamiZerowymi.c_str();
    ofn.lpstrFile = bufor.data();
    ofn.nMaxFile = static_cast<DWORD>(bufor.size());
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // An empty extension is passed as nullptr, so no extension is added to a name typed without
    // one.
    ofn.lpstrDefExt = domyslneRozszerzenie.empty() ? nullptr : domyslneRozszerzenie.c_str();
    // On cancel or error the caller's path stays unchanged.
    if (!GetOpenFileNameA(&ofn)) return false;
    sciezka = bufor.data();
    return true;
}

std::string pobierzTekstOkna(Uchwyt k) {
    const int dlugosc = GetWindowTextLengthA(okno(k));
    // A length of zero or an error gives an empty string without reading the text.
    if (dlugosc <= 0) return {};
    std::vector<char> bufor(static_cast<std::size_t>(dlugosc) + 1, '\0');
    const int przeczytane = GetWindowTextA(okno(k), bufor.data(), dlugosc + 1);
    // The count actually read is used, not the length asked for earlier, because the text can be
    // shorter than that estimate.
    return std::string(bufor.data(), przeczytane > 0 ? static_cast<std::size_t>(przeczytane) : 0);
}

void ustawTekstOkna(Uchwyt k, const std::string& tekst) { SetWindowTextA(okno(k), tekst.c_str()); }

// Only BST_CHECKED counts; an indeterminate three-state box reads as unchecked.
bool czyZaznaczona(Uchwyt k) { return SendMessageA(okno(k), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ustawZaznaczenie(Uchwyt k, bool zaznaczona) {
    SendMessageA(okno(k), BM_SETCHECK, zaznaczona ? BST_CHECKED : BST_UNCHECKED, 0);
}

int wybranyElementListy(Uchwyt k) {
    const LRESULT wynik = SendMessageA(okno(k), CB_GETCURSEL, 0, 0);
    return wynik == CB_ERR ? -1 : static_cast<int>(wynik);
}

// The length excludes the terminating NUL; -1 covers an invalid index.
int dlugoscElementuListy(Uchwyt k, int indeks) {
    const LRESULT wynik = SendMessageA(okno(k), CB_GETLBTEXTLEN, static_cast<WPARAM>(indeks), 0);
    return wynik == CB_ERR ? -1 : static_cast<int>(wynik);
}

std::string tekstElementuListy(Uchwyt k, int indeks) {
    const int dlugosc = dlugoscElementuListy(k, indeks);
    if (dlugosc < 0) return {};
    std::vector<char> bufor(static_cast<std::size_t>(dlugosc) + 1, '\0');
    // The buffer has one extra byte for the NUL, and the string is taken up to the first NUL.
    SendMessageA(okno(k), CB_GETLBTEXT, static_cast<WPARAM>(indeks), reinterpret_cast<LPARAM>(bufor.data()));
    return std::string(bufor.data());
}

int liczbaElementowListy(Uchwyt k) {
    const LRESULT wynik = SendMessageA(okno(k), CB_GETCOUNT, 0, 0);
    // An error is reported as an empty list.
    return wynik == CB_ERR ? 0 : static_cast<int>(wynik);
}

int dodajElementListy(Uchwyt k, const std::string& tekst) {
    // The result is the new item's index, or negative when adding fails.
    return static_cast<int>(SendMessageA(okno(k), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst.c_str())));
}

void wybierzElementListy(Uchwyt k, int indeks) { SendMessageA(okno(k), CB_SETCURSEL, static_cast<WPARAM>(indeks), 0); }

int znajdzElementListy(Uchwyt k, const std::string& poczatek) {
    // An empty prefix returns -1 without querying the control; otherwise the match is a
    // case-insensitive prefix search.
    if (poczatek.empty()) return -1;
    const LRESULT wynik = SendMessageA(okno(k), CB_FINDSTRING, 0, reinterpret_cast<LPARAM>(poczatek.c_str()));
    return wynik == CB_ERR ? -1 : static_cast<int>(wynik);
}

void wyczyscListe(Uchwyt k) { SendMessageA(okno(k), CB_RESETCONTENT, 0, 0); }

int pikseleNaCalPionowo(Uchwyt kontekst) { return GetDeviceCaps(static_cast<HDC>(kontekst), LOGPIXELSY); }

Uchwyt utworzCzcionke(const OpisCzcionki& opis) {
    // The face name must leave room for the NUL in lfFaceName: with LF_FACESIZE 32, a 31-character
    // name is accepted and a 32-character one returns nullptr.
    if (opis.nazwa.size() >= LF_FACESIZE) return nullptr;
    LOGFONTA lf{};
    // The rest of lfFaceName is still zero from value-initialisation, so the copied name is
    // terminated.
    for (std::size_t i = 0; i < opis.nazwa.size(); ++i) lf.lfFaceName[i] = opis.nazwa[i];
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = opis.wysokosc;
    lf.lfWeight = opis.waga;
    lf.lfItalic = opis.kursywa ? 1 : 0;
    // The caller owns the returned font and releases it with usunCzcionke.
    return CreateFontIndirectA(&lf);
}

void usunCzcionke(Uchwyt czcionka) {
    if (czcionka) DeleteObject(static_cast<HGDIOBJ>(czcionka));
}

void ustawKursor(Kursor nowy) {
    kursor = nowy;
    // Every value other than czekanie shows the arrow.
    SetCursor(LoadCursorA(nullptr, nowy == Kursor::czekanie ? IDC_WAIT : IDC_ARROW));
}

Kursor biezacyKursor() { return kursor; }

// Paths need no conversion on this platform.
std::string sciezkaSystemowa(const std::string& sciezka) { return sciezka; }

std::string biezacyKatalog() {
    // Asked with size zero, the call returns the required size including the NUL; zero means
    // failure.
    const DWORD dlugosc = GetCurrentDirectoryA(0, nullptr);
    if (dlugosc == 0) return {};
    std::vector<char> bufor(dlugosc + 1, '\0');
    GetCurrentDirectoryA(static_cast<DWORD>(bufor.size()), bufor.data());
    return std::string(bufor.data());
}

bool ustawBiezacyKatalog(const std::string& katalog) { return SetCurrentDirectoryA(katalog.c_str()) != 0; }

PrzeszkodaZapisu zastapPlik(const std::string& zrodlo, const std::string& cel) {
    // Write-through makes the call return only after the move has reached the disk.
    if (MoveFileExA(zrodlo.c_str(), cel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return PrzeszkodaZapisu::brak;
    // The error code is saved first, because the calls below overwrite the last error.
    const DWORD blad = GetLastError();
    const DWORD atrybuty = GetFileAttributesA(cel.c_str());
    // A folder at the target name is reported first, whatever the error code was.
    if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY))
        return PrzeszkodaZapisu::folderONazwie;
    if (blad == ERROR_SHARING_VIOLATION || blad == ERROR_LOCK_VIOLATION) return PrzeszkodaZapisu::plikWUzyciu;
    // Odmowa dostępu bywa też skutkiem otwarcia gdzie indziej: plik, którego nie da się otworzyć do usunięcia przy
    // pełnym współdzieleniu, trzyma inny program.
    const HANDLE proba = CreateFileA(cel.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    // If the target opens for deletion under full sharing, nothing holds it, so the failure has
    // some other cause; the probe handle is closed at once.
    if (proba != INVALID_HANDLE_VALUE) {
        CloseHandle(proba);
        return PrzeszkodaZapisu::inna;
    }
    // A sharing violation on the probe means another program keeps the file open.
    return GetLastError() == ERROR_SHARING_VIOLATION ? PrzeszkodaZapisu::plikWUzyciu : PrzeszkodaZapisu::inna;
}

std::FILE* utworzNowyPlik(const std::string& sciezka, bool& zajeta) {
    // zajeta is cleared first so that it is true only when the name is already taken.
    zajeta = false;
    // CREATE_NEW: nie otwiera niczego, co już jest. Współdzielenie jak przy fopen.
    const HANDLE uchwyt = CreateFileA(sciezka.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (uchwyt == INVALID_HANDLE_VALUE) {
        const DWORD blad = GetLastError();
        // Besides the two exists errors, any entry whose attributes can be read, such as a folder,
        // also counts as taken.
        zajeta = blad == ERROR_FILE_EXISTS || blad == ERROR_ALREADY_EXISTS ||
                 GetFileAttributesA(sciezka.c_str()) != INVALID_FILE_ATTRIBUTES;
        return nullptr;
    }
    // On success the CRT descriptor owns the handle, so closing the descriptor or the FILE closes
    // the handle too.
    const int deskryptor = _open_osfhandle(reinterpret_cast<intptr_t>(uchwyt), _O_WRONLY | _O_BINARY);
    if (deskryptor < 0) {
        CloseHandle(uchwyt);
        // The handle is still ours here; after closing it the just-created empty file is deleted
        // so the name is not left taken.
        DeleteFileA(sciezka.c_str());
        return nullptr;
    }
    std::FILE* plik = _fdopen(deskryptor, "wb");
    if (!plik) {
        // Closing the descriptor also closes the handle, after which the empty file is deleted.
        _close(deskryptor);
        DeleteFileA(sciezka.c_str());
    }
    return plik;
}

bool usunPlik(const std::string& sciezka) { return DeleteFileA(sciezka.c_str()) != 0; }

namespace {
// Tożsamość pliku: numer seryjny woluminu i indeks pliku; false, gdy pliku nie da się otworzyć.
bool tozsamoscPliku(const std::string& sciezka, BY_HANDLE_FILE_INFORMATION& opis) {
    // Bez prawa odczytu i z każdym współdzieleniem: wystarczy do opisu, także pliku otwartego gdzie indziej.
    // FILE_FLAG_BACKUP_SEMANTICS otwiera i folder.
    const HANDLE plik = CreateFileA(sciezka.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (plik == INVALID_HANDLE_VALUE) return false;
    const bool jest = GetFileInformationByHandle(plik, &opis) != 0;
    CloseHandle(plik);
    return jest;
}
}  // namespace

// Files match by volume serial number and 64-bit file index, so two different paths to one file
// compare equal; a path that cannot be opened, including a missing one, gives false.
bool tenSamPlik(const std::string& pierwsza, const std::string& druga) {
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    if (!tozsamoscPliku(pierwsza, a) || !tozsamoscPliku(druga, b)) return false;
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace platforma
