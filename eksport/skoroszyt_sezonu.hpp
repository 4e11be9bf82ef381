// The season as a workbook: the matchday list, every team's season and the matchday table as
// sheets of typed cells (numbers, dates, names whole), the same values the three reports show.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "eksport/zapis_skoroszytu.hpp"
#include "raporty/dane_raportu.hpp"

namespace ligomat {

// Three sheets:
//   Kolejki  per matchday its rest, then its matches, as the matchday list orders them: Kolejka,
//            (Data od, Data do), Gospodarz, Gość; a rest row has the resting team and "pauza".
//   Drużyny  per real team and matchday: Drużyna, Kolejka, (Data od, Data do), Przeciwnik and
//            "u siebie", "na wyjeździe" or "pauza" (no opponent) under Miejsce.
//   Tabela   the matchday table with full names: a row per real team as host, a column per entry
//            as guest (the rest column headed as in the report), each cell its one matchday as a
//            number, several as "1, 7", "-" for a pair that never meets, the diagonal empty; its
//            heads read upwards and its print fitted to readable pages (tabela_krzyzowa).
// The dates' columns stand only in a dated season. With the hosts' settings (DaneRaportu::miejsca)
// both sheets of matches have, after the match's own columns, its day (Data, a date) and kick-off
// (Godzina, a time of day) in a dated season and its ground (Boisko, the host's, text), each blank
// where the match has none and in a rest's row. Words are the report's own, in UTF-8 whatever the
// output encoding, for the workbook is UTF-8 inside.
std::vector<ArkuszSkoroszytu> ArkuszeSezonu(const DaneRaportu& dane);

// The workbook of ArkuszeSezonu, its document dates set to `czas` (the only thing the time changes);
// the library's scratch files pass through `folder_roboczy`. Nothing when it cannot be written.
std::optional<std::string> SkoroszytSezonu(const DaneRaportu& dane, std::chrono::sys_seconds czas,
                                           const std::filesystem::path& folder_roboczy);

}  // namespace ligomat
