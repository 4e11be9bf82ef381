// The season file "<liga>_<numer losowania>.ligomat": everything a drawn season needs to be shown and
// exported again without a draw, as UTF-8 JSON, and its strict reading, which trusts nothing the file
// says until it has checked it against the bounds and the promises the draw keeps.
//
// Team numbers in the file count from 1 as users do; the rest placeholder of an odd list is 0. In
// memory (SezonZapisany::terminarz) they are team indices of ListaZNazw(nazwy), the placeholder the
// last one.
//
// One format, two sources: zapis_sezonu.cpp writes it, odczyt_sezonu.cpp reads it, and the reader's
// last step is SprawdzTerminarz (sezon/sprawdzenie_terminarza.hpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sezon/sezon_zapisany.hpp"

namespace ligomat {

inline constexpr std::string_view format_pliku_sezonu = "ligomat-sezon";
// 2: the formats its files were written with, and what its calendars published (version 1 files still
// open). 3: the hosts' settings, the hour typed with a match's move, and each event's hour and ground
// as published; a season with none of them is written as version 2, byte for byte as before, so that
// the programs that read only that version still open it.
inline constexpr int wersja_pliku_sezonu = 3;
inline constexpr int wersja_pliku_sezonu_bez_gospodarzy = 2;

// The file's text: UTF-8 JSON, keys sorted, two-space indents, of the version its fields need; the same
// season gives the same bytes on every build. "formaty" lists the formats' extensions; "opublikowane",
// written once calendars were, holds "godzina" ("15:00", "" for none) and "mecze": per kolejka and pair
// as in "kolejki", [SEQUENCE, first day, last day] of a match and null for a rest, and once the hosts'
// settings placed the events "miejsca": "boiska", the grounds they name, each once in the order of its
// first match, and "mecze" of the same shape, [hour ("" for none), the ground's place in "boiska"]. The
// changes are the list "zmiany" of objects {"kolejka", "poczatek", "koniec" (ISO), "w_dzien_bez_meczow"},
// with "gospodarz" and "gosc" (team numbers from 1) for a match moved alone and neither for a whole
// kolejka, and "godzina" for a match moved with its kick-off; a season without changes writes no
// "zmiany" at all. "gospodarze", written once a host file was read, holds "druzyny": per team of
// "druzyny.nazwy" {"dzien" ("sobota", "niedziela", "" for none), "godzina", "boisko"}, "bez_wiersza": the
// team numbers without a row, and "pominiete_kolumny": {"kolumna" (from 1, A being 1), "naglowek"}.
std::string ZapiszSezon(const SezonZapisany& sezon);

// The season, or the sentence that says why the file is refused (the caller's line names the file).
struct WynikOdczytuSezonu {
    std::optional<SezonZapisany> sezon;
    std::string powod;
};

// Reads a season file strictly: the size bound first, then the JSON, its format and version, every
// field's presence, type and range (no field unknown), the names (not blank, no control character, none
// twice), the draw number (read as a typed one is, and drawn for this many names), the requirement
// texts against the set, the schedule against the draw's promises (each matchday
// every team once, each round a single round robin, mirrored and repeated rounds, home starts, derby
// partners never both at home, alternating teams), and the terms (valid ISO dates, one per matchday,
// strictly increasing), and the changes when there are any (only with the calendar on; each names a
// kolejka of the season and, for a match, one of its pairs that is not a rest; a term of one day or two
// that follow each other, a match's one day), the formats (known extensions, in order, none twice), and
// what the calendars published when it is there (an entry per pair of the schedule, a rest's null, a
// match's days one or two, the hour as written), and the hosts' settings when they are there (one per
// team, a known day, the hour as written, a ground of one line within its bound, the teams without a row
// ascending and with no settings, the columns left out ascending). A field of version 3 in an older
// file is refused as one that version never wrote.
// A version 1 file, which kept no formats, reads as written with .txt and .csv, which a draw writes
// unless told otherwise, its own .ligomat, and the .ics calendars when its calendar is on: a change
// saved later must reach every file that may show the old date.
WynikOdczytuSezonu CzytajSezon(std::string_view bajty);

}  // namespace ligomat
