/*
 * Pins the pattern of positions for a round, first against literal rows for small leagues, then as
 * properties checked for even n from 2 to 32. Matchdays become text such as "0-1, 2-3" and a
 * position's venues a string such as "HHA", so expectations stay readable and breaks are found by
 * comparing neighbouring characters. The fixture builds each round with its mirror, and the
 * property tests join round, mirror and round again to look at the passages between rounds. The
 * pairing of complementary positions is checked against the same venue strings, which ties the two
 * calculations together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "losowanie/wymagania.hpp"
#include "losowanie/wzorzec.hpp"
#include "tests/losowanie/rundy_testow.hpp"

namespace ligomat {
namespace {

// "0-1, 2-7, 3-6, 4-5": a matchday of positions as the expected rows below write it, home side first.
std::string Zapis(WidokKolejki kolejka) {
    std::string wynik;
    for (const Para& para : kolejka) {
        // An empty string marks the first pair; from the second on the separator goes in front, so
        // nothing trails after the last one.
        if (!wynik.empty()) {
            wynik += ", ";
        }
        wynik += std::to_string(para.gospodarz) + "-" + std::to_string(para.gosc);
    }
    return wynik;
}

// 'H' at home, 'A' away, '?' when the position is missing from the matchday.
char Miejsce(WidokKolejki kolejka, int pozycja) {
    for (const Para& para : kolejka) {
        if (para.gospodarz == pozycja) {
            return 'H';
        }
        if (para.gosc == pozycja) {
            return 'A';
        }
    }
    return '?';
}

// Character t is the venue on matchday t, so the length equals the number of matchdays even when
// the position is missing from some. For n = 4, position 0 plays 0-1, 0-3 and 2-0, which reads
// "HHA".
std::string Przebieg(const Terminarz& runda, int pozycja) {
    std::string wynik;
    for (WidokKolejki kolejka : runda) {
        wynik += Miejsce(kolejka, pozycja);
    }
    return wynik;
}

// Indices i >= 1 where the venue repeats the one of matchday i-1.
std::vector<int> Przerwy(const std::string& przebieg) {
    std::vector<int> wynik;
    // Matchday 0 has nothing before it, so a string of length 0 or 1 gives no breaks. "HAHHAHA"
    // gives {3}, because characters 2 and 3 are both H.
    for (std::size_t i = 1; i < przebieg.size(); ++i) {
        if (przebieg[i] == przebieg[i - 1]) {
            wynik.push_back(static_cast<int>(i));
        }
    }
    return wynik;
}

// Asks for the partner of each position and writes a pair from its lower end, so a mutual pair
// appears once and the list is ordered by that lower position.
std::string ParyKomplementarne(int n) {
    std::string wynik;
    for (int p = 0; p < n; ++p) {
        const int partner = MozliwaParaDerbowa(p, n);
        if (p < partner) {
            // The parentheses are needed: + binds tighter than ?:, so without them the empty case
            // would append nothing and the result would stay empty.
            wynik += (wynik.empty() ? "" : ", ") + std::to_string(p) + "-" + std::to_string(partner);
        }
    }
    return wynik;
}

// Expected home side of the first matchday, which pairs 0-1 and then 2 with n-1, 3 with n-2, down
// to k with k+1. For n = 8 that puts 0, 2, 3 and 4 at home; for n = 2 the range from 2 to k is
// empty and 0 alone is at home.
bool PozycjaStartuUSiebie(int pozycja, int k) {
    return pozycja == 0 || (pozycja >= 2 && pozycja <= k);
}

// Whole rows are compared, so the order of pairs within a matchday counts as well as who meets
// whom and at which venue.
TEST(Wzorzec, OsiemPozycjiKolejkaPoKolejce) {
    const std::vector<std::string> oczekiwane = {
        "0-1, 2-7, 3-6, 4-5", "1-2, 7-3, 6-4, 5-0", "3-1, 0-2, 4-7, 5-6", "1-4, 2-3, 7-5, 0-6",
        "5-1, 4-2, 3-0, 6-7", "1-6, 2-5, 3-4, 0-7", "7-1, 6-2, 5-3, 4-0",
    };
    const Terminarz runda = RundaNieparzysta(8);
    // The loop indexes runda by the expected rows, so a wrong length has to stop the test here.
    ASSERT_EQ(runda.size(), oczekiwane.size());
    for (std::size_t t = 0; t < oczekiwane.size(); ++t) {
        EXPECT_EQ(Zapis(runda[t]), oczekiwane[t]) << "kolejka " << t + 1;
    }
}

// The four rows and their complements cover all eight positions. The partner is asked for in both
// directions, which shows that the pairing is mutual, and the two venue strings of a row differ in
// every character.
TEST(Wzorzec, OsiemPozycjiPrzebiegiIDopelnienia) {
    struct Wiersz {
        int pozycja;
        const char* przebieg;
        int dopelnienie;
        const char* przebieg_dopelnienia;
    };
    const Wiersz wiersze[] = {
        {0, "HAHHAHA", 6, "AHAAHAH"},
        {1, "AHAHAHA", 4, "HAHAHAH"},
        {2, "HAAHAHA", 5, "AHHAHAH"},
        {3, "HAHAHHA", 7, "AHAHAAH"},
    };
    const Terminarz runda = RundaNieparzysta(8);
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.pozycja);
        EXPECT_EQ(Przebieg(runda, w.pozycja), w.przebieg);
        EXPECT_EQ(MozliwaParaDerbowa(w.pozycja, 8), w.dopelnienie);
        EXPECT_EQ(MozliwaParaDerbowa(w.dopelnienie, 8), w.pozycja);
        EXPECT_EQ(Przebieg(runda, w.dopelnienie), w.przebieg_dopelnienia);
    }
}

TEST(Wzorzec, NajmniejszeLigi) {
    struct Wiersz {
        int n;
        std::vector<std::string> kolejki;
        std::vector<std::string> lustro;
    };
    const Wiersz wiersze[] = {
        {2, {"0-1"}, {"1-0"}},
        {4, {"0-1, 2-3", "1-2, 0-3", "3-1, 2-0"}, {"1-0, 3-2", "2-1, 3-0", "1-3, 0-2"}},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.n);
        const Terminarz runda = RundaNieparzysta(w.n);
        const Terminarz lustro = testy::Lustro(runda);
        // Both rounds are gathered as full lists before comparing, so a missing or extra matchday
        // also fails and is printed.
        std::vector<std::string> kolejki;
        std::vector<std::string> kolejki_lustra;
        for (std::size_t t = 0; t < runda.size(); ++t) {
            kolejki.push_back(Zapis(runda[t]));
        }
        for (std::size_t t = 0; t < lustro.size(); ++t) {
            kolejki_lustra.push_back(Zapis(lustro[t]));
        }
        EXPECT_EQ(kolejki, w.kolejki);
        EXPECT_EQ(kolejki_lustra, w.lustro);
    }
    // n = 2: position 1 is both alternating positions, and 0 and 1 are complementary.
    EXPECT_EQ(MozliwaParaDerbowa(0, 2), 1);
    EXPECT_EQ(MozliwaParaDerbowa(1, 2), 0);
    // n = 4: positions 1 and 2 alternate, 0 and 3 are complementary, 1 and 2 too.
    const Terminarz cztery = RundaNieparzysta(4);
    EXPECT_EQ(Przebieg(cztery, 1), "AHA");
    EXPECT_EQ(Przebieg(cztery, 2), "HAH");
    EXPECT_EQ(Przebieg(cztery, 0), "HHA");
    EXPECT_EQ(Przebieg(cztery, 3), "AAH");
    EXPECT_EQ(ParyKomplementarne(4), "0-3, 1-2");
}

// RundaNieparzysta accepts 0 and gives an empty round, while WzorzecRundy throws for the same n.
TEST(Wzorzec, BezDruzynNieMaKolejek) {
    EXPECT_TRUE(RundaNieparzysta(0).empty());
}

// The kept patterns are the ones worked out, each under its own n; odd and out-of-range n have none.
TEST(Wzorzec, ZachowanyWzorzecKazdejLigi) {
    for (int n = 2; n <= n_max; n += 2) {
        EXPECT_EQ(WzorzecRundy(n), RundaNieparzysta(n)) << "n = " << n;
        EXPECT_EQ(WzorzecRundy(n).size(), static_cast<std::size_t>(n - 1)) << "n = " << n;
    }
    // Of n_max + 1 and n_max + 2 one is even, so the upper bound is tested apart from the refusal
    // of odd n.
    for (const int n : {0, 1, 7, n_max + 1, n_max + 2}) {
        EXPECT_THROW(WzorzecRundy(n), std::out_of_range) << "n = " << n;
    }
}

// The two rounds kept for a season in positions: the pattern, then each of its pairs the other way
// round, in the same order.
TEST(Wzorzec, ZachowaneDwieRundyKazdejLigi) {
    // The first three matchdays are the round for n = 4 and the last three repeat them with the
    // sides swapped: {3, 1}, {2, 0} at index 2 becomes {1, 3}, {0, 2} at index 5.
    const Terminarz cztery = {{{0, 1}, {2, 3}}, {{1, 2}, {0, 3}}, {{3, 1}, {2, 0}},
                              {{1, 0}, {3, 2}}, {{2, 1}, {3, 0}}, {{1, 3}, {0, 2}}};
    EXPECT_EQ(WzorzecDwochRund(4), cztery);
    for (int n = 2; n <= n_max; n += 2) {
        const Terminarz& dwie = WzorzecDwochRund(n);
        const std::size_t w_rundzie = static_cast<std::size_t>(n - 1);
        // Matchday d + w_rundzie is read below, so both halves must exist before the loop starts.
        ASSERT_EQ(dwie.size(), 2 * w_rundzie) << "n = " << n;
        for (std::size_t d = 0; d < w_rundzie; ++d) {
            EXPECT_EQ(dwie[d], RundaNieparzysta(n)[d]) << "n = " << n << ", kolejka " << d;
            ASSERT_EQ(dwie[d + w_rundzie].size(), dwie[d].size()) << "n = " << n << ", kolejka " << d;
            for (std::size_t p = 0; p < dwie[d].size(); ++p) {
                // The extra parentheses keep the comma inside the braces from splitting the
                // macro's arguments.
                EXPECT_EQ(dwie[d + w_rundzie][p], (Para{dwie[d][p].gosc, dwie[d][p].gospodarz}))
                    << "n = " << n << ", kolejka " << d << ", para " << p;
            }
        }
    }
    for (const int n : {0, 1, 7, n_max + 1, n_max + 2}) {
        EXPECT_THROW(WzorzecDwochRund(n), std::out_of_range) << "n = " << n;
    }
}

// For n = 10, k is 5 and ceil(n/4) is 3: position 0 pairs with 10 - 3 = 7, 1 and 2 with numer + 4,
// and 3 and 4 with numer + 5. The rows with n = 6 and 10 matter because floor(n/4) and ceil(n/4)
// differ there.
TEST(Wzorzec, TabelaParKomplementarnych) {
    const std::pair<int, const char*> wiersze[] = {
        {2, "0-1"},
        {4, "0-3, 1-2"},
        {6, "0-4, 1-3, 2-5"},
        {8, "0-6, 1-4, 2-5, 3-7"},
        {10, "0-7, 1-5, 2-6, 3-8, 4-9"},
        {12, "0-9, 1-6, 2-7, 3-8, 4-10, 5-11"},
        {16, "0-12, 1-8, 2-9, 3-10, 4-11, 5-13, 6-14, 7-15"},
    };
    for (const auto& [n, pary] : wiersze) {
        EXPECT_EQ(ParyKomplementarne(n), pary) << "n = " << n;
    }
}

// For n = 6 the cases of the pairing overlap: the first that applies must decide.
TEST(Wzorzec, KolejnoscRegulDlaSzesciu) {
    // Here k = 3, floor(n/4) = 1 and ceil(n/4) = 2, so "1 to floor(n/4)" holds just 1, "k to
    // floor(n/4) + k - 1" holds just 3, and position 4 belongs to 0.
    const std::pair<int, int> wiersze[] = {
        {0, 4},  // 0 pairs with n - ceil(n/4)
        {4, 0},  // and n - ceil(n/4) with 0, before "numer - k" could give 1
        {1, 3},  // 1 to floor(n/4): numer + k - 1
        {3, 1},  // k to floor(n/4) + k - 1: numer - k + 1
        {2, 5},  // any other below k: numer + k
        {5, 2},  // any other from k on: numer - k
    };
    for (const auto& [numer, wynik] : wiersze) {
        EXPECT_EQ(MozliwaParaDerbowa(numer, 6), wynik) << "pozycja " << numer;
    }
}

TEST(Wzorzec, LustroOsmiuPozycji) {
    const Terminarz runda = RundaNieparzysta(8);
    const Terminarz lustro = testy::Lustro(runda);
    ASSERT_EQ(lustro.size(), 7U);
    EXPECT_EQ(Zapis(lustro.front()), "1-0, 7-2, 6-3, 5-4");
    // Zapis takes a matchday, so the single pair is wrapped in one; 4-0 closes the round and 0-4
    // closes its mirror.
    EXPECT_EQ(Zapis(Kolejka{lustro.back().back()}), "0-4");
    for (std::size_t t = 0; t < runda.size(); ++t) {
        ASSERT_EQ(lustro[t].size(), runda[t].size());
        for (std::size_t i = 0; i < runda[t].size(); ++i) {
            EXPECT_EQ(lustro[t][i], (Para{runda[t][i].gosc, runda[t][i].gospodarz})) << t << " " << i;
        }
    }
    // Swapping sides twice must restore the round, including the order of its matchdays and pairs.
    EXPECT_EQ(testy::Lustro(lustro), runda);
}

TEST(Wzorzec, TlumaczenieNaDruzyny) {
    // Index is the position, value the team. The first matchday 0-1, 2-3 therefore becomes 2-0,
    // 3-1, with pair order and home sides kept.
    const std::vector<int> kto_na_pozycji = {2, 0, 3, 1};
    const Terminarz druzyny = testy::NaDruzyny(RundaNieparzysta(4), kto_na_pozycji);
    ASSERT_EQ(druzyny.size(), 3U);
    EXPECT_EQ(Zapis(druzyny[0]), "2-0, 3-1");
    EXPECT_EQ(Zapis(druzyny[1]), "0-3, 2-1");
    EXPECT_EQ(Zapis(druzyny[2]), "1-0, 3-2");
}

// The properties the draw and the check rely on, for every even n up to 32.
class WlasnosciWzorca : public ::testing::TestWithParam<int> {
protected:
    // Members are initialised in the order they are declared: k and runda need n, and lustro needs
    // runda, so this order must stay.
    int n = GetParam();
    int k = n / 2;
    Terminarz runda = RundaNieparzysta(n);
    Terminarz lustro = testy::Lustro(runda);

    // A round, its mirror and the repeated round, as in a symmetric season.
    std::string PrzebiegPrzezRundy(int pozycja) const {
        // The result has 3(n-1) characters, with the passages at indices n-1 and 2(n-1). Position
        // 0 for n = 4 gives HHA, AAH, HHA.
        return Przebieg(runda, pozycja) + Przebieg(lustro, pozycja) + Przebieg(runda, pozycja);
    }
};

TEST_P(WlasnosciWzorca, KazdaPozycjaRazWKolejceIKazdaParaRazWRundzie) {
    ASSERT_EQ(static_cast<int>(runda.size()), n - 1);
    std::set<std::pair<int, int>> spotkania;
    for (std::size_t t = 0; t < runda.size(); ++t) {
        ASSERT_EQ(static_cast<int>(runda[t].size()), k) << "t = " << t;
        std::vector<int> ile(n, 0);
        for (const Para& para : runda[t]) {
            // Checked before the numbers are used as indices into ile, and fatal because an
            // outside value would write past the vector.
            ASSERT_TRUE(para.gospodarz >= 0 && para.gospodarz < n && para.gosc >= 0 && para.gosc < n)
                << Zapis(runda[t]);
            ++ile[para.gospodarz];
            ++ile[para.gosc];
            // minmax puts the lower position first, so 2-7 and 7-2 count as one meeting; insert
            // reports false in second when that meeting was already in the round.
            EXPECT_TRUE(spotkania.insert(std::minmax(para.gospodarz, para.gosc)).second)
                << para.gospodarz << "-" << para.gosc << " drugi raz, t = " << t;
        }
        for (int p = 0; p < n; ++p) {
            EXPECT_EQ(ile[p], 1) << "pozycja " << p << ", t = " << t;
        }
    }
    // With repeats already reported, the full count shows that nobody was left out: for n = 8, 7
    // matchdays of 4 pairs make 28 = 8 * 7 / 2.
    EXPECT_EQ(static_cast<int>(spotkania.size()), n * (n - 1) / 2);
}

TEST_P(WlasnosciWzorca, PierwszaKolejkaUSiebieIWyjazdy) {
    for (int p = 0; p < n; ++p) {
        // A position missing from the matchday reads '?' and fails whichever venue is expected.
        EXPECT_EQ(Miejsce(runda.front(), p), PozycjaStartuUSiebie(p, k) ? 'H' : 'A') << "pozycja " << p;
    }
}

TEST_P(WlasnosciWzorca, TylkoPozycje1IKNaprzemiennie) {
    if (n == 2) {
        // k = 1 makes position 1 both alternating positions of a one-matchday round: it keeps the
        // venue of position 1, and position 0 takes the other.
        ASSERT_EQ(runda.size(), 1U);
        EXPECT_EQ(Zapis(runda.front()), "0-1");
        return;
    }
    // For n = 8, position 1 must read AHAHAHA and position 4 HAHAHAH.
    for (int t = 0; t < n - 1; ++t) {
        EXPECT_EQ(Miejsce(runda[t], 1), t % 2 == 0 ? 'A' : 'H') << "t = " << t;
        EXPECT_EQ(Miejsce(runda[t], k), t % 2 == 0 ? 'H' : 'A') << "t = " << t;
    }
    // The other half of the claim: each remaining position has at least one break, so no third one
    // alternates.
    for (int p = 0; p < n; ++p) {
        if (p != 1 && p != k) {
            EXPECT_FALSE(Przerwy(Przebieg(runda, p)).empty()) << "pozycja " << p << " " << Przebieg(runda, p);
        }
    }
}

TEST_P(WlasnosciWzorca, PrzerwyWRundzieINaPrzejsciach) {
    const int w_rundzie = n - 1;
    int przerw_w_rundzie = 0;
    for (int p = 0; p < n; ++p) {
        SCOPED_TRACE("pozycja " + std::to_string(p) + " " + PrzebiegPrzezRundy(p));
        const std::string przebieg = Przebieg(runda, p);
        przerw_w_rundzie += static_cast<int>(Przerwy(przebieg).size());
        const std::vector<int> przerwy = Przerwy(PrzebiegPrzezRundy(p));
        if (p == 1 || p == k || n == 2) {
            EXPECT_TRUE(przerwy.empty());
            continue;
        }
        EXPECT_EQ(Przerwy(przebieg).size(), 1U);
        // This is what causes a break at each passage: the mirror opens at the venue opposite to
        // the round's first, which is the venue the round ended on. For position 0 and n = 4 the
        // joined string HHAAAHHHA breaks at 1, 3, 4, 6 and 7, with the passages at 3 and 6.
        EXPECT_NE(przebieg.back(), przebieg.front());
        // One break inside each of the three rounds, plus one at each of the two passages.
        EXPECT_EQ(przerwy.size(), 5U);
        EXPECT_TRUE(std::count(przerwy.begin(), przerwy.end(), w_rundzie) == 1);
        EXPECT_TRUE(std::count(przerwy.begin(), przerwy.end(), 2 * w_rundzie) == 1);
    }
    // One break for each position except 1 and k, so 6 for n = 8.
    EXPECT_EQ(przerw_w_rundzie, n == 2 ? 0 : n - 2);
}

TEST_P(WlasnosciWzorca, Pozycja1NaPoczatkuKazdejKolejki) {
    for (int t = 0; t < n - 1; ++t) {
        const Para& pierwsza = runda[t].front();
        // -1 stands for position 1 not being in the first pair and matches no expected rival. The
        // rivals must come in the order 0, 2, 3, up to n-1.
        const int rywal = pierwsza.gospodarz == 1 ? pierwsza.gosc : pierwsza.gosc == 1 ? pierwsza.gospodarz : -1;
        EXPECT_EQ(rywal, t == 0 ? 0 : 1 + t) << "t = " << t << ": " << Zapis(runda[t]);
    }
}

TEST_P(WlasnosciWzorca, RywaleIMiejscePozycji0) {
    for (int t = 0; t < n - 1; ++t) {
        int indeks = -1;
        int rywal = -1;
        for (std::size_t i = 0; i < runda[t].size(); ++i) {
            const Para& para = runda[t][i];
            if (para.gospodarz == 0 || para.gosc == 0) {
                indeks = static_cast<int>(i);
                rywal = para.gospodarz == 0 ? para.gosc : para.gospodarz;
            }
        }
        // Rivals come alternately from the lower and upper half: for n = 8 they are 1, 5, 2, 6, 3,
        // 7, 4. On even t the pair moves one place down the matchday each time, on odd t it stands
        // last.
        EXPECT_EQ(rywal, t % 2 == 0 ? t / 2 + 1 : k + 1 + (t - 1) / 2) << "t = " << t;
        EXPECT_EQ(indeks, t % 2 == 0 ? t / 2 : k - 1) << "t = " << t << ": " << Zapis(runda[t]);
    }
    // With the rest placeholder on position 0, position 1 rests first and position k last, in the
    // round and in its mirror.
    EXPECT_EQ(Zapis(Kolejka{runda.front().front()}), "0-1");
    // For n = 2 the last matchday is also the first, where position 0 is at home.
    EXPECT_EQ(Miejsce(runda.back(), 0), n == 2 ? 'H' : 'A');
    if (n >= 4) {
        EXPECT_EQ(Zapis(Kolejka{runda.back().back()}), std::to_string(k) + "-0");
        // The mirror's last matchday: (1, n-1), (2, n-2), ..., (k-1, k+1), (0, k).
        Kolejka ostatnia_lustra;
        for (int i = 1; i < k; ++i) {
            ostatnia_lustra.push_back({i, n - i});
        }
        ostatnia_lustra.push_back({0, k});
        EXPECT_EQ(Zapis(lustro.back()), Zapis(ostatnia_lustra));
    }
}

TEST_P(WlasnosciWzorca, PozycjeKomplementarneGrajaNaPrzemian) {
    // Integer form of ceil(n/4): n = 6 gives 9 / 4 = 2 and n = 8 gives 11 / 4 = 2.
    const int c = (n + 3) / 4;
    for (int p = 0; p < n; ++p) {
        SCOPED_TRACE("pozycja " + std::to_string(p));
        const int dopelnienie = MozliwaParaDerbowa(p, n);
        ASSERT_TRUE(dopelnienie >= 0 && dopelnienie < n) << dopelnienie;
        EXPECT_NE(dopelnienie, p);
        EXPECT_EQ(MozliwaParaDerbowa(dopelnienie, n), p);
        EXPECT_NE(PozycjaStartuUSiebie(p, k), PozycjaStartuUSiebie(dopelnienie, k));
        const std::string moj = PrzebiegPrzezRundy(p);
        const std::string jego = PrzebiegPrzezRundy(dopelnienie);
        ASSERT_EQ(moj.size(), jego.size());
        // Opposite venues have to hold across the passages too, so all three rounds are compared
        // and not just the first.
        for (std::size_t t = 0; t < moj.size(); ++t) {
            EXPECT_NE(moj[t], jego[t]) << "kolejka " << t << " z trzech rund";
        }
        EXPECT_EQ(Przerwy(moj), Przerwy(jego));
    }
    EXPECT_EQ(MozliwaParaDerbowa(0, n), n - c);
    // For n = 2, k is 1, so the rule would pair position 1 with itself; its partner there is 0.
    if (n >= 4) {
        EXPECT_EQ(MozliwaParaDerbowa(1, n), k);
    }
}

std::vector<int> ParzysteDo32() {
    std::vector<int> wynik;
    for (int n = 2; n <= 32; n += 2) {
        wynik.push_back(n);
    }
    return wynik;
}

// The generator names each case after its n, for example "n8"; test names have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Parzyste, WlasnosciWzorca, ::testing::ValuesIn(ParzysteDo32()),
                         [](const ::testing::TestParamInfo<int>& info) { return "n" + std::to_string(info.param); });

}  // namespace
}  // namespace ligomat
