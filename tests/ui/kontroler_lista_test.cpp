// A team list that cannot be drawn as it stands: said in the team pane when it loads, refused with
// a reason at the press, and a press with no report chosen.
#include <gtest/gtest.h>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

constexpr std::string_view losuj = klucz::losuj_terminarz;

std::string Numerowane(int od, int do_) {
    std::string tresc;
    for (int i = od; i <= do_; ++i) {
        tresc += "Klub " + std::to_string(i) + "\n";
    }
    return tresc;
}

struct PrzypadekListy {
    std::string nazwa;
    std::string tresc;                   // the team file "Liga.txt"
    std::vector<std::string> po_liscie;  // the team pane's lines after the listing
    friend void PrintTo(const PrzypadekListy& p, std::ostream* os) { *os << p.nazwa; }
};

class ListaPrzyWczytaniu : public ::testing::TestWithParam<PrzypadekListy> {};

// The listing stays as it is; what a press would refuse follows it, one line each.
TEST_P(ListaPrzyWczytaniu, MowiOdRazuCzegoNieDaSieLosowac) {
    const PrzypadekListy& p = GetParam();
    Stanowisko s;
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", p.tresc))});
    ASSERT_TRUE(s.kontroler.Stan().druzyny);
    std::vector<std::string> oczekiwane = ListingDruzyn("Liga", *s.kontroler.Stan().druzyny);
    oczekiwane.insert(oczekiwane.end(), p.po_liscie.begin(), p.po_liscie.end());
    EXPECT_EQ(s.okienko_druzyn.linie, oczekiwane);
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Listy, ListaPrzyWczytaniu,
    ::testing::Values(
        PrzypadekListy{"Rozne", "Orzeł Biały\nSokół Wola\nStart\n", {}},
        // Line numbers are the file's own: blank lines count.
        PrzypadekListy{"DwaRazyTaSama",
                       "Orzeł Biały\nSokół Wola\n\nOrzeł Biały\n",
                       {"Uwaga: ta sama drużyna jest w pliku więcej niż raz: „Orzeł Biały” w wierszach 1 i 4."}},
        PrzypadekListy{"BlankiNaKoncachIWielkoscLiter",
                       " orzeł biały\nStart\nORZEŁ BIAŁY \t\nstart\nSTART\nŁKS\nłks\n",
                       {"Uwaga: ta sama drużyna jest w pliku więcej niż raz: „ orzeł biały” w wierszach 1 i 3; "
                        "„Start” w wierszach 2, 4 i 5; „ŁKS” w wierszach 6 i 7."}},
        PrzypadekListy{"CyrylicaIGrecki",
                       "ДИНАМО\nдинамо\nΑΡΗΣ\nάρης\n",
                       {"Uwaga: ta sama drużyna jest w pliku więcej niż raz: „ДИНАМО” w wierszach 1 i 2."}},
        // A name is quoted on one line: a line separator, which no control-character check refuses, is
        // written out, and a backslash doubled.
        PrzypadekListy{"NazwyPrzytoczoneWJednejLinii",
                       "Orzeł\xE2\x80\xA8Zapisano 23 pliki\norzeł\xE2\x80\xA8zapisano 23 pliki\nA\\B\na\\b\n",
                       {"Uwaga: ta sama drużyna jest w pliku więcej niż raz: „Orzeł\\u{2028}Zapisano 23 pliki” w "
                        "wierszach 1 i 2; „A\\\\B” w wierszach 3 i 4."}},
        // Diacritics make another letter: two names.
        PrzypadekListy{"ZnakiDiakrytyczneRozrozniaja", "Wisła\nWisla\nSokół\nSokol\n", {}},
        PrzypadekListy{"SrodkoweBlankiRozrozniaja", "Orzeł Biały\nOrzeł  Biały\n", {}},
        PrzypadekListy{"SamePusteLinie", "\n  \n\t\n", {std::string(teksty::nk_013)}},
        PrzypadekListy{"TrzydziesciDwie", Numerowane(1, 32), {}},
        PrzypadekListy{"TrzydziesciTrzy",
                       Numerowane(1, 33),
                       {"Terminarz można ułożyć najwyżej dla 32 drużyn, a plik zawiera ich 33."}},
        PrzypadekListy{"CzterdziesciZPowtorzeniem",
                       Numerowane(1, 39) + "klub 7\n",
                       {"Terminarz można ułożyć najwyżej dla 32 drużyn, a plik zawiera ich 40.",
                        "Uwaga: ta sama drużyna jest w pliku więcej niż raz: „Klub 7” w wierszach 7 i 40."}}),
    [](const auto& info) { return info.param.nazwa; });

// The press refuses a list with one team twice in the program's refusal form and touches no file;
// the earlier draw's files stay byte for byte.
TEST(ListaPrzyLosowaniu, PowtorzonaDruzynaOdmawiaINieRuszaPlikow) {
    Stanowisko s;
    const std::string liga = s.folder.Zapisz("Liga.txt", "Orzeł Biały\nSokół Wola\nStart\nUnia\n");
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, liga), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(pliki.size(), 6u);
    const std::size_t przed = s.okienko_wynikow.linie.size();

    s.folder.Zapisz("Liga.txt", "Orzeł Biały\nSokół Wola\nStart\norzeł biały \n");
    s.Wykonaj({Nacisnij(klucz::wybor_pliku_z_nazwami), Nacisnij(losuj)});

    const std::vector<std::string> dopisane(s.okienko_wynikow.linie.begin() + static_cast<long>(przed),
                                            s.okienko_wynikow.linie.end());
    EXPECT_EQ(dopisane, RaportNiemoznosci("Liga", {"Ta sama drużyna jest w pliku więcej niż raz: „Orzeł Biały” "
                                                   "w wierszach 1 i 4. Usuń powtórzenia i wskaż plik ponownie."}));
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
}

// With no report ticked a press says so in one line and draws nothing: the earlier files and the
// printout of the earlier draw stay.
TEST(ListaPrzyLosowaniu, BezRaportuJednaLiniaIZadenPlik) {
    Stanowisko s;
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", "A\nB\nC\nD\n")), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(pliki.size(), 6u);
    const auto wydruk = s.kontroler.OstatnieLosowanie();
    ASSERT_TRUE(wydruk);
    const std::size_t przed = s.okienko_wynikow.linie.size();

    s.Wykonaj({Zaznacz(klucz::lista_wg_kolejek, false), Zaznacz(klucz::lista_wg_klubow, false),
               Zaznacz(klucz::tabela_kolejek, false), Nacisnij(losuj)});

    const std::vector<std::string> dopisane(s.okienko_wynikow.linie.begin() + static_cast<long>(przed),
                                            s.okienko_wynikow.linie.end());
    EXPECT_EQ(dopisane, std::vector<std::string>{"Nie wybrano żadnego raportu w ramce „Preferowany terminarz”, więc "
                                                 "nie losowano i żaden plik nie został zmieniony."});
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
    EXPECT_EQ(s.kontroler.OstatnieLosowanie(), wydruk);

    // One report back, and the press draws again.
    s.Wykonaj({Zaznacz(klucz::tabela_kolejek, true), Nacisnij(losuj)});
    EXPECT_GT(s.okienko_wynikow.linie.size(), przed + 1);
    EXPECT_NE(PlikiWFolderze(s.folder_wynikow), pliki);
}

}  // namespace
}  // namespace ligomat::testy
