#include <gtest/gtest.h>

#include "raporty/tabela_kolejek.hpp"
#include "raporty/wyjscie.hpp"
#include "raporty/zamiana_znakow.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

// The output encodings the window can give: the nine offered reading encodings through the output
// encoding rule.
std::vector<std::string> OferowaneKodowaniaWynikowe() {
    std::vector<std::string> kodowania;
    for (const char* odczyt : {"utf-8-sig", "windows-1250", "iso-8859-2", "mac_latin2", "iso-8859-1", "windows-1251",
                               "windows-1252", "windows-1257", "ascii"}) {
        kodowania.push_back(KodowanieWynikowe(1, odczyt));
    }
    return kodowania;
}

TEST(ZamianaZnakow, ZamieniaTylkoZnakiKtorychKodowanieNieMa) {
    struct Przypadek {
        std::string_view tekst;
        std::string_view kodowanie;
        std::string_view wynik;
    };
    const Przypadek przypadki[] = {
        {"Gość", "utf-8", "Gość"},
        {"Gość", "windows-1250", "Gość"},
        {"Gość", "iso-8859-2", "Gość"},
        {"Gość", "iso-8859-1", "Gosc"},
        {"Gość", "windows-1251", "Gosc"},
        {"Gość", "windows-1252", "Gosc"},
        {"Gość", "ascii", "Gosc"},
        {"—", "utf-8", "—"},
        {"—", "windows-1250", "—"},
        {"—", "mac_latin2", "—"},
        {"—", "iso-8859-2", "-"},
        {"—", "iso-8859-1", "-"},
        {"—", "ascii", "-"},
        // Character by character: ISO-8859-2 holds the letters but not the dash.
        {"Gość—", "iso-8859-2", "Gość-"},
        {"Kolejka", "ascii", "Kolejka"},
        {"skrót w nagłówku", "windows-1250", "skrót w nagłówku"},
        {"skrót w nagłówku", "iso-8859-1", "skrót w naglówku"},
        {"skrót w nagłówku", "windows-1251", "skrot w naglowku"},
        {"skrót w nagłówku", "ascii", "skrot w naglowku"},
        // A character outside the table is left for the encoder to refuse.
        {"Gość ą", "iso-8859-1", "Gosc ą"},
        // No encoding to ask: nothing to fit.
        {"Gość", "nie-ma-takiego", "Gość"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstStalyWKodowaniu(p.tekst, p.kodowanie, brak_konwertera), p.wynik)
            << p.tekst << " / " << p.kodowanie;
    }
}

// Every fixed text that the reports write into files fits every output encoding the window offers,
// so our own words never block a file. A reworded text that needs a new swap fails here.
TEST(ZamianaZnakow, StaleTekstyRaportowMieszczaSieWKazdymOferowanymKodowaniu) {
    const std::string_view stale[] = {
        teksty::nh_002, teksty::nh_003, teksty::nh_004, teksty::nh_005, teksty::nh_006, teksty::nh_007, teksty::nh_008,
        teksty::nh_009, teksty::nh_010, teksty::nh_032, teksty::nh_033, teksty::nh_034, teksty::nh_035, teksty::nh_060,
        teksty::nh_061, teksty::nh_063, teksty::nh_064, teksty::nh_065, teksty::nh_082, teksty::nh_083,
    };
    for (const auto& kodowanie : OferowaneKodowaniaWynikowe()) {
        for (const auto tekst : stale) {
            const std::string dopasowany = TekstStalyWKodowaniu(tekst, kodowanie, brak_konwertera);
            EXPECT_EQ(Koduj(dopasowany, kodowanie, brak_konwertera).blad, Zakodowany::Blad::brak)
                << tekst << " / " << kodowanie;
            // A swap never changes the width of a column.
            EXPECT_EQ(DlugoscZnakow(dopasowany), DlugoscZnakow(tekst)) << tekst << " / " << kodowanie;
        }
    }
}

}  // namespace
}  // namespace ligomat
