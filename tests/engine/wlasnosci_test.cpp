// Properties over the whole range: every draw is refused with a known code or keeps every promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "granice.hpp"
#include "losowanie_sezonu.hpp"
#include "obietnice.hpp"
#include "teksty.hpp"
#include "wzorzec.hpp"

namespace ligomat {
namespace {

using testy::Druzyny;
using testy::Miejsca;
using testy::SprawdzSezon;

// The long run: LIGOMAT_SEZONOW=100000 (or more) in the environment.
int LiczbaSezonow(int domyslna) {
    // Text that is not a number reads as 0 through atoi and is raised to 1, so the loops that use
    // this count run at least once.
    const char* wartosc = std::getenv("LIGOMAT_SEZONOW");
    return wartosc != nullptr ? std::max(1, std::atoi(wartosc)) : domyslna;
}

// A typed number: mostly a team of the list, sometimes hostile.
std::string LosowyNumer(std::mt19937& g, int nazw) {
    // Twenty equally likely kinds: eight are the special texts below and the other twelve give a
    // team of the list, so about 60% of the numbers are ordinary.
    const int rodzaj = std::uniform_int_distribution<int>(0, 19)(g);
    switch (rodzaj) {
        case 0:
            return std::to_string(nazw + 1);  // the placeholder's number with an odd count
        case 1:
            return "0";
        case 2:
            return "-3";
        case 3:
            // Twenty digits, more than a 64-bit integer holds, so the reader meets an overflow.
            return "99999999999999999999";
        case 4:
            return "x";
        case 5:
            return "";
        case 6:
            // A space, a plus sign and a tab around a number that may lie beyond the list.
            return " +" + std::to_string(std::uniform_int_distribution<int>(1, 33)(g)) + "\t";
        case 7:
            return "40";
        default:
            // The range needs an upper end no lower than 1, so an empty list still draws "1", a
            // team it does not have.
            return std::to_string(std::uniform_int_distribution<int>(1, std::max(nazw, 1))(g));
    }
}

// Joins up to `najwiecej` numbers with commas. A length of 0 gives an empty text, and the same
// number may come twice, since the draws are independent.
std::string LosowaLista(std::mt19937& g, int nazw, int najwiecej) {
    const int dlugosc = std::uniform_int_distribution<int>(0, najwiecej)(g);
    std::string tekst;
    for (int i = 0; i < dlugosc; ++i) {
        tekst += (i > 0 ? "," : "") + LosowyNumer(g, nazw);
    }
    return tekst;
}

std::string LosowePary(std::mt19937& g, int nazw) {
    // One pair more than the list can fill with distinct teams: ten names allow five pairs, but up
    // to six are drawn, so some sets must repeat a team.
    const int dlugosc = std::uniform_int_distribution<int>(0, nazw / 2 + 1)(g);
    std::string tekst;
    for (int i = 0; i < dlugosc; ++i) {
        tekst += i > 0 ? ", " : "";
        // Of 25 kinds, 0 to 2 are malformed or pair a team with itself, 3 to 5 join two numbers
        // that may be hostile, and the other 19 take both teams from the list.
        const int rodzaj = std::uniform_int_distribution<int>(0, 24)(g);
        if (rodzaj == 0) {
            tekst += "5";
        } else if (rodzaj == 1) {
            tekst += "1-2-3";
        } else if (rodzaj == 2) {
            const std::string a = LosowyNumer(g, nazw);
            tekst += a + "-" + a;  // a team paired with itself
        } else if (rodzaj < 6) {
            tekst += LosowyNumer(g, nazw) + "-" + LosowyNumer(g, nazw);
        } else {
            // Mostly two distinct teams, so that many sets pass the check.
            const int a = std::uniform_int_distribution<int>(1, std::max(nazw, 1))(g);
            // Drawn independently of `a`, so the two may still be equal or repeat a team of an
            // earlier pair.
            const int b = std::uniform_int_distribution<int>(1, std::max(nazw, 1))(g);
            tekst += std::to_string(a) + "-" + std::to_string(b);
        }
    }
    return tekst;
}

// A refusal has an empty line, the league's file name, a fixed heading and then at least one
// reason, none of them empty. The size is tested before the lines are indexed, and && stops there
// when the list is too short.
bool PoprawnaOdmowa(const WynikLosowania& wynik, const std::string& liga) {
    return wynik.kod >= 1 && wynik.kod <= kod::za_duzo_rund && wynik.odmowa.size() >= 4 && wynik.odmowa[0].empty() &&
           wynik.odmowa[1] == liga + ".txt" && wynik.odmowa[2] == teksty::nk_002 &&
           std::none_of(wynik.odmowa.begin() + 3, wynik.odmowa.end(), [](const std::string& l) { return l.empty(); });
}

// Builds requirements as typed texts, reads them with the same readers a user's text would need,
// and draws a season from them. A refusal is checked for its form, a drawn season against the
// requirements.
TEST(Wlasnosci, KazdeLosowanieOdmowioneAlboDotrzymujeObietnic) {
    const int sezonow = LiczbaSezonow(4000);
    // The fixed seed repeats the same inputs from run to run with one standard library; the
    // distributions are not specified bit for bit, so another library may draw other texts.
    std::mt19937 g(20261215);
    int przyjetych = 0;
    const std::string liga = "Liga";
    for (int i = 0; i < sezonow; ++i) {
        // Cycles through every combination of list size (0 to 33 names), setting and rounds 0 to 8.
        const int nazw = i % 34;
        // List size turns fastest, then the setting, then the rounds, so a full cycle takes 34 × 2
        // × 9 = 612 seasons. Season 100 has 32 names, setting 0 and 1 round.
        const int symetrycznie = (i / 34) % 2;
        const ListaDruzyn druzyny = Druzyny(nazw);
        int rundy = (i / 68) % 9;
        // At least two places are needed here, or the divisions below would be by zero.
        if (i % 50 == 49 && druzyny.n() >= 2) {
            // Now and then a long season, anywhere up to the bounds' largest for this list or one over.
            const long long kolejek_w_rundzie = druzyny.n() - 1;
            // The smaller of two limits, on matchdays and on teams times matchdays. For 32 teams
            // they are 10000 / 31 = 322 and 20000 / (32 × 31) = 20, so 9 to 21 rounds are drawn
            // and 21 must be refused.
            const long long najwiecej = std::min(max_kolejek / kolejek_w_rundzie,
                                                 granice::maks_nazw_razy_kolejek / (druzyny.n() * kolejek_w_rundzie));
            rundy = std::uniform_int_distribution<int>(9, static_cast<int>(najwiecej) + 1)(g);
        }
        const std::string naprzemienni = LosowaLista(g, nazw, 3);
        const std::string start_dom = LosowaLista(g, nazw, nazw / 2 + 1);
        const std::string pary = LosowePary(g, nazw);
        Wymagania jak_wpisane;
        jak_wpisane.naprzemienni = CzytajListeNumerow(naprzemienni);
        jak_wpisane.start_dom = CzytajListeNumerow(start_dom);
        jak_wpisane.wymagana_para_derbowa = CzytajParyDerbowe(pary);
        // Copied before the draw, to show afterwards that LosujSezon left the caller's
        // requirements as they were typed.
        const Wymagania przed = jak_wpisane;

        // Seeded by the season's index, so the draw does not depend on how many values earlier
        // seasons took from their generators.
        GeneratorStaly generator(static_cast<unsigned>(i));
        const WynikLosowania wynik = LosujSezon(druzyny, liga, rundy, symetrycznie, jak_wpisane, generator);

        ASSERT_EQ(jak_wpisane.naprzemienni, przed.naprzemienni);
        ASSERT_EQ(jak_wpisane.start_dom, przed.start_dom);
        ASSERT_EQ(jak_wpisane.wymagana_para_derbowa, przed.wymagana_para_derbowa);
        if (wynik.kod != kod::mozliwe) {
            ASSERT_TRUE(PoprawnaOdmowa(wynik, liga)) << "season " << i << " code " << wynik.kod;
            continue;
        }
        ++przyjetych;
        // The season is checked against prepared requirements, while the draw was given the typed
        // ones; the preparation works on a copy and counts real teams, without the placeholder.
        Wymagania przygotowana = jak_wpisane;
        PrzygotujWymagania(przygotowana, druzyny.liczba_prawdziwych());
        const auto bledy = SprawdzSezon(druzyny, rundy, symetrycznie, przygotowana, wynik.sezon);
        ASSERT_TRUE(bledy.empty()) << "season " << i << " (" << nazw << " names, rounds " << rundy << ", symmetric "
                                   << symetrycznie << ", alternating \"" << naprzemienni << "\", home start \""
                                   << start_dom << "\", derby \"" << pary << "\"): " << bledy.front();
    }
    // Hostile texts must not crowd out the sets that are drawn.
    EXPECT_GT(przyjetych, sezonow / 4);
    // Printed on success too, so that a run shows how far it stayed from the quarter demanded
    // above.
    std::cout << "seasons: " << sezonow << ", drawn: " << przyjetych << ", refused: " << sezonow - przyjetych << '\n';
}

// Several rows break more than one rule at once, and the expected code shows which check comes
// first: the list's size, then the number of rounds, then the requirements.
TEST(Wlasnosci, OdmowyWKolejnosciLiczbaDruzynLiczbaRundWymagania) {
    struct Przypadek {
        int nazw;
        int rundy;
        const char* naprzemienni;
        int kod;
    };
    // The placeholder counts as a team in the bounds: 11 names take 12 places and 11 matchdays a
    // round, so 151 rounds give 12 × 11 × 151 = 19,932 and pass, while 152 give 20,064 and do not.
    // Two teams reach exactly 20,000 at 10,000 rounds, which still passes. The two extreme int
    // values check that the bounds hold where a plain int product would overflow.
    const Przypadek przypadki[] = {
        {0, -1, "1,2,3", kod::brak_druzyn},
        {33, -1, "1,2,3", kod::za_duzo_druzyn},
        {40, 2, "", kod::za_duzo_druzyn},
        {10, -1, "1,2,3", kod::ujemna_liczba_rund},
        {10, 1112, "1,2,3", kod::za_duzo_rund},
        {32, 323, "", kod::za_duzo_rund},
        // Names × matchdays: 32 × 31 × 20 = 19,840 passes the bounds, one round more does not.
        {32, 21, "", kod::za_duzo_rund},
        {32, 20, "1,2,3", 1},
        {11, 152, "", kod::za_duzo_rund},
        {11, 151, "", kod::mozliwe},
        {2, 10000, "", kod::mozliwe},
        {2, 10001, "", kod::za_duzo_rund},
        {10, 2147483647, "", kod::za_duzo_rund},
        {10, -2147483647 - 1, "", kod::ujemna_liczba_rund},
    };
    for (const auto& p : przypadki) {
        Wymagania wymagania;
        wymagania.naprzemienni = CzytajListeNumerow(p.naprzemienni);
        // A new generator for each row, so that no result depends on the rows before it.
        GeneratorStaly generator(1);
        const WynikLosowania wynik = LosujSezon(Druzyny(p.nazw), "L", p.rundy, 0, wymagania, generator);
        EXPECT_EQ(wynik.kod, p.kod) << p.nazw << " names, " << p.rundy << " rounds";
    }
}

TEST(Wlasnosci, KomunikatyOdmowLiczbyDruzynIRund) {
    GeneratorStaly generator(1);
    const Wymagania brak;
    // The whole refusal is compared once, all four lines; the cases below compare just the last
    // line, which holds the reason.
    EXPECT_EQ(LosujSezon(Druzyny(0), "Pusta", 2, 0, brak, generator).odmowa,
              (std::vector<std::string>{"", "Pusta.txt", std::string(teksty::nk_002), std::string(teksty::nk_013)}));
    EXPECT_EQ(LosujSezon(Druzyny(33), "Duza", 2, 0, brak, generator).odmowa.back(),
              "Terminarz można ułożyć najwyżej dla 32 drużyn, a plik zawiera ich 33.");
    EXPECT_EQ(LosujSezon(Druzyny(8), "L", -2, 0, brak, generator).odmowa.back(), teksty::nk_015);
    // 1000 rounds of 31 matchdays break both bounds, and the matchday bound is the one reported;
    // 322 is 10000 / 31 rounded down.
    EXPECT_EQ(LosujSezon(Druzyny(32), "L", 1000, 0, brak, generator).odmowa.back(),
              "Liczba rund jest za duża: sezon może mieć najwyżej 10000 kolejek. Największa liczba rund przy tej "
              "liczbie drużyn: 322.");
    // 21 rounds make 651 matchdays, well within 10000, but 32 × 651 = 20,832 exceeds 20000, so the
    // other bound speaks.
    EXPECT_EQ(LosujSezon(Druzyny(32), "L", 21, 0, brak, generator).odmowa.back(),
              "Terminarz byłby za duży: liczba drużyn razy liczba kolejek może wynosić najwyżej 20000. Największa "
              "liczba rund przy tej liczbie drużyn: 20.");
}

// ---- Rounds drawn anew with an odd count: the passage from the round before ----

// All sets of derby pairs over `druzyn` teams (every matching, the empty one included).
void Skojarzenia(int druzyn, std::vector<std::pair<int, int>>& biezace, std::vector<bool>& uzyte,
                 std::vector<std::vector<std::pair<int, int>>>& wynik) {
    // Settles the lowest team not yet used: first left alone, then paired with each higher free
    // team. Fixing the lowest one first makes each matching come out once. Three teams give four
    // sets, in this order: none, 1-2, 0-1, 0-2.
    int pierwsza = 0;
    while (pierwsza < druzyn && uzyte[pierwsza]) {
        ++pierwsza;
    }
    if (pierwsza == druzyn) {
        wynik.push_back(biezace);
        return;
    }
    // Marked as used even when it stays alone, or the recursion would find the same team again and
    // not end.
    uzyte[pierwsza] = true;
    Skojarzenia(druzyn, biezace, uzyte, wynik);  // `pierwsza` stays without a partner
    for (int druga = pierwsza + 1; druga < druzyn; ++druga) {
        if (!uzyte[druga]) {
            uzyte[druga] = true;
            biezace.emplace_back(pierwsza, druga);
            Skojarzenia(druzyn, biezace, uzyte, wynik);
            // Both changes are undone before the next partner is tried, since the recursion shares
            // one `biezace` and one `uzyte`.
            biezace.pop_back();
            uzyte[druga] = false;
        }
    }
    uzyte[pierwsza] = false;
}

// One set of requirements for the tests below, with teams as indices from 0: at most one
// alternating team, where -1 means none, and the derby pairs.
struct Zestaw {
    int naprzemienny = -1;
    std::vector<std::pair<int, int>> pary;
};

Wymagania Przygotowany(const Zestaw& zestaw, int druzyn) {
    Wymagania wymagania;
    if (zestaw.naprzemienny >= 0) {
        wymagania.naprzemienni = {zestaw.naprzemienny};
    }
    for (const auto& [a, b] : zestaw.pary) {
        // Entered in both directions, because the lookup goes from a team to its partner and
        // either of the two may be asked for.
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
    // The placeholder has the highest index, n - 1, after the real teams.
    if (kto[0] != n - 1) {
        return false;
    }
    for (const int a : w.naprzemienni) {
        // Being on either of the two positions is enough; the assignment fails when the team is on
        // neither.
        if (kto[1] != a && kto[k] != a) {
            return false;
        }
    }
    for (int p = 0; p < n; ++p) {
        const int druzyna = kto[p];
        // The placeholder is skipped before the lookup, and -1 marks a team without a partner. For
        // the others, the partner must stand on the position that complements p.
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
    // The previous assignment turns positions into teams, and mirroring that round gives the one
    // played just before the new draw. Its last matchday is the near side of the passage.
    const Terminarz lustro = RundaParzystaSymetrycznie(PrzetlumaczNaDruzyny(wzorzec, poprzedni));
    Wymagania kopia = w;
    // Teams that end the mirrored round away are asked to start the new one at home. This goes
    // into a copy, so `w` stays as the caller prepared it.
    kopia.start_dom = KonczaRundeNaWyjezdzie(druzyny, lustro.back());
    std::vector<int> kto = poprzedni;
    GeneratorStaly generator(ziarno);
    if (!WylosujPrzydzial(druzyny, 2, kopia, kto, generator)) {
        return "the draw did not complete";
    }
    std::vector<int> ile(n, 0);
    for (const int druzyna : kto) {
        ++ile[druzyna];
    }
    // Exactly n teams counted once means that `kto` is a permutation, with no team missing or
    // doubled.
    if (std::count(ile.begin(), ile.end(), 1) != n || !CzyMozliwyPrzydzial(kto, w, n)) {
        return "the assignment breaks a requirement";
    }
    // One letter for each team on a single matchday, 'P' for a rest, so comparing the texts place
    // by place compares each team's last and first matchday.
    const std::string przed = Miejsca(druzyny, {lustro.back()})[0];
    const std::string po = Miejsca(druzyny, {PrzetlumaczNaDruzyny(wzorzec, kto).front()})[0];
    // The list holds both teams of a pair, hence the halving.
    const int par = static_cast<int>(w.maja_pare_derbowa.size()) / 2;
    int przerw = 0;
    // Real teams only; the placeholder, at index n - 1, has no home or away sequence to keep.
    for (int i = 0; i < n - 1; ++i) {
        if (przed[i] == 'P' && po[i] == 'P') {
            return "team " + std::to_string(i) + " rests twice in a row";
        }
        // The same letter on both sides is a break. It is accepted just when k - 1 pairs take up
        // all real teams but one and this is that one: with 7 teams, n is 8 and k is 4, so three
        // pairs leave a single team free.
        if (przed[i] != 'P' && przed[i] == po[i]) {
            // The one break no placement avoids: every other team is in a derby pair.
            if (par != druzyny.k() - 1 || w.wymagana_para_derbowa[i] != -1) {
                return "team " + std::to_string(i) + " has a break";
            }
            ++przerw;
        }
    }
    return przerw <= 1 ? "" : "more than one forced break";
}

// Goes through each set of derby pairs, with no alternating team or each team in that role, and
// each order of teams the previous round could have had.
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
            for (int naprzemienny = -1; naprzemienny < druzyn; ++naprzemienny) {
                const Wymagania w = Przygotowany({naprzemienny, pary}, druzyn);
                // Sets the draw would refuse have no passage to check.
                if (CzyNieMozliwe(w, druzyny.k(), 1, 0) != kod::mozliwe) {
                    continue;
                }
                std::vector<int> kolejnosc(druzyn);
                for (int i = 0; i < druzyn; ++i) {
                    kolejnosc[i] = i;
                }
                do {
                    // The placeholder stays on position 0 and just the real teams are permuted,
                    // which for 7 teams means 5040 orders. They start sorted, or next_permutation
                    // would skip the earlier ones.
                    std::vector<int> poprzedni = {n - 1};
                    poprzedni.insert(poprzedni.end(), kolejnosc.begin(), kolejnosc.end());
                    if (!CzyMozliwyPrzydzial(poprzedni, w, n)) {
                        // In a do-while loop this jumps to the condition, so the next permutation
                        // is still taken.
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
        // Without this the test would pass even if each set had been skipped.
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
    // The shuffled order hands out distinct teams: pairs take entries from the front, the
    // alternating team is the last entry. With an odd count the pairs cannot reach it: 9 teams
    // give at most four pairs, entries 0 to 7, and entry 8 is left.
    std::shuffle(kolejnosc.begin(), kolejnosc.end(), g);
    const int par = std::uniform_int_distribution<int>(0, druzyn / 2)(g);
    for (int i = 0; i < par; ++i) {
        zestaw.pary.emplace_back(kolejnosc[2 * i], kolejnosc[2 * i + 1]);
    }
    // Two sets in three have an alternating team.
    if (std::uniform_int_distribution<int>(0, 2)(g) > 0) {
        zestaw.naprzemienny = kolejnosc[druzyn - 1];
    }
    return zestaw;
}

TEST(Wlasnosci, PrzejscieDoRundyLosowanejOdNowaProbkaDziewieciuIJedenastu) {
    // Trying each order is out of reach for 9 and 11 teams, so this samples them, and
    // LIGOMAT_SEZONOW lengthens this run as well.
    const int prob = LiczbaSezonow(4000);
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
            // The draw works on a copy, so that `w` reaches the passage check as it was prepared.
            Wymagania pierwsza = w;
            GeneratorStaly generator(static_cast<unsigned>(proba));
            ASSERT_TRUE(WylosujPrzydzial(druzyny, 0, pierwsza, poprzedni, generator));
            const std::string blad = SprawdzPrzejscie(druzyny, w, poprzedni, static_cast<unsigned>(proba));
            ASSERT_EQ(blad, "") << druzyn << " teams, sample " << proba;
            ++sprawdzonych;
        }
        // Refused sets are skipped, so this demands that more than a quarter of the samples were
        // really checked.
        EXPECT_GT(sprawdzonych, prob / 4);
    }
}

// Whole seasons rather than one passage: a set may be refused for its requirements, but a draw
// that starts must not end in blad_losowania.
TEST(Wlasnosci, CalySezonNieparzystejLiczbyDruzynZawszeUlozonyAlboOdmowiony) {
    std::mt19937 g(1113);
    for (int druzyn = 3; druzyn <= 11; druzyn += 2) {
        const ListaDruzyn druzyny = Druzyny(druzyn);
        std::vector<Zestaw> zestawy;
        // Up to 7 teams the sets are listed in full: 7 teams have 232 matchings, times 8 choices
        // of alternating team, which is 1856 sets. Larger counts use 1500 random ones.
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
            // Left unprepared, as LosujSezon takes requirements the way they are typed; the check
            // below builds the prepared form from the same set.
            Wymagania jak_wpisane;
            if (zestawy[z].naprzemienny >= 0) {
                jak_wpisane.naprzemienni = {zestawy[z].naprzemienny};
            }
            for (const auto& [a, b] : zestawy[z].pary) {
                jak_wpisane.wymagana_para_derbowa[a] = b;
                jak_wpisane.wymagana_para_derbowa[b] = a;
            }
            // Cycles through 3 to 6 rounds, so that seasons go on past a first round and its
            // mirror.
            const int rundy = 3 + static_cast<int>(z % 4);
            GeneratorStaly generator(static_cast<unsigned>(z));
            const WynikLosowania wynik = LosujSezon(druzyny, "L", rundy, 0, jak_wpisane, generator);
            ASSERT_NE(wynik.kod, kod::blad_losowania) << druzyn << " teams, set " << z;
            if (wynik.kod == kod::mozliwe) {
                const auto bledy = SprawdzSezon(druzyny, rundy, 0, Przygotowany(zestawy[z], druzyn), wynik.sezon);
                ASSERT_TRUE(bledy.empty()) << druzyn << " teams, set " << z << ": " << bledy.front();
            }
        }
    }
}

}  // namespace
}  // namespace ligomat
