// The bounds on what one load or one draw may ask for. A real league stays far below each of them; a
// hostile file or a typed number meets them before any work starts, so nothing can freeze the window
// or exhaust memory.
#pragma once

#include <cstddef>

namespace ligomat::granice {

// A league of 32 names of 100 four-byte letters is 13 KB; 64 KiB leaves room for blank lines and keeps
// the listing of the worst file (one-letter names) at 32,768 lines.
inline constexpr std::size_t maks_bajtow_pliku_druzyn = 64 * 1024;

// Club names run to some 40 characters; 100 keeps every report column readable and bounds line widths.
inline constexpr int maks_znakow_nazwy = 100;

// Names × matchdays is the size of the longest report (each team's line on each matchday). 100,000
// still takes 100 rounds of a full league of 32 (32 × 3100 = 99,200), and keeps one press to a few
// hundred thousand pane lines.
inline constexpr long long maks_nazw_razy_kolejek = 100000;

}  // namespace ligomat::granice
