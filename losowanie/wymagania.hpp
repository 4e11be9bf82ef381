// Draw constraints: the three typed requirements, their preparation for a draw and the check
// that the position pattern can honour them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

inline constexpr int n_max = 32;

struct Wymagania {
    std::vector<int> naprzemienni;                 // team indices (typed number - 1) in the order typed, repeats kept
    std::vector<int> start_dom;                    // likewise
    std::array<int, n_max> wymagana_para_derbowa;  // partner of each team index, -1 for none
    std::vector<int> maja_pare_derbowa;            // built by PrzygotujWymagania for each working copy

    Wymagania() { wymagana_para_derbowa.fill(-1); }
};

// Normalises a working copy for `liczba_druzyn` real teams: numbers outside them (the rest
// placeholder's number included) are dropped, two alternating teams become derby partners.
void PrzygotujWymagania(Wymagania& kopia, int liczba_druzyn);

// The home-start demand D of a prepared copy: the entries of start_dom, plus one per derby pair,
// less the teams that are in both (a pair needs one home-start position, whoever takes it).
int ZapotrzebowanieStartuUSiebie(const Wymagania& kopia);

// Codes of a refused draw. The numbers are part of what a refusal reports, so they never change;
// 1 to 9 are not tested in the order of their numbers (see CzyNieMozliwe). 10 to 12 cover sets the
// placement could not honour, 13 to 17 limits of the team list and the season, 18 to 20 requirement
// texts a draw would not apply as shown, 21 a draw after the chosen file failed to load, 22 a season
// the calendar cannot date.
namespace kod {
inline constexpr int mozliwe = 0;
inline constexpr int za_duzo_naprzemiennych = 1;             // more than two alternating teams
inline constexpr int za_duzo_startow_u_siebie = 2;           // more than half the teams start at home
inline constexpr int druzyna_w_dwoch_parach = 3;             // a team in two derby pairs
inline constexpr int naprzemienni_obaj_u_siebie = 4;         // both alternating teams start at home
inline constexpr int brak_startu_naprzemiennego = 5;         // no home start left for an alternating team
inline constexpr int za_duzo_startow_z_derbami = 6;          // derby pairs need more home starts than half
inline constexpr int para_derbowa_obie_u_siebie = 7;         // both teams of a derby pair start at home
inline constexpr int dwaj_naprzemienni_nieparzyscie = 8;     // two alternating teams with an odd count
inline constexpr int naprzemienny_w_parze_nieparzyscie = 9;  // an alternating team in a pair, odd count
inline constexpr int para_sama_ze_soba = 10;
inline constexpr int naprzemienny_dwa_razy = 11;
inline constexpr int naprzemienny_przy_pelnych_derbach = 12;
inline constexpr int brak_druzyn = 13;
inline constexpr int za_duzo_druzyn = 14;
inline constexpr int ujemna_liczba_rund = 15;
inline constexpr int za_duzo_rund = 16;
inline constexpr int blad_losowania = 17;          // a placement found no position: a fault of the program
inline constexpr int nieczytelne_wymaganie = 18;   // a requirement text, or a piece of it, cannot be read
inline constexpr int numer_spoza_listy = 19;       // a typed number names no team of the list
inline constexpr int pary_poprzedniej_listy = 20;  // derby pairs shown were typed for an earlier list
inline constexpr int plik_niewczytany = 21;        // the chosen team file did not load
inline constexpr int bez_terminow = 22;            // a calendar input is at fault, or the season does not fit
inline constexpr int ostatni = bez_terminow;
}  // namespace kod

// First obstacle of a prepared copy, or 0. Changes nothing.
int CzyNieMozliwe(const Wymagania& kopia, int k, bool nieparzysta_liczba_druzyn, bool wszystkie_rundy_symetrycznie);

// The message lines that follow nk_002 for a code from CzyNieMozliwe (1 to 12).
std::vector<std::string> KomunikatyNiemoznosci(int kod, const Wymagania& kopia);

}  // namespace ligomat
