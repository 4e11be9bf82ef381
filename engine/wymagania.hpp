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
    std::vector<int> naprzemienni;  // team indices (typed number - 1) in the order typed, repeats kept
    std::vector<int> start_dom;     // likewise
    std::array<int, n_max> wymagana_para_derbowa;  // partner of each team index, -1 for none
    std::vector<int> maja_pare_derbowa;            // built by PrzygotujWymagania for each working copy

    Wymagania() { wymagana_para_derbowa.fill(-1); }
};

// "1, 2" -> {0, 1}. One unreadable piece (an empty one included) makes the whole list empty.
std::vector<int> CzytajListeNumerow(std::string_view tekst);

// "2-3, 6-9" -> partner table. Pieces without exactly one "-" are skipped; a part that is not a
// number, or a number outside 1..32, makes the whole table empty.
std::array<int, n_max> CzytajParyDerbowe(std::string_view tekst);

// Normalises a working copy for `liczba_druzyn` real teams: numbers outside them (the rest
// placeholder's number included) are dropped, two alternating teams become derby partners.
void PrzygotujWymagania(Wymagania& kopia, int liczba_druzyn);

// The home-start demand D of a prepared copy: the entries of start_dom, plus one per derby pair,
// less the teams that are in both (a pair needs one home-start position, whoever takes it).
int ZapotrzebowanieStartuUSiebie(const Wymagania& kopia);

// Codes of a refused draw. 1 to 9 are the historical codes in their historical order of testing;
// the later ones cover sets the placement could not honour and limits of the team list and season.
namespace kod {
inline constexpr int mozliwe = 0;
inline constexpr int para_sama_ze_soba = 10;
inline constexpr int naprzemienny_dwa_razy = 11;
inline constexpr int naprzemienny_przy_pelnych_derbach = 12;
inline constexpr int brak_druzyn = 13;
inline constexpr int za_duzo_druzyn = 14;
inline constexpr int ujemna_liczba_rund = 15;
inline constexpr int za_duzo_rund = 16;
inline constexpr int blad_losowania = 17;  // a placement found no position: a fault of the program
}  // namespace kod

// First obstacle of a prepared copy, or 0. Changes nothing.
int CzyNieMozliwe(const Wymagania& kopia, int k, int nieparzysta_liczba_druzyn, int wszystkie_rundy_symetrycznie);

// The message lines that follow nk_002 for a code from CzyNieMozliwe (1 to 12).
std::vector<std::string> KomunikatyNiemoznosci(int kod, const Wymagania& kopia);

}  // namespace ligomat
