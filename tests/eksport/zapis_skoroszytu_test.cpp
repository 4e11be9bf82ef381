#include "eksport/zapis_skoroszytu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "raporty/wyjscie.hpp"
#include "tests/eksport/skoroszyt_testowy.hpp"
#include "tests/pliki_testow.hpp"

namespace ligomat {
namespace {

using testy::FolderTymczasowy;
using testy::kCzasSkoroszytu;
using testy::SkoroszytTestowy;

bool CzyPusty(const std::filesystem::path& folder) {
    return std::filesystem::is_empty(folder);
}

// A zip written in one go: the first local header at the start, the end of the central directory
// (no comment) in its last 22 bytes, and each part's name in the directory.
TEST(ZapisSkoroszytu, DajeZipZCzesciamiSkoroszytu) {
    FolderTymczasowy folder;
    const auto bajty = ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu, folder.Sciezka());
    ASSERT_TRUE(bajty.has_value());
    ASSERT_GT(bajty->size(), 22u);
    EXPECT_EQ(bajty->substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(bajty->substr(bajty->size() - 22, 4), std::string("PK\x05\x06", 4));
    for (const char* czesc : {"[Content_Types].xml", "docProps/core.xml", "xl/workbook.xml", "xl/styles.xml",
                              "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}) {
        EXPECT_NE(bajty->find(czesc), std::string::npos) << czesc;
    }
    EXPECT_EQ(bajty->find("xl/worksheets/sheet3.xml"), std::string::npos);
    // The workbook and the library's scratch files are gone.
    EXPECT_TRUE(CzyPusty(folder.Sciezka()));
}

// The same sheets and time give the same bytes, from any folder; another time gives other bytes
// (the document's dates), so the time given is the one written.
TEST(ZapisSkoroszytu, TeSameDaneICzasDajaTeSameBajty) {
    FolderTymczasowy pierwszy;
    FolderTymczasowy drugi;
    const auto raz = ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu, pierwszy.Sciezka());
    const auto dwa = ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu, drugi.Sciezka());
    const auto pozniej = ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu + std::chrono::hours{24}, drugi.Sciezka());
    ASSERT_TRUE(raz.has_value());
    ASSERT_TRUE(dwa.has_value());
    ASSERT_TRUE(pozniej.has_value());
    EXPECT_EQ(*raz, *dwa);
    EXPECT_NE(*raz, *pozniej);
}

// The bytes every build writes, here through a folder of the tests and through the system's
// temporary folder, which a desktop gives as its work folder.
TEST(ZapisSkoroszytu, BajtyJakNaPulpicie) {
    FolderTymczasowy folder;
    const auto systemowy = FolderRoboczySystemu();
    ASSERT_TRUE(std::filesystem::is_directory(systemowy)) << systemowy;
    for (const auto& roboczy : {folder.Sciezka(), systemowy}) {
        const auto bajty = ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu, roboczy);
        ASSERT_TRUE(bajty.has_value()) << roboczy;
        EXPECT_EQ(bajty->size(), testy::kRozmiarSkoroszytu) << roboczy;
        EXPECT_EQ(testy::Odcisk(*bajty), testy::kOdciskSkoroszytu) << roboczy;
    }
}

// A column is as wide as the cells' texts: whole numbers counted digit by digit, sign and "-0"
// included, up to the 15 digits %.15g writes in full; the others as %.15g writes them; a day and an
// hour as their formats show them.
TEST(ZapisSkoroszytu, SzerokoscKomorkiJakJejTekst) {
    struct Przypadek {
        KomorkaSkoroszytu komorka;
        const char* tekst;  // what the cell shows
        std::size_t szerokosc;
    };
    using std::chrono::December;
    const Przypadek przypadki[] = {
        {0.0, "0", 1},
        {-0.0, "-0", 2},
        {7.0, "7", 1},
        {10.0, "10", 2},
        {-12.0, "-12", 3},
        {45878.0, "45878", 5},
        {999999999999999.0, "999999999999999", 15},
        {-999999999999999.0, "-999999999999999", 16},
        {1e15, "1e+15", 5},
        {1.5, "1.5", 3},
        {-0.25, "-0.25", 5},
        {1e-5, "1e-05", 5},
        {123456.789, "123456.789", 10},
        {std::string("Łódź"), "Łódź", 4},  // code points, not bytes
        {std::chrono::sys_days{std::chrono::year{2025} / December / 6}, "06.12.2025", 10},
        {Godzina{9, 30}, "09:30", 5},
        {Godzina{0, 0}, "00:00", 5},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(SzerokoscKomorki(p.komorka), p.szerokosc) << p.tekst;
    }
}

struct OdmowaSkoroszytu {
    const char* nazwa;
    std::vector<ArkuszSkoroszytu> arkusze;
};

void PrintTo(const OdmowaSkoroszytu& odmowa, std::ostream* wyjscie) {
    *wyjscie << odmowa.nazwa;
}

class ZapisSkoroszytuOdmawia : public testing::TestWithParam<OdmowaSkoroszytu> {};

// What the library refuses ends as nothing, with no file left behind.
TEST_P(ZapisSkoroszytuOdmawia, BezBajtowIBezPlikow) {
    FolderTymczasowy folder;
    EXPECT_FALSE(ZapiszSkoroszyt(GetParam().arkusze, kCzasSkoroszytu, folder.Sciezka()).has_value());
    EXPECT_TRUE(CzyPusty(folder.Sciezka()));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZapisSkoroszytuOdmawia,
    testing::Values(OdmowaSkoroszytu{"ZnakZakazany", {{"Runda 1/2", "", {"A"}, {}}}},
                    OdmowaSkoroszytu{"NazwaZbytDluga", {{std::string(32, 'a'), "", {"A"}, {}}}},
                    OdmowaSkoroszytu{"NazwaPowtorzona", {{"Liga", "", {"A"}, {}}, {"Liga", "", {"B"}, {}}}},
                    OdmowaSkoroszytu{"TekstZbytDlugi", {{"Liga", "", {"A"}, {{std::string(32768, 'x')}}}}}),
    [](const testing::TestParamInfo<OdmowaSkoroszytu>& info) { return std::string(info.param.nazwa); });

// A folder that is not there, or none given: nothing, not a crash, and no file in the working
// directory.
TEST(ZapisSkoroszytu, FolderKtoregoNieMa) {
    FolderTymczasowy folder;
    EXPECT_FALSE(ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu, folder.Sciezka() / "nie_ma").has_value());
    EXPECT_FALSE(ZapiszSkoroszyt(SkoroszytTestowy(), kCzasSkoroszytu, {}).has_value());
}

}  // namespace
}  // namespace ligomat
