#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "gospodarze/arkusz_xlsx.hpp"
#include "gospodarze/kolumny_gospodarzy.hpp"
#include "gospodarze/pakiet_xlsx.hpp"
#include "gospodarze/tabela_pliku.hpp"
#include "gospodarze/ustawienia_z_tabeli.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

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
    const std::pair<int, std::string_view> litery[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {51, "AZ"},
                                                       {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const auto& [kolumna, litera] : litery) {
        EXPECT_EQ(LiteraKolumny(kolumna), litera);
        const std::optional<AdresKomorki> adres = CzytajAdres(std::string(litera) + "12");
        ASSERT_TRUE(adres.has_value()) << litera;
        EXPECT_EQ(adres->kolumna, kolumna);
        EXPECT_EQ(adres->wiersz, 12);
    }
    for (const std::string_view zly : {"", "A", "12", "A0", "a1", "XFE1", "AAAA1", "A1048577", "A1B", "A-1", "$A$1"}) {
        EXPECT_FALSE(CzytajAdres(zly).has_value()) << zly;
    }
    EXPECT_TRUE(CzytajAdres("A1048576").has_value());
}

TEST(TabelaPliku, LiczbyJakZapisujeJeArkusz) {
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
        EXPECT_DOUBLE_EQ(*liczba, wartosc) << tekst;
    }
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
