/*
 * Checks, byte for byte, how fields are appended to a row of CSV text. A field goes in quotes only
 * if it holds a semicolon, a quote, a carriage return or a line feed, and a quote inside it is
 * doubled. The rows of one table call the writers while the table is built, and a single loop then
 * compares the texts.
 */
#include "raporty/pole_csv.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace ligomat {
namespace {

// A row's start and one field of `kawalki` after it, as the writers append them.
std::string Pole(std::initializer_list<std::string_view> kawalki) {
    // The row is not empty at the start, so opening quotes put before the whole row instead of
    // before the field would show.
    std::string csv = "1;";
    DopiszPoleCsv(csv, kawalki);
    return csv;
}

// Starts from an empty row, so the result shows that separators stand only between fields: two
// empty fields give one semicolon, one field gives none.
std::string Pola(std::initializer_list<std::string_view> pola) {
    std::string csv;
    DopiszPolaCsv(csv, pola);
    return csv;
}

// The result is an owned string, while the expected text is a view of a literal, which lives as
// long as the program.
struct Przypadek {
    const char* opis;
    std::string csv;
    std::string_view oczekiwany;
};

TEST(PoleCsv, UjeteTylkoGdyTrzeba) {
    // clang-format off
    const Przypadek przypadki[] = {
        {"zwykla nazwa bez zmian", Pole({"Wilki"}), "1;Wilki"},
        {"puste pole", Pole({}), "1;"},
        {"odstepy i przecinek bez cudzyslowu", Pole({" ", "Klub, Sportowy", "  "}), "1; Klub, Sportowy  "},
        {"srednik", Pole({"Ruch Chorzów; B"}), "1;\"Ruch Chorzów; B\""},
        {"odstepy pola w cudzyslowie", Pole({" ", "Ruch Chorzów; B", "   "}), "1;\" Ruch Chorzów; B   \""},
        {"cudzyslow podwojony", Pole({"Klub \"Orzeł\""}), "1;\"Klub \"\"Orzeł\"\"\""},
        {"sam cudzyslow", Pole({"\""}), "1;\"\"\"\""},
        {"koniec linii", Pole({"Orły\nDolne"}), "1;\"Orły\nDolne\""},
        {"koniec linii Windows", Pole({"Orły\r\nDolne"}), "1;\"Orły\r\nDolne\""},
        {"sam powrot karetki", Pole({"Orły\r"}), "1;\"Orły\r\""},
        {"znak w jednym kawalku obejmuje cale pole", Pole({"(w) ", "Ruch; B", " (przełożony: 2025-10-15)"}),
         "1;\"(w) Ruch; B (przełożony: 2025-10-15)\""},
        {"pola rozdzielone srednikiem", Pola({"Kolejka", "Data od", "Data do"}), "Kolejka;Data od;Data do"},
        {"jedno pole bez separatora", Pola({"Kolejka"}), "Kolejka"},
        {"kazde pole ujete osobno", Pola({"Liga; A", "RB", "K\""}), "\"Liga; A\";RB;\"K\"\"\""},
        {"puste pola", Pola({"", ""}), ";"},
    };
    // clang-format on
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.csv, p.oczekiwany) << p.opis;
    }
}

}  // namespace
}  // namespace ligomat
