// Rounds drawn anew with an odd count: the passage from the round before, over every assignment for
// small lists, a sample for larger ones, and whole seasons.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/wzorzec.hpp"
#include "tests/dlugi_przebieg.hpp"
#include "tests/losowanie/rundy_testow.hpp"
#include "tests/obietnice/obietnice.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;
using testy::LiczbaSezonow;
using testy::Miejsca;
using testy::SprawdzSezon;

// All sets of derby pairs over `druzyn` teams (every matching, the empty one included).
void Skojarzenia(int druzyn, std::vector<std::pair<int, int>>& biezace, std::vector<bool>& uzyte,
                 std::vector<std::vector<std::pair<int, int>>>& wynik) {
    // Always settling the lowest free team first makes each matching appear exactly once. For 3
    // teams the results are no pair, 1-2, 0-1 and 0-2, in this order.
    int pierwsza = 0;
    while (pierwsza < druzyn && uzyte[pierwsza]) {
        ++pierwsza;
    }
    // Every team is settled, alone or in a pair, so the current pairs are one complete matching
    // and are copied out.
    if (pierwsza == druzyn) {
        wynik.push_back(biezace);
        return;
    }
    uzyte[pierwsza] = true;
    Skojarzenia(druzyn, biezace, uzyte, wynik);  // `pierwsza` stays without a partner
    for (int druga = pierwsza + 1; druga < druzyn; ++druga) {
        if (!uzyte[druga]) {
            uzyte[druga] = true;
            biezace.emplace_back(pierwsza, druga);
            Skojarzenia(druzyn, biezace, uzyte, wynik);
            biezace.pop_back();
            uzyte[druga] = false;
        }
    }
    // Both working vectors leave the call as they entered it, which the loop of the calling level
    // relies on.
    uzyte[pierwsza] = false;
}

// Requirements in their shortest form; -1 means no alternating team.
struct Zestaw {
    int naprzemienny = -1;
    std::vector<std::pair<int, int>> pary;
};

// Leaves start_dom unset: SprawdzPrzejscie fills it from the round before.
Wymagania Przygotowany(const Zestaw& zestaw, int druzyn) {
    Wymagania wymagania;
    if (zestaw.naprzemienny >= 0) {
        wymagania.naprzemienni = {zestaw.naprzemienny};
    }
    for (const auto& [a, b] : zestaw.pary) {
        wymagania.wymagana_para_derbowa[a] = b;
        wymagania.wymagana_para_derbowa[b] = a;
    }
    PrzygotujWymagania(wymagania, druzyn);
    return wymagania;
}

// Whether the draw could have produced `kto`: placeholder on 0, the alternating team on 1 or k,
// derby partners on complementary positions.
bool CzyMozliwyPrzydzial(const std::vector<int>& kto, const Wymagania& w, int n) {
    const int k = n / 2;
    // The callers use odd counts, so index n - 1 is the placeholder and not a team.
    if (kto[0] != n - 1) {
        return false;
    }
    for (const int a : w.naprzemienni) {
        if (kto[1] != a && kto[k] != a) {
            return false;
        }
    }
    for (int p = 0; p < n; ++p) {
        const int druzyna = kto[p];
        // The placeholder has no partner and is passed over, as are teams whose partner is -1.
        if (druzyna < n - 1 && w.wymagana_para_derbowa[druzyna] != -1 &&
            kto[MozliwaParaDerbowa(p, n)] != w.wymagana_para_derbowa[druzyna]) {
            return false;
        }
    }
    return true;
}

// Draws the assignment after `poprzedni` and checks the passage from the mirrored round into it.
// Gives a description of the first fault, or an empty text.
std::string SprawdzPrzejscie(const ListaDruzyn& druzyny, const Wymagania& w, const std::vector<int>& poprzedni,
                             unsigned ziarno) {
    const int n = druzyny.n();
    const Terminarz wzorzec = RundaNieparzysta(n);
    const Terminarz lustro = testy::Lustro(testy::NaDruzyny(wzorzec, poprzedni));
    // WylosujPrzydzial may extend start_dom, so it works on a copy and `w` stays fit for the
    // checks below.
    Wymagania kopia = w;
    kopia.start_dom = KonczaRundeNaWyjezdzie(druzyny, lustro.back());
    // Goes in as the previous assignment and comes out as the new one; `poprzedni` itself is kept
    // unchanged.
    std::vector<int> kto = poprzedni;
    GeneratorStaly generator(ziarno);
    if (!WylosujPrzydzial(druzyny, 2, kopia, kto, generator)) {
        return "the draw did not complete";
    }
    // Counting each index shows that the draw gave a permutation: all n counts must be 1, so no
    // team is lost or placed twice.
    std::vector<int> ile(n, 0);
    for (const int druzyna : kto) {
        ++ile[druzyna];
    }
    if (std::count(ile.begin(), ile.end(), 1) != n || !CzyMozliwyPrzydzial(kto, w, n)) {
        return "the assignment breaks a requirement";
    }
    // The two matchdays that touch: the last of the mirrored round and the first of the newly
    // drawn one, with one letter for each team.
    const std::string przed = Miejsca(druzyny, lustro).back();
    const std::string po = Miejsca(druzyny, testy::NaDruzyny(wzorzec, kto)).front();
    // Both partners are listed in maja_pare_derbowa, so half its size is the number of pairs.
    const int par = static_cast<int>(w.maja_pare_derbowa.size()) / 2;
    int przerw = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (przed[i] == 'P' && po[i] == 'P') {
            return "team " + std::to_string(i) + " rests twice in a row";
        }
        // The same letter on both days, H then H or A then A, is a break. A rest on either side is
        // not one.
        if (przed[i] != 'P' && przed[i] == po[i]) {
            // The one break no placement avoids: every other team is in a derby pair.
            if (par != druzyny.k() - 1 || w.wymagana_para_derbowa[i] != -1) {
                return "team " + std::to_string(i) + " has a break";
            }
            // With 7 teams and k = 4 this needs 3 pairs, which cover 6 teams and leave one without
            // a partner. Only that team may have the break, so the count can't pass 1.
            ++przerw;
        }
    }
    return przerw <= 1 ? "" : "more than one forced break";
}

TEST(Wlasnosci, PrzejscieDoRundyLosowanejOdNowaWszystkiePrzydzialyDoSiedmiuDruzyn) {
    for (const int druzyn : {3, 5, 7}) {
        const ListaDruzyn druzyny = Druzyny(druzyn);
        const int n = druzyny.n();
        std::vector<std::vector<std::pair<int, int>>> skojarzenia;
        std::vector<std::pair<int, int>> biezace;
        std::vector<bool> uzyte(druzyn, false);
        Skojarzenia(druzyn, biezace, uzyte, skojarzenia);
        int sprawdzonych = 0;
        for (const auto& pary : skojarzenia) {
            // Starts at -1 to include the sets without an alternating team.
            for (int naprzemienny = -1; naprzemienny < druzyn; ++naprzemienny) {
                const Wymagania w = Przygotowany({naprzemienny, pary}, druzyn);
                // Sets that are refused never reach the draw, so they have no passage to check.
                if (CzyNieMozliwe(w, druzyny.k(), 1, 0) != kod::mozliwe) {
                    continue;
                }
                std::vector<int> kolejnosc(druzyn);
                for (int i = 0; i < druzyn; ++i) {
                    // The order must start sorted, because next_permutation runs from there to the
                    // last order and then gives false.
                    kolejnosc[i] = i;
                }
                do {
                    std::vector<int> poprzedni = {n - 1};
                    poprzedni.insert(poprzedni.end(), kolejnosc.begin(), kolejnosc.end());
                    if (!CzyMozliwyPrzydzial(poprzedni, w, n)) {
                        // In a do-while loop this jumps to the condition, so next_permutation
                        // still moves on to the next order.
                        continue;
                    }
                    for (unsigned ziarno = 0; ziarno < 2; ++ziarno) {
                        const std::string blad = SprawdzPrzejscie(druzyny, w, poprzedni, ziarno);
                        ASSERT_EQ(blad, "")
                            << druzyn << " teams, alternating " << naprzemienny << ", " << pary.size() << " pairs";
                        ++sprawdzonych;
                    }
                } while (std::next_permutation(kolejnosc.begin(), kolejnosc.end()));
            }
        }
        // Guards against a loop that skipped every set and so passed without checking anything.
        EXPECT_GT(sprawdzonych, 0);
    }
}

// A random set of at most one alternating team and derby pairs over `druzyn` teams.
Zestaw LosowyZestaw(std::mt19937& g, int druzyn) {
    Zestaw zestaw;
    std::vector<int> kolejnosc(druzyn);
    for (int i = 0; i < druzyn; ++i) {
        kolejnosc[i] = i;
    }
    // Results of shuffle and of the distributions may differ between standard libraries, so a seed
    // repeats the same sets only with the same library.
    std::shuffle(kolejnosc.begin(), kolejnosc.end(), g);
    // For 9 teams this gives 0 to 4 pairs, taken from the front of the shuffled order.
    const int par = std::uniform_int_distribution<int>(0, druzyn / 2)(g);
    for (int i = 0; i < par; ++i) {
        zestaw.pary.emplace_back(kolejnosc[2 * i], kolejnosc[2 * i + 1]);
    }
    if (std::uniform_int_distribution<int>(0, 2)(g) > 0) {
        // With an odd count the pairs never reach the last entry: 4 pairs of 9 teams use entries 0
        // to 7. The alternating team drawn here therefore has no derby partner; sets where it has
        // one come from the full enumeration.
        zestaw.naprzemienny = kolejnosc[druzyn - 1];
    }
    return zestaw;
}

TEST(Wlasnosci, PrzejscieDoRundyLosowanejOdNowaProbkaDziewieciuIJedenastu) {
    const int prob = LiczbaSezonow(4000);
    // One generator serves both counts, so the sets for 11 teams depend on how many were drawn for
    // 9.
    std::mt19937 g(911);
    for (const int druzyn : {9, 11}) {
        const ListaDruzyn druzyny = Druzyny(druzyn);
        int sprawdzonych = 0;
        for (int proba = 0; proba < prob; ++proba) {
            const Wymagania w = Przygotowany(LosowyZestaw(g, druzyn), druzyn);
            if (CzyNieMozliwe(w, druzyny.k(), 1, 0) != kod::mozliwe) {
                continue;
            }
            // A previous assignment the draw could make: shuffle until the requirements fit.
            std::vector<int> poprzedni(druzyny.n(), -1);
            // A separate copy for the first draw, so that whatever it adds does not reach the
            // passage check, which starts from `w` again.
            Wymagania pierwsza = w;
            GeneratorStaly generator(static_cast<unsigned>(proba));
            // Round 0 has no round before it, so the vector goes in filled with -1 and comes out
            // as an assignment that the draw itself can make.
            ASSERT_TRUE(WylosujPrzydzial(druzyny, 0, pierwsza, poprzedni, generator));
            const std::string blad = SprawdzPrzejscie(druzyny, w, poprzedni, static_cast<unsigned>(proba));
            ASSERT_EQ(blad, "") << druzyn << " teams, sample " << proba;
            ++sprawdzonych;
        }
        // Refused sets are skipped, so this keeps the sample meaningful: with 4000 tries more than
        // 1000 must have been checked for each count.
        EXPECT_GT(sprawdzonych, prob / 4);
    }
}

TEST(Wlasnosci, CalySezonNieparzystejLiczbyDruzynZawszeUlozonyAlboOdmowiony) {
    std::mt19937 g(1113);
    for (int druzyn = 3; druzyn <= 11; druzyn += 2) {
        const ListaDruzyn druzyny = Druzyny(druzyn);
        std::vector<Zestaw> zestawy;
        // Up to 7 teams every set is tried; for 3 teams that is 4 matchings times 4 choices of
        // alternating team, 16 in all. Larger counts use random sets.
        if (druzyn <= 7) {
            std::vector<std::vector<std::pair<int, int>>> skojarzenia;
            std::vector<std::pair<int, int>> biezace;
            std::vector<bool> uzyte(druzyn, false);
            Skojarzenia(druzyn, biezace, uzyte, skojarzenia);
            for (const auto& pary : skojarzenia) {
                for (int naprzemienny = -1; naprzemienny < druzyn; ++naprzemienny) {
                    zestawy.push_back({naprzemienny, pary});
                }
            }
        } else {
            for (int i = 0; i < 1500; ++i) {
                zestawy.push_back(LosowyZestaw(g, druzyn));
            }
        }
        for (std::size_t z = 0; z < zestawy.size(); ++z) {
            // Filled in without PrzygotujWymagania, since LosujSezon takes requirements as they
            // were entered.
            Wymagania jak_wpisane;
            if (zestawy[z].naprzemienny >= 0) {
                jak_wpisane.naprzemienni = {zestawy[z].naprzemienny};
            }
            for (const auto& [a, b] : zestawy[z].pary) {
                jak_wpisane.wymagana_para_derbowa[a] = b;
                jak_wpisane.wymagana_para_derbowa[b] = a;
            }
            // Gives 3 to 6 rounds, for example 4 for set 5. At least three are needed to reach a
            // round drawn anew.
            const int rundy = 3 + static_cast<int>(z % 4);
            GeneratorStaly generator(static_cast<unsigned>(z));
            const WynikLosowania wynik = LosujSezon(druzyny, "L", rundy, false, jak_wpisane, generator);
            // A refusal is an accepted answer, but a set that was let through must not fail in the
            // draw.
            ASSERT_NE(wynik.kod, kod::blad_losowania) << druzyn << " teams, set " << z;
            if (wynik.kod == kod::mozliwe) {
                // The season is compared with prepared requirements, built again from the same
                // set.
                const auto bledy = SprawdzSezon(druzyny, rundy, 0, Przygotowany(zestawy[z], druzyn), wynik.sezon);
                ASSERT_TRUE(bledy.empty()) << druzyn << " teams, set " << z << ": " << bledy.front();
            }
        }
    }
}

}  // namespace
}  // namespace ligomat
