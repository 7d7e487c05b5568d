/*
 * Tests the Dokument record through its field tables, polaTekstoweDokumentu and
 * polaLiczboweDokumentu, which give each field a name, a member pointer and a role, so most checks
 * loop over the tables instead of naming fields. The tests cover table order against memory
 * layout, the roles, defaults and copying, and scalDokument. They also cover adding and
 * subtracting documents into a summary document one at a time or as a batch, where the batch must
 * match sequential calls bit for bit. ListaDokumentow is checked for counting and for release
 * through zwolnijListeDokumentow.
 */
#include "model/dokument.h"
#include "model/lista_dokumentow.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <span>
#include <vector>
#include <string>

namespace {

// Dokument z różnymi wartościami wszystkich kwot: pole i ma wartość (i + 1) * mnoznik.
Dokument dokumentZKwotami(double mnoznik) {
    // Numeric field i gets (i + 1) * mnoznik, so with mnoznik 100 the field at index 88,
    // VATZakupuZW, holds 8900, and each field's origin can be read from its value.
    Dokument d;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) d.*polaLiczboweDokumentu[i].pole = (i + 1) * mnoznik;
    return d;
}

}  // namespace

TEST(Dokument, OpisPolWKolejnosciRekordu) {
    // Kolejność opisów odpowiada kolejności pól w pamięci, każde pole raz.
    Dokument d;
    const char* poprzedni = nullptr;
    for (const auto& opis : polaTekstoweDokumentu) {
        // Addresses are compared as char pointers because text and numeric fields have different
        // types; rising addresses mean the tables follow declaration order.
        const char* adres = reinterpret_cast<const char*>(&(d.*opis.pole));
        if (poprzedni) {
            EXPECT_LT(poprzedni, adres) << opis.nazwa;
        }
        poprzedni = adres;
    }
    for (const auto& opis : polaLiczboweDokumentu) {
        const char* adres = reinterpret_cast<const char*>(&(d.*opis.pole));
        // There is no null check here: the first numeric field is compared with the last text
        // field, so every text field must lie before every numeric one.
        EXPECT_LT(poprzedni, adres) << opis.nazwa;
        poprzedni = adres;
    }
    EXPECT_STREQ(polaTekstoweDokumentu[0].nazwa, "rodzTrans");
    EXPECT_STREQ(polaTekstoweDokumentu[10].nazwa, "nazwaKrótka");
    EXPECT_STREQ(polaTekstoweDokumentu[24].nazwa, "waluta");
    const std::pair<std::size_t, const char*> liczbowe[] = {
        {0, "kursWaluty"},        {5, "pozostaloDoZaplaty"},       {15, "nettoOBCA1"},
        {24, "VATNP"},            {25, "VATOBCA1_stawka"},         {26, "VATOBCA1_kwota"},
        {36, "bruttoOBCA1"},      {37, "sumaNetto_WWalucie"},      {61, "VATOBCA1_stawka_WWalucie"},
        {72, "bruttoOBCA1_WWalucie"}, {73, "nettoZakupu23"},       {81, "VATZakupu23"},
        {88, "VATZakupuZW"},      {89, "sumaNettoZakupu"},         {91, "sumaBruttoZakupu"},
    };
    for (const auto& [i, nazwa] : liczbowe) EXPECT_STREQ(polaLiczboweDokumentu[i].nazwa, nazwa);
    std::set<std::string> nazwy;
    for (const auto& opis : polaLiczboweDokumentu) nazwy.insert(opis.nazwa);
    // The numeric table's names yield 92 distinct entries, with sumaBruttoZakupu at index 91.
    EXPECT_EQ(nazwy.size(), 92u);
}

// Role łączenia dokumentów stoją przy polach, nie na przedziałach numerów: pole dopisane między daty albo sumy
// zakupu łączy się jak zwykłe.
TEST(Dokument, RolePolZListyPol) {
    // Roles are collected in table order, so the expected vectors also fix the relative order of
    // those fields.
    std::vector<std::string> daty, przeliczniki, sumyZakupu;
    for (const auto& opis : polaTekstoweDokumentu)
        if (opis.rola == RolaTekstu::data) daty.push_back(opis.nazwa);
    for (const auto& opis : polaLiczboweDokumentu) {
        if (opis.rola == RolaKwoty::przelicznik) przeliczniki.push_back(opis.nazwa);
        if (opis.rola == RolaKwoty::sumaZakupu) sumyZakupu.push_back(opis.nazwa);
    }
    EXPECT_EQ(daty, (std::vector<std::string>{"dataWystawienia", "dataSprzedazy", "dataWplywu", "terminZaplaty"}));
    EXPECT_EQ(przeliczniki,
              (std::vector<std::string>{"kursWaluty", "VATOBCA1_stawka", "VATOBCA1_stawka_WWalucie"}));
    EXPECT_EQ(sumyZakupu, (std::vector<std::string>{"sumaNettoZakupu", "sumaVATZakupu", "sumaBruttoZakupu"}));
}

TEST(Dokument, WartosciDomyslneIKopia) {
    // Defaults: every text is empty, kursWaluty is 1.0 and the other 91 numeric fields are zero.
    const Dokument d = utworzDokument();
    for (const auto& opis : polaTekstoweDokumentu) EXPECT_EQ(d.*opis.pole, "") << opis.nazwa;
    EXPECT_EQ(d.kursWaluty, 1.0);
    int zera = 0;
    for (const auto& opis : polaLiczboweDokumentu) zera += (d.*opis.pole == 0.0);
    EXPECT_EQ(zera, 91);
    EXPECT_EQ(d.sumaBruttoZakupu, 0.0);

    Dokument zrodlo = dokumentZKwotami(1.0);
    zrodlo.nazwaKrotka = "Firma";
    // The copy must not follow later changes to the source; sumaNetto sits at index 1, hence 2.0
    // from mnoznik 1.
    Dokument kopia = kopiujDokument(zrodlo);
    zrodlo.nazwaKrotka = "Inna";
    zrodlo.sumaNetto = -5;
    EXPECT_EQ(kopia.nazwaKrotka, "Firma");
    EXPECT_EQ(kopia.sumaNetto, 2.0);
}

TEST(Dokument, Scalenie) {
    Dokument d = dokumentZKwotami(1.0);
    for (const auto& opis : polaTekstoweDokumentu) d.*opis.pole = "x";
    Dokument inny = dokumentZKwotami(100.0);  // teksty puste
    // Merging takes the other document's texts even when they are empty, and replaces kursWaluty
    // (100) and VATZakupuZW (89 * 100). The three sumaZakupu fields at indices 89 to 91 add
    // instead, e.g. 90 + 9000.
    d.scalDokument(inny);
    for (const auto& opis : polaTekstoweDokumentu) EXPECT_EQ(d.*opis.pole, "") << opis.nazwa;
    EXPECT_EQ(d.kursWaluty, 100.0);
    EXPECT_EQ(d.VATZakupuZW, 8900.0);
    EXPECT_EQ(d.sumaNettoZakupu, 90.0 + 9000.0);
    EXPECT_EQ(d.sumaVATZakupu, 91.0 + 9100.0);
    EXPECT_EQ(d.sumaBruttoZakupu, 92.0 + 9200.0);
}

TEST(Dokument, DatyZestawienia) {
    struct Przypadek {
        std::string zestawienie, inny, wynik;
    };
    const Przypadek przypadki[] = {
        {"20240110", "20240105", "20240110"},
        {"", "20240105", "20240105"},
        {"20240105", "20240110", "20240110"},
        {"20240105", "", "20240105"},
        {"2024", "20240101", "20240101"},  // przedrostek jest mniejszy
    };
    for (const auto& p : przypadki) {
        // Both directions give the same dates: the larger string wins, an empty date loses, and
        // "2024" is smaller than "20240101" because it is a prefix.
        for (int odejmij = 0; odejmij < 2; ++odejmij) {
            Dokument z;
            z.dataWystawienia = z.dataSprzedazy = z.dataWplywu = z.terminZaplaty = p.zestawienie;
            Dokument d;
            d.dataWystawienia = d.dataSprzedazy = d.dataWplywu = d.terminZaplaty = p.inny;
            if (odejmij)
                z.odejmijOdZestawienia(d);
            else
                z.dodajDoZestawienia(d);
            EXPECT_EQ(z.dataWystawienia, p.wynik);
            EXPECT_EQ(z.dataSprzedazy, p.wynik);
            EXPECT_EQ(z.dataWplywu, p.wynik);
            EXPECT_EQ(z.terminZaplaty, p.wynik);
        }
    }
}

TEST(Dokument, DodanieIOdjecieZestawienia) {
    Dokument z = dokumentZKwotami(1.0);
    z.typDok = "RDF";
    z.numerDok = "R1";
    z.nazwaKrotka = "stara";
    Dokument d = dokumentZKwotami(10.0);
    d.typDok = "FVSF";
    d.numerDok = "F1";
    d.nazwaKrotka = "";
    d.waluta = "EUR";

    // Adding takes the texts from d, including its empty nazwaKrotka. It replaces the przelicznik
    // fields at indices 0, 25 and 61 with d's values (1 * 10, 26 * 10, 62 * 10) and sums every
    // other amount, e.g. sumaNetto at index 1 gives 2 + 20.
    z.dodajDoZestawienia(d);
    EXPECT_EQ(z.typDok, "FVSF");
    EXPECT_EQ(z.numerDok, "F1");
    EXPECT_EQ(z.nazwaKrotka, "");
    EXPECT_EQ(z.waluta, "EUR");
    EXPECT_EQ(z.kursWaluty, 10.0);
    EXPECT_EQ(z.VATOBCA1_stawka, 260.0);
    EXPECT_EQ(z.VATOBCA1_stawka_WWalucie, 620.0);
    EXPECT_EQ(z.sumaNetto, 2.0 + 20.0);
    EXPECT_EQ(z.VATOBCA1_kwota, 27.0 + 270.0);
    EXPECT_EQ(z.sumaBruttoZakupu, 92.0 + 920.0);

    d.kursWaluty = 4.5;
    // Subtracting also replaces the przeliczniki, so kursWaluty becomes 4.5 and VATOBCA1_stawka
    // stays 260, as d still holds 260. The summed fields go back to (i + 1) * 1.
    z.odejmijOdZestawienia(d);
    EXPECT_EQ(z.kursWaluty, 4.5);
    EXPECT_EQ(z.VATOBCA1_stawka, 260.0);
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        if (i == 0 || i == 25 || i == 61) continue;
        // EXPECT_DOUBLE_EQ is used because adding 10 * (i + 1) and then subtracting it need not
        // restore the exact bits.
        EXPECT_DOUBLE_EQ(z.*polaLiczboweDokumentu[i].pole, i + 1.0) << polaLiczboweDokumentu[i].nazwa;
    }
}

TEST(Dokument, Lista) {
    ListaDokumentow lista;
    EXPECT_EQ(liczbaDokumentow(lista), 0u);
    lista.dodaj(utworzDokument());
    lista.dodaj(utworzDokument());
    EXPECT_EQ(liczbaDokumentow(lista), 2u);
    // The heap copy is passed to zwolnijListeDokumentow, which takes the pointer by reference and
    // must leave it null.
    auto* sterta = new ListaDokumentow(lista);
    zwolnijListeDokumentow(sterta);
    EXPECT_EQ(sterta, nullptr);
}

TEST(Dokument, ZestawienieNarazJakKolejneWywolania) {
    // Łączenie wielu składników naraz musi dać bajt w bajt to samo co kolejne pojedyncze wywołania:
    // teksty i kursy z ostatniego, daty największe, kwoty sumowane w tej samej kolejności (także NaN i -0).
    std::vector<Dokument> skladniki;
    // Daty także dłuższe niż 8 znaków, z tym samym początkiem i z bajtem powyżej 0x7F (porównanie bez znaku).
    const char* daty[] = {"20240105", "", "20240131", "2024", "20231231", "20240131 23:59", "2024013\xB9", "20240131 0",
                          "\xB9" "0240101"};
    constexpr int liczbaDat = static_cast<int>(std::size(daty));
    for (int i = 0; i < 9; ++i) {
        // Multipliers 0.1 * (i + 1) - 0.35 run from -0.25 for i = 0 to 0.55 for i = 8, mixing
        // signs and values with no exact binary form, so any change in summation order would show
        // in the bits.
        Dokument d = dokumentZKwotami(0.1 * (i + 1) - 0.35);
        d.typDok = i % 2 ? "FVSF" : "RDF";
        d.numerDok = "N" + std::to_string(i);
        // Component 6 has an empty name, so texts taken from the last component must include empty
        // ones.
        d.nazwaPelnaKontrahenta = i == 6 ? "" : "Nazwa dłuższa niż bufor wewnętrzny tekstu " + std::to_string(i);
        // Different strides over the nine dates give each date field its own sequence.
        d.dataWystawienia = daty[i % liczbaDat];
        d.dataSprzedazy = daty[(i + 2) % liczbaDat];
        d.dataWplywu = daty[(i * 5 + 1) % liczbaDat];
        d.terminZaplaty = daty[(i + 4) % liczbaDat];
        // Component 3 puts a NaN into sumaNetto and the others put -0.0, so NaN propagation and
        // the sign of zero are both exercised.
        d.sumaNetto = i == 3 ? std::numeric_limits<double>::quiet_NaN() : -0.0;
        d.kursWaluty = i == 6 ? 0.0 : 4.0 + i;
        skladniki.push_back(d);
    }
    std::vector<const Dokument*> wskazania;
    for (const Dokument& d : skladniki) wskazania.push_back(&d);
    for (const bool dodaj : {true, false}) {
        // Batch sizes are 0, 1, 4 and all 9; with 0, both documents must stay as they were.
        for (const std::size_t ile : {std::size_t{0}, std::size_t{1}, std::size_t{4}, skladniki.size()}) {
            SCOPED_TRACE(std::to_string(dodaj) + " " + std::to_string(ile));
            Dokument poKolei = dokumentZKwotami(1.0);
            poKolei.dataWplywu = "20240115";
            poKolei.nazwaKrotka = "przed";
            // naraz starts as an exact copy, so any difference comes from the batch call.
            Dokument naraz = poKolei;
            for (std::size_t i = 0; i < ile; ++i) {
                if (dodaj)
                    poKolei.dodajDoZestawienia(skladniki[i]);
                else
                    poKolei.odejmijOdZestawienia(skladniki[i]);
            }
            // The batch sees the first ile components through a span of pointers.
            const std::span<const Dokument* const> czesc(wskazania.data(), ile);
            if (dodaj)
                naraz.dodajDoZestawienia(czesc);
            else
                naraz.odejmijOdZestawienia(czesc);
            for (const auto& opis : polaTekstoweDokumentu)
                EXPECT_EQ(naraz.*opis.pole, poKolei.*opis.pole) << opis.nazwa;
            for (const auto& opis : polaLiczboweDokumentu)
                EXPECT_EQ(std::memcmp(&(naraz.*opis.pole), &(poKolei.*opis.pole), sizeof(double)), 0) << opis.nazwa;
        }
    }
}

TEST(Dokument, ZestawienieNarazZNaNJakKolejneWywolania) {
    // Dwa NaN w jednej sumie: procesor zostawia jeden z nich według kolejności argumentów, a do pliku trafia
    // "nan" albo "-nan". Paczka ma dać bajt w bajt to samo co kolejne wywołania także wtedy.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A negative quiet NaN with payload 5, whose bits differ from both nan and -nan.
    const double nanZTrescia = std::bit_cast<double>(std::uint64_t{0xFFF8000000000005});
    const double przypadki[][4] = {  // wartość zestawienia, potem trzech składników, w każdej kwocie
        {1, nan, -nan, 2}, {1, -nan, nan, 2}, {inf, -inf, nan, 0}, {-nan, nan, -0.0, inf}, {2, nanZTrescia, -nan, nan},
    };
    for (const auto& p : przypadki) {
        std::vector<Dokument> skladniki(3);
        std::vector<const Dokument*> wskazania;
        for (std::size_t k = 0; k < skladniki.size(); ++k) {
            // Every numeric field, the przeliczniki included, gets the same special value, so each
            // row exercises every role.
            for (const auto& opis : polaLiczboweDokumentu) skladniki[k].*opis.pole = p[k + 1];
            wskazania.push_back(&skladniki[k]);
        }
        for (const bool dodaj : {true, false}) {
            Dokument poKolei;
            for (const auto& opis : polaLiczboweDokumentu) poKolei.*opis.pole = p[0];
            Dokument naraz = poKolei;
            for (const Dokument& d : skladniki) {
                if (dodaj)
                    poKolei.dodajDoZestawienia(d);
                else
                    poKolei.odejmijOdZestawienia(d);
            }
            if (dodaj)
                naraz.dodajDoZestawienia(wskazania);
            else
                naraz.odejmijOdZestawienia(wskazania);
            for (const auto& opis : polaLiczboweDokumentu)
                EXPECT_EQ(std::memcmp(&(naraz.*opis.pole), &(poKolei.*opis.pole), sizeof(double)), 0)
                    << opis.nazwa << " " << dodaj << " " << p[0] << " " << p[1] << " " << p[2] << " " << p[3];
        }
    }
}
