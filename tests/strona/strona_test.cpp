// The page's side of the loop against the desktop's: the same events on the same seed give the same
// lines in both panes and the same result files byte for byte. Where the desktop says in which folder
// it saved the files, the page says that they wait for download.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "losowanie/generator.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "tests/druzyny_testow.hpp"
#include "tests/ui/symulacja.hpp"
#include "ui/strona/strona.hpp"

namespace ligomat::testy {
namespace {

// A page on the desktop test bench's seed, holding each team file the bench has on disk under the
// same path, and driven by the bench's own window, so both get the very same events.
struct StronaObokPulpitu {
    // With the page's conventions: the page writes "\n" on every system, and the comparison is of the
    // one core given the same seams.
    Stanowisko pulpit{konwencje_strony};
    Strona strona{std::make_unique<ZrodloStale>(2023), std::make_unique<ZegarStaly>(chwila_testowa)};
    std::vector<std::string> druzyny;
    std::vector<std::string> wyniki;
    std::vector<std::string> gospodarze;
    std::vector<OdpowiedzStrony> odpowiedzi;

    void Plik(const std::string& nazwa, const std::string& bajty) {
        // Under the path the steps type, as the bench's window holds it.
        pulpit.folder.Zapisz(nazwa, bajty);
        strona.DodajPlik(pulpit.ZFolderem("{folder}/" + nazwa), bajty);
    }

    void Wykonaj(const std::vector<Krok>& kroki) {
        for (const Krok& krok : kroki) {
            pulpit.Wykonaj({krok});
            OdpowiedzStrony odpowiedz =
                strona.Obsluz(pulpit.okno.Nacisnij(krok.klucz));  // the bench's window already holds the change
            druzyny.insert(druzyny.end(), odpowiedz.linie_druzyn.begin(), odpowiedz.linie_druzyn.end());
            wyniki.insert(wyniki.end(), odpowiedz.linie_wynikow.begin(), odpowiedz.linie_wynikow.end());
            gospodarze.insert(gospodarze.end(), odpowiedz.linie_gospodarzy.begin(), odpowiedz.linie_gospodarzy.end());
            odpowiedzi.push_back(std::move(odpowiedz));
        }
    }

    // The desktop's results pane as the page words it. The bench writes into a scratch folder where
    // the program, and so the page, writes into "./Terminarze/".
    std::vector<std::string> WynikiPulpituNaStronie() const {
        std::vector<std::string> linie = pulpit.okienko_wynikow.linie;
        const std::string folder_stanowiska = TekstSciezki(pulpit.folder_wynikow / "");
        for (std::string& linia : linie) {
            if (const auto miejsce = linia.find(folder_stanowiska); miejsce != std::string::npos) {
                linia.replace(miejsce, folder_stanowiska.size(), TekstSciezki(FolderDlaZapisuWyniku()));
            }
            for (const std::string ile : {"1 plik", "2 pliki", "3 pliki", "4 pliki", "6 plików", "7 plików"}) {
                if (linia == LiniaZapisu(ile, pulpit.folder_wynikow)) {
                    linia = teksty::Wypelnij(teksty::ns_003, {ile});
                }
            }
        }
        return linie;
    }

    // The files the last press of the draw button offered, by name.
    std::map<std::string, std::string> OfertaStrony() const {
        std::map<std::string, std::string> pliki;
        for (auto odpowiedz = odpowiedzi.rbegin(); odpowiedz != odpowiedzi.rend(); ++odpowiedz) {
            if (odpowiedz->losowanie) {
                for (const PlikArchiwum& plik : odpowiedz->pliki) {
                    EXPECT_TRUE(pliki.emplace(plik.nazwa, plik.bajty).second) << plik.nazwa;
                }
                break;
            }
        }
        return pliki;
    }
};

struct PrzypadekStrony {
    std::string nazwa;
    std::string plik;  // the team file's bytes, under "Liga.txt"
    std::vector<Krok> kroki;
    int plikow;  // what the last press offers
};

std::ostream& operator<<(std::ostream& os, const PrzypadekStrony& p) {
    return os << p.nazwa;
}

class StronaJakPulpit : public testing::TestWithParam<PrzypadekStrony> {};

TEST_P(StronaJakPulpit, TeSameLinieIPlikiCoPulpit) {
    const PrzypadekStrony& przypadek = GetParam();
    StronaObokPulpitu obok;
    obok.Plik("Liga.txt", przypadek.plik);
    std::vector<Krok> kroki = {Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt")};
    kroki.insert(kroki.end(), przypadek.kroki.begin(), przypadek.kroki.end());
    obok.Wykonaj(kroki);

    EXPECT_EQ(obok.druzyny, obok.pulpit.okienko_druzyn.linie);
    EXPECT_EQ(obok.wyniki, obok.WynikiPulpituNaStronie());
    const std::map<std::string, std::string> oferta = obok.OfertaStrony();
    EXPECT_EQ(oferta.size(), static_cast<std::size_t>(przypadek.plikow));
    // A press that made no set leaves the desktop's old files, but the page offers none of them.
    if (przypadek.plikow > 0) {
        EXPECT_EQ(oferta, PlikiWFolderze(obok.pulpit.folder_wynikow));
    }
}

const std::string polskie = "Orzeł Biały\nSokół Wola\nŻurawie Łódź\nPogoń Dolna\nUnia Zalesie\n";

INSTANTIATE_TEST_SUITE_P(
    Przypadki, StronaJakPulpit,
    testing::Values(
        PrzypadekStrony{"Losowanie", std::string(cztery_druzyny), {Nacisnij(klucz::losuj_terminarz)}, 6},
        PrzypadekStrony{
            "NieparzystaZDerbami",
            polskie,
            {Wpisz(klucz::pary_derbowe, "1-2"), Wpisz(klucz::liczba_rund, "3"), Nacisnij(klucz::losuj_terminarz)},
            6},
        PrzypadekStrony{
            "OdmowaPoUdanym",
            std::string(cztery_druzyny),
            {Nacisnij(klucz::losuj_terminarz), Wpisz(klucz::naprzemienni, "1,9"), Nacisnij(klucz::losuj_terminarz)},
            0},
        PrzypadekStrony{"TylkoCsvBezTabeli",
                        std::string(cztery_druzyny),
                        {Zaznacz(klucz::zapis_do_pliku_txt, false), Zaznacz(klucz::tabela_kolejek, false),
                         Nacisnij(klucz::losuj_terminarz)},
                        2},
        PrzypadekStrony{"WynikiWWindows1250",
                        polskie,
                        {WybierzKodowanie("windows-1250"), Zaznacz(klucz::wynikowe_kodowanie, true),
                         Nacisnij(klucz::losuj_terminarz)},
                        6},
        PrzypadekStrony{
            "PowtorzonaDruzyna", "Orzeł Biały\nSokół\n\n orzeł biały\nStart\n", {Nacisnij(klucz::losuj_terminarz)}, 0},
        PrzypadekStrony{"BezRaportu",
                        std::string(cztery_druzyny),
                        {Zaznacz(klucz::lista_wg_kolejek, false), Zaznacz(klucz::lista_wg_klubow, false),
                         Zaznacz(klucz::tabela_kolejek, false), Nacisnij(klucz::losuj_terminarz)},
                        0},
        PrzypadekStrony{"WspolneSkrotyTabeli",
                        "Sokół Wola\nStart Wola\nStal Wola\nOrzeł Biały\nOsa Bytom\n",
                        {Nacisnij(klucz::losuj_terminarz)},
                        6},
        // The names read as UTF-8 cannot be written in ASCII: no set, on the page as on the desktop.
        PrzypadekStrony{
            "NieDaSieZakodowac",
            polskie,
            {WybierzKodowanie("ascii"), Zaznacz(klucz::wynikowe_kodowanie, true), Nacisnij(klucz::losuj_terminarz)},
            0}),
    [](const testing::TestParamInfo<PrzypadekStrony>& info) { return info.param.nazwa; });

// Per event: only a press of the draw button touches the offer; the help button gives its address.
TEST(Strona, OfertaZmieniaSieTylkoPrzyLosowaniu) {
    StronaObokPulpitu obok;
    obok.Plik("Liga.txt", std::string(cztery_druzyny));
    obok.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt"), Nacisnij(klucz::losuj_terminarz),
                  Nacisnij(klucz::url_pomoc), Wpisz(klucz::pary_derbowe, "1-9"), Nacisnij(klucz::losuj_terminarz)});
    const std::vector<OdpowiedzStrony>& o = obok.odpowiedzi;
    ASSERT_EQ(o.size(), 5U);
    EXPECT_FALSE(o[0].losowanie);
    EXPECT_TRUE(o[0].pliki.empty());
    EXPECT_EQ(o[0].liga, "Liga");
    EXPECT_TRUE(o[1].losowanie);
    EXPECT_EQ(o[1].pliki.size(), 6U);
    EXPECT_FALSE(o[2].losowanie);
    EXPECT_EQ(o[2].adresy, std::vector<std::string>{std::string(teksty::na_001)});
    EXPECT_TRUE(o[2].linie_wynikow.empty());
    EXPECT_FALSE(o[3].losowanie);
    EXPECT_TRUE(o[4].losowanie);
    EXPECT_TRUE(o[4].pliki.empty());
    EXPECT_FALSE(o[4].linie_wynikow.empty());  // the refusal says why
}

// A host file on the page as on the desktop: its pane line by line and the draw's files; then its
// template, offered in place of the draw's files, where the desktop writes it into its folder, and the
// host pane says where it waits.
TEST(Strona, GospodarzeJakNaPulpicie) {
    StronaObokPulpitu obok;
    obok.Plik("Liga.txt", std::string(cztery_druzyny));
    obok.Plik("Liga_gospodarze.csv", "Drużyna;Dzień;Godzina;Boisko\r\n1;niedziela;11:00;Orlik, ul. Polna 1\r\n");
    obok.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt"),
                  Wpisz(klucz::plik_gospodarzy, "{folder}/Liga_gospodarze.csv"), Zaznacz(klucz::daty_kolejek, true),
                  Wpisz(klucz::pierwsza_kolejka, "9.08.2025"), Nacisnij(klucz::losuj_terminarz)});
    ASSERT_FALSE(obok.gospodarze.empty());
    EXPECT_EQ(obok.gospodarze, obok.pulpit.okienko_gospodarzy.linie);
    EXPECT_EQ(obok.wyniki, obok.WynikiPulpituNaStronie());
    EXPECT_EQ(obok.OfertaStrony(), PlikiWFolderze(obok.pulpit.folder_wynikow));

    obok.Wykonaj({Nacisnij(klucz::wzor_gospodarzy)});
    std::vector<std::string> gospodarze_pulpitu = obok.pulpit.okienko_gospodarzy.linie;
    ASSERT_TRUE(gospodarze_pulpitu.back().starts_with("Zapisano wzór pliku gospodarzy w folderze "));
    gospodarze_pulpitu.back() = "Gotowe do pobrania pod okienkiem wyników: 2 pliki.";
    EXPECT_EQ(obok.gospodarze, gospodarze_pulpitu);
    EXPECT_TRUE(obok.odpowiedzi.back().linie_wynikow.empty());
    const auto pulpitu = PlikiWFolderze(obok.pulpit.folder_wynikow);
    EXPECT_EQ(obok.OfertaStrony(),
              (std::map<std::string, std::string>{{"Liga_gospodarze.csv", pulpitu.at("Liga_gospodarze.csv")},
                                                  {"Liga_gospodarze.xlsx", pulpitu.at("Liga_gospodarze.xlsx")}}));
}

// The page learns after every event how many of the season's changes no season file holds, as the
// desktop's loop counts them: it asks before it is left while there are some.
TEST(Strona, NiezapisaneZmianyPoKazdymZdarzeniu) {
    StronaObokPulpitu obok;
    obok.Plik("Liga.txt", std::string(cztery_druzyny));
    obok.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt"), Zaznacz(klucz::daty_kolejek, true),
                  Wpisz(klucz::pierwsza_kolejka, "9.08.2025"), Zaznacz(klucz::zapis_sezonu, true),
                  Nacisnij(klucz::losuj_terminarz), Wpisz(klucz::przeloz_kolejka, "2"),
                  Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"), Nacisnij(klucz::przeloz),
                  Nacisnij(klucz::cofnij_zmiane), Nacisnij(klucz::zapisz_sezon)});
    std::vector<int> niezapisane;
    for (const OdpowiedzStrony& odpowiedz : obok.odpowiedzi) {
        niezapisane.push_back(odpowiedz.niezapisane);
    }
    EXPECT_EQ(niezapisane, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 2, 0}));
    EXPECT_EQ(obok.wyniki, obok.WynikiPulpituNaStronie());
}

// The page prints what the desktop prints by default: the last draw alone, each report on pages of
// its own under the league and its name, numbered, no line of a refusal or of the page's own note,
// a team that runs on to a page under its name, the table's head row on every page of it; before any
// draw the pane's text. No page holds more lines than fit at its size.
TEST(Strona, DrukujeOstatnieLosowanieStronamiPulpitu) {
    StronaObokPulpitu obok;
    std::string trzydziesci_dwie;
    for (int d = 1; d <= 32; ++d) {
        trzydziesci_dwie += "Klub " + std::to_string(d) + " Bytom\n";
    }
    obok.Plik("Liga.txt", trzydziesci_dwie);
    obok.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt")});
    EXPECT_FALSE(obok.strona.CzyJestLosowanie());
    const std::vector<StronaA4> przed = obok.strona.StronyWydruku("Łódź\nŚląsk");
    ASSERT_EQ(przed.size(), 1U);
    EXPECT_EQ(przed[0].tytul, teksty::no_096);
    EXPECT_EQ(przed[0].linie, (std::vector<std::string>{"Łódź", "Śląsk"}));

    obok.Wykonaj({Wpisz(klucz::liczba_rund, "-1"), Nacisnij(klucz::losuj_terminarz), Wpisz(klucz::liczba_rund, "2"),
                  Nacisnij(klucz::losuj_terminarz)});
    std::vector<std::string> odmowa = obok.odpowiedzi[2].linie_wynikow;
    std::erase(odmowa, "");
    ASSERT_FALSE(odmowa.empty());
    EXPECT_TRUE(obok.strona.CzyJestLosowanie());
    const std::vector<StronaA4> strony = obok.strona.StronyWydruku("");
    ASSERT_GT(strony.size(), 3U);
    std::vector<std::string> tytuly;
    int ciagow = 0;
    for (std::size_t s = 0; s < strony.size(); ++s) {
        const StronaA4& strona = strony[s];
        SCOPED_TRACE(s);
        EXPECT_EQ(strona.liga, "Liga");
        EXPECT_EQ(strona.stopka, "strona " + std::to_string(s + 1) + " z " + std::to_string(strony.size()));
        EXPECT_LE(static_cast<double>(strona.linie.size()) * strona.punkty * a4::interlinia,
                  a4::wysokosc - 4 * a4::rozmiar_glowy * a4::interlinia);
        EXPECT_LE(strona.punkty, a4::najwiekszy_rozmiar);
        if (tytuly.empty() || tytuly.back() != strona.tytul) {
            tytuly.push_back(strona.tytul);
        }
        for (const std::string& linia : strona.linie) {
            EXPECT_EQ(std::find(odmowa.begin(), odmowa.end(), linia), odmowa.end()) << linia;
            EXPECT_EQ(linia.find("Gotowe do pobrania"), std::string::npos);
        }
        ASSERT_FALSE(strona.linie.empty());
        if (strona.tytul == teksty::no_094 && !strona.linie[0].empty()) {
            EXPECT_TRUE(strona.linie[0].starts_with("Klub ") && strona.linie[0].ends_with(" Bytom (cd.)"))
                << strona.linie[0];
            ++ciagow;
        }
        if (strona.tytul == teksty::no_095) {
            EXPECT_EQ(strona.linie[0], strony.back().linie[0]);
        }
    }
    EXPECT_EQ(tytuly, (std::vector<std::string>{std::string(teksty::no_093), std::string(teksty::no_094),
                                                std::string(teksty::no_095)}));
    EXPECT_EQ(ciagow, 32);  // each team's 63 lines run on to a second page
}

}  // namespace
}  // namespace ligomat::testy
