#include "platform/szukanie_bajtow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Wyszukiwanie wzoru blokami daje to samo co zwykłe szukanie: każdy początek szukania, wzorce z bajtami
// częstymi w tekście, trafienia w ostatnich bajtach (za ostatnim pełnym blokiem) i wzorce dłuższe od tekstu.
TEST(SzukanieWzoru, JakZwykleSzukanie) {
    const std::string_view wzory[] = {"<dokument", "</dokument>", "dokumenty ", "<<", "ab", "a", "", "<d<d<d<d<d<d"};
    const std::string alfabet = "<>/dokumenty ab";
    std::mt19937 los(37);
    for (int proba = 0; proba < 400; ++proba) {
        std::string t(static_cast<std::size_t>(los() % 90), '\0');
        for (char& c : t) c = alfabet[los() % alfabet.size()];
        // Część tekstów z wstawionym wzorcem w losowym miejscu, także na samym końcu.
        const std::string_view wstawiany = wzory[los() % std::size(wzory)];
        if (proba % 2 == 0 && wstawiany.size() <= t.size()) {
            const std::size_t wolne = t.size() - wstawiany.size();
            const std::size_t miejsce = proba % 4 == 0 ? wolne : los() % (wolne + 1);
            t.replace(miejsce, wstawiany.size(), wstawiany);
        }
        for (std::string_view wzor : wzory) {
            for (std::size_t od = 0; od <= t.size() + 1; ++od) {
                ASSERT_EQ(szukanie::znajdz(t.data(), t.size(), od, wzor), std::string_view(t).find(wzor, od))
                    << t << " | " << wzor << " | " << od;
            }
        }
    }
}

// Kandydaci po bajtach z wybranych miejsc wzoru (a, b) i każde wystąpienie po kolei (następne za końcem
// poprzedniego) dają to samo co zwykłe szukanie; obsługa może przepisywać bajty przed wystąpieniem.
TEST(SzukanieWzoru, WybraneBajtyIKazdeWystapienieJakZwykleSzukanie) {
    struct Wzor {
        std::string_view tekst;
        std::size_t a, b;
    };
    const Wzor wzory[] = {{"<dokument", 1, 8}, {"tns:", 0, 3}, {"aa", 0, 1}, {"abab", 1, 3}, {"<d<d<d", 2, 5}};
    const std::string alfabet = "<>/dokumentyab:s ";
    std::mt19937 los(41);
    for (int proba = 0; proba < 600; ++proba) {
        std::string t(static_cast<std::size_t>(los() % 120), '\0');
        for (char& c : t) c = alfabet[los() % alfabet.size()];
        for (const Wzor& w : wzory) {
            if (proba % 2 == 0 && w.tekst.size() <= t.size())
                t.replace(los() % (t.size() - w.tekst.size() + 1), w.tekst.size(), w.tekst);
            for (std::size_t od = 0; od <= t.size() + 1; ++od)
                ASSERT_EQ(szukanie::znajdz(t.data(), t.size(), od, w.tekst, w.a, w.b), std::string_view(t).find(w.tekst, od))
                    << t << " | " << w.tekst << " | " << od;
            std::vector<std::size_t> oczekiwane, wystapienia;
            for (std::size_t p = t.find(w.tekst); p != std::string::npos; p = t.find(w.tekst, p + w.tekst.size()))
                oczekiwane.push_back(p);
            // Jak usuwanie prefiksu w miejscu: bajty przed wystąpieniem przesuwane na początek.
            std::string kopia = t;
            std::size_t zapis = 0, od = 0;
            szukanie::dlaKazdegoWystapienia(kopia.data(), kopia.size(), 0, w.tekst, [&](std::size_t p) {
                wystapienia.push_back(p);
                std::memmove(kopia.data() + zapis, kopia.data() + od, p - od);
                zapis += p - od;
                od = p + w.tekst.size();
            });
            ASSERT_EQ(wystapienia, oczekiwane) << t << " | " << w.tekst;
        }
    }
}

// Fragment wielkimi literami: litery a-z tekstu liczą się jak A-Z, inne bajty (także '@' i '`' o bit 0x20 od
// liter i bajty od 0x80) dokładnie.
TEST(SzukanieWzoru, WielkimiLiteramiAsciiJakZwykleSzukanie) {
    const std::string_view fragmenty[] = {"FAKTURA", "VAT-23", "A", "@", "[X]", "\xa5Z", ""};
    const std::string alfabet = "faktur FAKTUvVAT-23@`[]{}xX\xa5\xb9z";
    const auto wielkimi = [](std::string t) {
        for (char& c : t)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return t;
    };
    std::mt19937 los(43);
    for (int proba = 0; proba < 800; ++proba) {
        std::string t(static_cast<std::size_t>(los() % 80), '\0');
        for (char& c : t) c = alfabet[los() % alfabet.size()];
        for (const std::string_view f : fragmenty) {
            if (proba % 3 == 0 && f.size() <= t.size()) {
                std::string wstawka(f);
                for (char& c : wstawka)
                    if (c >= 'A' && c <= 'Z' && los() % 2) c = static_cast<char>(c + 32);
                t.replace(los() % (t.size() - f.size() + 1), f.size(), wstawka);
            }
            const std::string duze = wielkimi(t);
            for (std::size_t od = 0; od <= t.size(); ++od)
                ASSERT_EQ(szukanie::znajdzWielkimiAscii(t.data(), t.size(), od, f), std::string_view(duze).find(f, od))
                    << t << " | " << f << " | " << od;
        }
    }
}
