// The matches a new host file moves in an opened season: what each match's day, hour and ground were
// under the settings held before and are under the new ones, for the list of changes. Its calendars
// follow them on their next write (Opublikuj), each moved event one revision further.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"

namespace ligomat {

// The moved matches listed one a line; past them the rest are counted in one more line, so that a file
// that moves a whole season still leaves the list readable.
inline constexpr std::size_t maks_linii_zmian_miejsc = 20;

// The places in Terminarz::pary() of the matches whose day, hour or ground differ between `przed` and
// `po`, two MiejscaMeczow of one schedule, ascending. Of two sizes: the caller's fault,
// std::invalid_argument.
std::vector<std::size_t> ZmienioneMiejsca(const MiejscaMeczow& przed, const MiejscaMeczow& po);

// The lines for the list of changes: "Plik gospodarzy: 3 mecze w nowym terminie lub miejscu", then one
// per moved match, "Kolejka 2: Orły - Wilki: sob. 4.10.2025 15:00, Stadion → niedz. 5.10.2025, Hala",
// the first maks_linii_zmian_miejsc of them and "…i jeszcze 5 meczów" for the rest. A match without its
// one day stands on its term of `terminy` (TerminyPoZmianach of the schedule; none without dates), and
// a place of neither day nor ground is "—".
std::vector<std::string> LinieZmianMiejsc(const Terminarz& terminarz, const ListaDruzyn& druzyny,
                                          const TerminyMeczow* terminy, const MiejscaMeczow& przed,
                                          const MiejscaMeczow& po);

}  // namespace ligomat
