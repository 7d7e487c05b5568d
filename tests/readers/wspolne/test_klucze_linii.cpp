#include "readers/wspolne/klucze_linii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/wspolne/wartosc_klucza.h"

namespace {

// Klucze wypisane raz dają to samo co szukanie w tekście wprost, dla każdego klucza i każdego tekstu
// (początek tekstu jako początek linii, odstępy przed kluczem, klucz w dłuższym kluczu, CR przed LF,
// brak '=', powtórzenia (wygrywa pierwsze), wielkość liter, klucze z odstępem na początku albo z '=').
TEST(KluczeLinii, JakSzukanieWprost) {
    std::vector<std::string> teksty = {
        "",
        "kod =A",
        "kod =A\nkod =B\n\tkod =C",
        "wkwota =120\nkwota =480\n\t dozaplaty =7\nx nazwa =A\nid=1\nid =2\nkurs\n",
        "\r\n  khnazwa =Firma = druga\r\n\tkhnip =\r\nkh nip =1\n=bez klucza\n \t\n",
        "Rejestr{\n\t\tstawka =23%\n\t}\nstawka =8\nJPK_V7 =MPP\nuwagi =x JPK_V7 =GTU\nJPK_V7 =SW\n",
        "a =1\nb\n=\n  =2\n data  =3\ndata =4",
        // Wielkość liter, '=' i CR w wartości, tekst kończący się na '=' albo w kluczu, długości tekstu 16 i 32.
        "Kod =1\nKOD =2\nkod =3=4\r\nkod =5\nkod =",
        "x =0123456789ab\n",
        "0123456789abc =1\nx =0123456789\n",
        "kwota =1\nkwota",
        "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tkurs =4\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t =5\nkurs =6",
    };
    std::vector<std::string> klucze = {"kod ", "kwota ", "wkwota ", "dozaplaty ", "nazwa ", "id ", "kurs ",
                                             "khnazwa ", "khnip ", "kh nip ", "stawka ", "JPK_V7 ", "a ", "b",
                                             "data ", "data", " data ", "a =", "x nazwa ", "\tkod ",
                                             "Kod ", "KOD ", "x ", "0123456789abc ", "kwota", "0"};
    // Linie dłuższe niż 32 bajty: '=' i LF daleko od początku, długi klucz, same odstępy przed kluczem.
    const std::string dlugiKlucz = "bardzo dlugi klucz linii " + std::string(30, 'x') + " ";
    teksty.push_back("\t" + dlugiKlucz + "=1\n" + dlugiKlucz + "=2\r\nkod =" + std::string(50, 'y') + "\nkod =3");
    teksty.push_back(std::string(40, '\t') + "kod =" + std::string(40, ' ') + "\n" + std::string(70, ' ') +
                     "\nkwota =1");
    teksty.push_back("x" + std::string(60, 'z') + "\n" + std::string(45, ' ') + "kod =" + std::string(45, '='));
    klucze.push_back(dlugiKlucz);
    klucze.push_back("x" + std::string(60, 'z'));
    // Długi blok: te same klucze wiele razy, w różnej kolejności, z odstępami i bez '=' (długie listy koszyków).
    std::string dlugi;
    for (int i = 0; i < 300; ++i)
        dlugi += (i % 3 ? "\t" : "") + std::string(i % 7 ? "k" : "data ") + std::to_string(i % 41) +
                 (i % 5 ? " =" : " ") + std::to_string(i) + (i % 11 ? "\r\n" : "\n");
    teksty.push_back(dlugi);
    for (int i = 0; i < 41; i += 4) klucze.push_back("k" + std::to_string(i) + " ");
    klucze.push_back("data 7 ");
    for (const std::string& tekst : teksty) {
        const KluczeLinii kluczeLinii(tekst);
        for (const std::string& klucz : klucze) {
            EXPECT_EQ(kluczeLinii.wartosc(klucz), wartoscKluczaLinii(tekst, klucz)) << tekst << "|" << klucz;
            EXPECT_EQ(kluczeLinii.wartosci(klucz), wartosciKluczaLinii(tekst, klucz)) << tekst << "|" << klucz;
            EXPECT_EQ(kluczeLinii.zawiera(klucz), !wartosciKluczaLinii(tekst, klucz).empty()) << tekst << "|" << klucz;
        }
        // Kilka kluczy prostych naraz (także powtórzony klucz na liście).
        const std::vector<std::string_view> proste = {"kod ", "kwota ", "wkwota ", "khnip ", "kh nip ", "stawka ",
                                                      "JPK_V7 ", "data ", "data", "a ", "b", "kod ", "x nazwa "};
        std::vector<std::string_view> wartosci(proste.size(), "?");
        pierwszeWartosciKluczy(tekst, proste, wartosci);
        for (std::size_t i = 0; i < proste.size(); ++i)
            EXPECT_EQ(wartosci[i], wartoscKluczaLinii(tekst, proste[i])) << tekst << "|" << proste[i];
    }
}

}  // namespace
