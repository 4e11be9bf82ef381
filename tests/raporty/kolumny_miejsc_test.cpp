// The columns of a match's day, hour and ground alone, over a season of a few matches.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "raporty/kolumny_miejsc.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

constexpr sys_days sobota{2025y / 8 / 9};
constexpr sys_days niedziela{2025y / 8 / 10};

// A column is as wide as its longest text of the season or left out, and a line never ends in blanks.
TEST(KolumnyMiejsc, SzerokoscSezonuIKolumnyPominiete) {
    struct Przypadek {
        const char* opis;
        std::vector<MiejsceMeczu> sezon;
        std::size_t mecz;  // the one written, of `sezon`
        std::string linia;
        int szerokosc;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"sezon bez niczego: linia jak była", {{}, {}}, 0, "A - B", 8, "A - B"},
        {"samo boisko", {{std::nullopt, std::nullopt, "Hala"}}, 0, "A - B", 8, "A - B     Hala"},
        {"linia dłuższa niż szerokość nie jest ucinana",
         {{std::nullopt, std::nullopt, "Hala"}},
         0,
         "Aaaa - Bbbb",
         8,
         "Aaaa - Bbbb  Hala"},
        {"mecz bez niczego wśród innych: bez blanków na końcu",
         {{sobota, Godzina{15, 0}, "Hala"}, {}},
         1,
         "A - B",
         8,
         "A - B"},
        {"godzina bez dnia w sezonie bez dni",
         {{std::nullopt, Godzina{9, 30}, "Hala"}},
         0,
         "A - B",
         8,
         "A - B     09:30  Hala"},
        {"dzień bez godziny, gdy inny mecz ma godzinę",
         {{sobota, std::nullopt, "Hala"}, {niedziela, Godzina{15, 0}, "Orlik"}},
         0,
         "A - B",
         8,
         "A - B     sob. 9.08.2025           Hala"},
        {"godzina bez dnia, gdy inny mecz ma dzień",
         {{std::nullopt, Godzina{15, 0}, "Hala"}, {niedziela, Godzina{15, 0}, "Orlik"}},
         0,
         "A - B",
         8,
         "A - B                       15:00  Hala"},
        {"sobota zamiast niedzieli",
         {{sobota, Godzina{15, 0}, "Hala", true}, {niedziela, Godzina{15, 0}, "Orlik"}},
         0,
         "A - B",
         8,
         "A - B     sob. 9.08.2025 (zamiast niedzieli) 15:00  Hala"},
        {"dzień z uwagą poszerza kolumnę innym",
         {{sobota, Godzina{15, 0}, "Hala", true}, {niedziela, Godzina{15, 0}, "Orlik"}},
         1,
         "A - B",
         8,
         "A - B     niedz. 10.08.2025                  15:00  Orlik"},
        {"niedziela zamiast soboty",
         {{niedziela, Godzina{15, 0}, "Hala", true}},
         0,
         "A - B",
         8,
         "A - B     niedz. 10.08.2025 (zamiast soboty) 15:00  Hala"},
        {"litery polskie to po jednym znaku",
         {{sobota, std::nullopt, "Łąka"}},
         0,
         "Łódź - Żary",
         13,
         "Łódź - Żary    sob. 9.08.2025  Łąka"},
    };
    const SlowaRaportu slowa = SlowaRaportu::Panelu();
    for (const Przypadek& p : przypadki) {
        const MiejscaMeczow sezon{p.sezon};
        KolumnyMiejsc kolumny(sezon, slowa, p.szerokosc);
        std::string linia = p.linia;
        kolumny.Dopisz(linia, p.sezon.at(p.mecz));
        EXPECT_EQ(linia, p.wynik) << p.opis;
        // A line of pieces is the same line.
        LinieRaportu linie;
        kolumny.Dodaj(linie, {p.linia}, p.sezon.at(p.mecz));
        EXPECT_EQ(linie, std::vector<std::string>{p.wynik}) << p.opis;
    }
}

// Each day's and hour's text is the season's own: a match with a day or an hour that no match of the
// season has is not one of its matches.
TEST(KolumnyMiejsc, MeczSpozaSezonuOdrzucony) {
    const MiejscaMeczow sezon{{{sobota, Godzina{15, 0}, "Hala"}, {niedziela, std::nullopt, "Orlik"}}};
    const SlowaRaportu slowa = SlowaRaportu::Panelu();
    const KolumnyMiejsc kolumny(sezon, slowa, 8);
    const MiejsceMeczu obce[] = {
        {sobota - days{1}, Godzina{15, 0}, "Hala"},
        {niedziela + days{1}, Godzina{15, 0}, "Hala"},
        {niedziela, std::nullopt, "Orlik", true},
        {sobota, Godzina{16, 0}, "Hala"},
    };
    for (const MiejsceMeczu& miejsce : obce) {
        std::string linia = "A - B";
        EXPECT_THROW(kolumny.Dopisz(linia, miejsce), std::out_of_range);
    }
    std::string linia = "A - B";
    kolumny.Dopisz(linia, {niedziela, Godzina{15, 0}, "Orlik"});
    EXPECT_EQ(linia, "A - B     niedz. 10.08.2025 15:00  Orlik");
}

}  // namespace
}  // namespace ligomat
