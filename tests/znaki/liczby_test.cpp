/*
 * Checks how text is read as a 32-bit integer, with one table row per test case. CzytajLiczbe
 * sorts a text into a number, a number out of range, or no number, and the parameterised test
 * compares the kind before the value. The rows carry their own names, used both for the test names
 * and for printing. The last test covers CzytajLiczbeRund, which gives a plain int and so has to
 * replace a text that is no number with a default.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "znaki/liczby.hpp"

namespace ligomat {
namespace {

using Rodzaj = LiczbaCalkowita::Rodzaj;

// Also the value expected for anything above the range: out-of-range results are clamped to the
// nearer limit, not wrapped.
constexpr std::int32_t maks = std::numeric_limits<std::int32_t>::max();
// The negative side reaches one further, so "-2147483648" is a number while "2147483648" without
// the sign is out of range.
constexpr std::int32_t minimum = std::numeric_limits<std::int32_t>::min();

struct Przypadek {
    // Goes into the gtest name unchanged, so it must be unique in the table and hold only ASCII
    // letters, digits and underscores.
    const char* nazwa;  // the case's name in the test report
    std::string tekst;
    Rodzaj rodzaj;
    std::int32_t wartosc;  // checked for liczba and poza_zakresem
};

// Must stay in the namespace of Przypadek, as gtest finds it by argument-dependent lookup;
// otherwise it would fall back to dumping the object's bytes.
void PrintTo(const Przypadek& przypadek, std::ostream* os) {
    *os << przypadek.nazwa;
}

class CzytanieLiczby : public ::testing::TestWithParam<Przypadek> {};

// The table fixes the grammar: surrounding white space is dropped, Unicode spaces included, then
// come at most one sign and ASCII digits only. So " -3" gives -3, but "- 5", "1 2" and "1_000" are
// no numbers.
TEST_P(CzytanieLiczby, RodzajIWartosc) {
    const Przypadek& p = GetParam();
    const LiczbaCalkowita wynik = CzytajLiczbe(p.tekst);
    // Fatal, because the value means nothing once the kind is wrong.
    ASSERT_EQ(wynik.rodzaj, p.rodzaj) << "\"" << p.tekst << "\"";
    // The 0 in the nie_liczba rows is a filler and is not compared.
    if (p.rodzaj != Rodzaj::nie_liczba) {
        EXPECT_EQ(wynik.wartosc, p.wartosc) << "\"" << p.tekst << "\"";
    }
}

// Far too long for any built-in integer, so the reader has to clamp and not accumulate blindly.
// The row "18446744073709551617" is 2^64 + 1, which would wrap to 1 in 64-bit arithmetic. Length
// alone decides nothing: 60 zeros before 2147483647 still give a number.
const std::string piecset_cyfr(500, '9');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tabela, CzytanieLiczby,
    ::testing::Values(
        Przypadek{"cyfra", "3", Rodzaj::liczba, 3},
        Przypadek{"spacje_wokol", " 4 ", Rodzaj::liczba, 4},
        Przypadek{"plus", "+5", Rodzaj::liczba, 5},
        Przypadek{"minus", "-7", Rodzaj::liczba, -7},
        Przypadek{"minus_piec", "-5", Rodzaj::liczba, -5},
        Przypadek{"zero", "0", Rodzaj::liczba, 0},
        Przypadek{"minus_zero", "-0", Rodzaj::liczba, 0},
        Przypadek{"zera_wiodace", "007", Rodzaj::liczba, 7},
        Przypadek{"wiele_zer_wiodacych", std::string(60, '0') + "2147483647", Rodzaj::liczba, maks},
        Przypadek{"tab_i_nowe_linie", "\t\n 8 \r\n\t", Rodzaj::liczba, 8},
        Przypadek{"pionowy_tab_i_wysuw", "\v\f9\f", Rodzaj::liczba, 9},
        Przypadek{"twarda_spacja", "\xC2\xA0" "6\xC2\xA0", Rodzaj::liczba, 6},
        Przypadek{"spacja_ideograficzna", "\xE3\x80\x80" "12\xE3\x80\x80", Rodzaj::liczba, 12},
        Przypadek{"spacja_przed_znakiem", " -3", Rodzaj::liczba, -3},
        Przypadek{"int32_max", "2147483647", Rodzaj::liczba, maks},
        Przypadek{"int32_min", "-2147483648", Rodzaj::liczba, minimum},
        Przypadek{"int32_max_plus_1", "2147483648", Rodzaj::poza_zakresem, maks},
        Przypadek{"int32_min_minus_1", "-2147483649", Rodzaj::poza_zakresem, minimum},
        Przypadek{"dwadziescia_dziewiatek", "99999999999999999999", Rodzaj::poza_zakresem, maks},
        Przypadek{"ponad_int64", "18446744073709551617", Rodzaj::poza_zakresem, maks},
        Przypadek{"piecset_cyfr", piecset_cyfr, Rodzaj::poza_zakresem, maks},
        Przypadek{"minus_piecset_cyfr", "-" + piecset_cyfr, Rodzaj::poza_zakresem, minimum},
        Przypadek{"pusty", "", Rodzaj::nie_liczba, 0},
        Przypadek{"sama_spacja", " ", Rodzaj::nie_liczba, 0},
        Przypadek{"same_biale", "\t\n\xC2\xA0", Rodzaj::nie_liczba, 0},
        Przypadek{"sam_plus", "+", Rodzaj::nie_liczba, 0},
        Przypadek{"sam_minus", " - ", Rodzaj::nie_liczba, 0},
        Przypadek{"ulamek", "2.5", Rodzaj::nie_liczba, 0},
        Przypadek{"przecinek_dziesietny", "2,5", Rodzaj::nie_liczba, 0},
        Przypadek{"litery", "abc", Rodzaj::nie_liczba, 0},
        Przypadek{"minus_na_koncu", "5-", Rodzaj::nie_liczba, 0},
        Przypadek{"dwa_znaki", "+-3", Rodzaj::nie_liczba, 0},
        Przypadek{"podwojny_minus", "--3", Rodzaj::nie_liczba, 0},
        Przypadek{"spacja_po_znaku", "- 5", Rodzaj::nie_liczba, 0},
        Przypadek{"dwie_liczby", "1 2", Rodzaj::nie_liczba, 0},
        Przypadek{"podkreslnik", "1_000", Rodzaj::nie_liczba, 0},
        Przypadek{"szesnastkowo", "0x10", Rodzaj::nie_liczba, 0},
        Przypadek{"wykladnik", "1e3", Rodzaj::nie_liczba, 0},
        Przypadek{"cyfra_arabsko_indyjska", "\xD9\xA3", Rodzaj::nie_liczba, 0},
        Przypadek{"cyfra_pelnej_szerokosci", "\xEF\xBC\x93", Rodzaj::nie_liczba, 0},
        Przypadek{"indeks_gorny", "\xC2\xB3", Rodzaj::nie_liczba, 0},
        Przypadek{"cyfra_ascii_i_arabska", "1\xD9\xA3", Rodzaj::nie_liczba, 0},
        Przypadek{"bajt_spoza_utf8", "\xFF", Rodzaj::nie_liczba, 0},
        Przypadek{"urwany_znak_po_cyfrze", "5\xC5", Rodzaj::nie_liczba, 0},
        Przypadek{"cyfra_w_formie_nadmiarowej", "\xC0\xB5", Rodzaj::nie_liczba, 0}),
    [](const ::testing::TestParamInfo<Przypadek>& info) { return std::string(info.param.nazwa); });
// clang-format on

// Rounds: only a text that is no number at all falls back to 2; zero, negatives and saturated values
// pass through for the draw to accept or refuse.
TEST(LiczbaRund, ZTekstu) {
    // "2.5" gives 2 because it is no number, not by rounding down. "2147483648" arrives already
    // clamped to maks, and " 7 " loses its spaces as in the table above.
    const std::pair<std::string, int> przypadki[] = {
        {"", 2},  {"dwie", 2}, {"2.5", 2},           {" 7 ", 7},
        {"0", 0}, {"-3", -3},  {"2147483648", maks}, {"-2147483649", minimum},
    };
    for (const auto& [tekst, rundy] : przypadki) {
        EXPECT_EQ(CzytajLiczbeRund(tekst), rundy) << '"' << tekst << '"';
    }
}

}  // namespace
}  // namespace ligomat
