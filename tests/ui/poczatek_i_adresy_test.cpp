// The window's starting state derived from the settings, and where the two web buttons lead.
#include <gtest/gtest.h>

#include "losowanie/sciezka.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/zdarzenie.hpp"

namespace ligomat {
namespace {

TEST(StanPoczatkowy, ZDomyslnychUstawien) {
    const Ustawienia domyslne;
    const WartosciOkna w = WartosciPoczatkowe(domyslne);
    // The button's key is "KOD-" followed by the encoding's name. Since this encoding has a button
    // of its own, the text under "inne" starts blank.
    EXPECT_EQ(KluczWybranegoKodowania(domyslne), "KOD-utf-8-sig");
    EXPECT_EQ(w.liczba_rund, "2");
    EXPECT_EQ(w.inny_kod_wartosc, "");
    EXPECT_EQ(w.wybor_pliku_z_nazwami, "");
    EXPECT_EQ(w.naprzemienni, "");
    EXPECT_EQ(w.start_w_domu, "");
    EXPECT_EQ(w.pary_derbowe, "");
    EXPECT_FALSE(w.wszystkie_rundy_symetrycznie);
    EXPECT_FALSE(w.wynikowe_kodowanie);
    EXPECT_TRUE(w.formaty[format_txt]);
    EXPECT_TRUE(w.formaty[format_csv]);
    EXPECT_TRUE(w.lista_wg_kolejek);
    EXPECT_TRUE(w.lista_wg_klubow);
    EXPECT_TRUE(w.tabela_kolejek);
}

struct PrzypadekKodowania {
    std::string kodowanie;
    std::string klucz;
    std::string tekst_innego;
    // The quotes keep the row with an empty encoding visible in the test output.
    friend void PrintTo(const PrzypadekKodowania& p, std::ostream* os) { *os << '"' << p.kodowanie << '"'; }
};

class WybranyPrzycisk : public ::testing::TestWithParam<PrzypadekKodowania> {};

// The comparison with the nine offered names is exact: any other spelling belongs to "inne".
TEST_P(WybranyPrzycisk, WgKodowaniaOdczytu) {
    Ustawienia ustawienia;
    ustawienia.kodowanie_znakow = GetParam().kodowanie;
    EXPECT_EQ(KluczWybranegoKodowania(ustawienia), GetParam().klucz);
    EXPECT_EQ(WartosciPoczatkowe(ustawienia).inny_kod_wartosc, GetParam().tekst_innego);
}

// Alias and case both matter: "cp1250" and "UTF-8-SIG" select "inne" and are shown in its input
// exactly as the settings hold them, while "windows-1250" has its own button and leaves that input
// blank. An empty name also selects "inne", with nothing to show. The rows get gtest's default
// numbering, as names with hyphens or no characters would not do as test names.
INSTANTIATE_TEST_SUITE_P(Kodowania, WybranyPrzycisk,
                         ::testing::Values(PrzypadekKodowania{"windows-1250", "KOD-windows-1250", ""},
                                           PrzypadekKodowania{"mac_latin2", "KOD-mac_latin2", ""},
                                           PrzypadekKodowania{"ascii", "KOD-ascii", ""},
                                           PrzypadekKodowania{"cp1250", "-INNY-KOD-", "cp1250"},
                                           PrzypadekKodowania{"UTF-8-SIG", "-INNY-KOD-", "UTF-8-SIG"},
                                           PrzypadekKodowania{"", "-INNY-KOD-", ""}));

// Only some settings are moved from their defaults; the txt format and the list by rounds are left
// alone to show that each box follows its own setting and not its neighbour's.
TEST(StanPoczatkowy, PolaWyboruIRundyWgUstawien) {
    Ustawienia u;
    u.liczba_rund = 4;
    u.wszystkie_rundy_symetrycznie = true;
    u.takie_samo_kodowanie_wynikowe = true;
    u.wyjscie.formaty[format_csv] = false;
    u.raporty.wynik_jako_lista_wg_klubow = false;
    const WartosciOkna w = WartosciPoczatkowe(u);
    EXPECT_EQ(w.liczba_rund, "4");
    EXPECT_TRUE(w.wszystkie_rundy_symetrycznie);
    EXPECT_TRUE(w.wynikowe_kodowanie);
    EXPECT_TRUE(w.formaty[format_txt]);
    EXPECT_FALSE(w.formaty[format_csv]);
    EXPECT_TRUE(w.lista_wg_kolejek);
    EXPECT_FALSE(w.lista_wg_klubow);
}

struct PrzypadekAdresu {
    std::string nazwa;
    std::string adres;
    bool plik_lokalny;
    std::string tekst;
    // Used by rows that give no fifth value. Its last part is replaced by share/ligomat, so
    // "pomoc.html" resolves to /opt/ligomat/share/ligomat/pomoc.html.
    std::string folder_programu = "/opt/ligomat/bin";
    friend void PrintTo(const PrzypadekAdresu& p, std::ostream* os) { *os << p.nazwa; }
};

class Adres : public ::testing::TestWithParam<PrzypadekAdresu> {};

// A file name is looked up in the data folder beside the program's folder: share/ligomat under the
// prefix once installed, and the same place under the build folder.
TEST_P(Adres, RozwiazanyWzgledemFolderuDanych) {
    const AdresDoOtwarcia cel = RozwiazAdres(GetParam().adres, GetParam().folder_programu);
    EXPECT_EQ(cel.plik_lokalny, GetParam().plik_lokalny);
    // A file's path comes with the system's separator: "\" on Windows.
    const std::u8string ogolny = SciezkaZTekstu(cel.tekst).generic_u8string();
    // Only a local path is compared in its forward-slash form; a web address must come back as the
    // very same text. The bytes are copied into a std::string because a std::u8string does not
    // compare with one.
    EXPECT_EQ(cel.plik_lokalny ? std::string(ogolny.begin(), ogolny.end()) : cel.tekst, GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Adresy, Adres,
    ::testing::Values(
        PrzypadekAdresu{"NazwaPliku", "pomoc.html", true, "/opt/ligomat/share/ligomat/pomoc.html"},
        PrzypadekAdresu{"PodfolderZPowrotem", "doc/../pomoc.html", true, "/opt/ligomat/share/ligomat/pomoc.html"},
        PrzypadekAdresu{"Zainstalowany", "pomoc.html", true, "/usr/share/ligomat/pomoc.html", "/usr/bin"},
        PrzypadekAdresu{"FolderZUkosnikiem", "pomoc.html", true, "/usr/share/ligomat/pomoc.html", "/usr/bin/"},
        PrzypadekAdresu{"DrzewoBudowy", "pomoc.html", true, "/src/build/dev/share/ligomat/pomoc.html",
                        "/src/build/dev/ui"},
        PrzypadekAdresu{"SciezkaBezwzgledna", "/usr/share/doc/ligomat/pomoc.html", true,
                        "/usr/share/doc/ligomat/pomoc.html"},
        PrzypadekAdresu{"PolskieLitery", "pomoc_ligomatu_źródło.html", true,
                        "/opt/ligomat/share/ligomat/pomoc_ligomatu_źródło.html"},
        PrzypadekAdresu{"Strona", "https://www.ligomat.pl/pomoc", false, "https://www.ligomat.pl/pomoc"},
        PrzypadekAdresu{"PlikJakoAdres", "file:///opt/pomoc.html", false, "file:///opt/pomoc.html"}),
    [](const auto& info) { return info.param.nazwa; });

}  // namespace
}  // namespace ligomat
