/*
 * Turns the promises about a season, a refusal and a set of requirement texts into lists of
 * messages, where an empty list means that nothing was broken. A season goes through one checker
 * object: it first confirms the number of matchdays and the entries in each, then derives a table
 * of venues, and the later checks read the matchdays and that table by index. That order matters,
 * because the early checks establish the bounds the later ones rely on. The refusal and
 * requirement checks are free functions that gather their faults in the same way.
 */
#include "tests/obietnice/obietnice.hpp"

#include <algorithm>
#include <sstream>

#include "teksty/teksty.hpp"

namespace ligomat::testy {
namespace {

// Keeps references to its arguments, so they must outlive it. Messages pile up in bledy_, which is
// not cleared, so one object is meant for one call of Sprawdz.
class Sprawdzacz {
public:
    Sprawdzacz(const ListaDruzyn& druzyny, int liczba_rund, bool symetrycznie, const Wymagania& wymagania,
               const Sezon& sezon)
        : d_(druzyny),
          R_(liczba_rund),
          sym_(symetrycznie),
          w_(wymagania),
          s_(sezon),
          n_(druzyny.n()),
          k_(druzyny.k()),
          nieparzysta_(druzyny.nieparzysta_liczba_druzyn) {}

    std::vector<std::string> Sprawdz() {
        // A negative number of rounds counts as zero, so an empty season is then the expected one.
        // Two rounds of 8 entries need 2 * 7 = 14 matchdays.
        const int M = std::max(R_, 0) * (n_ - 1);
        if (static_cast<int>(s_.rzeczywista_kolejka.size()) != M) {
            Zglos("season has ", s_.rzeczywista_kolejka.size(), " matchdays, expected ", M);
            // Later checks index matchdays up to this count, so a season of another length cannot
            // be examined further.
            return bledy_;
        }
        // Stops on a bad matchday, since Miejsca and SprawdzRundy use the entry numbers as
        // indices.
        if (!SprawdzKolejki()) {
            return bledy_;
        }
        // Must be filled before the checks below, which read venues from it.
        miejsca_ = Miejsca(d_, s_.rzeczywista_kolejka);
        SprawdzRundy();
        SprawdzStartUSiebie();
        SprawdzDerby();
        SprawdzNaprzemiennych();
        SprawdzPrzejscia();
        return bledy_;
    }

private:
    // Streams the parts one after another into a single message, so numbers and text can be mixed
    // without conversion at the call.
    template <typename... Czesci>
    void Zglos(const Czesci&... czesci) {
        std::ostringstream tekst;
        (tekst << ... << czesci);
        bledy_.push_back(tekst.str());
    }

    // Index of the first matchday of round r, counted from 0: with 8 entries round 2 starts at 14.
    // Messages add 1 to rounds and matchdays.
    int Pierwsza(int r) const { return r * (n_ - 1); }

    bool SprawdzKolejki() {
        for (std::size_t m = 0; m < s_.rzeczywista_kolejka.size(); ++m) {
            const WidokKolejki kolejka = s_.rzeczywista_kolejka[m];
            std::vector<int> ile(n_, 0);
            for (const Para& para : kolejka) {
                // Has to come before the counters are touched, as the numbers index ile.
                if (para.gospodarz < 0 || para.gospodarz >= n_ || para.gosc < 0 || para.gosc >= n_) {
                    Zglos("matchday ", m + 1, " names a team outside the list");
                    return false;
                }
                ++ile[para.gospodarz];
                ++ile[para.gosc];
            }
            // Each counter must be exactly 1; an entry paired with itself would count 2, and one
            // left out 0.
            if (static_cast<int>(kolejka.size()) != k_ || std::count(ile.begin(), ile.end(), 1) != n_) {
                Zglos("matchday ", m + 1, " does not hold every entry exactly once");
                return false;
            }
        }
        return true;
    }

    void SprawdzRundy() {
        for (int r = 0; r < R_; ++r) {
            // Filled in both directions, so a meeting is found whichever side was at home, and
            // reading the half with b > a reports a pair once.
            std::vector<std::vector<int>> spotkania(n_, std::vector<int>(n_, 0));
            for (int t = 0; t < n_ - 1; ++t) {
                for (const Para& para : s_.rzeczywista_kolejka[Pierwsza(r) + t]) {
                    ++spotkania[para.gospodarz][para.gosc];
                    ++spotkania[para.gosc][para.gospodarz];
                }
            }
            for (int a = 0; a < n_; ++a) {
                for (int b = a + 1; b < n_; ++b) {
                    if (spotkania[a][b] != 1) {
                        Zglos("round ", r + 1, ": entries ", a, " and ", b, " meet ", spotkania[a][b], " times");
                    }
                }
            }
            for (int t = 0; t < n_ - 1; ++t) {
                const WidokKolejki ta = s_.rzeczywista_kolejka[Pierwsza(r) + t];
                // Rounds with odd r must repeat round r - 1 with the sides swapped, matchday by
                // matchday. Those with even r from 2 on are compared with round 0 when sym_ is
                // set; otherwise they are free to differ.
                if (r % 2 == 1) {
                    const WidokKolejki poprzednia = s_.rzeczywista_kolejka[Pierwsza(r - 1) + t];
                    Kolejka odwrocona(poprzednia.begin(), poprzednia.end());
                    for (Para& para : odwrocona) {
                        std::swap(para.gospodarz, para.gosc);
                    }
                    if (ta != odwrocona) {
                        Zglos("round ", r + 1, " matchday ", t + 1, " is not the mirror of the round before");
                    }
                } else if (sym_ && r >= 2 && ta != s_.rzeczywista_kolejka[t]) {
                    Zglos("round ", r + 1, " does not repeat round 1");
                }
            }
            // The number of breaks is checked for an even number of teams. With an odd number,
            // each team must instead rest once in the round, and the loop stops at n_ - 1 to leave
            // out the last entry.
            if (!nieparzysta_) {
                SprawdzPrzerwyWRundzie(r);
            } else if (n_ > 2) {
                for (int i = 0; i < n_ - 1; ++i) {
                    int pauz = 0;
                    for (int t = 0; t < n_ - 1; ++t) {
                        pauz += miejsca_[Pierwsza(r) + t][i] == 'P' ? 1 : 0;
                    }
                    if (pauz != 1) {
                        Zglos("round ", r + 1, ": team ", i, " rests ", pauz, " times");
                    }
                }
            }
        }
    }

    // Compares neighbouring matchdays inside the round; t starts at 1, so a repeat across the
    // passage from the previous round is not counted. With 8 entries the total must be 6.
    void SprawdzPrzerwyWRundzie(int r) {
        int przerw = 0;
        for (int i = 0; i < n_; ++i) {
            for (int t = 1; t < n_ - 1; ++t) {
                przerw += miejsca_[Pierwsza(r) + t][i] == miejsca_[Pierwsza(r) + t - 1][i] ? 1 : 0;
            }
        }
        if (przerw != std::max(n_ - 2, 0)) {
            Zglos("round ", r + 1, " has ", przerw, " breaks, expected ", n_ - 2);
        }
    }

    void SprawdzStartUSiebie() {
        // Without a round there is no matchday 0 to read.
        if (R_ < 1) {
            return;
        }
        for (const int i : w_.start_dom) {
            if (miejsca_[0][i] != 'H') {
                Zglos("home-start team ", i, " is not at home on matchday 1");
            }
        }
    }

    void SprawdzDerby() {
        for (const int i : w_.maja_pare_derbowa) {
            const int j = w_.wymagana_para_derbowa[i];
            for (std::size_t m = 0; m < miejsca_.size(); ++m) {
                // Both partners away is allowed, and so is one of them resting; only two home
                // matches on one matchday break the promise.
                if (miejsca_[m][i] == 'H' && miejsca_[m][j] == 'H') {
                    Zglos("derby partners ", i, " and ", j, " both at home on matchday ", m + 1);
                    // Ends the whole check at the first clash, so later clashes are not listed.
                    return;
                }
            }
        }
    }

    // Rests only on a round's first or last matchday; never two played matchdays in a row at one venue.
    void SprawdzNaprzemiennych() {
        for (const int i : w_.naprzemienni) {
            for (std::size_t m = 0; m < miejsca_.size(); ++m) {
                // Matchday within its round: with n_ = 6 and m = 7, t is 2.
                const int t = static_cast<int>(m) % (n_ - 1);
                if (miejsca_[m][i] == 'P' && n_ > 2 && t != 0 && t != n_ - 2) {
                    Zglos("alternating team ", i, " rests inside a round, matchday ", m + 1);
                    return;
                }
                // Looks one matchday back and no further, so H, P, H passes while H, H does not.
                // The rest itself is excluded, as two P in a row are not a repeated venue.
                if (m > 0 && miejsca_[m][i] != 'P' && miejsca_[m][i] == miejsca_[m - 1][i]) {
                    // The matchdays concerned have indices m - 1 and m, which are m and m + 1 when
                    // counted from 1.
                    Zglos("alternating team ", i, " plays at one venue on matchdays ", m, " and ", m + 1);
                    return;
                }
            }
        }
    }

    void SprawdzPrzejscia() {
        // Each pair takes two places in the list, one for either partner.
        const int par = static_cast<int>(w_.maja_pare_derbowa.size()) / 2;
        // With an odd number of teams, k_ - 1 pairs leave a single team without a partner. Five
        // teams give k_ = 3, and two pairs cover four of them.
        const bool wymuszona_przerwa = nieparzysta_ && k_ >= 2 && par == k_ - 1;
        for (int r = 1; r < R_; ++r) {
            // The last matchday of the previous round against the first of round r, the two that
            // meet at the passage.
            const std::string& przed = miejsca_[Pierwsza(r) - 1];
            const std::string& po = miejsca_[Pierwsza(r)];
            if (nieparzysta_ && n_ > 2) {
                for (int i = 0; i < n_ - 1; ++i) {
                    if (przed[i] == 'P' && po[i] == 'P') {
                        Zglos("team ", i, " rests on both sides of the passage into round ", r + 1);
                    }
                }
            }
            // A mirrored or repeated round is expected to bring breaks at its passage, so the rule
            // below applies just to rounds with even r in a season that is not symmetric.
            const bool losowana_od_nowa = r % 2 == 0 && !sym_;
            if (!losowana_od_nowa) {
                continue;
            }
            std::vector<int> z_przerwa;
            for (int i = 0; i < d_.liczba_prawdziwych(); ++i) {
                // The test for P comes first because two rests in a row would otherwise look like
                // a repeated venue.
                if (przed[i] != 'P' && przed[i] == po[i]) {
                    z_przerwa.push_back(i);
                }
            }
            // One break is accepted in the forced case, provided it falls on the team without a
            // partner. The size is tested before element 0 is read.
            const bool dozwolona =
                wymuszona_przerwa && z_przerwa.size() == 1 && w_.wymagana_para_derbowa[z_przerwa[0]] == -1;
            if (!z_przerwa.empty() && !dozwolona) {
                Zglos(z_przerwa.size(), " team(s) with a break at the passage into round ", r + 1, ", first team ",
                      z_przerwa.front());
            }
        }
    }

    const ListaDruzyn& d_;
    const int R_;
    const bool sym_;
    const Wymagania& w_;
    const Sezon& s_;
    const int n_;
    const int k_;
    const bool nieparzysta_;
    // Indexed by matchday, then by entry.
    std::vector<std::string> miejsca_;
    std::vector<std::string> bledy_;
};

}  // namespace

// Entry numbers must lie below druzyny.n(), as they index the string directly. The result has one
// string per matchday with one character per entry.
std::vector<std::string> Miejsca(const ListaDruzyn& druzyny, const Terminarz& rzeczywista_kolejka) {
    std::vector<std::string> miejsca;
    miejsca.reserve(rzeczywista_kolejka.size());
    for (const WidokKolejki kolejka : rzeczywista_kolejka) {
        // Entries no pair names keep '?'.
        std::string dzien(druzyny.n(), '?');
        for (const Para& para : kolejka) {
            // If either side is the placeholder, both sides are marked P, so the real team's
            // nominal venue disappears.
            const bool pauza = druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
            dzien[para.gospodarz] = pauza ? 'P' : 'H';
            dzien[para.gosc] = pauza ? 'P' : 'A';
        }
        miejsca.push_back(std::move(dzien));
    }
    return miejsca;
}

std::vector<std::string> SprawdzSezon(const ListaDruzyn& druzyny, int liczba_rund, bool wszystkie_rundy_symetrycznie,
                                      const Wymagania& przygotowana, const Sezon& sezon) {
    // The checker lives until the end of this statement, which is long enough for the references
    // it holds.
    return Sprawdzacz(druzyny, liczba_rund, wszystkie_rundy_symetrycznie, przygotowana, sezon).Sprawdz();
}

std::vector<std::string> SprawdzRaportOdmowy(const std::vector<std::string>& linie, std::string_view liga) {
    // Returns at once, because the first three lines are read by index below and a message must
    // follow them.
    if (linie.size() < 4) {
        return {"the refusal report has " + std::to_string(linie.size()) + " lines, expected at least 4"};
    }
    std::vector<std::string> bledy;
    if (!linie[0].empty()) {
        bledy.push_back("the refusal report opens with \"" + linie[0] + "\", not an empty line");
    }
    if (linie[1] != std::string(liga) + ".txt") {
        bledy.push_back("the refusal report names \"" + linie[1] + "\", not \"" + std::string(liga) + ".txt\"");
    }
    if (linie[2] != teksty::nk_002) {
        bledy.push_back("the refusal report's third line is \"" + linie[2] + "\", not nk_002");
    }
    // From the fourth line on the wording is free, so just emptiness is checked; i + 1 is the line
    // number counted from 1.
    for (std::size_t i = 3; i < linie.size(); ++i) {
        if (linie[i].empty()) {
            bledy.push_back("line " + std::to_string(i + 1) + " of the refusal report is empty");
        }
    }
    return bledy;
}

std::vector<std::string> SprawdzOdmowe(const WynikLosowania& wynik, std::string_view liga) {
    std::vector<std::string> bledy;
    // Accepts codes from 1 to kod::ostatni except kod::blad_losowania, which lies outside the
    // refusals of input.
    if (wynik.kod < 1 || wynik.kod == kod::blad_losowania || wynik.kod > kod::ostatni) {
        bledy.push_back("code " + std::to_string(wynik.kod) + " is no refusal of the input");
    }
    if (!wynik.sezon.rzeczywista_kolejka.empty()) {
        bledy.push_back("a refused draw holds a season");
    }
    const std::vector<std::string> raport = SprawdzRaportOdmowy(wynik.odmowa, liga);
    bledy.insert(bledy.end(), raport.begin(), raport.end());
    return bledy;
}

// Follows one of two paths. A refusal is checked for its code and its message lines and ends
// there; accepted texts are put through PrzygotujWymagania and compared with what was typed.
std::vector<std::string> SprawdzOdczytWymagan(const TekstyWymagan& pokazane, const Wymagania& jak_wpisane,
                                              int liczba_druzyn) {
    const OdmowaWymagan odmowa = SprawdzTekstyWymagan(pokazane, jak_wpisane, liczba_druzyn);
    std::vector<std::string> bledy;
    if (odmowa.kod != kod::mozliwe) {
        if (odmowa.kod < kod::nieczytelne_wymaganie || odmowa.kod > kod::pary_poprzedniej_listy) {
            bledy.push_back("code " + std::to_string(odmowa.kod) + " is no refusal of requirement texts");
        }
        if (odmowa.komunikaty.empty() || odmowa.komunikaty.size() > 3) {
            bledy.push_back(std::to_string(odmowa.komunikaty.size()) + " message lines for three inputs");
        }
        for (const std::string& linia : odmowa.komunikaty) {
            if (linia.empty()) {
                bledy.push_back("an empty message line");
            }
        }
        return bledy;
    }
    if (liczba_druzyn < 1 || liczba_druzyn > n_max) {
        return bledy;  // the draw refuses such a list whole
    }
    // Prepared on a copy, so jak_wpisane remains for the comparison.
    Wymagania przygotowana = jak_wpisane;
    PrzygotujWymagania(przygotowana, liczba_druzyn);
    if (przygotowana.naprzemienni != jak_wpisane.naprzemienni) {
        bledy.push_back("accepted alternating teams \"" + pokazane.naprzemienni + "\" lost a number");
    }
    if (przygotowana.start_dom != jak_wpisane.start_dom) {
        bledy.push_back("accepted home starts \"" + pokazane.start_dom + "\" lost a number");
    }
    // Exactly two alternating teams become each other's partner, so a changed partner is excused
    // for those two and reported for everyone else.
    const bool dwaj_naprzemienni = przygotowana.naprzemienni.size() == 2;
    for (int i = 0; i < liczba_druzyn; ++i) {
        const bool naprzemienny = std::find(przygotowana.naprzemienni.begin(), przygotowana.naprzemienni.end(), i) !=
                                  przygotowana.naprzemienni.end();
        if (dwaj_naprzemienni && naprzemienny) {
            continue;  // made partners of each other on purpose
        }
        if (przygotowana.wymagana_para_derbowa[i] != jak_wpisane.wymagana_para_derbowa[i]) {
            bledy.push_back("accepted derby pairs \"" + pokazane.pary_derbowe + "\" changed the partner of team " +
                            std::to_string(i + 1));
        }
    }
    return bledy;
}

// Names run from "Druzyna 1" upwards; a count of zero or less passes an empty list to ListaZNazw.
ListaDruzyn Druzyny(int liczba_nazw) {
    std::vector<std::string> nazwy;
    for (int i = 0; i < liczba_nazw; ++i) {
        nazwy.push_back("Druzyna " + std::to_string(i + 1));
    }
    return ListaZNazw(std::move(nazwy));
}

}  // namespace ligomat::testy
