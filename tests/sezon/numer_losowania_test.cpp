// The draw number: its text and back, what its check character catches, how typed text is read, and
// one season per number in every build.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "losowanie/losowanie_sezonu.hpp"
#include "sezon/numer_losowania.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

constexpr std::string_view pole = teksty::no_121;
// Crockford's digits and the check character's own five symbols, as TekstNumeru writes them.
constexpr std::string_view alfabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ+~$=U";

// Numbers over the whole seed range and every team count: each reads back as itself, in the form
// "XXXX-XXXX-XXXX-C".
TEST(NumerLosowania, TekstICzytanieTamIZPowrotem) {
    ZrodloStale zrodlo(55);
    for (int druzyn = 1; druzyn <= 32; ++druzyn) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t losowe = i == 0 ? 0 : i == 1 ? ~std::uint64_t{0} : zrodlo.NoweZiarno();
            const NumerLosowania numer = NowyNumer(losowe, druzyn);
            ASSERT_LT(numer.ziarno, std::uint64_t{1} << 55);
            const std::string tekst = TekstNumeru(numer);
            ASSERT_EQ(tekst.size(), 16u) << tekst;
            for (const std::size_t kreska : {4u, 9u, 14u}) {
                ASSERT_EQ(tekst[kreska], '-') << tekst;
            }
            // The season file is named by it: no character Windows refuses in a file name.
            EXPECT_EQ(tekst.find_first_of("<>:\"/\\|?*"), std::string::npos) << tekst;
            const OdczytNumeru odczyt = CzytajNumer(tekst, pole, druzyn);
            ASSERT_TRUE(odczyt.numer) << tekst << ": " << odczyt.powod;
            EXPECT_EQ(*odczyt.numer, numer) << tekst;
        }
    }
}

// Every single wrong character and every swap of two neighbours that changes the text is refused:
// the check is the value mod 37, a prime above the 32 digits, so no such change keeps it.
TEST(NumerLosowania, ZnakKontrolnyLapieLiterowkiIZamiany) {
    ZrodloStale zrodlo(37);
    for (int i = 0; i < 300; ++i) {
        const int druzyn = 2 + i % 31;
        std::string znaki = TekstNumeru(NowyNumer(zrodlo.NoweZiarno(), druzyn));
        std::erase(znaki, '-');
        ASSERT_EQ(znaki.size(), 13u);
        for (std::size_t miejsce = 0; miejsce < znaki.size(); ++miejsce) {
            const std::size_t symboli = miejsce + 1 == znaki.size() ? alfabet.size() : 32;
            for (std::size_t s = 0; s < symboli; ++s) {
                std::string zmieniony = znaki;
                zmieniony[miejsce] = alfabet[s];
                if (zmieniony != znaki) {
                    EXPECT_FALSE(CzytajNumer(zmieniony, pole, druzyn).numer) << znaki << " -> " << zmieniony;
                }
            }
            if (miejsce + 1 < znaki.size()) {
                std::string zamieniony = znaki;
                std::swap(zamieniony[miejsce], zamieniony[miejsce + 1]);
                if (zamieniony != znaki) {
                    EXPECT_FALSE(CzytajNumer(zamieniony, pole, druzyn).numer) << znaki << " -> " << zamieniony;
                }
            }
        }
    }
}

// What people type for one number: lower case, blanks, dashes anywhere, I and L for 1, O for 0.
TEST(NumerLosowania, CzytaTakJakLudziePisza) {
    // 7 teams, a seed whose text holds 0 and 1.
    NumerLosowania numer{};
    std::string tekst;
    ZrodloStale zrodlo(10);
    do {
        numer = NowyNumer(zrodlo.NoweZiarno(), 7);
        tekst = TekstNumeru(numer);
    } while (tekst.find('0') == std::string::npos || tekst.find('1') == std::string::npos);
    std::string male;
    std::string litery;
    for (const char znak : tekst) {
        male += static_cast<char>(znak >= 'A' && znak <= 'Z' ? znak - 'A' + 'a' : znak);
        litery += znak == '0' ? 'o' : znak == '1' ? 'I' : znak;
    }
    std::string bez_kresek = tekst;
    std::erase(bez_kresek, '-');
    const std::vector<std::string> wpisane = {
        tekst,
        male,
        litery,
        bez_kresek,
        "  " + tekst + " ",
        bez_kresek.substr(0, 3) + " - " + bez_kresek.substr(3),
        [&] {
            std::string l = tekst;
            std::replace(l.begin(), l.end(), '1', 'l');
            return l;
        }(),
    };
    for (const std::string& w : wpisane) {
        const OdczytNumeru odczyt = CzytajNumer(w, pole, 7);
        ASSERT_TRUE(odczyt.numer) << w << ": " << odczyt.powod;
        EXPECT_EQ(*odczyt.numer, numer) << w;
    }
}

// Each refusal names the input, what was typed and why, in the order the reading finds them.
TEST(NumerLosowania, OdmowyZPowodem) {
    struct Przypadek {
        std::string tekst;
        int druzyn;
        std::string linia;
    };
    const std::vector<Przypadek> przypadki = {
        {"79C7-D55J-T3QB-Ą", 12,
         "Numer losowania: w „79C7-D55J-T3QB-Ą” jest znak „Ą”, którego nie ma w numerach losowania; numer składa się "
         "z cyfr i liter, np. 79C7-D55J-T3QB-B."},
        // The check character's own symbols stand only at the end.
        {"79C7-D55J-T3QU-B", 12,
         "Numer losowania: w „79C7-D55J-T3QU-B” jest znak „U”, który w numerze losowania stoi tylko na końcu, jako "
         "znak kontrolny; numer przepisano z błędem."},
        {"79C7-D55J-T3$B-B", 12,
         "Numer losowania: w „79C7-D55J-T3$B-B” jest znak „$”, który w numerze losowania stoi tylko na końcu, jako "
         "znak kontrolny; numer przepisano z błędem."},
        {"79C7-D55J-T3QB-$ -", 12,
         "Numer losowania: w „79C7-D55J-T3QB-$ -” ostatni znak nie zgadza się z resztą numeru; numer przepisano z "
         "błędem."},
        {"79C7-D55J-*3QB-B", 12,
         "Numer losowania: w „79C7-D55J-*3QB-B” jest znak „*”, którego nie ma w numerach losowania; numer składa się "
         "z cyfr i liter, np. 79C7-D55J-T3QB-B."},
        // What was typed is quoted on one line, as is the character at fault.
        {"79C7-D55J-T3QB-B\nZapisano", 12,
         "Numer losowania: w „79C7-D55J-T3QB-B\\nZapisano” jest znak „\\n”, którego nie ma w numerach losowania; "
         "numer składa się z cyfr i liter, np. 79C7-D55J-T3QB-B."},
        {"79C7-D55J-T3QB", 12,
         "Numer losowania: „79C7-D55J-T3QB” nie ma 13 znaków, a tyle ma numer losowania (kresek i odstępów nie "
         "licząc), np. 79C7-D55J-T3QB-B."},
        {"79C7-D55J-T3QB-BB", 12,
         "Numer losowania: „79C7-D55J-T3QB-BB” nie ma 13 znaków, a tyle ma numer losowania (kresek i odstępów nie "
         "licząc), np. 79C7-D55J-T3QB-B."},
        {"79C7-D55J-T3QB-C", 12,
         "Numer losowania: w „79C7-D55J-T3QB-C” ostatni znak nie zgadza się z resztą numeru; numer przepisano z "
         "błędem."},
        {"79C7-D55J-T3QB-B", 6,
         "Numer losowania: numer 79C7-D55J-T3QB-B jest losowaniem dla 12 drużyn, a plik zawiera ich 6; wpisz numer "
         "losowania tej listy drużyn albo zostaw pole puste."},
        {"79c7 d55j t3qb b", 13,
         "Numer losowania: numer 79C7-D55J-T3QB-B jest losowaniem dla 12 drużyn, a plik zawiera ich 13; wpisz numer "
         "losowania tej listy drużyn albo zostaw pole puste."},
        // "dla" takes the count's noun as Polish has it: one team, then teams.
        {"DD1S-7H7P-K830-D", 4,
         "Numer losowania: numer DD1S-7H7P-K830-D jest losowaniem dla 1 drużyny, a plik zawiera ich 4; wpisz numer "
         "losowania tej listy drużyn albo zostaw pole puste."},
        {"DD1S-7H7P-K83N-$", 4,
         "Numer losowania: numer DD1S-7H7P-K83N-$ jest losowaniem dla 22 drużyn, a plik zawiera ich 4; wpisz numer "
         "losowania tej listy drużyn albo zostaw pole puste."},
    };
    for (const Przypadek& p : przypadki) {
        const OdczytNumeru odczyt = CzytajNumer(p.tekst, pole, p.druzyn);
        EXPECT_FALSE(odczyt.numer) << p.tekst;
        EXPECT_EQ(odczyt.powod, p.linia) << p.tekst;
    }
    // The example the window shows is a number itself.
    EXPECT_TRUE(CzytajNumer("79C7-D55J-T3QB-B", pole, 12).numer);
}

// One number, one season: the same pairs in the native build, under Node and under Wine, so the
// desktop, the page and Windows draw the same season from a published number. Two lists, an even and
// an odd one (with its rest), each with a requirement.
TEST(NumerLosowania, JedenNumerJedenSezonWKazdejKompilacji) {
    struct Przypadek {
        std::string numer;
        int druzyn;
        Wymagania wymagania;
        std::string oczekiwane;  // matchdays joined by "|", pairs "home-away" by team number from 1
    };
    Wymagania start_dom;
    start_dom.start_dom = {0};
    Wymagania derby;
    derby.wymagana_para_derbowa.fill(-1);
    derby.wymagana_para_derbowa[1] = 2;
    derby.wymagana_para_derbowa[2] = 1;
    const std::vector<Przypadek> przypadki = {
        {"79C7-D55J-T3Q5-5", 6, start_dom,
         " 2-5 6-4 1-3| 5-6 4-1 3-2| 1-5 6-2 3-4| 5-3 6-1 2-4| 4-5 3-6 1-2|"
         " 5-2 4-6 3-1| 6-5 1-4 2-3| 5-1 2-6 4-3| 3-5 1-6 4-2| 5-4 6-3 2-1"},
        // Team 8 is the rest.
        {"79C7-D55J-T3Q6-6", 7, derby,
         " 8-1 3-5 6-4 7-2| 1-3 5-6 4-7 2-8| 6-1 8-3 7-5 2-4| 1-7 3-6 5-2 8-4| 2-1 7-3 6-8 4-5| 1-4 3-2 6-7 8-5|"
         " 5-1 4-3 2-6 7-8| 1-8 5-3 4-6 2-7| 3-1 6-5 7-4 8-2| 1-6 3-8 5-7 4-2| 7-1 6-3 2-5 4-8| 1-2 3-7 8-6 5-4|"
         " 4-1 2-3 7-6 5-8| 1-5 3-4 6-2 8-7"},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<std::string> nazwy;
        for (int i = 1; i <= p.druzyn; ++i) {
            nazwy.push_back("D" + std::to_string(i));
        }
        const ListaDruzyn druzyny = ListaZNazw(nazwy);
        const OdczytNumeru odczyt = CzytajNumer(p.numer, pole, p.druzyn);
        ASSERT_TRUE(odczyt.numer) << odczyt.powod;
        GeneratorZNumeru generator(*odczyt.numer);
        const WynikLosowania wynik = LosujSezon(druzyny, "Liga", 2, false, p.wymagania, generator);
        ASSERT_EQ(wynik.kod, kod::mozliwe) << p.druzyn;
        std::string pary;
        for (std::size_t k = 0; k < wynik.sezon.rzeczywista_kolejka.size(); ++k) {
            pary += k == 0 ? "" : "|";
            for (const Para& para : wynik.sezon.rzeczywista_kolejka[k]) {
                pary += " " + std::to_string(para.gospodarz + 1) + "-" + std::to_string(para.gosc + 1);
            }
        }
        EXPECT_EQ(pary, p.oczekiwane) << p.numer;
    }
}

}  // namespace
}  // namespace ligomat
