// The bounds on what one load or one draw may ask for. A real league stays far below each of them; a
// hostile file or a typed number meets them before any work starts, so nothing can freeze the window
// or exhaust memory.
#pragma once

#include <cstddef>

namespace ligomat::granice {

// A league of 32 names of 60 four-byte letters is under 8 KB; 64 KiB leaves room for blank lines and keeps
// the listing of the worst file (one-letter names) at 32,768 lines.
inline constexpr std::size_t maks_bajtow_pliku_druzyn = 64 * 1024;

// The longest club names, legal form included, stay under some 55 characters; every report line holds
// up to two names, so this bound is a factor in the size of every report.
inline constexpr int maks_znakow_nazwy = 60;

// Names × matchdays is the size of the longest report (each team's line on each matchday). 10,000
// takes 10 rounds of a full league of 32 (32 × 310 = 9,920) where a real season has 2 to 4, and keeps
// the largest press, with the longest names, well under a second (bench/najgorsze_wejscie).
inline constexpr long long maks_nazw_razy_kolejek = 10000;

// The season file, checked before parsing. The largest season the draw makes (names × matchdays at its
// bound, every matchday dated, the longest names) writes well under 2 MiB, some 1.7 MiB with every host's
// longest ground and each event published with its hour and ground.
inline constexpr std::size_t maks_bajtow_pliku_sezonu = 2 * 1024 * 1024;
// Requirement and calendar texts, the encoding's name and the draw number in a season file: what a
// window's input holds.
inline constexpr int maks_znakow_tekstu_sezonu = 1000;
// Changes of term: a season's file holds far fewer; the bound keeps a hostile list within the file's size.
inline constexpr std::size_t maks_zmian_sezonu = 10000;
// The hosts' settings in a season file: a ground as long as the host file's reader lets it be
// (gospodarze/granice_gospodarzy.hpp; the season's reader is checked against it), so that every host
// file read keeps in the season; and the columns of a host file it left out, numbered as a spreadsheet
// has them (A to XFD), each at most once.
inline constexpr int maks_znakow_boiska_sezonu = 200;
inline constexpr int maks_kolumn_gospodarzy_sezonu = 16384;
// An event's SEQUENCE in a season file: far past any season's writes, each raising it by one at most,
// and one above it still an int.
inline constexpr int maks_wersji_wydarzenia = 1000000000;

// The association file (zwiazek/): one row per league. A regional association draws some twenty
// leagues a summer; 64 leaves room for every age group.
inline constexpr int maks_lig_zwiazku = 64;
// 64 real rows are some 20 KB; the bounds are the host file's, which leave room for notes.
inline constexpr std::size_t maks_bajtow_tekstu_zwiazku = 256 * 1024;
inline constexpr std::size_t maks_bajtow_skoroszytu_zwiazku = 1024 * 1024;
// Rows that hold something, the head and the association's own notes among them.
inline constexpr int maks_wierszy_zwiazku = 1000;
// A cell's text: a league's inputs go into its season file, which holds what a window's input does.
inline constexpr int maks_znakow_komorki_zwiazku = maks_znakow_tekstu_sezonu;
// The most rounds any league may be drawn with: one of two teams, whose round is two report lines.
inline constexpr int maks_rund_zwiazku = static_cast<int>(maks_nazw_razy_kolejek / 2);
// How long a match holds its ground, in minutes: within the day it is played.
inline constexpr int maks_minut_meczu = 24 * 60;

}  // namespace ligomat::granice
