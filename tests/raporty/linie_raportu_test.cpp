#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "raporty/linie_raportu.hpp"

namespace ligomat {
namespace {

// Empty lines, a line holding only a blank and joined lines keep their place and their text.
TEST(LinieRaportu, KazdaLiniaWCalosci) {
    LinieRaportu linie;
    linie.emplace_back();
    linie.push_back("Liga");
    linie.Dodaj({"Kolejka", "1"});
    linie.Dodaj({"pauza: ", "Orły"}, "");
    linie.Dodaj({"", "x"});
    linie.push_back(" ");
    linie.emplace_back();
    const std::vector<std::string> oczekiwane = {"", "Liga", "Kolejka 1", "pauza: Orły", " x", " ", ""};
    EXPECT_EQ(linie, oczekiwane);
    ASSERT_EQ(linie.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        EXPECT_EQ(linie[i], oczekiwane[i]) << i;
    }
    EXPECT_EQ(linie.TekstOd(0), "\nLiga\nKolejka 1\npauza: Orły\n x\n \n\n");
    EXPECT_EQ(linie.TekstOd(5), " \n\n");
    EXPECT_EQ(linie.TekstOd(7), "");
    EXPECT_THROW(linie.at(7), std::out_of_range);
}

// The pieces of a line joined by one blank each, as the reports write their lines; no pieces, or one
// empty piece, give an empty line.
TEST(LinieRaportu, KawalkiLaczySieJednymOdstepem) {
    LinieRaportu linie;
    linie.Dodaj({});
    linie.Dodaj({""});
    linie.Dodaj({"Kolejka", "12"});
    linie.Dodaj({"1", ";", "Orły", ";", "Wilki"});
    linie.Dodaj({"", "x"});
    EXPECT_EQ(linie, (std::vector<std::string>{"", "", "Kolejka 12", "1 ; Orły ; Wilki", " x"}));
}

TEST(LinieRaportu, PorownanieZListaLinii) {
    const LinieRaportu linie = {"a", "b"};
    EXPECT_EQ(linie, (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(linie, (std::vector<std::string>{"a"}));
    EXPECT_NE(linie, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_NE(linie, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(LinieRaportu{}, std::vector<std::string>{});
}

}  // namespace
}  // namespace ligomat
