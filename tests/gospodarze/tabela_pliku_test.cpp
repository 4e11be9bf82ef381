/*
 * Runs tables of cases through the small steps that turn a host spreadsheet into settings: header
 * names, cell addresses, decimal numbers, hours, dates, paths inside the xlsx package and the
 * one-line lists that faults carry. Each test loops over its own local table and shares no state
 * with the others, so they can run in any order. The readers under test answer bad input with an
 * empty optional, and the tables pair accepted forms with near misses on that basis. Only the
 * workbook test goes through a whole package, built in memory, to see that the date base reaches
 * the table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/arkusz_xlsx.hpp"
#include "gospodarze/czytnik_xlsx.hpp"
#include "gospodarze/kolumny_gospodarzy.hpp"
#include "gospodarze/lista_bledow.hpp"
#include "gospodarze/pakiet_xlsx.hpp"
#include "gospodarze/tabela_pliku.hpp"
#include "gospodarze/ustawienia_z_tabeli.hpp"
#include "gospodarze/wartosci_komorek.hpp"
#include "tests/gospodarze/archiwum_testowe.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

// Matching folds letter case, drops Polish diacritics and trims outer whitespace, so "  DRUŻYNA\t"
// and "Druzyna" are one column. The rest must match whole: a plural, an inner space or an added
// "(adres)" gives nullopt, as do an empty header and the byte 0xFF, which is not valid UTF-8.
TEST(KolumnyGospodarzy, NaglowekRozpoznanyJakGoWpisano) {
    struct Przypadek {
        std::string_view naglowek;
        std::optional<KolumnaGospodarzy> kolumna;
    };
    const Przypadek przypadki[] = {
        {"Drużyna", KolumnaGospodarzy::druzyna},
        {"  DRUŻYNA\t", KolumnaGospodarzy::druzyna},
        {"Druzyna", KolumnaGospodarzy::druzyna},
        {"druŻyna", KolumnaGospodarzy::druzyna},
        {"Dzień", KolumnaGospodarzy::dzien},
        {"DZIEN", KolumnaGospodarzy::dzien},
        {"godzina", KolumnaGospodarzy::godzina},
        {" Boisko ", KolumnaGospodarzy::boisko},
        {"Drużyny", std::nullopt},
        {"Dru żyna", std::nullopt},
        {"Boisko (adres)", std::nullopt},
        {"", std::nullopt},
        {"\xFF", std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(RozpoznajNaglowek(p.naglowek), p.kolumna) << p.naglowek;
    }
}

TEST(TabelaPliku, LiteryKolumnIAdresyKomorek) {
    // Columns count from zero, but the letters have no zero digit: after Z (25) comes AA (26), and
    // ZZ is 26 + 26 * 26 - 1 = 701. XFD is the last column an xlsx sheet has.
    const std::pair<int, std::string_view> litery[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {51, "AZ"},
                                                       {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const auto& [kolumna, litera] : litery) {
        EXPECT_EQ(LiteraKolumny(kolumna), litera);
        // The way back from letters: the column returns zero-based, while the row stays one-based
        // as written.
        const std::optional<AdresKomorki> adres = CzytajAdres(std::string(litera) + "12");
        ASSERT_TRUE(adres.has_value()) << litera;
        EXPECT_EQ(adres->kolumna, kolumna);
        EXPECT_EQ(adres->wiersz, 12);
    }
    // Refused are a lone column or row, row 0, small letters, the column after XFD, the row after
    // 1048576, trailing characters, a sign and the $ of absolute references.
    for (const std::string_view zly : {"", "A", "12", "A0", "a1", "XFE1", "AAAA1", "A1048577", "A1B", "A-1", "$A$1"}) {
        EXPECT_FALSE(CzytajAdres(zly).has_value()) << zly;
    }
    // The last row of a sheet passes, which pins the limit exactly between this address and
    // A1048577.
    EXPECT_TRUE(CzytajAdres("A1048576").has_value());
}

TEST(TabelaPliku, LiczbyJakZapisujeJeArkusz) {
    // Digits may be absent on one side of the point, and more digits than a double holds are
    // rounded, not refused.
    const std::pair<std::string_view, double> liczby[] = {
        {"3", 3},
        {"-2", -2},
        {"0.625", 0.625},
        {"1.1574074074074073E-5", 1.1574074074074073e-5},
        {"1e3", 1000},
        {"+.5", 0.5},
        {"7.", 7},
        {"0.000000000000000000000012345678901234567", 1.2345678901234567e-23},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& [tekst, wartosc] : liczby) {
        const std::optional<double> liczba = LiczbaDziesietna(tekst);
        ASSERT_TRUE(liczba.has_value()) << tekst;
        // Allows a few units in the last place, so the reader need not round exactly as the
        // compiler does for the literal.
        EXPECT_DOUBLE_EQ(*liczba, wartosc) << tekst;
    }
    // The whole text must be a number with a point: no spaces, comma, hex, nan or inf. A mantissa
    // or exponent without digits fails, and so does an exponent far past a double's range.
    for (const std::string_view zla :
         {"", ".", "-", "1,5", "1e", "1e+", "0x10", " 1", "1 ", "1e99999999999", "nan", "inf"}) {
        EXPECT_FALSE(LiczbaDziesietna(zla).has_value()) << zla;
    }
}

TEST(TabelaPliku, GodzinaZTekstuAlboCzesciDnia) {
    struct Przypadek {
        KomorkaPliku komorka;
        std::optional<Godzina> godzina;
    };
    using R = KomorkaPliku::Rodzaj;
    // A number is a fraction of a day in [0, 1) and must fall on a whole minute up to rounding
    // noise: 0.395833333333333 * 1440 is a hair under 570, so 9:30. 0.99999999 * 1440 is
    // 1439.99999, too far off to count as noise, and rounding it up would give 24:00.
    const Przypadek przypadki[] = {
        {{0, R::tekst, "15:00"}, Godzina{15, 0}},
        {{0, R::tekst, " 9:30 "}, Godzina{9, 30}},
        {{0, R::tekst, "0.625"}, std::nullopt},  // a text is read as the calendar's hour is
        {{0, R::liczba, "0.625"}, Godzina{15, 0}},
        {{0, R::liczba, "0.39583333333333331"}, Godzina{9, 30}},
        {{0, R::liczba, "0.395833333333333"}, Godzina{9, 30}},
        {{0, R::liczba, "0"}, Godzina{0, 0}},
        {{0, R::liczba, "0.99930555555555556"}, Godzina{23, 59}},
        {{0, R::liczba, "0.62534722222222228"}, std::nullopt},  // 15:00:30
        {{0, R::liczba, "0.99999999"}, std::nullopt},           // 23:59:59.999
        {{0, R::liczba, "1"}, std::nullopt},
        {{0, R::liczba, "45000.625"}, std::nullopt},  // a date with its hour
        {{0, R::liczba, "-0.25"}, std::nullopt},
        {{0, R::liczba, "15"}, std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(GodzinaZKomorki(p.komorka), p.godzina) << p.komorka.tekst;
    }
}

TEST(TabelaPliku, DataZTekstuAlboNumeruDnia) {
    using namespace std::chrono;
    struct Przypadek {
        KomorkaPliku komorka;
        // Matters for numbers only; a date written as text reads the same under both counts.
        bool od_1904;
        std::optional<sys_days> data;
    };
    using R = KomorkaPliku::Rodzaj;
    // The two counts lie 1462 days apart: 45878 - 1462 = 44416, the same 9 August 2025. The 1900
    // count starts at 1 and the 1904 count at 0, so 0 is a date only in the latter. Because 60 is
    // a day that did not exist, 59 and 61 are neighbouring dates. Converting 1E300 to an integer
    // is undefined in C++, so the range has to be checked on the double.
    const Przypadek przypadki[] = {
        {{0, R::tekst, "9.08.2025"}, false, 2025y / August / 9},
        {{0, R::tekst, " 2025-08-09 "}, true, 2025y / August / 9},
        {{0, R::tekst, "45878"}, false, std::nullopt},  // a text is read as the calendar's date is
        {{0, R::liczba, "45878"}, false, 2025y / August / 9},
        {{0, R::liczba, "44416"}, true, 2025y / August / 9},
        {{0, R::liczba, "61"}, false, 1900y / March / 1},
        {{0, R::liczba, "59"}, false, 1900y / February / 28},
        {{0, R::liczba, "1"}, false, 1900y / January / 1},
        {{0, R::liczba, "0"}, true, 1904y / January / 1},
        {{0, R::liczba, "109939"}, false, 2200y / December / 31},
        {{0, R::liczba, "60"}, false, std::nullopt},  // 29.02.1900, which Excel counts
        {{0, R::liczba, "0"}, false, std::nullopt},
        {{0, R::liczba, "109940"}, false, std::nullopt},  // 2201, past the calendar's years
        {{0, R::liczba, "45878.625"}, false, std::nullopt},
        {{0, R::liczba, "-1"}, true, std::nullopt},
        {{0, R::liczba, "1E300"}, false, std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(DataZKomorki(p.komorka, p.od_1904), p.data) << p.komorka.tekst << " " << p.od_1904;
    }
}

// The workbook's count of days is the table's, as its <workbookPr> gives it.
TEST(CzytnikXlsx, DatySkoroszytuOd1900Albo1904) {
    // An absent attribute means 1900. Both XML spellings of true, "1" and "true", have to work,
    // also behind another attribute.
    const struct {
        std::string_view wlasciwosci;
        bool od_1904;
    } przypadki[] = {
        {"", false},
        {R"(<workbookPr date1904="false"/>)", false},
        {R"(<workbookPr date1904="1"/>)", true},
        {R"(<workbookPr defaultThemeVersion="124226" date1904="true"/>)", true},
    };
    for (const auto& p : przypadki) {
        testy::CzesciTestowe czesci;
        czesci.arkusz = testy::ArkuszTestowy(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Drużyna</t></is></c></row>)");
        // Only the workbook and sheet parts are replaced, so rId1 here must agree with the
        // relationship in the parts left at their defaults.
        czesci.skoroszyt = std::string(testy::xml_deklaracja) +
                           R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
                           std::string(p.wlasciwosci) +
                           R"(<sheets><sheet name="Arkusz1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
        const WynikTabeli wynik = TabelaZXlsx(testy::SkoroszytTestowy(czesci), tabela_gospodarzy);
        ASSERT_TRUE(wynik.tabela.has_value()) << p.wlasciwosci;
        EXPECT_EQ(wynik.tabela->daty_od_1904, p.od_1904) << p.wlasciwosci;
        // Shows that the sheet itself was still read, not just the workbook's properties.
        EXPECT_EQ(wynik.tabela->wiersze.size(), 1U);
    }
}

// A fault's list of rows or columns: whole up to the bound of a pane's lines, then cut short.
TEST(ListaBledow, WyliczenieWJednejLinii) {
    const auto liczby = [](int ile) {
        std::vector<std::string> elementy;
        for (int i = 1; i <= ile; ++i) {
            elementy.push_back(std::to_string(i));
        }
        return elementy;
    };
    // Twenty elements are the bound: 20 are listed whole with "i" before the last, 21 show the
    // first 20 and count the rest, and 1000 leaves 1000 - 20 = 980.
    const struct {
        int ile;
        std::string_view oczekiwane;
    } przypadki[] = {
        {0, ""},
        {2, "1 i 2"},
        {20, "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 i 20"},
        {21, "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 …i 1 więcej"},
        {1000, "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 …i 980 więcej"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WyliczenieWLinii(liczby(p.ile)), p.oczekiwane) << p.ile;
    }
}

// A target resolves against the folder, unless a leading slash makes it start at the package root.
// "." is dropped and ".." removes one folder, so "xl/" with "../arkusze/./a.xml" gives
// "arkusze/a.xml". Climbing above the root, or ending with no part name, gives nullopt.
TEST(PakietXlsx, SciezkaCzesciZFolderuRelacji) {
    const struct {
        std::string_view folder;
        std::string_view cel;
        std::optional<std::string> sciezka;
    } przypadki[] = {
        {"xl/", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"xl/", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"xl/", "../arkusze/./a.xml", "arkusze/a.xml"},
        {"", "xl/workbook.xml", "xl/workbook.xml"},
        {"xl/", "../../a.xml", std::nullopt},
        {"xl/", "..", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(SciezkaCzesci(p.folder, p.cel), p.sciezka) << p.cel;
    }
}

}  // namespace
}  // namespace ligomat
