// The example host file of docs/przyklad reads with its league's team file and gives the pair of
// one ground the help says it gives, and the help shows the file as it is.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze/wspolne_boiska.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "pomoc.inc"
#include "przyklad_druzyn.inc"
#include "przyklad_gospodarzy.inc"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {
namespace {

template <std::size_t N>
std::string_view Tekst(const unsigned char (&bajty)[N]) {
    return {reinterpret_cast<const char*>(bajty), N};
}

TEST(PrzykladGospodarzy, CzytaSieIDajeParePokazanaWPomocy) {
    const WynikWczytania druzyny = NazwyZBajtow(Tekst(kPrzykladDruzyn), "utf-8", brak_konwertera);
    ASSERT_TRUE(druzyny.druzyny);
    const WynikOdczytuGospodarzy gospodarze = CzytajGospodarzy("Klasa A_gospodarze.csv", Tekst(kPrzykladGospodarzy),
                                                               *druzyny.druzyny, "utf-8", brak_konwertera);
    ASSERT_TRUE(gospodarze.ustawienia) << gospodarze.bledy.front();
    EXPECT_EQ(gospodarze.ustawienia->druzyny.at(0), (UstawieniaGospodarza{DzienGospodarza::sobota, Godzina{15, 0},
                                                                          "Stadion Miejski, ul. Sportowa 3, Biała"}));
    EXPECT_TRUE(gospodarze.ustawienia->druzyny.at(6).CzyPuste());
    EXPECT_TRUE(gospodarze.ustawienia->bez_wiersza.empty());

    const std::string para =
        "Wspólne boisko „Orlik, ul. Szkolna 12, Wola”: Sokół Wola i Lechia Górna nie grają u siebie w tej samej "
        "kolejce (jak para derbowa).";
    const ParyBoisk pary = ParyWspolnychBoisk(*druzyny.druzyny, *gospodarze.ustawienia, nullptr, Wymagania{});
    EXPECT_TRUE(pary.odmowa.empty());
    EXPECT_EQ(OpisParBoisk(*druzyny.druzyny, pary.pary), std::vector<std::string>{para});

    const std::string_view pomoc = Tekst(kPomoc);
    std::string plik(Tekst(kPrzykladGospodarzy));
    plik.pop_back();  // the last line's end, which <pre> leaves out
    EXPECT_NE(pomoc.find("<pre>" + plik + "</pre>"), std::string_view::npos);
    EXPECT_NE(pomoc.find("<pre>" + para + "</pre>"), std::string_view::npos);
}

}  // namespace
}  // namespace ligomat
